/*
 * Tests `UnsavedChanges`, which decides whether a project differs from its file. Every undo stack
 * in a `QUndoGroup` counts, together with a flag for changes kept outside the histories. The
 * project counts as modified while any stack is not at its clean point or the flag is set.
 * `modifiedChanged` is emitted only when that answer turns. `settle` asks through a prompt and
 * then runs a save callback. The scripted prompt replays a queued answer and records each message,
 * so the tests can check what was asked.
 */
#include "scriptedprompt.h"
#include "unsavedchanges.h"

#include <QSignalSpy>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

namespace {

// A step that changes nothing but the history.
QUndoCommand *step()
{
    // QUndoStack::push takes ownership and calls redo, which does nothing for a bare QUndoCommand.
    return new QUndoCommand(QStringLiteral("step"));
}

} // namespace

// The one answer of both editors to "does the project differ from its file?".
class TestUnsavedChanges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsEveryHistory();
    void changeOutsideTheHistories();
    void emptiedHistoryStaysUnsaved();
    void savedMarksEveryHistoryClean();
    void settle_data();
    void settle();

private:
    QUndoGroup *m_group = nullptr;
    QUndoStack *m_first = nullptr;
    QUndoStack *m_second = nullptr;
    UnsavedChanges *m_changes = nullptr;
};

void TestUnsavedChanges::init()
{
    // `init` runs before each test, so every test starts from two fresh, empty stacks. The stacks
    // are children of the group, so deleting the group deletes them too.
    m_group = new QUndoGroup(this);
    m_first = new QUndoStack(m_group);
    m_second = new QUndoStack(m_group);
    m_group->addStack(m_first);
    m_group->addStack(m_second);
    m_group->setActiveStack(m_first);
    // Built after both stacks are in the group and one of them is active.
    m_changes = new UnsavedChanges(m_group, this);
}

void TestUnsavedChanges::cleanup()
{
    // Deleted before the group it watches.
    delete m_changes;
    delete m_group;
}

// A step in a history other than the active one still counts; the signal comes once per turn.
void TestUnsavedChanges::followsEveryHistory()
{
    QSignalSpy turns(m_changes, &UnsavedChanges::modifiedChanged);
    m_first->push(step());
    m_first->push(step());
    QVERIFY(m_changes->isModified());
    m_group->setActiveStack(m_second);
    QVERIFY(m_changes->isModified());
    m_first->undo();
    m_first->undo();
    m_changes->recheck();
    QVERIFY(!m_changes->isModified());
    // Exactly two turns happen: to true at the first push, not again at the second, and back to
    // false once both steps are undone.
    QCOMPARE(turns.size(), 2);
    QCOMPARE(turns.at(0).at(0).toBool(), true);
    QCOMPARE(turns.at(1).at(0).toBool(), false);
}

void TestUnsavedChanges::changeOutsideTheHistories()
{
    QSignalSpy turns(m_changes, &UnsavedChanges::modifiedChanged);
    m_changes->markChanged();
    QVERIFY(m_changes->isModified());
    // Undoing every step does not undo a change the histories never held.
    m_first->push(step());
    m_first->undo();
    QVERIFY(m_changes->isModified());
    m_changes->setChangedOutsideHistory(false);
    QVERIFY(!m_changes->isModified());
    // Two turns: markChanged sets true, the push and undo leave it true because of the outside
    // flag, and clearing the flag sets false.
    QCOMPARE(turns.size(), 2);
}

void TestUnsavedChanges::emptiedHistoryStaysUnsaved()
{
    m_first->push(step());
    m_changes->clearHistory(m_first);
    QCOMPARE(m_first->count(), 0);
    // Emptying a stack does not make it clean: the pushed step still differs from the file.
    QVERIFY(m_changes->isModified());
    // A history emptied at its saved state leaves nothing unsaved.
    m_changes->markSaved();
    m_changes->clearHistory(m_first);
    QVERIFY(!m_changes->isModified());
}

void TestUnsavedChanges::savedMarksEveryHistoryClean()
{
    m_first->push(step());
    m_second->push(step());
    m_changes->markChanged();
    // markSaved sets every stack clean at its current step and clears the outside flag.
    m_changes->markSaved();
    QVERIFY(!m_changes->isModified());
    QVERIFY(m_first->isClean());
    QVERIFY(m_second->isClean());
    // Undoing a saved step makes the project differ from its file again.
    m_first->undo();
    QVERIFY(m_changes->isModified());
}

void TestUnsavedChanges::settle_data()
{
    // `modified` is the state before settling, `choice` is the queued answer, and `saveWorks` is
    // the save callback's result. The other columns are the expected outcomes.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("saveWorks");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("mayLeave");
    const int save = int(SaveChoice::Save);
    const int discard = int(SaveChoice::Discard);
    const int cancel = int(SaveChoice::Cancel);
    // With nothing unsaved, no question is asked and the queued Cancel is never used.
    QTest::newRow("nothing unsaved") << false << cancel << true << false << false << true;
    QTest::newRow("save") << true << save << true << true << true << true;
    // A failed save runs the callback but still keeps the user from leaving.
    QTest::newRow("save fails") << true << save << false << true << true << false;
    QTest::newRow("discard") << true << discard << true << true << false << true;
    QTest::newRow("cancel") << true << cancel << true << true << false << false;
}

void TestUnsavedChanges::settle()
{
    QFETCH(bool, modified);
    QFETCH(int, choice);
    QFETCH(bool, saveWorks);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFETCH(bool, mayLeave);
    if (modified)
        m_changes->markChanged();
    ScriptedPrompt prompt;
    prompt.answer(QVariant::fromValue(SaveChoice(choice)));
    bool saveRan = false;
    // Returns whether the caller may go on: true after a successful save or a discard, false after
    // a cancel or a failed save.
    const bool left = m_changes->settle(
        nullptr, QStringLiteral("title"), QStringLiteral("question"), [&saveRan, saveWorks]() {
            saveRan = true;
            return saveWorks;
        });
    QCOMPARE(left, mayLeave);
    QCOMPARE(saveRan, saved);
    QCOMPARE(prompt.messages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(prompt.messages.first().kind, QStringLiteral("askToSave"));
        QCOMPARE(prompt.messages.first().text, QStringLiteral("question"));
    }
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
