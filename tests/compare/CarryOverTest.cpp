// Taking the order and favourite groups of a reference onto another database.
#include "database/compare/DatabaseDiff.h"
#include "database/compare/OrderCarryOver.h"
#include "database/model/NameCodec.h"
#include "tests/compare/CompareFixture.h"
#include "tests/edit/EditFixture.h"

#include <gtest/gtest.h>

namespace velmor2::test
{
namespace
{

using Names = std::vector<std::string>;

// Reads only the first groupCount entries of the group table, in table order. An entry's position
// matters to the tests, as the lists come first and the favourite groups behind them.
std::vector<std::string> GroupNames(const CVelmor2Doc& doc)
{
    std::vector<std::string> out;
    for (int g = 0; g < doc.db.settings.groupCount; ++g)
        out.push_back(NameToUtf8(NameBytes(doc.db.groups[static_cast<std::size_t>(g)].name)));
    return out;
}

TEST(CarryOver, TheDemoOntoItsRescanGivesTheOrderAndGroupsTheUserHad)
{
    const auto mine = DemoRescan();
    const auto before = MakeDoc();
    // A copy of the rescan is kept, because the carry-over changes mine in place and the checks
    // below compare the two states.
    CopyDoc(*mine, *before);
    const OrderCarryOver carried = TakeOrderAndFavourites(*mine, *Demo());

    // The services the demo listed, in its order; the rescan's new ones behind them, in the
    // rescan's own order (by name).
    EXPECT_EQ(MemberTexts(*mine, kTvGroup),
              (Names{"News 24", "Velmor One HD", "Cinema Plus", "Sport Live", "Kids Zone", "Docu World",
                     "Weather Now", "Nordic News", "Astra Info", "Velmor Two"}));
    EXPECT_EQ(MemberTexts(*mine, kRadioGroup),
              (Names{"Radio Classic", "Jazz FM", "Talk Radio", "Smooth Radio"}));
    EXPECT_EQ(GroupNames(*mine), (Names{"TV", "Radio", "All", "Favourites", "News"}));
    EXPECT_EQ(MemberTexts(*mine, 3), (Names{"Velmor One HD", "Sport Live", "Radio Classic", "Docu World"}));
    EXPECT_EQ(MemberTexts(*mine, 4), (Names{"News 24", "Weather Now", "Nordic News"}));
    // The list of all services keeps the rescan's order; only the TV and radio lists are put in
    // the reference's.
    EXPECT_EQ(MemberTexts(*mine, kAllServicesGroup), MemberTexts(*before, kAllServicesGroup));
    // Three lists and the two favourite groups taken from the demo.
    EXPECT_EQ(mine->NumGroups(), 5);
    EXPECT_TRUE(mine->IsModified());

    // Nothing but the lists and groups changed.
    const DatabaseDiff d = DiffDatabases(*before, *mine);
    EXPECT_TRUE(d.satellites.Empty() && d.transponders.Empty() && d.services.Empty());
    EXPECT_EQ(mine->db.settings.serviceCount, before->db.settings.serviceCount);
    EXPECT_EQ(mine->db.settings.options, before->db.settings.options);

    // The report gives the services left out first, then the lists, the groups and a summary. A
    // service missing from two lists, as "Nordic News" is, has one line naming both and counts
    // once, which makes three in the summary.
    EXPECT_EQ(CarryReportLines(carried.report),
              (Names{"Not carried: \"Music Hits TV\" on Hotbird 13.0\u00B0E (TV)",
                     "Not carried: \"Nordic Pop\" on Thor 0.8\u00B0W (Radio)",
                     "Not carried: \"Nordic News\" on Thor 0.8\u00B0W (TV, Favourites)",
                     "TV: 8 in the reference's order, 2 new behind them",
                     "Radio: 3 in the reference's order, 1 new behind them",
                     "Favourite group \"Favourites\": 4 of 5 members (new)",
                     "Favourite group \"News\": 3 of 3 members (new)",
                     "Summary: 3 services not carried; 2 favourite groups carried, 0 kept, 0 cut"}));
}

TEST(CarryOver, OfADatabaseOntoItselfChangesNothing)
{
    // The fixed seed makes each run test the same databases, so a round number in a failure
    // message is enough to find the case again.
    std::mt19937 rng(3);
    for (int round = 0; round < 50; ++round)
    {
        // Round 0 takes the demo, the other 49 rounds random databases.
        const auto doc = round == 0 ? Demo() : RandomDatabase(rng);
        const auto same = MakeDoc();
        CopyDoc(*doc, *same);
        const OrderCarryOver plan = TakeOrderAndFavourites(*doc, *same);
        EXPECT_FALSE(plan.Changes()) << "round " << round;
        EXPECT_EQ(Difference(*doc, *same), "") << "round " << round;
        // A plan without changes must not mark the document as modified, or the user would be
        // asked to save nothing.
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST(CarryOver, IsOneStepThatTakesTheDatabaseBackAndForth)
{
    std::mt19937 rng(17);
    for (int round = 0; round < 30; ++round)
    {
        const auto mine = RandomDatabase(rng);
        // The reference is derived from mine, so the two share services and there is an order to
        // carry over.
        const auto reference = RandomRescan(*mine, rng);
        const auto original = MakeDoc();
        CopyDoc(*mine, *original);

        const OrderCarryOver step = TakeOrderAndFavourites(*mine, *reference);
        ASSERT_EQ(InvariantViolation(*mine), "") << "round " << round;
        const auto carried = MakeDoc();
        CopyDoc(*mine, *carried);

        // before and after hold the group table on either side of the step. Putting one back has
        // to restore the whole document, which works only as long as the carry-over changes
        // nothing outside that table.
        SetGroupTable(*mine, step.before);
        EXPECT_EQ(Difference(*mine, *original), "") << "round " << round;
        SetGroupTable(*mine, step.after);
        EXPECT_EQ(Difference(*mine, *carried), "") << "round " << round;
        // Once carried, carrying again changes nothing.
        EXPECT_FALSE(PlanOrderCarryOver(*mine, *reference).Changes()) << "round " << round;
    }
}

// The reference's favourite groups come first, replacing the ones of the same name; the other
// groups of the database follow.
TEST(CarryOver, ReplacesGroupsOfTheSameNameAndKeepsTheOthers)
{
    // Group members are indices into the service list of the same spec. Here Kids {2, 3} means "c"
    // and "gone", and Sport {1, 0} means "b" and "a".
    const DbSpec reference{
        {"Astra 19.2E"},
        {{0, 11494}},
        {{0, "a", 1}, {0, "b", 2}, {0, "c", 3}, {0, "gone", 4}},
        {{"TV", {0, 1, 2, 3}}, {"Radio", {}}, {"All", {0, 1, 2, 3}}, {"Kids", {2, 3}}, {"Sport", {1, 0}}}};
    // The same services stand at other indices here, "c" at 1 instead of 2, so members have to be
    // translated and cannot be copied as numbers.
    const DbSpec mineSpec{
        {"Astra 19.2E"},
        {{0, 11494}},
        {{0, "new", 9}, {0, "c", 3}, {0, "b", 2}, {0, "a", 1}},
        {{"TV", {0, 1, 2, 3}}, {"Radio", {}}, {"All", {0, 1, 2, 3}}, {"Mine", {0}}, {"SPORT", {0, 1}}}};
    const auto mine = BuildDoc(mineSpec);
    const OrderCarryOver step = TakeOrderAndFavourites(*mine, *BuildDoc(reference));
    EXPECT_EQ(MemberTexts(*mine, kTvGroup), (Names{"a", "b", "c", "new"}));
    // "SPORT" and "Sport" count as the same name, so case is ignored, and the reference's spelling
    // is the one that stays.
    EXPECT_EQ(GroupNames(*mine), (Names{"TV", "Radio", "All", "Kids", "Sport", "Mine"}));
    // "gone" does not exist in this database, so Kids arrives with one member of its two.
    EXPECT_EQ(MemberTexts(*mine, 3), (Names{"c"}));
    EXPECT_EQ(MemberTexts(*mine, 4), (Names{"b", "a"}));
    EXPECT_EQ(MemberTexts(*mine, 5), (Names{"new"}));
    ASSERT_EQ(step.report.carried.size(), 2u);
    EXPECT_FALSE(step.report.carried[0].replaced);
    EXPECT_TRUE(step.report.carried[1].replaced);
    EXPECT_EQ(step.report.kept, (Names{"Mine"}));
    ASSERT_EQ(step.report.notCarried.size(), 1u);
    // The report names the TV list and the favourite group that lose the service, but not "All",
    // which also held it in the reference.
    EXPECT_EQ(step.report.notCarried[0].lists, (Names{"TV", "Kids"}));
}

TEST(CarryOver, GroupsTheModelHasNoRoomForAreCut)
{
    DbSpec reference{
        {"Astra 19.2E"}, {{0, 11494}}, {{0, "a", 1}}, {{"TV", {0}}, {"Radio", {}}, {"All", {0}}}};
    // With the three lists the reference has 27 groups. A table of 25 leaves 22 places for
    // favourites, so R0 to R21 fit and R22 and R23 do not.
    for (int g = 0; g < 24; ++g)
        reference.groups.push_back({"R" + std::to_string(g), {0}});
    DbSpec mineSpec{{"Astra 19.2E"},
                    {{0, 11494}},
                    {{0, "a", 1}},
                    {{"TV", {0}}, {"Radio", {}}, {"All", {0}}, {"Own", {}}}};
    auto mine = BuildDoc(mineSpec);
    mine->modelId = 0x00008209;
    // The limits are copied into the document, so changing modelId alone would leave the room of
    // the former model in force.
    mine->limits = FindModel(mine->modelId)->limits; // room for 25 groups
    const OrderCarryOver step = TakeOrderAndFavourites(*mine, *BuildDoc(reference));
    EXPECT_EQ(mine->db.settings.groupCount, 25);
    // The database's own groups queue behind the reference's, so "Own" is cut as well although it
    // was there before.
    EXPECT_EQ(step.report.cut, (Names{"R22", "R23", "Own"}));
    // Counted from the end, [1] is the line before the summary.
    EXPECT_EQ(CarryReportLines(step.report).rbegin()[1],
              "Favourite group \"Own\" cut: the model has no room for more groups");
    EXPECT_EQ(InvariantViolation(*mine), "");
}

TEST(CarryOver, FavouriteGroupsNeverTakeThePlaceOfTheLists)
{
    // The first three groups are the lists by position, whatever their names; "Every" is the third
    // here and "Fav" the only favourite group.
    const DbSpec reference{{"Astra 19.2E"},
                           {{0, 11494}},
                           {{0, "a", 1}},
                           {{"TV", {0}}, {"Radio", {}}, {"Every", {0}}, {"Fav", {0}}}};
    // Only the TV and radio lists: the every-service list is made, empty, in front of "Fav".
    auto mine = BuildDoc({{"Astra 19.2E"}, {{0, 11494}}, {{0, "a", 1}}, {{"TV", {0}}, {"Radio", {}}}});
    const OrderCarryOver step = TakeOrderAndFavourites(*mine, *BuildDoc(reference));
    EXPECT_EQ(GroupNames(*mine), (Names{"TV", "Radio", "Every", "Fav"}));
    // Without the made list "Fav" would move up to index 2 and be taken for the list of all
    // services.
    EXPECT_EQ(mine->db.groups[2].count, 0);
    EXPECT_EQ(step.report.created, (Names{"Every"}));

    // A "Data" list stays where it is; the favourite groups start behind it.
    mine = BuildDoc({{"Astra 19.2E"},
                     {{0, 11494}},
                     {{0, "a", 1}},
                     {{"TV", {0}}, {"Radio", {}}, {"All", {0}}, {"Data", {0}}, {"Old", {}}}});
    TakeOrderAndFavourites(*mine, *BuildDoc(reference));
    // "All" keeps its own name, since a list that exists is not renamed after the reference's
    // "Every". "Fav" goes to index 4, behind "Data", although it stands at index 3 in the
    // reference.
    EXPECT_EQ(GroupNames(*mine), (Names{"TV", "Radio", "All", "Data", "Fav", "Old"}));
    EXPECT_EQ(MemberTexts(*mine, 3), (Names{"a"}));
}

} // namespace
} // namespace velmor2::test
