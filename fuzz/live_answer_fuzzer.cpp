// RetroArch's answers are hostile input: whatever arrives, the parsers must
// neither crash nor accept more than the form allows, and an accepted read
// must mean exactly the bytes it names. Matching answers to commands must
// never skip an answer its parser accepts, nor take a read of another
// address, a status, a version or a write refusal for another command's.
//
// Input: two bytes of count (little-endian, up to the largest read), three of
// address (work RAM), then the answer's text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "live/live_protocol.h"

namespace {

using tessaril::fuzz::Check;
using namespace tessaril::live;

bool Printable(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

// What a fault shows of RetroArch's text is its start, made safe.
bool Shown(const tessaril::AnswerFault& fault) {
    return Printable(fault.excerpt) && fault.excerpt.size() <= 40;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) {
        return 0;
    }
    const std::size_t count = (data[0] | (data[1] << 8)) % (tessaril::kRecordsSize + 1);
    const std::uint32_t address =
        (data[2] | (data[3] << 8) | (data[4] << 16)) % tessaril::kWramSize;
    const std::string_view answer(reinterpret_cast<const char*>(data + 5), size - 5);

    const std::string readCommand = ReadCommand(address, count);
    const std::string otherRead = ReadCommand((address + 1) % tessaril::kWramSize, count);
    const ReadAnswer read = ParseReadAnswer(answer, address, count);
    if (read.outcome != ReadAnswer::Outcome::Malformed) {
        Check(FitOf(readCommand, answer) == AnswerFit::Answers);
        Check(FitOf(otherRead, answer) == AnswerFit::Stale);
        Check(FitOf("GET_STATUS", answer) == AnswerFit::Stale);
    }
    switch (read.outcome) {
        case ReadAnswer::Outcome::Bytes: {
            Check(read.bytes.size() == count);
            // The same bytes in RetroArch's own form read the same.
            std::string canonical = WriteCommand(address, read.bytes);
            canonical.replace(0, canonical.find(' '), "READ_CORE_RAM");
            const ReadAnswer again = ParseReadAnswer(canonical + "\n", address, count);
            Check(again.outcome == ReadAnswer::Outcome::Bytes && again.bytes == read.bytes);
            break;
        }
        case ReadAnswer::Outcome::Refused:
            Check(read.bytes.empty() && Printable(read.refusal));
            break;
        case ReadAnswer::Outcome::Malformed:
            Check(read.bytes.empty() && Shown(read.fault));
            break;
    }

    if (const auto refusal = ParseWriteRefusal(answer)) {
        Check(Printable(*refusal));
        Check(FitOf(readCommand, answer) == AnswerFit::Stale);
        Check(FitOf("GET_STATUS", answer) == AnswerFit::Stale);
    }

    tessaril::AnswerFault fault;
    if (const auto status = ParseStatusAnswer(answer, fault)) {
        Check(Printable(status->system) && Printable(status->content));
        Check(status->state == Status::State::Contentless || !status->system.empty());
        // The checksum compared between connect and save: RetroArch's hex only.
        Check(status->crc32.size() <= 8 &&
              status->crc32.find_first_not_of("0123456789abcdef") == std::string::npos);
        Check(FitOf("GET_STATUS", answer) == AnswerFit::Answers);
        Check(FitOf(readCommand, answer) == AnswerFit::Stale);
        Check(FitOf("VERSION", answer) == AnswerFit::Stale);
    } else {
        Check(Shown(fault));
    }

    if (const auto version = ParseVersionAnswer(answer)) {
        Check(!version->empty() && version->size() <= 20);
        Check(version->find_first_not_of("0123456789.") == std::string::npos);
        Check(FitOf("VERSION", answer) == AnswerFit::Answers);
        Check(FitOf("GET_STATUS", answer) == AnswerFit::Stale);
        Check(FitOf(readCommand, answer) == AnswerFit::Stale);
    }
    return 0;
}
