#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rounds with an offset of 0.51 rather than 0.5: 2.49 becomes 3 with n = 0,
// -0.5 becomes 0. Typed values, limiting diameters and bar spacings rely on
// exactly this rule.
double RoundToDecimals(double x, std::uint16_t n);

// The C fixed-point text of `value` with `decimals` digits ("%.2f" for 2),
// always with a decimal point whatever the user's locale.
std::string FormatValueText(double value, int decimals);

// Reads a typed number as the C library's "%lf" scan reads it in the C
// locale, after every ',' has become '.', and rounds it to `decimals`.
// Empty when the text does not begin with a number.
std::optional<double> ParseNumber(std::string_view text, std::uint16_t decimals);
