#include "state/state_image.h"

#include "convert/number_text.h"

namespace tessaril {

std::int32_t CharRecord::Get(Field field) const {
    const FieldLayout& layout = LayoutOf(field);
    std::uint32_t pattern = bytes[layout.offset];
    if (layout.width == 2) {
        pattern |= static_cast<std::uint32_t>(bytes[layout.offset + 1]) << 8;
    }
    if (!layout.isSigned) {
        return static_cast<std::int32_t>(pattern);
    }
    return layout.width == 2 ? static_cast<std::int16_t>(pattern)
                             : static_cast<std::int8_t>(pattern);
}

void CharRecord::Set(Field field, std::int32_t value) {
    const FieldLayout& layout = LayoutOf(field);
    const auto pattern = static_cast<std::uint32_t>(value);
    bytes[layout.offset] = static_cast<std::uint8_t>(pattern & 0xFF);
    if (layout.width == 2) {
        bytes[layout.offset + 1] = static_cast<std::uint8_t>((pattern >> 8) & 0xFF);
    }
}

std::int32_t StateImage::Money() const {
    return MoneyFromBytes(moneyLow, moneyHigh);
}

}  // namespace tessaril

namespace tessaril {
namespace {

// The layout table is indexed by Field; make sure it stays so, and that no
// two fields share a byte.
constexpr bool LayoutIsConsistent() {
    std::array<bool, kRecordSize> used{};
    for (std::size_t i = 0; i < kRecordLayout.size(); ++i) {
        const FieldLayout& f = kRecordLayout[i];
        if (static_cast<std::size_t>(f.field) != i || (f.width != 1 && f.width != 2) ||
            f.offset + f.width > kRecordSize) {
            return false;
        }
        for (std::size_t b = f.offset; b < f.offset + f.width; ++b) {
            if (used[b]) {
                return false;
            }
            used[b] = true;
        }
    }
    return true;
}
static_assert(LayoutIsConsistent());

}  // namespace
}  // namespace tessaril
