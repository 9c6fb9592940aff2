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

StateFileError::StateFileError(std::filesystem::path path, std::string action, FileRefusal refusal)
    : StateFileError(std::move(path), std::move(action), std::string(RefusalName(refusal))) {
    refusal_ = refusal;
}

std::string_view RefusalName(FileRefusal refusal) {
    switch (refusal) {
        case FileRefusal::None:
            break;
        case FileRefusal::SymbolicLink:
            return "Is a symbolic link";
        case FileRefusal::NotARegularFile:
            return "Not a regular file";
        case FileRefusal::Folder:
            return "Is a folder";
        case FileRefusal::AnotherSave:
            return "another save of it has not ended";
    }
    return {};
}

namespace file_access {

namespace {

using Text = std::filesystem::path::string_type;
using Char = Text::value_type;

// Set by tests before a save starts, on the thread that starts it; counted
// by one save at a time. (The waiting hook may run on a thread the test
// started after setting it.)
testing::Fault activeFault = testing::Fault::None;
std::uint64_t diskFullBudget = 0;
std::function<void()> beforeRename;
std::function<void(const std::filesystem::path&)> beforeFlush;
std::function<void()> waitingForTurn;
testing::CallCounts counts;

}  // namespace

std::filesystem::path TemporaryName(const std::filesystem::path& state, int slot) {
    Text base = state.filename().native();
    // 200 units leave room for the ending within a folder entry's 255; a cut
    // never splits a UTF-16 pair.
    if (base.size() > 200) {
        const bool splitsPair =
            sizeof(Char) == 2 && base[199] >= Char(0xD800) && base[199] <= Char(0xDBFF);
        base.resize(splitsPair ? 199 : 200);
    }
    std::string ending = ".tessaril-" + std::to_string(slot) + ".tmp";
    base.append(ending.begin(), ending.end());
    const std::filesystem::path folder = state.parent_path();
    return folder.empty() ? std::filesystem::path(base) : folder / base;
}

bool IsTemporaryOf(const std::filesystem::path& name, const std::filesystem::path& state) {
    for (int slot = 1; slot <= kTemporarySlots; ++slot) {
        if (name.filename() == TemporaryName(state, slot).filename()) {
            return true;
        }
    }
    return false;
}

void RemoveLeftTemporaries(const std::filesystem::path& state) noexcept {
    try {
        for (int slot = 1; slot <= kTemporarySlots; ++slot) {
            seam::RemoveIfAbandoned(TemporaryName(state, slot));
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

void RunBeforeRename(std::function<void()> hook) {
    beforeRename = std::move(hook);
}

void RunBeforeFlush(std::function<void(const std::filesystem::path&)> hook) {
    beforeFlush = std::move(hook);
}

void RunWhileWaitingForTurn(std::function<void()> hook) {
    waitingForTurn = std::move(hook);
}

void ClearFaults() {
    InjectFault(Fault::None);
    beforeRename = nullptr;
    beforeFlush = nullptr;
    waitingForTurn = nullptr;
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

void BeforeRename() {
    if (beforeRename) {
        beforeRename();
    }
}

void BeforeFlush(const std::filesystem::path& path) {
    if (beforeFlush) {
        beforeFlush(path);
    }
}

void WaitingForTurn() {
    if (waitingForTurn) {
        waitingForTurn();
    }
}

bool Fails(testing::Fault fault) {
    return fault != testing::Fault::None && activeFault == fault;
}

}  // namespace seam
}  // namespace file_access
}  // namespace tessaril
