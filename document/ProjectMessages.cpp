#include "document/ProjectMessages.h"

#include <string_view>

namespace
{
struct MessageText
{
    int id;
    std::string_view text;
};

constexpr MessageText kMessages[] = {
    {msg::NoProjectData, "Die Datei '%s' enthält keine KA-LVEN-Daten!"},
    {msg::NewerVersion, "Die Datei '%s'\nkann nicht mit dieser Programmversion geladen werden!"},
    {msg::CannotWrite, "Die Datendatei '%s'\nkonnte nicht zum Schreiben geöffnet werden!"},
    {msg::CannotRead, "Die Datendatei '%s'\nkonnte nicht zum Lesen geöffnet werden!"},
};
} // namespace

std::string ProjectMessageText(int id, const std::string& path)
{
    for (const MessageText& m : kMessages)
    {
        if (m.id != id)
            continue;
        // Plain substitution: a '%' inside the path must stay a '%'.
        std::string text(m.text);
        text.replace(text.find("%s"), 2, path);
        return text;
    }
    return {};
}
