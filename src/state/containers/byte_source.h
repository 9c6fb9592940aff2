// Bytes that the container parsers read at positions, from wherever they
// are: held in memory, read from a file as asked, inflated from a
// compressed stream as far as asked, or a window into any of these. The
// same parsers run over all of them, so a load (the whole file in memory)
// and a look at a kept copy (only as far as its party reaches) open a state
// by the same rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "state/file_access.h"

namespace tessaril::containers {

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // Copies the bytes at offset into out and returns how many there were:
    // fewer than out.size() only at the end of the data. Throws Refused when
    // the data behind them is damaged (a compressed stream).
    virtual std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) = 0;

    // Whether the data is at least end bytes long; learns no more than that
    // (a stream without a declared size is inflated up to there).
    virtual bool Reaches(std::uint64_t end) = 0;

    // The data's length (a stream without a declared size is inflated to its
    // end to learn it).
    virtual std::uint64_t Size() = 0;

    // All of the data, when it is in memory already (else empty): a
    // compressed stream is then inflated from where it lies, not copied.
    virtual std::span<const std::uint8_t> Held() { return {}; }
};

// How far a walk through a container's blocks goes.
enum class Reach {
    Whole,  // every block, each checked, as a load does
    Party,  // up to the block that holds the work RAM
};

// Bytes held in memory.
class SpanSource final : public ByteSource {
public:
    explicit SpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    bool Reaches(std::uint64_t end) override { return end <= bytes_.size(); }
    std::uint64_t Size() override { return bytes_.size(); }
    std::span<const std::uint8_t> Held() override { return bytes_; }

private:
    std::span<const std::uint8_t> bytes_;
};

// size bytes of another source from offset on, which the caller has made
// sure lie inside it.
class WindowSource final : public ByteSource {
public:
    WindowSource(ByteSource& inner, std::uint64_t offset, std::uint64_t size)
        : inner_(inner), offset_(offset), size_(size) {}

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    bool Reaches(std::uint64_t end) override { return end <= size_; }
    std::uint64_t Size() override { return size_; }

private:
    ByteSource& inner_;
    std::uint64_t offset_;
    std::uint64_t size_;
};

// Data read at positions, each read as asked: a file, through the
// file-access unit. A walk over many small blocks in a row (a hostile file
// may hold millions) is served from a read-ahead that grows while the reads
// move forward, so it costs few calls; a read that jumps reads what it asks.
class PositionalSource final : public ByteSource {
public:
    // Reads up to out.size() bytes at offset, fewer only at the end.
    using Reader = std::function<std::size_t(std::uint64_t offset, std::span<std::uint8_t> out)>;

    PositionalSource(Reader read, std::uint64_t size) : read_(std::move(read)), size_(size) {}
    // The file as it was when opened; it must stay open while this is used.
    explicit PositionalSource(file_access::File& file);

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    bool Reaches(std::uint64_t end) override { return end <= size_; }
    std::uint64_t Size() override { return size_; }

private:
    Reader read_;
    std::uint64_t size_;
    std::vector<std::uint8_t> ahead_;  // what the last read made for a small one holds
    std::uint64_t aheadAt_ = 0;
    std::optional<std::uint64_t> lastEnd_;  // where the last read ended
    std::size_t aheadSize_ = 0;             // how much the next small read in a row reads
};

}  // namespace tessaril::containers
