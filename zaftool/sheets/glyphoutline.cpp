/*
 * Converts a FreeType outline to a QPainterPath contour by contour, reading the tags: bit 0 set
 * means on the curve, the low two bits equal to 2 mean a cubic control point, and anything else is
 * a quadratic control point. Up to one quadratic or two cubic control points are held, and
 * segmentTo emits a line or a cubic once an on-curve point ends the segment.
 */
#include "glyphoutline.h"

namespace {

QPointF pointAt(const FT_Outline &outline, int index, QPointF origin)
{
    const FT_Vector &point = outline.points[index];
    // Converts 26.6 values to pixels and negates y, because FreeType's y points up and the path's
    // y points down.
    return origin + QPointF(point.x / 64.0, -point.y / 64.0);
}

} // namespace

QPainterPath outlinePath(const FT_Outline &outline, QPointF origin)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const auto onCurve = [&](int index) { return (outline.tags[index] & 1) != 0; };
    const auto cubicControl = [&](int index) { return (outline.tags[index] & 3) == 2; };
    int first = 0;
    for (int contour = 0; contour < outline.n_contours; ++contour) {
        const int last = outline.contours[contour];
        // A contour end that is out of order or out of range stops the walk; the contours already
        // added stay in the path.
        if (last < first || last >= outline.n_points)
            break;
        QPointF start;
        int from = first;
        int to = last;
        // A contour must start on the curve: the first point when it is on the curve, otherwise
        // the last (then left out of the walk), otherwise the midpoint of the two.
        if (onCurve(first)) {
            start = pointAt(outline, first, origin);
            ++from;
        } else if (onCurve(last)) {
            start = pointAt(outline, last, origin);
            --to;
        } else {
            start = (pointAt(outline, first, origin) + pointAt(outline, last, origin)) / 2;
        }
        path.moveTo(start);
        QPointF current = start;
        QPointF controls[2];
        int pending = 0;
        bool cubic = false;
        const auto segmentTo = [&](QPointF end) {
            if (pending == 0) {
                path.lineTo(end);
            } else if (!cubic) {
                const QPointF control = controls[0];
                // Raises the quadratic to a cubic: each new control point lies two thirds of the
                // way from an end point to the quadratic control point.
                path.cubicTo((2 * control + current) / 3, (2 * control + end) / 3, end);
            } else {
                path.cubicTo(controls[0], controls[pending - 1], end);
            }
            current = end;
            pending = 0;
        };
        for (int index = from; index <= to; ++index) {
            const QPointF point = pointAt(outline, index, origin);
            if (onCurve(index)) {
                segmentTo(point);
            } else if (cubicControl(index)) {
                // A third cubic control point, or one that follows a quadratic one, starts the
                // pair afresh.
                if (pending == 2 || !cubic)
                    pending = 0;
                cubic = true;
                controls[pending++] = point;
            } else {
                if (pending == 1 && !cubic)
                    segmentTo((controls[0] + point) / 2);
                cubic = false;
                controls[0] = point;
                pending = 1;
            }
        }
        // Control points left over at the end curve back to the start point.
        if (pending > 0)
            segmentTo(start);
        path.closeSubpath();
        first = last + 1;
    }
    return path;
}
