// The parts of file access that are the same on every system: the error
// type and the test seam's state. The system calls live in
// file_access_posix.cpp and file_access_windows.cpp.
#include "state/file_access.h"

#include <algorithm>
#include <utility>

#include "state/file_access_seam.h"

namespace tessaril {
namespace {

// A path's bytes as UTF-8 text for a message, whatever the system's own
// encoding of names.
std::string DisplayName(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

}  // namespace

StateFileError::StateFileError(std::filesystem::path path, std::string action, std::string reason)
    : std::runtime_error("Cannot " + action + " \"" + DisplayName(path) + "\": " + reason),
      path_(std::move(path)),
      action_(std::move(action)),
      reason_(std::move(reason)) {}

namespace file_access {

std::filesystem::path FinalPath(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) || error) {
        return path;
    }
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved;
}

namespace {

// The editor runs on one thread, and so do the tests that set these.
testing::Fault activeFault = testing::Fault::None;
std::uint64_t diskFullBudget = 0;
testing::CallCounts counts;

}  // namespace

namespace testing {

void InjectFault(Fault fault, std::uint64_t after) {
    activeFault = fault;
    diskFullBudget = after;
}

void ClearFaults() {
    InjectFault(Fault::None);
}

CallCounts Counts() {
    return counts;
}

void ResetCounts() {
    counts = CallCounts{};
}

}  // namespace testing

namespace seam {

void Count(Call call) {
    switch (call) {
        case Call::Open:
            ++counts.opens;
            break;
        case Call::Status:
            ++counts.statuses;
            break;
        case Call::Read:
            ++counts.reads;
            break;
        case Call::Write:
            ++counts.writes;
            break;
        case Call::Flush:
            ++counts.flushes;
            break;
        case Call::Close:
            ++counts.closes;
            break;
        case Call::Rename:
            ++counts.renames;
            break;
    }
}

void CountBytes(Call call, std::uint64_t bytes) {
    if (call == Call::Read) {
        counts.bytesRead += bytes;
    } else if (call == Call::Write) {
        counts.bytesWritten += bytes;
    }
}

std::uint64_t WriteAllowance(std::uint64_t size) {
    if (activeFault != testing::Fault::DiskFull) {
        return size;
    }
    const std::uint64_t allowed = std::min(size, diskFullBudget);
    diskFullBudget -= allowed;
    return allowed;
}

bool Fails(testing::Fault fault) {
    return fault != testing::Fault::None && activeFault == fault;
}

}  // namespace seam
}  // namespace file_access
}  // namespace tessaril
