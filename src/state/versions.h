// The versions of a state the editor keeps: the state itself and the copies
// its saves made beside it ("<state>.bak", "<state>.bak2" … ".bak99"), each
// read as a state, and what differs between two parties, field by field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/file_access.h"
#include "state/field_rules.h"
#include "state/finding.h"
#include "state/state_image.h"
#include "state/state_kind.h"

namespace tessaril {

struct KeptVersion {
    enum class Kind {
        State,     // the state itself
        Original,  // "<state>.bak": the first save of a run kept the version it read
        Replaced,  // "<state>.bakN": a version a later save replaced
    };
    Kind kind = Kind::State;
    std::filesystem::path path;
    // When that version was written (a copy keeps the time of the version
    // it holds).
    std::int64_t modifiedNs = 0;
    // The party it holds and what kind of state it is, when it is a state
    // the editor reads; else why not: what was found in it, or the system's
    // reason it could not be read (problem).
    std::optional<StateImage> image;
    std::optional<StateKind> stateKind;
    std::optional<Finding> finding;
    std::string problem;
    FileRefusal refusal = FileRefusal::None;  // when the editor refused to read it
};

// A version found by its name, not read yet.
struct VersionSlot {
    KeptVersion::Kind kind = KeptVersion::Kind::State;
    std::filesystem::path path;
    std::int64_t modifiedNs = 0;  // when the version there was written
};

// The state first, then its .bak and numbered copies that exist, the one
// written last first: one status call per name, nothing read. Looks at a
// fixed set of names, never through the whole folder; a symbolic link at a
// copy's name is no copy the editor kept and is left out.
std::vector<VersionSlot> VersionNames(const std::filesystem::path& state);

// Reads one version's kind and party as a load finds them, but only as far
// as the party reaches (a compressed copy is inflated no further, so damage
// beyond it shows only when the version is restored); a copy is never read
// through a symbolic link. What it cannot read is said in problem. Keeps
// nothing between calls: the window reads the rows one by one, on a thread
// of its own.
KeptVersion ReadKeptVersion(const VersionSlot& slot);

// VersionNames, each read with ReadKeptVersion.
std::vector<KeptVersion> ListVersions(const std::filesystem::path& state);

// One field whose value differs between two parties, as its box shows the
// values: a name in Latin-1, one byte per character; a class byte with no
// entry as "".
struct PartyDifference {
    std::size_t slot = 0;             // 0..2; any for the money
    const FieldRule* rule = nullptr;  // the field's box (txtLuc for the money)
    std::string before;
    std::string after;
};

// Every field that differs in the party from from to to, player by player
// in showing order, the money last; none when the parties are the same.
std::vector<PartyDifference> PartyDifferences(const StateImage& from, std::uint32_t fromMoney,
                                              const StateImage& to, std::uint32_t toMoney);

}  // namespace tessaril
