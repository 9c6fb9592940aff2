#include "live/live_session.h"

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <algorithm>
#include <limits>
#include <string>
#include <thread>
#include <utility>

namespace tessaril::live {
namespace {

using Clock = std::chrono::steady_clock;
using Written = Failure::Written;

// Larger than any answer to the commands sent here. A bigger datagram is
// refused as a whole: what a cut one holds differs between systems (Windows
// may hand over nothing of it).
constexpr qint64 kMaxAnswer = 16 * 1024;
// Between two questions whether a pause or resume has taken effect.
constexpr std::chrono::milliseconds kStatusPoll{5};
// RetroArch takes PAUSE_TOGGLE as a key press: a second one in the frame
// right after the first reads as the same key still held and is lost. This
// leaves a few frames between two toggles, even on a slow machine.
constexpr std::chrono::milliseconds kToggleGap{100};
// Datagrams still read once an answer's time is up: an answer that came in
// time but queued behind stale ones counts, and a flood that never ends holds
// a save for no more than this many.
constexpr int kMaxLateDatagrams = 1024;
// Datagrams dropped, at most, before a command is sent.
constexpr int kMaxDrained = 1024;
// Reads of the game before a save writes: each further one follows a
// question answered or a game the player let run again meanwhile.
constexpr int kMaxRounds = 4;

const char* const kStillRunning = "Is RetroArch still running, with the game?";

// Why a connect or a save stops: what happened, and what the player can do
// about it, each in whole sentences. A save puts what reached the game
// between the two, unless the problem says it already.
struct Stop {
    LiveError::Kind kind = LiveError::Kind::Failed;
    std::string problem;
    std::string advice;
    bool saysWhatWasWritten = false;
    bool silent = false;  // RetroArch stopped answering
};

std::string HexAddress(std::uint32_t address) {
    return "0x" + QByteArray::number(address, 16).toUpper().toStdString();
}

[[noreturn]] void NotUnderstood(const char* step, const std::string& problem) {
    throw Stop{LiveError::Kind::Failed,
               std::string("RetroArch gave an answer the editor does not understand while ") +
                   step + ": " + problem + ".",
               {}};
}

[[noreturn]] void StoppedAnswering(const char* step) {
    throw Stop{LiveError::Kind::Failed,
               std::string("RetroArch stopped answering while ") + step + ".", kStillRunning, false,
               true};
}

// One UDP socket on 127.0.0.1 talking to RetroArch's command port, made,
// used and closed on the thread of one operation. Every wait is the
// socket's own blocking one: no event loop runs.
class Link {
public:
    Link(std::uint16_t port, std::chrono::milliseconds timeout) : port_(port), timeout_(timeout) {
        if (!socket_.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            throw Stop{LiveError::Kind::Failed,
                       "The editor could not open a network socket to talk to RetroArch: " +
                           socket_.errorString().toStdString() + ".",
                       {}};
        }
    }

    // A command RetroArch does not answer.
    void Tell(const std::string& command, const char* step) {
        Drain();
        const QByteArray datagram = QByteArray::fromStdString(command);
        if (socket_.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), port_) !=
            datagram.size()) {
            throw Stop{LiveError::Kind::Failed,
                       std::string("RetroArch could not be reached while ") + step + ": " +
                           socket_.errorString().toStdString() + ".",
                       {}};
        }
    }

    // The answer to command, or nullopt when none came within the timeout.
    // Answers to earlier commands that come meanwhile are skipped; a refusal
    // of a write is kept for WriteRefusal().
    std::optional<std::string> Ask(const std::string& command, const char* step) {
        if (silent_) {
            return std::nullopt;  // gone silent once: no more timeouts in this operation
        }
        Tell(command, step);
        const Clock::time_point deadline = Clock::now() + timeout_;
        int late = 0;
        while (true) {
            while (socket_.hasPendingDatagrams()) {
                if (Clock::now() >= deadline && ++late > kMaxLateDatagrams) {
                    silent_ = true;
                    return std::nullopt;
                }
                std::optional<std::string> datagram = Receive(step);
                if (datagram && FitOf(command, *datagram) == AnswerFit::Answers) {
                    return datagram;
                }
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                silent_ = true;
                return std::nullopt;
            }
            socket_.waitForReadyRead(static_cast<int>(
                std::min<std::int64_t>(left.count(), std::numeric_limits<int>::max())));
        }
    }

    std::chrono::milliseconds timeout() const { return timeout_; }
    // Whether a command went unanswered: RetroArch has gone or hangs.
    bool wentSilent() const { return silent_; }

    // RetroArch's words when it refused one of the writes so far.
    const std::optional<std::string>& WriteRefusal() const { return refusal_; }

private:
    // The next datagram's text when it comes from RetroArch and is no
    // refusal of a write.
    std::optional<std::string> Receive(const char* step) {
        const qint64 size = socket_.pendingDatagramSize();
        const QNetworkDatagram datagram = socket_.receiveDatagram(kMaxAnswer);
        if (!FromRetroArch(datagram)) {
            return std::nullopt;  // someone else on this computer; not an answer
        }
        if (size > kMaxAnswer) {
            NotUnderstood(
                step, "it sent " + std::to_string(size) + " bytes, more than any answer it gives");
        }
        std::string text = datagram.data().toStdString();
        if (auto refusal = ParseWriteRefusal(text)) {
            refusal_ = std::move(refusal);
            return std::nullopt;
        }
        return text;
    }

    bool FromRetroArch(const QNetworkDatagram& datagram) const {
        return datagram.isValid() && datagram.senderPort() == port_ &&
               datagram.senderAddress().isLoopback();
    }

    // What came before a command is sent cannot be its answer; a refusal of
    // a write still counts.
    void Drain() {
        for (int i = 0; i < kMaxDrained && socket_.hasPendingDatagrams(); ++i) {
            const QNetworkDatagram datagram = socket_.receiveDatagram(kMaxAnswer);
            if (FromRetroArch(datagram)) {
                if (auto refusal = ParseWriteRefusal(datagram.data().toStdString())) {
                    refusal_ = std::move(refusal);
                }
            }
        }
    }

    QUdpSocket socket_;
    std::optional<std::string> refusal_;
    bool silent_ = false;
    std::uint16_t port_;
    std::chrono::milliseconds timeout_;
};

Status ParsedStatus(const std::string& answer, const char* step) {
    std::string problem;
    const std::optional<Status> status = ParseStatusAnswer(answer, problem);
    if (!status) {
        NotUnderstood(step, problem);
    }
    return *status;
}

// The game must be a SNES game, or the regions mean nothing.
void RequireSnesGame(const Status& status) {
    if (status.state == Status::State::Contentless) {
        throw Stop{LiveError::Kind::NotAGame, "RetroArch runs no game.",
                   "Load Tessaril in RetroArch, then connect again."};
    }
    if (!IsSnesSystem(status.system)) {
        throw Stop{
            LiveError::Kind::NotAGame,
            "RetroArch runs \"" + status.content + "\" on " + status.system + ", not a SNES game.",
            "Load Tessaril with a SNES core (bsnes or Snes9x), then connect again."};
    }
}

std::string Named(const std::string& content, const std::string& crc) {
    return "\"" + content + "\"" + (crc.empty() ? std::string() : " (checksum " + crc + ")");
}

std::vector<std::uint8_t> ReadBytes(Link& link, std::uint32_t address, std::size_t count,
                                    const char* step) {
    const std::optional<std::string> answer = link.Ask(ReadCommand(address, count), step);
    if (!answer) {
        StoppedAnswering(step);
    }
    ReadAnswer read = ParseReadAnswer(*answer, address, count);
    switch (read.outcome) {
        case ReadAnswer::Outcome::Bytes:
            return std::move(read.bytes);
        case ReadAnswer::Outcome::Refused:
            throw Stop{LiveError::Kind::Refused,
                       "RetroArch refused to read the game's memory at " + HexAddress(address) +
                           (read.problem.empty() ? std::string() : " (" + read.problem + ")") +
                           " while " + step + ".",
                       "Only a core that shows RetroArch the game's memory can be edited: the "
                       "Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does "
                       "not, so load the game with one of those."};
        case ReadAnswer::Outcome::Malformed:
            break;
    }
    NotUnderstood(step, read.problem);
}

RegionBytes ReadRegions(Link& link, const char* step) {
    RegionBytes regions;
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        const RegionLayout& layout = kRegions[r];
        regions[r].reserve(layout.size);
        for (std::uint32_t done = 0; done < layout.size;) {
            const auto count = static_cast<std::uint32_t>(
                std::min<std::size_t>(kMaxReadChunk, layout.size - done));
            const std::vector<std::uint8_t> bytes =
                ReadBytes(link, layout.wramOffset + done, count, step);
            regions[r].insert(regions[r].end(), bytes.begin(), bytes.end());
            done += count;
        }
    }
    return regions;
}

// One save's talk with the game: every status answer is checked against
// the game read at connect, and a game this save paused runs again on every
// way out.
// pausedByUs is the session's: whether a pause an earlier save sent may
// still hold the game, its resume lost while RetroArch was silent.
class SaveTalk {
public:
    SaveTalk(Link& link, const GameInfo& game, Clock::time_point& lastToggle, bool& pausedByUs)
        : link_(link), game_(game), lastToggle_(lastToggle), pausedByUs_(pausedByUs) {}
    SaveTalk(const SaveTalk&) = delete;
    SaveTalk& operator=(const SaveTalk&) = delete;

    ~SaveTalk() {
        if (!paused_ || last_ == Status::State::Playing) {
            return;  // not paused by the editor, or running again already
        }
        try {
            Toggle("resuming the game");
            // Whatever RetroArch runs by now: the pause was the editor's.
            pausedByUs_ =
                link_.wentSilent() || !Reaches(Status::State::Playing, "resuming the game", false);
        } catch (...) {
            // Already failing; the first failure is the one to report. The
            // next save resumes the game if it finds it still paused.
            pausedByUs_ = true;
        }
    }

    // The first question of a save: RetroArch answered at connect, so
    // silence here means that it stopped, not that it was never set up. A
    // game still paused by an earlier save whose resume was lost is this
    // save's to resume.
    Status FirstStatus(std::uint16_t port) {
        const char* step = "telling what it runs";
        const std::optional<std::string> answer = link_.Ask("GET_STATUS", step);
        if (!answer) {
            throw Stop{LiveError::Kind::Failed,
                       "RetroArch stopped answering on port " + std::to_string(port) +
                           ": it did not answer when asked what it runs.",
                       kStillRunning, false, true};
        }
        const Status status = Checked(ParsedStatus(*answer, step), true);
        if (status.state == Status::State::Paused && pausedByUs_) {
            paused_ = true;
        } else {
            pausedByUs_ = false;  // running, or paused by the player
        }
        return status;
    }

    Status AskStatus(const char* step, bool checkGame = true) {
        const std::optional<std::string> answer = link_.Ask("GET_STATUS", step);
        if (!answer) {
            StoppedAnswering(step);
        }
        return Checked(ParsedStatus(*answer, step), checkGame);
    }

    void Pause() {
        paused_ = true;  // once sent, the toggle may take effect unanswered
        pausedByUs_ = true;
        Toggle("pausing the game");
        last_.reset();  // running or not, only the next status tells
        if (!Reaches(Status::State::Paused, "pausing the game", true)) {
            throw Stop{LiveError::Kind::Failed, "RetroArch did not pause the game when asked.",
                       "Save again."};
        }
    }

    // Only a pause of this save's own; a game the player paused stays so.
    // The status that follows also tells that RetroArch took the command.
    void Resume() {
        if (std::exchange(paused_, false)) {
            Toggle("resuming the game");
            if (!Reaches(Status::State::Playing, "resuming the game", true)) {
                throw Stop{LiveError::Kind::Failed, "RetroArch did not resume the game when asked.",
                           "Resume the game in RetroArch."};
            }
            pausedByUs_ = false;
        }
    }

private:
    void Toggle(const char* step) {
        std::this_thread::sleep_until(lastToggle_ + kToggleGap);
        link_.Tell("PAUSE_TOGGLE", step);
        lastToggle_ = Clock::now();
    }

    Status Checked(const Status& status, bool checkGame) {
        last_ = status.state;
        if (checkGame && (status.state == Status::State::Contentless ||
                          status.content != game_.content || status.crc32 != game_.crc32)) {
            const std::string runs = status.state == Status::State::Contentless
                                         ? std::string("no game")
                                         : Named(status.content, status.crc32);
            throw Stop{LiveError::Kind::NotAGame,
                       "RetroArch now runs " + runs + ", not the game the editor read, " +
                           Named(game_.content, game_.crc32) + ".",
                       "Connect again to edit the game it runs."};
        }
        return status;
    }

    // RetroArch takes the toggle at its next frame, not at once: asked
    // again until it tells the wanted state, within one timeout.
    bool Reaches(Status::State wanted, const char* step, bool checkGame) {
        const Clock::time_point deadline = Clock::now() + link_.timeout();
        while (true) {
            if (AskStatus(step, checkGame).state == wanted) {
                lastToggle_ = Clock::now();  // taken by now: the gap counts from here
                return true;
            }
            if (Clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(kStatusPoll);
        }
    }

    Link& link_;
    const GameInfo& game_;
    Clock::time_point& lastToggle_;
    bool& pausedByUs_;
    bool paused_ = false;  // this save resumes the game
    std::optional<Status::State> last_;
};

std::string WrittenSentence(Written written) {
    switch (written) {
        case Written::Nothing:
            return "Nothing was written into the game.";
        case Written::Everything:
            return "Your edits are in the game: they read back as written.";
        case Written::Unknown:
            break;
    }
    return "Your edits were sent to RetroArch, but whether the game kept them is not known.";
}

}  // namespace

LiveSession::LiveSession(std::uint16_t port, std::chrono::milliseconds timeout)
    : port_(port), timeout_(timeout), base_(EmptyRegions()) {}

StateImage LiveSession::Connect() {
    try {
        Link link(port_, timeout_);
        const char* statusStep = "telling what it runs";
        const std::optional<std::string> statusAnswer = link.Ask("GET_STATUS", statusStep);
        if (!statusAnswer) {
            // Silence at the first command: nothing listens on the port.
            throw Stop{
                LiveError::Kind::NoAnswer,
                "RetroArch does not answer on port " + std::to_string(port_) + " of this computer.",
                "Start RetroArch with the game and turn on its network commands: "
                "Settings > Network > Network Commands, with the Network Command Port "
                "set to " +
                    std::to_string(port_) + ". Then connect again."};
        }
        const Status status = ParsedStatus(*statusAnswer, statusStep);
        RequireSnesGame(status);

        const char* versionStep = "telling its version";
        const std::optional<std::string> answer = link.Ask("VERSION", versionStep);
        if (!answer) {
            StoppedAnswering(versionStep);
        }
        const std::optional<std::string> version = ParseVersionAnswer(*answer);
        if (!version) {
            NotUnderstood(versionStep, "it is not a version number");
        }

        RegionBytes regions = ReadRegions(link, "reading the party from the game's memory");
        game_ = {*version, status.system, status.content, status.crc32};
        base_ = std::move(regions);
        sent_.Clear();
        image_ = ImageFromRegions(base_);
        return image_;
    } catch (const Stop& stop) {
        throw LiveError(stop.kind,
                        stop.advice.empty() ? stop.problem : stop.problem + " " + stop.advice);
    }
}

SaveOutcome LiveSession::Save(const Edits& edits, const SaveQuestions& questions) {
    SaveOutcome outcome;
    // The game keeps the money in three bytes: a larger number would be
    // written as its low bits.
    if (edits.money > 0xFFFFFF) {
        outcome.result = SaveOutcome::Result::Failed;
        outcome.failure.kind = Failure::Kind::Other;
        outcome.failure.reason = "the money " + std::to_string(edits.money) +
                                 " does not fit in the game's three bytes (at most 16777215)";
        return outcome;
    }
    Written written = Written::Nothing;
    try {
        outcome.result = SaveInto(edits, questions, written);
    } catch (const Stop& stop) {
        outcome.result = SaveOutcome::Result::Failed;
        outcome.failure.kind = Failure::Kind::Game;
        outcome.failure.written = written;
        outcome.failure.silent = stop.silent;
        outcome.failure.reason = stop.problem;
        if (!stop.saysWhatWasWritten) {
            outcome.failure.reason += " " + WrittenSentence(written);
        }
        if (!stop.advice.empty()) {
            outcome.failure.reason += " " + stop.advice;
        }
    }
    return outcome;
}

SaveOutcome::Result LiveSession::SaveInto(const Edits& edits, const SaveQuestions& questions,
                                          Failure::Written& written) {
    Link link(port_, timeout_);
    SaveTalk game(link, game_, lastToggle_, pausedByUs_);
    // A paused game changes nothing between the read and the write below.
    if (game.FirstStatus(port_).state == Status::State::Playing) {
        game.Pause();
    }

    // Every field the player edited, whatever value it holds; every other
    // byte as the game holds it: showing a character rewrites some by itself
    // (a short name padded with spaces), and those are the game's.
    const RegionBytes edited = RegionsFromImage(edits.image, edits.money);
    RegionBytes now = ReadRegions(link, "reading the game's memory before writing");
    // The game's values the player agreed to write over; before any
    // question, those read last.
    RegionBytes agreed = base_;
    for (int round = 1;; ++round) {
        const std::vector<std::uint32_t> conflicts =
            Conflicts(agreed, now, edits.edited.Overlay(now, edited), sent_);
        if (!conflicts.empty()) {
            if (!(questions.overwriteGameChanges && questions.overwriteGameChanges(conflicts))) {
                return SaveOutcome::Result::Declined;
            }
            agreed = now;
        } else if (game.AskStatus("checking the game before writing").state ==
                   Status::State::Paused) {
            break;  // still this game, still paused: the read is what gets written over
        } else {
            game.Pause();  // the player let it run meanwhile
        }
        if (round == kMaxRounds) {
            throw Stop{LiveError::Kind::Failed,
                       "The game kept changing while the editor waited to write into it.",
                       "Save again."};
        }
        // An answer takes its time, and a running game moves on: read again.
        now = ReadRegions(link, "reading the game's memory again before writing");
    }

    const std::vector<ByteRun> runs = ChangedRuns(now, edits.edited.Overlay(now, edited));
    RegionBytes after = now;
    if (!runs.empty()) {
        for (const ByteRun& chunk : Chunked(runs)) {
            link.Tell(WriteCommand(chunk.address, chunk.bytes), "writing into the game's memory");
            // Until read back, the game may or may not hold it: not the game's own change.
            sent_.Add({chunk});
            written = Written::Unknown;
        }
        after = ReadRegions(link, "reading the written bytes back");
        // Read back from this game, not from one loaded meanwhile.
        game.AskStatus("checking the game after writing");
    }
    // What the game holds is known again.
    base_ = after;
    sent_.Clear();
    if (link.WriteRefusal()) {
        const std::string& reason = *link.WriteRefusal();
        throw Stop{LiveError::Kind::Refused,
                   "RetroArch refused to write into the game's memory" +
                       (reason.empty() ? std::string() : " (" + reason + ")") + ".",
                   "It does so in hardcore achievement mode: turn hardcore mode off in RetroArch "
                   "(Settings > Achievements), then save again.",
                   true};
    }
    if (const std::optional<std::uint32_t> wrong = FirstMismatch(runs, after)) {
        throw Stop{LiveError::Kind::Refused,
                   "RetroArch did not keep the bytes written into the game's memory (the byte at " +
                       HexAddress(*wrong) + " reads back different).",
                   "RetroArch refuses memory writes in hardcore achievement mode: turn it off "
                   "(Settings > Achievements), then save again.",
                   true};
    }
    written = Written::Everything;
    image_ = ImageFromRegions(after);
    game.Resume();
    return SaveOutcome::Result::Saved;
}

}  // namespace tessaril::live
