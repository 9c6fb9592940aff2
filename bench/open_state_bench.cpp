// Loading and saving a state through the open state (OpenFile), by container.
// - ZSNES: the regions are read and written in place at fixed offsets, so
//   the cost must not depend on the size of the file. Recognition refuses a
//   file of another size, so the in-place path itself is measured on a real
//   state and on a 1 GiB file (sparse: it takes no disk space).
// - Snes9x (gzip), RetroArch (RZIP around RASTATE) and a real bsnes-mercury
//   state (likewise): the whole state is inflated, patched and deflated
//   again. Beside each, zlib alone inflating and deflating the same bytes at
//   the same level, in the same run; the goal is the editor's load + save at
//   most 1.2 times zlib's own work.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "container_fixture.h"
#include "convert/number_text.h"
#include "state/containers/zsnes.h"
#include "state/file_access.h"
#include "state/open_state.h"
#include "state_fixture.h"

namespace {

using namespace tessaril;
using fixture::Bytes;

constexpr std::int64_t kBytesTouched = kNamesSize + kMoneySize + kRecordsSize;

// Where a benchmark puts the state it reads, and the bytes it starts from.
struct Files {
    std::filesystem::path state;
    Bytes original;
};

// The file counts as backed up in this run, so that a save measures the
// save alone (the first save of a run also writes the .bak).
BackedUpFiles BackedUp(const Files& files) {
    return BackedUpFiles{files.state};
}

void LoadBench(benchmark::State& state, const Files& files) {
    BackedUpFiles backedUp = BackedUp(files);
    for (auto _ : state) {
        std::unique_ptr<OpenFile> loaded = OpenFile::Load(files.state, backedUp);
        benchmark::DoNotOptimize(loaded);
    }
}

// A save after a load, as in the editor: the file read once more, patched,
// written and flushed.
void SaveBench(benchmark::State& state, const Files& files) {
    BackedUpFiles backedUp = BackedUp(files);
    std::unique_ptr<OpenFile> open = OpenFile::Load(files.state, backedUp);
    const Edits edits{open->image(), static_cast<std::uint32_t>(open->image().Money()), {}};
    for (auto _ : state) {
        SaveOutcome outcome = open->Save(edits, {});
        if (!outcome.saved()) {
            state.SkipWithError(("the save failed: " + outcome.failure.reason).c_str());
            break;
        }
    }
}

// What the editor does for one edit of a file it has not seen: load, then
// save a changed money value.
void LoadAndSaveBench(benchmark::State& state, const Files& files) {
    BackedUpFiles backedUp = BackedUp(files);
    std::uint32_t step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture::WriteFile(files.state, files.original);
        state.ResumeTiming();
        std::unique_ptr<OpenFile> open = OpenFile::Load(files.state, backedUp);
        const Edits edits{
            open->image(), static_cast<std::uint32_t>(open->image().Money()) ^ (++step & 1), {}};
        SaveOutcome outcome = open->Save(edits, {});
        if (!outcome.saved()) {
            state.SkipWithError(("the save failed: " + outcome.failure.reason).c_str());
            break;
        }
    }
}

// The in-place path of a ZSNES state: open, read the two regions, close;
// open, write names and records, flush, close.
void ZsnesInPlaceBench(benchmark::State& state, const std::filesystem::path& path) {
    for (auto _ : state) {
        auto file = file_access::File::Open(path, file_access::File::Mode::Read);
        const RegionBytes regions = containers::ReadZsnesRegions(file);
        file.Close();
        auto update = file_access::File::Open(path, file_access::File::Mode::Update);
        containers::WriteZsnesNamesAndRecords(update, regions);
        update.Flush();
        update.Close();
    }
    state.SetBytesProcessed(state.iterations() * 2 * kBytesTouched);
}

// --- zlib alone, on the same bytes ---------------------------------------

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

void Inflate(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out, std::size_t outSize,
             int windowBits) {
    z_stream stream{};
    Check(inflateInit2(&stream, windowBits) == Z_OK, "inflateInit2");
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(inSize);
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(outSize);
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    Check(result == Z_STREAM_END, "inflate");
}

std::size_t Deflate(const std::uint8_t* in, std::size_t inSize, Bytes& out, int windowBits) {
    z_stream stream{};
    Check(deflateInit2(&stream, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) == Z_OK,
          "deflateInit2");
    out.resize(deflateBound(&stream, inSize));
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(inSize);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    Check(result == Z_STREAM_END, "deflate");
    return out.size() - stream.avail_out;
}

struct Compressed {
    Bytes file;
    Bytes plain;
    bool rzip = false;
    std::size_t chunkSize = 0;
};

void ZlibInflate(const Compressed& c, Bytes& plain) {
    if (!c.rzip) {
        Inflate(c.file.data(), c.file.size(), plain.data(), plain.size(), 15 + 16);
        return;
    }
    std::size_t at = 20;
    for (std::size_t out = 0; out < plain.size(); out += c.chunkSize) {
        const std::size_t length = c.file[at] | (c.file[at + 1] << 8) | (c.file[at + 2] << 16) |
                                   (std::size_t{c.file[at + 3]} << 24);
        Inflate(c.file.data() + at + 4, length, plain.data() + out,
                std::min(c.chunkSize, plain.size() - out), 15);
        at += 4 + length;
    }
}

void ZlibDeflate(const Compressed& c, Bytes& packed) {
    if (!c.rzip) {
        benchmark::DoNotOptimize(Deflate(c.plain.data(), c.plain.size(), packed, 15 + 16));
        return;
    }
    for (std::size_t at = 0; at < c.plain.size(); at += c.chunkSize) {
        benchmark::DoNotOptimize(
            Deflate(c.plain.data() + at, std::min(c.chunkSize, c.plain.size() - at), packed, 15));
    }
}

// Like the editor, and like any program that inflates a file once, zlib
// alone gets fresh buffers for every run.
void ZlibInflateBench(benchmark::State& state, const Compressed& c) {
    for (auto _ : state) {
        Bytes plain(c.plain.size());
        ZlibInflate(c, plain);
        benchmark::DoNotOptimize(plain.data());
    }
}

void ZlibDeflateBench(benchmark::State& state, const Compressed& c) {
    for (auto _ : state) {
        Bytes packed;
        ZlibDeflate(c, packed);
        benchmark::DoNotOptimize(packed.data());
    }
}

void ZlibBothBench(benchmark::State& state, const Compressed& c) {
    for (auto _ : state) {
        Bytes plain(c.plain.size());
        ZlibInflate(c, plain);
        Bytes packed;
        ZlibDeflate(c, packed);
        benchmark::DoNotOptimize(plain.data());
        benchmark::DoNotOptimize(packed.data());
    }
}

void Register(const std::string& name, void (*bench)(benchmark::State&, const Files&),
              const Files& files) {
    benchmark::RegisterBenchmark(name.c_str(), bench, files)->Unit(benchmark::kMicrosecond);
}

void Register(const std::string& name,
              void (*bench)(benchmark::State&, const std::filesystem::path&),
              const std::filesystem::path& path) {
    benchmark::RegisterBenchmark(name.c_str(), bench, path)->Unit(benchmark::kMicrosecond);
}

void Register(const std::string& name, void (*bench)(benchmark::State&, const Compressed&),
              const Compressed& c) {
    benchmark::RegisterBenchmark(name.c_str(), bench, c)->Unit(benchmark::kMicrosecond);
}

}  // namespace

// versions_bench.cpp: File > Versions… over states and copies made in dir.
void RegisterVersionsBenchmarks(const tessaril::fixture::TempDir& dir);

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

    // The real Snes9x state, and the same snapshot as RetroArch writes it.
    const std::filesystem::path shared = TESSARIL_SHARED_STATES;
    Compressed gzip;
    gzip.file = fixture::ReadFile(shared / "simcity-snes9x-v11.state");
    gzip.plain = fixture::Gunzip(gzip.file);
    Compressed rzip;
    rzip.plain = fixture::Rastate({{"MEM ", gzip.plain}});
    rzip.chunkSize = 131072;
    rzip.file = fixture::Rzip(rzip.plain, 131072, 6);
    rzip.rzip = true;
    // A real bsnes-mercury state as RetroArch wrote it (RZIP, RASTATE).
    Compressed mercury;
    mercury.file = fixture::ReadFile(shared / "bsnes-mercury/perf-sram-rzip.state");
    mercury.plain = fixture::Unrzip(mercury.file);
    mercury.chunkSize = mercury.file[8] | (mercury.file[9] << 8) | (mercury.file[10] << 16) |
                        (std::size_t{mercury.file[11]} << 24);
    mercury.rzip = true;
    const auto snes9x = dir / "simcity.000";
    fixture::WriteFile(snes9x, gzip.file);
    const auto retroarch = dir / "simcity.state";
    fixture::WriteFile(retroarch, rzip.file);
    const auto bsnesMercury = dir / "perf-sram-rzip.state";
    fixture::WriteFile(bsnesMercury, mercury.file);

    const Files zsnes{realistic, fixture::ReadFile(realistic)};
    Register("ZSNES/Load/state_275291B", LoadBench, zsnes);
    Register("ZSNES/Save/state_275291B", SaveBench, zsnes);
    Register("ZSNES/InPlace/state_275291B", ZsnesInPlaceBench, realistic);
    Register("ZSNES/InPlace/sparse_1GiB", ZsnesInPlaceBench, huge);
    for (const auto& [label, path, c] :
         {std::tuple{"Snes9x_gzip", snes9x, &gzip},
          std::tuple{"RetroArch_RZIP_RASTATE", retroarch, &rzip},
          std::tuple{"bsnes-mercury_RZIP_RASTATE", bsnesMercury, &mercury}}) {
        const std::string prefix = std::string(label) + "/";
        const Files files{path, c->file};
        Register(prefix + "editor/Load", LoadBench, files);
        Register(prefix + "editor/Save", SaveBench, files);
        Register(prefix + "editor/LoadAndSave", LoadAndSaveBench, files);
        Register(prefix + "zlib/Inflate", ZlibInflateBench, *c);
        Register(prefix + "zlib/Deflate", ZlibDeflateBench, *c);
        Register(prefix + "zlib/InflateAndDeflate", ZlibBothBench, *c);
    }
    RegisterVersionsBenchmarks(dir);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
