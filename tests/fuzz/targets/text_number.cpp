// TextToFloat and TextToInt on any text: the number is what the digits, a
// leading minus and the first separator say, whatever else the text holds, and
// the integer follows the answer box's rounding rule.
#include "common/TextNumber.h"
#include "tests/fuzz/targets/FuzzCheck.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// What a careful reader keeps of the text: the sign, the digits and the first
// separator, with '.' as the point; also counts the digits on either side.
struct Digits {
    std::string kept;  // "-"? digits ("." digits)?
    int significant = 0;  // digits from the first non-zero one on
    int afterPoint = 0;
};

Digits keepDigits(std::string_view text)
{
    while (!text.empty() && isBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back()))
        text.remove_suffix(1);
    Digits digits;
    if (!text.empty() && text.front() == '-')
        digits.kept = "-";
    digits.kept += '0';
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits.kept += c;
            if (digits.significant > 0 || c != '0')
                ++digits.significant;
            if (point)
                ++digits.afterPoint;
        } else if ((c == ',' || c == '.') && !point) {
            point = true;
            digits.kept += '.';
        }
    }
    return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long double x = TextToFloat(text);
    const Digits digits = keepDigits(text);

    FUZZ_CHECK(std::isfinite(x));
    // Noise never changes the number: the kept characters alone read the same.
    const long double fromKept = TextToFloat(digits.kept);
    FUZZ_CHECK(x == fromKept || (std::isnan(x) && std::isnan(fromKept)));
    FUZZ_CHECK(digits.kept.front() == '-' ? !(x > 0) : !(x < 0));
    // Within the exact range the value is the nearest extended value.
    if (digits.significant <= 19 && digits.afterPoint <= 27) {
        const long double nearest = std::strtold(digits.kept.c_str(), nullptr);
        FUZZ_CHECK(x == nearest);
    }

    const std::int64_t n = TextToInt(text);
    constexpr long double two63 = 9223372036854775808.0L;
    if (x >= two63) {
        FUZZ_CHECK(n == std::numeric_limits<std::int64_t>::max());
    } else if (x < -two63) {
        FUZZ_CHECK(n == std::numeric_limits<std::int64_t>::min());
    } else if (x < 0) {
        // Negative values round to the nearest integer, halves to even.
        FUZZ_CHECK(static_cast<long double>(n) == std::nearbyint(x));
    } else if (x < two63) {
        // Non-negative: the fraction is dropped or rounds up to the next integer.
        const long double whole = std::trunc(x);
        const auto w = static_cast<std::int64_t>(whole);
        FUZZ_CHECK(n == w || n == w + 1);
        // Where the extended format holds the fraction finely enough, it is
        // dropped below 0.9 and rounds up above it.
        const long double fraction = x - whole;
        if (x < 1e15L && fraction < 0.89L)
            FUZZ_CHECK(n == w);
        if (x < 1e15L && fraction > 0.91L)
            FUZZ_CHECK(n == w + 1);
    }
    return 0;
}
