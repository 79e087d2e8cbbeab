/*
 * Draws touch areas over a page picture. Each record's 16-bit edges become a rectangle of pixels,
 * and a dark label with the area's jump, pressed-look page and command is painted at its top-left
 * corner. The outlines are drawn only after all labels. In touchAreaLabel, 0xFFFF in a field means
 * it is unset, so that line is left out.
 */
#include "areapicture.h"

#include "pageflow.h"
#include "previewtext.h"

#include <cmath>

#include <QColor>
#include <QPainter>
#include <QStringList>

namespace {

// Left and right (or top and bottom) of an area as pixels of the page: the fields wrap at
// 16 bits, so a start beyond 0x7FFF is left of the page.
QPair<int, int> span(int first, int last)
{
    const int start = signed16(first);
    // The extent is the 16-bit difference, so an area whose right edge wrapped keeps its true
    // width. With first 0xFFFE and last 0x0003, (last - first) & 0xFFFF is 5, so the span ends 5
    // pixels past its start.
    return { start, start + ((last - first) & 0xFFFF) };
}

void outline(QPainter *painter, const QRect &area)
{
    // The bars are clamped to the area's size, so an area thinner than the outline is filled
    // instead of getting bars that reach outside it.
    const int w = qMin(areaOutlineWidth, area.width());
    const int h = qMin(areaOutlineWidth, area.height());
    painter->fillRect(QRect(area.left(), area.top(), area.width(), h), QColor(areaOutlineColour));
    painter->fillRect(
        QRect(area.left(), area.bottom() - h + 1, area.width(), h), QColor(areaOutlineColour));
    painter->fillRect(QRect(area.left(), area.top(), w, area.height()), QColor(areaOutlineColour));
    painter->fillRect(
        QRect(area.right() - w + 1, area.top(), w, area.height()), QColor(areaOutlineColour));
}

void label(QPainter *painter, const QRect &area, const QStringList &lines, const PreviewFont &font)
{
    qreal width = 0;
    for (const QString &line : lines)
        width = qMax(width, font.width(line));
    const QRect box(area.left() + areaOutlineWidth, area.top() + areaOutlineWidth,
        int(std::ceil(width)) + 6, font.height() * lines.size() + 2);
    painter->fillRect(box, QColor(0, 0, 0, 170));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    font.drawLines(painter, box.adjusted(3, 1, -3, -1), lines, Qt::white);
    painter->restore();
}

} // namespace

QStringList touchAreaLabel(const TouchRecord &record)
{
    QStringList lines;
    const int jump = record.picNum & 0xFFFF;
    const int pressed = record.pressedPage & 0xFFFF;
    const int command = record.command & 0xFFFF;
    if (jump != 0xFFFF)
        lines.append(QStringLiteral("jump %1").arg(jump));
    if (pressed != 0xFFFF)
        lines.append(QStringLiteral("pressed %1").arg(pressed));
    if (command != 0xFFFF)
        lines.append(flowCommandText(command));
    if (lines.isEmpty())
        lines.append(QStringLiteral("no action"));
    return lines;
}

QImage touchPagePicture(const QImage &page, const QVector<TouchRecord> &records)
{
    QImage picture = page.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    QVector<QRect> areas;
    for (const TouchRecord &record : records) {
        const QPair<int, int> x = span(record.left, record.right);
        const QPair<int, int> y = span(record.top, record.bottom);
        areas.append(QRect(QPoint(x.first, y.first), QPoint(x.second, y.second)));
    }
    const PreviewFont font(11);
    for (int i = 0; i < records.size(); ++i)
        label(&painter, areas.at(i), touchAreaLabel(records.at(i)), font);
    // Outlines last: where a label runs past a small area, the area's edges still show.
    for (const QRect &area : qAsConst(areas))
        outline(&painter, area);
    return picture;
}
