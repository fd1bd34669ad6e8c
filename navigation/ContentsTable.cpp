#include "navigation/ContentsTable.h"

#include <stdexcept>

namespace
{
constexpr Rgb kSection{180, 180, 180};
constexpr Rgb kChapter{240, 240, 240};
constexpr Rgb kSubSection{255, 255, 255};

constexpr std::array<ContentsEntry, kEntryCount> kTable = {{
    {"Präsentation", kSection, 1, 0, 50, 1},
    {"1 Kapitel Einleitung S. 3-4", kChapter, 0, 2, 2, 1},
    {"2 Kapitel Theoretische Hintergründe S. 5-23", kChapter, 0, 4, 19, 1},
    {"2.1 Rissarten und -Ursachen", kSubSection, 0, 4, 2, 1},
    {"2.2 Rissmechanismus", kSubSection, 0, 6, 7, 1},
    {"2.3 Verbundverhalten", kSubSection, 0, 13, 1, 1},
    {"2.5 Nachweise der DIN EN 1992", kSubSection, 0, 14, 9, 1},
    {"3 Kapitel Versuche S. 24-47", kChapter, 0, 23, 24, 1},
    {"3.1 System und Belastung", kSubSection, 0, 23, 1, 1},
    {"3.2 Variantenansätze", kSubSection, 0, 24, 3, 1},
    {"3.3 Bewehrungswahl Variante A", kSubSection, 0, 27, 2, 1},
    {"3.4 Bewehrungswahl Variante A-C", kSubSection, 0, 29, 1, 1},
    {"3.5 Bewehrung Variante A", kSubSection, 0, 30, 2, 1},
    {"3.6 Bewehrung Variante B", kSubSection, 0, 32, 2, 1},
    {"3.7 Bewehrung Variante C", kSubSection, 0, 34, 2, 1},
    {"3.8 Probekörperherstellung", kSubSection, 0, 36, 2, 1},
    {"3.9 Aufbau", kSubSection, 0, 38, 1, 1},
    {"3.10 Durchführung", kSubSection, 0, 39, 1, 1},
    {"3.11 Ergebnisse", kSubSection, 0, 40, 6, 1},
    {"3.12 Auswertung", kSubSection, 0, 46, 1, 1},
    {"4 Kapitel Fazit S. 48", kChapter, 0, 47, 1, 1},
    {"5 Kapitel Literatur S. 49", kChapter, 0, 48, 1, 1},
    {"6 Kapitel Abkürzungen S. 50", kChapter, 0, 49, 1, 1},
    // The heading of the calculation part and the chapter lines 7 and 8 are
    // never current; their first page has no meaning.
    {"Berechnungen/Nachweise", kSection, 1, 0, 1, 0},
    {"7 Kapitel Rissbreitenbegrenzung bei Zwangsbeanspruchung S. 51-53", kChapter, 0, 0, 1, 0},
    {"7.1 Mindestbewehrung", kSubSection, 0, 50, 1, 1},
    {"7.2 Vereinfachter Nachweis", kSubSection, 0, 51, 1, 1},
    {"7.3 Zentrischer Zwang bei dicken Bauteilen", kSubSection, 0, 52, 1, 1},
    {"8 Kapitel Rissbreitenbegrenzung bei Lastbeanspruchung S. 54-55", kChapter, 0, 0, 1, 0},
    {"8.1 Stahlspannungsermittlung", kSubSection, 0, 53, 1, 1},
    {"8.2 Vereinfachter Nachweis", kSubSection, 0, 54, 1, 1},
    {"9 Kapitel Berechnung der Rissbreiten S. 56", kChapter, 0, 55, 1, 1},
}};
} // namespace

const std::array<ContentsEntry, kEntryCount>& ContentsTable()
{
    return kTable;
}

const ContentsEntry& Entry(int index)
{
    if (index < 0 || index >= kEntryCount)
        throw std::invalid_argument("contents entry outside 0..31");
    return kTable[static_cast<std::size_t>(index)];
}

std::optional<int> FindEntryIndexForPage(int userPage)
{
    // Sub-sections follow their chapter, so scanning upwards from the end
    // meets the most specific entry first.
    for (int i = kEntryCount - 1; i >= 0; --i)
    {
        const ContentsEntry& e = kTable[static_cast<std::size_t>(i)];
        if (e.selectable && e.firstPage + 1 <= userPage && userPage <= e.firstPage + e.pageCount)
            return i;
    }
    return std::nullopt;
}

std::optional<ContentsEntry> FindEntryForPage(int userPage)
{
    if (const auto index = FindEntryIndexForPage(userPage))
        return Entry(*index);
    return std::nullopt;
}
