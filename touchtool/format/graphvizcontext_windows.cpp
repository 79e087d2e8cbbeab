#include "graphvizcontext.h"

#include <graphviz/gvplugin.h>

// Graphviz is linked in whole, without plugin loading: the context is handed the dot
// layout and the core renderers by name.
extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
extern gvplugin_library_t gvplugin_core_LTX_library;

lt_symlist_t lt_preloaded_symbols[] = {
    { "gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library },
    { "gvplugin_core_LTX_library", &gvplugin_core_LTX_library },
    { nullptr, nullptr },
};
}

GVC_t *newGraphvizContext()
{
    return gvContextPlugins(lt_preloaded_symbols, 0);
}
