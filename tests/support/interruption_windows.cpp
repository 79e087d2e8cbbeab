#include "interruption.h"

#include <QProcess>
#include <QTest>

#include <windows.h>

void addInterruptionRows()
{
    QTest::addColumn<int>("interruption");
    // Ctrl+C cannot be sent to one process group: a new group ignores it.
    QTest::newRow("Ctrl+Break") << int(CTRL_BREAK_EVENT);
}

void makeInterruptible(QProcess *process)
{
    process->setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->flags |= CREATE_NEW_PROCESS_GROUP;
    });
}

bool interrupt(const QProcess &process, int interruption)
{
    return GenerateConsoleCtrlEvent(DWORD(interruption), DWORD(process.processId()));
}
