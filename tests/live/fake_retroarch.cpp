/*
 * Stands in for RetroArch's UDP network command interface on a localhost port for live tests. A
 * worker thread owns the socket and answers VERSION, GET_STATUS, PAUSE_TOGGLE, READ_CORE_RAM and
 * WRITE_CORE_RAM against an in-memory RAM buffer, logging every command it receives. The test
 * thread changes state, installs hooks and waits on that log through methods that share one mutex
 * and condition variable with the worker. Hooks can rewrite replies, send extra datagrams ahead of
 * a reply, change RAM before a read, or hold one command until release is called.
 */
#include "fake_retroarch.h"

#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tessaril::testing {
namespace {

// Size of the emulated RAM. A read starting at or past it answers -1; bytes a read asks for past
// it come back as zero, and a write stops at the end.
constexpr std::size_t kWramSize = 0x20000;
// Only bounds a test whose awaited event never comes.
constexpr std::chrono::seconds kEventBound{60};

// Formats one byte as a space and two upper-case hex digits, the form each byte takes in a
// READ_CORE_RAM reply; the four chars hold those three plus the terminator.
std::string HexByte(std::uint8_t byte) {
    char text[4];
    std::snprintf(text, sizeof text, " %.2X", byte);
    return text;
}

}  // namespace

// Blocks until the worker has bound its socket, so port_ is set when the constructor returns. The
// promise lives on this stack frame, which stays alive until port.get() returns, and run uses it
// only once before that.
FakeRetroArch::FakeRetroArch() : wram_(kWramSize, 0) {
    std::promise<std::uint16_t> ready;
    std::future<std::uint16_t> port = ready.get_future();
    thread_ = std::thread([this, &ready] { run(&ready); });
    port_ = port.get();
}

// Setting stop_ under the lock and notifying wakes a worker held in holdIfAsked; otherwise the
// worker notices stop_ within one 20 ms wait, and join returns after that.
FakeRetroArch::~FakeRetroArch() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FakeRetroArch::run(std::promise<std::uint16_t>* ready) {
    QUdpSocket socket;
    // Port 0 lets the system pick a free port, which is reported back through the promise.
    socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
    ready->set_value(socket.localPort());
    while (!stop_) {
        // Waits at most 20 ms, so the loop rechecks stop_ even when no datagram arrives.
        if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(20)) {
            continue;
        }
        while (socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket.receiveDatagram();
            // RetroArch reads a command into a buffer of this size and drops the rest.
            const std::string command =
                datagram.data().left(static_cast<qsizetype>(kCommandBuffer)).toStdString();
            // Holding happens before answer, so a held command is neither logged nor answered
            // until release.
            holdIfAsked(command);
            for (const std::string& reply : answer(command)) {
                socket.writeDatagram(QByteArray::fromStdString(reply), datagram.senderAddress(),
                                     datagram.senderPort());
            }
        }
    }
}

// Holds at most one command per holdNext call: the predicate is cleared on its first match. The
// worker then blocks until release or shutdown while the test reads held_.
void FakeRetroArch::holdIfAsked(const std::string& command) {
    std::unique_lock lock(mutex_);
    if (!holdWhich_ || !holdWhich_(command)) {
        return;
    }
    holdWhich_ = nullptr;
    held_ = command;
    released_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return released_ || stop_; });
}

std::vector<std::string> FakeRetroArch::answer(const std::string& received) {
    std::lock_guard lock(mutex_);
    // The raw text is logged before any trimming, and even when silent, so waitForCommands also
    // sees commands that get no reply.
    commands_.push_back(received);
    changed_.notify_all();
    if (silent_) {
        return {};
    }
    std::string command = received;
    // Trailing newlines and spaces are cut, so the verb and arguments parse and the filter sees
    // the bare command.
    while (!command.empty() && (command.back() == '\n' || command.back() == ' ')) {
        command.pop_back();
    }
    std::istringstream words(command);
    std::string verb;
    words >> verb;

    std::string reply;
    if (verb == "VERSION") {
        reply = "1.14.0\n";
    } else if (verb == "GET_STATUS") {
        switch (state_) {
            case State::Contentless:
                reply = "GET_STATUS CONTENTLESS\n";
                break;
            case State::Playing:
            case State::Paused:
                reply = std::string("GET_STATUS ") +
                        (state_ == State::Playing ? "PLAYING " : "PAUSED ") + system_ + "," +
                        content_ + ",crc32=" + crc32_ + "\n";
                break;
        }
    } else if (verb == "PAUSE_TOGGLE") {
        if (state_ != State::Contentless) {
            state_ = state_ == State::Playing ? State::Paused : State::Playing;
        }
    } else if (verb == "READ_CORE_RAM") {
        std::string addressText;
        std::size_t count = 0;
        // The address is hex and the count decimal; a command missing either gets no reply.
        if (words >> addressText >> count) {
            const std::size_t address = std::strtoul(addressText.c_str(), nullptr, 16);
            if (beforeRead_) {
                // The hook gets the RAM and how many reads came before this one, counted from the
                // last setBeforeRead.
                beforeRead_(wram_, reads_);
            }
            ++reads_;
            char head[40];
            // The reply echoes the address in lower-case hex without padding, whatever form it was
            // sent in.
            std::snprintf(head, sizeof head, "READ_CORE_RAM %zx", address);
            reply = head;
            if (address >= kWramSize) {
                reply += " -1";
            } else {
                for (std::size_t i = 0; i < count; ++i) {
                    reply += HexByte(address + i < kWramSize ? wram_[address + i] : 0);
                }
            }
            reply += "\n";
        }
    } else if (verb == "WRITE_CORE_RAM") {
        std::string addressText;
        if (words >> addressText) {
            std::size_t address = std::strtoul(addressText.c_str(), nullptr, 16);
            // In hardcore mode no byte is written and an error reply is sent; a successful write
            // sends no reply.
            if (hardcore_) {
                reply = "WRITE_CORE_RAM " + addressText + " -1 hardcore mode active\n";
            } else {
                std::string byte;
                while (words >> byte && address < kWramSize) {
                    wram_[address++] =
                        static_cast<std::uint8_t>(std::strtoul(byte.c_str(), nullptr, 16));
                }
            }
        }
    }
    // The filter may rewrite the reply, or empty it, which suppresses it.
    if (filter_) {
        reply = filter_(command, reply);
    }
    std::vector<std::string> datagrams;
    // Stale datagrams go out before the reply, and they are sent even when there is no reply.
    if (staleBefore_) {
        datagrams = staleBefore_(command);
    }
    if (!reply.empty()) {
        datagrams.push_back(reply);
    }
    return datagrams;
}

void FakeRetroArch::setState(State state) {
    std::lock_guard lock(mutex_);
    state_ = state;
}

FakeRetroArch::State FakeRetroArch::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void FakeRetroArch::setSystem(const std::string& system) {
    std::lock_guard lock(mutex_);
    system_ = system;
}

void FakeRetroArch::setContent(const std::string& content) {
    std::lock_guard lock(mutex_);
    content_ = content;
}

void FakeRetroArch::setCrc32(const std::string& crc32) {
    std::lock_guard lock(mutex_);
    crc32_ = crc32;
}

void FakeRetroArch::setSilent(bool silent) {
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

void FakeRetroArch::setHardcore(bool hardcore) {
    std::lock_guard lock(mutex_);
    hardcore_ = hardcore;
}

void FakeRetroArch::setAnswerFilter(
    std::function<std::string(const std::string&, const std::string&)> filter) {
    std::lock_guard lock(mutex_);
    filter_ = std::move(filter);
}

void FakeRetroArch::setBeforeRead(std::function<void(std::vector<std::uint8_t>&, int)> hook) {
    std::lock_guard lock(mutex_);
    beforeRead_ = std::move(hook);
    // Resets the read count, so the hook's second argument starts at 0.
    reads_ = 0;
}

void FakeRetroArch::setStaleBefore(
    std::function<std::vector<std::string>(const std::string&)> stale) {
    std::lock_guard lock(mutex_);
    staleBefore_ = std::move(stale);
}

void FakeRetroArch::holdNext(std::function<bool(const std::string&)> which) {
    std::lock_guard lock(mutex_);
    holdWhich_ = std::move(which);
    // Clears any earlier held command, so waitUntilHeld waits for a new one.
    held_.reset();
}

std::optional<std::string> FakeRetroArch::waitUntilHeld() {
    std::unique_lock lock(mutex_);
    // Returns empty if no command was held within kEventBound.
    changed_.wait_for(lock, kEventBound, [this] { return held_.has_value(); });
    return held_;
}

void FakeRetroArch::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

bool FakeRetroArch::waitForCommands(
    const std::function<bool(const std::vector<std::string>&)>& done) {
    std::unique_lock lock(mutex_);
    // The predicate runs under the lock on each notification, which answer sends for every
    // command. A false result means it never held within kEventBound.
    return changed_.wait_for(lock, kEventBound, [&] { return done(commands_); });
}

std::vector<std::uint8_t> FakeRetroArch::wram() const {
    std::lock_guard lock(mutex_);
    return wram_;
}

// The caller must keep address plus the byte count within the RAM buffer.
void FakeRetroArch::setWram(std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
    std::lock_guard lock(mutex_);
    std::copy(bytes.begin(), bytes.end(), wram_.begin() + address);
}

std::vector<std::string> FakeRetroArch::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

std::vector<std::uint32_t> ChangedOffsets(const std::vector<std::uint8_t>& before,
                                          const std::vector<std::uint8_t>& after) {
    std::vector<std::uint32_t> changed;
    // Only the shared prefix is compared; extra bytes in the longer vector are not reported.
    for (std::uint32_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i] != after[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

}  // namespace tessaril::testing
