// The zlib streams of the compressed containers (gzip for Snes9x, zlib
// streams in RZIP chunks), through the system's zlib: bounded output, every
// failure a refusal with what was found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "state/containers/byte_source.h"
#include "state/failure.h"
#include "state/finding.h"

struct z_stream_s;

namespace tessaril::containers {

// The level every emulator here compresses at (zlib's default).
inline constexpr int kZlibLevel = 6;

// zlib cannot pack more than about 1032 bytes into one: no stream of n
// bytes inflates to more, so no buffer for what it holds needs to be
// larger, whatever a header declares.
inline constexpr std::uint64_t kDeflateMaxRatio = 1032;

enum class Framing { Zlib, Gzip };

// zlib failing at the editor's own work: failure() says which, zlib() is
// zlib's own words when it had any. what() is only the failure's name, for
// a log.
class ZlibError : public std::runtime_error {
public:
    explicit ZlibError(ZlibFailure failure, std::string zlib = {})
        : std::runtime_error(std::string(ZlibFailureName(failure))),
          failure_(failure),
          zlib_(std::move(zlib)) {}

    ZlibFailure failure() const { return failure_; }
    const std::string& zlib() const { return zlib_; }

private:
    ZlibFailure failure_;
    std::string zlib_;
};

// One zlib inflater, for one stream after another (an RZIP file's chunks
// share one, reset between them).
class Inflater {
public:
    explicit Inflater(Framing framing);
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater();

    // Starts the next stream.
    void Reset();

    struct Step {
        std::size_t consumed = 0;
        std::size_t produced = 0;
        bool ended = false;  // the stream is complete
    };
    // Inflates from in into out, as far as either goes or until the stream
    // ends. Throws Refused with damaged, and zlib's words, for data that is
    // no such stream.
    Step Inflate(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                 const Finding& damaged);

private:
    std::unique_ptr<z_stream_s> stream_;
};

// A gzip file's content, inflated as far as it is asked for; its length is
// known only once it is inflated whole. Holds what it inflated (at most
// kMaxStateBytes: a stream that holds more is refused).
class GzipSource final : public ByteSource {
public:
    // file must outlive this source.
    explicit GzipSource(ByteSource& file);

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) override;
    bool Reaches(std::uint64_t end) override;
    std::uint64_t Size() override;

    // The whole content, as a load takes it: inflated to the end of the
    // stream into a buffer sized by the file's size trailer, and nothing
    // after the stream. Throws Refused for damaged, cut-short or trailing
    // data, or content larger than kMaxStateBytes.
    std::vector<std::uint8_t> TakeAll();

private:
    // Inflates until there are end bytes or the stream ends.
    void InflateTo(std::uint64_t end);
    // Makes room for at least room more bytes (fewer at the cap).
    void Grow(std::uint64_t room);
    // One inflate call into the room there is, reading on when the input
    // read so far is used up.
    void Step();

    ByteSource& file_;
    Inflater inflater_;
    std::vector<std::uint8_t> input_;   // the compressed bytes read last
    std::span<const std::uint8_t> in_;  // what zlib has not taken of them
    std::uint64_t inputAt_ = 0;         // where the next read of the file starts
    bool inputEnded_ = false;
    std::vector<std::uint8_t> plain_;  // what is inflated, then room for more
    std::size_t produced_ = 0;
    bool ended_ = false;
};

// Deflates data as one complete stream at kZlibLevel and appends it to out.
void DeflateStream(std::span<const std::uint8_t> data, Framing framing,
                   std::vector<std::uint8_t>& out);

}  // namespace tessaril::containers
