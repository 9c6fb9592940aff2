/*
 * Words every failure, finding and change the editor reports as translatable sentences. Each kind
 * of problem has a table row holding its untranslated text, marked for the catalogue in the
 * Messages context, and the facts that fill its %1, %2, %3; lookups find the row by kind, turn
 * each fact into text and fill every marker in one arg call, so a fact that itself holds "%2"
 * stays as it is. FailedStep, the load, save, restore and connect messages and the questions build
 * on these pieces: a Failure picks a finding, a game problem worded with what reached the game, or
 * a file step with the system's reason. Byte counts and money are grouped by the default QLocale,
 * which the chosen language sets.
 */
#include "ui/messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "live/live_session.h"
#include "state/file_safety.h"
#include "state/state_image.h"
#include "ui/path_text.h"

namespace tessaril {
namespace ui {
namespace {

// The context of these texts in the catalogues.
class Messages {
    // Gives Messages a static tr() that looks texts up under the context "Messages", the same
    // context every QT_TRANSLATE_NOOP marker here names, so marked texts and their lookups meet in
    // the catalogue.
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// A text with its %1, %2... filled in one pass, so that a value holding "%2"
// stays as it is.
QString Filled(const QString& text, const QStringList& values) {
    // At most three values are filled: a fourth and later are dropped. With none the text comes
    // back with its markers untouched; with two, "for %1 instead of %2" and {"0x10", "0x20"}
    // becomes "for 0x10 instead of 0x20".
    switch (values.size()) {
        case 0:
            return text;
        case 1:
            return text.arg(values[0]);
        case 2:
            return text.arg(values[0], values[1]);
        default:
            return text.arg(values[0], values[1], values[2]);
    }
}

// Upper-case hex with no padding: 255 gives "0xFF", 4096 gives "0x1000".
QString HexAddress(std::uint64_t address) {
    return QStringLiteral("0x") + QString::number(address, 16).toUpper();
}

// The steps of talking to RetroArch, in GameStep's order, as "…while %1".
const char* const kSteps[] = {
    QT_TRANSLATE_NOOP("Messages", "telling what it runs"),
    QT_TRANSLATE_NOOP("Messages", "telling its version"),
    QT_TRANSLATE_NOOP("Messages", "reading the party from the game's memory"),
    QT_TRANSLATE_NOOP("Messages", "reading the game's memory before writing"),
    QT_TRANSLATE_NOOP("Messages", "reading the game's memory again before writing"),
    QT_TRANSLATE_NOOP("Messages", "checking the game before writing"),
    QT_TRANSLATE_NOOP("Messages", "writing into the game's memory"),
    QT_TRANSLATE_NOOP("Messages", "reading the written bytes back"),
    QT_TRANSLATE_NOOP("Messages", "checking the game after writing"),
    QT_TRANSLATE_NOOP("Messages", "pausing the game"),
    QT_TRANSLATE_NOOP("Messages", "resuming the game"),
};
// One text per step from the first up to GameStep::Resuming: a step added before Resuming without
// a text here stops the build, and FactText indexes this table by the step's value.
static_assert(std::size(kSteps) == static_cast<std::size_t>(GameStep::Resuming) + 1);

// What is wrong with an answer of RetroArch's, as "…does not understand
// while <step>: %1".
enum class AnswerFact { Excerpt, Found, Wanted, FoundAddress, WantedAddress };
// One fault kind's sentence and, in marker order, which of the fault's members fill %1 and %2.
struct AnswerWording {
    AnswerFault::Kind kind;
    const char* text;
    std::vector<AnswerFact> facts;  // filling %1, %2
};
// AnswerText searches this table by kind, so its order is free; a kind with no row is worded as an
// empty text.
const AnswerWording kAnswerWordings[] = {
    {AnswerFault::Kind::NotARead,
     QT_TRANSLATE_NOOP("Messages", "it answered %1 to a read"),
     {AnswerFact::Excerpt}},
    {AnswerFault::Kind::NoAddress,
     QT_TRANSLATE_NOOP("Messages", "the answer %1 names no address"),
     {AnswerFact::Excerpt}},
    {AnswerFault::Kind::OtherAddress,
     QT_TRANSLATE_NOOP("Messages", "the answer is for address %1 instead of %2"),
     {AnswerFact::FoundAddress, AnswerFact::WantedAddress}},
    {AnswerFault::Kind::NotAHexByte,
     QT_TRANSLATE_NOOP("Messages", "the answer holds %1 where a hex byte belongs"),
     {AnswerFact::Excerpt}},
    {AnswerFault::Kind::ByteCount,
     QT_TRANSLATE_NOOP("Messages", "the answer holds %1 bytes instead of %2"),
     {AnswerFact::Found, AnswerFact::Wanted}},
    {AnswerFault::Kind::TooLarge,
     QT_TRANSLATE_NOOP("Messages", "it sent %1 bytes, more than any answer it gives"),
     {AnswerFact::Found}},
    {AnswerFault::Kind::NotAStatus,
     QT_TRANSLATE_NOOP("Messages", "it answered %1 to GET_STATUS"),
     {AnswerFact::Excerpt}},
    {AnswerFault::Kind::UnknownState,
     QT_TRANSLATE_NOOP("Messages", "it reported the state %1"),
     {AnswerFact::Excerpt}},
    {AnswerFault::Kind::NoSystem,
     QT_TRANSLATE_NOOP("Messages", "it named no system in %1"),
     {AnswerFact::Excerpt}},
    {AnswerFault::Kind::NotAVersion,
     QT_TRANSLATE_NOOP("Messages", "it is not a version number"),
     {}},
};

// Found and wanted serve both as counts and as addresses; the wording's fact decides which. An
// excerpt is read as Latin-1 and shown in quotes, with "..." added when the fault says it was cut:
// excerpt abc, cut, gives abc... in quotes.
QString AnswerFactText(const AnswerFault& fault, AnswerFact fact) {
    switch (fact) {
        case AnswerFact::Excerpt:
            return QStringLiteral("\"%1%2\"")
                .arg(QString::fromLatin1(fault.excerpt.data(), qsizetype(fault.excerpt.size())),
                     fault.cut ? QStringLiteral("...") : QString());
        case AnswerFact::Found:
            return QString::number(fault.found);
        case AnswerFact::Wanted:
            return QString::number(fault.wanted);
        case AnswerFact::FoundAddress:
            return HexAddress(fault.found);
        case AnswerFact::WantedAddress:
            // WantedAddress, like any value outside the enum, reaches the return after the switch.
            break;
    }
    return HexAddress(fault.wanted);
}

// Finds the wording for the fault's kind, turns its facts into texts in order, then translates the
// sentence before filling it, so a translation can move %1 and %2 where its language needs them.
QString AnswerText(const AnswerFault& fault) {
    const auto wording = std::find_if(std::begin(kAnswerWordings), std::end(kAnswerWordings),
                                      [&](const AnswerWording& w) { return w.kind == fault.kind; });
    if (wording == std::end(kAnswerWordings)) {
        return {};
    }
    QStringList values;
    for (const AnswerFact fact : wording->facts) {
        values << AnswerFactText(fault, fact);
    }
    return Filled(Messages::tr(wording->text), values);
}

// A game as RetroArch names it: "\"Tessaril (Europe)\" (checksum 4ad1ce55)".
QString GameNameText(const GameName& game) {
    // Without a checksum only the quoted content name is shown.
    const QString content = QString::fromStdString(game.content);
    return game.crc32.empty() ? Messages::tr("\"%1\"").arg(content)
                              : Messages::tr("\"%1\" (checksum %2)")
                                    .arg(content, QString::fromStdString(game.crc32));
}

// The facts of a game problem that its wording fills in.
enum class Fact {
    // Each value picks one member of GameProblem in FactText; a wording lists its facts in the
    // order of its markers.
    Reason,
    Step,
    Port,
    Address,
    Refusal,
    Answer,
    Content,
    System,
    Runs,
    Read,
    Money,
    MaxMoney
};

// Step is checked against the size of kSteps and gives an empty text past its end. Content gives
// an empty text and Runs gives "no game" when the problem names no running game.
QString FactText(const GameProblem& problem, Fact fact) {
    switch (fact) {
        case Fact::Reason:
            return QString::fromStdString(problem.reason);
        case Fact::Step: {
            const auto step = static_cast<std::size_t>(problem.step);
            return step < std::size(kSteps) ? Messages::tr(kSteps[step]) : QString();
        }
        case Fact::Port:
            return QString::number(problem.port);
        case Fact::Address:
            return HexAddress(problem.address);
        // The leading space lets a wording put this straight after another fact: "at %1%2" reads
        // "at 0x100 (why)" when the emulator gave words and "at 0x100" when it gave none.
        case Fact::Refusal:
            // RetroArch's own words, when it gave any.
            return problem.refusal.empty()
                       ? QString()
                       : QStringLiteral(" (%1)").arg(QString::fromStdString(problem.refusal));
        case Fact::Answer:
            return AnswerText(problem.answer);
        case Fact::Content:
            return problem.runs ? QString::fromStdString(problem.runs->content) : QString();
        case Fact::System:
            return QString::fromStdString(problem.system);
        case Fact::Runs:
            return problem.runs ? GameNameText(*problem.runs) : Messages::tr("no game");
        case Fact::Read:
            return GameNameText(problem.read);
        case Fact::Money:
            return QString::number(problem.money);
        case Fact::MaxMoney:
            // MaxMoney, like any value outside the enum, reaches the final return, which uses no
            // member of problem.
            break;
    }
    return QString::number(live::kMaxMoney);
}

// Each game problem in whole sentences: what happened, then what the player
// can do about it. A save's message puts what reached the game between the
// two, unless the problem says it already.
struct GameWording {
    GameProblem::Kind kind;
    const char* problem;
    std::vector<Fact> facts;  // filling the problem's %1, %2, %3
    const char* advice;       // none: nullptr
    std::vector<Fact> adviceFacts;
    // Set only for WriteRefused and NotKept, whose own sentences already tell what reached the
    // game, so GameText adds no WrittenText sentence for them.
    bool saysWhatWasWritten = false;
};

// Shared by NoLongerAnswers and StoppedAnswering, so the catalogue holds this question once.
const char* const kStillRunning =
    QT_TRANSLATE_NOOP("Messages", "Is RetroArch still running, with the game?");
// Shared by NotPaused and KeptChanging.
const char* const kSaveAgain = QT_TRANSLATE_NOOP("Messages", "Save again.");

// Searched by kind in GameText, so rows may stand in any order. NoAnswer is the one row whose
// advice has a fact of its own, the port, filled into the advice apart from the problem's facts.
const GameWording kGameWordings[] = {
    {GameProblem::Kind::NoSocket,
     QT_TRANSLATE_NOOP("Messages",
                       "The editor could not open a network socket to talk to RetroArch: %1."),
     {Fact::Reason},
     nullptr,
     {}},
    {GameProblem::Kind::Unreachable,
     QT_TRANSLATE_NOOP("Messages", "RetroArch could not be reached while %1: %2."),
     {Fact::Step, Fact::Reason},
     nullptr,
     {}},
    {GameProblem::Kind::NoAnswer,
     QT_TRANSLATE_NOOP("Messages", "RetroArch does not answer on port %1 of this computer."),
     {Fact::Port},
     QT_TRANSLATE_NOOP("Messages",
                       "Start RetroArch with the game and turn on its network commands: Settings > "
                       "Network > Network Commands, with the Network Command Port set to %1. Then "
                       "connect again."),
     {Fact::Port}},
    {GameProblem::Kind::NoLongerAnswers,
     QT_TRANSLATE_NOOP("Messages",
                       "RetroArch stopped answering on port %1: it did not answer "
                       "when asked what it runs."),
     {Fact::Port},
     kStillRunning,
     {}},
    {GameProblem::Kind::StoppedAnswering,
     QT_TRANSLATE_NOOP("Messages", "RetroArch stopped answering while %1."),
     {Fact::Step},
     kStillRunning,
     {}},
    {GameProblem::Kind::NotUnderstood,
     QT_TRANSLATE_NOOP("Messages",
                       "RetroArch gave an answer the editor does not understand while %1: %2."),
     {Fact::Step, Fact::Answer},
     nullptr,
     {}},
    {GameProblem::Kind::NoGame,
     QT_TRANSLATE_NOOP("Messages", "RetroArch runs no game."),
     {},
     QT_TRANSLATE_NOOP("Messages", "Load Tessaril in RetroArch, then connect again."),
     {}},
    {GameProblem::Kind::NotSnes,
     QT_TRANSLATE_NOOP("Messages", "RetroArch runs \"%1\" on %2, not a SNES game."),
     {Fact::Content, Fact::System},
     QT_TRANSLATE_NOOP("Messages",
                       "Load Tessaril with a SNES core (bsnes or Snes9x), then connect again."),
     {}},
    {GameProblem::Kind::OtherGame,
     QT_TRANSLATE_NOOP("Messages", "RetroArch now runs %1, not the game the editor read, %2."),
     {Fact::Runs, Fact::Read},
     QT_TRANSLATE_NOOP("Messages", "Connect again to edit the game it runs."),
     {}},
    {GameProblem::Kind::ReadRefused,
     QT_TRANSLATE_NOOP("Messages", "RetroArch refused to read the game's memory at %1%2 while %3."),
     {Fact::Address, Fact::Refusal, Fact::Step},
     QT_TRANSLATE_NOOP("Messages",
                       "Only a core that shows RetroArch the game's memory can be edited: the "
                       "Snes9x cores and bsnes-mercury do; the bsnes core (version 115) does not, "
                       "so load the game with one of those."),
     {}},
    {GameProblem::Kind::WriteRefused,
     QT_TRANSLATE_NOOP("Messages", "RetroArch refused to write into the game's memory%1."),
     {Fact::Refusal},
     QT_TRANSLATE_NOOP("Messages",
                       "It does so in hardcore achievement mode: turn hardcore mode off in "
                       "RetroArch (Settings > Achievements), then save again."),
     {},
     true},
    {GameProblem::Kind::NotKept,
     QT_TRANSLATE_NOOP("Messages",
                       "RetroArch did not keep the bytes written into the game's "
                       "memory (the byte at %1 reads back different)."),
     {Fact::Address},
     QT_TRANSLATE_NOOP("Messages",
                       "RetroArch refuses memory writes in hardcore achievement mode: turn it off "
                       "(Settings > Achievements), then save again."),
     {},
     true},
    {GameProblem::Kind::NotPaused,
     QT_TRANSLATE_NOOP("Messages", "RetroArch did not pause the game when asked."),
     {},
     kSaveAgain,
     {}},
    {GameProblem::Kind::NotResumed,
     QT_TRANSLATE_NOOP("Messages", "RetroArch did not resume the game when asked."),
     {},
     QT_TRANSLATE_NOOP("Messages", "Resume the game in RetroArch."),
     {}},
    {GameProblem::Kind::KeptChanging,
     QT_TRANSLATE_NOOP("Messages",
                       "The game kept changing while the editor waited to write into it."),
     {},
     kSaveAgain,
     {}},
    {GameProblem::Kind::MoneyTooLarge,
     QT_TRANSLATE_NOOP("Messages",
                       "The money %1 does not fit in the game's three bytes (at most %2)."),
     {Fact::Money, Fact::MaxMoney},
     nullptr,
     {}},
};

// What reached the game before a save failed.
QString WrittenText(Failure::Written written) {
    // Unknown, and any value outside the enum, falls through to the sentence saying the outcome is
    // not known.
    switch (written) {
        case Failure::Written::Nothing:
            return Messages::tr("Nothing was written into the game.");
        case Failure::Written::Everything:
            return Messages::tr("Your edits are in the game: they read back as written.");
        case Failure::Written::Unknown:
            break;
    }
    return Messages::tr(
        "Your edits were sent to RetroArch, but whether the game kept them is not known.");
}

// problem in whole sentences; for a save, with what reached the game.
QString GameText(const GameProblem& problem, std::optional<Failure::Written> written) {
    // Builds up to three sentences joined by single spaces: the problem with its facts, then for a
    // save what reached the game, then the advice with its own facts. NotPaused on a save where
    // nothing was written reads "RetroArch did not pause the game when asked. Nothing was written
    // into the game. Save again."
    const auto wording = std::find_if(std::begin(kGameWordings), std::end(kGameWordings),
                                      [&](const GameWording& w) { return w.kind == problem.kind; });
    if (wording == std::end(kGameWordings)) {
        // A kind with no wording still shows its name from NameOf rather than nothing.
        return QString::fromLatin1(NameOf(problem.kind));
    }
    // Turns a list of facts into their texts; used for both the problem's markers and the
    // advice's.
    const auto values = [&](const std::vector<Fact>& facts) {
        QStringList list;
        for (const Fact fact : facts) {
            list << FactText(problem, fact);
        }
        return list;
    };
    QStringList sentences{Filled(Messages::tr(wording->problem), values(wording->facts))};
    // written is empty when a connect fails, so only saves get this sentence.
    if (written && !wording->saysWhatWasWritten) {
        sentences << WrittenText(*written);
    }
    if (wording->advice != nullptr) {
        sentences << Filled(Messages::tr(wording->advice), values(wording->adviceFacts));
    }
    return sentences.join(QLatin1Char(' '));
}

// Why a failure happened, for a message: the game's problem worded, or the
// core's reason.
QString ReasonOf(const Failure& failure) {
    // failure.written is a plain Written here, so a game problem reaching GameText through
    // ReasonOf always gets the sentence about what reached the game, unless its wording says it
    // already. Kinds not listed use the failure's reason text unchanged.
    switch (failure.kind) {
        case Failure::Kind::Game:
            return GameText(failure.game, failure.written);
        case Failure::Kind::OutOfMemory:
            return Messages::tr("There was not enough memory for it.");
        case Failure::Kind::NotAFile:
            return Messages::tr(
                "The game in RetroArch is no file: it keeps no versions and has no other name "
                "to be saved under.");
        default:
            return QString::fromStdString(failure.reason);
    }
}

// How a fact of a finding shows in its sentence.
enum class FindingFact : std::uint8_t {
    // None fills the unused places of a row's three facts: FindingText skips it, and a row written
    // {} holds three of them, as None is the enum's first value.
    None,
    Size,            // value, a number of bytes: grouped as the locale groups digits
    Number,          // value as it is: a version
    ExpectedSize,    // expected, a number of bytes
    ExpectedNumber,  // expected as it is
    At,              // at, a position in bytes
    Chunk,           // chunk, a number from 1
    FirstBytes,      // bytes in hex, then as text: 4D 5A 90 00 "MZ.."
    Text,            // bytes as text, what is not printable as a space
    Name,            // bytes as text, what is not printable (or a quote) as a dot
    Id,              // bytes as text, what is not printable as a question mark
    Fill,            // the byte every byte is: "zero", "0xFF"
    Zlib,            // zlib's words
};

// One finding kind's phrase and the facts that fill its markers.
struct FindingWords {
    FindingKind kind;
    const char* text;                  // %1, %2, %3: the facts, in this order
    std::array<FindingFact, 3> facts;  // FindingFact::None past the last
};

using F = FindingFact;
using K = FindingKind;

// In the order of the kinds.
constexpr std::array<FindingWords, kFindingKindCount> kFindingWords{{
    {K::Empty, QT_TRANSLATE_NOOP("Messages", "it is empty"), {}},
    {K::ZsnesMovie, QT_TRANSLATE_NOOP("Messages", "it is a ZSNES movie, not a state"), {}},
    {K::RzipVersion,
     QT_TRANSLATE_NOOP("Messages",
                       "a RetroArch state compressed with RZIP version %1, which this editor "
                       "cannot read yet; in RetroArch, turn Settings > Saving > Savestate "
                       "Compression off and save the state again"),
     {F::Number}},
    {K::BsnesCutShort,
     QT_TRANSLATE_NOOP("Messages", "it is a bsnes or higan state that is cut short"),
     {}},
    {K::BsnesSerializerVersion,
     QT_TRANSLATE_NOOP("Messages",
                       "it is a bsnes or higan state of serializer version %1 (the editor reads "
                       "bsnes-mercury's version %2)"),
     {F::Number, F::ExpectedNumber}},
    {K::BsnesOtherLayout,
     QT_TRANSLATE_NOOP("Messages",
                       "it is a bsnes or higan state of a layout other than bsnes-mercury's"),
     {}},
    {K::Mesen, QT_TRANSLATE_NOOP("Messages", "it is a Mesen state"), {}},
    {K::ZipArchive,
     QT_TRANSLATE_NOOP("Messages", "it is a ZIP archive (bsnes keeps its states zipped as .bsz)"),
     {}},
    {K::AllBytesSame,
     QT_TRANSLATE_NOOP("Messages", "every one of its %1 bytes is %2"),
     {F::Size, F::Fill}},
    {K::TextFile,
     QT_TRANSLATE_NOOP("Messages", "it is a text file (it starts with \"%1\")"),
     {F::Text}},
    {K::NotAState,
     QT_TRANSLATE_NOOP("Messages", "not a save state (it starts with %1)"),
     {F::FirstBytes}},
    {K::TooLarge,
     QT_TRANSLATE_NOOP("Messages",
                       "too large for a save state (%1 bytes; the largest the editor reads is "
                       "%2)"),
     {F::Size, F::ExpectedSize}},
    {K::ZsnesOtherLayout,
     QT_TRANSLATE_NOOP("Messages", "a ZSNES state of another layout (size %1 bytes)"),
     {F::Size}},
    {K::ZsnesBeforeV060,
     QT_TRANSLATE_NOOP("Messages",
                       "a ZSNES state from before version 0.60 (version byte %1), whose layout "
                       "differs"),
     {F::Number}},
    {K::NoLongerZsnes, QT_TRANSLATE_NOOP("Messages", "it is no longer a ZSNES state"), {}},
    {K::CompressedTwice,
     QT_TRANSLATE_NOOP("Messages", "it is compressed twice, which no emulator does"),
     {}},
    {K::RastateInRastate,
     QT_TRANSLATE_NOOP("Messages",
                       "it holds another RASTATE container, which RetroArch never writes"),
     {}},
    {K::Snes9xNested, QT_TRANSLATE_NOOP("Messages", "it holds a Snes9x state"), {}},
    {K::ZsnesWrapped,
     QT_TRANSLATE_NOOP("Messages", "it holds a ZSNES state, which ZSNES never wraps"),
     {}},
    {K::BsnesMercuryInGzip,
     QT_TRANSLATE_NOOP("Messages",
                       "it holds a bsnes-mercury state, which only RetroArch writes, never with "
                       "gzip"),
     {}},
    {K::Snes9xHeaderDamaged,
     QT_TRANSLATE_NOOP("Messages", "a Snes9x state whose header is damaged"),
     {}},
    {K::Snes9xNoBlockHeader,
     QT_TRANSLATE_NOOP("Messages", "a Snes9x state that is damaged (no block header at byte %1)"),
     {F::At}},
    {K::Snes9xBlockWithoutLength,
     QT_TRANSLATE_NOOP("Messages", "a Snes9x state that is damaged (block %1 has no length)"),
     {F::Name}},
    {K::Snes9xBlockHeaderCutShort,
     QT_TRANSLATE_NOOP("Messages",
                       "a Snes9x state that is cut short (in a block header at byte %1)"),
     {F::At}},
    {K::Snes9xBlockRunsPast,
     QT_TRANSLATE_NOOP("Messages",
                       "a Snes9x state that is cut short (block %1 of %2 bytes runs past the "
                       "end)"),
     {F::Name, F::Size}},
    {K::Snes9xRamSize,
     QT_TRANSLATE_NOOP("Messages", "a Snes9x state whose RAM block holds %1 bytes, not %2"),
     {F::Size, F::ExpectedSize}},
    {K::Snes9xNoRam, QT_TRANSLATE_NOOP("Messages", "a Snes9x state without a RAM block"), {}},
    {K::GzipDamaged, QT_TRANSLATE_NOOP("Messages", "the gzip data is damaged (%1)"), {F::Zlib}},
    {K::GzipCutShort, QT_TRANSLATE_NOOP("Messages", "the gzip data is cut short"), {}},
    {K::GzipTooLarge,
     QT_TRANSLATE_NOOP("Messages", "the gzip data holds more than %1 bytes"),
     {F::ExpectedSize}},
    {K::GzipTrailingBytes,
     QT_TRANSLATE_NOOP("Messages", "a gzip file with %1 unexpected bytes after its data"),
     {F::Size}},
    {K::RzipHeaderDamaged,
     QT_TRANSLATE_NOOP("Messages", "an RZIP file whose header is damaged"),
     {}},
    {K::RzipChunkSize,
     QT_TRANSLATE_NOOP("Messages", "an RZIP file with an impossible chunk size (%1 bytes)"),
     {F::Size}},
    {K::RzipTooLarge,
     QT_TRANSLATE_NOOP("Messages",
                       "an RZIP file that declares %1 bytes, more than a save state holds"),
     {F::Size}},
    {K::RzipTrailingBytes,
     QT_TRANSLATE_NOOP("Messages", "an RZIP file with %1 unexpected bytes after its last chunk"),
     {F::Size}},
    {K::RzipChunkMissing,
     QT_TRANSLATE_NOOP("Messages", "an RZIP file that is cut short (RZIP chunk %1 is missing)"),
     {F::Chunk}},
    {K::RzipChunkRunsPast,
     QT_TRANSLATE_NOOP("Messages",
                       "an RZIP file that is cut short (RZIP chunk %1 of %2 bytes runs past the "
                       "end)"),
     {F::Chunk, F::Size}},
    {K::RzipChunkNotFilled,
     QT_TRANSLATE_NOOP("Messages",
                       "an RZIP file that is damaged (RZIP chunk %1 does not fill its %2 bytes)"),
     {F::Chunk, F::Size}},
    {K::RzipChunkCutShort, QT_TRANSLATE_NOOP("Messages", "RZIP chunk %1 is cut short"), {F::Chunk}},
    {K::RzipChunkTooLarge,
     QT_TRANSLATE_NOOP("Messages", "RZIP chunk %1 holds more than %2 bytes"),
     {F::Chunk, F::ExpectedSize}},
    {K::RzipChunkDamaged,
     QT_TRANSLATE_NOOP("Messages", "RZIP chunk %1 is damaged (%2)"),
     {F::Chunk, F::Zlib}},
    {K::RastateCutShort,
     QT_TRANSLATE_NOOP("Messages", "a RASTATE container that is cut short"),
     {}},
    {K::RastateVersion,
     QT_TRANSLATE_NOOP("Messages",
                       "a RASTATE container of version %1, which this editor does not know"),
     {F::Number}},
    {K::RastateBlockHeaderCutShort,
     QT_TRANSLATE_NOOP("Messages", "a RASTATE container that is cut short (in a block header)"),
     {}},
    {K::RastateBlockRunsPast,
     QT_TRANSLATE_NOOP("Messages",
                       "a RASTATE container that is cut short (its block \"%1\" of %2 bytes runs "
                       "past the end)"),
     {F::Id, F::Size}},
    {K::RastateNoMem,
     QT_TRANSLATE_NOOP("Messages", "a RetroArch state without the core's state (no MEM block)"),
     {}},
    {K::BsnesMercuryCutShort,
     QT_TRANSLATE_NOOP("Messages", "a bsnes-mercury state that is cut short (%1 bytes)"),
     {F::Size}},
    {K::BsnesMercuryHeaderDamaged,
     QT_TRANSLATE_NOOP("Messages", "a bsnes-mercury state whose header is damaged"),
     {}},
    {K::BsnesMercuryUnknownProfile,
     QT_TRANSLATE_NOOP("Messages",
                       "a bsnes-mercury state of a profile the editor does not know (\"%1\")"),
     {F::Name}},
    {K::BsnesMercuryProfileCutShort,
     QT_TRANSLATE_NOOP("Messages",
                       "a bsnes-mercury state (%1) that is cut short (%2 bytes, of at least %3)"),
     {F::Name, F::Size, F::ExpectedSize}},
    {K::BsnesMercuryOddSize,
     QT_TRANSLATE_NOOP("Messages",
                       "a bsnes-mercury state (%1) of a cartridge with a special chip, or of "
                       "another build of the core (%2 bytes more than without SRAM, which is no "
                       "size of SRAM)"),
     {F::Name, F::Size}},
}};

// Checks at compile time that row i of kFindingWords holds kind i, which FindingText relies on
// when it indexes the table by the finding's kind instead of searching it.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < kFindingWords.size(); ++i) {
        if (static_cast<std::size_t>(kFindingWords[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InKindOrder(), "one sentence per kind, in the kinds' order");

// Printable ASCII, space (0x20) through tilde (0x7E); every byte from 0x80 up counts as not
// printable.
bool Printable(std::uint8_t b) {
    return b >= 0x20 && b < 0x7F;
}

// The bytes as text: each one that is not printable (nor a quote, with
// quoteToo) shows as instead.
QString BytesText(const std::vector<std::uint8_t>& bytes, char instead, bool quoteToo) {
    // Each byte becomes exactly one character. For bytes 41 00 22, instead '.' with quoteToo gives
    // A.., while instead '?' without quoteToo gives A? followed by a quote.
    QString text;
    for (const std::uint8_t b : bytes) {
        text +=
            QLatin1Char(Printable(b) && !(quoteToo && b == '"') ? static_cast<char>(b) : instead);
    }
    return text;
}

// Uses the default locale at the time of the call, so 1234567 shows as 1,234,567 in English and
// 1.234.567 in German.
QString Grouped(std::uint64_t number) {
    return QLocale().toString(static_cast<qulonglong>(number));
}

// Sizes and positions are grouped, while version and chunk numbers are shown plain, so a version
// 1000 never becomes 1,000.
QString FactText(const Finding& finding, FindingFact fact) {
    switch (fact) {
        case FindingFact::Size:
            return Grouped(finding.value);
        case FindingFact::Number:
            return QString::number(finding.value);
        case FindingFact::ExpectedSize:
            return Grouped(finding.expected);
        case FindingFact::ExpectedNumber:
            return QString::number(finding.expected);
        case FindingFact::At:
            return Grouped(finding.at);
        case FindingFact::Chunk:
            return QString::number(finding.chunk);
        case FindingFact::FirstBytes: {
            QStringList hex;
            for (const std::uint8_t b : finding.bytes) {
                // Two digits per byte, zero-padded and upper case: 10 becomes 0A.
                hex << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
            }
            return hex.join(QLatin1Char(' ')) + QStringLiteral(" \"") +
                   BytesText(finding.bytes, '.', true) + QLatin1Char('"');
        }
        case FindingFact::Text:
            return BytesText(finding.bytes, ' ', false);
        case FindingFact::Name:
            return BytesText(finding.bytes, '.', true);
        case FindingFact::Id:
            return BytesText(finding.bytes, '?', false);
        case FindingFact::Fill:
            // An empty byte list is worded as zero too.
            if (finding.bytes.empty() || finding.bytes[0] == 0) {
                return Messages::tr("zero");
            }
            return QStringLiteral("0x") +
                   QStringLiteral("%1").arg(finding.bytes[0], 2, 16, QLatin1Char('0')).toUpper();
        case FindingFact::Zlib:
            // zlib's own message when the finding holds one, else a translated general phrase.
            return finding.zlib.empty() ? Messages::tr("invalid data")
                                        : QString::fromStdString(finding.zlib);
        case FindingFact::None:
            break;
    }
    return {};
}

}  // namespace

// A kind past the end of the table gets the general phrase instead of an index out of range.
QString FindingText(const Finding& finding) {
    const auto index = static_cast<std::size_t>(finding.kind);
    if (index >= kFindingWords.size()) {
        return Messages::tr("not a save state");
    }
    const FindingWords& words = kFindingWords[index];
    QStringList facts;
    // Facts are gathered in row order, skipping None, so the markers are filled %1, %2, %3 in the
    // order the row lists its facts.
    for (const FindingFact fact : words.facts) {
        if (fact != FindingFact::None) {
            facts << FactText(finding, fact);
        }
    }
    // All in one pass: a fact's text (a file's bytes) may hold a "%2" of its own.
    QString text = Messages::tr(words.text);
    // With no facts the translated phrase is used as it is.
    switch (facts.size()) {
        case 1:
            text = text.arg(facts[0]);
            break;
        case 2:
            text = text.arg(facts[0], facts[1]);
            break;
        case 3:
            text = text.arg(facts[0], facts[1], facts[2]);
            break;
        default:
            break;
    }
    // The phrase is set inside the container the finding came from: a Mesen state found inside
    // gzip data reads "compressed with gzip, but it is a Mesen state". A finding in the file
    // itself stays bare.
    switch (finding.in) {
        case FoundIn::Gzip:
            return Messages::tr("compressed with gzip, but %1").arg(text);
        case FoundIn::Rzip:
            return Messages::tr("compressed with RZIP, but %1").arg(text);
        case FoundIn::Rastate:
            return Messages::tr(
                       "a RetroArch state whose core's state is neither a Snes9x nor a "
                       "bsnes-mercury state: %1")
                .arg(text);
        case FoundIn::File:
            break;
    }
    return text;
}

namespace {

// "…is not a save state this editor can edit: it is a Mesen state."
QString NotEditable(const std::filesystem::path& state, const Failure& failure) {
    // Names the path the failure carries when it has one, else the path asked about, then the
    // finding's phrase.
    return Messages::tr("%1 is not a save state this editor can edit: %2.")
        .arg(DisplayPath(failure.path.empty() ? state : failure.path),
             FindingText(failure.finding));
}

// doing: "The state file %1 could not be loaded.\n\n%2" or the same for a save.
QString FileFailure(const std::filesystem::path& state, const Failure& failure,
                    const QString& doing) {
    // An uneditable file is worded by its finding alone; every other failure fills doing's %1 with
    // the state's path and %2 with FailedStep's sentence.
    if (failure.kind == Failure::Kind::NotEditable) {
        return NotEditable(state, failure);
    }
    return doing.arg(DisplayPath(state), FailedStep(failure));
}

}  // namespace

// The state's path, a blank line and FailedStep's sentence, unless the file is no editable state.
QString LoadFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    return FileFailure(state, failure,
                       Messages::tr("The state file %1 could not be loaded.\n\n%2"));
}

// Failures of the file are worded the way loads are. A game failure is headed by how far the edits
// got, from failure.written, and followed by ReasonOf's wording of the problem.
QString SaveFailureMessage(const std::filesystem::path& state, const Failure& failure) {
    if (failure.kind != Failure::Kind::Game) {
        return FileFailure(state, failure,
                           Messages::tr("The state file %1 could not be saved.\n\n%2"));
    }
    const QString reason = ReasonOf(failure);
    switch (failure.written) {
        case Failure::Written::Nothing:
            return Messages::tr("Your edits could not be written into the game.\n\n%1").arg(reason);
        case Failure::Written::Everything:
            return Messages::tr(
                       "Your edits are written into the game, but then something went "
                       "wrong.\n\n%1")
                .arg(reason);
        case Failure::Written::Unknown:
            // Unknown, and any value outside the enum, gets the heading that keeps the edits
            // unsaved and asks for another save.
            break;
    }
    return Messages::tr(
               "Your edits were sent to the game, but whether it kept them is not known. They "
               "stay unsaved here: save again to be sure.\n\n%1")
        .arg(reason);
}

// An uneditable version is named by its own path, not the state's, since the version is the file
// that was read. Otherwise both are named and FailedStep explains.
QString RestoreFailureMessage(const std::filesystem::path& state,
                              const std::filesystem::path& version, const Failure& failure) {
    if (failure.kind == Failure::Kind::NotEditable) {
        return NotEditable(version, failure);
    }
    const QString why = FailedStep(failure);
    return Messages::tr("%1 could not be made the state %2.\n\n%3")
        .arg(DisplayPath(version), DisplayPath(state), why);
}

// No Written is passed, so a connect message never says what reached the game.
QString ConnectFailureMessage(const GameProblem& problem) {
    return Messages::tr("The party could not be read from RetroArch.\n\n%1")
        .arg(GameText(problem, std::nullopt));
}

// A game failure goes through the GameProblem overload rather than ReasonOf, which would add a
// sentence about what reached the game.
QString ConnectFailureMessage(const Failure& failure) {
    if (failure.kind == Failure::Kind::Game) {
        return ConnectFailureMessage(failure.game);
    }
    return Messages::tr("The party could not be read from RetroArch.\n\n%1").arg(ReasonOf(failure));
}

// Each family picks its own wording: a version for ZSNES, the containers for Snes9x when it has
// any, the profile for a bsnes-mercury RetroArch state or else its containers, and for a live
// session the version and the content it runs.
QString StateKindText(const StateKind& kind) {
    // The containers by their formats' own names, which no language translates.
    QStringList layers;
    for (const StateLayer layer : kind.layers) {
        layers << QString::fromLatin1(LayerName(layer));
    }
    const QString joined = layers.join(QStringLiteral(", "));
    switch (kind.family) {
        case StateKind::Family::Zsnes:
            return Messages::tr("ZSNES state (%1)").arg(QString::fromStdString(kind.version));
        case StateKind::Family::Snes9x:
            return layers.isEmpty() ? Messages::tr("Snes9x state")
                                    : Messages::tr("Snes9x state, %1").arg(joined);
        case StateKind::Family::RetroArch:
            if (kind.core == StateKind::Core::BsnesMercury) {
                return Messages::tr("RetroArch state, bsnes-mercury (%1)")
                    .arg(QString::fromStdString(kind.profile));
            }
            return Messages::tr("RetroArch state (%1)").arg(joined);
        case StateKind::Family::Live:
            // Live, and any value outside the enum, reaches the final return.
            break;
    }
    return Messages::tr("Live: RetroArch %1 \u2014 %2")
        .arg(QString::fromStdString(kind.version), QString::fromStdString(kind.content));
}

namespace {

// Each step on a file, as a whole sentence a language can word its own way:
// %1 the path, %2 the system's reason.
struct StepWords {
    // action is compared with Failure::action by string equality; text takes the path as %1 and
    // the reason as %2.
    const char* action;
    const char* text;
};
constexpr StepWords kStepWords[] = {
    // Only a folder is named for a file that could not be made in it.
    {"create", QT_TRANSLATE_NOOP("Messages", "Could not create a new file in %1: %2")},
    {"open", QT_TRANSLATE_NOOP("Messages", "Could not open %1: %2")},
    {"read", QT_TRANSLATE_NOOP("Messages", "Could not read %1: %2")},
    {"write", QT_TRANSLATE_NOOP("Messages", "Could not write %1: %2")},
    {"flush", QT_TRANSLATE_NOOP("Messages", "Could not flush %1 to the disk: %2")},
    {"close", QT_TRANSLATE_NOOP("Messages", "Could not close %1: %2")},
    {"rename", QT_TRANSLATE_NOOP("Messages", "Could not rename %1: %2")},
    {"status", QT_TRANSLATE_NOOP("Messages", "Could not look at %1: %2")},
    {"set the time of", QT_TRANSLATE_NOOP("Messages", "Could not set the time of %1: %2")},
    {"set permissions of",
     QT_TRANSLATE_NOOP("Messages", "Could not set the permissions of %1: %2")},
    {"wait for", QT_TRANSLATE_NOOP("Messages", "Could not wait for %1: %2")},
};

// With no paths, every name was in use by other saves, so the folder is named and the player is
// asked to wait; otherwise each blocking path is listed on its own line for the player to remove.
QString TemporaryNamesTaken(const Failure& failure) {
    if (failure.paths.empty()) {
        return Messages::tr(
                   "Every temporary name beside the state in %1 is in use by other "
                   "saves: save again once they have ended.")
            .arg(DisplayPath(failure.path));
    }
    QStringList names;
    for (const std::filesystem::path& path : failure.paths) {
        names << DisplayPath(path);
    }
    return Messages::tr(
               "The editor writes a new state under a temporary name first, and "
               "every such name is taken. Remove what stands at these names (the "
               "editor never removes a folder or a link):\n%1")
        .arg(names.join(QLatin1Char('\n')));
}

// zlib failing at the editor's own work, in zlib's own words too when it
// gave any.
QString ZlibText(const Failure& failure) {
    // BufferTooLarge gets its own sentence; any other zlib failure adds zlib's words when the
    // failure holds any.
    if (failure.zlib == ZlibFailure::BufferTooLarge) {
        return Messages::tr("The state is too large for zlib");
    }
    return failure.reason.empty() ? Messages::tr("zlib could not compress the state")
                                  : Messages::tr("zlib could not compress the state: %1")
                                        .arg(QString::fromStdString(failure.reason));
}

}  // namespace

// A refusal the editor made itself replaces the system's reason; with None the reason string is
// shown as given.
QString ReasonText(const std::string& reason, FileRefusal refusal) {
    switch (refusal) {
        case FileRefusal::None:
            break;
        case FileRefusal::SymbolicLink:
            return Messages::tr("it is a symbolic link, which the editor does not follow there");
        case FileRefusal::NotARegularFile:
            return Messages::tr("it is no ordinary file");
        case FileRefusal::Folder:
            return Messages::tr("it is a folder");
        case FileRefusal::AnotherSave:
            return Messages::tr("another save of it has not ended");
    }
    return QString::fromStdString(reason);
}

// Path and reason are worked out first but only the File case uses them. TemporaryNamesTaken,
// MoneyTooLarge and Zlib have sentences of their own; every other kind except File goes to
// ReasonOf.
QString FailedStep(const Failure& failure) {
    const QString path = DisplayPath(failure.path);
    const QString reason = ReasonText(failure.reason, failure.refusal);
    switch (failure.kind) {
        case Failure::Kind::TemporaryNamesTaken:
            return TemporaryNamesTaken(failure);
        case Failure::Kind::MoneyTooLarge:
            // Both the money and the limit are grouped by the locale: 16777215 shows as 16,777,215
            // in English.
            return Messages::tr(
                       "The party's money, %1, does not fit in the state: it can be "
                       "at most %2.")
                .arg(QLocale().toString(qulonglong(failure.number)), QLocale().toString(16777215));
        case Failure::Kind::Zlib:
            return ZlibText(failure);
        case Failure::Kind::File:
            break;
        default:
            return ReasonOf(failure);
    }
    // A File failure is worded by the first row whose action matches; an action with no row is
    // shown verbatim and untranslated between "Could not" and the path.
    for (const StepWords& words : kStepWords) {
        if (failure.action == words.action) {
            return Messages::tr(words.text).arg(path, reason);
        }
    }
    // A step without words of its own still names itself.
    return Messages::tr("Could not %1 %2: %3")
        .arg(QString::fromStdString(failure.action), path, reason);
}

// Asked before a save writes over a file that has changed since it was loaded.
QString ChangedOnDiskQuestion(const std::filesystem::path& state) {
    return Messages::tr(
               "The file %1 has changed on disk since it was loaded. "
               "Save your edits into it anyway?")
        .arg(DisplayName(state));
}

namespace {

// Why the version on disk could not be kept: no free name, or a step that failed.
QString NoCopyReason(const std::filesystem::path& copy, const Failure& failure) {
    // arg fills both %1 markers with the state's name and %2 with kLastNumberedCopy, so the range
    // shown runs from the name with .bak2 to the name with the last numbered suffix.
    if (failure.kind == Failure::Kind::NoFreeCopy) {
        const QString name = DisplayName(failure.path);
        return Messages::tr(
                   "Every numbered copy from %1.bak2 to %1.bak%2 is kept already. Remove the "
                   "copies you no longer need (File > Versions\u2026 lists them) to keep this "
                   "version too.")
            .arg(name)
            .arg(kLastNumberedCopy);
    }
    // Any other failure names the copy that could not be written and the step that failed.
    return Messages::tr("The backup %1 could not be written.\n\n%2")
        .arg(DisplayPath(copy), FailedStep(failure));
}

}  // namespace

// Why the copy failed, a blank line, then the question.
QString SaveWithoutBackupQuestion(const std::filesystem::path& backup, const Failure& failure) {
    return NoCopyReason(backup, failure) + QStringLiteral("\n\n") +
           Messages::tr("Save without a backup?");
}

QString RestoreOverChangedQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version) {
    // Tells the player the restore goes over a changed file and that the file as it is now is kept
    // as a copy.
    return Messages::tr(
               "The file %1 has changed on disk since it was loaded. Make %2 the state anyway? "
               "The state as it is on disk now is kept as a copy.")
        .arg(DisplayName(state), DisplayName(version));
}

QString RestoreWithoutCopyQuestion(const std::filesystem::path& state,
                                   const std::filesystem::path& version,
                                   const std::filesystem::path& copy, const Failure& failure) {
    // Like the question above, but says that the state on disk now is kept nowhere if the player
    // goes on.
    return NoCopyReason(copy, failure) + QStringLiteral("\n\n") +
           Messages::tr(
               "Make %1 the state anyway? The state %2 as it is on disk now is then kept nowhere.")
               .arg(DisplayName(version), DisplayName(state));
}

QString SaveAsFromChangedQuestion(const std::filesystem::path& source) {
    return Messages::tr(
               "The file %1 has changed on disk since it was loaded. Save your edits into that "
               "version under the new name?")
        .arg(DisplayName(source));
}

namespace {

// What the player knows each box as: its accessible name, and how messages
// name the field.
struct FieldWords {
    // control is a widget's object name, compared with FieldRule::control; name is the label
    // translated for messages.
    const char* control;
    const char* name;
};
// FieldName searches this by control; a control missing here is shown by its raw object name.
constexpr FieldWords kFieldWords[] = {
    {"txtName", QT_TRANSLATE_NOOP("Messages", "Name")},
    {"txtExp", QT_TRANSLATE_NOOP("Messages", "Exp")},
    {"txtHPL", QT_TRANSLATE_NOOP("Messages", "HP current")},
    {"txtMPL", QT_TRANSLATE_NOOP("Messages", "MP current")},
    {"txtStr", QT_TRANSLATE_NOOP("Messages", "Str")},
    {"txtAgl", QT_TRANSLATE_NOOP("Messages", "Agl")},
    {"txtVit", QT_TRANSLATE_NOOP("Messages", "Vit")},
    {"txtInt", QT_TRANSLATE_NOOP("Messages", "Int")},
    {"txtSpirit", QT_TRANSLATE_NOOP("Messages", "Spirit")},
    {"txtLuck", QT_TRANSLATE_NOOP("Messages", "Luck")},
    {"txtHPR", QT_TRANSLATE_NOOP("Messages", "HP maximum")},
    {"txtMPR", QT_TRANSLATE_NOOP("Messages", "MP maximum")},
    {"txtLevel", QT_TRANSLATE_NOOP("Messages", "Level")},
    {"cboClass", QT_TRANSLATE_NOOP("Messages", "Class")},
    {"txtATKL", QT_TRANSLATE_NOOP("Messages", "Attack left")},
    {"txtEvdRateL", QT_TRANSLATE_NOOP("Messages", "Evd Rate left")},
    {"txtDefL", QT_TRANSLATE_NOOP("Messages", "Defense left")},
    {"txtMagDefL", QT_TRANSLATE_NOOP("Messages", "Mag Def left")},
    {"txtATKR", QT_TRANSLATE_NOOP("Messages", "Attack right")},
    {"txtEvdRateR", QT_TRANSLATE_NOOP("Messages", "Evd Rate right")},
    {"txtDefR", QT_TRANSLATE_NOOP("Messages", "Defense right")},
    {"txtMagDefR", QT_TRANSLATE_NOOP("Messages", "Mag Def right")},
    {"txtLuc", QT_TRANSLATE_NOOP("Messages", "Luc, party money")},
};

// The six classes as the game's releases call them; the digit in front
// stays, as it is the class's number.
constexpr const char* kClassWords[] = {
    QT_TRANSLATE_NOOP("Messages", "0-Fighter"), QT_TRANSLATE_NOOP("Messages", "1-Grappler"),
    QT_TRANSLATE_NOOP("Messages", "2-Thief"),   QT_TRANSLATE_NOOP("Messages", "3-Magician"),
    QT_TRANSLATE_NOOP("Messages", "4-Cleric"),  QT_TRANSLATE_NOOP("Messages", "5-Amazoness"),
};
// One class word per entry of kClassEntries, since ClassName uses an entry's index into both.
static_assert(std::size(kClassWords) == kClassEntries.size());

}  // namespace

QString FieldName(const FieldRule& rule) {
    for (const FieldWords& words : kFieldWords) {
        if (rule.control == words.control) {
            return Messages::tr(words.name);
        }
    }
    return QString::fromLatin1(rule.control.data(), qsizetype(rule.control.size()));
}

// The high and low halves of Exp both read as the one Exp field; RuleOf must find a txtExp rule,
// as its result is dereferenced. Otherwise a rule whose field or copy matches names it, and a
// field with no rule falls back to its layout name.
QString FieldName(Field field) {
    if (field == Field::ExpHigh || field == Field::ExpLow) {
        return FieldName(*RuleOf("txtExp"));
    }
    for (const FieldRule& rule : kFieldRules) {
        if (rule.field == field || rule.copy == field) {
            return FieldName(rule);
        }
    }
    return QString::fromLatin1(LayoutOf(field).name.data(), qsizetype(LayoutOf(field).name.size()));
}

// player counts from 1: PlaceName and FieldOf add 1 to a slot before calling this.
QString PlayerName(int player) {
    return Messages::tr("Player #%1").arg(player);
}

// The entry's position in kClassEntries picks the translated word; an unknown entry is shown raw.
QString ClassName(std::string_view entry) {
    for (std::size_t index = 0; index < kClassEntries.size(); ++index) {
        if (kClassEntries[index] == entry) {
            return Messages::tr(kClassWords[index]);
        }
    }
    return QString::fromLatin1(entry.data(), qsizetype(entry.size()));
}

// slot 0 is Player #1. Outside, and any value outside the enum, gives an empty name.
QString PlaceName(const PlaceInParty& place) {
    const int player = static_cast<int>(place.slot) + 1;
    switch (place.kind) {
        case PlaceInParty::Kind::Money:
            return Messages::tr("Luc");
        case PlaceInParty::Kind::Name:
            return Messages::tr("%1 Name").arg(PlayerName(player));
        case PlaceInParty::Kind::Field:
            return Messages::tr("%1 %2").arg(PlayerName(player), FieldName(place.field));
        case PlaceInParty::Kind::RecordData:
            return Messages::tr("%1 data").arg(PlayerName(player));
        case PlaceInParty::Kind::Outside:
            break;
    }
    return {};
}

// Names are read byte for byte as Latin-1, an empty class shows as none, and every other value is
// taken as UTF-8.
QString ShownText(const FieldRule& rule, const std::string& value) {
    if (rule.kind == RuleKind::Name) {
        return QString::fromLatin1(value.data(), qsizetype(value.size()));
    }
    if (rule.kind == RuleKind::Class) {
        return value.empty() ? Messages::tr("none") : ClassName(value);
    }
    return QString::fromStdString(value);
}

namespace {

// Money belongs to the whole party, so it carries no player.
QString FieldOf(std::size_t slot, const FieldRule& rule) {
    const QString name = FieldName(rule);
    if (rule.kind == RuleKind::Money) {
        return name;
    }
    return Messages::tr("%1 %2").arg(PlayerName(static_cast<int>(slot) + 1), name);
}

// The money with its thousands grouped as the player's language groups
// them ("1,200"; "1.200" in German).
QString Money(const std::string& value) {
    // A value that is not a whole number is shown unchanged.
    bool ok = false;
    const qulonglong number = QString::fromStdString(value).toULongLong(&ok);
    return ok ? QLocale().toString(number) : QString::fromStdString(value);
}

}  // namespace

// An empty class reads "no class" here instead of ShownText's "none". Undoing Player #1's Level to
// 12 reads "Player #1 Level back to 12"; redoing it reads "Player #1 Level 12 again".
QString ChangedBackText(const ChangedBack& changed) {
    const QString field = FieldOf(changed.slot, *changed.rule);
    const QString value = changed.rule->kind == RuleKind::Class && changed.text.empty()
                              ? Messages::tr("no class")
                              : ShownText(*changed.rule, changed.text);
    return changed.undone ? Messages::tr("%1 back to %2").arg(field, value)
                          : Messages::tr("%1 %2 again").arg(field, value);
}

// Only a value moved to its most or least gets a sentence; an uncorrected one gives an empty
// string.
QString CorrectedText(const FieldRule& rule, const FieldText& result) {
    const QString field = FieldName(rule);
    switch (result.corrected) {
        case FieldText::Corrected::ToMost:
            return Messages::tr("%1 became %2, the most it can be.")
                .arg(field, QString::fromStdString(result.text));
        case FieldText::Corrected::ToLeast:
            return Messages::tr("%1 became %2, the least it can be.")
                .arg(field, QString::fromStdString(result.text));
        case FieldText::Corrected::No:
            break;
    }
    return {};
}

// Money is named once for the party with its digits grouped, as in "money 1,200 → 1,500" in
// English; other fields read like "Player #2 Level 40 → 42".
QString DifferenceText(const PartyDifference& difference) {
    if (difference.rule->kind == RuleKind::Money) {
        return Messages::tr("money %1 \u2192 %2")
            .arg(Money(difference.before), Money(difference.after));
    }
    return Messages::tr("%1 %2 \u2192 %3")
        .arg(FieldOf(difference.slot, *difference.rule),
             ShownText(*difference.rule, difference.before),
             ShownText(*difference.rule, difference.after));
}

// Several addresses in one place name it once, in first-seen order: two addresses that PlaceOf
// puts at Player #1's Exp high and low bytes both give "Player #1 Exp", since FieldName folds the
// halves into Exp.
QString GameChangedQuestion(const std::vector<std::uint32_t>& addresses) {
    QStringList names;
    for (const std::uint32_t address : addresses) {
        const QString name = PlaceName(PlaceOf(address));
        if (!names.contains(name)) {
            names << name;
        }
    }
    return Messages::tr(
               "The game has changed %1 since the editor read it, and your edits change it too. "
               "Write your edits over the game's values?")
        .arg(names.join(QStringLiteral(", ")));
}

}  // namespace ui
}  // namespace tessaril
