/*
 * Checks an icon-font project before generation and collects every finding instead of stopping at
 * the first. checkZafProject limits the number of font images, then runs one FontImageCheck per
 * image in ascending number. Each check reads the picture (whole, or only its header, depending on
 * `reading`), then the image's settings, then each character, then shared keys and overlaps,
 * appending to one shared Findings list. Characters are numbered by their order among the
 * non-group shapes of the stacked records, and findings name them by those numbers.
 */
#include "zafcheck.h"

#include <cmath>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "characterconflicts.h"
#include "filebytes.h"
#include "jpegencoder.h"
#include "jpegrestore.h"
#include "picturepath.h"
#include "shapestack.h"
#include "zafwriter.h"

namespace {

// More font images than this give one error for the whole project; every image is still checked.
constexpr int kMaxFontImages = 1020;
constexpr int kPictureLengthLimit = 1 << 24; // three bytes in the descriptor
constexpr int kScanOffsetLimit = 1 << 16; // two bytes in the descriptor

class FontImageCheck
{
public:
    FontImageCheck(const FontImageRecord &image, const QString &file, PictureReading reading,
        Findings *findings)
        : m_image(image)
        , m_file(file)
        , m_reading(reading)
        , m_findings(findings)
        , m_stack(stackShapes(image.characters))
    {
        // m_shapeAt maps stack positions back to character numbers, so the stack positions
        // overlappingShapes returns can be named as characters.
        m_shapeAt.fill(-1, m_stack.size());
        for (int i = 0; i < m_stack.size(); ++i) {
            if (!m_stack[i].shape->isGroup()) {
                m_shapeAt[i] = m_shapes.size();
                m_shapes.append(i);
            }
        }
    }

    void run()
    {
        // This order fixes the order of the findings: picture, settings, characters, keys, then
        // overlaps.
        readPicture();
        settings();
        for (int i = 0; i < m_shapes.size(); ++i)
            character(i);
        keys();
        overlaps();
    }

private:
    QString where() const { return QStringLiteral("font image %1").arg(m_image.number); }
    QString place(int shape) const
    {
        const QPointF position = canvasPosition(placed(shape));
        return QStringLiteral("(%1, %2)").arg(position.x()).arg(position.y());
    }
    const PlacedShape &placed(int shape) const { return m_stack.at(m_shapes.at(shape)); }
    int key(int shape) const { return int(placed(shape).shape->fields.value(0)); }
    QString characterWhere(int shape) const
    {
        // Example: font image 3 with key 0x41 at (10, 20) reads "font image 3, character 0x41 at
        // (10, 20)"; keys below 0x10 get a leading zero.
        return where()
            + QStringLiteral(", character 0x%1 at %2")
                  .arg(key(shape), 2, 16, QLatin1Char('0'))
                  .arg(place(shape));
    }

    // Every finding carries the project file and the font number as its group; `shapes` holds
    // character numbers, not stack positions.
    void add(Finding::Severity severity, const QString &where, const QString &message,
        const QVector<int> &shapes = {})
    {
        Finding finding;
        finding.severity = severity;
        finding.file = m_file;
        finding.where = where;
        finding.message = message;
        finding.group = m_image.number;
        finding.shapes = shapes;
        m_findings->append(finding);
    }

    QString pictureName() const { return m_image.file.filePath(); }

    void readPicture()
    {
        // Named as the project file names it: that is the name the user can look for.
        if (!m_image.storedFile.isEmpty() && !m_image.file.exists()) {
            add(Finding::Error, where(), missingPictureText(m_image.storedFile));
            // With the picture missing there is nothing to read, so no other picture finding
            // follows.
            return;
        }
        // WholePictures reads and prepares the file as the writer would; otherwise only the header
        // and the file size are looked at.
        if (m_reading == PictureReading::WholePictures)
            picture();
        else
            pictureHeader();
    }

    void picture()
    {
        QByteArray bytes;
        QString error;
        if (!readWholeFile(m_image.file.absoluteFilePath(), &bytes, &error)) {
            add(Finding::Error, where(),
                QStringLiteral("cannot read picture '%1': %2").arg(pictureName(), error));
            return;
        }
        // Any problem getJpg reports ends the picture check, because the length limits below need
        // the lengths it returns.
        const PreparedJpeg prepared = getJpg(bytes, 0, m_image.encryptionKey);
        if (prepared.problem != ZafProblem::None) {
            add(Finding::Error, where(),
                QStringLiteral("picture '%1': %2")
                    .arg(pictureName(), zafJpegProblemText(prepared.problem)));
            return;
        }
        // The two limits are checked and reported independently, so one picture can give two
        // errors.
        if (prepared.fileLen >= kPictureLengthLimit)
            add(Finding::Error, where(),
                QStringLiteral("picture '%1' takes %2 bytes in the file, which holds less than "
                               "16 MiB per picture")
                    .arg(pictureName())
                    .arg(prepared.fileLen));
        if (prepared.fileHeadLen >= kScanOffsetLimit)
            add(Finding::Error, where(),
                QStringLiteral("picture '%1' starts its scan data at byte %2, the file holds "
                               "less than 64 KiB")
                    .arg(pictureName())
                    .arg(prepared.fileHeadLen));
        // Decoding is tried on the stored bytes, not the prepared ones; a failure is only a
        // warning, and the later checks still run.
        if (QImage::fromData(bytes).isNull())
            noDecoding();
        // A scrambled table that happens to hold FF C4 is scrambled again from there on,
        // into the picture data, where 0x00 and 0xFF come out alike.
        const int key = m_image.encryptionKey & 0xFF;
        // The prepared bytes are restored with the key's low byte, as the file keeps it, to see
        // whether they come back readable.
        const RestoredJpeg restored
            = restorePreparedJpeg(prepared.bytes, prepared.fileHeadLen, key);
        if (!restored.ok())
            add(Finding::Warning, where(),
                QStringLiteral("with the encryption key 0x%1, picture '%2' is scrambled past its "
                               "Huffman tables and cannot be read back from the file; another "
                               "key avoids that")
                    .arg(key, 2, 16, QLatin1Char('0'))
                    .arg(pictureName()));
        // The limit is compared with the size of the stored file, not with the prepared length.
        if (bytes.size() > glyphSizeLimit)
            tooLarge(bytes.size());
    }

    void pictureHeader()
    {
        const QString path = m_image.file.absoluteFilePath();
        // A missing file gives no finding here; a missing file that the project named was already
        // reported by readPicture.
        if (!QFileInfo::exists(path))
            return;
        QImageReader reader(path);
        // An unreadable or empty header gets one warning, and the size check still runs.
        if (!reader.canRead() || !reader.size().isValid() || reader.size().isEmpty())
            noDecoding();
        const qint64 size = QFileInfo(path).size();
        if (size > glyphSizeLimit)
            tooLarge(size);
    }

    void noDecoding()
    {
        add(Finding::Warning, where(),
            QStringLiteral("picture '%1' cannot be decoded: the module shows no glyphs of it")
                .arg(pictureName()));
    }

    void tooLarge(qint64 size)
    {
        add(Finding::Warning, where(),
            QStringLiteral("picture '%1' holds %2 bytes, more than the %3 a picture may hold on "
                           "the module")
                .arg(pictureName())
                .arg(size)
                .arg(glyphSizeLimit));
    }

    void settings()
    {
        const int key = m_image.encryptionKey;
        // Example: key 300 is out of range, and the message shows its low byte, 300 & 0xFF = 44,
        // as 0x2c.
        if (key < 0 || key > 0xFF)
            add(Finding::Warning, where(),
                QStringLiteral("the encryption key %1 is not between 0 and 255; the file keeps "
                               "0x%2")
                    .arg(key)
                    .arg(key & 0xFF, 2, 16, QLatin1Char('0')));
        const int filter = m_image.filter;
        // The filter is allowed 0 to 63 (0x3F); as with the key, the message shows the low byte.
        if (filter < 0 || filter > 0x3F)
            add(Finding::Warning, where(),
                QStringLiteral("the filter strength %1 is not between 0 and 63; the file keeps "
                               "0x%2")
                    .arg(filter)
                    .arg(filter & 0xFF, 2, 16, QLatin1Char('0')));
    }

    void character(int shape)
    {
        const ShapeRecord *box = placed(shape).shape;
        const QString here = characterWhere(shape);
        // The writer takes only characters at the top level.
        if (placed(shape).isMember()) {
            add(Finding::Warning, here, QStringLiteral("it is in a group: the file leaves it out"),
                { shape });
            return;
        }
        // A key outside 0 to 0xFF skips the remaining checks here, but the character still takes
        // part in keys() and overlaps().
        if (key(shape) < 0 || key(shape) > 0xFF) {
            add(Finding::Warning, here,
                QStringLiteral("its key is beyond FF: the file leaves it out"), { shape });
            return;
        }
        // Sizes and positions are cut to whole pixels toward zero; a width of 0.9 becomes 0, and
        // the character holds no pixel.
        const double width = std::trunc(box->width);
        const double height = std::trunc(box->height);
        if (width <= 0 || height <= 0) {
            add(Finding::Warning, here,
                QStringLiteral("its size %1 x %2 holds no pixel").arg(box->width).arg(box->height),
                { shape });
            return;
        }
        const int pictureWidth = m_image.pictureSize.width();
        const int pictureHeight = m_image.pictureSize.height();
        // With no known picture size there is nothing to compare with, so the bounds check is
        // skipped.
        if (pictureWidth <= 0 || pictureHeight <= 0)
            return;
        const QPointF position = canvasPosition(placed(shape));
        const QRectF cell(std::trunc(position.x()), std::trunc(position.y()), width, height);
        const QRectF picture(0, 0, pictureWidth, pictureHeight);
        // Example: on a 100 x 50 picture, a 20 x 20 cell at (90, 10) intersects the picture but is
        // not inside it, so it "reaches outside"; at (120, 10), all its pixels "lie outside".
        if (picture.contains(cell))
            return;
        add(Finding::Warning, here,
            QStringLiteral("%1 %2 x %3 pixels %4 its picture of %5 x %6")
                .arg(cell.intersects(picture) ? QStringLiteral("its") : QStringLiteral("all its"))
                .arg(width)
                .arg(height)
                .arg(cell.intersects(picture) ? QStringLiteral("reach outside")
                                              : QStringLiteral("lie outside"))
                .arg(pictureWidth)
                .arg(pictureHeight),
            { shape });
    }

    // Every later character with the key of an earlier one, named against the first.
    void keys()
    {
        // Maps each key to the first character that had it. Example: keys 0x41, 0x42, 0x41, 0x41
        // give two errors, for the pairs (0, 2) and (0, 3).
        QHash<int, int> first;
        for (int i = 0; i < m_shapes.size(); ++i) {
            const auto known = first.constFind(key(i));
            if (known == first.constEnd()) {
                first.insert(key(i), i);
                continue;
            }
            add(Finding::Error, where(),
                QStringLiteral("the characters at %1 and %2 both have the key 0x%3")
                    .arg(place(*known), place(i))
                    .arg(key(i), 2, 16, QLatin1Char('0')),
                { *known, i });
        }
    }

    void overlaps()
    {
        // overlappingShapes returns stack positions of non-group shapes only, so m_shapeAt never
        // yields -1 here.
        for (const QPair<int, int> &pair : overlappingShapes(m_stack)) {
            const int i = m_shapeAt.at(pair.first);
            const int j = m_shapeAt.at(pair.second);
            add(Finding::Error, where(),
                QStringLiteral("the characters at %1 and %2 overlap").arg(place(i), place(j)),
                { i, j });
        }
    }

    // A reference into the caller's map; each check runs at once and is not kept.
    const FontImageRecord &m_image;
    QString m_file;
    PictureReading m_reading;
    Findings *m_findings;
    ShapeStack m_stack;
    QVector<int> m_shapes; // the characters' places in the stack: shapes, not groups
    QVector<int> m_shapeAt; // the character at each place of the stack; -1 for a group
};

} // namespace

Findings checkZafProject(
    const FontImageRecords &images, const QString &file, PictureReading reading)
{
    Findings findings;
    // The count is checked once for the whole project and names no place in it.
    if (images.size() > size_t(kMaxFontImages)) {
        Finding finding;
        finding.severity = Finding::Error;
        finding.file = file;
        finding.message = QStringLiteral("%1 font images, an icon-font file holds at most %2")
                              .arg(images.size())
                              .arg(kMaxFontImages);
        findings.append(finding);
    }
    for (const auto &entry : images)
        FontImageCheck(entry.second, file, reading, &findings).run();
    return findings;
}
