// The texts of the window's messages and questions. A failure's message is
// worded from the core's typed failure alone: the step, the path that
// failed (the folder, a backup, a temporary file or the state), the
// system's reason, and for the game what reached it.
#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "state/failure.h"

namespace tessaril::ui {

// A state that could not be opened.
QString LoadFailureMessage(const std::filesystem::path& state, const Failure& failure);
// A save of state (empty: the running game) that failed.
QString SaveFailureMessage(const std::filesystem::path& state, const Failure& failure);

// A version that could not be made the state.
QString RestoreFailureMessage(const std::filesystem::path& state,
                              const std::filesystem::path& version, const Failure& failure);

// One step of the file work that failed: "Could not rename /a/b.zs1.bak:
// Is a directory", "Could not create a new file in /a: Permission denied".
QString FailedStep(const Failure& failure);

// The questions a save puts to the player.
QString ChangedOnDiskQuestion(const std::filesystem::path& state);
QString SaveWithoutBackupQuestion(const std::filesystem::path& backup, const Failure& failure);
QString GameChangedQuestion(const std::vector<std::uint32_t>& addresses);

}  // namespace tessaril::ui
