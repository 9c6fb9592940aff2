/*
 * Tests DecimalToDouble, which reads a decimal number from the start of a text and returns the
 * nearest double together with an outOfRange flag. Results are compared bit for bit. The cases
 * cover ties to even written out to every exact digit, and digits beyond a kept prefix. They also
 * cover the edges of the normal, subnormal and overflow ranges, and where reading stops in text
 * that does not fit. A final test round-trips random finite doubles.
 */
#include "convert/decimal_to_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tessaril {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kSmallestNormal = std::numeric_limits<double>::min();
constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// 2^-1075, half the smallest subnormal, exactly (752 significant digits)
constexpr std::string_view kHalfSmallestSubnormalDigits =
    "2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649"
    "9181808179961898982823477228588654633283551779698981993873980053909390631503565951557022"
    "6392290858392449105184435931802849936536152500319370457678249219365623669863658480757001"
    "5857692699037063119282795585513329278343384093519780155312465972635795746227664652728272"
    "2005637400648549997709659947045402082816622623785739345073633900796776193057750674017632"
    "4673600968951340535537458516661134223766678604162159680461914467291840300530057530849048"
    "7653917113865916462395249126236538818796362393732804238910186723484976682350898633885879"
    "2562830275599565752445550725518931369083625477918694866799496832404970582102851318545139"
    "6213837722826145437693412532098591327667236328125";
// Digits and exponent are kept apart so that a case can put an extra digit between them, just past
// the last exact digit, to tip the tie one way.
constexpr std::string_view kHalfSmallestSubnormalExponent = "e-324";
// 3 x 2^-1075, between the smallest subnormal and the next, exactly (752 significant digits)
constexpr std::string_view kOneAndAHalfSmallestSubnormalsDigits =
    "7.41098468761869816264853189302332058547589703921487146638378523751013260905313127797949"
    "7545424539885696948470431685765963899850655339096945981621940161728171894510697854671067"
    "9176872575177347315553307795408549809608457500958111373034747658096871009590975442271004"
    "7573078097111189357848386756539987835030152280559340465937397917907387238682993958184816"
    "6016912201945649993128979841136206248449867871357218035220901702390328579173252022052897"
    "4020802906854021606612375549983402671300035812486479041385743401875520901590172592547146"
    "2961751341597749387185747378709616456389087181198412716730560170454930047052695901657637"
    "7688490826798697257336652176556794107250876433756084600398490497214911746308553955635418"
    "8641513168478436313080237596295773983001708984375";
constexpr std::string_view kOneAndAHalfSmallestSubnormalsExponent = "e-324";
// midway between the largest subnormal and the smallest normal, exactly (768 significant digits)
constexpr std::string_view kBelowSmallestNormalDigits =
    "2.22507385850720113605740979670913197593481954635164564802342610972482222202107694551652"
    "9523908135087914149158913039621106870086438694594645527657207407820621743379988141063267"
    "3292535522868813721490129811224514518898490572223072852551331557550159143974763979834118"
    "0199932396254828901710708185069063066665599493827577257201576306269066333264756530000924"
    "5888316433037779791869612049497390377829704905051080609940730262937128958950003583799967"
    "2072543043602840788957717961509455167482434710307026091446215722898802581825451803257070"
    "1886087211312807951223342628836862232150377566662250398253433597456888442390026549819838"
    "5487948292206894721689831099698365846814022854243330660339850886445804001034933970427567"
    "18644338377048603786162277173854562306587467901408672332763671875";
constexpr std::string_view kBelowSmallestNormalExponent = "e-308";
// midway between the largest double and 2^1024, exactly (309 significant digits)
constexpr std::string_view kAboveLargestDigits =
    "1.79769313486231580793728971405303415079934132710037826936173778980444968292764750946649"
    "0179775872070963302864166928879109465555478519404026306574886715058206819089020007083836"
    "7627385484581771153176447573027006985557136695962284291481986083493647529271907416844436"
    "5510704342711559699508093042880177904174497792";
constexpr std::string_view kAboveLargestExponent = "e308";
// 3 x 2^-1076, three quarters of the smallest subnormal, exactly
constexpr std::string_view kThreeQuartersSmallestSubnormalDigits =
    "3.70549234380934908132426594651166029273794851960743573319189261875506630452656563898974"
    "8772712269942848474235215842882981949925327669548472990810970080864085947255348927335533"
    "9588436287588673657776653897704274904804228750479055686517373829048435504795487721135502"
    "3786539048555594678924193378269993917515076140279670232968698958953693619341496979092408"
    "3008456100972824996564489920568103124224933935678609017610450851195164289586626011026448"
    "7010401453427010803306187774991701335650017906243239520692871700937760450795086296273573"
    "1480875670798874693592873689354808228194543590599206358365280085227465023526347950828818"
    "8844245413399348628668326088278397053625438216878042300199245248607455873154276977817709"
    "43207565842392181565401187981478869915008544921875";
constexpr std::string_view kThreeQuartersSmallestSubnormalExponent = "e-324";

// 1 + 2^-53, midway between 1 and the next double, exactly.
constexpr std::string_view kAboveOne = "1.00000000000000011102230246251565404236316680908203125";

// Text(kAboveOne, "1", "e0") places a 1 after kAboveOne's last exact digit, a value just above the
// midway point.
std::string Text(std::string_view digits, std::string_view more, std::string_view exponent) {
    return std::string(digits) + std::string(more) + std::string(exponent);
}

// std::bit_cast by hand: the WebAssembly build's library has none yet.
std::uint64_t BitsOf(double value) {
    // memcpy copies the eight bytes of the double into an integer unchanged, without reading
    // through a cast pointer.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct Case {
    const char* what;
    std::string text;
    double value;
    // Defaults to false, so cases inside the range leave it out.
    bool outOfRange = false;
};

// Bit for bit, so that -0 and +0 differ, and the flag with it.
void ExpectReadings(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const DecimalReading reading = DecimalToDouble(c.text);
        // EXPECT rather than ASSERT, so that every case in a list is checked and reported, not
        // only the first that fails.
        EXPECT_EQ(BitsOf(reading.value), BitsOf(c.value))
            << c.what << ": read " << reading.value << ", expected " << c.value;
        EXPECT_EQ(reading.outOfRange, c.outOfRange) << c.what;
    }
}

TEST(DecimalToDoubleTest, RoundsToTheNearestDoubleATieToTheEvenOne) {
    // Ties go to the double whose last significand bit is even. 2^53 + 1 lies midway between 2^53
    // and 2^53 + 2 and reads as 2^53. 2^53 + 3 lies midway between 2^53 + 2 and 2^53 + 4 and reads
    // as 2^53 + 4. Any nonzero digit past the tie breaks it upward, even twenty places after the
    // point.
    ExpectReadings({
        {"0.1", "0.1e0", 0x1.999999999999ap-4},
        {"1e23, which a product of doubles misses", "1e23", 0x1.52d02c7e14af6p+76},
        {"2^53 + 1, a tie, down to the even 2^53", "9007199254740993e0", 0x1p53},
        {"2^53 + 3, a tie, up to the even 2^53 + 4", "9007199254740995e0", 0x1.0000000000002p53},
        {"2^53 + 1 and a little", "9007199254740993.00000000000000000001e0", 0x1.0000000000001p53},
        {"2^53 + 1 less a little", "9007199254740992.99999999999999999999e0", 0x1p53},
        {"midway above 1, a tie, down to 1", Text(kAboveOne, "", "e0"), 1.0},
        {"midway above 1, more at the 55th digit", Text(kAboveOne, "1", "e0"), 0x1.0000000000001p0},
        {"midway above 1, less at its last digit",
         "1.00000000000000011102230246251565404236316680908203124e0", 1.0},
        {"the same tie with its point moved", "0.0001" + std::string(kAboveOne.substr(2)) + "e4",
         1.0},
        {"above 2^53 + 1 at the 22nd digit only", "9007199254740993000001e-6",
         0x1.0000000000001p53},
        {"a negative number", "-2.5e-1", -0.25},
    });
}

// Only the first 800 significant digits are kept, and whether a nonzero
// digit follows them: enough for any tie, however long the text.
TEST(DecimalToDoubleTest, DigitsBeyondTheKeptOnesStillDecideATie) {
    // 900 zeros push the trailing 1 far past the 800 kept digits. It is then known only as "a
    // nonzero digit follows", and that alone still breaks the tie upward.
    const std::string zeros(900, '0');
    // Zeros before the first nonzero digit are not among the 800 kept. "0." with 1000 zeros, then
    // "15e1001", is 1.5 × 10^-1001 × 10^1001 = 1.5. A thousand nines are 800 kept nines plus a
    // nonzero digit after them, which rounds to 1.0.
    ExpectReadings({
        {"a tie followed by 900 zeros", Text(kAboveOne, zeros, "e0"), 1.0},
        {"a tie followed by 900 zeros and a 1", Text(kAboveOne, zeros + "1", "e0"),
         0x1.0000000000001p0},
        {"1000 leading zeros are not significant", "0." + std::string(1000, '0') + "15e1001", 1.5},
        {"1000 nines round up to the next power of ten", "0." + std::string(1000, '9') + "e0", 1.0},
        {"a tie after 2000 leading zeros in the whole part",
         std::string(2000, '0') + Text(kAboveOne, "", "e0"), 1.0},
    });
}

TEST(DecimalToDoubleTest, EndsOfTheRangeAndBeyondThem) {
    // Midway above the largest double ties to 2^1024, which is even but too large, so it reads as
    // infinity and is flagged. Half the smallest subnormal ties to the even 0 and is flagged as
    // well. Three quarters of it is no tie and rounds up to the smallest subnormal. 10000e-327 is
    // about 2.02 smallest subnormals, so it reads as two. A zero significand stays an unflagged
    // zero under any exponent. Four hundred leading zeros cancel e400, leaving 0.1.
    ExpectReadings({
        // the largest double, and where the next step is infinity
        {"the largest double", "1.7976931348623157e308", kLargest},
        {"just below midway above the largest", "1.7976931348623158e308", kLargest},
        {"midway above the largest, a tie: 2^1024 is even, and too large",
         Text(kAboveLargestDigits, "", kAboveLargestExponent), kInf, true},
        {"a hair below that midway",
         Text(kAboveLargestDigits.substr(0, kAboveLargestDigits.size() - 1), "1",
              kAboveLargestExponent),
         kLargest},
        {"beyond the largest", "1.7976931348623159e308", kInf, true},
        {"10^309", "1e309", kInf, true},
        {"10^308 written as 0.001e311", "0.001e311", 0x1.1ccf385ebc8a0p+1023},
        {"a negative number too large", "-1e400", -kInf, true},
        // the smallest normal, and midway below it
        {"the smallest normal", "2.2250738585072014e-308", kSmallestNormal},
        {"the largest subnormal", "2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
        {"midway between the largest subnormal and the smallest normal, a tie",
         Text(kBelowSmallestNormalDigits, "", kBelowSmallestNormalExponent), kSmallestNormal},
        // the smallest subnormal, and half of it
        {"the smallest subnormal", "4.9406564584124654e-324", kSmallestSubnormal},
        {"just above half the smallest subnormal", "2.4703282292062328e-324", kSmallestSubnormal},
        {"just below half the smallest subnormal", "2.4703282292062327e-324", 0.0, true},
        {"half the smallest subnormal, a tie, down to 0",
         Text(kHalfSmallestSubnormalDigits, "", kHalfSmallestSubnormalExponent), 0.0, true},
        {"half the smallest subnormal and a little",
         Text(kHalfSmallestSubnormalDigits, "1", kHalfSmallestSubnormalExponent),
         kSmallestSubnormal},
        {"three quarters of the smallest subnormal, nothing after it",
         Text(kThreeQuartersSmallestSubnormalDigits, "", kThreeQuartersSmallestSubnormalExponent),
         kSmallestSubnormal},
        {"one and a half smallest subnormals, a tie, up to the even 2",
         Text(kOneAndAHalfSmallestSubnormalsDigits, "", kOneAndAHalfSmallestSubnormalsExponent),
         0x0.0000000000002p-1022},
        {"a subnormal", "1e-310", 0x0.012688b70e62bp-1022},
        {"10^-323 written as 10000e-327", "10000e-327", 0x0.0000000000002p-1022},
        {"10^-324", "1e-324", 0.0, true},
        {"a negative number too small", "-1e-400", -0.0, true},
        // exponents far beyond either end
        {"a huge exponent", "1e99999999999999999999999999", kInf, true},
        {"a huge negative exponent", "1e-99999999999999999999999999", 0.0, true},
        {"a huge exponent brought back by leading zeros", "0." + std::string(400, '0') + "1e400",
         0.1},
        {"zero with a huge exponent is zero, not out of range", "0e99999999999999999999", 0.0},
        {"negative zero", "-0.000e-5", -0.0},
    });
}

TEST(DecimalToDoubleTest, ReadsTheTextUpToWhatDoesNotFit) {
    // Reading stops at the first character that cannot continue the number. "7e+" has no exponent
    // digit, so only 7 is read. "-.e5" has no digit at all and reads as +0.0, not -0.0, despite
    // its minus sign, and none of these is flagged.
    ExpectReadings({
        {"an exponent with E and a plus", "12.5E+2", 1250},
        {"digits after the point only", ".5", 0.5},
        {"digits before the point only", "5.e1", 50},
        {"an exponent without digits is none", "7e+", 7},
        {"trailing characters", "3.25e1x9", 32.5},
        {"a comma ends the number", "3,25", 3},
        {"a second point ends the number", "1.2.3", 1.2},
        {"no digit at all", "-.e5", 0.0},
        {"nothing", "", 0.0},
    });
}

// Seventeen significant digits tell any two doubles apart, so each one,
// written so by the C library, reads back as itself: a check across the
// whole range on a system whose library has no other reader to compare with.
TEST(DecimalToDoubleTest, EveryDoubleReadsBackFromItsSeventeenDigits) {
    // A fixed seed gives the same 5000 values on every run, so a failure can be reproduced.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 5000; ++i) {
        // Random bit patterns spread evenly over every exponent, subnormals included. Patterns
        // that make infinities or NaNs are skipped.
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        char text[40];
        // "%.16e" writes one digit before the point and sixteen after, seventeen significant
        // digits: 0.1 is written "1.0000000000000001e-01". Forty characters hold the sign, the
        // digits, the point and an exponent such as "e-308".
        std::snprintf(text, sizeof text, "%.16e", value);
        const DecimalReading reading = DecimalToDouble(text);
        // ASSERT ends the test at the first mismatch and reports the text that failed.
        ASSERT_EQ(BitsOf(reading.value), BitsOf(value)) << text;
        ASSERT_FALSE(reading.outOfRange) << text;
    }
}

}  // namespace
}  // namespace tessaril
