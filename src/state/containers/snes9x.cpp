#include "state/containers/snes9x.h"

#include <algorithm>
#include <string>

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

bool IsNameCharacter(std::uint8_t b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || IsDigit(b) || b == '_';
}

std::string BlockName(std::span<const std::uint8_t> header) {
    return std::string(header.begin(), header.begin() + 3);
}

// The data length a block header declares; throws for a header that is not
// one.
std::uint64_t BlockLength(std::span<const std::uint8_t> header, std::size_t at) {
    const bool named = std::all_of(header.begin(), header.begin() + 3, IsNameCharacter);
    if (!named || header[3] != ':' || header[10] != ':') {
        throw Refused("a Snes9x state that is damaged (no block header at byte " +
                      GroupedNumber(at) + ")");
    }
    if (header[4] == '-' && header[5] == '-') {
        return (std::uint64_t{header[6]} << 24) | (std::uint64_t{header[7]} << 16) |
               (std::uint64_t{header[8]} << 8) | header[9];
    }
    std::uint64_t length = 0;
    for (std::size_t i = 4; i < 10; ++i) {
        if (!IsDigit(header[i])) {
            throw Refused("a Snes9x state that is damaged (block " + BlockName(header) +
                          " has no length)");
        }
        length = length * 10 + (header[i] - '0');
    }
    return length;
}

}  // namespace

std::size_t FindSnapshotWram(std::span<const std::uint8_t> snapshot) {
    if (snapshot.size() < kSnapshotHeaderSize ||
        !std::all_of(snapshot.begin() + 9, snapshot.begin() + 13, IsDigit) ||
        snapshot[13] != '\n') {
        throw Refused("a Snes9x state whose header is damaged");
    }
    std::size_t at = kSnapshotHeaderSize;
    std::size_t wram = 0;
    while (at < snapshot.size()) {
        const auto rest = snapshot.subspan(at);
        if (rest.size() < kBlockHeaderSize) {
            if (std::all_of(rest.begin(), rest.end(), [](std::uint8_t b) { return b == 0; })) {
                break;  // padding after the last block
            }
            throw Refused("a Snes9x state that is cut short (in a block header at byte " +
                          GroupedNumber(at) + ")");
        }
        if (rest[0] == 0 &&
            std::all_of(rest.begin(), rest.end(), [](std::uint8_t b) { return b == 0; })) {
            break;
        }
        const auto header = rest.first(kBlockHeaderSize);
        const std::uint64_t length = BlockLength(header, at);
        if (length > rest.size() - kBlockHeaderSize) {
            throw Refused("a Snes9x state that is cut short (block " + BlockName(header) + " of " +
                          GroupedNumber(length) + " bytes runs past the end)");
        }
        if (wram == 0 && BlockName(header) == "RAM") {
            if (length != kWramSize) {
                throw Refused("a Snes9x state whose RAM block holds " + GroupedNumber(length) +
                              " bytes, not " + GroupedNumber(kWramSize));
            }
            wram = at + kBlockHeaderSize;
        }
        at += kBlockHeaderSize + static_cast<std::size_t>(length);
    }
    if (wram == 0) {
        throw Refused("a Snes9x state without a RAM block");
    }
    return wram;
}

}  // namespace tessaril::containers
