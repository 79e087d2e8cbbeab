/*
 * Keeps one installed state as a global that current returns, plus one held jump that releaseJump
 * resolves and clears.
 */
#include "previewstate.h"

namespace {
PreviewState *installedState = nullptr;
}

PreviewState::~PreviewState() = default;

void PreviewState::holdJump(int page, const QRectF &area)
{
    m_heldJump = page;
    m_heldArea = area;
}

int PreviewState::releaseJump(const QPointF &scenePos)
{
    // A release outside the held area gives -1, as does one with no press held, since the area is
    // then empty.
    const int page = m_heldArea.contains(scenePos) ? m_heldJump : -1;
    m_heldJump = -1;
    m_heldArea = QRectF();
    return page;
}

PreviewState *PreviewState::current()
{
    return installedState;
}

void PreviewState::install(PreviewState *state)
{
    installedState = state;
}
