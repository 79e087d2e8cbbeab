#include "standardfont.h"

#include "filebytes.h"
#include "programrun.h"
#include "qt5glyphreference.h"
#include "validation.h"
#include "zaffixtures.h"
#include "zafworkspace.h"

#include <QDir>
#include <QFile>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#ifdef LUMO_QT5_GLYPH_REFERENCE
Q_CONSTRUCTOR_FUNCTION(pinFontConfiguration)
#endif

namespace {

const QString kGenerated = QStringLiteral("information|提示|字体生成成功");

QFont testFont()
{
    return QFont(QStringLiteral("WenQuanYi Micro Hei"), 12);
}

// The brightest grey value inside `rect` of `picture`.
int brightest(const QImage &picture, const QRect &rect)
{
    int best = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            best = qMax(best, qGray(picture.pixel(x, y)));
    }
    return best;
}

// The words of a tag for style bits 1 (bold) and 2 (italic).
const char *styleWords(int style)
{
    static const char *const words[] = { "", "bold ", "italic ", "bold italic " };
    return words[style & 3];
}

#ifdef LUMO_QT5_GLYPH_REFERENCE
// The picture as Qt 5 itself draws it: the cell from Qt's font metrics, each character
// drawn as text at the top left of its cell.
QImage qtDrawnPicture(const QFont &font, const QColor &colour)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (char c = '!'; c <= '~'; ++c)
        widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    const QSize cell((widest + 3) & ~3, (metrics.height() + 3) & ~3);
    QImage picture(cell * kStandardGridColumns, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(colour);
    for (int code = kFirstStandardChar; code <= kLastStandardChar; ++code)
        painter.drawText(
            standardCell(code, cell), Qt::AlignTop | Qt::AlignLeft, QString(QChar(code)));
    return picture;
}
#endif

// Every picture of charactersAsQt5DrewThem, one "tag digest" line each, as the test program
// wrote them when run under `environment`.
QByteArray pictureDigests(const QProcessEnvironment &environment)
{
    QTemporaryDir folder;
    const QString digests = folder.filePath(QStringLiteral("digests"));
    QProcessEnvironment desktop = environment;
    desktop.insert(QStringLiteral("LUMO_DESKTOP_UNDER_TEST"), QStringLiteral("1"));
    desktop.insert(QStringLiteral("LUMO_PICTURE_DIGESTS"), digests);
    const ProgramRun run = runProgram(QCoreApplication::applicationFilePath(),
        { QStringLiteral("charactersAsQt5DrewThem") }, folder.path(), desktop);
    if (run.exitCode != 0)
        return "the test program failed: " + run.out + run.err;
    QByteArray lines;
    QString error;
    readWholeFile(digests, &lines, &error);
    return lines;
}

} // namespace

class TestStandardFont : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nextNumber_data();
    void nextNumber();
    void cells_data();
    void cells();
    void cellSizeRoundsUpToFour();
    void charactersAsQt5DrewThem_data();
    void charactersAsQt5DrewThem();
    void samePicturesOnEveryDesktop_data();
    void samePicturesOnEveryDesktop();
    void commandAddsFontImage();
    void fontImagePassesChecksAndBuilds();
    void cancelledDialogsCreateNothing_data();
    void cancelledDialogsCreateNothing();
    void numbersUsedUpRefused();
    void failedPictureAddsNothing();

private:
    // Runs the command with a font and a colour answered.
    void runCommand(const QColor &colour = Qt::white);

    QScopedPointer<ZafTestProject> m_p;
    QByteArray m_debianDigests; // every picture's digest under Debian's font settings
};

void TestStandardFont::init()
{
    m_p.reset(new ZafTestProject);
}

void TestStandardFont::cleanup()
{
    m_p.reset();
}

void TestStandardFont::runCommand(const QColor &colour)
{
    m_p->prompt.answer(testFont());
    m_p->prompt.answer(colour);
    m_p->ws.getStandardFont();
}

void TestStandardFont::nextNumber_data()
{
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<int>("number");
    QTest::newRow("empty project") << QStringList() << 0;
    QTest::newRow("3 and 7") << QStringList({ "3.png", "7.png" }) << 8;
    QTest::newRow("highest possible") << QStringList({ "65534.png" }) << 65535;
}

void TestStandardFont::nextNumber()
{
    QFETCH(QStringList, pictures);
    QFETCH(int, number);
    m_p->open();
    if (!pictures.isEmpty())
        m_p->add(pictures);
    QCOMPARE(getFileName(m_p->ws.fontImages), QString::number(number) + QStringLiteral(".jpg"));
    runCommand();
    QVERIFY(m_p->ws.fontImages.count(number));
    const FontImage &image = *m_p->ws.fontImages.at(number);
    QVERIFY(image.isStdFont);
    QCOMPARE(image.file.absoluteFilePath(),
        m_p->ws.imagePath + QLatin1Char('/') + QString::number(number) + QStringLiteral(".jpg"));
    QVERIFY(image.file.exists());
}

void TestStandardFont::cells_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRect>("cell");
    const QSize size(16, 20);
    QTest::newRow("space") << 32 << QRect(0, 0, 16, 20);
    QTest::newRow("end of first row") << 41 << QRect(144, 0, 16, 20);
    QTest::newRow("A") << 65 << QRect(48, 60, 16, 20);
    QTest::newRow("tilde, last") << 126 << QRect(64, 180, 16, 20);
}

void TestStandardFont::cells()
{
    QFETCH(int, code);
    QFETCH(QRect, cell);
    QCOMPARE(standardCell(code, QSize(16, 20)), cell);
}

void TestStandardFont::cellSizeRoundsUpToFour()
{
    const QFont font = testFont();
    const QFontMetrics metrics(font);
    int widest = 0;
    for (char c = '!'; c <= '~'; ++c)
        widest = qMax(widest, metrics.horizontalAdvance(QLatin1Char(c)));
    const QSize cell = cellPixelSize(font);
    QCOMPARE(cell.width() % 4, 0);
    QCOMPARE(cell.height() % 4, 0);
    QVERIFY(cell.width() >= widest && cell.width() < widest + 4);
    QVERIFY(cell.height() >= metrics.height() && cell.height() < metrics.height() + 4);
}

void TestStandardFont::charactersAsQt5DrewThem_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("WenQuanYi Micro Hei 12 pt") << testFont() << QColor(Qt::yellow);
    QFont dejaVu(QStringLiteral("DejaVu Sans"));
    dejaVu.setPixelSize(16);
    QTest::newRow("DejaVu Sans 16 px, amber") << dejaVu << QColor(250, 200, 40);
    dejaVu.setPixelSize(7);
    QTest::newRow("DejaVu Sans 7 px") << dejaVu << QColor(Qt::white);
    // Regular, bold, italic and bold italic faces from the small sizes to the largest Qt
    // draws from its glyph cache, then filled as outlines beyond it; in pixels and in points.
    QVector<int> sizes;
    for (int pixels = 6; pixels <= 64; pixels += 5)
        sizes.append(pixels);
    sizes << 64 << 65 << 82 << 97 << 128;
    for (const char *family : { "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono" }) {
        for (int style = 0; style < 4; ++style) {
            for (int pixels : sizes) {
                QFont font { QString::fromLatin1(family) };
                font.setPixelSize(pixels);
                font.setBold(style & 1);
                font.setItalic(style & 2);
                QTest::addRow("%s %s%d px", family, styleWords(style), pixels)
                    << font << QColor(200, 120, 255);
            }
        }
    }
    for (int points = 6; points <= 30; points += 3)
        QTest::addRow("DejaVu Sans %d pt", points)
            << QFont(QStringLiteral("DejaVu Sans"), points) << QColor(Qt::white);
    // Bold and italic made up from a family's only face: thickened below 64 px, slanted
    // at every size, and measured otherwise for the cell's clipping.
    for (int style = 1; style < 4; ++style) {
        for (int pixels : { 7, 12, 30, 63, 64, 65, 97 }) {
            QFont madeUp(QStringLiteral("WenQuanYi Micro Hei"));
            madeUp.setPixelSize(pixels);
            madeUp.setBold(style & 1);
            madeUp.setItalic(style & 2);
            QTest::addRow("WenQuanYi Micro Hei made %s%d px", styleWords(style), pixels)
                << madeUp << QColor(255, 255, 255);
        }
    }
    // Weights other than regular and bold: Qt draws the nearest face, made bold from the
    // bold weight up when the face is lighter.
    const QVector<QPair<QFont::Weight, const char *>> weights {
        { QFont::ExtraLight, "extra light" },
        { QFont::Light, "light" },
        { QFont::DemiBold, "demibold" },
        { QFont::Black, "black" },
    };
    for (const char *family : { "DejaVu Sans", "WenQuanYi Micro Hei" }) {
        for (const auto &weight : weights) {
            QFont font { QString::fromLatin1(family) };
            font.setPixelSize(23);
            font.setWeight(weight.first);
            QTest::addRow("%s %s 23 px", family, weight.second) << font << QColor(Qt::white);
        }
    }
    // CFF outlines, whose stems Qt 5 darkened and whose glyphs it blended gamma-corrected.
    const struct
    {
        const char *family;
        int style;
        int pixels;
    } cff[] = { { "C059", 0, 16 }, { "C059", 3, 30 }, { "P052", 2, 64 }, { "P052", 2, 90 },
        { "URW Gothic", 0, 23 }, { "URW Gothic", 1, 23 }, { "URW Gothic", 1, 12 } };
    for (const auto &face : cff) {
        QFont font { QString::fromLatin1(face.family) };
        font.setPixelSize(face.pixels);
        font.setBold(face.style & 1);
        font.setItalic(face.style & 2);
        QTest::addRow("%s %s%d px", face.family, styleWords(face.style), face.pixels)
            << font << QColor(250, 200, 40);
    }
    // A family installed in two formats, fontconfig naming the OpenType file first and Qt
    // drawing the Type 1 one; and the second face of a collection.
    for (int pixels : { 30, 70 }) {
        QFont nimbus(QStringLiteral("Nimbus Sans"));
        nimbus.setPixelSize(pixels);
        QTest::addRow("Nimbus Sans %d px", pixels) << nimbus << QColor(Qt::white);
    }
    QFont second(QStringLiteral("WenQuanYi Micro Hei Mono"));
    second.setPixelSize(16);
    QTest::newRow("WenQuanYi Micro Hei Mono 16 px") << second << QColor(Qt::white);
    second.setBold(true);
    QTest::newRow("WenQuanYi Micro Hei Mono made bold 16 px") << second << QColor(Qt::white);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(40);
    // Each character wider than its cell by design: drawn clipped to the cell.
    QTest::newRow("DejaVu Sans Mono 40 px") << mono << QColor(40, 250, 200);
}

// The picture's bytes go into the ZAF file: it is drawn by the glyph raster, as Qt 5 drew
// it under Debian's default settings, in Qt 5's cell.
void TestStandardFont::charactersAsQt5DrewThem()
{
    QFETCH(QFont, font);
    QFETCH(QColor, colour);
    const QImage picture = standardFontPicture(font, colour);
    const QSize cell = cellPixelSize(font);
    QCOMPARE(picture.size(), cell * 10);
#ifdef LUMO_QT5_GLYPH_REFERENCE
    if (!qEnvironmentVariableIsSet("LUMO_DESKTOP_UNDER_TEST"))
        QVERIFY(picture == qtDrawnPicture(font, colour));
#endif
    // As the Qt 5 build draws them; the Qt 6 build must draw the very same: glyphs Qt 5
    // cached and glyphs it filled as outlines, styles it made up, weights between, CFF
    // outlines, and a face fontconfig does not name first.
    static const QHash<QByteArray, QByteArray> pinned {
        { "DejaVu Sans 16 px, amber", "3af96acaaa307d0456ce1645f992b42c" },
        { "DejaVu Sans bold italic 65 px", "fa4138fedb83ff91dccbc73444ea6a44" },
        { "DejaVu Serif italic 97 px", "1d361ac57455485a50df577936ba6d75" },
        { "DejaVu Sans Mono bold italic 128 px", "7dacf1e8c4b0a2afca34dcd1280c33c4" },
        { "WenQuanYi Micro Hei made bold 12 px", "1f7d075452ceeee1b9809c560807ab6e" },
        { "WenQuanYi Micro Hei made italic 97 px", "a7cf822fc87d8c82a3a77f0a0234d37a" },
        { "WenQuanYi Micro Hei made bold italic 30 px", "c3990f8be6518bfb2c3b0ac92f727073" },
        { "WenQuanYi Micro Hei Mono made bold 16 px", "570d5c40339f395bb47f4f27b41f424b" },
        { "Nimbus Sans 30 px", "dc9468d01298a128c7ac3e2195e60189" },
        { "DejaVu Sans extra light 23 px", "73d3cd22ca9cce19a10f5dc77c14a688" },
        { "WenQuanYi Micro Hei black 23 px", "64a38e44c4f4548280d7ada455b52fdf" },
        { "C059 bold italic 30 px", "cf7ce6e16d0d92b86418b91f34967420" },
        { "URW Gothic bold 12 px", "7d3514a80dc9cb75413c2bfea68dec42" },
        { "P052 italic 90 px", "3a5a349ded8ae76e02461f3cf8e69ce2" },
    };
    const QByteArray pixels(
        reinterpret_cast<const char *>(picture.constBits()), int(picture.sizeInBytes()));
    const QByteArray digest = QCryptographicHash::hash(pixels, QCryptographicHash::Md5).toHex();
#ifdef Q_OS_WIN
    // On Linux Qt draws these two from the families' Type 1 files, which Windows does not
    // install beside their OpenType ones.
    const QByteArray tag = QTest::currentDataTag();
    if (tag == "Nimbus Sans 30 px" || tag == "P052 italic 90 px")
        QSKIP("Linux draws this face from its Type 1 file, which Windows does not install");
#endif
    if (pinned.contains(QTest::currentDataTag()))
        QCOMPARE(digest, pinned.value(QTest::currentDataTag()));
    const QString digests = qEnvironmentVariable("LUMO_PICTURE_DIGESTS");
    if (!digests.isEmpty()) {
        QFile out(digests);
        QVERIFY(out.open(QIODevice::Append));
        out.write(QTest::currentDataTag() + QByteArray(" ") + digest + '\n');
    }
}

void TestStandardFont::samePicturesOnEveryDesktop_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::newRow("full hinting") << "FONTCONFIG_FILE" << LUMO_FONTCONFIG_DATA "/hintfull.conf";
    QTest::newRow("scaled twice") << "QT_SCALE_FACTOR"
                                  << "2";
}

// The desktop's font settings and its scale, which change Qt's own drawing, change no
// picture: each is drawn by the glyph raster.
void TestStandardFont::samePicturesOnEveryDesktop()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QProcessEnvironment debian = QProcessEnvironment::systemEnvironment();
    debian.insert(QStringLiteral("FONTCONFIG_FILE"), LUMO_FONTCONFIG_DATA "/debian-default.conf");
    QProcessEnvironment desktop = debian;
    desktop.insert(variable, value);
    // The pictures under Debian's settings are the same for every row: drawn once.
    if (m_debianDigests.isEmpty())
        m_debianDigests = pictureDigests(debian);
    const QByteArray &expected = m_debianDigests;
    QVERIFY2(expected.count('\n') > 200, expected.constData());
    QCOMPARE(pictureDigests(desktop), expected);
}

void TestStandardFont::commandAddsFontImage()
{
    m_p->open();
    runCommand(Qt::yellow);
    QCOMPARE(messages(m_p->prompt), QStringList({ kGenerated }));
    QCOMPARE(dialogKinds(m_p->prompt), QStringList({ "directory", "font", "color" }));
    QCOMPARE(m_p->prompt.dialogs[1].caption, QString());
    QCOMPARE(m_p->prompt.dialogs[2].caption, QStringLiteral("选择字体颜色"));

    const FontImage &image = *m_p->ws.fontImages.at(0);
    QCOMPARE(image.font.family(), testFont().family());
    QCOMPARE(image.scene->encryptionKey, 1);
    QCOMPARE(image.scene->filter, 32);
    const QSize cell = cellPixelSize(testFont());
    const QImage picture(image.file.absoluteFilePath());
    QCOMPARE(picture.size(), cell * 10);
    QCOMPARE(image.scene->sceneRect(), QRectF(QPointF(), QSizeF(cell * 10)));
    // The character is drawn in the chosen colour, the space cell stays black.
    QVERIFY(brightest(picture, standardCell('A', cell)) > 150);
    QVERIFY(brightest(picture, standardCell(' ', cell)) < 40);

    const QVector<ZafChar> chars = ZafWorkspace::sceneChars(image.scene);
    QCOMPARE(chars.size(), 95);
    for (const ZafChar &c : chars) {
        const QRect expected = standardCell(c.asc, cell);
        QCOMPARE(QRectF(c.x, c.y, c.width, c.height), QRectF(expected));
        QCOMPARE(QPointF(c.rcX, c.rcY), QPointF(cell.width() / 2.0, cell.height() / 2.0));
    }
    QByteArray lut = ZafWorkspace::getLut(image.scene);
    QCOMPARE(lut.mid(12 * 0x1F, 12), QByteArray(12, char(0xFF)));
    QCOMPARE(lut.mid(12 * 0x7F, 12), QByteArray(12, char(0xFF)));
    QVERIFY(lut.mid(12 * 0x20, 12) != QByteArray(12, char(0xFF)));
}

void TestStandardFont::fontImagePassesChecksAndBuilds()
{
    m_p->open();
    runCommand();
    QVERIFY(!findKeyConflict(m_p->ws.fontImages).isValid());
    QVERIFY(!findOverlapConflict(m_p->ws.fontImages).isValid());
    const ZafResult result = buildZaf(ZafWorkspace::writerInputs(m_p->ws.fontImages));
    QVERIFY2(result.ok(), qPrintable(zafRefusalText(result.refusal)));
}

void TestStandardFont::cancelledDialogsCreateNothing_data()
{
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("folder") << QVariantList({ QString() }) << QStringList({ "directory" });
    QTest::newRow("font") << QVariantList({ QString("project"), QVariant() })
                          << QStringList({ "directory", "font" });
    QTest::newRow("colour") << QVariantList({ QString("project"), testFont(), QVariant() })
                            << QStringList({ "directory", "font", "color" });
}

void TestStandardFont::cancelledDialogsCreateNothing()
{
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, dialogs);
    for (const QVariant &answer : answers)
        m_p->prompt.answer(answer.toString() == QLatin1String("project") ? m_p->project : answer);
    m_p->ws.getStandardFont();
    QCOMPARE(dialogKinds(m_p->prompt), dialogs);
    QVERIFY(m_p->ws.fontImages.empty());
    QVERIFY(m_p->prompt.messages.isEmpty());
    QVERIFY(!QFile::exists(m_p->project + QStringLiteral("/images/0.jpg")));
}

void TestStandardFont::numbersUsedUpRefused()
{
    m_p->open();
    m_p->add({ QStringLiteral("65535.png") });
    m_p->prompt.dialogs.clear();
    m_p->ws.getStandardFont();
    QCOMPARE(messages(m_p->prompt),
        QStringList({ "warning|提示|字体编号已用到65535，无法再添加标准字体" }));
    QVERIFY(m_p->prompt.dialogs.isEmpty());
    QCOMPARE(numbers(m_p->ws.fontImages), QList<int>({ 65535 }));
}

void TestStandardFont::failedPictureAddsNothing()
{
    m_p->open();
    // A file where the picture folder should be: no picture can be stored.
    QVERIFY(QDir(m_p->ws.imagePath).removeRecursively());
    QString error;
    QVERIFY(writeWholeFile(m_p->ws.imagePath, "not a folder", &error));
    runCommand();
    QCOMPARE(messages(m_p->prompt), QStringList({ "warning|提示|字体生成失败" }));
    QVERIFY(m_p->ws.fontImages.empty());
}

QTEST_MAIN(TestStandardFont)
#include "tst_standardfont.moc"
