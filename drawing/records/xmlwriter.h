#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QVector>

class QString;

// Writes an XML document of elements and attributes as UTF-8 straight into a byte array,
// laid out and escaped byte for byte as QXmlStreamWriter does it. Names are plain ASCII
// and written as given.
class XmlWriter
{
public:
    // Appends to `out`, which must outlive the writer.
    explicit XmlWriter(QByteArray *out);

    // One line per element, indented by four spaces per level.
    void setAutoFormatting(bool on) { m_autoFormatting = on; }

    // The declaration, version 1.0 in UTF-8.
    void writeStartDocument();
    // The document type line, as given.
    void writeDTD(QLatin1String dtd);
    void writeStartElement(QLatin1String name);
    void writeAttribute(QLatin1String name, const QString &value);
    void writeIntAttribute(QLatin1String name, int value);
    // The general form with 6 significant digits, as QString::number(value).
    void writeRealAttribute(QLatin1String name, double value);
    void writeEndElement();
    // Closes every open element and ends the last line.
    void writeEndDocument();

private:
    void closeStartTag();
    void newLine(int level);
    // ` name="text"`, the text needing no escapes.
    void writePlainAttribute(QLatin1String name, const char *text, int size);
    void writeName(QLatin1String name);
    void writeEscaped(const QString &text);

    QByteArray *m_out;
    QVector<QLatin1String> m_open; // the elements not yet ended, outermost first
    bool m_inStartTag = false; // the last start tag still takes attributes
    bool m_autoFormatting = false;
    bool m_broken = false; // an unpaired surrogate was met
};
