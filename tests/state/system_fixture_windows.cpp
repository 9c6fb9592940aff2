#include <system_error>

#include "system_fixture.h"

namespace tessaril::fixture {

// Windows has named pipes, but not in the file system's folders.
bool MakeFifo(const std::filesystem::path&) {
    return false;
}

bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::error_code error;
    std::filesystem::create_symlink(target, link, error);
    return !error;
}

}  // namespace tessaril::fixture
