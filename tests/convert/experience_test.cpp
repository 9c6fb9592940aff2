/*
 * Checks how experience moves between a typed number and the game's two 16-bit words, and how hex
 * text and single words are read. The cases show the split: the high word counts whole units of
 * 50000 and the low word holds the remainder, so 123456 is stored as 2 and 0x5BA0 (23456). Reading
 * back multiplies the signed high word by 50000 and adds the low word read as unsigned. The text
 * test chains ClampTextValue, LeadingNumber and ExpToWords in the order the box uses them.
 */
#include "convert/experience.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "convert/number_text.h"

namespace tessaril {
namespace {

// Reinterprets a 16-bit pattern written in hex as the signed word the conversions use, so 0xC34F
// compares as -15537.
std::int16_t Word(std::uint16_t pattern) {
    return static_cast<std::int16_t>(pattern);
}

TEST(HexToNumberTest, ReadsUpToEightDigitsAsUnsigned) {
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"0", 0},
        {"FFFF", 65535},
        {"&hFFFF", 65535},
        {"&HFFFF", 65535},
        {"0000FFFF", 65535},
        {"C34F", 49999},
        {"abcdef", 11259375},
        {"7FFFFFFF", 2147483647},
        {"80000000", 2147483648},
        {"FFFFFFFF", 4294967295},
        // of a longer text only the last eight digits count
        {"1FFFFFFFF", 4294967295},
        {"100000000", 0},
        {"123456789", 0x23456789},
        // not hexadecimal
        {"", 0},
        {"&H", 0},
        {"XYZ", 0},
        {"12G4", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(HexToNumber(text), value) << "text \"" << text << "\"";
    }
}

// A negative word counts up from 65536: -15537 gives 65536 - 15537 = 49999.
TEST(ExpLowFromWordTest, ReadsTheWordAsUnsigned) {
    const std::vector<std::pair<std::int16_t, std::int64_t>> cases = {
        {0, 0},          {1, 1},          {32767, 32767}, {-32768, 32768},
        {-15537, 49999}, {-15536, 50000}, {-1, 65535},
    };
    for (const auto& [word, value] : cases) {
        EXPECT_EQ(ExpLowFromWord(word), value) << "word " << word;
    }
}

struct ExpCase {
    double typed;
    std::uint16_t high;
    std::uint16_t low;
    std::int64_t shown;
};

// The game's own worked examples: the words a typed value is stored as, and
// what the box shows when the character is shown again.
TEST(ExperienceTest, TypedValuesSplitIntoTheGamesTwoWords) {
    // The fractional cases show that the high word comes from the unrounded value and only the
    // remainder is rounded half to even. So 49999.6 keeps high 0 and rounds its low word up to
    // 0xC350 (50000), 100000.5 rounds a remainder of 0.5 down to 0, and 100001.5 rounds 1.5 up to
    // 2.
    const std::vector<ExpCase> cases = {
        {0, 0x0000, 0x0000, 0},
        {49999, 0x0000, 0xC34F, 49999},
        {50000, 0x0001, 0x0000, 50000},
        {123456, 0x0002, 0x5BA0, 123456},
        {99999999, 0x07CF, 0xC34F, 99999999},
        {123456.7, 0x0002, 0x5BA1, 123457},
        {49999.6, 0x0000, 0xC350, 50000},
        {65535, 0x0001, 0x3CAF, 65535},
        {100000.5, 0x0002, 0x0000, 100000},
        {100001.5, 0x0002, 0x0002, 100002},
    };
    for (const auto& c : cases) {
        const ExpWords words = ExpToWords(c.typed);
        EXPECT_EQ(words.high, Word(c.high)) << "typed " << c.typed;
        EXPECT_EQ(words.low, Word(c.low)) << "typed " << c.typed;
        EXPECT_EQ(ExpFromWords(words.high, words.low), c.shown) << "typed " << c.typed;
    }
}

TEST(ExperienceTest, StoredPairsShowTheirFullValue) {
    struct Case {
        std::uint16_t high;
        std::uint16_t low;
        std::int64_t shown;
    };
    // A high word of 0x8000 reads as -32768, and -32768 * 50000 gives -1638400000; adding a full
    // low word of 65535 gives -1638334465.
    const std::vector<Case> cases = {
        {0x0000, 0xFFFF, 65535},  // a low word above 49999 counts in full
        {0x07CF, 0xC34F, 99999999},    {0x07D0, 0x0000, 100000000},  // more than the box accepts
        {0x8000, 0x0000, -1638400000},                               // the high word is signed
        {0x8000, 0xFFFF, -1638334465}, {0x7FFF, 0xFFFF, 1638415535},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpFromWords(Word(c.high), Word(c.low)), c.shown)
            << std::hex << "words " << c.high << " " << c.low;
    }
}

// What the box's rule does with text, start to end: clamp, read, split.
TEST(ExperienceTest, TypedTextIsClampedBeforeItIsStored) {
    struct Case {
        std::string typed;
        std::string shown;
        std::uint16_t high;
        std::uint16_t low;
    };
    const std::vector<Case> cases = {
        {"100000000", "99999999", 0x07CF, 0xC34F},
        {"-5", "0", 0x0000, 0x0000},
        {"abc", "abc", 0x0000, 0x0000},
        {"1e400", "99999999", 0x07CF, 0xC34F},
        {"-1638400000", "0", 0x0000, 0x0000},
        {"123456.7xyz", "123456.7xyz", 0x0002, 0x5BA1},
    };
    for (const auto& c : cases) {
        // A text whose reading is already in range comes back unchanged, so "abc" still reads as 0
        // and "123456.7xyz" still stores 123456.7 with its low word rounded.
        const std::string shown = ClampTextValue(c.typed, kExpMaximum);
        EXPECT_EQ(shown, c.shown) << "typed \"" << c.typed << "\"";
        const ExpWords words = ExpToWords(LeadingNumber(shown));
        EXPECT_EQ(words.high, Word(c.high)) << "typed \"" << c.typed << "\"";
        EXPECT_EQ(words.low, Word(c.low)) << "typed \"" << c.typed << "\"";
    }
}

// Every whole value the box accepts comes back unchanged through the words.
TEST(ExperienceTest, EveryStepOfTheRangeSurvivesTheWords) {
    // Steps of 4999 visit about 20000 values whose remainders after whole 50000 units shift by
    // 4999 each time. Each value must return exactly, with a low word below kExpUnit.
    for (std::int64_t value = 0; value <= kExpMaximum; value += 4999) {
        const ExpWords words = ExpToWords(static_cast<double>(value));
        ASSERT_EQ(ExpFromWords(words.high, words.low), value);
        ASSERT_LT(static_cast<std::uint16_t>(words.low), kExpUnit);
    }
}

}  // namespace
}  // namespace tessaril
