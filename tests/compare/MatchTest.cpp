// The matching rules, case by case: which record of A is which record of B. Every case is also
// matched the other way round, which must give the same pairs.
#include "database/compare/DatabaseMatch.h"
#include "database/model/NameCodec.h"
#include "tests/compare/CompareFixture.h"
#include "tests/edit/EditFixture.h"

#include <gtest/gtest.h>

namespace velmor2::test
{
namespace
{

// The expected vectors have one element per record of A, so they are empty where A has none.
// Records of B without a partner do not appear in them; they show up by their index not being
// named.
struct MatchCase
{
    const char* what;
    DbSpec a;
    DbSpec b;
    // Per record of A: its record in B, -1 for none.
    std::vector<int> satellites;
    std::vector<int> transponders;
    std::vector<int> services;
};

class Matching : public ::testing::TestWithParam<MatchCase>
{
};

// Calling one database A is the caller's choice, so it must not decide a tie. Each case therefore
// runs twice with the sides swapped.
TEST_P(Matching, PairsTheRecordsOneToOneWhicheverSideIsA)
{
    const MatchCase& c = GetParam();
    const auto a = BuildDoc(c.a);
    const auto b = BuildDoc(c.b);
    const DatabaseView viewA(a->db), viewB(b->db);
    const DatabaseMatch m = MatchDatabases(viewA, viewB);
    EXPECT_EQ(m.satellites.aToB, c.satellites);
    EXPECT_EQ(m.transponders.aToB, c.transponders);
    EXPECT_EQ(m.services.aToB, c.services);

    // With the sides swapped, the first database is B, so its records are now looked up through
    // bToA and must give the very same vectors.
    const DatabaseMatch back = MatchDatabases(viewB, viewA);
    EXPECT_EQ(back.satellites.bToA, c.satellites);
    EXPECT_EQ(back.transponders.bToA, c.transponders);
    EXPECT_EQ(back.services.bToA, c.services);
}

// The satellite is the same in most cases, so that the transponders and services are what a case
// is about.
const std::vector<std::string> kAstra = {"Astra 19.2\u00B0E"};

// Frequencies pair nearest first. With 11000, 11003, 11010 against 11002, 11010, 11012, the equal
// 11010 pair comes first, then 11003 with 11002 at 1 MHz; 11000 is 2 MHz from 11002 but finds it
// taken and stays alone. With 11004 and 11000 both 2 MHz from 11002, the lower one wins although
// it is later in the table. Services that share a name are paired by ID first, so Radio 1 and 2
// find each other in swapped order, and by table order when no ID agrees.
INSTANTIATE_TEST_SUITE_P(
    Rules, Matching,
    ::testing::Values(
        MatchCase{"frequency moved by 2 MHz",
                  {kAstra, {{0, 11494}}, {{0, "News", 28}}},
                  {kAstra, {{0, 11496}}, {{0, "News", 28}}},
                  {0},
                  {0},
                  {0}},
        MatchCase{"frequency moved by 4 MHz is another transponder; the service follows by name",
                  {kAstra, {{0, 11494}}, {{0, "News", 28}}},
                  {kAstra, {{0, 11498}}, {{0, "News", 28}}},
                  {0},
                  {-1},
                  {0}},
        MatchCase{"the same frequency before a near one, then the nearest",
                  {kAstra, {{0, 11000}, {0, 11003}, {0, 11010}}, {}},
                  {kAstra, {{0, 11002}, {0, 11010}, {0, 11012}}, {}},
                  {0},
                  {-1, 0, 1},
                  {}},
        MatchCase{"at one distance the lower frequencies pair first",
                  {kAstra, {{0, 11004}, {0, 11000}}, {}},
                  {kAstra, {{0, 11002}}, {}},
                  {0},
                  {-1, 0},
                  {}},
        MatchCase{"polarisation as the list shows it: 1 and 2 are both horizontal, 0 is not",
                  {kAstra, {{0, 11494, 0}, {0, 11494, 1}}, {}},
                  {kAstra, {{0, 11494, 2}, {0, 11494, 0}}, {}},
                  {0},
                  {1, 0},
                  {}},
        MatchCase{"a different symbol rate is the same transponder",
                  {kAstra, {{0, 11494, 1, 27500}}, {}},
                  {kAstra, {{0, 11494, 1, 22000}}, {}},
                  {0},
                  {0},
                  {}},
        MatchCase{"renamed service with the same ID",
                  {kAstra, {{0, 11494}}, {{0, "Velmor One", 29}, {0, "News", 28}}},
                  {kAstra, {{0, 11494}}, {{0, "News", 28}, {0, "Velmor One HD", 29}}},
                  {0},
                  {0},
                  {1, 0}},
        MatchCase{"two services with one name on another transponder keep their IDs apart",
                  {kAstra, {{0, 11494}, {0, 12000}}, {{0, "Radio", 1}, {0, "Radio", 2}}},
                  {kAstra, {{0, 11494}, {0, 12100}}, {{1, "Radio", 2}, {1, "Radio", 1}}},
                  {0},
                  {0, -1},
                  {1, 0}},
        MatchCase{"two services with one name and new IDs pair in table order",
                  {kAstra, {{0, 11494}}, {{0, "Radio", 1}, {0, "Radio", 2}}},
                  {kAstra, {{0, 12100}}, {{0, "Radio", 7}, {0, "Radio", 8}}},
                  {0},
                  {-1},
                  {0, 1}},
        MatchCase{"one name on another satellite is another service",
                  {{"Astra 19.2\u00B0E", "Hotbird 13.0\u00B0E"}, {{0, 11494}, {1, 12000}}, {{0, "News", 28}}},
                  {{"Astra 19.2\u00B0E", "Hotbird 13.0\u00B0E"}, {{0, 11494}, {1, 12000}}, {{1, "News", 3}}},
                  {0, 1},
                  {0, 1},
                  {-1}},
        MatchCase{"a satellite renamed at the same position; its transponders and services follow",
                  {{"Hotbird 13.0\u00B0E", "Astra 19.2\u00B0E"}, {{0, 10992}}, {{0, "Docu", 90}}},
                  {{"Astra 19.2\u00B0E", "Hot Bird 13E"}, {{1, 10994}}, {{0, "Docu", 90}}},
                  {1, 0},
                  {0},
                  {0}},
        MatchCase{"case, spaces and the degree sign do not count in a name",
                  {{"HOTBIRD 13.0\u00B0E", "Astra 19.2\u00BAE"}, {}, {}},
                  {{"Astra 19.2E", "Hotbird 13.0 E"}, {}, {}},
                  {1, 0},
                  {},
                  {}},
        MatchCase{"a position written with a comma and spaces",
                  {{"Astra 19,2 E"}, {}, {}},
                  {{"SES 19.2\u00B0E"}, {}, {}},
                  {0},
                  {},
                  {}},
        MatchCase{"two satellites at one position are not paired by guess",
                  {{"Astra 1KR 19.2E", "Astra 1L 19.2E"}, {}, {}},
                  {{"Astra 1M 19.2E", "Astra 1N 19.2E"}, {}, {}},
                  {-1, -1},
                  {},
                  {}},
        MatchCase{"east and west are two positions",
                  {{"Thor 0.8\u00B0W"}, {}, {}},
                  {{"Sat 0.8\u00B0E"}, {}, {}},
                  {-1},
                  {},
                  {}},
        MatchCase{"references that name no record stay unmatched",
                  {kAstra, {{0, 11494}, {5, 11494}}, {{0, "News", 28}, {7, "News", 28}}},
                  {kAstra, {{0, 11494}, {5, 11494}}, {{0, "News", 28}, {7, "News", 28}}},
                  {0},
                  {0, -1},
                  {0, -1}}),
    CaseName);

TEST(OrbitalPosition, ReadsThePositionWrittenInAName)
{
    struct Case
    {
        std::string name; // UTF-8
        // Tenths of a degree, positive for east and negative for west; empty when the name holds
        // no position.
        std::optional<int> tenths;
    };
    // The number must stand directly before a single E or W, with spaces or a degree sign allowed
    // between. That skips the 1 of 1KR, and 7 East fails because the E starts a word. 19.25 rounds
    // to 193 tenths, and 200 is beyond the 180 degrees an orbital position can have.
    const Case cases[] = {
        {"Astra 19.2\u00B0E", 192},
        {"Astra 19.2E", 192},
        {"Astra 19,2 E", 192},
        {"Astra 19.2 \u00B0 e", 192},
        {"Astra 19.2\u00BAE", 192},
        {"Thor 0.8\u00B0W", -8},
        {"Hot Bird 13E", 130},
        {"Hotbird 13.0\u00B0E", 130},
        {"19.25E", 193},
        {"Astra 1KR 19.2E", 192},
        {"ABS 75E", 750},
        {"Eutelsat 7 East", std::nullopt},
        {"Intelsat 1002", std::nullopt},
        {"E 19.2", std::nullopt},
        {"Sat 200E", std::nullopt},
        {"", std::nullopt},
    };
    // The parser takes the stored form of a name, so the UTF-8 text is converted first; value()
    // throws if a name could not be converted, which fails the test.
    for (const Case& c : cases)
        EXPECT_EQ(OrbitalPosition(Utf8ToName(c.name).value()), c.tenths) << c.name;
    // The way back writes one decimal and turns the sign into E or W, so -8 becomes 0.8 west
    // without a minus.
    EXPECT_EQ(PositionText(192), "19.2\u00B0E");
    EXPECT_EQ(PositionText(-8), "0.8\u00B0W");
}

TEST(MatchGroups, ByNameThenTheRenamedOneAtItsPlace)
{
    // Groups 0 to 2 are lists, so A's favourites are Fav, Sport and Late at 3, 4 and 5. B has an
    // extra list named Data at 3, which moves its favourites to 4, 5 and 6.
    DbSpec a{
        kAstra, {}, {}, {{"TV", {}}, {"Radio", {}}, {"All", {}}, {"Fav", {}}, {"Sport", {}}, {"Late", {}}}};
    DbSpec b{
        kAstra,
        {},
        {},
        {{"TV", {}}, {"Radio", {}}, {"All", {}}, {"Data", {}}, {"SPORT", {}}, {"Fav", {}}, {"Night", {}}}};
    const auto docA = BuildDoc(a);
    const auto docB = BuildDoc(b);
    const DatabaseView viewA(docA->db), viewB(docB->db);
    // Checked before matching because places are counted from the first favourite group. Counting
    // Data as one would make SPORT the second and Fav the third, and Late would no longer line up
    // with Night.
    EXPECT_EQ(viewB.FirstFavourite(), 4) << "group 3 named Data is a list, not a favourite group";
    const DatabaseMatch m = MatchDatabases(viewA, viewB);
    // The lists are no favourite groups; "Late" and "Night" are third among the favourites.
    EXPECT_EQ(m.groups.aToB, (std::vector<int>{-1, -1, -1, 5, 4, 6}));
    // Fav and Sport are paired by name, the latter in spite of its case. Late has no namesake, so
    // it falls to the rule of place, and the result records which rule made the pair.
    EXPECT_EQ(m.groups.rule[5], MatchRule::Position);
}

} // namespace
} // namespace velmor2::test
