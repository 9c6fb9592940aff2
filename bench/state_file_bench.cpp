// Loading and saving touch 2343 bytes at fixed offsets, so their cost must
// not depend on the size of the file: a real state and a 1 GiB file (sparse,
// so it takes no disk space) should run in the same time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "convert/number_text.h"
#include "state/state_file.h"
#include "state_fixture.h"

namespace {

using namespace tessaril;

constexpr std::int64_t kBytesTouched = kNamesSize + kMoneySize + kRecordsSize;

void LoadStateBench(benchmark::State& state, const std::filesystem::path& path) {
    for (auto _ : state) {
        StateImage image = LoadState(path).image;
        benchmark::DoNotOptimize(image);
    }
    state.SetBytesProcessed(state.iterations() * kBytesTouched);
}

// A save ends by reading the file back, as the editor does after every save.
void SaveStateBench(benchmark::State& state, const std::filesystem::path& path) {
    const StateImage image = LoadState(path).image;
    const std::string money = DecimalText(image.Money());
    for (auto _ : state) {
        LoadedState reloaded = SaveState(path, image, money);
        benchmark::DoNotOptimize(reloaded);
    }
    state.SetBytesProcessed(state.iterations() * kBytesTouched);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    const fixture::TempDir dir;
    const auto realistic = dir / "state.zst";
    fixture::WriteFile(realistic, fixture::StateBuilder(1).Money(40000).bytes());
    const auto huge = dir / "huge.zst";
    fixture::WriteFile(huge, fixture::StateBuilder(2).Money(40000).bytes());
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);

    for (const auto& [label, path] :
         {std::pair{"state_275291B", realistic}, std::pair{"sparse_1GiB", huge}}) {
        benchmark::RegisterBenchmark((std::string("LoadState/") + label).c_str(), LoadStateBench,
                                     path);
        benchmark::RegisterBenchmark((std::string("SaveState/") + label).c_str(), SaveStateBench,
                                     path);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
