// A stand-in for RetroArch's network commands, for tests: a UDP responder on
// 127.0.0.1 (a free port) on a thread of its own, so that the editor's
// blocking waits get their answers. It speaks GET_STATUS, VERSION,
// PAUSE_TOGGLE, READ_CORE_RAM and WRITE_CORE_RAM over 128 KiB of work RAM,
// cuts every command at RetroArch's 2 KiB buffer, and can be told to stay
// silent, refuse writes as hardcore mode does, answer something else, send
// stale answers first, or hold a command until the test lets it go. Like
// RetroArch, it takes one command at a time, in the order they came.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tessaril::testing {

class FakeRetroArch {
public:
    enum class State { Playing, Paused, Contentless };

    FakeRetroArch();
    ~FakeRetroArch();
    FakeRetroArch(const FakeRetroArch&) = delete;
    FakeRetroArch& operator=(const FakeRetroArch&) = delete;

    std::uint16_t port() const { return port_; }

    void setState(State state);
    State state() const;
    void setSystem(const std::string& system);
    void setContent(const std::string& content);
    // The checksum GET_STATUS gives: another ROM of the same file name.
    void setCrc32(const std::string& crc32);
    void setSilent(bool silent);
    void setHardcore(bool hardcore);
    // Sees each command (as cut) and the answer RetroArch would give (empty
    // for none); returns what is sent instead (empty: nothing).
    void setAnswerFilter(std::function<std::string(const std::string&, const std::string&)> filter);
    // Runs before each READ_CORE_RAM is answered, with the number of reads so
    // far: the game moving on between two reads.
    void setBeforeRead(std::function<void(std::vector<std::uint8_t>& wram, int readIndex)> hook);
    // Sees each command (as cut) and returns datagrams sent just before its
    // answer: answers to earlier commands that come late, in bulk.
    void setStaleBefore(std::function<std::vector<std::string>(const std::string&)> stale);

    // Holds the next command that which accepts (it sees each one as cut)
    // until release(): neither taken nor answered, and no later command
    // either, so a test acts while the editor waits for it. The hooks above
    // and which run on the fake's thread and must not call the fake.
    void holdNext(std::function<bool(const std::string&)> which);
    // Waits until the held command has come and returns it; nullopt when
    // none came in a minute, which only bounds a failing test.
    std::optional<std::string> waitUntilHeld();
    // Lets the held command be taken and answered as it comes now.
    void release();
    // Waits until done holds for the commands taken so far; false when it
    // did not in a minute.
    bool waitForCommands(const std::function<bool(const std::vector<std::string>&)>& done);

    std::vector<std::uint8_t> wram() const;
    void setWram(std::uint32_t address, const std::vector<std::uint8_t>& bytes);
    // Every command received, as cut to the buffer.
    std::vector<std::string> commands() const;

    static constexpr std::size_t kCommandBuffer = 2047;

private:
    void run(std::promise<std::uint16_t>* ready);
    void holdIfAsked(const std::string& command);
    // The datagrams sent for a command, in order; none for a silent one.
    std::vector<std::string> answer(const std::string& command);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::uint8_t> wram_;
    State state_ = State::Playing;
    std::string system_ = "super_nes";
    std::string content_ = "Tessaril (Europe)";
    std::string crc32_ = "4ad1ce55";
    bool silent_ = false;
    bool hardcore_ = false;
    int reads_ = 0;
    std::function<std::string(const std::string&, const std::string&)> filter_;
    std::function<void(std::vector<std::uint8_t>&, int)> beforeRead_;
    std::function<std::vector<std::string>(const std::string&)> staleBefore_;
    std::function<bool(const std::string&)> holdWhich_;
    std::optional<std::string> held_;
    bool released_ = false;
    std::vector<std::string> commands_;

    std::atomic<bool> stop_{false};
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// The work-RAM offsets whose bytes differ between two reads of it.
std::vector<std::uint32_t> ChangedOffsets(const std::vector<std::uint8_t>& before,
                                          const std::vector<std::uint8_t>& after);

}  // namespace tessaril::testing
