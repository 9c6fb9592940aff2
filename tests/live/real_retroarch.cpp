/*
 * Builds what the live end-to-end tests share: a fixed party, a LoROM image that copies that
 * party's region bytes from ROM tables into work RAM, the path of an installed libretro core and a
 * free local UDP port. RawCommands talks to RetroArch's network command port from its own
 * localhost socket and splits work-RAM reads into pieces. RealRetroArch writes a headless config
 * into its home, launches RetroArch, polls GET_STATUS until the game plays and the caller's check
 * holds, and on failure assembles the exit status, recent output and command line. Start comes
 * before WaitUntilPlaying; the destructor asks for QUIT and kills only if RetroArch lingers.
 */
#include "real_retroarch.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>

#include "live/live_protocol.h"
#include "state_fixture.h"

namespace tessaril::e2e {

// Seed 2026 makes the random record bytes the same on every run; the three fields are then
// overwritten with fixed values in range.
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

// regions[0] followed by regions[1] form the names-and-money block, and regions[2] holds the
// records. The block must fit in the 0x100 bytes before the records table, because the records are
// copied after it and would overwrite its tail.
Bytes BuildTestRom(const RegionBytes& regions, bool sram) {
    Bytes rom(0x8000, 0);
    constexpr std::uint16_t kNamesTable = 0x8100;
    constexpr std::uint16_t kRecordsTable = 0x8200;
    Bytes names = regions[0];
    names.insert(names.end(), regions[1].begin(), regions[1].end());
    // In LoROM, bank 0 maps ROM offset 0 to $8000, so table $8100 lands at offset 0x100.
    std::copy(names.begin(), names.end(), rom.begin() + (kNamesTable - 0x8000));
    std::copy(regions[2].begin(), regions[2].end(), rom.begin() + (kRecordsTable - 0x8000));

    Bytes code{
        0x78,        // SEI
        0x18, 0xFB,  // CLC; XCE: native mode
        0xC2, 0x10,  // REP #$10: 16-bit X
        0xE2, 0x20,  // SEP #$20: 8-bit A
    };
    // Emits one copy loop that counts X up from 0 to count with 16-bit compares. count must be
    // nonzero: with 0, X passes 1 and wraps through all 65536 values before it matches.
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
        // BNE's offset is relative to the byte after its two-byte instruction. The first loop
        // starts at 10 and its body is 12 bytes, so size is 22 and back = 10 - 24 = -14 (0xF2).
        const auto back =
            static_cast<std::int8_t>(static_cast<int>(loop) - static_cast<int>(code.size() + 2));
        code.insert(code.end(), {0xD0, static_cast<std::uint8_t>(back)});  // BNE loop
    };
    // Bank $7E offset $2C00 is work-RAM address 0x2C00, which the tests read the names from.
    copyLoop(kNamesTable, 0x7E2C00, static_cast<std::uint16_t>(names.size()));
    // Bank $7F is the second 64 KiB of work RAM, so $7F:EDF2 is work-RAM address 0x1EDF2.
    copyLoop(kRecordsTable, 0x7FEDF2, static_cast<std::uint16_t>(regions[2].size()));
    code.insert(code.end(), {0x80, 0xFE});  // BRA *
    // The code goes at offset 0, which is $8000, where the reset vector below points.
    std::copy(code.begin(), code.end(), rom.begin());

    // Offset 0x7F00 is $FF00, the address the loop below writes into each vector.
    rom[0x7F00] = 0x40;  // RTI, for every vector but reset
    const char title[] = "TESSARIL LIVE TEST   ";
    // Only the 21 title characters are copied, not the terminator.
    std::copy(title, title + 21, rom.begin() + 0x7FC0);
    rom[0x7FD5] = 0x20;  // LoROM
    if (sram) {
        rom[0x7FD6] = 0x02;  // ROM, RAM and a battery
        rom[0x7FD8] = 0x03;  // 8 KiB of it
    }
    rom[0x7FD7] = 0x05;  // 32 KiB
    rom[0x7FD9] = 0x01;
    // Writes $FF00 little-endian into every vector from 0x7FE4 on; reset is set after this so that
    // it is not overwritten.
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
    // The low 16 bits of the byte sum are the checksum; 32 KiB of bytes sum to at most 0x7F8000,
    // so the 32-bit sum cannot overflow.
    const std::uint16_t checksum = static_cast<std::uint16_t>(sum);
    rom[0x7FDC] = static_cast<std::uint8_t>(~checksum & 0xFF);
    rom[0x7FDD] = static_cast<std::uint8_t>(~checksum >> 8);
    rom[0x7FDE] = static_cast<std::uint8_t>(checksum & 0xFF);
    rom[0x7FDF] = static_cast<std::uint8_t>(checksum >> 8);
    return rom;
}

// Looks under each folder of /usr/lib (QDir also lists "." and "..") for
// libretro/<name>_libretro.so and returns the first that exists in QDir's sorted order.
QString LibretroCore(const QString& name) {
    for (const QString& folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs)) {
        const QString core =
            QStringLiteral("/usr/lib/%1/libretro/%2_libretro.so").arg(folder, name);
        if (QFileInfo::exists(core)) {
            return core;
        }
    }
    return {};
}

// Binding port 0 lets the system pick a free port. The probe closes on return, which frees the
// port for RetroArch's config.
std::uint16_t FreeUdpPort() {
    QUdpSocket probe;
    probe.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return probe.localPort();
}

RawCommands::RawCommands(std::uint16_t port) : port_(port) {
    // An ephemeral source port; RetroArch's answers go back to it.
    socket_.bind(QHostAddress(QHostAddress::LocalHost), 0);
}

std::optional<std::string> RawCommands::Ask(const std::string& command, int timeoutMs) {
    // Drops late answers to earlier asks that timed out, so the datagram read below answers this
    // command.
    while (socket_.hasPendingDatagrams()) {
        socket_.receiveDatagram();
    }
    socket_.writeDatagram(QByteArray::fromStdString(command), QHostAddress(QHostAddress::LocalHost),
                          port_);
    // An answer already queued is taken without waiting; otherwise it waits up to timeoutMs for
    // one.
    if (!socket_.hasPendingDatagrams() && !socket_.waitForReadyRead(timeoutMs)) {
        return std::nullopt;
    }
    return socket_.receiveDatagram().data().toStdString();
}

void RawCommands::Tell(const std::string& command) {
    socket_.writeDatagram(QByteArray::fromStdString(command), QHostAddress(QHostAddress::LocalHost),
                          port_);
}

// Splits the range into reads of at most 512 bytes: Read(0, 0x500) asks at 0, 512 and 1024 for
// 512, 512 and 256 bytes. Any failed read records a test failure and returns nothing, not the
// bytes gathered so far.
Bytes RawCommands::Read(std::uint32_t address, std::uint32_t end) {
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
            ADD_FAILURE() << "the answer to a read at " << address
                          << " is not its bytes: " << *answer;
            return {};
        }
        bytes.insert(bytes.end(), read.bytes.begin(), read.bytes.end());
        address += count;
    }
    return bytes;
}

// The port is fixed here because Start writes it into the config.
RealRetroArch::RealRetroArch(const QDir& home) : home_(home), port_(FreeUdpPort()) {}

RealRetroArch::~RealRetroArch() {
    if (!running()) {
        return;
    }
    // QUIT goes through a fresh socket. If RetroArch is still up after 5 s it is killed and waited
    // on for up to 5 s more.
    RawCommands(port_).Tell("QUIT");
    if (!process_.waitForFinished(5000)) {
        process_.kill();  // by its process id
        process_.waitForFinished(5000);
    }
}

std::string RealRetroArch::Start(const QString& core, const QString& rom,
                                 const QString& moreConfig) {
    const QString retroarch = QStandardPaths::findExecutable(QStringLiteral("retroarch"));
    if (retroarch.isEmpty()) {
        return "RetroArch is not installed";
    }
    // mkpath also succeeds when the folder already exists.
    if (!home_.mkpath(QStringLiteral("config")) || !home_.mkpath(QStringLiteral("saves"))) {
        return "cannot make RetroArch's folders in " + home_.path().toStdString();
    }
    const QString config = home_.filePath(QStringLiteral("config/retroarch.cfg"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return "cannot write " + config.toStdString();
    }
    // %1 is the command port, and %2 is the one saves folder used for saves, states, system files
    // and screenshots. moreConfig is appended after these lines.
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
                   .arg(saves())
                   .toUtf8() +
               moreConfig.toUtf8());
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and XDG_CONFIG_HOME both point into home, so RetroArch looks for its files only there.
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    process_.setProcessEnvironment(environment);
    // Merging channels lets Report read stdout and stderr as one stream.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    StartOnItsOwnSessionBus(retroarch,
                            {QStringLiteral("--config"), config, QStringLiteral("-L"), core, rom});
    if (!process_.waitForStarted(10000)) {
        return "RetroArch did not start: " + process_.errorString().toStdString() + "\n" +
               CommandLine();
    }
    return {};
}

// Asks GET_STATUS with a 200 ms timeout about every 100 ms. ready runs only once the status says
// PLAYING, and the loop stops early if the process exits.
std::string RealRetroArch::WaitUntilPlaying(const std::function<bool(RawCommands&)>& ready) {
    RawCommands raw(port_);
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && running()) {
        const std::optional<std::string> status = raw.Ask("GET_STATUS", 200);
        if (status && status->starts_with("GET_STATUS PLAYING") && ready(raw)) {
            return {};
        }
        // Bounded by the deadline; an answer ends the wait at once.
        Pause(100);
    }
    std::string why = "RetroArch did not come up with the test ROM.\n";
    if (running()) {
        why +=
            "It is still running after 30 s but does not answer GET_STATUS with the ROM's "
            "party.\n";
    }
    return why + Report();
}

// RetroArch's GameMode client (libgamemode0, one of its recommended
// packages) asks for a D-Bus session bus at start; without one and without
// a display, libdbus aborts the process. A bus of its own, with no services
// to start, works the same with or without a desktop session: GameMode
// just reports that it is not there.
void RealRetroArch::StartOnItsOwnSessionBus(const QString& retroarch,
                                            const QStringList& arguments) {
    // Without dbus-run-session, RetroArch is started directly.
    const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    if (bus.isEmpty()) {
        program_ = retroarch;
        arguments_ = arguments;
    } else {
        const QString busConfig = home_.filePath(QStringLiteral("session-bus.conf"));
        QFile file(busConfig);
        if (!file.open(QIODevice::WriteOnly)) {
            // The failure is recorded, but RetroArch is still started.
            ADD_FAILURE() << "cannot write " << busConfig.toStdString();
        }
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
        // "--" ends dbus-run-session's own options, so RetroArch and its arguments follow
        // unchanged.
        arguments_ = QStringList{QStringLiteral("--config-file=") + busConfig, QStringLiteral("--"),
                                 retroarch} +
                     arguments;
    }
    process_.start(program_, arguments_);
}

std::string RealRetroArch::CommandLine() const {
    return "command: " + (QStringList{program_} + arguments_).join(QLatin1Char(' ')).toStdString();
}

std::string RealRetroArch::Report() {
    std::string report;
    if (!running()) {
        // The exit code is only read once the process has ended.
        const int code = process_.exitCode();
        if (process_.exitStatus() == QProcess::CrashExit) {
            // On Unix QProcess gives the signal's number as the exit code.
            report += "It was killed by signal " + std::to_string(code) + ".\n";
        } else if (code > 128 && program_.endsWith(QStringLiteral("dbus-run-session"))) {
            // dbus-run-session passes a signal on as 128 + its number.
            report += "It was killed by signal " + std::to_string(code - 128) + ".\n";
        } else {
            report += "It exited with status " + std::to_string(code) + ".\n";
        }
    }
    // readAll consumes the buffered output, so a later Report shows only output produced since
    // this one.
    const QStringList lines = QString::fromLocal8Bit(process_.readAll()).split(QLatin1Char('\n'));
    // Keeps the last 25 lines, or all of them when there are fewer.
    const qsizetype first = std::max<qsizetype>(0, lines.size() - 25);
    report += "Its last lines of output:\n";
    for (qsizetype i = first; i < lines.size(); ++i) {
        report += "  " + lines[i].toStdString() + "\n";
    }
    return report + CommandLine();
}

}  // namespace tessaril::e2e
