// Deleting a satellite at full capacity, and undoing and redoing it: it owns all 4000 transponders, they
// carry all 3900 services (scattered, so the cascade deletes them out of index order), and 30 groups each
// list every service in their own order. The one-record-at-a-time reference runs in the same binary for
// comparison.
#include "tests/edit/EditFixture.h"
#include "tests/edit/ReferenceEdits.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>

namespace
{

using namespace velmor2;

const CVelmor2Doc& FullDatabase()
{
    static const auto doc = []
    {
        auto d = test::MakeDoc(0x00300005);
        std::mt19937 rng(7);
        test::SetCounts(*d, 2, kTransponderSlots, kServiceSlots, kGroupSlots);
        test::PutSatellite(*d, 0, "Owner");
        test::PutSatellite(*d, 1, "Other");
        for (int t = 0; t < kTransponderSlots; ++t)
            test::PutTransponder(*d, t, 0, static_cast<std::uint16_t>(10700 + t));
        for (int v = 0; v < kServiceSlots; ++v)
            test::PutService(*d, v, std::uniform_int_distribution<int>(0, kTransponderSlots - 1)(rng),
                             "Service");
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

template <typename Delete> void RunDeleteSatellite(benchmark::State& state, Delete erase)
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
template <typename Move> void RunMoveToTop(benchmark::State& state, Move move)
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
    RunMoveToTop(state, [](CVelmor2Doc& d, const std::vector<int>& positions)
                 { d.MoveManyInGroup(0, positions, 0); });
}

void BM_MoveInGroup500Times(benchmark::State& state)
{
    RunMoveToTop(state,
                 [](CVelmor2Doc& d, const std::vector<int>& positions)
                 {
                     // The i-th chosen member goes in front of row i; the members above it do not move.
                     for (std::size_t i = 0; i < positions.size(); ++i)
                         d.MoveInGroup(0, positions[i], static_cast<int>(i));
                 });
}

// Undo (or redo) of the full cascade, timed alone; the cascade itself is BM_DeleteSatelliteFullFast
// in the same run. The counter is what the history holds after the cascade.
void RunUndoCascade(benchmark::State& state, bool redo)
{
    const CVelmor2Doc& full = FullDatabase();
    auto doc = std::make_unique<CVelmor2Doc>();
    std::size_t held = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        test::CopyDoc(full, *doc);
        doc->DeleteSatellite(0);
        held = doc->History().MemoryBytes();
        if (redo)
            doc->Undo();
        state.ResumeTiming();
        benchmark::DoNotOptimize(redo ? doc->Redo() : doc->Undo());
    }
    const bool restored = std::memcmp(&doc->db, &full.db, sizeof full.db) == 0;
    if (redo ? doc->db.settings.serviceCount != 0 : !restored)
        state.SkipWithError("the step did not give back the database");
    state.counters["history_bytes"] = static_cast<double>(held);
}

void BM_UndoDeleteSatelliteFull(benchmark::State& state)
{
    RunUndoCascade(state, false);
}

void BM_RedoDeleteSatelliteFull(benchmark::State& state)
{
    RunUndoCascade(state, true);
}

// 10,000 field updates of the full database, each one step: what the history holds at the end.
void BM_UpdateServiceHistory10k(benchmark::State& state)
{
    constexpr int kEdits = 10000;
    const CVelmor2Doc& full = FullDatabase();
    auto doc = std::make_unique<CVelmor2Doc>();
    std::size_t held = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        test::CopyDoc(full, *doc);
        state.ResumeTiming();
        for (int i = 0; i < kEdits; ++i)
        {
            doc->UpdateService(i % kServiceSlots,
                               {NumberField("videoPid", static_cast<std::uint64_t>(i % 8000)),
                                BytesField("name", "Edit " + std::to_string(i))});
        }
        held = doc->History().MemoryBytes();
    }
    if (doc->History().Size() != static_cast<std::size_t>(kEdits))
        state.SkipWithError("an update made no step");
    state.counters["history_bytes"] = static_cast<double>(held);
    state.counters["bytes_per_step"] = static_cast<double>(held) / kEdits;
}

} // namespace

BENCHMARK(BM_MoveManyInGroup500Of3900)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveInGroup500Times)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteSatelliteFullFast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSatelliteFullReference)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UndoDeleteSatelliteFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoDeleteSatelliteFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateServiceHistory10k)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
