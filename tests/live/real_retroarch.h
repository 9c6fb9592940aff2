// What the end-to-end tests with the real RetroArch share: the homebrew ROM
// that puts a known party into work RAM, RetroArch started headless with a
// config and a home of its own, and raw network commands, sent with a small
// UDP client of the tests' own rather than through the editor's live link.
#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUdpSocket>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/state_image.h"

namespace tessaril::e2e {

using Bytes = std::vector<std::uint8_t>;

// The party the ROM writes: random record bytes with the shown fields in
// range, three names (one short, padded with zeros) and some money.
StateImage KnownParty();
inline constexpr std::uint32_t kKnownMoney = 1234;

// A 32 KiB LoROM: 65816 code at $8000 that copies the names and money (39
// bytes) to $7E:2C00 and the three records (2304 bytes) to $7F:EDF2 from
// tables in the ROM, then loops with interrupts off, so that the work RAM
// stays as it is; a valid header and checksum. With sram, the header
// declares 8 KiB of battery-backed SRAM.
Bytes BuildTestRom(const RegionBytes& regions, bool sram = false);

// The libretro core of this name ("bsnes_mercury_accuracy") where Debian
// installs cores, or empty when it is not installed.
QString LibretroCore(const QString& name);

std::uint16_t FreeUdpPort();

// Raw commands, for what a test checks independently of the live client.
class RawCommands {
public:
    explicit RawCommands(std::uint16_t port);

    // The answer, or nullopt when none came within timeoutMs. The default
    // only bounds a failure: a RetroArch running a heavy core beside other
    // work (a sanitizer build, say) may take seconds to answer.
    std::optional<std::string> Ask(const std::string& command, int timeoutMs = 10000);
    // A command that RetroArch answers nothing to.
    void Tell(const std::string& command);
    // Work RAM from address to end, in reads of RetroArch's comfortable size
    // (a failed read is a test failure, and gives fewer bytes).
    Bytes Read(std::uint32_t address, std::uint32_t end);

private:
    QUdpSocket socket_;
    std::uint16_t port_;
};

// RetroArch, headless, with its config, saves and states in home (its HOME
// too, so nothing of the user's RetroArch is read or written), on a D-Bus
// session bus of its own. Told to quit, else killed, when it goes.
class RealRetroArch {
public:
    explicit RealRetroArch(const QDir& home);
    RealRetroArch(const RealRetroArch&) = delete;
    RealRetroArch& operator=(const RealRetroArch&) = delete;
    ~RealRetroArch();

    // Starts RetroArch with core on rom; moreConfig is added to the config
    // (lines of retroarch.cfg). Empty when it started, else why not.
    std::string Start(const QString& core, const QString& rom, const QString& moreConfig = {});

    // Waits until RetroArch answers that it plays and ready() holds of the
    // running game (30 s at most, a bound on failure only). Empty when it
    // does, else what a failed start-up needs to be understood.
    std::string WaitUntilPlaying(const std::function<bool(RawCommands&)>& ready);

    std::uint16_t port() const { return port_; }
    // Where its saves and states go.
    QString saves() const { return home_.filePath(QStringLiteral("saves")); }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Returns when RetroArch ends or after ms, whichever comes first: the
    // pause between two looks at something RetroArch is to do.
    void Pause(int ms) { process_.waitForFinished(ms); }
    // How it ended (if it did), its last lines of output and its command.
    std::string Report();

private:
    void StartOnItsOwnSessionBus(const QString& retroarch, const QStringList& arguments);
    std::string CommandLine() const;

    QDir home_;
    std::uint16_t port_ = 0;
    QProcess process_;
    QString program_;
    QStringList arguments_;
};

}  // namespace tessaril::e2e
