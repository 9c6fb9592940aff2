#include "state/state_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "convert/number_text.h"

namespace tessaril {
namespace {

constexpr double kMoneyLimit = 16777215.0;

std::string SystemReason(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string("Unknown error");
}

// One open handle on the state file, closed on every way out. A failed
// close after writing is reported: that is where a full disk shows up.
class StateFile {
public:
    enum class Mode { Read, Update };

    StateFile(const std::filesystem::path& path, Mode mode) : path_(path) {
        // Opening a named pipe or a terminal for reading waits for a writer
        // that may never come; a state is always a plain file.
        std::error_code error;
        const auto type = std::filesystem::status(path, error).type();
        if (!error && type != std::filesystem::file_type::regular &&
            type != std::filesystem::file_type::directory) {
            throw StateFileError(path, "open", "Not a regular file");
        }
        errno = 0;
        file_ = std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "r+b");
        if (file_ == nullptr) {
            Fail("open", errno);
        }
    }
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;
    ~StateFile() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }

    // Reads size bytes at offset into out; what lies past the end of the
    // file reads as zero.
    void Read(std::uint32_t offset, std::uint8_t* out, std::size_t size) {
        std::memset(out, 0, size);
        Seek(offset, "read");
        errno = 0;
        std::fread(out, 1, size, file_);
        if (std::ferror(file_)) {
            Fail("read", errno);
        }
    }

    void Write(std::uint32_t offset, const std::uint8_t* data, std::size_t size) {
        Seek(offset, "write");
        errno = 0;
        if (std::fwrite(data, 1, size, file_) != size) {
            Fail("write", errno);
        }
    }

    void Close() {
        std::FILE* file = std::exchange(file_, nullptr);
        errno = 0;
        if (std::fclose(file) != 0) {
            Fail("write", errno);
        }
    }

private:
    void Seek(std::uint32_t offset, const char* action) {
        errno = 0;
        if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) {
            Fail(action, errno);
        }
    }

    [[noreturn]] void Fail(const char* action, int error) {
        throw StateFileError(path_, action, SystemReason(error));
    }

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
};

}  // namespace

StateFileError::StateFileError(std::filesystem::path path, std::string action, std::string reason)
    : std::runtime_error("Cannot " + action + " \"" + path.string() + "\": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

StateImage LoadState(const std::filesystem::path& path) {
    StateFile file(path, StateFile::Mode::Read);
    StateImage image;
    std::array<std::uint8_t, kNamesSize> names{};
    file.Read(kNamesOffset, names.data(), names.size());
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::memcpy(image.names[slot].data(), names.data() + slot * kNameFieldSize, kNameFieldSize);
    }
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        file.Read(kRecordsOffset + slot * kRecordSize, image.records[slot].bytes.data(),
                  kRecordSize);
    }
    std::array<std::uint8_t, kMoneySize> money{};
    file.Read(kMoneyOffset, money.data(), money.size());
    image.moneyLow = static_cast<std::int16_t>(money[0] | (money[1] << 8));
    image.moneyHigh = money[2];
    file.Close();
    return image;
}

StateImage SaveState(const std::filesystem::path& path, const StateImage& image,
                     std::string_view moneyText) {
    const double money = RoundHalfEven(LeadingNumber(moneyText));
    if (!(money >= 0.0 && money <= kMoneyLimit)) {
        throw std::out_of_range("The money \"" + std::string(moneyText) +
                                "\" does not fit in three bytes");
    }
    {
        StateFile file(path, StateFile::Mode::Update);
        std::array<std::uint8_t, kNamesSize> names{};
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            std::memcpy(names.data() + slot * kNameFieldSize, image.names[slot].data(),
                        kNameFieldSize);
        }
        file.Write(kNamesOffset, names.data(), names.size());
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            file.Write(kRecordsOffset + slot * kRecordSize, image.records[slot].bytes.data(),
                       kRecordSize);
        }
        file.Close();
    }
    WriteMoney(kMoneyOffset, money, path);
    return LoadState(path);
}

void WriteMoney(std::uint32_t offset, double value, const std::filesystem::path& path) {
    const double whole = RoundHalfEven(value);
    if (!(whole >= 0.0 && whole <= kMoneyLimit)) {
        throw std::out_of_range("The money " + std::to_string(value) +
                                " does not fit in three bytes");
    }
    const auto v = static_cast<std::uint32_t>(whole);
    const std::array<std::uint8_t, kMoneySize> bytes{static_cast<std::uint8_t>(v & 0xFF),
                                                     static_cast<std::uint8_t>((v >> 8) & 0xFF),
                                                     static_cast<std::uint8_t>((v >> 16) & 0xFF)};
    StateFile file(path, StateFile::Mode::Update);
    file.Write(offset, bytes.data(), bytes.size());
    file.Close();
}

}  // namespace tessaril
