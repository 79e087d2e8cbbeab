#include "xmlwriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QString>

namespace {

// Whole numbers below a million, which most coordinates are, print the same digits as an
// integer in the general form, and integers print much faster. Negative zero is left to
// the general form, which decides about its sign.
bool printsAsInteger(double value)
{
    return value > -1e6 && value < 1e6 && value == std::trunc(value)
        && !(value == 0 && std::signbit(value));
}

// The index of the first surrogate in `text` that is not part of a pair; -1 when none.
int firstUnpairedSurrogate(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

} // namespace

XmlWriter::XmlWriter(QByteArray *out)
    : m_out(out)
{
}

void XmlWriter::writeStartDocument()
{
    closeStartTag();
    m_out->append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

void XmlWriter::writeDTD(QLatin1String dtd)
{
    closeStartTag();
    if (m_autoFormatting)
        m_out->append('\n');
    writeName(dtd);
}

void XmlWriter::writeStartElement(QLatin1String name)
{
    closeStartTag();
    if (m_autoFormatting)
        newLine(m_open.size());
    m_out->append('<');
    writeName(name);
    m_open.append(name);
    m_inStartTag = true;
}

void XmlWriter::writeAttribute(QLatin1String name, const QString &value)
{
    m_out->append(' ');
    writeName(name);
    m_out->append("=\"", 2);
    writeEscaped(value);
    m_out->append('"');
}

void XmlWriter::writeIntAttribute(QLatin1String name, int value)
{
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    writePlainAttribute(name, digits, int(end.ptr - digits));
}

void XmlWriter::writeRealAttribute(QLatin1String name, double value)
{
    if (printsAsInteger(value)) {
        char digits[24];
        const std::to_chars_result end
            = std::to_chars(digits, digits + sizeof digits, qint64(value));
        writePlainAttribute(name, digits, int(end.ptr - digits));
    } else {
        const QByteArray text = QByteArray::number(value, 'g', 6);
        writePlainAttribute(name, text.constData(), text.size());
    }
}

void XmlWriter::writeEndElement()
{
    if (m_open.isEmpty())
        return;
    const QLatin1String name = m_open.takeLast();
    if (m_inStartTag) {
        m_out->append("/>", 2);
        m_inStartTag = false;
        return;
    }
    if (m_autoFormatting)
        newLine(m_open.size());
    m_out->append("</", 2);
    writeName(name);
    m_out->append('>');
}

void XmlWriter::writeEndDocument()
{
    while (!m_open.isEmpty())
        writeEndElement();
    m_out->append('\n');
}

void XmlWriter::closeStartTag()
{
    if (m_inStartTag)
        m_out->append('>');
    m_inStartTag = false;
}

void XmlWriter::newLine(int level)
{
    const int at = m_out->size();
    m_out->resize(at + 1 + 4 * level);
    char *out = m_out->data() + at;
    *out = '\n';
    std::fill_n(out + 1, 4 * level, ' ');
}

// Numbers are most of a document: each attribute goes in as one piece.
void XmlWriter::writePlainAttribute(QLatin1String name, const char *text, int size)
{
    if (m_broken) {
        m_out->append(" =\"\"", 4);
        return;
    }
    const int at = m_out->size();
    m_out->resize(at + name.size() + size + 4);
    char *out = m_out->data() + at;
    *out++ = ' ';
    out = std::copy_n(name.data(), name.size(), out);
    *out++ = '=';
    *out++ = '"';
    out = std::copy_n(text, size, out);
    *out = '"';
}

void XmlWriter::writeName(QLatin1String name)
{
    if (!m_broken)
        m_out->append(name.data(), name.size());
}

void XmlWriter::writeEscaped(const QString &text)
{
    if (m_broken)
        return;
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '"':
            escaped += QLatin1String("&quot;");
            break;
        case '\t':
            escaped += QLatin1String("&#9;");
            break;
        case '\n':
            escaped += QLatin1String("&#10;");
            break;
        case '\r':
            escaped += QLatin1String("&#13;");
            break;
        default:
            // Other control characters and the non-characters U+FFFE and U+FFFF are not
            // allowed in XML: they are left out.
            if (c.unicode() > 0x1f && c.unicode() < 0xfffe)
                escaped += c;
        }
    }
    // UTF-8 has no form for an unpaired surrogate. The text that holds one, and every name
    // and text after it, are left out (a high surrogate at the very end spoils only what
    // follows), as the project files have always been written.
    const int unpaired = firstUnpairedSurrogate(escaped);
    if (unpaired < 0) {
        m_out->append(escaped.toUtf8());
        return;
    }
    m_broken = true;
    if (unpaired == escaped.size() - 1 && escaped.at(unpaired).isHighSurrogate())
        m_out->append(escaped.left(unpaired).toUtf8());
}
