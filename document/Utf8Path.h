#pragma once

#include <filesystem>
#include <string>

// Paths travel through the program as UTF-8 text. On POSIX the bytes are the
// file name as it is; on Windows they are converted to the wide form.
inline std::filesystem::path PathFromUtf8(const std::string& utf8)
{
#if defined(_WIN32)
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return std::filesystem::path(utf8);
#endif
}
