#pragma once

#include <QByteArray>
#include <QtGlobal>

// Whether `bytes` start as gzip data does (an .svgz file, say).
bool isGzip(const QByteArray &bytes);

enum class InflateProblem {
    None,
    TooLarge, // inflates to more than `largest` bytes
    Damaged, // not whole gzip data
};

// Inflates gzip data (one member or several) into `inflated`, stopping as soon as it would
// exceed `largest` bytes: a small file that inflates without end fills no memory.
InflateProblem inflateGzip(const QByteArray &bytes, qint64 largest, QByteArray *inflated);
