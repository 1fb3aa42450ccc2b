// The fast cascades against the one-record-at-a-time reference, on random databases that include
// dangling references, groups listing a service twice and current positions out of range.
#include "tests/edit/EditFixture.h"
#include "tests/edit/ReferenceEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace velmor2::test
{
namespace
{

struct Step
{
    std::string what;
    std::function<void(CVelmor2Doc&)> fast;
    std::function<void(CVelmor2Doc&)> literal;
};

// A random operation; indices mostly name an entry, sometimes lie just outside the table.
Step RandomStep(std::mt19937& rng, const CVelmor2Doc& doc)
{
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const auto& st = doc.db.settings;
    auto index = [&](int count) { return pick(-1, count); };
    const int kind = pick(0, 16);
    // The deletions and RemoveFromGroup have a reference; the other operations are run the same
    // way on both documents so that the cascades meet databases grown and shrunk by them.
    auto same = [](std::string what, std::function<void(CVelmor2Doc&)> op) { return Step{what, op, op}; };
    switch (kind)
    {
    case 0:
    case 1:
    {
        const int s = index(st.satelliteCount);
        return {"DeleteSatellite " + std::to_string(s), [s](CVelmor2Doc& d) { d.DeleteSatellite(s); },
                [s](CVelmor2Doc& d) { reference::DeleteSatellite(d, s); }};
    }
    case 2:
    case 3:
    {
        const int t = index(st.transponderCount);
        return {"DeleteTransponder " + std::to_string(t), [t](CVelmor2Doc& d) { d.DeleteTransponder(t); },
                [t](CVelmor2Doc& d) { reference::DeleteTransponder(d, t); }};
    }
    case 4:
    case 5:
    {
        const int v = index(st.serviceCount);
        return {"DeleteService " + std::to_string(v), [v](CVelmor2Doc& d) { d.DeleteService(v); },
                [v](CVelmor2Doc& d) { reference::DeleteService(d, v); }};
    }
    case 6:
    {
        const int g = index(st.groupCount);
        const int v = index(st.serviceCount);
        const bool renumber = pick(0, 1) == 1;
        return {"RemoveFromGroup " + std::to_string(g) + " " + std::to_string(v) + (renumber ? " yes" : " no"),
                [=](CVelmor2Doc& d) { d.RemoveFromGroup(g, v, renumber); },
                [=](CVelmor2Doc& d) { reference::RemoveFromGroup(d, g, v, renumber); }};
    }
    case 7:
        return same("AddSatellite", [](CVelmor2Doc& d) { d.AddSatellite("New"); });
    case 8:
    {
        const int s = index(st.satelliteCount);
        const int t = pick(0, 3) == 0 ? index(st.transponderCount) : -1;
        return same("SetTransponder " + std::to_string(s) + " " + std::to_string(t),
                    [=](CVelmor2Doc& d) { d.SetTransponder(12000, 27500, 1, s, t); });
    }
    case 9:
    case 10:
    {
        NewService values;
        values.transponder = index(st.transponderCount);
        values.name = "Added";
        values.type = pick(0, 2);
        values.videoPid = static_cast<std::uint32_t>(pick(0, 1) * 100);
        return same("AddService " + std::to_string(values.transponder),
                    [values](CVelmor2Doc& d) { d.AddService(values); });
    }
    case 11:
    {
        const int g = index(st.groupCount);
        const int v = index(st.serviceCount);
        return same("AddToGroup", [=](CVelmor2Doc& d) { d.AddToGroup(g, v); });
    }
    case 12:
        return same("AddGroup", [](CVelmor2Doc& d) { d.AddGroup("Fav"); });
    case 13:
    {
        const int g = index(st.groupCount);
        return same("DeleteGroup " + std::to_string(g), [g](CVelmor2Doc& d) { d.DeleteGroup(g); });
    }
    case 14:
    {
        const int g = index(st.groupCount);
        const int count = g >= 0 && g < st.groupCount ? doc.db.groups[static_cast<std::size_t>(g)].count : 0;
        const int from = index(count);
        const int to = index(count + 1);
        return same("MoveInGroup", [=](CVelmor2Doc& d) { d.MoveInGroup(g, from, to); });
    }
    case 15:
    {
        if (st.groupCount == 0)
            return same("nothing", [](CVelmor2Doc&) {});
        const int g = pick(0, st.groupCount - 1);
        const int count = doc.db.groups[static_cast<std::size_t>(g)].count;
        std::vector<int> positions;
        for (int p = 0; p < count; ++p)
        {
            if (pick(0, 3) == 0)
                positions.push_back(p);
        }
        std::shuffle(positions.begin(), positions.end(), rng);
        const int to = pick(0, count);
        return {"MoveManyInGroup " + std::to_string(g), [=](CVelmor2Doc& d) { d.MoveManyInGroup(g, positions, to); },
                [=](CVelmor2Doc& d) { reference::MoveManyInGroup(d, g, positions, to); }};
    }
    default:
    {
        const int g = index(st.groupCount);
        const SortKey key = kSortKeys[pick(0, 3)];
        return same(std::string("SortGroup ") + SortKeyName(key), [=](CVelmor2Doc& d) { d.SortGroup(g, key); });
    }
    }
}

void RunAgainstReference(std::uint32_t seed, const RandomShape& shape, int databases, int steps)
{
    std::mt19937 rng(seed);
    for (int n = 0; n < databases; ++n)
    {
        auto fast = RandomDoc(rng, shape);
        auto literal = std::make_unique<CVelmor2Doc>();
        CopyDoc(*fast, *literal);
        for (int i = 0; i < steps; ++i)
        {
            const Step step = RandomStep(rng, *fast);
            step.fast(*fast);
            step.literal(*literal);
            const std::string diff = Difference(*fast, *literal);
            ASSERT_EQ(diff, "") << "seed " << seed << ", database " << n << ", step " << i << ": " << step.what;
        }
    }
}

TEST(EditDifferential, SmallTablesWithDanglingAndRepeatedMembers)
{
    // Small tables make repeated members and runs of deleted neighbours common.
    RandomShape shape;
    RunAgainstReference(1, shape, 300, 40);
}

TEST(EditDifferential, ManyRepeatedMembers)
{
    RandomShape shape;
    shape.maxServices = 20;
    shape.maxMembers = 60;
    shape.duplicates = 0.5;
    shape.dangling = 0.2;
    RunAgainstReference(2, shape, 200, 40);
}

TEST(EditDifferential, LargerTablesOutOfOrderCascades)
{
    // Services scattered over their transponders are deleted out of index order by a cascade.
    RandomShape shape;
    shape.maxSatellites = 4;
    shape.maxTransponders = 300;
    shape.maxServices = 900;
    shape.maxMembers = 600;
    shape.duplicates = 0.02;
    RunAgainstReference(3, shape, 12, 25);
}

TEST(EditDifferential, SoundDatabasesStaySound)
{
    std::mt19937 rng(4);
    RandomShape shape;
    shape.dangling = 0;
    shape.duplicates = 0;
    for (int n = 0; n < 150; ++n)
    {
        auto doc = RandomDoc(rng, shape);
        // Members listed once each and current positions inside their tables.
        auto& st = doc->db.settings;
        for (int g = 0; g < st.groupCount; ++g)
        {
            auto members = Members(*doc, g);
            std::sort(members.begin(), members.end());
            members.erase(std::unique(members.begin(), members.end()), members.end());
            std::shuffle(members.begin(), members.end(), rng);
            PutGroup(*doc, g, GroupName(*doc, g), members);
        }
        st.currentSatellite = 0;
        st.currentTransponder = 0;
        st.currentService = 0;
        st.currentGroup = 0;
        ASSERT_EQ(InvariantViolation(*doc), "");
        for (int i = 0; i < 40; ++i)
        {
            const Step step = RandomStep(rng, *doc);
            step.fast(*doc);
            ASSERT_EQ(InvariantViolation(*doc), "") << "database " << n << ", step " << i << ": " << step.what;
        }
    }
}

} // namespace
} // namespace velmor2::test
