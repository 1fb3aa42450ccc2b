// A list's CSV as text: the character sets and separators files come in, what a spreadsheet makes
// of text that looks like a number, and names that a spreadsheet would run or change.
#include "database/formats/CsvText.h"
#include "database/formats/ServiceCsv.h"
#include "database/model/NameCodec.h"
#include "tests/formats/RandomDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"

#include <gtest/gtest.h>

namespace velmor2::test
{
namespace
{

// The key the export gives service `v` (the cell before the last of its row of "all").
std::string KeyOf(const CVelmor2Doc& doc, int v)
{
    const std::string csv = ExportServicesCsv(doc, ServiceList{-1});
    std::size_t row = 0;
    for (int line = 0; line <= v; ++line)
        row = csv.find("\r\n", row) + 2;
    const std::size_t end = csv.find("\",\"all\"", row);
    return csv.substr(csv.rfind("\"sv", end) + 1, end - csv.rfind("\"sv", end) - 1);
}

std::string Utf16(std::string_view utf8, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
        i += len;
        std::vector<std::uint32_t> units{cp};
        if (cp >= 0x10000)
            units = {0xD800 + ((cp - 0x10000) >> 10), 0xDC00 + ((cp - 0x10000) & 0x3FF)};
        for (const std::uint32_t u : units)
        {
            const char hi = static_cast<char>(u >> 8);
            const char lo = static_cast<char>(u & 0xFF);
            out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
        }
    }
    return out;
}

struct Encoding
{
    const char* what;
    std::string bytes;
    const char* name;    // the name service 0 takes, as stored; nullptr when the file is refused
    const char* refusal; // "line N: ..." the start of the refusal
};

// Each file renames the demo's first service to "Café 19°" (where it can), saved the ways
// spreadsheets and editors save text.
TEST(CsvText, EncodingsAreReadOrRefusedInWords)
{
    auto demo = Demo();
    const std::string key = KeyOf(*demo, 0);
    const std::string utf8 = "name,key\r\n\"Caf\xC3\xA9 19\xC2\xB0\",\"" + key + "\"\r\n";
    const std::string stored = "Caf\xE9 19\xA1\xC6";
    const std::vector<Encoding> cases = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, stored.c_str(), nullptr},
        {"UTF-8 without", utf8, stored.c_str(), nullptr},
        {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + utf8, stored.c_str(), nullptr},
        {"Windows-1252", "name,key\r\n\"Caf\xE9 19\xB0\",\"" + key + "\"\r\n", stored.c_str(), nullptr},
        {"UTF-16 LE", Utf16("\xEF\xBB\xBF" + utf8, false), stored.c_str(), nullptr},
        {"UTF-16 BE", Utf16(utf8, true), stored.c_str(), nullptr},
        {"tab-separated", "name\tkey\r\nCaf\xC3\xA9 19\xC2\xB0\t" + key + "\r\n", stored.c_str(), nullptr},
        {"UTF-8 with one Windows-1252 byte",
         "name,key\r\n\"Caf\xC3\xA9\",\"" + key + "\"\r\n\r\n\"Gr\xFC\xDF\",\"" + KeyOf(*demo, 1) + "\"\r\n",
         nullptr,
         "line 4: byte 0xFC is not UTF-8, but line 2 is UTF-8 text: the file mixes two character sets"},
        {"UTF-16 with half a character", Utf16(utf8, false) + std::string("\x00\xD8,\x00", 4), nullptr,
         "line 3: the UTF-16 text holds half a character"},
        {"UTF-16 without its mark", Utf16(utf8, false).substr(2), nullptr,
         "line 1: the file looks like UTF-16 text without its byte-order mark"},
        {"UTF-32", std::string("\xFF\xFE\0\0n\0\0\0", 8), nullptr, "line 1: the file is UTF-32 text"},
        {"a mark read as Windows-1252", "\xC3\xAF\xC2\xBB\xC2\xBF" + utf8, nullptr,
         "line 1: the file begins with \"\xC3\xAF\xC2\xBB\xC2\xBF\", the UTF-8 byte-order mark read as "
         "Windows-1252 text"},
    };
    for (const Encoding& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto doc = Demo();
        const CsvImportPlan plan = PlanServicesCsv(*doc, c.bytes, ServiceList{-1});
        if (c.name == nullptr)
        {
            ASSERT_EQ(plan.problems.size(), 1u);
            EXPECT_TRUE(plan.fileUnusable);
            const std::string told =
                "line " + std::to_string(plan.problems[0].line) + ": " + plan.problems[0].reason;
            EXPECT_EQ(told.substr(0, std::string_view(c.refusal).size()), c.refusal) << told;
            continue;
        }
        ASSERT_TRUE(plan.problems.empty()) << plan.problems.front().reason;
        ApplyServicesCsv(*doc, plan, false);
        EXPECT_EQ(NameBytes(doc->db.services[0].name), c.name);
    }
}

TEST(CsvText, ATabSeparatedFileIsReadAsOne)
{
    EXPECT_EQ(CsvDelimiter("name\tkey\r\n\"a,b\"\tx"), '\t');
    EXPECT_EQ(CsvDelimiter("name;key\r\n"), ';');
    EXPECT_EQ(CsvDelimiter("name,key;x\tz\r\n"), ',');
}

TEST(CsvText, TheSpellingsASpreadsheetGivesAreKnown)
{
    const struct
    {
        const char* before;
        const char* after;
        const char* spelling; // nullptr: no spreadsheet's doing
    } cases[] = {
        {"0123", "123", "lost its leading zeros"},
        {"007", "7", "lost its leading zeros"},
        {"1/2", "01/02/26", "became a date"},
        {"2024-01-05", "05/01/2024", "became a date"},
        {"3-4", "3-Apr", "became a date"},
        {"12:30", "0.520833333", "became a number"},
        {"1E5", "100000", "became a number"},
        {"=1+1", "2", "became a number"},
        {"50%", "0.5", "became a number"},
        {"1/2", "0.5", "became a number"},
        {"News 24", "24", nullptr},  // a spreadsheet keeps text that is no number
        {"Sport", "1/2", nullptr},   // nor makes a date of it
        {"0123", "0123", nullptr},   // unchanged
        {"0123", "Kanal 1", nullptr} // renamed into text
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
        const auto spelling = SpreadsheetSpelling(c.before, c.after);
        if (c.spelling == nullptr)
            EXPECT_FALSE(spelling) << *spelling;
        else
            EXPECT_EQ(spelling.value_or("none"), c.spelling);
    }
}

// A name that a spreadsheet would run or change is written so that it keeps it as text, and
// comes back exactly: the whole database saves the same bytes after the round trip.
TEST(CsvText, HostileNamesComeBackExactly)
{
    const char* services[] = {"=1+1", "+49 TV", "-Sport-", "@home", "\tTab",      "\rReturn", "'quoted",
                              "''",   "'",      "0123",    "1E5",   "Say \"hi\"", "a,b;c\\d"};
    const char* groups[] = {"A;B", "A", "B", "C\\;D", "=SUM(1)", ";", "-1", "\\"};
    auto doc = Demo();
    ASSERT_LE(std::size(services), static_cast<std::size_t>(doc->NumServices()));
    for (std::size_t v = 0; v < std::size(services); ++v)
        StoreName(doc->db.services[v].name, services[v]);
    const int first = doc->NumGroups();
    for (const char* g : groups)
        ASSERT_TRUE(doc->AddGroup(g));
    // The services in "A" and in "B" are not the one in "A;B".
    const std::vector<std::vector<int>> members = {{0}, {1, 2}, {1, 2}, {3}, {4}, {5}, {6}, {7}};
    for (std::size_t g = 0; g < members.size(); ++g)
    {
        for (const int v : members[g])
            ASSERT_EQ(doc->AddToGroup(first + static_cast<int>(g), v), AddToGroupResult::Added);
    }
    std::vector<std::uint8_t> saved = doc->EncodeImage();
    const std::string csv = ExportServicesCsv(*doc, ServiceList{-1});
    // No text cell starts with what a spreadsheet runs.
    for (const char* start : {",\"=", ",\"+", ",\"-", ",\"@", ",\"\t", ",\"\r"})
        EXPECT_EQ(csv.find(start), std::string::npos) << "a cell starting " << start + 2;
    EXPECT_NE(csv.find(",\"'=1+1\","), std::string::npos);
    EXPECT_NE(csv.find("A\\;B"), std::string::npos);
    EXPECT_NE(csv.find("A;B"), std::string::npos);
    for (const ServiceList list : {ServiceList{-1}, ServiceList{first}, ServiceList{first + 5}})
    {
        SCOPED_TRACE(list.Name());
        const CsvImportPlan plan = PlanServicesCsv(*doc, ExportServicesCsv(*doc, list), CsvImportOptions{});
        ASSERT_TRUE(plan.problems.empty())
            << plan.problems.front().line << ": " << plan.problems.front().reason;
        EXPECT_TRUE(DescribeServicesCsv(*doc, plan).empty()) << DescribeServicesCsv(*doc, plan).front();
        ApplyServicesCsv(*doc, plan, true);
        EXPECT_EQ(doc->EncodeImage(), saved);
    }
}

TEST(CsvText, EchoedValuesAreCutToAReadableLength)
{
    EXPECT_EQ(Echo("Sport Live"), "\"Sport Live\"");
    const std::string huge(10 << 20, 'A');
    EXPECT_EQ(Echo(huge), "\"" + std::string(40, 'A') + "...\" (10485760 bytes)");
    // Never half a character.
    std::string degrees;
    for (int i = 0; i < 40; ++i)
        degrees += "\xC2\xB0";
    EXPECT_EQ(Echo(degrees + degrees), "\"" + degrees + "...\" (160 bytes)");
}

} // namespace
} // namespace velmor2::test
