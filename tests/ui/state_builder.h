// Builds small synthetic state files for the window tests: the emulator's
// header, seeded random bytes everywhere else, and chosen values in the
// editor's regions.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "state/state_image.h"

namespace tessaril::testing {

inline constexpr std::uint32_t kRealisticStateSize = 275291;

// A state image with random bytes in every record and name, so that tests
// see whether untouched bytes survive.
StateImage RandomImage(std::uint32_t seed);

// Writes a file of size bytes holding image and the money bytes at their
// offsets (the header and random bytes everywhere else).
void WriteStateFile(const QString& path, const StateImage& image, std::uint32_t money,
                    std::uint32_t size = kRealisticStateSize, std::uint32_t seed = 1);

std::string ReadAll(const QString& path);

// Random bytes everywhere, but every shown field in range and in the form
// the rules write, so that showing a character changes nothing. The three
// characters are Aria, Bram and Cato with Str 10, 21 and 31.
StateImage CanonicalImage();

// Sets several fields of one record at once.
void SetFields(CharRecord& record, std::initializer_list<std::pair<Field, std::int32_t>> values);

}  // namespace tessaril::testing
