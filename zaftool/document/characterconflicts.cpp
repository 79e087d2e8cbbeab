/*
 * Finds characters that break the icon-font rules in a stacked list of shapes: two shapes with the
 * same key, or two shapes whose areas meet. Group entries are skipped throughout, and a shape's
 * key is its first field taken as an int. The overlap search first narrows the pairs by bounding
 * rectangles sorted by left edge, then confirms each candidate with shapesCollide; a shape whose
 * area may spill past its bounds is tried against every other shape. firstIn walks the font images
 * by ascending number and turns the first pair a finder reports into a CharacterConflict that
 * holds canvas positions.
 */
#include "characterconflicts.h"

#include "shapepaths.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

int keyOf(const PlacedShape &placed)
{
    return int(placed.shape->fields.value(0));
}

QVector<int> shapesOf(const ShapeStack &stack)
{
    QVector<int> shapes;
    for (int i = 0; i < stack.size(); ++i) {
        // The returned indexes point into the whole stack, groups included, so callers can index
        // `stack` with them directly.
        if (!stack[i].shape->isGroup())
            shapes.append(i);
    }
    return shapes;
}

// Every point a shape can share with another lies strictly inside; the margin covers the
// widening of empty rectangles and the path clipper's tolerance.
QRectF reach(const PlacedShape &placed)
{
    const qreal margin = 0.01;
    // The union with the area's control-point rectangle covers curves that bulge past the shape's
    // bounds.
    const QRectF local = shapeBounds(*placed.shape) | shapeArea(*placed.shape).controlPointRect();
    // The margin is added both before and after mapping, so at least 0.01 remains on the canvas
    // whatever the scale.
    return placed.toCanvas.mapRect(local.adjusted(-margin, -margin, margin, margin))
        .adjusted(-margin, -margin, margin, margin);
}

// The rectangle a shape is found by: its bounds on the canvas, empty sides widened.
QRectF foundBy(const PlacedShape &placed)
{
    QRectF bounds = shapeBounds(*placed.shape);
    // A line of zero width or height gives an empty rectangle that intersects nothing; widening it
    // by 0.00001 lets it still be found.
    if (!bounds.width())
        bounds.adjust(qreal(-0.00001), 0, qreal(0.00001), 0);
    if (!bounds.height())
        bounds.adjust(0, qreal(-0.00001), 0, qreal(0.00001));
    // A pure translation moves the rectangle exactly; for any other transform, mapRect gives the
    // bounding box of the mapped corners.
    if (placed.toCanvas.type() <= QTransform::TxTranslate)
        return bounds.translated(placed.toCanvas.dx(), placed.toCanvas.dy());
    return placed.toCanvas.mapRect(bounds);
}

// Whether the shape's area lies within its bounds, so that its bounds find every shape it
// can meet.
bool keepsToBounds(const PlacedShape &placed)
{
    const QRectF outer = shapeBounds(*placed.shape);
    const QRectF inner = shapeArea(*placed.shape).controlPointRect();
    // Example: area rectangle (-1, -1, 12, 12) against bounds (0, 0, 10, 10) fails this test, so
    // OverlapSearch tries that shape against every other.
    return inner.left() >= outer.left() && inner.right() <= outer.right()
        && inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

template <typename Find> CharacterConflict firstIn(const FontImageRecords &images, Find find)
{
    for (const auto &entry : images) {
        // The stack is rebuilt for each image from its records, and the indexes `find` returns
        // refer to this stack.
        const ShapeStack stack = stackShapes(entry.second.characters);
        const QPair<int, int> pair = find(stack);
        // A negative first index means this image has no conflict, and the search moves on to the
        // next font number.
        if (pair.first < 0)
            continue;
        CharacterConflict conflict;
        conflict.fontNumber = entry.first;
        conflict.first = canvasPosition(stack[pair.first]);
        conflict.second = canvasPosition(stack[pair.second]);
        return conflict;
    }
    // A default conflict has fontNumber -1, so isValid() is false.
    return {};
}

} // namespace

QPair<int, int> firstKeyClash(const ShapeStack &stack)
{
    const QVector<int> shapes = shapesOf(stack);
    QHash<int, int> counts;
    for (int shape : shapes)
        ++counts[keyOf(stack[shape])];
    // The first shape with a shared key is the first of its key, so its partner is the next.
    const auto first = std::find_if(shapes.begin(), shapes.end(),
        [&](int shape) { return counts.value(keyOf(stack[shape])) > 1; });
    if (first == shapes.end())
        return { -1, -1 };
    const int key = keyOf(stack[*first]);
    // Because `first` is the first shape of a key that counts more than one, a later match exists
    // and `second` never reaches end(). Example: keys 5, 7, 5 give indexes 0 and 2.
    const auto second = std::find_if(
        first + 1, shapes.end(), [&](int shape) { return keyOf(stack[shape]) == key; });
    return { *first, *second };
}

namespace {

// The shapes of a stack with what finds them: a shape whose area may leave its bounds is a
// candidate for every other; the others are found by their bounds, sorted by left edge.
class OverlapSearch
{
public:
    explicit OverlapSearch(const ShapeStack &stack)
        : m_stack(stack)
        , m_shapes(shapesOf(stack))
    {
        // m_found is indexed by character number (position in m_shapes), not by stack position;
        // m_byLeft and m_unbounded hold character numbers too.
        for (int i = 0; i < m_shapes.size(); ++i) {
            const PlacedShape &placed = stack[m_shapes[i]];
            m_found.append(foundBy(placed).normalized());
            if (keepsToBounds(placed))
                m_byLeft.append(i);
            else
                m_unbounded.append(i);
            // The widest found rectangle bounds how far left of a query a matching rectangle can
            // start.
            m_widest = std::max(m_widest, m_found.last().width());
        }
        std::sort(m_byLeft.begin(), m_byLeft.end(),
            [&](int a, int b) { return m_found[a].left() < m_found[b].left(); });
    }

    int size() const { return m_shapes.size(); }
    int stackIndex(int shape) const { return m_shapes[shape]; }

    // The shapes `shape` overlaps, in stacking order.
    QVector<int> overlapped(int shape) const
    {
        QVector<int> candidates = m_unbounded;
        const PlacedShape &placed = m_stack[m_shapes[shape]];
        if (keepsToBounds(placed)) {
            const QRectF near = reach(placed);
            const auto leftOf = [&](int i) { return m_found[i].left(); };
            // A rectangle that reaches near.left() starts no further left than near.left() minus
            // the widest width. Example: with a widest width of 20 and near.left() at 100, the
            // scan starts at the first left edge of 80 or more.
            auto from = std::lower_bound(m_byLeft.begin(), m_byLeft.end(), near.left() - m_widest,
                [&](int i, double x) { return leftOf(i) < x; });
            // Since m_byLeft is sorted by left edge, no rectangle after the first one starting
            // right of `near` can intersect it.
            for (; from != m_byLeft.end() && leftOf(*from) <= near.right(); ++from) {
                if (near.intersects(m_found[*from]))
                    candidates.append(*from);
            }
        } else {
            // A shape that may leave its bounds is tested against every character.
            candidates.resize(m_shapes.size());
            std::iota(candidates.begin(), candidates.end(), 0);
        }
        // Sorting puts the candidates in stacking order, which the callers use to pick "first";
        // unique drops any repeat.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        QVector<int> hits;
        for (int other : candidates) {
            // shapesCollide takes stack positions, hence the mapping through m_shapes.
            if (other != shape && shapesCollide(m_stack, m_shapes[shape], m_shapes[other]))
                hits.append(other);
        }
        return hits;
    }

private:
    // This is a reference: the stack must outlive the search, as it does below, where both are
    // locals of one function.
    const ShapeStack &m_stack;
    QVector<int> m_shapes;
    QVector<QRectF> m_found;
    QVector<int> m_unbounded;
    QVector<int> m_byLeft;
    double m_widest = 0;
};

} // namespace

QPair<int, int> firstOverlap(const ShapeStack &stack)
{
    const OverlapSearch search(stack);
    if (search.size() < 2)
        return { -1, -1 };
    for (int a = 0; a < search.size(); ++a) {
        const QVector<int> hits = search.overlapped(a);
        // Characters are tried topmost first and hits come in stacking order, so the result is the
        // topmost character that overlaps anything, with its topmost partner.
        if (!hits.isEmpty())
            return { search.stackIndex(a), search.stackIndex(hits.first()) };
    }
    return { -1, -1 };
}

QVector<QPair<int, int>> overlappingShapes(const ShapeStack &stack)
{
    const OverlapSearch search(stack);
    QVector<QPair<int, int>> pairs;
    for (int a = 0; a < search.size(); ++a) {
        for (int b : search.overlapped(a)) {
            // Keeping only b > a reports each pair once, from its higher shape.
            if (b > a)
                pairs.append({ search.stackIndex(a), search.stackIndex(b) });
        }
    }
    return pairs;
}

CharacterConflict findKeyConflict(const FontImageRecords &images)
{
    CharacterConflict conflict = firstIn(images, firstKeyClash);
    if (conflict.isValid()) {
        // firstIn keeps only positions, so the reported image's stack is built again to read the
        // shared key.
        const ShapeStack stack = stackShapes(images.at(conflict.fontNumber).characters);
        conflict.key = keyOf(stack[firstKeyClash(stack).first]);
    }
    return conflict;
}

CharacterConflict findOverlapConflict(const FontImageRecords &images)
{
    return firstIn(images, firstOverlap);
}
