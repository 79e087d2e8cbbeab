#pragma once

#include <QColor>
#include <QDialog>

#include "iconsheet.h"

class QButtonGroup;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zaftool {

// The form of the add-icon-font command: where the icons come from (a font file, an
// installed family or SVG files), which code points, the size, the colours and how the
// characters get their keys. Accepting it checks what it can; request() is then complete.
class DlgIconFont : public QDialog
{
    Q_OBJECT

public:
    explicit DlgIconFont(QWidget *parent = nullptr);

    // What the form asks for; valid after the form was accepted.
    const IconSheetRequest &request() const { return m_request; }

    void accept() override;

    QRadioButton *radioFontFile;
    QLineEdit *editFontFile;
    QPushButton *btnFontFile;
    QRadioButton *radioFamily;
    QFontComboBox *comboFamily;
    QRadioButton *radioSvg;
    QLineEdit *editSvgFiles;
    QPushButton *btnSvgFiles;
    QLineEdit *editCodePoints;
    QSpinBox *spinSize;
    QPushButton *btnColour;
    QPushButton *btnBackground;
    QRadioButton *radioKeyStart;
    QLineEdit *editKeyStart;
    QRadioButton *radioKeyMap;
    QLineEdit *editKeyMap;
    QPushButton *btnKeyMap;
    QRadioButton *radioKeyNames;

private:
    QWidget *sourceBox();
    QWidget *lookBox();
    QWidget *keyBox();
    void chooseFontFile();
    void chooseSvgFiles();
    void chooseKeyMap();
    void chooseColour(QPushButton *button, QColor *colour);
    void showColour(QPushButton *button, const QColor &colour);
    void updateEnabled();
    // The request from the fields; empty when it is complete, else why not.
    QString readRequest();

    QColor m_colour = Qt::white;
    QColor m_background = Qt::black;
    IconSheetRequest m_request;
};

} // namespace zaftool
