#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include "filebytes.h"

class QPainter;

// An SVG icon's document as Qt is given it, or why it is not given it.
struct SvgIconDocument
{
    QByteArray xml;
    QString problem; // names the file; empty when the document may be drawn
    bool unreadable = false; // Qt cannot read it as SVG at all (`problem` is empty then)

    bool ok() const { return problem.isEmpty() && !unreadable; }
};

// The document of `bytes`, the contents of `file`: gzip data (an .svgz) inflated to at most
// `largest` bytes. Refused when it refers to pictures outside itself (Qt would look for
// them in the current folder, not the icon's), embeds pictures larger than one picture the
// tools take, holds more elements or nests them deeper than any icon needs (Qt would build
// and draw them all, each nesting one call deeper), or when Qt reads it only in part.
SvgIconDocument svgIconDocument(
    const QString &file, const QByteArray &bytes, qint64 largest = MaxInputFileSize);

// The same for the file read whole.
SvgIconDocument readSvgIcon(const QString &file);

// Draws the icon of `file` in its own proportions, centred in `cell`. Empty when Qt drew it
// whole, otherwise what it remarked, naming the file.
QString drawSvgIcon(
    const QString &file, const QByteArray &xml, QPainter *painter, const QRect &cell);
