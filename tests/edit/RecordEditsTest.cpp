// Services moved to another transponder, transponders to another satellite, a service's type
// changed with the TV or radio list that follows it: what each changes, what it refuses, and that
// each is one step of the history.
#include "database/edit/RecordEdits.h"
#include "tests/edit/EditFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmor2::test
{
namespace
{

using Names = std::vector<std::string>;

// Satellites A, B (not active), C; transponders 0 and 1 on A, 2 on B, 3 on C; services S0-S3 on
// transponder 0, S4 on 2. TV list [S0 S1 S2], radio list [S3], "All" [S0-S4], "Fav" [S1 S4].
std::unique_ptr<CVelmor2Doc> Small()
{
    auto doc = MakeDoc();
    SetCounts(*doc, 3, 4, 5, 4);
    for (int s = 0; s < 3; ++s)
        PutSatellite(*doc, s, std::string(1, static_cast<char>('A' + s)));
    SetBits(doc->db.satellites[1].flags, SatFlags::active, 0);
    PutTransponder(*doc, 0, 0, 11000);
    PutTransponder(*doc, 1, 0, 11500);
    PutTransponder(*doc, 2, 1, 12000);
    PutTransponder(*doc, 3, 2, 12500);
    for (int v = 0; v < 4; ++v)
        PutService(*doc, v, 0, "S" + std::to_string(v));
    PutService(*doc, 4, 2, "S4");
    for (int v = 0; v < 3; ++v)
        SetBits(doc->db.services[static_cast<std::size_t>(v)].flags, SvcFlags::serviceType, kServiceTypeTv);
    SetBits(doc->db.services[3].flags, SvcFlags::serviceType, kServiceTypeRadio);
    PutGroup(*doc, 0, "TV", {0, 1, 2});
    PutGroup(*doc, 1, "Radio", {3});
    PutGroup(*doc, 2, "All", {0, 1, 2, 3, 4});
    PutGroup(*doc, 3, "Fav", {1, 4});
    return doc;
}

bool Active(const CVelmor2Doc& doc, int satellite)
{
    return GetBits(doc.db.satellites[static_cast<std::size_t>(satellite)].flags, SatFlags::active) != 0;
}

// Runs `edit` on the small database: it must make one step, and Undo must give the database back.
template <typename Edit> void OneStepUndone(const char* what, Edit&& edit)
{
    auto doc = Small();
    auto before = std::make_unique<CVelmor2Doc>();
    CopyDoc(*doc, *before);
    edit(*doc);
    EXPECT_EQ(doc->History().Size(), 1u) << what;
    EXPECT_NE(Difference(*doc, *before), "") << what;
    ASSERT_TRUE(doc->Undo().has_value()) << what;
    EXPECT_EQ(Difference(*doc, *before), "") << what;
}

TEST(EditMoveServices, OntoAnotherTransponderAsOneStep)
{
    auto doc = Small();
    // S1 twice counts once; S4 is on transponder 2 already.
    const int services[] = {1, 3, 1, 4};
    const MoveResult result = MoveServicesToTransponder(*doc, services, 2);
    EXPECT_FALSE(result.Refused()) << result.refusal;
    EXPECT_EQ(result.moved, 2);
    EXPECT_EQ(TransponderOf(*doc, 1), 2);
    EXPECT_EQ(TransponderOf(*doc, 3), 2);
    EXPECT_EQ(TransponderOf(*doc, 0), 0);
    // Their satellite, B, now carries services: it is marked active, as a service added there
    // marks it.
    EXPECT_TRUE(Active(*doc, 1));
    // Nothing else changes: the lists keep their members.
    EXPECT_EQ(Members(*doc, 0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(doc->History().Size(), 1u);
    EXPECT_STREQ(doc->History().UndoTitle(), "Move to Transponder");

    OneStepUndone("services moved",
                  [](CVelmor2Doc& d)
                  {
                      const int two[] = {0, 2};
                      MoveServicesToTransponder(d, two, 3);
                  });
}

TEST(EditMoveTransponders, ToAnotherSatelliteWithTheirServices)
{
    auto doc = Small();
    // Transponder 1 carries nothing, 0 carries S0-S3.
    const int empty[] = {1};
    EXPECT_EQ(MoveTranspondersToSatellite(*doc, empty, 1).moved, 1);
    EXPECT_EQ(SatelliteOf(*doc, 1), 1);
    // A transponder with no service leaves the satellite as it was.
    EXPECT_FALSE(Active(*doc, 1));

    const int both[] = {0, 1};
    const MoveResult result = MoveTranspondersToSatellite(*doc, both, 1);
    EXPECT_EQ(result.moved, 1) << "transponder 1 is on B already";
    EXPECT_EQ(SatelliteOf(*doc, 0), 1);
    EXPECT_TRUE(Active(*doc, 1));
    // The services stay on their transponder, which is now B's.
    EXPECT_EQ(TransponderOf(*doc, 2), 0);
    EXPECT_EQ(doc->History().Size(), 2u);
    EXPECT_STREQ(doc->History().UndoTitle(), "Move to Satellite");

    OneStepUndone("transponders moved",
                  [](CVelmor2Doc& d)
                  {
                      const int two[] = {3, 0};
                      MoveTranspondersToSatellite(d, two, 1);
                  });
}

TEST(EditMoveRecords, ArgumentsNamingNoRecordAreRefusedAndChangeNothing)
{
    struct Case
    {
        const char* what;
        std::function<MoveResult(CVelmor2Doc&)> move;
        const char* reason;
    };
    const Case cases[] = {
        {"no such transponder",
         [](CVelmor2Doc& d) { return MoveServicesToTransponder(d, std::vector{0}, 4); },
         "transponder 4 is not one of the 4 transponders"},
        {"negative transponder",
         [](CVelmor2Doc& d) { return MoveServicesToTransponder(d, std::vector{0}, -1); }, "transponder -1"},
        {"a service past the count",
         [](CVelmor2Doc& d) {
             return MoveServicesToTransponder(d, std::vector{0, 5}, 2);
         },
         "service 5 is not one of the 5 services"},
        {"no such satellite",
         [](CVelmor2Doc& d) { return MoveTranspondersToSatellite(d, std::vector{0}, 3); },
         "satellite 3 is not one of the 3 satellites"},
        {"a transponder past the count",
         [](CVelmor2Doc& d) {
             return MoveTranspondersToSatellite(d, std::vector{0, 4}, 1);
         },
         "transponder 4 is not one of the 4 transponders"},
    };
    for (const Case& c : cases)
    {
        auto doc = Small();
        auto before = std::make_unique<CVelmor2Doc>();
        CopyDoc(*doc, *before);
        const MoveResult result = c.move(*doc);
        EXPECT_EQ(result.moved, 0) << c.what;
        EXPECT_NE(result.refusal.find(c.reason), std::string::npos) << c.what << ": " << result.refusal;
        EXPECT_EQ(Difference(*doc, *before), "") << c.what;
        EXPECT_EQ(doc->History().Size(), 0u) << c.what;
    }
}

TEST(EditChangeServiceType, TheListFollowsTheType)
{
    struct Case
    {
        const char* what;
        int service;
        int type;
        std::vector<int> radioBefore;
        Names tv;
        Names radio;
    };
    const Case cases[] = {
        {"TV to radio: to the end of the radio list", 1, kServiceTypeRadio, {3}, {"S0", "S2"}, {"S3", "S1"}},
        {"radio to TV: to the end of the TV list", 3, kServiceTypeTv, {3}, {"S0", "S1", "S2", "S3"}, {}},
        // Unknown goes by its video PID: S2 has none, so it is a radio service.
        {"TV to unknown without a video PID", 2, kServiceTypeUnknown, {3}, {"S0", "S1"}, {"S3", "S2"}},
        // Type 3 is a radio list's, as AddService has it; S0 is in the radio list already.
        {"listed in both: leaves the old list only", 0, 3, {3, 0}, {"S1", "S2"}, {"S3", "S0"}},
        // S4 is in neither list: only its type changes.
        {"listed in neither list", 4, kServiceTypeTv, {3}, {"S0", "S1", "S2"}, {"S3"}},
    };
    for (const Case& c : cases)
    {
        auto doc = Small();
        PutGroup(*doc, 1, "Radio", c.radioBefore);
        ASSERT_TRUE(ChangeServiceType(*doc, c.service, c.type)) << c.what;
        EXPECT_EQ(GetBits(doc->db.services[static_cast<std::size_t>(c.service)].flags, SvcFlags::serviceType),
                  static_cast<std::uint32_t>(c.type))
            << c.what;
        EXPECT_EQ(MemberNames(*doc, 0), c.tv) << c.what;
        EXPECT_EQ(MemberNames(*doc, 1), c.radio) << c.what;
        // The other groups keep their members.
        EXPECT_EQ(Members(*doc, 3), (std::vector<int>{1, 4})) << c.what;
        EXPECT_EQ(doc->History().Size(), 1u) << c.what;
    }
    OneStepUndone("type and list", [](CVelmor2Doc& d) { ChangeServiceType(d, 1, kServiceTypeRadio); });
}

TEST(EditChangeServiceType, RefusedWhereTheTypeCannotBeOrItsListIsFull)
{
    struct Case
    {
        const char* what;
        int service;
        int type;
        bool fullRadio;
    };
    const Case cases[] = {
        {"no such service", 5, kServiceTypeTv, false},
        {"negative service", -1, kServiceTypeTv, false},
        {"a type past two bits", 0, 4, false},
        {"the radio list is full", 0, kServiceTypeRadio, true},
    };
    for (const Case& c : cases)
    {
        auto doc = Small();
        if (c.fullRadio)
            PutGroup(*doc, 1, "Radio",
                     std::vector<int>(static_cast<std::size_t>(doc->limits.serviceCapacity), 3));
        auto before = std::make_unique<CVelmor2Doc>();
        CopyDoc(*doc, *before);
        EXPECT_FALSE(ChangeServiceType(*doc, c.service, c.type)) << c.what;
        EXPECT_EQ(Difference(*doc, *before), "") << c.what;
        EXPECT_EQ(doc->History().Size(), 0u) << c.what;
    }
    // The type it has already: accepted, and no step.
    auto doc = Small();
    EXPECT_TRUE(ChangeServiceType(*doc, 0, kServiceTypeTv));
    EXPECT_EQ(doc->History().Size(), 0u);
}

TEST(EditDeleteSatellites, SeveralAsOneStepWhatEverTheOrder)
{
    auto doc = Small();
    // C (2) and A (0), given out of order and once more: their transponders and services go.
    doc->DeleteSatellites({2, 0, 2, 7, -1});
    EXPECT_EQ(doc->db.settings.satelliteCount, 1);
    EXPECT_EQ(SatelliteName(*doc, 0), "B");
    EXPECT_EQ(doc->db.settings.transponderCount, 1);
    EXPECT_EQ(ServiceNames(*doc), (Names{"S4"}));
    EXPECT_EQ(MemberNames(*doc, 3), (Names{"S4"}));
    EXPECT_EQ(InvariantViolation(*doc), "");
    EXPECT_EQ(doc->History().Size(), 1u);
    EXPECT_STREQ(doc->History().UndoTitle(), "Delete Satellite");

    OneStepUndone("two satellites", [](CVelmor2Doc& d) { d.DeleteSatellites({0, 1}); });
    // None in use: nothing, and no step.
    auto none = Small();
    none->DeleteSatellites({3, -2});
    EXPECT_EQ(none->History().Size(), 0u);
}

} // namespace
} // namespace velmor2::test
