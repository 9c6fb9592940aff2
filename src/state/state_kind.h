// What kind of state is open, as facts: the emulator that wrote a file and
// the containers around its state, or the game a RetroArch runs. The window
// (ui/messages.h) and the page (web/words.js) word it; the core says no
// sentence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaril {

// A container around a state, known by the format's own name.
enum class StateLayer : std::uint8_t { Gzip, Rzip, Rastate };

struct StateKind {
    enum class Family : std::uint8_t {
        Zsnes,      // version: as its header names it, "V0.6" or "V143"
        Snes9x,     // layers: its compression, if any
        RetroArch,  // layers: RZIP and RASTATE as they wrap it; core (and profile)
        Live,       // the game a RetroArch runs: version is RetroArch's, content the game
    };
    // Whose state a RetroArch state holds.
    enum class Core : std::uint8_t { Snes9x, BsnesMercury };

    Family family = Family::Snes9x;
    std::vector<StateLayer> layers = {};  // the outermost first
    Core core = Core::Snes9x;             // RetroArch only
    std::string profile = {};             // Core::BsnesMercury: as its bytes name it, "Accuracy"
    std::string version = {};             // Zsnes: "V143"; Live: RetroArch's, "1.14.0"
    std::string content = {};             // Live: the game as RetroArch names it

    friend bool operator==(const StateKind&, const StateKind&) = default;
};

// Stable names, for the page and for logs: "zsnes", "snes9x", "retroarch",
// "live"; "snes9x", "bsnes-mercury".
std::string_view FamilyName(StateKind::Family family);
std::string_view CoreName(StateKind::Core core);
// The format's own name: "gzip", "RZIP", "RASTATE".
std::string_view LayerName(StateLayer layer);
// The whole kind on one line, for logs and test output: "zsnes V143",
// "retroarch RZIP RASTATE", "retroarch RZIP bsnes-mercury Accuracy".
std::string StateKindName(const StateKind& kind);

}  // namespace tessaril
