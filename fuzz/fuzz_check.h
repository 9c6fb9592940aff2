// A failed property stops the run at once, with a stack in libFuzzer's report
// and the input saved as a crash artifact.
#pragma once

#include <string_view>

#include "state/finding.h"

namespace tessaril::fuzz {

inline void Check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// Whether a parser's refusal is a finding of its own: their names start with
// its name ("snes9x-"), and it names no layer around what it parsed.
inline bool OwnFinding(const Finding& finding, std::string_view parser) {
    return FindingName(finding.kind).starts_with(parser) && finding.in == FoundIn::File;
}

}  // namespace tessaril::fuzz
