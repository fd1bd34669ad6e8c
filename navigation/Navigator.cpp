#include "navigation/Navigator.h"

#include "navigation/ContentsTable.h"

int CNavigator::StepChapter(int direction)
{
    // Headings that cannot be current are passed over, wrapping at both ends.
    do
        m_current = (m_current + direction + kEntryCount) % kEntryCount;
    while (!Entry(m_current).selectable);
    return Entry(m_current).firstPage;
}

int CNavigator::NextChapter()
{
    return StepChapter(+1);
}

int CNavigator::PreviousChapter()
{
    return StepChapter(-1);
}

int CNavigator::NextPage(int pictureIndex)
{
    // Entry 22 and the calculation entries are single pages: the page
    // buttons act like the chapter buttons there.
    const int page = pictureIndex + 1;
    if (page >= kPresentationPages || m_current >= kLastPresentationEntry)
        return NextChapter();
    if (page >= Entry(m_current + 1).firstPage)
        return NextChapter();
    return page;
}

int CNavigator::PreviousPage(int pictureIndex)
{
    const int page = pictureIndex - 1;
    if (page < 0 || m_current >= kLastPresentationEntry)
        return PreviousChapter();
    // Entry 0 starts at page 0, so the walk ends there at the latest.
    while (page < Entry(m_current).firstPage)
        --m_current;
    return page;
}

std::optional<int> CNavigator::SelectRow(int row)
{
    if (row < 1 || row > kEntryCount)
        return std::nullopt;
    while (row <= kEntryCount && !Entry(row - 1).selectable)
        ++row;
    if (row > kEntryCount)
        return std::nullopt;
    m_current = row - 1;
    return Entry(m_current).firstPage;
}
