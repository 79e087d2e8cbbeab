// The code-point list of `lumo glyphs --codepoints` and the icon-font form. Any text is read
// or refused within bounded memory; a list read is of code points only, and the same list
// written out again reads back the same.
#include "fuzzsupport.h"

#include "iconsheet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString list = QString::fromUtf8(fuzzBytes(data, size));
    QVector<uint> codePoints;
    QString error;
    if (!parseCodePoints(list, &codePoints, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    if (codePoints.isEmpty() || codePoints.size() > 0x110000)
        std::abort();
    QStringList written;
    for (uint codePoint : codePoints) {
        if (codePoint > 0x10FFFF)
            std::abort();
        written.append(codePointText(codePoint));
    }
    QVector<uint> again;
    if (!parseCodePoints(written.join(QStringLiteral(", ")), &again, &error) || again != codePoints)
        std::abort();
    return 0;
}
