/*
 * Switches only the calling thread's numeric category to the C locale with uselocale, based on a
 * copy of the global locale. The destructor puts the thread's previous locale back and frees the
 * one it made.
 */
#include "cnumbers.h"

#include <clocale>
#include <locale.h>

struct CNumbersInThisThread::Previous
{
    locale_t c;
    locale_t previous;
};

CNumbersInThisThread::CNumbersInThisThread()
    : m_previous(std::make_unique<Previous>())
{
    m_previous->c = newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE));
    m_previous->previous = m_previous->c ? uselocale(m_previous->c) : nullptr;
}

CNumbersInThisThread::~CNumbersInThisThread()
{
    if (m_previous->c) {
        uselocale(m_previous->previous);
        freelocale(m_previous->c);
    }
}
