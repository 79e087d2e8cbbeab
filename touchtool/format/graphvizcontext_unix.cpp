#include "graphvizcontext.h"

// The system's Graphviz finds its plugins through its own configuration.
GVC_t *newGraphvizContext()
{
    return gvContext();
}
