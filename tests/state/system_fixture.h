// Fixtures that not every system can make. Each returns false where the
// system has no such thing, so that the test can skip that case.
#pragma once

#include <filesystem>

namespace tessaril::fixture {

// A named pipe at path.
bool MakeFifo(const std::filesystem::path& path);

// A symbolic link at link pointing to target (Windows allows them only with
// a privilege).
bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link);

}  // namespace tessaril::fixture
