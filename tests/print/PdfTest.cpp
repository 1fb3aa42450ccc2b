// velmor2-cli export-pdf as a PDF reader sees the file: the text of every page (pdftotext), the
// page count and size (pdfinfo). The PDF comes from the drawing the editor prints with, loaded as
// a module and drawn without a display.
#include "database/formats/ListDocument.h"
#include "database/io/DocumentFile.h"
#include "database/model/NameCodec.h"
#include "tests/formats/ListFixture.h"
#include "tests/support/Files.h"
#include "tests/support/PdfReader.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace velmor2::test
{
namespace
{

// The header row as pdftotext lays it out: the column titles in order on one line.
const std::regex
    kHeader(R"(No\.\s+Name\s+Satellite\s+Frequency\s+Symbol rate\s+Service ID\s+CAS\s+LOCK\s+Age)");

// Runs the real command-line program as a separate process, so a test hands its database over as a
// saved file and gets the result back as a PDF. The fixed date reaches the program through the
// inherited environment and makes the printed date predictable.
class PdfTest : public ::testing::Test
{
  protected:
    void SetUp() override { ::setenv("SOURCE_DATE_EPOCH", "1767225600", 1); } // 2026-01-01
    void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }

    // export-pdf of `in` with `options`; the PDF as read.
    PdfFile Export(const std::string& in, const std::vector<std::string>& options = {})
    {
        const std::string out = dir_.File("out.pdf");
        // A test may export more than once to this same path; removing the old file keeps a failed
        // run from being read as a success.
        std::filesystem::remove(out);
        std::vector<std::string> args{"export-pdf", in, out};
        args.insert(args.end(), options.begin(), options.end());
        const ToolResult r = RunTool("velmor2-cli", args, {.timeoutSeconds = 60, .stdoutTo = {}});
        // These checks are EXPECT because an ASSERT cannot be used in a function that returns a
        // value. A failed export therefore still returns, and callers assert the page count before
        // they index pages.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
        PdfFile pdf = ReadPdf(out);
        EXPECT_TRUE(pdf.read) << pdf.error;
        // The two numbers are obtained separately; tests loop up to pageCount while indexing
        // pages, so they have to agree.
        EXPECT_EQ(static_cast<int>(pdf.pages.size()), pdf.pageCount);
        return pdf;
    }

    std::string Save(CVelmor2Doc& doc, const std::string& name)
    {
        const std::string path = dir_.File(name);
        EXPECT_TRUE(SaveAs(doc, path));
        return path;
    }

    TempDir dir_;
};

// Gives a stored name as the PDF shows it: the bytes before the zero padding, converted to UTF-8.
std::string Text(std::span<const std::uint8_t> field)
{
    return NameToUtf8(NameBytes(field));
}

TEST_F(PdfTest, DemoTvListShowsEveryRowInOrderWithTitleAndPageNumber)
{
    const std::string demo = SourcePath("samples/demo.ird");
    CVelmor2Doc doc;
    // The expected rows are read from the same file the program exports, so the test does not
    // depend on what the sample holds beyond a TV group that fits on one page.
    ASSERT_TRUE(LoadDocumentFile(doc, demo).ok);
    const PdfFile pdf = Export(demo, {"--list", "tv"});
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_EQ(pdf.pageSize, "595 x 842 pts (A4)");
    const std::vector<std::string> lines = Lines(pdf.pages[0]);
    ASSERT_GE(lines.size(), 3U);
    EXPECT_EQ(lines[0], "TV list");
    EXPECT_TRUE(lines[1].starts_with("demo.ird · receiver 0x00300005 (x05 family) · printed 2026-01-01"))
        << lines[1];
    EXPECT_TRUE(std::regex_search(lines[2], kHeader)) << lines[2];
    EXPECT_EQ(lines.back(), "Page 1 of 1");
    // One line per member of the TV group, in its order: the number, the name and the frequency
    // with its polarisation, as the database holds them.
    const FavouriteGroup& tv = doc.db.groups[kTvGroup];
    ASSERT_GT(tv.count, 0);
    // Title, source line and header come first and the page number last, so 20 services would give
    // 3 + 20 + 1 = 24 lines.
    ASSERT_EQ(lines.size(), 3U + tv.count + 1);
    for (int p = 0; p < tv.count; ++p)
    {
        const ServiceEntry& svc = doc.db.services[tv.members[static_cast<std::size_t>(p)]];
        // A group member is an index into the services, and the service keeps its transponder's
        // index as a bit field within its flags.
        const TransponderEntry& tp = doc.db.transponders[GetBits(svc.flags, SvcFlags::transponderIndex)];
        // The closing space makes the name end here, so a longer name that merely begins the same
        // way does not match.
        const std::string want = std::to_string(p + 1) + " " + Text(svc.name) + " ";
        const std::string& line = lines[3 + static_cast<std::size_t>(p)];
        SCOPED_TRACE(line);
        EXPECT_TRUE(line.starts_with(want));
        const std::string frequency =
            std::to_string(tp.frequency) + (GetBits(tp.flags, TpFlags::polarisation) != 0 ? " H" : " V");
        // The search starts behind the number and name, because a name may itself contain digits
        // that look like a frequency.
        EXPECT_NE(line.find(frequency, want.size()), std::string::npos);
        EXPECT_NE(line.find(std::to_string(tp.symbolRate), want.size()), std::string::npos);
    }
}

TEST_F(PdfTest, FullDatabaseListsEveryServiceOnceWithTheHeaderOnEveryPage)
{
    // This is the full service capacity of model 0x00300005, so the list has to run over several
    // pages.
    constexpr int kServices = 3900;
    const std::string in = Save(*PlainDatabase(kServices, 4), "full.ird");
    for (const std::string& paper : {std::string("a4"), std::string("letter")})
    {
        SCOPED_TRACE(paper);
        const PdfFile pdf = Export(in, {"--list", "all", "--page", paper});
        EXPECT_EQ(pdf.pageSize, paper == "a4" ? "595 x 842 pts (A4)" : "612 x 792 pts (letter)");
        ASSERT_GT(pdf.pageCount, 1);
        // Counts how often each service is drawn, indexed by the number in its name, which runs
        // from 0 to 3899.
        std::vector<int> seen(kServices, 0);
        int next = 1; // the channel number the next row must carry
        const std::regex row(R"(^(\d+) Service (\d+) )");
        for (int p = 0; p < pdf.pageCount; ++p)
        {
            SCOPED_TRACE(p + 1);
            const std::vector<std::string> lines = Lines(pdf.pages[static_cast<std::size_t>(p)]);
            ASSERT_GE(lines.size(), 4U);
            EXPECT_EQ(lines[0], p == 0 ? "All services" : "All services (continued)");
            EXPECT_TRUE(std::regex_search(lines[2], kHeader)) << lines[2];
            EXPECT_EQ(lines.back(), "Page " + std::to_string(p + 1) + " of " + std::to_string(pdf.pageCount));
            // Rows lie between the three heading lines and the page number; a line there that is
            // not a row fails the test.
            for (std::size_t l = 3; l + 1 < lines.size(); ++l)
            {
                std::smatch m;
                ASSERT_TRUE(std::regex_search(lines[l], m, row)) << lines[l];
                // The expected number carries on from page to page, so a row lost or repeated at a
                // page break shows up at the next row.
                EXPECT_EQ(std::stoi(m[1]), next++);
                ++seen[static_cast<std::size_t>(std::stoi(m[2]))];
            }
        }
        EXPECT_EQ(next, kServices + 1);
        // Consecutive channel numbers alone would not reveal one service drawn twice in place of
        // another; this count does.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kServices);
    }
}

TEST_F(PdfTest, EveryListStartsOnAPageOfItsOwn)
{
    const auto doc = ListDatabase();
    const PdfFile pdf = Export(Save(*doc, "lists.ird"), {"--all-lists"});
    std::vector<std::string> titles;
    for (const std::string& page : pdf.pages)
        titles.push_back(Lines(page).front());
    // One title per page also proves that no list ran on, since a second page would add a title
    // ending in "(continued)".
    EXPECT_EQ(titles, (std::vector<std::string>{"TV list", "Radio list", "All services", "Group 2 \"All\"",
                                                "Group 3 \"Kids\""}));
    // The empty group says so in place of its table.
    const std::vector<std::string> kids = Lines(pdf.pages.back());
    // Title, source line, the sentence and the page number: an empty list has no column header.
    ASSERT_EQ(kids.size(), 4U);
    EXPECT_EQ(kids[2], "This list holds no services.");
    EXPECT_EQ(kids.back(), "Page 5 of 5");
}

TEST_F(PdfTest, NamesAreDrawnAsTheyAreWithEveryCharacterTheDatabaseHolds)
{
    auto doc = ListDatabase();
    // Names as wide as their fields, in the widest letters: drawn whole, smaller if need be.
    StoreName(doc->db.services[4].name, std::string(kServiceNameSize, 'W'));
    StoreName(doc->db.satellites[1].name, std::string(kSatelliteNameSize, 'W'));
    const PdfFile pdf = Export(Save(*doc, "names.ird"), {"--list", "all", "--page", "letter"});
    ASSERT_EQ(pdf.pageCount, 1);
    const std::string& text = pdf.pages[0];
    // The last string, a check mark, is outside the characters a name can hold, so it must come
    // from the drawing and not from a stored name.
    for (const std::string& name :
         {std::string("<i>&\"'"), std::string("°Sat été"), std::string("Astra 19.2°E"),
          std::string(kServiceNameSize, 'W'), std::string(kSatelliteNameSize, 'W'), std::string("\u2713")})
        EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
    // The header must still fit on one line after the widest names have claimed their room.
    EXPECT_TRUE(std::regex_search(Lines(text)[2], kHeader)) << Lines(text)[2];
}

TEST_F(PdfTest, ADatabaseWithoutServicesPrintsAPageThatSaysSo)
{
    // Even when every list is asked for, an empty database gives one page with a title of its own,
    // not one empty page per list.
    const PdfFile pdf = Export(Save(*PlainDatabase(0, 4), "empty.ird"), {"--all-lists"});
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_EQ(Lines(pdf.pages[0]),
              (std::vector<std::string>{"Every list",
                                        "empty.ird · receiver 0x00300005 (x05 family) · printed 2026-01-01",
                                        "The database holds no services.", "Page 1 of 1"}));
}

TEST_F(PdfTest, DrawsWithoutADisplayWhateverThePlatformAsked)
{
    const std::string in = Save(*ListDatabase(), "lists.ird");
    const std::string out = dir_.File("nodisplay.pdf");
    // The environment asks Qt for its X11 platform, which cannot start without a display, so the
    // export succeeds only if the program overrides that request.
    Child cli(
        BinPath("velmor2-cli"), {"export-pdf", in, out},
        {.environment = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"}, .defaultStopSignals = false});
    ASSERT_EQ(cli.Wait(std::chrono::seconds(60)), 0) << cli.Stderr();
    EXPECT_EQ(cli.Stderr(), "");
    const PdfFile pdf = ReadPdf(out);
    ASSERT_TRUE(pdf.read) << pdf.error;
    // Without a list option the export falls back to the list of all services.
    EXPECT_EQ(Lines(pdf.pages.at(0)).front(), "All services");
}

TEST_F(PdfTest, WithoutItsDrawingModuleNothingIsWritten)
{
    // The program alone in a folder of its own finds no module beside it.
    const std::filesystem::path alone = dir_ / "bin";
    std::filesystem::create_directory(alone);
    std::filesystem::copy_file(BinPath("velmor2-cli"), alone / "velmor2-cli");
    const std::string in = Save(*ListDatabase(), "lists.ird");
    // The input is valid and readable, so the module that is not beside the copied program is the
    // only reason for this run to fail.
    const ToolResult r = RunProgram((alone / "velmor2-cli").string(), {"export-pdf", in, dir_.File("x.pdf")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("the PDF drawing cannot be loaded"), std::string::npos) << r.err;
    // Exactly one newline means a single line of error text, with no extra loader messages around
    // it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // A failed export must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "x.pdf"));
    // The other commands never need it.
    EXPECT_EQ(RunProgram((alone / "velmor2-cli").string(), {"info", in}).exitCode, 0);
}

} // namespace
} // namespace velmor2::test
