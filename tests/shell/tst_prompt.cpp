/*
 * Tests the dialog prompt against Qt's real dialogs, answering each one as a user would. Each test
 * first queues a zero-delay timer and then calls a prompt method that blocks. The timer fires
 * inside the dialog's event loop, finds the visible top-level dialog and answers it with a click,
 * a key or typed text. The value the prompt returns is then compared with the row's expected
 * answer. `whenBoxShows` handles message boxes, and the folder test runs the same search for a
 * `QFileDialog` itself.
 */
#include "prompt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Qt's own dialogs behind the prompt seam, answered by a timer as a user would.
class TestPrompt : public QObject
{
    Q_OBJECT

private slots:
    void chooseAnswersTheButtonPressed_data();
    void chooseAnswersTheButtonPressed();
    void saveQuestionButtonsHaveMnemonics();
    void typedNewFolderComesThrough_data();
    void typedNewFolderComesThrough();
};

namespace {

// Runs `act` on the message box once it is up.
void whenBoxShows(const std::function<void(QMessageBox *)> &act)
{
    // A zero-delay timer fires only once the event loop runs, which here is the modal loop of the
    // prompt call that follows. The helper must therefore be called before that call.
    QTimer::singleShot(0, [act]() {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                act(box);
                return;
            }
        }
        // QFAIL records the failure and returns from this lambda only, not from the test function.
        QFAIL("no message box");
    });
}

// The match is on the exact text, including the & that marks a mnemonic, so "打开(&O)" must be
// passed as written. Returns null when no button matches.
QPushButton *buttonNamed(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

} // namespace

void TestPrompt::chooseAnswersTheButtonPressed_data()
{
    QTest::addColumn<QString>("press"); // a button's text, "Escape" or "Return"
    // The answer is the index of the pressed text in the list given to `choose`.
    QTest::addColumn<int>("answer");
    QTest::newRow("first") << "打开(&O)" << 0;
    QTest::newRow("middle") << "替换(&R)" << 1;
    QTest::newRow("last") << "取消" << 2;
    // Escape counts as the last button, so it answers 2 here, the same as pressing 取消.
    QTest::newRow("Escape answers the last") << "Escape" << 2;
    QTest::newRow("Return answers the first") << "Return" << 0;
}

void TestPrompt::chooseAnswersTheButtonPressed()
{
    QFETCH(QString, press);
    QFETCH(int, answer);
    whenBoxShows([press](QMessageBox *box) {
        QCOMPARE(box->icon(), QMessageBox::Question);
        if (press == "Escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (press == "Return")
            QTest::keyClick(box, Qt::Key_Return);
        else
            buttonNamed(box, press)->click();
    });
    DialogPrompt prompt;
    // Pressing 替换(&R), the second entry, makes `choose` return 1.
    QCOMPARE(prompt.choose(
                 nullptr, "提示", "这个文件夹里已有工程。", { "打开(&O)", "替换(&R)", "取消" }),
        answer);
}

void TestPrompt::saveQuestionButtonsHaveMnemonics()
{
    QStringList texts;
    // Capturing by reference is fine here because the lambda runs while `askToSave` is still
    // blocking.
    whenBoxShows([&texts](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            texts.append(button->text());
        buttonNamed(box, "不保存(&N)")->click();
    });
    DialogPrompt prompt;
    QCOMPARE(prompt.askToSave(nullptr, "提示", "是否保存？"), SaveChoice::Discard);
    // Sorting makes the check independent of the order in which the box lists its buttons.
    texts.sort();
    QCOMPARE(texts, QStringList({ "不保存(&N)", "保存(&S)", "取消" }));
}

void TestPrompt::typedNewFolderComesThrough_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a folder to be made") << "new project";
    QTest::newRow("a folder that is there") << "there";
}

// A folder name typed into the folder dialog comes back whether the folder is there or not,
// so that the caller can offer to make it.
void TestPrompt::typedNewFolderComesThrough()
{
    QFETCH(QString, typed);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("there")));
    bool shown = false;
    // The lambda runs inside `getNewOrExistingDirectory`, so `typed`, `shown` and the other
    // captured locals are still alive.
    QTimer::singleShot(0, [&]() {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            shown = true;
            // Relies on the object name that Qt's own file dialog gives its name field.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
    });
    DialogPrompt prompt;
    // The typed name is appended to the start folder even when that folder does not exist. For
    // example, "new project" comes back as the temporary path plus "/new project".
    QCOMPARE(prompt.getNewOrExistingDirectory(nullptr, "选择工程目录", dir.path()),
        dir.path() + QLatin1Char('/') + typed);
    // Proves the timer really found the dialog and typed into it.
    QVERIFY(shown);
}

QTEST_MAIN(TestPrompt)
#include "tst_prompt.moc"
