/*
 * Converts between the raw bytes of the three regions and the StateImage the editor shows, and
 * reads and writes record fields at the offsets in kRecordLayout. Each slot's name and record are
 * copied whole in both directions, so bytes the editor does not interpret round-trip unchanged.
 * EditedFields::Overlay merges only the marked fields of one RegionBytes into another. PlaceOf
 * maps a work-RAM address back to the region, slot and field it falls in. A compile-time check
 * guards the layout table.
 */
#include "state/state_image.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "convert/number_text.h"

namespace tessaril {

std::int32_t CharRecord::Get(Field field) const {
    const FieldLayout& layout = LayoutOf(field);
    // The bytes are little-endian. For example, a signed 2-byte field holding 0x18, 0xFC gives the
    // pattern 0xFC18, which narrows to -1000.
    std::uint32_t pattern = bytes[layout.offset];
    if (layout.width == 2) {
        pattern |= static_cast<std::uint32_t>(bytes[layout.offset + 1]) << 8;
    }
    if (!layout.isSigned) {
        return static_cast<std::int32_t>(pattern);
    }
    // The sign comes from narrowing to int16 or int8; widening back to int32 keeps it.
    return layout.width == 2 ? static_cast<std::int16_t>(pattern)
                             : static_cast<std::int8_t>(pattern);
}

// Only the low bits fit the field's width. -1 in a 1-byte field stores 0xFF, and 300 (0x12C)
// stores 0x2C.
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

namespace {

constexpr std::size_t Index(Region region) {
    return static_cast<std::size_t>(region);
}

}  // namespace

std::optional<std::uint32_t> MoneyFromText(std::string_view moneyText) {
    // Half to even, so a leading 12.5 becomes 12 and 13.5 becomes 14. A result of 16777216 or a
    // NaN gives nullopt.
    const double money = RoundHalfEven(LeadingNumber(moneyText));
    if (!(money >= 0.0 && money <= 16777215.0)) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(money);
}

RegionBytes EmptyRegions() {
    RegionBytes regions;
    // Index r matches Region because kRegions lists its entries in the enum's order.
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        regions[r].assign(kRegions[r].size, 0);
    }
    return regions;
}

bool HasRegionSizes(const RegionBytes& regions) {
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        if (regions[r].size() != kRegions[r].size) {
            return false;
        }
    }
    return true;
}

StateImage ImageFromRegions(const RegionBytes& regions) {
    StateImage image;
    // Regions of other sizes give a default image rather than reads past a vector's end.
    if (!HasRegionSizes(regions)) {
        return image;
    }
    const auto& names = regions[Index(Region::Names)];
    const auto& records = regions[Index(Region::Records)];
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::memcpy(image.names[slot].data(), names.data() + slot * kNameFieldSize, kNameFieldSize);
        std::memcpy(image.records[slot].bytes.data(), records.data() + slot * kRecordSize,
                    kRecordSize);
    }
    const auto& money = regions[Index(Region::Money)];
    // The low two bytes go into moneyLow and the third into moneyHigh. Bytes 0x70, 0x11, 0x01 give
    // 0x1170 and 0x01.
    image.moneyLow = static_cast<std::int16_t>(money[0] | (money[1] << 8));
    image.moneyHigh = money[2];
    return image;
}

RegionBytes RegionsFromImage(const StateImage& image, std::uint32_t money) {
    // Starting from EmptyRegions gives each region its kRegions size before the copies write into
    // it.
    RegionBytes regions = EmptyRegions();
    auto& names = regions[Index(Region::Names)];
    auto& records = regions[Index(Region::Records)];
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::memcpy(names.data() + slot * kNameFieldSize, image.names[slot].data(), kNameFieldSize);
        std::memcpy(records.data() + slot * kRecordSize, image.records[slot].bytes.data(),
                    kRecordSize);
    }
    // Bits above the 24th are dropped, so the caller must pass 0..16777215.
    regions[Index(Region::Money)] = {static_cast<std::uint8_t>(money & 0xFF),
                                     static_cast<std::uint8_t>((money >> 8) & 0xFF),
                                     static_cast<std::uint8_t>((money >> 16) & 0xFF)};
    return regions;
}

RegionBytes EditedFields::Overlay(const RegionBytes& base, const RegionBytes& wanted) const {
    // If either argument has wrong sizes, base comes back unchanged.
    RegionBytes out = base;
    if (!HasRegionSizes(base) || !HasRegionSizes(wanted)) {
        return out;
    }
    // Copies count bytes from wanted into out at the same offset within the region.
    const auto take = [&](Region region, std::size_t from, std::size_t count) {
        std::copy_n(wanted[Index(region)].begin() + static_cast<std::ptrdiff_t>(from), count,
                    out[Index(region)].begin() + static_cast<std::ptrdiff_t>(from));
    };
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (names_[slot]) {
            take(Region::Names, slot * kNameFieldSize, kNameFieldSize);
        }
        for (const FieldLayout& field : kRecordLayout) {
            // The bit index is the Field's enum value; the 24 fields fit in the 32-bit mask.
            if ((fields_[slot] >> static_cast<unsigned>(field.field)) & 1U) {
                // For example, slot 1's HPMax copies 2 bytes starting at 0x300 + 0x10 = 0x310.
                take(Region::Records, slot * kRecordSize + field.offset, field.width);
            }
        }
    }
    if (money_) {
        take(Region::Money, 0, kMoneySize);
    }
    return out;
}

PlaceInParty PlaceOf(std::uint32_t address) {
    const auto offsetIn = [&](Region region) -> std::optional<std::uint32_t> {
        const RegionLayout& layout = LayoutOf(region);
        // Testing >= before subtracting keeps the unsigned subtraction from wrapping.
        if (address >= layout.wramOffset && address - layout.wramOffset < layout.size) {
            return address - layout.wramOffset;
        }
        return std::nullopt;
    };
    if (offsetIn(Region::Money)) {
        return {PlaceInParty::Kind::Money};
    }
    if (const auto offset = offsetIn(Region::Names)) {
        return {PlaceInParty::Kind::Name, *offset / kNameFieldSize};
    }
    const auto offset = offsetIn(Region::Records);
    if (!offset) {
        return {};
    }
    // For example, address 0x1F103 is 0x311 into Records: slot 1, byte 0x11 of the record, which
    // lies inside HPMax (0x10, width 2).
    const std::size_t slot = *offset / kRecordSize;
    const std::uint32_t inRecord = *offset % kRecordSize;
    for (const FieldLayout& field : kRecordLayout) {
        if (inRecord >= field.offset && inRecord < field.offset + field.width) {
            return {PlaceInParty::Kind::Field, slot, field.field};
        }
    }
    // A byte no field covers, such as 0x0A, which lies between Luck and ExpHigh.
    return {PlaceInParty::Kind::RecordData, slot};
}

}  // namespace tessaril

namespace tessaril {
namespace {

// The layout table is indexed by Field; make sure it stays so, and that no
// two fields share a byte.
constexpr bool LayoutIsConsistent() {
    // Marks each record byte as it is claimed, to catch two fields sharing a byte.
    std::array<bool, kRecordSize> used{};
    for (std::size_t i = 0; i < kRecordLayout.size(); ++i) {
        const FieldLayout& f = kRecordLayout[i];
        // Each entry must sit at its Field's index, or LayoutOf would return the wrong entry.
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
// Evaluated at compile time, so an inconsistent table stops the build.
static_assert(LayoutIsConsistent());

}  // namespace
}  // namespace tessaril
