// A Snes9x snapshot (standalone Snes9x, and the Snes9x cores of RetroArch):
// a 14-byte header, then named blocks; the work RAM is the "RAM" block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "state/containers/byte_source.h"

namespace tessaril::containers {

// Walks the blocks of an uncompressed snapshot and returns the offset of the
// RAM block's data in it. Every block must fit in the data, and the data
// must end with a whole block (or zero padding after one). Throws Refused
// naming what is wrong. With Reach::Party the walk ends at the RAM block,
// and the blocks after it are not looked at.
std::size_t FindSnapshotWram(ByteSource& snapshot, Reach reach);
std::size_t FindSnapshotWram(std::span<const std::uint8_t> snapshot);

}  // namespace tessaril::containers
