// A state file's bytes, opened down to the work RAM and put back together
// the same way. Detection (recognise.h) says what each layer is; the layer
// that took a wrapper off is the one that puts it back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    // What the file is, for the player: "Snes9x state, gzip".
    std::string kind;
};

// Opens a whole file's bytes (at most kMaxStateBytes): the recogniser chain
// on the bytes, then on what each wrapper holds, down to the work RAM.
// Throws Refused, naming what was found, for anything the editor cannot edit.
Unwrapped Unwrap(std::vector<std::uint8_t> file);

// The file bytes of state: plain compressed again as it came (gzip, or RZIP
// with the file's chunk size, at zlib level 6), or plain itself.
std::vector<std::uint8_t> Rewrap(const Unwrapped& state);

// The name of a ZSNES state of this header version, e.g. "ZSNES state (V143)".
std::string ZsnesKind(int version);

}  // namespace tessaril::containers
