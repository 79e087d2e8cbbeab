#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>

// Lines of label text measured as Graphviz's pango text layout measures them on Linux, so
// that dot lays a flow out alike on every platform: the font at 96 dots per inch, each glyph's
// advance with its kerning (the font's kerning table) rounded to whole pixels (metrics
// hinted), the width in points rounded up and the height taken from the font size alone.
// Ligatures are not formed: the flow's words (commands, page numbers and notes) have none.
class LabelMeasure
{
public:
    // `fontBytes` is a TrueType or OpenType file; the measure is invalid when it cannot be read.
    explicit LabelMeasure(const QByteArray &fontBytes);
    ~LabelMeasure();
    LabelMeasure(const LabelMeasure &) = delete;
    LabelMeasure &operator=(const LabelMeasure &) = delete;

    bool isValid() const;
    // The size in points Graphviz gives one line of `text` at `points`; an empty size when
    // the line has no width (Graphviz then estimates it itself).
    QSizeF lineSize(const QString &text, double points) const;
    // How far the baseline lies below the top of a line at `points`, in points.
    double ascent(double points) const;

private:
    struct Face;
    Face *m_face = nullptr;
};
