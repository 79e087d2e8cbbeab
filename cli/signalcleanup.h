#pragma once

#include <csignal>

#include <QString>
#include <QStringList>

// While it lives, SIGTERM and SIGINT first remove the named files of a temporary folder and
// the folder itself, as QTemporaryDir would have on a normal end, and then end the program
// as the signal would have: a stopped conversion leaves no picture-sized files behind.
// One at a time.
class RemovedOnSignal
{
public:
    RemovedOnSignal(const QString &folder, const QStringList &fileNames);
    // Files by their full paths, in any folders; no folder is removed.
    explicit RemovedOnSignal(const QStringList &files);
    ~RemovedOnSignal();
    // `file` is removed too: the run made it. Call it while the signals are held, together
    // with the step that made it.
    void add(const QString &file);
    // `file` is no longer removed: it became part of what the run leaves. Call it while
    // the signals are held (SignalsHeld), together with the step that made it so.
    void keep(const QString &file);
    RemovedOnSignal(const RemovedOnSignal &) = delete;
    RemovedOnSignal &operator=(const RemovedOnSignal &) = delete;
};

// While it lives, SIGTERM and SIGINT wait: a step and the bookkeeping of what it made
// happen together, or not at all.
class SignalsHeld
{
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld &) = delete;
    SignalsHeld &operator=(const SignalsHeld &) = delete;

private:
    sigset_t m_previous;
};
