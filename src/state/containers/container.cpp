#include "state/containers/container.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "state/containers/bsnes_mercury.h"
#include "state/containers/recognise.h"
#include "state/containers/retroarch.h"
#include "state/containers/snes9x.h"
#include "state/containers/zlib_codec.h"
#include "state/state_image.h"

namespace tessaril::containers {
namespace {

// gzip keeps the content's length (modulo 4 GiB) in its last four bytes: a
// good first size for the buffer, though only a hint, and no larger than
// deflate can pack into the file (about 1032 bytes in one).
std::size_t GzipSizeHint(std::span<const std::uint8_t> file) {
    if (file.size() < 4) {
        return 0;
    }
    const auto tail = file.last(4);
    const std::uint64_t declared =
        tail[0] | (tail[1] << 8) | (tail[2] << 16) | (std::uint64_t{tail[3]} << 24);
    return static_cast<std::size_t>(std::min<std::uint64_t>(declared, file.size() * 1032ULL));
}

std::vector<std::uint8_t> Gunzip(std::span<const std::uint8_t> file) {
    std::vector<std::uint8_t> content;
    const std::size_t used =
        InflateStream(file, Framing::Gzip, content, static_cast<std::size_t>(kMaxStateBytes),
                      GzipSizeHint(file), "the gzip data");
    if (used != file.size()) {
        throw Refused("a gzip file with " + GroupedNumber(file.size() - used) +
                      " unexpected bytes after its data");
    }
    return content;
}

// Where the unwrapping stands: the state so far, the bytes of the layer
// being opened (a span of state.plain, which begins coreOffset bytes in),
// and what recognition found them to be.
struct Opening {
    Unwrapped& state;
    std::span<const std::uint8_t> core;
    std::size_t coreOffset = 0;
    const Detection& found;
};

// One row per kind of layer. A layer may hold only a layer of a higher rank
// (a compression holds a frame or a state, a frame a state); the row of
// what was found inside says, in nested, why it cannot be there.
struct LayerRow {
    Kind kind;
    int rank;
    bool outermostOnly;        // never inside another layer
    std::string_view layer;    // its name in the state's kind: "gzip", "RZIP", "RASTATE"
    bool retroArch;            // a state in it is RetroArch's
    bool retroArchOnly;        // held by no layer but RetroArch's, if by any
    std::string_view outside;  // a refusal of what it holds starts so
    std::string_view nested;   // the finding when it turns up inside another layer
    // Takes the layer off; true when the work RAM is found (a state itself).
    bool (*open)(Opening& opening);
    Compression compression;  // what this row puts back, for a compression
    std::vector<std::uint8_t> (*rewrap)(const Unwrapped& state);
};

// A compression replaces the bytes it held with what they inflate to.
void Inflated(Opening& opening, std::vector<std::uint8_t> plain) {
    opening.state.plain = std::move(plain);
    opening.core = opening.state.plain;
    opening.coreOffset = 0;
}

constexpr LayerRow kLayers[] = {
    {Kind::Gzip, 0, true, "gzip", false, false, "compressed with gzip, but ",
     "it is compressed twice, which no emulator does",
     [](Opening& o) {
         o.state.compression = Compression::Gzip;
         Inflated(o, Gunzip(o.core));
         return false;
     },
     Compression::Gzip,
     [](const Unwrapped& state) {
         std::vector<std::uint8_t> out;
         out.reserve(state.plain.size() / 2 + 64);
         DeflateStream(state.plain, Framing::Gzip, out);
         return out;
     }},
    {Kind::Rzip, 0, true, "RZIP", true, false, "compressed with RZIP, but ",
     "it is compressed twice, which no emulator does",
     [](Opening& o) {
         RzipContent content = UnpackRzip(o.core);
         o.state.compression = Compression::Rzip;
         o.state.rzipChunkSize = content.chunkSize;
         Inflated(o, std::move(content.bytes));
         return false;
     },
     Compression::Rzip,
     [](const Unwrapped& state) { return PackRzip(state.plain, state.rzipChunkSize); }},
    {Kind::Rastate, 1, false, "RASTATE", true, false,
     "a RetroArch state whose core's state is neither a Snes9x nor a bsnes-mercury state: ",
     "it holds another RASTATE container, which RetroArch never writes",
     [](Opening& o) {
         const Span mem = FindRastateCore(o.core);
         o.core = o.core.subspan(mem.offset, mem.size);
         o.coreOffset += mem.offset;
         return false;
     },
     Compression::None, nullptr},
    {Kind::Snapshot, 2, false, "", false, false, "", "it holds a Snes9x state",
     [](Opening& o) {
         o.state.wramOffset = o.coreOffset + FindSnapshotWram(o.core);
         return true;
     },
     Compression::None, nullptr},
    {Kind::Zsnes, 2, true, "", false, false, "", "it holds a ZSNES state, which ZSNES never wraps",
     [](Opening& o) {
         // Recognition has checked the layout by the header and the size.
         o.state.wramOffset = kZsnesWramOffset;
         o.state.kind = ZsnesKind(o.found.variant);
         return true;
     },
     Compression::None, nullptr},
    {Kind::BsnesMercury, 2, false, "", true, true, "",
     "it holds a bsnes-mercury state, which only RetroArch writes, never with gzip",
     [](Opening& o) {
         const BsnesMercuryCore core = FindBsnesMercuryWram(o.core);
         o.state.wramOffset = o.coreOffset + core.wramOffset;
         o.state.kind = "RetroArch state, bsnes-mercury (" + std::string(core.profile) + ")";
         return true;
     },
     Compression::None, nullptr},
};

const LayerRow* RowOf(Kind kind) {
    for (const LayerRow& row : kLayers) {
        if (row.kind == kind) {
            return &row;
        }
    }
    return nullptr;
}

std::string Join(const std::vector<std::string_view>& layers) {
    std::string text;
    for (const auto layer : layers) {
        text += text.empty() ? "" : ", ";
        text += layer;
    }
    return text;
}

}  // namespace

std::string ZsnesKind(int version) {
    return version == 6 ? "ZSNES state (V0.6)" : "ZSNES state (V143)";
}

Unwrapped Unwrap(std::vector<std::uint8_t> file) {
    Unwrapped state;
    state.plain = std::move(file);
    Detection found;
    Opening opening{state, state.plain, 0, found};
    std::vector<std::string_view> layers;
    bool retroArch = false;
    const LayerRow* around = nullptr;  // the layer opened last
    for (;;) {
        found = Recognise(opening.core, opening.core.size());
        const LayerRow* row = RowOf(found.kind);
        const std::string outside(around == nullptr ? std::string_view() : around->outside);
        if (row == nullptr) {
            throw Refused(outside + found.refusal);
        }
        if (around != nullptr && (row->outermostOnly || row->rank <= around->rank ||
                                  (row->retroArchOnly && !around->retroArch))) {
            throw Refused(outside + std::string(row->nested));
        }
        if (!row->layer.empty()) {
            layers.push_back(row->layer);
        }
        retroArch = retroArch || row->retroArch;
        if (row->open(opening)) {
            break;
        }
        around = row;
    }
    if (state.kind.empty()) {
        state.kind = retroArch        ? "RetroArch state (" + Join(layers) + ")"
                     : layers.empty() ? std::string("Snes9x state")
                                      : "Snes9x state, " + Join(layers);
    }
    return state;
}

std::vector<std::uint8_t> Rewrap(const Unwrapped& state) {
    for (const LayerRow& row : kLayers) {
        if (row.rewrap != nullptr && row.compression == state.compression) {
            return row.rewrap(state);
        }
    }
    return state.plain;
}

}  // namespace tessaril::containers
