#include "consoleencoding.h"

#include <QTextCodec>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

ConsoleEncoding::ConsoleEncoding()
    : m_previousCodePage(GetConsoleOutputCP())
{
    // Qt prints through the local 8-bit encoding (qPrintable, qDebug); the console then
    // shows those bytes as UTF-8, and a redirected output gets the bytes lumo writes on
    // Linux.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // Files written to standard output (-o -) and the lines printed keep their bytes: no
    // carriage return is put before each line feed.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (m_previousCodePage != 0)
        SetConsoleOutputCP(CP_UTF8);
}

ConsoleEncoding::~ConsoleEncoding()
{
    if (m_previousCodePage != 0)
        SetConsoleOutputCP(m_previousCodePage);
}

QString undecodableArgumentProblem(int, char **)
{
    // Qt takes the arguments from the UTF-16 command line: every name arrives whole.
    return QString();
}
