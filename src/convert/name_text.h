// A character's name: six two-byte cells in the names block, one character
// in the first byte of each cell. Each byte is one Latin-1 character, so
// bytes and characters map one to one and an untouched byte is written back
// as it was read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaril {

inline constexpr std::size_t kNameLength = 6;
inline constexpr std::size_t kNameFieldSize = 12;

using NameField = std::array<std::uint8_t, kNameFieldSize>;

// Every second character of the field, starting with the first. Zero
// characters stay in the result; the name box shows the run before the first.
std::string NameFromState(std::string_view field);

// Each of the first six characters followed by a zero; for a shorter name
// every missing character contributes one zero. 6 + min(n, 6) characters.
std::string NameToState(std::string_view name);

// The 12 bytes the name rule writes: NameToState left-justified, filled with
// spaces.
NameField NameFieldFromText(std::string_view name);

}  // namespace tessaril
