#pragma once

// A rectangle of grid cells, both corners included. Row 0 and column 0 are
// the header row and column; data cells start at 1.
struct CCellRange
{
    CCellRange(int row, int col) : top(row), left(col), bottom(row), right(col) {}
    CCellRange(int topRow, int leftCol, int bottomRow, int rightCol)
        : top(topRow), left(leftCol), bottom(bottomRow), right(rightCol)
    {
    }

    bool Contains(int row, int col) const
    {
        return row >= top && row <= bottom && col >= left && col <= right;
    }

    int top;
    int left;
    int bottom;
    int right;
};
