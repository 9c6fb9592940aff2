// File access on POSIX systems: unbuffered positional reads and writes on
// one descriptor, fsync for durability, rename for replacing in one step.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "state/file_access.h"
#include "state/file_access_seam.h"

namespace tessaril::file_access {
namespace {

using seam::Call;

std::string Reason(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string("Unknown error");
}

[[noreturn]] void Fail(const std::filesystem::path& path, const char* action, int error) {
    throw StateFileError(path, action, Reason(error));
}

int Descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

FileStatus StatusOf(const struct stat& st) {
    FileStatus status;
    if (S_ISREG(st.st_mode)) {
        status.type = FileType::Regular;
    } else if (S_ISDIR(st.st_mode)) {
        status.type = FileType::Directory;
    } else {
        status.type = FileType::Other;
    }
    status.size = static_cast<std::uint64_t>(st.st_size);
    status.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 +
                        static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return status;
}

// fstat, counted; 0 or the errno.
int StatDescriptor(int fd, struct stat& st) {
    seam::Count(Call::Status);
    return ::fstat(fd, &st) == 0 ? 0 : errno;
}

void CloseQuietly(int fd) {
    seam::Count(Call::Close);
    ::close(fd);
}

off_t CheckedOffset(const std::filesystem::path& path, const char* action, std::uint64_t offset,
                    std::uint64_t size) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<off_t>::max());
    if (offset > kMax || size > kMax - offset) {
        Fail(path, action, EFBIG);
    }
    return static_cast<off_t>(offset);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Makes a new name in the folder of path durable.
void SyncFolderOf(const std::filesystem::path& path) {
    // The new name is durable only once the folder is. A folder we cannot
    // open for that, or a file system without it (EINVAL), has had the
    // rename done all the same; only a real failure to write is reported.
    const std::filesystem::path folder = FolderOf(path);
    int fd = -1;
    do {
        seam::Count(Call::Open);
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return;
    }
    seam::Count(Call::Flush);
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    const int error = result != 0 ? errno : 0;
    CloseQuietly(fd);
    if (error != 0 && error != EINVAL && error != EROFS) {
        Fail(folder, "flush", error);
    }
}

// rename replaces a file or a symbolic link at `to` without following it,
// and refuses a directory there with EISDIR; then the new name is made
// durable.
void RenameInOneStep(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Fail(to, "rename", errno);
    }
    SyncFolderOf(to);
}

// A second name to for the file at from: 0, or the reason there is none.
int LinkError(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
    // Emscripten's file systems have no hard links: its link() fails every
    // time (with EMLINK), so it is not even asked.
    (void)from;
    (void)to;
    return ENOTSUP;
#else
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
}

}  // namespace

FileStatus Status(const std::filesystem::path& path) {
    struct stat st {};
    seam::Count(Call::Status);
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return FileStatus{};
        }
        Fail(path, "status", errno);
    }
    return StatusOf(st);
}

File::File(std::filesystem::path path, std::intptr_t handle, FileStatus statusAtOpen)
    : path_(std::move(path)), handle_(handle), statusAtOpen_(statusAtOpen) {}

File File::Open(const std::filesystem::path& path, Mode mode) {
    // Non-blocking, so that a pipe or a device given by mistake cannot hold
    // the open; the type is checked before anything is read.
    int openFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode) {
        case Mode::Read:
            openFlags |= O_RDONLY;
            break;
        case Mode::Update:
            openFlags |= O_RDWR;
            break;
        case Mode::ReadNoLink:
            openFlags |= O_RDONLY | O_NOFOLLOW;
            break;
    }
    int fd = -1;
    do {
        seam::Count(Call::Open);
        fd = ::open(path.c_str(), openFlags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        // ELOOP also stands for a loop of links further up the path; only a
        // link at the name itself is refused as one.
        if (mode == Mode::ReadNoLink && error == ELOOP && IsLink(path)) {
            throw StateFileError(path, "open", FileRefusal::SymbolicLink);
        }
        Fail(path, "open", error);
    }
    struct stat st {};
    if (const int error = StatDescriptor(fd, st); error != 0) {
        CloseQuietly(fd);
        Fail(path, "open", error);
    }
    if (!S_ISREG(st.st_mode)) {
        CloseQuietly(fd);
        if (S_ISDIR(st.st_mode)) {
            Fail(path, "open", EISDIR);
        }
        throw StateFileError(path, "open", FileRefusal::NotARegularFile);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        const int error = errno;
        CloseQuietly(fd);
        Fail(path, "open", error);
    }
    return File(path, fd, StatusOf(st));
}

File::File(File&& other) noexcept
    : path_(std::move(other.path_)),
      handle_(std::exchange(other.handle_, -1)),
      statusAtOpen_(other.statusAtOpen_) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0) {
            CloseQuietly(Descriptor(handle_));
        }
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, -1);
        statusAtOpen_ = other.statusAtOpen_;
    }
    return *this;
}

File::~File() {
    if (handle_ >= 0) {
        CloseQuietly(Descriptor(handle_));
    }
}

FileStatus File::Status() const {
    struct stat st {};
    if (const int error = StatDescriptor(Descriptor(handle_), st); error != 0) {
        Fail(path_, "status", error);
    }
    return StatusOf(st);
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    const off_t start = CheckedOffset(path_, "read", offset, out.size());
    std::size_t done = 0;
    while (done < out.size()) {
        seam::Count(Call::Read);
        const ssize_t n = ::pread(Descriptor(handle_), out.data() + done, out.size() - done,
                                  start + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(path_, "read", errno);
        }
        if (n == 0) {
            break;  // the end of the file
        }
        seam::CountBytes(Call::Read, static_cast<std::uint64_t>(n));
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void File::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> data) {
    const off_t start = CheckedOffset(path_, "write", offset, data.size());
    const auto allowed = static_cast<std::size_t>(seam::WriteAllowance(data.size()));
    std::size_t done = 0;
    while (done < allowed) {
        seam::Count(Call::Write);
        const ssize_t n = ::pwrite(Descriptor(handle_), data.data() + done, allowed - done,
                                   start + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(path_, "write", errno);
        }
        if (n == 0) {
            Fail(path_, "write", ENOSPC);  // no progress: nothing more fits
        }
        seam::CountBytes(Call::Write, static_cast<std::uint64_t>(n));
        done += static_cast<std::size_t>(n);
    }
    if (allowed < data.size()) {
        Fail(path_, "write", ENOSPC);
    }
}

void File::Flush() {
    seam::BeforeFlush(path_);
    seam::Count(Call::Flush);
    if (seam::Fails(testing::Fault::FlushFails)) {
        Fail(path_, "flush", EIO);
    }
    int result = 0;
    do {
        result = ::fsync(Descriptor(handle_));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        Fail(path_, "flush", errno);
    }
}

void File::CopyPermissionsFrom(const File& other) {
    struct stat st {};
    if (const int error = StatDescriptor(Descriptor(other.handle_), st); error != 0) {
        Fail(other.path_, "status", error);
    }
    // The owner too where we may (root saving someone else's file must not
    // leave it to root); an ordinary user's own file is theirs anyway.
    struct stat mine {};
    if (StatDescriptor(Descriptor(handle_), mine) == 0 &&
        (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid)) {
        [[maybe_unused]] const int ignored = ::fchown(Descriptor(handle_), st.st_uid, st.st_gid);
    }
    if (::fchmod(Descriptor(handle_), st.st_mode & 0777) != 0) {
        Fail(path_, "set permissions of", errno);
    }
}

void File::SetModifiedTime(std::int64_t ns) {
    // Floor division, so that a time before 1970 keeps its nanoseconds
    // within [0, 1e9) as timespec wants them.
    constexpr std::int64_t kSecond = 1'000'000'000;
    std::int64_t seconds = ns / kSecond;
    std::int64_t rest = ns % kSecond;
    if (rest < 0) {
        seconds -= 1;
        rest += kSecond;
    }
    struct timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT;  // the access time stays as it is
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = static_cast<long>(rest);
    if (::futimens(Descriptor(handle_), times) != 0) {
        Fail(path_, "set the time of", errno);
    }
}

void File::Close() {
    const int fd = Descriptor(std::exchange(handle_, -1));
    if (fd < 0) {
        return;
    }
    seam::Count(Call::Close);
    // On Linux the descriptor is gone even when close reports EINTR, so a
    // retry could close another file's descriptor.
    if (::close(fd) != 0 && errno != EINTR) {
        Fail(path_, "close", errno);
    }
}

File CreateTemporaryBeside(const std::filesystem::path& state) {
    const std::filesystem::path folder = FolderOf(state);
    if (seam::Fails(testing::Fault::CreateFails)) {
        Fail(folder, "create", EACCES);
    }
    for (int slot = 1; slot <= kTemporarySlots; ++slot) {
        const std::filesystem::path name = TemporaryName(state, slot);
        seam::Count(Call::Open);
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;  // another save's, or one left to tidy up
            }
            Fail(folder, "create", errno);
        }
        // Held while it is written: tidying leaves a locked file alone. A
        // file system without locks (some network ones) is written all the
        // same; nothing there is ever taken for abandoned either.
        ::flock(fd, LOCK_EX);
        struct stat st {};
        if (const int error = StatDescriptor(fd, st); error != 0) {
            CloseQuietly(fd);
            ::unlink(name.c_str());
            Fail(name, "create", error);
        }
        // Tidied away between its making and the lock: another name, then.
        struct stat named {};
        if (::lstat(name.c_str(), &named) != 0 || named.st_ino != st.st_ino ||
            named.st_dev != st.st_dev) {
            CloseQuietly(fd);
            continue;
        }
        return File(name, fd, StatusOf(st));
    }
    // A folder or a link at a temporary name is nobody's save: it stays
    // until the player removes it, so the message says where it is.
    std::vector<std::filesystem::path> blocked;
    for (int slot = 1; slot <= kTemporarySlots; ++slot) {
        const std::filesystem::path name = TemporaryName(state, slot);
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            blocked.push_back(name);
        }
    }
    throw TemporaryNamesTakenError(folder, std::move(blocked));
}

void CommitTemporary(File& temporary, const std::filesystem::path& to) {
    // Renamed while still open and locked, so that no tidying can take it
    // in between; it is flushed already, so closing can lose nothing.
    Replace(temporary.path(), to);
    try {
        temporary.Close();
    } catch (const StateFileError&) {
        // The content is on the disk under its new name.
    }
}

bool CommitTemporaryAsNew(File& temporary, const std::filesystem::path& to) {
    seam::Count(Call::Rename);
    seam::BeforeRename();
    if (seam::Fails(testing::Fault::RenameFails)) {
        Fail(to, "rename", EACCES);
    }
    // A second name made in one step fails when one stands there already,
    // where a rename would replace it.
    if (const int error = LinkError(temporary.path(), to); error != 0) {
        if (error == EEXIST) {
            return false;
        }
        if (error != EPERM && error != ENOTSUP && error != EXDEV) {
            Fail(to, "rename", error);
        }
        // A file system without links (FAT, some network ones, Emscripten's):
        // looked at, then renamed, as one step of the count and of the faults.
        if (Status(to).type != FileType::Missing) {
            return false;
        }
        RenameInOneStep(temporary.path(), to);
    } else {
        ::unlink(temporary.path().c_str());
        SyncFolderOf(to);
    }
    try {
        temporary.Close();
    } catch (const StateFileError&) {
        // The content is on the disk under its new name.
    }
    return true;
}

void Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    seam::Count(Call::Rename);
    seam::BeforeRename();
    if (seam::Fails(testing::Fault::RenameFails)) {
        Fail(to, "rename", EACCES);
    }
    RenameInOneStep(from, to);
}

std::filesystem::path FinalPath(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)) || error) {
        return path;
    }
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved;
}

void RemoveQuietly(const std::filesystem::path& path) noexcept {
    ::unlink(path.c_str());
}

bool IsLink(const std::filesystem::path& path) noexcept {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

namespace {

// Takes the lock of folder: 0 when taken, EWOULDBLOCK while another open
// description holds it, else the reason there is none to take.
int TryLock(int folder) {
    int result = 0;
    do {
        result = ::flock(folder, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

void Unlock(int folder) {
    ::flock(folder, LOCK_UN);
    ::close(folder);
}

}  // namespace

// The lock is the state's folder's, so saves of other states in the same
// folder take turns with it too; a turn is held only for the last look and
// the write, so they wait at most that long. Locks on two open descriptions
// of one folder exclude each other, in this process as in others. Not
// counted as calls on files: it reads and writes none.
SaveTurn SaveTurn::Take(const std::filesystem::path& state) {
    // The folder where the state lives, which a save through a link to it
    // writes in too.
    const std::filesystem::path folder = FolderOf(FinalPath(state));
    int fd = -1;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return SaveTurn(-1);  // the save reports what is wrong with the folder
    }
    int error = TryLock(fd);
    if (error == EWOULDBLOCK) {
        seam::WaitingForTurn();
        // flock has no timeout of its own: asked again until the time is up.
        const auto deadline = std::chrono::steady_clock::now() + kSaveTurnWait;
        while (error == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            error = TryLock(fd);
        }
        if (error == EWOULDBLOCK) {
            ::close(fd);
            throw StateFileError(state, "wait for", FileRefusal::AnotherSave);
        }
    }
    if (error != 0) {
        // A file system without these locks (EINVAL, ENOTSUP, ENOLCK; EBADF
        // where NFS wants a folder open for writing): saved all the same,
        // without a turn.
        ::close(fd);
        return SaveTurn(-1);
    }
    return SaveTurn(fd);
}

SaveTurn::SaveTurn(SaveTurn&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

SaveTurn& SaveTurn::operator=(SaveTurn&& other) noexcept {
    if (this != &other) {
        if (handle_ >= 0) {
            Unlock(Descriptor(handle_));
        }
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

SaveTurn::~SaveTurn() {
    if (handle_ >= 0) {
        // Let go before closing: a child process forked meanwhile shares the
        // descriptor until it starts its program, and must not keep the turn.
        Unlock(Descriptor(handle_));
    }
}

namespace seam {

void RemoveIfAbandoned(const std::filesystem::path& name) noexcept {
    Count(Call::Open);
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat st {};
    struct stat named {};
    // Only a file whose writer is gone: its lock went with it.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(name.c_str(), &named) == 0 && named.st_ino == st.st_ino &&
        named.st_dev == st.st_dev) {
        ::unlink(name.c_str());
    }
    CloseQuietly(fd);
}

}  // namespace seam

namespace testing {

std::string ReasonFor(std::errc condition) {
    return Reason(static_cast<int>(condition));
}

FileRefusal RefusalFor(std::errc /*condition*/) {
    return FileRefusal::None;
}

}  // namespace testing
}  // namespace tessaril::file_access
