#pragma once

#include <QString>
#include <QtGlobal>

// Which file a name leads to, symbolic links followed: two names of one file (a hard link,
// a symbolic link, "./x" and "x") give the same identity. The one place where the system is
// asked; names alone cannot tell.
struct FileIdentity
{
    bool valid = false; // false when nothing is there
    quint64 device = 0;
    quint64 node = 0;

    bool operator==(const FileIdentity &other) const
    {
        return valid && other.valid && device == other.device && node == other.node;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }
};

FileIdentity fileIdentity(const QString &path);

// The file standard output was sent to (`> file`); invalid when there is none.
FileIdentity standardOutputIdentity();

// Whether `a` and `b` name one existing file.
inline bool isSameFile(const QString &a, const QString &b)
{
    return fileIdentity(a) == fileIdentity(b);
}
