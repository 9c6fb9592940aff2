// RetroArch's network commands as text, the answers read as hostile input,
// and the decisions of a live save (what to write, what the game changed
// under the player). Pure functions, no sockets: everything here is tested
// and fuzzed alone.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/game_problem.h"
#include "state/state_image.h"

namespace tessaril::live {

// RetroArch reads one command into a buffer of about 2 KiB and silently drops
// the rest: a write of 512 bytes is 20 + 3 * 512 characters, well inside it.
inline constexpr std::size_t kMaxWriteChunk = 512;
// Reads are cut too, so that no answer grows past a few KiB.
inline constexpr std::size_t kMaxReadChunk = 768;

std::string ReadCommand(std::uint32_t address, std::size_t count);
std::string WriteCommand(std::uint32_t address, std::span<const std::uint8_t> bytes);

// An answer as understood, or why it was not understood.
struct ReadAnswer {
    enum class Outcome { Bytes, Refused, Malformed };
    Outcome outcome = Outcome::Malformed;
    std::vector<std::uint8_t> bytes;  // Bytes only
    std::string refusal;              // Refused: RetroArch's words, if any
    AnswerFault fault;                // Malformed: what is wrong with it
};

// "READ_CORE_RAM <hex address> <hex byte>..." with exactly count bytes, or
// RetroArch's refusal "READ_CORE_RAM <hex address> -1 [reason]".
ReadAnswer ParseReadAnswer(std::string_view answer, std::uint32_t address, std::size_t count);

// A refusal RetroArch may send for a write (it answers nothing when the
// write is done): "WRITE_CORE_RAM <hex address> -1 [reason]". The reason, or
// nullopt when the datagram is not such a refusal.
std::optional<std::string> ParseWriteRefusal(std::string_view answer);

struct Status {
    enum class State { Playing, Paused, Contentless };
    State state = State::Contentless;
    std::string system;   // the core's system id, or its name when RetroArch knows no id
    std::string content;  // the content's name, without folder and extension
    std::string crc32;    // the content's checksum as lowercase hex, empty when not given
};

// "GET_STATUS PLAYING|PAUSED <system>,<content>,crc32=<hex>" or
// "GET_STATUS CONTENTLESS". nullopt (and what is wrong in fault) otherwise.
std::optional<Status> ParseStatusAnswer(std::string_view answer, AnswerFault& fault);

// "1.14.0": digits and points only.
std::optional<std::string> ParseVersionAnswer(std::string_view answer);

// Whether a datagram from RetroArch is the answer to command, or a stale one:
// an answer to an earlier command (another verb, a read of another address,
// a version) that came late. Anything else is taken as the answer, so that
// its parser tells what is wrong with it. A write refusal is neither: it is
// looked for in every datagram (ParseWriteRefusal).
enum class AnswerFit { Answers, Stale };
AnswerFit FitOf(std::string_view command, std::string_view answer);

// Whether a system reported by GET_STATUS is the SNES, whose work RAM the
// cores put at address 0.
bool IsSnesSystem(std::string_view system);

// The regions' bytes and their conversions are the state image's.
using tessaril::EmptyRegions;
using tessaril::ImageFromRegions;
using tessaril::MoneyFromText;
using tessaril::RegionBytes;
using tessaril::RegionsFromImage;

// Bytes written together, at consecutive work-RAM addresses.
struct ByteRun {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const ByteRun&, const ByteRun&) = default;
};

// The runs of bytes where wanted differs from base (what the game held when
// it was last read): exactly the player's edits.
std::vector<ByteRun> ChangedRuns(const RegionBytes& base, const RegionBytes& wanted);

// The values saves sent to work-RAM addresses without learning whether the
// game kept them: the game holding one of them later is the editor's doing,
// not a change of the game's own. Only addresses inside the regions are
// kept, so it never holds more than one entry per byte of them.
class SentValues {
public:
    void Add(const std::vector<ByteRun>& runs);
    bool Holds(std::uint32_t address, std::uint8_t value) const;
    bool Empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    std::map<std::uint32_t, std::bitset<256>> values_;
};

// The addresses where writing wanted over now would write over a change the
// game made itself since base was read: wanted differs from now there, and
// now differs from base and from every value in sent. wanted is what the
// game holds now with the player's edited fields laid over it, so a field
// typed back to its value at base still counts.
std::vector<std::uint32_t> Conflicts(const RegionBytes& base, const RegionBytes& now,
                                     const RegionBytes& wanted, const SentValues& sent = {});

// The runs cut into pieces of at most maxChunk bytes, in address order.
std::vector<ByteRun> Chunked(const std::vector<ByteRun>& runs,
                             std::size_t maxChunk = kMaxWriteChunk);

// The first address where actual does not hold what was written, if any.
std::optional<std::uint32_t> FirstMismatch(const std::vector<ByteRun>& written,
                                           const RegionBytes& actual);

}  // namespace tessaril::live
