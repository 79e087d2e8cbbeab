// Reading the device file into pages adds the areas, with their fields and in the stacking
// order, that probing each record's point on the scene as it stands, and adding its area at
// once, gives: on empty pages, on a page of no picture and on a page that holds an area.

#include "touchareas.h"

#include "drawtypes.h"
#include "touchfixtures.h"
#include "touchrecord.h"

#include <algorithm>

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Records in file order; each has its own command, so that an area tells its record.
struct File
{
    QVector<TouchRecord> records;

    File &add(int page, int left, int top, int right, int bottom)
    {
        TouchRecord r;
        r.page = page;
        r.left = left;
        r.top = top;
        r.right = right & 0xFFFF;
        r.bottom = bottom & 0xFFFF;
        r.picNum = records.size() % 3;
        r.pressedPage = 0xFFFF;
        r.command = records.size();
        records.append(r);
        return *this;
    }
    QByteArray bytes() const { return encodeTouchFile(records); }
};

// Records of pages 0 to 3 (the project lacks 3) on a small field, so that the areas
// overlap, touch and nest; `noPixelPercent` of them end left of their start or above it.
QByteArray randomFile(quint32 seed, int count, int noPixelPercent)
{
    QRandomGenerator random(seed);
    File file;
    for (int i = 0; i < count; ++i) {
        const int page = random.bounded(4);
        const int left = random.bounded(300);
        const int top = random.bounded(200);
        const bool noPixel = random.bounded(100) < noPixelPercent;
        const int right = noPixel ? left - 1 - random.bounded(40) : left + random.bounded(60);
        file.add(page, left, top, right, top + random.bounded(60));
    }
    return file.bytes();
}

bool probeFinds(PageScene *scene, const QPointF &point)
{
    const QList<QGraphicsItem *> items
        = scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    return std::any_of(items.begin(), items.end(),
        [](const QGraphicsItem *item) { return item->type() != HandleType; });
}

// Each record in turn: its point probed on the scene as it stands, its area added at once.
int readRecordByRecord(const PageMap &pages, const QVector<TouchRecord> &records)
{
    int added = 0;
    for (const TouchRecord &r : records) {
        PicMsg *page = findPage(pages, r.page);
        if (!page || probeFinds(page->scene.get(), QPointF(r.left + 1, r.top + 1)))
            continue;
        auto *area = new TouchArea(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
        area->picNum = signed16(r.picNum);
        area->pressedPage = signed16(r.pressedPage);
        area->command = r.command;
        page->scene->addItem(area);
        area->normalizeGeometry();
        ++added;
    }
    return added;
}

// Every page's shapes, topmost first, as "page: x,y box picNum catoonNum commond".
QStringList shapes(const PageMap &pages)
{
    QStringList list;
    for (const auto &entry : pages) {
        const PicMsg *page = entry.second.get();
        for (QGraphicsItem *item : page->scene->items(Qt::DescendingOrder)) {
            const auto *area = dynamic_cast<const GraphicsRectItem *>(item);
            if (!area)
                continue;
            const QRectF box = area->boundingRect();
            list.append(QStringLiteral("%1: %2,%3 %4,%5 %6x%7 %8 %9 %10")
                            .arg(page->number)
                            .arg(area->pos().x())
                            .arg(area->pos().y())
                            .arg(box.x())
                            .arg(box.y())
                            .arg(box.width())
                            .arg(box.height())
                            .arg(touchFields(area)->picNum)
                            .arg(touchFields(area)->pressedPage)
                            .arg(touchFields(area)->command));
        }
    }
    return list;
}

// Pages 0 and 2 show a picture, page 1 has none (0 x 0); page 2 holds an area.
struct Pages
{
    explicit Pages(const QFileInfo &picture)
    {
        addPage(&map, 0, picture);
        addPage(&map, 1, QFileInfo());
        addArea(addPage(&map, 2, picture)->scene.get(), QPointF(40, 30), QSizeF(100, 60), 1, 2, 3);
    }
    ~Pages()
    {
        // Indexes the scenes: deleting unindexed ones takes quadratic time.
        QCoreApplication::processEvents();
        map.clear();
    }

    PageMap map;
};

} // namespace

class TestTouchRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsRecordByRecord_data();
    void sameAsRecordByRecord();

private:
    QTemporaryDir m_dir;
    QFileInfo m_picture;
};

void TestTouchRead::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = QFileInfo(m_dir.filePath(QStringLiteral("page.png")));
    writePicture(m_picture.filePath(), QSize(480, 272));
}

void TestTouchRead::sameAsRecordByRecord_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("added"); // -1: not counted here

    QTest::newRow("apart")
        << File().add(0, 0, 0, 9, 9).add(0, 20, 0, 29, 9).add(1, 0, 0, 9, 9).bytes() << 3;
    QTest::newRow("inside an earlier one")
        << File().add(0, 10, 10, 49, 49).add(0, 20, 20, 29, 29).bytes() << 1;
    QTest::newRow("around an earlier one")
        << File().add(0, 20, 20, 29, 29).add(0, 10, 10, 49, 49).bytes() << 2;
    // The probe is one pixel right of and below the record's corner.
    QTest::newRow("probe on the last column and row")
        << File().add(0, 10, 10, 19, 19).add(0, 18, 10, 30, 30).add(0, 10, 18, 30, 30).bytes() << 1;
    QTest::newRow("probe on the last row of a tall one")
        << File().add(0, 0, 0, 10, 32).add(0, 0, 31, 10, 40).add(0, 0, 63, 10, 64).bytes() << 2;
    QTest::newRow("probe past the last column")
        << File().add(0, 10, 10, 19, 19).add(0, 19, 10, 30, 19).bytes() << 2;
    QTest::newRow("probe on the first pixel")
        << File().add(0, 10, 10, 19, 19).add(0, 9, 9, 12, 12).bytes() << 1;
    QTest::newRow("one pixel")
        << File().add(0, 5, 5, 5, 5).add(0, 4, 4, 8, 8).add(0, 3, 3, 3, 3).bytes() << 2;
    QTest::newRow("one spot again and again")
        << File().add(1, 7, 7, 9, 9).add(1, 7, 7, 9, 9).add(1, 7, 7, 90, 90).bytes() << 1;
    QTest::newRow("pages taking turns") << File()
                                               .add(0, 0, 0, 50, 50)
                                               .add(1, 0, 0, 50, 50)
                                               .add(0, 10, 10, 20, 20)
                                               .add(1, 60, 60, 70, 70)
                                               .bytes()
                                        << 3;
    QTest::newRow("far corner") << File()
                                       .add(0, 65500, 65500, 65510, 65510)
                                       .add(0, 65533, 65533, 65535, 65535)
                                       .add(0, 65534, 65534, 65535, 65535)
                                       .add(0, 65535, 65535, 65535, 65535)
                                       .bytes()
                                << 3;
    QTest::newRow("no width, no height")
        << File().add(0, 10, 10, 9, 30).add(0, 10, 10, 30, 9).add(0, 10, 10, 30, 30).bytes() << -1;
    QTest::newRow("hanging off the left edge")
        << File().add(0, 65531, 10, 34, 40).add(0, 10, 20, 20, 30).add(0, 40, 20, 50, 30).bytes()
        << -1;
    QTest::newRow("onto the area of the page")
        << File().add(2, 50, 40, 60, 50).add(2, 10, 10, 20, 20).add(2, 21, 10, 30, 20).bytes() << 2;
    QTest::newRow("page the project lacks") << File().add(3, 0, 0, 9, 9).bytes() << 0;
    QTest::newRow("many, overlapping") << randomFile(1, 3000, 0) << -1;
    QTest::newRow("many, some of no pixel") << randomFile(2, 3000, 5) << -1;
}

void TestTouchRead::sameAsRecordByRecord()
{
    QFETCH(QByteArray, file);
    QFETCH(int, added);
    const QVector<TouchRecord> records = decodeTouchFile(file);
    Pages expected(m_picture);
    Pages read(m_picture);
    const int expectedAdded = readRecordByRecord(expected.map, records);
    QCOMPARE(addMissingAreas(read.map, records), expectedAdded);
    QCOMPARE(shapes(read.map), shapes(expected.map));
    if (added >= 0)
        QCOMPARE(expectedAdded, added);
}

QTEST_MAIN(TestTouchRead)
#include "tst_touchread.moc"
