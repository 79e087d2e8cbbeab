#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "fontimagerecord.h"
#include "projectlock.h"
#include "signalcleanup.h"

// Adding to an icon-font project on disk as one step: under the project's lock, the new
// picture under a name nothing uses, then the project file replaced whole, and only when
// the project file is still what was read. What each step is about to make is noted first
// (beside the lock), so that what a killed run left is found and removed by the next one.
class ProjectAddition
{
public:
    explicit ProjectAddition(const QString &projectFile);
    ~ProjectAddition();
    ProjectAddition(const ProjectAddition &) = delete;
    ProjectAddition &operator=(const ProjectAddition &) = delete;

    // Takes the project's lock, waiting while another program holds it. False with the
    // reason when it cannot be had. From then on SIGTERM and SIGINT remove what the
    // addition made, the lock too, before they end the program.
    bool lock(QString *error);

    // What an earlier run, stopped before it finished, left of its addition: its unfinished
    // files, and its picture unless the project now uses it. Removes them and returns
    // their names. Call it with the lock held and the project as it is on disk.
    QStringList removeLeftovers(const FontImageRecords &images);

    // Stores the picture, replaces the project file with what `document` gives once the
    // picture is stored (the scene takes its size from it), and writes the intermediate BMP. `read`
    // is the project file as it was read (absent: `existed` false). On failure nothing of the
    // user's has changed and `error` says why. `warning` is set when the addition was made but the
    // intermediate BMP could not be written.
    struct Files
    {
        QString picture;
        QByteArray jpeg;
        QString bmp;
        QByteArray bmpBytes;
    };
    bool commit(bool existed, const QByteArray &read, const std::function<QByteArray()> &document,
        const Files &files, QString *error, QString *warning);

private:
    QString m_project;
    ProjectLock m_lock;
    std::unique_ptr<RemovedOnSignal> m_stopped;
};
