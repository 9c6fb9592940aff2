// Exact arithmetic on whole numbers: the number is digits x 10^exponent, a
// fraction N/B of two whole numbers, whose first 64 bits are found by long
// division; the remainder tells whether anything lies beyond them. Slower
// than the libraries' tricks, but plainly right.
#include "convert/decimal_to_double.h"

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaril {
namespace {

// Every double, and every midpoint between two neighbouring doubles, is
// exact in at most 768 significant digits. A number cut after more digits
// than that, with a 1 put after the cut when a nonzero digit was cut off,
// lies on the same side of each of those points as the whole number, so it
// rounds to the same double.
constexpr std::int64_t kKeptDigits = 800;

// Outside these orders of magnitude the answer needs no arithmetic: from
// 10^309 up every number is above the largest double, and below 10^-324
// every number is less than half the smallest subnormal.
constexpr std::int64_t kLargestOrder = 308;
constexpr std::int64_t kSmallestOrder = -324;

// Exponents are saturated here: far beyond either end, and far from where
// adding a count of digits to one could overflow.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

constexpr int kMantissaBits = 52;  // stored; the leading 1 of a normal is implied
constexpr int kMinExponent = -1022;
constexpr int kMaxExponent = 1023;
constexpr int kQuotientBits = 64;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// std::bit_cast by hand: the WebAssembly build's library has none yet.
std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
double DoubleOf(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A whole number of any size: 32-bit limbs, lowest first, no zero limb on top.
class Natural {
public:
    explicit Natural(std::uint32_t value) {
        // Room for the largest number a conversion makes, so that it never
        // grows by copying: 801 digits (below 2^2661) or 5^1124 (below
        // 2^2611), shifted up by 64 bits for the quotient.
        limbs_.reserve(96);
        if (value != 0) {
            limbs_.push_back(value);
        }
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    // 10^n is 5^n x 2^n; the twos are kept apart as a binary exponent, so
    // the numbers stay a third smaller.
    void MultiplyByPowerOfFive(std::int64_t exponent) {
        constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;  // the largest power in a limb
        for (; exponent >= 13; exponent -= 13) {
            MultiplyAdd(kFiveToThe13, 0);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 5;
        }
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(std::size_t bits) {
        if (limbs_.empty()) {
            return;
        }
        const auto within = static_cast<int>(bits % 32);
        if (within != 0) {
            limbs_.push_back(0);
            ShiftLimbsLeft(limbs_, within);
            if (limbs_.back() == 0) {
                limbs_.pop_back();
            }
        }
        limbs_.insert(limbs_.begin(), bits / 32, 0);
    }

    std::size_t BitLength() const {
        return limbs_.empty() ? 0
                              : (limbs_.size() - 1) * 32 +
                                    static_cast<std::size_t>(std::bit_width(limbs_.back()));
    }

    friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
        if (a.limbs_.size() != b.limbs_.size()) {
            return a.limbs_.size() <=> b.limbs_.size();
        }
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) {
                return a.limbs_[i] <=> b.limbs_[i];
            }
        }
        return std::strong_ordering::equal;
    }

    struct SmallQuotient {
        std::uint64_t quotient = 0;
        bool remainder = false;  // whether the division leaves one
    };

    // dividend / divisor where the quotient is known to be below 2^64 and
    // the divisor is not 0: Knuth's long division (The Art of Computer
    // Programming, vol. 2, 4.3.1, algorithm D), a limb of quotient at a
    // time, each guessed from the top limbs and put right at most twice.
    static SmallQuotient Divide(Natural dividend, Natural divisor) {
        SmallQuotient result;
        std::vector<std::uint32_t>& u = dividend.limbs_;
        std::vector<std::uint32_t>& v = divisor.limbs_;
        const std::size_t n = v.size();
        if (n == 1) {
            std::uint64_t rest = 0;
            for (std::size_t i = u.size(); i-- > 0;) {
                const std::uint64_t part = (rest << 32) | u[i];
                result.quotient = (result.quotient << 32) | (part / v[0]);
                rest = part % v[0];
            }
            result.remainder = rest != 0;
            return result;
        }
        if (u.size() < n) {
            result.remainder = !u.empty();
            return result;
        }
        // Both shifted alike until the divisor's top bit is set, which
        // keeps every guess within two of the right limb.
        const int shift = std::countl_zero(v.back());
        ShiftLimbsLeft(v, shift);
        u.push_back(0);
        ShiftLimbsLeft(u, shift);

        constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
        for (std::size_t j = u.size() - n; j-- > 0;) {
            const std::uint64_t top = (std::uint64_t{u[j + n]} << 32) | u[j + n - 1];
            std::uint64_t guess = top / v[n - 1];
            std::uint64_t guessRest = top % v[n - 1];
            while (guess >= kBase || guess * v[n - 2] > ((guessRest << 32) | u[j + n - 2])) {
                --guess;
                guessRest += v[n - 1];
                if (guessRest >= kBase) {
                    break;
                }
            }
            // u[j..j+n] -= guess x v
            std::uint64_t carry = 0;
            std::int64_t borrow = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t product = guess * v[i] + carry;
                carry = product >> 32;
                const std::int64_t limb = std::int64_t{u[i + j]} -
                                          static_cast<std::int64_t>(product & 0xFFFF'FFFF) - borrow;
                u[i + j] = static_cast<std::uint32_t>(limb);
                borrow = limb < 0 ? 1 : 0;
            }
            const std::int64_t topLimb =
                std::int64_t{u[j + n]} - static_cast<std::int64_t>(carry) - borrow;
            u[j + n] = static_cast<std::uint32_t>(topLimb);
            if (topLimb < 0) {
                // One too many: v goes back once.
                --guess;
                std::uint64_t sum = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    sum = std::uint64_t{u[i + j]} + v[i] + (sum >> 32);
                    u[i + j] = static_cast<std::uint32_t>(sum);
                }
                u[j + n] += static_cast<std::uint32_t>(sum >> 32);
            }
            result.quotient = (result.quotient << 32) | guess;
        }
        for (std::size_t i = 0; i < n; ++i) {
            result.remainder = result.remainder || u[i] != 0;
        }
        return result;
    }

private:
    // Shifts by 0..31 bits, in place: the top limb must have room for the
    // bits shifted out of it.
    static void ShiftLimbsLeft(std::vector<std::uint32_t>& limbs, int bits) {
        if (bits == 0) {
            return;
        }
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint32_t shifted = (limb << bits) | carry;
            carry = limb >> (32 - bits);
            limb = shifted;
        }
    }

    std::vector<std::uint32_t> limbs_;
};

// The first kKeptDigits significant digits of the digits on either side of
// the point as a whole number, with a 1 after them when a nonzero digit
// was cut off, and how many digits that number has.
struct Significand {
    Natural value{0};
    std::int64_t digits = 0;
};

Significand SignificantDigits(std::string_view intDigits, std::string_view fracDigits) {
    Significand result;
    // Nine digits at a time fit one limb.
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    const auto add = [&](std::uint32_t digit) {
        chunk = chunk * 10 + digit;
        scale *= 10;
        ++result.digits;
        if (scale == 1'000'000'000) {
            result.value.MultiplyAdd(scale, chunk);
            chunk = 0;
            scale = 1;
        }
    };
    bool cutNonzero = false;
    for (const std::string_view part : {intDigits, fracDigits}) {
        for (const char c : part) {
            if (result.digits == 0 && c == '0') {
                continue;
            }
            if (result.digits < kKeptDigits) {
                add(static_cast<std::uint32_t>(c - '0'));
            } else if (c != '0') {
                cutNonzero = true;
                break;
            }
        }
    }
    if (cutNonzero) {
        add(1);
    }
    result.value.MultiplyAdd(scale, chunk);
    return result;
}

// The bits of the double nearest to significand x 10^exponent, whose order
// of magnitude lies within [kSmallestOrder, kLargestOrder]: its sign bit
// clear, the bits of infinity when it rounds beyond the largest double, 0
// when it rounds below the smallest subnormal.
std::uint64_t NearestBits(Natural numerator, std::int64_t exponent) {
    Natural denominator(1);
    if (exponent >= 0) {
        numerator.MultiplyByPowerOfFive(exponent);
    } else {
        denominator.MultiplyByPowerOfFive(-exponent);
    }

    // Shifted until denominator <= numerator < 2 x denominator: then the
    // number is in [2^binary, 2^(binary + 1)).
    const auto numeratorBits = static_cast<std::int64_t>(numerator.BitLength());
    const auto denominatorBits = static_cast<std::int64_t>(denominator.BitLength());
    std::int64_t binary = numeratorBits - denominatorBits;
    if (binary >= 0) {
        denominator.ShiftLeft(static_cast<std::size_t>(binary));
    } else {
        numerator.ShiftLeft(static_cast<std::size_t>(-binary));
    }
    if (numerator < denominator) {
        numerator.ShiftLeft(1);
        --binary;
    }
    binary += exponent;  // the twos of 10^exponent
    if (binary > kMaxExponent) {
        return BitsOf(std::numeric_limits<double>::infinity());
    }

    // The first 64 bits of the quotient; the lowest stands for
    // 2^(binary - 63). A remainder means more follows.
    numerator.ShiftLeft(kQuotientBits - 1);
    const auto [quotient, beyond] = Natural::Divide(std::move(numerator), std::move(denominator));

    // Bits below the double's last place: 11 for a normal; more for a
    // subnormal, whose last place is 2^-1074 whatever its size.
    const std::int64_t lastPlace =
        binary >= kMinExponent ? binary - kMantissaBits : kMinExponent - kMantissaBits;
    const std::int64_t dropped = lastPlace - (binary - (kQuotientBits - 1));
    std::uint64_t kept = 0;
    bool roundUp = false;
    if (dropped < kQuotientBits) {
        kept = quotient >> dropped;
        const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        roundUp = rest > half || (rest == half && (beyond || (kept & 1) != 0));
    } else if (dropped == kQuotientBits) {
        // Below the smallest subnormal: the whole quotient is the fraction
        // of it, whose top bit is set; a tie goes to the even 0.
        roundUp = quotient > (std::uint64_t{1} << 63) || beyond;
    }
    kept += roundUp ? 1 : 0;

    // The leading 1 of a normal lands on the lowest bit of the exponent
    // field, so adding it there gives the right field; a carry out of the
    // mantissa moves up to the next exponent, and past the largest one to
    // the bits of infinity. A subnormal's field is 0 with no leading 1.
    if (binary < kMinExponent) {
        return kept;
    }
    return (static_cast<std::uint64_t>(binary - kMinExponent) << kMantissaBits) + kept;
}

}  // namespace

DecimalReading DecimalToDouble(std::string_view text) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) {
        ++at;
    }
    const auto digitsFrom = [text](std::size_t start) {
        std::size_t end = start;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        return text.substr(start, end - start);
    };
    const std::string_view intDigits = digitsFrom(at);
    at += intDigits.size();
    std::string_view fracDigits;
    if (at < text.size() && text[at] == '.') {
        fracDigits = digitsFrom(at + 1);
        at += 1 + fracDigits.size();
    }
    if (intDigits.empty() && fracDigits.empty()) {
        return DecimalReading{};
    }

    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t next = at + 1;
        bool exponentNegative = false;
        if (next < text.size() && (text[next] == '+' || text[next] == '-')) {
            exponentNegative = text[next] == '-';
            ++next;
        }
        for (const char c : digitsFrom(next)) {
            if (exponent < kExponentCap) {
                exponent = exponent * 10 + (c - '0');
            }
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }

    DecimalReading reading;
    const auto withSign = [negative](std::uint64_t bits) {
        return DoubleOf(bits | (negative ? std::uint64_t{1} << 63 : 0));
    };
    const double infinity = withSign(BitsOf(std::numeric_limits<double>::infinity()));

    // The order of magnitude of the first significant digit.
    std::int64_t order = 0;
    if (const std::size_t first = intDigits.find_first_not_of('0');
        first != std::string_view::npos) {
        order = static_cast<std::int64_t>(intDigits.size() - first) - 1 + exponent;
    } else if (const std::size_t firstFrac = fracDigits.find_first_not_of('0');
               firstFrac != std::string_view::npos) {
        order = exponent - static_cast<std::int64_t>(firstFrac) - 1;
    } else {
        reading.value = withSign(0);
        return reading;
    }
    if (order > kLargestOrder) {
        reading.value = infinity;
        reading.outOfRange = true;
        return reading;
    }
    if (order < kSmallestOrder) {
        reading.value = withSign(0);
        reading.outOfRange = true;
        return reading;
    }

    Significand significand = SignificantDigits(intDigits, fracDigits);
    const std::uint64_t bits =
        NearestBits(std::move(significand.value), order - (significand.digits - 1));
    reading.value = withSign(bits);
    reading.outOfRange = bits == 0 || reading.value == infinity;
    return reading;
}

}  // namespace tessaril
