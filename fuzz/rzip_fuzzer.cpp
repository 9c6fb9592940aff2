// RZIP version 1: a refusal, or content no larger than the header declares
// (and the cap), which packs again with the same chunk size into a file that
// unpacks to the same content. Read in part, as a kept copy's party is (the
// chunks inflated only as far as asked, the file read at positions), an
// accepted file gives the same bytes at any place.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "state/containers/byte_source.h"
#include "state/containers/recognise.h"
#include "state/containers/retroarch.h"

using namespace tessaril::containers;
using tessaril::fuzz::Check;
using tessaril::fuzz::OwnFinding;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RzipContent content;
    try {
        content = UnpackRzip({data, size});
    } catch (const Refused& refused) {
        Check(OwnFinding(refused.finding(), "rzip-"));
        return 0;
    }
    Check(content.bytes.size() <= kMaxStateBytes);
    Check(content.chunkSize > 0 && content.chunkSize <= kMaxStateBytes);
    const RzipContent again = UnpackRzip(PackRzip(content.bytes, content.chunkSize));
    Check(again.bytes == content.bytes && again.chunkSize == content.chunkSize);

    const std::span<const std::uint8_t> bytes(data, size);
    PositionalSource file(
        [bytes](std::uint64_t offset, std::span<std::uint8_t> out) {
            SpanSource held(bytes);
            return held.ReadAt(offset, out);
        },
        size);
    RzipSource lazy(file);
    Check(lazy.Size() == content.bytes.size() && lazy.ChunkSize() == content.chunkSize);
    // Two places the file's last bytes choose, the later one first.
    const std::size_t total = content.bytes.size();
    for (const std::size_t at :
         {total - std::min<std::size_t>(total, data[size - 1] * 97u), total / 3}) {
        std::vector<std::uint8_t> piece(std::min<std::size_t>(300, total - at));
        Check(lazy.ReadAt(at, piece) == piece.size());
        Check(std::equal(piece.begin(), piece.end(),
                         content.bytes.begin() + static_cast<std::ptrdiff_t>(at)));
    }
    return 0;
}
