#pragma once

#include <QtGlobal>

// The glyph raster draws and measures glyphs as Qt 5 drew them through FreeType under
// Debian's default font settings. Qt 5's own drawing is the reference it is held against,
// where Qt draws through FreeType and fontconfig (not on Windows), and only under those
// settings: the machine's or the user's may hint otherwise.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0) && !defined(Q_OS_WIN)
#define LUMO_QT5_GLYPH_REFERENCE 1

// Reads Debian's default settings, whatever the machine says, unless a test runs the
// program under other settings on purpose (LUMO_DESKTOP_UNDER_TEST). Call it before the
// application object is made: Q_CONSTRUCTOR_FUNCTION(pinFontConfiguration).
inline void pinFontConfiguration()
{
    if (!qEnvironmentVariableIsSet("LUMO_DESKTOP_UNDER_TEST"))
        qputenv("FONTCONFIG_FILE", LUMO_FONTCONFIG_DATA "/debian-default.conf");
}
#endif
