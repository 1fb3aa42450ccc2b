// dump and build: the JSON form of a database and back, byte for byte.
#include "database/DatabaseJson.h"
#include "database/NameCodec.h"
#include "tests/formats/RandomDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace velmor2::test
{
namespace
{

using Json = nlohmann::ordered_json;

std::unique_ptr<CVelmor2Doc> Demo()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    EXPECT_TRUE(doc->LoadFile(SourcePath("samples/demo.ird")).ok);
    return doc;
}

// The dump with its keptBytes taken off: the keys it had before it carried them.
std::string WithoutKeptBytes(const std::string& dump)
{
    const auto at = dump.find(",\n \"keptBytes\"");
    return at == std::string::npos ? dump : dump.substr(0, at) + "\n}";
}

TEST(DumpJson, KeepsTheKeysValuesAndLayoutItHad)
{
    // The demo's dump as written before keptBytes existed.
    const std::vector<std::uint8_t> golden = ReadBytes(SourcePath("tests/formats/data/demo-dump.json"));
    EXPECT_EQ(WithoutKeptBytes(DumpJson(*Demo())) + "\n", std::string(golden.begin(), golden.end()));
}

TEST(DumpJson, IsLaidOutAsAJsonLibraryLaysItOut)
{
    // Names with quotes, line breaks and control characters, on every model: what the library
    // reads back and writes again is the same text.
    for (const TestModel& m : TestModels())
    {
        SCOPED_TRACE(m.label);
        for (std::uint32_t seed = 1; seed <= 3; ++seed)
        {
            auto doc = RandomDatabase(m, seed);
            ASSERT_NE(doc, nullptr);
            const std::string dump = DumpJson(*doc);
            EXPECT_EQ(Json::parse(dump).dump(1), dump);
        }
    }
}

// What build makes of a dump saves what the dumped document saves: for every model, with bytes
// past the image, and after edits that leave stale records behind the counts.
TEST(BuildFromJson, SavesWhatTheDumpedDocumentSaves)
{
    int withKeptBytes = 0;
    int withTail = 0;
    for (const TestModel& m : TestModels())
    {
        SCOPED_TRACE(m.label);
        for (std::uint32_t seed = 1; seed <= 12; ++seed)
        {
            SCOPED_TRACE(seed);
            auto doc = RandomDatabase(m, seed);
            ASSERT_NE(doc, nullptr);
            if (seed % 4 == 1)
            {
                doc->DeleteSatellite(0);
                doc->DeleteService(1);
            }
            const std::string dump = DumpJson(*doc);
            withKeptBytes += Json::parse(dump)["keptBytes"].empty() ? 0 : 1;
            withTail += doc->imageTail.empty() ? 0 : 1;
            CVelmor2Doc built;
            const DocResult result = BuildFromJson(dump, built);
            ASSERT_TRUE(result.ok) << result.message;
            EXPECT_EQ(SavedBytes(built), SavedBytes(*doc));
            EXPECT_EQ(DumpJson(built), dump);
        }
    }
    // The random images keep bytes of their own in every model, some behind the image too.
    EXPECT_EQ(withKeptBytes, 7 * 12);
    EXPECT_GT(withTail, 6);
}

TEST(BuildFromJson, TheNamedFieldsAreTheOnesToEdit)
{
    auto demo = Demo();
    Json j = Json::parse(DumpJson(*demo));
    j["services"][0]["nameText"] = "Neu 19.2°";
    j["services"][0]["ageLimit"] = 12; // the flags word still says 0
    j["satellites"][1]["lnbType"] = 0;
    j["groups"][3]["nameText"] = "Sport";
    CVelmor2Doc built;
    const std::string text = "\xEF\xBB\xBF" + j.dump(2); // a byte-order mark, other indents
    ASSERT_TRUE(BuildFromJson(text, built).ok);
    EXPECT_EQ(NameBytes(built.db.services[0].name), "Neu 19.2\xA1\xC6");
    EXPECT_EQ(GetBits(built.db.services[0].flags, SvcFlags::ageLimit), 12u);
    EXPECT_EQ(built.db.services[0].flags & ~SvcFlags::ageLimit.Mask(),
              demo->db.services[0].flags & ~SvcFlags::ageLimit.Mask());
    EXPECT_EQ(GetBits(built.db.satellites[1].lnbFlags, LnbFlags::lnbType), 0u);
    EXPECT_EQ(NameBytes(built.db.groups[3].name), "Sport");
    // Views left out are no fault: the words and bytes carry them.
    Json bare = Json::parse(DumpJson(*demo));
    for (auto& s : bare["services"])
    {
        s.erase("nameText");
        s.erase("ageLimit");
    }
    CVelmor2Doc fromBare;
    ASSERT_TRUE(BuildFromJson(bare.dump(), fromBare).ok);
    EXPECT_EQ(SavedBytes(fromBare), SavedBytes(*demo));
}

struct BadJson
{
    const char* what;
    std::function<void(Json&)> change;
    const char* message;
};

TEST(BuildFromJson, RefusesADocumentNamingThePathOfItsFault)
{
    auto demo = Demo();
    const Json valid = Json::parse(DumpJson(*demo));
    const std::vector<BadJson> cases = {
        {"a field missing", [](Json& j) { j["services"][0].erase("pmtPid"); },
         "services[0].pmtPid: is missing"},
        {"a wrong type", [](Json& j) { j["services"][2]["videoPid"] = "201"; },
         "services[2].videoPid: must be a whole number from 0 to 65535, not a string"},
        {"past a bit field", [](Json& j) { j["services"][0]["ageLimit"] = 40; },
         "services[0].ageLimit: 40 is past its field, which holds 0 to 31"},
        {"past a byte", [](Json& j) { j["settings"]["byte0"] = 256; },
         "settings.byte0: 256 is past its field, which holds 0 to 255"},
        {"negative", [](Json& j) { j["satellites"][0]["flags"] = -1; },
         "satellites[0].flags: -1 is past its field, which holds 0 to 4294967295"},
        {"a fraction", [](Json& j) { j["transponders"][1]["frequency"] = 11494.5; },
         "transponders[1].frequency: must be a whole number from 0 to 65535, not a fraction or exponent"},
        {"short hex", [](Json& j) { j["satellites"][0]["name"] = "41"; },
         "satellites[0].name: must be 21 bytes written as 42 hex digits"},
        {"an array's length", [](Json& j) { j["services"][1]["audioPids"].erase(0); },
         "services[1].audioPids: holds 19 entries where 20 belong"},
        {"members against the count", [](Json& j) { j["groups"][0]["members"].erase(0); },
         "groups[0].members: holds 9 entries where 10 belong"},
        {"counts that disagree", [](Json& j) { j["numServices"] = 12; },
         "numServices: 12 differs from settings.serviceCount (14)"},
        {"a table of another length", [](Json& j) { j["transponders"].erase(0); },
         "transponders: holds 9 entries, but the counts say 10"},
        {"past the model's capacity",
         [](Json& j)
         {
             j["numGroups"] = 31;
             j["settings"]["groupCount"] = 31;
         },
         "numGroups: 31 groups are more than the 30 that model 0x00300005 has room for"},
        {"an unknown model", [](Json& j) { j["modelId"] = 9; }, "modelId: 0x00000009 is not a known model"},
        {"a header of another model", [](Json& j) { j["modelId"] = 0x00600005; },
         "imageHeader: names model 0x00300005, not modelId 0x00600005"},
        {"an unknown key", [](Json& j) { j["services"][0]["agelimit"] = 1; },
         "services[0].agelimit: is not a key of this object"},
        {"a name the receiver cannot store", [](Json& j) { j["services"][0]["nameText"] = "Ωmega"; },
         "services[0].nameText: holds a character the receiver cannot store (Ω)"},
        {"a name too long", [](Json& j) { j["groups"][0]["nameText"] = "ABCDEFGHIJK"; },
         "groups[0].nameText: is 11 bytes long, more than the field's 10"},
        {"not an array", [](Json& j) { j["services"][0]["audioPids"] = 5; },
         "services[0].audioPids: must be an array, not a number"},
        {"kept bytes between sections",
         [](Json& j) {
             j["keptBytes"] = Json::array({Json{{"offset", 0x3A000}, {"base64", "AQI="}}});
         },
         "keptBytes[0]: lies outside the records, the settings block and the extra word of the image"},
        {"kept bytes past the tail",
         [](Json& j) {
             j["keptBytes"] = Json::array({Json{{"offset", 0xE0000}, {"base64", "AQ=="}}});
         },
         "keptBytes[0]: reaches past the 0 bytes that the header announces behind the model's image"},
        {"kept bytes not base64",
         [](Json& j) {
             j["keptBytes"] = Json::array({Json{{"offset", 0}, {"base64", "A"}}});
         },
         "keptBytes[0].base64: must be padded base64 text"},
        {"not an object", [](Json& j) { j = Json::array(); },
         "the document: must be an object, not an array"},
    };
    for (const BadJson& c : cases)
    {
        SCOPED_TRACE(c.what);
        Json j = valid;
        c.change(j);
        CVelmor2Doc doc;
        const DocResult result = BuildFromJson(j.dump(1), doc);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(doc.hasDatabase, 0) << "a refused document leaves the target as it was";
    }
    CVelmor2Doc doc;
    std::string big = valid.dump(1);
    big.replace(big.find("\"pmtPid\": 100,"), 14, "\"pmtPid\": 123456789012345678901234567890,");
    EXPECT_EQ(BuildFromJson(big, doc).message,
              "services[0].pmtPid: is past its field, which holds 0 to 65535");
    const DocResult syntax = BuildFromJson("{\n \"modelId\": 3145733,\n \"numSatellites\": ,\n}", doc);
    EXPECT_EQ(syntax.message.substr(0, 42), "not valid JSON: parse error at line 3, col") << syntax.message;
    const DocResult trailing = BuildFromJson(valid.dump(1) + "\n]", doc);
    EXPECT_NE(trailing.message.find("not valid JSON: parse error at line"), std::string::npos)
        << trailing.message;
    EXPECT_NE(trailing.message.find("expected end of input"), std::string::npos) << trailing.message;
}

TEST(CliBuild, WritesOutOnlyFromADocumentThatIsWhole)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    ToolResult dump =
        RunTool("velmor2-cli", {"dump", demo}, {.timeoutSeconds = 0, .stdoutTo = dir.File("d.json")});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    ToolResult r = RunTool("velmor2-cli", {"build", dir.File("d.json"), dir.File("out.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));

    std::vector<std::uint8_t> text = ReadBytes(dir.File("d.json"));
    text.resize(text.size() / 2);
    WriteBytes(dir.File("cut.json"), text);
    r = RunTool("velmor2-cli", {"build", dir.File("cut.json"), dir.File("never.ird")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cut.json: not valid JSON"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.ird")));
}

} // namespace
} // namespace velmor2::test
