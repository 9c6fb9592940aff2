// The versions of a state the editor keeps: the state itself and the copies
// its saves made beside it ("<state>.bak", "<state>.bak2" … ".bak99"), each
// read as a state, and what differs between two parties as a player reads
// it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "state/state_image.h"

namespace tessaril {

struct KeptVersion {
    enum class Kind {
        State,     // the state itself
        Original,  // "<state>.bak": the first save of a run kept the version it read
        Replaced,  // "<state>.bakN": a version a later save replaced
    };
    Kind kind = Kind::State;
    std::filesystem::path path;
    std::int64_t modifiedNs = 0;  // when it was written
    // The party it holds, when it is a state the editor reads; else why not
    // (the finding, or the system's reason).
    std::optional<StateImage> image;
    std::string problem;
};

// The state first, then its .bak and numbered copies that exist, in number
// order. Looks at a fixed set of names, never through the whole folder.
std::vector<KeptVersion> ListVersions(const std::filesystem::path& state);

// What differs in the party from from to to, as the window shows the
// values: "Player #1 Level 12 → 42; money 1,200 → 5,000". At most a few
// differences are named, the rest counted ("…; and 9 more"); empty when the
// parties are the same.
std::string PartyDifferences(const StateImage& from, std::uint32_t fromMoney, const StateImage& to,
                             std::uint32_t toMoney);

}  // namespace tessaril
