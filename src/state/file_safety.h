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

// Writes bytes as the file copy: into a new file beside it, given the
// permissions of permissionsOf, flushed to disk, then renamed over whatever
// stands at copy's name (a read-only file or a symbolic link is replaced,
// not followed). All or nothing: on any failure no temporary file is left
// and what stood at copy's name stays as it was. Throws StateFileError
// naming the step that failed, copy (also for a failure on the new file,
// whose name is gone by the time anyone reads it) or its folder when the
// folder cannot take a new file, and the system's reason.
void WriteCopy(const std::filesystem::path& copy, std::span<const std::uint8_t> bytes,
               const file_access::File& permissionsOf);

// Where the backup of a state goes: "<state>.bak" beside it.
std::filesystem::path BackupPathOf(const std::filesystem::path& state);

}  // namespace tessaril
