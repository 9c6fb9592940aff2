// A state file's bytes, opened down to the work RAM and put back together
// the same way. Detection (recognise.h) says what each layer is; the layer
// that took a wrapper off is the one that puts it back. The same chain reads
// a kept copy's party without the rest of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "state/containers/byte_source.h"
#include "state/state_image.h"
#include "state/state_kind.h"

namespace tessaril::containers {

enum class Compression : std::uint8_t { None, Gzip, Rzip };

struct Unwrapped {
    Compression compression = Compression::None;
    std::uint32_t rzipChunkSize = 0;  // Compression::Rzip only
    // The state with its compression taken off: frames, blocks, padding and
    // all, exactly as the file holds them.
    std::vector<std::uint8_t> plain;
    // Where the 128 KiB of work RAM start in plain.
    std::size_t wramOffset = 0;
    // What the file is: Snes9x's state in gzip, say.
    StateKind kind;
};

// Opens a whole file's bytes (at most kMaxStateBytes): the recogniser chain
// on the bytes, then on what each wrapper holds, down to the work RAM.
// Throws Refused, naming what was found, for anything the editor cannot edit.
Unwrapped Unwrap(std::vector<std::uint8_t> file);

struct PartyRead {
    StateKind kind;  // as Unwrapped::kind
    RegionBytes regions;
};

// The kind and the regions of a state file, found by the rules a load
// follows (the first bytes and the size, then the chain), reading only as
// far as the regions reach: a state in the file itself by position (its
// headers, each block's header and the regions), a compressed one inflated
// until they end, so that what lies beyond them there is not looked at.
// Throws Refused, with the finding a load gives, for what it refuses on the
// way; a file larger than kMaxStateBytes is refused unread, as at a load.
PartyRead ReadParty(ByteSource& file);

// The regions of data whose work RAM starts at wram; what lies past its end
// reads as zero.
RegionBytes ReadRegions(ByteSource& data, std::uint64_t wram);

// The file bytes of state: plain compressed again as it came (gzip, or RZIP
// with the file's chunk size, at zlib level 6), or plain itself.
std::vector<std::uint8_t> Rewrap(const Unwrapped& state);

// A ZSNES state of this header version (6 or 143).
StateKind ZsnesKind(int version);

}  // namespace tessaril::containers
