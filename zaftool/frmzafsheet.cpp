/*
 * A window that shows a read-back sheet image under a selectable summary line, with a combo of
 * whole-number zoom factors. setSheet stores the image, fills in the summary and sizes the window.
 * showZoomed rescales the stored image at the combo's factor into a label inside a scroll area.
 * headings builds sheet headings in translated wording and a 14-pixel system font, numbering each
 * font through a function the caller supplies.
 */
#include "frmzafsheet.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zaftool {

FrmZafSheet::FrmZafSheet(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FrmZafSheet"));
    setWindowTitle(tr("ZAF文件回读"));
    setWindowIcon(QIcon(QStringLiteral("://icons/viewZAF.png")));

    auto *layout = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    labelSummary = new QLabel(this);
    labelSummary->setObjectName(QStringLiteral("labelSummary"));
    labelSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    comboZoom = new QComboBox(this);
    comboZoom->setObjectName(QStringLiteral("comboZoom"));
    // Whole multiples only, so that every pixel of a character stays one square.
    for (int zoom : { 1, 2, 3, 4 })
        comboZoom->addItem(QStringLiteral("%1%").arg(zoom * 100), zoom);
    // The index argument of the signal is dropped, since showZoomed takes none.
    connect(comboZoom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &FrmZafSheet::showZoomed);
    header->addWidget(labelSummary, 1);
    header->addWidget(new QLabel(tr("缩放："), this));
    header->addWidget(comboZoom);
    layout->addLayout(header);

    // Created without a parent; setWidget makes the scroll area its owner.
    labelSheet = new QLabel;
    labelSheet->setObjectName(QStringLiteral("labelSheet"));
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidget(labelSheet);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(scrollArea, 1);
    resize(900, 600);
}

// Unlike the default pixel headings, these are measured and drawn with a system font, so their
// size can differ between machines. number maps a font's position in the file to the number shown.
ZafSheetHeadings FrmZafSheet::headings(const std::function<int(int position)> &number)
{
    QFont font;
    font.setPixelSize(14);
    const auto hex = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
    };
    ZafSheetHeadings headings;
    headings.text = [number, hex](const ZafFileFont &zafFont, const QSize &picture) {
        return tr("字体 %1   加密 0x%2   背景过滤 0x%3   图片 %4 x %5")
            .arg(number(zafFont.position))
            .arg(hex(zafFont.secury), hex(zafFont.filter))
            .arg(picture.width())
            .arg(picture.height());
    };
    // layOut uses this size to reserve the heading's width and height on the sheet.
    headings.size = [font](const QString &text) {
        const QFontMetrics metrics(font);
        return QSize(metrics.horizontalAdvance(text), metrics.height());
    };
    headings.draw = [font](QImage *sheet, const QPoint &at, const QString &text) {
        QPainter painter(sheet);
        painter.setFont(font);
        painter.setPen(QColor(0x20, 0x20, 0x20));
        // The text is drawn at its natural size with its top-left corner at the given point.
        painter.drawText(QRect(at, QFontMetrics(font).size(0, text)), Qt::AlignLeft, text);
    };
    return headings;
}

// The font count comes from the caller, because sheet.cells counts characters, not fonts.
void FrmZafSheet::setSheet(const QString &file, const ZafSheet &sheet, int fonts)
{
    m_file = file;
    m_image = sheet.image;
    labelSummary->setText(tr("%1：%2个字体，%3个字符")
                              .arg(QDir::toNativeSeparators(file))
                              .arg(fonts)
                              .arg(sheet.cells.size()));
    showZoomed();
    // Room for the whole sheet where the screen allows, never less than the window had.
    const QSize wanted = m_image.size() + QSize(60, 90);
    resize(std::max(width(), std::min(wanted.width(), 1400)),
        std::max(height(), std::min(wanted.height(), 900)));
}

void FrmZafSheet::showZoomed()
{
    const int zoom = comboZoom->currentData().toInt();
    // Fast transformation is nearest-neighbour, so at zoom 3 each pixel becomes a 3 x 3 square. At
    // zoom 1, or with a null image, the image is shown as it is.
    const QImage shown = zoom > 1 && !m_image.isNull()
        ? m_image.scaled(m_image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        : m_image;
    labelSheet->setPixmap(QPixmap::fromImage(shown));
    // Sizes the label to its pixmap so the scroll area can scroll over the whole zoomed sheet.
    labelSheet->resize(labelSheet->sizeHint());
}

} // namespace zaftool
