#include "state/containers/container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "state/containers/recognise.h"

namespace tessaril::containers {
namespace {

using fixture::Bytes;
using fixture::Cut;
using fixture::Patched;

Bytes WramOf(const Unwrapped& state) {
    const auto at = state.plain.begin() + static_cast<std::ptrdiff_t>(state.wramOffset);
    return Bytes(at, at + 0x20000);
}

TEST(ContainerTest, EachContainerOpensDownToTheWorkRam) {
    const Bytes wram = fixture::Wram(3);
    for (const auto& c : fixture::EveryContainer(wram)) {
        const Unwrapped state = Unwrap(c.file);
        EXPECT_EQ(state.kind, c.kind) << c.what;
        EXPECT_EQ(state.compression, c.compression) << c.what;
        EXPECT_EQ(state.plain, c.plain) << c.what;
        ASSERT_LE(state.wramOffset + wram.size(), state.plain.size()) << c.what;
        EXPECT_EQ(WramOf(state), wram) << c.what;
    }
}

// The round trip that matters: rebuilt from its plain bytes, a state opens
// to the same plain bytes and the same wrapping, edits included.
TEST(ContainerTest, RewrapPutsBackTheSameContainerWithOnlyTheWorkRamChanged) {
    const Bytes wram = fixture::Wram(4);
    for (const auto& c : fixture::EveryContainer(wram)) {
        Unwrapped state = Unwrap(c.file);
        const std::uint32_t chunkSize = state.rzipChunkSize;
        state.plain[state.wramOffset + 0x2C24] ^= 0xFF;
        state.plain[state.wramOffset + 0x1EDF2 + 2303] ^= 0xFF;
        const Bytes rebuilt = Rewrap(state);

        const Unwrapped again = Unwrap(rebuilt);
        EXPECT_EQ(again.plain, state.plain) << c.what;
        EXPECT_EQ(again.kind, c.kind) << c.what;
        EXPECT_EQ(again.wramOffset, state.wramOffset) << c.what;
        EXPECT_EQ(again.rzipChunkSize, chunkSize) << c.what;
        if (c.compression == Compression::None) {
            Bytes expected = c.file;
            expected[state.wramOffset + 0x2C24] ^= 0xFF;
            expected[state.wramOffset + 0x1EDF2 + 2303] ^= 0xFF;
            EXPECT_EQ(rebuilt, expected) << c.what;
        }
    }
}

// RetroArch compresses each chunk at zlib level 6; a rebuild of such a file
// comes out byte for byte the same.
TEST(ContainerTest, AnRzipFileWrittenAtLevelSixIsRebuiltIdentically) {
    const Bytes rastate = fixture::Rastate({{"MEM ", fixture::Snapshot(fixture::Wram(5))}});
    const Bytes file = fixture::Rzip(rastate, 131072, 6);
    EXPECT_EQ(Rewrap(Unwrap(file)), file);
}

Bytes Flipped(Bytes bytes, std::size_t at) {
    bytes[at] ^= 0xFF;
    return bytes;
}

Bytes LittleEndian(std::uint64_t value, int bytes) {
    Bytes out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return out;
}

Bytes RzipHeader(std::uint32_t chunkSize, std::uint64_t total) {
    Bytes out{'#', 'R', 'Z', 'I', 'P', 'v', 1, '#'};
    for (const Bytes& part : {LittleEndian(chunkSize, 4), LittleEndian(total, 8)}) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

void ExpectRefusals(const std::vector<std::pair<Bytes, std::string>>& cases) {
    for (const auto& [file, finding] : cases) {
        try {
            Unwrap(file);
            ADD_FAILURE() << "accepted; expected: " << finding;
        } catch (const Refused& refused) {
            EXPECT_NE(std::string(refused.what()).find(finding), std::string::npos)
                << refused.what() << "\nexpected: " << finding;
        }
    }
}

TEST(ContainerTest, DamagedOrStrangeContentIsRefusedWithWhatWasFound) {
    const Bytes wram = fixture::Wram(6);
    const Bytes snapshot = fixture::Snapshot(wram);
    const Bytes gzip = fixture::Gzip(snapshot);
    const Bytes rzip = fixture::Rzip(snapshot);
    const Bytes chunk = fixture::Zlib(Bytes(100, 1));
    const std::size_t ramAt = 14 + 11 + 44 + 11 + 48 + 11 + 15 + 11 + 3105 + 11 + 96 + 11 + 65536;
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {Cut(gzip, gzip.size() / 2), "the gzip data is cut short"},
        {Cut(gzip, 10), "the gzip data is cut short"},
        {Patched(gzip, 40, "\xFF\xFF\xFF\xFF\xFF\xFF"), "the gzip data is damaged"},
        {Flipped(gzip, gzip.size() - 8), "the gzip data is damaged (incorrect data check)"},
        {Flipped(gzip, gzip.size() - 4), "the gzip data is damaged (incorrect length check)"},
        {Concat({gzip, Bytes(3, 0)}), "a gzip file with 3 unexpected bytes after its data"},
        {fixture::Gzip(Bytes(50, 'x')), "compressed with gzip, but it is a text file"},
        {fixture::Gzip({}), "compressed with gzip, but it is empty"},
        {fixture::Gzip(gzip), "compressed with gzip, but it is compressed twice"},
        {fixture::Gzip(fixture::ZsnesState({}, wram)), "it holds a ZSNES state"},
        {Cut(snapshot, ramAt + 100), "block RAM of 131,072 bytes runs past the end"},
        {Cut(snapshot, 20), "cut short (in a block header at byte 14)"},
        {Cut(snapshot, 13), "a Snes9x state whose header is damaged"},
        {Patched(snapshot, ramAt, "RAM:131071:"), "RAM block holds 131,071 bytes, not 131,072"},
        {Patched(snapshot, ramAt, "RAX"), "a Snes9x state without a RAM block"},
        {Patched(snapshot, ramAt, "RAM:13107x:"), "block RAM has no length"},
        {Patched(snapshot, ramAt, "RAM;131072:"), "no block header at byte 68,"},
        {Patched(snapshot, ramAt, "RAM:--\xFF\xFF\xFF\xFF:"), "runs past the end"},
        {Concat({snapshot, Bytes{0, 0, 1}}), "cut short (in a block header at byte"},
        {Cut(rzip, rzip.size() - 1), "an RZIP file that is cut short (RZIP chunk 3 of"},
        {Cut(rzip, 30), "RZIP chunk 1 of"},
        {Cut(rzip, 20), "RZIP chunk 1 is missing"},
        {Concat({rzip, Bytes{0}}), "an RZIP file with 1 unexpected bytes after its last chunk"},
        {Concat({RzipHeader(0, 100), LittleEndian(chunk.size(), 4), chunk}),
         "impossible chunk size (0 bytes)"},
        {Concat({RzipHeader(0xFFFFFFFF, 100), LittleEndian(chunk.size(), 4), chunk}),
         "impossible chunk size (4,294,967,295 bytes)"},
        {Concat({RzipHeader(64, 100), LittleEndian(chunk.size(), 4), chunk}),
         "RZIP chunk 1 holds more than 64 bytes"},
        {Concat({RzipHeader(131072, 4294967296), LittleEndian(chunk.size(), 4), chunk}),
         "declares 4,294,967,296 bytes"},
        {Concat({RzipHeader(131072, 100), LittleEndian(chunk.size() + 1, 4), chunk, Bytes{0}}),
         "chunk 1 does not fill its"},
        {Concat({RzipHeader(131072, 100), LittleEndian(0xFFFFFFF0, 4), chunk}),
         "of 4,294,967,280 bytes runs past the end"},
        {fixture::Rzip(fixture::Rastate({{"MEM ", Bytes(40, 'a')}})),
         "a RetroArch state whose core's state is neither a Snes9x nor a bsnes-mercury state: it "
         "is a text file"},
        {fixture::Rastate({{"ACHV", Bytes(8, 1)}}), "no MEM block"},
        {Cut(fixture::Rastate({{"MEM ", snapshot}}), 1000), "its block \"MEM \" of"},
        {Patched(fixture::Rastate({{"MEM ", snapshot}}), 12, "\xFF\xFF\xFF\x7F"),
         "of 2,147,483,647 bytes runs past the end"},
        {Patched(fixture::Rastate({{"MEM ", snapshot}}), 7, "\x02"),
         "RASTATE container of version 2"},
        {Cut(fixture::Rastate({{"MEM ", snapshot}}), 12), "cut short (in a block header)"},
    };
    ExpectRefusals(cases);
}

// What tells a bsnes-mercury state's work RAM apart lies in its header and
// its size; anything the editor cannot place exactly is refused.
TEST(ContainerTest, BsnesMercuryStatesWhoseWorkRamCannotBePlacedAreRefused) {
    const Bytes wram = fixture::Wram(7);
    const Bytes accuracy = fixture::BsnesMercury(wram, {.profile = "Accuracy", .sram = 0});
    const Bytes balanced = fixture::BsnesMercury(wram, {.profile = "Balanced", .sram = 0});
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {fixture::BsnesMercury(wram, {.profile = "Compatibility"}),
         "a bsnes-mercury state of a profile the editor does not know (\"Compatibility\")"},
        {Patched(accuracy, 584 + 10, "\x01"),
         "a profile the editor does not know (\"Accuracy...\")"},
        {Patched(accuracy, 584, std::string_view("\0\0\0\0\0\0\0\0", 8)), "does not know (\"\")"},
        // Another profile's name on a state: a size that fits no SRAM.
        {Patched(balanced, 584, std::string_view("Accuracy\0\0", 10)),
         "a bsnes-mercury state (Accuracy) of a cartridge with a special chip, or of another "
         "build of the core (86,164 bytes more than without SRAM, which is no size of SRAM)"},
        {Patched(accuracy, 584, std::string_view("Balanced", 8)),
         "a bsnes-mercury state (Balanced) that is cut short (289,684 bytes, of at least "
         "375,848)"},
        {fixture::BsnesMercury(wram, {.sram = 1 << 10}), "(1,024 bytes more than without SRAM"},
        {fixture::BsnesMercury(wram, {.sram = 256 << 10}), "(262,144 bytes more than without SRAM"},
        {Concat({accuracy, Bytes(1000, 0)}), "(Accuracy) of a cartridge with a special chip"},
        {Cut(accuracy, 599), "a bsnes-mercury state that is cut short (599 bytes)"},
        {Cut(accuracy, 600), "(Accuracy) that is cut short (600 bytes, of at least 289,684)"},
        {fixture::Rastate({{"MEM ", fixture::BsnesMercury(wram, {.version = 26})}}),
         "a RetroArch state whose core's state is neither a Snes9x nor a bsnes-mercury state: it "
         "is a bsnes or higan state of serializer version 26"},
        {fixture::Gzip(accuracy),
         "compressed with gzip, but it holds a bsnes-mercury state, which only RetroArch writes, "
         "never with gzip"},
        {fixture::Rzip(fixture::Rastate({{"MEM ", Cut(balanced, 300000)}})),
         "(Balanced) that is cut short (300,000 bytes"},
    };
    ExpectRefusals(cases);
}

TEST(ContainerTest, SizesBeyondTheCapAreRefusedBeforeAnythingIsAllocated) {
    // A gzip bomb: 40 MiB of zeros packs into about 40 KiB.
    const Bytes bomb = fixture::Gzip(Bytes(40 << 20, 0));
    try {
        Unwrap(bomb);
        ADD_FAILURE() << "inflated a bomb";
    } catch (const Refused& refused) {
        EXPECT_NE(std::string(refused.what()).find("holds more than 33,554,432 bytes"),
                  std::string::npos)
            << refused.what();
    }
}

}  // namespace
}  // namespace tessaril::containers
