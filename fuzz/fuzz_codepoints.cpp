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
    // Written back as runs ("0x41-0x5A"), as a person would: a list may name every code
    // point there is.
    QStringList written;
    for (int i = 0; i < codePoints.size();) {
        int end = i + 1;
        while (end < codePoints.size() && codePoints[end] == codePoints[end - 1] + 1
            && end - i <= 0x10000)
            ++end;
        if (codePoints[end - 1] > 0x10FFFF)
            std::abort();
        written.append(
            codePointText(codePoints[i]) + QLatin1Char('-') + codePointText(codePoints[end - 1]));
        i = end;
    }
    QVector<uint> again;
    if (!parseCodePoints(written.join(QStringLiteral(", ")), &again, &error) || again != codePoints)
        std::abort();
    return 0;
}
