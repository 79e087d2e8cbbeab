// Pictures as users add them. `lumo jpeg` against ImageMagick's size targeting
// (`convert IN -define jpeg:extent=255999b OUT`) on the same pictures in the same run, both
// whole commands from start to end; lumo's answer is checked against the plain quality loop.
// Then a hundred pictures added to a project at once, against the sum of their conversions
// one by one on one core, divided by the cores, and how adding grows with the count.

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "benchpictures.h"
#include "benchsupport.h"
#include "filebytes.h"
#include "glyphencoder.h"
#include "jpegencoder.h"
#include "zafworkspace.h"

namespace {

using bench::PictureKind;

double commandMs(const QString &program, const QStringList &arguments, int repeats)
{
    return bench::bestMilliseconds(repeats, [&] {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        process.waitForFinished(-1);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            std::fprintf(stderr, "picture_bench: %s failed\n", qPrintable(program));
    });
}

QString imageMagick()
{
    // The real program, not a wrapper placed before it on the path.
    if (QFileInfo(QStringLiteral("/usr/bin/convert")).isExecutable())
        return QStringLiteral("/usr/bin/convert");
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

// The plain loop's JPEG of a picture file, prepared as the tool prepares it.
QByteArray plainLoopJpeg(const QString &path)
{
    const QImage picture(path);
    QImage flat(picture.size(), QImage::Format_ARGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, picture);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    flat.save(&buffer, "bmp", 100);
    BmpPixels pixels;
    QString error;
    readBmp24(bmp, &pixels, &error);
    return plainQualityLoop(pixels).jpeg;
}

void againstImageMagick(const QString &convert, const QString &output)
{
    struct Case
    {
        PictureKind kind;
        int width;
        int height;
    };
    for (const Case &c : { Case { PictureKind::Noise, 1920, 1080 },
             Case { PictureKind::Photo, 1920, 1080 }, Case { PictureKind::Sheet, 1920, 1080 },
             Case { PictureKind::Photo, 3840, 2160 }, Case { PictureKind::Noise, 3840, 2160 } }) {
        const QString picture = bench::benchPicturePath(c.kind, c.width, c.height, 1);
        const QByteArray name = QByteArray("lumo_jpeg_") + bench::kindName(c.kind) + '_'
            + QByteArray::number(c.width) + 'x' + QByteArray::number(c.height);
        const QString ours = output + QStringLiteral("/lumo.jpg");
        const double lumoMs = commandMs(
            QStringLiteral(LUMO_BINARY), { QStringLiteral("jpeg"), picture, "-o", ours }, 3);
        const double magickMs = commandMs(convert,
            { picture, "-define", "jpeg:extent=255999b", output + QStringLiteral("/magick.jpg") },
            3);
        QByteArray written;
        QString error;
        const bool same
            = readWholeFile(ours, &written, &error) && written == plainLoopJpeg(picture);
        bench::print((name + "_ms").constData(), lumoMs, "ms");
        bench::print((name + "_imagemagick_ms").constData(), magickMs, "ms(reference)");
        bench::print((name + "_ratio").constData(), lumoMs / magickMs, "x_reference(target<=1.2)");
        bench::print((name + "_same").constData(), same ? 1 : 0, "(1=plain_loop_bytes)");
        if (!same)
            std::fprintf(
                stderr, "picture_bench: %s differs from the plain loop\n", name.constData());
    }
}

// A hundred pictures of 1920 x 1080: ten different ones, each under ten numbers.
QStringList hundredPictures()
{
    const QString folder = bench::dataFolder(QStringLiteral("hundred"));
    QStringList files;
    for (int number = 1; number <= 100; ++number) {
        const int variant = (number - 1) % 10;
        const PictureKind kind = variant < 6 ? PictureKind::Photo
            : variant < 8                    ? PictureKind::Noise
                                             : PictureKind::Sheet;
        const QString file = folder + QStringLiteral("/%1.png").arg(number);
        if (!QFileInfo::exists(file))
            QFile::copy(bench::benchPicturePath(kind, 1920, 1080, variant + 1), file);
        files.append(file);
    }
    return files;
}

// Adds `files` to a new project as the add-pictures command does.
double addingMs(const QStringList &files)
{
    QTemporaryDir project;
    auto *workspace = new ZafWorkspace;
    workspace->loadProPath(project.path());
    QElapsedTimer timer;
    timer.start();
    workspace->addPictures(files);
    const double ms = bench::elapsedMs(timer);
    if (workspace->fontImages.size() != size_t(files.size()))
        std::fprintf(stderr, "picture_bench: %d of %d pictures added\n",
            int(workspace->fontImages.size()), int(files.size()));
    QCoreApplication::processEvents();
    delete workspace;
    return ms;
}

void manyPictures()
{
    const QStringList files = hundredPictures();
    const int cores = QThread::idealThreadCount();
    // Each picture alone on one core, stored as adding stores it.
    QTemporaryDir single;
    const GlyphFolders folders = GlyphFolders::forProject(single.path());
    QDir().mkpath(folders.imagePath);
    double sumMs = 0;
    for (const QString &file : files) {
        QElapsedTimer timer;
        timer.start();
        storeConversion(
            prepareConversion(file, 1), folders.temporaryBmp(), convertedPath(folders, file));
        sumMs += bench::elapsedMs(timer);
    }
    const double idealMs = sumMs / cores;
    const double allMs = addingMs(files);
    bench::print("many_pictures_cores", cores, "cores");
    bench::print("many_pictures_100_single_sum_ms", sumMs, "ms");
    bench::print("many_pictures_100_ms", allMs, "ms");
    bench::print("many_pictures_100_ideal_ms", idealMs, "ms(reference:sum/cores)");
    bench::print("many_pictures_100_ratio", allMs / idealMs, "x_reference(target<=1.15)");

    const int counts[3] = { 25, 50, 100 };
    const double ms[3] = { addingMs(files.mid(0, 25)), addingMs(files.mid(0, 50)), allMs };
    bench::printGrowth("many_pictures_adding", counts, ms);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(bench::dropDebug);
    const QString convert = imageMagick();
    QTemporaryDir output;
    if (convert.isEmpty())
        std::fprintf(
            stderr, "picture_bench: ImageMagick's convert is missing (bench/run installs it)\n");
    else
        againstImageMagick(convert, output.path());
    manyPictures();
    return 0;
}
