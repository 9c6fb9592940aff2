/*
 * Moves experience between the single number the player sees and the two stored 16-bit words. The
 * low word is always read as its unsigned pattern, and a typed value is split into whole units of
 * kExpUnit plus a rounded rest.
 */
#include "convert/experience.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "convert/number_text.h"

namespace tessaril {

std::int64_t HexToNumber(std::string_view text) {
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        text.remove_prefix(2);
    }
    // Of a longer text only the last eight characters are read, so "&H123456789" reads as
    // 0x23456789; an empty text reads 0.
    if (text.size() > 8) {
        text.remove_prefix(text.size() - 8);
    }
    std::int64_t value = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        }
        if (digit < 0) {
            return 0;
        }
        value = value * 16 + digit;
    }
    return value;
}

std::int64_t ExpLowFromWord(std::int16_t word) {
    // The round trip through hex text yields the word's unsigned pattern: -15536 becomes "C350"
    // and reads back as 50000.
    return HexToNumber(PadHex(HexText(static_cast<std::uint16_t>(word)), 4));
}

std::int64_t ExpFromWords(std::int16_t high, std::int16_t low) {
    return static_cast<std::int64_t>(high) * kExpUnit + ExpLowFromWord(low);
}

ExpWords ExpToWords(double value) {
    // Out-of-range input can only come from a caller that skipped the clamp;
    // keep the words meaningful rather than overflowing them.
    const double v = std::isfinite(value) ? std::clamp(value, 0.0, double{kExpMaximum}) : 0.0;
    const double units = std::trunc(v / kExpUnit);
    // Example: 123456.5 gives units 2 and a rest of 23456.5, which rounds to the even 23456; NaN
    // and infinities were already turned into 0 above.
    const double rest = std::max(0.0, RoundHalfEven(v - units * kExpUnit));
    return ExpWords{static_cast<std::int16_t>(units),
                    static_cast<std::int16_t>(static_cast<std::uint16_t>(rest))};
}

}  // namespace tessaril
