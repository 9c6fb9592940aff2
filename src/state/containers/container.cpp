#include "state/containers/container.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "state/containers/bsnes_mercury.h"
#include "state/containers/recognise.h"
#include "state/containers/retroarch.h"
#include "state/containers/snes9x.h"
#include "state/containers/zlib_codec.h"
#include "state/containers/zsnes.h"
#include "state/state_image.h"

namespace tessaril::containers {
namespace {

enum class Mode {
    Whole,  // a load: the whole file in memory, every layer opened whole and checked
    Party,  // a look at a kept copy: read as far as the work RAM's regions reach
};

// Where the opening stands: the layer being opened (core, which begins
// coreOffset bytes into plain: the file, or what its compression holds),
// what recognition found it to be, and the state so far.
struct Opening {
    Opening(Mode mode, Unwrapped& state) : mode(mode), state(state) {}

    // Starts at the file's bytes.
    void Start(ByteSource& file) {
        plain = &file;
        core = &file;
        coreOffset = 0;
    }

    // A compression: what it holds is what the layers inside are read from.
    // A load inflates it whole and checks it to its end; a look at a copy
    // inflates only as far as it is asked, and the walks inside it stop at
    // the block the work RAM is in.
    template <class Compressed>
    void Decompress(std::unique_ptr<Compressed> content) {
        if (mode == Mode::Whole) {
            std::vector<std::uint8_t> bytes = content->TakeAll();
            content.reset();
            sources.clear();  // they read the bytes replaced here
            state.plain = std::move(bytes);
            Start(Own(std::make_unique<SpanSource>(state.plain)));
        } else {
            Start(Own(std::move(content)));
            reach = Reach::Party;
        }
    }

    // A frame: its payload is the layer inside.
    void Narrow(Span payload) {
        core = &Own(std::make_unique<WindowSource>(*core, payload.offset, payload.size));
        coreOffset += payload.offset;
    }

    ByteSource& Own(std::unique_ptr<ByteSource> source) {
        sources.push_back(std::move(source));
        return *sources.back();
    }

    Mode mode;
    Unwrapped& state;
    Detection found;
    std::vector<std::unique_ptr<ByteSource>> sources;  // made on the way down
    ByteSource* plain = nullptr;
    ByteSource* core = nullptr;
    std::size_t coreOffset = 0;
    Reach reach = Reach::Whole;  // bytes at positions are walked whole, as a load does
};

// One row per kind of layer. A layer may hold only a layer of a higher rank
// (a compression holds a frame or a state, a frame a state); the row of
// what was found inside says, in nested, why it cannot be there.
struct LayerRow {
    Kind kind;
    int rank;
    bool outermostOnly;               // never inside another layer
    std::optional<StateLayer> layer;  // what the state's kind calls it, if a container
    bool retroArch;                   // a state in it is RetroArch's
    bool retroArchOnly;               // held by no layer but RetroArch's, if by any
    FoundIn holds;                    // a refusal of what it holds is found in it
    FindingKind nested;               // the finding when it turns up inside another layer
    // Takes the layer off; true when the work RAM is found (a state itself).
    bool (*open)(Opening& opening);
    Compression compression;  // what this row puts back, for a compression
    std::vector<std::uint8_t> (*rewrap)(const Unwrapped& state);
};

constexpr LayerRow kLayers[] = {
    {Kind::Gzip, 0, true, StateLayer::Gzip, false, false, FoundIn::Gzip,
     FindingKind::CompressedTwice,
     [](Opening& o) {
         o.state.compression = Compression::Gzip;
         o.Decompress(std::make_unique<GzipSource>(*o.core));
         return false;
     },
     Compression::Gzip,
     [](const Unwrapped& state) {
         std::vector<std::uint8_t> out;
         out.reserve(state.plain.size() / 2 + 64);
         DeflateStream(state.plain, Framing::Gzip, out);
         return out;
     }},
    {Kind::Rzip, 0, true, StateLayer::Rzip, true, false, FoundIn::Rzip,
     FindingKind::CompressedTwice,
     [](Opening& o) {
         auto content = std::make_unique<RzipSource>(*o.core);
         o.state.compression = Compression::Rzip;
         o.state.rzipChunkSize = content->ChunkSize();
         o.Decompress(std::move(content));
         return false;
     },
     Compression::Rzip,
     [](const Unwrapped& state) { return PackRzip(state.plain, state.rzipChunkSize); }},
    {Kind::Rastate, 1, false, StateLayer::Rastate, true, false, FoundIn::Rastate,
     FindingKind::RastateInRastate,
     [](Opening& o) {
         o.Narrow(FindRastateCore(*o.core, o.reach));
         return false;
     },
     Compression::None, nullptr},
    {Kind::Snapshot, 2, false, std::nullopt, false, false, FoundIn::File, FindingKind::Snes9xNested,
     [](Opening& o) {
         o.state.wramOffset = o.coreOffset + FindSnapshotWram(*o.core, o.reach);
         return true;
     },
     Compression::None, nullptr},
    {Kind::Zsnes, 2, true, std::nullopt, false, false, FoundIn::File, FindingKind::ZsnesWrapped,
     [](Opening& o) {
         // Recognition has checked the layout by the header and the size.
         o.state.wramOffset = kZsnesWramOffset;
         o.state.kind = ZsnesKind(o.found.variant);
         return true;
     },
     Compression::None, nullptr},
    {Kind::BsnesMercury, 2, false, std::nullopt, true, true, FoundIn::File,
     FindingKind::BsnesMercuryInGzip,
     [](Opening& o) {
         const BsnesMercuryCore core = FindBsnesMercuryWram(*o.core);
         o.state.wramOffset = o.coreOffset + core.wramOffset;
         o.state.kind.core = StateKind::Core::BsnesMercury;
         o.state.kind.profile = std::string(core.profile);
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

// Runs the recognisers on the layer at hand, and the row of what they
// found opens it, down to the work RAM; says the state's kind.
void Open(Opening& opening) {
    std::vector<StateLayer> layers;
    bool retroArch = false;
    const LayerRow* around = nullptr;  // the layer opened last
    for (;;) {
        opening.found = Recognise(*opening.core);
        const LayerRow* row = RowOf(opening.found.kind);
        const FoundIn in = around == nullptr ? FoundIn::File : around->holds;
        if (row == nullptr) {
            Finding finding = *opening.found.refusal;
            finding.in = in;
            throw Refused(std::move(finding));
        }
        if (around != nullptr && (row->outermostOnly || row->rank <= around->rank ||
                                  (row->retroArchOnly && !around->retroArch))) {
            throw Refused({.kind = row->nested, .in = in});
        }
        if (row->layer) {
            layers.push_back(*row->layer);
        }
        retroArch = retroArch || row->retroArch;
        if (row->open(opening)) {
            break;
        }
        around = row;
    }
    // The state's row said what only it knows (ZSNES's version, the
    // bsnes-mercury core's profile); any other state is Snes9x's unless a
    // layer around it, or its core, is RetroArch's.
    StateKind& kind = opening.state.kind;
    kind.layers = std::move(layers);
    if (retroArch) {
        kind.family = StateKind::Family::RetroArch;
    }
}

}  // namespace

StateKind ZsnesKind(int version) {
    return {.family = StateKind::Family::Zsnes, .version = version == 6 ? "V0.6" : "V143"};
}

Unwrapped Unwrap(std::vector<std::uint8_t> file) {
    Unwrapped state;
    state.plain = std::move(file);
    Opening opening(Mode::Whole, state);
    opening.Start(opening.Own(std::make_unique<SpanSource>(state.plain)));
    Open(opening);
    return state;
}

PartyRead ReadParty(ByteSource& file) {
    // What a load refuses from the first bytes and the size alone (reading
    // no further, so a file of zeros is named by its first bytes), this
    // refuses the same way.
    std::array<std::uint8_t, kHeadSize> head{};
    const std::size_t got = file.ReadAt(0, head);
    const Detection first =
        Recognise(std::span(head).first(std::min(got, kZsnesHeaderSize)), file.Size());
    if (first.kind == Kind::Refused) {
        throw Refused(*first.refusal);
    }
    if (first.kind != Kind::Zsnes && file.Size() > kMaxStateBytes) {
        throw Refused(TooLargeFinding(file.Size()));
    }
    Unwrapped state;
    Opening opening(Mode::Party, state);
    opening.Start(file);
    Open(opening);
    return {std::move(state.kind), ReadRegions(*opening.plain, state.wramOffset)};
}

RegionBytes ReadRegions(ByteSource& data, std::uint64_t wram) {
    // Whatever lies past the end reads as zero, as a ZSNES state's regions
    // do in place. Regions that follow one another are one read.
    RegionBytes regions = EmptyRegions();
    for (std::size_t first = 0; first < kRegions.size();) {
        std::size_t last = first;
        while (last + 1 < kRegions.size() &&
               kRegions[last + 1].wramOffset == kRegions[last].wramOffset + kRegions[last].size) {
            ++last;
        }
        std::vector<std::uint8_t> run(kRegions[last].wramOffset + kRegions[last].size -
                                      kRegions[first].wramOffset);
        data.ReadAt(wram + kRegions[first].wramOffset, run);
        for (std::size_t r = first; r <= last; ++r) {
            const auto from = run.begin() + (kRegions[r].wramOffset - kRegions[first].wramOffset);
            std::copy_n(from, kRegions[r].size, regions[r].begin());
        }
        first = last + 1;
    }
    return regions;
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
