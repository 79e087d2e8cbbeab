/*
 * Asks fontconfig for installed fonts: installedFontFile matches one best font to a family, weight
 * and slant, and installedFaces lists the file and face index of every font with that family and
 * style. Each pattern, object set and font set made here is destroyed before the public functions
 * return.
 */
#include "installedfont.h"

#include <fontconfig/fontconfig.h>

namespace {

QString patternString(FcPattern *pattern, const char *object)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

InstalledFace patternFace(FcPattern *pattern)
{
    InstalledFace face;
    face.file = patternString(pattern, FC_FILE);
    // A pattern without an index leaves the face index at 0.
    FcPatternGetInteger(pattern, FC_INDEX, 0, &face.index);
    return face;
}

// The installed font fontconfig matches to the request; null when none. The caller
// destroys it.
FcPattern *bestMatch(const QString &family, bool bold, bool italic)
{
    FcPattern *pattern = FcPatternCreate();
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Configuration and default substitutions fill in the pattern before matching, so the match
    // may come from another family when none is installed under the name asked.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

} // namespace

QString installedFontFile(const QString &family, bool bold, bool italic)
{
    FcPattern *match = bestMatch(family, bold, italic);
    if (!match)
        return QString();
    const QString file = patternString(match, FC_FILE);
    FcPatternDestroy(match);
    return file;
}

QVector<InstalledFace> installedFaces(const QString &family, const QString &style)
{
    FcPattern *names = FcPatternCreate();
    const QByteArray familyName = family.toUtf8();
    const QByteArray styleName = style.toUtf8();
    FcPatternAddString(names, FC_FAMILY, reinterpret_cast<const FcChar8 *>(familyName.constData()));
    FcPatternAddString(names, FC_STYLE, reinterpret_cast<const FcChar8 *>(styleName.constData()));
    // Only the file and index are asked for in the listed patterns.
    FcObjectSet *wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet *found = FcFontList(nullptr, names, wanted);
    QVector<InstalledFace> faces;
    // A null font set from FcFontList yields an empty list.
    for (int i = 0; found && i < found->nfont; ++i)
        faces.append(patternFace(found->fonts[i]));
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(names);
    return faces;
}
