/*
 * Builds, straight from zlib and by hand, the files the editor's tests read and compares against
 * them. Deflate and Inflate underlie Gzip, Zlib and Rzip and their readers Gunzip and Unrzip.
 * ZsnesState, Snapshot and BsnesMercury each fill a format-sized buffer with seeded random bytes,
 * lay the given work RAM where that format keeps it, and can then be wrapped by Rastate, Rzip or
 * Gzip. EveryContainer combines them into the cases the tests loop over, and the PrintTo overloads
 * let gtest print findings and kinds in failures.
 */
#include "container_fixture.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tessaril::fixture {
namespace {

// 128 KiB, the size of the work RAM that Wram returns.
constexpr std::size_t kWram = 0x20000;
// Work RAM offset in a ZSNES state: 0xC13 = 3091 = 28 header bytes + 3063, the first two terms of
// ZsnesState's size.
constexpr std::size_t kZsnesWram = 0xC13;

void Append(Bytes& out, std::string_view text) {
    // One byte at a time: GCC 12 at -O3 warns (wrongly) about a range
    // insert into an empty vector.
    for (const char c : text) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
}

void Append(Bytes& out, const Bytes& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Lowest byte first, with bits above 8 * bytes dropped; 131072 in 4 bytes gives 00 00 02 00.
void AppendLittleEndian(Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// One-shot compression: the buffer is sized by deflateBound, so a single Z_FINISH call must end
// the stream. windowBits 15 writes a zlib header and 31 a gzip one; memLevel 8 and the default
// strategy fix the exact bytes, which the real-state test matches against RetroArch's file.
Bytes Deflate(const Bytes& content, int level, int windowBits) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    Bytes out(deflateBound(&stream, content.size()));
    stream.next_in = const_cast<Bytef*>(content.data());
    stream.avail_in = static_cast<uInt>(content.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Erase rather than resize: GCC cannot tell that the size only shrinks.
    out.erase(out.end() - static_cast<std::ptrdiff_t>(stream.avail_out), out.end());
    deflateEnd(&stream);
    // Checked only after deflateEnd so the stream's memory is released before throwing.
    if (result != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    return out;
}

// Inflates 64 KiB at a time until the first end of stream; later bytes are ignored. Any result
// other than Z_OK, such as input running out early, leaves the loop and throws.
Bytes Inflate(const std::uint8_t* data, std::size_t size, int windowBits) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        throw std::runtime_error("inflateInit2");
    }
    Bytes out;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    while (result == Z_OK) {
        std::uint8_t buffer[65536];
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("inflate");
    }
    return out;
}

// Reads size bytes, most significant first from the top. bytes.at throws std::out_of_range past
// the end, which is how a cut-short file fails.
std::uint64_t LittleEndianAt(const Bytes& bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

}  // namespace

// windowBits 15 + 16 makes zlib expect and check a gzip header and trailer.
Bytes Gunzip(const Bytes& file) {
    return Inflate(file.data(), file.size(), 15 + 16);
}

// Header: an 8-byte magic, the chunk size at 8 (not read here), the total size at 12, chunks from
// 20. Chunks are read until the total is reached, so chunks of any size work; a total of 0 gives
// empty content.
Bytes Unrzip(const Bytes& file) {
    const std::uint64_t total = LittleEndianAt(file, 12, 8);
    Bytes out;
    std::size_t at = 20;
    while (out.size() < total) {
        const auto length = static_cast<std::size_t>(LittleEndianAt(file, at, 4));
        // LittleEndianAt has already thrown unless at + 4 <= size, so this subtraction cannot
        // wrap.
        if (length > file.size() - at - 4) {
            throw std::runtime_error("an RZIP chunk runs past the end");
        }
        Append(out, Inflate(file.data() + at + 4, length, 15));
        at += 4 + length;
    }
    return out;
}

Bytes Wram(std::uint32_t seed) {
    return RandomBytes(kWram, seed);
}

// For V143 with sound, 8 KiB SRAM and no thumbnail: 28 + 3063 + 131072 + 65536 + 67180 + 220 +
// 8192 = 275291 bytes.
Bytes ZsnesState(const ZsnesLayout& layout, const Bytes& wram, std::uint32_t seed) {
    std::size_t size = 28 + 3063 + 131072 + 65536;
    size += layout.sound ? 67180 : 0;
    size += layout.version == 143 ? 220 + layout.sram : 0;
    size += layout.thumbnail ? 7168 : 0;
    Bytes bytes = RandomBytes(size, seed);
    // 22 characters, 4 of version and \x1A make 27 bytes, so the version byte at 27 closes the
    // 28-byte header.
    const std::string header =
        std::string("ZSNES Save State File ") + (layout.version == 6 ? "V0.6" : "V143") + "\x1A";
    std::copy(header.begin(), header.end(), bytes.begin());
    // A nonzero versionByte overrides the usual byte, letting a test give a header whose byte
    // disagrees with its text.
    bytes[27] = layout.versionByte != 0 ? layout.versionByte : layout.version == 6 ? 0x3C : 0x8F;
    std::copy(wram.begin(), wram.end(), bytes.begin() + kZsnesWram);
    return bytes;
}

// For 15 bytes of data this gives "REG:000015:" and the data. The six digits hold lengths up to
// 999999.
Bytes Block(std::string_view name, const Bytes& data) {
    Bytes out;
    char length[8];
    std::snprintf(length, sizeof length, "%06u", static_cast<unsigned>(data.size()));
    Append(out, name);
    Append(out, ":");
    Append(out, std::string_view(length, 6));
    Append(out, ":");
    Append(out, data);
    return out;
}

// next counts up from seed, so each random block gets its own seed, and the seed parameter gives a
// different snapshot.
Bytes Snapshot(const Bytes& wram, const SnapshotLayout& layout, std::uint32_t seed) {
    Bytes out;
    Append(out, layout.oldMagic ? "#!snes9x:0001\n" : "#!s9xsnp:0011\n");
    // The NAM block is 44 bytes: the path, then zeros.
    Bytes name(44, 0);
    const std::string_view path = "C:\\games\\tessaril.smc";
    std::copy(path.begin(), path.end(), name.begin());
    Append(out, Block("NAM", name));
    std::uint32_t next = seed;
    for (const auto& [block, size] :
         {std::pair{"CPU", 48}, {"REG", 15}, {"PPU", 3105}, {"DMA", 96}}) {
        Append(out, Block(block, RandomBytes(size, next++)));
    }
    Bytes vram = Block("VRA", RandomBytes(65536, next++));
    // The VRA block's digits sit at bytes 4..9. Two dashes replace "06", and 65536 becomes 00 01
    // 00 00.
    if (layout.dashedVram) {
        // The long form: "------" with the length in bytes 6..9, big-endian.
        const std::uint32_t length = 65536;
        vram[4] = vram[5] = '-';
        vram[6] = static_cast<std::uint8_t>(length >> 24);
        vram[7] = static_cast<std::uint8_t>(length >> 16);
        vram[8] = static_cast<std::uint8_t>(length >> 8);
        vram[9] = static_cast<std::uint8_t>(length);
    }
    Append(out, vram);
    Append(out, Block("RAM", wram));
    for (const auto& [block, size] : {std::pair{"SRA", 8192},
                                      {"FIL", 65536},
                                      {"SND", 2900},
                                      {"CTL", 64},
                                      {"TIM", 28},
                                      {"JXQ", 8}}) {
        Append(out, Block(block, RandomBytes(size, next++)));
    }
    // layout.padding zero bytes after the last block.
    out.resize(out.size() + layout.padding, 0);
    return out;
}

// Performance with 8 KiB SRAM is 320941 + 8192 = 329133 bytes, with the work RAM at 600 + 8192 +
// 10315 = 19107. The 600-byte header is zeroed first, so the bytes between the hash and the
// profile, and after the profile up to 600, are zero.
Bytes BsnesMercury(const Bytes& wram, const BsnesMercuryLayout& layout, std::uint32_t seed) {
    // The size of each profile's state of a game without SRAM.
    const std::size_t withoutSram = layout.profile == "Balanced"   ? 375848
                                    : layout.profile == "Accuracy" ? 289684
                                                                   : 320941;
    Bytes out = RandomBytes(withoutSram + layout.sram, seed);
    std::fill_n(out.begin(), 600, 0);
    std::copy_n("BST1", 4, out.begin());
    for (int i = 0; i < 4; ++i) {
        out[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(layout.version >> (8 * i));
    }
    const std::string_view hash =
        "fb076a3988947c6abec9b9ae579aa966874b4407bd1aba1171023ecfa289e0a8";
    std::copy(hash.begin(), hash.end(), out.begin() + 8);
    // Profile text at 584 leaves 16 bytes before 600, enough for "Performance" (11).
    std::copy(layout.profile.begin(), layout.profile.end(), out.begin() + 584);
    std::copy(wram.begin(), wram.end(), out.begin() + 600 + layout.sram + 10315);
    return out;
}

Bytes Gzip(const Bytes& content, int level) {
    return Deflate(content, level, 15 + 16);
}

Bytes Zlib(const Bytes& content, int level) {
    return Deflate(content, level, 15);
}

// 8 + 4 + 8 = 20 header bytes, the layout Unrzip reads. The last chunk is shorter when the size is
// not a multiple of chunkSize, as in the 50000-byte case. Empty content gives the header alone.
Bytes Rzip(const Bytes& content, std::uint32_t chunkSize, int level) {
    Bytes out;
    Append(out, std::string_view("#RZIPv\x01#", 8));
    AppendLittleEndian(out, chunkSize, 4);
    AppendLittleEndian(out, content.size(), 8);
    for (std::size_t at = 0; at < content.size(); at += chunkSize) {
        const Bytes chunk(content.begin() + static_cast<std::ptrdiff_t>(at),
                          content.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(content.size(), at + chunkSize)));
        const Bytes packed = Deflate(chunk, level, 15);
        AppendLittleEndian(out, packed.size(), 4);
        Append(out, packed);
    }
    return out;
}

// The 8-byte magic plus each 4-byte id and 4-byte length keep alignment, so padding only follows
// payloads. A 21-byte payload ends at 8 + 8 + 21 = 37 and gets 3 pad bytes. The END block has
// length 0 and no pad.
Bytes Rastate(const std::vector<RastateBlock>& blocks) {
    Bytes out;
    Append(out, std::string_view("RASTATE\x01", 8));
    for (const auto& block : blocks) {
        Append(out, block.id);
        AppendLittleEndian(out, block.payload.size(), 4);
        Append(out, block.payload);
        while (out.size() % 8 != 0) {
            out.push_back(block.pad);
        }
    }
    Append(out, "END ");
    AppendLittleEndian(out, 0, 4);
    return out;
}

// A case's plain is its file with only compression removed, so RASTATE cases keep the container in
// plain.
std::vector<ContainerCase> EveryContainer(const Bytes& wram) {
    using containers::Compression;
    const Bytes snapshot = Snapshot(wram);
    const Bytes dashed = Snapshot(wram, {.oldMagic = true, .dashedVram = true});
    const Bytes padded = Snapshot(wram, {.padding = 13});
    // RetroArch's own blocks around the core's, and one it does not know,
    // with padding that is not zero: all of it must come back as it was.
    const Bytes rastate = Rastate({{"ACHV", RandomBytes(21, 7)},
                                   {"MEM ", snapshot, 0xA5},
                                   {"SCRN", RandomBytes(30, 8), 0x5A}});
    // Aggregate order is version, sound, sram, thumbnail: V143 with sound and 8 KiB SRAM, and V0.6
    // with a thumbnail.
    const Bytes zsnes = ZsnesState({143, true, 8 << 10, false}, wram);
    const Bytes zsnesOld = ZsnesState({6, false, 0, true}, wram);
    // RetroArch's bsnes-mercury cores: each profile, with and without SRAM,
    // in each wrapping RetroArch may write.
    const Bytes performance = BsnesMercury(wram);
    const Bytes accuracy = BsnesMercury(wram, {.profile = "Accuracy", .sram = 0});
    const Bytes balanced = BsnesMercury(wram, {.profile = "Balanced", .sram = 128 << 10});
    // pad stays 0 here, as RetroArch writes it.
    const Bytes balancedRastate = Rastate({{"MEM ", balanced}});
    using F = StateKind::Family;
    using L = StateLayer;
    const auto mercury = [](std::vector<StateLayer> layers, const char* profile) {
        return StateKind{.family = F::RetroArch,
                         .layers = std::move(layers),
                         .core = StateKind::Core::BsnesMercury,
                         .profile = profile};
    };
    const StateKind plainSnes9x{.family = F::Snes9x};
    return {
        {"ZSNES", zsnes, zsnes, {.family = F::Zsnes, .version = "V143"}, Compression::None},
        {"ZSNES V0.6",
         zsnesOld,
         zsnesOld,
         {.family = F::Zsnes, .version = "V0.6"},
         Compression::None},
        {"Snes9x raw", snapshot, snapshot, plainSnes9x, Compression::None},
        {"Snes9x old magic, ------ length", dashed, dashed, plainSnes9x, Compression::None},
        {"Snes9x padded", padded, padded, plainSnes9x, Compression::None},
        {"Snes9x gzip",
         Gzip(snapshot),
         snapshot,
         {.family = F::Snes9x, .layers = {L::Gzip}},
         Compression::Gzip},
        {"RZIP",
         Rzip(snapshot),
         snapshot,
         {.family = F::RetroArch, .layers = {L::Rzip}},
         Compression::Rzip},
        {"RZIP of odd chunks",
         Rzip(dashed, 50000),
         dashed,
         {.family = F::RetroArch, .layers = {L::Rzip}},
         Compression::Rzip},
        {"RASTATE",
         rastate,
         rastate,
         {.family = F::RetroArch, .layers = {L::Rastate}},
         Compression::None},
        {"RZIP, RASTATE",
         Rzip(rastate),
         rastate,
         {.family = F::RetroArch, .layers = {L::Rzip, L::Rastate}},
         Compression::Rzip},
        {"bsnes-mercury", performance, performance, mercury({}, "Performance"), Compression::None},
        {"bsnes-mercury in RZIP", Rzip(accuracy), accuracy, mercury({L::Rzip}, "Accuracy"),
         Compression::Rzip},
        {"bsnes-mercury in RASTATE", balancedRastate, balancedRastate,
         mercury({L::Rastate}, "Balanced"), Compression::None},
        {"bsnes-mercury in RZIP, RASTATE", Rzip(balancedRastate), balancedRastate,
         mercury({L::Rzip, L::Rastate}, "Balanced"), Compression::Rzip},
    };
}

// Both take bytes by value, so the caller's copy stays intact for comparison. Patched needs at +
// with.size() within the bytes.
Bytes Cut(Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

Bytes Patched(Bytes bytes, std::size_t at, std::string_view with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

}  // namespace tessaril::fixture

namespace tessaril {

// Defined in namespace tessaril so gtest finds these overloads by argument-dependent lookup when
// printing failed comparisons.
void PrintTo(const StateKind& kind, std::ostream* out) {
    *out << StateKindName(kind);
}

void PrintTo(const Finding& finding, std::ostream* out) {
    *out << FindingName(finding.kind);
    // The usual place, File, is left out of the printed text.
    if (finding.in != FoundIn::File) {
        *out << " in " << FoundInName(finding.in);
    }
    *out << " {value " << finding.value << ", expected " << finding.expected << ", at "
         << finding.at << ", chunk " << finding.chunk << ", bytes";
    for (const std::uint8_t b : finding.bytes) {
        *out << ' ' << static_cast<int>(b);
    }
    *out << ", zlib \"" << finding.zlib << "\"}";
}

}  // namespace tessaril
