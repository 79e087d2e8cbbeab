#include "graphvizcontext.h"

#include "installedfont.h"
#include "labelmeasure.h"

#include <graphviz/gvplugin.h>
#include <graphviz/gvplugin_textlayout.h>

namespace {

// The labels' font as Linux's Graphviz resolves Helvetica: DejaVu Sans, shipped in the
// program's fonts folder.
const LabelMeasure &labelFont()
{
    static const LabelMeasure measure(installedFontBytes(QStringLiteral("DejaVu Sans")));
    return measure;
}

// Without a text layout of its own, Graphviz estimates text from a table of widths and lays
// a flow out unlike Linux's; this one measures as Linux's pango layout does.
boolean measureLine(textspan_t *span, char **fontpath)
{
    if (fontpath)
        *fontpath = nullptr;
    const double points = span->font->size;
    const QSizeF size = labelFont().lineSize(QString::fromUtf8(span->str), points);
    if (size.isEmpty())
        return FALSE;
    span->size.x = size.width();
    span->size.y = size.height();
    span->yoffset_layout = labelFont().ascent(points);
    span->yoffset_centerline = 0.2 * points;
    return TRUE;
}

gvtextlayout_engine_t lineMeasure = { measureLine };

gvplugin_installed_t textLayouts[] = {
    { 0, "textlayout", 10, &lineMeasure, nullptr },
    { 0, nullptr, 0, nullptr, nullptr },
};

gvplugin_api_t textLayoutApis[] = {
    { API_textlayout, textLayouts },
    { api_t(0), nullptr },
};

gvplugin_library_t textLayoutLibrary = { const_cast<char *>("lumo_textlayout"), textLayoutApis };

} // namespace

// Graphviz is linked in whole, without plugin loading: the context is handed the dot
// layout, the core renderers and our text layout by name.
extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
extern gvplugin_library_t gvplugin_core_LTX_library;

lt_symlist_t lt_preloaded_symbols[] = {
    { "gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library },
    { "gvplugin_core_LTX_library", &gvplugin_core_LTX_library },
    { "gvplugin_lumo_textlayout_LTX_library", &textLayoutLibrary },
    { nullptr, nullptr },
};
}

GVC_t *newGraphvizContext()
{
    return gvContextPlugins(lt_preloaded_symbols, 0);
}
