// The edit operations case by case on a small database whose records are named, so that every
// check reads "which record does this reference name" rather than raw indices.
#include "tests/edit/EditFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace velmor2::test
{
namespace
{

using Names = std::vector<std::string>;

// Satellites A, B, C; transponders 11000..11004 on A, B, A, C, B; services a0 (on 11000),
// b1 (11001), a2 (11002), c3 (11003), b4 (11004), b5 (11001); groups TV, Radio, All, Fav.
std::unique_ptr<CVelmor2Doc> Sample()
{
    // The capacity cases further down give this model 360 satellites, 3900 services and 30 groups,
    // so one more record always fits and a refusal on this sample comes from the arguments.
    auto doc = MakeDoc(0x00300005);
    SetCounts(*doc, 3, 5, 6, 4);
    PutSatellite(*doc, 0, "A");
    PutSatellite(*doc, 1, "B");
    PutSatellite(*doc, 2, "C");
    // Indexed by transponder. B owns transponders 1 and 4, which are not neighbours, so deleting
    // it must renumber the two records between them: 2 becomes 1 and 3 becomes 2.
    const int owner[] = {0, 1, 0, 2, 1};
    for (int t = 0; t < 5; ++t)
        PutTransponder(*doc, t, owner[t], static_cast<std::uint16_t>(11000 + t));
    // The letter names the satellite reached through the transponder and the digit the index the
    // service starts with. b5 sits on transponder 1, so deleting that transponder takes two
    // services that lie apart, 1 and 5.
    PutService(*doc, 0, 0, "a0");
    PutService(*doc, 1, 1, "b1");
    PutService(*doc, 2, 2, "a2");
    PutService(*doc, 3, 3, "c3");
    PutService(*doc, 4, 4, "b4");
    PutService(*doc, 5, 1, "b5");
    // The first three groups are the lists that AddService appends to. Fav stands for a user's own
    // list and runs downwards, so a cascade that sorted the members instead of keeping their order
    // would show.
    PutGroup(*doc, 0, "TV", {0, 1, 2, 3});
    PutGroup(*doc, 1, "Radio", {4, 5});
    PutGroup(*doc, 2, "All", {0, 1, 2, 3, 4, 5});
    PutGroup(*doc, 3, "Fav", {5, 3, 1});
    return doc;
}

// What the database says, by name: each transponder as "frequency@satellite", each service as
// "name@frequency", each group as its members' names.
struct View
{
    Names satellites;
    Names transponders;
    Names services;
    std::vector<Names> groups;
    // The comparison covers the order inside each list as well as its contents, so records or
    // members that survive in the wrong order fail the case.
    bool operator==(const View&) const = default;
};

// Follows each reference into the table it points at. A record that moved down reads the same as
// before if the references to it were renumbered, while a missed renumbering shows another
// record's name or "?". Current positions and slots behind the counts are not part of the view;
// separate tests check those.
View Look(const CVelmor2Doc& doc)
{
    const auto& st = doc.db.settings;
    View view;
    for (int s = 0; s < st.satelliteCount; ++s)
        view.satellites.push_back(SatelliteName(doc, s));
    for (int t = 0; t < st.transponderCount; ++t)
    {
        // The index is compared with the count before the name is read, so a transponder on a
        // satellite that no longer exists prints as "?" instead of the leftovers of an old slot.
        const int s = SatelliteOf(doc, t);
        view.transponders.push_back(
            std::to_string(doc.db.transponders[static_cast<std::size_t>(t)].frequency) + "@" +
            (s < st.satelliteCount ? SatelliteName(doc, s) : "?"));
    }
    for (int v = 0; v < st.serviceCount; ++v)
    {
        // Only the frequency is joined to the service. The satellite behind it shows in the
        // transponder list, so one wrong reference fails in one place.
        const int t = TransponderOf(doc, v);
        view.services.push_back(
            ServiceName(doc, v) + "@" +
            (t < st.transponderCount
                 ? std::to_string(doc.db.transponders[static_cast<std::size_t>(t)].frequency)
                 : "?"));
    }
    for (int g = 0; g < st.groupCount; ++g)
        view.groups.push_back(MemberNames(doc, g));
    return view;
}

// GoogleTest finds this by argument-dependent lookup when EXPECT_EQ fails on two views, so it has
// to stay in the namespace of View. Without it the failure message would show raw bytes.
void PrintTo(const View& v, std::ostream* os)
{
    // Each list gets its own brackets, so an empty group still appears as "[]" and the groups
    // behind it keep their place in the output.
    auto list = [os](const Names& names)
    {
        *os << "[";
        for (const auto& n : names)
            *os << n << " ";
        *os << "]";
    };
    list(v.satellites);
    list(v.transponders);
    list(v.services);
    for (const auto& g : v.groups)
        list(g);
}

// ---- Deletions -------------------------------------------------------------------------------

struct DeleteCase
{
    const char* what;
    // The deletions share one signature, so a member pointer lets a single test body run all four
    // of them.
    void (CVelmor2Doc::*op)(int);
    int index;
    View expected;
};

class DeleteCases : public ::testing::TestWithParam<DeleteCase>
{
};

// Checks the result in two ways: the exact view expected for the case, and the general invariants,
// which can also fail on something the view leaves out.
TEST_P(DeleteCases, CascadeAndRenumber)
{
    const auto& c = GetParam();
    auto doc = Sample();
    (doc.get()->*c.op)(c.index);
    EXPECT_EQ(Look(*doc), c.expected);
    EXPECT_EQ(InvariantViolation(*doc), "");
}

// The view of Sample() written out by hand instead of computed with Look(). The cases that must
// change nothing therefore also prove that Sample() and Look() agree with the names used in the
// other expectations.
const View kUnchanged{
    {"A", "B", "C"},
    {"11000@A", "11001@B", "11002@A", "11003@C", "11004@B"},
    {"a0@11000", "b1@11001", "a2@11002", "c3@11003", "b4@11004", "b5@11001"},
    {{"a0", "b1", "a2", "c3"}, {"b4", "b5"}, {"a0", "b1", "a2", "c3", "b4", "b5"}, {"b5", "c3", "b1"}}};

// Each expected view lists satellites, transponders, services and then the four groups. For the
// middle satellite, B takes transponders 11001 and 11004 and with them b1, b4 and b5. Radio held
// only b4 and b5, so it ends up empty but keeps its place, and Fav {b5, c3, b1} shrinks to {c3}.
INSTANTIATE_TEST_SUITE_P(
    Edit, DeleteCases,
    ::testing::Values(
        DeleteCase{"first satellite",
                   &CVelmor2Doc::DeleteSatellite,
                   0,
                   {{"B", "C"},
                    {"11001@B", "11003@C", "11004@B"},
                    {"b1@11001", "c3@11003", "b4@11004", "b5@11001"},
                    {{"b1", "c3"}, {"b4", "b5"}, {"b1", "c3", "b4", "b5"}, {"b5", "c3", "b1"}}}},
        DeleteCase{"middle satellite",
                   &CVelmor2Doc::DeleteSatellite,
                   1,
                   {{"A", "C"},
                    {"11000@A", "11002@A", "11003@C"},
                    {"a0@11000", "a2@11002", "c3@11003"},
                    {{"a0", "a2", "c3"}, {}, {"a0", "a2", "c3"}, {"c3"}}}},
        DeleteCase{"last satellite",
                   &CVelmor2Doc::DeleteSatellite,
                   2,
                   {{"A", "B"},
                    {"11000@A", "11001@B", "11002@A", "11004@B"},
                    {"a0@11000", "b1@11001", "a2@11002", "b4@11004", "b5@11001"},
                    {{"a0", "b1", "a2"}, {"b4", "b5"}, {"a0", "b1", "a2", "b4", "b5"}, {"b5", "b1"}}}},
        DeleteCase{"transponder with two services",
                   &CVelmor2Doc::DeleteTransponder,
                   1,
                   {{"A", "B", "C"},
                    {"11000@A", "11002@A", "11003@C", "11004@B"},
                    {"a0@11000", "a2@11002", "c3@11003", "b4@11004"},
                    {{"a0", "a2", "c3"}, {"b4"}, {"a0", "a2", "c3", "b4"}, {"c3"}}}},
        DeleteCase{"last transponder",
                   &CVelmor2Doc::DeleteTransponder,
                   4,
                   {{"A", "B", "C"},
                    {"11000@A", "11001@B", "11002@A", "11003@C"},
                    {"a0@11000", "b1@11001", "a2@11002", "c3@11003", "b5@11001"},
                    {{"a0", "b1", "a2", "c3"}, {"b5"}, {"a0", "b1", "a2", "c3", "b5"}, {"b5", "c3", "b1"}}}},
        DeleteCase{"service",
                   &CVelmor2Doc::DeleteService,
                   1,
                   {{"A", "B", "C"},
                    {"11000@A", "11001@B", "11002@A", "11003@C", "11004@B"},
                    {"a0@11000", "a2@11002", "c3@11003", "b4@11004", "b5@11001"},
                    {{"a0", "a2", "c3"}, {"b4", "b5"}, {"a0", "a2", "c3", "b4", "b5"}, {"b5", "c3"}}}},
        DeleteCase{"last service",
                   &CVelmor2Doc::DeleteService,
                   5,
                   {{"A", "B", "C"},
                    {"11000@A", "11001@B", "11002@A", "11003@C", "11004@B"},
                    {"a0@11000", "b1@11001", "a2@11002", "c3@11003", "b4@11004"},
                    {{"a0", "b1", "a2", "c3"}, {"b4"}, {"a0", "b1", "a2", "c3", "b4"}, {"c3", "b1"}}}},
        // An index outside the table, below or above, changes nothing.
        DeleteCase{"satellite -1", &CVelmor2Doc::DeleteSatellite, -1, kUnchanged},
        DeleteCase{"satellite past the end", &CVelmor2Doc::DeleteSatellite, 3, kUnchanged},
        DeleteCase{"transponder -1", &CVelmor2Doc::DeleteTransponder, -1, kUnchanged},
        DeleteCase{"transponder past the end", &CVelmor2Doc::DeleteTransponder, 5, kUnchanged},
        DeleteCase{"service -1", &CVelmor2Doc::DeleteService, -1, kUnchanged},
        DeleteCase{"service -70000", &CVelmor2Doc::DeleteService, -70000, kUnchanged},
        DeleteCase{"service past the end", &CVelmor2Doc::DeleteService, 6, kUnchanged},
        DeleteCase{"group -1", &CVelmor2Doc::DeleteGroup, -1, kUnchanged},
        DeleteCase{"group past the end", &CVelmor2Doc::DeleteGroup, 4, kUnchanged}),
    CaseName);

// Goes further than the unchanged cases above: it compares the complete documents, not just the
// names, after a whole run of refused calls, and adds RemoveFromGroup.
TEST(EditDelete, OutsideIndexLeavesTheWholeDatabase)
{
    auto doc = Sample();
    auto before = std::make_unique<CVelmor2Doc>();
    CopyDoc(*doc, *before);
    doc->DeleteSatellite(-1);
    doc->DeleteTransponder(-2);
    doc->DeleteService(600);
    doc->DeleteGroup(-3);
    // An existing group with an impossible service. Renumbering is asked for, yet no member may
    // move, although each of them is greater than -1.
    doc->RemoveFromGroup(3, -1, true);
    // Here the service exists and the group does not, once below and once just past the four
    // groups. The renumber flag must not spill over into the groups that do exist.
    doc->RemoveFromGroup(-1, 1, true);
    doc->RemoveFromGroup(4, 1, true);
    EXPECT_EQ(Difference(*doc, *before), "");
}

TEST(EditDelete, OnlySatelliteEmptiesEverythingAndZeroesCurrentPositions)
{
    auto doc = MakeDoc();
    SetCounts(*doc, 1, 3, 4, 3);
    PutSatellite(*doc, 0, "Only");
    for (int t = 0; t < 3; ++t)
        PutTransponder(*doc, t, 0, 11000);
    // Services 0 to 3 land on transponders 0, 1, 2 and 0, so every transponder has at least one
    // service and the first has two.
    for (int v = 0; v < 4; ++v)
        PutService(*doc, v, v % 3, "s");
    PutGroup(*doc, 0, "TV", {0, 1, 2, 3});
    PutGroup(*doc, 1, "Radio", {});
    PutGroup(*doc, 2, "All", {3, 2, 1, 0});
    // Both positions point at the last entry of their table. Once the tables are empty there is no
    // last entry to clamp to, since count - 1 would be -1, so an empty table has to give 0.
    doc->db.settings.currentTransponder = 2;
    doc->db.settings.currentService = 3;
    doc->DeleteSatellite(0);
    const auto& st = doc->db.settings;
    EXPECT_EQ(st.satelliteCount, 0);
    EXPECT_EQ(st.transponderCount, 0);
    EXPECT_EQ(st.serviceCount, 0);
    EXPECT_EQ(st.currentSatellite, 0);
    EXPECT_EQ(st.currentTransponder, 0);
    EXPECT_EQ(st.currentService, 0);
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(doc->db.groups[static_cast<std::size_t>(g)].count, 0) << g;
    EXPECT_EQ(st.groupCount, 3); // groups stay, empty
}

struct ClampCase
{
    const char* what;
    int current; // before: currentSatellite, currentTransponder and currentService alike
    int deleted; // satellite deleted from Sample()
    // The three current positions expected after the deletion. They may differ although they start
    // out equal, because each is clamped against its own table.
    int satellite, transponder, service;
};

class CurrentPositionCases : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(CurrentPositionCases, ClampedIntoTheTable)
{
    const auto& c = GetParam();
    auto doc = Sample();
    // A reference into the document, so the checks below read the values as the deletion left
    // them.
    auto& st = doc->db.settings;
    st.currentSatellite = st.currentTransponder = st.currentService = static_cast<std::uint16_t>(c.current);
    doc->DeleteSatellite(c.deleted);
    EXPECT_EQ(st.currentSatellite, c.satellite);
    EXPECT_EQ(st.currentTransponder, c.transponder);
    EXPECT_EQ(st.currentService, c.service);
}

// Deleting C leaves 2 satellites, 4 transponders and 5 services, so a position of 2 is cut to 1
// for the satellite only. Deleting B leaves 2, 3 and 3, so a position of 5 becomes 1, 2 and 2.
INSTANTIATE_TEST_SUITE_P(Edit, CurrentPositionCases,
                         ::testing::Values(
                             // Deleting C (satellite 2, transponder 3, service 3) from the end.
                             ClampCase{"pointing at the deleted last entry", 2, 2, 1, 2, 2},
                             ClampCase{"below the new end stays", 1, 2, 1, 1, 1},
                             // Deleting B: 2 satellites, 3 transponders, 3 services stay.
                             ClampCase{"past the new end", 5, 1, 1, 2, 2},
                             ClampCase{"zero stays", 0, 1, 0, 0, 0}),
                         CaseName);

TEST(EditDelete, SatelliteWithoutTranspondersLeavesOtherCurrentPositionsAlone)
{
    // Only the tables that lose an entry clamp their current position.
    auto doc = Sample();
    // D goes into the slot behind C before the count is raised to include it. No transponder names
    // it, so the cascade ends in the satellite table.
    PutSatellite(*doc, 3, "D");
    SetCounts(*doc, 4, 5, 6, 4);
    // Both values are far outside their tables of 5 and 6 entries. A clamp applied without need
    // would turn them into 4 and 5 and be noticed.
    doc->db.settings.currentTransponder = 40;
    doc->db.settings.currentService = 50;
    doc->DeleteSatellite(3);
    EXPECT_EQ(doc->db.settings.currentTransponder, 40);
    EXPECT_EQ(doc->db.settings.currentService, 50);
}

// Renumbering must not depend on finding the service in a group. Members above 1 go down by one
// and 0 stays, so {0, 3, 5} becomes {0, 2, 4}. The empty Radio group lies in the middle and must
// not end the walk over the groups.
TEST(EditDelete, ServiceNoGroupListsStillRenumbersEveryGroup)
{
    auto doc = Sample();
    PutGroup(*doc, 3, "Fav", {0, 3, 5});
    PutGroup(*doc, 0, "TV", {5, 4});
    PutGroup(*doc, 1, "Radio", {});
    PutGroup(*doc, 2, "All", {0});
    doc->DeleteService(1); // b1 is in no group now
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(Members(*doc, 0), (std::vector<int>{4, 3}));
    EXPECT_EQ(Members(*doc, 2), (std::vector<int>{0}));
}

TEST(EditDelete, DanglingReferencesAreRenumberedNotFollowed)
{
    // Transponder 1 names satellite 9 and service 1 names transponder 30, neither of which
    // exists; a group lists service 40. They move down with every deletion below them.
    auto doc = Sample();
    SetBits(doc->db.transponders[1].flags, TpFlags::satelliteIndex, 9);
    SetBits(doc->db.services[1].flags, SvcFlags::transponderIndex, 30);
    PutGroup(*doc, 3, "Fav", {40, 5});
    doc->DeleteSatellite(0); // A with transponders 0 and 2 and services a0, a2
    // One satellite, two transponders and two services below these references went away, so 9
    // becomes 8, 30 becomes 28 and 40 becomes 38. The records that hold them moved from index 1 to
    // index 0. Neither was deleted, because what it names is not A or one of A's transponders.
    EXPECT_EQ(SatelliteOf(*doc, 0), 8);
    EXPECT_EQ(TransponderOf(*doc, 0), 28);
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{38, 3}));
}

TEST(EditDelete, ServiceListedTwiceLosesOnlyTheFirstMember)
{
    // Deleting service 2 removes the first member equal to 2; the second now names the service
    // that moved into place 2.
    auto doc = Sample();
    PutGroup(*doc, 3, "Fav", {4, 2, 1, 2, 5});
    doc->DeleteService(2);
    // {4, 2, 1, 2, 5} first loses its first 2 and becomes {4, 1, 2, 5}. Then the members greater
    // than 2 go down by one, which gives {3, 1, 2, 4}. The 2 that is left now means c3.
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{3, 1, 2, 4}));
}

TEST(EditDelete, MemberSlotsBehindTheCountKeepTheFormerLast)
{
    // Moving members down leaves the former last member in the slot behind the new count, as
    // the receiver's own editor does; the group record is saved whole.
    auto doc = Sample();
    doc->DeleteSatellite(1); // b1, b4, b5 go
    const auto& all = doc->db.groups[2];
    ASSERT_EQ(all.count, 3);
    // All was 0..5: deleting b1 leaves 5 in slot 5, then b5 (by then 4) leaves 4 in slot 4,
    // then b4 (by then 3) leaves 3 in slot 3.
    EXPECT_EQ(all.members[3], 3);
    // Renumbering covers only the members within the new count. If it ran over the slots behind it
    // too, the 4 left here would drop to 3 when b4, by then service 3, is deleted, and the saved
    // record would differ.
    EXPECT_EQ(all.members[4], 4);
    EXPECT_EQ(all.members[5], 5);
}

// ---- RemoveFromGroup -------------------------------------------------------------------------

struct RemoveCase
{
    const char* what;
    std::vector<int> members;
    int service;
    // With true the members greater than the service also go down by one, as needed when the
    // service itself leaves its table. With false only the membership ends and the other indices
    // keep their meaning.
    bool renumber;
    std::vector<int> expected;
};

class RemoveFromGroupCases : public ::testing::TestWithParam<RemoveCase>
{
};

TEST_P(RemoveFromGroupCases, Members)
{
    const auto& c = GetParam();
    auto doc = MakeDoc();
    // Ten services exist, so members 0 to 9 are valid and 10 is the first index past the table.
    // The group needs no satellites or transponders for this.
    SetCounts(*doc, 0, 0, 10, 1);
    PutGroup(*doc, 0, "G", c.members);
    doc->RemoveFromGroup(0, c.service, c.renumber);
    EXPECT_EQ(Members(*doc, 0), c.expected);
}

// In "first of two renumbered", {7, 5, 6, 5} drops its first 5 and becomes {7, 6, 5}, then the
// members above 5 go down, giving {6, 5, 5}: the former 6 and the remaining 5 now look alike.
// "absent renumbered" shows that the shift happens even when nothing is removed: {7, 2, 9} becomes
// {6, 2, 8}.
INSTANTIATE_TEST_SUITE_P(Edit, RemoveFromGroupCases,
                         ::testing::Values(RemoveCase{"one group only", {7, 5, 6, 9}, 5, false, {7, 6, 9}},
                                           RemoveCase{"renumbered", {7, 5, 6, 9}, 5, true, {6, 5, 8}},
                                           RemoveCase{"first of two", {7, 5, 6, 5}, 5, false, {7, 6, 5}},
                                           RemoveCase{
                                               "first of two renumbered", {7, 5, 6, 5}, 5, true, {6, 5, 5}},
                                           RemoveCase{"absent renumbered", {7, 2, 9}, 5, true, {6, 2, 8}},
                                           RemoveCase{"absent", {7, 2, 9}, 5, false, {7, 2, 9}},
                                           RemoveCase{"last member", {1, 2, 3}, 3, false, {1, 2}},
                                           RemoveCase{"empty group", {}, 3, true, {}},
                                           RemoveCase{"service past the table", {1, 2}, 10, true, {1, 2}}),
                         CaseName);

// ---- AddSatellite ----------------------------------------------------------------------------

struct CapacityCase
{
    std::uint32_t model;
    // Satellites in the SatelliteCapacity suite, groups in GroupCapacity; both share this type.
    int capacity;
};

class SatelliteCapacity : public ::testing::TestWithParam<CapacityCase>
{
};

// Fills the table through AddSatellite itself, so each call must both raise the count and make the
// new record current. That is why the position ends at capacity - 1.
TEST_P(SatelliteCapacity, RefusedWhenFull)
{
    auto doc = MakeDoc(GetParam().model);
    // The same name is used every time, so satellite names need not be unique. ASSERT stops at the
    // first refusal and prints how many were accepted.
    for (int i = 0; i < GetParam().capacity; ++i)
        ASSERT_TRUE(doc->AddSatellite("S")) << i;
    EXPECT_EQ(doc->db.settings.currentSatellite, GetParam().capacity - 1);
    // Moved away from the last record, so that a refused call which still touches the current
    // position is caught.
    doc->db.settings.currentSatellite = 7;
    EXPECT_FALSE(doc->AddSatellite("One too many"));
    EXPECT_EQ(doc->db.settings.satelliteCount, GetParam().capacity);
    EXPECT_EQ(doc->db.settings.currentSatellite, 7);
}

// The limit comes from the model and not from the table, which has 400 slots: with a limit of 360
// the call is refused while 40 slots are still free.
INSTANTIATE_TEST_SUITE_P(Edit, SatelliteCapacity,
                         ::testing::Values(CapacityCase{0x00300005, 360}, CapacityCase{0x00000005, 400},
                                           CapacityCase{0x00400005, 400}, CapacityCase{0x00008209, 360}));

TEST(EditAddSatellite, NewRecordInheritsNothingFromTheSlot)
{
    auto doc = Sample();
    // Index 3 is the first slot behind the three satellites in use, where the new record will be
    // written. It is filled with garbage first, as a deleted record might leave behind.
    auto& slot = doc->db.satellites[3];
    slot.flags = 0xFFFFFFFFu;
    slot.satAux16 = 0x1234;
    slot.satAux8 = 0x56;
    slot.name.fill('x');
    slot.lnbFlags = 0xFFFFFFFFu;
    slot.lnbAux8 = 9;
    doc->db.settings.options = 0u;
    SetBits(doc->db.settings.options, kOptionsNewSatelliteMode, 2);
    doc->db.settings.options |= 0x1FFu; // other option bits do not leak into the new record

    ASSERT_TRUE(doc->AddSatellite("Hotbird"));
    // Starts from zero, so each field not set below must come out as zero. Comparing the whole
    // record catches a field that AddSatellite leaves as it found it.
    SatelliteEntry expected{};
    SetBits(expected.flags, SatFlags::mode, 2);
    SetBits(expected.flags, SatFlags::active, 1);
    const std::string name = "Hotbird";
    std::copy(name.begin(), name.end(), expected.name.begin());
    expected.lnbFreqHigh = 5150;
    expected.lnbFreqLow = 5150;
    EXPECT_EQ(slot, expected);
    EXPECT_EQ(doc->db.settings.currentSatellite, 3);
    EXPECT_EQ(doc->db.settings.satelliteCount, 4);
}

// ---- Names -----------------------------------------------------------------------------------

struct NameCase
{
    const char* what;
    std::string given;    // stored name bytes
    std::string expected; // bytes in the field, up to the field's end or first zero
};

class SatelliteNames : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(SatelliteNames, CutToTheField)
{
    auto doc = MakeDoc();
    ASSERT_TRUE(doc->AddSatellite(GetParam().given));
    const auto& field = doc->db.satellites[0].name;
    // A name of 21 bytes fills the field and has no terminating zero. The search then stops at the
    // end of the field, and the check of the padding passes on an empty range.
    const auto end = std::find(field.begin(), field.end(), 0);
    EXPECT_EQ(std::string(field.begin(), end), GetParam().expected);
    // All bytes behind the name must be zero. For "Ab\0cd" this means that "cd" is not stored
    // behind the embedded zero.
    EXPECT_TRUE(std::all_of(end, field.end(), [](std::uint8_t b) { return b == 0; }));
}

// One degree sign takes two bytes in a stored name. A cut between them would leave a lone 0xA1 at
// the end.
const std::string kDeg = "\xA1\xC6";

// The field holds 21 bytes. Twenty letters plus the sign make 22, so the sign is dropped and one
// byte stays unused; with nineteen letters the sign just fits and only the "E" is lost. The
// embedded zero case passes the length 5 explicitly, because a string built from the plain literal
// would stop at the zero.
INSTANTIATE_TEST_SUITE_P(
    Edit, SatelliteNames,
    ::testing::Values(
        NameCase{"short", "Astra", "Astra"},
        NameCase{"exactly 21", std::string(21, 'n'), std::string(21, 'n')},
        NameCase{"longer", std::string(30, 'n'), std::string(21, 'n')},
        // A degree sign across the end of the field is left out whole.
        NameCase{"degree sign across the end", std::string(20, 'n') + kDeg, std::string(20, 'n')},
        NameCase{"degree sign at the end", std::string(19, 'n') + kDeg + "E", std::string(19, 'n') + kDeg},
        NameCase{"embedded zero ends the name", std::string("Ab\0cd", 5), "Ab"}),
    CaseName);

TEST(EditNames, GroupAndServiceNamesAreCutToTheirFields)
{
    auto doc = Sample();
    ASSERT_TRUE(doc->AddGroup("ABCDEFGHI" + kDeg)); // the degree sign would straddle byte 10
    EXPECT_EQ(GroupName(*doc, 4), "ABCDEFGHI");
    ASSERT_TRUE(doc->AddGroup("0123456789XYZ"));
    // The name takes all 10 bytes and leaves no room for a zero, so it is read by the bounds of
    // the field.
    const auto& full = doc->db.groups[5].name;
    EXPECT_EQ(std::string(full.begin(), full.end()), "0123456789");
    // Renaming cuts in the same way as adding: 4 bytes, 2 for the sign and 4 for "East" make
    // exactly 10, and the exclamation marks fall away.
    ASSERT_TRUE(doc->RenameGroup(3, "19.2" + kDeg + "East!!"));
    EXPECT_EQ(GroupName(*doc, 3), "19.2" + kDeg + "East");

    NewService values;
    // The service field is longer than the group's: fifteen letters are kept, and the sign that no
    // longer fits is again dropped whole.
    values.transponder = 0;
    values.name = std::string(15, 's') + kDeg;
    ASSERT_TRUE(doc->AddService(values));
    EXPECT_EQ(ServiceName(*doc, 6), std::string(15, 's'));
}

// ---- SetTransponder --------------------------------------------------------------------------

TEST(EditSetTransponder, EditChangesFrequencySymbolRateAndPolarisationOnly)
{
    auto doc = Sample();
    auto before = doc->db.transponders[3];
    // A value that is neither 0 nor the index edited below, so any change of the current position
    // shows.
    doc->db.settings.currentTransponder = 1;
    // The arguments are frequency, symbol rate, polarisation, satellite and index. When the index
    // names an existing transponder the satellite argument, here 0, is ignored, and the record
    // stays on satellite 2.
    EXPECT_TRUE(doc->SetTransponder(12345, 27500, 6, 0, 3)); // 6 AND 3 = 2
    auto expected = before;
    expected.frequency = 12345;
    expected.symbolRate = 27500;
    SetBits(expected.flags, TpFlags::polarisation, 2);
    EXPECT_EQ(doc->db.transponders[3], expected);
    EXPECT_EQ(SatelliteOf(*doc, 3), 2); // keeps its satellite
    EXPECT_EQ(doc->db.settings.transponderCount, 5);
    EXPECT_EQ(doc->db.settings.currentTransponder, 1);
}

TEST(EditSetTransponder, AppendFillsEveryField)
{
    auto doc = Sample();
    auto& slot = doc->db.transponders[5];
    slot.flags = 0xFFFFFFFFu;
    slot.tpAux1 = slot.tpAux2 = slot.tpAux3 = 7;
    slot.tag = {'x', 'y'};
    // Index -1 asks for a new transponder behind the last one. Only then does the satellite
    // argument count.
    EXPECT_TRUE(doc->SetTransponder(11494, 22000, 1, 2, -1));
    // Zero except for what is set below, so the three aux fields filled with 7 above have to be
    // cleared. The tag is the exception: it starts as a space followed by zero.
    TransponderEntry expected{};
    SetBits(expected.flags, TpFlags::satelliteIndex, 2);
    SetBits(expected.flags, TpFlags::polarisation, 1);
    expected.frequency = 11494;
    expected.symbolRate = 22000;
    expected.tag = {' ', 0};
    EXPECT_EQ(slot, expected);
    EXPECT_EQ(doc->db.settings.transponderCount, 6);
    // Unlike AddSatellite, appending a transponder does not make the new record, number 5, the
    // current one.
    EXPECT_EQ(doc->db.settings.currentTransponder, 0);
}

struct RefusedTransponder
{
    const char* what;
    int transponders; // in use before
    int satellite;
    int index;
};

class SetTransponderRefused : public ::testing::TestWithParam<RefusedTransponder>
{
};

TEST_P(SetTransponderRefused, ChangesNothing)
{
    const auto& c = GetParam();
    auto doc = Sample();
    // Sample() already has five transponders, so this loop only runs for the full table. It gives
    // every counted slot a valid record on satellite 0.
    for (int t = 5; t < c.transponders; ++t)
        PutTransponder(*doc, t, 0, 12000);
    SetCounts(*doc, 3, c.transponders, 6, 4);
    auto before = std::make_unique<CVelmor2Doc>();
    CopyDoc(*doc, *before);
    EXPECT_FALSE(doc->SetTransponder(12000, 27500, 0, c.satellite, c.index));
    EXPECT_EQ(Difference(*doc, *before), "");
}

// Each case leaves one reason for refusal. Satellite 3 and index 5 equal their counts and are the
// first invalid values. Index -2 shows that only -1 means append; other negative indices are
// errors.
INSTANTIATE_TEST_SUITE_P(Edit, SetTransponderRefused,
                         ::testing::Values(RefusedTransponder{"append to a full table", 4000, 0, -1},
                                           RefusedTransponder{"append on no satellite", 5, 3, -1},
                                           RefusedTransponder{"append on a negative satellite", 5, -1, -1},
                                           RefusedTransponder{"edit past the table", 5, 0, 5},
                                           RefusedTransponder{"edit at a negative index", 5, 0, -2}),
                         CaseName);

// ---- AddService ------------------------------------------------------------------------------

struct PlacementCase
{
    int type;
    std::uint32_t videoPid;
    // The group expected to receive the service: 0 for television, 1 for radio.
    int list;
};

class AddServicePlacement : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(AddServicePlacement, ListByTypeAndVideoPid)
{
    const auto& c = GetParam();
    auto doc = Sample();
    NewService values;
    values.transponder = 3;
    values.name = "New";
    values.type = c.type;
    values.videoPid = c.videoPid;
    ASSERT_TRUE(doc->AddService(values));
    // The list that must not receive the service. It is compared with a fresh Sample(), so the
    // expectation follows any change to the sample data.
    const int other = c.list == 0 ? 1 : 0;
    EXPECT_EQ(Members(*doc, c.list).back(), 6);
    EXPECT_EQ(Members(*doc, other), Members(*Sample(), other));
    // Every added service also goes to the end of group 2, whichever of the first two lists it
    // joins. Group 3 never gets one by itself.
    EXPECT_EQ(Members(*doc, 2), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{5, 3, 1}));
}

// Type 1 goes to list 0 and type 2 to list 1 whatever the video PID. Type 0 is decided by the PID:
// 100 gives list 0 and 0 gives list 1. For 0x10000 the low 16 bits are 0, so it counts as no video
// and goes to list 1.
INSTANTIATE_TEST_SUITE_P(Edit, AddServicePlacement,
                         ::testing::Values(PlacementCase{1, 0, 0}, PlacementCase{1, 100, 0},
                                           PlacementCase{0, 100, 0}, PlacementCase{0, 0, 1},
                                           PlacementCase{2, 100, 1}, PlacementCase{2, 0, 1},
                                           // Only the stored 16 bits of the video PID count.
                                           PlacementCase{0, 0x10000, 1}));

TEST(EditAddService, FillsEveryFieldAndInheritsNothing)
{
    auto doc = Sample();
    // Index 6 is the slot behind the six services in use. The garbage covers fields that
    // NewService is not given here, such as the second language and the two blocks.
    auto& slot = doc->db.services[6];
    slot.flags = 0xFFFFFFFFu;
    slot.audioPids.fill(0x777);
    slot.audioLanguages[1] = {'d', 'e', 'u'};
    slot.secondLanguage = {'f', 'r', 'a'};
    slot.auxWord = 0x4444;
    slot.blockA.fill(1);
    slot.blockB.fill(2);
    doc->db.settings.currentService = 2;

    NewService values;
    values.transponder = 4;
    values.name = "News 24";
    values.type = 1;
    values.ageLimit = 18;
    values.cas = true;
    values.lock = true;
    values.videoPid = 101;
    values.audioPid = 102;
    values.pcrPid = 103;
    values.teletextPid = 104;
    values.pmtPid = 100;
    values.serviceId = 28;
    ASSERT_TRUE(doc->AddService(values));

    // Again zero unless set below, so just the first audio PID may be filled and the 0x777 in the
    // others must go.
    ServiceEntry expected{};
    SetBits(expected.flags, SvcFlags::transponderIndex, 4);
    SetBits(expected.flags, SvcFlags::serviceType, 1);
    // The cas flag is stored as 2 for true and 1 for false, not as 1 and 0; the second service
    // below checks the other value.
    SetBits(expected.flags, SvcFlags::scramble, 2);
    SetBits(expected.flags, SvcFlags::locked, 1);
    SetBits(expected.flags, SvcFlags::ageLimit, 18);
    SetBits(expected.flags, SvcFlags::flagsAuxB, 1);
    const std::string name = "News 24";
    std::copy(name.begin(), name.end(), expected.name.begin());
    expected.videoPid = 101;
    expected.audioPids[0] = 102;
    expected.pcrPid = 103;
    expected.teletextPid = 104;
    expected.pmtPid = 100;
    // Not among the values given: an added service gets 0x1FFF here and not zero.
    expected.extraPid = 0x1FFF;
    expected.serviceId = 28;
    EXPECT_EQ(slot, expected);
    EXPECT_EQ(doc->db.settings.serviceCount, 7);
    EXPECT_EQ(doc->db.settings.currentService, 2);

    // The same service is added a second time with the two flags cleared. It is accepted, so
    // AddService does not refuse a repeated name or service ID.
    values.cas = false;
    values.lock = false;
    ASSERT_TRUE(doc->AddService(values));
    EXPECT_EQ(GetBits(doc->db.services[7].flags, SvcFlags::scramble), 1u);
    EXPECT_EQ(GetBits(doc->db.services[7].flags, SvcFlags::locked), 0u);
}

TEST(EditAddService, MarksTheTransponderSatelliteActive)
{
    auto doc = Sample();
    NewService values;
    // The satellite is reached through the transponder: transponder 3 belongs to satellite 2, so
    // only C may be marked.
    values.transponder = 3; // on C
    ASSERT_TRUE(doc->AddService(values));
    EXPECT_EQ(GetBits(doc->db.satellites[2].flags, SatFlags::active), 1u);
    EXPECT_EQ(GetBits(doc->db.satellites[0].flags, SatFlags::active), 0u);
    EXPECT_EQ(GetBits(doc->db.satellites[1].flags, SatFlags::active), 0u);
}

TEST(EditAddService, TransponderNamingNoSatelliteMarksNothing)
{
    auto doc = Sample();
    // Using this index unchecked would write behind the satellite table. The service must still be
    // added, just without marking a satellite.
    SetBits(doc->db.transponders[3].flags, TpFlags::satelliteIndex, 511); // past all 400 slots
    SetBits(doc->db.satellites[3].flags, SatFlags::active, 0);
    NewService values;
    values.transponder = 3;
    ASSERT_TRUE(doc->AddService(values));
    // Walks all the slots and not only the three in use, because a mark set through a wrong index
    // could land in an unused one.
    for (int s = 0; s < kSatelliteSlots; ++s)
        ASSERT_EQ(GetBits(doc->db.satellites[static_cast<std::size_t>(s)].flags, SatFlags::active), 0u) << s;
    EXPECT_EQ(doc->db.settings.serviceCount, 7);
}

struct RefusedService
{
    const char* what;
    std::uint32_t model;
    int services;    // in use before
    int fullGroup;   // group filled to 3900 members, -1 for none
    int transponder; // of the new service
    int type;
};

class AddServiceRefused : public ::testing::TestWithParam<RefusedService>
{
};

TEST_P(AddServiceRefused, ChangesNothing)
{
    const auto& c = GetParam();
    auto doc = MakeDoc(c.model);
    SetCounts(*doc, 1, 1, c.services, 3);
    PutSatellite(*doc, 0, "A");
    PutTransponder(*doc, 0, 0, 11000);
    for (int v = 0; v < c.services; ++v)
        PutService(*doc, v, 0, "s");
    if (c.fullGroup >= 0)
    {
        // A full group needs 3900 members, but only 100 services exist in these cases, so the
        // indices repeat and each service is listed 39 times. All members stay valid, and std::max
        // avoids a division by zero if a case has no services.
        std::vector<int> members(kMemberSlots);
        for (int p = 0; p < kMemberSlots; ++p)
            members[static_cast<std::size_t>(p)] = p % std::max(c.services, 1);
        PutGroup(*doc, c.fullGroup, "Full", members);
    }
    auto before = std::make_unique<CVelmor2Doc>();
    CopyDoc(*doc, *before);
    NewService values;
    values.transponder = c.transponder;
    values.type = c.type;
    EXPECT_FALSE(doc->AddService(values));
    // A refusal must leave no trace, so all the conditions have to be checked before the first
    // write. With list 2 full, for example, the service must not already stand in the radio list,
    // which still has room.
    EXPECT_EQ(Difference(*doc, *before), "");
}

// The full-list cases use 100 services, far below the limit of the model, so only the list can
// cause the refusal. The type selects the list under test: 1 for group 0 and 2 for group 1. Group
// 2 is needed for either type. Transponder 1 equals the count and is the first one past the table.
INSTANTIATE_TEST_SUITE_P(
    Edit, AddServiceRefused,
    ::testing::Values(RefusedService{"model with 3400 services full", 0x00400005, 3400, -1, 0, 1},
                      RefusedService{"model with 3900 services full", 0x00300005, 3900, -1, 0, 1},
                      RefusedService{"TV list full", 0x00300005, 100, 0, 0, 1},
                      RefusedService{"radio list full", 0x00300005, 100, 1, 0, 2},
                      RefusedService{"list of added services full", 0x00300005, 100, 2, 0, 2},
                      RefusedService{"transponder past the table", 0x00300005, 10, -1, 1, 1},
                      RefusedService{"negative transponder", 0x00300005, 10, -1, -1, 1}),
    CaseName);

TEST(EditAddService, ThreeThousandFourHundredOnTheSmallModel)
{
    auto doc = MakeDoc(0x00400005);
    // One short of the limit, so the first call takes the last free place and the second is
    // refused.
    SetCounts(*doc, 1, 1, 3399, 3);
    PutTransponder(*doc, 0, 0, 11000);
    // Left at its defaults. The first call can only succeed if the default transponder is 0, the
    // only one there is.
    NewService values;
    EXPECT_TRUE(doc->AddService(values));
    EXPECT_EQ(doc->db.settings.serviceCount, 3400);
    EXPECT_FALSE(doc->AddService(values));
    EXPECT_EQ(doc->db.settings.serviceCount, 3400);
}

// ---- Groups ----------------------------------------------------------------------------------

TEST(EditAddToGroup, Codes)
{
    auto doc = Sample();
    EXPECT_EQ(doc->AddToGroup(3, 0), AddToGroupResult::Added);
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{5, 3, 1, 0}));
    // Service 3 is already in Fav, so the call reports that and does not list it a second time.
    EXPECT_EQ(doc->AddToGroup(3, 3), AddToGroupResult::AlreadyMember);
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{5, 3, 1, 0}));
    EXPECT_EQ(doc->AddToGroup(4, 0), AddToGroupResult::NoSuchGroupOrService); // no such group
    EXPECT_EQ(doc->AddToGroup(-1, 0), AddToGroupResult::NoSuchGroupOrService);
    EXPECT_EQ(doc->AddToGroup(3, 6), AddToGroupResult::NoSuchGroupOrService); // no such service
    EXPECT_EQ(doc->AddToGroup(3, -1), AddToGroupResult::NoSuchGroupOrService);
    // Checked once after the four calls with a bad index; none of them may have changed the group.
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{5, 3, 1, 0}));
}

TEST(EditAddToGroup, FullGroupIsReportedFirst)
{
    auto doc = MakeDoc();
    SetCounts(*doc, 0, 0, 3900, 4);
    std::vector<int> all(3900);
    for (int p = 0; p < 3900; ++p)
        all[static_cast<std::size_t>(p)] = p;
    PutGroup(*doc, 3, "Full", all);
    EXPECT_EQ(doc->AddToGroup(3, 5), AddToGroupResult::GroupFull); // full wins over "already a member"
    EXPECT_EQ(doc->db.groups[3].count, 3900);
    // Takes out service 3899, the last in the list. The group then has one free slot and lacks
    // exactly this service, so adding it fills the group again.
    all.pop_back();
    PutGroup(*doc, 3, "AlmostFull", all);
    EXPECT_EQ(doc->AddToGroup(3, 3899), AddToGroupResult::Added);
    EXPECT_EQ(doc->db.groups[3].count, 3900);
}

class GroupCapacity : public ::testing::TestWithParam<CapacityCase>
{
};

TEST_P(GroupCapacity, RefusedWhenFull)
{
    auto doc = MakeDoc(GetParam().model);
    // Numbered names keep the groups apart, so that only the capacity can end the adding.
    for (int i = 0; i < GetParam().capacity; ++i)
        ASSERT_TRUE(doc->AddGroup("G" + std::to_string(i))) << i;
    EXPECT_FALSE(doc->AddGroup("More"));
    EXPECT_EQ(doc->db.settings.groupCount, GetParam().capacity);
}

// Here too the limit depends on the model: with 25 groups allowed, the call is refused although
// the table has slots for 30.
INSTANTIATE_TEST_SUITE_P(Edit, GroupCapacity,
                         ::testing::Values(CapacityCase{0x00008209, 25}, CapacityCase{0x00300005, 30}));

TEST(EditAddGroup, ClearsTheWholeRecord)
{
    auto doc = Sample();
    // The slot behind the four groups in use. A count or members left in it would give the new
    // group services that nobody added.
    auto& slot = doc->db.groups[4];
    slot.count = 77;
    slot.members.fill(9);
    slot.name.fill('z');
    doc->db.settings.currentGroup = 1;
    ASSERT_TRUE(doc->AddGroup("Films"));
    FavouriteGroup expected{};
    const std::string name = "Films";
    std::copy(name.begin(), name.end(), expected.name.begin());
    EXPECT_EQ(slot, expected);
    EXPECT_EQ(doc->db.settings.groupCount, 5);
    // The new group has index 4 but does not become the current one.
    EXPECT_EQ(doc->db.settings.currentGroup, 1);
}

TEST(EditDeleteGroup, MovesDownAndZeroesTheVacatedSlot)
{
    auto doc = Sample();
    PutGroup(*doc, 4, "Last", {1});
    SetCounts(*doc, 3, 5, 6, 5);
    // Points at the last of five groups. After one deletion it lies past the end and has to be
    // clamped to 3.
    doc->db.settings.currentGroup = 4;
    doc->DeleteGroup(3);
    EXPECT_EQ(doc->db.settings.groupCount, 4);
    EXPECT_EQ(GroupName(*doc, 3), "Last");
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{1}));
    // The vacated group slot is cleared completely, unlike the member slots inside a group, which
    // keep their old values.
    EXPECT_EQ(doc->db.groups[4], FavouriteGroup{});
    EXPECT_EQ(doc->db.settings.currentGroup, 3);
    EXPECT_EQ(Members(*doc, 2), (std::vector<int>{0, 1, 2, 3, 4, 5})); // no service renumbered

    // Runs from the highest index down, so each index is still valid when its turn comes. The
    // first three groups can be deleted like any other, and the current position ends at 0 once
    // none are left.
    for (int g = 3; g >= 0; --g)
        doc->DeleteGroup(g);
    EXPECT_EQ(doc->db.settings.groupCount, 0);
    EXPECT_EQ(doc->db.settings.currentGroup, 0);
    EXPECT_EQ(doc->db.groups[0], FavouriteGroup{});
}

struct RenameCase
{
    const char* what;
    int group;
    std::string name;
    bool ok;
    std::string result; // the group's name afterwards
};

class RenameGroupCases : public ::testing::TestWithParam<RenameCase>
{
};

TEST_P(RenameGroupCases, Result)
{
    const auto& c = GetParam();
    auto doc = Sample();
    // A fifth group whose name fills all 10 bytes, for the cases that compare a cut name and a
    // shorter prefix.
    PutGroup(*doc, 4, "0123456789", {});
    SetCounts(*doc, 3, 5, 6, 5);
    EXPECT_EQ(doc->RenameGroup(c.group, c.name), c.ok);
    // A group outside the table has no name to read, so for those cases only the return value is
    // checked.
    if (c.group >= 0 && c.group < 5)
    {
        EXPECT_EQ(GroupName(*doc, c.group), c.result);
    }
}

// A name is refused if another group has it. The group itself is left out of the comparison, so
// renaming it to its own name succeeds. Whole names are compared: "012345678" is only the start of
// group 4's name and is accepted.
INSTANTIATE_TEST_SUITE_P(Edit, RenameGroupCases,
                         ::testing::Values(RenameCase{"own name", 3, "Fav", true, "Fav"},
                                           RenameCase{"new name", 3, "Sport", true, "Sport"},
                                           RenameCase{"TV list name", 3, "TV", false, "Fav"},
                                           RenameCase{"radio list name", 3, "Radio", false, "Fav"},
                                           RenameCase{"TV list to another list", 0, "Radio", false, "TV"},
                                           // Compared as stored: cut to 10 bytes it equals group 4.
                                           RenameCase{"equal once cut", 3, "0123456789AB", false, "Fav"},
                                           RenameCase{"prefix of another", 3, "012345678", true, "012345678"},
                                           RenameCase{"no such group", 5, "X", false, ""},
                                           RenameCase{"negative group", -1, "X", false, ""}),
                         CaseName);

struct MoveCase
{
    const char* what;
    int from;
    // The row the member is dropped on, counted before the move; -1 and the number of members both
    // mean the end of the list.
    int to;
    Names expected;
};

class MoveInGroupCases : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(MoveInGroupCases, Order)
{
    const auto& c = GetParam();
    auto doc = MakeDoc();
    SetCounts(*doc, 1, 1, 5, 4);
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int v = 0; v < 5; ++v)
        PutService(*doc, v, 0, names[v]);
    PutGroup(*doc, 3, "Fav", {0, 1, 2, 3, 4});
    doc->MoveInGroup(3, c.from, c.to);
    EXPECT_EQ(MemberNames(*doc, 3), c.expected);
}

// The member goes in front of the one it is dropped on. B moved from 1 to 3 is taken out first,
// which leaves A, C, D, E, and then goes in front of D at position 2. Dropping onto the next
// member therefore changes nothing. Row 5 is the end of the five members, while row 6 and an
// invalid starting row are ignored.
INSTANTIATE_TEST_SUITE_P(Edit, MoveInGroupCases,
                         ::testing::Values(MoveCase{"B onto D", 1, 3, {"A", "C", "B", "D", "E"}},
                                           MoveCase{"D onto B", 3, 1, {"A", "D", "B", "C", "E"}},
                                           MoveCase{"onto itself", 2, 2, {"A", "B", "C", "D", "E"}},
                                           MoveCase{"onto the next", 2, 3, {"A", "B", "C", "D", "E"}},
                                           MoveCase{"C below the last", 2, -1, {"A", "B", "D", "E", "C"}},
                                           MoveCase{"C at the row count", 2, 5, {"A", "B", "D", "E", "C"}},
                                           MoveCase{"E below the last", 4, -1, {"A", "B", "C", "D", "E"}},
                                           MoveCase{"E onto A", 4, 0, {"E", "A", "B", "C", "D"}},
                                           MoveCase{"from past the end", 5, 0, {"A", "B", "C", "D", "E"}},
                                           MoveCase{"to past the row count", 0, 6, {"A", "B", "C", "D", "E"}},
                                           MoveCase{"negative from", -1, 2, {"A", "B", "C", "D", "E"}}),
                         CaseName);

TEST(EditMoveInGroup, NoSuchGroupChangesNothing)
{
    auto doc = Sample();
    auto before = std::make_unique<CVelmor2Doc>();
    CopyDoc(*doc, *before);
    // Group 4 is the first index past the table; the positions 0 and 1 would be valid in any group
    // of the sample that exists.
    doc->MoveInGroup(4, 0, 1);
    doc->MoveInGroup(-1, 0, 1);
    EXPECT_EQ(Difference(*doc, *before), "");
}

} // namespace
} // namespace velmor2::test

namespace velmor2::test
{
namespace
{

// Counts that no decoded image has (beyond the tables' slots, members beyond the group's
// slots) are taken as the slots: no operation reaches past a table. Run under the address
// sanitizer this shows any stray access.
TEST(EditBounds, CountsPastTheSlotsStayInsideTheTables)
{
    auto doc = MakeDoc(0x00000005);
    auto& st = doc->db.settings;
    // Each deletion changes the counts and the references, so the oversized state is set up again
    // before the next group of checks.
    auto reset = [&]
    {
        // The tables have 400 satellite, 4000 transponder, 3900 service and 30 group slots, so
        // each of these counts lies past its table.
        st.satelliteCount = 500;
        st.transponderCount = 4500;
        st.serviceCount = 4000;
        st.groupCount = 40;
        for (auto& g : doc->db.groups)
        {
            g.count = 5000;
            // All references name the last slot of their table, so the operations below work right
            // at the end, where a step too far would leave the table.
            g.members.fill(3899);
        }
        for (auto& t : doc->db.transponders)
            SetBits(t.flags, TpFlags::satelliteIndex, 399);
        for (auto& v : doc->db.services)
            SetBits(v.flags, SvcFlags::transponderIndex, 3999);
    };
    reset();
    doc->DeleteService(3899);
    // The count is first taken as the 3900 slots and then lowered by one, not lowered from 4000.
    // The group's 5000 members are treated the same way: 3900 minus the first match leaves 3899.
    EXPECT_EQ(st.serviceCount, 3899);
    EXPECT_EQ(doc->db.groups[29].count, 3899);
    reset();
    // All transponders are on this satellite and all services on the last transponder, so the
    // cascade has to empty both tables entirely.
    doc->DeleteSatellite(399);
    EXPECT_EQ(st.satelliteCount, 399);
    EXPECT_EQ(st.transponderCount, 0);
    EXPECT_EQ(st.serviceCount, 0);
    reset();
    doc->RemoveFromGroup(29, 3899, true);
    doc->MoveInGroup(29, 3899, 0);
    // Group 28 was not touched since the reset, so its count of 5000 still has to read as full.
    EXPECT_EQ(doc->AddToGroup(28, 5), AddToGroupResult::GroupFull);
    EXPECT_FALSE(doc->AddSatellite("X"));
    EXPECT_FALSE(doc->SetTransponder(1, 1, 0, 0, -1));
    EXPECT_FALSE(doc->AddService(NewService{}));
    EXPECT_FALSE(doc->AddGroup("X"));
    EXPECT_TRUE(doc->RenameGroup(29, "Renamed"));
    doc->DeleteGroup(29);
    // Forty groups count as the 30 slots, so one deletion leaves 29, and the last slot is the one
    // to be cleared.
    EXPECT_EQ(st.groupCount, 29);
    EXPECT_EQ(doc->db.groups[29], FavouriteGroup{});
}

} // namespace
} // namespace velmor2::test
