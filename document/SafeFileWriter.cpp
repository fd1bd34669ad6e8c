#include "document/SafeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace
{
// A file in the target's folder, created exclusively so that no other file
// of that name is ever overwritten. Null when none could be created.
std::FILE* CreateTemporaryBeside(const fs::path& target, fs::path& temporary)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        temporary = target;
        temporary += ".tmp" + std::to_string(random() % 1000000);
#if defined(_WIN32)
        std::FILE* file = _wfopen(temporary.c_str(), L"wbx");
#else
        std::FILE* file = std::fopen(temporary.c_str(), "wbx");
#endif
        if (file)
            return file;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}

bool IsWritable(const fs::path& target)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found)
        return true;
    // A read-only project stays as it is, as it would with a plain open.
    return !error && fs::is_regular_file(status) &&
           (status.permissions() & fs::perms::owner_write) != fs::perms::none;
}
} // namespace

bool WriteFileSafely(const fs::path& requested, std::string_view bytes)
{
    std::error_code error;
    // Saving through a link updates the file it points to.
    fs::path target = fs::exists(requested, error) ? fs::canonical(requested, error) : requested;
    if (error || !IsWritable(target))
        return false;

    fs::path temporary;
    std::FILE* file = CreateTemporaryBeside(target, temporary);
    if (!file)
        return false;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
    {
        if (fs::exists(target, error))
            fs::permissions(temporary, fs::status(target, error).permissions(), error);
        fs::rename(temporary, target, error);
        if (!error)
            return true;
    }
    fs::remove(temporary, error);
    return false;
}
