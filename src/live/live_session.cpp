#include "live/live_session.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <string>
#include <utility>

namespace tessaril::live {
namespace {

// Larger than any answer to the commands sent here. A bigger datagram is
// refused as a whole: what a cut one holds differs between systems (Windows
// may hand over nothing of it).
constexpr qint64 kMaxAnswer = 16 * 1024;
// Between two questions whether a pause or resume has taken effect.
constexpr int kStatusPollMs = 5;

[[noreturn]] void NotUnderstood(const char* step, const std::string& problem);

std::string HexAddress(std::uint32_t address) {
    return "0x" + QByteArray::number(address, 16).toUpper().toStdString();
}

// One UDP socket on 127.0.0.1 talking to RetroArch's command port.
class Link {
public:
    Link(std::uint16_t port, std::chrono::milliseconds timeout) : port_(port), timeout_(timeout) {
        if (!socket_.bind(QHostAddress(QHostAddress::LocalHost), 0)) {
            throw LiveError(LiveError::Kind::Failed,
                            "The editor could not open a network socket to talk to RetroArch: " +
                                socket_.errorString().toStdString());
        }
    }

    // A command RetroArch does not answer.
    void Tell(const std::string& command, const char* step) {
        Drain();
        const QByteArray datagram = QByteArray::fromStdString(command);
        if (socket_.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), port_) !=
            datagram.size()) {
            throw LiveError(LiveError::Kind::Failed,
                            std::string("RetroArch could not be reached while ") + step + ": " +
                                socket_.errorString().toStdString());
        }
    }

    // The first datagram RetroArch sends back within the timeout, or nullopt.
    // A refusal of an earlier write that arrives meanwhile is kept for
    // WriteRefusal().
    std::optional<std::string> Ask(const std::string& command, const char* step) {
        if (silent_) {
            return std::nullopt;  // gone silent once: no more timeouts in this operation
        }
        Tell(command, step);
        const QDeadlineTimer deadline(timeout_);
        while (true) {
            // A flood from elsewhere must not hold the window past the deadline.
            while (!deadline.hasExpired() && socket_.hasPendingDatagrams()) {
                const qint64 size = socket_.pendingDatagramSize();
                const QNetworkDatagram datagram = socket_.receiveDatagram(kMaxAnswer);
                if (!FromRetroArch(datagram)) {
                    continue;  // someone else on this computer; not an answer
                }
                if (size > kMaxAnswer) {
                    NotUnderstood(step, "it sent " + std::to_string(size) +
                                            " bytes, more than any answer it gives");
                }
                std::string answer = datagram.data().toStdString();
                if (const auto refusal = ParseWriteRefusal(answer)) {
                    refusal_ = refusal;
                    continue;
                }
                if (AnswersAnotherCommand(answer, command)) {
                    continue;  // late, for a command given up on: not this one's
                }
                return answer;
            }
            const qint64 left = deadline.remainingTime();
            if (left <= 0 || !WaitForAnswer(static_cast<int>(left))) {
                if (left > 0 && socket_.hasPendingDatagrams()) {
                    continue;
                }
                silent_ = true;
                return std::nullopt;
            }
        }
    }

    std::chrono::milliseconds timeout() const { return timeout_; }
    // Whether a command went unanswered: RetroArch has gone or hangs.
    bool wentSilent() const { return silent_; }

    // RetroArch's words when it refused one of the writes so far.
    const std::optional<std::string>& WriteRefusal() const { return refusal_; }

    static LiveError WriteRefused(const std::string& reason) {
        return LiveError(LiveError::Kind::Refused,
                         "RetroArch refused to write into the game's memory" +
                             (reason.empty() ? std::string() : " (" + reason + ")") +
                             ". It does so in hardcore achievement mode: turn hardcore mode off "
                             "in RetroArch (Settings > Achievements), then save again.");
    }

    // Lets the thread's events run (a window repaints and answers) for ms.
    static void Pause(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    // Runs the thread's events until a datagram comes or ms have passed;
    // whether one came.
    bool WaitForAnswer(int ms) {
        if (socket_.hasPendingDatagrams()) {
            return true;
        }
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&socket_, &QUdpSocket::readyRead, &loop, &QEventLoop::quit);
        timer.start(ms);
        loop.exec();
        return socket_.hasPendingDatagrams();
    }

    static std::string_view FirstWord(std::string_view text) {
        return text.substr(0, text.find_first_of(" \n"));
    }

    // An answer that echoes another command than the one asked.
    static bool AnswersAnotherCommand(const std::string& answer, const std::string& command) {
        const std::string_view echo = FirstWord(answer);
        return (echo == "READ_CORE_RAM" || echo == "GET_STATUS") && echo != FirstWord(command);
    }

    bool FromRetroArch(const QNetworkDatagram& datagram) const {
        return datagram.isValid() && datagram.senderPort() == port_ &&
               datagram.senderAddress().isLoopback();
    }

    // Answers that came too late for an earlier command must not be taken
    // for the answer to the next one; a refusal of a write still counts.
    void Drain() {
        while (socket_.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket_.receiveDatagram(kMaxAnswer);
            if (FromRetroArch(datagram)) {
                if (const auto refusal = ParseWriteRefusal(datagram.data().toStdString())) {
                    refusal_ = refusal;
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

[[noreturn]] void NoAnswerWhile(const char* step) {
    throw LiveError(LiveError::Kind::Failed, std::string("RetroArch stopped answering while ") +
                                                 step + ". Is it still running?");
}

[[noreturn]] void NotUnderstood(const char* step, const std::string& problem) {
    throw LiveError(LiveError::Kind::Failed,
                    std::string("RetroArch gave an answer the editor does not understand while ") +
                        step + ": " + problem + ".");
}

Status ParsedStatus(const std::string& answer, const char* step) {
    std::string problem;
    const std::optional<Status> status = ParseStatusAnswer(answer, problem);
    if (!status) {
        NotUnderstood(step, problem);
    }
    return *status;
}

// The first command of a connect or a save: silence here means that nothing
// listens on the port.
Status FirstStatus(Link& link, std::uint16_t port) {
    const char* step = "telling what it runs";
    const std::optional<std::string> answer = link.Ask("GET_STATUS", step);
    if (!answer) {
        throw LiveError(LiveError::Kind::NoAnswer,
                        "RetroArch does not answer on port " + std::to_string(port) +
                            " of this computer. Start RetroArch with the game and turn on its "
                            "network commands: Settings > Network > Network Commands, with the "
                            "Network Command Port set to " +
                            std::to_string(port) + ". Then connect again.");
    }
    return ParsedStatus(*answer, step);
}

Status AskStatus(Link& link, const char* step) {
    const std::optional<std::string> answer = link.Ask("GET_STATUS", step);
    if (!answer) {
        NoAnswerWhile(step);
    }
    return ParsedStatus(*answer, step);
}

// The game must be a SNES game, or the regions mean nothing.
void RequireSnesGame(const Status& status) {
    if (status.state == Status::State::Contentless) {
        throw LiveError(LiveError::Kind::NotAGame,
                        "RetroArch runs no game. Load Tessaril in RetroArch, then connect again.");
    }
    if (!IsSnesSystem(status.system)) {
        throw LiveError(LiveError::Kind::NotAGame,
                        "RetroArch runs \"" + status.content + "\" on " + status.system +
                            ", not a SNES game. Load Tessaril with a SNES core (bsnes or "
                            "Snes9x), then connect again.");
    }
}

std::vector<std::uint8_t> ReadBytes(Link& link, std::uint32_t address, std::size_t count,
                                    const char* step) {
    const std::optional<std::string> answer = link.Ask(ReadCommand(address, count), step);
    if (!answer) {
        NoAnswerWhile(step);
    }
    ReadAnswer read = ParseReadAnswer(*answer, address, count);
    switch (read.outcome) {
        case ReadAnswer::Outcome::Bytes:
            return std::move(read.bytes);
        case ReadAnswer::Outcome::Refused:
            throw LiveError(LiveError::Kind::Refused,
                            "RetroArch refused to read the game's memory at " +
                                HexAddress(address) +
                                (read.problem.empty() ? std::string() : " (" + read.problem + ")") +
                                " while " + step +
                                ". Only a core that shows RetroArch the game's memory can be "
                                "edited: the Snes9x cores and bsnes-mercury do; the bsnes core "
                                "(version 115) does not, so load the game with one of those.");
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

// Resumes the game on every way out of a save that paused it.
class PauseGuard {
public:
    explicit PauseGuard(Link& link) : link_(link) {}
    PauseGuard(const PauseGuard&) = delete;
    PauseGuard& operator=(const PauseGuard&) = delete;
    ~PauseGuard() {
        if (!paused_) {
            return;
        }
        try {
            if (link_.wentSilent()) {
                // Asked, but not waited for: the window has waited its timeout already.
                paused_ = false;
                link_.Tell("PAUSE_TOGGLE", "resuming the game");
            } else {
                Resume();
            }
        } catch (const LiveError&) {
            // Already failing; the first failure is the one to report.
        }
    }

    void Pause() {
        paused_ = true;
        link_.Tell("PAUSE_TOGGLE", "pausing the game");
        if (!Reaches(Status::State::Paused, "pausing the game")) {
            throw LiveError(LiveError::Kind::Failed,
                            "RetroArch did not pause the game when asked. Nothing was written.");
        }
    }

    // Only a pause of this save's own; a game the player paused stays so.
    // The status that follows also tells that RetroArch took the command.
    void Resume() {
        if (std::exchange(paused_, false)) {
            link_.Tell("PAUSE_TOGGLE", "resuming the game");
            if (!Reaches(Status::State::Playing, "resuming the game")) {
                throw LiveError(LiveError::Kind::Failed,
                                "RetroArch did not resume the game when asked; the edits are "
                                "written. Resume the game in RetroArch.");
            }
        }
    }

private:
    // RetroArch takes the toggle at its next frame, not at once: asked
    // again until it tells the wanted state, within one timeout.
    bool Reaches(Status::State wanted, const char* step) {
        const QDeadlineTimer deadline(link_.timeout());
        while (true) {
            if (AskStatus(link_, step).state == wanted) {
                return true;
            }
            if (deadline.hasExpired()) {
                return false;
            }
            Link::Pause(kStatusPollMs);
        }
    }

    Link& link_;
    bool paused_ = false;
};

}  // namespace

LiveSession::LiveSession(std::uint16_t port, std::chrono::milliseconds timeout)
    : port_(port), timeout_(timeout), base_(EmptyRegions()) {}

StateImage LiveSession::Connect() {
    Link link(port_, timeout_);
    const Status status = FirstStatus(link, port_);
    RequireSnesGame(status);

    const char* versionStep = "telling its version";
    const std::optional<std::string> answer = link.Ask("VERSION", versionStep);
    if (!answer) {
        NoAnswerWhile(versionStep);
    }
    const std::optional<std::string> version = ParseVersionAnswer(*answer);
    if (!version) {
        NotUnderstood(versionStep, "it is not a version number");
    }

    base_ = ReadRegions(link, "reading the party from the game's memory");
    game_ = {*version, status.system, status.content, status.crc32};
    image_ = ImageFromRegions(base_);
    return image_;
}

std::string LiveSession::kind() const {
    return "Live: RetroArch " + game_.version + " \u2014 " + game_.content;
}

SaveOutcome LiveSession::Save(const Edits& edits, const SaveQuestions& questions) {
    SaveOutcome outcome;
    try {
    // Only the fields the player edited: showing a character rewrites some
    // by itself (a short name padded with spaces), and those are the game's.
    const RegionBytes wanted =
        edits.edited.Overlay(base_, RegionsFromImage(edits.image, edits.money));

    Link link(port_, timeout_);
    const Status status = FirstStatus(link, port_);
    RequireSnesGame(status);
    if (status.content != game_.content || status.crc32 != game_.crc32) {
        const auto named = [](const std::string& content, const std::string& crc) {
            return "\"" + content + "\"" +
                   (crc.empty() ? std::string() : " (checksum " + crc + ")");
        };
        throw LiveError(LiveError::Kind::NotAGame,
                        "RetroArch now runs " + named(status.content, status.crc32) +
                            ", not the game the editor read, " + named(game_.content, game_.crc32) +
                            ". Nothing was written: connect again to edit the game it runs.");
    }

    // A paused game changes nothing between the read and the write below.
    PauseGuard pause(link);
    if (status.state == Status::State::Playing) {
        pause.Pause();
    }

    const RegionBytes now = ReadRegions(link, "reading the game's memory before writing");
    const std::vector<std::uint32_t> conflicts = Conflicts(base_, now, wanted);
    if (!conflicts.empty() &&
        !(questions.overwriteGameChanges && questions.overwriteGameChanges(conflicts))) {
        return outcome;
    }

    const std::vector<ByteRun> runs = ChangedRuns(base_, wanted);
    for (const ByteRun& chunk : Chunked(runs)) {
        link.Tell(WriteCommand(chunk.address, chunk.bytes), "writing into the game's memory");
    }
    const RegionBytes after = ReadRegions(link, "reading the written bytes back");
    if (link.WriteRefusal()) {
        throw Link::WriteRefused(*link.WriteRefusal());
    }
    if (const std::optional<std::uint32_t> wrong = FirstMismatch(runs, after)) {
        throw LiveError(
            LiveError::Kind::Refused,
            "RetroArch did not keep the bytes written into the game's memory (the byte at " +
                HexAddress(*wrong) +
                " reads back different). RetroArch refuses memory writes in hardcore "
                "achievement mode: turn it off (Settings > Achievements), then save again.");
    }
    pause.Resume();
    base_ = after;
    image_ = ImageFromRegions(after);
    outcome.result = SaveOutcome::Result::Saved;
    } catch (const LiveError& error) {
        outcome.result = SaveOutcome::Result::Failed;
        outcome.failure = {Failure::Kind::Game, {}, {}, error.what(), Failure::Written::Unknown};
    }
    return outcome;
}

}  // namespace tessaril::live
