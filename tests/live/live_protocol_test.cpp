/*
 * Tests for the parts of the live link that need no socket: the command text sent to RetroArch,
 * the parsers for its read, write-refusal, status and version answers, the matching of an answer
 * to its command, the mapping between region bytes and a StateImage, and the save decisions built
 * on region bytes (changed runs, conflicts, sent values, chunks, mismatches). Each test calls one
 * function on fixed text or seeded random bytes and compares the result with values worked out by
 * hand. The addresses used throughout follow from the region layout: names at 0x2C00, money at
 * 0x2C24, records at 0x1EDF2.
 */
#include "live/live_protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "state_fixture.h"

using namespace tessaril;
using namespace tessaril::live;

namespace {

// Indices into RegionBytes. They must follow the order of kRegions, since the tests below pair
// index 0 with 0x2C00, 1 with 0x2C24 and 2 with 0x1EDF2.
constexpr std::size_t kNames = 0;
constexpr std::size_t kMoney = 1;
constexpr std::size_t kRecords = 2;

// Sizes each region from kRegions and seeds region r with seed + r, so the three regions hold
// different bytes and each test's seed gives the same data on every run.
RegionBytes RandomRegions(std::uint32_t seed) {
    RegionBytes regions;
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        regions[r] = fixture::RandomBytes(kRegions[r].size, seed + static_cast<std::uint32_t>(r));
    }
    return regions;
}

}  // namespace

TEST(LiveCommands, AreRetroArchsTextForm) {
    // The address is uppercase hex without a prefix; the length is decimal.
    EXPECT_EQ(ReadCommand(0x2C00, 36), "READ_CORE_RAM 2C00 36");
    const std::vector<std::uint8_t> bytes{0x00, 0x0A, 0xFF};
    // Each byte is always two uppercase hex digits, so a leading zero stays ("00", "0A").
    EXPECT_EQ(WriteCommand(0x1EDF2, bytes), "WRITE_CORE_RAM 1EDF2 00 0A FF");
    // A full chunk at the highest address stays inside RetroArch's buffer.
    const std::vector<std::uint8_t> chunk(kMaxWriteChunk, 0xAB);
    // This is the longest write: a five-digit address and three characters per byte. It must stay
    // within 2047, the same limit FakeRetroArch::kCommandBuffer uses, or RetroArch would cut it.
    EXPECT_LE(WriteCommand(0x1FFFF, chunk).size(), 2047u);
}

TEST(LiveAnswers, ReadAnswerIsCheckedWholly) {
    using O = ReadAnswer::Outcome;
    using F = AnswerFault::Kind;
    // excerpt builds a fault that carries a piece of the answer (cut marks it shortened). numbers
    // builds one that carries a found and a wanted count or address.
    const auto excerpt = [](F kind, const char* text, bool cut = false) {
        return AnswerFault{kind, text, cut, 0, 0};
    };
    const auto numbers = [](F kind, std::uint64_t found, std::uint64_t wanted) {
        return AnswerFault{kind, "", false, found, wanted};
    };
    struct Case {
        const char* answer;
        O outcome;
        const char* refusal = "";  // Refused: RetroArch's words
        AnswerFault fault = {};    // Malformed
    };
    const std::string longAnswer = "WRITE_CORE_RAM 2c00" + std::string(40, 'A');
    // Hex is read in either case, and one trailing newline is optional. "-1" is a refusal whose
    // optional reason loses control characters. The address is compared as a number, so 12c00 is
    // another address, while a nine-digit padded one has no address at all. Bytes must be exactly
    // two hex digits, so a double space yields an empty token and a second newline leaves "00?".
    // Excerpts show a newline or control character as '?' and stop at 40 characters.
    const Case cases[] = {
        {"READ_CORE_RAM 2c00 A5 5a 00\n", O::Bytes},
        {"READ_CORE_RAM 2C00 A5 5A 00", O::Bytes},
        {"READ_CORE_RAM 2c00 -1\n", O::Refused},
        {"READ_CORE_RAM 2c00 -1 hardcore mode active\n", O::Refused, "hardcore mode active"},
        {"READ_CORE_RAM 2c00 -1 no\x01 way\n", O::Refused, "no way"},
        {"WRITE_CORE_RAM 2c00 A5 5A 00\n", O::Malformed, "",
         excerpt(F::NotARead, "WRITE_CORE_RAM 2c00 A5 5A 00?")},
        {"READ_CORE_RAMX 2c00 A5 5A 00\n", O::Malformed, "",
         excerpt(F::NotARead, "READ_CORE_RAMX 2c00 A5 5A 00?")},
        {longAnswer.c_str(), O::Malformed, "",
         excerpt(F::NotARead, longAnswer.substr(0, 40).c_str(), true)},
        {"", O::Malformed, "", excerpt(F::NotARead, "")},
        {"READ_CORE_RAM 2c01 A5 5A 00\n", O::Malformed, "",
         numbers(F::OtherAddress, 0x2C01, 0x2C00)},
        {"READ_CORE_RAM 12c00 A5 5A 00\n", O::Malformed, "",
         numbers(F::OtherAddress, 0x12C00, 0x2C00)},
        {"READ_CORE_RAM 000002c00 A5 5A 00\n", O::Malformed, "",
         excerpt(F::NoAddress, "READ_CORE_RAM 000002c00 A5 5A 00?")},
        {"READ_CORE_RAM\n", O::Malformed, "", excerpt(F::NoAddress, "READ_CORE_RAM?")},
        {"READ_CORE_RAM 2c00 A5 5A\n", O::Malformed, "", numbers(F::ByteCount, 2, 3)},
        {"READ_CORE_RAM 2c00 A5 5A 00 01\n", O::Malformed, "", numbers(F::ByteCount, 4, 3)},
        {"READ_CORE_RAM 2c00 A5 5G 00\n", O::Malformed, "", excerpt(F::NotAHexByte, "5G")},
        {"READ_CORE_RAM 2c00 A5 5 00\n", O::Malformed, "", excerpt(F::NotAHexByte, "5")},
        {"READ_CORE_RAM 2c00 A5  5A 00\n", O::Malformed, "", excerpt(F::NotAHexByte, "")},
        {"READ_CORE_RAM 2c00 A5 5A 00\n\n", O::Malformed, "", excerpt(F::NotAHexByte, "00?")},
        {"READ_CORE_RAM 2c00 A5 5A 0\x01\n", O::Malformed, "", excerpt(F::NotAHexByte, "0?")},
        {"READ_CORE_RAM 2c00 -1A 5A 00\n", O::Malformed, "", excerpt(F::NotAHexByte, "-1A")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const ReadAnswer read = ParseReadAnswer(c.answer, 0x2C00, 3);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.refusal, c.refusal);
        if (c.outcome == O::Malformed) {
            EXPECT_EQ(read.fault, c.fault) << read.fault.excerpt;
        }
        if (c.outcome == O::Bytes) {
            EXPECT_EQ(read.bytes, (std::vector<std::uint8_t>{0xA5, 0x5A, 0x00}));
        } else {
            // Only Bytes must carry bytes. A Malformed answer may have filled some of them before
            // the fault was found.
            EXPECT_TRUE(read.bytes.empty() || c.outcome == O::Malformed);
        }
    }
}

TEST(LiveAnswers, WriteRefusalIsRecognisedOnlyInItsForm) {
    // The form is WRITE_CORE_RAM, an optional address, "-1", and an optional reason. Anything
    // else, such as an echo of the written bytes, is not a refusal.
    EXPECT_EQ(ParseWriteRefusal("WRITE_CORE_RAM 2c00 -1\n"), std::optional<std::string>(""));
    EXPECT_EQ(ParseWriteRefusal("WRITE_CORE_RAM 2c00 -1 hardcore mode active\n"),
              std::optional<std::string>("hardcore mode active"));
    EXPECT_EQ(ParseWriteRefusal("WRITE_CORE_RAM -1\n"), std::optional<std::string>(""));
    EXPECT_FALSE(ParseWriteRefusal("READ_CORE_RAM 2c00 -1\n"));
    EXPECT_FALSE(ParseWriteRefusal("WRITE_CORE_RAM 2c00 11 22\n"));
    EXPECT_FALSE(ParseWriteRefusal("WRITE_CORE_RAM"));
}

// The state word comes first, then system, content and ",crc32=". The content runs from the first
// comma to the crc, so it may contain commas. The crc is lowercased, and it becomes empty when it
// is longer than eight digits or holds a control character, while the status is still accepted.
// Control characters are dropped from the content. An empty system, or no comma at all, gives
// NoSystem.
TEST(LiveAnswers, StatusNamesStateSystemAndContent) {
    using S = Status::State;
    using F = AnswerFault::Kind;
    struct Case {
        const char* answer;
        std::optional<Status::State> state;  // nullopt: not understood, for fault
        const char* system = "";
        const char* content = "";
        const char* crc32 = "";
        AnswerFault fault = {};
    };
    // A Case that expects no status and the given fault. with fills in the answer text afterwards.
    const auto notUnderstood = [](F kind, const char* excerpt) {
        return Case{"", std::nullopt, "", "", "", AnswerFault{kind, excerpt, false, 0, 0}};
    };
    const auto with = [](const char* answer, Case c) {
        c.answer = answer;
        return c;
    };
    const Case cases[] = {
        {"GET_STATUS PLAYING super_nes,Tessaril (Europe),crc32=4ad1ce55\n", S::Playing, "super_nes",
         "Tessaril (Europe)", "4ad1ce55"},
        {"GET_STATUS PAUSED bsnes-mercury,test,crc32=2FADC033\n", S::Paused, "bsnes-mercury",
         "test", "2fadc033"},
        {"GET_STATUS PLAYING Snes9x,Tessaril, The Legend,crc32=1\n", S::Playing, "Snes9x",
         "Tessaril, The Legend", "1"},
        {"GET_STATUS PLAYING Snes9x,x,crc32=12345678\x01\n", S::Playing, "Snes9x", "x", ""},
        {"GET_STATUS PLAYING Snes9x,x,crc32=123456789\n", S::Playing, "Snes9x", "x", ""},
        {"GET_STATUS PLAYING super_nes,game\n", S::Playing, "super_nes", "game"},
        {"GET_STATUS PLAYING super_nes,ga\x07me,crc32=1\n", S::Playing, "super_nes", "game", "1"},
        {"GET_STATUS CONTENTLESS\n", S::Contentless},
        {"GET_STATUS CONTENTLESS", S::Contentless},
        with("GET_STATUS PLAYING ,game,crc32=1\n",
             notUnderstood(F::NoSystem, "GET_STATUS PLAYING ,game,crc32=1?")),
        with("GET_STATUS PLAYING super_nes\n",
             notUnderstood(F::NoSystem, "GET_STATUS PLAYING super_nes?")),
        with("GET_STATUS PLAYING \x01\x02,game,crc32=1\n",
             notUnderstood(F::NoSystem, "GET_STATUS PLAYING ??,game,crc32=1?")),
        with("GET_STATUS RUNNING super_nes,game,crc32=1\n",
             notUnderstood(F::UnknownState, "RUNNING")),
        with("GET_STATUS\n", notUnderstood(F::UnknownState, "")),
        with("1.14.0\n", notUnderstood(F::NotAStatus, "1.14.0?")),
        with("", notUnderstood(F::NotAStatus, "")),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        AnswerFault fault;
        const std::optional<Status> status = ParseStatusAnswer(c.answer, fault);
        // ASSERT stops the case here, so *c.state and the status below are never read when either
        // one is missing.
        ASSERT_EQ(status.has_value(), c.state.has_value());
        if (!status) {
            EXPECT_EQ(fault, c.fault) << fault.excerpt;
            continue;
        }
        EXPECT_EQ(status->state, *c.state);
        EXPECT_EQ(status->system, c.system);
        EXPECT_EQ(status->content, c.content);
        EXPECT_EQ(status->crc32, c.crc32);
    }
}

// An answer is Stale only when it is a well-formed answer to another verb or another address;
// 01edf2 and 1EDF2 are the same number. Text the command's own parser would reject counts as its
// answer, so that the fault gets reported rather than skipped.
TEST(LiveAnswers, EachAnswerIsMatchedToItsCommand) {
    using F = AnswerFit;
    struct Case {
        const char* command;
        const char* answer;
        F fit;
    };
    const Case cases[] = {
        {"READ_CORE_RAM 2C00 36", "READ_CORE_RAM 2c00 01 02\n", F::Answers},
        {"READ_CORE_RAM 2C00 36", "READ_CORE_RAM 2C00 -1\n", F::Answers},
        {"READ_CORE_RAM 1EDF2 768", "READ_CORE_RAM 01edf2 01\n", F::Answers},
        // Late answers to earlier commands.
        {"READ_CORE_RAM 2C00 36", "READ_CORE_RAM 2c24 01 02 03\n", F::Stale},
        {"READ_CORE_RAM 2C00 36", "READ_CORE_RAM 1edf2 -1\n", F::Stale},
        {"READ_CORE_RAM 2C00 36", "GET_STATUS PLAYING super_nes,game,crc32=1\n", F::Stale},
        {"READ_CORE_RAM 2C00 36", "1.14.0\n", F::Stale},
        {"READ_CORE_RAM 2C00 36", "WRITE_CORE_RAM 2c00 01\n", F::Stale},
        {"GET_STATUS", "READ_CORE_RAM 2c00 01\n", F::Stale},
        {"GET_STATUS", "1.14.0\n", F::Stale},
        {"VERSION", "GET_STATUS PAUSED super_nes,game,crc32=1\n", F::Stale},
        {"VERSION", "READ_CORE_RAM 2c00 01\n", F::Stale},
        {"GET_STATUS", "GET_STATUS CONTENTLESS\n", F::Answers},
        {"VERSION", "1.14.0\n", F::Answers},
        // Not understood is not stale: its parser tells what is wrong.
        {"READ_CORE_RAM 2C00 36", "READ_CORE_RAM\n", F::Answers},
        {"READ_CORE_RAM 2C00 36", "READ_CORE_RAM 000002c00 01\n", F::Answers},
        {"READ_CORE_RAM 2C00 36", "READ_CORE_MEMORY 2c00 01\n", F::Answers},
        {"READ_CORE_RAM 2C00 36", "", F::Answers},
        {"GET_STATUS", "GET_STATUS RUNNING x\n", F::Answers},
        {"VERSION", "RetroArch\n", F::Answers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " <- " + c.answer);
        EXPECT_EQ(FitOf(c.command, c.answer), c.fit);
    }
}

TEST(LiveAnswers, VersionIsDigitsAndPoints) {
    // Only digits and points, starting with a digit, with at most one trailing newline. The
    // 21-digit case shows that the length is bounded too.
    EXPECT_EQ(ParseVersionAnswer("1.14.0\n"), std::optional<std::string>("1.14.0"));
    EXPECT_EQ(ParseVersionAnswer("1.19.1"), std::optional<std::string>("1.19.1"));
    for (const char* bad :
         {"", "\n", "v1.14", ".1", "1.14.0 beta", "1.14.0\n\n", "111111111111111111111"}) {
        EXPECT_FALSE(ParseVersionAnswer(bad)) << bad;
    }
}

TEST(LiveAnswers, OnlySnesSystemsAreAccepted) {
    // Both RetroArch's system name and the names of SNES cores are accepted; a prefix such as
    // "super" is not.
    for (const char* snes : {"super_nes", "bsnes-mercury", "bsnes", "Snes9x", "Snes9x 2010"}) {
        EXPECT_TRUE(IsSnesSystem(snes)) << snes;
    }
    for (const char* other : {"", "nes", "mega_drive", "Genesis Plus GX", "mGBA", "super"}) {
        EXPECT_FALSE(IsSnesSystem(other)) << other;
    }
}

TEST(LiveRegions, ImageAndRegionsMapByteForByteAsTheFileLoaderDoes) {
    RegionBytes regions = RandomRegions(7);
    // Little-endian: 0x98967F is 9999999. moneyLow takes the low two bytes as an int16 and
    // moneyHigh the third.
    regions[kMoney] = {0x7F, 0x96, 0x98};  // 9999999
    const StateImage image = ImageFromRegions(regions);
    EXPECT_EQ(image.Money(), 9999999);
    EXPECT_EQ(image.moneyLow, static_cast<std::int16_t>(0x967F));
    EXPECT_EQ(image.moneyHigh, 0x98);
    EXPECT_TRUE(
        std::equal(image.names[1].begin(), image.names[1].end(), regions[kNames].begin() + 12));
    EXPECT_TRUE(std::equal(image.records[2].bytes.begin(), image.records[2].bytes.end(),
                           regions[kRecords].begin() + 2 * 768));
    // The money is passed separately, and the round trip must give back every byte unchanged.
    EXPECT_EQ(RegionsFromImage(image, 9999999), regions);
}

TEST(LiveRegions, MoneyTextIsReadAsTheFileSaverReadsIt) {
    // The cases show a fraction being dropped ("2.5" gives 2), empty text reading as 0, and
    // 16777215 = 2^24 - 1 as the largest value three bytes hold; a value above that, or a negative
    // one, is refused.
    EXPECT_EQ(MoneyFromText("1234"), 1234u);
    EXPECT_EQ(MoneyFromText("2.5"), 2u);
    EXPECT_EQ(MoneyFromText(""), 0u);
    EXPECT_EQ(MoneyFromText("16777215"), 16777215u);
    EXPECT_FALSE(MoneyFromText("16777216"));
    EXPECT_FALSE(MoneyFromText("-1"));
}

TEST(LiveDecisions, ChangedRunsAreExactlyTheEditedBytesInAddressOrder) {
    const RegionBytes base = RandomRegions(11);
    RegionBytes wanted = base;
    // The last name byte at 0x2C23 and the first money byte at 0x2C24 are adjacent across two
    // regions, so they must join into one run.
    wanted[kNames][35] ^= 1;   // 0x2C23, and the money right behind it: one run
    wanted[kMoney][0] ^= 1;    // 0x2C24
    // 0x2C25 is unchanged, which splits the money into two runs.
    wanted[kMoney][2] ^= 1;    // 0x2C26, one byte apart: a run of its own
    wanted[kRecords][0] ^= 1;  // 0x1EDF2..0x1EDF3
    wanted[kRecords][1] ^= 1;
    // This is the last record byte: three records of 768 bytes make 2304.
    wanted[kRecords][2303] ^= 1;
    const std::vector<ByteRun> runs = ChangedRuns(base, wanted);
    const std::vector<ByteRun> expected{
        {0x2C23, {wanted[kNames][35], wanted[kMoney][0]}},
        {0x2C26, {wanted[kMoney][2]}},
        {0x1EDF2, {wanted[kRecords][0], wanted[kRecords][1]}},
        {0x1EDF2 + 2303, {wanted[kRecords][2303]}},
    };
    EXPECT_EQ(runs, expected);
    EXPECT_TRUE(ChangedRuns(base, base).empty());
}

// wanted is what the game holds now with the player's fields laid over it.
TEST(LiveDecisions, ConflictsAreTheGamesOwnChangesAWriteWouldUndo) {
    const RegionBytes base = RandomRegions(13);
    RegionBytes now = base;
    RegionBytes wanted = base;
    now[kRecords][0] ^= 1;  // the game only: hit points in a fight
    wanted[kRecords][0] ^= 1;
    wanted[kRecords][10] ^= 1;  // the player only
    now[kRecords][20] ^= 1;     // both, to the same value
    wanted[kRecords][20] ^= 1;
    now[kRecords][30] ^= 1;  // both, differently
    wanted[kRecords][30] ^= 2;
    now[kRecords][40] ^= 1;  // the game changed it, the player typed it back
    now[kMoney][1] ^= 4;
    wanted[kMoney][1] ^= 8;
    EXPECT_EQ(Conflicts(base, now, wanted),
              (std::vector<std::uint32_t>{0x2C25, 0x1EDF2 + 30, 0x1EDF2 + 40}));
    // When wanted equals now, or the game changed nothing, there is no conflict.
    EXPECT_TRUE(Conflicts(base, now, now).empty());
    EXPECT_TRUE(Conflicts(base, base, wanted).empty());

    // What a save sent without learning whether it was kept is no change of
    // the game's; any other value there still is.
    SentValues sent;
    // Offset 30 holds exactly what was sent, so it is no longer the game's change. For money[1]
    // the sent value differs from now's byte, so that conflict remains.
    sent.Add({{0x1EDF2 + 30, {now[kRecords][30]}},
              {0x2C25, {static_cast<std::uint8_t>(~now[kMoney][1])}}});
    EXPECT_EQ(Conflicts(base, now, wanted, sent),
              (std::vector<std::uint32_t>{0x2C25, 0x1EDF2 + 40}));
}

TEST(LiveDecisions, SentValuesKeepEveryValueSentToAnAddressOfTheRegions) {
    SentValues sent;
    EXPECT_TRUE(sent.Empty());
    // A run's bytes go to consecutive addresses, so 0x20 is recorded at 0x2C24. Values for the
    // same address accumulate.
    sent.Add({{0x2C23, {0x10, 0x20}}, {0x100, {0x30}}});
    sent.Add({{0x2C23, {0x11}}});
    EXPECT_TRUE(sent.Holds(0x2C23, 0x10));
    EXPECT_TRUE(sent.Holds(0x2C23, 0x11));
    EXPECT_TRUE(sent.Holds(0x2C24, 0x20));  // the money, right behind the names
    EXPECT_FALSE(sent.Holds(0x2C23, 0x20));
    EXPECT_FALSE(sent.Holds(0x100, 0x30)) << "outside the regions: never written, not kept";
    sent.Clear();
    EXPECT_TRUE(sent.Empty());
    EXPECT_FALSE(sent.Holds(0x2C23, 0x10));
}

TEST(LiveDecisions, ChunksCoverEveryRunInPiecesOfAtMostTheLimit) {
    std::vector<std::uint8_t> long_run(2304);
    for (std::size_t i = 0; i < long_run.size(); ++i) {
        // Multiplying by 7 gives bytes that differ from position to position, so a chunk joined
        // out of order or shifted would fail the comparison below.
        long_run[i] = static_cast<std::uint8_t>(i * 7);
    }
    const std::vector<ByteRun> runs{{0x2C00, {1, 2, 3}}, {0x1EDF2, long_run}};
    const std::vector<ByteRun> chunks = Chunked(runs, 512);
    // 2304 / 512 gives four full chunks and one of 256. The short first run stays whole.
    ASSERT_EQ(chunks.size(), 1u + 5u);
    EXPECT_EQ(chunks[0], runs[0]);
    std::vector<std::uint8_t> joined;
    for (std::size_t i = 1; i < chunks.size(); ++i) {
        // Chunk addresses advance by the bytes already covered.
        EXPECT_EQ(chunks[i].address, 0x1EDF2 + 512 * (i - 1));
        EXPECT_LE(chunks[i].bytes.size(), 512u);
        joined.insert(joined.end(), chunks[i].bytes.begin(), chunks[i].bytes.end());
    }
    EXPECT_EQ(joined, long_run);
    // A run exactly as long as the limit is not split.
    EXPECT_EQ(Chunked(runs, 3).front(), runs[0]);
    EXPECT_TRUE(Chunked({}).empty());
}

TEST(LiveDecisions, FirstMismatchFindsAByteNotKept) {
    RegionBytes actual = RandomRegions(17);
    const std::vector<ByteRun> written{
        {0x2C24, {actual[kMoney][0], actual[kMoney][1]}},
        {0x1EDF2 + 100, {actual[kRecords][100]}},
    };
    // Returns the address of the first written byte whose read-back value differs, or nullopt when
    // every byte matches.
    EXPECT_EQ(FirstMismatch(written, actual), std::nullopt);
    actual[kRecords][100] ^= 1;
    EXPECT_EQ(FirstMismatch(written, actual), 0x1EDF2u + 100);
    // An address outside every region was never read back: not kept either.
    EXPECT_EQ(FirstMismatch({{0x100, {0}}}, actual), 0x100u);
}
