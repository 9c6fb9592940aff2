#include "state/containers/zlib_codec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "state/containers/recognise.h"

namespace tessaril::containers {
namespace {

// How much of a gzip file is read at a time: a party read stops within
// this of where the party ends in the compressed bytes.
constexpr std::size_t kGzipInputPiece = 16 << 10;
// The least a gzip content's buffer grows by.
constexpr std::size_t kGzipGrowth = 16 << 10;
constexpr std::size_t kGzipFirstBuffer = 64 << 10;

int WindowBits(Framing framing) {
    return framing == Framing::Gzip ? 15 + 16 : 15;
}

// zlib counts in 32-bit units; every buffer here is far below that (the
// caps keep them so), which this makes sure of.
uInt Count(std::size_t size) {
    if (size > std::numeric_limits<uInt>::max()) {
        throw ZlibError(ZlibFailure::BufferTooLarge);
    }
    return static_cast<uInt>(size);
}

}  // namespace

Inflater::Inflater(Framing framing) : stream_(std::make_unique<z_stream>()) {
    if (inflateInit2(stream_.get(), WindowBits(framing)) != Z_OK) {
        throw std::bad_alloc();
    }
}

Inflater::~Inflater() {
    inflateEnd(stream_.get());
}

void Inflater::Reset() {
    inflateReset(stream_.get());
}

Inflater::Step Inflater::Inflate(std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                                 const Finding& damaged) {
    stream_->next_in = const_cast<Bytef*>(in.data());
    stream_->avail_in = Count(in.size());
    stream_->next_out = out.data();
    stream_->avail_out = Count(out.size());
    const int result = inflate(stream_.get(), Z_NO_FLUSH);
    if (result == Z_NEED_DICT || result == Z_DATA_ERROR) {
        Finding finding = damaged;
        if (stream_->msg != nullptr) {
            finding.zlib = stream_->msg;
        }
        throw Refused(std::move(finding));
    }
    if (result == Z_MEM_ERROR) {
        throw std::bad_alloc();
    }
    // Z_OK, or Z_BUF_ERROR when neither side let it go on.
    return {in.size() - stream_->avail_in, out.size() - stream_->avail_out, result == Z_STREAM_END};
}

GzipSource::GzipSource(ByteSource& file) : file_(file), inflater_(Framing::Gzip) {}

std::size_t GzipSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    InflateTo(offset + out.size());
    if (offset >= produced_) {
        return 0;
    }
    const auto n = std::min<std::size_t>(out.size(), produced_ - static_cast<std::size_t>(offset));
    std::copy_n(plain_.begin() + static_cast<std::ptrdiff_t>(offset), n, out.begin());
    return n;
}

bool GzipSource::Reaches(std::uint64_t end) {
    InflateTo(end);
    return produced_ >= end;
}

std::uint64_t GzipSource::Size() {
    InflateTo(std::numeric_limits<std::uint64_t>::max());
    return produced_;
}

std::vector<std::uint8_t> GzipSource::TakeAll() {
    // gzip keeps the content's length (modulo 4 GiB) in its last four
    // bytes: the buffer's first size, though only a hint, and no larger
    // than deflate can pack into the file.
    const std::uint64_t size = file_.Size();
    std::array<std::uint8_t, 4> tail{};
    std::uint64_t declared = 0;
    if (size >= tail.size() && file_.ReadAt(size - tail.size(), tail) == tail.size()) {
        declared = tail[0] | (tail[1] << 8) | (tail[2] << 16) | (std::uint64_t{tail[3]} << 24);
    }
    const std::uint64_t hint =
        std::min(declared, std::min<std::uint64_t>(size, kMaxStateBytes) * kDeflateMaxRatio);
    Grow(std::max<std::uint64_t>(hint > produced_ ? hint - produced_ : 0, kGzipFirstBuffer));
    while (!ended_) {
        if (plain_.size() == produced_) {
            Grow(std::max<std::uint64_t>(produced_, kGzipFirstBuffer));
        }
        Step();
    }
    const std::uint64_t used = inputAt_ - in_.size();
    if (used != size) {
        throw Refused({.kind = FindingKind::GzipTrailingBytes, .value = size - used});
    }
    plain_.resize(produced_);
    return std::move(plain_);
}

void GzipSource::InflateTo(std::uint64_t end) {
    while (!ended_ && produced_ < end) {
        if (plain_.size() == produced_) {
            // Grows with what it holds, but no further than asked.
            Grow(std::clamp<std::uint64_t>(end - produced_, kGzipGrowth,
                                           std::max<std::uint64_t>(produced_, kGzipGrowth)));
        }
        Step();
    }
}

void GzipSource::Grow(std::uint64_t room) {
    constexpr auto kMost = static_cast<std::size_t>(kMaxStateBytes);
    plain_.resize(produced_ +
                  static_cast<std::size_t>(std::min<std::uint64_t>(room, kMost - produced_)));
}

void GzipSource::Step() {
    if (in_.empty() && !inputEnded_) {
        if (const auto held = file_.Held(); !held.empty()) {
            in_ = held.subspan(
                static_cast<std::size_t>(std::min<std::uint64_t>(inputAt_, held.size())));
        } else {
            input_.resize(kGzipInputPiece);
            input_.resize(file_.ReadAt(inputAt_, input_));
            in_ = input_;
        }
        inputAt_ += in_.size();
        inputEnded_ = in_.empty();
    }
    const auto out = std::span(plain_).subspan(produced_);
    static const Finding kDamaged{.kind = FindingKind::GzipDamaged};
    const Inflater::Step step = inflater_.Inflate(in_, out, kDamaged);
    in_ = in_.subspan(step.consumed);
    produced_ += step.produced;
    if (step.ended) {
        ended_ = true;
    } else if (step.consumed == 0 && step.produced == 0) {
        // Neither side let it go on: no room left under the cap, or no
        // more input.
        if (out.empty()) {
            throw Refused({.kind = FindingKind::GzipTooLarge, .expected = kMaxStateBytes});
        }
        throw Refused({.kind = FindingKind::GzipCutShort});
    }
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
    const std::string words = stream.msg != nullptr ? stream.msg : "";
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw ZlibError(ZlibFailure::CompressFailed, words);
    }
    out.resize(start + written);
}

}  // namespace tessaril::containers
