#include "ui/command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <system_error>
#include <type_traits>

namespace tessaril::ui {
namespace {

template <typename Native = std::filesystem::path::string_type>
Native Argument(char** argv, int index) {
    if constexpr (std::is_same_v<typename Native::value_type, char>) {
        return Native(argv[index]);
    } else {
        return QCoreApplication::arguments().value(index).toStdWString();
    }
}

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv) {
    if (argc > 2) {
        return {false, std::nullopt};
    }
    if (argc < 2) {
        return {};
    }
    const std::filesystem::path given(Argument(argv, 1));
    if (given.empty()) {
        return {};  // `tessaril-editor ""` is a start with no file
    }
    // Kept absolute, so that the open dialog and Save still find it.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(given, error);
    return {true, error ? given : std::move(absolute)};
}

}  // namespace tessaril::ui
