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

// What the WebAssembly build (Emscripten, its tests under Node) has not, for
// the tests that need it to skip there with the reason.
inline constexpr const char* kNoThreadsInWebAssembly =
    "the WebAssembly build has no threads to start another save on";
inline constexpr const char* kNoLocksInWebAssembly =
    "Emscripten's flock() locks nothing (one process, one thread), so a file being written "
    "looks like one left behind";
inline constexpr const char* kSecondsInWebAssembly =
    "Emscripten keeps a file's times in whole seconds";

}  // namespace tessaril::fixture

// Skips the test in the WebAssembly build, saying why (one of the reasons above).
#ifdef __EMSCRIPTEN__
#define TESSARIL_SKIP_IN_WEBASSEMBLY(reason) GTEST_SKIP() << (reason)
#else
#define TESSARIL_SKIP_IN_WEBASSEMBLY(reason) static_cast<void>(0)
#endif
