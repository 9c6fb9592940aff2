// The block walk of a Snes9x snapshot: a refusal, or a RAM block of exactly
// the work RAM's size that lies wholly inside the data, behind its header.
// The walk that stops at the RAM block (a kept copy's party read) finds the
// same block whenever the whole walk accepts, and refuses only what the
// whole walk refuses.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz_check.h"
#include "state/containers/byte_source.h"
#include "state/containers/recognise.h"
#include "state/containers/snes9x.h"
#include "state/state_image.h"

using tessaril::fuzz::Check;
using tessaril::fuzz::OwnFinding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tessaril::containers;
    SpanSource source({data, size});
    std::size_t partyWram = 0;
    try {
        partyWram = FindSnapshotWram(source, Reach::Party);
    } catch (const Refused& refused) {
        Check(OwnFinding(refused.finding(), "snes9x-"));
    }
    try {
        const std::size_t wram = FindSnapshotWram({data, size});
        Check(partyWram == wram);
        Check(wram >= 14 + 11 && wram <= size && size - wram >= tessaril::kWramSize);
        const std::string_view header(reinterpret_cast<const char*>(data) + wram - 11, 11);
        Check(header == "RAM:131072:" || header.substr(0, 6) == "RAM:--");
    } catch (const Refused& refused) {
        Check(OwnFinding(refused.finding(), "snes9x-"));
    }
    return 0;
}
