#pragma once

#include <cstdint>

// One calculation variable exactly as it is stored in project files:
// 32 bytes, little-endian on disk.
struct defStcVariable
{
    double value = 0.0;
    std::int32_t decimals = 0;
    std::int32_t unused = 0; // no meaning; written as zeros, ignored on reading
    double minimum = 0.0;
    double maximum = 0.0;
};

static_assert(sizeof(defStcVariable) == 32, "a variable record is 32 bytes in project files");
