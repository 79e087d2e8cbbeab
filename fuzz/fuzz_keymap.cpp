// The key map of `lumo glyphs --keymap`: any file is read or refused with the line named; a
// map read holds code points and keys 00 to FF only, each code point once, and the same map
// written out again reads back the same.
#include "fuzzsupport.h"

#include "iconsheet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QMap<uint, int> keys;
    QString error;
    if (!parseKeyMap(fuzzBytes(data, size), &keys, &error)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    QByteArray written;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (it.key() > 0x10FFFF || it.value() < 0 || it.value() > 0xFF)
            std::abort();
        written
            += codePointText(it.key()).toLatin1() + ' ' + QByteArray::number(it.value(), 16) + '\n';
    }
    QMap<uint, int> again;
    if (!parseKeyMap(written, &again, &error) || again != keys)
        std::abort();
    return 0;
}
