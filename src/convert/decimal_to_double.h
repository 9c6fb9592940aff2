// Decimal text to the nearest double, worked out here rather than by the C
// or C++ library: the same double on every system (the WebAssembly build's
// library has no std::from_chars for double) and in every locale (strtod
// would stop at the point where the player's locale writes a comma).
#pragma once

#include <string_view>

namespace tessaril {

struct DecimalReading {
    // The double nearest to the text's number, a tie going to the even
    // neighbour; +/-infinity or +/-0 when out of range.
    double value = 0.0;
    // Too large for a double, or so small but not zero that it reads as 0:
    // what std::from_chars reports as std::errc::result_out_of_range.
    bool outOfRange = false;
};

// Reads text of the form [-]digits[.digits][e[+|-]digits] (e or E; the
// digits on either side of the point may be left out, not both), such as
// "12.5e-3"; reading stops at the first character that does not fit, and a
// text without a digit before that reads 0. Any length of digits and of exponent
// is safe: only the first 800 significant digits are kept, which is more
// than any double or midpoint between two needs, and whether a nonzero digit
// follows them.
DecimalReading DecimalToDouble(std::string_view text);

}  // namespace tessaril
