#include "document/FileHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace
{
std::string Header(std::int32_t id, std::int32_t type, std::uint32_t version, const char* name = "X")
{
    defStcFileHeader h{};
    std::memcpy(h.name, name, std::min(std::strlen(name), sizeof h.name));
    h.fileId = id;
    h.fileType = type;
    h.version = version;
    std::ostringstream out;
    WriteHeader(out, h);
    return out.str();
}

TEST(FileHeader, TemplatesOfBothKinds)
{
    defStcFileHeader h{};
    ASSERT_TRUE(GetHeaderTemplate(header::Project, &h));
    EXPECT_STREQ(h.name, "KA-LVEN PROJEKT V 1.00 DB");
    EXPECT_EQ(h.fileId, 8020);
    EXPECT_EQ(h.version, 2u);
    ASSERT_TRUE(GetHeaderTemplate(header::Profile, &h));
    EXPECT_EQ(h.fileId, 8030);
    EXPECT_EQ(h.fileType, 1);
    EXPECT_FALSE(GetHeaderTemplate(2, &h));
    EXPECT_FALSE(GetHeaderTemplate(header::Project, nullptr));
}

TEST(FileHeader, ChecksIdTypeAndVersionInThatOrder)
{
    const struct
    {
        std::string bytes;
        int kind;
        int code;
    } cases[] = {
        {Header(8020, 0, 2), header::Project, header::Accepted},
        {Header(8020, 0, 1, "anything at all"), header::Project, header::Accepted},
        {Header(8020, 0, 0), header::Project, header::Accepted},
        {Header(8020, 0, 3), header::Project, header::NewerVersion},
        {Header(8020, 0, 0x80000000u), header::Project, header::NewerVersion},
        {Header(8030, 1, 1), header::Project, header::ForeignId},
        {Header(8020, 1, 9), header::Project, header::ForeignType},
        {Header(8030, 1, 1), header::Profile, header::Accepted},
        {Header(8020, 0, 2).substr(0, 43), header::Project, header::TooShort},
        {"", header::Project, header::TooShort},
        {Header(8020, 0, 2), 7, header::UnknownKind},
    };
    for (const auto& c : cases)
    {
        std::istringstream in(c.bytes);
        defStcFileHeader out{};
        EXPECT_EQ(CheckHeader(in, c.kind, &out), c.code) << c.bytes.size() << " bytes";
    }
}
} // namespace
