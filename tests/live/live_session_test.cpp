// The live session against a fake RetroArch on a free local port.
#include "live/live_session.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "fake_retroarch.h"
#include "state_fixture.h"

using namespace tessaril;
using namespace tessaril::live;
using tessaril::testing::FakeRetroArch;

namespace {

// An answer that comes may be slow on a loaded machine: the timeout only
// bounds a failure. Where RetroArch is silent on purpose, the session waits
// the short one, and the tests count commands rather than time.
constexpr std::chrono::milliseconds kTimeout{10000};
constexpr std::chrono::milliseconds kSilenceTimeout{200};

constexpr std::uint32_t kNamesAt = 0x2C00;
constexpr std::uint32_t kMoneyAt = 0x2C24;
constexpr std::uint32_t kRecordsAt = 0x1EDF2;

class LiveSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Random bytes around and inside the regions: untouched bytes show.
        game.setWram(0x2B00, fixture::RandomBytes(0x200, 1));
        game.setWram(kRecordsAt - 0x10, fixture::RandomBytes(kRecordsSize + 0x20, 2));
        game.setWram(kMoneyAt, {0x7F, 0x96, 0x18});  // 1611391
    }

    std::vector<std::string> Writes() const {
        std::vector<std::string> writes;
        for (const std::string& command : game.commands()) {
            if (command.starts_with("WRITE_CORE_RAM")) {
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

    // A save of image as if the player had typed into every field and the
    // money; the image read back, or nullopt when the player said No.
    static std::optional<StateImage> SaveAll(LiveSession& live, const StateImage& image,
                                             std::string_view money,
                                             const ConflictQuestion& question) {
        Edits edits{image, *MoneyFromText(money), {}};
        for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
            edits.edited.MarkName(slot);
            for (const FieldLayout& field : kRecordLayout) {
                edits.edited.MarkField(slot, field.field);
            }
        }
        edits.edited.MarkMoney();
        SaveQuestions questions;
        questions.overwriteGameChanges = question;
        if (!live.Save(edits, questions).saved) {
            return std::nullopt;
        }
        return live.image();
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

TEST_F(LiveSessionTest, ConnectRefusesWhatIsNotARunningSnesGame) {
    struct Case {
        const char* what;
        std::function<void(FakeRetroArch&)> setUp;
        LiveError::Kind kind;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"network commands off",
         [](FakeRetroArch& g) { g.setSilent(true); },
         LiveError::Kind::NoAnswer,
         {"RetroArch does not answer", "Settings > Network > Network Commands"}},
        {"no content",
         [](FakeRetroArch& g) { g.setState(FakeRetroArch::State::Contentless); },
         LiveError::Kind::NotAGame,
         {"RetroArch runs no game"}},
        {"another system",
         [](FakeRetroArch& g) {
             g.setSystem("mega_drive");
             g.setContent("Sonic");
         },
         LiveError::Kind::NotAGame,
         {"\"Sonic\" on mega_drive", "not a SNES game"}},
        {"version not understood",
         [](FakeRetroArch& g) {
             g.setAnswerFilter([](const std::string& command, const std::string& answer) {
                 return command == "VERSION" ? std::string("RetroArch\n") : answer;
             });
         },
         LiveError::Kind::Failed,
         {"RetroArch", "its version"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        c.setUp(other);
        LiveSession live(other.port(),
                         c.kind == LiveError::Kind::NoAnswer ? kSilenceTimeout : kTimeout);
        try {
            live.Connect();
            ADD_FAILURE() << "connected";
        } catch (const LiveError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            for (const char* part : c.said) {
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
            }
        }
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
    const std::optional<StateImage> saved = SaveAll(session, image, "1611392", NeverAsked());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, [&] {
        StateImage expected = image;
        expected.moneyLow = static_cast<std::int16_t>(0x9680);
        expected.moneyHigh = 0x18;
        return expected;
    }());

    const std::vector<std::uint8_t> after = game.wram();
    std::vector<std::uint32_t> expected{kNamesAt + 24, kMoneyAt};
    const std::uint32_t hp = kRecordsAt + kRecordSize + LayoutOf(Field::HP).offset;
    for (const std::uint32_t byte : {hp, hp + 1}) {
        if (before[byte] != after[byte]) {
            expected.push_back(byte);
        }
    }
    EXPECT_EQ(tessaril::testing::ChangedOffsets(before, after), expected);
    EXPECT_EQ(after[hp] | (after[hp + 1] << 8), 321);

    // Paused for the write, running again afterwards.
    const std::vector<std::string> commands = game.commands();
    const auto pauses = std::count(commands.begin(), commands.end(), "PAUSE_TOGGLE");
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
    const auto firstWrite = std::find_if(commands.begin(), commands.end(), [](const auto& c) {
        return c.starts_with("WRITE_CORE_RAM");
    });
    EXPECT_LT(std::find(commands.begin(), commands.end(), "PAUSE_TOGGLE"), firstWrite);
    const auto lastRead = std::find_if(commands.rbegin(), commands.rend(), [](const auto& c) {
        return c.starts_with("READ_CORE_RAM");
    });
    EXPECT_EQ(*std::find(commands.rbegin(), commands.rend(), "PAUSE_TOGGLE"), "PAUSE_TOGGLE");
    EXPECT_LT(std::find(commands.rbegin(), commands.rend(), "PAUSE_TOGGLE"), lastRead)
        << "resumed after the read-back";
}

TEST_F(LiveSessionTest, SaveLeavesAPausedGamePausedAndWritesNothingUnedited) {
    game.setState(FakeRetroArch::State::Paused);
    const StateImage image = session.Connect();
    const std::vector<std::uint8_t> before = game.wram();
    ASSERT_TRUE(SaveAll(session, image, "1611391", NeverAsked()));
    EXPECT_EQ(game.wram(), before);
    EXPECT_TRUE(Writes().empty());
    const std::vector<std::string> commands = game.commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "PAUSE_TOGGLE"), 0);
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
    ASSERT_TRUE(SaveAll(session, image, "0", NeverAsked()));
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
    ASSERT_TRUE(session.Save(edits, {}).saved);
    EXPECT_EQ(Writes(), std::vector<std::string>{"WRITE_CORE_RAM 2C24 80"});
    const std::vector<std::uint8_t> after = game.wram();
    EXPECT_TRUE(std::equal(bob.begin(), bob.end(), after.begin() + kNamesAt));

    // Nothing edited: nothing written.
    ASSERT_TRUE(session.Save({image, 1611392, {}}, {}).saved);
    EXPECT_EQ(Writes().size(), 1u);
}

// RetroArch restarted with another ROM of the same file name: another
// checksum, and not a byte is written into it.
TEST_F(LiveSessionTest, AnotherRomOfTheSameNameIsNotWrittenInto) {
    StateImage image = session.Connect();
    game.setCrc32("0badf00d");
    image.records[0].Set(Field::Level, 50);
    Edits edits{image, 0, {}};
    edits.edited.MarkField(0, Field::Level);
    const std::vector<std::uint8_t> before = game.wram();
    try {
        session.Save(edits, {});
        ADD_FAILURE() << "saved into another game";
    } catch (const LiveError& error) {
        EXPECT_EQ(error.kind(), LiveError::Kind::NotAGame);
        EXPECT_NE(std::string(error.what()).find("0badf00d"), std::string::npos) << error.what();
    }
    EXPECT_EQ(game.wram(), before);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(LiveSessionTest, BytesOnlyTheGameChangedSurviveWithoutAQuestion) {
    StateImage image = session.Connect();
    const std::uint32_t hp = kRecordsAt + LayoutOf(Field::HP).offset;
    game.setWram(hp, {0x05, 0x00});  // a fight goes on while the player edits
    image.records[0].Set(Field::Str, 30);
    const std::optional<StateImage> saved = SaveAll(session, image, "1611391", NeverAsked());
    ASSERT_TRUE(saved);
    const std::vector<std::uint8_t> after = game.wram();
    EXPECT_EQ(after[hp], 0x05);
    EXPECT_EQ(after[kRecordsAt + LayoutOf(Field::Str).offset], 30);
    // The window takes the game's value from the read-back.
    EXPECT_EQ(saved->records[0].Get(Field::HP), 5);
}

TEST_F(LiveSessionTest, GameAndPlayerChangingTheSameByteIsAskedAbout) {
    for (const bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "keep the game's");
        FakeRetroArch other;
        LiveSession live(other.port(), kTimeout);
        StateImage image = live.Connect();
        const std::uint32_t level = kRecordsAt + 2 * kRecordSize + LayoutOf(Field::Level).offset;
        // The game levels the character up between the connect and the pause.
        other.setBeforeRead([&](std::vector<std::uint8_t>& wram, int readIndex) {
            if (readIndex == 0) {
                wram[level] = 12;
            }
        });
        image.records[2].Set(Field::Level, 40);
        std::vector<std::uint32_t> asked;
        const std::optional<StateImage> saved =
            SaveAll(live, image, "0", Answer(overwrite, &asked));
        EXPECT_EQ(asked, std::vector<std::uint32_t>{level});
        EXPECT_EQ(saved.has_value(), overwrite);
        EXPECT_EQ(other.wram()[level], overwrite ? 40 : 12);
        EXPECT_EQ(other.state(), FakeRetroArch::State::Playing);
    }
}

TEST_F(LiveSessionTest, HardcoreRefusalIsAnErrorAndTheGameResumes) {
    StateImage image = session.Connect();
    const std::vector<std::uint8_t> before = game.wram();
    game.setHardcore(true);
    image.records[0].Set(Field::Luck, 7);
    try {
        SaveAll(session, image, "0", NeverAsked());
        ADD_FAILURE() << "saved";
    } catch (const LiveError& error) {
        EXPECT_EQ(error.kind(), LiveError::Kind::Refused);
        const std::string message = error.what();
        EXPECT_NE(message.find("RetroArch refused to write"), std::string::npos) << message;
        EXPECT_NE(message.find("hardcore"), std::string::npos) << message;
    }
    EXPECT_EQ(game.wram(), before);
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
}

TEST_F(LiveSessionTest, WritesTheGameDoesNotKeepFailTheSave) {
    StateImage image = session.Connect();
    // A RetroArch that drops a write without a word: the byte reads back as
    // it was. Five reads before the write, then the read-back.
    const std::uint32_t intelligence = kRecordsAt + LayoutOf(Field::Int).offset;
    const std::uint8_t held = game.wram()[intelligence];
    game.setBeforeRead([&](std::vector<std::uint8_t>& wram, int readIndex) {
        if (readIndex >= 5) {
            wram[intelligence] = held;
        }
    });
    image.records[0].Set(Field::Int, held == 9 ? 8 : 9);
    try {
        SaveAll(session, image, "0", NeverAsked());
        ADD_FAILURE() << "saved";
    } catch (const LiveError& error) {
        EXPECT_EQ(error.kind(), LiveError::Kind::Refused);
        EXPECT_NE(std::string(error.what()).find("did not keep"), std::string::npos);
    }
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
}

TEST_F(LiveSessionTest, MalformedAnswersFailClearlyAtTheStepTheyCameIn) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> answer;  // to the first read
        LiveError::Kind kind;
        const char* said;
    };
    const Case cases[] = {
        {"wrong echo", [](const std::string&) { return std::string("READ_CORE_MEMORY 2c00 00\n"); },
         LiveError::Kind::Failed, "answered"},
        {"wrong address",
         [](const std::string&) { return std::string("READ_CORE_RAM 2c01 00 00\n"); },
         LiveError::Kind::Failed, "instead of 0x2C00"},
        {"too few bytes", [](const std::string& a) { return a.substr(0, a.size() - 4) + "\n"; },
         LiveError::Kind::Failed, "35 bytes instead of 36"},
        {"too many bytes", [](const std::string& a) { return a.substr(0, a.size() - 1) + " 00\n"; },
         LiveError::Kind::Failed, "37 bytes instead of 36"},
        {"not hex", [](const std::string& a) { return a.substr(0, a.size() - 3) + "ZZ\n"; },
         LiveError::Kind::Failed, "\"ZZ\""},
        {"refused", [](const std::string&) { return std::string("READ_CORE_RAM 2c00 -1\n"); },
         LiveError::Kind::Refused, "refused to read"},
        {"silence", [](const std::string&) { return std::string(); }, LiveError::Kind::Failed,
         "stopped answering"},
        {"huge",
         [](const std::string&) {
             std::string answer = "READ_CORE_RAM 2c00";
             for (int i = 0; i < 20000; ++i) {
                 answer += " AA";
             }
             return answer;
         },
         LiveError::Kind::Failed, "sent 60018 bytes, more than any answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch other;
        other.setAnswerFilter([&](const std::string& command, const std::string& answer) {
            return command.starts_with("READ_CORE_RAM 2C00") ? c.answer(answer) : answer;
        });
        LiveSession live(other.port(),
                         std::string_view(c.what) == "silence" ? kSilenceTimeout : kTimeout);
        try {
            live.Connect();
            ADD_FAILURE() << "connected";
        } catch (const LiveError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            const std::string message = error.what();
            EXPECT_NE(message.find("RetroArch"), std::string::npos) << message;
            EXPECT_NE(message.find("reading the party"), std::string::npos) << message;
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
        }
    }
}

TEST_F(LiveSessionTest, SilenceCostsOneTimeoutNotMore) {
    game.setSilent(true);
    LiveSession silent(game.port(), kSilenceTimeout);
    EXPECT_THROW(silent.Connect(), LiveError);
    // One command, one wait: nothing is asked again once RetroArch is silent.
    EXPECT_EQ(game.commands().size(), 1u);
}

TEST_F(LiveSessionTest, RetroArchGoingSilentMidSaveCostsOneTimeoutAndIsNamed) {
    LiveSession live(game.port(), kSilenceTimeout);
    StateImage image = live.Connect();
    image.records[0].Set(Field::Agl, 5);
    game.setAnswerFilter([](const std::string& command, const std::string& answer) {
        return command.starts_with("READ_CORE_RAM") ? std::string() : answer;
    });
    const std::size_t connectCommands = game.commands().size();
    try {
        SaveAll(live, image, "0", NeverAsked());
        ADD_FAILURE() << "saved";
    } catch (const LiveError& error) {
        EXPECT_EQ(error.kind(), LiveError::Kind::Failed);
        EXPECT_NE(std::string(error.what())
                      .find("stopped answering while reading the game's "
                            "memory before writing"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(Writes().empty());
    // The resume goes out without a wait; the fake takes it on its own thread.
    QDeadlineTimer deadline(kTimeout);
    while (game.state() != FakeRetroArch::State::Playing && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    EXPECT_EQ(game.state(), FakeRetroArch::State::Playing);
    // The read's wait, not another one: after the unanswered read only the
    // resume, which RetroArch does not answer, is sent.
    const std::vector<std::string> commands = game.commands();
    const auto read = std::find_if(
        commands.begin() + static_cast<std::ptrdiff_t>(connectCommands), commands.end(),
        [](const std::string& command) { return command.starts_with("READ_CORE_RAM"); });
    ASSERT_NE(read, commands.end());
    EXPECT_EQ(std::vector<std::string>(read + 1, commands.end()),
              std::vector<std::string>{"PAUSE_TOGGLE"});
}

TEST_F(LiveSessionTest, AnotherGameLoadedSinceConnectIsNotWrittenInto) {
    StateImage image = session.Connect();
    game.setContent("Another Game");
    image.records[0].Set(Field::Str, 1);
    const std::vector<std::uint8_t> before = game.wram();
    try {
        SaveAll(session, image, "0", NeverAsked());
        ADD_FAILURE() << "saved";
    } catch (const LiveError& error) {
        EXPECT_EQ(error.kind(), LiveError::Kind::NotAGame);
        EXPECT_NE(std::string(error.what()).find("\"Another Game\""), std::string::npos);
    }
    EXPECT_EQ(game.wram(), before);
    EXPECT_TRUE(Writes().empty());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
