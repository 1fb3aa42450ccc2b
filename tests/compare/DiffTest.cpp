// The diff of two databases: empty against itself, the mirror of the other direction, the fewest
// moves, the field names, and the known differences of the demo database and its rescan.
#include "database/compare/DatabaseDiff.h"
#include "database/compare/OrderCarryOver.h"
#include "database/model/NameCodec.h"
#include "tests/compare/CompareFixture.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/Programs.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmor2::test
{
namespace
{

// The texts keep the order of the entries, so a comparison with an expected list checks the order
// the diff reports them in as well as their content.
std::vector<std::string> Labels(const std::vector<DiffEntry>& entries)
{
    std::vector<std::string> out;
    for (const DiffEntry& e : entries)
        out.push_back(EntryLabel(e));
    return out;
}

TEST(Diff, OfADatabaseAgainstItselfIsEmpty)
{
    // The braced list holds unique_ptrs, which cannot be copied out of it, so the loop binds each
    // by reference; the list lives until the loop ends.
    for (const auto& doc : {Demo(), DemoRescan()})
    {
        const DatabaseDiff diff = DiffDatabases(*doc, *doc);
        EXPECT_TRUE(diff.Empty()) << ::testing::PrintToString(DiffLines(diff));
    }
    // A fixed seed gives the same fifty databases on every run of one build, so the round number
    // in a failure message is enough to find the failing one again.
    std::mt19937 rng(11);
    for (int round = 0; round < 50; ++round)
    {
        const auto doc = RandomDatabase(rng);
        const DatabaseDiff diff = DiffDatabases(*doc, *doc);
        // ASSERT ends the test at the first failing round, so one fault does not print the whole
        // diff of every later round.
        ASSERT_TRUE(diff.Empty()) << "round " << round << ::testing::PrintToString(DiffLines(diff));
    }
}

TEST(Diff, OfBAgainstAIsTheMirrorOfAAgainstB)
{
    // Both directions are computed independently and brought to one form: A against B as it is, B
    // against A with sides, values and places swapped. The canonical lines are sorted, so a
    // different order of entries is no failure, but a pair matched in one direction and not in the
    // other is.
    const auto check = [](const CVelmor2Doc& a, const CVelmor2Doc& b, const std::string& what)
    {
        const DatabaseDiff ab = DiffDatabases(a, b);
        const DatabaseDiff ba = DiffDatabases(b, a);
        EXPECT_EQ(CanonicalLines(ab, false), CanonicalLines(ba, true)) << what;
        // Compared on its own because Empty() is a separate answer from the entries and could
        // disagree with them in one direction.
        EXPECT_EQ(ab.Empty(), ba.Empty()) << what;
    };
    check(*Demo(), *DemoRescan(), "demo and rescan");
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round)
    {
        const auto a = RandomDatabase(rng);
        const auto b = RandomRescan(*a, rng);
        check(*a, *b, "round " + std::to_string(round));
        // The EXPECTs sit in a lambda and do not end the test, so the loop asks for a failure
        // itself. A failure of the demo check before the loop counts too and stops it after round
        // 0.
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(Diff, KnowsWhatTheRescanOfTheDemoChanged)
{
    const DatabaseDiff d = DiffDatabases(*Demo(), *DemoRescan());
    ASSERT_EQ(d.satellites.changed.size(), 1u);
    // Hotbird 13.0 and Hot Bird 13 differ as texts, but both read as 130 tenths of a degree east,
    // which makes them one satellite with a changed name instead of one removed and one added.
    EXPECT_EQ(d.satellites.changed[0].key, "13.0\u00B0E") << "matched by the position in its name";
    EXPECT_EQ(FieldsText(d.satellites.changed[0].fields),
              "name \"Hotbird 13.0\u00B0E\" -> \"Hot Bird 13\u00B0E\"");
    ASSERT_EQ(d.transponders.changed.size(), 1u);
    // The frequencies are 2 MHz apart, still near enough for one transponder, so the shift is
    // reported as a field change.
    EXPECT_EQ(FieldsText(d.transponders.changed[0].fields), "frequency 10992 -> 10994");
    EXPECT_TRUE(d.satellites.added.empty() && d.satellites.removed.empty());
    EXPECT_TRUE(d.transponders.added.empty());
    // The rescan finds neither the second Thor transponder nor the one that carries nothing.
    EXPECT_EQ(Labels(d.transponders.removed),
              (std::vector<std::string>{"Thor 0.8\u00B0W 10874 V", "Hotbird 13.0\u00B0E 11200 H"}));

    // Added services are labelled from the rescan, which is why the satellite reads Hot Bird 13
    // here and Hotbird 13.0 in the removed list below.
    EXPECT_EQ(Labels(d.services.added),
              (std::vector<std::string>{"Velmor Two [Astra 19.2\u00B0E 11494 H SID 30]",
                                        "Smooth Radio [Hot Bird 13\u00B0E 10994 V SID 44]",
                                        "Astra Info [Astra 28.2\u00B0E 11426 H SID 6]"}));
    EXPECT_EQ(Labels(d.services.removed),
              (std::vector<std::string>{"Music Hits TV [Hotbird 13.0\u00B0E 11034 V SID 91]",
                                        "Nordic Pop [Thor 0.8\u00B0W 11247 H SID 43]",
                                        "Nordic News [Thor 0.8\u00B0W 10874 V SID 12]"}));
    // The entry name is the one from the first database, so the renamed service is listed as
    // Velmor One although the rescan calls it Velmor One HD.
    std::vector<std::string> changed;
    for (const DiffEntry& e : d.services.changed)
        changed.push_back(e.name + ": " + FieldsText(e.fields));
    // Jazz FM changes its service ID and its transponder at once and is still one service, because
    // its name pairs it on the same satellite. The fields of one entry come in a fixed order,
    // serviceId before transponderIndex, and a transponder reference is shown as the transponder's
    // label, since a bare index means nothing across two tables.
    EXPECT_EQ(changed,
              (std::vector<std::string>{
                  "Velmor One: name \"Velmor One\" -> \"Velmor One HD\"",
                  "Kids Zone: transponderIndex Astra 19.2\u00B0E 12188 H -> Astra 19.2\u00B0E 11836 H",
                  "Jazz FM: serviceId 41 -> 141; transponderIndex Astra 19.2\u00B0E 11836 H -> Astra "
                  "19.2\u00B0E 12188 H"}));
    // The rescan lists TV and radio by name: 8 TV services both hold, 3 of them in the same order.
    EXPECT_EQ(d.movedTv.size(), 5u);
    // Two neighbours that swap places count as one move: one of them stays in the common order and
    // the other is reported. Places count from 1.
    ASSERT_EQ(d.movedRadio.size(), 1u);
    EXPECT_EQ(d.movedRadio[0].name, "Jazz FM");
    EXPECT_EQ(MoveText(d.movedRadio[0]), "2 -> 1 (1 place up)");
    EXPECT_EQ(Labels(d.groupsRemoved), (std::vector<std::string>{"Favourites", "News"}));
    EXPECT_TRUE(d.groupsAdded.empty() && d.groupsChanged.empty());
}

// A and B hold the same eight services and differ in the TV list alone. The numbers are service
// indices, 0 for service a up to 7 for h, while the places in the expected texts count from 1.
struct MoveCase
{
    const char* what;
    std::vector<int> a; // services in A's TV order
    std::vector<int> b;
    std::vector<std::string> moved; // "service from -> to"
};

class FewestMoves : public ::testing::TestWithParam<MoveCase>
{
};

// A service counts as moved when both lists hold it and it lies outside the longest order they
// share. A place that shifts because something else was inserted, removed or dragged is no move.
TEST_P(FewestMoves, AreTheServicesOutsideOneLongestCommonOrder)
{
    const MoveCase& c = GetParam();
    DbSpec spec{{"Astra 19.2E"}, {{0, 11494}}, {}, {}};
    // Each service gets its own one-letter name and its own ID, so the matching has no choice to
    // make and any difference in the result comes from the order of the lists.
    for (int v = 0; v < 8; ++v)
        spec.services.push_back({0, std::string(1, static_cast<char>('a' + v)), v + 1});
    // The spec is reused with another TV list. Services that a list leaves out still exist in the
    // database, so inserting or removing here means membership of the list, not of the service
    // table.
    spec.groups = {{"TV", c.a}};
    const auto a = BuildDoc(spec);
    spec.groups = {{"TV", c.b}};
    const auto b = BuildDoc(spec);
    std::vector<std::string> moved;
    for (const MovedEntry& m : DiffDatabases(*a, *b).movedTv)
        moved.push_back(m.name + " " + std::to_string(m.from) + " -> " + std::to_string(m.to));
    // The moves are compared in the order they are reported, which the cases expect to be by place
    // in A.
    EXPECT_EQ(moved, c.moved);
}

// With two dragged apart, A is 0 1 2 3 4 5 6 and B is 6 1 2 4 5 3 0. The longest shared order is 1
// 2 4 5, so a goes 1 -> 7, d goes 4 -> 6 and g goes 7 -> 1. With one dragged and one inserted, d
// goes to place 2, not 1, because B's place counts the inserted g in front of it. With one
// removed, d slips from place 4 to 3 and is still unmoved.
INSTANTIATE_TEST_SUITE_P(
    Orders, FewestMoves,
    ::testing::Values(MoveCase{"one inserted moves nothing", {0, 1, 2, 3, 4}, {0, 5, 1, 2, 3, 4}, {}},
                      MoveCase{"one removed moves nothing", {0, 1, 2, 3, 4}, {0, 1, 3, 4}, {}},
                      MoveCase{"one dragged down", {0, 1, 2, 3, 4, 5}, {0, 2, 3, 4, 5, 1}, {"b 2 -> 6"}},
                      MoveCase{"one dragged up", {0, 1, 2, 3, 4, 5}, {5, 0, 1, 2, 3, 4}, {"f 6 -> 1"}},
                      MoveCase{"one dragged and one inserted", {0, 1, 2, 3}, {6, 3, 0, 1, 2}, {"d 4 -> 2"}},
                      MoveCase{"two dragged apart",
                               {0, 1, 2, 3, 4, 5, 6},
                               {6, 1, 2, 4, 5, 3, 0},
                               {"a 1 -> 7", "d 4 -> 6", "g 7 -> 1"}}),
    CaseName);

// In a reversed list no two services keep their order, so the longest common order is a single one
// and 6 - 1 = 5 move. Which one stays is a tie, so the test checks the count and no names.
TEST(FewestMoves, ReversedListMovesAllButOne)
{
    DbSpec spec{{"Astra 19.2E"}, {{0, 11494}}, {}, {}};
    for (int v = 0; v < 6; ++v)
        spec.services.push_back({0, std::string(1, static_cast<char>('a' + v)), v + 1});
    spec.groups = {{"TV", {0, 1, 2, 3, 4, 5}}};
    const auto a = BuildDoc(spec);
    spec.groups = {{"TV", {5, 4, 3, 2, 1, 0}}};
    const auto b = BuildDoc(spec);
    EXPECT_EQ(DiffDatabases(*a, *b).movedTv.size(), 5u);
}

// The change is applied to B alone, and the fields are the names the diff must then report, in
// that order. An empty list means the change must go unreported.
struct FieldCase
{
    const char* what;
    std::function<void(CVelmor2Doc&)> change;
    std::vector<std::string> fields; // as velmor2-cli dump names them
};

class ChangedFields : public ::testing::TestWithParam<FieldCase>
{
};

// One satellite, one transponder, one service, changed in B.
TEST_P(ChangedFields, CarryTheNamesDumpUses)
{
    // The second transponder carries nothing at first; it is there so that a case can move the
    // service to index 1.
    const DbSpec spec{{"Astra 19.2E"}, {{0, 11494}, {0, 12000}}, {{0, "News", 28}}, {}};
    const auto a = BuildDoc(spec);
    const auto b = BuildDoc(spec);
    GetParam().change(*b);
    const DatabaseDiff d = DiffDatabases(*a, *b);
    std::vector<std::string> names;
    // The tables are read in a fixed order, so a case that touched several would have to list
    // satellite fields first, then transponder fields, then service fields.
    for (const TableDiff* t : {&d.satellites, &d.transponders, &d.services})
        for (const DiffEntry& e : t->changed)
            for (const FieldChange& f : e.fields)
                names.push_back(f.name);
    EXPECT_EQ(names, GetParam().fields);
    // Guards the pairing itself: were the changed service no longer recognised, it would turn up
    // as one added and one removed, and its fields would not be compared.
    EXPECT_TRUE(d.services.added.empty() && d.services.removed.empty());
}

// Returns a reference into the document, so the cases write straight to the stored record.
ServiceEntry& Svc(CVelmor2Doc& d)
{
    return d.db.services[0];
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ChangedFields,
    ::testing::Values(
        FieldCase{"service name", [](CVelmor2Doc& d) { StoreName(Svc(d).name, "News HD"); }, {"name"}},
        FieldCase{"PIDs",
                  [](CVelmor2Doc& d)
                  {
                      Svc(d).pmtPid = 1;
                      Svc(d).videoPid = 2;
                      Svc(d).pcrPid = 3;
                      Svc(d).teletextPid = 4;
                      // A change in the second slot is reported as audioPids, the name of the
                      // whole list, and not of the slot.
                      Svc(d).audioPids[1] = 5;
                  },
                  {"pmtPid", "videoPid", "pcrPid", "teletextPid", "audioPids"}},
        FieldCase{"CAS, LOCK, type, age limit",
                  [](CVelmor2Doc& d)
                  {
                      SetBits(Svc(d).flags, SvcFlags::scramble, 2);
                      SetBits(Svc(d).flags, SvcFlags::locked, 1);
                      SetBits(Svc(d).flags, SvcFlags::serviceType, 2);
                      SetBits(Svc(d).flags, SvcFlags::ageLimit, 12);
                  },
                  {"scramble", "locked", "serviceType", "ageLimit"}},
        FieldCase{"moved to another transponder with a new ID",
                  [](CVelmor2Doc& d)
                  {
                      // With ID and transponder both new, the name News on the same satellite is
                      // what still pairs the service.
                      SetBits(Svc(d).flags, SvcFlags::transponderIndex, 1);
                      Svc(d).serviceId = 99;
                  },
                  {"serviceId", "transponderIndex"}},
        FieldCase{"fields the receiver carries without showing them are no change",
                  [](CVelmor2Doc& d)
                  {
                      Svc(d).extraPid = 7;
                      SetBits(Svc(d).flags, SvcFlags::flagsAuxC, 3);
                      d.db.transponders[0].tpAux1 = 9;
                  },
                  {}},
        FieldCase{"satellite settings",
                  [](CVelmor2Doc& d)
                  {
                      // The new name keeps 19.2E, so the satellite is paired by its position and
                      // its transponder and service stay paired beneath it.
                      StoreName(d.db.satellites[0].name, "SES 19.2E");
                      SetBits(d.db.satellites[0].lnbFlags, LnbFlags::diseqcPort, 3);
                      d.db.satellites[0].lnbFreqLow = 9750;
                  },
                  {"name", "diseqcPort", "lnbFreqLow"}},
        FieldCase{"transponder symbol rate and polarisation",
                  [](CVelmor2Doc& d)
                  {
                      d.db.transponders[0].symbolRate = 22000;
                      // The spec's default polarisation is 1. Values 1 and 2 both match as
                      // horizontal, so the transponder stays paired and the change is reported as
                      // a field; 0 would make it another transponder.
                      SetBits(d.db.transponders[0].flags, TpFlags::polarisation, 2);
                  },
                  {"symbolRate", "polarisation"}}),
    CaseName);

TEST(Diff, ComparesOnlyTheAudioPidsBothModelsCarry)
{
    const DbSpec spec{{"Astra 19.2E"}, {{0, 11494}}, {{0, "News", 28}}, {}};
    const auto a = BuildDoc(spec); // 0x00300005: ten audio PIDs in its records
    auto b = BuildDoc(spec);
    a->db.services[0].audioPids = {101, 102, 103};
    b->db.services[0].audioPids = {101};
    // Set after building, so the contents stay as they are and just the number of audio PIDs to
    // compare drops to one.
    b->modelId = 0x00000209; // one audio PID in its records
    // A holds 102 and 103 in slots B's model has no room for, so they are no difference.
    EXPECT_TRUE(DiffDatabases(*a, *b).Empty());
    // The first slot exists in both models, so this change counts. The text below shows 101 -> 111
    // without A's further PIDs.
    b->db.services[0].audioPids[0] = 111;
    const DatabaseDiff d = DiffDatabases(*a, *b);
    ASSERT_EQ(d.services.changed.size(), 1u);
    EXPECT_EQ(FieldsText(d.services.changed[0].fields), "audioPids 101 -> 111");
}

TEST(Diff, RecordsThatCannotBePlacedAreUnmatchedNeverFollowed)
{
    // A transponder naming satellite 300 and a service naming transponder 4000 (past the table),
    // and a group member naming no service.
    const DbSpec spec{{"Astra 19.2E"},
                      {{0, 11494}, {300, 11494}},
                      {{0, "News", 28}, {1, "Lost", 5}, {4000, "Gone", 6}},
                      {{"TV", {0, 1, 2, 3000}}}};
    const auto doc = BuildDoc(spec);
    // Even against itself such a database has a diff: a record that cannot be placed has no
    // partner, so it is listed as removed from A and as added in B.
    const DatabaseDiff d = DiffDatabases(*doc, *doc);
    EXPECT_EQ(Labels(d.transponders.removed), (std::vector<std::string>{"(no satellite) 11494 H"}));
    // Lost names transponder 1, which exists but has no satellite, so its label still shows
    // frequency and polarisation. Gone names transponder 4000, which does not exist, so only its
    // service ID is left to show.
    EXPECT_EQ(Labels(d.services.removed), (std::vector<std::string>{"Lost [(no satellite) 11494 H SID 5]",
                                                                    "Gone [(no transponder) SID 6]"}));
    EXPECT_EQ(Labels(d.services.added), Labels(d.services.removed));
    // Services without a partner, and the member 3000 that names no service, take no part in the
    // order and cannot count as moved.
    EXPECT_TRUE(d.movedTv.empty());
    EXPECT_TRUE(d.services.changed.empty() && d.satellites.Empty());
}

// Random databases as a receiver may leave them: references past their tables, groups that list
// a service twice or name no service. Both directions still mirror each other, and the carry-over
// changes nothing but the group table, which stays within the model.
TEST(Diff, DatabasesWithDanglingReferencesAreReadWithinTheirTables)
{
    std::mt19937 rng(23);
    const RandomShape shape{.dangling = 0.2, .duplicates = 0.2};
    for (int round = 0; round < 200; ++round)
    {
        // The two documents are drawn independently, not as a database and its rescan, so there
        // may be little or nothing to pair.
        const auto a = RandomDoc(rng, shape);
        const auto b = RandomDoc(rng, shape);
        ASSERT_EQ(CanonicalLines(DiffDatabases(*a, *b), false), CanonicalLines(DiffDatabases(*b, *a), true))
            << "round " << round;

        // The carry-over changes its first argument in place, so it works on a copy of A, made for
        // A's model so that the group limit checked below is that of A.
        auto carried = MakeDoc(a->modelId);
        CopyDoc(*a, *carried);
        TakeOrderAndFavourites(*carried, *b);
        EXPECT_LE(carried->db.settings.groupCount, carried->limits.groupCapacity) << "round " << round;
        // Putting back A's groups, their count and the current group undoes what the carry-over
        // may change. If the document then still differs from A, something outside the group table
        // was touched.
        carried->db.groups = a->db.groups;
        carried->db.settings.groupCount = a->db.settings.groupCount;
        carried->db.settings.currentGroup = a->db.settings.currentGroup;
        EXPECT_EQ(Difference(*carried, *a), "") << "round " << round;
    }
}

} // namespace
} // namespace velmor2::test
