#pragma once

#include <cstdint>
#include <iosfwd>

// The 44-byte header at the start of every file of this family.
struct defStcFileHeader
{
    char name[32];
    std::int32_t fileId;
    std::int32_t fileType;
    std::uint32_t version;
};

namespace header
{
constexpr int Project = 0;
constexpr int Profile = 1; // defined for the family, never written or read
constexpr std::size_t kSize = 44;

enum Check : int
{
    Accepted = 0,
    UnknownKind = 1,
    TooShort = 2,
    ForeignId = 3,
    ForeignType = 4,
    NewerVersion = 5,
    // A read error of the device, not of the content.
    ReadError = 6,
};
} // namespace header

// Copies the header of `kind` into `out`; false for an unknown kind or a
// missing `out`.
bool GetHeaderTemplate(int kind, defStcFileHeader* out);

// Reads 44 bytes and checks file ID, file type and version (not the name).
// On success `out` holds the file's header.
int CheckHeader(std::istream& in, int kind, defStcFileHeader* out);

void WriteHeader(std::ostream& out, const defStcFileHeader& h);
