/*
 * Builds RetroArch's core-memory commands and checks each answer line before any of its content is
 * used. ReadCommand and WriteCommand build the command text. FitOf tells whether a line answers
 * the command in flight or is left over from an earlier one. The Parse functions turn a fitting
 * line into bytes, a refusal, a status or a version, or else into an AnswerFault with a printable
 * excerpt. The snapshot functions compare per-region byte copies by work-RAM address: ChangedRuns
 * finds what to write, Chunked splits it, Conflicts flags bytes the game changed meanwhile, and
 * FirstMismatch checks a read-back. SentValues remembers written values so that a read-back of
 * them is not taken for the game's change.
 */
#include "live/live_protocol.h"

#include <algorithm>
#include <cstring>

#include "convert/number_text.h"

namespace tessaril::live {
namespace {

// Indexed by a nibble 0..15 to give the upper-case digits of each written byte.
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::string_view kRead = "READ_CORE_RAM";
constexpr std::string_view kWrite = "WRITE_CORE_RAM";
constexpr std::string_view kStatus = "GET_STATUS";
// Longer names than this are cut for the status bar; nothing real comes close.
constexpr std::size_t kMaxShownText = 200;

// A hex number of one to eight digits, nothing else.
std::optional<std::uint32_t> HexNumber(std::string_view text) {
    // Eight hex digits are exactly 32 bits, so the shift cannot lose bits; an empty text, a prefix
    // such as "&H" or a sign gives nullopt.
    if (text.empty() || text.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// A fault about a hostile text, with its start made safe to show.
AnswerFault FaultIn(AnswerFault::Kind kind, std::string_view text) {
    constexpr std::size_t kShown = 40;
    AnswerFault fault;
    fault.kind = kind;
    // Only the first 40 characters are copied, and any byte outside printable ASCII becomes '?';
    // cut records whether more followed.
    for (const char c : text.substr(0, kShown)) {
        fault.excerpt += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    fault.cut = text.size() > kShown;
    return fault;
}

AnswerFault Fault(AnswerFault::Kind kind, std::uint64_t found = 0, std::uint64_t wanted = 0) {
    AnswerFault fault;
    fault.kind = kind;
    fault.found = found;
    fault.wanted = wanted;
    return fault;
}

// One answer is one line; RetroArch ends it with a line feed.
std::string_view WithoutLineEnd(std::string_view answer) {
    if (!answer.empty() && answer.back() == '\n') {
        answer.remove_suffix(1);
    }
    return answer;
}

// The next space-separated word of text, consumed from its front.
std::string_view NextWord(std::string_view& text) {
    // Without a space the whole text is the word and text becomes empty; two spaces in a row yield
    // an empty word, so "A  B" gives "A", then "", then "B".
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return word;
}

// Control characters cut out, long text shortened: what reaches the window.
std::string Printable(std::string_view text) {
    std::string out;
    // The text is cut to 200 characters before filtering, so the result can be shorter; bytes from
    // 0x80 up are kept, and only control characters below 0x20 and DEL are dropped.
    for (const char c : text.substr(0, kMaxShownText)) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            out += c;
        }
    }
    return out;
}

ReadAnswer Malformed(AnswerFault fault) {
    ReadAnswer answer;
    answer.fault = std::move(fault);
    return answer;
}

// Each byte of the regions with its work-RAM address, in address order.
template <typename Visit>
void ForEachByte(Visit visit) {
    for (std::size_t r = 0; r < kRegions.size(); ++r) {
        for (std::uint32_t i = 0; i < kRegions[r].size; ++i) {
            // Addresses ascend over the whole walk because RegionsAscend is checked at compile
            // time below; ChangedRuns relies on this to extend only its last run.
            visit(r, i, kRegions[r].wramOffset + i);
        }
    }
}

bool InRegions(std::uint32_t address) {
    return std::any_of(kRegions.begin(), kRegions.end(), [&](const RegionLayout& layout) {
        // Subtracting after the >= test avoids computing wramOffset + size, which could wrap near
        // the top of the 32-bit range.
        return address >= layout.wramOffset && address - layout.wramOffset < layout.size;
    });
}

constexpr bool RegionsAscend() {
    for (std::size_t r = 1; r < kRegions.size(); ++r) {
        // Each region must start at or after the end of the one before, so regions neither overlap
        // nor come out of order; touching regions are allowed.
        if (kRegions[r].wramOffset < kRegions[r - 1].wramOffset + kRegions[r - 1].size) {
            return false;
        }
    }
    return true;
}
static_assert(RegionsAscend(), "runs are built in address order");

}  // namespace

std::string ReadCommand(std::uint32_t address, std::size_t count) {
    // The address is written in upper-case hex without leading zeros and the count in decimal:
    // address 0x1F00 and count 16 give "READ_CORE_RAM 1F00 16".
    return std::string(kRead) + ' ' + HexText(address) + ' ' + std::to_string(count);
}

std::string WriteCommand(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    std::string command = std::string(kWrite) + ' ' + HexText(address);
    command.reserve(command.size() + 3 * bytes.size());
    // Each byte becomes a space and exactly two hex digits, so bytes 0x0A and 0xFF add " 0A FF";
    // the reserve above counts these three characters per byte.
    for (const std::uint8_t byte : bytes) {
        command += ' ';
        command += kHexDigits[byte >> 4];
        command += kHexDigits[byte & 0xF];
    }
    return command;
}

ReadAnswer ParseReadAnswer(std::string_view answer, std::uint32_t address, std::size_t count) {
    std::string_view rest = WithoutLineEnd(answer);
    // A line with another verb, a missing address or an address other than the one asked becomes a
    // fault that records what was seen, and no bytes are returned.
    if (NextWord(rest) != kRead) {
        return Malformed(FaultIn(AnswerFault::Kind::NotARead, answer));
    }
    const std::optional<std::uint32_t> echoed = HexNumber(NextWord(rest));
    if (!echoed) {
        return Malformed(FaultIn(AnswerFault::Kind::NoAddress, answer));
    }
    if (*echoed != address) {
        return Malformed(Fault(AnswerFault::Kind::OtherAddress, *echoed, address));
    }
    // A refusal is "-1" alone or "-1 " followed by a message; substr from min(3, size) gives an
    // empty message for the first and the text after the space for the second.
    if (rest == "-1" || rest.starts_with("-1 ")) {
        ReadAnswer refused;
        refused.outcome = ReadAnswer::Outcome::Refused;
        refused.refusal = Printable(rest.substr(std::min<std::size_t>(3, rest.size())));
        return refused;
    }

    ReadAnswer read;
    read.bytes.reserve(count);
    std::size_t found = 0;
    // Every word must be exactly two hex digits, so a doubled space (an empty word) or a
    // three-digit word is a fault. Words beyond count are still checked and counted, so the fault
    // can report how many arrived.
    while (!rest.empty()) {
        const std::string_view word = NextWord(rest);
        if (word.size() != 2 || HexDigitValue(word[0]) < 0 || HexDigitValue(word[1]) < 0) {
            return Malformed(FaultIn(AnswerFault::Kind::NotAHexByte, word));
        }
        if (++found > count) {
            continue;  // counted for the fault, not kept
        }
        read.bytes.push_back(
            static_cast<std::uint8_t>(HexDigitValue(word[0]) * 16 + HexDigitValue(word[1])));
    }
    // Example: asked for 3 bytes, the words "01 02" give found 2 and a ByteCount fault of 2
    // against 3. With count 0, an answer ending after the address is a valid empty read.
    if (found != count) {
        return Malformed(Fault(AnswerFault::Kind::ByteCount, found, count));
    }
    read.outcome = ReadAnswer::Outcome::Bytes;
    return read;
}

std::optional<std::string> ParseWriteRefusal(std::string_view answer) {
    std::string_view rest = WithoutLineEnd(answer);
    if (NextWord(rest) != kWrite) {
        return std::nullopt;
    }
    // The address is optional: some versions send only the error.
    if (rest != "-1" && !rest.starts_with("-1 ")) {
        // The echoed address is skipped only when the rest does not already begin with the error,
        // so both forms reach the check below.
        NextWord(rest);
    }
    // A success answer returns nullopt, as does any other verb; only a refusal returns text, which
    // may be empty.
    if (rest != "-1" && !rest.starts_with("-1 ")) {
        return std::nullopt;
    }
    return Printable(rest.substr(std::min<std::size_t>(3, rest.size())));
}

std::optional<Status> ParseStatusAnswer(std::string_view answer, AnswerFault& fault) {
    std::string_view rest = WithoutLineEnd(answer);
    if (NextWord(rest) != kStatus) {
        fault = FaultIn(AnswerFault::Kind::NotAStatus, answer);
        return std::nullopt;
    }
    const std::string_view state = NextWord(rest);
    Status status;
    // CONTENTLESS returns a Status left at its defaults, with no system, content or checksum read.
    if (state == "CONTENTLESS") {
        return status;
    }
    if (state == "PLAYING") {
        status.state = Status::State::Playing;
    } else if (state == "PAUSED") {
        status.state = Status::State::Paused;
    } else {
        fault = FaultIn(AnswerFault::Kind::UnknownState, state);
        return std::nullopt;
    }
    // <system>,<content>,crc32=<hex>; the content's name may hold commas.
    const std::size_t systemEnd = rest.find(',');
    // With no comma at all, systemEnd is npos and system stays empty, so the NoSystem fault
    // returns before rest.substr(systemEnd + 1) is reached.
    if (systemEnd != std::string_view::npos) {
        status.system = Printable(rest.substr(0, systemEnd));
    }
    if (status.system.empty()) {
        fault = FaultIn(AnswerFault::Kind::NoSystem, answer);
        return std::nullopt;
    }
    std::string_view content = rest.substr(systemEnd + 1);
    // rfind takes the last ",crc32=", so commas, and even that text itself, inside the content
    // name stay part of the name.
    const std::size_t crc = content.rfind(",crc32=");
    if (crc != std::string_view::npos) {
        // The checksum tells two games of the same file name apart; only
        // hex digits count, so the text compared is always RetroArch's own.
        const std::string_view digits = content.substr(crc + 7);
        // Digits that are empty, longer than eight or not all hex leave crc32 empty, but the
        // suffix is still cut off the name; accepted digits are stored lower-case.
        if (!digits.empty() && digits.size() <= 8 &&
            std::all_of(digits.begin(), digits.end(),
                        [](char c) { return HexDigitValue(c) >= 0; })) {
            for (const char c : digits) {
                status.crc32 += (c >= 'A' && c <= 'F') ? static_cast<char>(c + 32) : c;
            }
        }
        content = content.substr(0, crc);
    }
    status.content = Printable(content);
    return status;
}

std::optional<std::string> ParseVersionAnswer(std::string_view answer) {
    const std::string_view version = WithoutLineEnd(answer);
    // Accepts 1..20 characters of digits and points that start with a digit: "1.2.3" passes, while
    // "v1.2" and "" do not.
    if (version.empty() || version.size() > 20 || version.front() < '0' || version.front() > '9') {
        return std::nullopt;
    }
    for (const char c : version) {
        if (!(c == '.' || (c >= '0' && c <= '9'))) {
            return std::nullopt;
        }
    }
    return std::string(version);
}

AnswerFit FitOf(std::string_view command, std::string_view answer) {
    std::string_view commandRest = command;
    const std::string_view verb = NextWord(commandRest);
    std::string_view rest = WithoutLineEnd(answer);
    const std::string_view echo = NextWord(rest);
    // An answer that names one of the three verbs must name the command's own verb; otherwise it
    // belongs to something sent earlier and is Stale.
    if (echo == kRead || echo == kWrite || echo == kStatus) {
        if (echo != verb) {
            return AnswerFit::Stale;
        }
        if (verb == kRead) {
            // A read of another address; an address that is no number is
            // this answer's fault, and its parser says so.
            const std::optional<std::uint32_t> asked = HexNumber(NextWord(commandRest));
            const std::optional<std::uint32_t> echoed = HexNumber(NextWord(rest));
            // The answer is Stale only when both addresses parse and differ: command
            // "READ_CORE_RAM 10 4" against answer "READ_CORE_RAM 20 ..." is Stale.
            if (asked && echoed && *asked != *echoed) {
                return AnswerFit::Stale;
            }
        }
        return AnswerFit::Answers;
    }
    // VERSION's answer echoes nothing: it is the version alone.
    if (verb != "VERSION" && ParseVersionAnswer(answer)) {
        return AnswerFit::Stale;
    }
    // Any other line, including one no parser recognises, counts as Answers so that its parser
    // reports the fault.
    return AnswerFit::Answers;
}

bool IsSnesSystem(std::string_view system) {
    // RetroArch reports the core's system id when it has the core's info
    // file, else the core's own name; both forms of the SNES cores whose
    // work RAM sits at address 0.
    constexpr std::string_view kSnes[] = {"super_nes", "bsnes", "snes9x"};
    // Only ASCII letters are lower-cased and the match is by prefix, so "Snes9x" and any longer
    // name starting with a listed id match; "snes" elsewhere in a name does not count.
    std::string lower(system);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; });
    return std::any_of(std::begin(kSnes), std::end(kSnes),
                       [&](std::string_view known) { return lower.starts_with(known); });
}

std::vector<ByteRun> ChangedRuns(const RegionBytes& base, const RegionBytes& wanted) {
    std::vector<ByteRun> runs;
    // When HasRegionSizes rejects either snapshot, no runs are returned and nothing is written.
    if (!HasRegionSizes(base) || !HasRegionSizes(wanted)) {
        return runs;
    }
    ForEachByte([&](std::size_t r, std::uint32_t i, std::uint32_t address) {
        if (base[r][i] == wanted[r][i]) {
            return;
        }
        // A changed byte extends the last run only when its address directly follows that run's
        // end. Changes at 0x100, 0x101 and 0x103 give a two-byte run at 0x100 and a one-byte run
        // at 0x103, and the ends of touching regions can join into one run.
        if (runs.empty() || runs.back().address + runs.back().bytes.size() != address) {
            runs.push_back({address, {}});
        }
        runs.back().bytes.push_back(wanted[r][i]);
    });
    return runs;
}

void SentValues::Add(const std::vector<ByteRun>& runs) {
    for (const ByteRun& run : runs) {
        for (std::size_t i = 0; i < run.bytes.size(); ++i) {
            const std::uint32_t address = run.address + static_cast<std::uint32_t>(i);
            // Addresses outside every region are not recorded, so Holds is false for them.
            if (InRegions(address)) {
                // Values accumulate per address across calls of Add, so a read-back of any earlier
                // value sent there is still recognised.
                values_[address].set(run.bytes[i]);
            }
        }
    }
}

bool SentValues::Holds(std::uint32_t address, std::uint8_t value) const {
    const auto found = values_.find(address);
    return found != values_.end() && found->second.test(value);
}

std::vector<std::uint32_t> Conflicts(const RegionBytes& base, const RegionBytes& now,
                                     const RegionBytes& wanted, const SentValues& sent) {
    std::vector<std::uint32_t> conflicts;
    if (!HasRegionSizes(base) || !HasRegionSizes(now) || !HasRegionSizes(wanted)) {
        return conflicts;
    }
    ForEachByte([&](std::size_t r, std::uint32_t i, std::uint32_t address) {
        // A byte conflicts only when the wanted value differs from the present one, the present
        // one differs from base, and the present one was not sent by us. With base 5 and wanted 7,
        // a present 9 that was never sent conflicts; a present 7, a present 5, or a 9 that was
        // sent does not.
        if (wanted[r][i] != now[r][i] && now[r][i] != base[r][i] &&
            !sent.Holds(address, now[r][i])) {
            conflicts.push_back(address);
        }
    });
    return conflicts;
}

std::vector<ByteRun> Chunked(const std::vector<ByteRun>& runs, std::size_t maxChunk) {
    std::vector<ByteRun> chunks;
    // A maxChunk of 0 is taken as 1 so the loop always advances. A 10-byte run at 0x200 with
    // maxChunk 4 gives chunks at 0x200, 0x204 and 0x208 of 4, 4 and 2 bytes.
    maxChunk = std::max<std::size_t>(maxChunk, 1);
    for (const ByteRun& run : runs) {
        for (std::size_t start = 0; start < run.bytes.size(); start += maxChunk) {
            const std::size_t size = std::min(maxChunk, run.bytes.size() - start);
            chunks.push_back({run.address + static_cast<std::uint32_t>(start),
                              {run.bytes.begin() + static_cast<std::ptrdiff_t>(start),
                               run.bytes.begin() + static_cast<std::ptrdiff_t>(start + size)}});
        }
    }
    return chunks;
}

std::optional<std::uint32_t> FirstMismatch(const std::vector<ByteRun>& written,
                                           const RegionBytes& actual) {
    for (const ByteRun& run : written) {
        for (std::size_t i = 0; i < run.bytes.size(); ++i) {
            const std::uint32_t address = run.address + static_cast<std::uint32_t>(i);
            std::optional<std::uint8_t> held;
            // The address is looked up in every region, within both the layout's size and actual's
            // own size. When none holds it, held stays empty and compares unequal to the written
            // byte, so that address is returned.
            for (std::size_t r = 0; r < kRegions.size(); ++r) {
                const RegionLayout& layout = kRegions[r];
                if (address >= layout.wramOffset && address - layout.wramOffset < layout.size &&
                    address - layout.wramOffset < actual[r].size()) {
                    held = actual[r][address - layout.wramOffset];
                }
            }
            if (held != run.bytes[i]) {
                return address;
            }
        }
    }
    return std::nullopt;
}

}  // namespace tessaril::live
