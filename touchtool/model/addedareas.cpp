/*
 * Sorts added areas into bands of 32 rows, so hasAreaAt checks only the spans in the point's band:
 * first by pixel rectangle, then by the area's shape.
 */
#include "addedareas.h"

#include "toucharea.h"

namespace {

constexpr int bandShift = 5; // 32 rows to a band

int band(int y)
{
    return y >> bandShift;
}

} // namespace

void AddedAreas::add(const QRect &pixels, const TouchArea *area)
{
    const size_t last = band(pixels.bottom());
    if (m_bands.size() <= last)
        m_bands.resize(last + 1);
    // Rows 30..70 go into bands 0, 1 and 2.
    for (size_t i = band(pixels.top()); i <= last; ++i)
        m_bands[i].push_back({ pixels, area });
}

bool AddedAreas::hasAreaAt(const QPoint &point) const
{
    const size_t at = band(point.y());
    if (point.y() < 0 || at >= m_bands.size())
        return false;
    for (const Span &span : m_bands[at]) {
        // Subtracting pos gives the area's own coordinates, which holds only because the area is
        // untransformed and not a child.
        if (span.pixels.contains(point) && span.area->contains(QPointF(point) - span.area->pos()))
            return true;
    }
    return false;
}
