// Updating the transponders of a database from a satellites.xml file: known answers on a small
// hand-written file, what the update writes and keeps, the one step of the history, satellites
// added, capacities, and the positions the command line takes.
#include "database/compare/TransponderUpdate.h"
#include "database/formats/SatellitesXml.h"
#include "database/model/NameCodec.h"
#include "tests/compare/CompareFixture.h"
#include "tests/edit/EditFixture.h"

#include <gtest/gtest.h>

namespace velmor2::test
{
namespace
{

using Lines = std::vector<std::string>;

// A moved frequency, a new and a gone transponder, both circular polarisations, a DVB-S2
// transponder, west written both ways and a transponder that cannot be read.
const char* const kFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<satellites>
  <sat name="19.2E Astra 1N/1P" flags="1" position="192">
    <transponder frequency="11494000" symbol_rate="22000000" polarization="0" fec_inner="3"/>
    <transponder frequency="11837000" symbol_rate="27500000" polarization="0"/>
    <transponder frequency="10743000" symbol_rate="22000000" polarization="3"/>
    <transponder frequency="12603000" symbol_rate="22000000" polarization="0" system="1"/>
    <transponder frequency="11023000" symbol_rate="23500000" polarization="1"/>
    <transponder frequency="12070,5" symbol_rate="27500000" polarization="0"/>
  </sat>
  <sat name="0.8W Thor 5/6/7" flags="1" position="-8">
    <transponder frequency="10872000" symbol_rate="28000000" polarization="1"/>
    <transponder frequency="11249000" symbol_rate="24500000" polarization="2"/>
  </sat>
  <sat name="30.0W Hispasat 30W-5" flags="1" position="3300">
    <transponder frequency="11731000" symbol_rate="27500000" polarization="0"/>
  </sat>
  <sat name="23.5E Astra 3B" flags="1" position="235">
    <transponder frequency="11761000" symbol_rate="27500000" polarization="0"/>
    <transponder frequency="12070000" symbol_rate="27500000" polarization="1" system="1"/>
  </sat>
</satellites>
)";

// Polarisation 0 is vertical, 1 horizontal, 2 auto.
DbSpec Spec()
{
    // Each transponder row is satellite index, frequency in MHz, polarisation and symbol rate in
    // thousands; each service row starts with the index of its transponder. The rows are chosen
    // against kFile: 11836 and 10744 lie 1 MHz off their entries there, 12188 and 12000 have no
    // counterpart, and "My List" and Hotbird find no satellite to match. Changing a row shifts the
    // counts in nearly every test below.
    return {
        {"Astra 19.2\u00B0E", "Thor 0.8\u00B0W", "Hispasat 30.0\u00B0W", "My List", "Hotbird 13.0\u00B0E"},
        {{0, 11494, 1, 22000},
         {0, 11836, 1, 27500},
         {0, 12188, 1, 27500},
         {0, 10744, 0, 22000},
         {1, 10872, 0, 25000},
         {1, 11247, 2, 24500},
         {2, 12000, 0, 27500},
         {3, 11000, 1, 27500},
         {4, 10992, 0, 27500}},
        {{2, "Kids Zone", 17}, {6, "Canal", 5}, {0, "News", 28}, {6, "Sport", 6}},
        {{"TV", {2, 0, 1, 3}}, {"Radio", {}}, {"All", {0, 1, 2, 3}}, {"Favs", {1, 0, 3}}}};
}

// One unreadable transponder does not fail the parse: kFile holds such an entry and parsed.ok must
// still be true. The entry shows up later as a "skipped" line of the report. The check is an
// EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
TransponderList File(const std::string& text = kFile)
{
    TransponderList list;
    const DocResult parsed = ParseSatellitesXml(text, list);
    EXPECT_TRUE(parsed.ok) << parsed.message;
    return list;
}

// With `positions` left empty the update covers the whole database. Otherwise it is limited to the
// given positions, in tenths of a degree with west negative, so 192 is 19.2E and -8 is 0.8W.
UpdateOptions Options(bool add, bool deleteMissing, bool allSystems, std::vector<int> positions = {})
{
    UpdateOptions o;
    o.addSatellites = add;
    o.deleteMissing = deleteMissing;
    o.allSystems = allSystems;
    o.positions = std::move(positions);
    return o;
}

// `lines` is the complete report in order: the satellites, then positions found nowhere, then
// skipped entries, and the summary last. A line too many fails as surely as a wrong one.
struct ReportCase
{
    const char* what;
    UpdateOptions options;
    Lines lines;
};

class UpdateReport : public ::testing::TestWithParam<ReportCase>
{
};

// Only the plan is made here and nothing is applied, so the report must be complete from the plan
// and the parsed list alone.
TEST_P(UpdateReport, NamesEverySatelliteAndTheTotals)
{
    const auto doc = BuildDoc(Spec());
    const TransponderList list = File();
    EXPECT_EQ(UpdateReportLines(PlanTransponderUpdate(*doc, list, GetParam().options), list),
              GetParam().lines);
}

const char* const kSkipped =
    "line 9: <transponder> of 19.2E Astra 1N/1P skipped: frequency \"12070,5\" is not a whole number";

// In "plain", Astra has 3 same: 11494 is equal, 11836 moves to 11837 and 10744 to 10743, which
// makes 2 changed. 11023 is added, 12188 is gone and the DVB-S2 entry 12603 is left out. With
// every system on, 12603 counts as added too, giving 2. In the last case 19.2E is not asked for,
// so its unreadable entry is neither listed nor counted and the summary ends with 0 skipped.
INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, UpdateReport,
    ::testing::Values(
        ReportCase{"plain",
                   Options(false, false, false),
                   {"Astra 19.2\u00B0E <- 19.2E Astra 1N/1P: 3 same (2 changed), 1 added, 1 gone (kept), 1 "
                    "DVB-S2 left "
                    "out",
                    "Thor 0.8\u00B0W <- 0.8W Thor 5/6/7: 2 same (2 changed), 0 added, 0 gone (kept), 0 "
                    "DVB-S2 left out",
                    "Hispasat 30.0\u00B0W <- 30.0W Hispasat 30W-5: 0 same (0 changed), 1 added, 1 gone "
                    "(kept), 0 DVB-S2 "
                    "left out",
                    "My List: not updated (no orbital position in its name)",
                    "Hotbird 13.0\u00B0E: not updated (the file has no <sat> at 13.0\u00B0E)", kSkipped,
                    "Summary: satellites 3 updated, 0 added, 2 not updated; transponders 5 same (4 changed), "
                    "2 added, 2 "
                    "gone (kept), 1 DVB-S2 left out, 1 skipped"}},
        ReportCase{"every system",
                   Options(false, false, true, {192}),
                   {"Astra 19.2\u00B0E <- 19.2E Astra 1N/1P: 3 same (2 changed), 2 added, 1 gone (kept), 1 "
                    "DVB-S2 taken",
                    kSkipped,
                    "Summary: satellites 1 updated, 0 added, 0 not updated; transponders 3 same (2 changed), "
                    "2 added, 1 "
                    "gone (kept), 1 DVB-S2 taken, 1 skipped"}},
        ReportCase{
            "satellites added, gone deleted",
            Options(true, true, false),
            {"Astra 19.2\u00B0E <- 19.2E Astra 1N/1P: 3 same (2 changed), 1 added, 1 gone (deleted), 1 "
             "DVB-S2 "
             "left out",
             "Thor 0.8\u00B0W <- 0.8W Thor 5/6/7: 2 same (2 changed), 0 added, 0 gone (deleted), 0 DVB-S2 "
             "left "
             "out",
             "Hispasat 30.0\u00B0W <- 30.0W Hispasat 30W-5: 0 same (0 changed), 1 added, 1 gone (deleted), 0 "
             "DVB-S2 left out",
             "My List: not updated (no orbital position in its name)",
             "Hotbird 13.0\u00B0E: not updated (the file has no <sat> at 13.0\u00B0E)",
             "23.5E Astra 3B (new) <- 23.5E Astra 3B: 0 same (0 changed), 1 added, 0 gone (deleted), 1 "
             "DVB-S2 "
             "left out",
             kSkipped,
             "Summary: satellites 3 updated, 1 added, 2 not updated; transponders 5 same (4 changed), 3 "
             "added, 2 "
             "gone (deleted), 2 DVB-S2 left out, 1 skipped"}},
        ReportCase{"only the positions asked for; a satellite without one is not among them",
                   Options(true, false, false, {-8, 235, 130, 100}),
                   {"Thor 0.8\u00B0W <- 0.8W Thor 5/6/7: 2 same (2 changed), 0 added, 0 gone (kept), 0 "
                    "DVB-S2 left out",
                    "Hotbird 13.0\u00B0E: not updated (the file has no <sat> at 13.0\u00B0E)",
                    "23.5E Astra 3B (new) <- 23.5E Astra 3B: 0 same (0 changed), 1 added, 0 gone (kept), 1 "
                    "DVB-S2 left "
                    "out",
                    "10.0\u00B0E: no satellite of the database stands there and the file has no <sat> there",
                    "Summary: satellites 1 updated, 1 added, 1 not updated; transponders 2 same (2 changed), "
                    "1 added, 0 "
                    "gone (kept), 1 DVB-S2 left out, 0 skipped"}}),
    CaseNamer());

// Index 1 is the transponder to watch: its frequency changes from 11836 to 11837, so the update
// really writes to the record whose other fields must survive.
TEST(TransponderUpdate, SameTakesFrequencyAndSymbolRateAndKeepsEverythingElse)
{
    auto doc = BuildDoc(Spec());
    // Fields the update must not touch.
    doc->db.transponders[1].tpAux1 = 7;
    doc->db.transponders[1].tag = {'x', 'y'};
    // These are the top twelve bits, which lie outside the satellite index and polarisation bits
    // that are checked separately below.
    doc->db.transponders[1].flags |= 0xABC00000u;
    // The copy is taken after the extra fields are set, so that the undo check at the end compares
    // those fields as well.
    auto before = MakeDoc();
    CopyDoc(*doc, *before);
    const TransponderList list = File();
    const auto plan = PlanTransponderUpdate(*doc, list, Options(false, false, false));
    // An empty string means the update was carried out; otherwise the string is the reason for the
    // refusal. The assertion stops here on a refusal, since the indices read below would not
    // exist.
    ASSERT_EQ(ApplyTransponderUpdate(*doc, list, plan), "");

    const auto& t = doc->db.transponders;
    // The 9 of Spec() plus 11023 for Astra and 11731 for Hispasat. The two gone ones stay, because
    // deleteMissing is off.
    ASSERT_EQ(doc->NumTransponders(), 11);
    // frequency, symbol rate, polarisation (0 V, 1 H, 2 auto) and satellite of each.
    const std::array<std::array<int, 4>, 11> expected{{{11494, 22000, 1, 0},
                                                       {11837, 27500, 1, 0},
                                                       {12188, 27500, 1, 0},
                                                       {10743, 22000, 0, 0},
                                                       {10872, 28000, 0, 1},
                                                       {11249, 24500, 2, 1},
                                                       {12000, 27500, 0, 2},
                                                       {11000, 27500, 1, 3},
                                                       {10992, 27500, 0, 4},
                                                       {11023, 23500, 0, 0},
                                                       {11731, 27500, 1, 2}}};
    // The first nine rows keep their old indices and the new ones follow at 9 and 10, even though
    // 11023 belongs to satellite 0. Row 3 stays vertical although the file calls it circular (3),
    // and row 5 stays auto: a match never rewrites the polarisation in this data.
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].frequency, expected[i][0]);
        EXPECT_EQ(t[i].symbolRate, expected[i][1]);
        EXPECT_EQ(GetBits(t[i].flags, TpFlags::polarisation), static_cast<std::uint32_t>(expected[i][2]));
        EXPECT_EQ(SatelliteOf(*doc, static_cast<int>(i)), expected[i][3]);
    }
    EXPECT_EQ(t[1].tpAux1, 7);
    EXPECT_EQ(t[1].tag, (std::array<std::uint8_t, 2>{'x', 'y'}));
    // Read together with the frequency check in the loop, this shows that the flags word was not
    // rebuilt when the record was updated.
    EXPECT_EQ(t[1].flags & 0xFFF00000u, 0xABC00000u);
    // Added as the Transponder Info dialog adds one.
    EXPECT_EQ(t[9].tag, (std::array<std::uint8_t, 2>{' ', 0}));
    // Apart from its satellite and polarisation an added transponder starts with all flag bits
    // clear. The bits set on transponder 1 above must not leak into it.
    EXPECT_EQ(t[9].flags & ~(TpFlags::satelliteIndex.Mask() | TpFlags::polarisation.Mask()), 0u);
    // The services, groups and satellites are as they were.
    EXPECT_EQ(ServiceNames(*doc), ServiceNames(*before));
    // Services refer to transponders by index, so this would fail if new transponders were
    // inserted among the old ones instead of after them.
    for (int v = 0; v < doc->NumServices(); ++v)
        EXPECT_EQ(TransponderOf(*doc, v), TransponderOf(*before, v));
    for (int g = 0; g < doc->NumGroups(); ++g)
        EXPECT_EQ(Members(*doc, g), Members(*before, g));
    EXPECT_EQ(doc->db.satellites, before->db.satellites);
    EXPECT_EQ(InvariantViolation(*doc), "");

    // One step, titled for the command, that takes the whole update back and forth.
    EXPECT_TRUE(doc->IsModified());
    // Changing four transponders and adding two must still be a single undo step, or one Undo
    // would leave the database half updated.
    ASSERT_EQ(doc->History().Size(), 1U);
    EXPECT_STREQ(doc->History().UndoTitle(), "Update Transponders");
    // A second copy is needed for Redo, since `before` only shows what Undo has to restore.
    auto after = MakeDoc();
    CopyDoc(*doc, *after);
    ASSERT_TRUE(doc->Undo());
    EXPECT_EQ(Difference(*doc, *before), "");
    // Undoing the only step returns to the state the document was built in, so the modified mark
    // must clear as well.
    EXPECT_FALSE(doc->IsModified());
    ASSERT_TRUE(doc->Redo());
    EXPECT_EQ(Difference(*doc, *after), "");
}

// Deleting 12188 takes "Kids Zone" with it, and deleting 12000 takes "Canal" and "Sport". Only
// "News", on 11494, is left.
TEST(TransponderUpdate, GoneTranspondersGoWithTheirServicesAndMembersOnlyWhenAsked)
{
    auto doc = BuildDoc(Spec());
    auto before = MakeDoc();
    CopyDoc(*doc, *before);
    const TransponderList list = File();
    const auto plan = PlanTransponderUpdate(*doc, list, Options(false, true, false));
    // The counts come from the plan before anything is applied, so a caller can tell what will be
    // lost while the document is still untouched.
    const GoneCounts gone = CountGone(plan);
    EXPECT_EQ(gone.transponders, 2);
    EXPECT_EQ(gone.services, 3);
    // The 3 are the entries of "Favs", {1, 0, 3}. "TV" and "All" lose the same three services, but
    // those losses are not part of this number.
    EXPECT_EQ(gone.favouriteMembers, 3);
    // Ask for these lines before the apply: they describe old values such as 11836 and read them
    // from the document, where the update overwrites them. Index 2 is Hispasat, as the plan lists
    // the satellites in database order here.
    const Lines lines = TransponderLines(*doc, plan.satellites[2], list);
    EXPECT_EQ(lines, (Lines{"added 11731 H 27500", "gone 12000 V 27500 (2 services)"}));
    EXPECT_EQ(TransponderLines(*doc, plan.satellites[0], list),
              (Lines{"changed 11836 H 27500 -> 11837 H 27500", "changed 10744 V 22000 -> 10743 V 22000",
                     "added 11023 V 23500", "gone 12188 H 27500 (1 service)"}));

    ASSERT_EQ(ApplyTransponderUpdate(*doc, list, plan), "");
    // 9 old, 2 added and 2 deleted make 9 again, so this number alone would not show that anything
    // happened; the services and groups below do.
    EXPECT_EQ(doc->NumTransponders(), 9);
    EXPECT_EQ(ServiceNames(*doc), (std::vector<std::string>{"News"}));
    // "News" was service 2 and is now 0, so the surviving entry of "TV" must be renumbered and not
    // just kept. "Favs" held only deleted services and stays as an empty group.
    EXPECT_EQ(Members(*doc, 0), (std::vector<int>{0}));
    EXPECT_EQ(Members(*doc, 3), (std::vector<int>{}));
    // Deleting transponders 2 and 6 moves the later ones down, so the link is checked by frequency
    // and not only by index.
    EXPECT_EQ(doc->db.transponders[TransponderOf(*doc, 0)].frequency, 11494);
    EXPECT_EQ(InvariantViolation(*doc), "");
    ASSERT_EQ(doc->History().Size(), 1U);
    doc->Undo();
    EXPECT_EQ(Difference(*doc, *before), "");
}

// The plan can be edited between planning and applying: clearing `included` on an entry must keep
// that satellite out of the changes, the additions and the deletions alike.
TEST(TransponderUpdate, ASatelliteLeftOutOfTheApplyKeepsItsTransponders)
{
    auto doc = BuildDoc(Spec());
    const TransponderList list = File();
    auto plan = PlanTransponderUpdate(*doc, list, Options(true, true, false));
    for (SatelliteUpdate& u : plan.satellites)
        u.included = u.satellite == 1; // Thor only
    // The gone transponders of Astra and Hispasat no longer count once their entries are excluded,
    // and Thor has none.
    EXPECT_EQ(CountGone(plan).transponders, 0);
    ASSERT_EQ(ApplyTransponderUpdate(*doc, list, plan), "");
    // Still 5: the new 23.5E satellite was planned, since adding was on, but its entry was
    // excluded as well.
    EXPECT_EQ(doc->NumSatellites(), 5);
    EXPECT_EQ(doc->NumTransponders(), 9);
    // Astra's transponder keeps 11836 while Thor's goes from 25000 to 28000, so the exclusion
    // works per satellite.
    EXPECT_EQ(doc->db.transponders[1].frequency, 11836);
    EXPECT_EQ(doc->db.transponders[4].symbolRate, 28000);
}

// The file's polarisation 2 is circular and the stored one is horizontal, yet they match.
// Frequency and symbol rate are equal, so nothing is left to write, even with every option on.
TEST(TransponderUpdate, NothingToChangeMakesNoStep)
{
    auto doc = BuildDoc({{"Astra 19.2\u00B0E"}, {{0, 11494, 1, 22000}}});
    const TransponderList list =
        File("<satellites><sat name=\"x\" position=\"192\"><transponder frequency=\"11494000\" "
             "symbol_rate=\"22000000\" polarization=\"2\"/></sat></satellites>");
    const auto plan = PlanTransponderUpdate(*doc, list, Options(true, true, true));
    ASSERT_EQ(ApplyTransponderUpdate(*doc, list, plan), "");
    // An empty step would give the user an Undo that does nothing and mark an unchanged document
    // as modified.
    EXPECT_EQ(doc->History().Size(), 0U);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(plan.satellites[0].Changes(true));
}

// The three names write 19.2E in different ways, with and without the degree sign and with a
// comma, and "1M" must not be mistaken for a position. The two file entries go to the first two
// satellites in database order, which leaves the third without one.
TEST(TransponderUpdate, SatellitesAtOnePositionTakeTheFilesThereInOrder)
{
    auto doc = BuildDoc({{"Astra 19.2E", "Astra 1M 19.2\u00B0E", "ASTRA 19,2 E"},
                         {{0, 11000, 1}, {1, 11000, 1}, {2, 11000, 1}}});
    const TransponderList list =
        File("<satellites><sat name=\"first\" position=\"192\"><transponder frequency=\"11001000\" "
             "symbol_rate=\"27500000\" polarization=\"0\"/></sat><sat name=\"second\" position=\"192\"/>"
             "<sat name=\"other\" position=\"130\"/></satellites>");
    // "second" has no transponders, so the one stored for its satellite counts as gone. "other" is
    // added, but the report warns that its name shows no position: the next update matches by name
    // and would not recognise it.
    const auto plan = PlanTransponderUpdate(*doc, list, Options(true, false, false));
    EXPECT_EQ(
        UpdateReportLines(plan, list),
        (Lines{
            "Astra 19.2E <- first: 1 same (1 changed), 0 added, 0 gone (kept), 0 DVB-S2 left out",
            "Astra 1M 19.2\u00B0E <- second: 0 same (0 changed), 0 added, 1 gone (kept), 0 DVB-S2 left out",
            "ASTRA 19,2 E: not updated (the file's 2 <sat>s at 19.2\u00B0E went to the satellites before it)",
            "other (new) [its name shows no position 13.0\u00B0E: a later update will not find it] <- other: "
            "0 "
            "same (0 changed), 0 added, 0 gone (kept), 0 DVB-S2 left out",
            "Summary: satellites 2 updated, 1 added, 1 not updated; transponders 1 same (1 changed), 0 "
            "added, 1 "
            "gone (kept), 0 DVB-S2 left out, 0 skipped"}));
}

// The added satellite has to get its name, mode, LNB values and place as current satellite,
// together with its transponder, in one undo step.
TEST(TransponderUpdate, AnAddedSatelliteIsWhatAddSatelliteMakesNamedFromTheFile)
{
    struct NameCase
    {
        std::uint32_t model;
        const char* file; // UTF-8, as the file gives it
        // The bytes as the receiver keeps them. The literals are split before "E" because a hex
        // escape takes every hex digit that follows, and E is one.
        std::string stored;
    };
    // "Astra 3B1 123.5" has 15 bytes, and the two-byte degree sign would need 17, so the name ends
    // at 15 rather than with half a character. Under model 0x00300005 a name of 17 bytes is stored
    // whole, so there the degree sign and the E both stay.
    const NameCase cases[] = {
        // 16-byte names: cut, never through the degree sign's two bytes.
        {0x00000005, "23.5E Astra 3B/3C Ka", "23.5E Astra 3B/3"},
        {0x00000005, "Astra 3B1 123.5\u00B0E", "Astra 3B1 123.5"},
        {0x00300005, "Astra 3B 123.5\u00B0E",
         "Astra 3B 123.5\xA1\xC6"
         "E"},
        // What the receiver cannot store reads "?"; an empty name is the position's.
        {0x00300005, "4.8E \u0410\u043C\u043E\u0441 5\u2122", "4.8E ???? 5?"},
        {0x00300005, "",
         "23.5\xA1\xC6"
         "E"},
    };
    for (const NameCase& c : cases)
    {
        SCOPED_TRACE(c.file);
        auto doc = MakeDoc(c.model);
        SetCounts(*doc, 1, 0, 0, 0);
        // Thor stands at 0.8W, which the file does not have. It is left alone, and the new
        // satellite must land at index 1.
        PutSatellite(*doc, 0, "Thor 0.8W");
        // 0x400 shifted right by 9 is 2, the mode expected of the new satellite below.
        doc->db.settings.options = 0x400u; // a new satellite's mode: bits 9-10
        const TransponderList list = File(std::string("<satellites><sat name=\"") + c.file +
                                          "\" position=\"235\"><transponder frequency=\"11761000\" "
                                          "symbol_rate=\"27500000\" polarization=\"1\"/>"
                                          "</sat></satellites>");
        const auto plan = PlanTransponderUpdate(*doc, list, Options(true, false, false));
        ASSERT_EQ(ApplyTransponderUpdate(*doc, list, plan), "");
        ASSERT_EQ(doc->NumSatellites(), 2);
        const SatelliteEntry& sat = doc->db.satellites[1];
        EXPECT_EQ(NameBytes(sat.name), c.stored);
        EXPECT_EQ(GetBits(sat.flags, SatFlags::mode), 2u);
        EXPECT_EQ(GetBits(sat.flags, SatFlags::active), 1u);
        EXPECT_EQ(sat.lnbFreqHigh, 5150);
        EXPECT_EQ(sat.lnbFreqLow, 5150);
        // Adding also selects the new satellite, as currentSatellite moves to its index.
        EXPECT_EQ(doc->db.settings.currentSatellite, 1);
        ASSERT_EQ(doc->NumTransponders(), 1);
        EXPECT_EQ(SatelliteOf(*doc, 0), 1);
        EXPECT_EQ(doc->History().Size(), 1U);
    }
}

// The limit is checked against the final counts. With 3998 transponders, 2 added to satellite 0
// and 1 on the new satellite make 4001, which is refused. Deleting the gone one brings this to
// exactly 4000, which fits. If both limits are passed, the refusal names both, satellites first.
TEST(TransponderUpdate, AnUpdatePastACapacityIsRefusedWhole)
{
    struct CapacityCase
    {
        const char* what;
        int satellites;
        int transponders;
        UpdateOptions options;
        std::string refusal;
    };
    // Model 0x00300005 holds 360 satellites and 4000 transponders; the file adds 2 transponders
    // to satellite 0 and a satellite with 1, and 1 is gone.
    const CapacityCase cases[] = {
        {"transponders past the table", 2, 3998, Options(true, false, false),
         "the update would make 4001 transponders, more than the 4000 the model has room for"},
        {"the gone ones make room", 2, 3998, Options(true, true, false), ""},
        {"satellites past the model", 360, 10, Options(true, false, false),
         "the update would make 361 satellites, more than the 360 the model has room for"},
        {"both", 360, 3999, Options(true, false, false),
         "the update would make 361 satellites, more than the 360 the model has room for; the update would "
         "make "
         "4002 transponders, more than the 4000 the model has room for"},
        {"no satellite added: room enough", 360, 3998, Options(false, false, false), ""},
    };
    // 11000 and 12000 MHz are far from the stored 10000, so nothing matches and both are added.
    // The name "b 23.5E" shows its own position, as a satellite that later updates can find.
    const TransponderList list =
        File("<satellites><sat name=\"a\" position=\"192\">"
             "<transponder frequency=\"11000000\" symbol_rate=\"1\" polarization=\"1\"/>"
             "<transponder frequency=\"12000000\" symbol_rate=\"1\" polarization=\"1\"/></sat>"
             "<sat name=\"b 23.5E\" position=\"235\"><transponder frequency=\"11000000\" symbol_rate=\"1\" "
             "polarization=\"1\"/></sat></satellites>");
    for (const CapacityCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = MakeDoc(0x00300005);
        SetCounts(*doc, c.satellites, c.transponders, 0, 0);
        PutSatellite(*doc, 0, "Astra 19.2E");
        // Names such as "Sat 7" have a number but no direction, so they show no position and these
        // satellites take no part in the update.
        for (int s = 1; s < c.satellites; ++s)
            PutSatellite(*doc, s, "Sat " + std::to_string(s));
        PutTransponder(*doc, 0, 0, 10000); // gone from satellite 0
        // The rest go to satellite 1, which is not updated. They fill the table without being
        // counted as gone.
        for (int t = 1; t < c.transponders; ++t)
            PutTransponder(*doc, t, 1, 10000);
        auto before = MakeDoc();
        CopyDoc(*doc, *before);
        const auto plan = PlanTransponderUpdate(*doc, list, c.options);
        // The check and the apply must give the same text, so a caller can ask beforehand and show
        // the reason that the apply would return.
        EXPECT_EQ(UpdateRefusal(*doc, plan), c.refusal);
        EXPECT_EQ(ApplyTransponderUpdate(*doc, list, plan), c.refusal);
        if (!c.refusal.empty())
        {
            // A refusal must come before the first write. Adding the transponders that still fit
            // would leave a partial update without a step to undo it.
            EXPECT_EQ(Difference(*doc, *before), "");
            EXPECT_EQ(doc->History().Size(), 0U);
        }
        EXPECT_EQ(InvariantViolation(*doc), "");
    }
}

// Results are tenths of a degree, east positive. A number without a letter is taken as tenths
// already, and values above 1800 wrap round to the west: 3592 - 3600 = -8 and 1801 - 3600 = -1799.
// 1800 and -1800 both stay as given, while 3600 and -1801 are out of range.
TEST(ParsePosition, TakesWhatTheCommandLineGives)
{
    // A decimal such as "19.2" needs its E or W, because without one it could be meant as degrees
    // or as tenths. The whole text must be one position, so leading words, a second position and
    // doubled letters are refused, unlike in satellite names, where the position is only a part.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"19.2E", 192},      {"19,2 E", 192}, {"19.2\u00B0E", 192}, {"19.2 \u00B0e", 192}, {"0.8W", -8},
        {"192", 192},        {"-8", -8},      {"3592", -8},         {"1800", 1800},        {"1801", -1799},
        {"-1800", -1800},    {"13E", 130},    {"3600", {}},         {"-1801", {}},         {"19.2", {}},
        {"E", {}},           {"", {}},        {"19.2X", {}},        {"19.2E 13E", {}},     {"19E2W", {}},
        {"Astra 19.2E", {}}, {"+192", {}},    {"19.2EE", {}},       {"1 9", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParsePosition(text), expected) << text;
}

} // namespace
} // namespace velmor2::test
