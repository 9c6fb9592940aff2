/*
 * Loads and saves the editor's regions of a save state, first recognising the file from its
 * leading bytes and its size. A ZSNES state is read and written at fixed offsets through an open
 * handle. Any other kind is read whole, unwrapped by the containers code to plain bytes and a
 * work-RAM offset, and converted to or from RegionBytes. Saving recognises the file again, writes,
 * then reloads it through LoadState, so the returned image is what the file now holds.
 */
#include "state/state_file.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// The largest value three bytes hold; WriteMoney refuses any rounded value above it.
constexpr double kMoneyLimit = 16777215.0;

// whole must already be in 0..kMoneyLimit. For example, 70000 (0x011170) gives the bytes 0x70,
// 0x11, 0x01.
std::array<std::uint8_t, kMoneySize> MoneyBytes(double whole) {
    const auto v = static_cast<std::uint32_t>(whole);
    return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
            static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

// What the file is, from its first bytes and its size: one read.
Detection RecogniseHeader(File& file) {
    std::array<std::uint8_t, containers::kZsnesHeaderSize> header{};
    // ReadAt returns the count it actually read, so a file shorter than the header gives Recognise
    // only those bytes.
    const std::size_t got = file.ReadAt(0, header);
    return containers::Recognise(std::span(header).first(got), file.StatusAtOpen().size);
}

// The whole file, for a container that has to be opened in memory. A file
// larger than any real state is refused unread.
std::vector<std::uint8_t> ReadWhole(File& file, const Detection& found) {
    const std::uint64_t size = file.StatusAtOpen().size;
    if (size > containers::kMaxStateBytes) {
        // When detection already refused the file, its own reason is the message, even though the
        // size is what stopped the read here.
        throw UnsupportedStateError(
            file.path(), found.kind == Kind::Refused
                             ? found.refusal
                             : "too large for a save state (" + containers::GroupedNumber(size) +
                                   " bytes; the largest the editor reads is " +
                                   containers::GroupedNumber(containers::kMaxStateBytes) + ")");
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // Shrinks to the count actually read, in case the file is shorter than its size at open.
    bytes.resize(file.ReadAt(0, bytes));
    return bytes;
}

LoadedState LoadedOf(const containers::Unwrapped& state) {
    return {ImageFromRegions(containers::ReadRegions(state.plain, state.wramOffset)), state.kind};
}

containers::Unwrapped OpenContainer(const std::filesystem::path& path,
                                    std::vector<std::uint8_t> bytes) {
    // A containers::Refused becomes an UnsupportedStateError naming the path, so callers handle
    // one error type for files the editor cannot edit.
    try {
        return containers::Unwrap(std::move(bytes));
    } catch (const containers::Refused& refused) {
        throw UnsupportedStateError(path, refused.what());
    }
}

}  // namespace

LoadedState LoadState(const std::filesystem::path& path) {
    File file = File::Open(path, File::Mode::Read);
    const Detection found = RecogniseHeader(file);
    if (found.kind == Kind::Zsnes) {
        const RegionBytes regions = containers::ReadZsnesRegions(file);
        // The handle is closed before the image is built, once the fixed-offset reads are done.
        file.Close();
        return {ImageFromRegions(regions), containers::ZsnesKind(found.variant)};
    }
    std::vector<std::uint8_t> bytes = ReadWhole(file, found);
    file.Close();
    return LoadedOf(OpenContainer(path, std::move(bytes)));
}

LoadedState SaveState(const std::filesystem::path& path, const StateImage& image,
                      std::string_view moneyText) {
    // The money is checked before any file is opened, so text out of range leaves the file
    // untouched.
    const std::optional<std::uint32_t> money = MoneyFromText(moneyText);
    if (!money) {
        throw std::out_of_range("The money \"" + std::string(moneyText) +
                                "\" does not fit in three bytes");
    }
    const RegionBytes regions = RegionsFromImage(image, *money);

    std::vector<std::uint8_t> bytes;
    {
        // Recognised again before a byte is written: the file may have been
        // replaced since it was loaded.
        File file = File::Open(path, File::Mode::Update);
        const Detection found = RecogniseHeader(file);
        if (found.kind == Kind::Zsnes) {
            // Flushed and closed before WriteMoney, which opens its own handle on the same path.
            containers::WriteZsnesNamesAndRecords(file, regions);
            file.Flush();
            file.Close();
            WriteMoney(kMoneyOffset, *money, path);
            // The returned state is read back from the file, not built from image.
            return LoadState(path);
        }
        bytes = ReadWhole(file, found);
        file.Close();
    }
    // The handle's scope has ended, so the file is closed before ReplaceContents swaps it.
    containers::Unwrapped state = OpenContainer(path, std::move(bytes));
    // Only the region bytes at wramOffset change; every other byte of plain stays as it was
    // unwrapped.
    containers::WriteRegions(state.plain, state.wramOffset, regions);
    ReplaceContents(path, containers::Rewrap(state));
    return LoadState(path);
}

void WriteMoney(std::uint32_t offset, double value, const std::filesystem::path& path) {
    const double whole = RoundHalfEven(value);
    // Written as a negation so that a NaN also fails and throws.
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
