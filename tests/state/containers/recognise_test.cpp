/*
 * Tests Recognise, which classifies a file from its leading bytes and its total size into a Kind
 * with a variant number, or into a refusal with a Finding. One table of cases, built by Cases from
 * fixture states and hand-made headers padded to chosen sizes, drives both tests. The first test
 * checks kind, variant and refusal for each case. The second checks that passing only the first
 * kHeadSize bytes plus the true size gives the same Detection, except for the all-bytes-same
 * refusal, which needs every byte.
 */
#include "state/containers/recognise.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "container_fixture.h"

namespace tessaril::containers {
namespace {

using fixture::Bytes;
using fixture::ZsnesLayout;
using K = FindingKind;

// Copies the text's bytes as they are, embedded NULs included when the caller passes an explicit
// length.
Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Pads with 0x55 bytes, or truncates, to exactly the given size; only the size and the leading
// bytes matter to Recognise.
Bytes WithSize(Bytes bytes, std::size_t size) {
    bytes.resize(size, 0x55);
    return bytes;
}

// Header text, version, a 0x1A byte and the version byte, padded out to the file size under test.
Bytes ZsnesHeader(std::string_view version, std::uint8_t versionByte, std::size_t size) {
    return WithSize(Text(std::string("ZSNES Save State File ") + std::string(version) + "\x1A" +
                         static_cast<char>(versionByte)),
                    size);
}

// The variant defaults to 0, and finding stays empty unless the case expects a refusal.
struct Case {
    const char* what;
    Bytes bytes;
    Kind kind;
    std::uint8_t variant = 0;
    std::optional<Finding> finding = {};  // exactly for a refusal
};

// A refusal always expects Kind::Refused with variant 0, so the Finding is the only thing left to
// state.
Case Refusal(const char* what, Bytes bytes, Finding finding) {
    return {what, std::move(bytes), Kind::Refused, 0, std::move(finding)};
}

// Fresh cases for each test, since both tests iterate the same table and compare against the same
// expectations.
std::vector<Case> Cases() {
    const Bytes wram = fixture::Wram(1);
    const Bytes snapshot = fixture::Snapshot(wram);
    // For ZsnesOtherLayout the value is the file size. For example, 199699 + 220 + 8192 gives
    // 208111, the size reported for the V0.6 header with SRAM.
    return {
        // ZSNES: every original layout of a game without chips, and both
        // version bytes each header text was written with.
        {"V0.6", fixture::ZsnesState({6, false, 0, false}, wram), Kind::Zsnes, 6},
        {"V0.6 sound thumbnail", fixture::ZsnesState({6, true, 0, true}, wram), Kind::Zsnes, 6},
        {"V0.6 byte 0x3D", fixture::ZsnesState({6, true, 0, false, 0x3D}, wram), Kind::Zsnes, 6},
        {"V143 no SRAM", fixture::ZsnesState({143, false, 0, false}, wram), Kind::Zsnes, 143},
        {"V143 sound 8 KiB", fixture::ZsnesState({143, true, 8 << 10, false}, wram), Kind::Zsnes,
         143},
        {"V143 sound 32 KiB thumbnail", fixture::ZsnesState({143, true, 32 << 10, true}, wram),
         Kind::Zsnes, 143},
        {"V143 128 KiB", fixture::ZsnesState({143, false, 128 << 10, false}, wram), Kind::Zsnes,
         143},
        {"V143 byte 0x3C", fixture::ZsnesState({143, true, 2 << 10, false, 0x3C}, wram),
         Kind::Zsnes, 143},
        {"Snes9x", snapshot, Kind::Snapshot, 1},
        {"Snes9x before 1.52", fixture::Snapshot(wram, {.oldMagic = true}), Kind::Snapshot, 0},
        {"gzip", fixture::Gzip(snapshot), Kind::Gzip},
        {"RZIP", fixture::Rzip(snapshot), Kind::Rzip, 1},
        {"RASTATE", fixture::Rastate({{"MEM ", snapshot}}), Kind::Rastate},
        // Its profile and size are the parser's to check.
        {"bsnes-mercury", fixture::BsnesMercury(wram), Kind::BsnesMercury},
        {"bsnes-mercury header alone", WithSize(Text({"BST1\x1B\0\0\0", 8}), 600),
         Kind::BsnesMercury},

        // Refusals, with the facts each rests on.
        Refusal("empty", {}, {.kind = K::Empty}),
        Refusal("ZSNES header alone", ZsnesHeader("V143", 0x8F, 28),
                {.kind = K::ZsnesOtherLayout, .value = 28}),
        Refusal("ZSNES of another size", ZsnesHeader("V143", 0x8F, 275301),
                {.kind = K::ZsnesOtherLayout, .value = 275301}),
        Refusal("V0.6 with SRAM", ZsnesHeader("V0.6", 0x3C, 199699 + 220 + 8192),
                {.kind = K::ZsnesOtherLayout, .value = 208111}),
        Refusal("ZSNES V144", ZsnesHeader("V144", 0x8F, 275291),
                {.kind = K::ZsnesOtherLayout, .value = 275291}),
        Refusal("ZSNES without 0x1A", WithSize(Text("ZSNES Save State File V143 \x8F"), 275291),
                {.kind = K::ZsnesOtherLayout, .value = 275291}),
        Refusal("pre-0.60 ZSNES", ZsnesHeader("V0.6", 59, 199691),
                {.kind = K::ZsnesBeforeV060, .value = 59}),
        Refusal("ZSNES movie", WithSize(Text("ZMV\x01"), 4000), {.kind = K::ZsnesMovie}),
        Refusal("bsnes serializer 26", fixture::BsnesMercury(wram, {.version = 26}),
                {.kind = K::BsnesSerializerVersion, .value = 26, .expected = 27}),
        Refusal("bsnes serializer 0", fixture::BsnesMercury(wram, {.version = 0}),
                {.kind = K::BsnesSerializerVersion, .value = 0, .expected = 27}),
        // The libretro bsnes core (v115) writes its state's size there, higan a version text.
        Refusal("bsnes v115", WithSize(Text({"BST1\x10\x1A\x06\0", 8}), 400000),
                {.kind = K::BsnesOtherLayout}),
        Refusal("higan", WithSize(Text({"BST1106\0", 8}), 300000), {.kind = K::BsnesOtherLayout}),
        Refusal("bsnes signature alone", Text("BST1\x1B"), {.kind = K::BsnesCutShort}),
        Refusal("Mesen", WithSize(Text("MSS\x01"), 90000), {.kind = K::Mesen}),
        Refusal("ZIP", WithSize(Text("PK\x03\x04"), 1000), {.kind = K::ZipArchive}),
        Refusal("empty ZIP", WithSize(Text("PK\x05\x06"), 22), {.kind = K::ZipArchive}),
        Refusal("newer RZIP", WithSize(Text("#RZIPv\x02#"), 1000),
                {.kind = K::RzipVersion, .value = 2}),
        Refusal("all zero", Bytes(275291, 0x00),
                {.kind = K::AllBytesSame, .value = 275291, .bytes = {0x00}}),
        Refusal("all 0xFF", Bytes(1000, 0xFF),
                {.kind = K::AllBytesSame, .value = 1000, .bytes = {0xFF}}),
        // Its first 24 bytes, as they are.
        Refusal("text", Text("[Settings]\nslot=1\nname=Tessaril\n"),
                {.kind = K::TextFile, .bytes = Text("[Settings]\nslot=1\nname=T")}),
        // Letters of other scripts are bytes beyond ASCII, kept as they are.
        Refusal("UTF-8 text", Text("Party: Zo\xC3\xAB\n"),
                {.kind = K::TextFile, .bytes = Text("Party: Zo\xC3\xAB\n")}),
        // Its first 8 bytes, as they are.
        Refusal("anything else", WithSize({0x4D, 0x5A, 0x90, 0x00, 0x03}, 5000),
                {.kind = K::NotAState, .bytes = {0x4D, 0x5A, 0x90, 0x00, 0x03, 0x55, 0x55, 0x55}}),
        Refusal("one byte", {0x01}, {.kind = K::NotAState, .bytes = {0x01}}),
    };
}

TEST(RecogniseTest, EachKindOfFileIsToldFromItsFirstBytesAndSize) {
    for (const auto& c : Cases()) {
        // The full size is passed separately from the bytes, so the same call works on a
        // header-only span.
        const Detection found = Recognise(c.bytes, c.bytes.size());
        EXPECT_EQ(found.kind, c.kind) << c.what;
        EXPECT_EQ(found.variant, c.variant) << c.what;
        EXPECT_EQ(found.refusal, c.finding) << c.what;
    }
}

// Loading a ZSNES state reads only the header; the verdict must be the one
// the whole file gets.
TEST(RecogniseTest, TheFirstBytesAndTheSizeGiveTheVerdictOfTheWholeFile) {
    for (const auto& c : Cases()) {
        // Files no larger than kHeadSize would give a head equal to the whole file. Uniform-byte
        // files are skipped because they can only be recognised from every byte.
        if (c.bytes.size() <= kHeadSize || (c.finding && c.finding->kind == K::AllBytesSame)) {
            continue;  // all zero or 0xFF: that needs every byte
        }
        // A span over the first kHeadSize bytes, paired below with the whole file's size.
        const auto head = std::span(c.bytes).first(kHeadSize);
        EXPECT_EQ(Recognise(head, c.bytes.size()), Recognise(c.bytes, c.bytes.size())) << c.what;
    }
    // Without every byte an all-zero start is not called all zero.
    const Bytes zeros(kHeadSize, 0);
    // Given only the head, leading zeros fall through to NotAState with their first 8 bytes,
    // instead of the AllBytesSame that the whole file would get.
    EXPECT_EQ(Recognise(zeros, 1000).refusal,
              (Finding{.kind = K::NotAState, .bytes = Bytes(8, 0)}));
}

}  // namespace
}  // namespace tessaril::containers
