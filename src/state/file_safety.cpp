#include "state/file_safety.h"

#include <zlib.h>

#include <algorithm>

namespace tessaril {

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

std::filesystem::path BackupPathOf(const std::filesystem::path& state) {
    std::filesystem::path backup = state;
    backup += ".bak";
    return backup;
}

bool WriteNewCopy(const std::filesystem::path& copy, std::span<const std::uint8_t> bytes,
                  const file_access::File& source, const std::filesystem::path& state) {
    file_access::File file = file_access::CreateTemporaryBeside(state);
    const std::filesystem::path temporary = file.path();
    bool kept = false;
    OnTemporary(temporary, copy, [&] {
        file.WriteAt(0, bytes);
        file.CopyPermissionsFrom(source);
        // When that version was written, not when it was copied: the list of
        // versions shows it.
        file.SetModifiedTime(source.StatusAtOpen().modifiedNs);
        file.Flush();
        kept = file_access::CommitTemporaryAsNew(file, copy);
    });
    if (!kept) {
        file_access::RemoveQuietly(temporary);
    }
    return kept;
}

}  // namespace tessaril
