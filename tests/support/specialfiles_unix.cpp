/*
 * Makes the special files with POSIX calls. Each result goes through outcome, so a call yields
 * Made or Failed, never NotHere. endlessDevice always names /dev/zero, so noEndlessDevice is never
 * needed here.
 */
#include "specialfiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SpecialFile outcome(int result)
{
    if (result == 0)
        return { SpecialFile::Made, QString() };
    // errno is read right after the failed call, before anything else can change it.
    return { SpecialFile::Failed, QString::fromLocal8Bit(std::strerror(errno)) };
}

} // namespace

SpecialFile makeFifo(const QString &path)
{
    return outcome(::mkfifo(QFile::encodeName(path).constData(), 0600));
}

SpecialFile makeHardLink(const QString &target, const QString &link)
{
    return outcome(
        ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()));
}

SpecialFile makeSymbolicLink(const QString &target, const QString &link)
{
    return outcome(
        ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()));
}

QString endlessDevice()
{
    return QStringLiteral("/dev/zero");
}

const char noEndlessDevice[] = "";
