#include "state/containers/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "state/containers/recognise.h"

namespace tessaril::containers {
namespace {

int WindowBits(Framing framing) {
    return framing == Framing::Gzip ? 15 + 16 : 15;
}

// zlib counts in 32-bit units; every buffer here is far below that (the
// caps keep them so), which this makes sure of.
uInt Count(std::size_t size) {
    if (size > std::numeric_limits<uInt>::max()) {
        throw std::length_error("buffer too large for zlib");
    }
    return static_cast<uInt>(size);
}

class Inflater {
public:
    explicit Inflater(Framing framing) {
        if (inflateInit2(&stream_, WindowBits(framing)) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream_); }

    z_stream* operator->() { return &stream_; }
    z_stream* get() { return &stream_; }

private:
    z_stream stream_{};
};

}  // namespace

std::size_t InflateStream(std::span<const std::uint8_t> in, Framing framing,
                          std::vector<std::uint8_t>& out, std::size_t maxOut, std::size_t sizeHint,
                          std::string_view what) {
    Inflater inflater(framing);
    const std::size_t start = out.size();
    // A hint from the data itself may lie: it sizes the first buffer only.
    std::size_t capacity = std::min(maxOut, std::max<std::size_t>(sizeHint, 1 << 16));
    out.resize(start + capacity);
    inflater->next_in = const_cast<Bytef*>(in.data());
    inflater->avail_in = Count(in.size());
    std::size_t produced = 0;
    for (;;) {
        inflater->next_out = out.data() + start + produced;
        inflater->avail_out = Count(capacity - produced);
        const int result = inflate(inflater.get(), Z_NO_FLUSH);
        produced = capacity - inflater->avail_out;
        if (result == Z_STREAM_END) {
            break;
        }
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR) {
            out.resize(start);
            throw Refused(std::string(what) + " is damaged (" +
                          (inflater->msg != nullptr ? inflater->msg : "invalid data") + ")");
        }
        if (result == Z_MEM_ERROR) {
            throw std::bad_alloc();
        }
        if (inflater->avail_out != 0) {
            // Z_BUF_ERROR or Z_OK with room left: the input ran out.
            out.resize(start);
            throw Refused(std::string(what) + " is cut short");
        }
        if (capacity == maxOut) {
            out.resize(start);
            throw Refused(std::string(what) + " holds more than " + GroupedNumber(maxOut) +
                          " bytes");
        }
        capacity = std::min(maxOut, capacity * 2);
        out.resize(start + capacity);
    }
    out.resize(start + produced);
    return in.size() - inflater->avail_in;
}

void DeflateStream(std::span<const std::uint8_t> data, Framing framing,
                   std::vector<std::uint8_t>& out) {
    z_stream stream{};
    if (deflateInit2(&stream, kZlibLevel, Z_DEFLATED, WindowBits(framing), 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // The output grows as it comes rather than taking deflateBound (the size
    // of the input) at once: a state packs to a tenth of its size, and a
    // large buffer freed again makes the allocator hand memory back to the
    // system, to be faulted in afresh by the next load.
    const std::size_t start = out.size();
    std::size_t capacity = std::max<std::size_t>(data.size() / 8, 1 << 16);
    out.resize(start + capacity);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = Count(data.size());
    std::size_t written = 0;
    int result = Z_OK;
    for (;;) {
        stream.next_out = out.data() + start + written;
        stream.avail_out = Count(capacity - written);
        result = deflate(&stream, Z_FINISH);
        written = capacity - stream.avail_out;
        if (result != Z_OK && result != Z_BUF_ERROR) {
            break;
        }
        capacity *= 2;
        out.resize(start + capacity);
    }
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("zlib could not compress the state");
    }
    out.resize(start + written);
}

}  // namespace tessaril::containers
