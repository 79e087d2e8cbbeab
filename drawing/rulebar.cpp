/*
 * Paints the rulers beside the drawing view and the square where they meet. setRange() and
 * updatePosition() store the visible scene range and the pointer, then schedule a repaint.
 * paintEvent() draws the background, the edge line, the ticks and the pointer line in that order,
 * so the pointer lies on top. Tick steps come from a fixed table of scales, picked so that labels
 * sized for maxSize fit between major ticks.
 */
#include "rulebar.h"

#include "graphicsitem.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace {

const double scales[]
    = { 1, 2, 5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000 };
const int scaleCount = int(sizeof(scales) / sizeof(scales[0]));
const int subdivide[] = { 1, 5, 10, 50, 100 };

// Steps this close together would merge into a grey band.
const double minTickSpacing = 5;

// The first scale whose labels fit; the largest when none does.
int scaleIndex(double increment, double textWidth)
{
    // Example: at 0.5 pixels per unit with labels 42 pixels wide, scales 1 to 50 span at most 25
    // pixels and 100 spans 50, so index 6 is chosen.
    for (int s = 0; s < scaleCount; ++s) {
        if (scales[s] * std::abs(increment) > textWidth)
            return s;
    }
    return scaleCount - 1;
}

} // namespace

QtRuleBar::QtRuleBar(Qt::Orientation orientation, DrawView *view, QWidget *parent)
    : QWidget(parent)
    , orientation(orientation)
    , view(view)
{
    QFont f = parent ? parent->font() : font();
    f.setWeight(QFont::Normal);
    f.setPixelSize(10);
    setFont(f);
}

void QtRuleBar::setRange(double lower, double upper, double maxSize)
{
    this->lower = lower;
    this->upper = upper;
    this->maxSize = maxSize;
    update();
}

void QtRuleBar::updatePosition(const QPoint &pos)
{
    cursorPos = pos;
    update();
}

QString QtRuleBar::labelText(int value)
{
    if (std::abs(value) >= 2000 && value % 1000 == 0)
        return QString::asprintf("%dk", value / 1000);
    return QString::asprintf("%d", value);
}

QString QtRuleBar::tickLabel(double value) const
{
    const int whole = int(paintable(value));
    return labelText(orientation == Qt::Vertical ? -whole : whole);
}

void QtRuleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, background);
    if (orientation == Qt::Horizontal)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    else
        painter.drawLine(r.topRight(), r.bottomRight());
    drawTicks(&painter);
    drawPointer(&painter);
}

void QtRuleBar::drawTicks(QPainter *painter)
{
    // An empty range would divide by zero below.
    if (upper == lower)
        return;
    const bool horizontal = orientation == Qt::Horizontal;
    const int thickness = horizontal ? height() : width();
    const int length = horizontal ? width() : height();
    // Pixels per scene unit; negative when upper lies below lower.
    const double increment = length / (upper - lower);

    const int dh = fontMetrics().height();
    const QString text = QString::number(qint64(std::ceil(maxSize)));
    // Room for the widest label: maxSize 1000 gives four characters, so with a 12-pixel line
    // height this is 2 * 4 * 12 + 2 = 98 pixels.
    const double textWidth = 2.0 * text.size() * dh + 2;
    const int s = scaleIndex(increment, textWidth);

    int previousLength = 0;
    // The finest subdivision comes first: k = 4 splits the scale into 100 steps, and k = 0 is the
    // scale itself and the only level labelled. Levels whose steps fall within minTickSpacing
    // pixels are skipped.
    for (int k = 4; k >= 0; --k) {
        const double step = (k == 1 && s == 1) ? 1.0 : scales[s] / subdivide[k];
        if (step * std::abs(increment) <= minTickSpacing)
            continue;
        // Coarser levels get longer ticks, and each drawn level is at least one pixel longer than
        // the last. On a 20-pixel bar, k = 4 down to 0 gives 3, 4, 5, 9 and 19.
        const int tickLength = std::max(thickness / (k + 1) - 1, previousLength + 1);
        previousLength = tickLength;
        // The range is widened outward to whole steps. Each value is start plus n steps rather
        // than a running sum, so rounding errors do not add up along the bar.
        const double start = std::floor(std::min(lower, upper) / step) * step;
        const double end = std::ceil(std::max(lower, upper) / step) * step;
        if (end < start)
            continue;
        for (int n = 0;; ++n) {
            const double v = start + n * step;
            if (v > end)
                break;
            const int pos = qRound((v - lower) * increment + 1e-12);
            drawTick(painter, pos, tickLength);
            if (k != 0)
                continue;
            const double spacing = std::abs(increment * scales[s] / subdivide[0]);
            const bool zero = v == 0.0;
            // Major labels thin out as they crowd. More than six line heights apart, each tick is
            // labelled; more than three, every second one counted from the first tick; otherwise
            // every fourth. Zero is always labelled.
            if ((spacing > 6 * dh || n % 2 == 0 || zero)
                && (spacing > 3 * dh || zero || n % 4 == 0))
                drawLabel(painter, pos, v);
        }
    }
}

void QtRuleBar::drawTick(QPainter *painter, int pos, int length)
{
    const int t = orientation == Qt::Horizontal ? height() : width();
    if (orientation == Qt::Horizontal)
        painter->drawLine(pos, t - length, pos, t - 1);
    else
        painter->drawLine(t - length, pos, t - 1, pos);
}

void QtRuleBar::drawLabel(QPainter *painter, int pos, double value)
{
    const QString label = tickLabel(value);
    const int lw = fontMetrics().horizontalAdvance(label);
    if (orientation == Qt::Horizontal) {
        painter->drawText(QRect(pos + 2, 0, lw, 16), Qt::AlignLeft | Qt::AlignTop, label);
        return;
    }
    painter->save();
    painter->translate(4, pos + lw / 2 + 2);
    painter->rotate(90);
    painter->drawText(QRect(-lw / 2, -8, lw, 16), Qt::AlignRight, label);
    painter->restore();
}

void QtRuleBar::drawPointer(QPainter *painter)
{
    if (orientation == Qt::Horizontal)
        painter->drawLine(cursorPos.x(), 0, cursorPos.x(), height());
    else
        painter->drawLine(0, cursorPos.y(), width(), cursorPos.y());
}

QtCornerBox::QtCornerBox(QWidget *parent)
    : QWidget(parent)
{
}

void QtCornerBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, Qt::white);
    painter.setPen(Qt::DashLine);
    painter.drawLine(r.width() / 2, 0, r.width() / 2, r.height());
    painter.drawLine(0, r.height() / 2, r.width(), r.height() / 2);
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}
