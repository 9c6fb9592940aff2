#include "state/versions.h"

#include "state/containers/recognise.h"
#include "state/edit_document.h"
#include "state/file_safety.h"
#include "state/open_state.h"

namespace tessaril {
namespace {

// Named one by one up to this many; a whole other party is summed up.
constexpr std::size_t kNamedDifferences = 4;

KeptVersion Read(KeptVersion::Kind kind, const std::filesystem::path& path,
                 const file_access::FileStatus& status) {
    KeptVersion version;
    version.kind = kind;
    version.path = path;
    version.modifiedNs = status.modifiedNs;
    try {
        BackedUpFiles none;
        version.image = OpenFile::Load(path, none)->image();
    } catch (const StateFileError& error) {
        version.problem = error.reason();
    }
    return version;
}

}  // namespace

std::vector<KeptVersion> ListVersions(const std::filesystem::path& state) {
    std::vector<KeptVersion> versions;
    const auto add = [&](KeptVersion::Kind kind, const std::filesystem::path& path) {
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
    return versions;
}

std::string PartyDifferences(const StateImage& from, std::uint32_t fromMoney, const StateImage& to,
                             std::uint32_t toMoney) {
    std::vector<std::string> differences;
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        for (const FieldRule& rule : kFieldRules) {
            if (rule.kind == RuleKind::Money) {
                continue;
            }
            const std::string before = ShownValue(from, slot, rule);
            const std::string after = ShownValue(to, slot, rule);
            if (before != after) {
                const auto shown = [](const std::string& value) {
                    return value.empty() ? std::string("none") : value;
                };
                differences.push_back("Player #" + std::to_string(slot + 1) + " " +
                                      std::string(rule.accessibleName) + " " + shown(before) +
                                      " \u2192 " + shown(after));
            }
        }
    }
    if (fromMoney != toMoney) {
        differences.push_back("money " + containers::GroupedNumber(fromMoney) + " \u2192 " +
                              containers::GroupedNumber(toMoney));
    }
    std::string text;
    for (std::size_t i = 0; i < differences.size() && i < kNamedDifferences; ++i) {
        text += (i == 0 ? "" : "; ") + differences[i];
    }
    if (differences.size() > kNamedDifferences) {
        text += "; and " + std::to_string(differences.size() - kNamedDifferences) + " more";
    }
    return text;
}

}  // namespace tessaril
