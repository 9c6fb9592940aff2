/*
 * Recognises an original-layout ZSNES state and reads or writes its regions in place.
 * RecogniseZsnes checks the header text, the end-of-text byte at offset 26 and the version byte at
 * 27, in that order, and only then asks for the file's size and checks it against ZsnesSizeFits.
 * ReadZsnesRegions and WriteZsnesNamesAndRecords use fixed file offsets and no decoding, so
 * neither depends on which version was detected.
 */
#include "state/containers/zsnes.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "state/state_image.h"

namespace tessaril::containers {
namespace {

// Both version strings are 26 bytes long, which puts the end-of-text byte at head[26] and the
// version byte at head[27], inside the 28-byte header.
constexpr std::string_view kHeaderStem = "ZSNES Save State File";
constexpr std::string_view kV06 = "ZSNES Save State File V0.6";
constexpr std::string_view kV143 = "ZSNES Save State File V143";
constexpr std::uint8_t kEndOfText = 0x1A;
// Older states keep the work RAM 8 bytes earlier.
constexpr std::uint8_t kFirstLayoutVersion = 60;

// Header, CPU/PPU block, work RAM and video RAM: every state has them.
constexpr std::uint64_t kFixedBlocks = 28 + 3063 + 131072 + 65536;
constexpr std::uint64_t kSoundState = 67180;
constexpr std::uint64_t kV143Extras = 220;
constexpr std::uint64_t kThumbnail = 7168;
constexpr std::array<std::uint64_t, 8> kSramSizes{0,        2 << 10,  4 << 10,  8 << 10,
                                                  16 << 10, 32 << 10, 64 << 10, 128 << 10};

// A head shorter than the text never matches, so a short read falls through to the refusal and is
// not read past its end.
bool StartsWith(std::span<const std::uint8_t> head, std::string_view text) {
    return head.size() >= text.size() &&
           std::equal(text.begin(), text.end(), head.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

Detection AnotherLayout(std::uint64_t size) {
    return {Kind::Refused, 0, Finding{.kind = FindingKind::ZsnesOtherLayout, .value = size}};
}

}  // namespace

bool ZsnesSizeFits(int version, std::uint64_t size) {
    for (const std::uint64_t sound : {std::uint64_t{0}, kSoundState}) {
        for (const std::uint64_t thumbnail : {std::uint64_t{0}, kThumbnail}) {
            const std::uint64_t base = kFixedBlocks + sound + thumbnail;
            if (version == 6 && size == base) {
                return true;
            }
            if (version == 143 &&
                std::any_of(kSramSizes.begin(), kSramSizes.end(), [&](std::uint64_t sram) {
                    return size == base + kV143Extras + sram;
                })) {
                return true;
            }
        }
    }
    return false;
}

std::optional<Detection> RecogniseZsnes(std::span<const std::uint8_t> head,
                                        const std::function<std::uint64_t()>& size) {
    if (!StartsWith(head, kHeaderStem)) {
        return std::nullopt;
    }
    // The stem matched, so an unknown suffix or a missing end-of-text byte is still a ZSNES file.
    // It is refused as another layout and given the size, not passed over as unrecognised.
    const int version = StartsWith(head, kV06) ? 6 : StartsWith(head, kV143) ? 143 : 0;
    if (version == 0 || head.size() < kZsnesHeaderSize || head[26] != kEndOfText) {
        return AnotherLayout(size());
    }
    const std::uint8_t versionByte = head[27];
    if (versionByte < kFirstLayoutVersion) {
        return Detection{Kind::Refused, 0,
                         Finding{.kind = FindingKind::ZsnesBeforeV060, .value = versionByte}};
    }
    const std::uint64_t bytes = size();
    if (!ZsnesSizeFits(version, bytes)) {
        return AnotherLayout(bytes);
    }
    // The detection carries the header version, 6 or 143; 143 still fits the byte.
    return Detection{Kind::Zsnes, static_cast<std::uint8_t>(version), {}};
}

RegionBytes ReadZsnesRegions(file_access::File& file) {
    // Whatever lies past the end of the file reads as zero: the buffers
    // start so, and a read stops at the end. The money follows the names,
    // so the two are one read.
    RegionBytes regions = EmptyRegions();
    std::array<std::uint8_t, kNamesSize + kMoneySize> namesAndMoney{};
    file.ReadAt(kNamesOffset, namesAndMoney);
    // The first kNamesSize bytes go to region 0 and the next kMoneySize to region 1; region 2 is
    // filled directly by the second read.
    std::copy_n(namesAndMoney.begin(), kNamesSize, regions[0].begin());
    std::copy_n(namesAndMoney.begin() + kNamesSize, kMoneySize, regions[1].begin());
    file.ReadAt(kRecordsOffset, regions[2]);
    return regions;
}

void WriteZsnesNamesAndRecords(file_access::File& file, const RegionBytes& regions) {
    file.WriteAt(kNamesOffset, regions[0]);
    file.WriteAt(kRecordsOffset, regions[2]);
}

}  // namespace tessaril::containers
