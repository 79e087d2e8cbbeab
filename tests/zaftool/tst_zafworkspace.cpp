/*
 * Exercises ZafWorkspace without a window. The tests cover adding pictures into the project's
 * picture folder (font numbers taken from file names, naming and decoding errors, the file count
 * limit, parallel conversion, cancelling), creating projects, deletes that take effect on save,
 * the LUT built from a scene, and ZAF export. init gives each test a fresh ZafTestProject; most
 * tests call openProject and then add. They check the ScriptedPrompt's recorded messages,
 * flattened by messages() to "kind|title|text", and its dialogs, the folder contents, and signals
 * caught by QSignalSpy. Answers must be queued on the prompt before the call that asks for them.
 */
#include "zafworkspace.h"

#include "filebytes.h"
#include "fontscene.h"
#include "graphicsrectitem.h"
#include "hugepicture.h"
#include "scriptedprompt.h"
#include "unwritable.h"
#include "zaffixtures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Shown after a successful ZAF write, followed by a newline and the output path.
const QString kDone = QStringLiteral("information|提示|ZAF文件生成完成！");
// Appended after a blank line to every naming warning.
const QString kNamingRule = QStringLiteral("文件名须以数字开头：开头的数字（最多5位）是字体编号，"
                                           "不能大于65535，也不能是已有的字体编号。例如：12.png、"
                                           "007 arrows.bmp。");

// The same seed always gives the same pixels, so two projects built from the same seeds get
// identical sources; OR-ing in 0xFF000000 keeps every pixel opaque.
QImage noisePicture(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// What adding pictures leaves behind: the messages, the font images, every file of the
// project folder and the progress reported, with the folders named alike.
struct AddingOutcome
{
    QStringList messages;
    // Each entry reads "number fileName", for example "3 3.jpg".
    QStringList fontImages;
    // Keyed by path relative to the project folder, for example "/images/3.jpg".
    QMap<QString, QByteArray> files;
    // Each step reads "done/total text", taken from the three arguments of the progress signal.
    QStringList progress;

    // Compares all four fields, so file bytes and progress must match too.
    bool operator==(const AddingOutcome &other) const
    {
        return messages == other.messages && fontImages == other.fontImages && files == other.files
            && progress == other.progress;
    }
};

// Uses its own ZafTestProject so that runs with different thread counts never share a folder. It
// writes each name's bytes (empty for a name missing from sources) and queues the whole list, in
// names order, for openPic's dialog.
AddingOutcome addInFreshProject(
    const QMap<QString, QByteArray> &sources, const QStringList &names, int threads)
{
    ZafTestProject p;
    QStringList files;
    for (const QString &name : names) {
        QFile file(p.source(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(sources.value(name));
        // The path is listed even when the write failed.
        files.append(p.source(name));
    }
    p.open();
    p.ws.setConversionThreads(threads);
    QSignalSpy progress(&p.ws, &ZafWorkspace::progress);
    p.prompt.answer(files);
    p.ws.openPic();

    AddingOutcome outcome;
    // Messages show the temporary folder in native separators; replacing it with "<dir>" lets the
    // outcomes of two folders compare equal.
    const auto named = [&p](QString text) {
        return text.replace(QDir::toNativeSeparators(p.dir.path()), QStringLiteral("<dir>"));
    };
    for (const QString &message : messages(p.prompt))
        outcome.messages.append(named(message));
    for (const auto &entry : p.ws.fontImages)
        outcome.fontImages.append(
            QStringLiteral("%1 %2").arg(entry.first).arg(entry.second->file.fileName()));
    // Walks every file under the project folder, subfolders included, so stray files such as
    // temp.bmp are compared too.
    QDirIterator it(p.project, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        outcome.files.insert(path.mid(p.project.size()), fileBytes(path));
    }
    for (const QList<QVariant> &step : qAsConst(progress))
        outcome.progress.append(QStringLiteral("%1/%2 %3")
                                    .arg(step[0].toInt())
                                    .arg(step[1].toInt())
                                    .arg(step[2].toString()));
    return outcome;
}

// Encodes into memory in the given format; the bytes stay empty if saving fails.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Writes a uniform 64 by 64 progressive JPEG. A failed QVERIFY2 records the failure but only
// returns from this helper, so the caller goes on.
void writeProgressiveJpeg(const QString &path)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QImageWriter writer(path, "jpeg");
    writer.setProgressiveScanWrite(true);
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
}

} // namespace

class TestZafWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addKeepsNumberOrder();
    void duplicateNumberCountsAndKeepsCopy();
    void fileCountLimit_data();
    void fileCountLimit();
    void newFontImageDefaults();
    void projectFileKeptOrCreated_data();
    void projectFileKeptOrCreated();
    void projectFileCreationFailure();
    void cancelledFolderDialogChangesNothing();
    void addWithoutProjectCancelled();
    void undecodablePictureReported();
    void hugePictureReported();
    void parallelAddingMatchesOneByOne();
    void cancelledAddingKeepsWhatWasStored();
    void deleteKeepsPicturesUntilSaved();
    void picturesChangeOnlyWhenSaved();
    void misnamedPicturesAreNamed();
    void lutFromScene();
    void zafEmptyProject();
    void zafKeyConflictStopsBeforeDialog();
    void zafWritesBuilderBytes();
    void zafCancelledSaveIsSilent();
    void zafWriteFailureWarns_data();
    void zafWriteFailureWarns();
    void zafRefusalNamesFontImage();

private:
    void openProject() { m_p->open(); }
    void add(const QStringList &names) { m_p->add(names); }
    QString source(const QString &name) const { return m_p->source(name); }

    QScopedPointer<ZafTestProject> m_p;
};

void TestZafWorkspace::init()
{
    m_p.reset(new ZafTestProject);
}

void TestZafWorkspace::cleanup()
{
    m_p.reset();
}

void TestZafWorkspace::addKeepsNumberOrder()
{
    openProject();
    // Added out of order, they end up sorted by number, and every stored file takes the .jpg
    // suffix.
    add({ QStringLiteral("3.png"), QStringLiteral("1.jpg"), QStringLiteral("2.bmp") });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 1, 2, 3 }));
    QStringList rows;
    for (const FontImageRow &row : m_p->ws.tableRows())
        rows.append(row.number + QLatin1Char(' ') + row.fileName);
    QCOMPARE(rows, QStringList({ "1 1.jpg", "2 2.jpg", "3 3.jpg" }));
    QVERIFY(m_p->prompt.messages.isEmpty());
    QCOMPARE(m_p->ws.canvasSize, QSize(16, 12));
    // The last dialog is the picture dialog opened by add.
    const ScriptedPrompt::Dialog dialog = m_p->prompt.dialogs.last();
    QCOMPARE(dialog.caption, QStringLiteral("请选择图片文件"));
    QCOMPARE(dialog.filter, QStringLiteral("图片 (*.png *.bmp *.jpg *.jpeg *.ico *.gif)"));
    // Where the user chose last: the project folder.
    QCOMPARE(dialog.dir, m_p->project);
}

void TestZafWorkspace::duplicateNumberCountsAndKeepsCopy()
{
    openProject();
    add({ QStringLiteral("5.png") });
    // "5 copy.png" has number 5 too, which is already taken: it is refused with a warning, yet its
    // copy "5 copy.jpg" is still stored in the picture folder.
    add({ QStringLiteral("5 copy.png") });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 5 }));
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "warning|图片命名错误|1张图片因文件命名错误未打开\n"
                      "5 copy.png：字体编号5已有图片\n\n"
            + kNamingRule }));
    QVERIFY(QFile::exists(m_p->ws.imagePath + QStringLiteral("/5 copy.jpg")));
    // Font image 5 keeps the picture that took the number first.
    QCOMPARE(m_p->ws.fontImages.at(5)->file.fileName(), QStringLiteral("5.jpg"));
}

void TestZafWorkspace::fileCountLimit_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("added");
    QTest::addColumn<QStringList>("shown");
    // 255 files are all taken; 256 are refused as a whole with a warning, and nothing is stored.
    QTest::newRow("255") << 255 << 255 << QStringList();
    QTest::newRow("256") << 256 << 0 << QStringList({ "warning|警告|文件数量错误" });
}

void TestZafWorkspace::fileCountLimit()
{
    QFETCH(int, count);
    openProject();
    // 0.jpg is written only to be copied; it is not in the list handed to the dialog.
    writePicture(source(QStringLiteral("0.jpg")));
    QStringList files;
    for (int i = 1; i <= count; ++i) {
        const QString name = source(QStringLiteral("%1.jpg").arg(i));
        QVERIFY(QFile::copy(source(QStringLiteral("0.jpg")), name));
        files.append(name);
    }
    m_p->prompt.answer(files);
    m_p->ws.openPic();
    QTEST(int(m_p->ws.fontImages.size()), "added");
    QTEST(messages(m_p->prompt), "shown");
    // The folder count equals the added count, so a refused batch leaves no files behind.
    QTEST(int(QDir(m_p->ws.imagePath).entryList(QDir::Files).size()), "added");
}

void TestZafWorkspace::newFontImageDefaults()
{
    openProject();
    add({ QStringLiteral("1.png") });
    const FontScene *scene = m_p->ws.fontImages.at(1)->scene;
    // A new font image starts with encryption key 1 and filter 32.
    QCOMPARE(scene->encryptionKey, 1);
    QCOMPARE(scene->filter, 32);
    QCOMPARE(scene->number, 1);
    QCOMPARE(scene->sceneRect(), QRectF(0, 0, 16, 12));
    QCOMPARE(scene->background->pos(), QPointF(0, 0));
    const FontImageRow row = m_p->ws.tableRows().value(0);
    // The table shows values as two hex digits: filter 32 becomes "20" and key 1 becomes "01".
    QCOMPARE(row.filter, QStringLiteral("20"));
    QCOMPARE(row.encryptionKey, QStringLiteral("01"));
}

void TestZafWorkspace::projectFileKeptOrCreated_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing file untouched") << true;
    QTest::newRow("missing file created") << false;
}

void TestZafWorkspace::projectFileKeptOrCreated()
{
    QFETCH(bool, exists);
    const QString file = m_p->project + QStringLiteral("/lumo.prozaf");
    // A project file that is missing gets created empty, so its expected content is an empty
    // array.
    const QByteArray content = exists ? QByteArray("<project>kept</project>\n") : QByteArray();
    if (exists) {
        QString error;
        QVERIFY(writeWholeFile(file, content, &error));
    }
    QSignalSpy label(&m_p->ws, &ZafWorkspace::projectLabelChanged);
    // The folder dialog is answered with the project folder; the extra answer 1 replies to the
    // question asked when a project file is already there.
    m_p->prompt.answer(m_p->project);
    // A project already there is replaced only when the user says so, and not before a save.
    if (exists)
        m_p->prompt.answer(1);
    QVERIFY(m_p->ws.newpro());
    QCOMPARE(m_p->prompt.messages.size(), exists ? 1 : 0);
    QCOMPARE(m_p->ws.projectFile, file);
    QVERIFY(QFile::exists(file));
    // An existing file keeps its bytes; the workspace does not write it here.
    QCOMPARE(fileBytes(file), content);
    QVERIFY(QFileInfo(m_p->ws.imagePath).isDir());
    // The first projectLabelChanged carries six spaces followed by the file path.
    QCOMPARE(label.value(0).value(0).toString(), QStringLiteral("      ") + file);
    QCOMPARE(m_p->prompt.dialogs.value(0).caption, QStringLiteral("选择工程目录"));
}

void TestZafWorkspace::projectFileCreationFailure()
{
    const QString notAFolder = m_p->dir.filePath(QStringLiteral("plain"));
    QString error;
    QVERIFY(writeWholeFile(notAFolder, "x", &error));
    // A plain file where a folder is expected: the path is taken, but no project file, and one
    // message reports the failure.
    m_p->ws.loadProPath(notAFolder);
    QCOMPARE(m_p->ws.projectPath, notAFolder);
    QVERIFY(m_p->ws.projectFile.isEmpty());
    QCOMPARE(m_p->prompt.messages.size(), 1);
    QCOMPARE(m_p->prompt.messages[0].title, QStringLiteral("提示"));
    QVERIFY(m_p->prompt.messages[0].text.startsWith(
        QStringLiteral("未能创建工程 %1/lumo.prozaf:\n").arg(notAFolder)));
}

void TestZafWorkspace::cancelledFolderDialogChangesNothing()
{
    openProject();
    add({ QStringLiteral("1.png") });
    QSignalSpy table(&m_p->ws, &ZafWorkspace::tableChanged);
    // An empty answer cancels the folder dialog: newpro returns false and path, file, images and
    // table are left as they were.
    m_p->prompt.answer(QString());
    QVERIFY(!m_p->ws.newpro());
    QCOMPARE(m_p->ws.projectPath, m_p->project);
    QCOMPARE(m_p->ws.projectFile, m_p->project + QStringLiteral("/lumo.prozaf"));
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 1 }));
    QCOMPARE(table.count(), 0);
}

void TestZafWorkspace::addWithoutProjectCancelled()
{
    m_p->prompt.answer(QString());
    // With no project yet, the button asks for a folder first; cancelling it opens no picture
    // dialog.
    m_p->ws.btnAddPicClicked();
    QCOMPARE(dialogKinds(m_p->prompt), QStringList({ "directory" }));
    QVERIFY(m_p->ws.projectPath.isEmpty());
}

void TestZafWorkspace::undecodablePictureReported()
{
    openProject();
    QString error;
    // Text bytes under a .png name cannot be decoded.
    QVERIFY(writeWholeFile(source(QStringLiteral("4.png")), "not a picture", &error));
    add({ QStringLiteral("4.png"), QStringLiteral("6.png"), QStringLiteral("icon.png") });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 6 }));
    // The naming warning comes before the decoding warning, and the decoding warning lists the
    // source path in native separators.
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "warning|图片命名错误|1张图片因文件命名错误未打开\n"
                      "icon.png：文件名不以数字开头\n\n"
                + kNamingRule,
            "warning|图片解码错误|1张图片无法解码，未添加：\n"
                + QDir::toNativeSeparators(source(QStringLiteral("4.png"))) }));
    QVERIFY(!QFile::exists(m_p->ws.imagePath + QStringLiteral("/4.jpg")));
}

// Each picture that gives no font number is named with the reason, and the rule is told.
void TestZafWorkspace::misnamedPicturesAreNamed()
{
    openProject();
    // 99999 is refused for being above 65535, and icon.png for not starting with a digit; both
    // appear in one message with a count of 2.
    add({ QStringLiteral("icon.png"), QStringLiteral("99999.png"), QStringLiteral("7.png") });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 7 }));
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "warning|图片命名错误|2张图片因文件命名错误未打开\n"
                      "icon.png：文件名不以数字开头\n"
                      "99999.png：开头的数字大于65535\n\n"
            + kNamingRule }));
}

// A picture whose header claims more pixels than any is taken is not decoded at all, be it
// stored as it is (a JPEG) or converted; the user is told which files were left out.
void TestZafWorkspace::hugePictureReported()
{
    openProject();
    QString error;
    // jpegClaiming writes a header that claims the given size: 30000 by 30000 here, and 20000 by
    // 9000 under a .png name below.
    QVERIFY(writeWholeFile(source(QStringLiteral("3.jpg")), jpegClaiming(30000, 30000), &error));
    QVERIFY(writeWholeFile(source(QStringLiteral("5.png")), jpegClaiming(20000, 9000), &error));
    add({ QStringLiteral("3.jpg"), QStringLiteral("5.png"), QStringLiteral("6.png") });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 6 }));
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "warning|图片解码错误|2张图片无法解码，未添加：\n"
            + QDir::toNativeSeparators(source(QStringLiteral("3.jpg"))) + "\n"
            + QDir::toNativeSeparators(source(QStringLiteral("5.png"))) }));
    QVERIFY(!QFile::exists(m_p->ws.imagePath + QStringLiteral("/3.jpg")));

    // One put in a stored picture's place later is not decoded to be shown.
    QVERIFY(writeWholeFile(source(QStringLiteral("7.jpg")), jpegClaiming(20000, 20000), &error));
    // Builds a scene straight over a file that claims 20000 by 20000; loading its background must
    // leave the pixmap null.
    QScopedPointer<FontScene> scene(
        newFontScene(7, 1, 32, QFileInfo(source(QStringLiteral("7.jpg")))));
    loadBackground(scene.data());
    QVERIFY(scene->background->pixmap().isNull());
}

// Pictures converted on every core are stored as if converted one by one: the same files,
// the same JPEG bytes, the same temp.bmp at the end, the same messages and progress, with
// names refused, numbers taken twice, one base name twice, copies and undecodable files
// among them.
void TestZafWorkspace::parallelAddingMatchesOneByOne()
{
    QMap<QString, QByteArray> sources;
    // Includes a name with no number, two pictures with number 3, an upper-case suffix, a name
    // with two dots and a non-picture suffix.
    const QStringList names = { "1.png", "2.bmp", "x.png", "3.bmp", "3.png", "4.jpg", "5.png",
        "6.txt", "7.PNG", "12.font.png", "9.png", "10.bmp", "11.png", "13.png" };
    quint32 seed = 1;
    for (const QString &name : names) {
        // Sizes differ for each seed, for example seed 1 gives 237 by 173 and seed 2 gives 274 by
        // 196.
        const QImage picture = noisePicture(200 + 37 * int(seed), 150 + 23 * int(seed), seed);
        const QString suffix = QFileInfo(name).suffix().toLower();
        sources.insert(name,
            encoded(picture,
                suffix == "jpg"       ? "jpeg"
                    : suffix == "bmp" ? "bmp"
                                      : "png"));
        ++seed;
    }
    // These two entries are then overwritten, with undecodable bytes and with plain text.
    sources.insert(QStringLiteral("5.png"), QByteArrayLiteral("not a picture"));
    sources.insert(QStringLiteral("6.txt"), QByteArrayLiteral("text"));

    const AddingOutcome oneByOne = addInFreshProject(sources, names, 1);
    // The sequential run must leave temp.bmp and the stored 3.jpg, and report two messages.
    QVERIFY(oneByOne.files.contains(QStringLiteral("/temp.bmp")));
    QVERIFY(oneByOne.files.contains(QStringLiteral("/images/3.jpg")));
    QCOMPARE(oneByOne.messages.size(), 2);
    for (int threads : { 2, 4 }) {
        const AddingOutcome parallel = addInFreshProject(sources, names, threads);
        // The fields are compared one by one first for readable failures; the final == also covers
        // file bytes and progress.
        QCOMPARE(parallel.messages, oneByOne.messages);
        QCOMPARE(parallel.fontImages, oneByOne.fontImages);
        QCOMPARE(parallel.files.keys(), oneByOne.files.keys());
        QVERIFY(parallel == oneByOne);
    }
}

// Cancelled part-way, adding keeps the pictures stored before; nothing of the others is
// written, and the project holds exactly what its folder does.
void TestZafWorkspace::cancelledAddingKeepsWhatWasStored()
{
    openProject();
    QStringList files;
    for (int number = 1; number <= 6; ++number) {
        const QString name = QStringLiteral("%1.png").arg(number);
        QVERIFY(noisePicture(300, 200, quint32(number)).save(source(name)));
        files.append(source(name));
    }
    // Two threads, with the cancel requested as soon as progress reports 3 done.
    m_p->ws.setConversionThreads(2);
    connect(&m_p->ws, &ZafWorkspace::progress, &m_p->ws, [this](int done) {
        if (done == 3)
            m_p->ws.cancelAdding();
    });
    m_p->ws.addPictures(files);
    // Exactly pictures 1 to 3 remain, both in the project and on disk.
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 1, 2, 3 }));
    QCOMPARE(
        QDir(m_p->ws.imagePath).entryList(QDir::Files), QStringList({ "1.jpg", "2.jpg", "3.jpg" }));
    QVERIFY(!m_p->ws.isAdding());
    // The next adding is not cancelled by the last.
    m_p->ws.addPictures({ files.last() });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 1, 2, 3, 6 }));
}

// Deleted pictures stay on disk until the project is saved without them; then the stored
// copy goes, a picture outside the picture folder stays.
void TestZafWorkspace::deleteKeepsPicturesUntilSaved()
{
    openProject();
    add({ QStringLiteral("1.png"), QStringLiteral("2.png") });
    // A font image left by a failed copy refers to the source outside the project.
    const QString outside = source(QStringLiteral("9.jpg"));
    writePicture(outside);
    // A hand-built font image whose file lies outside the picture folder.
    auto image = std::make_unique<FontImage>();
    image->number = 9;
    image->file = QFileInfo(outside);
    image->scene = m_p->ws.createScene(9, 1, 32, image->file);
    m_p->ws.fontImages[9] = std::move(image);

    QSignalSpy shown(&m_p->ws, &ZafWorkspace::sceneShown);
    // The list repeats 1 and includes 9; only 2 remains, and sceneShown is emitted once with a
    // null scene.
    m_p->ws.deleteFontImages({ 1, 9, 1 });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 2 }));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown[0][0].value<FontScene *>(), static_cast<FontScene *>(nullptr));
    // The deleted picture's stored file stays until a save.
    QVERIFY(QFile::exists(m_p->ws.imagePath + QStringLiteral("/1.jpg")));

    // The save removes 1.jpg, keeps 2.jpg, which is still used, and never touches the outside
    // file.
    QVERIFY(m_p->ws.save());
    QVERIFY(!QFile::exists(m_p->ws.imagePath + QStringLiteral("/1.jpg")));
    QVERIFY(QFile::exists(m_p->ws.imagePath + QStringLiteral("/2.jpg")));
    QVERIFY(QFile::exists(outside));
}

// The picture folder changes only when the project is saved: what the work stored goes
// when it is given up, what the saved project used stays until a save no longer uses it,
// and the pictures of a project file saved as another stay for that file.
void TestZafWorkspace::picturesChangeOnlyWhenSaved()
{
    const auto stored = [this]() { return QDir(m_p->ws.imagePath).entryList(QDir::Files); };
    openProject();
    add({ QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png") });
    QVERIFY(m_p->ws.save());
    add({ QStringLiteral("4.png") });
    m_p->ws.deleteFontImages({ 1 });
    // Giving up the work removes 4.jpg, which only the unsaved work stored, and keeps 1.jpg, which
    // the saved project uses.
    m_p->ws.dropUnsavedPictures();
    QCOMPARE(stored(), QStringList({ "1.jpg", "2.jpg", "3.jpg" }));

    QVERIFY(m_p->ws.loadFile(m_p->ws.projectFile));
    m_p->ws.deleteFontImages({ 3 });
    // Reloading, deleting 3 and saving removes 3.jpg, since no saved project uses it any more.
    QVERIFY(m_p->ws.save());
    QCOMPARE(stored(), QStringList({ "1.jpg", "2.jpg" }));

    m_p->ws.deleteFontImages({ 2 });
    m_p->prompt.answer(m_p->dir.filePath(QStringLiteral("copy.prozaf")));
    // After saveAs, later saves go to copy.prozaf, while lumo.prozaf still refers to pictures 1
    // and 2, so neither file is removed.
    QVERIFY(m_p->ws.saveAs());
    QCOMPARE(stored(), QStringList({ "1.jpg", "2.jpg" }));
    m_p->ws.deleteFontImages({ 1 });
    QVERIFY(m_p->ws.save());
    QCOMPARE(stored(), QStringList({ "1.jpg", "2.jpg" }));
}

void TestZafWorkspace::lutFromScene()
{
    openProject();
    add({ QStringLiteral("1.png") });
    FontScene *scene = m_p->ws.fontImages.at(1)->scene;
    addChar(scene, QRect(10, 20, 30, 40), 0x41);
    GraphicsRectItem *member = addChar(scene, QRect(1, 1, 2, 2), 0x42);
    GraphicsRectItem *other = addChar(scene, QRect(5, 5, 2, 2), 0x43);
    // Grouping 0x42 and 0x43 leaves 0x41 as the only character outside a group.
    scene->createGroup({ member, other });
    const QByteArray lut = ZafWorkspace::getLut(scene);
    // 3072 bytes are 256 entries of 12 bytes, one for each key.
    QCOMPARE(lut.size(), 3072);
    // Entry 0x41 starts at byte 780; its six big-endian 16-bit values read 10, 20, 30, 40, 15, 20:
    // the rect's x, y, width and height, then half its width and height.
    QCOMPARE(lut.mid(12 * 0x41, 12).toHex(' '), QByteArray("00 0a 00 14 00 1e 00 28 00 0f 00 14"));
    QByteArray expected(3072, char(0xFF));
    expected.replace(12 * 0x41, 12, lut.mid(12 * 0x41, 12));
    // Every other entry, the grouped characters' included, stays filled with 0xFF.
    QCOMPARE(lut, expected);
}

void TestZafWorkspace::zafEmptyProject()
{
    openProject();
    m_p->ws.getZAF();
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "information|提示|未选择图片\n工程中还没有图片：请先添加图片。" }));
    QCOMPARE(dialogKinds(m_p->prompt), QStringList({ "directory" }));
}

void TestZafWorkspace::zafKeyConflictStopsBeforeDialog()
{
    openProject();
    add({ QStringLiteral("1.png") });
    FontScene *scene = m_p->ws.fontImages.at(1)->scene;
    addChar(scene, QRect(0, 0, 4, 4), 0x41);
    addChar(scene, QRect(2, 2, 4, 4), 0x41); // overlaps too: the key check comes first
    QSignalSpy shown(&m_p->ws, &ZafWorkspace::sceneShown);
    m_p->ws.getZAF();
    // Exactly one warning, naming picture 1 and key 41, and no save dialog.
    QCOMPARE(m_p->prompt.messages.size(), 1);
    QVERIFY2(messages(m_p->prompt)
                 .first()
                 .startsWith(QStringLiteral("warning|键值冲突|第1张图片 41 键值冲突\n")),
        qPrintable(messages(m_p->prompt).first()));
    QVERIFY(!dialogKinds(m_p->prompt).contains(QStringLiteral("save")));
    // The conflicting scene is the first one shown, so the user sees where the conflict is.
    QCOMPARE(shown.value(0).value(0).value<FontScene *>(), scene);
}

void TestZafWorkspace::zafWritesBuilderBytes()
{
    openProject();
    // Added in reverse order; the font images are still keyed by number.
    add({ QStringLiteral("2.jpg"), QStringLiteral("1.png") });
    FontScene *first = m_p->ws.fontImages.at(1)->scene;
    FontScene *second = m_p->ws.fontImages.at(2)->scene;
    addChar(first, QRect(1, 2, 5, 4), 0x30);
    addChar(first, QRect(8, 2, 3, 3), 0x31);
    addChar(second, QRect(0, 0, 16, 12), 0xFF);
    second->encryptionKey = 0;
    second->filter = 0x3F;

    QVector<ZafFontInput> inputs(2);
    inputs[0].number = 1;
    inputs[0].file = m_p->ws.imagePath + QStringLiteral("/1.jpg");
    // The inputs mirror the scene characters, each followed by half its width and height, for
    // example 2.5 and 2 for a 5 by 4 rect.
    inputs[0].chars = { { 0x30, 1, 2, 5, 4, 2.5, 2 }, { 0x31, 8, 2, 3, 3, 1.5, 1.5 } };
    inputs[1].number = 2;
    inputs[1].encryptionKey = 0;
    inputs[1].filter = 0x3F;
    inputs[1].file = m_p->ws.imagePath + QStringLiteral("/2.jpg");
    inputs[1].chars = { { 0xFF, 0, 0, 16, 12, 8, 6 } };
    for (ZafFontInput &input : inputs)
        QVERIFY(readZafPicture(&input));
    // buildZaf over the same inputs gives the bytes getZAF must write to the chosen file.
    const ZafResult expected = buildZaf(inputs);
    QVERIFY(expected.ok());

    const QString out = m_p->dir.filePath(QStringLiteral("out.ZAF"));
    m_p->prompt.answer(out);
    m_p->ws.getZAF();
    QCOMPARE(messages(m_p->prompt), QStringList({ kDone + '\n' + QDir::toNativeSeparators(out) }));
    QCOMPARE(m_p->prompt.dialogs.last().kind, QStringLiteral("save"));
    QCOMPARE(m_p->prompt.dialogs.last().filter, QStringLiteral("*.ZAF"));
    QCOMPARE(fileBytes(out), expected.bytes);
}

void TestZafWorkspace::zafCancelledSaveIsSilent()
{
    openProject();
    add({ QStringLiteral("1.png") });
    // Cancelling the save dialog gives no message at all.
    m_p->prompt.answer(QString());
    m_p->ws.getZAF();
    QVERIFY(m_p->prompt.messages.isEmpty());
    QCOMPARE(dialogKinds(m_p->prompt).last(), QStringLiteral("save"));
}

void TestZafWorkspace::zafWriteFailureWarns_data()
{
    addUnwritableRows();
}

void TestZafWorkspace::zafWriteFailureWarns()
{
    // The rows from addUnwritableRows name the ways the destination is made unwritable.
    QFETCH(Unwritable, destination);
    openProject();
    add({ QStringLiteral("1.png") });
    const QString folder = m_p->dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    UnwritableDestination target(destination, folder, QStringLiteral("out.ZAF"));
    const QString out = target.path();
    m_p->prompt.answer(out);
    // Where the destination cannot be blocked on this system, the row is skipped.
    if (!target.block())
        QSKIP(UnwritableDestination::cannotBlock);
    m_p->ws.getZAF();
    // Unblocked before any check, because a failing QCOMPARE returns at once and would leave the
    // destination blocked.
    target.unblock();
    QCOMPARE(m_p->prompt.messages.size(), 1);
    const ScriptedPrompt::Message message = m_p->prompt.messages[0];
    QCOMPARE(message.kind, QStringLiteral("warning"));
    QCOMPARE(message.title, QStringLiteral("警告"));
    QVERIFY2(message.text.startsWith(
                 QStringLiteral("无法写入文件 %1:\n").arg(QDir::toNativeSeparators(out))),
        qPrintable(message.text));
    QVERIFY(!messages(m_p->prompt).join('\n').contains(kDone));
    // The failed write leaves the destination exactly as it was.
    QCOMPARE(target.changes(), QString());
}

void TestZafWorkspace::zafRefusalNamesFontImage()
{
    openProject();
    add({ QStringLiteral("1.png") });
    writeProgressiveJpeg(source(QStringLiteral("7.jpg")));
    // The progressive JPEG is accepted when added and stored as 7.jpg.
    add({ QStringLiteral("7.jpg") });
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 1, 7 }));
    m_p->ws.getZAF();
    const QString stored = QDir::toNativeSeparators(m_p->ws.imagePath + QStringLiteral("/7.jpg"));
    // The export refuses it with one warning naming font image 7 and its stored path, before any
    // save dialog.
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "warning|警告|第7张图片（" + stored
            + "）：缺少基线帧标记 FF C0（渐进式或损坏的JPEG图片）" }));
    QVERIFY(!dialogKinds(m_p->prompt).contains(QStringLiteral("save")));
}

// Creates the application and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestZafWorkspace)
#include "tst_zafworkspace.moc"
