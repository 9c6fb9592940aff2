// RZIP version 1: a refusal, or content no larger than the header declares
// (and the cap), which packs again with the same chunk size into a file that
// unpacks to the same content.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "state/containers/recognise.h"
#include "state/containers/retroarch.h"

using namespace tessaril::containers;
using tessaril::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RzipContent content;
    try {
        content = UnpackRzip({data, size});
    } catch (const Refused& refused) {
        Check(*refused.what() != '\0');
        return 0;
    }
    Check(content.bytes.size() <= kMaxStateBytes);
    Check(content.chunkSize > 0 && content.chunkSize <= kMaxStateBytes);
    const RzipContent again = UnpackRzip(PackRzip(content.bytes, content.chunkSize));
    Check(again.bytes == content.bytes && again.chunkSize == content.chunkSize);
    return 0;
}
