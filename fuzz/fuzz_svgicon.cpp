// An SVG icon as `lumo glyphs --svg` and the icon-font form take it, plain or gzip-packed:
// read or refused with the file named, and a document taken is drawn into its square, all
// within bounded time and memory.
#include "fuzzsupport.h"
#include "offscreenapplication.h"

#include "svgicon.h"

#include <cstdlib>

#include <QImage>
#include <QPainter>

namespace {

// Packed data inflates to at most this much here, as a file does to the input limit.
constexpr qint64 largestInflated = 16 * 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return startOffscreenApplication(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const int side = 1 + input.takeByte() % 64;
    const QString file = QStringLiteral("icon.svg");
    const SvgIconDocument document = svgIconDocument(file, input.rest(), largestInflated);
    if (!document.problem.isEmpty() && !document.problem.contains(file))
        std::abort();
    if (!document.ok())
        return 0;
    QImage picture(side * 2, side, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString problem
        = drawSvgIcon(file, document.xml, &painter, QRect(side / 2, 0, side, side));
    if (!problem.isEmpty() && !problem.contains(file))
        std::abort();
    return 0;
}
