/*
 * Keeps the locale's encoding for output, so the console guard does nothing here; each argument is
 * checked by decoding it and encoding it again.
 */
#include "consoleencoding.h"

#include <langinfo.h>

#include <QFile>

ConsoleEncoding::ConsoleEncoding() = default;

ConsoleEncoding::~ConsoleEncoding() = default;

QString undecodableArgumentProblem(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        // Bytes that do not come back unchanged would name another file, so the first such
        // argument is reported.
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            return QStringLiteral("'%1' cannot be represented in this system's character "
                                  "encoding (%2): a file of that name could be neither read "
                                  "nor written")
                .arg(QFile::decodeName(raw), QString::fromLatin1(nl_langinfo(CODESET)));
    }
    return QString();
}
