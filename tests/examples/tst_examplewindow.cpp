// A user's session with each program's example, in a folder whose name is Chinese and has a
// space: the window comes up, opens the example, generates its file there, and the file is
// the one lumo writes (the fixture's files, named by LUMO_EXPECTED_FILES). Built once per
// program (LUMO_PROGRAM_ZAF, _TOUCH or _KPX): the three main windows share their class name.
#include "filebytes.h"
#include "programwindow.h"
#include "scriptedprompt.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Copies the example folder `from` with everything in it to `to`.
bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

QByteArray bytesOf(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!readWholeFile(path, &bytes, &error))
        qWarning("%s", qPrintable(error));
    return bytes;
}

// Where `made` first departs from `expected`, for the failure message.
QString firstDifference(const QByteArray &made, const QByteArray &expected)
{
    const int common = qMin(made.size(), expected.size());
    int at = 0;
    while (at < common && made.at(at) == expected.at(at))
        ++at;
    QString text = QStringLiteral("the window wrote %1 bytes, lumo %2")
                       .arg(made.size())
                       .arg(expected.size());
    if (at < common)
        text += QStringLiteral("; they differ first at byte %1: %2, lumo %3")
                    .arg(at)
                    .arg(quint8(made.at(at)), 2, 16, QLatin1Char('0'))
                    .arg(quint8(expected.at(at)), 2, 16, QLatin1Char('0'));
    return text;
}

#if defined(LUMO_PROGRAM_ZAF)
// Opens the project as the user does and generates into a file the user names.
QString generate(MainWindow *window, ScriptedPrompt *prompt, const QString &folder)
{
    prompt->answer(folder + QStringLiteral("/lumo.prozaf"));
    window->actionOpen->trigger();
    const QString output = folder + QStringLiteral("/图标 字库.ZAF");
    prompt->answer(output);
    window->actionGenerate->trigger();
    return output;
}
#elif defined(LUMO_PROGRAM_TOUCH)
// Opens the project as the user does; the device file is written into the project's folder.
QString generate(MainWindow *window, ScriptedPrompt *prompt, const QString &folder)
{
    prompt->answer(folder + QStringLiteral("/LMprj.hmi"));
    window->actionOpen->trigger();
    window->actionGenerate->trigger();
    return folder + QStringLiteral("/HmiConfig.bin");
}
#elif defined(LUMO_PROGRAM_KPX)
// Chooses the touch and variable files and generates with the window's own settings.
QString generate(MainWindow *window, ScriptedPrompt *prompt, const QString &folder)
{
    prompt->answer(folder + QStringLiteral("/13.bin"));
    window->openTouchButton->click();
    prompt->answer(folder + QStringLiteral("/14.bin"));
    window->openVariablesButton->click();
    const QString output = folder + QStringLiteral("/开机 画面.KPX");
    prompt->answer(output);
    window->generateButton->click();
    return output;
}

// The window stamps the time of generation into the header (bytes 18 to 23); lumo was
// given a fixed one.
QByteArray stampedAs(QByteArray expected, const QByteArray &made)
{
    return expected.replace(18, 6, made.mid(18, 6));
}
#endif

} // namespace

class TestExampleWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void generatesWhatLumoWrites_data();
    void generatesWhatLumoWrites();

private:
    QTemporaryDir m_settings;
    QString m_expected;
};

void TestExampleWindow::initTestCase()
{
    initShellResources();
    program::initResources();
    // The settings of the user running the tests stay as they are, and out of the test.
    QVERIFY(m_settings.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    m_expected = qEnvironmentVariable("LUMO_EXPECTED_FILES");
    QVERIFY2(QFileInfo(m_expected).isDir(),
        qPrintable(QStringLiteral("LUMO_EXPECTED_FILES names no folder of lumo's files: '%1'")
                       .arg(m_expected)));
}

void TestExampleWindow::generatesWhatLumoWrites_data()
{
    QTest::addColumn<QString>("example"); // a folder of examples/
    QTest::addColumn<QString>("expected"); // lumo's file in the fixture's folder
#if defined(LUMO_PROGRAM_ZAF)
    QTest::newRow("picture fonts") << "zaf"
                                   << "zaf.ZAF";
    QTest::newRow("icon fonts") << "iconfont"
                                << "iconfont.ZAF";
#elif defined(LUMO_PROGRAM_TOUCH)
    QTest::newRow("touch pages") << "touch"
                                 << "touch.bin";
#elif defined(LUMO_PROGRAM_KPX)
    QTest::newRow("start-up file") << "kpx"
                                   << "kpx.KPX";
#endif
}

void TestExampleWindow::generatesWhatLumoWrites()
{
    QFETCH(QString, example);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("示例 工程/中文"));
    QVERIFY(copyFolder(QStringLiteral(LUMO_EXAMPLES "/") + example, folder));

    ScriptedPrompt prompt;
    program::Window window;
    QVERIFY(QTest::qWaitForWindowExposed(window.top));
    const QString output = generate(window.main.get(), &prompt, folder);
    // Nothing but the word that the file is done: no warning, no question left unanswered.
    QVERIFY2(prompt.messages.size() == 1 && prompt.unanswered == 0,
        qPrintable(messages(prompt).join(QLatin1Char('\n'))));
    QVERIFY2(QFileInfo::exists(output), qPrintable(output));

    const QByteArray made = bytesOf(output);
    QByteArray lumo = bytesOf(m_expected + QLatin1Char('/') + expected);
    QVERIFY(!lumo.isEmpty());
#if defined(LUMO_PROGRAM_KPX)
    lumo = stampedAs(lumo, made);
#endif
    QVERIFY2(made == lumo, qPrintable(firstDifference(made, lumo)));
}

QTEST_MAIN(TestExampleWindow)
#include "tst_examplewindow.moc"
