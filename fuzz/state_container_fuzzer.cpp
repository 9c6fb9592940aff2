// The whole chain on any file: gzip, RZIP, RASTATE and the snapshot inside.
// A refusal, or a state whose work RAM lies inside the decompressed bytes and
// which, put back together, opens again to the same bytes, place and kind.
// And the party read of a kept copy on the same file, through a file's
// read-ahead: whatever a load opens, it reads with the same kind and party;
// whatever it refuses, a load refuses too; and a file without compression,
// read by position to its end, gets exactly a load's verdict. (Only a
// compressed file may differ: damage beyond the party is not inflated.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "state/containers/byte_source.h"
#include "state/containers/container.h"
#include "state/containers/recognise.h"
#include "state/containers/regions.h"
#include "state/containers/zsnes.h"
#include "state/state_image.h"

using namespace tessaril::containers;
using tessaril::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);

    // A load: refused from the first bytes and the size, else opened whole.
    const Detection first = Recognise(bytes.first(std::min(size, kZsnesHeaderSize)), size);
    std::optional<Unwrapped> state;
    std::optional<tessaril::Finding> finding = first.refusal;
    if (first.kind != Kind::Refused) {
        try {
            state = Unwrap(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        } catch (const Refused& refused) {
            finding = refused.finding();
        }
    }
    Check(state.has_value() != finding.has_value());

    std::optional<PartyRead> party;
    std::optional<tessaril::Finding> partyFinding;
    PositionalSource file(
        [bytes](std::uint64_t offset, std::span<std::uint8_t> out) {
            SpanSource held(bytes);
            return held.ReadAt(offset, out);
        },
        size);
    try {
        party = ReadParty(file);
    } catch (const Refused& refused) {
        partyFinding = refused.finding();
    }
    if (state) {
        Check(party && party->kind == state->kind &&
              party->regions == ReadRegions(state->plain, state->wramOffset));
    } else if (first.kind != Kind::Gzip && first.kind != Kind::Rzip) {
        Check(!party && partyFinding == finding);
    }
    if (!state) {
        return 0;
    }

    Check(state->plain.size() <= kMaxStateBytes);
    Check(state->wramOffset <= state->plain.size() &&
          state->plain.size() - state->wramOffset >= tessaril::kWramSize);
    // The kind names the compression, as the outermost of its layers.
    const std::vector<tessaril::StateLayer>& layers = state->kind.layers;
    const auto outermost = [&](tessaril::StateLayer layer) {
        return !layers.empty() && layers.front() == layer;
    };
    Check((state->compression == Compression::Gzip) == outermost(tessaril::StateLayer::Gzip));
    Check((state->compression == Compression::Rzip) == outermost(tessaril::StateLayer::Rzip));
    const Unwrapped again = Unwrap(Rewrap(*state));
    Check(again.plain == state->plain && again.wramOffset == state->wramOffset &&
          again.kind == state->kind && again.compression == state->compression);
    return 0;
}
