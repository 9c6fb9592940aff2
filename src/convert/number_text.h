// Number text shared by every field: reading a number out of a box's text,
// keeping a box inside its range, and the hex text used by the money and
// experience conversions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaril {

// The numeric reading of a text, as the game's boxes have always read it:
// blanks, tabs and line feeds anywhere are ignored; "&H"/"&O" prefixes read
// hexadecimal/octal (16-bit patterns up to FFFF, 32-bit patterns above);
// otherwise the longest leading decimal number (sign, digits, point,
// E or D exponent) is read with a point as the separator, whatever the locale.
// A text without a leading number reads 0. A number too large for a double,
// or a hex/octal number wider than 32 bits, reads as +/- infinity, so it is
// larger than any maximum a box can have.
double LeadingNumber(std::string_view text);

// Rounds to the nearest whole number, a half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -0.5 -> -0). Infinities come back unchanged.
double RoundHalfEven(double value);

// The text a box must show so that its number lies in 0..maximum: the
// decimal text of the maximum when the number is above it, "0" when it is
// below 0, and the text unchanged otherwise (fraction and trailing
// characters included).
std::string ClampTextValue(std::string_view text, std::int32_t maximum);

// Decimal digits, "-" in front of a negative value, "0" for zero.
std::string DecimalText(std::int64_t value);

// The value of one hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(char c);

// Upper-case hexadecimal digits of the bit pattern, no leading zeros.
std::string HexText(std::uint32_t pattern);

// Puts zeros in front of a 1..width-1 digit text for the widths 2, 4 and 6;
// every other text and width comes back unchanged.
std::string PadHex(std::string_view text, std::uint8_t width);

// The money as shown: high byte * 65536 + the low word's 16-bit pattern,
// always 0..16777215.
std::int32_t MoneyFromBytes(std::int16_t lowWord, std::uint8_t highByte);

}  // namespace tessaril
