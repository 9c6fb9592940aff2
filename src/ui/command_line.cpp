#include "ui/command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <system_error>

namespace tessaril {
namespace ui {

std::vector<std::filesystem::path> CommandLineArguments(int argc, char** argv) {
    std::vector<std::filesystem::path> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    const QStringList wide = QCoreApplication::arguments();
    for (qsizetype i = 1; i < wide.size(); ++i) {
        arguments.emplace_back(wide[i].toStdWString());
    }
#else
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(std::string(argv[i]));
    }
#endif
    return arguments;
}

CommandLine ParseCommandLine(const std::vector<std::filesystem::path>& arguments) {
    if (arguments.size() > 1) {
        return {false, std::nullopt};
    }
    if (arguments.empty() || arguments.front().empty()) {
        return {};  // `tessaril-editor ""` is a start with no file
    }
    const std::filesystem::path& given = arguments.front();
    // Kept absolute, so that the open dialog and Save still find it.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(given, error);
    return {true, error ? given : std::move(absolute)};
}

}  // namespace ui
}  // namespace tessaril
