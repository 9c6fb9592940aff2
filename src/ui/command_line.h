// The command line: tessaril-editor [STATE_FILE].
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace tessaril {
namespace ui {

struct CommandLine {
    bool valid = true;  // false: more than one argument
    // The file to load at start, absolute, named by the exact bytes given;
    // none when no name (or an empty one) was given.
    std::optional<std::filesystem::path> stateFile;
};

// The arguments after the program's name, as the system named them: the
// exact bytes of argv where names are bytes; where names are UTF-16, Qt's
// wide copy of the command line, since argv there is already lossy. argc
// and argv as left by QApplication (Qt's own options removed).
std::vector<std::filesystem::path> CommandLineArguments(int argc, char** argv);

// What the arguments ask for.
CommandLine ParseCommandLine(const std::vector<std::filesystem::path>& arguments);

}  // namespace ui
}  // namespace tessaril
