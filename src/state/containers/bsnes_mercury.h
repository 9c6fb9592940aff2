// The state of RetroArch's bsnes-mercury cores (bsnes v094: the Performance,
// Balanced and Accuracy profiles): a 600-byte header, the cartridge's SRAM,
// the system and CPU state, then the work RAM. Nothing in the file gives
// the SRAM's size; it is what the state holds beyond the profile's size
// without SRAM.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/containers/byte_source.h"

namespace tessaril::containers {

// "BST1", then this version as a little-endian 32-bit number.
inline constexpr std::uint32_t kBsnesMercurySerializerVersion = 27;

struct BsnesMercuryCore {
    std::size_t wramOffset = 0;  // where the work RAM starts in the core's state
    std::string_view profile;    // "Performance", "Balanced" or "Accuracy"
};

// Reads the header of a bsnes-mercury core's state (the whole of it, as the
// MEM block or the file holds it) and returns where its work RAM lies.
// Throws Refused for another signature or version, a profile the editor
// does not know, or a size that leaves no SRAM of a cartridge without a
// special chip.
// Reads the header and the size alone.
BsnesMercuryCore FindBsnesMercuryWram(ByteSource& core);
BsnesMercuryCore FindBsnesMercuryWram(std::span<const std::uint8_t> core);

}  // namespace tessaril::containers
