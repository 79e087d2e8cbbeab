#pragma once

#include <QByteArray>
#include <QString>

#include "finding.h"

// A KPX file read alone: the damage `lumo dump` finds (an error at its offset), and a
// start page with no touch records of its own.
Findings checkKpxFile(const QByteArray &kpx, const QString &file);

// A sound KPX file against the touch file it should have been built from: a highest page
// in its header below the touch file's, and each page whose touch records differ. Both
// files are named as the user gave them.
Findings checkKpxTouchRecords(const QByteArray &kpx, const QString &kpxFile,
    const QByteArray &touch, const QString &touchFile);

// A variable (14) file: too short for its highest-page field (the builder refuses it), or
// declaring pages, or records, beyond its data (the builder cuts them).
Findings checkVariableFile(const QByteArray &variables, const QString &file);
