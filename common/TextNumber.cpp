#include "common/TextNumber.h"

#include "platform/os/TextHelpers.h"

#include <cmath>
#include <limits>
#include <string>

long double TextToFloat(std::string_view text)
{
    text = os::Trim(text, os::IsControlOrSpace);
    if (text.empty())
        return 0;

    // What the child meant: a sign if the text starts with one, every digit, and
    // the first ',' or '.' as the decimal point. Everything else is noise.
    const bool negative = text.front() == '-';
    long double value = 0;
    int digitsAfterPoint = 0;
    bool pointSeen = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (pointSeen)
                ++digitsAfterPoint;
        } else if ((c == ',' || c == '.') && !pointSeen) {
            pointSeen = true;
        }
    }
    if (std::isinf(value))
        return 0;  // beyond the extended range
    if (digitsAfterPoint > 0)
        value /= std::pow(10.0L, static_cast<long double>(digitsAfterPoint));
    return negative ? -value : value;
}

std::int64_t TextToInt(std::string_view text)
{
    const long double x = TextToFloat(text);
    const long double fraction = x - std::trunc(x);
    // From half a unit up the answer box drops the fraction, except that a
    // fraction of 0.9 or more rounds up: subtracting 0.4 first does both.
    const long double rounded = fraction >= 0.5L ? std::nearbyint(x - 0.4L) : std::nearbyint(x);

    constexpr long double upper = 9223372036854775808.0L;  // 2^63
    if (rounded >= upper)
        return std::numeric_limits<std::int64_t>::max();
    if (rounded < -upper)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}
