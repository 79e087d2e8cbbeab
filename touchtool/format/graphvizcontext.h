#pragma once

#include <graphviz/gvc.h>

// A new Graphviz context that can lay out with dot: the plugins are loaded as the platform's
// Graphviz finds them.
GVC_t *newGraphvizContext();
