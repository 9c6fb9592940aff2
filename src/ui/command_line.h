// The command line: tessaril-editor [STATE_FILE].
#pragma once

#include <filesystem>
#include <optional>

namespace tessaril::ui {

struct CommandLine {
    bool valid = true;  // false: more than one argument
    // The file to load at start, absolute, named by the exact bytes given;
    // none when no name (or an empty one) was given.
    std::optional<std::filesystem::path> stateFile;
};

// argc and argv as left by QApplication (Qt's own options removed). On
// systems whose names are UTF-16 the name is taken from Qt's wide copy of
// the command line instead, since argv there is already lossy.
CommandLine ParseCommandLine(int argc, char** argv);

}  // namespace tessaril::ui
