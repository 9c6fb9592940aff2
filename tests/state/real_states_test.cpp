// Real states of Snes9x and of RetroArch with bsnes-mercury, edited as the
// window edits them: each character shown, then one field typed. The save
// changes that field's bytes and nothing else beyond what showing a
// character writes by itself; and showing a character whose name box stays
// empty writes nothing over that name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "open_state_fixture.h"
#include "state/edit_document.h"
#include "state/file_safety.h"
#include "state/open_state.h"
#include "state_fixture.h"

#ifndef TESSARIL_SHARED_STATES
#error "TESSARIL_SHARED_STATES must name the folder of the real states"
#endif

namespace tessaril {
namespace {

namespace fs = std::filesystem;
using fixture::ImageIn;
using fixture::NoQuestions;

constexpr const char* kRealStates[] = {
    "simcity-snes9x-v11.state",           "simcity-snes9x-v11-free.state",
    "bsnes-mercury/perf-sram-rzip.state", "bsnes-mercury/acc-nosram-raw.state",
    "bsnes-mercury/bal-sram-raw.state",
};

class RealStatesTest : public ::testing::Test {
protected:
    // A writable copy of the shared (read-only) state, under a name of its own.
    fs::path Copy(const char* name, const char* as) {
        const fs::path shared = fs::path(TESSARIL_SHARED_STATES) / name;
        EXPECT_TRUE(fs::is_regular_file(shared)) << shared;
        const fs::path path = dir / as;
        fs::copy_file(shared, path);
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        return path;
    }

    // Opens path, shows each character as the window does, types level into
    // Player #1's Level box when given, and saves.
    StateImage EditAndSave(const fs::path& path, const std::string* level) {
        BackedUpFiles run;
        auto state = OpenFile::Load(path, run);
        EditDocument document;
        document.Reset(state->image());
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            document.Show(slot);
        }
        if (level != nullptr) {
            document.Type(0, *RuleOf("txtLevel"), *level);
        }
        EXPECT_TRUE(state->Save(document.TakeSnapshot().edits, NoQuestions()).saved());
        return ImageIn(path);
    }

    fixture::TempDir dir;
};

TEST_F(RealStatesTest, EditingOneFieldChangesThatFieldAndNothingShowingDoesNotWrite) {
    for (const char* name : kRealStates) {
        SCOPED_TRACE(name);
        const fs::path shown = Copy(name, "shown.state");
        const fs::path edited = Copy(name, "edited.state");
        const StateImage original = ImageIn(shown);

        // What showing each character writes by itself.
        const StateImage normalised = EditAndSave(shown, nullptr);
        const std::string level = normalised.records[0].Get(Field::Level) == 42 ? "41" : "42";
        const StateImage saved = EditAndSave(edited, &level);

        // The edit: the one byte of Player #1's Level.
        EXPECT_EQ(saved.records[0].Get(Field::Level), std::stoi(level));
        std::vector<std::size_t> changed;
        for (std::size_t at = 0; at < kRecordSize; ++at) {
            if (saved.records[0].bytes[at] != normalised.records[0].bytes[at]) {
                changed.push_back(at);
            }
        }
        EXPECT_EQ(changed, std::vector<std::size_t>{LayoutOf(Field::Level).offset});
        EXPECT_EQ(saved.names, normalised.names);
        EXPECT_EQ(saved.records[1], normalised.records[1]);
        EXPECT_EQ(saved.records[2], normalised.records[2]);
        EXPECT_EQ(saved.Money(), normalised.Money());

        // A name whose first byte is zero shows an empty box: nothing of it
        // is written.
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            if (original.names[slot][0] == 0) {
                EXPECT_EQ(normalised.names[slot], original.names[slot]) << "Player #" << slot + 1;
            }
        }
        fs::remove(shown);
        fs::remove(edited);
        fs::remove(BackupPathOf(shown));
        fs::remove(BackupPathOf(edited));
    }
}

}  // namespace
}  // namespace tessaril
