// The live link against the real RetroArch: started headless with a config
// of this test's own, running a tiny homebrew LoROM that puts a known party
// into work RAM and loops. Connect, edit one value of each region, save, and
// check with READ_CORE_RAM that exactly those bytes changed in the game.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>
#include <QStandardPaths>
#include <QUdpSocket>
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include "live/live_protocol.h"
#include "live/live_session.h"
#include "state_fixture.h"

using namespace tessaril;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The party the ROM writes: random record bytes with the shown fields in
// range, three names and some money.
StateImage KnownParty() {
    StateImage image = fixture::RandomImage(2026);
    for (CharRecord& record : image.records) {
        record.Set(Field::Level, 17);
        record.Set(Field::Str, 12);
        record.Set(Field::HP, 250);
    }
    // "Bob" as the game may keep a short name: padded with zeros, which the
    // editor shows as "Bob" and would fill back padded with spaces.
    image.names = {NameField{0x42, 0, 0x6F, 0, 0x62, 0, 0, 0, 0, 0, 0, 0},
                   NameFieldFromText("Bram"), NameFieldFromText("Cato")};
    return image;
}
constexpr std::uint32_t kKnownMoney = 1234;

// A 32 KiB LoROM: 65816 code at $8000 that copies the names and money (39
// bytes) to $7E:2C00 and the three records (2304 bytes) to $7F:EDF2 from
// tables in the ROM, then loops; a valid header and checksum.
Bytes BuildRom(const live::RegionBytes& regions) {
    Bytes rom(0x8000, 0);
    constexpr std::uint16_t kNamesTable = 0x8100;
    constexpr std::uint16_t kRecordsTable = 0x8200;
    Bytes names = regions[0];
    names.insert(names.end(), regions[1].begin(), regions[1].end());
    std::copy(names.begin(), names.end(), rom.begin() + (kNamesTable - 0x8000));
    std::copy(regions[2].begin(), regions[2].end(), rom.begin() + (kRecordsTable - 0x8000));

    Bytes code{
        0x78,        // SEI
        0x18, 0xFB,  // CLC; XCE: native mode
        0xC2, 0x10,  // REP #$10: 16-bit X
        0xE2, 0x20,  // SEP #$20: 8-bit A
    };
    const auto copyLoop = [&](std::uint16_t table, std::uint32_t target, std::uint16_t count) {
        code.insert(code.end(), {0xA2, 0x00, 0x00});  // LDX #0
        const std::size_t loop = code.size();
        code.insert(code.end(), {0xBF, static_cast<std::uint8_t>(table & 0xFF),
                                 static_cast<std::uint8_t>(table >> 8), 0x00});  // LDA table,X
        code.insert(code.end(), {0x9F, static_cast<std::uint8_t>(target & 0xFF),
                                 static_cast<std::uint8_t>((target >> 8) & 0xFF),
                                 static_cast<std::uint8_t>(target >> 16)});  // STA target,X
        code.insert(code.end(), {0xE8, 0xE0, static_cast<std::uint8_t>(count & 0xFF),
                                 static_cast<std::uint8_t>(count >> 8)});  // INX; CPX #count
        const auto back =
            static_cast<std::int8_t>(static_cast<int>(loop) - static_cast<int>(code.size() + 2));
        code.insert(code.end(), {0xD0, static_cast<std::uint8_t>(back)});  // BNE loop
    };
    copyLoop(kNamesTable, 0x7E2C00, static_cast<std::uint16_t>(names.size()));
    copyLoop(kRecordsTable, 0x7FEDF2, static_cast<std::uint16_t>(regions[2].size()));
    code.insert(code.end(), {0x80, 0xFE});  // BRA *
    std::copy(code.begin(), code.end(), rom.begin());

    rom[0x7F00] = 0x40;  // RTI, for every vector but reset
    const char title[] = "TESSARIL LIVE TEST   ";
    std::copy(title, title + 21, rom.begin() + 0x7FC0);
    rom[0x7FD5] = 0x20;  // LoROM
    rom[0x7FD7] = 0x05;  // 32 KiB
    rom[0x7FD9] = 0x01;
    for (std::size_t vector = 0x7FE4; vector < 0x8000; vector += 2) {
        rom[vector] = 0x00;
        rom[vector + 1] = 0xFF;
    }
    rom[0x7FFC] = 0x00;  // reset at $8000
    rom[0x7FFD] = 0x80;
    // The checksum and its complement always add up to 0x1FE.
    rom[0x7FDC] = rom[0x7FDD] = 0xFF;
    std::uint32_t sum = 0;
    for (const std::uint8_t byte : rom) {
        sum += byte;
    }
    const std::uint16_t checksum = static_cast<std::uint16_t>(sum);
    rom[0x7FDC] = static_cast<std::uint8_t>(~checksum & 0xFF);
    rom[0x7FDD] = static_cast<std::uint8_t>(~checksum >> 8);
    rom[0x7FDE] = static_cast<std::uint8_t>(checksum & 0xFF);
    rom[0x7FDF] = static_cast<std::uint8_t>(checksum >> 8);
    return rom;
}

QString SnesCore() {
    const QString override = qEnvironmentVariable("TESSARIL_SNES_CORE");
    if (!override.isEmpty()) {
        return override;
    }
    for (const QString& folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs)) {
        const QString core =
            QStringLiteral("/usr/lib/%1/libretro/bsnes_mercury_performance_libretro.so")
                .arg(folder);
        if (QFileInfo::exists(core)) {
            return core;
        }
    }
    return {};
}

std::uint16_t FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

// Raw commands, for what the test checks independently of the live client.
class RawCommands {
public:
    explicit RawCommands(std::uint16_t port) : port_(port) {
        socket_.bind(QHostAddress(QHostAddress::LocalHost), 0);
    }

    std::optional<std::string> Ask(const std::string& command, int timeoutMs = 1000) {
        while (socket_.hasPendingDatagrams()) {
            socket_.receiveDatagram();
        }
        socket_.writeDatagram(QByteArray::fromStdString(command),
                              QHostAddress(QHostAddress::LocalHost), port_);
        if (!socket_.hasPendingDatagrams() && !socket_.waitForReadyRead(timeoutMs)) {
            return std::nullopt;
        }
        return socket_.receiveDatagram().data().toStdString();
    }

    void Tell(const std::string& command) {
        socket_.writeDatagram(QByteArray::fromStdString(command),
                              QHostAddress(QHostAddress::LocalHost), port_);
    }

    // Work RAM from address to end, in reads of RetroArch's comfortable size.
    Bytes Read(std::uint32_t address, std::uint32_t end) {
        Bytes bytes;
        while (address < end) {
            const std::uint32_t count = std::min<std::uint32_t>(512, end - address);
            const std::optional<std::string> answer = Ask(live::ReadCommand(address, count));
            if (!answer) {
                ADD_FAILURE() << "no answer to a read at " << address;
                return {};
            }
            const live::ReadAnswer read = live::ParseReadAnswer(*answer, address, count);
            if (read.outcome != live::ReadAnswer::Outcome::Bytes) {
                ADD_FAILURE() << read.problem;
                return {};
            }
            bytes.insert(bytes.end(), read.bytes.begin(), read.bytes.end());
            address += count;
        }
        return bytes;
    }

private:
    QUdpSocket socket_;
    std::uint16_t port_;
};

class RetroArchEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const QString retroarch = QStandardPaths::findExecutable(QStringLiteral("retroarch"));
        core_ = SnesCore();
        if (retroarch.isEmpty() || core_.isEmpty()) {
            GTEST_SKIP() << "RetroArch or its bsnes-mercury core is not installed "
                            "(scripts/test installs both)";
        }
        const QDir home(QString::fromStdString(dir_.path().string()));
        ASSERT_TRUE(home.mkpath(QStringLiteral("config")));
        ASSERT_TRUE(home.mkpath(QStringLiteral("saves")));

        party_ = live::RegionsFromImage(KnownParty(), kKnownMoney);
        const QString rom = home.filePath(QStringLiteral("tessaril-live-test.sfc"));
        fixture::WriteFile(rom.toStdString(), BuildRom(party_));

        port_ = FreeUdpPort();
        const QString saves = home.filePath(QStringLiteral("saves"));
        const QString config = home.filePath(QStringLiteral("config/retroarch.cfg"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("video_driver = \"null\"\n"
                                  "audio_driver = \"null\"\n"
                                  "input_driver = \"null\"\n"
                                  "network_cmd_enable = \"true\"\n"
                                  "network_cmd_port = \"%1\"\n"
                                  "quit_press_twice = \"false\"\n"
                                  "config_save_on_exit = \"false\"\n"
                                  "pause_nonactive = \"false\"\n"
                                  "savestate_auto_load = \"false\"\n"
                                  "savestate_auto_save = \"false\"\n"
                                  "savefile_directory = \"%2\"\n"
                                  "savestate_directory = \"%2\"\n"
                                  "system_directory = \"%2\"\n"
                                  "screenshot_directory = \"%2\"\n")
                       .arg(port_)
                       .arg(saves)
                       .toUtf8());
        file.close();

        // Its own home too, so nothing of the user's RetroArch is read or written.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           home.filePath(QStringLiteral("config")));
        retroarch_.setProcessEnvironment(environment);
        retroarch_.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList arguments{QStringLiteral("--config"), config, QStringLiteral("-L"), core_,
                                    rom};
        StartOnItsOwnSessionBus(retroarch, arguments, home);
        ASSERT_TRUE(retroarch_.waitForStarted(10000))
            << "RetroArch did not start: " << retroarch_.errorString().toStdString() << "\n"
            << CommandLine();

        // Up and the ROM's copy done: the known names read back.
        RawCommands raw(port_);
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            const std::optional<std::string> status = raw.Ask("GET_STATUS", 200);
            if (status && status->starts_with("GET_STATUS PLAYING") &&
                raw.Read(0x2C00, 0x2C00 + kNamesSize) == party_[0]) {
                return;
            }
            if (retroarch_.state() == QProcess::NotRunning) {
                break;
            }
            // Bounded by the deadline; an answer ends the wait at once.
            retroarch_.waitForFinished(100);
        }
        FAIL() << WhyNotUp();
    }

    // RetroArch's GameMode client (libgamemode0, one of its recommended
    // packages) asks for a D-Bus session bus at start; without one and without
    // a display, libdbus aborts the process. A bus of its own, with no services
    // to start, works the same with or without a desktop session: GameMode
    // just reports that it is not there.
    void StartOnItsOwnSessionBus(const QString& retroarch, const QStringList& arguments,
                                 const QDir& home) {
        const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (bus.isEmpty()) {
            program_ = retroarch;
            arguments_ = arguments;
        } else {
            const QString busConfig = home.filePath(QStringLiteral("session-bus.conf"));
            QFile file(busConfig);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(
                R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
            file.close();
            program_ = bus;
            arguments_ = QStringList{QStringLiteral("--config-file=") + busConfig,
                                     QStringLiteral("--"), retroarch} +
                         arguments;
        }
        retroarch_.start(program_, arguments_);
    }

    std::string CommandLine() const {
        return "command: " +
               (QStringList{program_} + arguments_).join(QLatin1Char(' ')).toStdString();
    }

    // What a failed start-up needs to be understood: how RetroArch ended (if
    // it did), the last lines it printed, and the command that was run.
    std::string WhyNotUp() {
        std::string why = "RetroArch did not come up with the test ROM.\n";
        if (retroarch_.state() == QProcess::NotRunning) {
            const int code = retroarch_.exitCode();
            if (retroarch_.exitStatus() == QProcess::CrashExit) {
                // On Unix QProcess gives the signal's number as the exit code.
                why += "It was killed by signal " + std::to_string(code) + ".\n";
            } else if (code > 128 && program_.endsWith(QStringLiteral("dbus-run-session"))) {
                // dbus-run-session passes a signal on as 128 + its number.
                why += "It was killed by signal " + std::to_string(code - 128) + ".\n";
            } else {
                why += "It exited with status " + std::to_string(code) + ".\n";
            }
        } else {
            why +=
                "It is still running after 30 s but does not answer GET_STATUS with the "
                "ROM's party.\n";
        }
        const QStringList lines =
            QString::fromLocal8Bit(retroarch_.readAll()).split(QLatin1Char('\n'));
        const qsizetype first = std::max<qsizetype>(0, lines.size() - 25);
        why += "Its last lines of output:\n";
        for (qsizetype i = first; i < lines.size(); ++i) {
            why += "  " + lines[i].toStdString() + "\n";
        }
        return why + CommandLine();
    }

    void TearDown() override {
        if (retroarch_.state() == QProcess::NotRunning) {
            return;
        }
        RawCommands(port_).Tell("QUIT");
        if (!retroarch_.waitForFinished(5000)) {
            retroarch_.kill();  // by its process id
            retroarch_.waitForFinished(5000);
        }
    }

    fixture::TempDir dir_;
    QString core_;
    std::uint16_t port_ = 0;
    live::RegionBytes party_;
    QProcess retroarch_;
    QString program_;
    QStringList arguments_;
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
    ASSERT_TRUE(outcome.saved()) << outcome.failure.reason;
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
    ASSERT_TRUE(second.saved()) << second.failure.reason;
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
