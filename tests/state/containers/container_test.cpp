/*
 * Tests Unwrap and Rewrap on state files built by the fixture. Each container must open to its
 * plain bytes with the work RAM at the reported offset, and a rebuilt container must reopen to the
 * same plain bytes and wrapping. Damaged or unplaceable input must throw Refused carrying an exact
 * Finding. The small byte helpers hand-assemble malformed RZIP files, and RzipChunkLength reads
 * declared chunk lengths back so that expected findings follow the fixture's real layout.
 * ExpectRefusals runs each refusal table and ignores only zlib's message text when a case leaves
 * it empty.
 */
#include "state/containers/container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "container_fixture.h"
#include "state/containers/recognise.h"

namespace tessaril::containers {
namespace {

using fixture::Bytes;
using fixture::Cut;
using fixture::Patched;

// Copies the 0x20000 bytes that start at wramOffset in the plain bytes. The caller must make sure
// the plain bytes reach that far, which is why the test asserts the bound before calling it.
Bytes WramOf(const Unwrapped& state) {
    const auto at = state.plain.begin() + static_cast<std::ptrdiff_t>(state.wramOffset);
    return Bytes(at, at + 0x20000);
}

TEST(ContainerTest, EachContainerOpensDownToTheWorkRam) {
    const Bytes wram = fixture::Wram(3);
    for (const auto& c : fixture::EveryContainer(wram)) {
        // The expected kind, compression and plain bytes come from the fixture entry, and c.what
        // names the entry in every failure message.
        const Unwrapped state = Unwrap(c.file);
        EXPECT_EQ(state.kind, c.kind) << c.what;
        EXPECT_EQ(state.compression, c.compression) << c.what;
        EXPECT_EQ(state.plain, c.plain) << c.what;
        // ASSERT rather than EXPECT: on failure it returns from the whole test, so WramOf never
        // reads past the end of the plain bytes and the remaining containers are skipped.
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
        // The chunk size is captured before editing so the check after the rebuild compares
        // against what the original file declared.
        const std::uint32_t chunkSize = state.rzipChunkSize;
        // Two work-RAM bytes are inverted so the rebuild has real edits to carry. The same offsets
        // are inverted again in the expected file below.
        state.plain[state.wramOffset + 0x2C24] ^= 0xFF;
        state.plain[state.wramOffset + 0x1EDF2 + 2303] ^= 0xFF;
        // Reopening the rebuilt file checks that the edits survive and that kind, work-RAM offset
        // and RZIP chunk size carry over. Compressed output itself is not compared here.
        const Bytes rebuilt = Rewrap(state);

        const Unwrapped again = Unwrap(rebuilt);
        EXPECT_EQ(again.plain, state.plain) << c.what;
        EXPECT_EQ(again.kind, c.kind) << c.what;
        EXPECT_EQ(again.wramOffset, state.wramOffset) << c.what;
        EXPECT_EQ(again.rzipChunkSize, chunkSize) << c.what;
        // Only for an uncompressed container can the rebuilt file be compared byte for byte. There
        // the test expects the file to equal its plain bytes, so plain offsets index the file
        // directly.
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
    // The RZIP fixture takes the chunk size (131072) and zlib level (6) as arguments here.
    const Bytes file = fixture::Rzip(rastate, 131072, 6);
    // Exact equality requires the rebuild to reproduce every compressed chunk, not just the plain
    // bytes they inflate to.
    EXPECT_EQ(Rewrap(Unwrap(file)), file);
}

// Takes the bytes by value, so the caller's copy is untouched, and inverts the one byte at the
// given index.
Bytes Flipped(Bytes bytes, std::size_t at) {
    bytes[at] ^= 0xFF;
    return bytes;
}

// Writes the low byte first. For example, 0x1234 in 4 bytes becomes 34 12 00 00; higher bytes than
// value holds come out as zero.
Bytes LittleEndian(std::uint64_t value, int bytes) {
    Bytes out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    return out;
}

// Builds the 20-byte RZIP header: the 8-byte signature, then the chunk size in 4 little-endian
// bytes and the total plain length in 8.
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

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The length RZIP chunk number (from 1) declares in file.
std::uint64_t RzipChunkLength(const Bytes& file, int number) {
    // Chunks start right after the 20-byte header; each is a 4-byte little-endian length followed
    // by that many bytes. With three chunks, asking for 3 skips two length-plus-data spans.
    std::size_t at = 20;
    for (int chunk = 1;; ++chunk) {
        // The top byte is widened to 64 bits before its 24-bit shift; the other bytes promote to
        // int, where shifts of 8 and 16 stay in range.
        const std::uint64_t length = file[at] | (file[at + 1] << 8) | (file[at + 2] << 16) |
                                     (std::uint64_t{file[at + 3]} << 24);
        if (chunk == number) {
            return length;
        }
        at += 4 + length;
    }
}

// One malformed file and the Finding that Unwrap must throw for it.
struct Refusal {
    Bytes file;
    Finding finding;  // zlib's words left empty: any words of zlib's
};

// Every case must throw Refused; an exception of another type escapes and gtest fails the test.
// When a case leaves zlib empty, zlib's message must be present exactly for the two damaged-data
// kinds, and it is then cleared so the comparison ignores zlib's wording.
void ExpectRefusals(const std::vector<Refusal>& cases) {
    for (const auto& [file, expected] : cases) {
        // Tags every failure inside this iteration with the expected kind, since cases share no
        // other label.
        SCOPED_TRACE(FindingName(expected.kind));
        try {
            Unwrap(file);
            ADD_FAILURE() << "accepted";
        } catch (const Refused& refused) {
            Finding found = refused.finding();
            if (expected.zlib.empty()) {
                const bool damaged = found.kind == FindingKind::GzipDamaged ||
                                     found.kind == FindingKind::RzipChunkDamaged;
                EXPECT_EQ(found.zlib.empty(), !damaged) << "zlib's words, exactly for damaged data";
                found.zlib.clear();
            }
            EXPECT_EQ(found, expected);
        }
    }
}

using K = FindingKind;

TEST(ContainerTest, DamagedOrStrangeContentIsRefusedWithWhatWasFound) {
    const Bytes wram = fixture::Wram(6);
    const Bytes snapshot = fixture::Snapshot(wram);
    const Bytes gzip = fixture::Gzip(snapshot);
    const Bytes rzip = fixture::Rzip(snapshot);
    const Bytes chunk = fixture::Zlib(Bytes(100, 1));
    const Bytes rastate = fixture::Rastate({{"MEM ", snapshot}});
    // Offset at which the RAM block's header starts in this snapshot: the place each Patched
    // snapshot case below overwrites.
    const std::size_t ramAt = 14 + 11 + 44 + 11 + 48 + 11 + 15 + 11 + 3105 + 11 + 96 + 11 + 65536;
    const Bytes ram = Text("RAM");
    // RZIP cut points follow the 20-byte header. Cut at 20, the header is whole but chunk 1's
    // length is absent (RzipChunkMissing); cut at 19, the header itself is damaged. Cut at 30,
    // chunk 1's length is present but its data stops after 6 bytes, so it runs past the file. A
    // total of 4294967296 (2^32) exceeds kMaxStateBytes.
    const std::vector<Refusal> cases = {
        {Cut(gzip, gzip.size() / 2), {.kind = K::GzipCutShort}},
        {Cut(gzip, 10), {.kind = K::GzipCutShort}},
        {Patched(gzip, 40, "\xFF\xFF\xFF\xFF\xFF\xFF"), {.kind = K::GzipDamaged}},
        {Flipped(gzip, gzip.size() - 8), {.kind = K::GzipDamaged, .zlib = "incorrect data check"}},
        {Flipped(gzip, gzip.size() - 4),
         {.kind = K::GzipDamaged, .zlib = "incorrect length check"}},
        {Concat({gzip, Bytes(3, 0)}), {.kind = K::GzipTrailingBytes, .value = 3}},
        // What a wrapper holds is found in it.
        {fixture::Gzip(Bytes(50, 'x')),
         {.kind = K::TextFile, .in = FoundIn::Gzip, .bytes = Bytes(24, 'x')}},
        {fixture::Gzip({}), {.kind = K::Empty, .in = FoundIn::Gzip}},
        {fixture::Gzip(gzip), {.kind = K::CompressedTwice, .in = FoundIn::Gzip}},
        {fixture::Gzip(fixture::ZsnesState({}, wram)),
         {.kind = K::ZsnesWrapped, .in = FoundIn::Gzip}},
        {fixture::Rzip(fixture::Rastate({{"MEM ", Bytes(40, 'a')}})),
         {.kind = K::TextFile, .in = FoundIn::Rastate, .bytes = Bytes(24, 'a')}},
        {fixture::Rzip(fixture::Rzip(snapshot)), {.kind = K::CompressedTwice, .in = FoundIn::Rzip}},
        {fixture::Rastate({{"MEM ", rastate}}),
         {.kind = K::RastateInRastate, .in = FoundIn::Rastate}},
        // The snapshot's blocks.
        {Cut(snapshot, ramAt + 100),
         {.kind = K::Snes9xBlockRunsPast, .value = 131072, .bytes = ram}},
        {Cut(snapshot, 20), {.kind = K::Snes9xBlockHeaderCutShort, .at = 14}},
        {Cut(snapshot, 13), {.kind = K::Snes9xHeaderDamaged}},
        {Patched(snapshot, ramAt, "RAM:131071:"),
         {.kind = K::Snes9xRamSize, .value = 131071, .expected = 131072}},
        {Patched(snapshot, ramAt, "RAX"), {.kind = K::Snes9xNoRam}},
        {Patched(snapshot, ramAt, "RAM:13107x:"),
         {.kind = K::Snes9xBlockWithoutLength, .bytes = ram}},
        {Patched(snapshot, ramAt, "RAM;131072:"), {.kind = K::Snes9xNoBlockHeader, .at = ramAt}},
        {Patched(snapshot, ramAt, "RAM:--\xFF\xFF\xFF\xFF:"),
         {.kind = K::Snes9xBlockRunsPast, .value = 0xFFFFFFFF, .bytes = ram}},
        {Concat({snapshot, Bytes{0, 0, 1}}),
         {.kind = K::Snes9xBlockHeaderCutShort, .at = snapshot.size()}},
        // RZIP's header and chunks.
        {Cut(rzip, rzip.size() - 1),
         {.kind = K::RzipChunkRunsPast, .value = RzipChunkLength(rzip, 3), .chunk = 3}},
        {Cut(rzip, 30),
         {.kind = K::RzipChunkRunsPast, .value = RzipChunkLength(rzip, 1), .chunk = 1}},
        {Cut(rzip, 20), {.kind = K::RzipChunkMissing, .chunk = 1}},
        {Cut(rzip, 19), {.kind = K::RzipHeaderDamaged}},
        {Patched(rzip, 30, "\xFF\xFF\xFF\xFF\xFF\xFF"), {.kind = K::RzipChunkDamaged, .chunk = 1}},
        {Concat({rzip, Bytes{0}}), {.kind = K::RzipTrailingBytes, .value = 1}},
        {Concat({RzipHeader(0, 100), LittleEndian(chunk.size(), 4), chunk}),
         {.kind = K::RzipChunkSize, .value = 0}},
        {Concat({RzipHeader(0xFFFFFFFF, 100), LittleEndian(chunk.size(), 4), chunk}),
         {.kind = K::RzipChunkSize, .value = 0xFFFFFFFF}},
        {Concat({RzipHeader(64, 100), LittleEndian(chunk.size(), 4), chunk}),
         {.kind = K::RzipChunkTooLarge, .expected = 64, .chunk = 1}},
        {Concat({RzipHeader(131072, 200), LittleEndian(chunk.size() - 3, 4),
                 Cut(chunk, chunk.size() - 3)}),
         {.kind = K::RzipChunkCutShort, .chunk = 1}},
        {Concat({RzipHeader(131072, 4294967296), LittleEndian(chunk.size(), 4), chunk}),
         {.kind = K::RzipTooLarge, .value = 4294967296, .expected = kMaxStateBytes}},
        {Concat({RzipHeader(131072, 100), LittleEndian(chunk.size() + 1, 4), chunk, Bytes{0}}),
         {.kind = K::RzipChunkNotFilled, .value = chunk.size() + 1, .chunk = 1}},
        {Concat({RzipHeader(131072, 100), LittleEndian(0xFFFFFFF0, 4), chunk}),
         {.kind = K::RzipChunkRunsPast, .value = 0xFFFFFFF0, .chunk = 1}},
        // RASTATE's blocks.
        {fixture::Rastate({{"ACHV", Bytes(8, 1)}}), {.kind = K::RastateNoMem}},
        {Cut(rastate, 1000),
         {.kind = K::RastateBlockRunsPast, .value = snapshot.size(), .bytes = Text("MEM ")}},
        {Patched(rastate, 12, "\xFF\xFF\xFF\x7F"),
         {.kind = K::RastateBlockRunsPast, .value = 0x7FFFFFFF, .bytes = Text("MEM ")}},
        {Patched(Cut(rastate, 1000), 8, std::string_view("\x01\0\xFF\"", 4)),
         {.kind = K::RastateBlockRunsPast,
          .value = snapshot.size(),
          .bytes = {0x01, 0x00, 0xFF, '"'}}},
        {Patched(rastate, 7, "\x02"), {.kind = K::RastateVersion, .value = 2}},
        {Cut(rastate, 12), {.kind = K::RastateBlockHeaderCutShort}},
        {Cut(rastate, 7), {.kind = K::RastateCutShort}},
    };
    // Any case that Unwrap accepts is reported as "accepted" under its kind's trace.
    ExpectRefusals(cases);
}

// What tells a bsnes-mercury state's work RAM apart lies in its header and
// its size; anything the editor cannot place exactly is refused.
TEST(ContainerTest, BsnesMercuryStatesWhoseWorkRamCannotBePlacedAreRefused) {
    const Bytes wram = fixture::Wram(7);
    const Bytes accuracy = fixture::BsnesMercury(wram, {.profile = "Accuracy", .sram = 0});
    const Bytes balanced = fixture::BsnesMercury(wram, {.profile = "Balanced", .sram = 0});
    // The findings show the sizes involved: an Accuracy state is 289684 bytes and a Balanced one
    // 375848. So Balanced bytes under the Accuracy name leave 375848 − 289684 = 86164 extra bytes,
    // reported as BsnesMercuryOddSize. Likewise, 1000 appended zeros are reported as 1000. The
    // patches at offset 584 overwrite the profile text, as the reported bytes show.
    const std::vector<Refusal> cases = {
        // The profile field as it is, without its NUL padding.
        {fixture::BsnesMercury(wram, {.profile = "Compatibility"}),
         {.kind = K::BsnesMercuryUnknownProfile, .bytes = Text("Compatibility")}},
        {Patched(accuracy, 584 + 10, "\x01"),
         {.kind = K::BsnesMercuryUnknownProfile, .bytes = Text({"Accuracy\0\0\x01", 11})}},
        {Patched(accuracy, 584, std::string_view("\0\0\0\0\0\0\0\0", 8)),
         {.kind = K::BsnesMercuryUnknownProfile}},
        // Another profile's name on a state: a size that fits no SRAM.
        {Patched(balanced, 584, std::string_view("Accuracy\0\0", 10)),
         {.kind = K::BsnesMercuryOddSize, .value = 86164, .bytes = Text("Accuracy")}},
        {Patched(accuracy, 584, std::string_view("Balanced", 8)),
         {.kind = K::BsnesMercuryProfileCutShort,
          .value = 289684,
          .expected = 375848,
          .bytes = Text("Balanced")}},
        {fixture::BsnesMercury(wram, {.sram = 1 << 10}),
         {.kind = K::BsnesMercuryOddSize, .value = 1024, .bytes = Text("Performance")}},
        {fixture::BsnesMercury(wram, {.sram = 256 << 10}),
         {.kind = K::BsnesMercuryOddSize, .value = 262144, .bytes = Text("Performance")}},
        {Concat({accuracy, Bytes(1000, 0)}),
         {.kind = K::BsnesMercuryOddSize, .value = 1000, .bytes = Text("Accuracy")}},
        {Cut(accuracy, 599), {.kind = K::BsnesMercuryCutShort, .value = 599}},
        {Cut(accuracy, 600),
         {.kind = K::BsnesMercuryProfileCutShort,
          .value = 600,
          .expected = 289684,
          .bytes = Text("Accuracy")}},
        {fixture::Rastate({{"MEM ", fixture::BsnesMercury(wram, {.version = 26})}}),
         {.kind = K::BsnesSerializerVersion, .in = FoundIn::Rastate, .value = 26, .expected = 27}},
        {fixture::Gzip(accuracy), {.kind = K::BsnesMercuryInGzip, .in = FoundIn::Gzip}},
        // Found while the state is parsed, not by what holds it.
        {fixture::Rzip(fixture::Rastate({{"MEM ", Cut(balanced, 300000)}})),
         {.kind = K::BsnesMercuryProfileCutShort,
          .value = 300000,
          .expected = 375848,
          .bytes = Text("Balanced")}},
    };
    // The last case is found inside RZIP and RASTATE wrappers, yet it carries no FoundIn value,
    // because the finding comes from parsing the state itself.
    ExpectRefusals(cases);
}

TEST(ContainerTest, SizesBeyondTheCapAreRefusedBeforeAnythingIsAllocated) {
    // A gzip bomb: 40 MiB of zeros packs into about 40 KiB.
    const Bytes bomb = fixture::Gzip(Bytes(40 << 20, 0));
    // The expected cap, 33554432 bytes (32 MiB), is below the bomb's 40 MiB. The refusal must come
    // from a declared or counted size rather than after inflating everything.
    try {
        Unwrap(bomb);
        ADD_FAILURE() << "inflated a bomb";
    } catch (const Refused& refused) {
        EXPECT_EQ(refused.finding(),
                  (Finding{.kind = FindingKind::GzipTooLarge, .expected = 33554432}));
    }
}

}  // namespace
}  // namespace tessaril::containers
