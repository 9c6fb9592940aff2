// What the window says of a file it cannot edit, worded from the core's
// finding: every kind in the English the core's sentences had, each fact in
// its place, numbers grouped as the locale groups digits, and a file's bytes
// shown as bytes, never read as a placeholder. And what it calls the state
// it opened, worded from the kind the core found, and zlib failing at a
// save, worded from which work failed.
#include <QLocale>
#include <QSet>
#include <QTest>
#include <string_view>
#include <utility>
#include <vector>

#include "state/failure.h"
#include "state/finding.h"
#include "state/state_kind.h"
#include "ui/messages.h"
#include "ui/path_text.h"

using namespace tessaril;
using namespace tessaril::ui;

namespace {

using K = FindingKind;

// Copies the view's characters into bytes. The length comes from the view, so a view built with an
// explicit size, such as {"Accuracy\0\0\x01", 11}, keeps its embedded zero bytes instead of
// stopping at the first.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// One row of the table: a finding built with designated initialisers, and the exact sentence
// FindingText must give for it under the US English default locale that init sets.
struct Worded {
    // Facts a row leaves out keep Finding's own defaults. Each row sets only the facts its kind's
    // sentence uses.
    Finding finding;
    // UTF-8 so that rows may hold characters outside ASCII; each test converts it with
    // QString::fromUtf8 before comparing.
    const char* text;
};

// At least one row per kind, with numbers that tell its facts apart.
std::vector<Worded> Rows() {
    // The rows show how a file's bytes are worded. In a text file, a byte outside printable ASCII
    // becomes a space, so "Zo\xC3\xAB\n" reads "Zo   ". A non-state prints its bytes in hex and
    // then as text, with '.' for unprintable bytes. A RASTATE block name shows '?' for 0x01 and
    // 0x00. A profile name turns its quote marks into '.'. In the rows holding "%1" and "%2",
    // those marks come out as typed.
    return {
        {{.kind = K::Empty}, "it is empty"},
        {{.kind = K::ZsnesMovie}, "it is a ZSNES movie, not a state"},
        {{.kind = K::RzipVersion, .value = 2},
         "a RetroArch state compressed with RZIP version 2, which this editor cannot read yet; "
         "in RetroArch, turn Settings > Saving > Savestate Compression off and save the state "
         "again"},
        {{.kind = K::BsnesCutShort}, "it is a bsnes or higan state that is cut short"},
        {{.kind = K::BsnesSerializerVersion, .value = 26, .expected = 27},
         "it is a bsnes or higan state of serializer version 26 (the editor reads "
         "bsnes-mercury's version 27)"},
        {{.kind = K::BsnesOtherLayout},
         "it is a bsnes or higan state of a layout other than bsnes-mercury's"},
        {{.kind = K::Mesen}, "it is a Mesen state"},
        {{.kind = K::ZipArchive}, "it is a ZIP archive (bsnes keeps its states zipped as .bsz)"},
        {{.kind = K::AllBytesSame, .value = 275291, .bytes = {0x00}},
         "every one of its 275,291 bytes is zero"},
        {{.kind = K::AllBytesSame, .value = 1000, .bytes = {0xFF}},
         "every one of its 1,000 bytes is 0xFF"},
        {{.kind = K::TextFile, .bytes = Bytes("[Settings]\nslot=1\nname=T")},
         "it is a text file (it starts with \"[Settings] slot=1 name=T\")"},
        {{.kind = K::TextFile, .bytes = Bytes("Party: Zo\xC3\xAB\n")},
         "it is a text file (it starts with \"Party: Zo   \")"},
        {{.kind = K::NotAState, .bytes = {0x4D, 0x5A, 0x90, 0x00, 0x03, 0x55, 0x55, 0x55}},
         "not a save state (it starts with 4D 5A 90 00 03 55 55 55 \"MZ...UUU\")"},
        {{.kind = K::NotAState, .bytes = {0x1F, '"', 'a', 'b', 0x7F}},
         "not a save state (it starts with 1F 22 61 62 7F \"..ab.\")"},
        {{.kind = K::TooLarge, .value = 33554433, .expected = 33554432},
         "too large for a save state (33,554,433 bytes; the largest the editor reads is "
         "33,554,432)"},
        {{.kind = K::ZsnesOtherLayout, .value = 275301},
         "a ZSNES state of another layout (size 275,301 bytes)"},
        {{.kind = K::ZsnesBeforeV060, .value = 59},
         "a ZSNES state from before version 0.60 (version byte 59), whose layout differs"},
        {{.kind = K::NoLongerZsnes}, "it is no longer a ZSNES state"},
        {{.kind = K::CompressedTwice, .in = FoundIn::Gzip},
         "compressed with gzip, but it is compressed twice, which no emulator does"},
        {{.kind = K::RastateInRastate, .in = FoundIn::Rastate},
         "a RetroArch state whose core's state is neither a Snes9x nor a bsnes-mercury state: it "
         "holds another RASTATE container, which RetroArch never writes"},
        {{.kind = K::Snes9xNested}, "it holds a Snes9x state"},
        {{.kind = K::ZsnesWrapped, .in = FoundIn::Gzip},
         "compressed with gzip, but it holds a ZSNES state, which ZSNES never wraps"},
        {{.kind = K::BsnesMercuryInGzip, .in = FoundIn::Gzip},
         "compressed with gzip, but it holds a bsnes-mercury state, which only RetroArch writes, "
         "never with gzip"},
        {{.kind = K::Snes9xHeaderDamaged}, "a Snes9x state whose header is damaged"},
        {{.kind = K::Snes9xNoBlockHeader, .at = 68924},
         "a Snes9x state that is damaged (no block header at byte 68,924)"},
        {{.kind = K::Snes9xBlockWithoutLength, .bytes = Bytes("RAM")},
         "a Snes9x state that is damaged (block RAM has no length)"},
        {{.kind = K::Snes9xBlockHeaderCutShort, .at = 14},
         "a Snes9x state that is cut short (in a block header at byte 14)"},
        {{.kind = K::Snes9xBlockRunsPast, .value = 131072, .bytes = Bytes("RAM")},
         "a Snes9x state that is cut short (block RAM of 131,072 bytes runs past the end)"},
        {{.kind = K::Snes9xRamSize, .value = 131071, .expected = 131072},
         "a Snes9x state whose RAM block holds 131,071 bytes, not 131,072"},
        {{.kind = K::Snes9xNoRam}, "a Snes9x state without a RAM block"},
        {{.kind = K::GzipDamaged, .zlib = "incorrect data check"},
         "the gzip data is damaged (incorrect data check)"},
        // zlib said nothing (a stream that asks for a dictionary).
        {{.kind = K::GzipDamaged}, "the gzip data is damaged (invalid data)"},
        {{.kind = K::GzipCutShort}, "the gzip data is cut short"},
        {{.kind = K::GzipTooLarge, .expected = 33554432},
         "the gzip data holds more than 33,554,432 bytes"},
        {{.kind = K::GzipTrailingBytes, .value = 3},
         "a gzip file with 3 unexpected bytes after its data"},
        {{.kind = K::RzipHeaderDamaged}, "an RZIP file whose header is damaged"},
        {{.kind = K::RzipChunkSize, .value = 4294967295},
         "an RZIP file with an impossible chunk size (4,294,967,295 bytes)"},
        {{.kind = K::RzipTooLarge, .value = 4294967296, .expected = 33554432},
         "an RZIP file that declares 4,294,967,296 bytes, more than a save state holds"},
        {{.kind = K::RzipTrailingBytes, .value = 1},
         "an RZIP file with 1 unexpected bytes after its last chunk"},
        {{.kind = K::RzipChunkMissing, .chunk = 1},
         "an RZIP file that is cut short (RZIP chunk 1 is missing)"},
        // A chunk's number is a number, not a count of bytes.
        {{.kind = K::RzipChunkRunsPast, .value = 4294967280, .chunk = 1234},
         "an RZIP file that is cut short (RZIP chunk 1234 of 4,294,967,280 bytes runs past the "
         "end)"},
        {{.kind = K::RzipChunkNotFilled, .value = 2081, .chunk = 3},
         "an RZIP file that is damaged (RZIP chunk 3 does not fill its 2,081 bytes)"},
        {{.kind = K::RzipChunkCutShort, .chunk = 2}, "RZIP chunk 2 is cut short"},
        {{.kind = K::RzipChunkTooLarge, .expected = 131072, .chunk = 1},
         "RZIP chunk 1 holds more than 131,072 bytes"},
        {{.kind = K::RzipChunkDamaged, .chunk = 9, .zlib = "invalid block type"},
         "RZIP chunk 9 is damaged (invalid block type)"},
        {{.kind = K::RastateCutShort}, "a RASTATE container that is cut short"},
        {{.kind = K::RastateVersion, .value = 2},
         "a RASTATE container of version 2, which this editor does not know"},
        {{.kind = K::RastateBlockHeaderCutShort},
         "a RASTATE container that is cut short (in a block header)"},
        {{.kind = K::RastateBlockRunsPast, .value = 2147483647, .bytes = Bytes("MEM ")},
         "a RASTATE container that is cut short (its block \"MEM \" of 2,147,483,647 bytes runs "
         "past the end)"},
        // The file's bytes are shown, not taken for the next fact's place.
        {{.kind = K::RastateBlockRunsPast, .value = 5, .bytes = {0x01, 0x00, '%', '2'}},
         "a RASTATE container that is cut short (its block \"??%2\" of 5 bytes runs past the "
         "end)"},
        {{.kind = K::RastateNoMem}, "a RetroArch state without the core's state (no MEM block)"},
        {{.kind = K::BsnesMercuryCutShort, .value = 599},
         "a bsnes-mercury state that is cut short (599 bytes)"},
        {{.kind = K::BsnesMercuryHeaderDamaged}, "a bsnes-mercury state whose header is damaged"},
        {{.kind = K::BsnesMercuryUnknownProfile, .bytes = Bytes({"Accuracy\0\0\x01", 11})},
         "a bsnes-mercury state of a profile the editor does not know (\"Accuracy...\")"},
        {{.kind = K::BsnesMercuryUnknownProfile, .bytes = Bytes("Say \"%1\"")},
         "a bsnes-mercury state of a profile the editor does not know (\"Say .%1.\")"},
        {{.kind = K::BsnesMercuryProfileCutShort,
          .value = 289684,
          .expected = 375848,
          .bytes = Bytes("Balanced")},
         "a bsnes-mercury state (Balanced) that is cut short (289,684 bytes, of at least "
         "375,848)"},
        {{.kind = K::BsnesMercuryOddSize, .value = 86164, .bytes = Bytes("Accuracy")},
         "a bsnes-mercury state (Accuracy) of a cartridge with a special chip, or of another "
         "build of the core (86,164 bytes more than without SRAM, which is no size of SRAM)"},
        // Each layer a finding can be made in.
        {{.kind = K::TextFile, .in = FoundIn::Rzip, .bytes = Bytes("ab")},
         "compressed with RZIP, but it is a text file (it starts with \"ab\")"},
        {{.kind = K::BsnesSerializerVersion, .in = FoundIn::Rastate, .value = 26, .expected = 27},
         "a RetroArch state whose core's state is neither a Snes9x nor a bsnes-mercury state: it "
         "is a bsnes or higan state of serializer version 26 (the editor reads bsnes-mercury's "
         "version 27)"},
    };
}

}  // namespace

// Runs QTest's private slots in order, with init before each test and cleanup after it.
class FindingTextTest : public QObject {
    Q_OBJECT

private slots:
    // FindingText groups digits through the default QLocale, so pinning it here makes "275,291"
    // hold on any machine's locale.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Restores the system locale, so that the German locale one test sets does not leak into the
    // next test.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void everyKindIsWordedWithItsFacts();
    void numbersAreGroupedAsTheLocaleGroupsDigits();
    void aFileThatIsNoStateIsNamedWithTheFinding();
    void everyKindOfStateIsWordedAsItWas();
    void zlibFailingIsWordedWithZlibsOwnWords();
};

// Compares every row, then collects each row's kind as an int in a set. Repeated kinds, such as
// TextFile in three rows, count once. The final size check therefore needs the rows to cover as
// many distinct kinds as kFindingKindCount, so a new kind without a row fails here.
void FindingTextTest::everyKindIsWordedWithItsFacts() {
    QSet<int> kinds;
    for (const Worded& row : Rows()) {
        // QCOMPARE returns from the test at the first mismatch, so a failing row hides any rows
        // after it.
        QCOMPARE(FindingText(row.finding), QString::fromUtf8(row.text));
        kinds.insert(static_cast<int>(row.finding.kind));
    }
    // QSet::size returns qsizetype, and QCOMPARE needs both sides of the same type, hence the
    // cast.
    QCOMPARE(kinds.size(), static_cast<qsizetype>(kFindingKindCount));
}

// Byte counts take the locale's group separator (275.291 and 4.096 under German), while the chunk
// number 1234 stays ungrouped, because it is a number rather than a count.
void FindingTextTest::numbersAreGroupedAsTheLocaleGroupsDigits() {
    // A single zero byte picks the "is zero" wording; the 0xFF row in the table shows that other
    // bytes are named in hex.
    const Finding zeros{.kind = K::AllBytesSame, .value = 275291, .bytes = {0}};
    const Finding chunk{.kind = K::RzipChunkRunsPast, .value = 4096, .chunk = 1234};
    // The findings were built before this point. Only the locale in force when FindingText runs
    // matters, and cleanup restores the system default afterwards.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(FindingText(zeros), QStringLiteral("every one of its 275.291 bytes is zero"));
    QCOMPARE(FindingText(chunk),
             QStringLiteral("an RZIP file that is cut short (RZIP chunk 1234 of 4.096 bytes runs "
                            "past the end)"));
}

// Checks that FailureOf turns an UnsupportedStateError into a NotEditable failure carrying the
// very same finding. The load, save and restore messages then all read the same way: display path,
// fixed clause, finding text, full stop.
void FindingTextTest::aFileThatIsNoStateIsNamedWithTheFinding() {
    // Built with operator/ so the separator is the platform's. The expected text goes through the
    // same DisplayPath as the message does.
    const std::filesystem::path path = std::filesystem::path("states") / "slot1.state";
    const Finding finding{.kind = K::AllBytesSame, .value = 1024, .bytes = {0}};
    const Failure failure = FailureOf(UnsupportedStateError(path, finding));
    QCOMPARE(failure.kind, Failure::Kind::NotEditable);
    QVERIFY(failure.finding == finding);
    const QString expected =
        DisplayPath(path) +
        QStringLiteral(
            " is not a save state this editor can edit: every one of its 1,024 bytes is "
            "zero.");
    QCOMPARE(LoadFailureMessage(path, failure), expected);
    QCOMPARE(SaveFailureMessage(path, failure), expected);
    // The restore message is also given another file name first, yet for this failure the sentence
    // names only the state's own path.
    QCOMPARE(RestoreFailureMessage("other.state", path, failure), expected);
}

// StateKindText names a state from its family, layers, core, profile, version and content. The
// rows show that a bsnes-mercury profile takes the place of the layer list: its RZIP and RASTATE
// layers do not appear.
void FindingTextTest::everyKindOfStateIsWordedAsItWas() {
    using F = StateKind::Family;
    using L = StateLayer;
    // Builds a RetroArch kind with the bsnes-mercury core and the given profile. The layers are
    // moved in, so each row passes its own list by value.
    const auto mercury = [](std::vector<StateLayer> layers, const char* profile) {
        return StateKind{.family = F::RetroArch,
                         .layers = std::move(layers),
                         .core = StateKind::Core::BsnesMercury,
                         .profile = profile};
    };
    // An anonymous struct array keeps each kind next to its expected text, without a named type.
    const struct {
        StateKind kind;
        const char* text;
    } rows[] = {
        {{.family = F::Zsnes, .version = "V143"}, "ZSNES state (V143)"},
        {{.family = F::Zsnes, .version = "V0.6"}, "ZSNES state (V0.6)"},
        {{.family = F::Snes9x}, "Snes9x state"},
        {{.family = F::Snes9x, .layers = {L::Gzip}}, "Snes9x state, gzip"},
        {{.family = F::RetroArch, .layers = {L::Rzip}}, "RetroArch state (RZIP)"},
        {{.family = F::RetroArch, .layers = {L::Rastate}}, "RetroArch state (RASTATE)"},
        {{.family = F::RetroArch, .layers = {L::Rzip, L::Rastate}},
         "RetroArch state (RZIP, RASTATE)"},
        // The profile as the bytes name it, whatever wraps the core's state.
        {mercury({}, "Performance"), "RetroArch state, bsnes-mercury (Performance)"},
        {mercury({L::Rzip, L::Rastate}, "Accuracy"), "RetroArch state, bsnes-mercury (Accuracy)"},
        // A game's name is the game's, "%2" and all.
        {{.family = F::Live, .version = "1.14.0", .content = "Tessaril %2 (Europe)"},
         "Live: RetroArch 1.14.0 \u2014 Tessaril %2 (Europe)"},
    };
    // Every row must match exactly. The Live row expects the version, an em dash, then the game's
    // name, with its "%2" left as it stands.
    for (const auto& row : rows) {
        QCOMPARE(StateKindText(row.kind), QString::fromUtf8(row.text));
    }
}

// A Zlib failure's save message is the headline, a blank line, then a step chosen by its
// ZlibFailure. CompressFailed adds zlib's words after a colon, and drops the colon when the words
// are empty. BufferTooLarge shows no words at all.
void FindingTextTest::zlibFailingIsWordedWithZlibsOwnWords() {
    const std::filesystem::path path = std::filesystem::path("states") / "slot1.state";
    const struct {
        ZlibFailure zlib;
        const char* words;
        const char* step;
    } rows[] = {
        {ZlibFailure::CompressFailed, "stream error",
         "zlib could not compress the state: stream error"},
        {ZlibFailure::CompressFailed, "", "zlib could not compress the state"},
        {ZlibFailure::BufferTooLarge, "", "The state is too large for zlib"},
    };
    for (const auto& row : rows) {
        // Aggregate initialisation in declaration order, with the words in the fourth place. The
        // zlib member is set on the next line, outside this list.
        Failure failure{Failure::Kind::Zlib, {}, path, row.words, Failure::Written::Nothing};
        failure.zlib = row.zlib;
        // The two-argument arg fills both markers in one pass, so a '%' in the path cannot be
        // replaced a second time.
        QCOMPARE(SaveFailureMessage(path, failure),
                 QStringLiteral("The state file %1 could not be saved.\n\n%2")
                     .arg(DisplayPath(path), QString::fromUtf8(row.step)));
    }
}

// Only text functions are tested here, so no QApplication is created; QLocale works without one.
QTEST_APPLESS_MAIN(FindingTextTest)
#include "finding_text_test.moc"
