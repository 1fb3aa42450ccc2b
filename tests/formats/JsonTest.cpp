// dump and build: the JSON form of a database and back, byte for byte.
#include "database/formats/DatabaseJson.h"
#include "database/model/ImageCheck.h"
#include "database/model/ModelConversion.h"
#include "database/model/NameCodec.h"
#include "tests/formats/RandomDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <numeric>

namespace velmor2::test
{
namespace
{

using Json = nlohmann::ordered_json;

// The dump with its keptBytes taken off: the keys it had before it carried them.
std::string WithoutKeptBytes(const std::string& dump)
{
    // The search text holds a line break, one space and the key, so it matches only at the top
    // level of a dump indented by one space. Everything from that comma on is dropped and the
    // closing brace put back, which works only while keptBytes is the last key of the object.
    const auto at = dump.find(",\n \"keptBytes\"");
    return at == std::string::npos ? dump : dump.substr(0, at) + "\n}";
}

TEST(DumpJson, KeepsTheKeysValuesAndLayoutItHad)
{
    // The demo's dump as written before keptBytes existed.
    const std::vector<std::uint8_t> golden = ReadBytes(SourcePath("tests/formats/data/demo-dump.json"));
    // DumpJson ends at its closing brace, while the stored file ends in a line break, so one is
    // added before the two texts are compared.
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
            // Json keeps keys in the order it read them, so this compares key order, escapes,
            // number forms and the one-space indent together. With the library's sorting json type
            // the text would come back in another order.
            EXPECT_EQ(Json::parse(dump).dump(1), dump);
        }
    }
}

// What build refuses made right, as a file the editor saved holds it: references that lead nowhere
// lead somewhere (a transponder's satellite and a service's transponder wrap round, members that
// name no service leave their group), and satellite names fit the model's field.
void MendForBuild(CVelmor2Doc& doc)
{
    ChannelDatabase& db = doc.db;
    // Records below a table left empty have nothing to lead to: they go as a delete takes them.
    while (doc.NumSatellites() == 0 && doc.NumTransponders() > 0)
        doc.DeleteTransponder(0);
    // This has to follow the loop above, which may just have emptied the transponder table and so
    // left the services with nothing to point at. DeleteServices takes a list of indexes, here 0
    // up to the last service.
    if (doc.NumTransponders() == 0 && doc.NumServices() > 0)
    {
        std::vector<int> all(static_cast<std::size_t>(doc.NumServices()));
        std::iota(all.begin(), all.end(), 0);
        doc.DeleteServices(all);
    }
    for (int s = 0; s < doc.NumSatellites(); ++s)
    {
        auto& name = db.satellites[static_cast<std::size_t>(s)].name;
        // The cut uses the model's own limit, which can be smaller than the name field of the
        // record: model 0x00000005 keeps 16 bytes of a 21-byte field. BuildFromJson refuses a
        // longer name instead of cutting it.
        StoreName(name, CutName(NameBytes(name), static_cast<std::size_t>(doc.limits.satelliteNameLength)));
    }
    for (int t = 0; t < doc.NumTransponders(); ++t)
    {
        auto& flags = db.transponders[static_cast<std::size_t>(t)].flags;
        // The remainder brings an index past the table back into it: 9 with 4 satellites becomes
        // 1, while an index in range stays as it is. The max keeps the divisor from being zero.
        SetBits(flags, TpFlags::satelliteIndex,
                GetBits(flags, TpFlags::satelliteIndex) %
                    static_cast<std::uint32_t>(std::max(doc.NumSatellites(), 1)));
    }
    for (int v = 0; v < doc.NumServices(); ++v)
    {
        auto& flags = db.services[static_cast<std::size_t>(v)].flags;
        SetBits(flags, SvcFlags::transponderIndex,
                GetBits(flags, SvcFlags::transponderIndex) %
                    static_cast<std::uint32_t>(std::max(doc.NumTransponders(), 1)));
    }
    for (int g = 0; g < doc.NumGroups(); ++g)
    {
        FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        // Only the members in use are looked at, and the ones kept stay in their order. With 14
        // services the members 2, 500, 13 become 2, 13.
        const auto end = std::remove_if(group.members.begin(), group.members.begin() + group.MembersInUse(),
                                        [&](std::uint16_t m) { return m >= doc.NumServices(); });
        // Shortening the count is what takes the members out; the places behind it keep leftover
        // values, which no longer belong to the group.
        group.count = static_cast<std::uint16_t>(end - group.members.begin());
    }
}

// What build makes of a dump saves what the dumped document saves: for every model, with bytes
// past the image, and after edits that leave stale records behind the counts.
TEST(BuildFromJson, SavesWhatTheDumpedDocumentSaves)
{
    // These count the runs whose dump has kept bytes and the runs with bytes behind the image, so
    // that the comparisons cannot pass merely because the random documents had neither. The first
    // is compared with 7 * 12 = 84, one for each model and seed, so a test model added or taken
    // away changes that number.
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
            // Seeds 1, 5 and 9 take this branch. The deletions come before the mending, so that
            // references they leave astray are put right as well.
            if (seed % 4 == 1)
            {
                doc->DeleteSatellite(0);
                doc->DeleteService(1);
            }
            // The mending must come before the dump: the same document is saved again below as the
            // expected result, so dump and save have to see the same state.
            MendForBuild(*doc);
            const std::string dump = DumpJson(*doc);
            // A dump without the key counts as having no kept bytes, since looking up an absent
            // key here gives null, and null is empty.
            withKeptBytes += Json::parse(dump)["keptBytes"].empty() ? 0 : 1;
            withTail += doc->imageTail.empty() ? 0 : 1;
            CVelmor2Doc built;
            const DocResult result = BuildFromJson(dump, built);
            ASSERT_TRUE(result.ok) << result.message;
            // The saved images are compared first, then the text of a second dump, which would
            // also show a difference that saving evens out.
            EXPECT_EQ(SavedBytes(built), SavedBytes(*doc));
            EXPECT_EQ(DumpJson(built), dump);
        }
    }
    // The random images keep bytes of their own in every model, some behind the image too.
    EXPECT_EQ(withKeptBytes, 7 * 12);
    EXPECT_GT(withTail, 6);
}

// The dump gives some values twice, as raw words or bytes and as a readable view of them. The
// edits here touch the views alone and leave the raw form stale, so the build passes only if the
// view wins where the two disagree.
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
    // The degree sign goes into the name field as the two bytes A1 C6, not as its UTF-8 bytes C2
    // B0.
    EXPECT_EQ(NameBytes(built.db.services[0].name), "Neu 19.2\xA1\xC6");
    EXPECT_EQ(GetBits(built.db.services[0].flags, SvcFlags::ageLimit), 12u);
    // With the age limit masked out on both sides, the rest of the flags word must be unchanged:
    // the view may write its own bits only.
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

// One way to spoil a good dump. The change works on a parsed copy, and the message is compared
// whole, so a reworded refusal in BuildFromJson has to be reworded here too.
struct BadJson
{
    const char* what;
    std::function<void(Json&)> change;
    const char* message;
};

TEST(BuildFromJson, RefusesADocumentNamingThePathOfItsFault)
{
    auto demo = Demo();
    // The numbers in the expected messages come from the demo: model 0x00300005 with 4 satellites,
    // 10 transponders and 14 services. Another demo file would need other messages.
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
             // Both places that hold the group count are raised together, because a difference
             // between them is a fault with a message of its own. The groups table keeps its old
             // length, so the capacity has to be checked before the table's length for this
             // message to come out.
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
             // The base64 text is well formed, so the offset is the one fault to report.
             j["keptBytes"] = Json::array({Json{{"offset", 0x3A000}, {"base64", "AQI="}}});
         },
         "keptBytes[0]: lies outside the records, the settings block and the extra word of the image"},
        {"kept bytes past the tail",
         [](Json& j) {
             // Bytes behind the image are taken only as far as the header announces them. The demo
             // announces none, so a single byte there is already too many.
             j["keptBytes"] = Json::array({Json{{"offset", 0xE0000}, {"base64", "AQ=="}}});
         },
         "keptBytes[0]: reaches past the 0 bytes that the header announces behind the model's image"},
        {"kept bytes not base64",
         [](Json& j) {
             // Padded base64 comes in groups of four characters, which a lone one cannot be.
             j["keptBytes"] = Json::array({Json{{"offset", 0}, {"base64", "A"}}});
         },
         "keptBytes[0].base64: must be padded base64 text"},
        {"not an object", [](Json& j) { j = Json::array(); },
         "the document: must be an object, not an array"},
        // What velmor2-cli check refuses, and what the model would not keep.
        {"a transponder's satellite", [](Json& j) { j["transponders"][7]["satelliteIndex"] = 300; },
         "transponders[7].satelliteIndex: 300 names no satellite: there are 4 (0 to 3)"},
        {"a service's transponder", [](Json& j) { j["services"][12]["transponderIndex"] = 4000; },
         "services[12].transponderIndex: 4000 names no transponder: there are 10 (0 to 9)"},
        {"a group member", [](Json& j) { j["groups"][4]["members"][1] = 500; },
         "groups[4].members[1]: 500 names no service: there are 14 (0 to 13)"},
        {"an empty name", [](Json& j) { j["services"][0]["nameText"] = ""; },
         "services[0].nameText: is empty: a name needs at least one character"},
        {"an empty group name", [](Json& j) { j["groups"][3]["nameText"] = ""; },
         "groups[3].nameText: is empty: a name needs at least one character"},
        {"an audio PID the model has no place for", [](Json& j) { j["services"][2]["audioPids"][15] = 77; },
         "services[2].audioPids[15]: 77 is not kept by model 0x00300005, whose image gives back 0"},
        {"a key too long to repeat", [](Json& j) { j["services"][0][std::string(1 << 20, 'k')] = 1; },
         "services[0]: holds the key \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\" (1048576 bytes), which "
         "is not "
         "a key of this object"},
    };
    for (const BadJson& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the faults from adding up, since the build reports one
        // message and an earlier fault could hide the one meant.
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
    // This edit is made in the text, because a number of 30 digits fits no 64-bit integer that
    // could be set through Json. The 14 is the length of the text searched for, from its first
    // quote to the comma. Unlike the cases above, the message does not repeat the number.
    big.replace(big.find("\"pmtPid\": 100,"), 14, "\"pmtPid\": 123456789012345678901234567890,");
    EXPECT_EQ(BuildFromJson(big, doc).message,
              "services[0].pmtPid: is past its field, which holds 0 to 65535");
    // The value is missing on the third line of this text, which is the line the message must
    // name.
    const DocResult syntax = BuildFromJson("{\n \"modelId\": 3145733,\n \"numSatellites\": ,\n}", doc);
    // The first 42 characters end with "col", so the line number is checked while the column and
    // the library's wording after it are left open.
    EXPECT_EQ(syntax.message.substr(0, 42), "not valid JSON: parse error at line 3, col") << syntax.message;
    // The document itself is whole here; the stray bracket behind it must still be refused, so the
    // parser has to read on to the end of the text.
    const DocResult trailing = BuildFromJson(valid.dump(1) + "\n]", doc);
    EXPECT_NE(trailing.message.find("not valid JSON: parse error at line"), std::string::npos)
        << trailing.message;
    EXPECT_NE(trailing.message.find("expected end of input"), std::string::npos) << trailing.message;
}

// A model with narrower satellite names than the document's: the name is refused, not cut.
TEST(BuildFromJson, RefusesANameLongerThanTheModelKeeps)
{
    auto demo = Demo();
    // After the conversion the dump still writes names as 21 bytes of hex, but the model keeps 16
    // of them. That gap is what the checks below rely on.
    ConvertDocument(*demo, 0x00000005);
    Json j = Json::parse(DumpJson(*demo));
    ASSERT_EQ(j["modelId"], 0x00000005);
    CVelmor2Doc doc;
    // These are 17 characters but 18 bytes, because the degree sign takes two in the receiver's
    // form. The limit counts stored bytes, not characters.
    j["satellites"][0]["nameText"] = "Astra 19.2°E Wide";
    EXPECT_EQ(BuildFromJson(j.dump(), doc).message,
              "satellites[0].nameText: is 18 bytes long, more than the 16 that model 0x00000005 keeps");
    // Without the view the raw bytes decide the name, so the same limit is tried by the other way
    // in.
    j["satellites"][0].erase("nameText");
    // The bytes 41 to 53 make 19, and two zeros fill the field to 21. The message says 19, so the
    // zero padding does not count towards the length.
    j["satellites"][0]["name"] = "4142434445464748494a4b4c4d4e4f505152530000";
    EXPECT_EQ(BuildFromJson(j.dump(), doc).message,
              "satellites[0].name: is 19 bytes long, more than the 16 that model 0x00000005 keeps");
    // Now 41 to 50 make 16 bytes with five zeros behind them, the longest name the model takes.
    j["satellites"][0]["name"] = "4142434445464748494a4b4c4d4e4f500000000000";
    EXPECT_TRUE(BuildFromJson(j.dump(), doc).ok) << "16 bytes fit";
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
    // Dumping and building again must give back the sample file itself, not merely an equal
    // database.
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));

    std::vector<std::uint8_t> text = ReadBytes(dir.File("d.json"));
    // Half of the text leaves the outermost object open, so it cannot parse.
    text.resize(text.size() / 2);
    WriteBytes(dir.File("cut.json"), text);
    r = RunTool("velmor2-cli", {"build", dir.File("cut.json"), dir.File("never.ird")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cut.json: not valid JSON"), std::string::npos) << r.err;
    // The refused build must not leave an output file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.ird")));
}

} // namespace
} // namespace velmor2::test
