/*
 * Signals already reach one process by its id, so the rows are just signal numbers and
 * makeInterruptible has nothing to set up. interrupt is false when kill fails.
 */
#include "interruption.h"

#include <csignal>

#include <QProcess>
#include <QTest>

void addInterruptionRows()
{
    QTest::addColumn<int>("interruption");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void makeInterruptible(QProcess *) { }

bool interrupt(const QProcess &process, int interruption)
{
    return ::kill(pid_t(process.processId()), interruption) == 0;
}
