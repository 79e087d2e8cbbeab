/*
 * block is false only for DiskFull, so the test skips that row with cannotBlock. unblock has
 * nothing to undo.
 */
#include "unwritable.h"

const char UnwritableDestination::cannotBlock[]
    = "Windows has no limit on the size of the files one process writes, which stands in for "
      "a full disk";

bool UnwritableDestination::block()
{
    return m_kind != Unwritable::DiskFull;
}

void UnwritableDestination::unblock() { }
