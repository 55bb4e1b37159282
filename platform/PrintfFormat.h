// printf formatting in the "C" locale whatever the process locale, with decimals rounded half-up on the exact value.
#pragma once

#include <cstdarg>
#include <string>

namespace platform {

// The C library's printf rules, except that the decimal point is always '.' and a first dropped decimal digit of
// 5 or more carries up, judged on the exact binary value (0.125 "%.2f" -> "0.13", 2.675 "%.2f" -> "2.67").
// Positional arguments (%1$d) are not supported.
std::string FormatPrintf(const char* format, std::va_list args);

}  // namespace platform
