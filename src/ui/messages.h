// The texts of the window's messages for failures the core reports: each
// names the step, the path that failed (the folder, a backup, a temporary
// file or the state) and the system's reason, as the error carries them.
#pragma once

#include <QString>
#include <exception>
#include <filesystem>

namespace tessaril::ui {

// A state that could not be loaded, or saved ("loaded"/"saved" in doing).
QString FileFailure(const std::filesystem::path& state, const std::exception& error,
                    const QString& doing);

// One step of the file work that failed: "Could not rename /a/b.zs1.bak:
// Is a directory", "Could not create a new file in /a: Permission denied".
QString FailedStep(const std::exception& error);

}  // namespace tessaril::ui
