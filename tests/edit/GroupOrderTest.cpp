// Moving a set of a group's members as one block, and sorting a group once: named cases, the
// arguments that are refused, and the block move against single moves on random databases.
#include "database/edit/GroupEdits.h"
#include "database/model/NameCodec.h"
#include "tests/edit/EditFixture.h"
#include "tests/edit/ReferenceEdits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace velmor2::test
{
namespace
{

using Names = std::vector<std::string>;

// Services A to H, all on one transponder; group 3 "Fav" lists them in that order.
std::unique_ptr<CVelmor2Doc> Letters()
{
    auto doc = MakeDoc();
    SetCounts(*doc, 1, 1, 8, 4);
    PutSatellite(*doc, 0, "S");
    PutTransponder(*doc, 0, 0, 12000);
    for (int v = 0; v < 8; ++v)
        PutService(*doc, v, 0, std::string(1, static_cast<char>('A' + v)));
    PutGroup(*doc, 3, "Fav", {0, 1, 2, 3, 4, 5, 6, 7});
    return doc;
}

struct MoveManyCase
{
    const char* what;
    std::vector<int> positions;
    int to;
    const char* expected; // one letter per member
    bool changed;
};

class MoveManyCases : public ::testing::TestWithParam<MoveManyCase>
{
};

TEST_P(MoveManyCases, Order)
{
    const auto& c = GetParam();
    auto doc = Letters();
    const ReorderResult result = doc->MoveManyInGroup(3, c.positions, c.to);
    EXPECT_FALSE(result.Refused()) << result.refusal;
    EXPECT_EQ(result.changed, c.changed);
    std::string order;
    for (const auto& name : MemberNames(*doc, 3))
        order += name;
    EXPECT_EQ(order, c.expected);
    // The count and the other groups stay.
    EXPECT_EQ(doc->db.groups[3].count, 8);
    EXPECT_EQ(doc->db.settings.groupCount, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, MoveManyCases,
    ::testing::Values(MoveManyCase{"three to the top", {5, 1, 6}, 0, "BFGACDEH", true},
                      MoveManyCase{"listed in any order keep their own", {6, 1, 5}, 0, "BFGACDEH", true},
                      MoveManyCase{"to the end", {0, 2}, 6, "BDEFGHAC", true},
                      MoveManyCase{"past the end means the end", {0, 2}, 100, "BDEFGHAC", true},
                      MoveManyCase{"into the middle", {0, 7}, 3, "BCDAHEFG", true},
                      MoveManyCase{"a run onto its own place", {2, 3, 4}, 2, "ABCDEFGH", false},
                      MoveManyCase{"scattered gathered where the first was", {1, 3, 5}, 1, "ABDFCEGH", true},
                      MoveManyCase{"nothing chosen", {}, 3, "ABCDEFGH", false},
                      MoveManyCase{"every member", {7, 6, 5, 4, 3, 2, 1, 0}, 4, "ABCDEFGH", false},
                      MoveManyCase{"one member down", {1}, 3, "ACDBEFGH", true},
                      MoveManyCase{"the last to the top", {7}, 0, "HABCDEFG", true}),
    CaseName);

// A move of either kind whose arguments name no group or no member: refused, and nothing changes,
// not even the history.
struct RefusedCase
{
    const char* what;
    std::function<ReorderResult(CVelmor2Doc&)> move;
    const char* reason; // part of the refusal
};

RefusedCase Block(const char* what, int group, std::vector<int> positions, int to, const char* reason)
{
    return {what, [=](CVelmor2Doc& d) { return d.MoveManyInGroup(group, positions, to); }, reason};
}
RefusedCase Each(const char* what, int group, std::vector<int> positions, std::vector<int> hidden,
                 const char* reason)
{
    return {what, [=](CVelmor2Doc& d) { return d.MoveEachInGroup(group, positions, true, hidden); }, reason};
}

class MoveRefused : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(MoveRefused, ChangesNothing)
{
    const auto& c = GetParam();
    auto doc = Letters();
    auto before = std::make_unique<CVelmor2Doc>();
    CopyDoc(*doc, *before);
    const ReorderResult result = c.move(*doc);
    EXPECT_FALSE(result.changed);
    EXPECT_NE(result.refusal.find(c.reason), std::string::npos) << result.refusal;
    EXPECT_EQ(Difference(*doc, *before), "");
    EXPECT_EQ(doc->History().Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, MoveRefused,
    ::testing::Values(
        Block("group past the count", 4, {0}, 0, "group 4 is not one of the 4 groups"),
        Block("negative group", -1, {0}, 0, "group -1"),
        Block("position at the count", 3, {1, 8}, 0, "position 8 is outside group 3 (8 members)"),
        Block("negative position", 3, {-1}, 0, "position -1 is outside"),
        // The first positions are valid: nothing is moved before the fault is found.
        Block("repeated position", 3, {0, 4, 0}, 5, "position 0 is listed twice"),
        Block("negative target", 3, {2}, -1, "negative"),
        Each("each: group past the count", 4, {0}, {}, "group 4 is not one of the 4 groups"),
        Each("each: position at the count", 3, {8}, {}, "position 8 is outside group 3 (8 members)"),
        Each("each: repeated position", 3, {2, 2}, {}, "position 2 is listed twice"),
        Each("each: hidden row outside", 3, {1}, {-1}, "position -1 is outside group 3"),
        Each("each: repeated hidden row", 3, {1}, {4, 4}, "position 4 is listed twice"),
        Each("each: a row both moved and hidden", 3, {1, 3}, {3}, "position 3 is hidden and moved")),
    CaseName);

// The block move gives what moving the chosen members one at a time with MoveInGroup gives, on
// random databases with repeated and dangling members and stale slots behind the count.
TEST(EditMoveManyInGroup, AgreesWithSingleMoves)
{
    std::mt19937 rng(17);
    RandomShape shape;
    shape.maxMembers = 120;
    shape.duplicates = 0.2;
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int moved = 0;
    for (int n = 0; n < 400; ++n)
    {
        auto fast = RandomDoc(rng, shape);
        const int groups = fast->db.settings.groupCount;
        if (groups == 0)
            continue;
        auto single = std::make_unique<CVelmor2Doc>();
        CopyDoc(*fast, *single);
        for (int step = 0; step < 5; ++step)
        {
            const int g = pick(0, groups - 1);
            const int count = fast->db.groups[static_cast<std::size_t>(g)].count;
            std::vector<int> all(static_cast<std::size_t>(count));
            std::iota(all.begin(), all.end(), 0);
            std::shuffle(all.begin(), all.end(), rng);
            std::vector<int> positions(all.begin(), all.begin() + pick(0, count));
            const int to = pick(0, count + 2);
            const auto membersBefore = Members(*fast, g);

            const ReorderResult result = fast->MoveManyInGroup(g, positions, to);
            reference::MoveManyInGroup(*single, g, positions, to);
            ASSERT_FALSE(result.Refused()) << result.refusal;
            ASSERT_EQ(Difference(*fast, *single), "") << "database " << n << ", step " << step;
            EXPECT_EQ(result.changed, Members(*fast, g) != membersBefore);
            moved += result.changed ? 1 : 0;
        }
    }
    EXPECT_GT(moved, 100); // the cases were not all empty moves
}

// --- MoveEachInGroup: each chosen member one place, past the next one shown ------------------

struct MoveEachCase
{
    const char* what;
    std::vector<int> positions;
    bool down;
    std::vector<int> hidden;
    const char* expected; // one letter per member
    std::vector<int> placed;
};

class MoveEachCases : public ::testing::TestWithParam<MoveEachCase>
{
};

TEST_P(MoveEachCases, Order)
{
    const auto& c = GetParam();
    auto doc = Letters();
    const ReorderResult result = doc->MoveEachInGroup(3, c.positions, c.down, c.hidden);
    EXPECT_FALSE(result.Refused()) << result.refusal;
    std::string order;
    for (const auto& name : MemberNames(*doc, 3))
        order += name;
    EXPECT_EQ(order, c.expected);
    EXPECT_EQ(result.changed, order != "ABCDEFGH");
    EXPECT_EQ(result.placed, c.placed);
    EXPECT_EQ(doc->db.groups[3].count, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, MoveEachCases,
    ::testing::Values(
        MoveEachCase{"two apart down keep their gap", {1, 5}, true, {}, "ACBDEGFH", {2, 6}},
        MoveEachCase{"two apart up keep their gap", {5, 1}, false, {}, "BACDFEGH", {0, 4}},
        MoveEachCase{"a run moves as a run", {2, 3, 4}, true, {}, "ABFCDEGH", {3, 4, 5}},
        MoveEachCase{"the last stays and the one behind it", {6, 7}, true, {}, "ABCDEFGH", {6, 7}},
        MoveEachCase{
            "at the top: the first stays, the others move", {0, 1, 4}, false, {}, "ABCEDFGH", {0, 1, 3}},
        MoveEachCase{"past the hidden rows to the next shown", {1}, true, {2, 3}, "ACDEBFGH", {4}},
        MoveEachCase{"up past the hidden rows", {5}, false, {3, 4}, "ABFCDEGH", {2}},
        MoveEachCase{"the last shown stays though hidden rows follow", {4}, true, {5, 6, 7}, "ABCDEFGH", {4}},
        MoveEachCase{
            "the first shown stays though hidden rows lie above", {3}, false, {0, 1, 2}, "ABCDEFGH", {3}},
        MoveEachCase{"apart, with a filter", {0, 4}, true, {1, 5}, "BCADFGEH", {2, 6}},
        MoveEachCase{"behind one that stays, across a hidden row", {5, 7}, true, {6}, "ABCDEFGH", {5, 7}},
        MoveEachCase{"nothing chosen", {}, true, {}, "ABCDEFGH", {}},
        MoveEachCase{
            "every member", {7, 6, 5, 4, 3, 2, 1, 0}, false, {}, "ABCDEFGH", {0, 1, 2, 3, 4, 5, 6, 7}}),
    CaseName);

// One move is one step of the history, undone whole.
TEST(EditMoveEachInGroup, IsOneStepOfTheHistory)
{
    auto doc = Letters();
    ASSERT_TRUE(doc->MoveEachInGroup(3, std::vector<int>{0, 2, 5}, true).changed);
    EXPECT_EQ(doc->History().Size(), 1u);
    ASSERT_TRUE(doc->Undo().has_value());
    EXPECT_EQ(MemberNames(*doc, 3), (Names{"A", "B", "C", "D", "E", "F", "G", "H"}));
}

// --- SortGroup -------------------------------------------------------------------------------

// Satellites "hotbird 13.0°E", "Astra 19.2°E"; transponders on them; services with names in
// mixed case, service IDs and scrambling chosen so that each key gives another order, with ties
// that a stable sort keeps.
std::unique_ptr<CVelmor2Doc> Mixed()
{
    auto doc = MakeDoc();
    SetCounts(*doc, 2, 4, 7, 4);
    PutSatellite(*doc, 0,
                 "hotbird 13.0\xA1\xC6"
                 "E");
    PutSatellite(*doc, 1,
                 "Astra 19.2\xA1\xC6"
                 "E");
    PutTransponder(*doc, 0, 0, 11200); // hotbird
    PutTransponder(*doc, 1, 1, 12000); // Astra
    PutTransponder(*doc, 2, 1, 10800); // Astra
    PutTransponder(*doc, 3, 7, 11000); // names no satellite
    struct Service
    {
        const char* name;
        int transponder;
        std::uint16_t serviceId;
        bool scrambled;
    };
    const Service services[] = {
        {"Sky One", 0, 30, true}, // 0
        {"BSKYB", 1, 10, false},  // 1
        {"alpha", 2, 30, true},   // 2
        {"\xC9"
         "cole",
         1, 5, false},             // 3 "École": É folds to é, after every ASCII letter
        {"bskyb", 3, 10, false},   // 4 equal to 1 but for case
        {"Zulu", 2, 20, true},     // 5
        {"sky one", 0, 40, false}, // 6 equal to 0 but for case
    };
    for (int v = 0; v < 7; ++v)
    {
        const Service& s = services[v];
        PutService(*doc, v, s.transponder, s.name);
        auto& svc = doc->db.services[static_cast<std::size_t>(v)];
        svc.serviceId = s.serviceId;
        SetBits(svc.flags, SvcFlags::scramble, s.scrambled ? kScrambled : 1u);
    }
    // A member naming no service (9) sits in the middle.
    PutGroup(*doc, 0, "TV", {0, 1, 9, 2, 3, 4, 5, 6});
    return doc;
}

struct SortCase
{
    SortKey key;
    Names expected;
};

class SortCases : public ::testing::TestWithParam<SortCase>
{
};

TEST_P(SortCases, StableOrderByKey)
{
    const auto& c = GetParam();
    auto doc = Mixed();
    const ReorderResult result = doc->SortGroup(0, c.key);
    EXPECT_FALSE(result.Refused());
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(MemberNames(*doc, 0), c.expected);
    // Sorted once more, nothing changes.
    EXPECT_FALSE(doc->SortGroup(0, c.key).changed);
}

INSTANTIATE_TEST_SUITE_P(
    Edit, SortCases,
    ::testing::Values(
        // Equal but for case: in their former order. The member naming no service goes last.
        SortCase{SortKey::Name,
                 {"alpha", "BSKYB", "bskyb", "Sky One", "sky one", "Zulu",
                  "\xC9"
                  "cole",
                  "?"}},
        // Astra before hotbird whatever their case, then by frequency; a transponder without a
        // satellite after every satellite; no service last.
        SortCase{SortKey::Satellite,
                 {"alpha", "Zulu", "BSKYB",
                  "\xC9"
                  "cole",
                  "Sky One", "sky one", "bskyb", "?"}},
        SortCase{SortKey::ServiceId,
                 {"\xC9"
                  "cole",
                  "BSKYB", "bskyb", "Zulu", "Sky One", "alpha", "sky one", "?"}},
        SortCase{SortKey::ScrambledLast,
                 {"BSKYB",
                  "\xC9"
                  "cole",
                  "bskyb", "sky one", "Sky One", "alpha", "Zulu", "?"}}),
    [](const auto& param) { return std::string(SortKeyName(param.param.key)); });

TEST(EditSortGroup, KeyNamesAndRefusals)
{
    for (const SortKey key : kSortKeys)
        EXPECT_EQ(SortKeyFromName(SortKeyName(key)), key);
    EXPECT_EQ(SortKeyFromName("Name"), std::nullopt);
    EXPECT_EQ(SortKeyFromName(""), std::nullopt);

    auto doc = Mixed();
    auto before = std::make_unique<CVelmor2Doc>();
    CopyDoc(*doc, *before);
    EXPECT_TRUE(doc->SortGroup(4, SortKey::Name).Refused());
    EXPECT_TRUE(doc->SortGroup(-1, SortKey::Name).Refused());
    // An empty group is sorted already.
    const ReorderResult empty = doc->SortGroup(3, SortKey::Name);
    EXPECT_FALSE(empty.Refused());
    EXPECT_FALSE(empty.changed);
    EXPECT_EQ(Difference(*doc, *before), "");
}

// --- Many members at once ------------------------------------------------------------------

TEST(EditManyMembers, AddManyAddsInOrderAndCountsWhatItSkipped)
{
    auto doc = Letters();
    PutGroup(*doc, 3, "Fav", {2});
    // C is listed already, 8 and -1 name no service, E comes twice.
    const int services[] = {4, 2, 0, 8, 4, -1};
    const AddManyResult result = AddManyToGroup(*doc, 3, services);
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.alreadyMembers, 2);
    EXPECT_EQ(result.notAdded, 2);
    EXPECT_EQ(MemberNames(*doc, 3), (Names{"C", "E", "A"}));

    // A full group takes no more; the model's service capacity is its limit.
    std::vector<int> full(static_cast<std::size_t>(doc->limits.serviceCapacity), 0);
    PutGroup(*doc, 3, "Fav", full);
    const int one[] = {1};
    EXPECT_EQ(AddManyToGroup(*doc, 3, one).notAdded, 1);
    EXPECT_EQ(AddManyToGroup(*doc, 4, one).notAdded, 1); // no such group
}

// A drop onto a row puts the services added in front of it, as one block in their order; the
// ones skipped take no place.
TEST(EditManyMembers, AddManyAtAPositionPutsTheAddedInFrontOfIt)
{
    struct Case
    {
        const char* what;
        int at;
        const char* expected;
    };
    const Case cases[] = {
        {"in front of the first", 0, "FGCAB"},     {"in front of the third", 2, "CAFGB"},
        {"behind the last (-1)", -1, "CABFG"},     {"at the count is the end", 3, "CABFG"},
        {"past the count is the end", 9, "CABFG"}, {"a negative place is the end", -5, "CABFG"},
    };
    for (const Case& c : cases)
    {
        auto doc = Letters();
        PutGroup(*doc, 3, "Fav", {2, 0, 1});
        // A and C are listed already: only F and G are added.
        const int services[] = {5, 0, 6, 2};
        const AddManyResult result = AddManyToGroup(*doc, 3, services, c.at);
        EXPECT_EQ(result.added, 2) << c.what;
        EXPECT_EQ(result.alreadyMembers, 2) << c.what;
        std::string order;
        for (const auto& name : MemberNames(*doc, 3))
            order += name;
        EXPECT_EQ(order, c.expected) << c.what;
        // One step, which gives the group back whole.
        EXPECT_EQ(doc->History().Size(), 1u) << c.what;
        ASSERT_TRUE(doc->Undo().has_value());
        EXPECT_EQ(MemberNames(*doc, 3), (Names{"C", "A", "B"})) << c.what;
    }
}

TEST(EditManyMembers, RemoveManyTakesThePositionsOutAndKeepsTheServices)
{
    auto doc = Letters();
    PutGroup(*doc, 3, "Fav", {0, 1, 2, 1, 4});
    const int positions[] = {3, 0, 3, 9, -1};
    EXPECT_EQ(RemoveManyFromGroup(*doc, 3, positions), 2);
    // The second B goes, the first stays: positions, not services.
    EXPECT_EQ(MemberNames(*doc, 3), (Names{"B", "C", "E"}));
    EXPECT_EQ(doc->db.settings.serviceCount, 8);
    EXPECT_EQ(RemoveManyFromGroup(*doc, 7, positions), 0);
}

// --- The order a view shows, made the group's -------------------------------------------------

TEST(EditReorderGroup, PutsTheListedMembersIntoTheirPlacesInTheOrderGiven)
{
    struct Case
    {
        const char* what;
        std::vector<int> positions;
        const char* expected;
        bool changed;
    };
    const Case cases[] = {
        {"every position, backwards", {7, 6, 5, 4, 3, 2, 1, 0}, "HGFEDCBA", true},
        {"every position, as a sorted view shows them", {2, 0, 7, 1, 3, 4, 5, 6}, "CAHBDEFG", true},
        {"two swap, the others stay", {5, 1}, "AFCDEBGH", true},
        {"three of them rotate", {6, 2, 4}, "ABGDCFEH", true},
        {"the order they have", {0, 1, 2, 3, 4, 5, 6, 7}, "ABCDEFGH", false},
        {"nothing listed", {}, "ABCDEFGH", false},
    };
    for (const Case& c : cases)
    {
        auto doc = Letters();
        const ReorderResult result = doc->ReorderGroup(3, c.positions);
        EXPECT_FALSE(result.Refused()) << c.what << ": " << result.refusal;
        EXPECT_EQ(result.changed, c.changed) << c.what;
        std::string order;
        for (const auto& name : MemberNames(*doc, 3))
            order += name;
        EXPECT_EQ(order, c.expected) << c.what;
        EXPECT_EQ(doc->db.groups[3].count, 8) << c.what;
        // A change is one step titled as the sorts are; none is no step.
        EXPECT_EQ(doc->History().Size(), c.changed ? 1u : 0u) << c.what;
        if (c.changed)
        {
            EXPECT_STREQ(doc->History().UndoTitle(), "Sort") << c.what;
            ASSERT_TRUE(doc->Undo().has_value());
            EXPECT_EQ(MemberNames(*doc, 3), (Names{"A", "B", "C", "D", "E", "F", "G", "H"})) << c.what;
        }
    }
}

TEST(EditReorderGroup, RefusesPositionsThatNameNoMemberOrRepeat)
{
    struct Case
    {
        const char* what;
        int group;
        std::vector<int> positions;
        const char* reason;
    };
    const Case cases[] = {
        {"group past the count", 4, {0, 1}, "group 4 is not one of the 4 groups"},
        {"position at the count", 3, {0, 8}, "position 8 is outside group 3 (8 members)"},
        {"negative position", 3, {-1, 0}, "position -1 is outside"},
        {"repeated position", 3, {1, 2, 1}, "position 1 is listed twice"},
    };
    for (const Case& c : cases)
    {
        auto doc = Letters();
        auto before = std::make_unique<CVelmor2Doc>();
        CopyDoc(*doc, *before);
        const ReorderResult result = doc->ReorderGroup(c.group, c.positions);
        EXPECT_FALSE(result.changed) << c.what;
        EXPECT_NE(result.refusal.find(c.reason), std::string::npos) << c.what << ": " << result.refusal;
        EXPECT_EQ(Difference(*doc, *before), "") << c.what;
        EXPECT_EQ(doc->History().Size(), 0u) << c.what;
    }
}

TEST(NameCodec, FoldedNameReadsAsTheUserDoes)
{
    // Capitals of ASCII and Latin-1 fold, 0xC6 ("Æ") too when it is no degree pair's trail; the
    // degree pair reads as one sign; the multiplication sign is no capital.
    EXPECT_EQ(FoldedName("Sky ONE"), "sky one");
    EXPECT_EQ(FoldedName("\xC9\xC6\xD7\xDE"), "\xE9\xE6\xD7\xFE");
    EXPECT_EQ(FoldedName("19.2\xA1\xC6"
                         "E"),
              "19.2\xB0"
              "e");
    EXPECT_EQ(FoldedName("\xA1"), "\xA1");
}

} // namespace
} // namespace velmor2::test
