// The changed-on-disk check runs before every save of a compressed state:
// the file is read whole and its checksum compared with the one kept from
// the load (the save reads it then anyway, for the backup and the patch).
// The checksum must cost nothing a player could notice, even on a large
// state (goal: the read and the checksum at most 5 ms for 1.2 MB).
#include <benchmark/benchmark.h>

#include <vector>

#include "state/file_access.h"
#include "state/file_safety.h"
#include "state_fixture.h"

namespace {

using namespace tessaril;

constexpr std::size_t kLargeState = 1'200'000;

// The file's content checksum, read as a save reads it: one open, the whole
// file in one read.
std::uint32_t ContentCrc(const std::filesystem::path& path) {
    auto file = file_access::File::Open(path, file_access::File::Mode::Read);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.StatusAtOpen().size));
    bytes.resize(file.ReadAt(0, bytes));
    file.Close();
    return Crc32(0, bytes);
}

void StampCheck(benchmark::State& state) {
    const fixture::TempDir dir;
    const auto path = dir / "large.state";
    fixture::WriteFile(path, fixture::RandomBytes(kLargeState, 3));
    const std::uint32_t kept = ContentCrc(path);
    for (auto _ : state) {
        const bool same = ContentCrc(path) == kept;
        if (!same) {
            state.SkipWithError("the checksum of an untouched file changed");
            break;
        }
        benchmark::DoNotOptimize(same);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLargeState));
}
BENCHMARK(StampCheck)->Name("StampCheck/state_1200000B")->Unit(benchmark::kMillisecond);

}  // namespace
