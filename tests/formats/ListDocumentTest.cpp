// The printed table of a list (the rows, the titles, which lists) and its web page, as the
// editor's Print, PDF and HTML commands and velmor2-cli export-html and export-pdf share them.
#include "database/formats/ListDocument.h"
#include "database/formats/ListHtml.h"
#include "tests/formats/ListFixture.h"
#include "tests/support/Fifo.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace velmor2::test
{
namespace
{

using Rows = std::vector<ListRow>;

// The mark shown in the scrambled and locked columns; a service without the property has an empty
// cell there.
constexpr const char* kTick = "\u2713";

// The file name and date are fixed, so the expected titles depend on neither the machine nor the
// day.
ListDocument Listed(const CVelmor2Doc& doc, std::vector<ServiceList> lists)
{
    return MakeListDocument(doc, lists, "lists.ird", "2026-01-02");
}

// The cells of a row are place, name, satellite, frequency with polarisation, symbol rate, service
// id, scrambled, locked and age limit. An age limit of 0 is shown as an empty cell. The expected
// rows follow from the values ListDatabase stores, so the two must change together.
TEST(ListDocument, RowsShowEachServiceOfTheListInItsOrder)
{
    const auto doc = ListDatabase();
    const struct
    {
        // A group's number, or -1 for the service table itself in its own order. kAllServicesGroup
        // is an ordinary stored group in spite of its name: its members run 4, 3, 2, 1, 0, so its
        // rows come in the reverse order of the -1 list.
        ServiceList list;
        const char* title;
        Rows rows;
    } cases[] = {
        // The member at place 3 names no service: it is left out, the others keep their places.
        // Only scramble value 2 is scrambled; polarisation 2 lists as H; a transponder not in use
        // leaves its columns empty, a satellite not in use its own.
        {{kTvGroup},
         "TV list",
         {{"1", "News 24", "Astra 19.2°E", "11494 H", "22000", "28", kTick, kTick, "18"},
          {"2", "°Sat été", "Astra 19.2°E", "12188 H", "27500", "7", "", "", "12"},
          {"4", "Lost", "", "", "", "300", "", kTick, ""}}},
        {{kRadioGroup},
         "Radio list",
         {{"1", "<i>&\"'\x01\u0085", "Café Sat", "10994 V", "27500", "41", "", "", ""}}},
        {{-1},
         "All services",
         {{"1", "News 24", "Astra 19.2°E", "11494 H", "22000", "28", kTick, kTick, "18"},
          {"2", "<i>&\"'\x01\u0085", "Café Sat", "10994 V", "27500", "41", "", "", ""},
          {"3", "°Sat été", "Astra 19.2°E", "12188 H", "27500", "7", "", "", "12"},
          {"4", "Lost", "", "", "", "300", "", kTick, ""},
          {"5", "Far", "", "11000 V", "5000", "65535", "", "", ""}}},
        {{kAllServicesGroup},
         "Group 2 \"All\"",
         {{"1", "Far", "", "11000 V", "5000", "65535", "", "", ""},
          {"2", "Lost", "", "", "", "300", "", kTick, ""},
          {"3", "°Sat été", "Astra 19.2°E", "12188 H", "27500", "7", "", "", "12"},
          {"4", "<i>&\"'\x01\u0085", "Café Sat", "10994 V", "27500", "41", "", "", ""},
          {"5", "News 24", "Astra 19.2°E", "11494 H", "22000", "28", kTick, kTick, "18"}}},
        {{3}, "Group 3 \"Kids\"", {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.title);
        const ListDocument listed = Listed(*doc, {c.list});
        // A wrong count ends the test here, because the checks below read the first element.
        ASSERT_EQ(listed.lists.size(), 1U);
        EXPECT_EQ(listed.lists[0].title, c.title);
        EXPECT_EQ(listed.lists[0].rows, c.rows);
        // A document made of one list takes that list's title as its own; one made of several is
        // titled "Every list".
        EXPECT_EQ(listed.Title(), c.title);
        if (c.rows.empty())
        {
            EXPECT_EQ(listed.lists[0].emptyText, "This list holds no services.");
        }
    }
}

TEST(ListDocument, TitleBlockNamesTheFileTheModelAndTheDate)
{
    const auto doc = ListDatabase();
    const ListDocument listed = Listed(*doc, AllServiceLists(*doc));
    EXPECT_EQ(listed.model, "0x00300005 (x05 family)");
    EXPECT_EQ(listed.Title(), "Every list");
    EXPECT_EQ(listed.Subtitle(), "lists.ird · receiver 0x00300005 (x05 family) · printed 2026-01-02");
}

// The number -1 stands for the list of all services. It comes behind groups 0 and 1, the TV and
// radio lists, and before group 2 and up, so three groups give 0, 1, -1, 2.
TEST(ListDocument, EveryListComesTvRadioAllServicesThenTheOtherGroups)
{
    const struct
    {
        int groups;
        // Lists of groups that do not exist are left out: with one group there is no radio list,
        // and with none only -1 remains.
        std::vector<int> lists;
    } cases[] = {
        {0, {-1}}, {1, {0, -1}}, {2, {0, 1, -1}}, {3, {0, 1, -1, 2}}, {6, {0, 1, -1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.groups);
        const auto doc = PlainDatabase(3, c.groups);
        std::vector<int> got;
        for (const ServiceList list : AllServiceLists(*doc))
            got.push_back(list.group);
        EXPECT_EQ(got, c.lists);
    }
}

TEST(ListDocument, ADatabaseWithoutServicesIsOnePageThatSaysSo)
{
    const auto doc = PlainDatabase(0, 4);
    // Asks once for a single list and once for all of them, which with four groups is five lists.
    // Both must shrink to one table, so that an empty database does not print the same notice five
    // times.
    for (const auto& lists : {std::vector<ServiceList>{{kRadioGroup}}, AllServiceLists(*doc)})
    {
        const ListDocument listed = Listed(*doc, lists);
        ASSERT_EQ(listed.lists.size(), 1U);
        EXPECT_TRUE(listed.lists[0].rows.empty());
        EXPECT_EQ(listed.lists[0].emptyText, "The database holds no services.");
        // The title still tells the two requests apart, although the table is equally empty.
        EXPECT_EQ(listed.lists[0].title, lists.size() == 1 ? "Radio list" : "Every list");
    }
}

TEST(ListDocument, PrintDateIsTheDayOfSourceDateEpochWhenItIsSet)
{
    const char* kept = std::getenv("SOURCE_DATE_EPOCH");
    // The value is copied at once, because the setenv calls below may make the pointer from getenv
    // invalid. After them kept is used only to tell whether the variable was set.
    const std::string saved = kept != nullptr ? kept : "";
    // The moment lies exactly on midnight, when a time zone west of UTC still has 2025-12-31.
    // Pinning TZ to UTC below keeps the expected day the same on any machine.
    const std::time_t now = 1767225600; // 2026-01-01 00:00 UTC
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const struct
    {
        const char* epoch; // nullptr: not set
        // The day in UTC: 1700000000 seconds reach 22:13 on 2023-11-14, and 0 is the first day of
        // the epoch. The cases that expect 2026-01-01 fall back to the time passed in.
        const char* date;
    } cases[] = {
        {nullptr, "2026-01-01"},      {"0", "1970-01-01"},
        {"1700000000", "2023-11-14"}, {"", "2026-01-01"}, // empty: not set
        {"12abc", "2026-01-01"},                          // not a number: not used
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.epoch != nullptr ? c.epoch : "(unset)");
        // Each pass sets or removes the variable, so no case sees the value of the one before.
        if (c.epoch != nullptr)
            ::setenv("SOURCE_DATE_EPOCH", c.epoch, 1);
        else
            ::unsetenv("SOURCE_DATE_EPOCH");
        EXPECT_EQ(PrintDate(now), c.date);
    }
    // Puts the environment back for the tests that run later in this process, keeping a variable
    // that was unset apart from one set to an empty text.
    if (kept != nullptr)
        ::setenv("SOURCE_DATE_EPOCH", saved.c_str(), 1);
    else
        ::unsetenv("SOURCE_DATE_EPOCH");
}

TEST(ListHtml, TextIsEscapedAndControlCharactersShowAsTheirCodes)
{
    const struct
    {
        const char* text;
        // Broken UTF-8 gives one U+FFFD for each byte that fits nowhere, not one for each
        // sequence. E2 9C, a three-byte character cut short, gives two, and the seven bytes C0 AF
        // ED A0 80 F5 80 (an overlong form, a surrogate, a lead byte past the range) give seven.
        const char* html;
    } cases[] = {
        {"<b>&\"'x</b>", "&lt;b&gt;&amp;&quot;&#39;x&lt;/b&gt;"},
        {"Astra 19.2°E é", "Astra 19.2°E é"},
        {"a\x01z", "a<span class=\"ctl\">\\x01</span>z"},
        {"\t\n\r\x1F\x7F", "<span class=\"ctl\">\\x09</span><span class=\"ctl\">\\x0A</span>"
                           "<span class=\"ctl\">\\x0D</span><span class=\"ctl\">\\x1F</span>"
                           "<span class=\"ctl\">\\x7F</span>"},
        // C1 controls (U+0080 to U+009F) too, which HTML would read as Windows-1252 if given as
        // character references; U+00A0 and up are text.
        {"\u0080\u0085\u009F\u00A0", "<span class=\"ctl\">\\x80</span><span class=\"ctl\">\\x85</span>"
                                     "<span class=\"ctl\">\\x9F</span>\u00A0"},
        // Bytes that are not UTF-8 (a file name in Latin-1, say) become U+FFFD: the page stays UTF-8.
        {"caf\xE9.ird", "caf\uFFFD.ird"},
        {"\xC2", "\uFFFD"},
        {"\xE2\x9C", "\uFFFD\uFFFD"},
        {"\xC0\xAF\xED\xA0\x80\xF5\x80", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x9F\x93\xBA tv", "\xF0\x9F\x93\xBA tv"},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // AppendHtmlText adds to the string it is given, so each case needs an empty one.
        std::string out;
        AppendHtmlText(out, c.text);
        EXPECT_EQ(out, c.html);
    }
}

// The page as Python's html.parser reads it (tests/formats/read-list-html.py).
nlohmann::json ReadPage(const std::string& path)
{
    const ToolResult read = RunProgram("python3", {SourcePath("tests/formats/read-list-html.py"), path});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    // When the script fails, the caller gets an empty object instead of a parse exception, and its
    // check for the key it needs ends the test. ASSERT macros cannot be used here, since they
    // return without a value.
    return read.exitCode == 0 ? nlohmann::json::parse(read.out) : nlohmann::json::object();
}

// A cell as a browser shows it: each control character as its code.
std::string Shown(const std::string& cell)
{
    // The cell is escaped by the same function the page uses, then the character references are
    // undone and the span tags dropped. The control character 01 thus ends up as the four
    // characters \x01, as the parsed page has it.
    std::string out;
    AppendHtmlText(out, cell);
    std::string text;
    // A single pass that does not look again at what it wrote. A cell that really holds &lt; is
    // escaped to &amp;lt; and comes back as &lt;, where repeated replacing would wrongly turn it
    // into a bare angle bracket.
    for (std::size_t i = 0; i < out.size();)
    {
        static const std::pair<std::string, std::string> refs[] = {
            {"&lt;", "<"},    {"&gt;", ">"},  {"&amp;", "&"},
            {"&quot;", "\""}, {"&#39;", "'"}, {"<span class=\"ctl\">", ""},
            {"</span>", ""}};
        // No entry is the beginning of another, so their order does not matter. Near the end of
        // the text compare takes just what is left, which then differs from the longer entry.
        const auto ref =
            std::find_if(std::begin(refs), std::end(refs),
                         [&](const auto& r) { return out.compare(i, r.first.size(), r.first) == 0; });
        if (ref != std::end(refs))
        {
            text += ref->second;
            i += ref->first.size();
        }
        else
            text += out[i++];
    }
    return text;
}

TEST(ListHtml, PageParsesWithATablePerListAndEveryRowAsText)
{
    const auto doc = ListDatabase();
    const ListDocument listed = Listed(*doc, AllServiceLists(*doc));
    TempDir dir;
    const std::string html = ListDocumentHtml(listed);
    WriteBytes(dir / "lists.html", {html.begin(), html.end()});
    const nlohmann::json page = ReadPage(dir.File("lists.html"));
    ASSERT_TRUE(page.is_object() && page.contains("sections"));
    EXPECT_EQ(page["problems"], nlohmann::json::array());
    EXPECT_EQ(page["lang"], "en");
    EXPECT_EQ(page["title"], "Every list — lists.ird");
    EXPECT_EQ(page["h1"], "Every list");
    EXPECT_EQ(page["subtitle"], listed.Subtitle());
    // Both sides are read by the same index below, so a different count has to stop the test
    // first.
    ASSERT_EQ(page["sections"].size(), listed.lists.size());
    std::vector<std::string> head;
    for (const ListColumn& c : kListColumns)
        head.emplace_back(c.title);
    for (std::size_t l = 0; l < listed.lists.size(); ++l)
    {
        const ListTable& table = listed.lists[l];
        const nlohmann::json& section = page["sections"][l];
        SCOPED_TRACE(table.title);
        EXPECT_EQ(section["title"], table.title);
        // A list without rows, such as Kids, carries its notice in place of a table, so it has no
        // column heads to compare.
        if (table.rows.empty())
        {
            EXPECT_EQ(section["empty"], table.emptyText);
            EXPECT_TRUE(section["rows"].empty());
            continue;
        }
        EXPECT_EQ(section["head"], head);
        ASSERT_EQ(section["rows"].size(), table.rows.size());
        for (std::size_t r = 0; r < table.rows.size(); ++r)
        {
            std::vector<std::string> cells;
            for (const std::string& cell : table.rows[r])
                cells.push_back(Shown(cell));
            EXPECT_EQ(section["rows"][r], cells) << "row " << r;
        }
    }
    // The hostile name reached the page only escaped.
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_NE(
        html.find(
            "&lt;i&gt;&amp;&quot;&#39;<span class=\"ctl\">\\x01</span><span class=\"ctl\">\\x85</span>"),
        std::string::npos);
    EXPECT_EQ(html.find('\x01'), std::string::npos);
}

// --- velmor2-cli export-html and export-pdf ------------------------------------------------------

class ListCommands : public ::testing::Test
{
  protected:
    // The program run by these tests takes its print date from this variable, 2026-01-01, so its
    // page can be compared byte for byte with one made here.
    void SetUp() override
    {
        ::setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
        ASSERT_TRUE(SaveAs(*ListDatabase(), in_));
    }
    void TearDown() override { ::unsetenv("SOURCE_DATE_EPOCH"); }

    // in_ is built from dir_, and members are initialised in the order they are declared, so dir_
    // has to stay first.
    TempDir dir_;
    const std::string in_ = dir_.File("lists.ird");
};

TEST_F(ListCommands, ExportHtmlWritesThePageOfTheListsChosen)
{
    const auto doc = ListDatabase();
    const struct
    {
        std::vector<std::string> options;
        // The lists the options should choose; without options that is the list of all services.
        std::vector<ServiceList> lists;
    } cases[] = {
        {{}, {{-1}}},
        {{"--list", "tv"}, {{kTvGroup}}},
        {{"--list", "group:3"}, {{3}}},
        {{"--all-lists"}, AllServiceLists(*doc)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.options.empty() ? "(default)" : c.options.front());
        std::vector<std::string> args{"export-html", in_, dir_.File("out.html")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolResult r = RunTool("velmor2-cli", args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        // The expected page is made in this process by the functions tested above, so what is
        // checked here is how the command picks lists, file name and date. The page names the file
        // without its folder.
        const std::string want = ListDocumentHtml(MakeListDocument(*doc, c.lists, "lists.ird", "2026-01-01"));
        const auto got = ReadBytes(dir_ / "out.html");
        EXPECT_EQ(std::string(got.begin(), got.end()), want);
    }
}

TEST_F(ListCommands, AFileNameThatIsNotUtf8StillGivesAUtf8Page)
{
    const std::string latin1 = dir_.File("caf\xE9.ird");
    std::filesystem::copy_file(in_, latin1);
    const ToolResult r =
        RunTool("velmor2-cli", {"export-html", latin1, dir_.File("cafe.html"), "--list", "tv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json page = ReadPage(dir_.File("cafe.html"));
    ASSERT_TRUE(page.contains("subtitle"));
    EXPECT_EQ(page["problems"], nlohmann::json::array());
    EXPECT_TRUE(page["subtitle"].get<std::string>().starts_with("caf\uFFFD.ird · receiver"))
        << page["subtitle"];
}

TEST_F(ListCommands, RefusalsAreOneLineExitTwoAndWriteNothing)
{
    const std::string fifo = dir_.File("fifo.ird");
    // Opening a FIFO that has no writer normally waits, so the command must notice what it was
    // given instead of simply reading it.
    Fifo pipe(fifo);
    ASSERT_TRUE(pipe.Made());
    WriteBytes(dir_ / "junk.ird", std::vector<std::uint8_t>(200, 0x5A));
    const std::vector<std::uint8_t> before = ReadBytes(in_);
    const struct
    {
        const char* what;
        // The word OUT stands for a path in the test's folder and is replaced in the loop. The
        // case where OUT is IN gives the real path twice.
        std::vector<std::string> args; // after the command: IN, OUT and options
        const char* says;              // what the one line holds
    } cases[] = {
        {"no such file", {dir_.File("none.ird"), "OUT"}, "none.ird"},
        {"a FIFO", {fifo, "OUT"}, "FIFO"},
        {"not a database", {dir_.File("junk.ird"), "OUT"}, "junk.ird"},
        {"an unknown list", {in_, "OUT", "--list", "films"}, "--list films: give tv, radio, all or group:N"},
        {"a group the database lacks", {in_, "OUT", "--list", "group:29"}, "so no group 29"},
        {"both --list and --all-lists", {in_, "OUT", "--list", "tv", "--all-lists"}, "usage: velmor2-cli"},
        {"OUT is IN", {in_, in_}, "is the file IN names"},
        {"OUT in a folder that is not there", {in_, dir_.File("none/out")}, "none/out"},
    };
    for (const char* command : {"export-html", "export-pdf"})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(command) + ": " + c.what);
            std::vector<std::string> args{command};
            for (const std::string& a : c.args)
                args.push_back(a == "OUT" ? dir_.File("out") : a);
            // The time limit turns a command stuck on the FIFO into a failed case instead of a
            // test run that never ends.
            const ToolResult r = RunTool("velmor2-cli", args, {.timeoutSeconds = 20, .stdoutTo = {}});
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
            // Checked after each case, though it matters most where OUT is IN: there the refusal
            // must come before anything is written.
            EXPECT_EQ(ReadBytes(in_), before);
        }
    }
    EXPECT_FALSE(pipe.Released());
    // Tried apart from the table, because only export-pdf is asked about paper and the whole line
    // is compared rather than a part of it.
    const ToolResult paper = RunTool("velmor2-cli", {"export-pdf", in_, dir_.File("out"), "--page", "a5"});
    EXPECT_EQ(paper.exitCode, 2);
    EXPECT_EQ(paper.err, "velmor2-cli: --page a5: give a4 or letter\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out"));
}

} // namespace
} // namespace velmor2::test
