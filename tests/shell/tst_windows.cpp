/*
 * Tests the helpers that let a frameless window be resized from its margin, and checks how the
 * built programs behave when started. frameEdgesAt turns a point in the window into the edges it
 * grabs, frameCursor turns those edges into a cursor shape, and resizedGeometry moves the grabbed
 * edges by a drag while keeping size limits. Other tests check that switching the toolkit language
 * changes the text on Qt's own buttons, and that each program run offscreen writes nothing to
 * standard error.
 */
#include "frameedges.h"
#include "toolkitlanguage.h"
#include "windowframe.h"

#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Lets Qt::Edges serve as a column type in the data tables and be read back with QFETCH.
Q_DECLARE_METATYPE(Qt::Edges)

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void frameEdgesAt_data();
    void frameEdgesAt();
    void resizedGeometry_data();
    void resizedGeometry();
    void qtDialogsSpeakChinese();
    void startIsQuiet_data();
    void startIsQuiet();
};

// The window spans x 0 to 99 and y 0 to 79. The rows hold with a margin of 5 pixels: x 0 to 4 grab
// the left edge and x 95 to 99 grab the right edge.
void TestWindows::frameEdgesAt_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<Qt::Edges>("edges");
    QTest::addColumn<int>("cursor");

    const auto none = Qt::Edges();
    QTest::newRow("middle") << QPoint(50, 40) << none << int(Qt::ArrowCursor);
    QTest::newRow("left edge") << QPoint(0, 40) << Qt::Edges(Qt::LeftEdge)
                               << int(Qt::SizeHorCursor);
    QTest::newRow("last pixel of the left margin")
        << QPoint(4, 40) << Qt::Edges(Qt::LeftEdge) << int(Qt::SizeHorCursor);
    // x 5 is the first pixel past a 5-pixel margin, so no edge is grabbed and the arrow cursor is
    // kept.
    QTest::newRow("just inside the left margin") << QPoint(5, 40) << none << int(Qt::ArrowCursor);
    QTest::newRow("right edge") << QPoint(99, 40) << Qt::Edges(Qt::RightEdge)
                                << int(Qt::SizeHorCursor);
    // 95 is 100 minus a margin of 5, the first pixel of the right margin.
    QTest::newRow("first pixel of the right margin")
        << QPoint(95, 40) << Qt::Edges(Qt::RightEdge) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPoint(50, 0) << Qt::Edges(Qt::TopEdge) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge") << QPoint(50, 79) << Qt::Edges(Qt::BottomEdge)
                                 << int(Qt::SizeVerCursor);
    // Inside both the top and left margins both edges are grabbed, and the cursor is the diagonal
    // one for that pair.
    QTest::newRow("top-left corner")
        << QPoint(2, 3) << (Qt::TopEdge | Qt::LeftEdge) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right corner")
        << QPoint(98, 78) << (Qt::BottomEdge | Qt::RightEdge) << int(Qt::SizeFDiagCursor);
    // The top-right and bottom-left corners take the other diagonal cursor, SizeBDiag, not
    // SizeFDiag.
    QTest::newRow("top-right corner")
        << QPoint(97, 1) << (Qt::TopEdge | Qt::RightEdge) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left corner")
        << QPoint(0, 79) << (Qt::BottomEdge | Qt::LeftEdge) << int(Qt::SizeBDiagCursor);
    // Points just outside the window grab nothing, even next to a margin.
    QTest::newRow("outside left") << QPoint(-1, 40) << none << int(Qt::ArrowCursor);
    QTest::newRow("outside below") << QPoint(50, 80) << none << int(Qt::ArrowCursor);
}

// A window of 100 x 80 with the frame's margin.
void TestWindows::frameEdgesAt()
{
    QFETCH(QPoint, pos);
    QFETCH(Qt::Edges, edges);
    QFETCH(int, cursor);

    // The leading :: reaches the free function, because this slot has the same name and would hide
    // it.
    QCOMPARE(::frameEdgesAt(QSize(100, 80), pos, WindowFrame::margin), edges);
    QCOMPARE(int(frameCursor(edges)), cursor);
}

void TestWindows::resizedGeometry_data()
{
    QTest::addColumn<Qt::Edges>("edges");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    // Start 100, 100, 400 x 300; limits 200 x 150 to 600 x 500.
    QTest::newRow("right wider") << Qt::Edges(Qt::RightEdge) << QPoint(50, 9)
                                 << QRect(100, 100, 450, 300);
    // Dragging the left edge 30 to the right gives x 130 and width 370, so the right side stays at
    // 500.
    QTest::newRow("left narrower")
        << Qt::Edges(Qt::LeftEdge) << QPoint(30, 0) << QRect(130, 100, 370, 300);
    QTest::newRow("left wider") << Qt::Edges(Qt::LeftEdge) << QPoint(-30, 0)
                                << QRect(70, 100, 430, 300);
    QTest::newRow("top taller") << Qt::Edges(Qt::TopEdge) << QPoint(0, -20)
                                << QRect(100, 80, 400, 320);
    // Only the vertical part of the drag counts for the bottom edge, so the x of 7 is ignored and
    // the height drops 50 to 250.
    QTest::newRow("bottom shorter")
        << Qt::Edges(Qt::BottomEdge) << QPoint(7, -50) << QRect(100, 100, 400, 250);
    QTest::newRow("bottom-right corner")
        << (Qt::BottomEdge | Qt::RightEdge) << QPoint(10, 20) << QRect(100, 100, 410, 320);
    // Both edges move: x and y grow by 10 and 20, and the size shrinks by the same amounts to 390
    // x 280.
    QTest::newRow("top-left corner")
        << (Qt::TopEdge | Qt::LeftEdge) << QPoint(10, 20) << QRect(110, 120, 390, 280);
    // Moving the left edge 350 would leave a width of 50, below the minimum of 200. The width is
    // clamped to 200 and x becomes 500 - 200 = 300, so the right side does not move.
    QTest::newRow("minimum width kept, right edge stays")
        << Qt::Edges(Qt::LeftEdge) << QPoint(350, 0) << QRect(300, 100, 200, 300);
    // 300 + 900 = 1200 is clamped to the maximum height of 500.
    QTest::newRow("maximum height kept")
        << Qt::Edges(Qt::BottomEdge) << QPoint(0, 900) << QRect(100, 100, 400, 500);
    // 300 - 290 = 10 is clamped to the minimum height of 150, and y becomes 400 - 150 = 250, so
    // the bottom stays.
    QTest::newRow("minimum height, bottom stays")
        << Qt::Edges(Qt::TopEdge) << QPoint(0, 290) << QRect(100, 250, 400, 150);
    // With no edge grabbed, any drag leaves the geometry unchanged.
    QTest::newRow("no edge") << Qt::Edges() << QPoint(40, 40) << QRect(100, 100, 400, 300);
}

void TestWindows::resizedGeometry()
{
    QFETCH(Qt::Edges, edges);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);

    // The leading :: reaches the free function rather than this slot. The arguments are the start
    // rectangle, the edges, the drag, the minimum size and the maximum size.
    QCOMPARE(::resizedGeometry(
                 QRect(100, 100, 400, 300), edges, delta, QSize(200, 150), QSize(600, 500)),
        expected);
}

// Qt's message-box buttons and dialogs follow the program's language.
void TestWindows::qtDialogsSpeakChinese()
{
    // Checking that the catalogue exists first makes a missing file fail with its path, not as a
    // wrong button text.
    QVERIFY2(QFile::exists(toolkitCataloguePath()), qPrintable(toolkitCataloguePath()));
    // The test expects true when Chinese is switched on.
    QVERIFY(setToolkitChinese(true));
    {
        // The box lives in its own scope, so it is gone before the language is switched back.
        QMessageBox box(QMessageBox::Question, QString(), QString(),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(box.button(QMessageBox::Save)->text(), QStringLiteral("保存"));
    }
    // The test expects false when Chinese is switched off. The new box must then show Qt's English
    // text again.
    QVERIFY(!setToolkitChinese(false));
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

void TestWindows::startIsQuiet_data()
{
    QTest::addColumn<QString>("program");
    // Each program path comes from a build macro, one row per program.
    QTest::newRow("ZAFTool") << QStringLiteral(LUMO_ZAFTOOL);
    QTest::newRow("TouchTool") << QStringLiteral(LUMO_TOUCHTOOL);
    QTest::newRow("KPXTool") << QStringLiteral(LUMO_KPXTOOL);
}

// A program started as a user would writes nothing to standard error: no language line,
// no debug output.
void TestWindows::startIsQuiet()
{
    QFETCH(QString, program);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Limits the folder to its owner. Qt warns on standard error about a runtime folder with
    // looser permissions, and this folder also serves as XDG_RUNTIME_DIR.
    QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, so the window can be built on a machine without
    // one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Home, configuration and runtime folders all point into the temporary folder, so the programs
    // neither read nor leave the user's settings.
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    // Removing the rules keeps logging rules from the caller's environment from adding output.
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(program, QStringList());
    QVERIFY(process.waitForStarted());
    // Long enough for the window to be built and shown.
    QVERIFY(!process.waitForFinished(1500));
    // The process is killed and reaped so that all its standard error can be read.
    process.kill();
    process.waitForFinished();
    // The offscreen platform itself reports that it cannot pass size limits on to a window
    // manager; the platforms the programs run on can.
    QStringList lines = QString::fromLocal8Bit(process.readAllStandardError())
                            .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("This plugin does not support propagateSizeHints()"));
    // Comparing with an empty list prints any leftover lines when the test fails.
    QCOMPARE(lines, QStringList());
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
