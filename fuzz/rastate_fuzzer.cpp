// The block walk of a RASTATE container: a refusal, or a MEM payload that
// lies wholly inside the data, behind an 8-byte block header naming it. The
// walk that stops at the MEM block (a kept copy's party read) finds the
// same payload whenever the whole walk accepts.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "state/containers/byte_source.h"
#include "state/containers/recognise.h"
#include "state/containers/retroarch.h"

using namespace tessaril::containers;
using tessaril::fuzz::Check;
using tessaril::fuzz::OwnFinding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SpanSource source({data, size});
    Span partyMem{0, 0};
    try {
        partyMem = FindRastateCore(source, Reach::Party);
    } catch (const Refused& refused) {
        Check(OwnFinding(refused.finding(), "rastate-"));
    }
    try {
        const Span mem = FindRastateCore({data, size});
        Check(partyMem.offset == mem.offset && partyMem.size == mem.size);
        Check(mem.offset >= 16 && mem.offset <= size && mem.size <= size - mem.offset);
        Check(std::memcmp(data + mem.offset - 8, "MEM ", 4) == 0);
    } catch (const Refused& refused) {
        Check(OwnFinding(refused.finding(), "rastate-"));
    }
    return 0;
}
