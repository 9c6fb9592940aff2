#include "state/containers/bsnes_mercury.h"

#include <algorithm>
#include <array>
#include <vector>

#include "state/containers/recognise.h"
#include "state/state_image.h"

namespace tessaril::containers {
namespace {

// "BST1", the version, the ROM's SHA-256 as 64 hex digits, 512 bytes of
// description, 16 of profile name.
constexpr std::size_t kHeaderSize = 600;
constexpr std::size_t kProfileAt = 584;
constexpr std::size_t kProfileSize = 16;
// The system and CPU state between the SRAM and the work RAM.
constexpr std::size_t kSystemState = 10315;

struct Profile {
    std::string_view name;
    std::uint64_t sizeWithoutSram;  // of the core's state of a game without SRAM or chips
};

constexpr std::array<Profile, 3> kProfiles{{
    {"Performance", 320941},
    {"Balanced", 375848},
    {"Accuracy", 289684},
}};

static_assert(std::all_of(kProfiles.begin(), kProfiles.end(), [](const Profile& profile) {
    return profile.name.size() < kProfileSize &&
           profile.sizeWithoutSram >= kHeaderSize + kSystemState + kWramSize;
}));

// The SRAM sizes of cartridges without special chips; another difference
// means a chip's state (or a core build of another layout) is in the file.
constexpr std::array<std::uint64_t, 8> kSramSizes{0,        2 << 10,  4 << 10,  8 << 10,
                                                  16 << 10, 32 << 10, 64 << 10, 128 << 10};

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
}

// The profile field without its NUL padding.
std::vector<std::uint8_t> Unpadded(std::span<const std::uint8_t> field) {
    while (!field.empty() && field.back() == 0) {
        field = field.first(field.size() - 1);
    }
    return {field.begin(), field.end()};
}

const Profile* ProfileOf(std::span<const std::uint8_t> field) {
    for (const Profile& profile : kProfiles) {
        const bool named = std::equal(profile.name.begin(), profile.name.end(), field.begin(),
                                      [](char c, std::uint8_t b) { return b == c; });
        if (named && std::all_of(field.begin() + static_cast<std::ptrdiff_t>(profile.name.size()),
                                 field.end(), [](std::uint8_t b) { return b == 0; })) {
            return &profile;
        }
    }
    return nullptr;
}

}  // namespace

BsnesMercuryCore FindBsnesMercuryWram(ByteSource& core) {
    const std::uint64_t size = core.Size();
    std::array<std::uint8_t, kHeaderSize> header{};
    if (size < kHeaderSize || core.ReadAt(0, header) < header.size()) {
        throw Refused({.kind = FindingKind::BsnesMercuryCutShort, .value = size});
    }
    constexpr std::string_view kSignature = "BST1";
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin(),
                    [](char c, std::uint8_t b) { return b == c; }) ||
        LittleEndian32(std::span(header).subspan(4, 4)) != kBsnesMercurySerializerVersion) {
        throw Refused({.kind = FindingKind::BsnesMercuryHeaderDamaged});
    }
    const auto field = std::span(header).subspan(kProfileAt, kProfileSize);
    const Profile* profile = ProfileOf(field);
    if (profile == nullptr) {
        throw Refused({.kind = FindingKind::BsnesMercuryUnknownProfile, .bytes = Unpadded(field)});
    }
    if (size < profile->sizeWithoutSram) {
        throw Refused({.kind = FindingKind::BsnesMercuryProfileCutShort,
                       .value = size,
                       .expected = profile->sizeWithoutSram,
                       .bytes = Unpadded(field)});
    }
    const std::uint64_t sram = size - profile->sizeWithoutSram;
    if (std::find(kSramSizes.begin(), kSramSizes.end(), sram) == kSramSizes.end()) {
        // A chip's state, or a build whose layout differs: either way no SRAM
        // of a plain cartridge makes up the difference.
        throw Refused(
            {.kind = FindingKind::BsnesMercuryOddSize, .value = sram, .bytes = Unpadded(field)});
    }
    return {kHeaderSize + static_cast<std::size_t>(sram) + kSystemState, profile->name};
}

BsnesMercuryCore FindBsnesMercuryWram(std::span<const std::uint8_t> core) {
    SpanSource bytes(core);
    return FindBsnesMercuryWram(bytes);
}

}  // namespace tessaril::containers
