// export-csv, import-csv, dump and build of a full-capacity database, and import-satxml and
// export-satxml of one, each beside one open of the same file: every figure includes reading and
// decoding the file, as the commands do, but not writing their output.
#include "database/compare/TransponderUpdate.h"
#include "database/formats/DatabaseJson.h"
#include "database/formats/SatellitesXml.h"
#include "database/formats/ServiceCsv.h"
#include "database/io/DocumentFile.h"
#include "database/io/RegularFile.h"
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
        // The process id in the name keeps two runs at the same time from overwriting each other's
        // file.
        const auto file = std::filesystem::temp_directory_path() /
                          ("velmor2-formats-bench-" + std::to_string(::getpid()) + ".ird");
        velmor2::SaveDocumentFile(*velmor2::test::MakeFullDatabase(), file.string());
        std::atexit([] { std::filesystem::remove(FullFile()); });
        return file.string();
    }();
    return path;
}

// Gives each caller a document of its own, read from the file again, so a benchmark may change it
// without affecting the next iteration. A failed load aborts the run, since a figure for an empty
// document would mean nothing.
std::unique_ptr<CVelmor2Doc> Open()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    if (!LoadDocumentFile(*doc, FullFile()).ok)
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
        // Cuts the text at each CRLF and leaves the line end out of the row; text after the last
        // CRLF would be dropped. The mark skipped above is not put back, so the edited CSV starts
        // directly with its header.
        for (std::size_t end; (end = exported.find("\r\n", start)) != std::string::npos; start = end + 2)
            rows.push_back(exported.substr(start, end - start));
        // The header row stays first; only the rows after it are reversed.
        std::reverse(rows.begin() + 1, rows.end());
        std::string out;
        for (std::string& row : rows)
        {
            const auto name = row.find(",\"Service "); // the name cell, quoted
            // name is the index of the comma, so name + 2 skips the comma and the opening quote.
            // Both words have 7 letters: ,"Service 12" becomes ,"Channel 12". A row without a
            // match is kept as it is.
            if (name != std::string::npos)
                row.replace(name + 2, 7, "Channel");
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
        // Opened anew each time, because applying the plan renames the services: on a document
        // already edited, the next plan would find the new names in place.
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
    // The JSON is made before the loop, so the time covers building from text in memory and
    // encoding, with no file read.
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

// The full-capacity database with its satellites named by their positions, and the first 200 of
// them holding 17 transponders each (the rest share the others), as a published list gives them.
constexpr int kListed = 200;
// 200 * 17 = 3400 transponders belong to the listed satellites. SatxmlFile and SatxmlList both
// number them s * 17 + i, so a change here moves the two together.
constexpr int kPerListed = 17;

int PositionOf(int satellite)
{
    // Satellite 0 is at -1200 (120.0W), 171 at -3 (0.3W), 172 at 4 (0.4E) and 199 at 193 (19.3E).
    // Steps of 7 never land on 0, and no two satellites share a position.
    return satellite * 7 - 1200; // tenths of a degree, 120.0W onwards
}

const std::string& SatxmlFile()
{
    static const std::string path = []
    {
        const auto file = std::filesystem::temp_directory_path() /
                          ("velmor2-satxml-bench-" + std::to_string(::getpid()) + ".ird");
        auto doc = velmor2::test::MakeFullDatabase();
        auto& db = doc->db;
        // The absolute value is taken before dividing because % keeps the sign in C++: satellite 1
        // is at -1193, which gives 119 and 3, so "Sat 119.3W".
        for (int s = 0; s < doc->NumSatellites(); ++s)
            velmor2::StoreName(db.satellites[static_cast<std::size_t>(s)].name,
                               "Sat " + std::to_string(std::abs(PositionOf(s)) / 10) + "." +
                                   std::to_string(std::abs(PositionOf(s)) % 10) +
                                   (PositionOf(s) < 0 ? "W" : "E"));
        for (int t = 0; t < doc->NumTransponders(); ++t)
        {
            const int inListed = kListed * kPerListed;
            // Transponder 3399 goes to satellite 199, and 3400 starts the round over the
            // satellites from 200 on. The remainder needs more than 200 satellites in the
            // database, or it would divide by zero.
            const int s =
                t < inListed ? t / kPerListed : kListed + (t - inListed) % (doc->NumSatellites() - kListed);
            auto& tp = db.transponders[static_cast<std::size_t>(t)];
            velmor2::SetBits(tp.flags, velmor2::TpFlags::satelliteIndex, static_cast<std::uint32_t>(s));
            // Even transponders get 0 here, and SatxmlList writes 1 for the same even numbers. The
            // two must keep this pairing, or the list's entries would no longer agree with the
            // database's in polarisation.
            velmor2::SetBits(tp.flags, velmor2::TpFlags::polarisation, static_cast<std::uint32_t>(t % 2));
            // Each listed satellite has 10700 to 12300 in steps of 100, far enough apart that a
            // shift of 1 MHz stays nearest to its own transponder.
            tp.frequency = static_cast<std::uint16_t>(10700 + (t % kPerListed) * 100);
        }
        SaveDocumentFile(*doc, file.string());
        std::atexit([] { std::filesystem::remove(SatxmlFile()); });
        return file.string();
    }();
    return path;
}

// A list of the size the community publishes (about 200 satellites, 3,400 transponders, 1.5 MB)
// for the first 200 satellites: of each one's 17 transponders 12 are the database's (4 moved by
// 1 MHz, 2 with another symbol rate), 5 new and 5 of the database's gone; and DVB-S2 beside them.
const std::string& SatxmlList()
{
    static const std::string text = []
    {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
        for (int s = 0; s < kListed; ++s)
        {
            out += "\t<!-- satellite " + std::to_string(s) + ", as the sources give it -->\n";
            // West is written as a negative number in the database's names but counted on round
            // the circle here: -1200 becomes 2400 and -3 becomes 3597. The names differ from the
            // database's ("0 Satellite", "Sat 120.0W"), so the position is what the two have in
            // common.
            out += "\t<sat name=\"" + std::to_string(s) + " Satellite\" flags=\"1\" position=\"" +
                   std::to_string(PositionOf(s) < 0 ? 3600 + PositionOf(s) : PositionOf(s)) + "\">\n";
            for (int i = 0; i < kPerListed; ++i)
            {
                const bool ours = i < 12;
                // Entries 0 to 3 come out 1 MHz higher (10701 for 10700), 4 to 11 unchanged.
                // Entries 12 to 16 give 12584 to 12612, above the database's highest 12300, so
                // they are new, while its own 11900 to 12300 are not in the list.
                const int frequency = ours ? 10700 + i * 100 + (i < 4 ? 1 : 0) : 12500 + i * 7;
                const int symbolRate = ours && i >= 4 && i < 6 ? 22000 : 27500;
                // The polarisation as the file writes it: 1 vertical, 0 horizontal.
                const int polarization = ((s * kPerListed + i) % 2 == 0) ? 1 : 0;
                // Frequency and symbol rate are written a thousand times larger than the values
                // above: 10701 becomes 10701000. Entry 16, one of the five new ones, is the only
                // one per satellite with system 1.
                out += "\t\t<transponder frequency=\"" + std::to_string(frequency * 1000) +
                       "\" symbol_rate=\"" + std::to_string(symbolRate * 1000) + "\" polarization=\"" +
                       std::to_string(polarization) + "\" fec_inner=\"3\" system=\"" + (i == 16 ? "1" : "0") +
                       "\" modulation=\"1\" rolloff=\"0\" pilot=\"2\" is_id=\"-1\" pls_mode=\"0\" "
                       "pls_code=\"0\" "
                       "t2mi_plp_id=\"-1\" t2mi_pid=\"4096\" />\n";
                out += "\t\t<!-- " + std::string(200, '-') + " -->\n";
            }
            out += "\t</sat>\n";
        }
        return out + "</satellites>\n";
    }();
    return text;
}

// The baseline for the two satxml benchmarks, which open this file and not the one from FullFile.
void BM_OpenSatxmlFile(benchmark::State& state)
{
    for (auto _ : state)
    {
        CVelmor2Doc doc;
        if (!LoadDocumentFile(doc, SatxmlFile()).ok)
            std::abort();
        benchmark::DoNotOptimize(doc.NumTransponders());
    }
}
BENCHMARK(BM_OpenSatxmlFile)->Unit(benchmark::kMillisecond);

void BM_ImportSatxmlFull(benchmark::State& state)
{
    const std::string& text = SatxmlList();
    state.counters["xml_bytes"] = static_cast<double>(text.size());
    velmor2::UpdateOptions options;
    // Brings the database's transponders that the list lacks into the update, five for each of the
    // 200 listed satellites.
    options.deleteMissing = true;
    for (auto _ : state)
    {
        // A new document each time, so that every update meets the unchanged database and starts
        // with an empty history.
        CVelmor2Doc doc;
        if (!LoadDocumentFile(doc, SatxmlFile()).ok)
            std::abort();
        velmor2::TransponderList list;
        if (!velmor2::ParseSatellitesXml(text, list).ok)
            state.SkipWithError("the list does not parse");
        // The plan is made from this document and this list, and both are passed on with it, so
        // neither may change before it is applied.
        const auto plan = velmor2::PlanTransponderUpdate(doc, list, options);
        // The apply runs first and returns an empty result on success. Exactly one history step
        // must follow: none would mean that nothing was updated, several that the update is not
        // undone as a whole.
        if (!velmor2::ApplyTransponderUpdate(doc, list, plan).empty() || doc.History().Size() != 1)
            state.SkipWithError("the update does not apply");
        benchmark::DoNotOptimize(doc.EncodeImage().size());
    }
}
BENCHMARK(BM_ImportSatxmlFull)->Unit(benchmark::kMillisecond);

void BM_ExportSatxmlFull(benchmark::State& state)
{
    for (auto _ : state)
    {
        CVelmor2Doc doc;
        if (!LoadDocumentFile(doc, SatxmlFile()).ok)
            std::abort();
        benchmark::DoNotOptimize(velmor2::ExportSatellitesXml(doc).text.size());
    }
}
BENCHMARK(BM_ExportSatxmlFull)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
