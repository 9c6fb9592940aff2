/*
 * Builds the synthetic inputs the state tests share. Seeded byte noise becomes whole files through
 * StateBuilder or party images through RandomImage. StateBuilder's setters write names, record
 * fields and money at fixed offsets into its byte buffer, and each setter returns the builder so
 * calls can be chained. TempDir gives each test a private folder and empties it on destruction.
 * WriteFile, ReadFile and ImageIn move bytes and images between disk and tests.
 */
#include "state_fixture.h"

#include "state/open_state.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tessaril::fixture {

Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
    // mt19937's output is fixed by the standard; the distributions are not.
    std::mt19937 engine(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) {
        // Each call gives one byte, the top 8 bits of one 32-bit output, with no distribution
        // involved.
        byte = static_cast<std::uint8_t>(engine() >> 24);
    }
    return bytes;
}

StateImage RandomImage(std::uint32_t seed) {
    // One stream fills the names and then the records in order, so the same seed always gives the
    // same image; money keeps StateImage's default.
    const Bytes noise = RandomBytes(kNamesSize + kRecordsSize, seed);
    StateImage image;
    auto next = noise.begin();
    for (auto& name : image.names) {
        std::copy_n(next, name.size(), name.begin());
        next += static_cast<std::ptrdiff_t>(name.size());
    }
    for (auto& record : image.records) {
        std::copy_n(next, record.bytes.size(), record.bytes.begin());
        next += static_cast<std::ptrdiff_t>(record.bytes.size());
    }
    return image;
}

StateBuilder::StateBuilder(std::uint32_t seed, std::size_t size) : bytes_(RandomBytes(size, seed)) {
    // If size is smaller than the header, only the first size bytes of the header are copied.
    std::copy_n(kHeader.begin(), std::min(size, kHeader.size()), bytes_.begin());
}

StateBuilder& StateBuilder::Name(int slot, const NameField& field) {
    const std::size_t at = kNamesOffset + static_cast<std::size_t>(slot - 1) * kNameFieldSize;
    // Slots are 1-based; a slot that lies past the end of a short state throws out_of_range
    // instead of writing beyond bytes_.
    if (slot < 1 || slot > 3 || at + field.size() > bytes_.size()) {
        throw std::out_of_range("name slot outside the state");
    }
    std::copy(field.begin(), field.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    return *this;
}

StateBuilder& StateBuilder::Set(int slot, Field field, std::int32_t value) {
    CharRecord record;
    // Starts from the record's current bytes, so setting one field keeps the random bytes around
    // it.
    std::copy_n(RecordAt(slot), kRecordSize, record.bytes.begin());
    record.Set(field, value);
    return Record(slot, record);
}

StateBuilder& StateBuilder::Record(int slot, const CharRecord& record) {
    std::copy(record.bytes.begin(), record.bytes.end(), RecordAt(slot));
    return *this;
}

Bytes::iterator StateBuilder::RecordAt(int slot) {
    const std::size_t at = kRecordsOffset + static_cast<std::size_t>(slot - 1) * kRecordSize;
    if (slot < 1 || slot > 3 || at + kRecordSize > bytes_.size()) {
        throw std::out_of_range("record slot outside the state");
    }
    return bytes_.begin() + static_cast<std::ptrdiff_t>(at);
}

StateBuilder& StateBuilder::MoneyBytes(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2) {
    // at() throws if the state is too short to hold money; the three bytes are little-endian.
    bytes_.at(kMoneyOffset) = b0;
    bytes_.at(kMoneyOffset + 1) = b1;
    bytes_.at(kMoneyOffset + 2) = b2;
    return *this;
}

StateBuilder& StateBuilder::Money(std::uint32_t value) {
    // For example, 40000 = 0x009C40 gives the bytes 40 9C 00; any bits above the 24th are dropped.
    return MoneyBytes(static_cast<std::uint8_t>(value & 0xFF),
                      static_cast<std::uint8_t>((value >> 8) & 0xFF),
                      static_cast<std::uint8_t>((value >> 16) & 0xFF));
}

TempDir::TempDir() {
    // The counter keeps names apart within one process, and random_device adds variation between
    // runs.
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate =
            base / ("tessaril-test-" + std::to_string(entropy()) + "-" + std::to_string(counter++));
        // create_directory returns false when the candidate already exists, so a clash just tries
        // another name; after 100 clashes the constructor throws.
        if (std::filesystem::create_directory(candidate)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory in " + base.string());
}

TempDir::~TempDir() {
    // Errors are collected here and ignored, so a filesystem failure during cleanup does not throw
    // from the destructor.
    std::error_code ignored;
    // Tests may leave read-only files behind; give the owner back write
    // permission so that removal works when not running as root.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check catches both a
    // failed open and a failed write.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

StateImage ImageIn(const std::filesystem::path& path) {
    BackedUpFiles none;
    // Loads with an empty BackedUpFiles and keeps only the image.
    return OpenFile::Load(path, none)->image();
}

}  // namespace tessaril::fixture
