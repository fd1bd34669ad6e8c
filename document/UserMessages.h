#pragma once

#include <string>

// Where the program's error messages go. The Qt program shows them in modal
// boxes, the command-line tool prints them, tests record them; the core never
// waits for a dialog itself.
class CUserMessages
{
public:
    virtual ~CUserMessages() = default;
    virtual void ShowError(int id, const std::string& text) = 0;
};
