/*
 * Tests keeping the user's files safe. A backup takes the first free ".bak" name, and a stored
 * picture takes a name that nothing occupies. Dialogs start in the home folder until one is
 * chosen, then in the last folder chosen. `init` gives each test a fresh temporary folder and
 * points the user-scope ini settings into it, so remembered folders never reach the real settings.
 */
#include "dialogfolder.h"
#include "filebytes.h"
#include "picturepath.h"
#include "specialfiles.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Files kept for the user: backups of a file about to be replaced, and where dialogs start.
class TestUserFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void backupTakesTheFirstFreeName();
    void backupOfAMissingFileFails();
    void storedPictureReplacesNothing();
    void dialogsStartHomeThenWhereTheUserWas_data();
    void dialogsStartHomeThenWhereTheUserWas();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestUserFiles::init()
{
    m_dir.reset(new QTemporaryDir);
    // Only affects QSettings in ini format at user scope; the remembered dialog folder is kept
    // there.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir->filePath("settings"));
}

void TestUserFiles::backupTakesTheFirstFreeName()
{
    const QString file = m_dir->filePath("lumo.prozaf");
    QString error;
    QVERIFY(writeWholeFile(file, "first", &error));
    // The original stays in place. The first backup is ".bak", the next ".bak2", since ".bak" is
    // then taken.
    QCOMPARE(backUpFile(file, &error), file + ".bak");
    QVERIFY(writeWholeFile(file, "second", &error));
    QCOMPARE(backUpFile(file, &error), file + ".bak2");

    QByteArray bytes;
    QVERIFY(readWholeFile(file + ".bak", &bytes, &error));
    QCOMPARE(bytes, QByteArray("first"));
    QVERIFY(readWholeFile(file + ".bak2", &bytes, &error));
    QCOMPARE(bytes, QByteArray("second"));
    QVERIFY(readWholeFile(file, &bytes, &error));
    QCOMPARE(bytes, QByteArray("second"));
}

void TestUserFiles::backupOfAMissingFileFails()
{
    QString error;
    // A missing source gives an empty path and an error message, and creates no backup.
    QVERIFY(backUpFile(m_dir->filePath("gone.hmi"), &error).isEmpty());
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath("gone.hmi.bak")));
}

void TestUserFiles::storedPictureReplacesNothing()
{
    const QString wanted = m_dir->filePath("4.bmp");
    // A name that is free comes back unchanged.
    QCOMPARE(unusedFilePath(wanted), wanted);
    QString error;
    QVERIFY(writeWholeFile(wanted, "user's", &error));
    // A link to nothing would send a new file to where it points.
    MAKE_SPECIAL_FILE(makeSymbolicLink(m_dir->filePath("gone.bmp"), m_dir->filePath("4-2.bmp")));
    QCOMPARE(unusedFilePath(wanted), m_dir->filePath("4-3.bmp"));
}

void TestUserFiles::dialogsStartHomeThenWhereTheUserWas_data()
{
    QTest::addColumn<QString>("chosen"); // relative to the temporary folder; empty: nothing
    QTest::addColumn<QString>("start"); // likewise; "~": the home folder
    QTest::newRow("nothing chosen yet") << ""
                                        << "~";
    QTest::newRow("a file") << "pictures/1.png"
                            << "pictures";
    QTest::newRow("a folder") << "pictures"
                              << "pictures";
    // The folder is removed after being remembered, so the dialogs fall back to home.
    QTest::newRow("a folder since removed") << "gone/"
                                            << "~";
}

void TestUserFiles::dialogsStartHomeThenWhereTheUserWas()
{
    QFETCH(QString, chosen);
    QFETCH(QString, start);
    QVERIFY(QDir(m_dir->path()).mkpath("pictures"));
    QVERIFY(QDir(m_dir->path()).mkpath("gone"));
    // An empty entry means nothing is remembered.
    if (!chosen.isEmpty())
        rememberDialogFolder(m_dir->filePath(chosen));
    // "gone" is removed after the remembering, so the start check sees it missing.
    QVERIFY(QDir(m_dir->filePath("gone")).removeRecursively());
    // "~" stands for the home folder; any other entry is relative to the temporary folder.
    const QString expected = start == "~" ? QDir::homePath() : m_dir->filePath(start);
    QCOMPARE(dialogStartFolder(), expected);
}

QTEST_GUILESS_MAIN(TestUserFiles)
#include "tst_userfiles.moc"
