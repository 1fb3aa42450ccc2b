// velmor2-cli edit on the bundled demo database: the printed results, the saved file read back,
// and malformed operation lists that must leave no file behind.
#include "database/io/DocumentFile.h"
#include "database/model/ImageHeader.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <numeric>

namespace velmor2::test
{
namespace
{

// Writes the bytes unchanged and adds no final newline, so the tool reads the literals below
// exactly as they stand.
void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The demo (model 0x00300005): satellites "Astra 19.2°E", "Hotbird 13.0°E", "Astra 28.2°E",
// "Thor 0.8°W"; 10 transponders (0-2 on Astra 19.2°E, 3-4 on Hotbird, 5 on Astra 28.2°E, 6-7 on
// Thor, then 8 on Thor and 9 on Hotbird); 14 services; groups TV, Radio, All, Favourites, News.
TEST(CliEdit, AppliesTheOperationsAndSavesTheResult)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    auto before = MakeDoc();
    ASSERT_TRUE(LoadDocumentFile(*before, demo).ok);
    ASSERT_EQ(before->db.settings.satelliteCount, 4);
    ASSERT_EQ(SatelliteName(*before, 3), "Thor 0.8\xA1\xC6W");
    ASSERT_EQ(before->db.settings.transponderCount, 10);
    ASSERT_EQ(before->db.settings.serviceCount, 14);
    ASSERT_EQ(before->db.settings.groupCount, 5);

    WriteText(dir.File("ops.json"), R"([
        {"op":"DeleteSatellite","index":3},
        {"op":"AddSatellite","name":"Eutelsat 5°W"},
        {"op":"SetTransponder","frequency":11494,"symbolRate":22000,"polarisation":1,"satellite":3,"index":-1},
        {"op":"AddService","transponder":7,"name":"Météo","type":1,"ageLimit":12,"cas":true,"lock":false,
         "videoPid":101,"audioPid":102,"pcrPid":101,"teletextPid":0,"pmtPid":100,"serviceId":28},
        {"op":"AddToGroup","group":3,"service":11},
        {"op":"AddToGroup","group":3,"service":11},
        {"op":"AddGroup","name":"Films"},
        {"op":"RenameGroup","group":5,"name":"TV"},
        {"op":"RenameGroup","group":5,"name":"Cinéma"},
        {"op":"MoveInGroup","group":3,"from":4,"to":0},
        {"op":"SetTransponder","frequency":1,"symbolRate":1,"polarisation":0,"satellite":9,"index":-1},
        {"op":"DeleteService","index":0}
    ])");
    const ToolResult r = RunTool("velmor2-cli", {"edit", demo, dir.File("out.ird"), dir.File("ops.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out),
              nlohmann::json::parse("[null,true,true,true,0,1,true,false,true,null,false,null]"));

    auto after = MakeDoc();
    ASSERT_TRUE(LoadDocumentFile(*after, dir.File("out.ird")).ok);
    const auto& st = after->db.settings;
    // Thor went with transponders 6-8 and their services Nordic News (8 and 13) and Nordic Pop (12).
    ASSERT_EQ(st.satelliteCount, 4);
    EXPECT_EQ(SatelliteName(*after, 3), "Eutelsat 5\xA1\xC6W");
    EXPECT_EQ(GetBits(after->db.satellites[3].flags, SatFlags::active), 1u);
    ASSERT_EQ(st.transponderCount, 8);
    EXPECT_EQ(after->db.transponders[7].frequency, 11494);
    EXPECT_EQ(SatelliteOf(*after, 7), 3);
    // 14 - 3 deleted + 1 added - DeleteService 0 = 11.
    ASSERT_EQ(st.serviceCount, 11);
    EXPECT_EQ(ServiceNames(*after),
              (std::vector<std::string>{"Velmor One", "Cinema Plus", "Sport Live", "Kids Zone", "Docu World",
                                        "Music Hits TV", "Weather Now", "Radio Classic", "Jazz FM",
                                        "Talk Radio", "M\xE9t\xE9o"}));
    const auto& added = after->db.services[10];
    EXPECT_EQ(TransponderOf(*after, 10), 7);
    EXPECT_EQ(GetBits(added.flags, SvcFlags::serviceType), 1u);
    EXPECT_EQ(GetBits(added.flags, SvcFlags::scramble), 2u);
    EXPECT_EQ(GetBits(added.flags, SvcFlags::ageLimit), 12u);
    EXPECT_EQ(added.videoPid, 101);
    EXPECT_EQ(added.audioPids[0], 102);
    EXPECT_EQ(added.pmtPid, 100);
    EXPECT_EQ(added.serviceId, 28);
    EXPECT_EQ(added.extraPid, 0x1FFF);

    ASSERT_EQ(st.groupCount, 6);
    EXPECT_EQ(MemberNames(*after, 0),
              (std::vector<std::string>{"Velmor One", "Cinema Plus", "Sport Live", "Kids Zone", "Docu World",
                                        "Music Hits TV", "Weather Now", "M\xE9t\xE9o"}));
    EXPECT_EQ(MemberNames(*after, 1), (std::vector<std::string>{"Radio Classic", "Jazz FM", "Talk Radio"}));
    EXPECT_EQ(MemberNames(*after, 2).back(), "M\xE9t\xE9o");
    // Favourites was Velmor One, Sport Live, Radio Classic, Docu World (and the second Nordic News,
    // gone with Thor); the new service was
    // added at the end and moved to the front.
    EXPECT_EQ(MemberNames(*after, 3), (std::vector<std::string>{"M\xE9t\xE9o", "Velmor One", "Sport Live",
                                                                "Radio Classic", "Docu World"}));
    EXPECT_EQ(MemberNames(*after, 4), (std::vector<std::string>{"Weather Now"})); // News lost two
    EXPECT_EQ(GroupName(*after, 5), "Cin\xE9ma");
    EXPECT_EQ(InvariantViolation(*after), "");
}

// AddToGroup prints what it did as a number: 0 added, 1 already listed, 2 group full, -1 no such
// group or service.
TEST(CliEdit, AddToGroupPrintsItsCode)
{
    TempDir dir;
    auto doc = MakeDoc();
    ASSERT_TRUE(doc->SelectModel(doc->modelId));
    const ImageHeader header = MakeImageHeader(doc->modelId, FindModel(doc->modelId)->imageLength);
    std::copy(header.begin(), header.end(), doc->imageHeader.begin());
    SetCounts(*doc, 1, 1, 3900, 2);
    PutSatellite(*doc, 0, "S");
    PutTransponder(*doc, 0, 0, 12000);
    std::vector<int> all(3900);
    std::iota(all.begin(), all.end(), 0);
    for (const int v : all)
        PutService(*doc, v, 0, "V");
    PutGroup(*doc, 0, "Full", all);
    PutGroup(*doc, 1, "One", {0});
    ASSERT_TRUE(SaveDocumentFile(*doc, dir.File("in.ird")).ok);
    WriteText(dir.File("ops.json"), R"([
        {"op":"AddToGroup","group":1,"service":7},
        {"op":"AddToGroup","group":1,"service":0},
        {"op":"AddToGroup","group":0,"service":7},
        {"op":"AddToGroup","group":2,"service":7},
        {"op":"AddToGroup","group":1,"service":3900}
    ])");
    const ToolResult r =
        RunTool("velmor2-cli", {"edit", dir.File("in.ird"), dir.File("out.ird"), dir.File("ops.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse("[0,1,2,-1,-1]"));
}

// One operation list the tool must refuse. The table below fills the members by position, so their
// order matters.
struct MalformedCase
{
    const char* what;
    // Handled as a C string, which ends at the first zero byte. The cases with a zero character
    // therefore spell it as a JSON escape in a raw literal, and the parser makes the character.
    const char* ops;
    const char* message; // part of the one line on stderr
};

class CliEditMalformed : public ::testing::TestWithParam<MalformedCase>
{
};

// Runs the tool on the demo with one bad list and checks the exit code, the message, standard
// output and the output file. The folder is new for each case, so a file found there can only come
// from this run.
TEST_P(CliEditMalformed, ExitTwoAndNothingWritten)
{
    const auto& c = GetParam();
    TempDir dir;
    WriteText(dir.File("ops.json"), c.ops);
    const ToolResult r = RunTool(
        "velmor2-cli", {"edit", SourcePath("samples/demo.ird"), dir.File("out.ird"), dir.File("ops.json")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // This also holds for lists whose first operations did run: their results are not printed when
    // a later one fails.
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));
}

// A valid operation, but not wrapped in an array, so the case that uses it fails on the outer
// shape alone.
const char kGood[] = R"({"op":"AddGroup","name":"Films"})";

INSTANTIATE_TEST_SUITE_P(
    Cli, CliEditMalformed,
    ::testing::Values(
        MalformedCase{"not JSON", "[{\"op\":", "not valid JSON"},
        MalformedCase{"not an array", kGood, "must hold an array"},
        MalformedCase{"unknown op", R"([{"op":"AddGroup","name":"A"},{"op":"Explode"}])",
                      "operation 2 of 2 (Explode): unknown operation"},
        MalformedCase{"op not a string", R"([{"op":7}])", "operation 1 of 1: \"op\""},
        MalformedCase{"not an object", R"([3])", "operation 1 of 1: must be an object"},
        MalformedCase{"missing argument", R"([{"op":"DeleteSatellite"}])",
                      "operation 1 of 1 (DeleteSatellite): \"index\" is missing"},
        MalformedCase{"index as text", R"([{"op":"DeleteService","index":"3"}])",
                      "\"index\" must be an integer"},
        MalformedCase{"index as a fraction", R"([{"op":"DeleteService","index":1.5}])",
                      "\"index\" must be an integer"},
        MalformedCase{"index beyond int", R"([{"op":"DeleteService","index":4294967296}])",
                      "\"index\" must be an integer"},
        MalformedCase{"renumber not a flag",
                      R"([{"op":"RemoveFromGroup","group":3,"service":1,"renumber":1}])",
                      "\"renumber\" must be true or false"},
        MalformedCase{
            "frequency past 16 bits",
            R"([{"op":"SetTransponder","frequency":70000,"symbolRate":1,"polarisation":0,"satellite":0,"index":-1}])",
            "\"frequency\" must be an integer from 0 to 65535"},
        MalformedCase{
            "polarisation 4",
            R"([{"op":"SetTransponder","frequency":1,"symbolRate":1,"polarisation":4,"satellite":0,"index":-1}])",
            "\"polarisation\""},
        MalformedCase{
            "type 3",
            R"([{"op":"AddService","transponder":0,"name":"X","type":3,"ageLimit":0,"cas":false,"lock":false,"videoPid":1,"audioPid":1,"pcrPid":1,"teletextPid":0,"pmtPid":1,"serviceId":1}])",
            "\"type\" must be an integer from 0 to 2"},
        MalformedCase{"name not storable", R"([{"op":"AddGroup","name":"Ω"}])", "cannot store"},
        MalformedCase{"name with a zero character", R"([{"op":"AddGroup","name":"A\u0000B"}])",
                      "holds a character the receiver cannot store (\\u0000)"},
        MalformedCase{"op with a zero character", R"([{"op":"Add\u0000Group","name":"A"}])",
                      "unknown operation \"Add\\u0000Group\""},
        MalformedCase{"name not a string", R"([{"op":"AddGroup","name":5}])", "\"name\" must be a string"},
        MalformedCase{"unknown argument", R"([{"op":"AddGroup","name":"A","nmae":"B"}])",
                      "unknown argument \"nmae\""},
        MalformedCase{"positions not an array", R"([{"op":"MoveManyInGroup","group":0,"from":3,"to":0}])",
                      "\"from\" must be an array of integers"},
        MalformedCase{"a position as text", R"([{"op":"MoveManyInGroup","group":0,"from":[1,"2"],"to":0}])",
                      "\"from\" must be an array of integers"},
        MalformedCase{"negative target", R"([{"op":"MoveManyInGroup","group":0,"from":[1],"to":-1}])",
                      "\"to\" must be an integer from 0"},
        MalformedCase{"unknown sort key", R"([{"op":"SortGroup","group":0,"key":"Name"}])",
                      "\"key\" must be one of \"name\", \"satellite\", \"serviceId\", \"scrambledLast\""},
        // Found only once the database is open, after earlier operations ran: still no file.
        MalformedCase{
            "position outside the group",
            R"([{"op":"AddGroup","name":"A"},{"op":"MoveManyInGroup","group":0,"from":[1,99],"to":0}])",
            "operation 2 of 2 (MoveManyInGroup): position 99 is outside group 0"},
        MalformedCase{"repeated position", R"([{"op":"MoveManyInGroup","group":0,"from":[2,1,2],"to":0}])",
                      "position 2 is listed twice"},
        MalformedCase{"group outside the count", R"([{"op":"MoveManyInGroup","group":5,"from":[],"to":0}])",
                      "group 5 is not one of the 5 groups"},
        MalformedCase{"direction unknown",
                      R"([{"op":"MoveEachInGroup","group":0,"from":[1],"direction":"left"}])",
                      "\"direction\" must be one of \"up\", \"down\""},
        MalformedCase{"hidden rows not an array",
                      R"([{"op":"MoveEachInGroup","group":0,"from":[1],"direction":"up","hidden":2}])",
                      "\"hidden\" must be an array of integers"},
        MalformedCase{"a row moved and hidden",
                      R"([{"op":"MoveEachInGroup","group":0,"from":[1,4],"direction":"down","hidden":[4]}])",
                      "operation 1 of 1 (MoveEachInGroup): position 4 is hidden and moved at once"},
        MalformedCase{"sort of no group", R"([{"op":"SortGroup","group":-1,"key":"name"}])",
                      "operation 1 of 1 (SortGroup): group -1 is not one of the 5 groups"},
        MalformedCase{"update of an unknown field", R"([{"op":"UpdateService","index":3,"colour":1}])",
                      "operation 1 of 1 (UpdateService): unknown argument \"colour\""},
        MalformedCase{"update of a reference", R"([{"op":"UpdateService","index":3,"transponderIndex":1}])",
                      "unknown argument \"transponderIndex\""},
        MalformedCase{"update with a wrong type", R"([{"op":"UpdateService","index":3,"videoPid":"101"}])",
                      "\"videoPid\" must be an integer from 0 to 65535"},
        MalformedCase{"update past a bit field", R"([{"op":"UpdateService","index":3,"scramble":4}])",
                      "\"scramble\" must be an integer from 0 to 3"},
        MalformedCase{"update of bytes not in hex", R"([{"op":"UpdateService","index":3,"blockA":"zz"}])",
                      "\"blockA\" must be 6 bytes in hex"},
        MalformedCase{
            "update of a list too long",
            R"([{"op":"UpdateService","index":3,"audioPids":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21]}])",
            "\"audioPids\" must be a list of at most 20 integers from 0 to 65535"},
        MalformedCase{"update without an index", R"([{"op":"UpdateSatellite","motor":1}])",
                      "\"index\" is missing"},
        MalformedCase{"satellite update past a field",
                      R"([{"op":"UpdateSatellite","index":0,"lnbFreqLow":65536}])",
                      "\"lnbFreqLow\" must be an integer from 0 to 65535"},
        // The last operation is malformed: the earlier ones are not applied to any file either.
        MalformedCase{"last of several", R"([{"op":"DeleteSatellite","index":0},{"op":"DeleteGroup"}])",
                      "operation 2 of 2 (DeleteGroup): \"group\" is missing"}),
    CaseName);

// `ops` run by velmor2-cli edit on the demo database: the database it saves, once its results
// were checked against `results`.
std::unique_ptr<CVelmor2Doc> EditDemo(const TempDir& dir, const char* ops, const char* results)
{
    WriteText(dir.File("ops.json"), ops);
    const ToolResult r = RunTool(
        "velmor2-cli", {"edit", SourcePath("samples/demo.ird"), dir.File("out.ird"), dir.File("ops.json")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(nlohmann::json::parse(r.out), nlohmann::json::parse(results));
    auto after = MakeDoc();
    EXPECT_TRUE(LoadDocumentFile(*after, dir.File("out.ird")).ok);
    return after;
}

// The demo's members of group `g`.
std::vector<std::string> DemoMembers(int g)
{
    auto demo = MakeDoc();
    EXPECT_TRUE(LoadDocumentFile(*demo, SourcePath("samples/demo.ird")).ok);
    return MemberNames(*demo, g);
}

// The TV list reordered as a block and the radio list sorted by name; true when the order
// changed, false when it stayed.
TEST(CliEdit, MoveManyInGroupAndSortGroup)
{
    TempDir dir;
    const auto tv = DemoMembers(0);
    ASSERT_GE(tv.size(), 6u);
    auto radio = DemoMembers(1);
    ASSERT_FALSE(std::is_sorted(radio.begin(), radio.end()));

    const auto after = EditDemo(dir, R"([
        {"op":"MoveManyInGroup","group":0,"from":[5,2],"to":0},
        {"op":"MoveManyInGroup","group":0,"from":[0,1],"to":0},
        {"op":"MoveManyInGroup","group":0,"from":[],"to":3},
        {"op":"SortGroup","group":1,"key":"name"},
        {"op":"SortGroup","group":1,"key":"name"}
    ])",
                                "[true,false,false,true,false]");
    std::vector<std::string> expected = {tv[2], tv[5]};
    for (std::size_t i = 0; i < tv.size(); ++i)
    {
        if (i != 2 && i != 5)
            expected.push_back(tv[i]);
    }
    EXPECT_EQ(MemberNames(*after, 0), expected);
    // The demo's radio names start with capitals: byte order is the user's order here.
    std::sort(radio.begin(), radio.end());
    EXPECT_EQ(MemberNames(*after, 1), radio);
}

// Each chosen row one place, the gaps kept; with hidden rows, past the next row not hidden.
TEST(CliEdit, MoveEachInGroup)
{
    TempDir dir;
    const auto tv = DemoMembers(0);
    ASSERT_GE(tv.size(), 7u);
    const auto after = EditDemo(dir, R"([
        {"op":"MoveEachInGroup","group":0,"from":[0,4],"direction":"down"},
        {"op":"MoveEachInGroup","group":0,"from":[6],"direction":"up","hidden":[4,5]},
        {"op":"MoveEachInGroup","group":0,"from":[0],"direction":"up"}
    ])",
                                "[true,true,false]");
    // 0 and 4 down one each: 1 0 2 3 5 4 6 ...; then the row at 6 up past hidden 4 and 5, in
    // front of the row at 3.
    std::vector<std::string> expected = {tv[1], tv[0], tv[2], tv[6], tv[3], tv[5], tv[4]};
    expected.insert(expected.end(), tv.begin() + 7, tv.end());
    EXPECT_EQ(MemberNames(*after, 0), expected);
}

TEST(CliEdit, UnreadableInputOrOperationsExitTwo)
{
    TempDir dir;
    WriteText(dir.File("ops.json"), "[]");
    const ToolResult noIn =
        RunTool("velmor2-cli", {"edit", dir.File("missing.ird"), dir.File("out.ird"), dir.File("ops.json")});
    EXPECT_EQ(noIn.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));
    const ToolResult noOps = RunTool("velmor2-cli", {"edit", SourcePath("samples/demo.ird"),
                                                     dir.File("out.ird"), dir.File("missing.json")});
    EXPECT_EQ(noOps.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));
    // The output path and the operation list are left out: an incomplete call ends with the same
    // code as an unreadable file.
    const ToolResult usage = RunTool("velmor2-cli", {"edit", SourcePath("samples/demo.ird")});
    EXPECT_EQ(usage.exitCode, 2);
}

// A name longer than its field is stored cut, as the editor stores it; the result stays true and
// stderr says what was kept. The demo's model keeps 21 bytes of a satellite name.
TEST(CliEdit, NamesCutToTheirFieldAreReported)
{
    struct Case
    {
        const char* op;
        const char* note; // nullptr when the name fits
    };
    // The limits count bytes, not characters. In the first name the degree sign takes two, so the
    // 21 bytes kept are 20 characters. Television has exactly 10 and passes without a note; with
    // the exclamation mark as 11th byte it is cut.
    const Case cases[] = {
        {R"({"op":"AddSatellite","name":"Eutelsat 5°W and a long tail"})",
         "operation 1 of 1 (AddSatellite): \"name\" was cut to its 21-byte field: \"Eutelsat 5°W and a l\""},
        {R"({"op":"AddService","transponder":0,"name":"A very long service name","type":1,"ageLimit":0,"cas":false,"lock":false,"videoPid":1,"audioPid":2,"pcrPid":1,"teletextPid":0,"pmtPid":3,"serviceId":4})",
         "operation 1 of 1 (AddService): \"name\" was cut to its 16-byte field: \"A very long serv\""},
        {R"({"op":"AddGroup","name":"Documentaries"})",
         "operation 1 of 1 (AddGroup): \"name\" was cut to its 10-byte field: \"Documentar\""},
        {R"({"op":"RenameGroup","group":0,"name":"Television"})", nullptr},
        {R"({"op":"RenameGroup","group":0,"name":"Television!"})",
         "operation 1 of 1 (RenameGroup): \"name\" was cut to its 10-byte field: \"Television\""},
    };
    for (const Case& c : cases)
    {
        TempDir dir;
        WriteText(dir.File("ops.json"), std::string("[") + c.op + "]");
        const ToolResult r = RunTool("velmor2-cli", {"edit", SourcePath("samples/demo.ird"),
                                                     dir.File("out.ird"), dir.File("ops.json")});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "[true]\n") << c.op;
        // Standard error is compared whole, so a name that fits must cause no output and a cut one
        // exactly one line.
        if (c.note == nullptr)
            EXPECT_EQ(r.err, "") << c.op;
        else
            EXPECT_EQ(r.err, "velmor2-cli: " + dir.File("ops.json") + ": " + c.note + "\n");
    }
}

// UpdateSatellite and UpdateService take dump's field names; a key left out keeps its field, an
// index outside the table prints false and changes nothing.
TEST(CliEdit, UpdatesSetTheFieldsDumpNames)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    WriteText(dir.File("ops.json"), R"([
        {"op":"UpdateService","index":3,"name":"News 24","videoPid":101,"scramble":2},
        {"op":"UpdateService","index":14,"videoPid":1},
        {"op":"UpdateSatellite","index":1,"name":"Hotbird 13°E","lnbFreqHigh":10600,"tone22k":1,"diseqcPort":2},
        {"op":"UpdateSatellite","index":-1,"motor":1},
        {"op":"UpdateService","index":0,"audioPids":[201,202]}
    ])");
    const ToolResult r = RunTool("velmor2-cli", {"edit", demo, dir.File("out.ird"), dir.File("ops.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "[true,false,true,false,true]\n");

    const ToolResult a = RunTool("velmor2-cli", {"dump", demo});
    const ToolResult b = RunTool("velmor2-cli", {"dump", dir.File("out.ird")});
    ASSERT_EQ(a.exitCode, 0);
    ASSERT_EQ(b.exitCode, 0);
    nlohmann::json expected = nlohmann::json::parse(a.out);
    auto& svc = expected["services"][3];
    svc["nameText"] = "News 24";
    svc["name"] = "4e657773203234" + std::string(18, '0');
    svc["videoPid"] = 101;
    svc["flags"] = (svc["flags"].get<std::uint32_t>() & ~(3u << 14)) | (2u << 14);
    svc["scramble"] = 2;
    auto& sat = expected["satellites"][1];
    sat["nameText"] = "Hotbird 13°E";
    sat["name"] = "486f7462697264203133a1c645" + std::string(16, '0'); // the degree sign is A1 C6
    sat["lnbFreqHigh"] = 10600;
    sat["tone22k"] = 1;
    sat["diseqcPort"] = 2;
    sat["lnbFlags"] = (sat["lnbFlags"].get<std::uint32_t>() & ~(1u << 6 | 7u << 3)) | 1u << 6 | 2u << 3;
    auto& first = expected["services"][0];
    first["audioPids"][0] = 201;
    first["audioPids"][1] = 202;
    EXPECT_EQ(nlohmann::json::diff(expected, nlohmann::json::parse(b.out)), nlohmann::json::array());
}

// Undo and Redo step through the operations before them: undoing everything saves the input's
// bytes; one too many prints false.
TEST(CliEdit, UndoAndRedoStepThroughTheHistory)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    // The first two undos take back the update and then the deletion; the third finds nothing and
    // prints false. Redo must still work after that and repeats the deletion, which the last Undo
    // removes again, so the list ends at the input's state.
    WriteText(dir.File("undo.json"), R"([
        {"op":"DeleteSatellite","index":0},
        {"op":"UpdateService","index":0,"name":"X"},
        {"op":"Undo"},{"op":"Undo"},{"op":"Undo"},{"op":"Redo"},{"op":"Undo"}
    ])");
    const ToolResult r = RunTool("velmor2-cli", {"edit", demo, dir.File("out.ird"), dir.File("undo.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "[null,true,true,true,false,true,true]\n");
    // Comparing whole files also catches remains that a comparison of names and counts would miss.
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));
}

TEST(CliEdit, EmptyListSavesTheSameDatabase)
{
    TempDir dir;
    // With no operations, only loading and saving are left. If these changed a byte by themselves,
    // the comparison in the undo test could not hold either.
    WriteText(dir.File("ops.json"), "[]");
    const std::string demo = SourcePath("samples/demo.ird");
    const ToolResult r = RunTool("velmor2-cli", {"edit", demo, dir.File("out.ird"), dir.File("ops.json")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "[]\n");
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));
}

} // namespace
} // namespace velmor2::test
