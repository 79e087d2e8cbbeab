/*
 * Each instance installs the shared handler and links to the instance it nests in. The handler
 * stores warnings in the innermost instance. It passes debug, info and fatal messages, and any
 * message while no instance lives, to the handler present before the outermost instance.
 */
#include "qtremarks.h"

namespace {

QtRemarks *innermost = nullptr;
// What printed Qt's messages before the outermost instance.
QtMessageHandler outermostHandler = nullptr;

} // namespace

QtRemarks::QtRemarks()
    : m_outer(innermost)
{
    m_previous = qInstallMessageHandler(handle);
    if (!m_outer)
        outermostHandler = m_previous;
    innermost = this;
}

QtRemarks::~QtRemarks()
{
    innermost = m_outer;
    qInstallMessageHandler(m_previous);
}

void QtRemarks::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg || !innermost) {
        if (outermostHandler)
            outermostHandler(type, context, message);
        else
            qt_message_output(type, context, message);
        return;
    }
    if (!innermost->m_taken.contains(message))
        innermost->m_taken.append(message);
}
