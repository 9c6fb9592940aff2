// The parts of file access that are the same on every system: the error
// type and the test seam's state. The system calls live in
// file_access_posix.cpp and file_access_windows.cpp.
#include "state/file_access.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

namespace {

using Text = std::filesystem::path::string_type;
using Char = Text::value_type;

bool IsDigit(Char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(Char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Consumes word at the front of rest, if it is there.
bool Take(std::basic_string_view<Char>& rest, std::string_view word) {
    if (rest.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (rest[i] != static_cast<Char>(word[i])) {
            return false;
        }
    }
    rest.remove_prefix(word.size());
    return true;
}

// The editor runs on one thread, and so do the tests that set these.
testing::Fault activeFault = testing::Fault::None;
std::uint64_t diskFullBudget = 0;
testing::CallCounts counts;

}  // namespace

bool IsTemporaryOf(const std::filesystem::path& name, const std::filesystem::path& state) {
    const Text own = name.filename().native();
    Text base = state.filename().native();
    // CreateTemporaryBeside cuts a long name to 200 units (199 on Windows
    // rather than split a pair).
    if (base.size() > 200) {
        base.resize(own.compare(0, 200, base, 0, 200) == 0 ? 200 : 199);
    }
    if (base.empty() || own.compare(0, base.size(), base) != 0) {
        return false;
    }
    std::basic_string_view<Char> rest(own);
    rest.remove_prefix(base.size());
    if (Take(rest, ".bak")) {
        while (!rest.empty() && IsDigit(rest.front())) {
            rest.remove_prefix(1);
        }
    }
    if (!Take(rest, ".tessaril-")) {
        return false;
    }
    std::size_t unique = 0;
    while (unique < rest.size() && IsLetterOrDigit(rest[unique])) {
        ++unique;
    }
    rest.remove_prefix(unique);
    return unique >= 6 && unique <= 16 && rest.size() == 4 && Take(rest, ".tmp");
}

void RemoveLeftTemporaries(const std::filesystem::path& state) noexcept {
    try {
        std::error_code error;
        const std::filesystem::path folder =
            state.has_parent_path() ? state.parent_path() : std::filesystem::path(".");
        std::vector<std::filesystem::path> found;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            if (IsTemporaryOf(entry->path(), state) && entry->is_regular_file(error)) {
                found.push_back(entry->path());
            }
        }
        for (const auto& path : found) {
            RemoveQuietly(path);
        }
    } catch (...) {
        // Only tidying: the save goes on.
    }
}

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
