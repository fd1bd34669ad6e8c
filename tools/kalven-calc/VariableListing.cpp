#include "tools/kalven-calc/VariableListing.h"

#include "model/CLocale.h"
#include "model/CalcVars.h"
#include "model/VariableCatalogue.h"

#include <cstdio>
#include <string_view>

namespace
{
std::string RawValue(double value)
{
    CLocaleScope cLocale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string_view Symbol(int index)
{
    return VariableCatalogue()[static_cast<std::size_t>(index)].symbol;
}
} // namespace

std::string ListVariablesAsText(const CCalcVars& vars)
{
    std::string out;
    for (int i = 0; i < vars.GetCount(); ++i)
    {
        out += std::to_string(i) + '\t';
        out += Symbol(i);
        out += '\t' + vars.FormatValue(i) + '\t' + RawValue(vars.GetValue(i)) + '\n';
    }
    return out;
}

std::string ListVariablesAsJson(const CCalcVars& vars)
{
    std::string out = "{\"variables\":[";
    for (int i = 0; i < vars.GetCount(); ++i)
    {
        if (i > 0)
            out += ',';
        out += "{\"index\":" + std::to_string(i) + ",\"symbol\":" + JsonString(Symbol(i)) +
               ",\"text\":" + JsonString(vars.FormatValue(i)) +
               ",\"value\":" + JsonString(RawValue(vars.GetValue(i))) + '}';
    }
    return out + "]}\n";
}
