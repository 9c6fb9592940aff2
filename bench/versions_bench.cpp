// File > Versions…: the state and every copy kept beside it, each read for
// its kind and party. A player may keep the state, its .bak and 98 numbered
// copies; the list must come at once whatever the kind. Each benchmark lists
// a state with 0, 10 and 98 numbered copies (and its .bak), and reports the
// bytes read and the CPU time per file; the goal is no more bytes than the
// party needs (up to its end in a compressed state, its regions and headers
// in a raw one), and under 0.1 s of CPU for the 100 files of RZIP states.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "container_fixture.h"
#include "state/file_access.h"
#include "state/file_safety.h"
#include "state/versions.h"
#include "state_fixture.h"

namespace {

using namespace tessaril;
using fixture::Bytes;

struct Kind {
    std::string name;
    Bytes bytes;
    std::string extension;
};

// A state with its .bak and `numbered` numbered copies, all holding bytes.
std::filesystem::path KeptCopies(const fixture::TempDir& dir, const Kind& kind, int numbered) {
    const std::filesystem::path folder = dir / (kind.name + "-" + std::to_string(numbered));
    std::filesystem::create_directory(folder);
    const std::filesystem::path state = folder / ("party" + kind.extension);
    fixture::WriteFile(state, kind.bytes);
    fixture::WriteFile(BackupPathOf(state), kind.bytes);
    for (int number = 2; number < 2 + numbered; ++number) {
        fixture::WriteFile(BackupPathOf(state).string() + std::to_string(number), kind.bytes);
    }
    return state;
}

void ListVersionsBench(benchmark::State& state, const std::filesystem::path& path) {
    std::size_t files = 0;
    file_access::testing::ResetCounts();
    for (auto _ : state) {
        const std::vector<KeptVersion> versions = ListVersions(path);
        files = versions.size();
        for (const KeptVersion& version : versions) {
            if (!version.image) {
                state.SkipWithError(("a copy was not read: " + version.problem).c_str());
                return;
            }
        }
        benchmark::DoNotOptimize(versions.data());
    }
    const auto read = file_access::testing::Counts().bytesRead;
    const auto perFile = static_cast<double>(state.iterations()) * static_cast<double>(files);
    state.counters["files"] = static_cast<double>(files);
    state.counters["read_B_per_file"] = static_cast<double>(read) / perFile;
    state.counters["file_B"] = static_cast<double>(std::filesystem::file_size(path));
    // CPU time per file read, in seconds.
    state.counters["cpu_per_file"] = benchmark::Counter(
        static_cast<double>(files),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What the window shows at once: the rows' names and times, nothing read.
void VersionNamesBench(benchmark::State& state, const std::filesystem::path& path) {
    std::size_t files = 0;
    for (auto _ : state) {
        const std::vector<VersionSlot> slots = VersionNames(path);
        files = slots.size();
        benchmark::DoNotOptimize(slots.data());
    }
    state.counters["files"] = static_cast<double>(files);
}

}  // namespace

// Registered from main (see open_state_bench.cpp): the states are made there.
void RegisterVersionsBenchmarks(const tessaril::fixture::TempDir& dir) {
    using namespace tessaril;
    const std::filesystem::path shared = TESSARIL_SHARED_STATES;
    const Bytes gzip = fixture::ReadFile(shared / "simcity-snes9x-v11.state");
    const Bytes snapshot = fixture::Gunzip(gzip);
    const Bytes rastate = fixture::Rastate({{"MEM ", snapshot}});
    const std::vector<Kind> kinds = {
        {"ZSNES", fixture::StateBuilder(1).Money(40000).bytes(), ".zs1"},
        {"Snes9x_gzip", gzip, ".000"},
        {"RetroArch_RZIP_RASTATE", fixture::Rzip(rastate, 131072, 6), ".state"},
        {"RetroArch_RASTATE_raw", rastate, ".state"},
        {"bsnes-mercury_RZIP_Performance",
         fixture::ReadFile(shared / "bsnes-mercury/perf-sram-rzip.state"), ".state"},
        {"bsnes-mercury_RASTATE_raw_Accuracy",
         fixture::ReadFile(shared / "bsnes-mercury/acc-nosram-raw.state"), ".state"},
        {"bsnes-mercury_RASTATE_raw_Balanced",
         fixture::ReadFile(shared / "bsnes-mercury/bal-sram-raw.state"), ".state"},
    };
    for (const Kind& kind : kinds) {
        for (const int numbered : {0, 10, 98}) {
            const std::filesystem::path state = KeptCopies(dir, kind, numbered);
            benchmark::RegisterBenchmark(
                ("Versions/" + kind.name +
                 "/ListVersions/numbered_copies:" + std::to_string(numbered))
                    .c_str(),
                ListVersionsBench, state)
                ->Unit(benchmark::kMillisecond);
            if (numbered == 98 && kind.name == "ZSNES") {
                benchmark::RegisterBenchmark("Versions/VersionNames/numbered_copies:98",
                                             VersionNamesBench, state)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}
