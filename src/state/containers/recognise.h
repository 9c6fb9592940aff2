// What a file is, read from its first bytes and its size, never from its
// name. A chain of small recognisers: the first that says "mine" wins, and
// when none does the last one names what was found, so a refusal can tell
// the player something useful.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "state/containers/byte_source.h"
#include "state/finding.h"

namespace tessaril::containers {

// The largest file, and the largest decompressed state, the editor reads.
// A real state is at most a few MiB (a Snes9x snapshot with its screenshot
// is about 1.2 MiB); the cap keeps hostile input from making the editor
// allocate without end.
inline constexpr std::uint64_t kMaxStateBytes = std::uint64_t{32} << 20;

// How many leading bytes the recognisers look at when they are not given
// the whole file.
inline constexpr std::size_t kHeadSize = 64;

enum class Kind : std::uint8_t {
    Refused,       // not a state this editor edits; Detection::refusal says what it is
    Zsnes,         // an original-layout ZSNES state; variant: 6 (V0.6) or 143 (V143)
    Snapshot,      // a Snes9x snapshot; variant: 1 for "#!s9xsnp:", 0 for the older "#!snes9x:"
    Gzip,          // gzip-compressed content
    Rzip,          // RetroArch's RZIP compression, version 1
    Rastate,       // RetroArch's RASTATE container
    BsnesMercury,  // the state of RetroArch's bsnes-mercury cores (serializer version 27)
};

struct Detection {
    Kind kind = Kind::Refused;
    std::uint8_t variant = 0;
    std::optional<Finding> refusal;  // exactly for Kind::Refused: what was found

    friend bool operator==(const Detection&, const Detection&) = default;
};

// Recognises data whose first bytes are head and whose full length is size.
// head holds the whole data when head.size() == size, else at least its
// first kHeadSize bytes; checks that need every byte (all zero, all 0xFF)
// run only on the whole data.
Detection Recognise(std::span<const std::uint8_t> head, std::uint64_t size);

// The same verdict for data read through a source: its first kHeadSize
// bytes, and only when a recogniser needs them its size and every byte.
Detection Recognise(ByteSource& data);

// Thrown by the container parsers for data that is not a state the editor
// can edit: finding() is what was found; what() only names it, for a log.
class Refused : public std::runtime_error {
public:
    explicit Refused(Finding finding);

    const Finding& finding() const { return finding_; }

private:
    Finding finding_;
};

// The finding for a file of size bytes, larger than kMaxStateBytes, refused
// unread.
Finding TooLargeFinding(std::uint64_t size);

}  // namespace tessaril::containers
