// Reading a number from whatever a child typed, without ever rejecting the text.
#pragma once

#include <cstdint>
#include <string_view>

// Keeps the digits, the first ',' or '.' as the decimal point and a leading '-';
// drops everything else. No digits, or a value beyond the extended range, gives 0.
// Works in the 80-bit extended format (long double on x86-64).
long double TextToFloat(std::string_view text);

// TextToFloat, then the rounding rule of the answer box: a fraction below 0.5 is
// dropped; from 0.5 on, x - 0.4 is rounded half to even. A result beyond the
// signed 64-bit range saturates.
std::int64_t TextToInt(std::string_view text);
