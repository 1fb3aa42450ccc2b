// export-csv and import-csv: a list through a spreadsheet and back.
#include "database/formats/ServiceCsv.h"
#include "database/io/DocumentFile.h"
#include "database/model/NameCodec.h"
#include "tests/formats/RandomDatabase.h"
#include "tests/support/Fifo.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace velmor2::test
{
namespace
{

// The CSV as rows of cells, split the simple way: the demo's cells hold no separators.
using Table = std::vector<std::vector<std::string>>;

// Gives the header as row 0, so that row r is line r + 1 of the file as long as no cell holds a
// line break. Quotes are not interpreted: they stay part of the cell, and Join writes them back as
// they were.
Table Split(const std::string& csv)
{
    Table rows;
    // The three bytes are dropped unseen, so the text must begin with the mark, as an export does;
    // text shorter than three bytes makes substr throw.
    std::istringstream in(csv.substr(3)); // the byte-order mark
    for (std::string line; std::getline(in, line);)
    {
        // getline ends a line at '\n' and leaves the '\r' of a CRLF behind, which would otherwise
        // stick to the last cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, ',');)
            cells.push_back(cell);
        // getline gives no cell for the nothing after a final comma: "a,b," yields two cells. The
        // third is added here so that the row keeps its width.
        if (!line.empty() && line.back() == ',')
            cells.emplace_back();
        rows.push_back(cells);
    }
    return rows;
}

// The reverse of Split, but without the byte-order mark and without quoting anything. A cell that
// needs quotes must already hold them; cells the tests set to plain text go out unquoted, which
// the import reads as well.
std::string Join(const Table& rows, const char* eol = "\r\n")
{
    std::string out;
    for (const auto& row : rows)
    {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i > 0 ? "," : "") + row[i];
        out += eol;
    }
    return out;
}

// The index comes from kCsvColumns, the importer's own table, so the tests follow a change in the
// column order. An unknown name gives -1.
int Column(const char* name)
{
    for (std::size_t i = 0; i < std::size(kCsvColumns); ++i)
        if (std::string_view(kCsvColumns[i]) == name)
            return static_cast<int>(i);
    return -1;
}

// Returns a reference, so that a test edits the table in place. The column must be one of
// kCsvColumns, since -1 would be cast to a huge index, and the table must still have the columns
// in the exported order.
std::string& Cell(Table& t, std::size_t row, const char* column)
{
    return t[row][static_cast<std::size_t>(Column(column))];
}

// Names in the order of the service table, as the bytes the database stores: a degree sign is
// \xA1\xC6 here, not UTF-8.
std::vector<std::string> ServiceNames(const CVelmor2Doc& doc)
{
    std::vector<std::string> names;
    for (int v = 0; v < doc.NumServices(); ++v)
        names.push_back(NameBytes(doc.db.services[static_cast<std::size_t>(v)].name));
    return names;
}

// Copies the used part of the member array, as indexes into the service table. The copy stays as
// it was when the document changes later, so it can serve as the "before" of a comparison.
std::vector<int> Members(const CVelmor2Doc& doc, int g)
{
    const auto& group = doc.db.groups[static_cast<std::size_t>(g)];
    return {group.members.begin(), group.members.begin() + group.count};
}

// The number -1 stands for the whole service table; the others are group numbers, so the TV and
// radio lists are covered along with the favourites.
std::vector<ServiceList> Lists(const CVelmor2Doc& doc)
{
    std::vector<ServiceList> lists{{-1}};
    for (int g = 0; g < doc.NumGroups(); ++g)
        lists.push_back({g});
    return lists;
}

// Export, then import with no change: the saved image is the one a save writes without them.
TEST(ServiceCsv, ExportThenImportUnchangedSavesTheSameImage)
{
    // Adds up the rows that went through, so that the loops cannot pass on exports that are almost
    // empty; the total is checked at the end.
    int rows = 0;
    for (const TestModel& m : TestModels())
    {
        SCOPED_TRACE(m.label);
        for (std::uint32_t seed = 1; seed <= 8; ++seed)
        {
            SCOPED_TRACE(seed);
            auto doc = RandomDatabase(m, seed);
            ASSERT_NE(doc, nullptr);
            // Taken once per database and compared after each list. The same document is used for
            // all its lists, since each import has to leave it exactly as it was.
            const std::vector<std::uint8_t> saved = SavedBytes(*doc);
            for (const ServiceList list : Lists(*doc))
            {
                SCOPED_TRACE(list.Name());
                const std::string csv = ExportServicesCsv(*doc, list);
                const CsvImportPlan plan = PlanServicesCsv(*doc, csv, list);
                ASSERT_TRUE(plan.problems.empty())
                    << plan.problems.front().line << ": " << plan.problems.front().reason;
                EXPECT_TRUE(plan.missing.empty());
                EXPECT_FALSE(plan.byPosition);
                rows += static_cast<int>(plan.rows);
                // Deletion is switched on deliberately: with no service missing from the file, it
                // must not delete any.
                ApplyServicesCsv(*doc, plan, true);
                ASSERT_EQ(SavedBytes(*doc), saved);
            }
        }
    }
    EXPECT_GT(rows, 2000);
}

// The three names need different care: one has quotes and a comma, one has digits alone, and one
// has a line break.
TEST(ServiceCsv, ExportWritesWhatASpreadsheetOpensAsItIs)
{
    auto doc = Demo();
    StoreName(doc->db.services[0].name, "Say \"hi\", all");
    StoreName(doc->db.services[1].name, "007");
    StoreName(doc->db.services[2].name, "two\nlines");
    const std::string csv = ExportServicesCsv(*doc, ServiceList{kTvGroup});
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    // find counts from the start of the text including the three bytes of the mark, so 3 is taken
    // off to get the header's length.
    EXPECT_EQ(
        csv.substr(3, csv.find("\r\n") - 3),
        "position,name,satellite,frequency,polarisation,symbol_rate,service_id,video_pid,audio_pid,pcr_pid,"
        "pmt_pid,teletext_pid,type,scrambled,locked,age_limit,favourites,key,list");
    // Every text cell is quoted, so that a spreadsheet told to keep quoted fields as text keeps
    // them; the list the file holds closes each row.
    EXPECT_NE(csv.find("\r\n1,\"Say \"\"hi\"\", all\",\"Astra "
                       "19.2°E\",11494,Hor,22000,28,101,102,101,100,0,TV,0,0,0,\"News\",\"sv"),
              std::string::npos)
        << csv;
    // Text a spreadsheet would read as a number carries the "'" that spreadsheets take for "text".
    EXPECT_NE(csv.find("\",\"tv\"\r\n2,\"'007\",\"Astra 19.2°E\","), std::string::npos) << csv;
    // The break inside the name stays a bare '\n' within the quotes, while the rows end in CRLF.
    // The 1 after TV is the scrambled flag, and a service in no favourite group gets a quoted
    // empty cell.
    EXPECT_NE(
        csv.find(
            "\r\n3,\"two\nlines\",\"Astra 19.2°E\",11836,Hor,27500,61,301,302,301,300,0,TV,1,0,0,\"\",\"sv"),
        std::string::npos);
    // Radio services are not in the TV list; group 4 of the demo lists three services.
    auto demo = Demo();
    // Split counts the header, so 11, 5 and 4 rows mean 10 TV services, 4 radio services and 3
    // members of group 4. A new demo is needed because Split would break the names with a comma
    // and a line break given above.
    EXPECT_EQ(Split(ExportServicesCsv(*demo, ServiceList{kTvGroup})).size(), 11u);
    EXPECT_EQ(Split(ExportServicesCsv(*demo, ServiceList{kRadioGroup})).size(), 5u);
    EXPECT_EQ(Split(ExportServicesCsv(*demo, ServiceList{4})).size(), 4u);
}

// One change to an exported table and the check of what the import made of it. The check gets an
// untouched demo beside the changed one, so it can tell what moved without spelling out the demo's
// names.
struct Edit
{
    const char* what;
    std::function<void(Table&)> change;
    std::function<void(const CVelmor2Doc& before, const CVelmor2Doc& after)> expect;
};

TEST(ServiceCsv, ImportTakesTheChangesItMayMake)
{
    // The whole table is exported here, one row per service under the header, so row r of the
    // table is service r - 1 of the document.
    const std::vector<Edit> edits = {
        {"names, with a degree sign", [](Table& t) { Cell(t, 1, "name") = "Neu 19.2°"; },
         [](const CVelmor2Doc&, const CVelmor2Doc& a) { EXPECT_EQ(ServiceNames(a)[0], "Neu 19.2\xA1\xC6"); }},
        {"fields",
         [](Table& t)
         {
             // Words and numbers are mixed on purpose: "radio" in lower case, "TRUE", "1" and "no"
             // must all be understood.
             Cell(t, 2, "type") = "radio";
             Cell(t, 2, "scrambled") = "1";
             Cell(t, 3, "scrambled") = "no";
             Cell(t, 2, "locked") = "TRUE";
             Cell(t, 2, "age_limit") = "18";
             Cell(t, 2, "video_pid") = "1234";
             // The highest value of the 16-bit field, to show that the range includes its end.
             Cell(t, 2, "service_id") = "65535";
         },
         [](const CVelmor2Doc& b, const CVelmor2Doc& a)
         {
             const ServiceEntry& s = a.db.services[1];
             EXPECT_EQ(GetBits(s.flags, SvcFlags::serviceType), kServiceTypeRadio);
             EXPECT_EQ(GetBits(s.flags, SvcFlags::scramble), kScrambled);
             EXPECT_EQ(GetBits(a.db.services[2].flags, SvcFlags::scramble), 1u);
             EXPECT_EQ(GetBits(s.flags, SvcFlags::locked), 1u);
             EXPECT_EQ(GetBits(s.flags, SvcFlags::ageLimit), 18u);
             EXPECT_EQ(s.videoPid, 1234);
             EXPECT_EQ(s.serviceId, 65535);
             // The type, the flags and the transponder share one word, so writing the first two
             // must leave the transponder's bits alone.
             EXPECT_EQ(s.flags & SvcFlags::transponderIndex.Mask(),
                       b.db.services[1].flags & SvcFlags::transponderIndex.Mask());
         }},
        {"the order by rows", [](Table& t) { std::swap(t[1], t[3]); },
         [](const CVelmor2Doc& b, const CVelmor2Doc& a)
         {
             // The position cells travel with their rows and keep their exported numbers, so here
             // the order of the rows decides. Services 0 and 2 trade places, and the list that
             // began 0, 1, 2 now begins 2, 1, 0.
             EXPECT_EQ(ServiceNames(a)[0], ServiceNames(b)[2]);
             EXPECT_EQ(ServiceNames(a)[2], ServiceNames(b)[0]);
             // The lists follow their services to the new places.
             EXPECT_EQ(Members(a, 0), (std::vector<int>{2, 1, 0, 3, 4, 5, 6, 7, 8, 13}));
         }},
        {"the order by renumbered positions",
         [](Table& t)
         {
             // The rows stay where they are and the numbers change. Sorted, the positions are 1
             // (row 4), 2, 3, 3.5 (row 1), 5 and so on, so services 3, 1, 2, 0 come first. A
             // fraction puts a row between two others without renumbering them.
             Cell(t, 1, "position") = "3.5";
             Cell(t, 4, "position") = "1";
         },
         [](const CVelmor2Doc& b, const CVelmor2Doc& a)
         {
             const auto before = ServiceNames(b);
             EXPECT_EQ(ServiceNames(a)[0], before[3]);
             EXPECT_EQ(ServiceNames(a)[1], before[1]);
             EXPECT_EQ(ServiceNames(a)[2], before[2]);
             EXPECT_EQ(ServiceNames(a)[3], before[0]);
         }},
        {"favourites joined, left and made",
         [](Table& t)
         {
             Cell(t, 1, "favourites") = "";                  // leaves News
             Cell(t, 3, "favourites") = "Favourites;Kinder"; // joins one, a new group
             // Named by a second row, "Kinder" is still created once. The demo has groups 0 to 4,
             // so the new one is number 5, holding services 2 and 5.
             Cell(t, 6, "favourites") = "Kinder";
         },
         [](const CVelmor2Doc& b, const CVelmor2Doc& a)
         {
             EXPECT_EQ(a.NumGroups(), b.NumGroups() + 1);
             EXPECT_EQ(NameBytes(a.db.groups[5].name), "Kinder");
             EXPECT_EQ(Members(a, 5), (std::vector<int>{2, 5}));
             // The cell lists all the favourite groups of its service, so emptying it took service
             // 0 out. A service that joins goes to the end: Favourites gets 2 after 13, not in
             // table order.
             EXPECT_EQ(Members(a, 4), (std::vector<int>{7, 8}));           // News
             EXPECT_EQ(Members(a, 3), (std::vector<int>{1, 3, 9, 13, 2})); // Favourites
         }},
    };
    for (const Edit& e : edits)
    {
        SCOPED_TRACE(e.what);
        // Two documents are loaded because the import changes the one it is applied to.
        auto before = Demo();
        auto doc = Demo();
        Table t = Split(ExportServicesCsv(*doc, ServiceList{-1}));
        e.change(t);
        // Planning reads the CSV against the document, and applying then carries out the plan; the
        // document must not be changed in between, since the plan refers to services by their
        // index.
        const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), ServiceList{-1});
        ASSERT_TRUE(plan.problems.empty())
            << plan.problems.front().line << ": " << plan.problems.front().reason;
        ApplyServicesCsv(*doc, plan, false);
        EXPECT_TRUE(doc->IsModified());
        e.expect(*before, *doc);
    }
}

// With a favourite group as the list, the order of the rows is the order of that group's members.
TEST(ServiceCsv, AFavouriteListIsReorderedInItsOwnPlaces)
{
    auto doc = Demo();
    const std::vector<int> before = Members(*doc, 4);
    ASSERT_GE(before.size(), 3u);
    Table t = Split(ExportServicesCsv(*doc, ServiceList{4}));
    // Starts after the header, which has to stay the first row.
    std::reverse(t.begin() + 1, t.end());
    ApplyServicesCsv(*doc, PlanServicesCsv(*doc, Join(t), ServiceList{4}), false);
    EXPECT_EQ(Members(*doc, 4), std::vector<int>(before.rbegin(), before.rend()));
}

TEST(ServiceCsv, MissingRowsDeleteOnlyWhenAsked)
{
    auto doc = Demo();
    Table t = Split(ExportServicesCsv(*doc, ServiceList{kRadioGroup}));
    // Row 0 is the header, so index 2 is the second service of the list, the same one that Members
    // gives at index 1 below.
    t.erase(t.begin() + 2); // the second radio service
    const int gone = Members(*doc, kRadioGroup)[1];
    const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), ServiceList{kRadioGroup});
    EXPECT_EQ(plan.missing, std::vector<int>{gone});
    const auto saved = SavedBytes(*doc);
    // Without leave to delete, a missing row changes nothing at all. That is also why the same
    // plan can be applied a second time: its indexes still fit the document.
    ApplyServicesCsv(*doc, plan, false);
    EXPECT_EQ(SavedBytes(*doc), saved);
    ApplyServicesCsv(*doc, plan, true);
    // In the radio list a deletion removes the service itself, so 14 services become 13. For a
    // favourite group it only ends the membership.
    EXPECT_EQ(doc->NumServices(), 13);
    const auto names = ServiceNames(*doc);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Jazz FM"), 0);
}

TEST(ServiceCsv, RowsAreFoundBySatelliteAndServiceIdWhenTheKeyIsUnknown)
{
    auto doc = Demo();
    Table t = Split(ExportServicesCsv(*doc, ServiceList{-1}));
    // Two ways to have no usable key: here the cell is empty, and in the next row the key matches
    // no service. Both rows still have their satellite and service ID, by which services 3 and 4
    // are found.
    Cell(t, 4, "key") = "";
    Cell(t, 4, "name") = "Sport Two";
    Cell(t, 5, "key") = "sv00000000";
    Cell(t, 5, "age_limit") = "6";
    const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), ServiceList{-1});
    ASSERT_TRUE(plan.problems.empty()) << plan.problems.front().reason;
    ApplyServicesCsv(*doc, plan, false);
    EXPECT_EQ(ServiceNames(*doc)[3], "Sport Two");
    EXPECT_EQ(GetBits(doc->db.services[4].flags, SvcFlags::ageLimit), 6u);
}

// A change that spoils one row, and the whole message expected for it, with the line number in
// front as the command prints it.
struct BadRow
{
    const char* what;
    std::function<void(Table&)> change;
    const char* problem;
};

// Each problem row is named with its line and reason, and with one the import changes nothing;
// --skip-bad-rows takes the other rows.
TEST(ServiceCsv, EveryProblemRowIsNamedAndTheImportIsAllOrNothing)
{
    const std::vector<BadRow> cases = {
        {"unknown key",
         [](Table& t)
         {
             Cell(t, 1, "key") = "svdeadbeef";
             // The service ID has to be wrong as well, because the row would otherwise be found by
             // satellite and service ID despite its unknown key.
             Cell(t, 1, "service_id") = "9999";
         },
         "line 2: unknown key \"svdeadbeef\", and no service has satellite \"Astra 19.2°E\" and service ID "
         "9999"},
        {"age limit", [](Table& t) { Cell(t, 1, "age_limit") = "25"; },
         "line 2: age_limit \"25\" is not a number from 0 to 20"},
        {"a PID", [](Table& t) { Cell(t, 1, "video_pid") = "70000"; },
         "line 2: video_pid \"70000\" is not a number from 0 to 65535"},
        {"not a number", [](Table& t) { Cell(t, 1, "pmt_pid") = "0x64"; },
         "line 2: pmt_pid \"0x64\" is not a number from 0 to 65535"},
        {"a name too long", [](Table& t) { Cell(t, 1, "name") = "ABCDEFGHIJKLMNOPQ"; },
         "line 2: name \"ABCDEFGHIJKLMNOPQ\" is 17 bytes long, more than the 16 a service name holds"},
        {"an empty name", [](Table& t) { Cell(t, 1, "name") = ""; },
         "line 2: name is empty: a service needs a name"},
        {"a name too long to repeat", [](Table& t) { Cell(t, 1, "name") = std::string(10 << 20, 'N'); },
         "line 2: name \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...\" (10485760 bytes) is 10485760 bytes "
         "long, more "
         "than the 16 a service name holds"},
        {"a character", [](Table& t) { Cell(t, 1, "name") = "Ωmega"; },
         "line 2: name \"Ωmega\" holds a character the receiver cannot store (Ω)"},
        {"a flag", [](Table& t) { Cell(t, 1, "scrambled") = "maybe"; },
         "line 2: scrambled \"maybe\" is not 1 or 0"},
        {"a type", [](Table& t) { Cell(t, 1, "type") = "HD"; },
         "line 2: type \"HD\" is not TV, RADIO or UNKNOWN"},
        {"the transponder", [](Table& t) { Cell(t, 1, "frequency") = "11111"; },
         "line 2: frequency \"11111\" is not the service's (\"11494\"): the transponder's columns cannot be "
         "changed by an import"},
        {"a position", [](Table& t) { Cell(t, 1, "position") = "first"; },
         "line 2: position \"first\" is not a number"},
        {"a group name", [](Table& t) { Cell(t, 1, "favourites") = "ABCDEFGHIJK"; },
         "line 2: favourite group \"ABCDEFGHIJK\" is 11 bytes long, more than the 10 a group name holds"},
        {"a service twice", [](Table& t) { t.push_back(t[1]); }, "line 16: names the same service as line 2"},
        {"a field too many", [](Table& t) { t[1].push_back("x"); }, "line 2: holds 20 fields, the header 19"},
    };
    for (const BadRow& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = Demo();
        const auto saved = SavedBytes(*doc);
        Table t = Split(ExportServicesCsv(*doc, ServiceList{-1}));
        c.change(t);
        // A valid change in another row, service 2, which shows later that the bad row does not
        // take the good ones with it.
        Cell(t, 3, "name") = "Changed";
        const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), ServiceList{-1});
        ASSERT_EQ(plan.problems.size(), 1u);
        EXPECT_EQ("line " + std::to_string(plan.problems[0].line) + ": " + plan.problems[0].reason,
                  c.problem);
        // The file as a whole was understood; a problem in a row is kept apart from a header or
        // quoting error, which makes the file unusable.
        EXPECT_FALSE(plan.fileUnusable);
        EXPECT_EQ(SavedBytes(*doc), saved) << "planning changes nothing";
        // Skipping the bad row takes the others.
        ApplyServicesCsv(*doc, plan, false);
        // ApplyServicesCsv takes the good rows even from a plan with problems. A caller that wants
        // all or nothing must look at plan.problems before applying, as the command does without
        // --skip-bad-rows.
        EXPECT_EQ(ServiceNames(*doc)[2], "Changed");
    }
}

// The same table with different line ends, separators and encodings. Each form must be recognised
// from the text alone, since no option says which one it is.
TEST(ServiceCsv, OddFilesAreReadAsSpreadsheetsWriteThem)
{
    auto doc = Demo();
    StoreName(doc->db.services[0].name, "two\nlines");
    const std::string csv = ExportServicesCsv(*doc, ServiceList{-1});
    struct Variant
    {
        const char* what;
        std::string text;
        std::size_t badLine; // where the age limit 99 of the last row is reported
    };
    // Removing each '\r' leaves rows that end in '\n', the same character as the break inside the
    // quoted name, so the quotes alone tell the two apart.
    std::string lf = csv;
    std::erase(lf, '\r');
    std::string semicolons = csv;
    // A spreadsheet set up for decimal commas: the same table with ';' between the cells.
    for (char& c : semicolons)
        c = c == ',' ? ';' : c == ';' ? ',' : c;
    const std::vector<Variant> variants = {
        {"CRLF with a byte-order mark", csv, 15},
        {"LF without one", lf.substr(3), 15},
        {"CR alone",
         [&]
         {
             // The break inside the quoted name turns into '\r' too and must still not end the
             // row.
             std::string s = lf;
             std::replace(s.begin(), s.end(), '\n', '\r');
             return s;
         }(),
         15},
        {"semicolons", semicolons, 15},
    };
    for (const Variant& v : variants)
    {
        SCOPED_TRACE(v.what);
        // No change at all, then one bad row at the end: the multi-line name moves it one line down.
        EXPECT_TRUE(PlanServicesCsv(*doc, v.text, ServiceList{-1}).problems.empty());
        // The edit below looks for text with commas between the cells, which this variant no
        // longer has.
        if (std::string_view(v.what) == "semicolons")
            continue;
        std::string bad = v.text;
        const auto last = bad.rfind(",0,0,0,\"\",\"sv");
        ASSERT_NE(last, std::string::npos);
        // Replaces the six characters ",0,0,0", which end in the age limit, by the same with 99, a
        // value above the limit of 20.
        bad.replace(last, 6, ",0,0,99");
        const CsvImportPlan plan = PlanServicesCsv(*doc, bad, ServiceList{-1});
        ASSERT_EQ(plan.problems.size(), 1u);
        EXPECT_EQ(plan.problems[0].line, v.badLine) << plan.problems[0].reason;
    }
    // Windows-1252, as a spreadsheet saving "CSV" in the Windows code page writes it.
    auto plain = Demo();
    const Table rows = Split(ExportServicesCsv(*plain, ServiceList{-1}));
    // Just the header and the row of service 1, written without a byte-order mark. The 13 services
    // left out stay, because the plan is applied without deletion.
    std::string one = Join({rows[0], rows[2]});
    const auto name = one.find("Velmor One");
    ASSERT_NE(name, std::string::npos);
    // In Windows-1252, \xE9 is é and \xB0 is the degree sign. Neither is valid UTF-8 where it
    // stands, which is what lets the reader notice the code page.
    one.replace(name, 10, "Caf\xE9 19\xB0");
    // Drops the first byte of each UTF-8 degree sign, so that the whole text is in one encoding;
    // the satellite's name must still match the service's.
    for (auto at = one.find("\xC2\xB0"); at != std::string::npos; at = one.find("\xC2\xB0"))
        one.erase(at, 1); // the satellite's degree sign in the same code page
    const CsvImportPlan plan = PlanServicesCsv(*plain, one, ServiceList{-1});
    ASSERT_TRUE(plan.problems.empty()) << plan.problems.front().reason;
    ApplyServicesCsv(*plain, plan, false);
    // The é keeps its byte in the database, while the degree sign is stored as the two bytes
    // \xA1\xC6.
    EXPECT_EQ(NameBytes(plain->db.services[1].name), "Caf\xE9 19\xA1\xC6");
}

// Errors in the header or the quoting leave no rows to trust, so one problem is reported for the
// whole file and no row is offered for skipping.
TEST(ServiceCsv, AFileThatCannotBeReadChangesNothing)
{
    auto doc = Demo();
    const std::string csv = ExportServicesCsv(*doc, ServiceList{-1});
    const Table t = Split(csv);
    const struct
    {
        std::string text;
        const char* problem;
    } cases[] = {
        {"", "line 1: the file holds no header row"},
        {"position,name,colour,key\r\n",
         "line 1: unknown column \"colour\" (the columns are those export-csv writes)"},
        {"name,key,key\r\n", "line 1: column \"key\" is given twice"},
        {"position,name\r\n1,x\r\n",
         "line 1: a \"key\" column, or \"satellite\" and \"service_id\", is needed to find "
         "the services"},
        {Join({t[0], t[1]}) + "2,ab\"c,x\r\n", "line 3: a quote in the wrong place (a field with quotes or "
                                               "line breaks must be quoted whole, its quotes "
                                               "doubled)"},
        {Join({t[0], t[1]}) + "2,\"open\r\n\r\n",
         "line 3: a quoted field is not closed before the end of the file"},
    };
    for (const auto& c : cases)
    {
        const CsvImportPlan plan = PlanServicesCsv(*doc, c.text, ServiceList{-1});
        // This flag is what separates these cases from a bad row, which can be skipped.
        EXPECT_TRUE(plan.fileUnusable) << c.problem;
        ASSERT_EQ(plan.problems.size(), 1u) << c.problem;
        EXPECT_EQ("line " + std::to_string(plan.problems[0].line) + ": " + plan.problems[0].reason,
                  c.problem);
    }
}

// One export, an optional change to the file, the options of the import, and either the list that
// is taken or the refusal.
struct ListPair
{
    const char* what;
    ServiceList exported;
    std::function<void(Table&)> change; // how the file was changed since, if at all
    CsvImportOptions options;
    std::optional<ServiceList> taken; // the list the rows change; nullopt: the file is refused
    // Compared only when taken is nullopt; the cases that are accepted leave it null.
    const char* refusal;
};

// A file remembers the list it holds: an import takes that list unless told another, and
// refuses another unless asked. Taken with the file's own list, an unchanged file changes nothing.
TEST(ServiceCsv, AFileTakesTheListItHolds)
{
    const ServiceList all{-1};
    const ServiceList tv{kTvGroup};
    const ServiceList radio{kRadioGroup};
    const ServiceList news{4};
    // Works because list is the last column. The header loses its cell too, so the column is
    // absent and not merely empty, and the two are treated differently.
    const auto dropListColumn = [](Table& t)
    {
        for (auto& row : t)
            row.pop_back();
    };
    // The returned function keeps the bare pointer, so the text must outlive the cases; string
    // literals do.
    const auto setList = [](const char* to, std::size_t row)
    { return [to, row](Table& t) { Cell(t, row, "list") = to; }; };
    // Starts at row 1 to keep the header: the column is there, but no row says which list the file
    // holds.
    const auto emptyList = [](Table& t)
    {
        for (std::size_t r = 1; r < t.size(); ++r)
            Cell(t, r, "list") = "";
    };
    // A file without the column is taken as every service, even if it was exported from the radio
    // list. With an empty column the import refuses to guess until a list is named. A named list
    // that differs from the file's needs otherList.
    const std::vector<ListPair> cases = {
        {"TV as it holds", tv, {}, {}, tv, nullptr},
        {"radio as it holds", radio, {}, {}, radio, nullptr},
        {"a group as it holds", news, {}, {}, news, nullptr},
        {"every service as it holds", all, {}, {}, all, nullptr},
        {"TV named again", tv, {}, {.list = tv, .otherList = false}, tv, nullptr},
        {"TV as every service",
         tv,
         {},
         {.list = all, .otherList = false},
         std::nullopt,
         "line 2: the file holds the list tv (its list column), not all"},
        {"a group as TV",
         news,
         {},
         {.list = tv, .otherList = false},
         std::nullopt,
         "line 2: the file holds the list group:4 (its list column), not tv"},
        {"TV as every service, asked", tv, {}, {.list = all, .otherList = true}, all, nullptr},
        {"a file from before the list column", radio, dropListColumn, {}, all, nullptr},
        {"the list column emptied",
         tv,
         emptyList,
         {},
         std::nullopt,
         "line 1: no row names the list the file holds (its list column is empty): name the list to import "
         "it "
         "into"},
        {"the list column emptied, a list named",
         tv,
         emptyList,
         {.list = tv, .otherList = false},
         tv,
         nullptr},
        {"two lists",
         tv,
         setList("radio", 3),
         {},
         std::nullopt,
         "line 4: list \"radio\" is not line 2's \"tv\": a file holds one list"},
        {"no list",
         tv,
         setList("films", 2),
         {},
         std::nullopt,
         "line 3: list \"films\" is not all, tv, radio or group:N"},
        {"a group the database lacks",
         tv,
         [](Table& t)
         {
             for (std::size_t r = 1; r < t.size(); ++r)
                 Cell(t, r, "list") = "group:29";
         },
         {},
         std::nullopt,
         "line 2: the file holds the list group:29, but the database has 5 groups, so no group 29"},
    };
    for (const ListPair& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = Demo();
        const auto saved = SavedBytes(*doc);
        Table t = Split(ExportServicesCsv(*doc, c.exported));
        // Most cases leave the change empty, and calling an empty std::function throws.
        if (c.change)
            c.change(t);
        const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), c.options);
        if (!c.taken)
        {
            ASSERT_EQ(plan.problems.size(), 1u);
            EXPECT_TRUE(plan.fileUnusable);
            EXPECT_EQ("line " + std::to_string(plan.problems[0].line) + ": " + plan.problems[0].reason,
                      c.refusal);
            // The mismatch flag is expected only when a list was named and the file holds another.
            // Two lists in one file, or a group the database lacks, are refused without it,
            // because no list was named there.
            EXPECT_EQ(plan.listMismatch,
                      c.options.list.has_value() && c.refusal != nullptr &&
                          std::string_view(c.refusal).find("(its list column)") != std::string_view::npos);
            continue;
        }
        ASSERT_TRUE(plan.problems.empty())
            << plan.problems.front().line << ": " << plan.problems.front().reason;
        EXPECT_EQ(plan.list, *c.taken);
        // Left out are exports of one list taken as every service, where the list's order may
        // differ from the table's and become a real change.
        if (*c.taken == c.exported || c.exported == all)
        {
            // The service table keeps its order: the file's order is the list's own.
            const CsvApplied applied = ApplyServicesCsv(*doc, plan, false);
            EXPECT_EQ(applied.moved, 0u);
            EXPECT_EQ(SavedBytes(*doc), saved);
        }
    }
}

// Taken as every service, the TV list's order is a new order of the service table: the import
// counts every service it moves, so that the change is never a silent one.
TEST(ServiceCsv, AnImportCountsTheServicesItMoves)
{
    auto doc = Demo();
    doc->MoveInGroup(kTvGroup, 0, -1); // the TV list no longer in table order
    const std::string csv = ExportServicesCsv(*doc, ServiceList{kTvGroup});
    // The file says it holds the TV list, so otherList is needed to have its rows taken as the
    // whole service table.
    const CsvImportPlan plan = PlanServicesCsv(*doc, csv, {.list = ServiceList{-1}, .otherList = true});
    ASSERT_TRUE(plan.problems.empty()) << plan.problems.front().reason;
    const CsvApplied applied = ApplyServicesCsv(*doc, plan, false);
    EXPECT_GT(applied.moved, 0u);
    // The summary must give the same count that the import returned, so the expected text is built
    // from applied.moved.
    EXPECT_NE(CsvImportSummary(plan, applied, false).find(std::to_string(applied.moved) + " moved"),
              std::string::npos);
}

TEST(ServiceCsv, DeletingWhatAGroupListLeavesOutTakesItOutOfThatGroupOnly)
{
    auto doc = Demo();
    const std::vector<int> before = Members(*doc, 4);
    ASSERT_EQ(before.size(), 3u);
    Table t = Split(ExportServicesCsv(*doc, ServiceList{4}));
    // Removes the second member's row, index 2 after the header, which is before[1].
    t.erase(t.begin() + 2);
    // No list is named, so the file's own list column says that it is group 4.
    const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), CsvImportOptions{});
    EXPECT_EQ(plan.missing, std::vector<int>{before[1]});
    const auto tv = Members(*doc, kTvGroup);
    const CsvApplied applied = ApplyServicesCsv(*doc, plan, true);
    // The two counters tell the effects apart: removed counts a service that left the group,
    // deleted one that left the database. All 14 services stay, and the TV list is compared with a
    // copy taken before the import.
    EXPECT_EQ(applied.removed, 1u);
    EXPECT_EQ(applied.deleted, 0u);
    EXPECT_EQ(doc->NumServices(), 14);
    EXPECT_EQ(Members(*doc, 4), (std::vector<int>{before[0], before[2]}));
    EXPECT_EQ(Members(*doc, kTvGroup), tv);
}

// A change to an otherwise valid new row, with the message it must bring; an empty change leaves
// the row valid.
struct NewRow
{
    const char* what;
    std::function<void(std::vector<std::string>&)> change; // of the new row
    const char* problem;                                   // nullptr: the row adds its service
};

// A row without a key that names no service but a transponder adds a service there, as the
// Program Info dialog adds one, at the place the row takes in the list.
TEST(ServiceCsv, ARowWithoutAKeyAddsAServiceOnTheTransponderItNames)
{
    // Both arguments are captured by copy, since the function runs long after set has returned.
    const auto set = [](const char* column, std::string value)
    {
        return [column, value](std::vector<std::string>& row)
        { row[static_cast<std::size_t>(Column(column))] = value; };
    };
    const std::vector<NewRow> cases = {
        {"a new TV service", {}, nullptr},
        {"no such transponder", set("frequency", "11111"),
         "line 4: no key, and no service has satellite \"Astra 19.2°E\" and service ID 77, nor is there a "
         "transponder \"Astra 19.2°E\" 11111 Hor to add it to"},
        {"a radio service into the TV list", set("type", "RADIO"),
         "line 4: a new radio service goes to the radio list, not to the list tv that the import changes"},
        {"no name", set("name", ""), "line 4: name is empty: a service needs a name"},
        {"another symbol rate", set("symbol_rate", "27500"),
         "line 4: symbol_rate \"27500\" is not the transponder's (22000)"},
        {"a PID past its field", set("video_pid", "70000"),
         "line 4: video_pid \"70000\" is not a number from 0 to 65535"},
    };
    for (const NewRow& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = Demo();
        Table t = Split(ExportServicesCsv(*doc, ServiceList{kTvGroup}));
        // As wide as the header, with all cells empty. Those not filled below, among them type,
        // key and list, stay empty: no key marks the row as new, and the empty type becomes TV
        // because the list is the TV list.
        std::vector<std::string> row(t[0].size());
        // Satellite, frequency and polarisation pick the transponder; the symbol rate is then
        // checked against it. These are the values of service 0's transponder, which the check of
        // the transponder index relies on.
        for (const auto& [column, value] :
             std::vector<std::pair<const char*, std::string>>{{"position", ""},
                                                              {"name", "New One"},
                                                              {"satellite", "Astra 19.2°E"},
                                                              {"frequency", "11494"},
                                                              {"polarisation", "Hor"},
                                                              {"symbol_rate", "22000"},
                                                              {"service_id", "77"},
                                                              {"video_pid", "1001"},
                                                              {"audio_pid", "1002"},
                                                              {"favourites", "News"}})
            row[static_cast<std::size_t>(Column(column))] = value;
        if (c.change)
            c.change(row);
        t.insert(t.begin() + 3, row); // line 4, between the second and the third service
        const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), CsvImportOptions{});
        if (c.problem != nullptr)
        {
            ASSERT_EQ(plan.problems.size(), 1u);
            EXPECT_EQ("line " + std::to_string(plan.problems[0].line) + ": " + plan.problems[0].reason,
                      c.problem);
            // A refused row is done here: its plan is not applied.
            continue;
        }
        ASSERT_TRUE(plan.problems.empty())
            << plan.problems.front().line << ": " << plan.problems.front().reason;
        // The description is made before the import, because the plan refers to the document as it
        // was when planned.
        EXPECT_EQ(DescribeServicesCsv(*doc, plan),
                  std::vector<std::string>{"line 4: added \"New One\" on Astra 19.2°E 11494 H, SID 77"});
        const auto tv = Members(*doc, kTvGroup);
        const CsvApplied applied = ApplyServicesCsv(*doc, plan, false);
        EXPECT_EQ(applied.added, 1u);
        // The new service goes to the end of the table, so it is number 14 and no existing index
        // changes. Its place in the TV list is set separately.
        ASSERT_EQ(doc->NumServices(), 15);
        const ServiceEntry& svc = doc->db.services[14];
        EXPECT_EQ(NameBytes(svc.name), "New One");
        EXPECT_EQ(svc.serviceId, 77);
        EXPECT_EQ(svc.videoPid, 1001);
        EXPECT_EQ(svc.audioPids[0], 1002);
        EXPECT_EQ(GetBits(svc.flags, SvcFlags::serviceType), kServiceTypeTv);
        EXPECT_EQ(GetBits(svc.flags, SvcFlags::transponderIndex),
                  GetBits(doc->db.services[0].flags, SvcFlags::transponderIndex));
        std::vector<int> expected = tv;
        // Index 2 of the list is index 3 of the CSV, which has the header in front.
        expected.insert(expected.begin() + 2, 14);
        EXPECT_EQ(Members(*doc, kTvGroup), expected);
        EXPECT_EQ(Members(*doc, kAllServicesGroup).back(), 14);
        EXPECT_EQ(Members(*doc, 4).back(), 14); // News, as its favourites cell says
    }
}

// A spreadsheet that read a name as a number or a date gives another name: it is taken, and told.
TEST(ServiceCsv, ANameASpreadsheetChangedIsTold)
{
    auto doc = Demo();
    StoreName(doc->db.services[0].name, "0123");
    StoreName(doc->db.services[1].name, "1/2");
    Table t = Split(ExportServicesCsv(*doc, ServiceList{-1}));
    // Three renames follow. The first lost its leading zeros and the second turned into a date, so
    // both bring a warning; the third is an ordinary rename and brings none.
    Cell(t, 1, "name") = "123";
    Cell(t, 2, "name") = "01/02/26";
    Cell(t, 3, "name") = "Renamed";
    const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), CsvImportOptions{});
    // A warning is not a problem: the new names are taken, and the description below lists all
    // three of them.
    ASSERT_TRUE(plan.problems.empty()) << plan.problems.front().reason;
    ASSERT_EQ(plan.warnings.size(), 2u);
    EXPECT_EQ(plan.warnings[0].line, 2u);
    EXPECT_EQ(plan.warnings[0].reason,
              "name \"0123\" -> \"123\": \"0123\" lost its leading zeros, as a spreadsheet that reads the "
              "cell as a "
              "number or a date changes it; was the CSV opened with its quoted fields as text?");
    EXPECT_EQ(plan.warnings[1].line, 3u);
    EXPECT_EQ(
        DescribeServicesCsv(*doc, plan),
        (std::vector<std::string>{"line 2: name \"0123\" -> \"123\"", "line 3: name \"1/2\" -> \"01/02/26\"",
                                  "line 4: name \"Cinema Plus\" -> \"Renamed\""}));
}

// More new groups than the model has room for: the refusal says how many the file asks for.
TEST(ServiceCsv, NewGroupsPastTheModelsRoomAreCounted)
{
    auto doc = Demo();
    Table t = Split(ExportServicesCsv(*doc, ServiceList{-1}));
    int n = 0;
    for (std::size_t r = 1; r < t.size(); ++r)
    {
        std::string cell;
        // Four names to a cell, joined by ';', use up 40 names in the first ten rows. The last
        // four rows get an empty cell.
        for (int k = 0; k < 4 && n < 40; ++k)
            cell += (cell.empty() ? "G" : ";G") + std::to_string(n++);
        Cell(t, r, "favourites") = cell;
    }
    ASSERT_EQ(n, 40);
    const CsvImportPlan plan = PlanServicesCsv(*doc, Join(t), CsvImportOptions{});
    ASSERT_FALSE(plan.problems.empty());
    // The database has 5 groups and the model room for 30, so G0 to G24 fit and G25 is the first
    // that does not. The message counts all 40 names, not just those up to the failure.
    EXPECT_EQ(plan.problems.front().reason,
              "favourite group \"G25\" cannot be created: the file asks for 40 new "
              "groups, and the database holds 5 of the 30 the model has room for");
}

// Runs the command through its outcomes in turn: unchanged, refused, bad rows skipped, and rows
// deleted. The steps share the table t and the path out.ird, so their order matters.
TEST(CliCsv, ImportWritesOutOnlyWhenEveryRowIsGood)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    ToolResult r = RunTool("velmor2-cli", {"export-csv", demo, dir.File("tv.csv"), "--list", "tv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = RunTool("velmor2-cli",
                {"import-csv", demo, dir.File("tv.csv"), dir.File("same.ird"), "--list", "tv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(dir.File("same.ird")), ReadBytes(demo));
    EXPECT_EQ(r.out,
              "10 rows read, 10 applied, 0 skipped; 0 services of the list not in the CSV, kept; 0 services "
              "changed, 0 moved, 0 added, 0 favourite groups created\n");

    const std::vector<std::uint8_t> bytes = ReadBytes(dir.File("tv.csv"));
    Table t = Split(std::string(bytes.begin(), bytes.end()));
    Cell(t, 2, "age_limit") = "30";
    Cell(t, 4, "name") = "Renamed";
    t.erase(t.begin() + 5);
    // Captures the table by reference, so the second call writes good.csv with the edit made since
    // the first.
    const auto write = [&](const char* name)
    {
        const std::string s = Join(t);
        WriteBytes(dir.File(name), std::vector<std::uint8_t>(s.begin(), s.end()));
    };
    write("bad.csv");
    r = RunTool("velmor2-cli",
                {"import-csv", demo, dir.File("bad.csv"), dir.File("out.ird"), "--list", "tv"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("bad.csv: line 3: age_limit \"30\" is not a number from 0 to 20"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("nothing was imported"), std::string::npos);
    // Checked after each refused run, before the first successful one creates the file under this
    // same name.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));

    // A skipped row protects no service, so --delete-missing would delete the service it meant.
    r = RunTool("velmor2-cli", {"import-csv", demo, dir.File("bad.csv"), dir.File("out.ird"),
                                "--skip-bad-rows", "--delete-missing"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("bad.csv: --delete-missing is refused while rows are skipped (line 3)"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));

    // Each change is told, and each service the file leaves out.
    r = RunTool("velmor2-cli",
                {"import-csv", demo, dir.File("bad.csv"), dir.File("out.ird"), "--skip-bad-rows"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The TV list has 10 services. One row was taken out, which leaves 9 read; one of these is
    // skipped, which leaves 8 applied, and a single one of them changes a service.
    EXPECT_EQ(r.out,
              "line 5: name \"Sport Live\" -> \"Renamed\"\n"
              "not in the CSV: \"Kids Zone\" (Astra 19.2\u00B0E 12188 H, SID 17), kept\n"
              "9 rows read, 8 applied, 1 skipped; 1 service of the list not in the CSV, kept; 1 service "
              "changed, 0 moved, 0 added, 0 favourite groups created\n");
    // With a valid age limit no row is skipped any more, so --delete-missing is allowed.
    Cell(t, 2, "age_limit") = "0";
    write("good.csv");
    r = RunTool("velmor2-cli",
                {"import-csv", demo, dir.File("good.csv"), dir.File("out.ird"), "--delete-missing"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("not in the CSV: \"Kids Zone\" (Astra 19.2\u00B0E 12188 H, SID 17), deleted\n"),
              std::string::npos)
        << r.out;
    CVelmor2Doc out;
    ASSERT_TRUE(LoadDocumentFile(out, dir.File("out.ird")).ok);
    // The demo's 14 services less "Kids Zone". The file was there from the run before, so this
    // also shows that it was written anew.
    EXPECT_EQ(out.NumServices(), 13);

    // Arguments and inputs that cannot be used.
    EXPECT_EQ(RunTool("velmor2-cli", {"export-csv", demo, dir.File("x.csv"), "--list", "films"}).exitCode, 2);
    r = RunTool("velmor2-cli", {"export-csv", demo, dir.File("x.csv"), "--list", "group:12"});
    EXPECT_EQ(r.exitCode, 2);
    // Groups are numbered from 0, so 5 groups end at group:4.
    EXPECT_NE(r.err.find("--list group:12: the database has 5 groups, so no group 12"), std::string::npos)
        << r.err;
    // Nobody writes to the FIFO, so a program that simply opened it to read would wait for ever.
    // The time limit turns such a wait into a failure.
    ASSERT_EQ(::mkfifo(dir.File("fifo.csv").c_str(), 0600), 0);
    r = RunTool("velmor2-cli", {"import-csv", demo, dir.File("fifo.csv"), dir.File("x.ird")},
                {.timeoutSeconds = 10, .stdoutTo = {}});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("is not a regular file (it is a FIFO)"), std::string::npos) << r.err;
    // Neither of the two refused exports may leave a file behind, nor may the import from the
    // FIFO.
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.csv")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.ird")));
}

// The TV list of a rescan is in another order than its service table. Taken back with no list
// named, the file is the TV list again, and nothing moves; named as every service, the file is
// refused, and forced, every move is counted.
TEST(CliCsv, AnImportTakesTheListTheFileHolds)
{
    TempDir dir;
    const std::string rescan = SourcePath("samples/demo-rescan.ird");
    ASSERT_EQ(RunTool("velmor2-cli", {"export-csv", rescan, dir.File("tv.csv"), "--list", "tv"}).exitCode, 0);
    // No --list is given, so the list column decides and the TV list gets its own order back.
    ToolResult r = RunTool("velmor2-cli", {"import-csv", rescan, dir.File("tv.csv"), dir.File("same.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(dir.File("same.ird")), ReadBytes(rescan));
    r = RunTool("velmor2-cli",
                {"import-csv", rescan, dir.File("tv.csv"), dir.File("all.ird"), "--list", "all"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("tv.csv: line 2: the file holds the list tv (its list column), not all\n"),
              std::string::npos)
        << r.err;
    // After the refusal, the message names the option that imports the file all the same; the last
    // run below uses it.
    EXPECT_NE(r.err.find("tv.csv: --force-list imports it into the list all all the same\n"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("all.ird")));
    r = RunTool("velmor2-cli", {"import-csv", rescan, dir.File("tv.csv"), dir.File("all.ird"), "--list",
                                "all", "--force-list"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The space in front matters: without it, a count such as "10 moved" would also match.
    EXPECT_EQ(r.out.find(" 0 moved"), std::string::npos) << r.out;
    EXPECT_NE(ReadBytes(dir.File("all.ird")), ReadBytes(rescan));
}

// What is no list of services is refused in words: a list the database lacks, a file of gigabytes.
TEST(CliCsv, WhatCannotBeAListIsRefusedInWords)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    ASSERT_EQ(RunTool("velmor2-cli", {"export-csv", demo, dir.File("tv.csv"), "--list", "tv"}).exitCode, 0);
    // The file holds the TV list and is sound; it is the list named on the command line that the
    // database lacks, so the message names the database and the option. The whole error text is
    // compared, which rules out any further output.
    ToolResult r = RunTool(
        "velmor2-cli", {"import-csv", demo, dir.File("tv.csv"), dir.File("out.ird"), "--list", "group:29"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err,
              "velmor2-cli: " + demo + ": --list group:29: the database has 5 groups, so no group 29\n");
    // A sparse file: gigabytes that take no room.
    for (const char* name : {"huge.csv", "huge.json"})
    {
        // Creates an empty file, because resize_file can only change the size of one that exists.
        std::FILE* f = std::fopen(dir.File(name).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        // 3 << 30 is 3221225472, too large for a 32-bit int, hence the ULL. The files count as 3
        // GB but their contents are never written.
        std::filesystem::resize_file(dir.File(name), 3ULL << 30);
    }
    r = RunTool("velmor2-cli", {"import-csv", demo, dir.File("huge.csv"), dir.File("out.ird")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(
        r.err.find("huge.csv: the file is 3221225472 bytes, more than the 64 MB a service list's CSV can be"),
        std::string::npos)
        << r.err;
    // The build command applies the same 64 MB limit to a database's JSON, with its own wording.
    r = RunTool("velmor2-cli", {"build", dir.File("huge.json"), dir.File("out.ird")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(
        r.err.find("huge.json: the file is 3221225472 bytes, more than the 64 MB a database's JSON can be"),
        std::string::npos)
        << r.err;
    // All three refused runs name this output file, so one check at the end covers them.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));
}

} // namespace
} // namespace velmor2::test
