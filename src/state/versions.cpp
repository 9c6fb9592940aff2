#include "state/versions.h"

#include <algorithm>

#include "state/edit_document.h"
#include "state/file_safety.h"
#include "state/open_state.h"

namespace tessaril {
namespace {

KeptVersion Read(KeptVersion::Kind kind, const std::filesystem::path& path,
                 const file_access::FileStatus& status) {
    KeptVersion version;
    version.kind = kind;
    version.path = path;
    version.modifiedNs = status.modifiedNs;
    try {
        BackedUpFiles none;
        const std::unique_ptr<OpenFile> opened = OpenFile::Load(path, none);
        version.image = opened->image();
        version.stateKind = opened->kind();
    } catch (const StateFileError& error) {
        version.problem = error.reason();
    }
    return version;
}

}  // namespace

std::vector<KeptVersion> ListVersions(const std::filesystem::path& state) {
    std::vector<KeptVersion> versions;
    const auto add = [&](KeptVersion::Kind kind, const std::filesystem::path& path) {
        // The state may be reached through a link; a copy the editor made
        // never is one.
        if (kind != KeptVersion::Kind::State && file_access::IsLink(path)) {
            return;
        }
        try {
            const file_access::FileStatus status = file_access::Status(path);
            if (status.type == file_access::FileType::Regular) {
                versions.push_back(Read(kind, path, status));
            }
        } catch (const StateFileError&) {
            // Not there to be listed.
        }
    };
    add(KeptVersion::Kind::State, state);
    add(KeptVersion::Kind::Original, BackupPathOf(state));
    for (int number = 2; number <= kLastNumberedCopy; ++number) {
        std::filesystem::path copy = BackupPathOf(state);
        copy += std::to_string(number);
        add(KeptVersion::Kind::Replaced, copy);
    }
    // A copy takes the first free number, so numbers do not tell which is
    // newer; the time its version was written does. The stable sort keeps
    // number order between copies written at the same time.
    const bool stateListed = !versions.empty() && versions.front().kind == KeptVersion::Kind::State;
    std::stable_sort(
        versions.begin() + (stateListed ? 1 : 0), versions.end(),
        [](const KeptVersion& a, const KeptVersion& b) { return a.modifiedNs > b.modifiedNs; });
    return versions;
}

std::vector<PartyDifference> PartyDifferences(const StateImage& from, std::uint32_t fromMoney,
                                              const StateImage& to, std::uint32_t toMoney) {
    std::vector<PartyDifference> differences;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        for (const FieldRule& rule : kFieldRules) {
            if (rule.kind == RuleKind::Money) {
                continue;
            }
            std::string before = ShownValue(from, slot, rule);
            std::string after = ShownValue(to, slot, rule);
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
