// A kept version read for File > Versions…: the kind and the party a load
// finds, read from no more of the file than the party needs, and the
// finding a load gives for what it refuses on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "state/containers/byte_source.h"
#include "state/containers/container.h"
#include "state/containers/regions.h"
#include "state/file_access.h"
#include "state/open_state.h"
#include "state/versions.h"
#include "state_fixture.h"

#ifndef TESSARIL_SHARED_STATES
#error "TESSARIL_SHARED_STATES must name the folder of the real states"
#endif

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::testing::Counts;
using file_access::testing::ResetCounts;
using fixture::Bytes;
using fixture::Cut;
using fixture::Patched;

// A copy's row, and the bytes its reading took from the file.
struct Row {
    KeptVersion version;
    std::uint64_t bytesRead = 0;
};

Row ReadCopy(const fs::path& path) {
    ResetCounts();
    KeptVersion version = ReadKeptVersion({KeptVersion::Kind::Replaced, path, 0});
    return {std::move(version), Counts().bytesRead};
}

// The row must say what a load of the same file says.
void ExpectAsLoaded(const fs::path& path, const KeptVersion& row) {
    std::optional<StateKind> kind;
    std::optional<StateImage> image;
    std::optional<Finding> finding;
    std::string problem;
    try {
        BackedUpFiles none;
        const auto state = OpenFile::Load(path, none);
        kind = state->kind();
        image = state->image();
    } catch (const UnsupportedStateError& error) {
        finding = error.finding();
    } catch (const StateFileError& error) {
        problem = error.reason();
    }
    EXPECT_EQ(row.finding, finding);
    EXPECT_EQ(row.problem, problem);
    EXPECT_EQ(row.stateKind, kind);
    EXPECT_EQ(row.image.has_value(), image.has_value());
    if (row.image && image) {
        EXPECT_TRUE(*row.image == *image) << "another party than a load reads";
    }
}

Bytes Shared(const char* name) {
    return fixture::ReadFile(fs::path(TESSARIL_SHARED_STATES) / name);
}

TEST(KeptVersionReadTest, EveryContainerGivesTheKindAndPartyALoadFinds) {
    fixture::TempDir dir;
    for (const auto& c : fixture::EveryContainer(fixture::Wram(11))) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir / "copy.state";
        fixture::WriteFile(path, c.file);
        const Row row = ReadCopy(path);
        ASSERT_TRUE(row.version.image.has_value());
        EXPECT_EQ(row.version.stateKind, c.kind);
        ExpectAsLoaded(path, row.version);
        if (c.compression == containers::Compression::None) {
            // By position: headers, block headers and the regions.
            EXPECT_LE(row.bytesRead, 16u << 10) << "of " << c.file.size();
        }
    }
}

// Real states, and the real Snes9x snapshot as RetroArch writes it: a
// compressed one is inflated only up to where the party ends (17 % into a
// Snes9x snapshot with its screenshot), a raw one read at a few places.
TEST(KeptVersionReadTest, RealStatesAreReadOnlyAsFarAsThePartyReaches) {
    const Bytes snapshot = fixture::Gunzip(Shared("simcity-snes9x-v11.state"));
    const Bytes rastate = fixture::Rastate({{"MEM ", snapshot}});
    struct Case {
        const char* what;
        Bytes file;
        double mostOfTheFile;  // the share of the file's bytes it may read
    };
    const Case cases[] = {
        {"Snes9x gzip", Shared("simcity-snes9x-v11.state"), 0.6},
        {"Snes9x gzip (free)", Shared("simcity-snes9x-v11-free.state"), 0.6},
        {"RetroArch RZIP, RASTATE", fixture::Rzip(rastate, 131072, 6), 0.6},
        {"RetroArch RASTATE", rastate, 0.01},
        // Its party ends in the second of three chunks, and the third packs
        // to 191 bytes: no byte more than the file.
        {"bsnes-mercury RZIP, RASTATE", Shared("bsnes-mercury/perf-sram-rzip.state"), 1.0},
        {"bsnes-mercury RASTATE (Accuracy)", Shared("bsnes-mercury/acc-nosram-raw.state"), 0.05},
        {"bsnes-mercury RASTATE (Balanced)", Shared("bsnes-mercury/bal-sram-raw.state"), 0.05},
    };
    fixture::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir / "copy.state";
        fixture::WriteFile(path, c.file);
        const Row row = ReadCopy(path);
        ASSERT_TRUE(row.version.image.has_value());
        ExpectAsLoaded(path, row.version);
        EXPECT_LE(static_cast<double>(row.bytesRead),
                  c.mostOfTheFile * static_cast<double>(c.file.size()))
            << row.bytesRead << " of " << c.file.size() << " bytes read";
    }
}

// What a load refuses before the party's end (or anywhere in a raw state,
// whose every block header is read) is refused with the load's finding.
TEST(KeptVersionReadTest, ADamagedCopyGetsTheFindingOfALoad) {
    const Bytes wram = fixture::Wram(12);
    const Bytes snapshot = fixture::Snapshot(wram);
    const Bytes gzip = fixture::Gzip(snapshot);
    const Bytes rzip = fixture::Rzip(fixture::Rastate({{"MEM ", snapshot}}));
    const Bytes rastate = fixture::Rastate({{"MEM ", snapshot}, {"ACHV", Bytes(40, 1)}});
    const std::size_t ramAt = 14 + 11 + 44 + 11 + 48 + 11 + 15 + 11 + 3105 + 11 + 96 + 11 + 65536;
    const Bytes accuracy = fixture::BsnesMercury(wram, {.profile = "Accuracy", .sram = 0});
    const std::string text = "slot=1\nname=Tessaril\n";
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"text", Bytes(text.begin(), text.end())},
        {"zeros", Bytes(300000, 0)},
        {"ZSNES of another layout", Cut(fixture::ZsnesState({}, wram), 250000)},
        {"gzip cut short before the party", Cut(gzip, 5000)},
        {"gzip damaged in its first block", Patched(gzip, 10, "\xFF")},
        {"gzip of a text", fixture::Gzip(Bytes(text.begin(), text.end()))},
        {"gzip of a ZSNES state", fixture::Gzip(fixture::ZsnesState({}, wram))},
        {"gzip of zeros", fixture::Gzip(Bytes(5000, 0))},
        {"RZIP header cut", Cut(rzip, 15)},
        {"RZIP cut in chunk 1", Cut(rzip, 3000)},
        {"RZIP chunk 1 damaged", Patched(rzip, 30, "\xFF\xFF\xFF\xFF\xFF\xFF")},
        {"RZIP of chunk size 0", Patched(rzip, 8, std::string_view("\0\0\0\0", 4))},
        {"RZIP declaring 4 GiB", Patched(rzip, 16, "\x01")},
        {"RZIP around a text", fixture::Rzip(fixture::Rastate({{"MEM ", Bytes(40, 'a')}}))},
        {"RASTATE of version 2", Patched(rastate, 7, "\x02")},
        {"RASTATE whose MEM runs past the end", Cut(rastate, 1000)},
        {"RASTATE whose last block runs past the end", Cut(rastate, rastate.size() - 20)},
        {"snapshot cut after its RAM block", Cut(snapshot, snapshot.size() - 100)},
        {"snapshot of a short RAM block", Patched(snapshot, ramAt, "RAM:131071:")},
        {"snapshot without a RAM block", Patched(snapshot, ramAt, "RAX")},
        {"bsnes-mercury of an unknown profile", Patched(accuracy, 584, "Compatibility")},
        {"bsnes-mercury of a special chip", fixture::BsnesMercury(wram, {.sram = 1 << 10})},
    };
    fixture::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = dir / "copy.state";
        fixture::WriteFile(path, c.file);
        const Row row = ReadCopy(path);
        EXPECT_FALSE(row.version.image.has_value());
        EXPECT_TRUE(row.version.finding.has_value());
        ExpectAsLoaded(path, row.version);
    }

    // Larger than any state: refused unread, as at a load.
    const fs::path large = dir / "large.state";
    fixture::WriteFile(large, gzip);
    fs::resize_file(large, (std::uintmax_t{32} << 20) + 1);
    const Row row = ReadCopy(large);
    EXPECT_EQ(row.version.finding, (Finding{.kind = FindingKind::TooLarge,
                                            .value = (std::uint64_t{32} << 20) + 1,
                                            .expected = std::uint64_t{32} << 20}));
    EXPECT_LE(row.bytesRead, 64u);
    ExpectAsLoaded(large, row.version);
}

// The other side of reading no further than the party: a compressed copy
// damaged only beyond it shows its party, and the load of a restore is
// what refuses it.
TEST(KeptVersionReadTest, DamageBeyondThePartyOfACompressedCopyShowsAtTheLoad) {
    const Bytes gzip = Shared("simcity-snes9x-v11.state");
    const Bytes rzip = fixture::Rzip(fixture::Rastate({{"MEM ", fixture::Gunzip(gzip)}}));
    const struct {
        Bytes intact;
        Bytes damaged;
        FindingKind loadFinding;
        std::uint64_t chunk;
    } cases[] = {
        {gzip, Cut(gzip, gzip.size() - 1000), FindingKind::GzipCutShort, 0},
        {rzip, Patched(rzip, rzip.size() - 100, "\xFF\xFF\xFF\xFF"), FindingKind::RzipChunkDamaged,
         9},
    };
    fixture::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(FindingName(c.loadFinding));
        const fs::path path = dir / "copy.state";
        fixture::WriteFile(path, c.damaged);
        const Row row = ReadCopy(path);
        ASSERT_TRUE(row.version.image.has_value());
        fixture::WriteFile(dir / "intact.state", c.intact);
        EXPECT_TRUE(*row.version.image == fixture::ImageIn(dir / "intact.state"));
        try {
            BackedUpFiles none;
            OpenFile::Load(path, none);
            ADD_FAILURE() << "a load opened the damaged copy";
        } catch (const UnsupportedStateError& error) {
            EXPECT_EQ(error.finding().kind, c.loadFinding);
            EXPECT_EQ(error.finding().chunk, c.chunk);
        }
    }
}

// A hostile raw snapshot of a hundred thousand empty blocks before its
// RAM: the walk reads them through a read-ahead that grows, not with one
// call per block.
TEST(KeptVersionReadTest, AWalkThroughManySmallBlocksTakesFewReads) {
    const Bytes wram = fixture::Wram(13);
    Bytes snapshot = fixture::Snapshot(wram);
    Bytes empties;
    for (int i = 0; i < 100000; ++i) {
        const Bytes block = fixture::Block("XYZ", {});
        empties.insert(empties.end(), block.begin(), block.end());
    }
    snapshot.insert(snapshot.begin() + 14, empties.begin(), empties.end());
    int reads = 0;
    containers::PositionalSource source(
        [&](std::uint64_t offset, std::span<std::uint8_t> out) {
            ++reads;
            containers::SpanSource bytes(snapshot);
            return bytes.ReadAt(offset, out);
        },
        snapshot.size());
    const containers::PartyRead party = containers::ReadParty(source);
    EXPECT_EQ(party.kind, StateKind{.family = StateKind::Family::Snes9x});
    const containers::Unwrapped whole = containers::Unwrap(snapshot);
    EXPECT_EQ(party.regions, containers::ReadRegions(whole.plain, whole.wramOffset));
    EXPECT_LT(reads, 200);
}

}  // namespace
}  // namespace tessaril
