// Saving a full-capacity database: the save as it was (written, flushed, renamed), the verified
// save (read back, compared, opened as the editor opens files), and the two halves of a recovery
// copy: encoding it on the window's thread and writing it on the worker. The files go to
// VELMOR2_BENCH_DIR, or the temporary folder.
#include "database/AtomicFile.h"
#include "database/DocumentFile.h"
#include "tests/support/FullDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{

std::string Target(const char* name)
{
    const char* dir = std::getenv("VELMOR2_BENCH_DIR");
    const std::filesystem::path folder =
        dir != nullptr ? dir : std::filesystem::temp_directory_path().string();
    return (folder / ("velmor2-save-bench-" + std::to_string(::getpid()) + "-" + name)).string();
}

velmor2::CVelmor2Doc& Full()
{
    static const auto doc = velmor2::test::MakeFullDatabase();
    return *doc;
}

void BM_SaveUnverified(benchmark::State& state)
{
    const std::string path = Target("plain.ird");
    for (auto _ : state)
    {
        const auto image = velmor2::EncodeFile(Full());
        if (!velmor2::WriteFileAtomically(path, image, {.keepBackup = false, .judge = {}, .readBack = false})
                 .empty())
            state.SkipWithError("save failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveUnverified)->Unit(benchmark::kMillisecond);

void BM_SaveVerified(benchmark::State& state)
{
    const std::string path = Target("verified.ird");
    for (auto _ : state)
    {
        if (!Full().SaveFile(path))
            state.SkipWithError("save failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveVerified)->Unit(benchmark::kMillisecond);

// What the window waits for: the copy encoded.
void BM_RecoveryCopyEncode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(velmor2::EncodeFile(Full()));
}
BENCHMARK(BM_RecoveryCopyEncode)->Unit(benchmark::kMillisecond);

// What the worker does with it.
void BM_RecoveryCopyWrite(benchmark::State& state)
{
    const std::string path = Target("recovery.ird");
    const auto image = velmor2::EncodeFile(Full());
    for (auto _ : state)
    {
        if (!velmor2::WriteFileAtomically(path, image).empty())
            state.SkipWithError("write failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_RecoveryCopyWrite)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
