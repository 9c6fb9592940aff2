#include "state/containers/retroarch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "state/containers/recognise.h"
#include "state/containers/zlib_codec.h"

namespace tessaril::containers {
namespace {

constexpr std::array<std::uint8_t, 8> kRzipMagic{'#', 'R', 'Z', 'I', 'P', 'v', 1, '#'};
// zlib cannot pack more than about 1032 bytes into one: no stream of n
// bytes inflates to more, so the buffer for a chunk never needs to be larger.
constexpr std::uint64_t kDeflateMaxRatio = 1032;
constexpr std::size_t kRastateHeaderSize = 8;
constexpr std::size_t kRastateBlockHeaderSize = 8;

std::uint64_t ReadLittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

RzipContent UnpackRzip(std::span<const std::uint8_t> file) {
    if (file.size() < kRzipHeaderSize ||
        !std::equal(kRzipMagic.begin(), kRzipMagic.end(), file.begin())) {
        throw Refused("an RZIP file whose header is damaged");
    }
    const std::uint64_t chunkSize = ReadLittleEndian(file.subspan(8, 4));
    const std::uint64_t total = ReadLittleEndian(file.subspan(12, 8));
    if (chunkSize == 0 || chunkSize > kMaxStateBytes) {
        throw Refused("an RZIP file with an impossible chunk size (" + GroupedNumber(chunkSize) +
                      " bytes)");
    }
    if (total > kMaxStateBytes) {
        throw Refused("an RZIP file that declares " + GroupedNumber(total) +
                      " bytes, more than a save state holds");
    }
    RzipContent content;
    content.chunkSize = static_cast<std::uint32_t>(chunkSize);
    std::size_t at = kRzipHeaderSize;
    std::size_t chunk = 0;
    while (content.bytes.size() < total) {
        ++chunk;
        const std::string name = "RZIP chunk " + std::to_string(chunk);
        if (file.size() - at < 4) {
            throw Refused("an RZIP file that is cut short (" + name + " is missing)");
        }
        const std::uint64_t length = ReadLittleEndian(file.subspan(at, 4));
        at += 4;
        if (length > file.size() - at) {
            throw Refused("an RZIP file that is cut short (" + name + " of " +
                          GroupedNumber(length) + " bytes runs past the end)");
        }
        const auto packed = file.subspan(at, static_cast<std::size_t>(length));
        const std::size_t room =
            static_cast<std::size_t>(std::min(chunkSize, total - content.bytes.size()));
        const std::size_t hint =
            static_cast<std::size_t>(std::min<std::uint64_t>(room, length * kDeflateMaxRatio));
        const std::size_t before = content.bytes.size();
        const std::size_t used =
            InflateStream(packed, Framing::Zlib, content.bytes, room, hint, name);
        if (used != packed.size() || content.bytes.size() == before) {
            throw Refused("an RZIP file that is damaged (" + name + " does not fill its " +
                          GroupedNumber(length) + " bytes)");
        }
        at += packed.size();
    }
    if (at != file.size()) {
        throw Refused("an RZIP file with " + GroupedNumber(file.size() - at) +
                      " unexpected bytes after its last chunk");
    }
    return content;
}

std::vector<std::uint8_t> PackRzip(std::span<const std::uint8_t> content, std::uint32_t chunkSize) {
    std::vector<std::uint8_t> out(kRzipMagic.begin(), kRzipMagic.end());
    out.reserve(content.size() / 2 + 64);
    AppendLittleEndian(out, chunkSize, 4);
    AppendLittleEndian(out, content.size(), 8);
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

Span FindRastateCore(std::span<const std::uint8_t> container) {
    if (container.size() < kRastateHeaderSize) {
        throw Refused("a RASTATE container that is cut short");
    }
    if (container[7] != 1) {
        throw Refused("a RASTATE container of version " + std::to_string(container[7]) +
                      ", which this editor does not know");
    }
    std::size_t at = kRastateHeaderSize;
    std::optional<Span> core;
    while (at < container.size()) {
        if (container.size() - at < kRastateBlockHeaderSize) {
            throw Refused("a RASTATE container that is cut short (in a block header)");
        }
        std::string id(container.begin() + at, container.begin() + at + 4);
        std::replace_if(
            id.begin(), id.end(), [](char c) { return c < 0x20 || c > 0x7E; }, '?');
        const std::uint64_t size = ReadLittleEndian(container.subspan(at + 4, 4));
        if (id == "END ") {
            break;
        }
        const std::uint64_t padded = (size + 7) / 8 * 8;
        const std::size_t room = container.size() - at - kRastateBlockHeaderSize;
        if (padded > room) {
            throw Refused("a RASTATE container that is cut short (its block \"" + id + "\" of " +
                          GroupedNumber(size) + " bytes runs past the end)");
        }
        if (id == "MEM " && !core) {
            core = Span{at + kRastateBlockHeaderSize, static_cast<std::size_t>(size)};
        }
        at += kRastateBlockHeaderSize + static_cast<std::size_t>(padded);
    }
    if (!core) {
        throw Refused("a RetroArch state without the core's state (no MEM block)");
    }
    return *core;
}

}  // namespace tessaril::containers
