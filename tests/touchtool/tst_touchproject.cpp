/*
 * Tests how TouchWorkspace handles a project: creating a project folder, opening a project file by
 * path or through a dialog, reading its canvas and rect elements into pages, and saving those
 * pages back to XML. Before each test, init makes a fresh temporary folder with a "project"
 * subfolder, clears the user settings and creates a new ScriptedPrompt and workspace; cleanup
 * removes them again. A ScriptedPrompt holds the scripted answers, and the tests read the messages
 * and dialogs it records. Helpers build project text (document wraps canvases, canvas wraps
 * rects), write it as the project file, or make pictures and add them as pages through createPro,
 * addPic and copyPic. Each test then compares saved bytes, page numbers, prompt messages and the
 * spied signals notice, pageShown, recordOpened and statusChanged.
 */
#include "touchworkspace.h"
#include "systemtexts.h"

#include "dialogfolder.h"
#include "drawscene.h"
#include "filebytes.h"
#include "pagescene.h"
#include "touchfixtures.h"
#include "unwritable.h"
#include "usersettings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// The status-bar sentence expected after a good save into `folder`, with the folder in native
// separators, so it shows backslashes on Windows.
QString saved(const QString &folder)
{
    return QStringLiteral("save ok: LMprj.hmi in folder ") + QDir::toNativeSeparators(folder);
}

// The three answers to the "holds a project already" question. They are cast to int for
// ScriptedPrompt::answer, so 0, 1 and 2 follow the order of the choices that createOverProject
// checks: "&Open It", "&Replace", "Cancel".
enum class Answer { Open, Replace, Cancel };

// One canvas line with a fixed 1 by 1 size. The multi-argument arg fills %1, %2 and %3 in a single
// pass, so a file name that itself holds "%2" is not substituted again. Empty content leaves a
// canvas with no children.
QString canvas(const QString &key, const QString &file, const QString &content = QString())
{
    return QStringLiteral(
        "    <canvas width=\"1\" height=\"1\" file=\"%1\" key=\"%2\">%3</canvas>\n")
        .arg(file, key, content);
}

QString document(const QString &canvases)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE Lumo_ZAF_Tool>\n<scenes>\n%1</scenes>\n")
        .arg(canvases);
}

// A rect element at `x`, with y 2 and a size of 5 by 6, holding `command` in its commond
// attribute. The chained arg calls each replace the lowest placeholder left, so rect(1, 11) gives
// x="1" and commond="11".
QString rect(int x, int command)
{
    return QStringLiteral("<rect rotate=\"0\" x=\"%1\" y=\"2\" z=\"0\" width=\"5\" height=\"6\" "
                          "picNum=\"-1\" catoonNum=\"-1\" commond=\"%2\"/>")
        .arg(x)
        .arg(command);
}

// The names of the pictures in the project file `path`, in the file's order.
QStringList pictureNames(const QString &path)
{
    // Reads the saved file itself rather than the workspace, so the tests see the names exactly as
    // written.
    QStringList names;
    QXmlStreamReader xml(fileBytes(path));
    // The first call enters the root. Because only scenes is left unskipped, the loop walks the
    // root's direct children and never reaches the rects inside a canvas. A document with another
    // root yields no names.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("canvas"))
            names.append(xml.attributes().value(QLatin1String("file")).toString());
        // Skipping every element but scenes moves to the next sibling. At </scenes> or at a read
        // error, readNextStartElement returns false and the loop ends quietly.
        if (xml.name() != QLatin1String("scenes"))
            xml.skipCurrentElement();
    }
    return names;
}

// The commands of the scene's rect items, topmost first. With the z values in saveAndReopen, the
// item with z 2 comes before the one with z 0.
QList<int> commands(PageScene *scene)
{
    QList<int> list;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        // Items that are not GraphicsRectItem make dynamic_cast return null and are left out.
        if (const auto *area = dynamic_cast<const GraphicsRectItem *>(item))
            list.append(touchFields(area)->command);
    }
    return list;
}

} // namespace

// Lets Answer serve as a QTest data column and be read with QFETCH in createOverProject.
Q_DECLARE_METATYPE(Answer)

class TestTouchProject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedDocument();
    void saveNotices();
    void emptyProjectDocument();
    void saveAndReopen();
    void duplicateKeyLaterWins();
    void relativePictureFromProjectFolder();
    void missingPictureGivesEmptyPage();
    void copiedProjectFindsItsPictures();
    void missingPicturesAreNamed();
    void savingKeepsPictureNames_data();
    void savingKeepsPictureNames();
    void addedPageNamedLikeItsSiblings_data();
    void addedPageNamedLikeItsSiblings();
    void exampleSavesUnchanged();
    void nonDecimalKeyIsPageZero_data();
    void nonDecimalKeyIsPageZero();
    void emptyOrForeignDocumentHasNoPages_data();
    void emptyOrForeignDocumentHasNoPages();
    void damagedDocumentKeepsPagesAndWarns();
    void damagedDocumentTable_data();
    void damagedDocumentTable();
    void unreadableProjectWarns();
    void createOverProject_data();
    void createOverProject();
    void replacedProjectBackedUpAtFirstSave();
    void refusedCreateKeepsOpenProject();
    void createMakesEmptyProjectFile();
    void createOnMissingFolder_data();
    void createOnMissingFolder();
    void openCancelledKeepsProject();
    void openStartsWhereUserWas();
    void openChosenIsRecorded();
    void saveAlwaysWritesLMprj();
    void saveFailureWarns_data();
    void saveFailureWarns();
    void saveWithoutProjectDoesNothing();

private:
    // The only name save writes to, even when another .hmi file was opened, as
    // saveAlwaysWritesLMprj shows.
    QString projectFile() const { return m_project + QStringLiteral("/LMprj.hmi"); }
    // Writes a picture in the temporary root, outside the project folder, and returns its path.
    // The default 48 by 32 is the page size the saved documents expect.
    QString picture(const QString &name, const QSize &size = QSize(48, 32));
    // Writes `text` as UTF-8 to `path`, or to the project file when `path` is empty. A QVERIFY
    // failure here returns only from this helper, so the calling test goes on.
    void writeProject(const QString &text, const QString &path = QString());
    // Creates the project in m_project and adds one page per picture name. The page number comes
    // from the name, so 5.png becomes key 5. After copyPic, the saved file names the pictures
    // under the project's images folder.
    void addPages(const QStringList &names);
    // A project file of page 2 naming its picture `file`, opened; '@' in `file` stands for
    // the project folder. The project folder holds images/2.png.
    void openProjectNaming(const QString &file);

    // The temporary root; each test's files live under it, and cleanup deletes it.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedPrompt> m_prompt;
    QScopedPointer<TouchWorkspace> m_ws;
    // "project" inside m_dir; init creates it empty.
    QString m_project;
};

void TestTouchProject::init()
{
    // Clearing the settings stops a start folder chosen in an earlier test from reaching this one,
    // so the open dialog starts at home as openCancelledKeepsProject expects.
    userSettings().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_project = m_dir->filePath(QStringLiteral("project"));
    QVERIFY(QDir().mkpath(m_project));
    m_prompt.reset(new ScriptedPrompt);
    m_ws.reset(new TouchWorkspace);
}

void TestTouchProject::cleanup()
{
    // Delivers any events still pending before the workspace they may target is destroyed. The
    // resets below run in the reverse of init's order, with the folder last.
    QCoreApplication::processEvents();
    m_ws.reset();
    m_prompt.reset();
    m_dir.reset();
}

QString TestTouchProject::picture(const QString &name, const QSize &size)
{
    const QString path = m_dir->filePath(name);
    writePicture(path, size);
    return path;
}

void TestTouchProject::writeProject(const QString &text, const QString &path)
{
    QFile file(path.isEmpty() ? projectFile() : path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

void TestTouchProject::addPages(const QStringList &names)
{
    m_ws->createPro(m_project);
    QStringList files;
    for (const QString &name : names)
        files.append(picture(name));
    // addPic reports through `wrong`; no test here checks it.
    int wrong = 0;
    m_ws->addPic(files, wrong);
    m_ws->copyPic(m_ws->pages);
}

void TestTouchProject::savedDocument()
{
    // Pages are added as 5 and then 1, yet the expected file lists key 1 first, so canvases are
    // saved in ascending key order.
    addPages({ QStringLiteral("5.png"), QStringLiteral("1.png") });
    // 0x1234 is written as commond="4660" in decimal. The y of 20.5 keeps its fraction, and page
    // 5, which has no rects, becomes a self-closing canvas.
    addArea(m_ws->pages.at(1)->scene.get(), QPointF(10, 20.5), QSizeF(30, 5), 4, -1, 0x1234);
    m_ws->save();
    const QString images = m_project + QStringLiteral("/images");
    QCOMPARE(QString::fromUtf8(fileBytes(projectFile())),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE Lumo_ZAF_Tool>\n"
                       "<scenes>\n"
                       "    <canvas width=\"48\" height=\"32\" file=\"%1/1.png\" key=\"1\">\n"
                       "        <rect rotate=\"0\" x=\"10\" y=\"20.5\" z=\"0\" width=\"30\" "
                       "height=\"5\" picNum=\"4\" catoonNum=\"-1\" commond=\"4660\"/>\n"
                       "    </canvas>\n"
                       "    <canvas width=\"48\" height=\"32\" file=\"%1/5.png\" key=\"5\"/>\n"
                       "</scenes>\n")
            .arg(images));
}

// Saving says so in a sentence for the status bar, not in a box to click away.
void TestTouchProject::saveNotices()
{
    addPages({ QStringLiteral("1.png") });
    QSignalSpy notices(m_ws.data(), &TouchWorkspace::notice);
    QVERIFY(m_ws->save());
    // The save opens no message box; it sends exactly one notice, with the saved() text.
    QCOMPARE(messages(*m_prompt), QStringList());
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), saved(m_project));
}

void TestTouchProject::emptyProjectDocument()
{
    // A project with no pages saves as a self-closing scenes root.
    m_ws->createPro(m_project);
    m_ws->save();
    QCOMPARE(fileBytes(projectFile()),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE Lumo_ZAF_Tool>\n<scenes/>\n"));
}

void TestTouchProject::saveAndReopen()
{
    addPages({ QStringLiteral("2.png"), QStringLiteral("7.png") });
    PageScene *scene = m_ws->pages.at(7)->scene.get();
    addArea(scene, QPointF(1, 2), QSizeF(3, 4), 5, 6, 7);
    // This second area is turned and raised so that the round trip has to keep rotation, z and a
    // fractional x.
    GraphicsRectItem *turned = addArea(scene, QPointF(40.25, 8), QSizeF(9.5, 10), -1, 2, 65535);
    turned->setRotation(30);
    turned->setZValue(2);
    m_ws->save();
    const QByteArray saved = fileBytes(projectFile());

    // The spy is attached before the open, so it catches the page shown on opening; the last one
    // is the lowest key, 2.
    QSignalSpy shown(m_ws.data(), &TouchWorkspace::pageShown);
    m_ws->openByPath(projectFile());
    QCOMPARE(pageNumbers(m_ws->pages), QList<int>({ 2, 7 }));
    QCOMPARE(shown.last().at(0).toInt(), 2);
    QCOMPARE(m_ws->projectFile, projectFile());
    QCOMPARE(m_ws->configFile, m_project + QStringLiteral("/HmiConfig.bin"));
    // 65535 comes first because its item was raised to z 2 and commands lists topmost first.
    QCOMPARE(commands(m_ws->pages.at(7)->scene.get()), QList<int>({ 65535, 7 }));
    // The second save must give back the first save's bytes exactly, so nothing is lost or
    // reordered when a project is read and written again.
    m_ws->save();
    QCOMPARE(fileBytes(projectFile()), saved);
}

void TestTouchProject::duplicateKeyLaterWins()
{
    // Both canvases use key 3. The second, b.png at 20 by 30 with command 22, must replace the
    // first entirely: picture, size and rects.
    writeProject(document(canvas("3", picture("a.png", QSize(10, 10)), rect(1, 11))
        + canvas("3", picture("b.png", QSize(20, 30)), rect(2, 22))));
    m_ws->openByPath(projectFile());
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 3 });
    const PicMsg *page = m_ws->pages.at(3).get();
    QCOMPARE(page->file.fileName(), QStringLiteral("b.png"));
    QCOMPARE(pageSize(page->scene.get()), QSize(20, 30));
    QCOMPARE(commands(page->scene.get()), QList<int> { 22 });
    // The page of the earlier canvas is gone; the user is told which one.
    QCOMPARE(m_prompt->messages.size(), 1);
    QVERIFY2(m_prompt->messages.first().text.contains(
                 "a second canvas with key 3 replaces the one at line 4"),
        qPrintable(m_prompt->messages.first().text));
}

// A project made by hand may name its pictures relative to its own folder.
void TestTouchProject::relativePictureFromProjectFolder()
{
    QVERIFY(QDir(m_project).mkpath(QStringLiteral("images")));
    writePicture(m_project + QStringLiteral("/images/5.png"), QSize(30, 20));
    // A relative name is resolved against the project file's folder, not against the working
    // directory.
    writeProject(document(canvas("5", QStringLiteral("images/5.png"), rect(1, 1))));
    m_ws->openByPath(projectFile());
    QCOMPARE(
        m_ws->pages.at(5)->file.absoluteFilePath(), m_project + QStringLiteral("/images/5.png"));
    QCOMPARE(pageSize(m_ws->pages.at(5)->scene.get()), QSize(30, 20));
}

void TestTouchProject::missingPictureGivesEmptyPage()
{
    writeProject(document(canvas("4", m_dir->filePath("gone.png"), rect(1, 1))));
    m_ws->openByPath(projectFile());
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 4 });
    // The page is kept with a 0 by 0 scene. Saving writes that 0 by 0 size, not the 1 by 1 the
    // file gave.
    QCOMPARE(pageSize(m_ws->pages.at(4)->scene.get()), QSize(0, 0));
    QCOMPARE(m_ws->pageSize, QSize(0, 0));
    m_ws->save();
    QVERIFY(fileBytes(projectFile()).contains("<canvas width=\"0\" height=\"0\" file="));
}

void TestTouchProject::openProjectNaming(const QString &file)
{
    QVERIFY(QDir(m_project).mkpath(QStringLiteral("images")));
    writePicture(m_project + QStringLiteral("/images/2.png"));
    // The parameter is const, so it is copied before '@' is replaced in place.
    writeProject(document(canvas("2", QString(file).replace(QLatin1Char('@'), m_project))));
    m_ws->openByPath(projectFile());
    // Cleared so that each test sees only the messages that come after this open.
    m_prompt->messages.clear();
}

// A project folder copied or cloned elsewhere, its old place gone, still has its pictures.
void TestTouchProject::copiedProjectFindsItsPictures()
{
    addPages({ QStringLiteral("5.png"), QStringLiteral("1.png") });
    addArea(m_ws->pages.at(1)->scene.get(), QPointF(10, 20), QSizeF(30, 5), 4, -1, 0x1234);
    m_ws->save();
    const QString saved = QString::fromUtf8(fileBytes(projectFile()));
    const QString copy = m_dir->filePath(QStringLiteral("copy"));
    // The original folder is deleted after the copy, so the absolute names in the copied file lead
    // nowhere and each picture must be found in the copy's images folder.
    QVERIFY(copyFolder(m_project, copy));
    QVERIFY(QDir(m_project).removeRecursively());
    m_prompt->messages.clear();

    m_ws->openByPath(copy + QStringLiteral("/LMprj.hmi"));
    QCOMPARE(pageNumbers(m_ws->pages), QList<int>({ 1, 5 }));
    // Each page's picture resolves to copy/images/<number>.png at 48 by 32, with no warning.
    for (const auto &[number, page] : m_ws->pages) {
        QCOMPARE(page->file.absoluteFilePath(),
            copy + QStringLiteral("/images/%1.png").arg(page->number));
        QCOMPARE(pageSize(page->scene.get()), QSize(48, 32));
    }
    QCOMPARE(messages(*m_prompt), QStringList());
    // The absolute names now lead to where the pictures are.
    m_ws->save();
    // The expected text is the first save with every occurrence of the old folder path replaced by
    // the copy's path.
    QCOMPARE(QString::fromUtf8(fileBytes(copy + QStringLiteral("/LMprj.hmi"))),
        QString(saved).replace(m_project, copy));
}

void TestTouchProject::missingPicturesAreNamed()
{
    QVERIFY(QDir(m_project).mkpath(QStringLiteral("images")));
    writePicture(m_project + QStringLiteral("/images/2.png"));
    // Page 1 names a relative file that is missing. Page 2 names a gone absolute path, but
    // images/2.png exists. Page 3 exists nowhere. Only 1 and 3 are listed, each as written in the
    // file and in key order.
    writeProject(document(canvas("1", QStringLiteral("images/1.png"))
        + canvas("2", QStringLiteral("/gone/images/2.png"))
        + canvas("3", QStringLiteral("/gone/3.png"))));
    m_ws->openByPath(projectFile());
    QCOMPARE(messages(*m_prompt),
        QStringList(QStringLiteral("warning|Qt Drawing|These pictures of project file %1 are not "
                                   "found, neither where it names them nor in the project's "
                                   "images folder:\nimages/1.png\n/gone/3.png\nTheir pages show "
                                   "blank; put the pictures back, or into the images folder, "
                                   "and open the project again.")
                        .arg(projectFile())));
    // Every page is kept: 1 is blank at 0 by 0, 2 shows the 48 by 32 picture from the images
    // folder, and 3 is blank too.
    QCOMPARE(pageNumbers(m_ws->pages), QList<int>({ 1, 2, 3 }));
    QCOMPARE(pageSize(m_ws->pages.at(1)->scene.get()), QSize(0, 0));
    QCOMPARE(pageSize(m_ws->pages.at(2)->scene.get()), QSize(48, 32));
}

// Saved unchanged, a picture keeps its name while it leads there, and its form otherwise.
void TestTouchProject::savingKeepsPictureNames_data()
{
    QTest::addColumn<QString>("stored"); // '@': the project folder
    QTest::addColumn<QString>("written");
    QTest::newRow("relative") << "images/2.png"
                              << "images/2.png";
    QTest::newRow("relative, spelt otherwise") << "./images/../images/2.png"
                                               << "./images/../images/2.png";
    // On Windows the backslash leads to the picture too, and the name is kept.
    QTest::newRow("relative, written on Windows")
        << "images\\2.png"
        << (QDir::separator() == QLatin1Char('\\') ? "images\\2.png" : "images/2.png");
    // "../old/2.png" leads nowhere but is found as images/2.png, so it is saved in that relative
    // form. A name is kept only while it still leads to the picture.
    QTest::newRow("relative, from elsewhere") << "../old/2.png"
                                              << "images/2.png";
    QTest::newRow("absolute") << "@/images/2.png"
                              << "@/images/2.png";
    // A gone absolute path found in the images folder is rewritten absolute, under the current
    // project folder.
    QTest::newRow("absolute, old place gone") << "/gone/old/images/2.png"
                                              << "@/images/2.png";
    QTest::newRow("absolute, written on Windows") << "C:\\Users\\me\\project\\images\\2.png"
                                                  << "@/images/2.png";
    // When a picture is found nowhere, its name is saved as written, relative or absolute.
    QTest::newRow("relative, nowhere") << "images/9.png"
                                       << "images/9.png";
    QTest::newRow("absolute, nowhere") << "/gone/9.png"
                                       << "/gone/9.png";
}

void TestTouchProject::savingKeepsPictureNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    openProjectNaming(stored);
    QVERIFY(m_ws->save());
    // `written` is QFETCH's local copy, so replacing '@' with the project path changes only this
    // row's expected value.
    QCOMPARE(
        pictureNames(projectFile()), QStringList(written.replace(QLatin1Char('@'), m_project)));
}

// Kept in version control, a project names its pictures relative; a page added joins them.
void TestTouchProject::addedPageNamedLikeItsSiblings_data()
{
    QTest::addColumn<QString>("sibling");
    QTest::addColumn<QString>("added");
    QTest::newRow("relative") << "images/2.png"
                              << "images/7.png";
    QTest::newRow("absolute") << "@/images/2.png"
                              << "@/images/7.png";
}

void TestTouchProject::addedPageNamedLikeItsSiblings()
{
    QFETCH(QString, sibling);
    QFETCH(QString, added);
    openProjectNaming(sibling);
    // 7.png is made outside the project. The saved name must follow the form of the existing page:
    // relative images/7.png, or absolute under the project.
    m_ws->addPictures({ picture(QStringLiteral("7.png")) });
    QVERIFY(m_ws->save());
    // replaceInStrings turns '@' into the project path in both expected names.
    QCOMPARE(pictureNames(projectFile()),
        QStringList({ sibling, added }).replaceInStrings(QStringLiteral("@"), m_project));
}

void TestTouchProject::exampleSavesUnchanged()
{
    // Copies the touch example from the folder that LUMO_EXAMPLES gives. Opening it must warn
    // about nothing, and saving must reproduce its bytes exactly.
    QVERIFY(copyFolder(QStringLiteral(LUMO_EXAMPLES "/touch"), m_project));
    const QByteArray shipped = fileBytes(projectFile());
    m_ws->openByPath(projectFile());
    QCOMPARE(messages(*m_prompt), QStringList());
    QVERIFY(m_ws->save());
    QCOMPARE(fileBytes(projectFile()), shipped);
}

void TestTouchProject::nonDecimalKeyIsPageZero_data()
{
    QTest::addColumn<QString>("key");
    // Each key is something other than a plain decimal integer: letters, a hex prefix, a fraction
    // or nothing. Every one of them becomes page 0.
    QTest::newRow("letters") << "x3";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("fraction") << "3.5";
    QTest::newRow("empty") << "";
}

void TestTouchProject::nonDecimalKeyIsPageZero()
{
    QFETCH(QString, key);
    writeProject(document(canvas(key, picture("p.png"))));
    m_ws->openByPath(projectFile());
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 0 });
}

void TestTouchProject::emptyOrForeignDocumentHasNoPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty file") << "";
    // A canvas under a root other than scenes is not read as a page.
    QTest::newRow("other root") << "<other>" + canvas("1", "a.png") + "</other>";
}

void TestTouchProject::emptyOrForeignDocumentHasNoPages()
{
    QFETCH(QString, text);
    writeProject(text);
    m_ws->openByPath(projectFile());
    QVERIFY(m_ws->pages.empty());
    // Both cases still count as an open project in this folder, and neither warns.
    QCOMPARE(m_ws->projectPath, m_project);
    QVERIFY(m_prompt->messages.isEmpty());
}

void TestTouchProject::damagedDocumentKeepsPagesAndWarns()
{
    writeProject(document(canvas("1", picture("1.png"), rect(1, 11))
        + "    <canvas width=\"1\" height=\"1\" file=\"\" key=\"2\">" + rect(1, 21)
        + "<rect x=\"1\" y=>\n"));
    m_ws->openByPath(projectFile());
    QCOMPARE(pageNumbers(m_ws->pages), QList<int>({ 1, 2 }));
    // Page 2 keeps the rect it read before the damage.
    QCOMPARE(commands(m_ws->pages.at(2)->scene.get()), QList<int> { 21 });
    QCOMPARE(m_prompt->messages.size(), 1);
    const ScriptedPrompt::Message message = m_prompt->messages.first();
    QCOMPARE(message.kind, QStringLiteral("warning"));
    QCOMPARE(message.title, QStringLiteral("Qt Drawing"));
    QVERIFY2(
        message.text.startsWith("Project file " + projectFile() + " is damaged at line 5, column "),
        qPrintable(message.text));
    QVERIFY2(message.text.endsWith("\nThe pages read before that point are open."),
        qPrintable(message.text));
}

void TestTouchProject::damagedDocumentTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("where"); // "line L, column C" of the warning; empty for none

    // One canvas with an empty file name and one rect; each row cuts these bytes at a chosen
    // point.
    const QString one = canvas("1", QString(), rect(1, 11));
    const QByteArray sound = document(one).toUtf8();
    QTest::newRow("cut inside a canvas")
        << sound.left(sound.indexOf("<rect") + 9) << 1 << "line 4, column 58";
    QTest::newRow("cut after the root")
        << sound.left(sound.indexOf("<scenes>") + 8) << 0 << "line 3, column 8";
    // Bytes that are not XML fail at the very first position and give no pages.
    QTest::newRow("binary") << QByteArray("\x00\x01\xFE\xFF", 4) << 0 << "line 1, column 1";
    QString deep;
    for (int i = 0; i < 200; ++i)
        deep += QStringLiteral("<group>");
    deep += rect(1, 11);
    for (int i = 0; i < 200; ++i)
        deep += QStringLiteral("</group>");
    // Groups nested past the limit are skipped, not followed down.
    QTest::newRow("groups nested 200 deep")
        << document(canvas("3", QString(), deep)).toUtf8() << 1 << QString();
    QString many;
    for (int key = 0; key < 2000; ++key)
        many += canvas(QString::number(key), QString(), rect(1, key));
    // Keys 0 to 1999, each with its own rect, must all open without a warning.
    QTest::newRow("two thousand pages") << document(many).toUtf8() << 2000 << QString();
}

// The pages before the damage are open; the file itself is left as it was.
void TestTouchProject::damagedDocumentTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pages);
    QFETCH(QString, where);
    // The bytes are written raw rather than through writeProject, so truncated or binary data
    // never passes through a QString conversion.
    QFile file(projectFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    m_ws->openByPath(projectFile());
    QCOMPARE(m_ws->pages.size(), pages);
    if (where.isEmpty()) {
        QCOMPARE(messages(*m_prompt), QStringList());
    } else {
        QCOMPARE(m_prompt->messages.size(), 1);
        const ScriptedPrompt::Message message = m_prompt->messages.first();
        QCOMPARE(message.kind, QStringLiteral("warning"));
        QVERIFY2(message.text.startsWith(
                     "Project file " + projectFile() + " is damaged at " + where + ":\n"),
            qPrintable(message.text));
    }
    // Opening a damaged file must not rewrite it.
    QCOMPARE(fileBytes(projectFile()), bytes);
}

void TestTouchProject::unreadableProjectWarns()
{
    addPages({ QStringLiteral("1.png") });
    const QString missing = m_dir->filePath("none.hmi");
    // The project opened just before has page 1; opening a missing file must warn and leave no
    // project open.
    m_ws->openByPath(missing);
    QCOMPARE(messages(*m_prompt),
        QStringList {
            "warning|Qt Drawing|Cannot read file " + missing + ":\n" + missingFileText() + "." });
    // The project was closed before the file was tried.
    QVERIFY(m_ws->projectPath.isEmpty());
    QVERIFY(m_ws->pages.empty());
}

void TestTouchProject::createOverProject_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("open it") << Answer::Open;
    QTest::newRow("replace it") << Answer::Replace;
    QTest::newRow("cancel") << Answer::Cancel;
}

// A folder holding a project is never emptied without a word: the user opens that project,
// starts an empty one in its place, or leaves everything as it was.
void TestTouchProject::createOverProject()
{
    QFETCH(Answer, answer);
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    // The project open before the create, holding page 3.
    addPages({ QStringLiteral("3.png") }); // the project open before
    const QString text = document(canvas("1", picture("1.png")));
    writeProject(text, other + QStringLiteral("/LMprj.hmi"));
    QSignalSpy recorded(m_ws.data(), &TouchWorkspace::recordOpened);

    // The answer is scripted before createPro asks its question.
    m_prompt->answer(int(answer));
    m_ws->createPro(other);
    QCOMPARE(m_prompt->messages.size(), 1);
    const ScriptedPrompt::Message question = m_prompt->messages.first();
    QCOMPARE(question.kind, QStringLiteral("choose"));
    QCOMPARE(question.title, QStringLiteral("new project"));
    QVERIFY2(question.text.startsWith(QStringLiteral("The folder %1 holds a project already.")
                                          .arg(QDir::toNativeSeparators(other))),
        qPrintable(question.text));
    QCOMPARE(question.choices, QStringList({ "&Open It", "&Replace", "Cancel" }));
    // Nothing on disk changes before a save.
    QCOMPARE(QString::fromUtf8(fileBytes(other + QStringLiteral("/LMprj.hmi"))), text);
    // Open loads the existing file and records it. Replace starts with no pages in `other` but
    // leaves its file untouched until a save. Cancel keeps the earlier project and records
    // nothing.
    switch (answer) {
    case Answer::Open:
        QCOMPARE(m_ws->projectFile, other + QStringLiteral("/LMprj.hmi"));
        QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 1 });
        QCOMPARE(recorded.count(), 1);
        break;
    case Answer::Replace:
        QCOMPARE(m_ws->projectFile, other + QStringLiteral("/LMprj.hmi"));
        QVERIFY(m_ws->pages.empty());
        QCOMPARE(recorded.count(), 1);
        break;
    case Answer::Cancel:
        QCOMPARE(m_ws->projectPath, m_project);
        QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 3 });
        QCOMPARE(recorded.count(), 0);
        break;
    }
}

// The project replaced goes to a backup at the first save, and only then: let go unsaved,
// the folder keeps it as it was.
void TestTouchProject::replacedProjectBackedUpAtFirstSave()
{
    const QString text = document(canvas("1", picture("1.png")));
    writeProject(text);
    // Here the project being replaced is this folder's own file.
    m_prompt->answer(int(Answer::Replace));
    m_ws->createPro(m_project);
    // Closing without a save leaves the old file as it was and makes no .bak file.
    m_ws->closePro();
    QCOMPARE(QString::fromUtf8(fileBytes(projectFile())), text);
    QCOMPARE(QDir(m_project).entryList({ QStringLiteral("*.bak*") }), QStringList());

    m_prompt->answer(int(Answer::Replace));
    m_ws->createPro(m_project);
    QSignalSpy notices(m_ws.data(), &TouchWorkspace::notice);
    QVERIFY(m_ws->save());
    // The first save moves the old text to LMprj.hmi.bak before writing the empty project.
    QCOMPARE(QString::fromUtf8(fileBytes(projectFile() + QStringLiteral(".bak"))), text);
    QCOMPARE(fileBytes(projectFile()),
        QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE Lumo_ZAF_Tool>\n<scenes/>\n"));
    // The notice names the backup after the usual saved() sentence.
    QCOMPARE(notices.at(0).at(0).toString(),
        saved(m_project) + QStringLiteral(" The project it replaced is kept as LMprj.hmi.bak."));
    // The next save replaces the new project's own file: no second backup.
    QVERIFY(m_ws->save());
    QCOMPARE(QDir(m_project).entryList({ QStringLiteral("*.bak*") }),
        QStringList { QStringLiteral("LMprj.hmi.bak") });
}

// Neither a folder refused nor a cancelled question closes the project open: its save
// still writes its own file.
void TestTouchProject::refusedCreateKeepsOpenProject()
{
    addPages({ QStringLiteral("3.png") });
    const QString file = m_dir->filePath(QStringLiteral("a-file"));
    QString error;
    // A plain file stands in the place of a folder, so createPro refuses it with the warning
    // below.
    QVERIFY(writeWholeFile(file, "x", &error));
    m_ws->createPro(file);
    QCOMPARE(
        messages(*m_prompt), QStringList { "warning|create project|project path don't exist" });
    QCOMPARE(m_ws->projectPath, m_project);
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 3 });
    QVERIFY(m_ws->save());
    // The refused create left m_project open, so the save writes its page 3.
    QVERIFY(fileBytes(projectFile()).contains("key=\"3\""));
}

void TestTouchProject::createMakesEmptyProjectFile()
{
    m_ws->createPro(m_project);
    QVERIFY(QFile::exists(projectFile()));
    // Creating writes an empty file; the XML header appears only once save runs, as
    // emptyProjectDocument shows.
    QCOMPARE(QFileInfo(projectFile()).size(), qint64(0));
    QCOMPARE(m_ws->imagePath, m_project + QStringLiteral("/images"));
    QCOMPARE(m_ws->configFile, m_project + QStringLiteral("/HmiConfig.bin"));
}

void TestTouchProject::createOnMissingFolder_data()
{
    QTest::addColumn<int>("answer");
    // The answer is the index of the choice: 0 for "&Create", 1 for "Cancel".
    QTest::newRow("create it") << 0;
    QTest::newRow("cancel") << 1;
}

void TestTouchProject::createOnMissingFolder()
{
    QFETCH(int, answer);
    addPages({ QStringLiteral("3.png") });
    m_prompt->messages.clear();
    const QString missing = m_dir->filePath("missing/project");
    QSignalSpy recorded(m_ws.data(), &TouchWorkspace::recordOpened);
    m_prompt->answer(answer);
    m_ws->createPro(missing);
    QCOMPARE(m_prompt->messages.size(), 1);
    QCOMPARE(m_prompt->messages.first().kind, QStringLiteral("choose"));
    QCOMPARE(m_prompt->messages.first().text,
        QStringLiteral("The folder %1 does not exist. Create it?")
            .arg(QDir::toNativeSeparators(missing)));
    QCOMPARE(m_prompt->messages.first().choices, QStringList({ "&Create", "Cancel" }));
    if (answer == 0) {
        // Creating makes the missing folders and the images folder inside them.
        QVERIFY(QFileInfo(missing + QStringLiteral("/images")).isDir());
        QCOMPARE(m_ws->projectFile, missing + QStringLiteral("/LMprj.hmi"));
        QVERIFY(m_ws->pages.empty());
        QCOMPARE(recorded.count(), 1);
    } else {
        // Cancelling creates nothing, not even the missing parent folder.
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(m_ws->projectPath, m_project);
        QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 3 });
        QCOMPARE(recorded.count(), 0);
    }
}

void TestTouchProject::openCancelledKeepsProject()
{
    addPages({ QStringLiteral("1.png") });
    QSignalSpy recorded(m_ws.data(), &TouchWorkspace::recordOpened);
    // No path is scripted for the dialog; the checks below expect it to be treated as cancelled.
    m_ws->open();
    QCOMPARE(m_prompt->dialogs.size(), 1);
    QCOMPARE(m_prompt->dialogs.first().caption, QStringLiteral("open project"));
    // The dialog starts at home because init cleared the settings.
    QCOMPARE(m_prompt->dialogs.first().dir, QDir::homePath());
    QCOMPARE(m_prompt->dialogs.first().filter, QStringLiteral("*.hmi"));
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 1 });
    QCOMPARE(m_ws->projectPath, m_project);
    QCOMPARE(recorded.count(), 0);
    QVERIFY(m_prompt->messages.isEmpty());
}

// The open dialog starts where the user last chose a file, else at home.
void TestTouchProject::openStartsWhereUserWas()
{
    writeProject(document(canvas("1", picture("1.png"))));
    m_prompt->answer(projectFile());
    m_ws->open();
    m_ws->open();
    QCOMPARE(m_prompt->dialogs.size(), 2);
    QCOMPARE(m_prompt->dialogs[0].dir, QDir::homePath());
    // The second dialog starts in the folder of the file chosen the first time.
    QCOMPARE(m_prompt->dialogs[1].dir, m_project);
    QVERIFY(QDir(m_project).removeRecursively());
    // Once that folder is gone, the start folder falls back to home.
    QCOMPARE(dialogStartFolder(), QDir::homePath());
}

void TestTouchProject::openChosenIsRecorded()
{
    const QString missing = m_dir->filePath("none.hmi");
    // Once with a file that exists and once with a missing one. The project is rewritten on each
    // pass.
    for (const QString &path : { projectFile(), missing }) {
        writeProject(document(canvas("1", picture("1.png"))));
        QSignalSpy status(m_ws.data(), &TouchWorkspace::statusChanged);
        QSignalSpy recorded(m_ws.data(), &TouchWorkspace::recordOpened);
        m_prompt->answer(path);
        m_ws->open();
        // Recorded whatever came of opening it.
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), path);
        QCOMPARE(recorded.count(), 1);
        QCOMPARE(recorded.at(0).at(0).toString(), path);
    }
    // Only the missing file gives a warning, but both paths were sent in statusChanged and
    // recordOpened.
    QCOMPARE(m_prompt->messages.size(), 1);
}

void TestTouchProject::saveAlwaysWritesLMprj()
{
    const QString other = m_project + QStringLiteral("/other.hmi");
    const QString text = document(canvas("1", picture("1.png")));
    writeProject(text, other);
    // The project is opened under another name in the project folder.
    m_ws->openByPath(other);
    m_ws->save();
    QVERIFY(fileBytes(projectFile()).contains("key=\"1\""));
    // Saving writes LMprj.hmi beside it and leaves other.hmi as it was.
    QCOMPARE(QString::fromUtf8(fileBytes(other)), text);
}

void TestTouchProject::saveFailureWarns_data()
{
    // One row for each Unwritable kind that addUnwritableRows adds.
    addUnwritableRows();
}

void TestTouchProject::saveFailureWarns()
{
    QFETCH(Unwritable, destination);
    addPages({ QStringLiteral("1.png") });
    const QString folder = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(folder));
    UnwritableDestination target(destination, folder, QStringLiteral("LMprj.hmi"));
    // The file goes into the project folder, so the folder stands for the destination.
    m_ws->projectPath = QFileInfo(target.path()).path();
    // Skipped where this platform cannot block this kind of destination.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    m_ws->save();
    target.unblock();
    QCOMPARE(m_prompt->messages.size(), 1);
    const ScriptedPrompt::Message message = m_prompt->messages.first();
    QCOMPARE(message.kind, QStringLiteral("warning"));
    // This title differs from the "Qt Drawing" title that the open warnings use.
    QCOMPARE(message.title, QStringLiteral("Lumo hmi config"));
    QVERIFY2(message.text.startsWith("Cannot write file " + target.path() + ":\n"),
        qPrintable(message.text));
    // A failed save leaves the destination unchanged and keeps the pages in memory.
    QCOMPARE(target.changes(), QString());
    QCOMPARE(pageNumbers(m_ws->pages), QList<int> { 1 });
}

void TestTouchProject::saveWithoutProjectDoesNothing()
{
    // A fresh workspace has no project, so save neither warns nor writes anything into the empty
    // folder init made.
    m_ws->save();
    QVERIFY(m_prompt->messages.isEmpty());
    QVERIFY(QDir(m_project).isEmpty());
}

// Runs every private slot as a test, with init before each one and cleanup after it.
QTEST_MAIN(TestTouchProject)
#include "tst_touchproject.moc"
