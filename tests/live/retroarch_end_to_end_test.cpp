// The live link against the real RetroArch: started headless with a config
// of this test's own, running a tiny homebrew LoROM that puts a known party
// into work RAM and loops. Connect, edit one value of each region, save, and
// check with READ_CORE_RAM that exactly those bytes changed in the game.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "live/live_protocol.h"
#include "live/live_session.h"
#include "real_retroarch.h"
#include "state_fixture.h"

using namespace tessaril;

namespace {

using e2e::Bytes;
using e2e::RawCommands;

QString SnesCore() {
    const QString override = qEnvironmentVariable("TESSARIL_SNES_CORE");
    return override.isEmpty() ? e2e::LibretroCore(QStringLiteral("bsnes_mercury_performance"))
                              : override;
}

class RetroArchEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const QString core = SnesCore();
        if (QStandardPaths::findExecutable(QStringLiteral("retroarch")).isEmpty() ||
            core.isEmpty()) {
            GTEST_SKIP() << "RetroArch or its bsnes-mercury core is not installed "
                            "(scripts/test installs both)";
        }
        const QDir home(QString::fromStdString(dir_.path().string()));
        party_ = live::RegionsFromImage(e2e::KnownParty(), e2e::kKnownMoney);
        const QString rom = home.filePath(QStringLiteral("tessaril-live-test.sfc"));
        fixture::WriteFile(rom.toStdString(), e2e::BuildTestRom(party_));

        retroarch_ = std::make_unique<e2e::RealRetroArch>(home);
        port_ = retroarch_->port();
        const std::string started = retroarch_->Start(core, rom);
        ASSERT_EQ(started, "");
        // Up and the ROM's copy done: the known names read back.
        const std::string up = retroarch_->WaitUntilPlaying([this](RawCommands& raw) {
            return raw.Read(0x2C00, 0x2C00 + kNamesSize) == party_[0];
        });
        ASSERT_EQ(up, "");
    }

    fixture::TempDir dir_;
    std::uint16_t port_ = 0;
    live::RegionBytes party_;
    std::unique_ptr<e2e::RealRetroArch> retroarch_;  // quits before dir_ goes
};

// As the window does: each call on a thread of its own, which runs no event loop.
template <typename Work>
auto OnItsOwnThread(Work work) {
    decltype(work()) result;
    std::thread([&] { result = work(); }).join();
    return result;
}

TEST_F(RetroArchEndToEnd, SavedEditsChangeExactlyTheirBytesInTheRunningGame) {
    // RetroArch may answer slowly on a loaded machine: the timeout only bounds a failure.
    live::LiveSession session(port_, std::chrono::milliseconds(10000));
    std::string connectError;
    StateImage image = OnItsOwnThread([&] {
        try {
            return session.Connect();
        } catch (const live::LiveError& error) {
            connectError = error.what();
            return StateImage{};
        }
    });
    ASSERT_TRUE(connectError.empty()) << connectError;
    EXPECT_EQ(image, live::ImageFromRegions(party_));
    EXPECT_EQ(session.game().version.substr(0, 2), "1.");
    EXPECT_EQ(session.game().content, "tessaril-live-test");

    // Around and inside both regions, before the save.
    constexpr std::uint32_t kLowStart = 0x2B00;
    constexpr std::uint32_t kLowEnd = 0x2D00;
    constexpr std::uint32_t kHighStart = 0x1ED00;
    RawCommands raw(port_);
    const Bytes lowBefore = raw.Read(kLowStart, kLowEnd);
    const Bytes highBefore = raw.Read(kHighStart, kWramSize);

    // The player's edits, as the window marks them.
    Edits edits{image, 4321, {}};
    edits.image.names[1] = NameFieldFromText("Zed");
    edits.edited.MarkName(1);
    edits.image.records[2].Set(Field::Level, 42);
    edits.edited.MarkField(2, Field::Level);
    edits.edited.MarkMoney();
    const StateImage edited = edits.image;
    // Showing Player #1 rewrote the name with spaces; the player never typed into it.
    edits.image.names[0] = NameFieldFromText("Bob");
    SaveQuestions questions;
    questions.overwriteGameChanges = [](const std::vector<std::uint32_t>&) {
        ADD_FAILURE() << "the ROM changes nothing after its copy";
        return false;
    };
    const SaveOutcome outcome = OnItsOwnThread([&] { return session.Save(edits, questions); });
    ASSERT_TRUE(outcome.saved()) << NameOf(outcome.failure.game.kind);
    const StateImage saved = session.image();

    // The bytes expected to change, by address, with their new values.
    std::map<std::uint32_t, std::uint8_t> expected;
    for (const live::ByteRun& run :
         live::ChangedRuns(party_, live::RegionsFromImage(edited, 4321))) {
        for (std::size_t i = 0; i < run.bytes.size(); ++i) {
            expected[run.address + static_cast<std::uint32_t>(i)] = run.bytes[i];
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(expected.contains(0x2C00 + 12));  // the name of Player #2
    EXPECT_TRUE(expected.contains(0x2C24));       // the money
    EXPECT_TRUE(expected.contains(0x1EDF2 + 2 * kRecordSize + LayoutOf(Field::Level).offset));

    std::map<std::uint32_t, std::uint8_t> changed;
    const auto collect = [&](std::uint32_t start, const Bytes& before, const Bytes& after) {
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] != after[i]) {
                changed[start + static_cast<std::uint32_t>(i)] = after[i];
            }
        }
    };
    collect(kLowStart, lowBefore, raw.Read(kLowStart, kLowEnd));
    collect(kHighStart, highBefore, raw.Read(kHighStart, kWramSize));
    EXPECT_EQ(changed, expected);
    for (std::uint32_t address = 0x2C00; address < 0x2C00 + kNameFieldSize; ++address) {
        EXPECT_FALSE(changed.contains(address)) << "Player #1's name, never edited";
    }
    EXPECT_EQ(saved.Money(), 4321);

    // Running again, as before the save.
    const std::optional<std::string> status = raw.Ask("GET_STATUS");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->starts_with("GET_STATUS PLAYING")) << *status;

    // The game sets Player #3's level to 55 itself; the player types 42 back
    // into it: asked about, then written, though it is the value saved last.
    const std::uint32_t level = 0x1EDF2 + 2 * kRecordSize + LayoutOf(Field::Level).offset;
    raw.Tell(live::WriteCommand(level, std::vector<std::uint8_t>{55}));
    ASSERT_EQ(raw.Read(level, level + 1), Bytes{55});
    std::vector<std::uint32_t> asked;
    questions.overwriteGameChanges = [&asked](const std::vector<std::uint32_t>& addresses) {
        asked = addresses;
        return true;
    };
    Edits again{saved, 4321, {}};
    again.edited.MarkField(2, Field::Level);
    const SaveOutcome second = OnItsOwnThread([&] { return session.Save(again, questions); });
    ASSERT_TRUE(second.saved()) << NameOf(second.failure.game.kind);
    EXPECT_EQ(asked, std::vector<std::uint32_t>{level});
    EXPECT_EQ(raw.Read(level, level + 1), Bytes{42});
    EXPECT_EQ(session.image().records[2].Get(Field::Level), 42);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
