/*
 * Tests that each standard command answers both the keys the desktop binds and extra keys that are
 * always wanted. `commandKeys` keeps the platform's keys first, in their order, then appends any
 * wanted key that is missing, with no duplicates. `setActionShortcut` puts the merged list on an
 * action and names the first key in its tooltip.
 */
#include "shortcuts.h"

#include <QAction>
#include <QtTest>

using KeyList = QList<QKeySequence>;

namespace {

QKeySequence keys(const char *text)
{
    // Parses the portable text form; in "Ctrl++" the second plus is the key itself.
    return QKeySequence(QString::fromLatin1(text));
}

} // namespace

// The keys each standard command answers, whatever the desktop binds.
class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void commandKeys_data();
    void commandKeys();
    void actionAnswersEveryKey();
};

void TestShortcuts::commandKeys_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<KeyList>("platform"); // what the desktop binds
    QTest::addColumn<KeyList>("expected");

    // The data column holds an int, so the enum is stored as an int and cast back when the row is
    // fetched.
    const int redo = QKeySequence::Redo;
    // Plain X11 and GNOME bind Ctrl+Shift+Z only; the guide says Ctrl+Y.
    QTest::newRow("redo where Ctrl+Shift+Z is bound")
        << redo << KeyList { keys("Ctrl+Shift+Z") }
        << KeyList { keys("Ctrl+Shift+Z"), keys("Ctrl+Y") };
    QTest::newRow("redo where Ctrl+Y is bound")
        << redo << KeyList { keys("Ctrl+Y") } << KeyList { keys("Ctrl+Y"), keys("Ctrl+Shift+Z") };
    QTest::newRow("redo where both are bound")
        << redo << KeyList { keys("Ctrl+Y"), keys("Alt+Shift+Backspace"), keys("Ctrl+Shift+Z") }
        << KeyList { keys("Ctrl+Y"), keys("Alt+Shift+Backspace"), keys("Ctrl+Shift+Z") };
    QTest::newRow("undo") << int(QKeySequence::Undo) << KeyList { keys("Ctrl+Z") }
                          << KeyList { keys("Ctrl+Z") };
    QTest::newRow("save as where nothing is bound")
        << int(QKeySequence::SaveAs) << KeyList {} << KeyList { keys("Ctrl+Shift+S") };
    QTest::newRow("zoom in") << int(QKeySequence::ZoomIn) << KeyList { keys("Ctrl++") }
                             << KeyList { keys("Ctrl++"), keys("Ctrl+=") };
}

void TestShortcuts::commandKeys()
{
    QFETCH(int, command);
    QFETCH(KeyList, platform);
    QFETCH(KeyList, expected);
    // The leading :: picks the free function over this slot of the same name.
    QCOMPARE(::commandKeys(QKeySequence::StandardKey(command), platform), expected);
}

// On this desktop too: redo answers both keys, and its tooltip names the first.
void TestShortcuts::actionAnswersEveryKey()
{
    QAction redo(QStringLiteral("redo"), nullptr);
    setActionShortcut(&redo, QKeySequence::Redo);
    QVERIFY(redo.shortcuts().contains(keys("Ctrl+Y")));
    QVERIFY(redo.shortcuts().contains(keys("Ctrl+Shift+Z")));
    // The tooltip shows the text plus the first shortcut in native form, for example "redo
    // (Ctrl+Y)" where Ctrl+Y comes first.
    QCOMPARE(redo.toolTip(),
        QStringLiteral("redo (%1)").arg(redo.shortcut().toString(QKeySequence::NativeText)));
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
