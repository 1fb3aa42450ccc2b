// Removing what nothing uses and renaming many names at once: the records found, the refusals,
// and one step of the history for each.
#include "database/edit/RenameMany.h"
#include "database/edit/UnusedRecords.h"
#include "database/io/DocumentFile.h"
#include "database/model/NameCodec.h"
#include "tests/edit/EditFixture.h"
#include "tests/edit/ReferenceEdits.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace velmor2::test
{
namespace
{

using Names = std::vector<std::string>;

// Satellites A, B, C (C has no transponder); transponders 11000 (A), 11001 (B, unused), 11002 (A),
// 11003 (B, unused); services on 11000, 11002 and one whose transponder index is past the table.
std::unique_ptr<CVelmor2Doc> WithUnused()
{
    auto doc = MakeDoc();
    // Three satellites, four transponders, three services and one group, which is the fewest
    // records that give a used satellite, one whose transponders all go, and one that has none
    // from the start.
    SetCounts(*doc, 3, 4, 3, 1);
    PutSatellite(*doc, 0, "A");
    PutSatellite(*doc, 1, "B");
    PutSatellite(*doc, 2, "C");
    // Transponder t belongs to satellite owner[t], so 0 and 2 are A's and 1 and 3 are B's. Used
    // and unused ones alternate, so a removal has to renumber a survivor (2 becomes 1) instead of
    // just cutting off the end of the table.
    const int owner[] = {0, 1, 0, 1};
    for (int t = 0; t < 4; ++t)
        PutTransponder(*doc, t, owner[t], static_cast<std::uint16_t>(11000 + t));
    PutService(*doc, 0, 0, "x");
    PutService(*doc, 1, 2, "y");
    // Index 9 names none of the four transponders, so this service keeps none of them in use.
    PutService(*doc, 2, 9, "dangling");
    PutGroup(*doc, 0, "TV", {0, 1, 2});
    // Both current positions point at the last record of their table, and both of those records
    // are removed later. A removal that left the positions alone would leave them past the end.
    doc->db.settings.currentTransponder = 3;
    doc->db.settings.currentSatellite = 2;
    return doc;
}

TEST(UnusedRecords, TransponderNoServiceUsesAndSatellitesLeftWithNone)
{
    auto doc = WithUnused();
    // Services 0 and 1 use transponders 0 and 2, which leaves 1 and 3. With the second argument
    // false, satellites are not looked for, so even C is not reported.
    EXPECT_EQ(FindUnusedRecords(doc->db, false).transponders, (std::vector<int>{1, 3}));
    EXPECT_TRUE(FindUnusedRecords(doc->db, false).satellites.empty());
    // B loses both of its transponders; C never had one.
    const UnusedRecords unused = FindUnusedRecords(doc->db, true);
    // A satellite counts as unused by what remains after the transponders found above are gone,
    // not by what it holds now: B still has 1 and 3 at this point.
    EXPECT_EQ(unused.satellites, (std::vector<int>{1, 2}));

    // As DeleteTransponder and DeleteSatellite one by one, highest first: the dangling index goes
    // down with every deletion below it, the current positions are clamped.
    auto reference = MakeDoc();
    CopyDoc(*doc, *reference);
    // Deleting from the highest index down keeps the indices still to be deleted valid. In rising
    // order, deleting 1 would turn old transponder 3 into 2, and the next deletion would miss it.
    for (auto t = unused.transponders.rbegin(); t != unused.transponders.rend(); ++t)
        reference::DeleteTransponder(*reference, *t);
    for (auto s = unused.satellites.rbegin(); s != unused.satellites.rend(); ++s)
        reference::DeleteSatellite(*reference, *s);
    // The snapshot is taken before the removal because the undo further down is compared with it;
    // the reference copy has already had its records deleted.
    auto before = MakeDoc();
    CopyDoc(*doc, *before);
    RemoveUnusedRecords(*doc, unused);
    EXPECT_EQ(Difference(*doc, *reference), "");
    EXPECT_EQ(doc->NumSatellites(), 1);
    EXPECT_EQ(doc->NumTransponders(), 2);
    // Service 1 was on transponder 2, and one deleted transponder (1) lay below it, so it is now
    // on 1.
    EXPECT_EQ(TransponderOf(*doc, 1), 1);
    // The dangling 9 lies above both deleted transponders, so it drops by two to 7 and still names
    // no transponder.
    EXPECT_EQ(TransponderOf(*doc, 2), 7);

    ASSERT_EQ(doc->History().Size(), 1u);
    EXPECT_STREQ(doc->History().UndoTitle(), "Remove Unused Transponders");
    doc->Undo();
    EXPECT_EQ(Difference(*doc, *before), "");
    // The undo has put the position back at 0, so a step made by this empty removal would show as
    // position 1.
    RemoveUnusedRecords(*doc, {});
    EXPECT_EQ(doc->History().Position(), 0u) << "nothing to remove makes no step";
}

// Services "News 24", "Sport Live HD", "News (ex)", "Été", "Radio 1"; groups TV {0, 1, 2},
// Radio {4}; satellites "Astra 19.2°E", "Hotbird".
std::unique_ptr<CVelmor2Doc> Named()
{
    auto doc = MakeDoc();
    SetCounts(*doc, 2, 1, 5, 2);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the E would be read as part of \xC6. The rename cases expect the two bytes before it to read
    // as the degree sign.
    PutSatellite(*doc, 0,
                 "Astra 19.2\xA1\xC6"
                 "E");
    PutSatellite(*doc, 1, "Hotbird");
    PutTransponder(*doc, 0, 0, 11000);
    // The accented letters are single Latin-1 bytes here, while the plans and the expected texts
    // are UTF-8. No split is needed, as t is not a hex digit and ends the escape.
    const char* names[] = {"News 24", "Sport Live HD", "News (ex)", "\xC9t\xE9", "Radio 1"};
    for (int v = 0; v < 5; ++v)
        PutService(*doc, v, 0, names[v]);
    PutGroup(*doc, 0, "TV", {0, 1, 2});
    PutGroup(*doc, 1, "Radio", {4});
    return doc;
}

std::string Changes(const RenamePlan& plan)
{
    // An error stands for the whole plan, so it is returned alone, without any changes.
    if (!plan.error.empty())
        return "error: " + plan.error;
    std::string out;
    // Each change becomes "index old -> new", with its refusal in brackets if it has one, joined
    // by "; ". A plan with no match and no error gives an empty string.
    for (const RenameChange& c : plan.changes)
        out += (out.empty() ? "" : "; ") + std::to_string(c.index) + " " + c.oldName + " -> " + c.newName +
               (c.refusal.empty() ? "" : " (" + c.refusal + ")");
    return out;
}

struct RenameCase
{
    const char* what;
    // Filled by position in the cases: text to find, replacement, group (-1 for no particular
    // list), satellites instead of services, regular expression, ignore case.
    RenameOptions options;
    std::string expected;
};

class Rename : public ::testing::TestWithParam<RenameCase>
{
};

// One body serves accepted and refused renames: the plan is compared as text, then applied, and
// what ApplyRename must do follows from the plan itself.
TEST_P(Rename, ChangesEveryMatchOrRefusesWithEveryBadName)
{
    auto doc = Named();
    auto before = MakeDoc();
    CopyDoc(*doc, *before);
    const RenamePlan plan = PlanRename(*doc, GetParam().options);
    EXPECT_EQ(Changes(plan), GetParam().expected);
    EXPECT_EQ(Difference(*doc, *before), "") << "planning changes nothing";
    const bool applied = ApplyRename(*doc, plan);
    // A plan without matches is not applied either, though nothing in it was refused.
    EXPECT_EQ(applied, plan.Applicable() && !plan.changes.empty());
    if (!applied)
    {
        // A refusal covers the whole plan: one bad name keeps the good ones from being written
        // too.
        EXPECT_EQ(Difference(*doc, *before), "");
        return;
    }
    // The records hold the receiver's bytes and newName is UTF-8, so the stored name is decoded
    // before comparing. The index refers to the satellite or the service table, depending on the
    // plan.
    for (const RenameChange& c : plan.changes)
        EXPECT_EQ(NameToUtf8(plan.satellites
                                 ? NameBytes(doc->db.satellites[static_cast<std::size_t>(c.index)].name)
                                 : NameBytes(doc->db.services[static_cast<std::size_t>(c.index)].name)),
                  c.newName);
    ASSERT_EQ(doc->History().Size(), 1u);
    EXPECT_STREQ(doc->History().UndoTitle(), "Rename Many");
    doc->Undo();
    EXPECT_EQ(Difference(*doc, *before), "");
}

// Some results hang on details of the names. "News (ex)" fails the two-word pattern because a
// bracket is no word character, while "Été" matches \w+, so accented letters count as word
// characters. "News twenty-four!" is 5 + 12 = 17 bytes, one more than its field holds. Positions
// in compile errors count from 1, so "(News", five characters long, fails at character 6, just
// past its end. The overlong bytes C1 A5 would give 0x65, the letter e, if their bits were simply
// joined.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rename,
    ::testing::Values(
        RenameCase{
            "plain text, every match", {"News", "Info"}, "0 News 24 -> Info 24; 2 News (ex) -> Info (ex)"},
        RenameCase{"plain text takes ( and . as they are", {" (ex)", ""}, "2 News (ex) -> News"},
        RenameCase{"a list: the members of the group only", {"o", "0", 1}, "4 Radio 1 -> Radi0 1"},
        RenameCase{"a regular expression with groups",
                   {"^(\\w+) (\\w+)( HD)?$", "$2 $1", -1, false, true},
                   "0 News 24 -> 24 News; 1 Sport Live HD -> Live Sport; 4 Radio 1 -> 1 Radio"},
        RenameCase{"a group that took no part stands for nothing",
                   {"^(\\w+)( HD)?$", "[$1$2]", -1, false, true},
                   "3 \u00C9t\u00E9 -> [\u00C9t\u00E9]"},
        RenameCase{"$& is the whole match",
                   {"[0-9]+", "($&)", -1, false, true},
                   "0 News 24 -> News (24); 4 Radio 1 -> Radio (1)"},
        RenameCase{"case ignored for Latin-1 letters as well",
                   {"\u00E9T\u00C9", "Summer", -1, false, false, true},
                   "3 \u00C9t\u00E9 -> Summer"},
        RenameCase{"case counts unless ignored", {"news", "x"}, ""},
        RenameCase{"satellites instead of services",
                   {"\u00B0", " deg ", -1, true},
                   "0 Astra 19.2\u00B0E -> Astra 19.2 deg E"},
        RenameCase{
            "an empty name is refused, with every other bad one",
            {"^.*$", "", -1, false, true},
            "0 News 24 ->  (the new name is empty); 1 Sport Live HD ->  (the new name is empty); 2 News "
            "(ex) ->  (the new name is empty); 3 \u00C9t\u00E9 ->  (the new name is empty); 4 Radio 1 ->  "
            "(the new name is empty)"},
        RenameCase{"a name longer than its field",
                   {"24", "twenty-four!", 0},
                   "0 News 24 -> News twenty-four! (the new name is longer than its 16-byte field)"},
        RenameCase{"a satellite name longer than the model keeps",
                   {"Hotbird", "Hotbird 13.0 degrees East", -1, true},
                   "1 Hotbird -> Hotbird 13.0 degrees East (the new name is longer than its 21-byte field)"},
        RenameCase{
            "a character the receiver cannot store",
            {"Radio", "R\u20ACdio"},
            "4 Radio 1 -> R\u20ACdio 1 (the new name holds \"\u20AC\", which the receiver cannot store)"},
        RenameCase{
            "a regular expression that does not compile",
            {"(News", "x", -1, false, true},
            "error: the regular expression does not compile: missing closing parenthesis (at character 6)"},
        RenameCase{"a group the pattern does not have",
                   {"News", "$2", -1, false, true},
                   "error: \"News 24\": the replacement cannot be made: unknown substring"},
        RenameCase{"nothing to find", {"", "x"}, "error: the text to find is empty"},
        RenameCase{"an overlong form is no spelling of the letter it hides",
                   {"\xC1\xA5", "x"},
                   "error: the text to find is not UTF-8"},
        RenameCase{"a group that does not exist", {"a", "b", 7}, "error: there is no group 7"}),
    CaseName);

// A name is at most 16 characters, but (a+)+[bc] tries every way of cutting sixteen a's before it
// fails; the match limit stops it and refuses the rename, rather than keep the editor busy.
TEST(RenameLimits, APatternThatBacktracksTooLongIsRefused)
{
    auto doc = Named();
    // Takes the place of "Radio 1" with a name that fills all 16 characters. Without a b or c in
    // it no attempt can succeed, and the sixteen a's alone can be cut in 2^15 = 32768 ways.
    PutService(*doc, 4, 0, "aaaaaaaaaaaaaaaa");
    const RenamePlan plan = PlanRename(*doc, {"(a+)+[bc]", "x", -1, false, true});
    // Running into the limit is an error of the whole plan, not a refusal of one name, so no
    // changes are listed and there is nothing to apply.
    EXPECT_EQ(plan.error, "\"aaaaaaaaaaaaaaaa\": the regular expression takes too long on this name");
    EXPECT_TRUE(plan.changes.empty());
    EXPECT_FALSE(ApplyRename(*doc, plan));
}

TEST(CliRename, DryRunPrintsAndWritesNothingARefusalListsEveryName)
{
    TempDir dir;
    // The sample is only read; each run writes to a path in the temporary directory.
    const std::string demo = SourcePath("samples/demo.ird");
    ToolResult r = RunTool("velmor2-cli", {"rename", demo, dir.File("out.ird"), "--find", "Nordic",
                                           "--replace", "Nord", "--dry-run"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // "Nordic News" is listed twice because two services bear that name: the output has one line
    // for each service, not for each distinct name.
    EXPECT_EQ(r.out,
              "\"Nordic News\" -> \"Nord News\"\n\"Nordic Pop\" -> \"Nord Pop\"\n\"Nordic News\" -> "
              "\"Nord News\"\nSummary: 3 service names would change (--dry-run: nothing was written)\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));

    r = RunTool("velmor2-cli", {"rename", demo, dir.File("out.ird"), "--find", "radio", "--replace", "",
                                "--list", "radio", "--ignore-case", "--regex"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto out = MakeDoc();
    ASSERT_TRUE(LoadDocumentFile(*out, dir.File("out.ird")).ok);
    // Only the matched word goes. The space beside it stays, at the front here and at the end in
    // "Talk ", so names are not trimmed.
    EXPECT_EQ(ServiceName(*out, 9), " Classic");
    EXPECT_EQ(ServiceName(*out, 11), "Talk ");
    EXPECT_EQ(ServiceName(*out, 0), "News 24") << "not in the radio list";

    r = RunTool("velmor2-cli", {"rename", demo, dir.File("bad.ird"), "--find", "News", "--replace",
                                "Nachrichten aus aller Welt"});
    // Refused runs exit with 2, keep standard output empty and put the reasons on standard error.
    // The replacement alone is 26 characters, too long for a 16-byte field whatever else the name
    // holds.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(
        r.err.find("service 0 \"News 24\" -> \"Nachrichten aus aller Welt 24\": the new name is longer"),
        std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("service 13 \"Nordic News\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was renamed: 3 new names cannot be stored"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.ird")));

    r = RunTool("velmor2-cli",
                {"rename", demo, dir.File("bad.ird"), "--find", "[", "--replace", "x", "--regex"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
              "velmor2-cli: --find \"[\": the regular expression does not compile: missing terminating ] "
              "for character class (at character 2)\n");
    // A list holds services, so it cannot be combined with renaming satellites, and the command is
    // refused.
    r = RunTool("velmor2-cli", {"rename", demo, dir.File("bad.ird"), "--find", "a", "--replace", "b",
                                "--list", "tv", "--satellites"});
    EXPECT_EQ(r.exitCode, 2);
    // The run with the broken expression named the same output file, so this check covers both.
    EXPECT_FALSE(std::filesystem::exists(dir.File("bad.ird")));
}

} // namespace
} // namespace velmor2::test
