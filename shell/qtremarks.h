#pragma once

#include <QStringList>
#include <QtGlobal>

// While it lives, takes what Qt remarks (warnings and worse) instead of letting it reach the
// user's console: a font or SVG file Qt loads only in part says so only there, and without
// the file's name. The caller turns the remarks into its own refusal. Debug lines pass on.
// Instances nest; the innermost one takes the remarks.
class QtRemarks
{
public:
    QtRemarks();
    ~QtRemarks();
    QtRemarks(const QtRemarks &) = delete;
    QtRemarks &operator=(const QtRemarks &) = delete;

    // Each different remark once, in the order made.
    QStringList taken() const { return m_taken; }
    bool isEmpty() const { return m_taken.isEmpty(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_taken;
    QtRemarks *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
};
