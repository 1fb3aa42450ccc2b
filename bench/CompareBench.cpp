// Comparing two full-capacity databases (360 satellites, 4000 transponders, 3900 services,
// 30 groups of 3900 members) and carrying the order of one over to the other, beside one open of
// the same files in the same run. The second database is the first as a rescan finds it: the
// service table in another order, names and frequencies changed, services replaced, the lists and
// favourite groups reordered. The same pair at an eighth of the size shows how the diff grows.
#include "database/compare/DatabaseDiff.h"
#include "database/compare/OrderCarryOver.h"
#include "database/io/DocumentFile.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/ImageHeader.h"
#include "database/model/NameCodec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <unistd.h>

namespace
{

using namespace velmor2;

constexpr std::uint32_t kModel = 0x00300005;

// `services` services on as many transponders (4000 at full capacity), spread over the
// satellites; every group lists every service, each in its own order.
std::unique_ptr<CVelmor2Doc> MakeDatabase(int services)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    doc->SelectModel(kModel);
    doc->modelId = kModel;
    const ImageHeader header = MakeImageHeader(kModel, FindModel(kModel)->imageLength);
    std::copy(header.begin(), header.end(), doc->imageHeader.begin());
    const int satellites = std::max(1, services * 360 / kServiceSlots);
    const int transponders = services * kTransponderSlots / kServiceSlots;
    ChannelDatabase& db = doc->db;
    for (int s = 0; s < satellites; ++s)
        StoreName(db.satellites[static_cast<std::size_t>(s)].name,
                  "Sat " + std::to_string(s / 10) + "." + std::to_string(s % 10) + "E");
    for (int t = 0; t < transponders; ++t)
    {
        TransponderEntry& tp = db.transponders[static_cast<std::size_t>(t)];
        SetBits(tp.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(t % satellites));
        SetBits(tp.flags, TpFlags::polarisation, static_cast<std::uint32_t>(t / satellites % 2));
        tp.frequency = static_cast<std::uint16_t>(10700 + t / satellites * 10);
        tp.symbolRate = 27500;
    }
    for (int v = 0; v < services; ++v)
    {
        ServiceEntry& svc = db.services[static_cast<std::size_t>(v)];
        SetBits(svc.flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(v));
        SetBits(svc.flags, SvcFlags::serviceType, 1);
        StoreName(svc.name, "Service " + std::to_string(v));
        svc.serviceId = static_cast<std::uint16_t>(100 + v % 7);
        svc.videoPid = static_cast<std::uint16_t>(100 + v);
    }
    for (int g = 0; g < kGroupSlots; ++g)
    {
        FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        StoreName(group.name, "Group " + std::to_string(g));
        group.count = static_cast<std::uint16_t>(services);
        for (int m = 0; m < services; ++m)
            group.members[static_cast<std::size_t>(m)] = static_cast<std::uint16_t>((m + g) % services);
    }
    db.settings.satelliteCount = static_cast<std::uint16_t>(satellites);
    db.settings.transponderCount = static_cast<std::uint16_t>(transponders);
    db.settings.serviceCount = static_cast<std::uint16_t>(services);
    db.settings.groupCount = kGroupSlots;
    doc->hasDatabase = true;
    return doc;
}

// Moves a twentieth of a group's members to random places.
void Reorder(FavouriteGroup& group, std::mt19937& rng)
{
    for (int k = group.count / 20; k > 0; --k)
    {
        const auto from = std::uniform_int_distribution<int>(0, group.count - 1)(rng);
        const auto to = std::uniform_int_distribution<int>(0, group.count - 1)(rng);
        const auto at = group.members.begin();
        if (from < to)
            std::rotate(at + from, at + from + 1, at + to + 1);
        else
            std::rotate(at + to, at + from, at + from + 1);
    }
}

// The same database as a rescan finds it.
std::unique_ptr<CVelmor2Doc> Rescan(const CVelmor2Doc& from)
{
    auto doc = MakeDatabase(from.NumServices());
    ChannelDatabase& db = doc->db;
    std::mt19937 rng(9);
    const int services = db.settings.serviceCount;
    for (int t = 0; t < db.settings.transponderCount; t += 20)
        db.transponders[static_cast<std::size_t>(t)].frequency += 2;
    for (int v = 0; v < services; v += 10)
        StoreName(db.services[static_cast<std::size_t>(v)].name, "Renamed " + std::to_string(v));
    for (int v = 5; v < services; v += 50) // replaced: a new name and service ID
    {
        StoreName(db.services[static_cast<std::size_t>(v)].name, "New " + std::to_string(v));
        db.services[static_cast<std::size_t>(v)].serviceId = 999;
    }
    for (int g = 0; g < kGroupSlots; ++g)
        Reorder(db.groups[static_cast<std::size_t>(g)], rng);
    for (int g = 3; g < kGroupSlots; g += 7)
        StoreName(db.groups[static_cast<std::size_t>(g)].name, "Renamed " + std::to_string(g));

    // The service table in scan order: a permutation, with every group renumbered.
    std::vector<int> order(static_cast<std::size_t>(services));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    const auto old = db.services;
    std::vector<std::uint16_t> newIndex(static_cast<std::size_t>(services));
    for (std::size_t k = 0; k < order.size(); ++k)
    {
        db.services[k] = old[static_cast<std::size_t>(order[k])];
        newIndex[static_cast<std::size_t>(order[k])] = static_cast<std::uint16_t>(k);
    }
    for (FavouriteGroup& group : db.groups)
        for (int m = 0; m < group.count; ++m)
            group.members[static_cast<std::size_t>(m)] = newIndex[group.members[static_cast<std::size_t>(m)]];
    return doc;
}

// The pair as files, written once per size.
struct Files
{
    std::string a;
    std::string b;
};

const Files& PairOfFiles(int services)
{
    static std::map<int, Files> made;
    static const std::filesystem::path dir = []
    {
        auto d =
            std::filesystem::temp_directory_path() / ("velmor2-compare-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::atexit(
            []
            {
                std::error_code ignored;
                std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                                ("velmor2-compare-bench-" + std::to_string(::getpid())),
                                            ignored);
            });
        return d;
    }();
    auto it = made.find(services);
    if (it == made.end())
    {
        const auto a = MakeDatabase(services);
        const Files files{(dir / ("a" + std::to_string(services) + ".ird")).string(),
                          (dir / ("b" + std::to_string(services) + ".ird")).string()};
        if (!SaveDocumentFile(*a, files.a) || !SaveDocumentFile(*Rescan(*a), files.b))
            std::abort();
        it = made.emplace(services, files).first;
    }
    return it->second;
}

std::unique_ptr<CVelmor2Doc> Open(const std::string& path)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    if (!LoadDocumentFile(*doc, path))
        std::abort();
    return doc;
}

// One open of one of the files: read and decode, as every command does.
void BM_OpenFullFile(benchmark::State& state)
{
    const Files& files = PairOfFiles(kServiceSlots);
    auto doc = std::make_unique<CVelmor2Doc>();
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadDocumentFile(*doc, files.a).ok);
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

// velmor2-cli diff's work: open both files, compare, and write the lines of the text output.
void Diff(benchmark::State& state, int services)
{
    const Files& files = PairOfFiles(services);
    std::size_t lines = 0;
    for (auto _ : state)
    {
        const DatabaseDiff diff = DiffDatabases(*Open(files.a), *Open(files.b));
        lines = DiffLines(diff).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_DiffFullFiles(benchmark::State& state)
{
    Diff(state, kServiceSlots);
}
BENCHMARK(BM_DiffFullFiles)->Unit(benchmark::kMillisecond);

// The same at an eighth of the size: a diff that grows with the square of the records would
// take 64 times as long at full size, one that grows with their number about 8 times.
void BM_DiffEighthFiles(benchmark::State& state)
{
    Diff(state, kServiceSlots / 8);
}
BENCHMARK(BM_DiffEighthFiles)->Unit(benchmark::kMillisecond);

// velmor2-cli apply-order's work: open both files, carry the order over, encode the result.
void BM_ApplyOrderFullFiles(benchmark::State& state)
{
    const Files& files = PairOfFiles(kServiceSlots);
    std::vector<std::uint8_t> buffer(kWorkBufferSize);
    std::size_t notCarried = 0;
    for (auto _ : state)
    {
        const auto mine = Open(files.b);
        const OrderCarryOver step = TakeOrderAndFavourites(*mine, *Open(files.a));
        std::int32_t length = 0;
        mine->EncodeImage(buffer.data(), length);
        notCarried = step.report.notCarried.size();
        benchmark::DoNotOptimize(length);
    }
    state.counters["notCarried"] = static_cast<double>(notCarried);
}
BENCHMARK(BM_ApplyOrderFullFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
