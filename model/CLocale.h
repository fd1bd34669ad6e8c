#pragma once

#include <string>

// Switches the calling thread to the C locale for as long as it lives, so
// that number scanning and printing use a decimal point even after a GUI has
// switched the process to a German locale.
class CLocaleScope
{
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
#if defined(_WIN32)
    int m_previousMode = 0;
    std::string m_previousLocale;
#else
    void* m_previous = nullptr;
#endif
};
