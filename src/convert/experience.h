// The game keeps a character's experience as two words: whole units of 50000
// (ExpHigh, signed) and the rest (ExpLow, read as unsigned). The player sees
// and types one number, 0..99999999.
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaril {

inline constexpr std::int32_t kExpUnit = 50000;
inline constexpr std::int32_t kExpMaximum = 99999999;

// Unsigned value of up to eight hex digits (an optional "&H" in front; of a
// longer text only the last eight count); 0 for text that is not hex.
std::int64_t HexToNumber(std::string_view text);

// The stored low word taken as unsigned, 0..65535.
std::int64_t ExpLowFromWord(std::int16_t word);

// The number shown for a stored pair: high * 50000 + low as unsigned.
std::int64_t ExpFromWords(std::int16_t high, std::int16_t low);

struct ExpWords {
    std::int16_t high = 0;
    std::int16_t low = 0;  // bit pattern; 32768..50000 are stored with the top bit set
};

// Splits a typed value (already clamped to 0..99999999) into the two words:
// whole units of 50000, and the rest rounded half to even (so 49999.6 is
// stored as 0 and 50000).
ExpWords ExpToWords(double value);

}  // namespace tessaril
