// The changed-on-disk check runs before every save: take the file's stamp
// (size, time, checksum of the whole content) and compare it with the one
// kept at load. It must cost nothing a player could notice, even on a large
// state (goal: at most 5 ms for 1.2 MB).
#include <benchmark/benchmark.h>

#include "state/file_safety.h"
#include "state_fixture.h"

namespace {

using namespace tessaril;

constexpr std::size_t kLargeState = 1'200'000;

void StampCheck(benchmark::State& state) {
    const fixture::TempDir dir;
    const auto path = dir / "large.state";
    fixture::WriteFile(path, fixture::RandomBytes(kLargeState, 3));
    const auto kept = TakeStamp(path);
    for (auto _ : state) {
        const bool same = TakeStamp(path) == kept;
        if (!same) {
            state.SkipWithError("the stamp of an untouched file changed");
            break;
        }
        benchmark::DoNotOptimize(same);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kLargeState));
}
BENCHMARK(StampCheck)->Name("StampCheck/state_1200000B")->Unit(benchmark::kMillisecond);

}  // namespace
