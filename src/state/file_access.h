// The only door between the core and the operating system's files. Every
// open, status call, read, write, flush, rename and removal of a state, a
// backup or a temporary file goes through here; one implementation per
// system (file_access_posix.cpp, file_access_windows.cpp) is picked by the
// build. Everything above this header is portable C++20.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tessaril {

// Why the editor itself refused a step on a file, where the system did not:
// a front end words it.
enum class FileRefusal {
    None,             // the system's reason is all there is
    SymbolicLink,     // a link stands at the name, and the editor never follows one there
    NotARegularFile,  // a pipe, a device: no state
    Folder,           // a folder stands at the name
    AnotherSave,      // another save of the state has not ended
};

// The refusal's name in English, for a log and what().
std::string_view RefusalName(FileRefusal refusal);

// A step on a file that failed. what() names the step, the file and the
// system's own reason, e.g. `Cannot write "/a/b.zst": No space left on device`.
class StateFileError : public std::runtime_error {
public:
    StateFileError(std::filesystem::path path, std::string action, std::string reason);
    // Refused by the editor itself: reason() is the refusal's name.
    StateFileError(std::filesystem::path path, std::string action, FileRefusal refusal);

    const std::filesystem::path& path() const { return path_; }
    // The step that failed: "open", "read", "write", "flush", "create", "rename", ...
    const std::string& action() const { return action_; }
    // The system's text for the failure (UTF-8), or the core's own finding.
    const std::string& reason() const { return reason_; }
    FileRefusal refusal() const { return refusal_; }

private:
    std::filesystem::path path_;
    std::string action_;
    std::string reason_;
    FileRefusal refusal_ = FileRefusal::None;
};

// Every temporary name of a state is taken: by other saves' files, or by
// what the player must remove (blocked: folders or links standing there,
// which no save ever frees). path() is the folder.
class TemporaryNamesTakenError : public StateFileError {
public:
    TemporaryNamesTakenError(std::filesystem::path folder,
                             std::vector<std::filesystem::path> blocked)
        : StateFileError(std::move(folder), "create", {}), blocked_(std::move(blocked)) {}
    const std::vector<std::filesystem::path>& blocked() const { return blocked_; }

private:
    std::vector<std::filesystem::path> blocked_;
};

namespace file_access {

enum class FileType { Missing, Regular, Directory, Other };

struct FileStatus {
    FileType type = FileType::Missing;
    std::uint64_t size = 0;
    // Last modification, in nanoseconds since 1970 (the system's resolution:
    // 1 ns on Linux, 100 ns on Windows).
    std::int64_t modifiedNs = 0;
};

// The status of whatever stands at path, following symbolic links. A path
// that does not exist is FileType::Missing, not an error; any other failure
// throws StateFileError("status").
FileStatus Status(const std::filesystem::path& path);

// One open handle on a regular file, closed on every way out. Reads and
// writes are unbuffered and positional: each is one system call (or as few
// as the system needs to finish it).
class File {
public:
    enum class Mode {
        Read,    // read only; the file must exist
        Update,  // read and write; the file must exist, it is never created
        // read only, and only the file at path itself: a symbolic link (on
        // Windows also a junction) there is refused ("open", "Is a symbolic
        // link") rather than followed
        ReadNoLink,
    };

    // Opens an existing regular file. A folder fails with the system's
    // "Is a directory"; a pipe, device or socket with "Not a regular file"
    // (opening one for reading could wait forever). The type check takes the
    // file's status, kept as StatusAtOpen() so that nobody needs to ask again.
    static File Open(const std::filesystem::path& path, Mode mode);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    const std::filesystem::path& path() const { return path_; }

    // The status now (one system call), and the one taken when opened (none).
    FileStatus Status() const;
    const FileStatus& StatusAtOpen() const { return statusAtOpen_; }

    // Reads up to out.size() bytes at offset and returns how many there
    // were: fewer only at the end of the file.
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out);

    // Writes all of data at offset; writing past the end lengthens the file.
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> data);

    // Makes everything written so far durable on the disk.
    void Flush();

    // Gives the file the permission bits (POSIX) or read-only attribute
    // (Windows) of another open file.
    void CopyPermissionsFrom(const File& other);

    // Gives the file the modification time ns (nanoseconds since 1970; a
    // system keeps what its resolution holds: 100 ns steps on Windows). A
    // copy of a version keeps the time that version was written.
    void SetModifiedTime(std::int64_t ns);

    // Closes the handle, reporting a failure (where a full disk may show).
    void Close();

private:
    friend File CreateTemporaryBeside(const std::filesystem::path& state);
    File(std::filesystem::path path, std::intptr_t handle, FileStatus statusAtOpen);

    std::filesystem::path path_;
    std::intptr_t handle_ = -1;  // a descriptor or a HANDLE, per system
    FileStatus statusAtOpen_;
};

// How many temporary files of one state may be written at once, by this
// editor and by others on the same state. Their names are fixed, so that
// tidying up after a killed save probes these few names and never lists
// the folder (which may hold every state of every game).
inline constexpr int kTemporarySlots = 8;

// The temporary name slot (1..kTemporarySlots) of state:
// "<state's name>.tessaril-<slot>.tmp" beside it (the state's name cut to
// 200 units, so that the whole fits a folder entry).
std::filesystem::path TemporaryName(const std::filesystem::path& state, int slot);

// Creates a new, empty file under the first free temporary name of state,
// open for writing and held while it is open (a lock on POSIX, the open
// handle on Windows), so that another editor's tidying never removes it
// while it is written. Throws StateFileError("create") naming the folder
// when the folder takes no new file or every temporary name is in use.
File CreateTemporaryBeside(const std::filesystem::path& state);

// Whether name is one of state's temporary names, exactly.
bool IsTemporaryOf(const std::filesystem::path& name, const std::filesystem::path& state);

// Removes the temporary files of state whose writer is gone (a save that was
// killed): only files at state's temporary names that nobody holds. Never
// touches any other name, nor one being written; never throws.
void RemoveLeftTemporaries(const std::filesystem::path& state) noexcept;

// Gives a temporary file made by CreateTemporaryBeside (written and flushed)
// the name to, as Replace does, and closes it: held until it has its name,
// so that no tidying can take it in between.
void CommitTemporary(File& temporary, const std::filesystem::path& to);
// The same for a name that must be new: false, and nothing renamed, when
// something stands at to already (it is never replaced, not even when it
// appeared an instant before).
bool CommitTemporaryAsNew(File& temporary, const std::filesystem::path& to);

// Gives the file at from the name to, in one step: whatever stood at to (a
// file, a read-only file, a symbolic link, which is not followed) is
// replaced; a folder standing at to is reported as such. Afterwards the
// rename itself is made durable where the system allows.
void Replace(const std::filesystem::path& from, const std::filesystem::path& to);

// The file that path stands for once symbolic links are followed: path
// itself when it is no link (or nothing is there), else the file at the end
// of the links, which a replacement must take the place of.
std::filesystem::path FinalPath(const std::filesystem::path& path);

// Removes a file, if it is there; never throws. For cleaning up temporary
// files on the way out of a failure.
void RemoveQuietly(const std::filesystem::path& path) noexcept;

// Whether a symbolic link (on Windows also a junction: a reparse point that
// stands for another name, where a cloud drive's files are reparse points
// of their own) stands at path itself. False when nothing, or anything
// else, is there; never throws.
bool IsLink(const std::filesystem::path& path) noexcept;

// How long a save waits for another save of the same state to end before it
// reports that one as still running.
inline constexpr std::chrono::seconds kSaveTurnWait{60};

// The turn of one save of a state: held from the last look at the state to
// the moment it is replaced or written, so that two editors saving one state
// take turns and neither replaces the other's version unseen. Saves in this
// and in other processes of the same user count. Where the system has no
// such lock (a file system without one), a turn holds nothing and is taken
// at once.
class SaveTurn {
public:
    // Waits until no other save of state holds its turn, then holds it until
    // destroyed. Throws StateFileError("wait for", state, "another save of it
    // has not ended") when the other save still holds it after kSaveTurnWait.
    static SaveTurn Take(const std::filesystem::path& state);

    SaveTurn(SaveTurn&& other) noexcept;
    SaveTurn& operator=(SaveTurn&& other) noexcept;
    SaveTurn(const SaveTurn&) = delete;
    SaveTurn& operator=(const SaveTurn&) = delete;
    ~SaveTurn();

private:
    explicit SaveTurn(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_ = -1;  // a descriptor or a HANDLE, per system; -1 for none
};

// A seam for tests: makes the system look full, or fail at one step, so that
// every failure path can be run on any machine (root included, whom the
// permission bits do not stop), and counts the calls made on files. Not for
// use by the program.
namespace testing {
enum class Fault {
    None,
    DiskFull,     // writes fail with the system's "disk full" once `after` more bytes are written
    FlushFails,   // Flush fails with the system's input/output error
    RenameFails,  // Replace fails with the system's "access denied"/"permission denied"
    CreateFails,  // CreateTemporaryBeside fails with the system's "access denied"/"permission
                  // denied"
};
// One fault at a time; it stays until cleared.
void InjectFault(Fault fault, std::uint64_t after = 0);
// Runs hook just before every rename, for what another program might do at
// that instant; ClearFaults removes it too.
void RunBeforeRename(std::function<void()> hook);
// Runs hook just before every flush of a file, with the file's path: a slow
// disk, or what another program does while a flush takes its time.
void RunBeforeFlush(std::function<void(const std::filesystem::path&)> hook);
// Runs hook once each time a save finds its turn held by another save and
// starts to wait for it.
void RunWhileWaitingForTurn(std::function<void()> hook);
void ClearFaults();

// System calls made on files since the last reset, by kind. The status
// taken by File::Open counts as one status call.
struct CallCounts {
    std::uint64_t opens = 0;  // files and folders opened or created
    std::uint64_t statuses = 0;
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;
    std::uint64_t flushes = 0;
    std::uint64_t closes = 0;
    std::uint64_t renames = 0;
    std::uint64_t bytesRead = 0;
    std::uint64_t bytesWritten = 0;
    friend bool operator==(const CallCounts&, const CallCounts&) = default;
};
CallCounts Counts();
void ResetCounts();

// The text this unit gives as reason() for a kind of failure on this
// system, e.g. "No space left on device" for std::errc::no_space_on_device
// on Linux: lets the same tests run on every system.
std::string ReasonFor(std::errc condition);
// Whether this unit refuses such a step itself on this system, rather than
// passing the system's reason on (a folder, on Windows).
FileRefusal RefusalFor(std::errc condition);
}  // namespace testing

}  // namespace file_access
}  // namespace tessaril
