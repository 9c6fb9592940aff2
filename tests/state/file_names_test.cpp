// File names as players give them: outside Latin-1, with a dash and CJK
// characters. They must reach the system unchanged (UTF-16 on Windows, the
// exact bytes elsewhere) through every step, temporary and backup files
// included, and come back readable in messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "open_state_fixture.h"
#include "state/file_access.h"
#include "state/open_state.h"
#include "state_fixture.h"

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using fixture::Bytes;
using fixture::ReadFile;
using fixture::TempDir;
using fixture::WriteFile;

const std::u8string kName = u8"Tessaril \u2013 \u7B2C2\u7AE0.zst";  // "Tessaril – 第2章.zst"

std::string Utf8(const std::u8string& text) {
    return std::string(text.begin(), text.end());
}

// As UTF-8 in plain strings: Debian's GoogleTest is built without char8_t.
std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        names.push_back(Utf8(entry.path().filename().u8string()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct Kind {
    const char* what;
    Bytes file;
};

// One state written in place and one rebuilt and replaced through a
// temporary file, whose name starts with the state's.
std::vector<Kind> Kinds() {
    const Bytes wram = fixture::Wram(21);
    return {
        {"ZSNES", fixture::ZsnesState({}, wram)},
        {"Snes9x, gzip", fixture::Gzip(fixture::Snapshot(wram))},
    };
}

TEST(FileNamesTest, AStateNamedOutsideLatin1LoadsSavesAndIsBackedUp) {
    for (const Kind& kind : Kinds()) {
        TempDir dir;
        const fs::path path = dir.path() / kName;
        WriteFile(path, kind.file);

        BackedUpFiles backedUp;
        auto state = OpenFile::Load(path, backedUp);
        Edits edits = fixture::Unchanged(*state);
        edits.image.records[1].Set(Field::Level, 42);
        edits.money = 1234;
        const SaveOutcome outcome = state->Save(edits, fixture::NoQuestions());
        ASSERT_TRUE(outcome.saved()) << kind.what;
        EXPECT_EQ(outcome.backups, std::vector<fs::path>{BackupPathOf(path)}) << kind.what;
        EXPECT_EQ(state->image().records[1].Get(Field::Level), 42) << kind.what;
        EXPECT_EQ(state->image().Money(), 1234) << kind.what;
        EXPECT_EQ(fixture::ImageIn(path), state->image()) << kind.what;
        EXPECT_EQ(ReadFile(BackupPathOf(path)), kind.file) << kind.what;
        EXPECT_EQ(Names(dir), (std::vector<std::string>{Utf8(kName), Utf8(kName) + ".bak"}))
            << kind.what << ": a stray or misnamed file";
    }
}

TEST(FileNamesTest, AMessageNamesTheFileInUtf8) {
    TempDir dir;
    const fs::path path = dir.path() / kName;
    try {
        BackedUpFiles backedUp;
        OpenFile::Load(path, backedUp);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_NE(std::string(error.what()).find(Utf8(path.u8string())), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace tessaril
