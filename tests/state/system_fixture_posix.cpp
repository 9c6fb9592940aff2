/*
 * Makes the POSIX fixtures: a named pipe, kept only when the system really made one, and a
 * symbolic link; each returns false instead of failing.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "system_fixture.h"

namespace tessaril::fixture {

bool MakeFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0600) != 0) {
        return false;
    }
    // Emscripten's file system on Node makes a plain file instead.
    struct stat st {};
    // Anything here but a real FIFO is unlinked before returning false, so no plain file stays at
    // the path.
    if (::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
        return true;
    }
    ::unlink(path.c_str());
    return false;
}

bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    return !error;
}

}  // namespace tessaril::fixture
