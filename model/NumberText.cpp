#include "model/NumberText.h"

#include "model/CLocale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// A double has at most 1074 significant digits after the point; beyond that a
// precision read from a project file only costs memory.
constexpr int kMaxPrecision = 1100;
// C takes a negative precision as if none was given.
constexpr int kDefaultPrecision = 6;
} // namespace

double RoundToDecimals(double x, std::uint16_t n)
{
    double integral = 0.0;
    const double fraction = std::modf(x, &integral);
    const double scale = std::pow(10.0, static_cast<double>(n));
    return integral + std::floor(fraction * scale + 0.51) / scale;
}

std::string FormatValueText(double value, int decimals)
{
    const int precision = decimals < 0 ? kDefaultPrecision : std::min(decimals, kMaxPrecision);
    CLocaleScope cLocale;
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length <= 0)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", precision, value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::optional<double> ParseNumber(std::string_view text, std::uint16_t decimals)
{
    std::string scanned(text);
    std::replace(scanned.begin(), scanned.end(), ',', '.');
    double number = 0.0;
    int fields = 0;
    {
        CLocaleScope cLocale;
        fields = std::sscanf(scanned.c_str(), "%lf", &number);
    }
    if (fields != 1)
        return std::nullopt;
    return RoundToDecimals(number, decimals);
}
