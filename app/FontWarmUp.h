#pragma once

#include <thread>

// Reading the system's font configuration is the largest single piece of
// work before the main window can be laid out. Where that configuration
// comes from fontconfig, it is read on a thread of its own while the
// application connects to the display; elsewhere this does nothing.
class CFontWarmUp
{
public:
    CFontWarmUp();

private:
    std::jthread m_reader; // joined when the program ends
};
