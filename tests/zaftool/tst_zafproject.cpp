/*
 * Checks that a ZafWorkspace writes its font images to an XML project file and reads them back,
 * with the exact file text, picture names and messages each case should give. Each test gets a
 * fresh ZafTestProject from init(), and cleanup() drops it; ScriptedPrompt records every message
 * and file dialog instead of showing it. describe() turns font images into text, so state before a
 * save can be compared with state after a load. pictureNames() reads which picture names a saved
 * file holds. The cases cover round trips, damaged or foreign files, pictures found relative to
 * the project or moved with it, and loads or saves that fail without harming the open project.
 */
#include "zafproject.h"

#include "filebytes.h"
#include "zaffixtures.h"
#include "specialfiles.h"
#include "unwritable.h"
#include "zafworkspace.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct CharRecord
{
    int asc;
    QPointF pos;
    qreal width;
    qreal height;
    qreal rcX;
    qreal rcY;
    bool operator==(const CharRecord &o) const
    {
        return asc == o.asc && pos == o.pos && width == o.width && height == o.height
            && rcX == o.rcX && rcY == o.rcY;
    }
};

// Everything a project file must bring back of one font image, as text for QCOMPARE.
QString describe(const FontImage &image)
{
    // The font family and size enter the text only for standard-font images, so a font left on an
    // ordinary image never makes two descriptions differ. The absolute picture path is included,
    // so a moved project changes the text; copiedProjectFindsItsPictures swaps the folder name
    // before comparing.
    QString text = QStringLiteral("%1 %2 secury=%3 filter=%4 std=%5 font=%6/%7\n")
                       .arg(image.number)
                       .arg(image.file.absoluteFilePath())
                       .arg(image.scene->encryptionKey)
                       .arg(image.scene->filter)
                       .arg(image.isStdFont)
                       .arg(image.isStdFont ? image.font.family() : QString())
                       .arg(image.isStdFont ? image.font.pointSize() : 0);
    // Characters are listed in the order sceneChars returns them, so a load that brought them back
    // in another order also fails the comparison.
    for (const ZafChar &c : ZafWorkspace::sceneChars(image.scene))
        text += QStringLiteral("  key %1 at %2,%3 size %4x%5 centre %6,%7\n")
                    .arg(c.asc)
                    .arg(c.x)
                    .arg(c.y)
                    .arg(c.width)
                    .arg(c.height)
                    .arg(c.rcX)
                    .arg(c.rcY);
    return text;
}

// Descriptions are joined in the list's own iteration order; entry.second points at the FontImage.
QString describe(const FontImageList &images)
{
    QString text;
    for (const auto &entry : images)
        text += describe(*entry.second);
    return text;
}

// The names of the pictures in the project file `path`, in the file's order.
QStringList pictureNames(const QString &path)
{
    QStringList names;
    // readNextStartElement only descends into an element that was not skipped. So the scenes root
    // is entered, each canvas gives its file attribute and then has its rect children skipped, and
    // any other root is skipped whole, giving an empty list. A canvas without a file attribute
    // adds an empty name.
    QXmlStreamReader xml(fileBytes(path));
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("canvas"))
            names.append(xml.attributes().value(QLatin1String("file")).toString());
        if (xml.name() != QLatin1String("scenes"))
            xml.skipCurrentElement();
    }
    return names;
}

} // namespace

// QtTest runs the private slots in declaration order, calling init() before and cleanup() after
// each one; a slot ending in _data supplies the rows for the slot of the same name.
class TestZafProject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savesCanvasElementsInOrder();
    void reopenRestoresEverything();
    void openWithoutScenesRootIsEmpty_data();
    void openWithoutScenesRootIsEmpty();
    void damagedFileKeepsWhatWasRead_data();
    void damagedFileKeepsWhatWasRead();
    void relativePictureFromProjectFolder();
    void copiedProjectFindsItsPictures();
    void missingPicturesAreNamed();
    void savingKeepsPictureNames_data();
    void savingKeepsPictureNames();
    void addedPictureNamedLikeItsSiblings_data();
    void addedPictureNamedLikeItsSiblings();
    void savedElsewhereKeepsRelativeNames();
    void examplesSaveUnchanged_data();
    void examplesSaveUnchanged();
    void unreadableFileKeepsProject();
    void deviceAsProjectKeepsProject();
    void failedSaveWarns_data();
    void failedSaveWarns();
    void saveAsAndOpenThroughDialogs();

private:
    // Font images 2 and 5 with a few characters; 5 is a standard-font image.
    void makeTwoFontImages();
    // Reads the saved project file as UTF-8 from the path the workspace now holds, so it follows
    // any change of projectFile.
    QString projectText() const { return QString::fromUtf8(fileBytes(m_p->ws.projectFile)); }
    // A project file of one font image 2 naming its picture `file`, opened; '@' in `file`
    // stands for the project folder. The project folder holds images/2.jpg.
    void openProjectNaming(const QString &file);

    // Owned by the test object and replaced for every test, so no workspace, prompt or folder
    // outlives its test.
    QScopedPointer<ZafTestProject> m_p;
};

void TestZafProject::init()
{
    // A new fixture per test keeps font images, recorded messages and project files of one test
    // from reaching the next.
    m_p.reset(new ZafTestProject);
}

void TestZafProject::cleanup()
{
    m_p.reset();
}

void TestZafProject::makeTwoFontImages()
{
    m_p->open();
    // Only 5.png is written here at 480x40, which the saved canvas for 5 reports as its width and
    // height; both pictures are then added in reverse order.
    writePicture(m_p->source(QStringLiteral("5.png")), QSize(480, 40));
    m_p->add({ QStringLiteral("5.png"), QStringLiteral("2.png") });
    // The list comes out as 2, 5 whatever the order of adding, which the expected XML and
    // describe() depend on.
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 2, 5 }));
    addChar(m_p->scene(2), QRect(1, 2, 5, 4), 0x41);
    // The second character gets its centre set by hand. The first keeps the one it was given, half
    // its 5x4 size, which the saved XML shows as rc_x 2.5, rc_y 2. The 20x20 character on 5
    // likewise saves as 10,10.
    GraphicsRectItem *second = addChar(m_p->scene(2), QRect(8, 2, 6, 7), 0x0A);
    characterFields(second)->rc_x = 1.5;
    characterFields(second)->rc_y = 6;
    addChar(m_p->scene(5), QRect(100, 10, 20, 20), 0xFF);
    // Image 2 takes key 0 while 5 keeps 1, and 5 takes filter 63 while 2 keeps 32, so each saved
    // attribute tells the two images apart.
    m_p->scene(2)->encryptionKey = 0;
    m_p->scene(5)->filter = 63;
    FontImage &standard = *m_p->ws.fontImages.at(5);
    standard.isStdFont = true;
    standard.font = QFont(QStringLiteral("WenQuanYi Micro Hei"), 14);
    // Adding may have recorded messages; clearing them lets each test count only the messages its
    // own steps cause.
    m_p->prompt.messages.clear();
}

void TestZafProject::savesCanvasElementsInOrder()
{
    makeTwoFontImages();
    // The spy records each emission of saved with its argument, which must be the file just
    // written.
    QSignalSpy saved(&m_p->ws, &ZafWorkspace::saved);
    QVERIFY(m_p->ws.save());
    // The window tells of the save; no box is to be clicked away.
    QVERIFY(m_p->prompt.messages.isEmpty());
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved[0][0].toString(), m_p->ws.projectFile);
    const QString images = m_p->ws.imagePath;
    // The font and size attributes appear only on the standard-font canvas. Pictures are named
    // under the workspace's image folder with a .jpg ending, although the sources were .png files.
    const QString expected
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<!DOCTYPE Lumo_ZAF_Tool>\n"
                         "<scenes>\n"
                         "    <canvas width=\"16\" height=\"12\" file=\"%1/2.jpg\" key=\"2\" "
                         "secury=\"0\" filter=\"32\">\n"
                         "        <rect rotate=\"0\" x=\"8\" y=\"2\" z=\"0\" width=\"6\" "
                         "height=\"7\" asc=\"10\" rc_x=\"1.5\" rc_y=\"6\"/>\n"
                         "        <rect rotate=\"0\" x=\"1\" y=\"2\" z=\"0\" width=\"5\" "
                         "height=\"4\" asc=\"65\" rc_x=\"2.5\" rc_y=\"2\"/>\n"
                         "    </canvas>\n"
                         "    <canvas width=\"480\" height=\"40\" file=\"%1/5.jpg\" key=\"5\" "
                         "secury=\"1\" filter=\"63\" font=\"WenQuanYi Micro Hei\" size=\"14\">\n"
                         "        <rect rotate=\"0\" x=\"100\" y=\"10\" z=\"0\" width=\"20\" "
                         "height=\"20\" asc=\"255\" rc_x=\"10\" rc_y=\"10\"/>\n"
                         "    </canvas>\n"
                         "</scenes>\n")
              .arg(images);
    QCOMPARE(projectText(), expected);
}

void TestZafProject::reopenRestoresEverything()
{
    makeTwoFontImages();
    const QString before = describe(m_p->ws.fontImages);
    QVERIFY(m_p->ws.save());

    // A second, independent fixture loads the file, so nothing in memory is shared with the
    // workspace that saved it.
    ZafTestProject other;
    QVERIFY(other.ws.loadFile(m_p->ws.projectFile));
    QCOMPARE(describe(other.ws.fontImages), before);
    // After the load, projectPath is the folder of the project file and imagePath is its images
    // subfolder.
    QCOMPARE(other.ws.projectPath, m_p->project);
    QCOMPARE(other.ws.imagePath, m_p->project + QStringLiteral("/images"));
    // The 480x40 scene rect shows that the picture was found and read, not just its name.
    QCOMPARE(other.scene(5)->sceneRect(), QRectF(0, 0, 480, 40));
    QCOMPARE(messages(other.prompt), QStringList());
}

void TestZafProject::openWithoutScenesRootIsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    // One row has a root other than scenes; the other is the empty file of a new project.
    QTest::newRow("other root") << QByteArray(
        "<?xml version=\"1.0\"?>\n<pages><canvas key=\"3\" file=\"x.jpg\"/></pages>\n");
    QTest::newRow("empty file of a new project") << QByteArray();
}

void TestZafProject::openWithoutScenesRootIsEmpty()
{
    QFETCH(QByteArray, content);
    // The workspace holds two images first, so the test shows a load replaces them rather than
    // adding to them.
    makeTwoFontImages();
    const QString file = m_p->dir.filePath(QStringLiteral("other.prozaf"));
    QString error;
    QVERIFY(writeWholeFile(file, content, &error));
    QVERIFY(m_p->ws.loadFile(file));
    QVERIFY(m_p->ws.fontImages.empty());
    // The workspace switches to the opened file even though nothing was read from it, and no
    // message is recorded.
    QCOMPARE(m_p->ws.projectFile, file);
    QCOMPARE(messages(m_p->prompt), QStringList());
}

void TestZafProject::damagedFileKeepsWhatWasRead_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("cut short") << QByteArray("<canvas key=\"9\" file=\"") << "第4行第22列"
                               << QList<int>({ 3 });
    // The font image whose shapes broke off keeps the shapes read before the damage.
    QTest::newRow("garbage") << QByteArray("<canvas key=\"9\"><rect x=\"1\"/><rect <</canvas>")
                             << "第4行第36列" << QList<int>({ 3, 9 });
    // Bytes that are not XML break the file at the first column of the tail.
    QTest::newRow("binary bytes") << QByteArray("\x01\x02\x03", 3) << "第4行第1列"
                                  << QList<int>({ 3 });
    // The element `<canvas key="65536" file=""/>` is 29 characters long, and the break is reported
    // at its end, column 29. Key 65536 is refused, so only image 3 remains.
    QTest::newRow("font number out of range")
        << QByteArray("<canvas key=\"65536\" file=\"\"/>\n</scenes>\n") << "第4行第29列"
        << QList<int>({ 3 });
}

void TestZafProject::damagedFileKeepsWhatWasRead()
{
    QFETCH(QByteArray, tail);
    QFETCH(QString, where);
    QFETCH(QList<int>, numbers);
    const QString picture = m_p->source(QStringLiteral("3.png"));
    // Image 3's picture exists, so the damage warning is the only message recorded.
    writePicture(picture);
    const QByteArray good
        = QStringLiteral("<?xml version=\"1.0\"?>\n<scenes>\n"
                         "<canvas key=\"3\" secury=\"7\" filter=\"9\" file=\"%1\">"
                         "<rect x=\"1\" y=\"1\" width=\"4\" height=\"4\" asc=\"66\"/></canvas>\n")
              .arg(picture)
              .toUtf8();
    const QString file = m_p->dir.filePath(QStringLiteral("damaged.prozaf"));
    QString error;
    QVERIFY(writeWholeFile(file, good + tail, &error));

    // A damaged file still counts as opened: loadFile returns true and keeps what came before the
    // damage.
    QVERIFY(m_p->ws.loadFile(file));
    QCOMPARE(::numbers(m_p->ws.fontImages), numbers);
    QCOMPARE(m_p->scene(3)->encryptionKey, 7);
    QCOMPARE(m_p->scene(3)->filter, 9);
    QCOMPARE(ZafWorkspace::sceneChars(m_p->scene(3)).size(), 1);
    QCOMPARE(m_p->prompt.messages.size(), 1);
    const ScriptedPrompt::Message message = m_p->prompt.messages.constFirst();
    QCOMPARE(message.kind, QStringLiteral("warning"));
    QCOMPARE(message.title, QStringLiteral("提示"));
    // The message names the file with native separators and then gives the line and column taken
    // from the rows above.
    const QString start
        = QStringLiteral("工程文件 %1 在%2损坏：").arg(QDir::toNativeSeparators(file), where);
    QVERIFY2(message.text.startsWith(start), qPrintable(message.text));
    QVERIFY2(message.text.endsWith(QStringLiteral("\n只载入了损坏处之前的内容。")),
        qPrintable(message.text));
    // Loading never rewrites the damaged file; its bytes stay as written.
    QCOMPARE(fileBytes(file), good + tail);
}

// A project made by hand may name its pictures relative to its own folder.
void TestZafProject::relativePictureFromProjectFolder()
{
    // Adding the two images puts 2.jpg into the project's images folder, which the hand-made file
    // names relatively.
    makeTwoFontImages();
    const QString file = m_p->project + QStringLiteral("/relative.prozaf");
    QString error;
    QVERIFY(writeWholeFile(file,
        "<scenes><canvas key=\"7\" secury=\"0\" filter=\"1\" file=\"images/2.jpg\"/></scenes>",
        &error));
    ZafTestProject other;
    QVERIFY(other.ws.loadFile(file));
    QCOMPARE(other.ws.fontImages.at(7)->file.absoluteFilePath(),
        m_p->ws.imagePath + QStringLiteral("/2.jpg"));
    // The 16x12 rect shows that the picture named images/2.jpg was actually read from the project
    // folder.
    QCOMPARE(other.scene(7)->sceneRect(), QRectF(0, 0, 16, 12));
}

void TestZafProject::openProjectNaming(const QString &file)
{
    QVERIFY(QDir(m_p->project).mkpath(QStringLiteral("images")));
    writePicture(m_p->project + QStringLiteral("/images/2.jpg"));
    // The copy is needed because `file` is const; each '@' becomes the absolute project folder.
    const QString name = QString(file).replace(QLatin1Char('@'), m_p->project);
    const QString project = m_p->project + QStringLiteral("/lumo.prozaf");
    QString error;
    QVERIFY(writeWholeFile(project,
        QStringLiteral(
            "<scenes><canvas key=\"2\" secury=\"1\" filter=\"32\" file=\"%1\"/></scenes>")
            .arg(name)
            .toUtf8(),
        &error));
    QVERIFY(m_p->ws.loadFile(project));
    // Messages from this load are cleared, so the calling test sees only what its own save or add
    // records.
    m_p->prompt.messages.clear();
}

// A project folder copied or cloned elsewhere, its old place gone, still has its pictures.
void TestZafProject::copiedProjectFindsItsPictures()
{
    makeTwoFontImages();
    QVERIFY(m_p->ws.save());
    const QString saved = QString::fromUtf8(fileBytes(m_p->ws.projectFile));
    const QString before = describe(m_p->ws.fontImages);
    const QString copy = m_p->dir.filePath(QStringLiteral("copy"));
    QVERIFY(copyFolder(m_p->project, copy));
    // With the original folder removed, the absolute names in the copied file lead nowhere. The
    // load must find the pictures in the copy's images folder.
    QVERIFY(QDir(m_p->project).removeRecursively());

    ZafTestProject other;
    QVERIFY(other.ws.loadFile(copy + QStringLiteral("/lumo.prozaf")));
    QCOMPARE(describe(other.ws.fontImages), QString(before).replace(m_p->project, copy));
    QCOMPARE(other.scene(2)->sceneRect(), QRectF(0, 0, 16, 12));
    QCOMPARE(other.scene(5)->sceneRect(), QRectF(0, 0, 480, 40));
    QCOMPARE(messages(other.prompt), QStringList());
    // The absolute names now lead to where the pictures are.
    QVERIFY(other.ws.save());
    QCOMPARE(QString::fromUtf8(fileBytes(other.ws.projectFile)),
        QString(saved).replace(m_p->project, copy));
}

void TestZafProject::missingPicturesAreNamed()
{
    QVERIFY(QDir(m_p->project).mkpath(QStringLiteral("images")));
    writePicture(m_p->project + QStringLiteral("/images/2.jpg"));
    const QString project = m_p->project + QStringLiteral("/lumo.prozaf");
    QString error;
    // Picture 1 is relative and missing. Picture 2's absolute place is gone but images/2.jpg
    // exists. Picture 3 is absolute and found nowhere.
    QVERIFY(writeWholeFile(project,
        "<scenes><canvas key=\"1\" secury=\"1\" filter=\"32\" file=\"images/1.jpg\"/>"
        "<canvas key=\"2\" secury=\"1\" filter=\"32\" file=\"/gone/images/2.jpg\"/>"
        "<canvas key=\"3\" secury=\"1\" filter=\"32\" file=\"/gone/3.jpg\"/></scenes>",
        &error));
    QVERIFY(m_p->ws.loadFile(project));
    // Only 1 and 3 are named, in file order and with native separators; 2 is found in the images
    // folder without any message.
    QCOMPARE(messages(m_p->prompt),
        QStringList(
            QStringLiteral("warning|提示|工程文件 %1 中的这些图片找不到，原来的位置和工程的 "
                           "images 文件夹里都没有：\n%2\n%3\n这些字库图片显示为空白；请把"
                           "图片放回原处或放进 images 文件夹，再重新打开工程。")
                .arg(QDir::toNativeSeparators(project),
                    QDir::toNativeSeparators(QStringLiteral("images/1.jpg")),
                    QDir::toNativeSeparators(QStringLiteral("/gone/3.jpg")))));
    // Missing pictures still leave their font images in place, with a 0x0 picture size.
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 1, 2, 3 }));
    QCOMPARE(QSize(m_p->scene(1)->picWidth, m_p->scene(1)->picHeight), QSize(0, 0));
    QCOMPARE(QSize(m_p->scene(2)->picWidth, m_p->scene(2)->picHeight), QSize(16, 12));
}

// Saved unchanged, a picture keeps its name while it leads there, and its form otherwise.
void TestZafProject::savingKeepsPictureNames_data()
{
    QTest::addColumn<QString>("stored"); // '@': the project folder
    QTest::addColumn<QString>("written");
    QTest::newRow("relative") << "images/2.jpg"
                              << "images/2.jpg";
    QTest::newRow("relative, spelt otherwise") << "./images/../images/2.jpg"
                                               << "./images/../images/2.jpg";
    // On Windows the backslash leads to the picture too, and the name is kept.
    QTest::newRow("relative, written on Windows")
        << "images\\2.jpg"
        << (QDir::separator() == QLatin1Char('\\') ? "images\\2.jpg" : "images/2.jpg");
    // The old relative place does not exist, so the picture is found in the images folder and
    // written relative to the project file.
    QTest::newRow("relative, from elsewhere") << "../old/2.jpg"
                                              << "images/2.jpg";
    QTest::newRow("absolute") << "@/images/2.jpg"
                              << "@/images/2.jpg";
    // Gone absolute names are written as the absolute path into the project's images folder.
    QTest::newRow("absolute, old place gone") << "/gone/old/images/2.jpg"
                                              << "@/images/2.jpg";
    QTest::newRow("absolute, written on Windows") << "C:\\Users\\me\\project\\images\\2.jpg"
                                                  << "@/images/2.jpg";
    // A picture found nowhere keeps the name it was stored under, whether relative or absolute.
    QTest::newRow("relative, nowhere") << "images/9.jpg"
                                       << "images/9.jpg";
    QTest::newRow("absolute, nowhere") << "/gone/9.jpg"
                                       << "/gone/9.jpg";
}

void TestZafProject::savingKeepsPictureNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    openProjectNaming(stored);
    QVERIFY(m_p->ws.save());
    // replace changes the fetched local copy of `written`, turning '@' into the project folder
    // before comparing.
    QCOMPARE(pictureNames(m_p->ws.projectFile),
        QStringList(written.replace(QLatin1Char('@'), m_p->project)));
}

// Kept in version control, a project names its pictures relative; one added joins them.
void TestZafProject::addedPictureNamedLikeItsSiblings_data()
{
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<QString>("added");
    QTest::newRow("relative") << "images/2.jpg"
                              << "images/7.jpg";
    QTest::newRow("absolute") << "@/images/2.jpg"
                              << "@/images/7.jpg";
}

void TestZafProject::addedPictureNamedLikeItsSiblings()
{
    QFETCH(QString, sibling);
    QFETCH(QString, added);
    openProjectNaming(sibling);
    // The added picture's name follows the form, relative or absolute, of the picture already in
    // the project.
    m_p->add({ QStringLiteral("7.png") });
    QVERIFY(m_p->ws.save());
    QCOMPARE(pictureNames(m_p->ws.projectFile),
        QStringList({ sibling, added }).replaceInStrings(QStringLiteral("@"), m_p->project));
}

// A relative name is relative to the project file, wherever that is saved.
void TestZafProject::savedElsewhereKeepsRelativeNames()
{
    openProjectNaming(QStringLiteral("images/2.jpg"));
    const QString elsewhere = m_p->dir.filePath(QStringLiteral("elsewhere/copy.prozaf"));
    QVERIFY(QDir().mkpath(QFileInfo(elsewhere).absolutePath()));
    // Saving to another folder rewrites the relative name from the new file's folder. From
    // elsewhere/ it is ../project/images/2.jpg.
    QVERIFY(m_p->ws.saveFile(elsewhere));
    QCOMPARE(pictureNames(elsewhere), QStringList(QStringLiteral("../project/images/2.jpg")));

    ZafTestProject other;
    QVERIFY(other.ws.loadFile(elsewhere));
    // Canonical paths are compared, so '..' segments and symbolic links on either side do not
    // matter.
    QCOMPARE(other.ws.fontImages.at(2)->file.canonicalFilePath(),
        QFileInfo(m_p->project + QStringLiteral("/images/2.jpg")).canonicalFilePath());
    QCOMPARE(messages(other.prompt), QStringList());
}

void TestZafProject::examplesSaveUnchanged_data()
{
    QTest::addColumn<QString>("example");
    QTest::newRow("glyph sheets") << "zaf";
    QTest::newRow("icon font") << "iconfont";
}

void TestZafProject::examplesSaveUnchanged()
{
    QFETCH(QString, example);
    const QString copy = m_p->dir.filePath(example);
    // The example folder is copied into the test folder, so saving changes no file under
    // LUMO_EXAMPLES.
    QVERIFY(copyFolder(QStringLiteral(LUMO_EXAMPLES "/") + example, copy));
    const QString project = copy + QStringLiteral("/lumo.prozaf");
    const QByteArray shipped = fileBytes(project);
    QVERIFY(m_p->ws.loadFile(project));
    QCOMPARE(messages(m_p->prompt), QStringList());
    QVERIFY(m_p->ws.save());
    // The saved file must equal the example byte for byte, attribute order and indentation
    // included.
    QCOMPARE(fileBytes(project), shipped);
}

void TestZafProject::unreadableFileKeepsProject()
{
    makeTwoFontImages();
    const QString before = describe(m_p->ws.fontImages);
    const QString missing = m_p->dir.filePath(QStringLiteral("missing.prozaf"));
    // A missing file makes loadFile return false, and the font images already open stay exactly as
    // they were.
    QVERIFY(!m_p->ws.loadFile(missing));
    QCOMPARE(describe(m_p->ws.fontImages), before);
    QCOMPARE(m_p->prompt.messages.size(), 1);
    QCOMPARE(m_p->prompt.messages[0].title, QStringLiteral("提示"));
    // The message starts with the open failure and the native path; any text after that is not
    // checked.
    QVERIFY(m_p->prompt.messages[0].text.startsWith(
        QStringLiteral("工程未能打开。\n打开工程 %1:\n").arg(QDir::toNativeSeparators(missing))));
}

// A device opened as a project would be read without end; it is refused at once.
void TestZafProject::deviceAsProjectKeepsProject()
{
    NEED_ENDLESS_DEVICE();
    makeTwoFontImages();
    const QString before = describe(m_p->ws.fontImages);
    // The device is refused before it is read, so the open project stays and the message gives
    // only the reason.
    QVERIFY(!m_p->ws.loadFile(endlessDevice()));
    QCOMPARE(describe(m_p->ws.fontImages), before);
    QCOMPARE(m_p->prompt.messages.size(), 1);
    QCOMPARE(m_p->prompt.messages[0].text,
        QStringLiteral("工程未能打开。\n打开工程 %1:\nNot a regular file.")
            .arg(QDir::toNativeSeparators(endlessDevice())));
}

void TestZafProject::failedSaveWarns_data()
{
    addUnwritableRows();
}

void TestZafProject::failedSaveWarns()
{
    QFETCH(Unwritable, destination);
    makeTwoFontImages();
    // A first save records the bytes at the current project file, so the test can show a failed
    // save to another place leaves them alone.
    QVERIFY(m_p->ws.save());
    const QByteArray saved = fileBytes(m_p->ws.projectFile);
    const QString projectFile = m_p->ws.projectFile;
    m_p->prompt.messages.clear();

    const QString folder = m_p->dir.filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(folder));
    UnwritableDestination target(destination, folder, QStringLiteral("lumo.prozaf"));
    // The row decides how the destination is made unwritable; where that is not possible, the test
    // is skipped, not failed.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    const bool saveReported = m_p->ws.saveFile(target.path());
    // The destination is unblocked before any check, because a failing QVERIFY returns at once and
    // would leave it blocked.
    target.unblock();
    QVERIFY(!saveReported);
    QCOMPARE(m_p->prompt.messages.size(), 1);
    const ScriptedPrompt::Message message = m_p->prompt.messages.constFirst();
    QCOMPARE(message.kind, QStringLiteral("warning"));
    QCOMPARE(message.title, QStringLiteral("Lumo ZAF"));
    QVERIFY2(message.text.startsWith(QStringLiteral("工程未能保存。\nCannot write file %1:\n")
                                         .arg(QDir::toNativeSeparators(target.path()))),
        qPrintable(message.text));
    // changes() being empty means the failed save left nothing behind at the destination.
    QCOMPARE(target.changes(), QString());
    // A failed save keeps the workspace on its old project file, whose bytes are unchanged.
    QCOMPARE(m_p->ws.projectFile, projectFile);
    QCOMPARE(fileBytes(projectFile), saved);
}

void TestZafProject::saveAsAndOpenThroughDialogs()
{
    makeTwoFontImages();
    const QString copy = m_p->dir.filePath(QStringLiteral("copy.prozaf"));
    // The answer is recorded for the next file dialog, so saveAs gets the path without a real
    // dialog.
    m_p->prompt.answer(copy);
    QVERIFY(m_p->ws.saveAs());
    QCOMPARE(m_p->prompt.dialogs.last().caption, QStringLiteral("另存为"));
    QCOMPARE(m_p->prompt.dialogs.last().filter, QStringLiteral("*.prozaf"));
    // After saving as, the project file is the canonical path of the chosen file.
    QCOMPARE(m_p->ws.projectFile, QFileInfo(copy).canonicalFilePath());

    ZafTestProject other;
    other.prompt.answer(copy);
    other.ws.open();
    QCOMPARE(other.prompt.dialogs.last().caption, QStringLiteral("打开工程文件"));
    // Opening through the dialog brings back the same description as the workspace that saved it.
    QCOMPARE(describe(other.ws.fontImages), describe(m_p->ws.fontImages));
    other.ws.open(); // cancelled: nothing changes
    QCOMPARE(numbers(other.ws.fontImages), QList<int>({ 2, 5 }));
}

// QTEST_MAIN supplies main() and runs every slot. The moc include is needed because the Q_OBJECT
// class lives in this .cpp file.
QTEST_MAIN(TestZafProject)
#include "tst_zafproject.moc"
