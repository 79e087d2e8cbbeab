#include "touchcheck.h"

#include "pageflow.h"

#include <cmath>

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QRect>
#include <QRectF>

// The words of the findings: the windows show them in their language, lumo in English.
class TouchCheck
{
    Q_DECLARE_TR_FUNCTIONS(TouchCheck)
};

namespace {

QString number(double value)
{
    return QString::number(value);
}

// The writer leaves out areas of no width or no height; it keeps those of less than a pixel.
bool isWritten(const CheckedArea &area)
{
    return area.width > 0 && area.height > 0;
}

// The pixels the module tests, as the writer stores them: position and size truncated.
QRectF cell(const CheckedArea &area)
{
    return QRectF(
        std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height));
}

// An area's cell as a hash key.
struct CellKey
{
    double x, y, width, height;
    bool operator==(const CellKey &other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using HashValue = size_t;
#else
using HashValue = uint;
#endif

HashValue qHash(const CellKey &key, HashValue seed = 0)
{
    return qHashBits(&key, sizeof key, seed);
}

// The areas of a page placed so far, found by the cells of a coarse grid: an area that
// holds another holds its top-left corner, so one cell's list and the few areas too large
// to file by cell are all there is to search. Pages with thousands of areas stay fast; an
// area placed again just as it was is answered at once and filed no more (the first of
// them holds whatever it holds, and earlier).
class AreaGrid
{
public:
    // Places the area `index` (indexes ascending) and returns the earliest area placed
    // before it that holds it whole; -1 when none does.
    int place(const QRectF &area, int index)
    {
        const CellKey key { area.x(), area.y(), area.width(), area.height() };
        if (const auto same = m_seen.constFind(key); same != m_seen.constEnd())
            return same.value();
        const int holder = firstHolding(area);
        m_seen.insert(key, holder >= 0 ? holder : index);
        file(area, index);
        return holder;
    }

private:
    struct Placed
    {
        QRectF area;
        int index;
    };
    static constexpr int kCellSize = 64;
    static constexpr qint64 kMostCells = 64;

    void file(const QRectF &area, int index)
    {
        const QRect cells = cellsOf(area);
        if (qint64(cells.width()) * cells.height() > kMostCells) {
            m_large.append({ area, index });
            return;
        }
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            for (int x = cells.left(); x <= cells.right(); ++x)
                m_cells[key(x, y)].append({ area, index });
        }
    }

    // Each list is in the order placed: its first area that holds is its earliest.
    int firstHolding(const QRectF &area) const
    {
        const QRect cells = cellsOf(area);
        int first = -1;
        const auto search = [&](const QVector<Placed> &placed) {
            for (const Placed &candidate : placed) {
                if (first >= 0 && candidate.index > first)
                    return;
                if (candidate.area.contains(area)) {
                    first = candidate.index;
                    return;
                }
            }
        };
        search(m_large);
        search(m_cells.value(key(cells.left(), cells.top())));
        return first;
    }

    static QRect cellsOf(const QRectF &area)
    {
        const auto at = [](double value) { return int(std::floor(value / kCellSize)); };
        return QRect(QPoint(at(area.left()), at(area.top())),
            QPoint(at(area.right() - 1), at(area.bottom() - 1)));
    }
    static qint64 key(int x, int y) { return (qint64(x) << 32) ^ quint32(y); }

    QHash<qint64, QVector<Placed>> m_cells;
    QVector<Placed> m_large;
    QHash<CellKey, int> m_seen; // each area placed -> the earliest area holding it, itself
                                // when no earlier one does
};

class PageAreasCheck
{
public:
    PageAreasCheck(const QString &file, Findings *findings)
        : m_file(file)
        , m_findings(findings)
    {
    }

    // `areas` are one page's, topmost first.
    void run(const QVector<CheckedArea> &areas, const QSize &picture)
    {
        QVector<CheckedArea> kept;
        AreaGrid above;
        for (const CheckedArea &area : areas) {
            if (cell(area).width() <= 0 || cell(area).height() <= 0) {
                add(area,
                    (isWritten(area)
                            ? TouchCheck::tr(
                                "its size %1 x %2 holds no whole pixel; its record spans none")
                            : TouchCheck::tr(
                                "its size %1 x %2 holds no pixel; the touch file leaves it out"))
                        .arg(number(area.width), number(area.height)));
                continue;
            }
            outside(area, picture);
            hidden(area, kept, above.place(cell(area), kept.size()));
            kept.append(area);
        }
        commands(kept);
    }

private:
    void add(const CheckedArea &area, const QString &message, int other = -1)
    {
        Finding finding;
        finding.severity = Finding::Warning;
        finding.file = m_file;
        finding.where = areaWhere(area);
        finding.message = message;
        finding.group = area.page;
        if (area.shape >= 0)
            finding.shapes.append(area.shape);
        if (other >= 0)
            finding.shapes.append(other);
        m_findings->append(finding);
    }

    void outside(const CheckedArea &area, const QSize &picture)
    {
        if (!picture.isValid())
            return;
        const QRectF page(0, 0, picture.width(), picture.height());
        if (page.contains(cell(area)))
            return;
        add(area,
            (page.intersects(cell(area))
                    ? TouchCheck::tr("it reaches outside its page picture of %1 x %2")
                    : TouchCheck::tr("it lies wholly outside its page picture of %1 x %2"))
                .arg(picture.width())
                .arg(picture.height()));
    }

    // `upper`: the earliest of `above` that holds `area`; -1 for none.
    void hidden(const CheckedArea &area, const QVector<CheckedArea> &above, int upper)
    {
        if (upper < 0)
            return;
        add(area,
            TouchCheck::tr("it lies wholly under the area at (%1, %2), which the module "
                           "finds first: it is never touched")
                .arg(number(above.at(upper).x), number(above.at(upper).y)),
            above.at(upper).shape);
    }

    void commands(const QVector<CheckedArea> &areas)
    {
        QHash<int, const CheckedArea *> first;
        for (const CheckedArea &area : areas) {
            const int command = area.command & 0xFFFF;
            if (area.command < 0 || command == 0xFFFF)
                continue;
            const auto known = first.constFind(command);
            if (known == first.constEnd()) {
                first.insert(command, &area);
                continue;
            }
            add(area,
                TouchCheck::tr("it sends the command 0x%1, as the area at (%2, %3) does")
                    .arg(command, 4, 16, QLatin1Char('0'))
                    .arg(number((*known)->x), number((*known)->y)),
                (*known)->shape);
        }
    }

    QString m_file;
    Findings *m_findings;
};

} // namespace

QString areaWhere(const CheckedArea &area)
{
    return TouchCheck::tr("page %1, area at (%2, %3)")
        .arg(area.page)
        .arg(number(area.x), number(area.y));
}

Findings checkTouchAreas(const CheckedPages &pages, const QString &file)
{
    Findings findings;
    PageAreasCheck check(file, &findings);
    int from = 0;
    while (from < pages.areas.size()) {
        const int page = pages.areas.at(from).page;
        int to = from;
        while (to < pages.areas.size() && pages.areas.at(to).page == page)
            ++to;
        check.run(pages.areas.mid(from, to - from), pages.pictures.value(page));
        from = to;
    }
    return findings + checkPageSizes(pages.pictures, file);
}

QSize commonPageSize(const QMap<int, QSize> &sizes)
{
    QHash<quint64, int> counts;
    QSize common;
    int most = 0;
    for (const QSize &size : sizes) {
        if (size.isEmpty())
            continue;
        const int count = ++counts[(quint64(quint32(size.width())) << 32) | quint32(size.height())];
        // Pages come ascending: of sizes as common, the lowest page's stays.
        if (count > most) {
            most = count;
            common = size;
        }
    }
    return common;
}

Findings checkPageSizes(const QMap<int, QSize> &pictures, const QString &file)
{
    const QSize common = commonPageSize(pictures);
    Findings findings;
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        if (it.value().isEmpty() || it.value() == common)
            continue;
        Finding finding;
        finding.file = file;
        finding.where = TouchCheck::tr("page %1").arg(it.key());
        finding.message = TouchCheck::tr("its picture is %1 x %2 pixels; the project's pages are "
                                         "%3 x %4")
                              .arg(it.value().width())
                              .arg(it.value().height())
                              .arg(common.width())
                              .arg(common.height());
        finding.group = it.key();
        findings.append(finding);
    }
    return findings;
}

Findings checkTouchFlow(const CheckedPages &pages, const QVector<int> &existing, int start,
    bool pagesKnown, const QString &file)
{
    QVector<TouchRecord> records;
    QVector<const CheckedArea *> written;
    for (const CheckedArea &area : pages.areas) {
        if (!isWritten(area))
            continue;
        records.append(touchRecordFor(area.page, area.x, area.y, area.width, area.height,
            area.jumpPage, area.pressedPage, area.command));
        written.append(&area);
    }
    const PageFlow flow = pageFlow(records, existing, start);
    Findings findings;
    const auto add = [&](const QString &where, const QString &message, int group, int shape) {
        Finding finding;
        finding.file = file;
        finding.where = where;
        finding.message = message;
        finding.group = group;
        if (shape >= 0)
            finding.shapes.append(shape);
        findings.append(finding);
    };
    if (pagesKnown) {
        if (!flow.exists(start))
            add(QString(), TouchCheck::tr("the start page %1 does not exist").arg(start), -1, -1);
        for (const FlowMissingTarget &missing : flow.missingTargets()) {
            const CheckedArea &area = *written.at(missing.area);
            add(areaWhere(area),
                (missing.kind == FlowLink::Jump
                        ? TouchCheck::tr("it jumps to page %1, which does not exist")
                        : TouchCheck::tr("its pressed look is page %1, which does not exist"))
                    .arg(missing.page),
                area.page, area.shape);
        }
    }
    for (int page : flow.pagesIn(FlowPageState::Unreachable))
        add(TouchCheck::tr("page %1").arg(page),
            TouchCheck::tr("no jump from the start page %1 leads here").arg(start), page, -1);
    return findings;
}
