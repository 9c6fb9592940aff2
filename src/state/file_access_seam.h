// What the per-system implementations of file_access share: the counting of
// calls and the injected faults of the test seam. Only file_access_*.cpp
// include this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/file_access.h"

namespace tessaril::file_access::seam {

enum class Call { Open, Status, Read, Write, Flush, Close, Rename };

// Counts one system call of this kind.
void Count(Call call);
// Counts the bytes a read or write call moved.
void CountBytes(Call call, std::uint64_t bytes);

// How many of the size bytes a write may still put on the disk before an
// injected DiskFull stops it (all of them when none is set); takes them from
// the fault's budget. A write given fewer than it asked for writes those,
// then fails with the system's "disk full".
std::uint64_t WriteAllowance(std::uint64_t size);

// Removes the file at name when it is a regular file that nobody holds
// open for writing as a temporary (file_access_*.cpp, per system).
void RemoveIfAbandoned(const std::filesystem::path& name) noexcept;

// Runs the test's hook, if one is set, just before a rename.
void BeforeRename();

// Runs the test's hook, if one is set, at the start of a file's flush.
void BeforeFlush(const std::filesystem::path& path);

// Runs the test's hook, if one is set, as a save starts to wait for its turn.
void WaitingForTurn();

// Whether the step this fault stands for (FlushFails, RenameFails,
// CreateFails) must fail now.
bool Fails(testing::Fault fault);

}  // namespace tessaril::file_access::seam
