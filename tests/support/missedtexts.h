#pragma once

#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

// Installed before a program's catalogues, so asked only when none of them has a text: notes
// every text of the program's own classes shown untranslated, as "context|source". Qt's own
// classes are left out; their catalogue is not the program's.
class MissedTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(
        const char *context, const char *source, const char *disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString name = QString::fromUtf8(context);
        static const QRegularExpression qtClass(QStringLiteral("^Q[A-Z]"));
        const QString entry = name + QLatin1Char('|') + QString::fromUtf8(source);
        if (*source && !qtClass.match(name).hasMatch() && !m_missed.contains(entry))
            m_missed.append(entry);
        return QString();
    }

    QStringList missed() const { return m_missed; }

private:
    mutable QStringList m_missed;
};
