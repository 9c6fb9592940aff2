// How states behave on Windows, where other programs' handles and the
// read-only attribute decide what may happen to a file: an emulator keeps
// its state open while the editor works, a read-only state is refused, a
// state held without delete sharing cannot be replaced. Built only for
// Windows (and run under Wine by the windows preset).
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state/file_access.h"
#include "state/file_safety.h"
#include "state/open_state.h"
#include "state_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using file_access::testing::ReasonFor;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

// A handle another program holds on a file, closed at the end of the scope.
class Held {
public:
    Held(const fs::path& path, DWORD access, DWORD share)
        : handle_(::CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    bool open() const { return handle_ != INVALID_HANDLE_VALUE; }

    Bytes Read(std::size_t size) const {
        Bytes bytes(size);
        OVERLAPPED at{};
        DWORD got = 0;
        ::ReadFile(handle_, bytes.data(), static_cast<DWORD>(size), &got, &at);
        bytes.resize(got);
        return bytes;
    }

private:
    HANDLE handle_;
};

// What the C runtime's fopen asks for, and so what emulators hold: reading
// and writing shared, deleting (and so renaming over) not.
constexpr DWORD kFopenShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

void SetReadOnly(const fs::path& path, bool readOnly) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << path;
    const DWORD wanted = readOnly ? attributes | FILE_ATTRIBUTE_READONLY
                                  : attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(::SetFileAttributesW(path.c_str(), wanted != 0 ? wanted : FILE_ATTRIBUTE_NORMAL));
}

bool IsReadOnly(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::vector<std::wstring> Names(const TempDir& dir) {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().wstring());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Kind {
    const char* what;
    Bytes file;
    bool inPlace;  // written in place, never renamed
};

std::vector<Kind> Kinds() {
    const Bytes wram = fixture::Wram(31);
    return {
        {"ZSNES", fixture::ZsnesState({}, wram), true},
        {"Snes9x gzip", fixture::Gzip(fixture::Snapshot(wram)), false},
        {"RetroArch RZIP", fixture::Rzip(fixture::Snapshot(wram)), false},
    };
}

Edits Edited(const OpenState& state) {
    Edits edits = fixture::Unchanged(state);
    edits.image.records[0].Set(Field::Level, 77);
    edits.edited.MarkField(0, Field::Level);
    return edits;
}

// The emulator reads (and may write) its state while the editor loads and
// saves it: every open of ours shares reading and writing.
TEST(WindowsFilesTest, AStateTheEmulatorHoldsOpenStillLoadsAndSavesInPlace) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, fixture::ZsnesState({}, fixture::Wram(32)));
    Held emulator(path, GENERIC_READ | GENERIC_WRITE, kFopenShare);
    ASSERT_TRUE(emulator.open());

    BackedUpFiles backedUp;
    auto state = OpenFile::Load(path, backedUp);
    Edits edits = Edited(*state);
    edits.money = 4321;
    ASSERT_TRUE(state->Save(edits, fixture::NoQuestions()).saved());
    EXPECT_EQ(state->image().records[0].Get(Field::Level), 77);
    EXPECT_EQ(fixture::ImageIn(path), state->image());
    EXPECT_EQ(emulator.Read(ReadFile(path).size()), ReadFile(path))
        << "the emulator's handle does not see the saved state";
    EXPECT_EQ(state->stamp().size, ReadFile(path).size());
}

TEST(WindowsFilesTest, AReadOnlyStateLoadsButIsNotSaved) {
    for (const Kind& kind : Kinds()) {
        TempDir dir;
        const fs::path path = dir / "game.zst";
        WriteFile(path, kind.file);
        SetReadOnly(path, true);
        const auto before = Names(dir);

        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        EXPECT_EQ(state->image(), fixture::ImageIn(path)) << kind.what;
        fixture::Asked asked;
        const SaveOutcome outcome =
            state->Save(Edited(*state), fixture::Answers(asked, true, true));
        EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed) << kind.what;
        EXPECT_EQ(outcome.failure.kind, Failure::Kind::File) << kind.what;
        EXPECT_EQ(outcome.failure.path, path) << kind.what;
        EXPECT_EQ(outcome.failure.reason, ReasonFor(std::errc::permission_denied)) << kind.what;
        EXPECT_EQ(asked.changed + static_cast<int>(asked.backups.size()), 0) << kind.what;
        EXPECT_EQ(ReadFile(path), kind.file) << kind.what;
        EXPECT_TRUE(IsReadOnly(path)) << kind.what;
        EXPECT_EQ(Names(dir), before) << kind.what << ": a stray file";
        SetReadOnly(path, false);  // so that the folder can go
    }
}

// Windows does not rename over a file that another program holds open
// without delete sharing (the C runtime's fopen does not share it): the
// save fails, clearly, and the state is as it was. Wine and Windows give
// different codes, so the outcome is what is checked.
TEST(WindowsFilesTest, AStateHeldWithoutDeleteSharingIsNotReplacedAndLeftWhole) {
    for (const Kind& kind : Kinds()) {
        if (kind.inPlace) {
            continue;
        }
        TempDir dir;
        const fs::path path = dir / "game.zst";
        WriteFile(path, kind.file);
        // Backed up already in this run, so that the save is the replacement alone.
        BackedUpFiles backedUp{path};
        auto state = OpenFile::Load(path, backedUp);
        const auto before = Names(dir);
        {
            Held emulator(path, GENERIC_READ, kFopenShare);
            ASSERT_TRUE(emulator.open());
            const SaveOutcome outcome = state->Save(Edited(*state), fixture::NoQuestions());
            EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed)
                << kind.what << ": replaced a state held without delete sharing";
            EXPECT_EQ(outcome.failure.kind, Failure::Kind::File) << kind.what;
            EXPECT_EQ(outcome.failure.path, path) << kind.what;
            EXPECT_EQ(outcome.failure.action, "rename") << kind.what;
            EXPECT_FALSE(outcome.failure.reason.empty()) << kind.what;
            EXPECT_EQ(outcome.failure.reason.find_first_of("\r\n"), std::string::npos)
                << "the system's text keeps its line break: " << outcome.failure.reason;
            EXPECT_EQ(emulator.Read(kind.file.size() + 1), kind.file) << kind.what;
        }
        EXPECT_EQ(ReadFile(path), kind.file) << kind.what;
        EXPECT_EQ(Names(dir), before) << kind.what << ": the temporary file was left";

        // Once the emulator lets go, the same save goes through.
        ASSERT_TRUE(state->Save(Edited(*state), fixture::NoQuestions()).saved()) << kind.what;
        EXPECT_EQ(fixture::ImageIn(path).records[0].Get(Field::Level), 77) << kind.what;
    }
}

// A copy takes the permissions of its source, so the temporary copy of a
// read-only file is read-only too, which Windows will not delete as it
// stands: a copy that fails, or whose name was taken meanwhile, must still
// take it away.
TEST(WindowsFilesTest, AFailedCopyOfAReadOnlyFileLeavesNoTemporaryFile) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    const fs::path backup = BackupPathOf(path);
    WriteFile(path, Bytes(100, 1));
    SetReadOnly(path, true);
    {
        const auto source = file_access::File::Open(path, file_access::File::Mode::Read);
        file_access::testing::InjectFault(file_access::testing::Fault::RenameFails);
        EXPECT_THROW(WriteNewCopy(backup, Bytes(100, 1), source, path), StateFileError);
        file_access::testing::ClearFaults();
        WriteFile(backup, Bytes(90, 2));
        EXPECT_FALSE(WriteNewCopy(backup, Bytes(100, 1), source, path));
    }
    EXPECT_EQ(ReadFile(backup), Bytes(90, 2));
    EXPECT_EQ(Names(dir), (std::vector<std::wstring>{L"game.zst", L"game.zst.bak"}));
    SetReadOnly(path, false);
}

TEST(WindowsFilesTest, ReplaceTakesTheLinksPlaceAndLeavesItsTargetAlone) {
    TempDir dir;
    TempDir outside;
    WriteFile(outside / "other.zst", Bytes(20, 4));
    const fs::path link = dir / "game.zst.bak";
    if (!::CreateSymbolicLinkW(link.c_str(), (outside / "other.zst").c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        GTEST_SKIP() << "this account cannot make a symbolic link";
    }
    WriteFile(dir / "new", Bytes{1, 2, 3});
    file_access::Replace(dir / "new", link);
    EXPECT_EQ(::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    EXPECT_EQ(ReadFile(link), (Bytes{1, 2, 3}));
    EXPECT_EQ(ReadFile(outside / "other.zst"), Bytes(20, 4));
}

bool IsLink(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

TEST(WindowsFilesTest, AStateReachedThroughALinkIsReplacedWhereItLives) {
    TempDir dir;
    TempDir elsewhere;
    const Bytes file = fixture::Gzip(fixture::Snapshot(fixture::Wram(33)));
    WriteFile(elsewhere / "game.zst", file);
    const fs::path link = dir / "game.zst";
    if (!::CreateSymbolicLinkW(link.c_str(), (elsewhere / "game.zst").c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
        GTEST_SKIP() << "this account cannot make a symbolic link";
    }
    if (!IsLink(link)) {
        // Wine 8 makes the link a host link that Windows' calls see through.
        GTEST_SKIP() << "this system does not show the link as a link";
    }

    BackedUpFiles backedUp;
    auto state = OpenFile::Load(link, backedUp);
    ASSERT_TRUE(state->Save(Edited(*state), fixture::NoQuestions()).saved());
    EXPECT_TRUE(IsLink(link)) << "the link was replaced by a file";
    EXPECT_EQ(fixture::ImageIn(elsewhere / "game.zst").records[0].Get(Field::Level), 77);
    EXPECT_EQ(ReadFile(BackupPathOf(link)), file);
    EXPECT_EQ(Names(dir), (std::vector<std::wstring>{L"game.zst", L"game.zst.bak"}));
    EXPECT_EQ(Names(elsewhere), std::vector<std::wstring>{L"game.zst"});
}

// File times count 100 ns steps from 1601; the status counts nanoseconds
// from 1970, to the step.
TEST(WindowsFilesTest, ModificationTimesKeepTheirHundredNanosecondSteps) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, fixture::ZsnesState({}, fixture::Wram(34)));
    // 2024-01-02 03:04:05 UTC and 1234567 steps of 100 ns.
    constexpr std::int64_t kUnixSeconds = 1704164645;
    constexpr std::int64_t kSteps = 1234567;
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(kUnixSeconds) * 10'000'000 + 116444736000000000 + kSteps;
    const FILETIME time{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    {
        HANDLE handle = ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        ASSERT_TRUE(::SetFileTime(handle, nullptr, nullptr, &time));
        ::CloseHandle(handle);
    }
    const std::int64_t expected = kUnixSeconds * 1'000'000'000 + kSteps * 100;
    EXPECT_EQ(file_access::Status(path).modifiedNs, expected);
    EXPECT_EQ(
        file_access::File::Open(path, file_access::File::Mode::Read).StatusAtOpen().modifiedNs,
        expected);
    BackedUpFiles backedUp;
    EXPECT_EQ(OpenFile::Load(path, backedUp)->stamp().modifiedNs, expected);
}

// The time given is kept in FILETIME's own steps: 100 ns since 1601, a time
// between two steps at the one before it.
TEST(WindowsFilesTest, AGivenModificationTimeLandsOnItsHundredNanosecondStep) {
    TempDir dir;
    const fs::path path = dir / "game.zst";
    WriteFile(path, Bytes(10, 1));
    constexpr std::int64_t kFrom1601To1970 = 116444736000000000;
    struct Case {
        const char* what;
        std::int64_t ns;
        std::int64_t ticks;  // since 1601
    };
    const std::vector<Case> cases = {
        {"2024-01-02 03:04:05.123456789", 1'704'164'645'123'456'789,
         1'704'164'645 * 10'000'000LL + 1'234'567 + kFrom1601To1970},
        {"1969-12-31 23:59:58.765432109", -1'234'567'891, kFrom1601To1970 - 12'345'679},
    };
    for (const Case& c : cases) {
        {
            auto file = file_access::File::Open(path, file_access::File::Mode::Update);
            file.SetModifiedTime(c.ns);
        }
        HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE);
        FILETIME written{};
        FILETIME accessed{};
        const BOOL got = ::GetFileTime(handle, nullptr, &accessed, &written);
        ::CloseHandle(handle);
        ASSERT_TRUE(got);
        const auto ticks = static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime);
        EXPECT_EQ(ticks, c.ticks) << c.what;
        EXPECT_EQ(file_access::Status(path).modifiedNs, (c.ticks - kFrom1601To1970) * 100)
            << c.what;
    }
}

// A link or a junction at the name is refused by ReadNoLink and told by
// IsLink; the file it points at is read as ever.
TEST(WindowsFilesTest, ALinkAtTheNameIsToldAndNotReadWithoutFollowing) {
    TempDir dir;
    TempDir outside;
    WriteFile(outside / "other.zst", Bytes(20, 4));
    struct Case {
        const char* what;
        fs::path target;
        DWORD flags;
    };
    const std::vector<Case> cases = {
        {"a link to a file", outside / "other.zst", 0},
        {"a link to a folder", outside.path(), SYMBOLIC_LINK_FLAG_DIRECTORY},
    };
    for (const Case& c : cases) {
        const fs::path link = dir / "game.zst";
        ::RemoveDirectoryW(link.c_str());
        ::DeleteFileW(link.c_str());
        if (!::CreateSymbolicLinkW(link.c_str(), c.target.c_str(),
                                   c.flags | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
            GTEST_SKIP() << "this account cannot make a symbolic link";
        }
        if (!IsLink(link)) {
            // Wine 8 makes no link at all, or a host link that Windows' calls see through.
            GTEST_SKIP() << "this system does not show the link as a link";
        }
        EXPECT_TRUE(file_access::IsLink(link)) << c.what;
        try {
            file_access::File::Open(link, file_access::File::Mode::ReadNoLink);
            ADD_FAILURE() << "opened " << c.what;
        } catch (const StateFileError& error) {
            EXPECT_EQ(error.path(), link) << c.what;
            EXPECT_EQ(error.action(), "open") << c.what;
            EXPECT_EQ(error.reason(), "Is a symbolic link") << c.what;
        }
    }
    EXPECT_FALSE(file_access::IsLink(outside / "other.zst"));
    EXPECT_EQ(file_access::File::Open(outside / "other.zst", file_access::File::Mode::ReadNoLink)
                  .StatusAtOpen()
                  .size,
              20u);
}

}  // namespace
}  // namespace tessaril
