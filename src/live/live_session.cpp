#include "live/live_session.h"

#include <QByteArray>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <algorithm>
#include <limits>
#include <new>
#include <string>
#include <thread>
#include <utility>

namespace tessaril::live {
namespace {

using Clock = std::chrono::steady_clock;
using Written = Failure::Written;
using Problem = GameProblem::Kind;
using Step = GameStep;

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

[[noreturn]] void Fail(GameProblem problem) {
    throw LiveError(std::move(problem));
}

[[noreturn]] void NotUnderstood(Step step, AnswerFault fault) {
    Fail({.kind = Problem::NotUnderstood, .step = step, .answer = std::move(fault)});
}

[[noreturn]] void StoppedAnswering(Step step) {
    Fail({.kind = Problem::StoppedAnswering, .step = step});
}

// One UDP socket on 127.0.0.1 talking to RetroArch's command port, made,
// used and closed on the thread of one operation. Every wait is the
// socket's own blocking one: no event loop runs.
class Link {
public:
    Link(std::uint16_t port, std::chrono::milliseconds timeout) : port_(port), timeout_(timeout) {
        if (!socket_.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            Fail({.kind = Problem::NoSocket, .reason = socket_.errorString().toStdString()});
        }
    }

    // A command RetroArch does not answer.
    void Tell(const std::string& command, Step step) {
        Drain();
        const QByteArray datagram = QByteArray::fromStdString(command);
        if (socket_.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), port_) !=
            datagram.size()) {
            Fail({.kind = Problem::Unreachable,
                  .step = step,
                  .reason = socket_.errorString().toStdString()});
        }
    }

    // The answer to command, or nullopt when none came within the timeout.
    // Answers to earlier commands that come meanwhile are skipped; a refusal
    // of a write is kept for WriteRefusal().
    std::optional<std::string> Ask(const std::string& command, Step step) {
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
    std::optional<std::string> Receive(Step step) {
        const qint64 size = socket_.pendingDatagramSize();
        const QNetworkDatagram datagram = socket_.receiveDatagram(kMaxAnswer);
        if (!FromRetroArch(datagram)) {
            return std::nullopt;  // someone else on this computer; not an answer
        }
        if (size > kMaxAnswer) {
            NotUnderstood(step, {.kind = AnswerFault::Kind::TooLarge,
                                 .found = static_cast<std::uint64_t>(size)});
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

GameName GameNameOf(const Status& status) {
    return {status.content, status.crc32};
}

Status ParsedStatus(const std::string& answer, Step step) {
    AnswerFault fault;
    const std::optional<Status> status = ParseStatusAnswer(answer, fault);
    if (!status) {
        NotUnderstood(step, std::move(fault));
    }
    return *status;
}

// The game must be a SNES game, or the regions mean nothing.
void RequireSnesGame(const Status& status) {
    if (status.state == Status::State::Contentless) {
        Fail({.kind = Problem::NoGame});
    }
    if (!IsSnesSystem(status.system)) {
        Fail({.kind = Problem::NotSnes, .system = status.system, .runs = GameNameOf(status)});
    }
}

std::vector<std::uint8_t> ReadBytes(Link& link, std::uint32_t address, std::size_t count,
                                    Step step) {
    const std::optional<std::string> answer = link.Ask(ReadCommand(address, count), step);
    if (!answer) {
        StoppedAnswering(step);
    }
    ReadAnswer read = ParseReadAnswer(*answer, address, count);
    switch (read.outcome) {
        case ReadAnswer::Outcome::Bytes:
            return std::move(read.bytes);
        case ReadAnswer::Outcome::Refused:
            Fail({.kind = Problem::ReadRefused,
                  .step = step,
                  .refusal = std::move(read.refusal),
                  .address = address});
        case ReadAnswer::Outcome::Malformed:
            break;
    }
    NotUnderstood(step, std::move(read.fault));
}

RegionBytes ReadRegions(Link& link, Step step) {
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
            Toggle(Step::Resuming);
            // Whatever RetroArch runs by now: the pause was the editor's.
            pausedByUs_ =
                link_.wentSilent() || !Reaches(Status::State::Playing, Step::Resuming, false);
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
        const Step step = Step::AskingWhatItRuns;
        const std::optional<std::string> answer = link_.Ask("GET_STATUS", step);
        if (!answer) {
            Fail({.kind = Problem::NoLongerAnswers, .step = step, .port = port});
        }
        const Status status = Checked(ParsedStatus(*answer, step), step, true);
        if (status.state == Status::State::Paused && pausedByUs_) {
            paused_ = true;
        } else {
            pausedByUs_ = false;  // running, or paused by the player
        }
        return status;
    }

    Status AskStatus(Step step, bool checkGame = true) {
        const std::optional<std::string> answer = link_.Ask("GET_STATUS", step);
        if (!answer) {
            StoppedAnswering(step);
        }
        return Checked(ParsedStatus(*answer, step), step, checkGame);
    }

    void Pause() {
        paused_ = true;  // once sent, the toggle may take effect unanswered
        pausedByUs_ = true;
        Toggle(Step::Pausing);
        last_.reset();  // running or not, only the next status tells
        if (!Reaches(Status::State::Paused, Step::Pausing, true)) {
            Fail({.kind = Problem::NotPaused, .step = Step::Pausing});
        }
    }

    // Only a pause of this save's own; a game the player paused stays so.
    // The status that follows also tells that RetroArch took the command.
    void Resume() {
        if (std::exchange(paused_, false)) {
            Toggle(Step::Resuming);
            if (!Reaches(Status::State::Playing, Step::Resuming, true)) {
                Fail({.kind = Problem::NotResumed, .step = Step::Resuming});
            }
            pausedByUs_ = false;
        }
    }

private:
    void Toggle(Step step) {
        std::this_thread::sleep_until(lastToggle_ + kToggleGap);
        link_.Tell("PAUSE_TOGGLE", step);
        lastToggle_ = Clock::now();
    }

    Status Checked(const Status& status, Step step, bool checkGame) {
        last_ = status.state;
        if (checkGame && (status.state == Status::State::Contentless ||
                          status.content != game_.content || status.crc32 != game_.crc32)) {
            Fail({.kind = Problem::OtherGame,
                  .step = step,
                  .runs = status.state == Status::State::Contentless
                              ? std::nullopt
                              : std::optional<GameName>(GameNameOf(status)),
                  .read = {game_.content, game_.crc32}});
        }
        return status;
    }

    // RetroArch takes the toggle at its next frame, not at once: asked
    // again until it tells the wanted state, within one timeout.
    bool Reaches(Status::State wanted, Step step, bool checkGame) {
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

}  // namespace

LiveSession::LiveSession(std::uint16_t port, std::chrono::milliseconds timeout)
    : port_(port), timeout_(timeout), base_(EmptyRegions()) {}

StateImage LiveSession::Connect() {
    Link link(port_, timeout_);
    const std::optional<std::string> statusAnswer = link.Ask("GET_STATUS", Step::AskingWhatItRuns);
    if (!statusAnswer) {
        // Silence at the first command: nothing listens on the port.
        Fail({.kind = Problem::NoAnswer, .step = Step::AskingWhatItRuns, .port = port_});
    }
    const Status status = ParsedStatus(*statusAnswer, Step::AskingWhatItRuns);
    RequireSnesGame(status);

    const std::optional<std::string> answer = link.Ask("VERSION", Step::AskingItsVersion);
    if (!answer) {
        StoppedAnswering(Step::AskingItsVersion);
    }
    const std::optional<std::string> version = ParseVersionAnswer(*answer);
    if (!version) {
        NotUnderstood(Step::AskingItsVersion, {.kind = AnswerFault::Kind::NotAVersion});
    }

    RegionBytes regions = ReadRegions(link, Step::ReadingTheParty);
    game_ = {*version, status.system, status.content, status.crc32};
    base_ = std::move(regions);
    sent_.Clear();
    image_ = ImageFromRegions(base_);
    return image_;
}

std::optional<Failure> LiveSession::Open() {
    Failure failure;
    try {
        Connect();
        return std::nullopt;
    } catch (const LiveError& error) {
        failure.kind = Failure::Kind::Game;
        failure.game = error.problem();
        failure.silent = error.silent();
    } catch (const std::bad_alloc&) {
        failure.kind = Failure::Kind::OutOfMemory;
    } catch (const std::exception& error) {
        failure.reason = error.what();
    }
    return failure;
}

SaveOutcome LiveSession::Save(const Edits& edits, const SaveQuestions& questions) {
    SaveOutcome outcome;
    // A larger number would be written as its low bits.
    if (edits.money > kMaxMoney) {
        outcome.result = SaveOutcome::Result::Failed;
        outcome.failure.kind = Failure::Kind::Game;
        outcome.failure.game = {.kind = Problem::MoneyTooLarge, .money = edits.money};
        return outcome;
    }
    Written written = Written::Nothing;
    try {
        outcome.result = SaveInto(edits, questions, written);
    } catch (const LiveError& error) {
        outcome.result = SaveOutcome::Result::Failed;
        outcome.failure.kind = Failure::Kind::Game;
        outcome.failure.written = written;
        outcome.failure.silent = error.silent();
        outcome.failure.game = error.problem();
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
    RegionBytes now = ReadRegions(link, Step::ReadingBeforeWriting);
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
        } else if (game.AskStatus(Step::CheckingBeforeWriting).state == Status::State::Paused) {
            break;  // still this game, still paused: the read is what gets written over
        } else {
            game.Pause();  // the player let it run meanwhile
        }
        if (round == kMaxRounds) {
            Fail({.kind = Problem::KeptChanging, .step = Step::ReadingAgain});
        }
        // An answer takes its time, and a running game moves on: read again.
        now = ReadRegions(link, Step::ReadingAgain);
    }

    const std::vector<ByteRun> runs = ChangedRuns(now, edits.edited.Overlay(now, edited));
    RegionBytes after = now;
    if (!runs.empty()) {
        for (const ByteRun& chunk : Chunked(runs)) {
            link.Tell(WriteCommand(chunk.address, chunk.bytes), Step::Writing);
            // Until read back, the game may or may not hold it: not the game's own change.
            sent_.Add({chunk});
            written = Written::Unknown;
        }
        after = ReadRegions(link, Step::ReadingBack);
        // Read back from this game, not from one loaded meanwhile.
        game.AskStatus(Step::CheckingAfterWriting);
    }
    // What the game holds is known again.
    base_ = after;
    sent_.Clear();
    if (link.WriteRefusal()) {
        Fail({.kind = Problem::WriteRefused,
              .step = Step::Writing,
              .refusal = *link.WriteRefusal()});
    }
    if (const std::optional<std::uint32_t> wrong = FirstMismatch(runs, after)) {
        Fail({.kind = Problem::NotKept, .step = Step::ReadingBack, .address = *wrong});
    }
    written = Written::Everything;
    image_ = ImageFromRegions(after);
    game.Resume();
    return SaveOutcome::Result::Saved;
}

}  // namespace tessaril::live
