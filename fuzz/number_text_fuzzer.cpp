// Whatever a player types or pastes into a number box, the clamp must leave a
// number the field can store, and a clamped text must be left alone by the
// next clamp (the box's rule runs again on its own rewrite).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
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
