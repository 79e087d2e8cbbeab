#pragma once

#include <memory>

// While it lives, numbers are read and written with a decimal point in this thread,
// whatever the user's locale (Graphviz reads attributes with strtod), and no other thread's
// numbers change.
class CNumbersInThisThread
{
public:
    CNumbersInThisThread();
    ~CNumbersInThisThread();
    CNumbersInThisThread(const CNumbersInThisThread &) = delete;
    CNumbersInThisThread &operator=(const CNumbersInThisThread &) = delete;

private:
    struct Previous;
    std::unique_ptr<Previous> m_previous;
};
