#include "state/file_safety.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace tessaril {
namespace {

using file_access::File;

// Reads and copies go in pieces of this size: a few calls for a real state,
// and a bounded buffer whatever the file holds.
constexpr std::size_t kChunk = 256 * 1024;

}  // namespace

std::uint32_t Crc32(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    uLong value = crc;
    // zlib takes at most a uInt at a time.
    while (!bytes.empty()) {
        const std::size_t piece = std::min<std::size_t>(bytes.size(), 1u << 30);
        value = ::crc32(value, bytes.data(), static_cast<uInt>(piece));
        bytes = bytes.subspan(piece);
    }
    return static_cast<std::uint32_t>(value);
}

namespace {

// The work on a temporary file, reported under the name the user knows:
// the temporary name is gone by the time anyone reads the message.
template <typename Work>
void OnTemporary(const std::filesystem::path& temporary, const std::filesystem::path& shownAs,
                 Work&& work) {
    try {
        work();
    } catch (const StateFileError& error) {
        file_access::RemoveQuietly(temporary);
        if (error.path() == temporary) {
            throw StateFileError(shownAs, error.action(), error.reason());
        }
        throw;
    } catch (...) {
        file_access::RemoveQuietly(temporary);
        throw;
    }
}

}  // namespace

std::optional<FileStamp> TakeStamp(const std::filesystem::path& file) {
    if (file_access::Status(file).type == file_access::FileType::Missing) {
        return std::nullopt;
    }
    File handle = File::Open(file, File::Mode::Read);
    const file_access::FileStatus& status = handle.StatusAtOpen();
    FileStamp stamp;
    stamp.size = status.size;
    stamp.modifiedNs = status.modifiedNs;
    stamp.contentCrc = static_cast<std::uint32_t>(::crc32(0L, Z_NULL, 0));
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max<std::uint64_t>(status.size, 1), kChunk)));
    std::uint64_t offset = 0;
    for (;;) {
        const std::size_t got = handle.ReadAt(offset, buffer);
        stamp.contentCrc = Crc32(stamp.contentCrc, std::span(buffer).first(got));
        offset += got;
        if (got < buffer.size()) {
            break;
        }
    }
    handle.Close();
    return stamp;
}

std::filesystem::path BackupPathOf(const std::filesystem::path& state) {
    std::filesystem::path backup = state;
    backup += ".bak";
    return backup;
}

void MakeBackup(const std::filesystem::path& state) {
    const std::filesystem::path backup = BackupPathOf(state);
    File source = File::Open(state, File::Mode::Read);
    File copy = file_access::CreateTemporaryBeside(backup);
    const std::filesystem::path temporary = copy.path();
    OnTemporary(temporary, backup, [&] {
        std::vector<std::uint8_t> buffer(kChunk);
        std::uint64_t offset = 0;
        for (;;) {
            const std::size_t got = source.ReadAt(offset, buffer);
            copy.WriteAt(offset, std::span(buffer).first(got));
            offset += got;
            if (got < buffer.size()) {
                break;
            }
        }
        copy.CopyPermissionsFrom(source);
        copy.Flush();
        copy.Close();
        source.Close();
        file_access::Replace(temporary, backup);
    });
}

void WriteCopy(const std::filesystem::path& copy, std::span<const std::uint8_t> bytes,
               const File& permissionsOf) {
    File file = file_access::CreateTemporaryBeside(copy);
    const std::filesystem::path temporary = file.path();
    OnTemporary(temporary, copy, [&] {
        file.WriteAt(0, bytes);
        file.CopyPermissionsFrom(permissionsOf);
        file.Flush();
        file.Close();
        file_access::Replace(temporary, copy);
    });
}

void ReplaceContents(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // A state reached through a symbolic link is replaced where it lives;
    // the link stays a link.
    const std::filesystem::path file = file_access::FinalPath(target);
    try {
        // Opening the file for writing first proves it is there, a file, and
        // one this user may change (a read-only state is refused as an
        // in-place write would refuse it), and gives the permissions the
        // new content keeps.
        File original = File::Open(file, File::Mode::Update);
        File replacement = file_access::CreateTemporaryBeside(file);
        const std::filesystem::path temporary = replacement.path();
        OnTemporary(temporary, target, [&] {
            replacement.WriteAt(0, bytes);
            replacement.CopyPermissionsFrom(original);
            replacement.Flush();
            replacement.Close();
            original.Close();
            file_access::Replace(temporary, file);
        });
    } catch (const StateFileError& error) {
        if (error.path() == file && file != target) {
            throw StateFileError(target, error.action(), error.reason());
        }
        throw;
    }
}

}  // namespace tessaril
