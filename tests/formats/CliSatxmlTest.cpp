// velmor2-cli import-satxml and export-satxml: the bundled list on the demo database, export then
// import changing nothing, and the files and arguments that are refused with nothing written.
#include "database/compare/TransponderUpdate.h"
#include "database/formats/SatellitesXml.h"
#include "database/io/DocumentFile.h"
#include "database/model/NameCodec.h"
#include "tests/formats/RandomDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/FullDatabase.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace velmor2::test
{
namespace
{

// Checks the import and export of satellite lists at two levels. One test calls the export, parse,
// plan and apply functions directly on random databases; the others run the command line tools and
// compare exit code, printed text and the files written. GivePositions prepares random databases
// by putting orbital positions into satellite names, which is where the export finds them. Files
// made by a test go into its own temporary folder, while the demo database and its list are only
// read from the samples.
std::string Demo()
{
    return SourcePath("samples/demo.ird");
}

std::string DemoList()
{
    return SourcePath("samples/demo-satellites.xml");
}

void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Names a few satellites by a position, some of them by one another satellite has too, so that
// the export has something to write and two satellites meet at one position.
void GivePositions(CVelmor2Doc& doc, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    const char* const forms[] = {"Sat %d.%dE", "%d,%d W Sat", "Sat %d.%d\xA1\xC6W"};
    for (int s = 0; s < doc.NumSatellites(); ++s)
    {
        // About one satellite in three keeps the name it had, so the databases mix renamed
        // satellites with untouched ones.
        if (std::uniform_int_distribution<int>(0, 2)(rng) == 0)
            continue;
        char name[32];
        // Four whole degrees (0, 7, 14, 21) times ten tenths give only 40 positions, which makes
        // collisions likely. C++ does not fix the order in which the arguments are evaluated, so a
        // seed may give other names under another compiler; tests must not count on a particular
        // one.
        std::snprintf(name, sizeof name, forms[std::uniform_int_distribution<int>(0, 2)(rng)],
                      std::uniform_int_distribution<int>(0, 3)(rng) * 7,
                      std::uniform_int_distribution<int>(0, 9)(rng));
        StoreName(doc.db.satellites[static_cast<std::size_t>(s)].name, name);
    }
}

TEST(SatellitesXmlRoundTrip, ExportThenImportChangesNothingOnRandomDatabasesOfEveryModel)
{
    // Total over all models and seeds, checked at the end: a round trip of empty lists would
    // change nothing either and prove little.
    std::size_t transponders = 0;
    for (const TestModel& m : TestModels())
    {
        SCOPED_TRACE(m.label);
        for (std::uint32_t seed = 1; seed <= 12; ++seed)
        {
            SCOPED_TRACE(seed);
            auto doc = RandomDatabase(m, seed, {.maxSatellites = 12, .maxTransponders = 60});
            ASSERT_NE(doc, nullptr);
            GivePositions(*doc, seed);
            // Taken after GivePositions, because the renaming itself changes the saved bytes.
            const std::vector<std::uint8_t> saved = SavedBytes(*doc);
            const SatellitesXmlExport xml = ExportSatellitesXml(*doc);
            TransponderList list;
            ASSERT_TRUE(ParseSatellitesXml(xml.text, list).ok);
            for (const ListedSatellite& s : list.satellites)
            {
                EXPECT_TRUE(s.skipped.empty());
                transponders += s.transponders.size();
            }
            // With everything switched on, a satellite or transponder lost or altered on the way
            // through the XML would show up as an addition, deletion or change instead of being
            // passed over.
            UpdateOptions every;
            every.addSatellites = every.deleteMissing = every.allSystems = true;
            const TransponderUpdatePlan plan = PlanTransponderUpdate(*doc, list, every);
            for (const SatelliteUpdate& u : plan.satellites)
                EXPECT_FALSE(u.Changes(true)) << SatelliteLine(u, list, every);
            ASSERT_EQ(ApplyTransponderUpdate(*doc, list, plan), "");
            // An import that changes nothing must not leave an undo step either.
            EXPECT_EQ(doc->History().Size(), 0U);
            ASSERT_EQ(SavedBytes(*doc), saved);
        }
    }
    EXPECT_GT(transponders, 500U);
}

TEST(CliSatxml, TheBundledListIsWhatMakeDemoWrites)
{
    TempDir dir;
    // The list is generated into the temporary folder, so the test compares with the sample and
    // never overwrites it.
    ASSERT_EQ(RunTool("make-demo", {"--satxml", dir.File("list.xml")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir.File("list.xml")), ReadBytes(DemoList()))
        << "samples/demo-satellites.xml is out of date: run build/bin/make-demo --satxml "
           "samples/demo-satellites.xml";
}

TEST(CliSatxml, ImportPrintsALinePerSatelliteAndWritesTheUpdate)
{
    TempDir dir;
    // Without options, missing transponders are kept, DVB-S2 ones are left out and no satellite is
    // added. The summary adds up the lines above it: 2 + 2 + 2 same, 1 + 1 + 0 added, 1 + 1 + 1
    // gone.
    ToolResult r = RunTool("velmor2-cli", {"import-satxml", Demo(), DemoList(), dir.File("out.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(
        r.out,
        "Astra 19.2\u00B0E <- 19.2E Astra 1N/1P: 2 same (1 changed), 1 added, 1 gone (kept), 1 DVB-S2 left "
        "out\n"
        "Hotbird 13.0\u00B0E <- 13.0E Hot Bird 13B/13C/13G: 2 same (1 changed), 1 added, 1 gone (kept), 1 "
        "DVB-S2 left out\n"
        "Astra 28.2\u00B0E: not updated (the file has no <sat> at 28.2\u00B0E)\n"
        "Thor 0.8\u00B0W <- 0.8W Thor 5/6/7 & Intelsat 10-02: 2 same (0 changed), 0 added, 1 gone "
        "(kept), 0 DVB-S2 left out\n"
        "line 19: <transponder> of 0.8W Thor 5/6/7 & Intelsat 10-02 skipped: symbol_rate \"\" is not a "
        "whole number\n"
        "Summary: satellites 3 updated, 0 added, 1 not updated; transponders 6 same (2 changed), 2 added, "
        "3 gone (kept), 2 DVB-S2 left out, 1 skipped\n");
    // An exit code of 1 means here that differences were found. The three transponders reported as
    // gone were kept, so the diff counts 0 removed.
    r = RunTool("velmor2-cli", {"diff", Demo(), dir.File("out.ird")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(
        r.out,
        "Transponders\n"
        "  added    Astra 19.2\u00B0E 10744 V\n"
        "  added    Hotbird 13.0\u00B0E 11054 V\n"
        "  changed  Astra 19.2\u00B0E 11836 H: frequency 11836 -> 11837\n"
        "  changed  Hotbird 13.0\u00B0E 11034 V: symbolRate 27500 -> 29900\n"
        "Summary: satellites 0 added, 0 removed, 0 changed; transponders 2 added, 0 removed, 2 changed; "
        "services 0 added, 0 removed, 0 changed; moved 0 TV, 0 radio; groups 0 added, 0 removed, 0 "
        "changed\n");

    // Positions can be given as degrees with a direction or as signed tenths of a degree, west
    // being negative: -300 is 30.0W. The second one is joined with an equals sign because its
    // value starts with a dash.
    r = RunTool("velmor2-cli",
                {"import-satxml", Demo(), DemoList(), dir.File("all.ird"), "--position", "19.2E",
                 "--position=-300", "--add-satellites", "--delete-missing", "--all-systems"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(
        r.out,
        "Astra 19.2\u00B0E <- 19.2E Astra 1N/1P: 2 same (1 changed), 2 added, 1 gone (deleted), 1 DVB-S2 "
        "taken\n"
        "30.0W Hispasat 30W-5/ (new) <- 30.0W Hispasat 30W-5/30W-6: 0 same (0 changed), 2 added, 0 gone "
        "(deleted), 0 DVB-S2 taken\n"
        "Summary: satellites 1 updated, 1 added, 0 not updated; transponders 2 same (1 changed), 4 added, "
        "1 gone (deleted), 1 DVB-S2 taken, 0 skipped\n");
    // The written file is loaded again to check the totals: one satellite more than the demo's 4,
    // and 10 transponders plus 4 added less 1 deleted make 13.
    CVelmor2Doc out;
    ASSERT_TRUE(LoadDocumentFile(out, dir.File("all.ird")).ok);
    EXPECT_EQ(out.NumSatellites(), 5);
    EXPECT_EQ(out.NumTransponders(), 13);
    EXPECT_EQ(out.NumServices(), 13); // Kids Zone went with 12188
}

TEST(CliSatxml, ExportThenImportSavesWhatResaveSaves)
{
    TempDir dir;
    std::vector<std::string> files{Demo()};
    for (const TestModel& m : TestModels())
    {
        auto doc = RandomDatabase(m, 77);
        GivePositions(*doc, 77);
        files.push_back(dir.File(std::string(m.label) + ".ird"));
        ASSERT_TRUE(SaveDocumentFile(*doc, files.back()).ok);
    }
    for (const std::string& in : files)
    {
        SCOPED_TRACE(in);
        ToolResult r = RunTool("velmor2-cli", {"export-satxml", in, dir.File("list.xml")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        r = RunTool("velmor2-cli", {"import-satxml", in, dir.File("list.xml"), dir.File("back.ird"),
                                    "--add-satellites", "--delete-missing", "--all-systems"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The reference is a plain load and save of the same input, not the input itself, so a
        // difference that saving alone makes is not blamed on the import.
        ASSERT_EQ(RunTool("velmor2-cli", {"resave", in, dir.File("resaved.ird")}).exitCode, 0);
        // The three output names are reused for each input, which is why every tool run is
        // asserted to succeed first: a file left from the round before could otherwise be
        // compared.
        EXPECT_EQ(ReadBytes(dir.File("back.ird")), ReadBytes(dir.File("resaved.ird")));
    }
}

TEST(CliSatxml, ExportListsTheSatellitesItLeavesOut)
{
    TempDir dir;
    auto doc = test::MakeFullDatabase(0x00000005);
    // Only this satellite gets a position in its name, so it alone is exported and the message
    // about satellite 0 stands for those left out.
    StoreName(doc->db.satellites[7].name, "Astra 19.2E");
    ASSERT_TRUE(SaveDocumentFile(*doc, dir.File("full.ird")).ok);
    const ToolResult r =
        RunTool("velmor2-cli", {"export-satxml", dir.File("full.ird"), dir.File("list.xml")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(": satellite 0 \"Satellite 0\": no orbital position in its name; left out\n"),
              std::string::npos);
    // The space after the 7 keeps satellites 70 to 79, which are reported, from matching.
    EXPECT_EQ(r.err.find("satellite 7 "), std::string::npos);
    TransponderList list;
    ASSERT_TRUE(ReadSatellitesXml(dir.File("list.xml"), list).ok);
    ASSERT_EQ(list.satellites.size(), 1U);
    // Positions are held in tenths of a degree, so 19.2E reads back as 192.
    EXPECT_EQ(list.satellites[0].position, 192);
    EXPECT_EQ(list.satellites[0].transponders.size(), 10U); // 4000 over 400 satellites
}

// One refused import. The first argument is the name of the list inside the test's folder, and "."
// therefore names the folder itself; the remaining ones are options added after the output path.
struct BadCase
{
    const char* what;
    std::vector<std::string> args; // after IN; "@" stands for the test's folder
    std::string message;           // a part of stderr
};

TEST(CliSatxml, AFileThatCannotBeUsedWritesNothing)
{
    TempDir dir;
    WriteText(dir.File("broken.xml"), "<satellites>\n  <sat name=\"a\" position=\"192\">\n</satellites>\n");
    WriteText(dir.File("doctype.xml"), "<?xml version=\"1.0\"?>\n<!DOCTYPE satellites [<!ENTITY a \"aaaa\">\n"
                                       "<!ENTITY b \"&a;&a;&a;&a;\">]>\n<satellites/>\n");
    WriteText(dir.File("noposition.xml"), "<satellites>\n<sat name=\"a\"/>\n</satellites>\n");
    WriteText(dir.File("add.xml"), "<satellites><sat name=\"5.0E\" position=\"50\"/><sat name=\"6.0E\" "
                                   "position=\"60\"/></satellites>\n");
    // Nothing ever writes to this FIFO, so a plain open for reading would block. The time limit on
    // the tool run below turns such a hang into a failure.
    ASSERT_EQ(::mkfifo(dir.File("fifo.xml").c_str(), 0600), 0);
    WriteBytes(dir.File("big.xml"), {});
    // Extends the empty file to 67108865 bytes, one more than 64 MiB, without writing any data.
    ASSERT_EQ(::truncate(dir.File("big.xml").c_str(), (64 << 20) + 1), 0);
    // 399 of the 400 satellites in use: two more are past the model.
    auto full = test::MakeFullDatabase(0x00000005);
    full->db.settings.satelliteCount = 399;
    // Lowering the count takes satellite 399 out of use, so the transponders are spread again over
    // 0 to 398; transponder 399, for one, goes to satellite 0. The two satellites of add.xml then
    // make 399 + 2 = 401.
    for (int t = 0; t < full->NumTransponders(); ++t)
        SetBits(full->db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex,
                static_cast<std::uint32_t>(t % 399));
    ASSERT_TRUE(SaveDocumentFile(*full, dir.File("full.ird")).ok);

    const BadCase cases[] = {
        {"not well-formed",
         {"broken.xml"},
         "broken.xml: line 3, column 3: not well-formed XML (Start-end tags mismatch)"},
        {"a DOCTYPE",
         {"doctype.xml"},
         "doctype.xml: line 2, column 1: the file has a DOCTYPE, which is not read"},
        {"a sat without position",
         {"noposition.xml"},
         "noposition.xml: line 2, column 1: <sat name=\"a\"> has no position"},
        {"a folder", {"."}, "is not a regular file (it is a folder)."},
        {"a FIFO", {"fifo.xml"}, "fifo.xml is not a regular file (it is a FIFO)."},
        {"over the limit", {"big.xml"}, "big.xml: the file is 67108865 bytes, more than the 64 MiB"},
        {"a file that is not there", {"none.xml"}, "Cannot open"},
        {"a position that is none",
         {"add.xml", "--position", "19.2X"},
         "--position 19.2X: give a position such as 19.2E, 0.8W, 192 or -8"},
        {"past the satellites the model holds",
         {"add.xml", "--add-satellites"},
         "full.ird: not updated: the update would make 401 satellites, more than the 400 the model has room "
         "for; "
         "nothing was written"},
    };
    for (const BadCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"import-satxml", dir.File("full.ird"), dir.File(c.args[0]),
                                      dir.File("out.ird")};
        args.insert(args.end(), c.args.begin() + 1, c.args.end());
        const ToolResult r = RunTool("velmor2-cli", args, {.timeoutSeconds = 20, .stdoutTo = {}});
        // Refusals exit with 2, unlike the 1 with which diff reports differences.
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        // The output name is shared by all cases, which works because none of them may create it.
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));
    }
    // A database that cannot be used, and an output that cannot be written.
    ToolResult r = RunTool("velmor2-cli", {"export-satxml", dir.File("add.xml"), dir.File("out.xml")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.xml")));
    // The input here is good, but every write to /dev/full fails as if the disk were full. The
    // import must report that its printed lines were lost and not exit with success.
    r = RunTool("velmor2-cli", {"import-satxml", Demo(), DemoList(), dir.File("out.ird")},
                {.timeoutSeconds = 20, .stdoutTo = "/dev/full"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("the output could not be written"), std::string::npos) << r.err;
}

} // namespace
} // namespace velmor2::test
