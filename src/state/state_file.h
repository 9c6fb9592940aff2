// Reading and writing the editor's three regions of a save state in place.
// Only the 2343 bytes at the fixed offsets are read or written; the rest of
// the file is never touched, whatever its size.
#pragma once

#include <filesystem>
#include <string_view>

#include "state/file_access.h"
#include "state/state_image.h"

namespace tessaril {

// Reads the names block, the records and the money of the file. The file is
// opened for reading only and never created; bytes past its end read as
// zero. Throws StateFileError (what() names the file and the system's
// reason), leaving nothing half-read behind.
StateImage LoadState(const std::filesystem::path& path);

// Writes the names and records of image into the existing file, then the
// money read from moneyText, each through its own handle flushed to disk
// before it is closed, and returns the state read back from the file.
// A file shorter than the regions is lengthened with zero bytes; a longer
// one keeps its length. Throws StateFileError (the file is never created)
// or std::out_of_range when moneyText is outside 0..16777215 (nothing is
// written then).
StateImage SaveState(const std::filesystem::path& path, const StateImage& image,
                     std::string_view moneyText);

// Writes value (rounded half to even, 0..16777215) as three little-endian
// bytes at offset, through a handle of its own, flushed to disk.
void WriteMoney(std::uint32_t offset, double value, const std::filesystem::path& path);

}  // namespace tessaril
