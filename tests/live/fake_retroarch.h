// A stand-in for RetroArch's network commands, for tests: a UDP responder on
// 127.0.0.1 (a free port) on a thread of its own, so that the editor's
// blocking waits get their answers. It speaks GET_STATUS, VERSION,
// PAUSE_TOGGLE, READ_CORE_RAM and WRITE_CORE_RAM over 128 KiB of work RAM,
// cuts every command at RetroArch's 2 KiB buffer, and can be told to stay
// silent, refuse writes as hardcore mode does, or answer something else.
#pragma once

#include <atomic>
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

    std::vector<std::uint8_t> wram() const;
    void setWram(std::uint32_t address, const std::vector<std::uint8_t>& bytes);
    // Every command received, as cut to the buffer.
    std::vector<std::string> commands() const;

    static constexpr std::size_t kCommandBuffer = 2047;

private:
    void run(std::promise<std::uint16_t>* ready);
    std::string answer(const std::string& command);

    mutable std::mutex mutex_;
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
    std::vector<std::string> commands_;

    std::atomic<bool> stop_{false};
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// The work-RAM offsets whose bytes differ between two reads of it.
std::vector<std::uint32_t> ChangedOffsets(const std::vector<std::uint8_t>& before,
                                          const std::vector<std::uint8_t>& after);

}  // namespace tessaril::testing
