#pragma once

#include <optional>

// The current contents entry and the moves of the four navigation commands.
// "Chapter" means one entry of the contents table. Each move returns the page
// index (0..55) to show; the caller shows it and moves the highlight from the
// entry that was current before to the one that is current now. The page
// moves take the presentation page shown (the picture index) as input,
// because the view, not the navigator, knows what is on screen.
class CNavigator
{
public:
    int GetCurrentEntry() const { return m_current; }

    int NextChapter();
    int PreviousChapter();
    int NextPage(int pictureIndex);
    int PreviousPage(int pictureIndex);

    // A click on list row `row` (entry row - 1). A heading selects the next
    // selectable entry below it. Nothing happens outside the 32 used rows.
    std::optional<int> SelectRow(int row);

private:
    int StepChapter(int direction);

    int m_current = 0;
};
