// The running game in RetroArch as an open state: the party read over
// RetroArch's network commands (UDP on 127.0.0.1 only) and the player's
// edits written back into it. One socket per operation, one command at a
// time, each waiting at most the timeout for its answer, and none once
// RetroArch has gone silent: a silent RetroArch costs one timeout per
// operation. Connect and Save block their thread until done and run no event
// loop: a window runs them on a thread of their own, so that nothing it does
// meanwhile stalls or reenters them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "live/live_protocol.h"
#include "state/game_problem.h"
#include "state/open_state.h"
#include "state/state_image.h"

namespace tessaril::live {

inline constexpr std::uint16_t kDefaultPort = 55355;
inline constexpr std::chrono::milliseconds kDefaultTimeout{1000};
// The game keeps the money in three bytes.
inline constexpr std::uint32_t kMaxMoney = 0xFFFFFF;

// A step of talking to RetroArch that failed: problem() says which, at
// which step, and the values it is about. what() is only the problem's name.
class LiveError : public std::runtime_error {
public:
    explicit LiveError(GameProblem problem)
        : std::runtime_error(NameOf(problem.kind)), problem_(std::move(problem)) {}
    const GameProblem& problem() const { return problem_; }
    // RetroArch stopped answering, having answered before.
    bool silent() const {
        return problem_.kind == GameProblem::Kind::StoppedAnswering ||
               problem_.kind == GameProblem::Kind::NoLongerAnswers;
    }

private:
    GameProblem problem_;
};

struct GameInfo {
    std::string version;  // RetroArch's, "1.14.0"
    std::string system;
    std::string content;
    std::string crc32;  // the content's checksum, as GET_STATUS gives it
};

class LiveSession final : public OpenState {
public:
    explicit LiveSession(std::uint16_t port, std::chrono::milliseconds timeout = kDefaultTimeout);

    // Checks that RetroArch runs a SNES game, asks its version and reads the
    // three regions. Throws LiveError.
    StateImage Connect();
    // The same, with a failure returned rather than thrown (none: the party
    // is read): a Game failure with the problem, or what else went wrong.
    std::optional<Failure> Open();

    // Writes into the game every field the player edited (and the money,
    // when edited), whatever value it holds, pausing the game meanwhile if it
    // runs; nothing else, whatever else the image holds. Every status answer
    // is checked: when RetroArch runs another game (another content or
    // checksum), nothing more is written and the failure says what already
    // was. Asks questions.overwriteGameChanges when the game itself changed
    // an edited value since it was last read (Declined when the player says
    // No: nothing is written then). Afterwards image() is the regions as read
    // back. A failure is returned with what reached the game (nothing,
    // everything, or not known); bytes sent by a save whose outcome is not
    // known are not taken for the game's own changes by the next save. A
    // failure's kind is Game, with the problem in failure.game.
    SaveOutcome Save(const Edits& edits, const SaveQuestions& questions) override;

    const StateImage& image() const override { return image_; }
    // The game as RetroArch names it ("Tessaril (Europe)"), in the RetroArch
    // of its version.
    StateKind kind() const override {
        return {
            .family = StateKind::Family::Live, .version = game_.version, .content = game_.content};
    }
    // None: the game is no file.
    const std::filesystem::path& file() const override { return noFile_; }

    const GameInfo& game() const { return game_; }
    std::uint16_t port() const { return port_; }

private:
    // Save without turning failures into an outcome; written follows what
    // has reached the game so far.
    SaveOutcome::Result SaveInto(const Edits& edits, const SaveQuestions& questions,
                                 Failure::Written& written);

    std::uint16_t port_;
    std::chrono::milliseconds timeout_;
    GameInfo game_;
    RegionBytes base_;  // what the game held when it was last read
    // What saves whose outcome is not known sent since then.
    SentValues sent_;
    // When this session's last pause or resume was sent or seen taken.
    std::chrono::steady_clock::time_point lastToggle_{};
    // A pause a save sent whose resume was not seen taken (RetroArch went
    // silent): the next save that finds the game paused resumes it.
    bool pausedByUs_ = false;
    StateImage image_;
    std::filesystem::path noFile_;
};

}  // namespace tessaril::live
