#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The pictures a project keeps in its picture folder, so that the folder changes only when
// the project is saved: pictures stored since the last save go again when the work is
// discarded, and a picture no longer used stays until the save that no longer needs it.
class StoredPictures
{
public:
    // The project as its file has it: pictures kept in `folder`, `used` by the file.
    void reset(const QString &folder, const QStringList &used);
    // The work stored `file` (a new file) in the picture folder.
    void stored(const QString &file);
    // The project was saved using `used`; `kept` are used by steps that can be redone.
    // Pictures of the folder that neither needs are removed, but never one that a project
    // file the save did not replace (saved as another file) uses.
    void saved(const QStringList &used, const QStringList &kept, bool replacedFile);
    // The work is given up: the pictures it stored are removed.
    void discard();

private:
    void removeInFolder(const QSet<QString> &files) const;

    QString m_folder;
    QSet<QString> m_used; // by the project file
    QSet<QString> m_stored; // by the work since, not used by the project file
    QSet<QString> m_shared; // by a project file saved before under another name
};
