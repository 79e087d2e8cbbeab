#pragma once

#include <QRawFont>
#include <QString>

#include <memory>

#include "glyphraster.h"

// The glyph raster, at `pixelSize`, of the installed face Qt draws as `drawn`: the file
// whose face has the same names and em square and numbers the glyphs of `characters` as
// Qt does. One design may be installed in more than one format under the same names (Type
// 1 and OpenType, say), each numbering its glyphs its own way. Null when no installed
// file holds the face.
std::unique_ptr<GlyphRaster> drawnFaceRaster(
    const QRawFont &drawn, int pixelSize, const QString &characters);

// A family as Qt names it, without the foundry Qt adds in brackets when two foundries
// share the name: "Nimbus Sans [urw]" is "Nimbus Sans".
QString familyWithoutFoundry(const QString &family);
