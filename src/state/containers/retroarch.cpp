/*
 * Reads and writes RetroArch's RZIP compression, and finds the core's state inside a RASTATE
 * container. RzipSource checks the 20-byte header in its constructor, then inflates one zlib
 * stream per chunk only as far as ReadAt or TakeAll ask, appending the output to plain_.
 * BeginChunk and InflateTo share the per-chunk fields, and at_ moves past a chunk only once its
 * stream has ended. UnpackRzip drains a source through TakeAll, and PackRzip writes the same
 * layout back. FindRastateCore walks the container's 8-byte-aligned blocks up to the first MEM
 * block.
 */
#include "state/containers/retroarch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "state/containers/recognise.h"
#include "state/containers/zlib_codec.h"

namespace tessaril::containers {
namespace {

// The constructor compares the header's first eight bytes with these, so only files with version
// byte 1 pass.
constexpr std::array<std::uint8_t, 8> kRzipMagic{'#', 'R', 'Z', 'I', 'P', 'v', 1, '#'};
// The first buffer of a chunk that could inflate to more.
constexpr std::uint64_t kFirstChunkBuffer = 64 << 10;
// The least a chunk is inflated by at a time when only part of it is asked
// for: the small reads of a walk through blocks come one after another.
constexpr std::size_t kChunkStep = 16 << 10;
// Only the last byte of this header, the version, is checked.
constexpr std::size_t kRastateHeaderSize = 8;
// A block header is a 4-byte id followed by a 4-byte little-endian payload size.
constexpr std::size_t kRastateBlockHeaderSize = 8;

// Builds the value from the last byte down, so the first byte is the least significant: {0x34,
// 0x12} gives 0x1234. Callers pass at most eight bytes.
std::uint64_t ReadLittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// Writes the low bytes of value, least significant first, the inverse of ReadLittleEndian.
void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

RzipSource::RzipSource(ByteSource& file)
    : file_(file), fileSize_(file.Size()), inflater_(Framing::Zlib) {
    std::array<std::uint8_t, kRzipHeaderSize> header{};
    if (file.ReadAt(0, header) < header.size() ||
        !std::equal(kRzipMagic.begin(), kRzipMagic.end(), header.begin())) {
        throw Refused({.kind = FindingKind::RzipHeaderDamaged});
    }
    // In the header, the magic fills bytes 0-7, the chunk size bytes 8-11 and the total content
    // size bytes 12-19, both sizes little-endian.
    const std::uint64_t chunkSize = ReadLittleEndian(std::span(header).subspan(8, 4));
    total_ = ReadLittleEndian(std::span(header).subspan(12, 8));
    // A zero chunk size could never hold content, and either size above the cap is refused before
    // anything is allocated for it.
    if (chunkSize == 0 || chunkSize > kMaxStateBytes) {
        throw Refused({.kind = FindingKind::RzipChunkSize, .value = chunkSize});
    }
    if (total_ > kMaxStateBytes) {
        throw Refused(
            {.kind = FindingKind::RzipTooLarge, .value = total_, .expected = kMaxStateBytes});
    }
    // The narrowing fits, because the check above keeps the value at most kMaxStateBytes.
    chunkSize_ = static_cast<std::uint32_t>(chunkSize);
}

std::size_t RzipSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    // Reads are clipped to the declared total: with total_ 1000, offset 990 and 20 bytes asked,
    // end is 1000 and 10 bytes are copied. An offset at or past the total copies none.
    const std::uint64_t end = std::min(offset + out.size(), total_);
    InflateTo(end);
    if (offset >= end) {
        return 0;
    }
    const auto n = static_cast<std::size_t>(end - offset);
    std::copy_n(plain_.begin() + static_cast<std::ptrdiff_t>(offset), n, out.begin());
    return n;
}

std::vector<std::uint8_t> RzipSource::TakeAll() {
    // One buffer for the whole content, never moved while it fills: as large
    // as the header says, but no larger than the chunks that follow can
    // inflate to (each to a chunk at most, and deflate packs no more than
    // kDeflateMaxRatio bytes into one), as their lengths say. A file that
    // declares much and holds little gets little. (A party read grows it
    // with the chunks it needs instead.)
    std::uint64_t bound = plain_.size() + (inChunk_ ? room_ - (plain_.size() - chunkStart_) : 0);
    // Walks only the length fields of the chunks not yet begun, without inflating anything; when a
    // chunk is open its packed bytes are already known, so the walk starts past them. It stops at
    // the first length that is missing or runs past the file, and InflateTo refuses such a chunk
    // afterwards.
    for (std::uint64_t at = inChunk_ ? at_ + packed_.size() : at_; bound < total_;) {
        std::array<std::uint8_t, 4> lengthBytes{};
        if (fileSize_ - at < lengthBytes.size() || file_.ReadAt(at, lengthBytes) < 4) {
            break;
        }
        const std::uint64_t length = ReadLittleEndian(lengthBytes);
        at += lengthBytes.size();
        if (length > fileSize_ - at) {
            break;
        }
        // Each chunk adds the smaller of a whole chunk and what its packed length could inflate
        // to.
        bound += std::min<std::uint64_t>(chunkSize_, length * kDeflateMaxRatio);
        at += length;
    }
    // Reserving before InflateTo keeps its resizes from reallocating, up to this bound.
    plain_.reserve(static_cast<std::size_t>(std::min(total_, bound)));
    InflateTo(total_);
    // Once the declared total is reached, anything left in the file after the last chunk is
    // refused.
    if (at_ != fileSize_) {
        throw Refused({.kind = FindingKind::RzipTrailingBytes, .value = fileSize_ - at_});
    }
    return std::move(plain_);
}

void RzipSource::BeginChunk() {
    ++chunk_;
    std::array<std::uint8_t, 4> lengthBytes{};
    // Comparing against fileSize_ - at_ rather than at_ + 4 cannot overflow, because at_ only
    // advances over bytes checked to lie in the file.
    if (fileSize_ - at_ < lengthBytes.size() || file_.ReadAt(at_, lengthBytes) < 4) {
        throw Refused({.kind = FindingKind::RzipChunkMissing, .chunk = chunk_});
    }
    const std::uint64_t length = ReadLittleEndian(lengthBytes);
    at_ += lengthBytes.size();
    const Finding runsPast{
        .kind = FindingKind::RzipChunkRunsPast, .value = length, .chunk = chunk_};
    if (length > fileSize_ - at_) {
        throw Refused(runsPast);
    }
    // When the file is held in memory, the chunk is viewed in place; otherwise it is copied into
    // packedBytes_, which packed_ views until the next chunk.
    if (const auto held = file_.Held(); !held.empty()) {
        packed_ = held.subspan(static_cast<std::size_t>(at_), static_cast<std::size_t>(length));
    } else {
        packedBytes_.resize(static_cast<std::size_t>(length));
        if (file_.ReadAt(at_, packedBytes_) < packedBytes_.size()) {
            throw Refused(runsPast);
        }
        packed_ = packedBytes_;
    }
    // It may fill the rest of a chunk; what its bytes can hold sizes the
    // first buffer.
    chunkStart_ = plain_.size();
    // room_ bounds this chunk by both the chunk size and what is left of the declared total, so
    // the last chunk may hold less. chunkStart_ stays below total_ because a chunk is only begun
    // while plain_ is short of an end of at most total_.
    room_ = static_cast<std::size_t>(std::min<std::uint64_t>(chunkSize_, total_ - chunkStart_));
    // The first buffer is what the packed bytes could inflate to, but at least 64 KiB, and never
    // more than room_.
    capacity_ = static_cast<std::size_t>(std::min<std::uint64_t>(
        room_, std::max<std::uint64_t>(length * kDeflateMaxRatio, kFirstChunkBuffer)));
    used_ = 0;
    // Each chunk is its own zlib stream, so the inflater starts afresh.
    inflater_.Reset();
    inChunk_ = true;
}

void RzipSource::InflateTo(std::uint64_t end) {
    while (plain_.size() < end) {
        if (!inChunk_) {
            BeginChunk();
        }
        const std::size_t got = plain_.size() - chunkStart_;
        // Inflates at least kChunkStep past what the chunk already holds, or as far as asked if
        // that is more, capped by capacity_. For example, with chunkStart_ 0, nothing held, 100
        // bytes asked and capacity_ 64 KiB, stop is 16 KiB.
        const std::size_t stop = std::min<std::size_t>(
            capacity_,
            std::max<std::size_t>(static_cast<std::size_t>(end - chunkStart_), got + kChunkStep));
        // plain_ is grown to take the output and then cut back to what was produced, so its size
        // is always the content inflated so far.
        plain_.resize(chunkStart_ + stop);
        const Inflater::Step step =
            inflater_.Inflate(packed_.subspan(used_), std::span(plain_).subspan(chunkStart_ + got),
                              {.kind = FindingKind::RzipChunkDamaged, .chunk = chunk_});
        used_ += step.consumed;
        plain_.resize(chunkStart_ + got + step.produced);
        if (step.ended) {
            // A stream that ends must have used every packed byte and produced at least one byte.
            if (used_ != packed_.size() || plain_.size() == chunkStart_) {
                throw Refused({.kind = FindingKind::RzipChunkNotFilled,
                               .value = packed_.size(),
                               .chunk = chunk_});
            }
            // Only here does at_ pass the chunk, so it now points at the next chunk's length
            // field.
            at_ += packed_.size();
            inChunk_ = false;
        } else if (got + step.produced < stop) {
            // Its bytes ran out first.
            throw Refused({.kind = FindingKind::RzipChunkCutShort, .chunk = chunk_});
        } else if (got + step.produced == capacity_) {
            // The buffer is full. Below room_, capacity_ doubles (64 KiB becomes 128 KiB when
            // room_ is 128 KiB); a stream still going once room_ is full holds more than a chunk
            // may.
            if (capacity_ == room_) {
                throw Refused(
                    {.kind = FindingKind::RzipChunkTooLarge, .expected = room_, .chunk = chunk_});
            }
            capacity_ = std::min(room_, capacity_ * 2);
        }
    }
}

RzipContent UnpackRzip(std::span<const std::uint8_t> file) {
    SpanSource bytes(file);
    RzipSource rzip(bytes);
    RzipContent content;
    content.chunkSize = rzip.ChunkSize();
    content.bytes = rzip.TakeAll();
    return content;
}

std::vector<std::uint8_t> PackRzip(std::span<const std::uint8_t> content, std::uint32_t chunkSize) {
    // Writes the same header the constructor reads: the magic, a 4-byte chunk size and an 8-byte
    // total.
    std::vector<std::uint8_t> out(kRzipMagic.begin(), kRzipMagic.end());
    out.reserve(content.size() / 2 + 64);
    AppendLittleEndian(out, chunkSize, 4);
    AppendLittleEndian(out, content.size(), 8);
    // Each chunk is a 4-byte length placeholder, then the zlib stream, then the real length
    // patched in; the last chunk takes what is left. Empty content gives a header with no chunks,
    // which TakeAll accepts.
    for (std::size_t at = 0; at < content.size(); at += chunkSize) {
        const std::size_t lengthAt = out.size();
        AppendLittleEndian(out, 0, 4);
        DeflateStream(content.subspan(at, std::min<std::size_t>(chunkSize, content.size() - at)),
                      Framing::Zlib, out);
        const std::size_t length = out.size() - lengthAt - 4;
        for (int i = 0; i < 4; ++i) {
            out[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
        }
    }
    return out;
}

Span FindRastateCore(ByteSource& container, Reach reach) {
    std::array<std::uint8_t, kRastateHeaderSize> header{};
    if (container.ReadAt(0, header) < header.size()) {
        throw Refused({.kind = FindingKind::RastateCutShort});
    }
    // Byte 7 is the version; the bytes before it are not checked here.
    if (header[7] != 1) {
        throw Refused({.kind = FindingKind::RastateVersion, .value = header[7]});
    }
    std::uint64_t at = kRastateHeaderSize;
    std::optional<Span> core;
    // The walk goes on while at least one byte lies at at, so a container with no END block ends
    // when its bytes do.
    while (container.Reaches(at + 1)) {
        std::array<std::uint8_t, kRastateBlockHeaderSize> block{};
        if (container.ReadAt(at, block) < block.size()) {
            throw Refused({.kind = FindingKind::RastateBlockHeaderCutShort});
        }
        const auto id = std::span(block).first(4);
        const auto named = [id](std::string_view name) {
            return std::equal(
                id.begin(), id.end(), name.begin(), name.end(),
                [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); });
        };
        const std::uint64_t size = ReadLittleEndian(std::span(block).subspan(4, 4));
        // END stops the walk before its size is looked at.
        if (named("END ")) {
            break;
        }
        // Payloads are padded to a multiple of 8: a size of 13 takes 16, so the next block starts
        // at at + 8 + 16. The padded length must fit in the container.
        const std::uint64_t padded = (size + 7) / 8 * 8;
        if (!container.Reaches(at + kRastateBlockHeaderSize + padded)) {
            throw Refused({.kind = FindingKind::RastateBlockRunsPast,
                           .value = size,
                           .bytes = {id.begin(), id.end()}});
        }
        // Only the first MEM block counts, and its payload starts right after its header. With
        // Reach::Whole the walk goes on, so every later block is still checked to fit.
        if (named("MEM ") && !core) {
            core = Span{static_cast<std::size_t>(at + kRastateBlockHeaderSize),
                        static_cast<std::size_t>(size)};
            if (reach == Reach::Party) {
                break;
            }
        }
        at += kRastateBlockHeaderSize + padded;
    }
    if (!core) {
        throw Refused({.kind = FindingKind::RastateNoMem});
    }
    return *core;
}

Span FindRastateCore(std::span<const std::uint8_t> container) {
    SpanSource bytes(container);
    return FindRastateCore(bytes, Reach::Whole);
}

}  // namespace tessaril::containers
