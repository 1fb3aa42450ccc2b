// The tidy-up commands on a full-capacity database (3900 services) with duplicates in it, beside
// one open of the same file in the same run: duplicates (open, find, the text lines), dedupe
// (open, find, merge the same and the likely groups, encode) and rename --regex (open, every name
// through a regular expression, applied, encode).
#include "database/compare/Duplicates.h"
#include "database/edit/MergeServices.h"
#include "database/edit/RenameMany.h"
#include "database/io/DocumentFile.h"
#include "tests/support/FullDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace
{

using namespace velmor2;

// The full database, every tenth service listed twice (the same transponder and service ID) and
// every tenth likely the same as its neighbour (its name with " HD", another service ID).
const std::string& FullFileWithDuplicates()
{
    static const std::string path = []
    {
        auto doc = test::MakeFullDatabase();
        ChannelDatabase& db = doc->db;
        const int services = db.ServicesInUse();
        for (int v = 0; v < services; ++v)
            db.services[static_cast<std::size_t>(v)].serviceId = static_cast<std::uint16_t>(v);
        for (int v = 1; v < services; v += 10)
            db.services[static_cast<std::size_t>(v)] = db.services[static_cast<std::size_t>(v - 1)];
        for (int v = 5; v < services; v += 10)
        {
            ServiceEntry& svc = db.services[static_cast<std::size_t>(v)];
            svc = db.services[static_cast<std::size_t>(v - 1)];
            StoreName(svc.name, NameBytes(svc.name) + " HD");
            svc.serviceId = static_cast<std::uint16_t>(v);
        }
        const std::string file = (std::filesystem::temp_directory_path() /
                                  ("velmor2-tidy-bench-" + std::to_string(::getpid()) + ".ird"))
                                     .string();
        if (!SaveDocumentFile(*doc, file))
            std::abort();
        static const std::string removeAtExit = file;
        std::atexit([] { std::filesystem::remove(removeAtExit); });
        return file;
    }();
    return path;
}

std::unique_ptr<CVelmor2Doc> Open()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    if (!LoadDocumentFile(*doc, FullFileWithDuplicates()))
        std::abort();
    return doc;
}

void BM_OpenFullFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Open());
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

void BM_DuplicatesFull(benchmark::State& state)
{
    std::size_t groups = 0;
    for (auto _ : state)
    {
        const DuplicateReport report = FindDuplicates(Open()->db);
        benchmark::DoNotOptimize(DuplicateLines(report).size());
        groups = report.same.size() + report.likely.size();
    }
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_DuplicatesFull)->Unit(benchmark::kMillisecond);

void BM_DedupeFull(benchmark::State& state)
{
    std::size_t removed = 0;
    for (auto _ : state)
    {
        const auto doc = Open();
        removed = MergeServices(*doc, DuplicateMerges(FindDuplicates(doc->db), true)).size();
        benchmark::DoNotOptimize(doc->EncodeImage().size());
    }
    state.counters["removed"] = static_cast<double>(removed);
}
BENCHMARK(BM_DedupeFull)->Unit(benchmark::kMillisecond);

void BM_RenameRegexFull(benchmark::State& state)
{
    std::size_t changed = 0;
    for (auto _ : state)
    {
        const auto doc = Open();
        const RenamePlan plan =
            PlanRename(*doc, {"^Service ([0-9]+)( HD)?$", "Channel $1$2", -1, false, true});
        ApplyRename(*doc, plan);
        changed = plan.changes.size();
        benchmark::DoNotOptimize(doc->EncodeImage().size());
    }
    state.counters["changed"] = static_cast<double>(changed);
}
BENCHMARK(BM_RenameRegexFull)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
