// What went wrong talking to the game running in RetroArch, as facts: which
// problem, at which step, and the values it is about. The window words them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessaril {

// The step of talking to RetroArch under way when a problem came up.
enum class GameStep {
    AskingWhatItRuns,
    AskingItsVersion,
    ReadingTheParty,        // at connect
    ReadingBeforeWriting,   // a save's first read
    ReadingAgain,           // a save's further reads, the game having moved on
    CheckingBeforeWriting,  // the status just before the writes
    Writing,
    ReadingBack,
    CheckingAfterWriting,  // the status after the read-back
    Pausing,
    Resuming,
};

// What is wrong with an answer RetroArch gave.
struct AnswerFault {
    enum class Kind {
        NotARead,      // the answer to a read is something else: excerpt
        NoAddress,     // a read's answer names no address: excerpt
        OtherAddress,  // a read's answer is for the address found, not wanted
        NotAHexByte,   // excerpt is a word where a byte belongs
        ByteCount,     // found bytes where wanted were asked for
        TooLarge,      // found bytes in one datagram, more than any answer holds
        NotAStatus,    // the answer to GET_STATUS is something else: excerpt
        UnknownState,  // a status names the state excerpt
        NoSystem,      // a status names no system: excerpt is the answer
        NotAVersion,   // the answer to VERSION is not a version number
    };
    Kind kind = Kind::NotARead;
    // The start of RetroArch's text, printable ASCII (anything else as '?');
    // cut: the text goes on beyond it.
    std::string excerpt = {};
    bool cut = false;
    std::uint64_t found = 0;
    std::uint64_t wanted = 0;

    friend bool operator==(const AnswerFault&, const AnswerFault&) = default;
};

// A game as RetroArch names it in its status.
struct GameName {
    std::string content = {};  // the content's name, without folder and extension
    std::string crc32 = {};    // its checksum as lowercase hex; empty when not given

    friend bool operator==(const GameName&, const GameName&) = default;
};

struct GameProblem {
    enum class Kind {
        NoSocket,          // no local socket could be opened: reason
        Unreachable,       // a command could not be sent at step: reason
        NoAnswer,          // nothing answers on port: network commands off, or no RetroArch
        NoLongerAnswers,   // a save's first question went unanswered on port (connect's was not)
        StoppedAnswering,  // no answer came at step
        NotUnderstood,     // an answer at step was not understood: answer
        NoGame,            // RetroArch runs no game
        NotSnes,           // RetroArch runs the game runs on system, not a SNES game
        OtherGame,         // RetroArch now runs the game runs (none: no game), not read
        ReadRefused,       // RetroArch refused to read at address at step: refusal
        WriteRefused,      // RetroArch refused a write: refusal
        NotKept,           // the byte at address reads back other than written
        NotPaused,         // the game did not pause when asked
        NotResumed,        // the game did not run again when asked
        KeptChanging,      // the game kept changing the edited values while a save waited
        MoneyTooLarge,     // money does not fit in the game's three bytes (at most 16777215)
    };
    Kind kind = Kind::StoppedAnswering;
    GameStep step = GameStep::AskingWhatItRuns;
    std::string reason = {};   // the system's text (UTF-8)
    std::string refusal = {};  // RetroArch's own words, if it gave any (printable ASCII)
    std::uint16_t port = 0;
    std::uint32_t address = 0;  // in the game's work RAM
    std::uint32_t money = 0;
    AnswerFault answer = {};
    std::string system = {};            // the core's system id, or its name
    std::optional<GameName> runs = {};  // what RetroArch runs; none: no game
    GameName read = {};                 // the game the editor read at connect

    friend bool operator==(const GameProblem&, const GameProblem&) = default;
};

// The kind's name in the code, for logs and test output: "NoAnswer".
inline const char* NameOf(GameProblem::Kind kind) {
    using K = GameProblem::Kind;
    switch (kind) {
        case K::NoSocket:
            return "NoSocket";
        case K::Unreachable:
            return "Unreachable";
        case K::NoAnswer:
            return "NoAnswer";
        case K::NoLongerAnswers:
            return "NoLongerAnswers";
        case K::StoppedAnswering:
            return "StoppedAnswering";
        case K::NotUnderstood:
            return "NotUnderstood";
        case K::NoGame:
            return "NoGame";
        case K::NotSnes:
            return "NotSnes";
        case K::OtherGame:
            return "OtherGame";
        case K::ReadRefused:
            return "ReadRefused";
        case K::WriteRefused:
            return "WriteRefused";
        case K::NotKept:
            return "NotKept";
        case K::NotPaused:
            return "NotPaused";
        case K::NotResumed:
            return "NotResumed";
        case K::KeptChanging:
            return "KeptChanging";
        case K::MoneyTooLarge:
            return "MoneyTooLarge";
    }
    return "?";
}

}  // namespace tessaril
