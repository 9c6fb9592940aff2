// RetroArch's two optional wrappers around a core's state, in this order
// from the outside: RZIP compression (version 1: zlib chunks), and the
// RASTATE container whose MEM block holds the core's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tessaril::containers {

inline constexpr std::size_t kRzipHeaderSize = 20;

struct RzipContent {
    std::uint32_t chunkSize = 0;
    std::vector<std::uint8_t> bytes;
};

// Inflates an RZIP version 1 file: the header's chunk size and total size,
// then one zlib stream per chunk, each no larger than a chunk. Throws
// Refused for sizes that lie, damaged or missing chunks and trailing bytes.
RzipContent UnpackRzip(std::span<const std::uint8_t> file);

// The RZIP version 1 file of content: chunks of chunkSize bytes, each
// compressed at zlib level 6, as RetroArch writes them.
std::vector<std::uint8_t> PackRzip(std::span<const std::uint8_t> content, std::uint32_t chunkSize);

struct Span {
    std::size_t offset = 0;
    std::size_t size = 0;
};

// Walks the blocks of a RASTATE container and returns where the first MEM
// block's payload lies. Throws Refused for another version, a block that
// runs past the end, or no MEM block.
Span FindRastateCore(std::span<const std::uint8_t> container);

}  // namespace tessaril::containers
