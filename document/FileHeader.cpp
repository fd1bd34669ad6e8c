#include "document/FileHeader.h"

#include "model/ByteOrder.h"

#include <istream>
#include <ostream>
#include <sstream>

namespace
{
constexpr defStcFileHeader kTemplates[] = {
    {"KA-LVEN PROJEKT V 1.00 DB", 8020, 0, 2},
    {"KA-LVEN PROFILE V 1.00 DB", 8030, 1, 1},
};
} // namespace

bool GetHeaderTemplate(int kind, defStcFileHeader* out)
{
    if (!out || (kind != header::Project && kind != header::Profile))
        return false;
    *out = kTemplates[kind];
    return true;
}

int CheckHeader(std::istream& in, int kind, defStcFileHeader* out)
{
    defStcFileHeader expected{};
    if (!GetHeaderTemplate(kind, &expected))
        return header::UnknownKind;

    char bytes[header::kSize];
    in.read(bytes, header::kSize);
    if (in.bad())
        return header::ReadError;
    if (static_cast<std::size_t>(in.gcount()) < header::kSize)
        return header::TooShort;

    std::istringstream fields(std::string(bytes + sizeof out->name, header::kSize - sizeof out->name));
    std::copy(bytes, bytes + sizeof out->name, out->name);
    ReadLE(fields, out->fileId);
    ReadLE(fields, out->fileType);
    ReadLE(fields, out->version);

    if (out->fileId != expected.fileId)
        return header::ForeignId;
    if (out->fileType != expected.fileType)
        return header::ForeignType;
    if (out->version > expected.version)
        return header::NewerVersion;
    return header::Accepted;
}

void WriteHeader(std::ostream& out, const defStcFileHeader& h)
{
    out.write(h.name, sizeof h.name);
    WriteLE(out, h.fileId);
    WriteLE(out, h.fileType);
    WriteLE(out, h.version);
}
