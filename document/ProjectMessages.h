#pragma once

#include <string>

// Messages about project files, with "%s" standing for the full path.
namespace msg
{
constexpr int NoProjectData = 1100;
constexpr int NewerVersion = 1101;
constexpr int CannotWrite = 1103;
constexpr int CannotRead = 1104;
} // namespace msg

// The German text of message `id` with the path put in; empty for unknown ids.
std::string ProjectMessageText(int id, const std::string& path);
