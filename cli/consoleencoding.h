#pragma once

#include <QString>

// While it lives, what lumo prints reaches standard output and error as UTF-8 on Windows
// too, the console showing it as such; on Linux the locale's encoding, as before.
class ConsoleEncoding
{
public:
    ConsoleEncoding();
    ~ConsoleEncoding();
    ConsoleEncoding(const ConsoleEncoding &) = delete;
    ConsoleEncoding &operator=(const ConsoleEncoding &) = delete;

private:
    unsigned int m_previousCodePage = 0;
};

// Why an argument cannot be used as a file name, naming the argument: the arguments came
// as bytes Qt could not decode exactly (a GBK file name unpacked under a UTF-8 locale,
// say), so the name would open, or write, another file. Empty when every one is exact.
QString undecodableArgumentProblem(int argc, char **argv);
