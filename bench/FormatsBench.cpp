// export-csv, import-csv, dump and build of a full-capacity database, each beside one open of the
// same file: every figure includes reading and decoding the file, as the commands do, but not
// writing their output.
#include "database/DatabaseJson.h"
#include "database/RegularFile.h"
#include "database/ServiceCsv.h"
#include "tests/support/FullDatabase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace
{

using velmor2::CVelmor2Doc;

// The full database as a file, written once for the run.
const std::string& FullFile()
{
    static const std::string path = []
    {
        const auto file = std::filesystem::temp_directory_path() /
                          ("velmor2-formats-bench-" + std::to_string(::getpid()) + ".ird");
        velmor2::test::MakeFullDatabase()->SaveFile(file.string());
        std::atexit([] { std::filesystem::remove(FullFile()); });
        return file.string();
    }();
    return path;
}

std::unique_ptr<CVelmor2Doc> Open()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    if (!doc->LoadFile(FullFile()).ok)
        std::abort();
    return doc;
}

// The whole table's CSV with every row renamed and the rows in reverse order.
const std::string& EditedCsv()
{
    static const std::string csv = []
    {
        const std::string exported = velmor2::ExportServicesCsv(*Open(), velmor2::ServiceList{-1});
        std::vector<std::string> rows;
        std::size_t start = 3; // the byte-order mark
        for (std::size_t end; (end = exported.find("\r\n", start)) != std::string::npos; start = end + 2)
            rows.push_back(exported.substr(start, end - start));
        std::reverse(rows.begin() + 1, rows.end());
        std::string out;
        for (std::string& row : rows)
        {
            const auto name = row.find(",Service ");
            if (name != std::string::npos)
                row.replace(name + 1, 7, "Channel");
            out += row + "\r\n";
        }
        return out;
    }();
    return csv;
}

void BM_OpenFullFile(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Open()->NumServices());
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

void BM_ExportCsvFull(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(velmor2::ExportServicesCsv(*Open(), velmor2::ServiceList{-1}).size());
}
BENCHMARK(BM_ExportCsvFull)->Unit(benchmark::kMillisecond);

void BM_ImportCsvFull(benchmark::State& state)
{
    const std::string& csv = EditedCsv();
    for (auto _ : state)
    {
        auto doc = Open();
        const velmor2::CsvImportPlan plan = velmor2::PlanServicesCsv(*doc, csv, velmor2::ServiceList{-1});
        if (!plan.problems.empty())
            state.SkipWithError("the CSV does not import");
        velmor2::ApplyServicesCsv(*doc, plan, false);
        benchmark::DoNotOptimize(doc->EncodeImage().size());
    }
}
BENCHMARK(BM_ImportCsvFull)->Unit(benchmark::kMillisecond);

void BM_DumpFull(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(velmor2::DumpJson(*Open()).size());
}
BENCHMARK(BM_DumpFull)->Unit(benchmark::kMillisecond);

void BM_BuildFull(benchmark::State& state)
{
    const std::string json = velmor2::DumpJson(*Open());
    state.counters["json_bytes"] = static_cast<double>(json.size());
    for (auto _ : state)
    {
        CVelmor2Doc doc;
        if (!velmor2::BuildFromJson(json, doc).ok)
            state.SkipWithError("the JSON does not build");
        benchmark::DoNotOptimize(doc.EncodeImage().size());
    }
}
BENCHMARK(BM_BuildFull)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
