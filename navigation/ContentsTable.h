#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

struct Rgb
{
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One line of the contents list.
struct ContentsEntry
{
    std::string_view title; // UTF-8
    Rgb background;
    int alignment; // 0 left, 1 centred
    int firstPage; // page index 0..55
    int pageCount;
    int selectable; // 0: a heading that never becomes the current entry
};

constexpr int kEntryCount = 32;
constexpr int kPageCount = 56;
constexpr int kPresentationPages = 50;     // pages 0..49 show pictures
constexpr int kLastPresentationEntry = 22; // entries 23..31 are the calculation part

const std::array<ContentsEntry, kEntryCount>& ContentsTable();
const ContentsEntry& Entry(int index);

// The most specific selectable entry covering page `userPage` (1..56).
std::optional<ContentsEntry> FindEntryForPage(int userPage);
// Its index, for the same lookup.
std::optional<int> FindEntryIndexForPage(int userPage);
