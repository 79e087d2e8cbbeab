/*
 * Makes setlocale act on this thread alone through _configthreadlocale, then sets its numeric
 * category to C. On destruction the saved numeric locale is restored first, then the previous
 * per-thread mode.
 */
#include "cnumbers.h"

#include <clocale>
#include <locale.h>
#include <string>

struct CNumbersInThisThread::Previous
{
    int mode;
    std::string numeric;
};

CNumbersInThisThread::CNumbersInThisThread()
    : m_previous(std::make_unique<Previous>())
{
    m_previous->mode = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    m_previous->numeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
}

CNumbersInThisThread::~CNumbersInThisThread()
{
    std::setlocale(LC_NUMERIC, m_previous->numeric.c_str());
    _configthreadlocale(m_previous->mode);
}
