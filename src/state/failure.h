// What went wrong when a state was opened or saved, as a value: the window
// words its message from these fields alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/file_access.h"
#include "state/finding.h"
#include "state/game_problem.h"

namespace tessaril {

// zlib failing at the editor's own work, not at a file's data (damaged data
// is a finding): which work.
enum class ZlibFailure : std::uint8_t {
    BufferTooLarge,  // a buffer beyond the 32-bit counts zlib takes
    CompressFailed,  // deflate did not finish the stream
};

// A stable name, for the page and for logs: "compress-failed".
std::string_view ZlibFailureName(ZlibFailure failure);

struct Failure {
    enum class Kind {
        File,         // a step on a file failed: action, path and the system's reason
        NotEditable,  // the file is not (or no longer) a state the editor can edit: the finding
        Game,         // talking to the running game failed: game says how, written what reached it
        // every numbered copy of the state at path ("<file>.bak2" to
        // "<file>.bak99") is kept already: the version on disk has no free
        // name to be kept under
        NoFreeCopy,
        // every temporary name beside the state at path (the folder) is
        // taken: paths are what stands at them that the player must remove
        // (folders, links); none: other saves hold them all
        TemporaryNamesTaken,
        // the party's money (number) does not fit in the state's three bytes
        MoneyTooLarge,
        // the state is the running game, which keeps no versions and has no
        // other name to be written under
        NotAFile,
        OutOfMemory,  // the system gave no memory for the work
        // zlib failed at the editor's own work: zlib says which, reason
        // gives zlib's own words when it had any
        Zlib,
        Other,  // anything else: reason is all there is
    };
    // What reached the state (the file, or the game) before the failure.
    enum class Written {
        Nothing,     // no byte was sent
        Everything,  // every edit is in the game (a later step failed)
        Unknown,     // bytes were sent, but whether the game kept them is not known
    };

    Kind kind = Kind::Other;
    // File: the step that failed: "open", "read", "write", "flush", "create", "rename", ...
    std::string action;
    // File and NotEditable: the path that failed (the state, its backup, the new
    // file beside it, or the folder that takes no new file).
    std::filesystem::path path;
    // File: the system's text (UTF-8). Zlib: zlib's words, if any.
    std::string reason;
    Written written = Written::Nothing;
    // Game: RetroArch stopped answering (the party shown is what it last said).
    bool silent = false;
    // TemporaryNamesTaken: what takes them.
    std::vector<std::filesystem::path> paths = {};
    // MoneyTooLarge: the money.
    std::uint64_t number = 0;
    // Game: what went wrong, with its facts; the window words it.
    GameProblem game = {};
    // NotEditable: what was found in the file instead of a state the editor edits.
    Finding finding = {};
    // File: the editor refused the step itself (reason is then its name only).
    FileRefusal refusal = FileRefusal::None;
    // Zlib: what zlib failed at.
    ZlibFailure zlib = ZlibFailure::CompressFailed;
};

// A file that is not a state this editor can edit: finding() is what was
// found. Its reason() is only the finding's name, for a log.
class UnsupportedStateError : public StateFileError {
public:
    UnsupportedStateError(std::filesystem::path path, Finding finding)
        : StateFileError(std::move(path), "edit", std::string(FindingName(finding.kind))),
          finding_(std::move(finding)) {}

    const Finding& finding() const { return finding_; }

private:
    Finding finding_;
};

// The failure a StateFileError (or an UnsupportedStateError) stands for.
Failure FailureOf(const StateFileError& error);

}  // namespace tessaril
