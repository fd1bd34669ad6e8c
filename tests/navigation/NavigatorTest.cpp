#include "navigation/ContentsTable.h"
#include "navigation/Navigator.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Stands in for the page view: keeps the page shown and the picture index
// (the last presentation page shown), as the views do.
struct Screen
{
    CNavigator nav;
    int page = 0;
    int picture = 0;

    void Show(int p)
    {
        page = p;
        if (p < kPresentationPages)
            picture = p;
    }
    // Brings the screen to a user page with an entry current, by clicking
    // the entry and stepping pages forward.
    void Reach(int entry, int userPage)
    {
        Show(*nav.SelectRow(entry + 1));
        while (page + 1 != userPage)
            Show(nav.NextPage(picture));
        ASSERT_EQ(nav.GetCurrentEntry(), entry);
    }
    void Do(const std::string& command)
    {
        if (command == "next page")
            Show(nav.NextPage(picture));
        else if (command == "previous page")
            Show(nav.PreviousPage(picture));
        else if (command == "next chapter")
            Show(nav.NextChapter());
        else if (command == "previous chapter")
            Show(nav.PreviousChapter());
    }
};

struct Move
{
    int entry, userPage; // where the screen stands before
    const char* command;
    int expectedEntry, expectedUserPage;
};

TEST(Navigator, MovesAsTheContentsTableSays)
{
    const Move moves[] = {
        {0, 1, "next page", 0, 2},
        {0, 2, "next page", 1, 3},
        {2, 5, "next page", 3, 5},
        {3, 5, "next page", 3, 6},
        {22, 50, "next page", 25, 51},
        {25, 51, "previous page", 22, 50},
        {27, 53, "next chapter", 29, 54},
        {27, 53, "next page", 29, 54},
        {4, 7, "previous page", 3, 6},
        {3, 5, "previous page", 1, 4},
        {8, 24, "previous page", 6, 23},
        {31, 56, "next page", 0, 1},
        {31, 56, "next chapter", 0, 1},
        {0, 1, "previous chapter", 31, 56},
        {0, 1, "previous page", 31, 56},
        {22, 50, "next chapter", 25, 51},
        {25, 51, "previous chapter", 22, 50},
        {29, 54, "previous chapter", 27, 53},
        {1, 4, "next page", 2, 5},
        {2, 5, "previous chapter", 1, 3},
        {7, 24, "next page", 8, 24},
        {21, 49, "next page", 22, 50},
    };
    for (const Move& m : moves)
    {
        Screen s;
        s.Reach(m.entry, m.userPage);
        s.Do(m.command);
        EXPECT_EQ(s.nav.GetCurrentEntry(), m.expectedEntry)
            << m.command << " from entry " << m.entry << ", page " << m.userPage;
        EXPECT_EQ(s.page + 1, m.expectedUserPage)
            << m.command << " from entry " << m.entry << ", page " << m.userPage;
    }
}

TEST(Navigator, NeverStopsOnAHeading)
{
    for (const char* command : {"next chapter", "previous chapter", "next page", "previous page"})
    {
        Screen s;
        for (int step = 0; step < 200; ++step)
        {
            s.Do(command);
            ASSERT_TRUE(Entry(s.nav.GetCurrentEntry()).selectable) << command << " step " << step;
            ASSERT_GE(s.page, 0);
            ASSERT_LT(s.page, kPageCount);
        }
    }
}

TEST(Navigator, PageButtonsVisitEveryPageInOrder)
{
    Screen s;
    for (int expected = 2; expected <= 56; ++expected)
    {
        s.Do("next page");
        // Chapter lines followed by a sub-section on the same page keep the page once.
        if (s.page + 1 != expected)
            s.Do("next page");
        ASSERT_EQ(s.page + 1, expected);
    }
}

TEST(Navigator, ClicksSelectTheRowOrTheNextSelectableOne)
{
    const struct
    {
        int row;
        int entry; // -1: nothing happens
        int userPage;
    } clicks[] = {
        {5, 4, 7},    {24, 25, 51}, {25, 25, 51}, {29, 29, 54}, {1, 0, 1},
        {32, 31, 56}, {33, -1, 0},  {50, -1, 0},  {0, -1, 0},
    };
    for (const auto& c : clicks)
    {
        CNavigator nav;
        nav.NextChapter();
        const auto page = nav.SelectRow(c.row);
        if (c.entry < 0)
        {
            EXPECT_FALSE(page.has_value()) << c.row;
            EXPECT_EQ(nav.GetCurrentEntry(), 1);
            continue;
        }
        ASSERT_TRUE(page.has_value()) << c.row;
        EXPECT_EQ(*page + 1, c.userPage);
        EXPECT_EQ(nav.GetCurrentEntry(), c.entry);
    }
}
} // namespace
