// Keeping a state safe while it is saved: seeing whether the file changed
// since the editor last read or wrote it, a backup that is whole or absent,
// and replacing a file's whole content all or nothing. The window asks the
// questions; the decisions and the file work are here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "state/file_access.h"

namespace tessaril {

// What a file looked like when we last read or wrote it. The content's
// checksum catches a replacement of the same size with the same time.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;   // nanoseconds since 1970
    std::uint32_t contentCrc = 0;  // zlib crc32 of the whole content
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file now; nullopt when nothing is there. Throws
// StateFileError when the file is there but cannot be read.
std::optional<FileStamp> TakeStamp(const std::filesystem::path& file);

// crc continued over bytes (zlib's crc32; start from 0).
std::uint32_t Crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes);

// Writes bytes as the file copy: into a new file beside it, given the
// permissions of permissionsOf, flushed to disk, then renamed over whatever
// stands at copy's name. All or nothing, like MakeBackup, whose errors it
// shares (a failure on the new file is reported under copy's name).
void WriteCopy(const std::filesystem::path& copy, std::span<const std::uint8_t> bytes,
               const file_access::File& permissionsOf);

// Where the backup of a state goes: "<state>.bak" beside it.
std::filesystem::path BackupPathOf(const std::filesystem::path& state);

// Copies the state to BackupPathOf(state): into a new file beside it,
// flushed to disk, then renamed over whatever stands at the backup's name (a
// read-only file or a symbolic link is replaced, not followed). All or
// nothing: on any failure no temporary file is left and an older backup
// stays as it was. Throws StateFileError naming the step that failed, the
// file of that step (the state for reading it, the backup for the rest, the
// folder when it cannot take a new file) and the system's reason.
void MakeBackup(const std::filesystem::path& state);

// Replaces the content of the existing file target, which this user may
// write, with bytes: a new file beside it, written, flushed to disk, given
// target's permissions, then renamed over it (over the file a symbolic link
// leads to, when target is one). All or nothing: on any failure target is as it was and
// no temporary file is left. Throws StateFileError naming target, or its
// folder when the folder cannot take a new file.
void ReplaceContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace tessaril
