#pragma once
#include <cstdint>
#include <string>

// The decimal text of n ("%d").
std::string IntToString(int32_t n);
