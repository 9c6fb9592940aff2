/*
 * Finds where the work RAM lies in an uncompressed Snes9x snapshot by walking its blocks.
 * FindSnapshotWram checks the 14-byte header, then reads each 11-byte block header, gets its
 * length from BlockLength and skips the data, remembering the first RAM block. With Reach::Party
 * it stops once RAM is found; otherwise it goes on to the end, where only whole blocks or trailing
 * zero bytes are accepted.
 */
#include "state/containers/snes9x.h"

#include <algorithm>
#include <array>
#include <vector>

#include "state/containers/recognise.h"
#include "state/state_image.h"

namespace tessaril::containers {
namespace {

// "#!s9xsnp:" or "#!snes9x:", four decimal digits, a newline.
constexpr std::size_t kSnapshotHeaderSize = 14;
// Three letters, ':', six decimal digits (or "------" and a big-endian
// 32-bit length in bytes 6-9), ':'.
constexpr std::size_t kBlockHeaderSize = 11;

bool IsDigit(std::uint8_t b) {
    return b >= '0' && b <= '9';
}

// Block names take letters, digits and underscores; a header whose first three bytes are anything
// else is not a block.
bool IsNameCharacter(std::uint8_t b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || IsDigit(b) || b == '_';
}

std::vector<std::uint8_t> BlockName(std::span<const std::uint8_t> header) {
    return {header.begin(), header.begin() + 3};
}

// The data length a block header declares; throws for a header that is not
// one.
std::uint64_t BlockLength(std::span<const std::uint8_t> header, std::uint64_t at) {
    const bool named = std::all_of(header.begin(), header.begin() + 3, IsNameCharacter);
    if (!named || header[3] != ':' || header[10] != ':') {
        throw Refused({.kind = FindingKind::Snes9xNoBlockHeader, .at = at});
    }
    // Two dashes where the digits start mark a binary length in bytes 6-9, big-endian, so 00 01 00
    // 00 gives 65536.
    if (header[4] == '-' && header[5] == '-') {
        return (std::uint64_t{header[6]} << 24) | (std::uint64_t{header[7]} << 16) |
               (std::uint64_t{header[8]} << 8) | header[9];
    }
    // Otherwise the length is six decimal digits, at most 999999: "020000" gives 20000.
    std::uint64_t length = 0;
    for (std::size_t i = 4; i < 10; ++i) {
        if (!IsDigit(header[i])) {
            throw Refused(
                {.kind = FindingKind::Snes9xBlockWithoutLength, .bytes = BlockName(header)});
        }
        length = length * 10 + (header[i] - '0');
    }
    return length;
}

// Whether every byte from at to the end is zero: padding after the last
// block.
bool ZeroToTheEnd(ByteSource& snapshot, std::uint64_t at) {
    std::array<std::uint8_t, 4096> piece{};
    // Reads 4 KiB at a time until ReadAt returns nothing; when no bytes are left at all, the
    // result is true.
    for (std::size_t got = 0; (got = snapshot.ReadAt(at, piece)) != 0; at += got) {
        if (!std::all_of(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got),
                         [](std::uint8_t b) { return b == 0; })) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::size_t FindSnapshotWram(ByteSource& snapshot, Reach reach) {
    std::array<std::uint8_t, kSnapshotHeaderSize> head{};
    // Only the four version digits and the newline are checked here.
    if (snapshot.ReadAt(0, head) < head.size() ||
        !std::all_of(head.begin() + 9, head.begin() + 13, IsDigit) || head[13] != '\n') {
        throw Refused({.kind = FindingKind::Snes9xHeaderDamaged});
    }
    std::uint64_t at = kSnapshotHeaderSize;
    std::uint64_t wram = 0;
    // A wram of 0 means not found yet: RAM data can never start at 0, since it follows the 14-byte
    // header and a block header.
    while (snapshot.Reaches(at + 1) && !(reach == Reach::Party && wram != 0)) {
        std::array<std::uint8_t, kBlockHeaderSize> header{};
        const std::size_t got = snapshot.ReadAt(at, header);
        if (got < header.size()) {
            // A tail shorter than a block header is accepted only when every byte in it is zero.
            if (std::all_of(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(got),
                            [](std::uint8_t b) { return b == 0; })) {
                break;  // padding after the last block
            }
            throw Refused({.kind = FindingKind::Snes9xBlockHeaderCutShort, .at = at});
        }
        // A block starting with a zero byte is padding only if every byte after it is zero too;
        // otherwise BlockLength refuses it, since zero is not a name character.
        if (header[0] == 0 && ZeroToTheEnd(snapshot, at)) {
            break;
        }
        const std::uint64_t length = BlockLength(header, at);
        // This check runs before RAM is taken, so the RAM offset returned always has its whole
        // block inside the snapshot.
        if (!snapshot.Reaches(at + kBlockHeaderSize + length)) {
            throw Refused({.kind = FindingKind::Snes9xBlockRunsPast,
                           .value = length,
                           .bytes = BlockName(header)});
        }
        // Only the first RAM block counts, and its length must be exactly kWramSize; its data
        // starts just after the 11-byte header.
        if (wram == 0 && header[0] == 'R' && header[1] == 'A' && header[2] == 'M') {
            if (length != kWramSize) {
                throw Refused(
                    {.kind = FindingKind::Snes9xRamSize, .value = length, .expected = kWramSize});
            }
            wram = at + kBlockHeaderSize;
        }
        at += kBlockHeaderSize + length;
    }
    if (wram == 0) {
        throw Refused({.kind = FindingKind::Snes9xNoRam});
    }
    return static_cast<std::size_t>(wram);
}

std::size_t FindSnapshotWram(std::span<const std::uint8_t> snapshot) {
    SpanSource bytes(snapshot);
    return FindSnapshotWram(bytes, Reach::Whole);
}

}  // namespace tessaril::containers
