// What was found in a file the editor cannot edit, as facts: which finding,
// and the numbers and bytes it rests on. The window (ui/messages.h) and the
// page (web/words.js) word it; the core says no sentence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaril {

// Each kind names the facts it sets; the others stay zero or empty.
//   value:    the number found (a size, a length, a version)
//   expected: the number the editor reads, or the most it allows
//   at:       a position in the data, in bytes
//   chunk:    an RZIP chunk's number, from 1
//   bytes:    what the data holds there, as it holds it
//   zlib:     zlib's own words on damaged compressed data
enum class FindingKind : std::uint8_t {
    // Told from the first bytes and the size.
    Empty,
    ZsnesMovie,
    RzipVersion,             // value: the version
    BsnesCutShort,           // "BST1" and less than a version
    BsnesSerializerVersion,  // value: the version; expected: bsnes-mercury's
    BsnesOtherLayout,        // a size or a version text where the version is
    Mesen,
    ZipArchive,
    AllBytesSame,      // value: the size; bytes: the one byte it is made of
    TextFile,          // bytes: its first bytes (up to 24)
    NotAState,         // bytes: its first bytes (up to 8)
    TooLarge,          // value: the size; expected: the largest the editor reads
    ZsnesOtherLayout,  // value: the size
    ZsnesBeforeV060,   // value: the version byte
    NoLongerZsnes,     // a ZSNES state at its load, something else at its save
    // One layer inside another that never holds it.
    CompressedTwice,
    RastateInRastate,
    Snes9xNested,
    ZsnesWrapped,
    BsnesMercuryInGzip,
    // A Snes9x snapshot's header and blocks.
    Snes9xHeaderDamaged,
    Snes9xNoBlockHeader,        // at: where a block header should be
    Snes9xBlockWithoutLength,   // bytes: the block's name
    Snes9xBlockHeaderCutShort,  // at: where the block header starts
    Snes9xBlockRunsPast,        // bytes: the block's name; value: its length
    Snes9xRamSize,              // value: the RAM block's length; expected: the work RAM's
    Snes9xNoRam,
    // gzip.
    GzipDamaged,  // zlib
    GzipCutShort,
    GzipTooLarge,       // expected: the most it may hold
    GzipTrailingBytes,  // value: how many
    // RZIP.
    RzipHeaderDamaged,
    RzipChunkSize,       // value: the chunk size
    RzipTooLarge,        // value: the size it declares; expected: the largest
    RzipTrailingBytes,   // value: how many
    RzipChunkMissing,    // chunk
    RzipChunkRunsPast,   // chunk; value: its length
    RzipChunkNotFilled,  // chunk; value: its length
    RzipChunkCutShort,   // chunk
    RzipChunkTooLarge,   // chunk; expected: the most it may hold
    RzipChunkDamaged,    // chunk; zlib
    // RASTATE.
    RastateCutShort,
    RastateVersion,  // value: the version
    RastateBlockHeaderCutShort,
    RastateBlockRunsPast,  // bytes: the block's id; value: its size
    RastateNoMem,
    // A bsnes-mercury core's state.
    BsnesMercuryCutShort,  // value: the size
    BsnesMercuryHeaderDamaged,
    BsnesMercuryUnknownProfile,   // bytes: the profile field without its padding
    BsnesMercuryProfileCutShort,  // bytes: the profile; value: the size; expected: the least
    BsnesMercuryOddSize,          // bytes: the profile; value: the bytes beyond the least
};

inline constexpr std::size_t kFindingKindCount =
    static_cast<std::size_t>(FindingKind::BsnesMercuryOddSize) + 1;

// The layer a finding was made in, when the file is wrapped: what was found
// is what that layer holds.
enum class FoundIn : std::uint8_t { File, Gzip, Rzip, Rastate };

struct Finding {
    FindingKind kind = FindingKind::NotAState;
    FoundIn in = FoundIn::File;
    std::uint64_t value = 0;
    std::uint64_t expected = 0;
    std::uint64_t at = 0;
    std::uint64_t chunk = 0;
    std::vector<std::uint8_t> bytes = {};
    std::string zlib = {};

    friend bool operator==(const Finding&, const Finding&) = default;
};

// A stable name of each kind, for the page and for logs: "all-bytes-same".
std::string_view FindingName(FindingKind kind);
// "" for FoundIn::File, else "gzip", "rzip" or "rastate".
std::string_view FoundInName(FoundIn in);

}  // namespace tessaril
