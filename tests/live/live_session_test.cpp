// The live session against a fake RetroArch on a free local port.
#include "live/live_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

#include "fake_retroarch.h"
#include "state_fixture.h"

using namespace tessaril;
using namespace tessaril::live;
using tessaril::testing::FakeRetroArch;
using Written = Failure::Written;
using Problem = GameProblem::Kind;
using Step = GameStep;

namespace tessaril {
// A problem in a test's output: its kind and the facts it holds.
void PrintTo(const GameProblem& problem, std::ostream* out) {
    *out << NameOf(problem.kind) << " at step " << static_cast<int>(problem.step) << " (port "
         << problem.port << ", address " << problem.address << ", refusal \"" << problem.refusal
         << "\", answer fault " << static_cast<int>(problem.answer.kind) << " \""
         << problem.answer.excerpt << "\" " << problem.answer.found << "/" << problem.answer.wanted
         << ", system \"" << problem.system << "\", runs "
         << (problem.runs ? "\"" + problem.runs->content + "\" " + problem.runs->crc32
                          : std::string("no game"))
         << ", read \"" << problem.read.content << "\" " << problem.read.crc32 << ")";
}
}  // namespace tessaril

namespace {

const GameName kTessaril{"Tessaril (Europe)", "4ad1ce55"};

// An answer that comes may be slow on a loaded machine: the timeout only
// bounds a failure. Where RetroArch is silent on purpose, the session waits
// a short one, and the tests count commands rather than time: the shortest
// where nothing answers at all, a longer one where answers must come before
// the silence (a first answer under a sanitizer on a busy machine can take
// a few hundred milliseconds).
constexpr std::chrono::milliseconds kTimeout{10000};
constexpr std::chrono::milliseconds kSilenceTimeout{200};
constexpr std::chrono::milliseconds kLateSilenceTimeout{1000};

constexpr std::uint32_t kNamesAt = 0x2C00;
constexpr std::uint32_t kMoneyAt = 0x2C24;
constexpr std::uint32_t kRecordsAt = 0x1EDF2;

std::uint32_t FieldAt(std::size_t slot, Field field) {
    return kRecordsAt + static_cast<std::uint32_t>(slot) * kRecordSize + LayoutOf(field).offset;
}

bool IsWrite(const std::string& command) {
    return command.starts_with("WRITE_CORE_RAM");
}
bool IsRead(const std::string& command) {
    return command.starts_with("READ_CORE_RAM");
}

std::size_t Toggles(const std::vector<std::string>& commands) {
    return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), "PAUSE_TOGGLE"));
}

// The player typed value into one field.
Edits OneEdit(const StateImage& image, std::size_t slot, Field field, std::int32_t value) {
    Edits edits{image, static_cast<std::uint32_t>(image.Money()), {}};
    edits.image.records[slot].Set(field, value);
    edits.edited.MarkField(slot, field);
    return edits;
}

// A command held by the fake until the test lets it go: the first write,
// or the first read after one (the read-back).
std::function<bool(const std::string&)> FirstWrite() {
    return IsWrite;
}
std::function<bool(const std::string&)> ReadBack() {
    return [wrote = std::make_shared<bool>(false)](const std::string& command) {
        *wrote = *wrote || IsWrite(command);
        return *wrote && IsRead(command);
    };
}

// Runs a save on a thread of its own while the test thread does meanwhile:
// waits for the command the fake holds, acts, and lets it go.
SaveOutcome SaveWhile(LiveSession& live, const Edits& edits, const SaveQuestions& questions,
                      FakeRetroArch& game, const std::function<void()>& meanwhile) {
    std::future<SaveOutcome> saving =
        std::async(std::launch::async, [&] { return live.Save(edits, questions); });
    if (game.waitUntilHeld()) {
        meanwhile();
    } else {
        ADD_FAILURE() << "the save never sent the command held for it";
    }
    game.release();
    return saving.get();
}

void ExpectFailure(const SaveOutcome& outcome, Written written, const GameProblem& problem) {
    ASSERT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(outcome.failure.kind, Failure::Kind::Game);
    EXPECT_EQ(outcome.failure.written, written);
    EXPECT_EQ(outcome.failure.game, problem);
    EXPECT_EQ(outcome.failure.silent, problem.kind == Problem::StoppedAnswering ||
                                          problem.kind == Problem::NoLongerAnswers);
}

// The problem a connect to game fails with; none when it connects.
std::optional<GameProblem> ConnectProblem(LiveSession& live) {
    try {
        live.Connect();
    } catch (const LiveError& error) {
        return error.problem();
    }
    return std::nullopt;
}

// A session's failure as its outcome says it.
std::string Said(const SaveOutcome& outcome) {
    return NameOf(outcome.failure.game.kind);
}

class LiveSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Random bytes around and inside the regions: untouched bytes show.
        game.setWram(0x2B00, fixture::RandomBytes(0x200, 1));
        game.setWram(kRecordsAt - 0x10, fixture::RandomBytes(kRecordsSize + 0x20, 2));
        game.setWram(kMoneyAt, {0x7F, 0x96, 0x18});  // 1611391
    }

    std::vector<std::string> Writes() const { return WritesTo(game); }

    static std::vector<std::string> WritesTo(const FakeRetroArch& fake) {
        std::vector<std::string> writes;
        for (const std::string& command : fake.commands()) {
            if (IsWrite(command)) {
                writes.push_back(command);
            }
        }
        return writes;
    }

    using ConflictQuestion = std::function<bool(const std::vector<std::uint32_t>&)>;

    static ConflictQuestion Answer(bool overwrite, std::vector<std::uint32_t>* asked) {
        return [=](const std::vector<std::uint32_t>& conflicts) {
            *asked = conflicts;
            return overwrite;
        };
    }

    static ConflictQuestion NeverAsked() {
        return [](const std::vector<std::uint32_t>&) {
            ADD_FAILURE() << "no conflict expected";
            return false;
        };
    }

    static SaveQuestions Questions(ConflictQuestion question) {
        SaveQuestions questions;
        questions.overwriteGameChanges = std::move(question);
        return questions;
    }

    // A save of image as if the player had typed into every field and the
    // money.
    static SaveOutcome SaveAll(LiveSession& live, const StateImage& image, std::string_view money,
                               const ConflictQuestion& question) {
        Edits edits{image, *MoneyFromText(money), {}};
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            edits.edited.MarkName(slot);
            for (const FieldLayout& field : kRecordLayout) {
                edits.edited.MarkField(slot, field.field);
            }
        }
        edits.edited.MarkMoney();
        return live.Save(edits, Questions(question));
    }

    FakeRetroArch game;
    LiveSession session{game.port(), kTimeout};
};

TEST_F(LiveSessionTest, ConnectReadsTheThreeRegionsAndNamesTheGame) {
    const std::vector<std::uint8_t> wram = game.wram();
    const StateImage image = session.Connect();
    EXPECT_TRUE(std::equal(image.names[0].begin(), image.names[0].end(), wram.begin() + kNamesAt));
    EXPECT_TRUE(
        std::equal(image.names[2].begin(), image.names[2].end(), wram.begin() + kNamesAt + 24));
    EXPECT_TRUE(std::equal(image.records[1].bytes.begin(), image.records[1].bytes.end(),
                           wram.begin() + kRecordsAt + kRecordSize));
    EXPECT_EQ(image.Money(), 1611391);
    EXPECT_EQ(session.game().version, "1.14.0");
    EXPECT_EQ(session.game().content, "Tessaril (Europe)");
    EXPECT_EQ(session.game().system, "super_nes");
    // Reading alone neither pauses nor writes.
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
}

// The window runs Connect and Save on a thread of their own; each makes,
// uses and closes its socket there, and runs no event loop: an event posted
// to that thread never runs.
TEST_F(LiveSessionTest, ConnectAndSaveRunOnThreadsOfTheirOwnWithoutAnEventLoop) {
    const auto onItsOwnThread = [](const std::function<void()>& work) {
        bool eventRan = false;
        std::thread worker([&] {
            QObject context;
            QMetaObject::invokeMethod(
                &context, [&] { eventRan = true; }, Qt::QueuedConnection);
            work();
        });
        worker.join();
        return eventRan;
    };
    StateImage image;
    std::string connectError;
    EXPECT_FALSE(onItsOwnThread([&] {
        try {
            image = session.Connect();
        } catch (const LiveError& error) {
            connectError = error.what();
        }
    })) << "an event loop ran inside Connect";
    ASSERT_TRUE(connectError.empty()) << connectError;

    std::optional<SaveOutcome> outcome;
    EXPECT_FALSE(onItsOwnThread([&] {
        outcome = session.Save(OneEdit(image, 1, Field::Level, 42), Questions(NeverAsked()));
    })) << "an event loop ran inside Save";
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->saved()) << Said(*outcome);
    EXPECT_EQ(game.wram()[FieldAt(1, Field::Level)], 42);
    EXPECT_EQ(session.image().records[1].Get(Field::Level), 42);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
}

TEST_F(LiveSessionTest, ConnectRefusesWhatIsNotARunningSnesGame) {
    struct Case {
        const char* what;
        std::function<void(FakeRetroArch&)> setUp;
        GameProblem problem;  // NoAnswer: on the fake's port
    };
    const Case cases[] = {
        {"network commands off",
         [](FakeRetroArch& g) { g.setSilent(true); },
         {.kind = Problem::NoAnswer, .step = Step::AskingWhatItRuns}},
        {"no content",
         [](FakeRetroArch& g) { g.setState(FakeRetroArch::State::Contentless); },
         {.kind = Problem::NoGame}},
        {"another system",
         [](FakeRetroArch& g) {
             g.setSystem("mega_drive");
             g.setContent("Sonic");
         },
         {.kind = Problem::NotSnes, .system = "mega_drive", .runs = GameName{"Sonic", "4ad1ce55"}}},
        {"version not understood",
         [](FakeRetroArch& g) {
             g.setAnswerFilter([](const std::string& command, const std::string& answer) {
                 return command == "VERSION" ? std::string("RetroArch\n") : answer;
             });
         },
         {.kind = Problem::NotUnderstood,
          .step = Step::AskingItsVersion,
          .answer = {.kind = AnswerFault::Kind::NotAVersion}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        c.setUp(other);
        const bool silent = c.problem.kind == Problem::NoAnswer;
        LiveSession live(other.port(), silent ? kSilenceTimeout : kTimeout);
        GameProblem expected = c.problem;
        if (silent) {
            expected.port = other.port();
        }
        EXPECT_EQ(ConnectProblem(live), expected);
    }
}

TEST_F(LiveSessionTest, CoreNameStandsForTheSystemWithoutCoreInfo) {
    game.setSystem("bsnes-mercury");
    EXPECT_NO_THROW(session.Connect());
}

TEST_F(LiveSessionTest, SaveWritesOnlyTheEditedBytesPausedAndResumes) {
    StateImage image = session.Connect();
    const std::vector<std::uint8_t> before = game.wram();
    image.records[1].Set(Field::HP, 321);
    image.names[2][0] = 'Z';
    const SaveOutcome outcome = SaveAll(session, image, "1611392", NeverAsked());
    ASSERT_TRUE(outcome.saved()) << Said(outcome);
    EXPECT_EQ(session.image(), [&] {
        StateImage expected = image;
        expected.moneyLow = static_cast<std::int16_t>(0x9680);
        expected.moneyHigh = 0x18;
        return expected;
    }());

    const std::vector<std::uint8_t> after = game.wram();
    std::vector<std::uint32_t> expected{kNamesAt + 24, kMoneyAt};
    const std::uint32_t hp = FieldAt(1, Field::HP);
    for (const std::uint32_t byte : {hp, hp + 1}) {
        if (before[byte] != after[byte]) {
            expected.push_back(byte);
        }
    }
    EXPECT_EQ(tessaril::testing::ChangedOffsets(before, after), expected);
    EXPECT_EQ(after[hp] | (after[hp + 1] << 8), 321);

    // Paused for the write, running again afterwards.
    const std::vector<std::string> commands = game.commands();
    EXPECT_EQ(Toggles(commands), 2u);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
    const auto firstWrite = std::find_if(commands.begin(), commands.end(), IsWrite);
    EXPECT_LT(std::find(commands.begin(), commands.end(), "PAUSE_TOGGLE"), firstWrite);
    const auto lastRead = std::find_if(commands.rbegin(), commands.rend(), IsRead);
    EXPECT_LT(std::find(commands.rbegin(), commands.rend(), "PAUSE_TOGGLE"), lastRead)
        << "resumed after the read-back";
}

// Three bytes hold the money: a larger number is refused, not cut to its
// low bits, and nothing is sent to the game.
TEST_F(LiveSessionTest, MoneyThatDoesNotFitInThreeBytesIsRefusedUnsent) {
    const StateImage image = session.Connect();
    const std::size_t commands = game.commands().size();
    Edits edits{image, 0x1000000, {}};
    edits.edited.MarkMoney();
    const SaveOutcome outcome = session.Save(edits, {});
    ExpectFailure(outcome, Written::Nothing, {.kind = Problem::MoneyTooLarge, .money = 0x1000000});
    EXPECT_EQ(game.commands().size(), commands);
}

TEST_F(LiveSessionTest, SaveLeavesAPausedGamePausedAndWritesNothingUnedited) {
    game.setState(FakeRetroArch::State::Paused);
    const StateImage image = session.Connect();
    const std::vector<std::uint8_t> before = game.wram();
    EXPECT_TRUE(SaveAll(session, image, "1611391", NeverAsked()).saved());
    EXPECT_EQ(game.wram(), before);
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(Toggles(game.commands()), 0u);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Paused);
}

// Every field of every record edited; the bytes no field covers are the
// game's and stay so.
TEST_F(LiveSessionTest, EveryFieldEditedIsWrittenAndNoOtherRecordByte) {
    StateImage image = session.Connect();
    const std::vector<std::uint8_t> before = game.wram();
    for (CharRecord& record : image.records) {
        for (std::uint8_t& byte : record.bytes) {
            byte = static_cast<std::uint8_t>(~byte);
        }
    }
    ASSERT_TRUE(SaveAll(session, image, "0", NeverAsked()).saved());
    const std::vector<std::uint8_t> after = game.wram();
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::size_t record = kRecordsAt + slot * kRecordSize;
        std::array<bool, kRecordSize> field{};
        for (const FieldLayout& layout : kRecordLayout) {
            for (int b = 0; b < layout.width; ++b) {
                field[layout.offset + b] = true;
            }
        }
        for (std::size_t b = 0; b < kRecordSize; ++b) {
            EXPECT_EQ(after[record + b],
                      field[b] ? image.records[slot].bytes[b] : before[record + b])
                << "slot " << slot << " byte " << b;
        }
    }
    for (const std::string& write : Writes()) {
        EXPECT_LT(write.size(), FakeRetroArch::kCommandBuffer);
    }
}

// A name the game keeps zero-padded is shown as "Bob" and filled back padded
// with spaces; saving without typing into it writes none of its bytes, and
// nothing but the money when only the money was edited.
TEST_F(LiveSessionTest, ASaveWritesOnlyTheFieldsThePlayerEdited) {
    const std::vector<std::uint8_t> bob = {0x42, 0, 0x6F, 0, 0x62, 0, 0, 0, 0, 0, 0, 0};
    game.setWram(kNamesAt, bob);
    StateImage image = session.Connect();
    // What showing the character does to the image.
    image.names[0] = NameFieldFromText("Bob");
    image.records[0].Set(Field::Level, image.records[0].Get(Field::Level) ^ 1);
    ASSERT_NE(std::vector<std::uint8_t>(image.names[0].begin(), image.names[0].end()), bob);

    Edits edits{image, 1611392, {}};
    edits.edited.MarkMoney();
    ASSERT_TRUE(session.Save(edits, {}).saved());
    EXPECT_EQ(Writes(), std::vector<std::string>{"WRITE_CORE_RAM 2C24 80"});
    const std::vector<std::uint8_t> after = game.wram();
    EXPECT_TRUE(std::equal(bob.begin(), bob.end(), after.begin() + kNamesAt));

    // Nothing edited: nothing written.
    ASSERT_TRUE(session.Save({image, 1611392, {}}, {}).saved());
    EXPECT_EQ(Writes().size(), 1u);
}

// RetroArch restarted with another game, or another ROM of the same file
// name (another checksum), or with none: not a byte is written into it.
TEST_F(LiveSessionTest, AnotherGameAtTheStartOfASaveIsNotWrittenInto) {
    struct Case {
        const char* what;
        std::function<void(FakeRetroArch&)> change;
        std::optional<GameName> runs;
    };
    const Case cases[] = {
        {"another content", [](FakeRetroArch& g) { g.setContent("Another Game"); },
         GameName{"Another Game", "4ad1ce55"}},
        {"another checksum", [](FakeRetroArch& g) { g.setCrc32("0badf00d"); },
         GameName{"Tessaril (Europe)", "0badf00d"}},
        {"no content", [](FakeRetroArch& g) { g.setState(FakeRetroArch::State::Contentless); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        LiveSession live(other.port(), kTimeout);
        const StateImage image = live.Connect();
        c.change(other);
        const std::vector<std::uint8_t> before = other.wram();
        ExpectFailure(live.Save(OneEdit(image, 0, Field::Level, 50), {}), Written::Nothing,
                      {.kind = Problem::OtherGame,
                       .step = Step::AskingWhatItRuns,
                       .runs = c.runs,
                       .read = kTessaril});
        EXPECT_EQ(other.wram(), before);
        EXPECT_TRUE(WritesTo(other).empty());
        EXPECT_EQ(Toggles(other.commands()), 0u);
    }
}

TEST_F(LiveSessionTest, BytesOnlyTheGameChangedSurviveWithoutAQuestion) {
    const StateImage image = session.Connect();
    const std::uint32_t hp = FieldAt(0, Field::HP);
    game.setWram(hp, {0x05, 0x00});  // a fight goes on while the player edits
    ASSERT_TRUE(session.Save(OneEdit(image, 0, Field::Str, 30), Questions(NeverAsked())).saved());
    const std::vector<std::uint8_t> after = game.wram();
    EXPECT_EQ(after[hp], 0x05);
    EXPECT_EQ(after[FieldAt(0, Field::Str)], 30);
    // The window takes the game's value from the read-back.
    EXPECT_EQ(session.image().records[0].Get(Field::HP), 5);
}

TEST_F(LiveSessionTest, GameAndPlayerChangingTheSameByteIsAskedAbout) {
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "keep the game's");
        FakeRetroArch other;
        LiveSession live(other.port(), kTimeout);
        StateImage image = live.Connect();
        const std::uint32_t level = FieldAt(2, Field::Level);
        // The game levels the character up between the connect and the pause.
        other.setBeforeRead([&](std::vector<std::uint8_t>& wram, int readIndex) {
            if (readIndex == 0) {
                wram[level] = 12;
            }
        });
        image.records[2].Set(Field::Level, 40);
        std::vector<std::uint32_t> asked;
        const SaveOutcome outcome = SaveAll(live, image, "0", Answer(overwrite, &asked));
        EXPECT_EQ(asked, std::vector<std::uint32_t>{level});
        EXPECT_EQ(outcome.result,
                  overwrite ? SaveOutcome::Result::Saved : SaveOutcome::Result::Declined);
        EXPECT_EQ(other.wram()[level], overwrite ? 40 : 12);
        if (!overwrite) {
            EXPECT_TRUE(WritesTo(other).empty());
        }
        EXPECT_EQ(other.state(), FakeRetroArch::State::Playing);
    }
}

// Level 10 at connect; the player types 77, then 10 again; the game makes
// it 55 meanwhile. The field is edited, so 10 is written (after asking),
// although it is the value read at connect.
TEST_F(LiveSessionTest, AFieldTypedBackToItsValueAtConnectIsStillWritten) {
    const std::uint32_t level = FieldAt(0, Field::Level);
    for (const bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "keep the game's");
        FakeRetroArch other;
        other.setWram(level, {10});
        LiveSession live(other.port(), kTimeout);
        const StateImage image = live.Connect();
        other.setWram(level, {55});
        std::vector<std::uint32_t> asked;
        const SaveOutcome outcome =
            live.Save(OneEdit(image, 0, Field::Level, 10), Questions(Answer(overwrite, &asked)));
        EXPECT_EQ(asked, std::vector<std::uint32_t>{level});
        EXPECT_EQ(outcome.result,
                  overwrite ? SaveOutcome::Result::Saved : SaveOutcome::Result::Declined);
        EXPECT_EQ(other.wram()[level], overwrite ? 10 : 55);
    }
    // Typed back while the game kept it: nothing to write, nothing to ask.
    const StateImage image = session.Connect();
    const SaveOutcome outcome =
        session.Save(OneEdit(image, 0, Field::Level, image.records[0].Get(Field::Level)),
                     Questions(NeverAsked()));
    EXPECT_TRUE(outcome.saved());
    EXPECT_TRUE(Writes().empty());
}

// The game changes an edited value again while the question is open (the
// player let it run): what was answered no longer holds, so it is asked
// again, and only then written.
TEST_F(LiveSessionTest, WhatTheGameChangesWhileTheQuestionIsOpenIsAskedAgain) {
    const std::uint32_t level = FieldAt(2, Field::Level);
    const std::uint32_t str = FieldAt(2, Field::Str);
    for (const bool second : {true, false}) {
        SCOPED_TRACE(second ? "yes twice" : "yes, then no");
        FakeRetroArch other;
        LiveSession live(other.port(), kTimeout);
        const StateImage image = live.Connect();
        Edits edits = OneEdit(image, 2, Field::Level, 40);
        edits.image.records[2].Set(Field::Str, 20);
        edits.edited.MarkField(2, Field::Str);
        other.setWram(level, {12});
        std::vector<std::vector<std::uint32_t>> asked;
        SaveQuestions questions;
        questions.overwriteGameChanges = [&](const std::vector<std::uint32_t>& conflicts) {
            asked.push_back(conflicts);
            if (asked.size() == 1) {
                other.setWram(str, {5});
                return true;
            }
            return second;
        };
        const SaveOutcome outcome = live.Save(edits, questions);
        EXPECT_EQ(asked, (std::vector<std::vector<std::uint32_t>>{{level}, {str}}));
        EXPECT_EQ(outcome.result,
                  second ? SaveOutcome::Result::Saved : SaveOutcome::Result::Declined);
        EXPECT_EQ(other.wram()[level], second ? 40 : 12);
        EXPECT_EQ(other.wram()[str], second ? 20 : 5);
        EXPECT_EQ(other.state(), FakeRetroArch::State::Playing);
    }
}

TEST_F(LiveSessionTest, HardcoreRefusalIsAFailureAndTheGameResumes) {
    StateImage image = session.Connect();
    const std::vector<std::uint8_t> before = game.wram();
    game.setHardcore(true);
    image.records[0].Set(Field::Luck,
                         static_cast<std::int32_t>(before[FieldAt(0, Field::Luck)] ^ 1));
    ExpectFailure(
        SaveAll(session, image, "0", NeverAsked()), Written::Unknown,
        {.kind = Problem::WriteRefused, .step = Step::Writing, .refusal = "hardcore mode active"});
    EXPECT_EQ(game.wram(), before);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);

    // Once hardcore mode is off, the same edits go in, without a question:
    // the read-back told what the game holds.
    game.setHardcore(false);
    EXPECT_TRUE(SaveAll(session, image, "0", NeverAsked()).saved());
    EXPECT_EQ(game.wram()[FieldAt(0, Field::Luck)], image.records[0].Get(Field::Luck));
}

TEST_F(LiveSessionTest, WritesTheGameDoesNotKeepFailTheSave) {
    StateImage image = session.Connect();
    // A RetroArch that drops a write without a word: the byte reads back as
    // it was. Five reads before the write, then the read-back.
    const std::uint32_t intelligence = FieldAt(0, Field::Int);
    const std::uint8_t held = game.wram()[intelligence];
    game.setBeforeRead([&](std::vector<std::uint8_t>& wram, int readIndex) {
        if (readIndex >= 5) {
            wram[intelligence] = held;
        }
    });
    image.records[0].Set(Field::Int, held == 9 ? 8 : 9);
    ExpectFailure(SaveAll(session, image, "0", NeverAsked()), Written::Unknown,
                  {.kind = Problem::NotKept, .step = Step::ReadingBack, .address = intelligence});
    EXPECT_EQ(intelligence, 0x1EDF9u);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
}

// The edits read back as written, but RetroArch does not let the game run
// again: the failure says that the edits are in the game, and the image is
// what was read back.
TEST_F(LiveSessionTest, AGameThatDoesNotResumeIsAFailureWithEverythingWritten) {
    LiveSession live(game.port(), kLateSilenceTimeout);
    const StateImage image = live.Connect();
    game.setAnswerFilter([wrote = std::make_shared<bool>(false)](const std::string& command,
                                                                 const std::string& answer) {
        *wrote = *wrote || IsWrite(command);
        std::string reply = answer;
        if (*wrote && command == "GET_STATUS" && reply.starts_with("GET_STATUS PLAYING")) {
            reply.replace(0, 18, "GET_STATUS PAUSED");
        }
        return reply;
    });
    ExpectFailure(live.Save(OneEdit(image, 1, Field::Vit, 31), Questions(NeverAsked())),
                  Written::Everything, {.kind = Problem::NotResumed, .step = Step::Resuming});
    EXPECT_EQ(game.wram()[FieldAt(1, Field::Vit)], 31);
    EXPECT_EQ(live.image().records[1].Get(Field::Vit), 31);
}

TEST_F(LiveSessionTest, MalformedAnswersFailClearlyAtTheStepTheyCameIn) {
    using F = AnswerFault::Kind;
    const auto notUnderstood = [](AnswerFault fault) {
        return GameProblem{.kind = Problem::NotUnderstood,
                           .step = Step::ReadingTheParty,
                           .answer = std::move(fault)};
    };
    const GameProblem stopped{.kind = Problem::StoppedAnswering, .step = Step::ReadingTheParty};
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> answer;  // to the first read
        bool silent;  // nothing that answers the read comes
        GameProblem problem;
    };
    const Case cases[] = {
        {"wrong echo", [](const std::string&) { return std::string("READ_CORE_MEMORY 2c00 00\n"); },
         false, notUnderstood({.kind = F::NotARead, .excerpt = "READ_CORE_MEMORY 2c00 00?"})},
        {"too few bytes", [](const std::string& a) { return a.substr(0, a.size() - 4) + "\n"; },
         false, notUnderstood({.kind = F::ByteCount, .found = 35, .wanted = 36})},
        {"too many bytes", [](const std::string& a) { return a.substr(0, a.size() - 1) + " 00\n"; },
         false, notUnderstood({.kind = F::ByteCount, .found = 37, .wanted = 36})},
        {"not hex", [](const std::string& a) { return a.substr(0, a.size() - 3) + "ZZ\n"; }, false,
         notUnderstood({.kind = F::NotAHexByte, .excerpt = "ZZ"})},
        {"refused",
         [](const std::string&) { return std::string("READ_CORE_RAM 2c00 -1\n"); },
         false,
         {.kind = Problem::ReadRefused, .step = Step::ReadingTheParty, .address = 0x2C00}},
        {"refused, saying why",
         [](const std::string&) { return std::string("READ_CORE_RAM 2c00 -1 no memory map\n"); },
         false,
         {.kind = Problem::ReadRefused,
          .step = Step::ReadingTheParty,
          .refusal = "no memory map",
          .address = 0x2C00}},
        {"silence", [](const std::string&) { return std::string(); }, true, stopped},
        // An answer for another address is a late one, not this read's.
        {"only another address's answer",
         [](const std::string&) { return std::string("READ_CORE_RAM 2c01 00 00\n"); }, true,
         stopped},
        {"huge",
         [](const std::string&) {
             std::string answer = "READ_CORE_RAM 2c00";
             for (int i = 0; i < 20000; ++i) {
                 answer += " AA";
             }
             return answer;
         },
         false, notUnderstood({.kind = F::TooLarge, .found = 60018})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        other.setAnswerFilter([&](const std::string& command, const std::string& answer) {
            return command.starts_with("READ_CORE_RAM 2C00") ? c.answer(answer) : answer;
        });
        LiveSession live(other.port(), c.silent ? kLateSilenceTimeout : kTimeout);
        EXPECT_EQ(ConnectProblem(live), c.problem);
    }
}

// Answers to earlier commands arriving in bulk before each answer: other
// verbs, reads of other addresses (one refused), a version. Each is
// skipped; the answers that belong to the commands count, and the save goes
// through.
TEST_F(LiveSessionTest, StaleAnswersInBulkAreSkipped) {
    game.setStaleBefore([](const std::string& command) {
        std::vector<std::string> stale;
        // Answers come late only for commands that are answered; datagrams
        // sent for a pause or a write would race the next command instead.
        if (command == "PAUSE_TOGGLE" || IsWrite(command)) {
            return stale;
        }
        for (int i = 0; i < 10; ++i) {
            if (!command.starts_with("READ_CORE_RAM 2C24 ")) {
                stale.push_back("READ_CORE_RAM 2c24 01 02 03\n");
            }
            stale.push_back("READ_CORE_RAM 1eff2 -1\n");
            stale.push_back("1.14.0\n");
            if (command != "GET_STATUS") {
                stale.push_back("GET_STATUS PLAYING super_nes,Another Game,crc32=0badf00d\n");
            }
        }
        return stale;
    });
    const std::vector<std::uint8_t> wram = game.wram();
    const StateImage image = session.Connect();
    EXPECT_EQ(image.Money(), 1611391);
    EXPECT_TRUE(std::equal(image.records[0].bytes.begin(), image.records[0].bytes.end(),
                           wram.begin() + kRecordsAt));

    const SaveOutcome outcome =
        session.Save(OneEdit(image, 2, Field::MPMax, 345), Questions(NeverAsked()));
    EXPECT_TRUE(outcome.saved()) << Said(outcome);
    std::vector<std::uint32_t> expected;
    const std::uint32_t mp = FieldAt(2, Field::MPMax);
    for (const std::uint32_t byte : {mp, mp + 1}) {
        if (wram[byte] != game.wram()[byte]) {
            expected.push_back(byte);
        }
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(tessaril::testing::ChangedOffsets(wram, game.wram()), expected);
    EXPECT_EQ(session.image().records[2].Get(Field::MPMax), 345);
    EXPECT_EQ(session.image().records[0], image.records[0]);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
}

TEST_F(LiveSessionTest, SilenceCostsOneTimeoutNotMore) {
    game.setSilent(true);
    LiveSession silent(game.port(), kSilenceTimeout);
    EXPECT_THROW(silent.Connect(), LiveError);
    // One command, one wait: nothing is asked again once RetroArch is silent.
    EXPECT_EQ(game.commands().size(), 1u);
}

// RetroArch answered at connect: silence at the start of a save means it
// stopped, not that its network commands are off.
TEST_F(LiveSessionTest, SilenceAtTheStartOfASaveSaysRetroArchStoppedAndNothingWasWritten) {
    LiveSession live(game.port(), kLateSilenceTimeout);
    const StateImage image = live.Connect();
    const std::size_t connectCommands = game.commands().size();
    game.setSilent(true);
    const SaveOutcome outcome = live.Save(OneEdit(image, 0, Field::Str, 3), {});
    ExpectFailure(
        outcome, Written::Nothing,
        {.kind = Problem::NoLongerAnswers, .step = Step::AskingWhatItRuns, .port = game.port()});
    EXPECT_TRUE(outcome.failure.silent) << "the window says the game no longer answers";
    EXPECT_EQ(game.commands().size(), connectCommands + 1);
}

// RetroArch hangs right after the save paused the game: the resume the save
// sends on its way out is lost, and the game stays paused. The next save
// finds it paused by the editor, not by the player, and resumes it.
TEST_F(LiveSessionTest, AResumeLostWhileRetroArchWasSilentIsSentByTheNextSave) {
    LiveSession live(game.port(), kLateSilenceTimeout);
    const StateImage image = live.Connect();
    game.holdNext(IsRead);  // the first read after the pause
    const SaveOutcome lost =
        SaveWhile(live, OneEdit(image, 0, Field::Str, 3), {}, game, [&] { game.setSilent(true); });
    ExpectFailure(lost, Written::Nothing,
                  {.kind = Problem::StoppedAnswering, .step = Step::ReadingBeforeWriting});
    EXPECT_TRUE(lost.failure.silent);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Paused) << "the resume was lost";

    game.setSilent(false);
    const SaveOutcome next = live.Save(OneEdit(image, 0, Field::Str, 3), {});
    ASSERT_TRUE(next.saved()) << Said(next);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
    EXPECT_EQ(game.wram()[FieldAt(0, Field::Str)], 3);

    // Paused by the player afterwards: left so.
    game.setState(FakeRetroArch::State::Paused);
    ASSERT_TRUE(live.Save(OneEdit(image, 0, Field::Str, 4), {}).saved());
    EXPECT_EQ(game.state(), FakeRetroArch::State::Paused);
}

// RetroArch stops answering while the save reads the game, or right after
// the pause: one timeout, the step named, and the game resumed on the way
// out (the pause may have taken effect unanswered).
TEST_F(LiveSessionTest, RetroArchGoingSilentMidSaveCostsOneTimeoutAndIsNamed) {
    struct Case {
        const char* what;
        Step step;
        std::function<bool(const std::string&)> unanswered;  // from the pause on
    };
    const Case cases[] = {
        {"the reads", Step::ReadingBeforeWriting, IsRead},
        {"the pause", Step::Pausing, [](const std::string& c) { return c == "GET_STATUS"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        LiveSession live(other.port(), kLateSilenceTimeout);
        StateImage image = live.Connect();
        image.records[0].Set(Field::Agl, 5);
        other.setAnswerFilter([&, paused = std::make_shared<bool>(false)](
                                  const std::string& command, const std::string& answer) {
            *paused = *paused || command == "PAUSE_TOGGLE";
            return *paused && c.unanswered(command) ? std::string() : answer;
        });
        const std::size_t connectCommands = other.commands().size();
        ExpectFailure(SaveAll(live, image, "0", NeverAsked()), Written::Nothing,
                      {.kind = Problem::StoppedAnswering, .step = c.step});
        EXPECT_TRUE(WritesTo(other).empty());
        // The resume goes out without a wait; the fake takes it on its own thread.
        ASSERT_TRUE(other.waitForCommands([&](const auto& commands) {
            return Toggles({commands.begin() + static_cast<std::ptrdiff_t>(connectCommands),
                            commands.end()}) == 2;
        }));
        EXPECT_EQ(other.state(), FakeRetroArch::State::Playing);
        // The one wait, not another: after the unanswered command only the
        // resume, which RetroArch does not answer, is sent.
        const std::vector<std::string> commands = other.commands();
        const auto unanswered =
            std::find_if(std::find(commands.begin() + static_cast<std::ptrdiff_t>(connectCommands),
                                   commands.end(), "PAUSE_TOGGLE"),
                         commands.end(), c.unanswered);
        ASSERT_NE(unanswered, commands.end());
        EXPECT_EQ(std::vector<std::string>(unanswered + 1, commands.end()),
                  std::vector<std::string>{"PAUSE_TOGGLE"});
    }
}

// Level 10 at connect; a save sends 77 and hears nothing back. The failure
// says so; the next save takes 77 in the game for the editor's own doing
// (no question), still writes every edited field, and asks only about a
// value the game really set itself.
TEST_F(LiveSessionTest, AfterAnUnknownOutcomeTheNextSaveStillWritesAndAsksOnlyAboutTheGame) {
    const std::uint32_t level = FieldAt(0, Field::Level);
    struct Case {
        const char* what;
        bool writeReachesTheGame;
        std::optional<std::uint8_t> gameSetsMeanwhile;
        std::int32_t typedNext;
        bool asked;
    };
    const Case cases[] = {
        {"typed back to 10", true, std::nullopt, 10, false},
        {"kept at 77", true, std::nullopt, 77, false},
        {"the write never reached the game", false, std::nullopt, 77, false},
        {"the game set 55 itself", true, std::uint8_t{55}, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        other.setWram(level, {10});
        LiveSession live(other.port(), kLateSilenceTimeout);
        const StateImage image = live.Connect();
        const std::size_t connectCommands = other.commands().size();

        SaveOutcome first;
        if (c.writeReachesTheGame) {
            // The read-back goes unanswered.
            other.setAnswerFilter([wrote = std::make_shared<bool>(false)](
                                      const std::string& command, const std::string& answer) {
                *wrote = *wrote || IsWrite(command);
                return *wrote && IsRead(command) ? std::string() : answer;
            });
            first = live.Save(OneEdit(image, 0, Field::Level, 77), {});
        } else {
            // RetroArch is gone from the write on.
            other.holdNext(FirstWrite());
            first = SaveWhile(live, OneEdit(image, 0, Field::Level, 77), {}, other,
                              [&] { other.setSilent(true); });
        }
        ExpectFailure(first, Written::Unknown,
                      {.kind = Problem::StoppedAnswering, .step = Step::ReadingBack});
        EXPECT_EQ(other.wram()[level], c.writeReachesTheGame ? 77 : 10);
        // The save's resume has come before the game is used again.
        ASSERT_TRUE(other.waitForCommands([&](const auto& commands) {
            return Toggles({commands.begin() + static_cast<std::ptrdiff_t>(connectCommands),
                            commands.end()}) == 2;
        }));
        other.setAnswerFilter(nullptr);
        other.setSilent(false);
        if (c.gameSetsMeanwhile) {
            other.setWram(level, {*c.gameSetsMeanwhile});
        }

        const std::size_t writesBefore = WritesTo(other).size();
        std::vector<std::uint32_t> asked;
        const SaveOutcome next = live.Save(OneEdit(image, 0, Field::Level, c.typedNext),
                                           Questions(Answer(true, &asked)));
        EXPECT_TRUE(next.saved()) << Said(next);
        EXPECT_EQ(asked,
                  c.asked ? std::vector<std::uint32_t>{level} : std::vector<std::uint32_t>{});
        EXPECT_EQ(other.wram()[level], c.typedNext);
        const bool heldAlready = c.writeReachesTheGame && c.typedNext == 77;
        EXPECT_EQ(WritesTo(other).size(), writesBefore + (heldAlready ? 0 : 1));
    }
}

// RetroArch loads another game in the middle of a save: at the pause, while
// the player answers a question, or between the writes and the read-back.
// Every status answer is checked; the save stops there and says what
// reached the game.
TEST_F(LiveSessionTest, AGameSwitchedDuringASaveStopsIt) {
    const std::uint32_t level = FieldAt(1, Field::Level);
    enum class When { AtThePause, DuringTheQuestion, BeforeTheReadBack };
    struct Case {
        const char* what;
        When when;
        Written written;
        std::size_t writes;
        Step step;  // whose status found the other game
    };
    const Case cases[] = {
        {"at the pause", When::AtThePause, Written::Nothing, 0, Step::Pausing},
        {"during the question", When::DuringTheQuestion, Written::Nothing, 0,
         Step::CheckingBeforeWriting},
        {"before the read-back", When::BeforeTheReadBack, Written::Unknown, 1,
         Step::CheckingAfterWriting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        LiveSession live(other.port(), kTimeout);
        const StateImage image = live.Connect();
        const Edits edits = OneEdit(image, 1, Field::Level, 61);
        const auto switchGame = [&] { other.setContent("Another Game"); };
        SaveOutcome outcome;
        switch (c.when) {
            case When::AtThePause:
                other.holdNext(
                    [](const std::string& command) { return command == "PAUSE_TOGGLE"; });
                outcome = SaveWhile(live, edits, {}, other, switchGame);
                break;
            case When::DuringTheQuestion: {
                other.setWram(level, {12});
                SaveQuestions questions;
                questions.overwriteGameChanges = [&](const std::vector<std::uint32_t>&) {
                    switchGame();
                    return true;
                };
                outcome = live.Save(edits, questions);
                break;
            }
            case When::BeforeTheReadBack:
                other.holdNext(ReadBack());
                outcome = SaveWhile(live, edits, {}, other, switchGame);
                break;
        }
        ExpectFailure(outcome, c.written,
                      {.kind = Problem::OtherGame,
                       .step = c.step,
                       .runs = GameName{"Another Game", "4ad1ce55"},
                       .read = kTessaril});
        EXPECT_EQ(WritesTo(other).size(), c.writes);
        EXPECT_EQ(other.state(), FakeRetroArch::State::Playing);

        if (c.when == When::BeforeTheReadBack) {
            // Back to the game read at connect, which holds what the editor
            // sent: not taken for a change of the game's own.
            other.setContent("Tessaril (Europe)");
            EXPECT_TRUE(live.Save(edits, Questions(NeverAsked())).saved());
            EXPECT_EQ(other.wram()[level], 61);
        }
    }
}

}  // namespace

// The game keeps no versions and has no other name: asked to restore one or
// to be written under another name, it says so and sends nothing.
TEST(LiveSessionNoFileTest, RestoreAndSaveAsAreRefusedAsNoFile) {
    LiveSession session(kDefaultPort, std::chrono::milliseconds(1));
    const SaveOutcome restored = session.Restore("a.zs1.bak", {});
    EXPECT_EQ(restored.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(restored.failure.kind, Failure::Kind::NotAFile);
    EXPECT_EQ(restored.failure.written, Written::Nothing);
    const SaveOutcome savedAs = session.SaveAs("b.zs1", Edits{}, {});
    EXPECT_EQ(savedAs.failure.kind, Failure::Kind::NotAFile);
    EXPECT_FALSE(session.isFile());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
