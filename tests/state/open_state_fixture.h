// What the open state's tests share: a save's questions answered as the test
// says and recorded, and a folder's entries with their content, which a
// failed save must leave exactly as they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/open_state.h"
#include "state_fixture.h"

namespace tessaril::fixture {

struct Asked {
    int changed = 0;  // how often the save asked whether to write over a change
    std::vector<std::filesystem::path> backups;  // the copies it could not make
    std::vector<Failure> backupFailures;         // and why
};

// Answers every question of a save as given and records it in asked.
SaveQuestions Answers(Asked& asked, bool overwrite, bool withoutBackup);

// Questions a save must not ask: each one is a test failure, answered No.
SaveQuestions NoQuestions();

// The state's own regions and money, no field edited.
Edits Unchanged(const OpenState& state);

// Every entry of the folder by name, with its content: a symbolic link's
// target, "<dir>" for a folder, else the file's bytes.
std::map<std::string, Bytes> Contents(const std::filesystem::path& folder);

}  // namespace tessaril::fixture
