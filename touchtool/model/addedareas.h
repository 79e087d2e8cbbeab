#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

class TouchArea;

// The touch areas one read of the device file has added to a page that held no shape, by
// bands of rows, so that probing a point looks at the few areas of its band instead of
// asking the scene, whose index would be brought up to date after every area added.
class AddedAreas
{
public:
    // `area` covers `pixels` (inclusive, at least one pixel) and is neither transformed nor
    // a child; it stays alive while this is used.
    void add(const QRect &pixels, const TouchArea *area);

    // Whether an area added is found at `point` as the scene finds items there: one of its
    // pixels is the point's and its shape contains the point.
    bool hasAreaAt(const QPoint &point) const;

private:
    struct Span
    {
        QRect pixels;
        const TouchArea *area;
    };

    std::vector<std::vector<Span>> m_bands;
};
