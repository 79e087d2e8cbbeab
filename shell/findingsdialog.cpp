/*
 * Builds the findings dialog with one list row per finding, in the given order, so a row index is
 * also an index into the kept copy of the findings. A double click emits that finding, and the two
 * buttons accept or reject.
 */
#include "findingsdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FindingsDialog::FindingsDialog(
    const Findings &findings, const FindingsDialogTexts &texts, QWidget *parent)
    : QDialog(parent)
    , m_findings(findings)
    , m_list(new QListWidget(this))
{
    setWindowTitle(texts.title);
    auto *intro = new QLabel(texts.intro, this);
    intro->setWordWrap(true);
    m_list->setObjectName(QStringLiteral("findingList"));
    for (const Finding &finding : findings) {
        // The file is left out of each row; only the place, when given, and the message show.
        const QString place
            = finding.where.isEmpty() ? QString() : finding.where + QStringLiteral(": ");
        m_list->addItem(place + finding.message);
    }
    // The first finding starts selected; with none, no row is.
    m_list->setCurrentRow(0);
    // The lambda reads m_findings through this, not the constructor's argument, so it stays valid
    // after the constructor returns.
    connect(m_list, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem *item) { emit findingActivated(m_findings.at(m_list->row(item))); });

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *proceed = buttons->addButton(texts.proceed, QDialogButtonBox::AcceptRole);
    proceed->setObjectName(QStringLiteral("proceedButton"));
    QPushButton *cancel = buttons->addButton(texts.cancel, QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Going on with a broken screen is never the default.
    cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    resize(720, 360);
}
