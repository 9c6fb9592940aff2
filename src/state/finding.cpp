/*
 * Maps each FindingKind and FoundIn to the stable text name that the page and the logs use. kNames
 * holds one row per kind, placed at the kind's numeric value. A compile-time check proves that row
 * i carries kind i and a non-empty name, so FindingName can look the name up directly by index. A
 * kind value beyond the table gives "unknown" instead of reading past the array. FoundInName gives
 * a name only to the wrapping layers; the file itself gets the empty string.
 */
#include "state/finding.h"

#include <array>
#include <utility>

namespace tessaril {
namespace {

using Row = std::pair<FindingKind, std::string_view>;
using K = FindingKind;

// In the order of the kinds; the page words a finding by these names, so a
// name, once given, stays.
constexpr std::array<Row, kFindingKindCount> kNames{{
    {K::Empty, "empty"},
    {K::ZsnesMovie, "zsnes-movie"},
    {K::RzipVersion, "rzip-version"},
    {K::BsnesCutShort, "bsnes-cut-short"},
    {K::BsnesSerializerVersion, "bsnes-serializer-version"},
    {K::BsnesOtherLayout, "bsnes-other-layout"},
    {K::Mesen, "mesen"},
    {K::ZipArchive, "zip-archive"},
    {K::AllBytesSame, "all-bytes-same"},
    {K::TextFile, "text-file"},
    {K::NotAState, "not-a-state"},
    {K::TooLarge, "too-large"},
    {K::ZsnesOtherLayout, "zsnes-other-layout"},
    {K::ZsnesBeforeV060, "zsnes-before-0.60"},
    {K::NoLongerZsnes, "no-longer-zsnes"},
    {K::CompressedTwice, "compressed-twice"},
    {K::RastateInRastate, "rastate-in-rastate"},
    {K::Snes9xNested, "snes9x-nested"},
    {K::ZsnesWrapped, "zsnes-wrapped"},
    {K::BsnesMercuryInGzip, "bsnes-mercury-in-gzip"},
    {K::Snes9xHeaderDamaged, "snes9x-header-damaged"},
    {K::Snes9xNoBlockHeader, "snes9x-no-block-header"},
    {K::Snes9xBlockWithoutLength, "snes9x-block-without-length"},
    {K::Snes9xBlockHeaderCutShort, "snes9x-block-header-cut-short"},
    {K::Snes9xBlockRunsPast, "snes9x-block-runs-past"},
    {K::Snes9xRamSize, "snes9x-ram-size"},
    {K::Snes9xNoRam, "snes9x-no-ram"},
    {K::GzipDamaged, "gzip-damaged"},
    {K::GzipCutShort, "gzip-cut-short"},
    {K::GzipTooLarge, "gzip-too-large"},
    {K::GzipTrailingBytes, "gzip-trailing-bytes"},
    {K::RzipHeaderDamaged, "rzip-header-damaged"},
    {K::RzipChunkSize, "rzip-chunk-size"},
    {K::RzipTooLarge, "rzip-too-large"},
    {K::RzipTrailingBytes, "rzip-trailing-bytes"},
    {K::RzipChunkMissing, "rzip-chunk-missing"},
    {K::RzipChunkRunsPast, "rzip-chunk-runs-past"},
    {K::RzipChunkNotFilled, "rzip-chunk-not-filled"},
    {K::RzipChunkCutShort, "rzip-chunk-cut-short"},
    {K::RzipChunkTooLarge, "rzip-chunk-too-large"},
    {K::RzipChunkDamaged, "rzip-chunk-damaged"},
    {K::RastateCutShort, "rastate-cut-short"},
    {K::RastateVersion, "rastate-version"},
    {K::RastateBlockHeaderCutShort, "rastate-block-header-cut-short"},
    {K::RastateBlockRunsPast, "rastate-block-runs-past"},
    {K::RastateNoMem, "rastate-no-mem"},
    {K::BsnesMercuryCutShort, "bsnes-mercury-cut-short"},
    {K::BsnesMercuryHeaderDamaged, "bsnes-mercury-header-damaged"},
    {K::BsnesMercuryUnknownProfile, "bsnes-mercury-unknown-profile"},
    {K::BsnesMercuryProfileCutShort, "bsnes-mercury-profile-cut-short"},
    {K::BsnesMercuryOddSize, "bsnes-mercury-odd-size"},
}};

// Returns false at the first row whose kind differs from its position or whose name is empty. For
// example, swapping the Mesen and ZipArchive rows puts kind 7 at index 6. A row left out also
// fails: the array still has kFindingKindCount entries, so the last slot defaults to {Empty, ""},
// with kind 0 at a nonzero index and an empty name.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (static_cast<std::size_t>(kNames[i].first) != i || kNames[i].second.empty()) {
            return false;
        }
    }
    return true;
}
// Breaks the build rather than letting a kind be worded by a neighbouring kind's name.
static_assert(InOrder(), "one name per kind, in the kinds' order");

}  // namespace

std::string_view FindingName(FindingKind kind) {
    // A value cast into FindingKind from outside the enum, such as 200, is caught here and yields
    // "unknown".
    const auto index = static_cast<std::size_t>(kind);
    return index < kNames.size() ? kNames[index].second : std::string_view("unknown");
}

std::string_view FoundInName(FoundIn in) {
    switch (in) {
        case FoundIn::Gzip:
            return "gzip";
        case FoundIn::Rzip:
            return "rzip";
        case FoundIn::Rastate:
            return "rastate";
        // FoundIn::File breaks out of the switch. Any value outside the enum also leaves the
        // switch without a match. Both reach the empty string below.
        case FoundIn::File:
            break;
    }
    return "";
}

}  // namespace tessaril
