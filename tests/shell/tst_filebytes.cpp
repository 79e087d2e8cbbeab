#include "filebytes.h"
#include "fileidentity.h"
#include "filestogether.h"
#include "specialfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

#ifdef Q_OS_LINUX

// The address space the process holds now, from /proc.
qint64 addressSpaceNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// While it lives, the process may take only `more` bytes of address space beyond what it
// holds: a read that asks for more than the file needs fails.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 more)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(addressSpaceNow() + more);
        m_set = addressSpaceNow() > 0 && setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_saved;
    bool m_set = false;
};

bool sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

#endif

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

// Reading and writing whole files: memory as the file needs it, names of one file known for
// one, and several files written all or none.
class TestFileBytes : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void readTakesTheMemoryOfTheFile();
    void fileBeyondMemoryIsRefused();
    void identity_data();
    void identity();
    void writesFilesTogether();
    void failureWritesNone();
    void togetherKeepsPermissionsAndLinks();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileBytes::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// A reader that asked for the most any file may hold (a quarter gigabyte) for every file
// failed under a limit that the file itself is far within, and threw where it should refuse.
void TestFileBytes::readTakesTheMemoryOfTheFile()
{
#ifdef Q_OS_LINUX
    if (sanitized())
        QSKIP("the address sanitizer holds terabytes of address space");
    const QByteArray content(1 << 20, 'x');
    writeFile(path("small.bin"), content);
    QByteArray bytes;
    QString error;
    bool read = false;
    {
        const AddressSpaceLimit limit(64 << 20);
        QVERIFY(limit.isSet());
        read = readWholeFile(path("small.bin"), &bytes, &error);
    }
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(bytes, content);
#else
    QSKIP("the address-space limit is Linux's");
#endif
}

void TestFileBytes::fileBeyondMemoryIsRefused()
{
#ifdef Q_OS_LINUX
    if (sanitized())
        QSKIP("the address sanitizer holds terabytes of address space");
    QFile sparse(path("large.bin"));
    QVERIFY(sparse.open(QIODevice::WriteOnly));
    QVERIFY(sparse.resize(160 << 20));
    sparse.close();
    QByteArray bytes("kept");
    QString error;
    bool read = true;
    {
        const AddressSpaceLimit limit(64 << 20);
        QVERIFY(limit.isSet());
        read = readWholeFile(path("large.bin"), &bytes, &error);
    }
    QVERIFY(!read);
    QCOMPARE(error, QStringLiteral("Not enough memory to read its 167772160 bytes"));
    QCOMPARE(bytes, QByteArray("kept"));
#else
    QSKIP("the address-space limit is Linux's");
#endif
}

void TestFileBytes::identity_data()
{
    QTest::addColumn<QString>("other"); // a second name, relative to the temporary folder
    QTest::addColumn<bool>("same"); // as "a.bin"
    QTest::newRow("the same name") << "a.bin" << true;
    QTest::newRow("through ./") << "./a.bin" << true;
    QTest::newRow("through a folder and ..") << "sub/../a.bin" << true;
    QTest::newRow("a hard link") << "hard.bin" << true;
    QTest::newRow("a symbolic link") << "soft.bin" << true;
    QTest::newRow("a link to the link") << "sub/softer.bin" << true;
    QTest::newRow("a copy") << "copy.bin" << false;
    QTest::newRow("another file") << "b.bin" << false;
    QTest::newRow("no file") << "none.bin" << false;
    QTest::newRow("no name") << "" << false;
}

void TestFileBytes::identity()
{
    QFETCH(QString, other);
    QFETCH(bool, same);
    QVERIFY(QDir(m_dir->path()).mkpath("sub"));
    writeFile(path("a.bin"), "a");
    writeFile(path("b.bin"), "b");
    QVERIFY(QFile::copy(path("a.bin"), path("copy.bin")));
    MAKE_SPECIAL_FILE(makeHardLink(path("a.bin"), path("hard.bin")));
    if (other.contains("soft")) {
        MAKE_SPECIAL_FILE(makeSymbolicLink(path("a.bin"), path("soft.bin")));
        MAKE_SPECIAL_FILE(makeSymbolicLink(path("soft.bin"), path("sub/softer.bin")));
    }
    const QString otherPath = other.isEmpty() ? QString() : m_dir->path() + '/' + other;
    QCOMPARE(isSameFile(path("a.bin"), otherPath), same);
    QCOMPARE(fileIdentity(otherPath).valid, !other.isEmpty() && other != "none.bin");
    QVERIFY(!fileIdentity(path("none.bin")).valid);
}

void TestFileBytes::writesFilesTogether()
{
    writeFile(path("1.png"), "old one");
    const QVector<FileToWrite> files { { path("0.png"), "new zero" }, { path("1.png"), "new one" },
        { path("2.png"), QByteArray() } };
    QStringList replaced;
    QString error;
    QVERIFY2(writeFilesTogether(files, &replaced, &error), qPrintable(error));
    QCOMPARE(replaced, QStringList({ path("0.png"), path("1.png"), path("2.png") }));
    QCOMPARE(contentOf(path("0.png")), QByteArray("new zero"));
    QCOMPARE(contentOf(path("1.png")), QByteArray("new one"));
    QCOMPARE(contentOf(path("2.png")), QByteArray());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "0.png", "1.png", "2.png" }));
}

// One file that cannot be written, after others could: none is replaced, and nothing is left
// beside them.
void TestFileBytes::failureWritesNone()
{
    writeFile(path("0.png"), "old zero");
    writeFile(path("2.png"), "old two");
    QVERIFY(QDir(m_dir->path()).mkpath("3.png"));
    const QVector<FileToWrite> files { { path("0.png"), "new zero" },
        { path("missing/1.png"), "new one" }, { path("2.png"), "new two" } };
    QStringList replaced;
    QString error;
    QVERIFY(!writeFilesTogether(files, &replaced, &error));
    QVERIFY2(error.startsWith(QStringLiteral("cannot write '%1': ").arg(path("missing/1.png"))),
        qPrintable(error));
    QCOMPARE(replaced, QStringList());
    QCOMPARE(contentOf(path("0.png")), QByteArray("old zero"));
    QCOMPARE(contentOf(path("2.png")), QByteArray("old two"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "0.png", "2.png" }));

    // A folder where a file goes is found before anything is replaced.
    QVERIFY(!writeFilesTogether(
        { { path("0.png"), "new zero" }, { path("3.png"), "new three" } }, &replaced, &error));
    QCOMPARE(error, QStringLiteral("cannot write '%1': Is a directory").arg(path("3.png")));
    QCOMPARE(contentOf(path("0.png")), QByteArray("old zero"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "0.png", "2.png" }));
}

// As one file written whole: a file replaced keeps its permissions, and a symbolic link
// stays a link to the file that gets the bytes.
void TestFileBytes::togetherKeepsPermissionsAndLinks()
{
    writeFile(path("0.png"), "old zero");
    const QFileDevice::Permissions kept
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path("0.png"), kept));
    // Windows shows only whether a file is read-only.
    const QFileDevice::Permissions before = QFileInfo(path("0.png")).permissions();
    QVERIFY(QDir(m_dir->path()).mkpath("elsewhere"));
    writeFile(path("elsewhere/1.png"), "old one");
    MAKE_SPECIAL_FILE(makeSymbolicLink(path("elsewhere/1.png"), path("1.png")));
    QStringList replaced;
    QString error;
    QVERIFY2(writeFilesTogether({ { path("0.png"), "new zero" }, { path("1.png"), "new one" } },
                 &replaced, &error),
        qPrintable(error));
    QCOMPARE(QFileInfo(path("0.png")).permissions(), before);
#ifdef Q_OS_UNIX
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
        | QFileDevice::ExeOther;
    QCOMPARE(before & everyone, kept);
#endif
    QVERIFY(QFileInfo(path("1.png")).isSymLink());
    QCOMPARE(contentOf(path("elsewhere/1.png")), QByteArray("new one"));
}

QTEST_GUILESS_MAIN(TestFileBytes)
#include "tst_filebytes.moc"
