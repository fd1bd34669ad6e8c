#include "model/CLocale.h"

#include <clocale>
#include <locale.h>

#if defined(_WIN32)
// Windows has no uselocale; a per-thread locale has the same effect.
CLocaleScope::CLocaleScope() : m_previousMode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE))
{
    m_previousLocale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
}

CLocaleScope::~CLocaleScope()
{
    std::setlocale(LC_ALL, m_previousLocale.c_str());
    _configthreadlocale(m_previousMode);
}
#else
namespace
{
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}
} // namespace

CLocaleScope::CLocaleScope() : m_previous(uselocale(CLocale())) {}

CLocaleScope::~CLocaleScope()
{
    uselocale(static_cast<locale_t>(m_previous));
}
#endif
