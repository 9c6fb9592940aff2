// A failed property stops the run at once, with a stack in libFuzzer's report
// and the input saved as a crash artifact.
#pragma once

namespace tessaril::fuzz {

inline void Check(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

}  // namespace tessaril::fuzz
