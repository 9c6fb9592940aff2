// One load of a compressed state in a fresh process, as a player's first
// File > Load: the editor's (OpenFile::Load), or zlib's own inflate of the
// same streams into a buffer of the size the file declares. Run under
// `valgrind --tool=callgrind` (instructions) or `/usr/bin/time -v` (CPU
// time, page faults), each way on the same file, to compare the two:
//
//   tessaril-fresh-load editor FILE
//   tessaril-fresh-load zlib FILE
//
// Both read the whole file first, with the same calls. And what a row of
// File > Versions… costs, the party read as far as it reaches:
//
//   tessaril-fresh-load version FILE
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "state/file_access.h"
#include "state/open_state.h"
#include "state/versions.h"

namespace {

using namespace tessaril;

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
    auto file = file_access::File::Open(path, file_access::File::Mode::Read);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.StatusAtOpen().size));
    bytes.resize(file.ReadAt(0, bytes));
    return bytes;
}

std::uint64_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
    }
    return value;
}

bool Inflate(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t outSize,
             int windowBits) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(inSize);
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(outSize);
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

// zlib alone: a gzip file's one stream, or an RZIP file's chunks, into one
// buffer of the size the file gives (gzip's size trailer, RZIP's header).
bool ZlibLoad(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> file = ReadWhole(path);
    if (file.size() >= 20 && std::string_view(reinterpret_cast<const char*>(file.data()), 6) ==
                                 std::string_view("#RZIPv")) {
        const auto chunkSize = static_cast<std::size_t>(LittleEndian(file, 8, 4));
        std::vector<std::uint8_t> plain(static_cast<std::size_t>(LittleEndian(file, 12, 8)));
        std::size_t at = 20;
        for (std::size_t out = 0; out < plain.size(); out += chunkSize) {
            const auto length = static_cast<std::size_t>(LittleEndian(file, at, 4));
            if (!Inflate(file.data() + at + 4, length, plain.data() + out,
                         std::min(chunkSize, plain.size() - out), 15)) {
                return false;
            }
            at += 4 + length;
        }
        std::printf("%zu bytes\n", plain.size());
        return true;
    }
    std::vector<std::uint8_t> plain(
        static_cast<std::size_t>(LittleEndian(file, file.size() - 4, 4)));
    if (!Inflate(file.data(), file.size(), plain.data(), plain.size(), 15 + 16)) {
        return false;
    }
    std::printf("%zu bytes\n", plain.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view way = argc == 3 ? argv[1] : "";
    if (way != "editor" && way != "zlib" && way != "version") {
        std::fprintf(stderr, "Usage: tessaril-fresh-load editor|zlib|version FILE\n");
        return 2;
    }
    const std::filesystem::path path = argv[2];
    try {
        if (way == "zlib") {
            return ZlibLoad(path) ? 0 : 1;
        }
        if (way == "version") {
            const KeptVersion version = ReadKeptVersion({KeptVersion::Kind::Replaced, path, 0});
            std::printf("%s\n", version.stateKind ? StateKindName(*version.stateKind).c_str()
                                                  : version.problem.c_str());
            return version.image ? 0 : 1;
        }
        BackedUpFiles none;
        const auto state = OpenFile::Load(path, none);
        std::printf("%s\n", StateKindName(state->kind()).c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
