#include "state/containers/recognise.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/containers/bsnes_mercury.h"
#include "state/containers/zsnes.h"

namespace tessaril::containers {
namespace {

using Bytes = std::span<const std::uint8_t>;

// What the recognisers look at: the first bytes, and what only a few of
// them ask for, since a compressed stream is inflated whole to tell it.
struct Probe {
    Bytes head;
    // The data's length.
    std::function<std::uint64_t()> size;
    // Whether every byte of the data is fill; empty when only the head is
    // at hand.
    std::function<bool(std::uint8_t fill)> allAre;
};

using Recogniser = std::optional<Detection> (*)(const Probe&);

bool StartsWith(Bytes head, std::string_view magic) {
    return head.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), head.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

Detection Mine(Kind kind, std::uint8_t variant = 0) {
    return {kind, variant, {}};
}

Detection Refuse(Finding finding) {
    return {Kind::Refused, 0, std::move(finding)};
}

Detection Refuse(FindingKind kind) {
    return Refuse(Finding{.kind = kind});
}

// The first count bytes of data, as the file holds them.
std::vector<std::uint8_t> First(Bytes data, std::size_t count) {
    const Bytes first = data.first(std::min(data.size(), count));
    return {first.begin(), first.end()};
}

std::optional<Detection> Empty(const Probe& probe) {
    if (probe.head.empty() && probe.size() == 0) {
        return Refuse(FindingKind::Empty);
    }
    return std::nullopt;
}

std::optional<Detection> Zsnes(const Probe& probe) {
    return RecogniseZsnes(probe.head, probe.size);
}

std::optional<Detection> ZsnesMovie(const Probe& probe) {
    if (StartsWith(probe.head, "ZMV")) {
        return Refuse(FindingKind::ZsnesMovie);
    }
    return std::nullopt;
}

std::optional<Detection> Snapshot(const Probe& probe) {
    if (StartsWith(probe.head, "#!s9xsnp:")) {
        return Mine(Kind::Snapshot, 1);
    }
    if (StartsWith(probe.head, "#!snes9x:")) {
        return Mine(Kind::Snapshot, 0);
    }
    return std::nullopt;
}

std::optional<Detection> Gzip(const Probe& probe) {
    if (StartsWith(probe.head, "\x1F\x8B")) {
        return Mine(Kind::Gzip);
    }
    return std::nullopt;
}

std::optional<Detection> Rzip(const Probe& probe) {
    if (!StartsWith(probe.head, "#RZIPv") || probe.head.size() < 8 || probe.head[7] != '#') {
        return std::nullopt;
    }
    const std::uint8_t version = probe.head[6];
    if (version == 1) {
        return Mine(Kind::Rzip, 1);
    }
    return Refuse({.kind = FindingKind::RzipVersion, .value = version});
}

std::optional<Detection> Rastate(const Probe& probe) {
    if (StartsWith(probe.head, "RASTATE")) {
        return Mine(Kind::Rastate);
    }
    return std::nullopt;
}

// bsnes, higan and RetroArch's bsnes cores all start a state with "BST1";
// only bsnes-mercury's serializer version is one whose work RAM the editor
// knows how to find. Its profile and size are the parser's to check: they
// lie beyond the first bytes.
std::optional<Detection> Bsnes(const Probe& probe) {
    if (!StartsWith(probe.head, "BST1")) {
        return std::nullopt;
    }
    if (probe.head.size() < 8) {
        return Refuse(FindingKind::BsnesCutShort);
    }
    const std::uint32_t version = probe.head[4] | (probe.head[5] << 8) | (probe.head[6] << 16) |
                                  (std::uint32_t{probe.head[7]} << 24);
    if (version == kBsnesMercurySerializerVersion) {
        return Mine(Kind::BsnesMercury);
    }
    // Other builds keep a size or a version text there, not a small number.
    if (version <= 0xFF) {
        return Refuse({.kind = FindingKind::BsnesSerializerVersion,
                       .value = version,
                       .expected = kBsnesMercurySerializerVersion});
    }
    return Refuse(FindingKind::BsnesOtherLayout);
}

// States of emulators whose work RAM moves with the emulator's version.
std::optional<Detection> OtherEmulators(const Probe& probe) {
    if (StartsWith(probe.head, "MSS")) {
        return Refuse(FindingKind::Mesen);
    }
    if (StartsWith(probe.head, "PK\x03\x04") || StartsWith(probe.head, "PK\x05\x06")) {
        return Refuse(FindingKind::ZipArchive);
    }
    return std::nullopt;
}

std::optional<Detection> AllTheSame(const Probe& probe) {
    if (!probe.allAre) {
        return std::nullopt;
    }
    for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
        if (std::all_of(probe.head.begin(), probe.head.end(),
                        [fill](std::uint8_t b) { return b == fill; }) &&
            probe.allAre(fill)) {
            return Refuse(
                {.kind = FindingKind::AllBytesSame, .value = probe.size(), .bytes = {fill}});
        }
    }
    return std::nullopt;
}

bool Printable(std::uint8_t b) {
    return b >= 0x20 && b < 0x7F;
}

std::optional<Detection> Text(const Probe& probe) {
    // The same bytes whether or not the whole data is at hand.
    const Bytes head = probe.head.first(std::min(probe.head.size(), kHeadSize));
    std::size_t ascii = 0;
    for (const std::uint8_t b : head) {
        if (Printable(b) || b == '\t' || b == '\n' || b == '\r') {
            ++ascii;
        } else if (b < 0x80) {
            return std::nullopt;  // a control character: binary
        }
    }
    // Letters of other scripts are bytes above 0x7F in UTF-8; most of a text
    // still is plain ASCII.
    if (head.empty() || ascii * 4 < head.size() * 3) {
        return std::nullopt;
    }
    return Refuse({.kind = FindingKind::TextFile, .bytes = First(head, 24)});
}

std::optional<Detection> Anything(const Probe& probe) {
    return Refuse({.kind = FindingKind::NotAState, .bytes = First(probe.head, 8)});
}

// Order matters only where magics could overlap: the signatures first, then
// the guesses that look at every byte.
constexpr std::array<Recogniser, 12> kChain{
    Empty,   Zsnes, ZsnesMovie,     Snapshot,   Gzip, Rzip,
    Rastate, Bsnes, OtherEmulators, AllTheSame, Text, Anything,
};

Detection RecogniseProbe(const Probe& probe) {
    for (const Recogniser recogniser : kChain) {
        if (auto found = recogniser(probe)) {
            return std::move(*found);
        }
    }
    return Refuse(FindingKind::NotAState);  // unreachable: the last recogniser takes everything
}

}  // namespace

Detection Recognise(std::span<const std::uint8_t> head, std::uint64_t size) {
    const auto allAre = [head](std::uint8_t fill) {
        return std::all_of(head.begin(), head.end(), [fill](std::uint8_t b) { return b == fill; });
    };
    return RecogniseProbe({head, [size] { return size; },
                           head.size() == size ? std::function<bool(std::uint8_t)>(allAre)
                                               : std::function<bool(std::uint8_t)>()});
}

Detection Recognise(ByteSource& data) {
    std::array<std::uint8_t, kHeadSize> head{};
    const std::size_t got = data.ReadAt(0, head);
    // A head shorter than kHeadSize is the whole data.
    const auto size = [&data, got] { return got < kHeadSize ? got : data.Size(); };
    const auto allAre = [&data, got](std::uint8_t fill) {
        std::vector<std::uint8_t> piece(got < kHeadSize ? 0 : 4096);
        for (std::uint64_t at = got; !piece.empty();) {
            piece.resize(data.ReadAt(at, piece));
            if (!std::all_of(piece.begin(), piece.end(),
                             [fill](std::uint8_t b) { return b == fill; })) {
                return false;
            }
            at += piece.size();
        }
        return true;
    };
    return RecogniseProbe({std::span(head).first(got), size, allAre});
}

Refused::Refused(Finding finding)
    : std::runtime_error(std::string(FindingName(finding.kind))), finding_(std::move(finding)) {}

Finding TooLargeFinding(std::uint64_t size) {
    return {.kind = FindingKind::TooLarge, .value = size, .expected = kMaxStateBytes};
}

}  // namespace tessaril::containers
