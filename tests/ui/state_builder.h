// State files for the window tests, made with the core tests' fixture: the
// emulator's header, seeded random bytes, and chosen values in the editor's
// regions.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "state/state_image.h"
#include "state_fixture.h"

namespace tessaril::testing {

// Random bytes everywhere, but every shown field in range and in the form
// the rules write, so that showing a character changes nothing. The three
// characters are Aria, Bram and Cato with Str 10, 21 and 31.
StateImage CanonicalImage();

// Writes a realistic state file holding image and money in their regions.
void WriteStateFile(const QString& path, const StateImage& image, std::uint32_t money);
void WriteStateFile(const std::filesystem::path& path, const StateImage& image,
                    std::uint32_t money);

std::string ReadAll(const QString& path);

// Sets several fields of one record at once.
void SetFields(CharRecord& record, std::initializer_list<std::pair<Field, std::int32_t>> values);

}  // namespace tessaril::testing
