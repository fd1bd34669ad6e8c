#pragma once

#include "document/UserMessages.h"

#include <string>
#include <utility>
#include <vector>

// Keeps what would have been shown to the user.
class CRecordedMessages : public CUserMessages
{
public:
    void ShowError(int id, const std::string& text) override { shown.emplace_back(id, text); }
    std::vector<std::pair<int, std::string>> shown;
};
