#include "state/state_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

#include "convert/number_text.h"

namespace tessaril {
namespace {

using file_access::File;

constexpr double kMoneyLimit = 16777215.0;

// The first bytes of a state say what it is; they are read on their own,
// before the regions, so that telling the kind of file costs one read.
constexpr std::size_t kHeaderSize = 28;

// The names block is followed directly by the money, so both come in one read.
static_assert(kNamesOffset + kNamesSize == kMoneyOffset);

}  // namespace

StateImage LoadState(const std::filesystem::path& path) {
    File file = File::Open(path, File::Mode::Read);
    // Whatever lies past the end of the file reads as zero: the buffers
    // start so, and a read stops at the end.
    std::array<std::uint8_t, kHeaderSize> header{};
    file.ReadAt(0, header);

    std::array<std::uint8_t, kNamesSize + kMoneySize> namesAndMoney{};
    file.ReadAt(kNamesOffset, namesAndMoney);
    std::array<std::uint8_t, kRecordsSize> records{};
    file.ReadAt(kRecordsOffset, records);
    file.Close();

    StateImage image;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::memcpy(image.names[slot].data(), namesAndMoney.data() + slot * kNameFieldSize,
                    kNameFieldSize);
        std::memcpy(image.records[slot].bytes.data(), records.data() + slot * kRecordSize,
                    kRecordSize);
    }
    const std::uint8_t* money = namesAndMoney.data() + kNamesSize;
    image.moneyLow = static_cast<std::int16_t>(money[0] | (money[1] << 8));
    image.moneyHigh = money[2];
    return image;
}

StateImage SaveState(const std::filesystem::path& path, const StateImage& image,
                     std::string_view moneyText) {
    const double money = RoundHalfEven(LeadingNumber(moneyText));
    if (!(money >= 0.0 && money <= kMoneyLimit)) {
        throw std::out_of_range("The money \"" + std::string(moneyText) +
                                "\" does not fit in three bytes");
    }
    std::array<std::uint8_t, kNamesSize> names{};
    std::array<std::uint8_t, kRecordsSize> records{};
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::memcpy(names.data() + slot * kNameFieldSize, image.names[slot].data(), kNameFieldSize);
        std::memcpy(records.data() + slot * kRecordSize, image.records[slot].bytes.data(),
                    kRecordSize);
    }
    {
        File file = File::Open(path, File::Mode::Update);
        file.WriteAt(kNamesOffset, names);
        file.WriteAt(kRecordsOffset, records);
        file.Flush();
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
    File file = File::Open(path, File::Mode::Update);
    file.WriteAt(offset, bytes);
    file.Flush();
    file.Close();
}

}  // namespace tessaril
