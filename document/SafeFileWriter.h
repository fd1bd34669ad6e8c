#pragma once

#include <filesystem>
#include <string_view>

// Writes `bytes` to a new file beside `target` and moves it over `target`
// only when every byte is on disk, so a failed save never destroys the
// previous file. False when anything failed; `target` is then unchanged.
bool WriteFileSafely(const std::filesystem::path& target, std::string_view bytes);
