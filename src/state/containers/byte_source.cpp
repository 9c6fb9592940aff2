/*
 * Implements reading at positions for each source: SpanSource copies out of memory, WindowSource
 * clamps a read to its window and shifts it into the inner source, and PositionalSource sends
 * reads to its reader through a read-ahead buffer. PositionalSource keeps the buffer (ahead_ at
 * aheadAt_), where the last read ended and the next read-ahead size, so each call depends on the
 * one before.
 */
#include "state/containers/byte_source.h"

#include <algorithm>

namespace tessaril::containers {
namespace {

// A read this large goes straight into the caller's buffer, exactly as asked.
constexpr std::size_t kDirectRead = 4096;
// The read-ahead of small reads in a row: the first, and the most.
constexpr std::size_t kFirstAhead = 512;
// Small reads in a row double the read-ahead from 512 bytes: 512, 1024, and so on up to 65536.
constexpr std::size_t kMostAhead = 64 << 10;

}  // namespace

std::size_t SpanSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    if (offset >= bytes_.size()) {
        return 0;
    }
    const auto from = bytes_.subspan(static_cast<std::size_t>(offset));
    const std::size_t n = std::min(out.size(), from.size());
    std::copy_n(from.begin(), n, out.begin());
    return n;
}

std::size_t WindowSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    if (offset >= size_) {
        return 0;
    }
    // Clamping keeps the inner read inside the window even when the inner source runs on past it.
    const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - offset));
    return inner_.ReadAt(offset_ + offset, out.first(n));
}

PositionalSource::PositionalSource(file_access::File& file)
    : read_([&file](std::uint64_t offset, std::span<std::uint8_t> out) {
          return file.ReadAt(offset, out);
      }),
      size_(file.StatusAtOpen().size) {}

std::size_t PositionalSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    if (offset >= size_ || out.empty()) {
        return 0;
    }
    const auto wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - offset));
    out = out.first(wanted);
    // The whole range lies inside the buffer, so the reader is not called.
    if (offset >= aheadAt_ && offset - aheadAt_ <= ahead_.size() &&
        ahead_.size() - (offset - aheadAt_) >= wanted) {
        std::copy_n(ahead_.begin() + static_cast<std::ptrdiff_t>(offset - aheadAt_), wanted,
                    out.begin());
        return wanted;
    }
    if (wanted >= kDirectRead) {
        // What the read-ahead holds of it is not read again.
        std::size_t held = 0;
        // Only the buffer's tail from offset on is copied; the rest comes straight from the
        // reader.
        if (offset >= aheadAt_ && offset - aheadAt_ < ahead_.size()) {
            held = ahead_.size() - static_cast<std::size_t>(offset - aheadAt_);
            std::copy_n(ahead_.end() - static_cast<std::ptrdiff_t>(held), held, out.begin());
        }
        const std::size_t got = held + read_(offset + held, out.subspan(held));
        lastEnd_ = offset + got;
        return got;
    }
    // Forward, from near where the last read ended: a walk through blocks.
    const bool inARow = lastEnd_ && offset + wanted > *lastEnd_ &&
                        offset <= *lastEnd_ + std::max(aheadSize_, kFirstAhead);
    // A jump resets the size to 0, so only the asked bytes are read.
    aheadSize_ = inARow ? std::clamp(aheadSize_ * 2, kFirstAhead, kMostAhead) : 0;
    ahead_.resize(static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max(wanted, aheadSize_), size_ - offset)));
    // Shrinks the buffer to what the reader returned, which is short only at the end.
    ahead_.resize(read_(offset, ahead_));
    aheadAt_ = offset;
    lastEnd_ = offset + ahead_.size();
    const std::size_t got = std::min(wanted, ahead_.size());
    std::copy_n(ahead_.begin(), got, out.begin());
    return got;
}

}  // namespace tessaril::containers
