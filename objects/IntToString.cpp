/*
 * Formats a 32-bit integer as decimal text through a stack buffer.
 */
#include "objects/IntToString.h"

#include <cstdio>

std::string IntToString(int32_t n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(n));
    return buffer;
}
