// The whole chain on any file: gzip, RZIP, RASTATE and the snapshot inside.
// A refusal, or a state whose work RAM lies inside the decompressed bytes and
// which, put back together, opens again to the same bytes, place and kind.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "state/containers/container.h"
#include "state/containers/recognise.h"
#include "state/state_image.h"

using namespace tessaril::containers;
using tessaril::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Unwrapped state;
    try {
        state = Unwrap(std::vector<std::uint8_t>(data, data + size));
    } catch (const Refused& refused) {
        Check(*refused.what() != '\0');
        return 0;
    }
    Check(state.plain.size() <= kMaxStateBytes);
    Check(state.wramOffset <= state.plain.size() &&
          state.plain.size() - state.wramOffset >= tessaril::kWramSize);
    Check(!state.kind.empty());
    const Unwrapped again = Unwrap(Rewrap(state));
    Check(again.plain == state.plain && again.wramOffset == state.wramOffset &&
          again.kind == state.kind && again.compression == state.compression);
    return 0;
}
