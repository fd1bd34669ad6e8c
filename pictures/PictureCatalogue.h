#pragma once

#include <optional>
#include <span>

// The stored pictures of the program and their design sizes. Plain C++, so
// that the picture generator builds its assets from the same table that the
// program and its tests check them against.

// Presentation pages: "JPG" ids 201..250 (page p is 200 + p), all of one size.
constexpr unsigned int kFirstJpegId = 201;
constexpr unsigned int kLastJpegId = 250;
constexpr int kJpegWidthPx = 1439;
constexpr int kJpegHeightPx = 890;
constexpr int kJpegDotsPerInch = 300;

enum class MetafileUse
{
    Formula, // 300..311, label cells of the calculation pages
    Info,    // 350..372, variable-info dialog
    Print,   // 380..386, print frame and page templates
};

// One vector picture ("EMF" id) with its design frame in millimetres.
struct defStcMetafileInfo
{
    unsigned int id;
    MetafileUse use;
    double widthMm;
    double heightMm;
};

std::span<const defStcMetafileInfo> MetafileCatalogue();
std::optional<defStcMetafileInfo> FindMetafile(unsigned int id);

constexpr bool IsJpegId(unsigned int id)
{
    return id >= kFirstJpegId && id <= kLastJpegId;
}
