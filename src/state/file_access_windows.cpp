// File access on Windows: the wide-character API, so that any file name
// reaches the system as it is; handles shared for reading, writing and
// deleting, so that an emulator keeps its own handle on a state while we
// work; positional reads and writes through OVERLAPPED offsets,
// FlushFileBuffers for durability and MoveFileExW for replacing in one step.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "state/file_access.h"
#include "state/file_access_seam.h"

namespace tessaril::file_access {
namespace {

using seam::Call;

// Windows has no text of its own for these.
constexpr const char* kIsAFolder = "Is a folder";
constexpr const char* kNotARegularFile = "Not a regular file";

// Read and write calls take a DWORD count: large requests go in pieces.
constexpr DWORD kMaxPiece = 1u << 30;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string Utf8(const wchar_t* text, std::size_t length) {
    if (length == 0) {
        return {};
    }
    const int wide = static_cast<int>(std::min<std::size_t>(length, 1u << 20));
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, wide, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, wide, out.data(), size, nullptr, nullptr);
    return out;
}

// A missing file, a missing folder on the way and a file where a folder
// should be are one failure to the user, and Windows words them three ways
// (and Wine differently again); one text for all keeps messages and tests
// alike on every system.
DWORD Canonical(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_DIRECTORY:
            return ERROR_PATH_NOT_FOUND;
        case ERROR_HANDLE_DISK_FULL:
            return ERROR_DISK_FULL;
        default:
            return error;
    }
}

// The system's own text for an error, in the user's language, as UTF-8 on
// one line without the trailing line break.
std::string SystemText(DWORD error) {
    error = Canonical(error);
    wchar_t* buffer = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                             FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                         nullptr, error, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::string text;
    if (length != 0 && buffer != nullptr) {
        text = Utf8(buffer, length);
    }
    if (buffer != nullptr) {
        ::LocalFree(buffer);
    }
    const auto notSpace = [](unsigned char c) { return c != ' ' && c != '\r' && c != '\n'; };
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    if (text.empty()) {
        text = "System error " + std::to_string(error);
    }
    return text;
}

[[noreturn]] void Fail(const std::filesystem::path& path, const char* action, DWORD error) {
    throw StateFileError(path, action, SystemText(error));
}

HANDLE Native(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t Stored(HANDLE handle) {
    return reinterpret_cast<std::intptr_t>(handle);
}

bool IsOpen(std::intptr_t handle) {
    return Native(handle) != INVALID_HANDLE_VALUE;
}

// FILETIME counts 100 ns steps since 1601. Nanoseconds since 1970 reach
// from 1677 to 2262; a time outside (a file can carry any) stays at the end.
std::int64_t NanosecondsSince1970(const FILETIME& time) {
    constexpr std::int64_t kFrom1601To1970 = 116444736000000000;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 100;
    constexpr auto kLastTicks = static_cast<std::uint64_t>(kLimit + kFrom1601To1970);
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    const std::int64_t since1970 =
        static_cast<std::int64_t>(std::min(ticks, kLastTicks)) - kFrom1601To1970;
    return std::max(since1970, -kLimit) * 100;
}

// The status of an open handle, counted as one status call; 0 or the error.
DWORD StatusOfHandle(HANDLE handle, FileStatus& status, DWORD* attributes = nullptr) {
    seam::Count(Call::Status);
    status = FileStatus{};
    if (attributes != nullptr) {
        *attributes = 0;
    }
    // A device or a pipe has no file information to ask for. An unknown
    // type is a failure only when the system says so.
    ::SetLastError(NO_ERROR);
    if (const DWORD type = ::GetFileType(handle); type != FILE_TYPE_DISK) {
        const DWORD error = ::GetLastError();
        if (type == FILE_TYPE_UNKNOWN && error != NO_ERROR) {
            return error;
        }
        status.type = FileType::Other;
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        return ::GetLastError();
    }
    if (attributes != nullptr) {
        *attributes = info.dwFileAttributes;
    }
    status.type = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileType::Directory
                                                                          : FileType::Regular;
    status.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.modifiedNs = NanosecondsSince1970(info.ftLastWriteTime);
    return 0;
}

void CloseQuietly(HANDLE handle) {
    seam::Count(Call::Close);
    ::CloseHandle(handle);
}

// Offsets go to the system as signed 64-bit numbers.
void CheckRange(const std::filesystem::path& path, const char* action, std::uint64_t offset,
                std::uint64_t size) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (offset > kMax || size > kMax - offset) {
        Fail(path, action, ERROR_FILE_TOO_LARGE);
    }
}

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED overlapped{};
    overlapped.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    overlapped.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return overlapped;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The attributes of whatever stands at path, links not followed, or
// INVALID_FILE_ATTRIBUTES.
DWORD AttributesAt(const std::filesystem::path& path) {
    return ::GetFileAttributesW(path.c_str());
}

bool IsPlainFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

// Whether path names a read-only file (not a link, not a folder).
bool IsReadOnlyFile(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY |
                          FILE_ATTRIBUTE_REPARSE_POINT)) == FILE_ATTRIBUTE_READONLY;
}

BOOL SetAttributes(const std::filesystem::path& path, DWORD attributes) {
    return ::SetFileAttributesW(path.c_str(), attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL);
}

}  // namespace

FileStatus Status(const std::filesystem::path& path) {
    // Opened for its attributes only: no sharing conflict with any other
    // handle, and a link is followed to what it points at.
    HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        seam::Count(Call::Status);
        const DWORD error = ::GetLastError();
        if (Canonical(error) == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME) {
            return FileStatus{};
        }
        Fail(path, "status", error);
    }
    FileStatus status;
    const DWORD error = StatusOfHandle(handle, status);
    ::CloseHandle(handle);
    if (error != 0) {
        Fail(path, "status", error);
    }
    return status;
}

File::File(std::filesystem::path path, std::intptr_t handle, FileStatus statusAtOpen)
    : path_(std::move(path)), handle_(handle), statusAtOpen_(statusAtOpen) {}

File File::Open(const std::filesystem::path& path, Mode mode) {
    const DWORD access = mode == Mode::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    seam::Count(Call::Open);
    // Backup semantics let a folder open too, so that it is told apart from
    // a file we may not open.
    HANDLE handle = ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED && IsPlainFolder(AttributesAt(path))) {
            throw StateFileError(path, "open", kIsAFolder);
        }
        Fail(path, "open", error);
    }
    FileStatus status;
    DWORD attributes = 0;
    if (const DWORD error = StatusOfHandle(handle, status, &attributes); error != 0) {
        CloseQuietly(handle);
        Fail(path, "open", error);
    }
    if (status.type != FileType::Regular) {
        CloseQuietly(handle);
        throw StateFileError(path, "open",
                             status.type == FileType::Directory ? kIsAFolder : kNotARegularFile);
    }
    // Windows refuses to write a read-only file to every user; Wine run by
    // root lets the open through, so the attribute is checked here too.
    if (mode == Mode::Update && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        CloseQuietly(handle);
        Fail(path, "open", ERROR_ACCESS_DENIED);
    }
    return File(path, Stored(handle), status);
}

File::File(File&& other) noexcept
    : path_(std::move(other.path_)),
      handle_(std::exchange(other.handle_, Stored(INVALID_HANDLE_VALUE))),
      statusAtOpen_(other.statusAtOpen_) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (IsOpen(handle_)) {
            CloseQuietly(Native(handle_));
        }
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, Stored(INVALID_HANDLE_VALUE));
        statusAtOpen_ = other.statusAtOpen_;
    }
    return *this;
}

File::~File() {
    if (IsOpen(handle_)) {
        CloseQuietly(Native(handle_));
    }
}

FileStatus File::Status() const {
    FileStatus status;
    if (const DWORD error = StatusOfHandle(Native(handle_), status); error != 0) {
        Fail(path_, "status", error);
    }
    return status;
}

std::size_t File::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    CheckRange(path_, "read", offset, out.size());
    std::size_t done = 0;
    while (done < out.size()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, kMaxPiece));
        OVERLAPPED at = At(offset + done);
        DWORD got = 0;
        seam::Count(Call::Read);
        if (!::ReadFile(Native(handle_), out.data() + done, piece, &got, &at)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF) {
                break;
            }
            Fail(path_, "read", error);
        }
        if (got == 0) {
            break;  // the end of the file
        }
        seam::CountBytes(Call::Read, got);
        done += got;
    }
    return done;
}

void File::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> data) {
    CheckRange(path_, "write", offset, data.size());
    const auto allowed = static_cast<std::size_t>(seam::WriteAllowance(data.size()));
    std::size_t done = 0;
    while (done < allowed) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(allowed - done, kMaxPiece));
        OVERLAPPED at = At(offset + done);
        DWORD put = 0;
        seam::Count(Call::Write);
        if (!::WriteFile(Native(handle_), data.data() + done, piece, &put, &at)) {
            Fail(path_, "write", ::GetLastError());
        }
        if (put == 0) {
            Fail(path_, "write", ERROR_DISK_FULL);  // no progress: nothing more fits
        }
        seam::CountBytes(Call::Write, put);
        done += put;
    }
    if (allowed < data.size()) {
        Fail(path_, "write", ERROR_DISK_FULL);
    }
}

void File::Flush() {
    seam::Count(Call::Flush);
    if (seam::Fails(testing::Fault::FlushFails)) {
        Fail(path_, "flush", ERROR_IO_DEVICE);
    }
    if (!::FlushFileBuffers(Native(handle_))) {
        Fail(path_, "flush", ::GetLastError());
    }
}

void File::CopyPermissionsFrom(const File& other) {
    seam::Count(Call::Status);
    BY_HANDLE_FILE_INFORMATION source{};
    if (!::GetFileInformationByHandle(Native(other.handle_), &source)) {
        Fail(other.path_, "status", ::GetLastError());
    }
    seam::Count(Call::Status);
    FILE_BASIC_INFO mine{};
    if (!::GetFileInformationByHandleEx(Native(handle_), FileBasicInfo, &mine, sizeof mine)) {
        Fail(path_, "set permissions of", ::GetLastError());
    }
    // Only the read-only attribute is a permission; the others (hidden,
    // archive, ...) say other things about a file.
    const DWORD wanted = (mine.FileAttributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY)) |
                         (source.dwFileAttributes & FILE_ATTRIBUTE_READONLY);
    if (wanted == mine.FileAttributes) {
        return;
    }
    FILE_BASIC_INFO change{};  // times of zero stay as they are
    change.FileAttributes = wanted != 0 ? wanted : FILE_ATTRIBUTE_NORMAL;
    if (!::SetFileInformationByHandle(Native(handle_), FileBasicInfo, &change, sizeof change)) {
        Fail(path_, "set permissions of", ::GetLastError());
    }
}

void File::Close() {
    HANDLE handle = Native(std::exchange(handle_, Stored(INVALID_HANDLE_VALUE)));
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    seam::Count(Call::Close);
    if (!::CloseHandle(handle)) {
        Fail(path_, "close", ::GetLastError());
    }
}

File CreateTemporaryBeside(const std::filesystem::path& state) {
    const std::filesystem::path folder = FolderOf(state);
    if (seam::Fails(testing::Fault::CreateFails)) {
        Fail(folder, "create", ERROR_ACCESS_DENIED);
    }
    for (int slot = 1; slot <= kTemporarySlots; ++slot) {
        const std::filesystem::path name = TemporaryName(state, slot);
        // CREATE_NEW never opens a file that is there already. The open
        // handle is what holds it: tidying opens a file only when nobody
        // else has it open.
        seam::Count(Call::Open);
        HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
                continue;  // another save's, or one left to tidy up
            }
            Fail(folder, "create", error);
        }
        FileStatus status;
        if (const DWORD error = StatusOfHandle(handle, status); error != 0) {
            CloseQuietly(handle);
            ::DeleteFileW(name.c_str());
            Fail(name, "create", error);
        }
        return File(name, Stored(handle), status);
    }
    throw StateFileError(
        folder, "create",
        "all " + std::to_string(kTemporarySlots) + " temporary names of " +
            Utf8(state.filename().native().c_str(), state.filename().native().size()) +
            " are in use by other saves");
}

namespace {

// Renamed while still open, so that no tidying can take it in between: its
// handle shares deletion, which is what a rename asks of every handle open
// on the file. It is flushed already, so closing can lose nothing.
void CloseCommitted(File& temporary) noexcept {
    try {
        temporary.Close();
    } catch (const StateFileError&) {
        // The content is on the disk under its new name.
    }
}

}  // namespace

void CommitTemporary(File& temporary, const std::filesystem::path& to) {
    Replace(temporary.path(), to);
    CloseCommitted(temporary);
}

bool CommitTemporaryAsNew(File& temporary, const std::filesystem::path& to) {
    seam::Count(Call::Rename);
    seam::BeforeRename();
    if (seam::Fails(testing::Fault::RenameFails)) {
        Fail(to, "rename", ERROR_ACCESS_DENIED);
    }
    // Without MOVEFILE_REPLACE_EXISTING the move fails when a file stands
    // at to, however new.
    if (!::MoveFileExW(temporary.path().c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) {
            return false;
        }
        Fail(to, "rename", error);
    }
    CloseCommitted(temporary);
    return true;
}

void Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    seam::Count(Call::Rename);
    seam::BeforeRename();
    if (seam::Fails(testing::Fault::RenameFails)) {
        Fail(to, "rename", ERROR_ACCESS_DENIED);
    }
    // Asked of the name itself: a link there is what gets replaced, never
    // what it points at.
    const DWORD attributes = AttributesAt(to);
    if (IsPlainFolder(attributes)) {
        throw StateFileError(to, "rename", kIsAFolder);
    }
    // Windows refuses to replace a read-only file, where a POSIX rename
    // replaces it like any other: the attribute goes first, and comes back
    // if the rename fails.
    const bool readOnly = IsReadOnlyFile(attributes);
    if (readOnly && !SetAttributes(to, attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY))) {
        Fail(to, "rename", ::GetLastError());
    }
    // Write-through: the call returns once the new name is on the disk.
    if (!::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        if (readOnly) {
            SetAttributes(to, attributes);
        }
        Fail(to, "rename", error);
    }
}

std::filesystem::path FinalPath(const std::filesystem::path& path) {
    // A link is a reparse point; asked of the name itself.
    const DWORD attributes = AttributesAt(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return path;
    }
    HANDLE handle = ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return path;  // a dangling link: the open that follows reports it
    }
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= name.size()) {
        name.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= name.size()) {
        return path;
    }
    name.resize(length);
    // The answer comes as "\\?\C:\..." or "\\?\UNC\server\...": back to the
    // form a player knows.
    const std::wstring_view kUnc = L"\\\\?\\UNC\\";
    const std::wstring_view kLocal = L"\\\\?\\";
    if (name.starts_with(kUnc)) {
        name = L"\\\\" + name.substr(kUnc.size());
    } else if (name.starts_with(kLocal)) {
        name = name.substr(kLocal.size());
    }
    return name;
}

namespace seam {

void RemoveIfAbandoned(const std::filesystem::path& name) noexcept {
    // Counted as an open whatever it finds, as the POSIX probe is.
    Count(Call::Open);
    const DWORD attributes = AttributesAt(name);
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return;
    }
    // Shared with nobody: refused while its writer has it open. (Asking for
    // data, not only attributes: an open for attributes alone is no share.)
    HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    CloseQuietly(handle);
    // No save can take the name meanwhile: it makes only new files.
    RemoveQuietly(name);
}

}  // namespace seam

void RemoveQuietly(const std::filesystem::path& path) noexcept {
    if (::DeleteFileW(path.c_str())) {
        return;
    }
    // A temporary file may have taken the read-only attribute of the file
    // it was to replace.
    const DWORD attributes = AttributesAt(path);
    if (IsReadOnlyFile(attributes) &&
        SetAttributes(path, attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY))) {
        ::DeleteFileW(path.c_str());
    }
}

namespace testing {

std::string ReasonFor(std::errc condition) {
    switch (condition) {
        case std::errc::no_such_file_or_directory:
        case std::errc::not_a_directory:
            return SystemText(ERROR_PATH_NOT_FOUND);
        case std::errc::is_a_directory:
            return kIsAFolder;
        case std::errc::permission_denied:
            return SystemText(ERROR_ACCESS_DENIED);
        case std::errc::no_space_on_device:
            return SystemText(ERROR_DISK_FULL);
        case std::errc::io_error:
            return SystemText(ERROR_IO_DEVICE);
        case std::errc::file_too_large:
            return SystemText(ERROR_FILE_TOO_LARGE);
        default:
            return std::make_error_code(condition).message();
    }
}

}  // namespace testing
}  // namespace tessaril::file_access
