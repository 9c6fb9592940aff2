// The editor's three regions as bytes, in the order the work RAM keeps them:
// the names block with the money right after it, and the three records.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "state/state_image.h"

namespace tessaril::containers {

static_assert(LayoutOf(Region::Names).wramOffset + kNamesSize ==
              LayoutOf(Region::Money).wramOffset);

struct RegionBytes {
    std::array<std::uint8_t, kNamesSize + kMoneySize> namesAndMoney{};
    std::array<std::uint8_t, kRecordsSize> records{};
};

// The regions of a whole state in memory whose work RAM starts at wram
// (which the container's parser has checked lies wholly inside).
inline RegionBytes ReadRegions(std::span<const std::uint8_t> state, std::size_t wram) {
    RegionBytes regions;
    std::copy_n(state.subspan(wram + LayoutOf(Region::Names).wramOffset).begin(),
                regions.namesAndMoney.size(), regions.namesAndMoney.begin());
    std::copy_n(state.subspan(wram + LayoutOf(Region::Records).wramOffset).begin(),
                regions.records.size(), regions.records.begin());
    return regions;
}

inline void WriteRegions(std::span<std::uint8_t> state, std::size_t wram,
                         const RegionBytes& regions) {
    std::copy(regions.namesAndMoney.begin(), regions.namesAndMoney.end(),
              state.subspan(wram + LayoutOf(Region::Names).wramOffset).begin());
    std::copy(regions.records.begin(), regions.records.end(),
              state.subspan(wram + LayoutOf(Region::Records).wramOffset).begin());
}

}  // namespace tessaril::containers
