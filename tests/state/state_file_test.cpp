/*
 * Checks how loading and saving fail for paths that can't be a state file, and what they leave
 * behind. BadPaths builds paths that fail for any user inside one TempDir. Each operation runs
 * against each path, and the test then compares the folder's Listing and plain.zst's bytes with
 * how they were before. ImageOfBytes computes the expected image straight from file offsets,
 * independently of the program's reader. It lets the read-only test check what a load returns
 * without going through the code under test.
 */
#include "state/state_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "convert/number_text.h"
#include "state/containers/recognise.h"
#include "state_fixture.h"
#include "system_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using fixture::Bytes;
using fixture::RandomImage;
using fixture::ReadFile;
using fixture::StateBuilder;
using fixture::TempDir;
using fixture::WriteFile;

// What a file's bytes load as: whatever lies past the end reads as zero.
StateImage ImageOfBytes(const Bytes& file) {
    // Offsets at or past file.size() give 0 instead of reading out of bounds, so a short file
    // still yields a complete image.
    const auto at = [&](std::size_t offset) -> std::uint8_t {
        return offset < file.size() ? file[offset] : 0;
    };
    // Money starts 0x24 = 36 bytes after the names, right after the three 12-byte name fields.
    constexpr std::size_t kNames = 0x3813;
    constexpr std::size_t kMoney = 0x3837;
    constexpr std::size_t kRecords = 0x1FA05;
    StateImage image;
    for (std::size_t slot = 0; slot < 3; ++slot) {
        for (std::size_t i = 0; i < 12; ++i) {
            image.names[slot][i] = at(kNames + 12 * slot + i);
        }
        for (std::size_t i = 0; i < 0x300; ++i) {
            image.records[slot].bytes[i] = at(kRecords + 0x300 * slot + i);
        }
    }
    // The two bytes are little-endian and cast to int16, so bytes 40 9C give 0x9C40, which wraps
    // to -25536; with a high byte of 0, Money() reads that as 40000.
    image.moneyLow = static_cast<std::int16_t>(at(kMoney) | (at(kMoney + 1) << 8));
    image.moneyHigh = at(kMoney + 2);
    return image;
}

// --- Files that cannot be loaded or saved -----------------------------------

struct BadPath {
    const char* what;
    fs::path path;
    std::optional<std::errc> error;  // the failure the system gives, where it does not vary
};

// Paths that fail for every user, root included.
std::vector<BadPath> BadPaths(const TempDir& dir) {
    // These must exist before the list is built, because the directory case and the path under a
    // regular file both depend on them.
    WriteFile(dir / "plain.zst", StateBuilder(61).bytes());
    fs::create_directory(dir / "folder.zst");
    std::vector<BadPath> paths = {
        {"a missing file", dir / "missing.zst", std::errc::no_such_file_or_directory},
        {"a directory", dir / "folder.zst", std::errc::is_a_directory},
        {"a path under a missing folder", dir / "nowhere" / "game.zst",
         std::errc::no_such_file_or_directory},
        {"a path under a regular file", dir / "plain.zst" / "game.zst", std::errc::not_a_directory},
    };
    // MakeFifo can fail where named pipes are not available, and then this case is simply not
    // added; its error stays unset because the failure it causes varies.
    if (fixture::MakeFifo(dir / "pipe.zst")) {
        paths.push_back(
            {"a named pipe, which would block a read forever", dir / "pipe.zst", std::nullopt});
    }
    return paths;
}

void ExpectNamesFileAndReason(const StateFileError& error, const BadPath& bad) {
    EXPECT_EQ(error.path(), bad.path) << bad.what;
    // what() must contain both the full path and the reason text, so a message shown to the player
    // names the file and the cause.
    EXPECT_NE(std::string(error.what()).find(bad.path.string()), std::string::npos)
        << bad.what << ": " << error.what();
    EXPECT_FALSE(error.reason().empty()) << bad.what;
    EXPECT_NE(std::string(error.what()).find(error.reason()), std::string::npos) << bad.what;
    // The exact reason is compared only where the platform gives a fixed errc; for the pipe, only
    // a non-empty reason is required.
    if (bad.error) {
        EXPECT_EQ(error.reason(), file_access::testing::ReasonFor(*bad.error)) << bad.what;
    }
}

// The folder's entries with their sizes: a failed operation must neither
// create nor change any of them.
std::vector<std::pair<fs::path, std::uintmax_t>> Listing(const TempDir& dir) {
    std::vector<std::pair<fs::path, std::uintmax_t>> entries;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        entries.emplace_back(entry.path(), entry.is_regular_file() ? entry.file_size() : 0);
    }
    // Sorting makes two listings compare equal whatever order the directory iterator returns.
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(StateFileErrorTest, AFailedLoadOrSaveNamesTheFileAndTheReasonAndCreatesNothing) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> operations = {
        {"load", [](const fs::path& path) { LoadState(path); }},
        {"save", [](const fs::path& path) { SaveState(path, RandomImage(62), "100"); }},
    };
    TempDir dir;
    const std::vector<BadPath> badPaths = BadPaths(dir);
    for (const auto& [operation, run] : operations) {
        for (const auto& bad : badPaths) {
            // Taken afresh before each attempt, so each failure is judged on its own; plain.zst's
            // bytes are checked as well, since one bad path runs through it and Listing records
            // only sizes.
            const auto listing = Listing(dir);
            const Bytes plain = ReadFile(dir / "plain.zst");
            try {
                run(bad.path);
                ADD_FAILURE() << operation << " succeeded on " << bad.what;
            } catch (const StateFileError& error) {
                ExpectNamesFileAndReason(error, bad);
            }
            EXPECT_EQ(Listing(dir), listing) << operation << ", " << bad.what;
            EXPECT_EQ(ReadFile(dir / "plain.zst"), plain) << operation << ", " << bad.what;
        }
    }
}

// The file was loaded, then removed behind the editor's back.
TEST(StateFileErrorTest, SavingAFileThatVanishedIsAnErrorAndMakesNoFile) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, StateBuilder(63).bytes());
    const StateImage image = LoadState(path).image;
    fs::remove(path);
    try {
        SaveState(path, image, "5");
        ADD_FAILURE() << "saved into a file that no longer exists";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.reason(),
                  file_access::testing::ReasonFor(std::errc::no_such_file_or_directory));
    }
    EXPECT_FALSE(fs::exists(path));
    // Writing money at 0x3837, the offset ImageOfBytes reads money from, must fail in the same way
    // and must not recreate the file.
    EXPECT_THROW(WriteMoney(0x3837, 5, path), StateFileError);
    EXPECT_FALSE(fs::exists(path));
}

TEST(StateFileErrorTest, AFileThatCannotBeWrittenStillLoads) {
    TempDir dir;
    const fs::path path = dir / "read-only.zst";
    const Bytes bytes = StateBuilder(64).Money(777).bytes();
    WriteFile(path, bytes);
    // All write bits are removed; TempDir's destructor gives the owner write permission back, so
    // the folder can still be deleted.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const StateImage image = LoadState(path).image;
    EXPECT_EQ(image, ImageOfBytes(bytes));
    EXPECT_EQ(image.Money(), 777);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
}  // namespace tessaril
