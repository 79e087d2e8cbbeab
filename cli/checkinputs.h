#pragma once

#include <QByteArray>
#include <QString>

#include "finding.h"

// One input of lumo check, read and recognised.
struct CheckInput
{
    enum Kind {
        Unreadable,
        ZafProject, // .prozaf
        TouchProject, // .hmi
        ZafFile,
        KpxFile,
        TouchFile, // HmiConfig.bin, the 13 file
        VariableFile, // the 14 file: any other binary
    };
    Kind kind = Unreadable;
    QString name; // as given
    QByteArray bytes;
    QString error; // why it could not be read
};

CheckInput readCheckInput(const QString &name);

// The findings of one input alone; `start` is the page the module shows first.
Findings checkInputAlone(const CheckInput &input, int start);
