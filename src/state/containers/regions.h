// The editor's three regions inside a whole state held in memory, found by
// where its work RAM starts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "state/state_image.h"

namespace tessaril::containers {

// The regions of a whole state in memory whose work RAM starts at wram
// (which the container's parser has checked lies wholly inside).
inline RegionBytes ReadRegions(std::span<const std::uint8_t> state, std::size_t wram) {
    RegionBytes regions;
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        const auto from = state.subspan(wram + kRegions[r].wramOffset, kRegions[r].size);
        regions[r].assign(from.begin(), from.end());
    }
    return regions;
}

// Puts regions (of the sizes in kRegions) into the state at the same places.
inline void WriteRegions(std::span<std::uint8_t> state, std::size_t wram,
                         const RegionBytes& regions) {
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        std::copy(regions[r].begin(), regions[r].end(),
                  state.subspan(wram + kRegions[r].wramOffset).begin());
    }
}

}  // namespace tessaril::containers
