// Synthetic save states for tests and benchmarks: a realistic header, seeded
// random bytes everywhere else, and the field values each test chooses, so
// that no test depends on a real save or on another test's data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "state/state_image.h"

namespace tessaril::fixture {

using Bytes = std::vector<std::uint8_t>;

// A state of the emulator's current version is this long and starts so.
inline constexpr std::size_t kRealisticSize = 275291;
inline constexpr std::string_view kHeader{"ZSNES Save State File V143\x1A\x8F", 28};

// The same bytes for the same seed on every run and machine.
Bytes RandomBytes(std::size_t size, std::uint32_t seed);

// An image full of seeded random bytes (names and whole records), so that
// tests see whether bytes they did not touch survive.
StateImage RandomImage(std::uint32_t seed);

class StateBuilder {
public:
    // The header (cut to size), then random bytes up to size.
    explicit StateBuilder(std::uint32_t seed, std::size_t size = kRealisticSize);

    StateBuilder& Name(int slot, const NameField& field);  // slot 1..3
    StateBuilder& Set(int slot, Field field, std::int32_t value);
    StateBuilder& Record(int slot, const CharRecord& record);  // all 768 bytes
    StateBuilder& MoneyBytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2);
    StateBuilder& Money(std::uint32_t value);  // 0..16777215

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes::iterator RecordAt(int slot);

    Bytes bytes_;
};

// A fresh directory of its own, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadFile(const std::filesystem::path& path);

// The regions a state file holds now, as the editor opens it (throws what
// opening it throws).
StateImage ImageIn(const std::filesystem::path& path);

}  // namespace tessaril::fixture
