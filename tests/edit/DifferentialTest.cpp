// The fast cascades against the one-record-at-a-time reference, on random databases that include
// dangling references, groups listing a service twice and current positions out of range.
#include "database/edit/UnusedRecords.h"
#include "tests/edit/EditFixture.h"
#include "tests/edit/ReferenceEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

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

// The deletions, RemoveFromGroup and RemoveUnused have a one-at-a-time reference; the other operations are
// run the same way on both documents, so that the cascades meet databases grown and shrunk by them.
using Reference = std::function<void(CVelmor2Doc&, const ArgValues&)>;
Reference ReferenceOf(std::string_view op)
{
    auto i = [](const ArgValues& v, const char* key) { return static_cast<int>(v.at(key).number); };
    if (op == "DeleteSatellite")
        return [i](CVelmor2Doc& d, const ArgValues& v) { reference::DeleteSatellite(d, i(v, "index")); };
    if (op == "DeleteSatellites")
        return [](CVelmor2Doc& d, const ArgValues& v)
        {
            // One at a time, the highest first, each once.
            std::vector<long long> chosen = v.at("satellites").numbers;
            std::sort(chosen.begin(), chosen.end(), std::greater<>());
            chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
            for (const long long s : chosen)
                reference::DeleteSatellite(d, static_cast<int>(s));
        };
    if (op == "DeleteTransponder")
        return [i](CVelmor2Doc& d, const ArgValues& v) { reference::DeleteTransponder(d, i(v, "index")); };
    if (op == "DeleteService")
        return [i](CVelmor2Doc& d, const ArgValues& v) { reference::DeleteService(d, i(v, "index")); };
    if (op == "RemoveFromGroup")
        return [i](CVelmor2Doc& d, const ArgValues& v)
        { reference::RemoveFromGroup(d, i(v, "group"), i(v, "service"), v.at("renumber").flag); };
    if (op == "RemoveUnused")
        return [](CVelmor2Doc& d, const ArgValues& v)
        {
            // What nothing uses, deleted one record at a time, highest first.
            const UnusedRecords unused = FindUnusedRecords(d.db, v.at("satellites").flag);
            for (auto t = unused.transponders.rbegin(); t != unused.transponders.rend(); ++t)
                reference::DeleteTransponder(d, *t);
            for (auto s = unused.satellites.rbegin(); s != unused.satellites.rend(); ++s)
                reference::DeleteSatellite(d, *s);
        };
    return {};
}

// A random operation of the table with random arguments; the cascading deletions come twice as
// often as the others.
Step RandomStep(std::mt19937& rng, const CVelmor2Doc& doc)
{
    const auto& table = EditOpTable();
    static const char* const deletions[] = {"DeleteSatellite", "DeleteTransponder", "DeleteService"};
    const auto pick =
        std::uniform_int_distribution<std::size_t>(0, table.size() + std::size(deletions) - 1)(rng);
    const EditOp& op = pick < table.size() ? table[pick] : *FindEditOp(deletions[pick - table.size()]);
    // The reference deletions keep no history: Undo and Redo have nothing to compare with.
    if (op.history)
        return RandomStep(rng, doc);
    RandomChooser choose(rng);
    const ArgValues values = ChooseArgs(op, doc, choose);
    auto fast = [&op, values](CVelmor2Doc& d) { op.run(d, values); };
    const Reference reference = ReferenceOf(op.name);
    if (!reference)
        return {Describe(op, values), fast, fast};
    return {Describe(op, values), fast, [reference, values](CVelmor2Doc& d) { reference(d, values); }};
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
            ASSERT_EQ(diff, "") << "seed " << seed << ", database " << n << ", step " << i << ": "
                                << step.what;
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
    RunAgainstReference(2, RepeatedMembersShape(), 200, 40);
}

TEST(EditDifferential, LargerTablesOutOfOrderCascades)
{
    RunAgainstReference(3, OutOfOrderCascadeShape(), 12, 25);
}

// Several transponders at once, given in any order and with repeats and indices outside the
// table: the same as deleting them one at a time from the lowest, and one step to undo.
TEST(EditDifferential, DeleteTranspondersAsOneAtATimeLowestFirst)
{
    std::mt19937 rng(5);
    for (const RandomShape& shape : {RandomShape{}, RepeatedMembersShape(), OutOfOrderCascadeShape()})
    {
        for (int n = 0; n < 60; ++n)
        {
            auto fast = RandomDoc(rng, shape);
            auto literal = std::make_unique<CVelmor2Doc>();
            CopyDoc(*fast, *literal);
            auto before = std::make_unique<CVelmor2Doc>();
            CopyDoc(*fast, *before);
            const int inUse = fast->db.TranspondersInUse();
            std::vector<int> chosen;
            for (int k = std::uniform_int_distribution<int>(0, inUse + 2)(rng); k > 0; --k)
                chosen.push_back(std::uniform_int_distribution<int>(-1, inUse)(rng));
            fast->DeleteTransponders(chosen);

            std::vector<int> ascending;
            std::copy_if(chosen.begin(), chosen.end(), std::back_inserter(ascending),
                         [inUse](int t) { return t >= 0 && t < inUse; });
            std::sort(ascending.begin(), ascending.end());
            ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
            for (std::size_t k = 0; k < ascending.size(); ++k)
                reference::DeleteTransponder(*literal, ascending[k] - static_cast<int>(k));
            ASSERT_EQ(Difference(*fast, *literal), "")
                << "database " << n << ", " << ascending.size() << " deleted";

            ASSERT_EQ(fast->History().Size(), ascending.empty() ? 0U : 1U);
            fast->Undo();
            ASSERT_EQ(Difference(*fast, *before), "") << "database " << n << " after the undo";
        }
    }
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
            ASSERT_EQ(InvariantViolation(*doc), "")
                << "database " << n << ", step " << i << ": " << step.what;
        }
    }
}

} // namespace
} // namespace velmor2::test
