/*
 * Dialog gathering an IconSheetRequest. Icons come from a font file or an installed family with
 * code points, or from SVG files, with a size, two colours and a way to give key values.
 * updateEnabled keeps the fields matching the chosen source and key mode. accept closes only when
 * readRequest finds no problem, leaving the result in m_request.
 */
#include "dlgiconfont.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "filebytes.h"
#include "folderdialogs.h"
#include "prompt.h"

namespace zaftool {

namespace {

// Names the widget and hands it back, so a widget is created, named and stored in one expression.
template <class Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Builds one unmargined row in which the second widget takes all the stretch: an edit widens while
// the radio and the button keep their size.
QWidget *row(QWidget *first, QWidget *second, QWidget *third = nullptr)
{
    auto *line = new QWidget;
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(first);
    layout->addWidget(second, 1);
    if (third)
        layout->addWidget(third);
    return line;
}

} // namespace

DlgIconFont::DlgIconFont(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DlgIconFont"));
    setWindowTitle(tr("添加图标字体"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sourceBox());
    layout->addWidget(lookBox());
    layout->addWidget(keyBox());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgIconFont::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DlgIconFont::reject);
    layout->addWidget(buttons);
    // Run once here, because the toggled signals were connected only after the default radios were
    // checked.
    updateEnabled();
}

QWidget *DlgIconFont::sourceBox()
{
    auto *box = new QGroupBox(tr("图标来源"), this);
    auto *form = new QFormLayout(box);
    radioFontFile = named(new QRadioButton(tr("字体文件"), box), "radioFontFile");
    editFontFile = named(new QLineEdit(box), "editFontFile");
    btnFontFile = named(new QPushButton(QStringLiteral("…"), box), "btnFontFile");
    form->addRow(row(radioFontFile, editFontFile, btnFontFile));
    radioFamily = named(new QRadioButton(tr("已安装的字体"), box), "radioFamily");
    comboFamily = named(new QFontComboBox(box), "comboFamily");
    form->addRow(row(radioFamily, comboFamily));
    radioSvg = named(new QRadioButton(tr("SVG文件"), box), "radioSvg");
    editSvgFiles = named(new QLineEdit(box), "editSvgFiles");
    editSvgFiles->setToolTip(tr("文件以分号分隔"));
    btnSvgFiles = named(new QPushButton(QStringLiteral("…"), box), "btnSvgFiles");
    form->addRow(row(radioSvg, editSvgFiles, btnSvgFiles));
    editCodePoints = named(new QLineEdit(box), "editCodePoints");
    editCodePoints->setPlaceholderText(QStringLiteral("0xF000-0xF0FF, 0xE001"));
    form->addRow(tr("字符编码："), editCodePoints);
    auto *sources = new QButtonGroup(box);
    radioFontFile->setChecked(true);
    // Connected once every field exists: the constructor brings the fields in step.
    for (QRadioButton *radio : { radioFontFile, radioFamily, radioSvg }) {
        sources->addButton(radio);
        connect(radio, &QRadioButton::toggled, this, &DlgIconFont::updateEnabled);
    }
    connect(btnFontFile, &QPushButton::clicked, this, &DlgIconFont::chooseFontFile);
    connect(btnSvgFiles, &QPushButton::clicked, this, &DlgIconFont::chooseSvgFiles);
    return box;
}

QWidget *DlgIconFont::lookBox()
{
    auto *box = new QGroupBox(tr("外观"), this);
    auto *form = new QFormLayout(box);
    spinSize = named(new QSpinBox(box), "spinSize");
    // The default of 32 lies within the range of 1 to iconSheetLargestSize.
    spinSize->setRange(1, iconSheetLargestSize);
    spinSize->setValue(32);
    spinSize->setSuffix(QStringLiteral(" px"));
    form->addRow(tr("大小："), spinSize);
    btnColour = named(new QPushButton(box), "btnColour");
    btnBackground = named(new QPushButton(box), "btnBackground");
    form->addRow(tr("颜色："), btnColour);
    form->addRow(tr("背景："), btnBackground);
    // The buttons show the starting colours before any choice is made.
    showColour(btnColour, m_colour);
    showColour(btnBackground, m_background);
    connect(btnColour, &QPushButton::clicked, this, [this] { chooseColour(btnColour, &m_colour); });
    connect(btnBackground, &QPushButton::clicked, this,
        [this] { chooseColour(btnBackground, &m_background); });
    return box;
}

QWidget *DlgIconFont::keyBox()
{
    auto *box = new QGroupBox(tr("键值"), this);
    auto *form = new QFormLayout(box);
    radioKeyStart = named(new QRadioButton(tr("连续，从"), box), "radioKeyStart");
    editKeyStart = named(new QLineEdit(QStringLiteral("00"), box), "editKeyStart");
    // The mask HH takes two hex digits, so consecutive keys start from 00 to FF.
    editKeyStart->setInputMask(QStringLiteral("HH"));
    form->addRow(row(radioKeyStart, editKeyStart));
    radioKeyMap = named(new QRadioButton(tr("键值表文件"), box), "radioKeyMap");
    editKeyMap = named(new QLineEdit(box), "editKeyMap");
    editKeyMap->setToolTip(tr("每行“编码 键值”，例如 0xF015 41"));
    btnKeyMap = named(new QPushButton(QStringLiteral("…"), box), "btnKeyMap");
    form->addRow(row(radioKeyMap, editKeyMap, btnKeyMap));
    radioKeyNames
        = named(new QRadioButton(tr("SVG文件名开头的十六进制数（41-home.svg → 41）"), box),
            "radioKeyNames");
    form->addRow(radioKeyNames);
    auto *keys = new QButtonGroup(box);
    radioKeyStart->setChecked(true);
    for (QRadioButton *radio : { radioKeyStart, radioKeyMap, radioKeyNames }) {
        keys->addButton(radio);
        connect(radio, &QRadioButton::toggled, this, &DlgIconFont::updateEnabled);
    }
    connect(btnKeyMap, &QPushButton::clicked, this, &DlgIconFont::chooseKeyMap);
    return box;
}

void DlgIconFont::chooseFontFile()
{
    const QString file
        = askForFile(this, tr("选择字体文件"), tr("字体 (*.ttf *.otf *.woff *.woff2)"));
    if (!file.isEmpty())
        editFontFile->setText(file);
}

void DlgIconFont::chooseSvgFiles()
{
    const QStringList files = askForFiles(this, tr("选择SVG文件"), tr("SVG图标 (*.svg)"));
    if (!files.isEmpty())
        editSvgFiles->setText(files.join(QLatin1Char(';')));
}

void DlgIconFont::chooseKeyMap()
{
    const QString file
        = askForFile(this, tr("选择键值表文件"), tr("文本文件 (*.txt);;所有文件 (*)"));
    if (!file.isEmpty())
        editKeyMap->setText(file);
}

// An invalid colour from the dialog means it was cancelled, and both the colour and the button
// stay as they were.
void DlgIconFont::chooseColour(QPushButton *button, QColor *colour)
{
    const QColor chosen = Prompt::current().getColor(*colour, this, tr("选择颜色"));
    if (!chosen.isValid())
        return;
    *colour = chosen;
    showColour(button, chosen);
}

void DlgIconFont::showColour(QPushButton *button, const QColor &colour)
{
    button->setText(colour.name().toUpper());
    // The text is black on light colours (lightness above 128) and white on dark ones, so the hex
    // name stays legible; #FFFF00 gets black text.
    button->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                              .arg(colour.name(), colour.lightness() > 128 ? "black" : "white"));
}

void DlgIconFont::updateEnabled()
{
    const bool svg = radioSvg->isChecked();
    editFontFile->setEnabled(radioFontFile->isChecked());
    btnFontFile->setEnabled(radioFontFile->isChecked());
    comboFamily->setEnabled(radioFamily->isChecked());
    editSvgFiles->setEnabled(svg);
    btnSvgFiles->setEnabled(svg);
    // SVG files bring their own icons, so code points and a key map apply only to font sources,
    // and file-name keys only to SVG.
    editCodePoints->setEnabled(!svg);
    radioKeyMap->setEnabled(!svg);
    radioKeyNames->setEnabled(svg);
    // A key mode that the new source disables falls back to consecutive keys. Checking it
    // re-enters this method through toggled, and that inner pass finds nothing left to change.
    if ((svg && radioKeyMap->isChecked()) || (!svg && radioKeyNames->isChecked()))
        radioKeyStart->setChecked(true);
    editKeyStart->setEnabled(radioKeyStart->isChecked());
    editKeyMap->setEnabled(radioKeyMap->isChecked());
    btnKeyMap->setEnabled(radioKeyMap->isChecked());
}

// Returns the message for the first problem found, or an empty string with m_request filled. On
// any problem, m_request keeps its earlier value.
QString DlgIconFont::readRequest()
{
    IconSheetRequest request;
    request.size = spinSize->value();
    request.colour = m_colour;
    request.background = m_background;
    if (radioSvg->isChecked()) {
        // Empty parts are dropped, so "a.svg;;" gives one file and a lone ";" is refused.
        request.svgFiles = editSvgFiles->text().split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (request.svgFiles.isEmpty())
            return tr("请选择SVG文件");
    } else {
        if (radioFontFile->isChecked())
            request.fontFile = editFontFile->text().trimmed();
        else
            request.fontFamily = comboFamily->currentFont().family();
        if (radioFontFile->isChecked() && request.fontFile.isEmpty())
            return tr("请选择字体文件");
        QString error;
        if (!parseCodePoints(editCodePoints->text(), &request.codePoints, &error))
            return error;
    }
    if (radioKeyStart->isChecked()) {
        // Read as hex: "41" gives 65.
        request.keys.start = editKeyStart->text().toInt(nullptr, 16);
    } else if (radioKeyNames->isChecked()) {
        request.keys.kind = IconKeys::Kind::FileName;
    } else {
        const QString file = editKeyMap->text().trimmed();
        QByteArray text;
        QString error;
        if (!readWholeFile(file, &text, &error))
            return tr("无法读取键值表 %1：%2").arg(file, error);
        // A parse error is prefixed with the file's bare name, for example "keys.txt: …".
        if (!parseKeyMap(text, &request.keys.map, &error))
            return QStringLiteral("%1: %2").arg(QFileInfo(file).fileName(), error);
        request.keys.kind = IconKeys::Kind::Map;
    }
    // Stored only once every check has passed.
    m_request = request;
    return QString();
}

void DlgIconFont::accept()
{
    const QString problem = readRequest();
    if (!problem.isEmpty()) {
        Prompt::current().warning(this, tr("提示"), problem);
        return;
    }
    // Reached only with a valid request, so a caller that sees the dialog accepted can use
    // m_request.
    QDialog::accept();
}

} // namespace zaftool
