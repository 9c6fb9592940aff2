// RetroArch's two optional wrappers around a core's state, in this order
// from the outside: RZIP compression (version 1: zlib chunks), and the
// RASTATE container whose MEM block holds the core's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/containers/byte_source.h"
#include "state/containers/zlib_codec.h"

namespace tessaril::containers {

inline constexpr std::size_t kRzipHeaderSize = 20;

// An RZIP version 1 file's content, inflated chunk by chunk as far as it is
// asked for. Its length is the one the header declares: a file whose
// chunks do not give it is refused as they come.
class RzipSource final : public ByteSource {
public:
    // Reads and checks the header; throws Refused for a damaged one, or a
    // chunk size or total size no state has. file must outlive this source.
    explicit RzipSource(ByteSource& file);

    std::uint32_t ChunkSize() const { return chunkSize_; }

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    bool Reaches(std::uint64_t end) override { return end <= total_; }
    std::uint64_t Size() override { return total_; }

    // The whole content, as a load takes it: every chunk, and nothing after
    // the last. Throws Refused for damaged or missing chunks and trailing
    // bytes.
    std::vector<std::uint8_t> TakeAll();

private:
    // Inflates until the content holds end bytes: a chunk as far as it is
    // needed (and a little beyond, for the reads that follow), whole when
    // it is all asked for.
    void InflateTo(std::uint64_t end);
    // Reads the next chunk's length and bytes, and starts its stream.
    void BeginChunk();

    ByteSource& file_;
    std::uint64_t fileSize_ = 0;
    std::uint32_t chunkSize_ = 0;
    std::uint64_t total_ = 0;
    std::uint64_t at_ = kRzipHeaderSize;  // where the next chunk starts in the file
    Inflater inflater_;
    std::vector<std::uint8_t> plain_;  // what the chunks inflated to so far

    // The chunk being inflated.
    std::size_t chunk_ = 0;  // its number, from 1
    bool inChunk_ = false;
    std::vector<std::uint8_t> packedBytes_;  // its bytes, when read from the file
    std::span<const std::uint8_t> packed_;   // its bytes
    std::size_t used_ = 0;                   // of packed_
    std::size_t chunkStart_ = 0;             // where it starts in plain_
    std::size_t room_ = 0;                   // the most it may hold
    std::size_t capacity_ = 0;               // the buffer given to it so far
};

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
// runs past the end, or no MEM block. With Reach::Party the walk ends at
// the MEM block, and the blocks after it are not looked at.
Span FindRastateCore(ByteSource& container, Reach reach);
Span FindRastateCore(std::span<const std::uint8_t> container);

}  // namespace tessaril::containers
