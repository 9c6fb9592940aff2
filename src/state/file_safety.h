// Keeping a state safe while it is saved: what a file looked like when it
// was last read or written, so that a change is seen, and a copy that is
// whole or absent. The open state decides when to use them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "state/file_access.h"

namespace tessaril {

// What a file looked like when we last read or wrote it. The content's
// checksum catches a replacement of the same size with the same time.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // nanoseconds since 1970
    // zlib crc32 of the content: of the whole file, or of what the editor
    // reads of a ZSNES state (its header and the regions)
    std::uint32_t contentCrc = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// crc continued over bytes (zlib's crc32; start from 0).
std::uint32_t Crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes);

// Writes bytes as a new file copy, a copy of state beside it: into one of
// state's temporary files, given the permissions and the modification time
// of source (the version copied, opened), flushed to disk, then given
// copy's name only if nothing stands there: a version kept is never
// replaced. False when something took copy's name meanwhile
// (nothing is left behind then). All or nothing: on any failure no
// temporary file is left. Throws StateFileError naming the step that
// failed, copy (also for a failure on the temporary file, whose name is gone
// by the time anyone reads it) or its folder when the folder cannot take a
// new file, and the system's reason.
bool WriteNewCopy(const std::filesystem::path& copy, std::span<const std::uint8_t> bytes,
                  const file_access::File& source, const std::filesystem::path& state);

// How many numbered copies a state may have: "<state>.bak2" to
// "<state>.bak99". When every one is taken a save says so and asks, rather
// than replace one.
inline constexpr int kLastNumberedCopy = 99;

// Where the backup of a state goes: "<state>.bak" beside it.
std::filesystem::path BackupPathOf(const std::filesystem::path& state);

}  // namespace tessaril
