#include "navigation/ContentsTable.h"

#include <gtest/gtest.h>

namespace
{
TEST(ContentsTable, FindsTheMostSpecificEntryForAPage)
{
    const struct
    {
        int page, entry;
    } cases[] = {{1, 0},   {2, 0},   {5, 3},   {7, 4},   {23, 6},  {24, 8},
                 {47, 19}, {50, 22}, {51, 25}, {54, 29}, {56, 31}, {4, 1}};
    for (const auto& c : cases)
    {
        ASSERT_EQ(FindEntryIndexForPage(c.page), c.entry) << "page " << c.page;
        EXPECT_EQ(FindEntryForPage(c.page)->title, Entry(c.entry).title);
    }
    for (int page : {0, 57, -1})
        EXPECT_FALSE(FindEntryForPage(page).has_value()) << page;
    for (int page = 1; page <= 56; ++page)
        EXPECT_TRUE(FindEntryForPage(page).has_value()) << page;
}

TEST(ContentsTable, MarksThreeLevelsAndThreeHeadings)
{
    int unselectable = 0;
    for (int i = 0; i < kEntryCount; ++i)
    {
        const ContentsEntry& e = Entry(i);
        if (!e.selectable)
        {
            ++unselectable;
            EXPECT_TRUE(i == 23 || i == 24 || i == 28) << i;
        }
        EXPECT_EQ(e.alignment == 1, (e.background == Rgb{180, 180, 180})) << i;
    }
    EXPECT_EQ(unselectable, 3);
    EXPECT_EQ(Entry(0).title, "Präsentation");
    EXPECT_EQ(Entry(23).title, "Berechnungen/Nachweise");
    EXPECT_EQ(Entry(2).background, (Rgb{240, 240, 240}));
    EXPECT_EQ(Entry(3).background, (Rgb{255, 255, 255}));
}
} // namespace
