/*
 * Fakes a full disk for the whole process by lowering the soft file-size limit to one byte.
 * SIGXFSZ is ignored while the limit holds. unblock puts back the saved soft limit and the
 * previous handler. Kinds other than DiskFull need no blocking, and a second block does nothing.
 */
#include "unwritable.h"

#include <csignal>
#include <sys/resource.h>

const char UnwritableDestination::cannotBlock[] = "";

bool UnwritableDestination::block()
{
    if (m_kind != Unwritable::DiskFull || m_blocked)
        return true;
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_limit = limit.rlim_cur;
    // Past the limit a write fails with EFBIG instead of ending the process.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard limit read back by getrlimit is passed on as it was.
    limit.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &limit);
    m_blocked = true;
    return true;
}

void UnwritableDestination::unblock()
{
    if (!m_blocked)
        return;
    rlimit limit {};
    // The limits are read again so the hard limit is left as it now is.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_limit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
    m_blocked = false;
}
