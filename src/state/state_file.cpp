#include "state/state_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "convert/number_text.h"
#include "state/containers/container.h"
#include "state/containers/recognise.h"
#include "state/containers/regions.h"
#include "state/containers/zsnes.h"
#include "state/file_safety.h"

namespace tessaril {
namespace {

using containers::Detection;
using containers::Kind;
using file_access::File;

using containers::RegionBytes;

constexpr double kMoneyLimit = 16777215.0;

std::array<std::uint8_t, kMoneySize> MoneyBytes(double whole) {
    const auto v = static_cast<std::uint32_t>(whole);
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

StateImage ImageOf(const RegionBytes& regions) {
    StateImage image;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::memcpy(image.names[slot].data(), regions.namesAndMoney.data() + slot * kNameFieldSize,
                    kNameFieldSize);
        std::memcpy(image.records[slot].bytes.data(), regions.records.data() + slot * kRecordSize,
                    kRecordSize);
    }
    const std::uint8_t* money = regions.namesAndMoney.data() + kNamesSize;
    image.moneyLow = static_cast<std::int16_t>(money[0] | (money[1] << 8));
    image.moneyHigh = money[2];
    return image;
}

RegionBytes RegionsOf(const StateImage& image, double money) {
    RegionBytes regions;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        std::memcpy(regions.namesAndMoney.data() + slot * kNameFieldSize, image.names[slot].data(),
                    kNameFieldSize);
        std::memcpy(regions.records.data() + slot * kRecordSize, image.records[slot].bytes.data(),
                    kRecordSize);
    }
    const auto bytes = MoneyBytes(money);
    std::copy(bytes.begin(), bytes.end(), regions.namesAndMoney.begin() + kNamesSize);
    return regions;
}

// What the file is, from its first bytes and its size: one read.
Detection RecogniseHeader(File& file) {
    std::array<std::uint8_t, containers::kZsnesHeaderSize> header{};
    const std::size_t got = file.ReadAt(0, header);
    return containers::Recognise(std::span(header).first(got), file.StatusAtOpen().size);
}

// The whole file, for a container that has to be opened in memory. A file
// larger than any real state is refused unread.
std::vector<std::uint8_t> ReadWhole(File& file, const Detection& found) {
    const std::uint64_t size = file.StatusAtOpen().size;
    if (size > containers::kMaxStateBytes) {
        throw UnsupportedStateError(
            file.path(), found.kind == Kind::Refused
                             ? found.refusal
                             : "too large for a save state (" + containers::GroupedNumber(size) +
                                   " bytes; the largest the editor reads is " +
                                   containers::GroupedNumber(containers::kMaxStateBytes) + ")");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    bytes.resize(file.ReadAt(0, bytes));
    return bytes;
}

LoadedState LoadedOf(const containers::Unwrapped& state) {
    return {ImageOf(containers::ReadRegions(state.plain, state.wramOffset)), state.kind};
}

// The last state opened in memory and the file bytes it came from. A save
// re-reads the file; when its bytes are those (compared in full), what they
// hold is known and need not be inflated again, and a load after a save
// finds the bytes it wrote. Bytes alone decide, so a stale entry can only
// cost a comparison.
class LastOpened {
public:
    std::optional<LoadedState> Look(const std::vector<std::uint8_t>& file) {
        const std::lock_guard lock(mutex_);
        if (state_ && file == file_) {
            return LoadedOf(*state_);
        }
        // Another state is about to be opened in its place: freed first, its
        // memory serves the new one.
        state_.reset();
        file_ = {};
        return std::nullopt;
    }

    // Hands the state over to be patched: it is no longer kept.
    std::optional<containers::Unwrapped> Take(const std::vector<std::uint8_t>& file) {
        const std::lock_guard lock(mutex_);
        std::optional<containers::Unwrapped> taken;
        if (state_ && file == file_) {
            taken = std::move(state_);
        }
        state_.reset();
        file_ = {};
        return taken;
    }

    void Keep(std::vector<std::uint8_t> file, containers::Unwrapped state) {
        const std::lock_guard lock(mutex_);
        file_ = std::move(file);
        state_ = std::move(state);
    }

private:
    std::mutex mutex_;
    std::vector<std::uint8_t> file_;
    std::optional<containers::Unwrapped> state_;
};

LastOpened& Cache() {
    static LastOpened cache;
    return cache;
}

containers::Unwrapped OpenContainer(const std::filesystem::path& path,
                                    std::vector<std::uint8_t> bytes) {
    try {
        return containers::Unwrap(std::move(bytes));
    } catch (const containers::Refused& refused) {
        throw UnsupportedStateError(path, refused.what());
    }
}

// After a rebuild: if the file holds exactly the bytes written, its regions
// are those of the patched state, so they need not be inflated again;
// anything else on disk is loaded as usual.
LoadedState Reload(const std::filesystem::path& path, const std::vector<std::uint8_t>& written,
                   containers::Unwrapped state) {
    {
        File file = File::Open(path, File::Mode::Read);
        if (file.StatusAtOpen().size == written.size()) {
            std::vector<std::uint8_t> onDisk(written.size());
            const std::size_t got = file.ReadAt(0, onDisk);
            file.Close();
            if (got == written.size() && onDisk == written) {
                LoadedState loaded = LoadedOf(state);
                Cache().Keep(std::move(onDisk), std::move(state));
                return loaded;
            }
        } else {
            file.Close();
        }
    }
    return LoadState(path);
}

}  // namespace

LoadedState LoadState(const std::filesystem::path& path) {
    File file = File::Open(path, File::Mode::Read);
    const Detection found = RecogniseHeader(file);
    if (found.kind == Kind::Zsnes) {
        const RegionBytes regions = containers::ReadZsnesRegions(file);
        file.Close();
        return {ImageOf(regions), containers::ZsnesKind(found.variant)};
    }
    std::vector<std::uint8_t> bytes = ReadWhole(file, found);
    file.Close();
    if (std::optional<LoadedState> known = Cache().Look(bytes)) {
        return std::move(*known);
    }
    std::vector<std::uint8_t> kept = bytes;
    containers::Unwrapped state = OpenContainer(path, std::move(bytes));
    LoadedState loaded = LoadedOf(state);
    Cache().Keep(std::move(kept), std::move(state));
    return loaded;
}

LoadedState SaveState(const std::filesystem::path& path, const StateImage& image,
                      std::string_view moneyText) {
    const double money = RoundHalfEven(LeadingNumber(moneyText));
    if (!(money >= 0.0 && money <= kMoneyLimit)) {
        throw std::out_of_range("The money \"" + std::string(moneyText) +
                                "\" does not fit in three bytes");
    }
    const RegionBytes regions = RegionsOf(image, money);

    std::vector<std::uint8_t> bytes;
    {
        // Recognised again before a byte is written: the file may have been
        // replaced since it was loaded.
        File file = File::Open(path, File::Mode::Update);
        const Detection found = RecogniseHeader(file);
        if (found.kind == Kind::Zsnes) {
            containers::WriteZsnesNamesAndRecords(file, regions);
            file.Flush();
            file.Close();
            WriteMoney(kMoneyOffset, money, path);
            return LoadState(path);
        }
        bytes = ReadWhole(file, found);
        file.Close();
    }
    std::optional<containers::Unwrapped> known = Cache().Take(bytes);
    containers::Unwrapped state = known ? std::move(*known) : OpenContainer(path, std::move(bytes));
    containers::WriteRegions(state.plain, state.wramOffset, regions);
    const std::vector<std::uint8_t> rebuilt = containers::Rewrap(state);
    ReplaceContents(path, rebuilt);
    return Reload(path, rebuilt, std::move(state));
}

void WriteMoney(std::uint32_t offset, double value, const std::filesystem::path& path) {
    const double whole = RoundHalfEven(value);
    if (!(whole >= 0.0 && whole <= kMoneyLimit)) {
        throw std::out_of_range("The money " + std::to_string(value) +
                                " does not fit in three bytes");
    }
    const auto bytes = MoneyBytes(whole);
    File file = File::Open(path, File::Mode::Update);
    file.WriteAt(offset, bytes);
    file.Flush();
    file.Close();
}

}  // namespace tessaril
