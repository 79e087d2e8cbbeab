#include "signalcleanup.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include <QDir>

#include <windows.h>

#include "systempath.h"

namespace {

// Laid out before the handler is installed. The console runs the handler on a thread of
// its own, so it takes the lock a hold keeps.
std::mutex removal;
std::vector<std::wstring> removedFiles;
std::wstring removedFolder;
bool armed = false;

std::wstring systemName(const QString &path)
{
    return systemPath(path).wstring();
}

BOOL WINAPI removeAndEnd(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    // Never released: the program ends here, and no further step may begin.
    removal.lock();
    if (!armed)
        return FALSE;
    for (const std::wstring &file : removedFiles)
        DeleteFileW(file.c_str());
    if (!removedFolder.empty())
        RemoveDirectoryW(removedFolder.c_str());
    // The status the console's own handling would have ended the program with.
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

void installHandler()
{
    armed = true;
    SetConsoleCtrlHandler(removeAndEnd, TRUE);
}

// The main thread's holds nest; only the outermost takes and releases the lock.
int holds = 0;

} // namespace

RemovedOnSignal::RemovedOnSignal(const QString &folder, const QStringList &fileNames)
{
    const SignalsHeld held;
    removedFolder = systemName(folder);
    removedFiles.clear();
    for (const QString &name : fileNames)
        removedFiles.push_back(systemName(QDir(folder).filePath(name)));
    installHandler();
}

RemovedOnSignal::RemovedOnSignal(const QStringList &files)
{
    const SignalsHeld held;
    removedFolder.clear();
    removedFiles.clear();
    for (const QString &file : files)
        removedFiles.push_back(systemName(file));
    installHandler();
}

void RemovedOnSignal::add(const QString &file)
{
    const SignalsHeld held;
    removedFiles.push_back(systemName(file));
}

void RemovedOnSignal::keep(const QString &file)
{
    const SignalsHeld held;
    const std::wstring kept = systemName(file);
    removedFiles.erase(
        std::remove(removedFiles.begin(), removedFiles.end(), kept), removedFiles.end());
}

RemovedOnSignal::~RemovedOnSignal()
{
    const SignalsHeld held;
    armed = false;
    SetConsoleCtrlHandler(removeAndEnd, FALSE);
}

SignalsHeld::SignalsHeld()
{
    if (holds++ == 0)
        removal.lock();
}

SignalsHeld::~SignalsHeld()
{
    if (--holds == 0)
        removal.unlock();
}
