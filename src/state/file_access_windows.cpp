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
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "state/file_access.h"
#include "state/file_access_seam.h"

namespace tessaril::file_access {
namespace {

using seam::Call;

// Windows has no text of its own for these.

// Read and write calls take a DWORD count: large requests go in pieces.
constexpr DWORD kMaxPiece = 1u << 30;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// FILETIME counts 100 ns steps since 1601.
constexpr std::int64_t kFrom1601To1970 = 116444736000000000;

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

// Whether a handle opened with FILE_FLAG_OPEN_REPARSE_POINT is on a link or
// a junction: a reparse point that stands for another name. Other reparse
// points (a cloud drive's files, compressed or deduplicated files) are files
// of their own that a filter serves, and a state may well live in one.
bool StandsForAnotherName(HANDLE handle) {
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info)) {
        return true;  // a reparse point that will not say what it is
    }
    return (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           IsReparseTagNameSurrogate(info.ReparseTag) != 0;
}

// Whether two handles are on one file, counted as the two status calls.
bool SameFile(HANDLE first, HANDLE second) {
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    seam::Count(Call::Status);
    seam::Count(Call::Status);
    return ::GetFileInformationByHandle(first, &a) && ::GetFileInformationByHandle(second, &b) &&
           a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// The path of an open file or folder with every link, junction and short
// name resolved, as a player knows it; empty when the system does not say.
std::wstring FinalNameOf(HANDLE handle) {
    std::wstring name(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= name.size()) {
        name.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                             FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= name.size()) {
        return {};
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
    const DWORD access = mode == Mode::Update ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
    // Backup semantics let a folder open too, so that it is told apart from
    // a file we may not open.
    constexpr DWORD kFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS;
    const DWORD noLink = mode == Mode::ReadNoLink ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
    seam::Count(Call::Open);
    HANDLE handle = ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                  kFlags | noLink, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED && IsPlainFolder(AttributesAt(path))) {
            throw StateFileError(path, "open", FileRefusal::Folder);
        }
        Fail(path, "open", error);
    }
    FileStatus status;
    DWORD attributes = 0;
    if (const DWORD error = StatusOfHandle(handle, status, &attributes); error != 0) {
        CloseQuietly(handle);
        Fail(path, "open", error);
    }
    if (noLink != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        if (StandsForAnotherName(handle)) {
            CloseQuietly(handle);
            throw StateFileError(path, "open", FileRefusal::SymbolicLink);
        }
        // A file a filter serves is read through the filter; the same file,
        // unless a link took its name in between.
        seam::Count(Call::Open);
        HANDLE served =
            ::CreateFileW(path.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, kFlags, nullptr);
        if (served == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            CloseQuietly(handle);
            Fail(path, "open", error);
        }
        const bool same = SameFile(handle, served);
        CloseQuietly(handle);
        handle = served;
        if (!same) {
            CloseQuietly(handle);
            throw StateFileError(path, "open", FileRefusal::SymbolicLink);
        }
    }
    if (status.type != FileType::Regular) {
        CloseQuietly(handle);
        throw StateFileError(path, "open",
                             status.type == FileType::Directory ? FileRefusal::Folder
                                                                : FileRefusal::NotARegularFile);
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
    seam::BeforeFlush(path_);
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

void File::SetModifiedTime(std::int64_t ns) {
    // Floor division: a time before 1970 goes to the step at or before it.
    // Every time since 1677 is after 1601, so the count is never 0 (which
    // would leave the time as it was).
    std::int64_t steps = ns / 100;
    if (ns % 100 < 0) {
        steps -= 1;
    }
    const auto ticks = static_cast<std::uint64_t>(steps + kFrom1601To1970);
    const FILETIME time{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
    if (!::SetFileTime(Native(handle_), nullptr, nullptr, &time)) {
        Fail(path_, "set the time of", ::GetLastError());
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
    // A folder or a link at a temporary name is nobody's save: it stays
    // until the player removes it, so the message says where it is.
    std::vector<std::filesystem::path> blocked;
    for (int slot = 1; slot <= kTemporarySlots; ++slot) {
        const std::filesystem::path name = TemporaryName(state, slot);
        // Every file of a cloud drive is a reparse point too: only a link
        // or a junction stands in the way.
        const DWORD attributes = AttributesAt(name);
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || IsLink(name))) {
            blocked.push_back(name);
        }
    }
    throw TemporaryNamesTakenError(folder, std::move(blocked));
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
        throw StateFileError(to, "rename", FileRefusal::Folder);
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
    const std::wstring name = FinalNameOf(handle);
    ::CloseHandle(handle);
    if (name.empty()) {
        return path;
    }
    return name;
}

bool IsLink(const std::filesystem::path& path) noexcept {
    const DWORD attributes = AttributesAt(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return false;
    }
    HANDLE handle =
        ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return true;  // a reparse point that will not say what it is
    }
    const bool link = StandsForAnotherName(handle);
    ::CloseHandle(handle);
    return link;
}

namespace {

// The name of the turn of the saves in folder: one per folder however it is
// reached (through a link, a junction, in another case, by a short name), as
// a name the system takes (at most MAX_PATH, no backslash after the prefix).
std::wstring TurnName(const std::filesystem::path& folder) {
    std::wstring resolved;
    HANDLE handle = ::CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        resolved = FinalNameOf(handle);
        ::CloseHandle(handle);
    }
    if (resolved.empty()) {
        std::error_code error;
        resolved = std::filesystem::absolute(folder, error).lexically_normal().native();
        if (error) {
            resolved = folder.native();
        }
    }
    // Names are the same in any case on Windows.
    if (!resolved.empty()) {
        std::wstring lower(resolved.size(), L'\0');
        const int length = ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, resolved.data(),
                                           static_cast<int>(resolved.size()), lower.data(),
                                           static_cast<int>(lower.size()), nullptr, nullptr, 0);
        if (length > 0) {
            lower.resize(static_cast<std::size_t>(length));
            resolved = std::move(lower);
        }
    }
    // FNV-1a, 64 bits, of the name as UTF-8.
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : Utf8(resolved.c_str(), resolved.size())) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    std::wstring name = L"Local\\TessarilEditorSaveTurn-";
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += L"0123456789abcdef"[(hash >> shift) & 0xF];
    }
    return name;
}

void Release(HANDLE mutex) {
    ::ReleaseMutex(mutex);
    ::CloseHandle(mutex);
}

}  // namespace

// A named mutex per folder, so that saves of other states in the same
// folder take turns with it too; a turn is held only for the last look and
// the write, so they wait at most that long. A mutex belongs to the thread
// that took it: it is released there (a save takes and gives back its turn
// in one call on one thread), and that thread taking it again gets it at
// once, which is harmless since one window saves on one thread, one save at
// a time. Not counted as calls on files: it reads and writes none.
SaveTurn SaveTurn::Take(const std::filesystem::path& state) {
    // The folder where the state lives, which a save through a link to it
    // writes in too.
    const std::wstring name = TurnName(FolderOf(FinalPath(state)));
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex == nullptr) {
        return SaveTurn(-1);  // saved all the same, without a turn
    }
    DWORD result = ::WaitForSingleObject(mutex, 0);
    if (result == WAIT_TIMEOUT) {
        seam::WaitingForTurn();
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kSaveTurnWait);
        result = ::WaitForSingleObject(mutex, static_cast<DWORD>(wait.count()));
    }
    // Abandoned: its save ended without giving the turn back (killed).
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {
        return SaveTurn(Stored(mutex));
    }
    ::CloseHandle(mutex);
    if (result == WAIT_TIMEOUT) {
        throw StateFileError(state, "wait for", FileRefusal::AnotherSave);
    }
    return SaveTurn(-1);
}

SaveTurn::SaveTurn(SaveTurn&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}

SaveTurn& SaveTurn::operator=(SaveTurn&& other) noexcept {
    if (this != &other) {
        if (handle_ != -1) {
            Release(Native(handle_));
        }
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

SaveTurn::~SaveTurn() {
    if (handle_ != -1) {
        Release(Native(handle_));
    }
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

FileRefusal RefusalFor(std::errc condition) {
    return condition == std::errc::is_a_directory ? FileRefusal::Folder : FileRefusal::None;
}

std::string ReasonFor(std::errc condition) {
    switch (condition) {
        case std::errc::no_such_file_or_directory:
        case std::errc::not_a_directory:
            return SystemText(ERROR_PATH_NOT_FOUND);
        case std::errc::is_a_directory:
            return std::string(RefusalName(FileRefusal::Folder));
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
