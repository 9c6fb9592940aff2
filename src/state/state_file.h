// Reading and writing the editor's three regions of a save state, whatever
// emulator wrote it. What the file is comes from its content: an original
// ZSNES state is read and written in place, only the 2343 bytes at the fixed
// offsets; a Snes9x or RetroArch state is read whole (at most 32 MiB),
// opened down to its work RAM, and written back whole, compressed and
// wrapped as it came, with every byte outside the regions as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "state/failure.h"
#include "state/file_access.h"
#include "state/state_image.h"

namespace tessaril {

struct LoadedState {
    StateImage image;
    // What the file is, for the player: "ZSNES state (V143)", "Snes9x state,
    // gzip", "RetroArch state (RZIP, RASTATE)", ...
    std::string kind;

    friend bool operator==(const LoadedState&, const LoadedState&) = default;
};

// Reads the names block, the records and the money of the file. The file is
// opened for reading only and never created. Throws UnsupportedStateError
// for a file the editor cannot edit, StateFileError (naming the file and the
// system's reason) when it cannot be read; nothing is changed either way.
LoadedState LoadState(const std::filesystem::path& path);

// Writes the names and records of image and the money read from moneyText
// into the existing file, and returns the state read back from it. A ZSNES
// state is written in place: names and records through one handle, the
// money through another, each flushed to disk. Any other state is rebuilt
// and replaces the file all or nothing. The file is recognised again first:
// one that is no longer a state the editor can edit throws
// UnsupportedStateError and is left as it is. Throws StateFileError (the
// file is never created) or std::out_of_range when moneyText is outside
// 0..16777215 (nothing is written then).
LoadedState SaveState(const std::filesystem::path& path, const StateImage& image,
                      std::string_view moneyText);

// Writes value (rounded half to even, 0..16777215) as three little-endian
// bytes at offset, through a handle of its own, flushed to disk.
void WriteMoney(std::uint32_t offset, double value, const std::filesystem::path& path);

}  // namespace tessaril
