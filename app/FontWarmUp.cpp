#include "app/FontWarmUp.h"

#ifdef KALVEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

CFontWarmUp::CFontWarmUp()
{
#ifdef KALVEN_HAVE_FONTCONFIG
    // fontconfig builds its configuration once for the whole process, safely
    // across threads; Qt's font database then finds it ready.
    m_reader = std::jthread([] { FcInit(); });
#endif
}
