/*
 * Reads the number a box's text stands for and turns numbers back into text. LeadingNumber strips
 * blanks and then takes one of two routes. The &H/&O route goes through ReadRadix, which gives the
 * signed 16- or 32-bit value of the pattern. The decimal route goes through ReadDecimal, which
 * rewrites the number in a normal form and hands it to DecimalToDouble, so the result does not
 * depend on locale or library. ClampTextValue uses LeadingNumber to keep a box inside 0..maximum,
 * and the experience conversion uses HexText and PadHex.
 */
#include "convert/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "convert/decimal_to_double.h"

namespace tessaril {
namespace {

bool IsBlank(char c) {
    // Only space, tab and line feed count as blanks; a carriage return is kept and ends a number.
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int HexDigitValue(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

namespace {

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) {
            out.push_back(c);
        }
    }
    return out;
}

// "&H" / "&O" digits: patterns up to 0xFFFF are 16-bit, up to 0xFFFFFFFF
// 32-bit; anything wider has no reading and counts as infinitely large.
double ReadRadix(std::string_view digits, int radix) {
    std::uint64_t value = 0;
    bool anyDigit = false;
    for (char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0 || d >= radix) {
            break;
        }
        anyDigit = true;
        // Checking after each digit keeps value at most 0xFFFFFFFF before the next multiply by 8
        // or 16, so the 64-bit value never wraps however many digits follow.
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFull) {
            return std::numeric_limits<double>::infinity();
        }
    }
    // A bare "&H" or "&O", or one followed by a non-digit, reads 0; reading stops at the first
    // digit outside the radix, so "&O78" reads 7.
    if (!anyDigit) {
        return 0.0;
    }
    // Patterns are reinterpreted as signed: &HFFFF reads -1 and &H8000 reads -32768, while &H10000
    // reads 65536 and &HFFFFFFFF reads -1 again as a 32-bit pattern.
    if (value <= 0xFFFFull) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

double ReadDecimal(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t intStart = i;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
    }
    const std::string_view intDigits = s.substr(intStart, i - intStart);
    std::string_view fracDigits;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
        }
        fracDigits = s.substr(fracStart, i - fracStart);
    }
    // Without a digit on either side of the point the text reads 0, for example "-", "." or "e5",
    // and no exponent is read.
    if (intDigits.empty() && fracDigits.empty()) {
        return 0.0;
    }

    // Exponent, saturated so that any number of digits is safe; a mantissa
    // can never be long enough to bring such an exponent back into range.
    constexpr std::int64_t kExponentCap = 1'000'000'000'000;
    std::int64_t exponent = 0;
    // D counts as an exponent letter like E. A letter not followed by a digit (after an optional
    // sign) leaves exponent 0, so "12e" and "12e+" read 12.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            expNegative = s[j] == '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) {
                // Once exponent reaches the cap, further digits are consumed but skipped, so its
                // magnitude stays below 10^13 and fits int64.
                if (exponent < kExponentCap) {
                    exponent = exponent * 10 + (s[j] - '0');
                }
                ++j;
            }
            if (expNegative) {
                exponent = -exponent;
            }
        }
    }

    // The normal form is unsigned digits, an optional point and fraction, then 'e' and a decimal
    // exponent: "-.5d3" becomes "0.5e3". The sign is applied at the end, so "-0" reads -0.
    std::string normal;
    normal.reserve(intDigits.size() + fracDigits.size() + 24);
    normal.append(intDigits.empty() ? std::string_view("0") : intDigits);
    if (!fracDigits.empty()) {
        normal.push_back('.');
        normal.append(fracDigits);
    }
    normal.push_back('e');
    normal.append(std::to_string(exponent));

    const DecimalReading reading = DecimalToDouble(normal);
    double value = reading.value;
    if (reading.outOfRange) {
        // Decide between overflow and underflow by the order of magnitude
        // of the first significant digit.
        const std::size_t intStartSig = intDigits.find_first_not_of('0');
        std::int64_t order = 0;
        if (intStartSig != std::string_view::npos) {
            // Order is the power of ten of the first nonzero digit: "123e400" gives 3 - 0 - 1 +
            // 400 = 402, hence infinity; ".00012e-400" gives -400 - 3 - 1 = -404, hence 0.
            order = static_cast<std::int64_t>(intDigits.size() - intStartSig) - 1 + exponent;
        } else {
            const std::size_t fracSig = fracDigits.find_first_not_of('0');
            order = fracSig == std::string_view::npos
                        ? -1
                        : exponent - static_cast<std::int64_t>(fracSig) - 1;
        }
        value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    // Blanks are removed before anything else, so "& H 1F" reads as hex 31 and "1 000" reads as
    // 1000.
    const std::string s = WithoutBlanks(text);
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') {
            return ReadRadix(std::string_view(s).substr(2), 16);
        }
        if (s[1] == 'O' || s[1] == 'o') {
            return ReadRadix(std::string_view(s).substr(2), 8);
        }
    }
    return ReadDecimal(s);
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    // An exact half is settled by the parity of the floor: 3.5 has floor 3, which is odd, so it
    // gives 4; -2.5 has floor -3, also odd, so it gives -2.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) {
        return floor;
    }
    if (diff > 0.5) {
        return floor + 1.0;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::string ClampTextValue(std::string_view text, std::int32_t maximum) {
    std::string result(text);
    // The text is read again after each step, and the maximum check comes first. "1e999" becomes
    // the maximum's digits, while "-7" and "&H8000" (which reads -32768) become "0". With maximum
    // 255, "12.7x" comes back unchanged.
    if (LeadingNumber(result) > static_cast<double>(maximum)) {
        result = DecimalText(maximum);
    }
    if (LeadingNumber(result) < 0.0) {
        result.assign(1, '0');
    }
    return result;
}

std::string DecimalText(std::int64_t value) {
    return std::to_string(value);
}

std::string HexText(std::uint32_t pattern) {
    // Eight characters hold any 32-bit value in hex, so to_chars always has room; 0 gives "0".
    char buffer[8];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, pattern, 16);
    (void)error;
    std::string text(buffer, end);
    // to_chars writes lower-case digits and they are raised here, so 0xc350 becomes "C350".
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string PadHex(std::string_view text, std::uint8_t width) {
    // Example: "A" with width 4 gives "000A"; width 3, an empty text or a text already four long
    // comes back unchanged.
    const bool padded = width == 2 || width == 4 || width == 6;
    if (!padded || text.empty() || text.size() >= width) {
        return std::string(text);
    }
    return std::string(width - text.size(), '0') + std::string(text);
}

std::int32_t MoneyFromBytes(std::int16_t lowWord, std::uint8_t highByte) {
    // The low word is taken as its unsigned pattern: lowWord -1 and highByte 255 give 255 * 65536
    // + 65535 = 16777215.
    return static_cast<std::int32_t>(highByte) * 65536 +
           static_cast<std::int32_t>(static_cast<std::uint16_t>(lowWord));
}

}  // namespace tessaril
