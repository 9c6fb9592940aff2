/*
 * Finds the versions kept beside a state by checking a fixed list of names, reads each one's party
 * and kind, and compares two parties field by field. VersionNames only takes each name's status
 * and orders the results. ReadKeptVersion opens one slot and records a refused or unreadable file
 * in the result instead of throwing. ListVersions chains the two, and PartyDifferences works on
 * parties already read.
 */
#include "state/versions.h"

#include <algorithm>
#include <utility>

#include "state/containers/byte_source.h"
#include "state/containers/container.h"
#include "state/containers/recognise.h"
#include "state/edit_document.h"
#include "state/file_access.h"
#include "state/file_safety.h"

namespace tessaril {

std::vector<VersionSlot> VersionNames(const std::filesystem::path& state) {
    std::vector<VersionSlot> slots;
    const auto add = [&](KeptVersion::Kind kind, const std::filesystem::path& path) {
        // The state may be reached through a link; a copy the editor made
        // never is one.
        if (kind != KeptVersion::Kind::State && file_access::IsLink(path)) {
            return;
        }
        // A name whose status cannot be taken throws StateFileError and is skipped; only regular
        // files are listed, so a folder at a copy's name is left out too.
        try {
            const file_access::FileStatus status = file_access::Status(path);
            if (status.type == file_access::FileType::Regular) {
                slots.push_back({kind, path, status.modifiedNs});
            }
        } catch (const StateFileError&) {
            // Not there to be listed.
        }
    };
    add(KeptVersion::Kind::State, state);
    add(KeptVersion::Kind::Original, BackupPathOf(state));
    // Numbered copies run from .bak2 to .bak<kLastNumberedCopy>; there is no .bak1, because the
    // plain .bak stands first.
    for (int number = 2; number <= kLastNumberedCopy; ++number) {
        std::filesystem::path copy = BackupPathOf(state);
        copy += std::to_string(number);
        add(KeptVersion::Kind::Replaced, copy);
    }
    // A copy takes the first free number, so numbers do not tell which is
    // newer; the time its version was written does. The stable sort keeps
    // number order between copies written at the same time.
    const bool stateListed = !slots.empty() && slots.front().kind == KeptVersion::Kind::State;
    std::stable_sort(
        slots.begin() + (stateListed ? 1 : 0), slots.end(),
        [](const VersionSlot& a, const VersionSlot& b) { return a.modifiedNs > b.modifiedNs; });
    return slots;
}

KeptVersion ReadKeptVersion(const VersionSlot& slot) {
    KeptVersion version;
    version.kind = slot.kind;
    version.path = slot.path;
    version.modifiedNs = slot.modifiedNs;
    try {
        // A copy opens with ReadNoLink, so a link placed at its name after listing is not
        // followed.
        file_access::File file = file_access::File::Open(
            slot.path, slot.kind == KeptVersion::Kind::State ? file_access::File::Mode::Read
                                                             : file_access::File::Mode::ReadNoLink);
        // The time of the version read, should another have taken its place.
        version.modifiedNs = file.StatusAtOpen().modifiedNs;
        containers::PositionalSource bytes(file);
        containers::PartyRead party = containers::ReadParty(bytes);
        version.image = ImageFromRegions(party.regions);
        version.stateKind = std::move(party.kind);
    } catch (const containers::Refused& refused) {
        version.finding = refused.finding();
    } catch (const StateFileError& error) {
        version.problem = error.reason();
        version.refusal = error.refusal();
    }
    return version;
}

std::vector<KeptVersion> ListVersions(const std::filesystem::path& state) {
    std::vector<KeptVersion> versions;
    for (const VersionSlot& slot : VersionNames(state)) {
        versions.push_back(ReadKeptVersion(slot));
    }
    return versions;
}

std::vector<PartyDifference> PartyDifferences(const StateImage& from, std::uint32_t fromMoney,
                                              const StateImage& to, std::uint32_t toMoney) {
    std::vector<PartyDifference> differences;
    // Money is skipped here and compared once after the loop, so it appears at most once, always
    // last, with slot 0.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        for (const FieldRule& rule : kFieldRules) {
            if (rule.kind == RuleKind::Money) {
                continue;
            }
            std::string before = ShownValue(from, slot, rule);
            std::string after = ShownValue(to, slot, rule);
            // Values are compared as the strings their boxes show.
            if (before != after) {
                differences.push_back({slot, &rule, std::move(before), std::move(after)});
            }
        }
    }
    if (fromMoney != toMoney) {
        differences.push_back(
            {0, RuleOf("txtLuc"), std::to_string(fromMoney), std::to_string(toMoney)});
    }
    return differences;
}

}  // namespace tessaril
