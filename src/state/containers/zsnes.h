// An original-layout ZSNES state (0.60 to 1.51): no compression, the work
// RAM at a fixed file offset, told apart from other layouts by its header,
// version byte and size.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "state/containers/recognise.h"
#include "state/containers/regions.h"
#include "state/file_access.h"

namespace tessaril::containers {

inline constexpr std::size_t kZsnesHeaderSize = 28;

// Recognises a ZSNES header: nullopt when head does not start with ZSNES's
// header text, else the detection (the state, or a refusal naming the
// layout or version found). Needs the first 28 bytes, and the file's size,
// which it asks for only after a ZSNES header.
std::optional<Detection> RecogniseZsnes(std::span<const std::uint8_t> head,
                                        const std::function<std::uint64_t()>& size);

// Whether an original-layout state of this header version (6 or 143) can
// be size bytes long: the fixed blocks, sound state or not, SRAM (V143),
// thumbnail or not.
bool ZsnesSizeFits(int version, std::uint64_t size);

// The regions of an original-layout state, read in place at the fixed file
// offsets: two reads, whatever the file's size.
RegionBytes ReadZsnesRegions(file_access::File& file);

// Writes the names block and the records in place: two writes. The money
// is written through a handle of its own, after these.
void WriteZsnesNamesAndRecords(file_access::File& file, const RegionBytes& regions);

}  // namespace tessaril::containers
