// A full icon-font project: 1020 font images x 256 characters. One child process builds
// it and saves its first 255, 510 and all 1020 font images (1x, 2x, 4x the work); another
// loads it as the tool opens a project (peak memory of that process), runs the key and
// overlap checks (no conflict), saves it again and closes it.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "benchsupport.h"
#include "fontscene.h"
#include "glyphscene.h"
#include "character.h"
#include "validation.h"
#include "zaffixtures.h"
#include "zafproject.h"
#include "zafworkspace.h"

namespace {

QString projectPath()
{
    return bench::dataFolder(QStringLiteral("zaf-project")) + QStringLiteral("/lumo.prozaf");
}

// What the save command writes, without its message box.
bool saveProject(const FontImageList &images, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    writeZafProject(&file, images, QFileInfo(path).absolutePath());
    return file.commit();
}

// Saves the first `count` font images as a project of their own, best of several runs;
// they are handed back afterwards.
double saveFirst(FontImageList *images, int count, const QString &path)
{
    FontImageList part;
    while (int(part.size()) < count && !images->empty())
        part.insert(images->extract(images->begin()));
    const double ms = bench::bestMilliseconds(5, [&] { saveProject(part, path); });
    images->merge(part);
    return ms;
}

int make()
{
    const QStringList pictures = bench::fontPictures();
    FontImageList images;
    for (int number = 0; number < pictures.size(); ++number) {
        auto image = std::make_unique<FontImage>();
        image->number = number;
        image->file = QFileInfo(pictures[number]);
        image->scene = newFontScene(number, 1, 32, image->file);
        for (int k = 0; k < bench::charsPerFont; ++k)
            addCharacter(image->scene, bench::characterRect(k))->asc = k;
        images[number] = std::move(image);
    }
    QCoreApplication::processEvents();
    const QString partPath = projectPath() + QStringLiteral(".part");
    const int count = int(images.size());
    const int counts[3] = { count / 4, count / 2, count };
    double ms[3];
    for (int size = 0; size < 3; ++size) {
        // The whole project last, where the loading side reads it.
        ms[size] = saveFirst(&images, counts[size], size == 2 ? projectPath() : partPath);
    }
    QFile::remove(partPath);
    bench::printAgainstTarget("zaf_project_save_built", ms[2], 500);
    bench::printGrowth("zaf_project_save_built", counts, ms);
    return 0;
}

int load()
{
    auto *workspace = new ZafWorkspace;
    QElapsedTimer timer;
    timer.start();
    if (!workspace->loadFile(projectPath()))
        return 1;
    bench::printAgainstTarget("zaf_project_load", bench::elapsedMs(timer), 3000);
    bench::print("zaf_project_load_rss", bench::currentRssMb(), "MB");
    const double peakMb = bench::peakRssMb();
    bench::print("zaf_project_load_peak_rss", peakMb, "MB(target<400)");
    bench::print("zaf_project_load_peak_rss_ratio", peakMb / 400, "x_target(<=1)");
    size_t shapes = 0;
    for (const auto &entry : workspace->fontImages)
        shapes += entry.second->scene->items().size();
    bench::print("zaf_project_items", shapes, "items");

    // As the command line does it: straight after loading, the event loop not yet run.
    timer.restart();
    const bool keys = findKeyConflict(workspace->fontImages).isValid();
    const double keyMs = bench::elapsedMs(timer);
    timer.restart();
    const bool overlap = findOverlapConflict(workspace->fontImages).isValid();
    const double overlapMs = bench::elapsedMs(timer);
    if (keys || overlap)
        return 1;
    bench::print("zaf_checks_key_ms", keyMs, "ms");
    bench::print("zaf_checks_overlap_ms", overlapMs, "ms");
    bench::printAgainstTarget("zaf_checks", keyMs + overlapMs, 1000);

    const QString again = projectPath() + QStringLiteral(".again");
    timer.restart();
    if (!saveProject(workspace->fontImages, again))
        return 1;
    bench::printAgainstTarget("zaf_project_save", bench::elapsedMs(timer), 1000);
    QFile first(projectPath()), second(again);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)
        || first.readAll() != second.readAll()) {
        std::fprintf(stderr, "zaf_project_bench: the saved project differs from the loaded one\n");
        return 1;
    }
    QFile::remove(again);

    // The window's event loop has run by the time anyone closes a project.
    QCoreApplication::processEvents();
    timer.restart();
    delete workspace;
    bench::printAgainstTarget("zaf_project_close", bench::elapsedMs(timer), 1000);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(bench::dropDebug);
    const QString mode = app.arguments().value(1);
    if (mode == QLatin1String("--make"))
        return make();
    if (mode == QLatin1String("--load"))
        return load();
    bench::runChild({ QStringLiteral("--make") });
    bench::runChild({ QStringLiteral("--load") });
    return 0;
}
