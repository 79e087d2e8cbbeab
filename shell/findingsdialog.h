#pragma once

#include <QDialog>

#include "finding.h"

class QListWidget;

// The words of the dialog, in the tool's own language.
struct FindingsDialogTexts
{
    QString title;
    QString intro;
    QString proceed; // "generate anyway"
    QString cancel;
};

// Lists what a check found before a command goes on; accepted means go on anyway. A double
// click on a finding asks the window to show its place, the dialog staying open.
class FindingsDialog : public QDialog
{
    Q_OBJECT

public:
    FindingsDialog(
        const Findings &findings, const FindingsDialogTexts &texts, QWidget *parent = nullptr);

    QListWidget *list() const { return m_list; }

signals:
    void findingActivated(const Finding &finding);

private:
    Findings m_findings;
    QListWidget *m_list;
};
