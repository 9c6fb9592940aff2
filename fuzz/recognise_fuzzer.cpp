// Recognition of any bytes: one verdict, with a finding exactly when the
// file is refused, and the same verdict from the first bytes and the size as
// from the whole data (loading a ZSNES state reads only its header), and
// from the data read through a source (which reads past the first bytes
// only for the recognisers that need it).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "state/containers/byte_source.h"
#include "state/containers/recognise.h"
#include "state/containers/zsnes.h"

using namespace tessaril::containers;
using tessaril::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const Detection whole = Recognise(bytes, size);
    Check((whole.kind == Kind::Refused) == whole.refusal.has_value());
    Check(whole.kind <= Kind::BsnesMercury);
    SpanSource source(bytes);
    Check(Recognise(source) == whole);

    const Detection header = Recognise(bytes.first(std::min(size, kZsnesHeaderSize)), size);
    Check((header.kind == Kind::Zsnes) == (whole.kind == Kind::Zsnes));
    Check(header.kind != Kind::Zsnes || ZsnesSizeFits(header.variant, size));

    // Only "every byte is zero / 0xFF" needs more than the first bytes.
    const bool allTheSame =
        whole.refusal && whole.refusal->kind == tessaril::FindingKind::AllBytesSame;
    if (size > kHeadSize && !allTheSame) {
        Check(Recognise(bytes.first(kHeadSize), size) == whole);
    }
    return 0;
}
