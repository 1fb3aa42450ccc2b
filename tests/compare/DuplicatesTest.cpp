// The services a database lists twice, case by case; merging them (the kept one takes the places
// of the others); and velmor2-cli duplicates and dedupe.
#include "database/compare/Duplicates.h"
#include "database/edit/MergeServices.h"
#include "database/io/DocumentFile.h"
#include "tests/compare/CompareFixture.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace velmor2::test
{
namespace
{

using Names = std::vector<std::string>;

// "same 0* 1": a group by its members' indices, the kept one starred; a likely member that stands
// for a same group carries "(same N)".
Names Described(const DuplicateReport& report)
{
    // Same groups come before likely ones, and the groups within each kind keep the report's
    // order, so the expected lists fix that order too.
    Names out;
    for (const auto& [kind, groups] : {std::pair{"same", &report.same}, std::pair{"likely", &report.likely}})
    {
        for (const DuplicateGroup& g : *groups)
        {
            std::string line = kind;
            for (const DuplicateMember& m : g.members)
            {
                // The kept service is given by its index in the service table, not by its position
                // among the members, so it is compared with the member's service.
                line += " " + std::to_string(m.service) + (m.service == g.keep ? "*" : "");
                // A number from 0 up is the index of a group in the report's same list; a negative
                // one marks a member that stands for itself alone.
                if (m.sameGroup >= 0)
                    line += "(same " + std::to_string(m.sameGroup) + ")";
            }
            out.push_back(line);
        }
    }
    return out;
}

// The expected texts are in the form Described writes: one per group, empty when nothing is listed
// twice. Where no lists decide which service to keep, the cases expect the lowest index.
struct DuplicateCase
{
    const char* what;
    DbSpec db;
    Names expected;
};

class Duplicates : public ::testing::TestWithParam<DuplicateCase>
{
};

// Same means one service ID on one transponder, whatever the names. Likely means equal names on
// one satellite with different IDs, once case, spaces and a separate trailing HD or SD are
// dropped: Sport Live HD, sportlive and SPORT LIVE sd all become sportlive, while NewsHD stays
// newshd and is not News.
TEST_P(Duplicates, GroupsEachServiceOnceUnderItsStrongerRelation)
{
    const auto doc = BuildDoc(GetParam().db);
    EXPECT_EQ(Described(FindDuplicates(doc->db)), GetParam().expected);
}

// Two satellites, so that a case can put equal services on different ones; most cases use the
// first alone.
const Names kTwo = {"Astra 19.2\u00B0E", "Hotbird 13.0\u00B0E"};

// In the chain case 10990 and 10994 are 4 MHz apart, too far on their own, but both are 2 MHz from
// 10992, so all three form one group. Favourite groups start at group 3. With F1 {2, 1} and F2
// {2}, service 2 is on two and is kept. When all are on F1, service 1 leads Radio and service 2
// leads TV, both at the first place, so the lower index 1 is kept. In the last case service 1 is
// on two favourites against one for service 2, which outweighs service 2 leading TV.
INSTANTIATE_TEST_SUITE_P(
    Cases, Duplicates,
    ::testing::Values(
        DuplicateCase{"the same record and service ID",
                      {kTwo, {{0, 11494}}, {{0, "News", 28}, {0, "News copy", 28}}},
                      {"same 0* 1"}},
        DuplicateCase{"a transponder 2 MHz away is the same one",
                      {kTwo, {{0, 11494}, {0, 11496}}, {{0, "News", 28}, {1, "News", 28}}},
                      {"same 0* 1"}},
        DuplicateCase{"4 MHz away is another transponder, and the same ID is not likely",
                      {kTwo, {{0, 11494}, {0, 11498}}, {{0, "News", 28}, {1, "News", 28}}},
                      {}},
        DuplicateCase{
            "polarisation as the lists show it: 1 and 2 are one, 0 is another",
            {kTwo, {{0, 11494, 1}, {0, 11494, 2}, {0, 11494, 0}}, {{0, "A", 5}, {1, "B", 5}, {2, "C", 5}}},
            {"same 0* 1"}},
        DuplicateCase{"another satellite is another transponder",
                      {kTwo, {{0, 11494}, {1, 11494}}, {{0, "News", 28}, {1, "News", 28}}},
                      {}},
        DuplicateCase{
            "near frequencies chain: three in one group",
            {kTwo, {{0, 10990}, {0, 10992}, {0, 10994}}, {{2, "Sport", 7}, {1, "Sport", 7}, {0, "Sport", 7}}},
            {"same 0* 1 2"}},
        DuplicateCase{"another service ID on one transponder, the name equal: likely",
                      {kTwo, {{0, 11494}}, {{0, "News", 28}, {0, "News", 29}}},
                      {"likely 0* 1"}},
        DuplicateCase{
            "names that differ in case, spaces and a trailing HD or SD",
            {kTwo,
             {{0, 11494}, {0, 11600}},
             {{0, "Sport Live HD", 1}, {1, "sportlive", 2}, {0, "SPORT LIVE sd", 3}, {1, "Sport", 4}}},
            {"likely 0* 1 2"}},
        DuplicateCase{"HD inside a word is not the suffix",
                      {kTwo, {{0, 11494}}, {{0, "NewsHD", 1}, {0, "News", 2}}},
                      {}},
        DuplicateCase{"equal names on two satellites are not likely",
                      {kTwo, {{0, 11494}, {1, 11494}}, {{0, "News", 1}, {1, "News", 2}}},
                      {}},
        DuplicateCase{"A same as B, B likely as C: the same group, and its kept one in the likely group",
                      {kTwo,
                       {{0, 11494}, {0, 11496}},
                       {{0, "Velmor One", 29}, {1, "Velmor One", 29}, {0, "Velmor One HD", 31}}},
                      {"same 0* 1", "likely 0*(same 0) 2"}},
        DuplicateCase{"unnamed services are likely the same as nothing",
                      {kTwo, {{0, 11494}}, {{0, "", 1}, {0, "", 2}}},
                      {}},
        DuplicateCase{"a service whose transponder is not in use is in no group",
                      {kTwo, {{0, 11494}}, {{0, "News", 28}, {5, "News", 28}}},
                      {}},
        DuplicateCase{"kept: the most favourite groups first",
                      {kTwo,
                       {{0, 11494}},
                       {{0, "A", 5}, {0, "A", 5}, {0, "A", 5}},
                       {{"TV", {0, 1, 2}}, {"Radio", {}}, {"All", {0, 1, 2}}, {"F1", {2, 1}}, {"F2", {2}}}},
                      {"same 0 1 2*"}},
        DuplicateCase{"kept: on as many favourites, the earliest in its TV or radio list",
                      {kTwo,
                       {{0, 11494}},
                       {{0, "A", 5}, {0, "A", 5, 2}, {0, "A", 5}},
                       {{"TV", {2, 0}}, {"Radio", {1}}, {"All", {}}, {"F1", {0, 1, 2}}}},
                      {"same 0 1* 2"}},
        DuplicateCase{"kept: in a likely group, a same group counts the favourites it will hand on",
                      {kTwo,
                       {{0, 11494}},
                       {{0, "News", 1}, {0, "News", 1}, {0, "News HD", 2}},
                       {{"TV", {2, 0, 1}}, {"Radio", {}}, {"All", {}}, {"F1", {1, 2}}, {"F2", {1}}}},
                      {"same 0 1*", "likely 1*(same 0) 2"}}),
    CaseName);

// A database whose services sit in groups: merging is checked by the names the groups list.
std::unique_ptr<CVelmor2Doc> Listed()
{
    // K, R and R2 share service ID 1 on transponders 2 MHz apart, so they are one service listed
    // three times; X and Y have IDs of their own. The favourite groups cover the kept service
    // being absent (Fav, Late) and present between two removed ones (Both).
    return BuildDoc({kTwo,
                     {{0, 11494}, {0, 11496}},
                     {{0, "K", 1}, {1, "R", 1}, {0, "X", 2}, {1, "R2", 1}, {0, "Y", 3}},
                     {{"TV", {0, 2, 1, 4}},
                      {"Radio", {}},
                      {"All", {0, 1, 2, 3, 4}},
                      {"Fav", {2, 1, 4}},
                      {"Late", {3, 1}},
                      {"Both", {1, 0, 3}}}});
}

TEST(MergeServices, TheKeptServiceTakesThePlacesOfTheOthersInOneStep)
{
    auto doc = Listed();
    // Merging changes the document in place, so a full copy is kept to compare the untouched
    // tables and the result of the undo with.
    auto before = MakeDoc();
    CopyDoc(*doc, *before);
    // Service 0 is kept, and 1 and 3 are merged into it. All are indices into the table as it
    // stands before the merge.
    const ServiceMerge merge{0, {1, 3}};
    const auto merged = MergeServices(*doc, std::span(&merge, 1));

    // TV and Both list K already: it stays where it stands. Fav and Late take K at the first
    // place of a removed member (R in Fav, R2 before R in Late); All lists K.
    EXPECT_EQ(MemberTexts(*doc, 0), (Names{"K", "X", "Y"}));
    // The list of every service loses R and R2 and gains nothing, since K was in it from the
    // start.
    EXPECT_EQ(MemberTexts(*doc, 2), (Names{"K", "X", "Y"}));
    // Fav was X, R, Y; K takes R's place in the middle instead of being appended.
    EXPECT_EQ(MemberTexts(*doc, 3), (Names{"X", "K", "Y"}));
    // Late was R2, R. K takes the first place, and the second is dropped so that K is not listed
    // twice.
    EXPECT_EQ(MemberTexts(*doc, 4), (Names{"K"}));
    EXPECT_EQ(MemberTexts(*doc, 5), (Names{"K"}));
    EXPECT_EQ(doc->NumServices(), 3);
    // There is one entry per removed service, holding its index before the merge and the groups in
    // which the kept service took its place.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].removed, 1);
    EXPECT_EQ(merged[0].joined, (std::vector<int>{3}));
    EXPECT_EQ(merged[1].removed, 3);
    // In Late it was R2 that stood first and gave its place to K, so group 4 is credited to R2 and
    // not to R. Both is credited to neither, as K was already in it.
    EXPECT_EQ(merged[1].joined, (std::vector<int>{4}));
    EXPECT_EQ(InvariantViolation(*doc), "");
    // Nothing but the services and the groups changed.
    EXPECT_EQ(doc->NumTransponders(), before->NumTransponders());
    // A byte comparison of the whole transponder table: 11496 stays although no service uses it
    // after the merge.
    EXPECT_EQ(std::memcmp(&doc->db.transponders, &before->db.transponders, sizeof doc->db.transponders), 0);

    // Two services were removed, yet there is one history entry, so a single undo brings back
    // services and groups together.
    ASSERT_EQ(doc->History().Size(), 1u);
    EXPECT_STREQ(doc->History().UndoTitle(), "Remove Duplicates");
    doc->Undo();
    EXPECT_EQ(Difference(*doc, *before), "");
}

// The merges run in the given order, each on the lists the one before left behind, but their
// indices all refer to the table before the first. X is 2 in the second merge although removing R
// would have shifted it to 1.
TEST(MergeServices, AChainHandsOnThePlacesAndOddIndicesCountOnce)
{
    auto doc = Listed();
    // R into K (K takes Fav and Late), then K into X: X already in TV, All and Fav, takes Late
    // and Both. The index past the table, K named twice and X kept and removed change nothing.
    const std::vector<ServiceMerge> merges = {{0, {1, 99, 0, -1}}, {2, {0, 2, 0}}};
    MergeServices(*doc, merges);
    EXPECT_EQ(MemberTexts(*doc, 3), (Names{"X", "Y"}));
    // Late was R2, R. The first merge makes it R2, K and the second R2, X, so X ends up in a group
    // it had no direct link to.
    EXPECT_EQ(MemberTexts(*doc, 4), (Names{"R2", "X"}));
    // Both was R, K, R2. R goes because K is already there, and then X takes the place of K.
    EXPECT_EQ(MemberTexts(*doc, 5), (Names{"X", "R2"}));
    EXPECT_EQ(ServiceNames(*doc), (Names{"X", "R2", "Y"}));
    EXPECT_EQ(doc->History().Size(), 1u);
}

TEST(MergeServices, NothingToMergeMakesNoStep)
{
    auto doc = Listed();
    // None of these names anything to do: no service to remove, a kept index below zero, and a
    // kept index past the table of five.
    const std::vector<ServiceMerge> merges = {{0, {}}, {-1, {1}}, {7, {0}}};
    EXPECT_TRUE(MergeServices(*doc, merges).empty());
    // An empty step would give the user an undo that changes nothing, so the history must stay
    // empty.
    EXPECT_EQ(doc->History().Size(), 0u);
}

// The demo holds one service twice: Nordic News on Thor 10872 V and again on 10874 V, found by a
// second scan, listed last in TV and in Favourites.
TEST(CliDuplicates, ListsTheGroupsAndExitsOneWhenThereAreSome)
{
    const std::string demo = SourcePath("samples/demo.ird");
    ToolResult r = RunTool("velmor2-cli", {"duplicates", demo});
    // The exit code carries the answer for scripts: 1 when there are duplicates, 0 when there are
    // none, and 2 when the file cannot be used, so finding some is not an error.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // The numbers after keep and remove are service indices counted from 0, as in the JSON below,
    // while the places after TV count from 1. A dash stands for a list that does not hold the
    // service.
    EXPECT_EQ(r.out,
              "The same service\n"
              "  group 1\n"
              "    keep    8 Nordic News [Thor 0.8\u00B0W 10872 V SID 12]: TV 9, radio -, favourites News\n"
              "    remove  13 Nordic News [Thor 0.8\u00B0W 10874 V SID 12]: TV 10, radio -, favourites "
              "Favourites\n"
              "Summary: 1 group of the same service (1 to remove), 0 groups likely the same (0 to "
              "remove with --likely)\n");

    r = RunTool("velmor2-cli", {"duplicates", demo, "--json"});
    EXPECT_EQ(r.exitCode, 1);
    // The ordered type keeps the keys as they were written, so the member compared below must also
    // have its keys in the expected order.
    const auto json = nlohmann::ordered_json::parse(r.out);
    ASSERT_EQ(json["same"].size(), 1u);
    EXPECT_EQ(json["same"][0]["keep"], 8);
    EXPECT_EQ(json["same"][0]["remove"], nlohmann::json::array({13}));
    // In JSON a list without the service gives null, where the text output prints a dash.
    EXPECT_EQ(json["same"][0]["members"][1],
              nlohmann::ordered_json::parse(R"({"index": 13, "name": "Nordic News", "satellite": "Thor 0.8°W",
                  "frequency": 10874, "polarisation": "V", "serviceId": 12, "tv": 10, "radio": null,
                  "favourites": ["Favourites"]})"));
    EXPECT_EQ(json["likely"], nlohmann::json::array());

    // Without duplicates both keys are still there with empty arrays, so a reader of the JSON need
    // not test for missing ones.
    r = RunTool("velmor2-cli", {"duplicates", SourcePath("samples/demo-rescan.ird"), "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(R"({"same": [], "likely": []})"));
}

TEST(CliDedupe, RemovesTheOthersAndKeepsFavouritesAndOrder)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    const ToolResult r = RunTool("velmor2-cli", {"dedupe", demo, dir.File("out.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "removed  Nordic News [Thor 0.8\u00B0W 10874 V SID 12], kept Nordic News [Thor 0.8\u00B0W "
              "10872 V SID 12], which takes its place in Favourites\n"
              "Summary: 1 service removed (1 group of the same service); 0 groups likely the same "
              "left as they are (--likely removes them)\n");
    auto before = Demo();
    auto after = MakeDoc();
    ASSERT_TRUE(LoadDocumentFile(*after, dir.File("out.ird")).ok);
    // The demo holds 14 services and one goes. It is the last, index 13, so no other service
    // changes its index.
    EXPECT_EQ(after->NumServices(), 13);
    Names tv = MemberTexts(*before, kTvGroup);
    tv.pop_back(); // the copy, listed last
    EXPECT_EQ(MemberTexts(*after, kTvGroup), tv);
    // Both services are called Nordic News, so the list of names looks the same before and after
    // the merge.
    EXPECT_EQ(MemberTexts(*after, 3), MemberTexts(*before, 3)) << "Nordic News stands where its copy stood";
    // The names cannot tell which of the two is listed, so the index is checked as well: 8 is the
    // kept service.
    EXPECT_EQ(Members(*after, 3).back(), 8);
    EXPECT_EQ(MemberTexts(*after, 4), MemberTexts(*before, 4));
    // Nothing else of the database changes: the transponder stays, unused now.
    EXPECT_EQ(after->NumTransponders(), before->NumTransponders());
}

TEST(CliDedupe, WithoutDuplicatesSavesWhatResaveSaves)
{
    TempDir dir;
    const std::string rescan = SourcePath("samples/demo-rescan.ird");
    // A plain load and save gives the bytes to compare with. The original file would not do, as
    // saving may write it differently even when nothing was edited.
    ASSERT_EQ(RunTool("velmor2-cli", {"resave", rescan, dir.File("resaved.ird")}).exitCode, 0);
    for (const char* likely : {"", "--likely"})
    {
        std::vector<std::string> args{"dedupe", rescan, dir.File("deduped.ird")};
        // The option is added when there is one; an empty argument would reach the tool as an
        // extra parameter.
        if (*likely != '\0')
            args.emplace_back(likely);
        const ToolResult r = RunTool("velmor2-cli", args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Equal bytes show that a run with nothing to merge leaves no trace in the saved file,
        // with and without the option.
        EXPECT_EQ(ReadBytes(dir.File("deduped.ird")), ReadBytes(dir.File("resaved.ird"))) << likely;
        EXPECT_NE(r.out.find("Summary: 0 services removed"), std::string::npos) << r.out;
    }
}

TEST(CliDedupe, LikelyRemovesTheLikelyGroupsToo)
{
    TempDir dir;
    // Services 0 and 1 share ID 29 on transponders 2 MHz apart and are the same. Service 2 has ID
    // 31 and a name that differs by the HD suffix, so it is likely the same as they are.
    auto doc = BuildDoc({kTwo,
                         {{0, 11494}, {0, 11496}},
                         {{0, "Velmor One", 29}, {1, "Velmor One", 29}, {0, "Velmor One HD", 31}},
                         {{"TV", {2, 0, 1}}, {"Radio", {}}, {"All", {0, 1, 2}}, {"Fav", {1}}}});
    ASSERT_TRUE(SaveDocumentFile(*doc, dir.File("in.ird")).ok);
    ToolResult r = RunTool("velmor2-cli", {"dedupe", dir.File("in.ird"), dir.File("same.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto same = MakeDoc();
    ASSERT_TRUE(LoadDocumentFile(*same, dir.File("same.ird")).ok);
    // Without the option the likely pair is left alone, so one of the two equal services goes and
    // the HD one stays.
    EXPECT_EQ(ServiceNames(*same), (Names{"Velmor One", "Velmor One HD"}));

    // Runs on the same input again, not on the output of the first run, so both kinds of group are
    // resolved in one go.
    r = RunTool("velmor2-cli", {"dedupe", dir.File("in.ird"), dir.File("likely.ird"), "--likely"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(
        r.out.find("Summary: 2 services removed (1 group of the same service, 1 group likely the same)"),
        std::string::npos)
        << r.out;
    auto likely = MakeDoc();
    ASSERT_TRUE(LoadDocumentFile(*likely, dir.File("likely.ird")).ok);
    // 0 and 1 are one (1 is in Fav, so it is kept); it stands for both against the HD one, which is
    // earlier in TV but in no favourite group.
    EXPECT_EQ(ServiceNames(*likely), (Names{"Velmor One"}));
    // TV listed all three, and they shrink to a single entry although two services were merged
    // away.
    EXPECT_EQ(MemberTexts(*likely, 0), (Names{"Velmor One"}));
    EXPECT_EQ(MemberTexts(*likely, 3), (Names{"Velmor One"}));
}

// The commands fail in different ways: a file that is no database, a file that does not exist, and
// a target folder that does not exist. All must end with exit code 2, which keeps failure apart
// from the 1 that duplicates uses for a find.
TEST(CliTidy, AFileThatCannotBeUsedIsOneLineAndNothingIsWritten)
{
    TempDir dir;
    WriteBytes(dir.File("text.ird"), std::vector<std::uint8_t>{'h', 'i'});
    const std::vector<std::vector<std::string>> commands = {
        {"duplicates", dir.File("text.ird")},
        {"dedupe", dir.File("text.ird"), dir.File("out.ird")},
        {"remove-unused", dir.File("text.ird"), dir.File("out.ird")},
        {"rename", dir.File("text.ird"), dir.File("out.ird"), "--find", "a", "--replace", "b"},
        {"dedupe", dir.File("missing.ird"), dir.File("out.ird")},
        {"dedupe", SourcePath("samples/demo.ird"), dir.File("no/such/folder/out.ird")},
    };
    for (const auto& args : commands)
    {
        const ToolResult r = RunTool("velmor2-cli", args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << " " << args[1];
        // Counting line breaks checks that the error is one finished line; its wording is left
        // open.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "") << args[0];
        // A failed command must not leave a partial output file that could be taken for a good
        // one.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird"))) << args[0];
    }
}

} // namespace
} // namespace velmor2::test
