/*
 * Checks the number text helpers shared by the edit boxes. LeadingNumber reads the longest number
 * at the start of a text, and ClampTextValue rewrites a text only when that reading falls outside
 * 0..maximum; the formatting helpers turn stored values back into decimal or hex text. Reading
 * ignores blanks, tabs and line feeds, accepts E or D exponents and &H or &O patterns, and must
 * give a comparable value for every input. Overflow reaches plus or minus infinity, so a clamp
 * still catches it. The fuzz test ties both halves together by reading back whatever the clamp
 * returned.
 */
#include "convert/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tessaril {
namespace {

using namespace std::string_literals;

// The expected reading of texts whose value overflows a double; the clamp then sets such texts to
// the maximum or to 0.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    std::string text;
    double value;
};

// Texts as users type them into the boxes, and what each one reads as.
const std::vector<ReadCase> kReadCases = {
    // plain decimal, and where reading stops
    {"12", 12},
    {"12abc", 12},
    {"1,000", 1},
    {"$5", 0},
    {"1.2.3", 1.2},
    {"3-Magician", 3},
    {"0x10", 0},
    // nothing to read
    {"", 0},
    {"abc", 0},
    {"-", 0},
    {"+", 0},
    {".", 0},
    {"--5", 0},
    {"&H", 0},
    {"&O", 0},
    {"&Hxyz", 0},
    // blanks, tabs and line feeds anywhere
    {" 1 2", 12},
    {" 4 2", 42},
    {"\t1\n2 ", 12},
    {"- 5", -5},
    {"1 . 5", 1.5},
    {"1 e 3", 1000},
    {"& H 1 0", 16},
    // sign and fraction
    {"+7", 7},
    {"-12.5", -12.5},
    {"12.5", 12.5},
    {".5", 0.5},
    {"5.", 5},
    {"-0.4", -0.4},
    // exponent: E or D, either case, optional sign; a bare E ends the number
    {"1e3", 1000},
    {"1E3", 1000},
    {"1d2", 100},
    {"1D-2", 0.01},
    {"2E+1", 20},
    {"1.5e1x", 15},
    {"1e", 1},
    {"1e+", 1},
    {"1ex3", 1},
    // hexadecimal and octal: 16-bit patterns up to FFFF, 32-bit above
    {"&H20", 32},
    {"&hff", 255},
    {"&H7FFF", 32767},
    {"&H8000", -32768},
    {"&HFFFF", -1},
    {"&H10000", 65536},
    {"&H7FFFFFFF", 2147483647},
    {"&HFFFFFFFF", -1},
    {"&H1G", 1},
    {"&H00000000000000000000000000000000000001", 1},
    {"&O17", 15},
    {"&o777", 511},
    {"&O8", 0},
    {"&O177777", -1},
    {"&O37777777777", -1},
};

// DOUBLE_EQ lets results such as 0.01 from "1D-2" differ in the last few bits.
TEST(LeadingNumberTest, ReadsEachFormOfNumberText) {
    for (const auto& c : kReadCases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << "text: \"" << c.text << "\"";
    }
}

// Whatever the text, the reading is a number and never crashes; numbers
// that have no reading must land above every maximum (or below 0).
TEST(LeadingNumberTest, TextsWithoutAReadingCompareOutsideEveryRange) {
    // In the last case 400 zeros are cancelled by e-400, so a huge mantissa with a matching
    // negative exponent still reads as 1 instead of overflowing.
    const std::vector<ReadCase> cases = {
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1D999999999999999999999999999999", kInf},
        {"1" + std::string(400, '0'), kInf},
        {"0." + std::string(400, '0') + "1e800", kInf},
        {"&H" + std::string(40, 'F'), kInf},
        {"&H100000000", kInf},
        {"&O" + std::string(40, '7'), kInf},
        {"&O40000000000", kInf},
        // tiny and zero values with huge exponents are no overflow
        {"1e-400", 0},
        {"1e-999999999999999999999999999999", 0},
        {"0e999999999999999999999", 0},
        {"0.0e400", 0},
        {"1" + std::string(400, '0') + "e-400", 1},
    };
    for (const auto& c : cases) {
        const double value = LeadingNumber(c.text);
        // An infinite expectation is compared exactly, which also requires the sign to match.
        if (std::isinf(c.value)) {
            EXPECT_EQ(value, c.value) << "text: \"" << c.text << "\"";
        } else {
            EXPECT_DOUBLE_EQ(value, c.value) << "text: \"" << c.text << "\"";
        }
    }
}

// A carriage return, other control characters and bytes outside plain ASCII all stop reading. So
// "5\0" followed by "6" stays 5, and a leading "\r12" reads 0.
TEST(LeadingNumberTest, ControlCharactersAndInvalidUtf8EndTheNumber) {
    const std::vector<ReadCase> cases = {
        {"\x01\x02"s
         "5",
         0},
        {"5\x01"s
         "6",
         5},
        {"5\0"s
         "6",
         5},
        {"\r12", 0},
        {"\xff\xfe"s
         "12",
         0},
        {"12\xc3", 12},
        {"1\xe2\x80\xaf"s
         "000",
         1},  // a narrow no-break space groups digits elsewhere
        {"\xc3\xa9", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value);
    }
}

// Restores the process locale however the test ends.
class LocaleGuard {
public:
    // setlocale with a null name only queries the locale. The result is copied because later
    // setlocale calls may overwrite the string it points to.
    LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST(LeadingNumberTest, PointIsTheSeparatorWhateverTheLocale) {
    LocaleGuard guard;
    bool commaLocale = false;
    // Tries common decimal-comma locales until one is installed and really uses a comma; the guard
    // restores the process locale afterwards.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "ru_RU.UTF-8", "nl_NL.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::string(std::localeconv()->decimal_point) == ",") {
            commaLocale = true;
            break;
        }
    }
    if (!commaLocale) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_DOUBLE_EQ(LeadingNumber("12.5"), 12.5);
    // A comma is not a separator even under such a locale, so reading stops before it.
    EXPECT_DOUBLE_EQ(LeadingNumber("12,5"), 12);
    EXPECT_DOUBLE_EQ(LeadingNumber("1.5e3"), 1500);
    EXPECT_EQ(ClampTextValue("32.4", 32), "32");
    // Decimal text must carry no grouping marks or separators taken from the locale.
    EXPECT_EQ(DecimalText(9999999), "9999999");
    EXPECT_EQ(DecimalText(-1638400000), "-1638400000");
}

// Ties go to the even neighbour for either sign, while values just below a half, such as
// 0.49999999999999994, still round down by distance.
TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    const std::vector<std::pair<double, double>> cases = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {12.5, 12},
        {13.5, 14},
        {2.4, 2},
        {3.45, 3},
        {0.49999999999999994, 0},
        {2.6, 3},
        {-1.5, -2},
        {-2.5, -2},
        {-2.6, -3},
        {0, 0},
        {49999.6, 50000},
        {9999999.5, 10000000},
        {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1: already whole
        {1e300, 1e300},
        {kInf, kInf},
        {-kInf, -kInf},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundHalfEven(value), rounded) << "value " << value;
    }
    // EXPECT_EQ accepts a negative zero here as well, since -0.0 == 0.0.
    EXPECT_EQ(RoundHalfEven(-0.5), 0.0);
}

struct ClampCase {
    std::string text;
    std::int32_t maximum;
    std::string shown;
};

TEST(ClampTextValueTest, KeepsTheBoxNumberInsideItsRange) {
    // Only a reading outside 0..maximum rewrites the text, so "32.0" and "&H20" stay as typed
    // while "32.4" and "&H21" (33) become "32". "&HFFFF" reads as -1 and becomes "0", and with a
    // maximum of 0 any positive reading gives "0".
    const std::vector<ClampCase> cases = {
        {"40", 32, "32"},
        {"32", 32, "32"},
        {"32.0", 32, "32.0"},
        {"32.4", 32, "32"},
        {"32.00001", 32, "32"},
        {"-5", 32, "0"},
        {"-0.4", 32, "0"},
        {"abc", 32, "abc"},
        {"", 32, ""},
        {"12abc", 32, "12abc"},
        {" 1 2", 32, " 1 2"},
        {"&H20", 32, "&H20"},
        {"&H21", 32, "32"},
        {"&HFFFF", 32, "0"},
        {"1e400", 32, "32"},
        {"-1e400", 32, "0"},
        {"&H" + std::string(40, 'F'), 999, "999"},
        {"1", 0, "0"},
        {"10000000", 9999999, "9999999"},
        {"100000000", 99999999, "99999999"},
        {"99999999.4", 99999999, "99999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampTextValue(c.text, c.maximum), c.shown)
            << "text \"" << c.text << "\", maximum " << c.maximum;
    }
}

// The box's rule runs again on the text it just set; that run must leave
// it as it is, or the rule would never settle.
TEST(ClampTextValueTest, AClampedTextIsLeftAloneTheSecondTime) {
    // Each of these inputs is rewritten on the first call, so the second call sees "32" or "0" and
    // must return it as it is.
    for (const char* text : {"40", "-5", "1e400", "&HFFFF", "32.5"}) {
        const std::string once = ClampTextValue(text, 32);
        EXPECT_EQ(ClampTextValue(once, 32), once) << text;
    }
}

// Any text at all, number-like or plain noise, must leave every field in
// 0..maximum once clamped.
TEST(ClampTextValueTest, AnyTextEndsInsideTheRange) {
    // A fixed seed makes any failing text repeat on the next run.
    std::mt19937 engine(20240601);
    const std::string alphabet = "0123456789+-.,eEdD&HhOoFfx \t\n\r\x01\x7f\x80\xc3\xff";
    const std::vector<std::int32_t> maxima = {0, 32, 98, 255, 999, 9999999, 99999999};
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 47. Even rounds draw from number-like characters, odd rounds from
        // any byte value.
        std::string text(engine() % 48, ' ');
        for (char& c : text) {
            c = i % 2 == 0 ? alphabet[engine() % alphabet.size()] : static_cast<char>(engine());
        }
        const std::int32_t maximum = maxima[engine() % maxima.size()];
        const std::string shown = ClampTextValue(text, maximum);
        // The reading of what the clamp returned, not of the input, is what must lie in
        // 0..maximum.
        const double value = LeadingNumber(shown);
        ASSERT_FALSE(std::isnan(value)) << "text \"" << text << "\"";
        ASSERT_GE(value, 0.0) << "text \"" << text << "\"";
        ASSERT_LE(value, maximum) << "text \"" << text << "\"";
    }
}

// Padding applies only at widths 2, 4 and 6, and only to non-empty texts shorter than the width.
// Other widths and longer texts come back unchanged.
TEST(PadHexTest, PadsOnlyShortTextsToTheWidthsInUse) {
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"7", 2, "07"},
        {"AB", 2, "AB"},
        {"F", 4, "000F"},
        {"FF", 4, "00FF"},
        {"FFF", 4, "0FFF"},
        {"FFFF", 4, "FFFF"},
        {"1", 6, "000001"},
        {"ABC", 6, "000ABC"},
        {"12345", 6, "012345"},
        {"", 4, ""},
        {"", 2, ""},
        {"12345", 4, "12345"},
        {"1234567", 6, "1234567"},
        {"A", 3, "A"},
        {"A", 8, "A"},
        {"A", 1, "A"},
        {"A", 0, "A"},
    };
    for (const auto& [text, width, padded] : cases) {
        EXPECT_EQ(PadHex(text, static_cast<std::uint8_t>(width)), padded)
            << "text \"" << text << "\", width " << width;
    }
}

// HexText gives upper-case digits without padding. -25536 as a 16-bit pattern is 65536 - 25536 =
// 40000, which is 0x9C40.
TEST(NumberTextTest, DecimalAndHexTextOfStoredValues) {
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(-5), "-5");
    EXPECT_EQ(DecimalText(4294967295), "4294967295");
    EXPECT_EQ(HexText(0), "0");
    EXPECT_EQ(HexText(0x7), "7");
    EXPECT_EQ(HexText(static_cast<std::uint16_t>(std::int16_t{-25536})), "9C40");
    EXPECT_EQ(HexText(static_cast<std::uint16_t>(std::int16_t{-1})), "FFFF");
    EXPECT_EQ(HexText(0xFFFFFFFF), "FFFFFFFF");
}

// Money is the low word read as unsigned plus the third byte times 65536. So 0x7F, 0x96, 0x98 give
// 0x98967F, which is 9999999. And 0x00, 0x80 with a zero third byte give 32768, though that word
// alone is negative as a signed value.
TEST(MoneyFromBytesTest, CombinesTheStoredPartsAsUnsigned) {
    struct Case {
        std::uint8_t b0, b1, b2;
        std::int32_t money;
    };
    const std::vector<Case> cases = {
        {0x00, 0x00, 0x00, 0},        {0x40, 0x9C, 0x00, 40000},   {0x7F, 0x96, 0x98, 9999999},
        {0xFF, 0xFF, 0xFF, 16777215}, {0xFF, 0x7F, 0x00, 32767},   {0x00, 0x80, 0x00, 32768},
        {0x00, 0x00, 0x01, 65536},    {0x01, 0x00, 0x80, 8388609},
    };
    for (const auto& c : cases) {
        // Builds the low word with b0 as its low byte, then reinterprets it as signed, the form
        // MoneyFromBytes takes.
        const auto low = static_cast<std::int16_t>(c.b0 | (c.b1 << 8));
        EXPECT_EQ(MoneyFromBytes(low, c.b2), c.money) << "money " << c.money;
    }
}

}  // namespace
}  // namespace tessaril
