#include "touchcheck.h"

#include <cmath>

#include <QHash>
#include <QRectF>

namespace {

QString number(double value)
{
    return QString::number(value);
}

// The pixels the module tests, as the writer stores them: position and size truncated.
QRectF cell(const CheckedArea &area)
{
    return QRectF(
        std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height));
}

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
        for (const CheckedArea &area : areas) {
            if (cell(area).width() <= 0 || cell(area).height() <= 0) {
                add(area,
                    QStringLiteral("its size %1 x %2 holds no pixel; the touch file leaves "
                                   "it out")
                        .arg(number(area.width), number(area.height)));
                continue;
            }
            outside(area, picture);
            hidden(area, kept);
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
            QStringLiteral("%1 outside its page picture of %2 x %3")
                .arg(page.intersects(cell(area)) ? QStringLiteral("it reaches")
                                                 : QStringLiteral("it lies wholly"))
                .arg(picture.width())
                .arg(picture.height()));
    }

    void hidden(const CheckedArea &area, const QVector<CheckedArea> &above)
    {
        for (const CheckedArea &upper : above) {
            if (!cell(upper).contains(cell(area)))
                continue;
            add(area,
                QStringLiteral("it lies wholly under the area at (%1, %2), which the module "
                               "finds first: it is never touched")
                    .arg(number(upper.x), number(upper.y)),
                upper.shape);
            return;
        }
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
                QStringLiteral("it sends the command 0x%1, as the area at (%2, %3) does")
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
    return QStringLiteral("page %1, area at (%2, %3)")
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
    return findings;
}
