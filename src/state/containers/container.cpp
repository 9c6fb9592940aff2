#include "state/containers/container.h"

#include <algorithm>
#include <string_view>
#include <utility>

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

// What a detection found, worded to follow "but" in a refusal.
std::string Found(const Detection& found) {
    switch (found.kind) {
        case Kind::Refused:
            return found.refusal;
        case Kind::Zsnes:
            return "it holds a ZSNES state, which ZSNES never wraps";
        case Kind::Gzip:
        case Kind::Rzip:
            return "it is compressed twice, which no emulator does";
        case Kind::Rastate:
            return "it holds another RASTATE container, which RetroArch never writes";
        case Kind::Snapshot:
            return "it holds a Snes9x state";
    }
    return found.refusal;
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
    Detection found = Recognise(file, file.size());
    std::vector<std::string_view> layers;
    std::string_view outside;  // how the layer around the current one is named in a refusal
    switch (found.kind) {
        case Kind::Refused:
            throw Refused(found.refusal);
        case Kind::Zsnes:
            state.plain = std::move(file);
            state.wramOffset = kZsnesWramOffset;
            state.kind = ZsnesKind(found.variant);
            return state;
        case Kind::Gzip:
            state.compression = Compression::Gzip;
            state.plain = Gunzip(file);
            layers.push_back("gzip");
            outside = "compressed with gzip, but ";
            break;
        case Kind::Rzip: {
            RzipContent content = UnpackRzip(file);
            state.compression = Compression::Rzip;
            state.rzipChunkSize = content.chunkSize;
            state.plain = std::move(content.bytes);
            layers.push_back("RZIP");
            outside = "compressed with RZIP, but ";
            break;
        }
        case Kind::Snapshot:
        case Kind::Rastate:
            state.plain = std::move(file);
            break;
    }
    file = {};

    std::span<const std::uint8_t> core(state.plain);
    std::size_t coreOffset = 0;
    if (state.compression != Compression::None) {
        found = Recognise(core, core.size());
    }
    if (found.kind == Kind::Rastate) {
        const Span mem = FindRastateCore(core);
        layers.push_back("RASTATE");
        core = core.subspan(mem.offset, mem.size);
        coreOffset = mem.offset;
        found = Recognise(core, core.size());
        outside = "a RetroArch state whose core state is not a Snes9x state: ";
    }
    if (found.kind != Kind::Snapshot) {
        throw Refused(std::string(outside) + Found(found));
    }
    state.wramOffset = coreOffset + FindSnapshotWram(core);

    const bool retroArch =
        state.compression == Compression::Rzip || (!layers.empty() && layers.back() == "RASTATE");
    if (retroArch) {
        state.kind = "RetroArch state (" + Join(layers) + ")";
    } else {
        state.kind = state.compression == Compression::Gzip ? "Snes9x state, gzip" : "Snes9x state";
    }
    return state;
}

std::vector<std::uint8_t> Rewrap(const Unwrapped& state) {
    switch (state.compression) {
        case Compression::Gzip: {
            std::vector<std::uint8_t> out;
            out.reserve(state.plain.size() / 2 + 64);
            DeflateStream(state.plain, Framing::Gzip, out);
            return out;
        }
        case Compression::Rzip:
            return PackRzip(state.plain, state.rzipChunkSize);
        case Compression::None:
            break;
    }
    return state.plain;
}

}  // namespace tessaril::containers
