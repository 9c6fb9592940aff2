#include "state/containers/recognise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container_fixture.h"

namespace tessaril::containers {
namespace {

using fixture::Bytes;
using fixture::ZsnesLayout;

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes WithSize(Bytes bytes, std::size_t size) {
    bytes.resize(size, 0x55);
    return bytes;
}

Bytes ZsnesHeader(std::string_view version, std::uint8_t versionByte, std::size_t size) {
    return WithSize(Text(std::string("ZSNES Save State File ") + std::string(version) + "\x1A" +
                         static_cast<char>(versionByte)),
                    size);
}

struct Case {
    const char* what;
    Bytes bytes;
    Kind kind;
    std::uint8_t variant = 0;
    std::string finding = {};  // a refusal must contain this
};

std::vector<Case> Cases() {
    const Bytes wram = fixture::Wram(1);
    const Bytes snapshot = fixture::Snapshot(wram);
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

        // Refusals.
        {"empty", {}, Kind::Refused, 0, "it is empty"},
        {"ZSNES header alone", ZsnesHeader("V143", 0x8F, 28), Kind::Refused, 0,
         "a ZSNES state of another layout (size 28 bytes)"},
        {"ZSNES of another size", ZsnesHeader("V143", 0x8F, 275301), Kind::Refused, 0,
         "a ZSNES state of another layout (size 275,301 bytes)"},
        {"V0.6 with SRAM", ZsnesHeader("V0.6", 0x3C, 199699 + 220 + 8192), Kind::Refused, 0,
         "another layout (size 208,111 bytes)"},
        {"ZSNES V144", ZsnesHeader("V144", 0x8F, 275291), Kind::Refused, 0, "another layout"},
        {"ZSNES without 0x1A", WithSize(Text("ZSNES Save State File V143 \x8F"), 275291),
         Kind::Refused, 0, "another layout"},
        {"pre-0.60 ZSNES", ZsnesHeader("V0.6", 59, 199691), Kind::Refused, 0,
         "before version 0.60 (version byte 59)"},
        {"ZSNES movie", WithSize(Text("ZMV\x01"), 4000), Kind::Refused, 0, "ZSNES movie"},
        {"bsnes serializer 26", fixture::BsnesMercury(wram, {.version = 26}), Kind::Refused, 0,
         "it is a bsnes or higan state of serializer version 26 (the editor reads "
         "bsnes-mercury's version 27)"},
        {"bsnes serializer 0", fixture::BsnesMercury(wram, {.version = 0}), Kind::Refused, 0,
         "it is a bsnes or higan state of serializer version 0 ("},
        // The libretro bsnes core (v115) writes its state's size there, higan a version text.
        {"bsnes v115", WithSize(Text({"BST1\x10\x1A\x06\0", 8}), 400000), Kind::Refused, 0,
         "it is a bsnes or higan state of a layout other than bsnes-mercury's"},
        {"higan", WithSize(Text({"BST1106\0", 8}), 300000), Kind::Refused, 0,
         "it is a bsnes or higan state of a layout other than bsnes-mercury's"},
        {"bsnes signature alone", Text("BST1\x1B"), Kind::Refused, 0,
         "it is a bsnes or higan state that is cut short"},
        {"Mesen", WithSize(Text("MSS\x01"), 90000), Kind::Refused, 0, "Mesen state"},
        {"ZIP", WithSize(Text("PK\x03\x04"), 1000), Kind::Refused, 0, "ZIP archive"},
        {"newer RZIP", WithSize(Text("#RZIPv\x02#"), 1000), Kind::Refused, 0,
         "RZIP version 2, which this editor cannot read yet; in RetroArch, turn Settings > "
         "Saving > Savestate Compression off and save the state again"},
        {"all zero", Bytes(275291, 0x00), Kind::Refused, 0,
         "every one of its 275,291 bytes is zero"},
        {"all 0xFF", Bytes(1000, 0xFF), Kind::Refused, 0, "every one of its 1,000 bytes is 0xFF"},
        {"text", Text("[Settings]\nslot=1\nname=Tessaril\n"), Kind::Refused, 0,
         "it is a text file (it starts with \"[Settings] slot=1 name=T\")"},
        {"anything else", WithSize({0x4D, 0x5A, 0x90, 0x00, 0x03}, 5000), Kind::Refused, 0,
         "not a save state (it starts with 4D 5A 90 00 03 55 55 55 \"MZ...UUU\")"},
        {"one byte", {0x01}, Kind::Refused, 0, "not a save state (it starts with 01 \".\")"},
    };
}

TEST(RecogniseTest, EachKindOfFileIsToldFromItsFirstBytesAndSize) {
    for (const auto& c : Cases()) {
        const Detection found = Recognise(c.bytes, c.bytes.size());
        EXPECT_EQ(found.kind, c.kind) << c.what << ": " << found.refusal;
        EXPECT_EQ(found.variant, c.variant) << c.what;
        if (c.kind == Kind::Refused) {
            EXPECT_NE(found.refusal.find(c.finding), std::string::npos)
                << c.what << ": " << found.refusal;
        } else {
            EXPECT_EQ(found.refusal, "") << c.what;
        }
    }
}

// Loading a ZSNES state reads only the header; the verdict must be the one
// the whole file gets.
TEST(RecogniseTest, TheFirstBytesAndTheSizeGiveTheVerdictOfTheWholeFile) {
    for (const auto& c : Cases()) {
        if (c.bytes.size() <= kHeadSize || c.finding.find("every one") != std::string::npos) {
            continue;  // all zero or 0xFF: that needs every byte
        }
        const auto head = std::span(c.bytes).first(kHeadSize);
        EXPECT_EQ(Recognise(head, c.bytes.size()), Recognise(c.bytes, c.bytes.size())) << c.what;
    }
    // Without every byte an all-zero start is not called all zero.
    const Bytes zeros(kHeadSize, 0);
    EXPECT_NE(Recognise(zeros, 1000).refusal.find("not a save state"), std::string::npos);
}

TEST(RecogniseTest, NumbersAndBytesAreShownReadably) {
    EXPECT_EQ(GroupedNumber(0), "0");
    EXPECT_EQ(GroupedNumber(999), "999");
    EXPECT_EQ(GroupedNumber(1000), "1,000");
    EXPECT_EQ(GroupedNumber(4294967296), "4,294,967,296");
    EXPECT_EQ(FirstBytesHint(Text("\x1F\"ab\x7F")), "1F 22 61 62 7F \"..ab.\"");
}

}  // namespace
}  // namespace tessaril::containers
