// Deleting a satellite at full capacity: it owns all 4000 transponders, they carry all 3900
// services (scattered, so the cascade deletes them out of index order), and 30 groups each list
// every service in their own order. The one-record-at-a-time reference runs in the same binary
// for comparison.
#include "tests/edit/EditFixture.h"
#include "tests/edit/ReferenceEdits.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace
{

using namespace velmor2;

const CVelmor2Doc& FullDatabase()
{
    static const auto doc = [] {
        auto d = test::MakeDoc(0x00300005);
        std::mt19937 rng(7);
        test::SetCounts(*d, 2, kTransponderSlots, kServiceSlots, kGroupSlots);
        test::PutSatellite(*d, 0, "Owner");
        test::PutSatellite(*d, 1, "Other");
        for (int t = 0; t < kTransponderSlots; ++t)
            test::PutTransponder(*d, t, 0, static_cast<std::uint16_t>(10700 + t));
        for (int v = 0; v < kServiceSlots; ++v)
            test::PutService(*d, v, std::uniform_int_distribution<int>(0, kTransponderSlots - 1)(rng), "Service");
        std::vector<int> members(kServiceSlots);
        std::iota(members.begin(), members.end(), 0);
        for (int g = 0; g < kGroupSlots; ++g)
        {
            std::shuffle(members.begin(), members.end(), rng);
            test::PutGroup(*d, g, "G" + std::to_string(g), members);
        }
        d->db.settings.currentTransponder = 3999;
        d->db.settings.currentService = 3899;
        return d;
    }();
    return *doc;
}

template <typename Delete>
void RunDeleteSatellite(benchmark::State& state, Delete erase)
{
    const CVelmor2Doc& full = FullDatabase();
    auto doc = std::make_unique<CVelmor2Doc>();
    for (auto _ : state)
    {
        state.PauseTiming();
        test::CopyDoc(full, *doc);
        state.ResumeTiming();
        erase(*doc);
        benchmark::DoNotOptimize(doc->db.groups[29].count);
    }
    if (doc->db.settings.serviceCount != 0 || doc->db.groups[0].count != 0)
        state.SkipWithError("the cascade left services behind");
}

void BM_DeleteSatelliteFullFast(benchmark::State& state)
{
    RunDeleteSatellite(state, [](CVelmor2Doc& d) { d.DeleteSatellite(0); });
}

void BM_DeleteSatelliteFullReference(benchmark::State& state)
{
    RunDeleteSatellite(state, [](CVelmor2Doc& d) { reference::DeleteSatellite(d, 0); });
}

// Moving 500 scattered members of a 3900-member TV list to its top: one MoveManyInGroup, beside
// MoveInGroup called 500 times to do the same.
template <typename Move>
void RunMoveToTop(benchmark::State& state, Move move)
{
    const CVelmor2Doc& full = FullDatabase();
    auto doc = std::make_unique<CVelmor2Doc>();
    std::vector<int> positions;
    for (int p = 3; p < kServiceSlots && positions.size() < 500; p += 7)
        positions.push_back(p);
    for (auto _ : state)
    {
        state.PauseTiming();
        test::CopyDoc(full, *doc);
        state.ResumeTiming();
        move(*doc, positions);
        benchmark::DoNotOptimize(doc->db.groups[0].members[0]);
    }
    if (doc->db.groups[0].members[0] != full.db.groups[0].members[3])
        state.SkipWithError("the first chosen member is not at the top");
}

void BM_MoveManyInGroup500Of3900(benchmark::State& state)
{
    RunMoveToTop(state, [](CVelmor2Doc& d, const std::vector<int>& positions) { d.MoveManyInGroup(0, positions, 0); });
}

void BM_MoveInGroup500Times(benchmark::State& state)
{
    RunMoveToTop(state, [](CVelmor2Doc& d, const std::vector<int>& positions) {
        // The i-th chosen member goes in front of row i; the members above it do not move.
        for (std::size_t i = 0; i < positions.size(); ++i)
            d.MoveInGroup(0, positions[i], static_cast<int>(i));
    });
}

} // namespace

BENCHMARK(BM_MoveManyInGroup500Of3900)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveInGroup500Times)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteSatelliteFullFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSatelliteFullReference)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
