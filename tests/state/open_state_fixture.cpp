/*
 * Builds what the open-state tests hand to a save and check after it. One set of questions answers
 * as the test says and records each question in an Asked, and another fails the test on any
 * question. Unchanged edits copy the state's regions and money, and a folder snapshot lets a test
 * compare before and after.
 */
#include "open_state_fixture.h"

#include <gtest/gtest.h>

namespace tessaril::fixture {

namespace fs = std::filesystem;

SaveQuestions Answers(Asked& asked, bool overwrite, bool withoutBackup) {
    SaveQuestions questions;
    // Both lambdas capture asked by reference, so it must outlive the returned questions.
    questions.overwriteChanged = [&asked, overwrite] {
        ++asked.changed;
        return overwrite;
    };
    questions.saveWithoutBackup = [&asked, withoutBackup](const fs::path& backup,
                                                          const Failure& failure) {
        asked.backups.push_back(backup);
        asked.backupFailures.push_back(failure);
        return withoutBackup;
    };
    return questions;
}

SaveQuestions NoQuestions() {
    SaveQuestions questions;
    questions.overwriteChanged = [] {
        // ADD_FAILURE is non-fatal, so the save continues with a No answer.
        ADD_FAILURE() << "asked whether to write over a change";
        return false;
    };
    questions.saveWithoutBackup = [](const fs::path& backup, const Failure& failure) {
        ADD_FAILURE() << "asked whether to save without " << backup << ": " << failure.action << " "
                      << failure.path << ": " << failure.reason;
        return false;
    };
    return questions;
}

Edits Unchanged(const OpenState& state) {
    return {state.image(), static_cast<std::uint32_t>(state.image().Money()), {}};
}

std::map<std::string, Bytes> Contents(const fs::path& folder) {
    std::map<std::string, Bytes> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Symlinks are tested first because is_directory follows the link, while is_symlink does
        // not; a link to a folder thus records its target, not "<dir>".
        if (entry.is_symlink()) {
            const std::string target = fs::read_symlink(entry.path()).string();
            contents[name] = Bytes(target.begin(), target.end());
        } else if (entry.is_directory()) {
            contents[name] = Bytes{'<', 'd', 'i', 'r', '>'};
        } else {
            contents[name] = ReadFile(entry.path());
        }
    }
    return contents;
}

}  // namespace tessaril::fixture
