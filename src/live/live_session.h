// The running game in RetroArch as the source of the party: read it over
// RetroArch's network commands (UDP on 127.0.0.1 only) and write the
// player's edits back into it. One socket per operation, one command at a
// time, each waiting at most the timeout for its answer: nothing stays open
// between a connect and a save, and the window never waits longer.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "live/live_protocol.h"
#include "state/state_image.h"

namespace tessaril::live {

inline constexpr std::uint16_t kDefaultPort = 55355;
inline constexpr std::chrono::milliseconds kDefaultTimeout{1000};

// A step of talking to RetroArch that failed. what() is the whole message
// for the player: it names RetroArch, the step and what went wrong.
class LiveError : public std::runtime_error {
public:
    enum class Kind {
        NoAnswer,  // nothing came back at all: network commands are off, or no RetroArch
        NotAGame,  // RetroArch runs no game, or not a SNES game
        Refused,   // RetroArch said no, or did not keep what was written
        Failed,    // any other step failure: a timeout mid-way, an answer not understood
    };
    LiveError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct GameInfo {
    std::string version;  // RetroArch's, "1.14.0"
    std::string system;
    std::string content;
};

// Asked when the game changed bytes that the edits change too, with their
// work-RAM addresses; true writes the edits over them.
using ConflictQuestion = std::function<bool(const std::vector<std::uint32_t>&)>;

class LiveSession {
public:
    explicit LiveSession(std::uint16_t port, std::chrono::milliseconds timeout = kDefaultTimeout);

    // Checks that RetroArch runs a SNES game, asks its version and reads the
    // three regions. Throws LiveError.
    StateImage Connect();

    // Writes into the game the bytes of edited (and the money of moneyText)
    // that differ from what the game held at connect or at the last save,
    // pausing the game meanwhile if it runs. Returns the regions as read back
    // after the write, or nullopt when the player answered the conflict
    // question with No (nothing is written then). Throws LiveError.
    std::optional<StateImage> Save(const StateImage& edited, std::string_view moneyText,
                                   const ConflictQuestion& overwriteGameChanges);

    const GameInfo& game() const { return game_; }
    std::uint16_t port() const { return port_; }

private:
    std::uint16_t port_;
    std::chrono::milliseconds timeout_;
    GameInfo game_;
    RegionBytes base_;  // what the game held when it was last read
};

}  // namespace tessaril::live
