// The header of a bsnes-mercury core's state: a refusal, or work RAM that
// lies wholly inside the state, past its header and SRAM, for one of the
// three profiles. Real states are 290 to 520 KB, most of it bytes the parser
// never reads; so the input's first three bytes give the state's length (up
// to 1 MiB) and the rest are its first bytes, zero after them. Small inputs
// reach every size a state can have.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "state/containers/bsnes_mercury.h"
#include "state/containers/recognise.h"
#include "state/state_image.h"

using namespace tessaril::containers;
using tessaril::fuzz::Check;
using tessaril::fuzz::OwnFinding;

namespace {

constexpr std::size_t kLongest = std::size_t{1} << 20;

// One zero buffer for every run: allocating a state's length each time would
// cost more than the parse. What lies past the state is poisoned, so that
// AddressSanitizer still reports a read beyond it.
std::vector<std::uint8_t>& Buffer() {
    static std::vector<std::uint8_t> buffer(kLongest, 0);
    return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    std::vector<std::uint8_t>& buffer = Buffer();
    const std::size_t declared = (data[0] | (data[1] << 8) | (data[2] << 16)) & (kLongest - 1);
    const std::size_t written = std::min(size - 3, kLongest);
    const std::size_t length = std::max(declared, written);
    std::copy_n(data + 3, written, buffer.begin());
    ASAN_POISON_MEMORY_REGION(buffer.data() + length, kLongest - length);
    const std::span<const std::uint8_t> state(buffer.data(), length);
    try {
        const BsnesMercuryCore core = FindBsnesMercuryWram(state);
        Check(core.wramOffset >= 600 + 10315 && core.wramOffset <= state.size() &&
              state.size() - core.wramOffset >= tessaril::kWramSize);
        Check(core.profile == "Performance" || core.profile == "Balanced" ||
              core.profile == "Accuracy");
        Check(std::string_view(reinterpret_cast<const char*>(state.data()), 4) == "BST1");
    } catch (const Refused& refused) {
        Check(OwnFinding(refused.finding(), "bsnes-mercury-"));
    }
    ASAN_UNPOISON_MEMORY_REGION(buffer.data() + length, kLongest - length);
    std::fill_n(buffer.begin(), written, 0);
    return 0;
}
