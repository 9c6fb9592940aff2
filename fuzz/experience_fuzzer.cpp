// The experience box stores a typed value as two words and shows the words
// again as one number: that number must be the typed value rounded half to
// even, whatever was typed, and the words must stay in the ranges the game
// knows.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/experience.h"
#include "convert/number_text.h"
#include "fuzz_check.h"

namespace {

using tessaril::fuzz::Check;

void CheckSplit(double value) {
    const tessaril::ExpWords words = tessaril::ExpToWords(value);
    Check(words.high >= 0 && words.high <= tessaril::kExpMaximum / tessaril::kExpUnit);
    const std::int64_t low = tessaril::ExpLowFromWord(words.low);
    Check(low >= 0 && low <= tessaril::kExpUnit);

    const std::int64_t shown = tessaril::ExpFromWords(words.high, words.low);
    Check(static_cast<double>(shown) == tessaril::RoundHalfEven(value));

    // The shown text, run through the box's rule again, shows the same number.
    const std::string shownText = tessaril::DecimalText(shown);
    const std::string boxText = tessaril::ClampTextValue(shownText, tessaril::kExpMaximum);
    Check(boxText == shownText);
    const tessaril::ExpWords again = tessaril::ExpToWords(tessaril::LeadingNumber(boxText));
    Check(tessaril::ExpFromWords(again.high, again.low) == shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input as typed into the box.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string boxText = tessaril::ClampTextValue(text, tessaril::kExpMaximum);
    CheckSplit(tessaril::LeadingNumber(boxText));

    // Typed texts seldom land near the top of the range or on a half; the
    // first five bytes also give a value directly: a whole number and a
    // fraction in 256ths, which doubles hold exactly, halves included.
    if (size >= 5) {
        std::uint32_t whole = 0;
        std::memcpy(&whole, data, sizeof whole);
        whole %= static_cast<std::uint32_t>(tessaril::kExpMaximum) + 1;
        const double fraction = whole == tessaril::kExpMaximum ? 0.0 : data[4] / 256.0;
        CheckSplit(whole + fraction);
    }
    return 0;
}
