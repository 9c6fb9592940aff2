// Whatever a player types or pastes into a number box, the clamp must leave a
// number the field can store, and a clamped text must be left alone by the
// next clamp (the box's rule runs again on its own rewrite). The decimal
// conversion under it must give, bit for bit, the double the C++ library
// gives for the same text.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "convert/decimal_to_double.h"
#include "convert/number_text.h"
#include "fuzz_check.h"

namespace {

using tessaril::fuzz::Check;

// The maxima of the editor's fields, and the ends of the range a maximum can have.
constexpr std::array<std::int32_t, 8> kMaxima = {
    32, 98, 255, 999, 9999999, 99999999, 0, std::numeric_limits<std::int32_t>::max()};

void CheckClamp(std::string_view text, std::int32_t maximum) {
    const std::string clamped = tessaril::ClampTextValue(text, maximum);

    const double read = tessaril::LeadingNumber(clamped);
    Check(read >= 0.0 && read <= maximum);  // NaN fails too
    const double stored = tessaril::RoundHalfEven(read);
    Check(stored >= 0.0 && stored <= maximum);

    Check(tessaril::ClampTextValue(clamped, maximum) == clamped);

    // A number already in range keeps the text as typed.
    const double typed = tessaril::LeadingNumber(text);
    if (typed >= 0.0 && typed <= maximum) {
        Check(clamped == text);
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The input made into the form a number box's reading hands to the
// conversion, "[-]digits[.digits]e[-]digits", so that every input is a
// number: a '-' first makes it negative; the digits before the first 'e'
// are its digits, its first '.' there the point; a '-' and the digits after
// that 'e' the exponent. Everything else is left out.
std::string DecimalForm(std::string_view input) {
    std::string intDigits;
    std::string fracDigits;
    std::string exponent;
    bool point = false;
    bool inExponent = false;
    bool exponentNegative = false;
    for (const char c : input) {
        if (inExponent) {
            if (c == '-' && exponent.empty()) {
                exponentNegative = true;
            } else if (IsDigit(c)) {
                exponent.push_back(c);
            }
        } else if (c == 'e') {
            inExponent = true;
        } else if (c == '.') {
            point = true;
        } else if (IsDigit(c)) {
            (point ? fracDigits : intDigits).push_back(c);
        }
    }
    std::string text = !input.empty() && input[0] == '-' ? "-" : "";
    text += intDigits.empty() ? "0" : intDigits;
    if (!fracDigits.empty()) {
        text += "." + fracDigits;
    }
    text += exponentNegative ? "e-" : "e";
    text += exponent.empty() ? "0" : exponent;
    return text;
}

void CheckConversion(std::string_view input) {
    const std::string text = DecimalForm(input);
    double expected = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    Check(end == text.data() + text.size());
    Check(error == std::errc() || error == std::errc::result_out_of_range);

    const tessaril::DecimalReading reading = tessaril::DecimalToDouble(text);
    Check(reading.outOfRange == (error == std::errc::result_out_of_range));
    if (reading.outOfRange) {
        // The library leaves its double alone then: infinity or zero, with the sign.
        Check(std::isinf(reading.value) || reading.value == 0.0);
        Check(std::signbit(reading.value) == (text[0] == '-'));
    } else {
        Check(std::bit_cast<std::uint64_t>(reading.value) ==
              std::bit_cast<std::uint64_t>(expected));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckConversion(text);
    for (const std::int32_t maximum : kMaxima) {
        CheckClamp(text, maximum);
    }
    // Any other maximum, taken from the last four bytes so that the whole
    // input stays the text.
    if (size >= 4) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data + size - 4, sizeof bits);
        CheckClamp(text, static_cast<std::int32_t>(bits & 0x7FFFFFFFu));
    }
    return 0;
}
