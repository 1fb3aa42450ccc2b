// velmor2-cli diff and apply-order: their output, exit codes and files, on the demo database and
// its rescan, and on files that cannot be used.
#include "database/io/DocumentFile.h"
#include "database/model/CVelmor2Doc.h"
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

// Parsed with the keys in the order the tool writes them.
using Json = nlohmann::ordered_json;
using Names = std::vector<std::string>;

std::string DemoFile()
{
    return SourcePath("samples/demo.ird");
}

std::string RescanFile()
{
    return SourcePath("samples/demo-rescan.ird");
}

// ordered_json iterates in insertion order, so comparing this list checks the order in which the
// tool wrote the keys as well as their names.
std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> out;
    for (const auto& [key, value] : object.items())
        out.push_back(key);
    return out;
}

// The comparison is byte for byte, so a change to what make-demo writes for the rescan fails here
// until the sample is written again. The other tests read the bundled sample, and their expected
// names, indices and counts depend on its content.
TEST(MakeDemo, TheRescanReproducesTheBundledFile)
{
    TempDir dir;
    ASSERT_EQ(RunTool("make-demo", {"--rescan", dir.File("rescan.ird")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir.File("rescan.ird")), ReadBytes(RescanFile()))
        << "samples/demo-rescan.ird is out of date: run build/bin/make-demo --rescan samples/demo-rescan.ird";
}

TEST(CliDiff, JsonHoldsTheAgreedShape)
{
    // The tests here expect three exit codes from diff: 0 for no differences, 1 for differences
    // found, 2 for files or arguments it cannot use. A 1 is therefore the successful outcome for
    // this pair.
    const ToolResult r = RunTool("velmor2-cli", {"diff", DemoFile(), RescanFile(), "--json"});
    ASSERT_EQ(r.exitCode, 1) << r.err;
    const Json j = Json::parse(r.out);
    const Names parts{"satellites", "transponders", "services", "moved", "groups"};
    EXPECT_EQ(Keys(j), (Names{"summary", "satellites", "transponders", "services", "moved", "groups"}));
    EXPECT_EQ(Keys(j["summary"]), parts);
    // "moved" is left out of this loop because it is split into tv and radio, not into added,
    // removed and changed. For the other parts each summary number must equal the length of the
    // array it sums up.
    for (const char* table : {"satellites", "transponders", "services", "groups"})
    {
        EXPECT_EQ(Keys(j["summary"][table]), (Names{"added", "removed", "changed"})) << table;
        EXPECT_EQ(Keys(j[table]), (Names{"added", "removed", "changed"})) << table;
        for (const char* kind : {"added", "removed", "changed"})
            EXPECT_EQ(j["summary"][table][kind], j[table][kind].size()) << table << " " << kind;
    }
    EXPECT_EQ(Keys(j["moved"]), (Names{"tv", "radio"}));
    EXPECT_EQ(j["summary"]["moved"], (Json{{"tv", 5}, {"radio", 1}}));

    // "a" is an index in the first file and "b" one in the second. An added record has only "b",
    // and a removed one only "a".
    EXPECT_EQ(j["services"]["added"][0],
              (Json{{"b", 2}, {"key", "Astra 19.2\u00B0E 11494 H SID 30"}, {"name", "Velmor Two"}}));
    EXPECT_EQ(j["services"]["removed"][0]["a"], 6);
    // Each entry of "fields" is a pair of the old value and the new one: the service id went from
    // 41 to 141 and the transponder index from 1 to 2.
    const Json& jazz = j["services"]["changed"][2];
    EXPECT_EQ(jazz["a"], 10);
    EXPECT_EQ(jazz["b"], 7);
    EXPECT_EQ(jazz["fields"], (Json{{"serviceId", {41, 141}}, {"transponderIndex", {1, 2}}}));
    EXPECT_EQ(j["satellites"]["changed"][0]["fields"]["name"],
              (Json{"Hotbird 13.0\u00B0E", "Hot Bird 13\u00B0E"}));
    EXPECT_EQ(j["transponders"]["changed"][0]["fields"], (Json{{"frequency", {10992, 10994}}}));
    // Moves are keyed by satellite and name, while services are keyed by satellite, frequency,
    // polarisation and SID. Jazz FM is still recognised as one service that moved, although its
    // SID differs between the files.
    const Json& moved = j["moved"]["radio"][0];
    EXPECT_EQ(moved, (Json{{"a", 10},
                           {"b", 7},
                           {"key", "Astra 19.2\u00B0E: Jazz FM"},
                           {"name", "Jazz FM"},
                           {"from", 2},
                           {"to", 1}}));
    // Indices 3 and 4 are the first ones after the TV, Radio and All groups. As with removed
    // records, there is no "b".
    EXPECT_EQ(j["groups"]["removed"], (Json{{{"a", 3}, {"key", "Favourites"}, {"name", "Favourites"}},
                                            {{"a", 4}, {"key", "News"}, {"name", "News"}}}));
}

TEST(CliDiff, ChangedGroupsListTheirMembers)
{
    TempDir dir;
    // Both files hold the same satellite, transponder and services, and only the members of Fav
    // vary. Going from 0, 1 to 1, 0, 2 adds service c and swaps a and b.
    const auto build = [&](const std::string& file, std::vector<int> fav)
    {
        auto doc = BuildDoc({{"Astra 19.2E"},
                             {{0, 11494}},
                             {{0, "a", 1}, {0, "b", 2}, {0, "c", 3}},
                             {{"TV", {0, 1, 2}}, {"Radio", {}}, {"All", {0, 1, 2}}, {"Fav", fav}}});
        ASSERT_TRUE(SaveDocumentFile(*doc, dir.File(file)).ok);
    };
    build("a.ird", {0, 1});
    build("b.ird", {1, 0, 2});
    const ToolResult r = RunTool("velmor2-cli", {"diff", dir.File("a.ird"), dir.File("b.ird"), "--json"});
    ASSERT_EQ(r.exitCode, 1) << r.err;
    const Json g = Json::parse(r.out)["groups"]["changed"][0];
    EXPECT_EQ(Keys(g), (Names{"a", "b", "key", "name", "fields", "added", "removed", "moved"}));
    // Service c is index 2 in the second file and was built with service id 3, hence "b" 2 and SID
    // 3.
    EXPECT_EQ(g["added"], (Json{{{"b", 2}, {"key", "Astra 19.2E 11494 H SID 3"}, {"name", "c"}}}));
    EXPECT_EQ(g["removed"], Json::array());
    // After the swap both a and b sit in a new place, but a single move explains it, so exactly
    // one entry is expected. Which of the two is reported is left open, and only the keys of the
    // entry are checked.
    ASSERT_EQ(g["moved"].size(), 1u);
    EXPECT_EQ(Keys(g["moved"][0]), (Names{"a", "b", "key", "name", "from", "to"}));
    const ToolResult text = RunTool("velmor2-cli", {"diff", dir.File("a.ird"), dir.File("b.ird")});
    EXPECT_NE(text.out.find("Favourite groups\n  changed  Fav: added member c [Astra 19.2E 11494 H SID 3]\n"),
              std::string::npos)
        << text.out;
}

// A name cannot send the terminal an escape sequence: control characters, C1 controls among them,
// come out written as JSON writes them, as every other command writes them.
TEST(CliCompare, NamesReachTheTerminalEscaped)
{
    TempDir dir;
    const auto build = [&](const std::string& file, const std::string& name)
    {
        auto doc = BuildDoc({{"Astra 19.2E"},
                             {{0, 11494}},
                             {{0, name, 1}, {0, "b", 2}},
                             {{"TV", {0, 1}}, {"Radio", {}}, {"All", {0, 1}}, {"Fav", {0}}}});
        ASSERT_TRUE(SaveDocumentFile(*doc, dir.File(file)).ok);
    };
    build("a.ird", "plain");
    // The literal is split before "2J" because a hex escape takes in every hex digit that follows,
    // so \x9B2 would be read as one escape. The bytes C2 9B are the UTF-8 form of the control
    // character U+009B.
    build("b.ird", "\x1B]0;owned\x07\xC2\x9B"
                   "2J");
    const ToolResult diff = RunTool("velmor2-cli", {"diff", dir.File("a.ird"), dir.File("b.ird")});
    EXPECT_EQ(diff.exitCode, 1) << diff.err;
    // Applying the file's order to itself gives a run that must succeed while the database holds
    // the control characters.
    const ToolResult order =
        RunTool("velmor2-cli", {"apply-order", dir.File("b.ird"), dir.File("b.ird"), dir.File("c.ird")});
    EXPECT_EQ(order.exitCode, 0) << order.err;
    for (const ToolResult* r : {&diff, &order})
    {
        EXPECT_EQ(r->out.find('\x1B'), std::string::npos) << r->out;
        EXPECT_EQ(r->out.find('\x07'), std::string::npos) << r->out;
        EXPECT_EQ(r->out.find("\xC2\x9B"), std::string::npos) << r->out;
    }
    // The name must still appear, with each control character spelled out. This rules out passing
    // the checks above by dropping the name.
    EXPECT_NE(diff.out.find("name \"plain\" -> \"\\u001B]0;owned\\u0007\\u009B2J\""), std::string::npos)
        << diff.out;
    // Shows that apply-order did print its report, so the absence of control characters above is
    // not due to empty output.
    EXPECT_NE(order.out.find("Favourite group \"Fav\": 1 of 1 members"), std::string::npos) << order.out;
}

TEST(CliDiff, TextIsOneChangeALineWithASummary)
{
    // Comparing a file with itself still prints the whole summary line, with zeros, after "No
    // differences".
    const ToolResult same = RunTool("velmor2-cli", {"diff", DemoFile(), DemoFile()});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out,
              "No differences\nSummary: satellites 0 added, 0 removed, 0 changed; transponders 0 added, 0 "
              "removed, 0 changed; services 0 added, 0 removed, 0 changed; moved 0 TV, 0 radio; groups 0 "
              "added, 0 removed, 0 changed\n");
    const ToolResult r = RunTool("velmor2-cli", {"diff", DemoFile(), RescanFile()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Services\n  added    Velmor Two [Astra 19.2\u00B0E 11494 H SID 30]\n"),
              std::string::npos)
        << r.out;
    // A move to a lower number counts as up, so 2 -> 1 is one place up.
    EXPECT_NE(
        r.out.find("Radio order\n  moved    Jazz FM [Astra 19.2\u00B0E: Jazz FM]: 2 -> 1 (1 place up)\n"),
        std::string::npos);
    EXPECT_NE(
        r.out.find("\nSummary: satellites 0 added, 0 removed, 1 changed; transponders 0 added, 2 removed, 1 "
                   "changed; services 3 added, 3 removed, 3 changed; moved 5 TV, 1 radio; groups 0 added, 2 "
                   "removed, 0 changed\n"),
        std::string::npos);
}

TEST(CliApplyOrder, TheDemoOntoItsRescanAndOntoItself)
{
    TempDir dir;
    // The arguments are the file that supplies the records, the file that supplies the order, and
    // the output file.
    const ToolResult r =
        RunTool("velmor2-cli", {"apply-order", RescanFile(), DemoFile(), dir.File("out.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Everything before the first "TV:" is the list of services the rescan has no match for, each
    // with the lists it was in. The "(TV)" and "(TV, Favourites)" in these lines do not end the
    // cut early, as no colon follows TV there.
    EXPECT_EQ(r.out.substr(0, r.out.find("TV:")),
              "Not carried: \"Music Hits TV\" on Hotbird 13.0\u00B0E (TV)\n"
              "Not carried: \"Nordic Pop\" on Thor 0.8\u00B0W (Radio)\n"
              "Not carried: \"Nordic News\" on Thor 0.8\u00B0W (TV, Favourites)\n");
    auto out = MakeDoc();
    ASSERT_TRUE(LoadDocumentFile(*out, dir.File("out.ird")).ok);
    // Velmor Two, which the diff reports as added by the rescan, comes after the services placed
    // by the demo's order.
    EXPECT_EQ(MemberTexts(*out, 0),
              (Names{"News 24", "Velmor One HD", "Cinema Plus", "Sport Live", "Kids Zone", "Docu World",
                     "Weather Now", "Nordic News", "Astra Info", "Velmor Two"}));
    // The rescan has no Favourites group, so apply-order must have created group 3 from the demo.
    EXPECT_EQ(MemberTexts(*out, 3), (Names{"Velmor One HD", "Sport Live", "Radio Classic", "Docu World"}));
    // What apply-order leaves between the rescan and the demo: the records, nothing of the order;
    // Favourites lacks only the second Nordic News, which the rescan does not hold.
    const ToolResult left = RunTool("velmor2-cli", {"diff", DemoFile(), dir.File("out.ird"), "--json"});
    const Json diff = Json::parse(left.out);
    EXPECT_EQ(diff["summary"]["moved"], (Json{{"tv", 0}, {"radio", 0}}));
    EXPECT_EQ(diff["summary"]["groups"], (Json{{"added", 0}, {"removed", 0}, {"changed", 1}}));
    ASSERT_EQ(diff["groups"]["changed"].size(), 1u);
    EXPECT_EQ(diff["groups"]["changed"][0]["removed"],
              (Json{{{"a", 13}, {"key", "Thor 0.8\u00B0W 10874 V SID 12"}, {"name", "Nordic News"}}}));
    EXPECT_EQ(diff["groups"]["changed"][0]["added"], Json::array());

    // Applying a file's order to itself must change nothing, down to the last byte.
    ASSERT_EQ(RunTool("velmor2-cli", {"apply-order", DemoFile(), DemoFile(), dir.File("self.ird")}).exitCode,
              0);
    EXPECT_EQ(ReadBytes(dir.File("self.ird")), ReadBytes(DemoFile()));
}

TEST(CliCompare, FilesThatCannotBeUsedLeaveNothingWritten)
{
    TempDir dir;
    // The unusable inputs are a text file, the first half of a real database, an empty file, a
    // folder and, with missing.ird, a path that is never created.
    WriteBytes(dir.File("text.ird"), std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'});
    std::vector<std::uint8_t> cut = ReadBytes(DemoFile());
    cut.resize(cut.size() / 2);
    WriteBytes(dir.File("cut.ird"), cut);
    WriteBytes(dir.File("empty.ird"), {});
    std::filesystem::create_directory(dir.File("folder.ird"));
    // Stands in as an output file that already exists: a failed apply-order must leave its three
    // bytes as they were.
    const std::vector<std::uint8_t> previous{1, 2, 3};
    WriteBytes(dir.File("previous.ird"), previous);

    for (const std::string bad : {"missing.ird", "text.ird", "cut.ird", "empty.ird", "folder.ird"})
    {
        const std::string path = dir.File(bad);
        // Each bad path is tried as the first and as the second file of both commands. The
        // apply-order runs cover an output path that does not exist yet and one that does.
        for (const Names& args : {Names{"diff", path, DemoFile()}, Names{"diff", DemoFile(), path, "--json"},
                                  Names{"apply-order", path, DemoFile(), dir.File("out.ird")},
                                  Names{"apply-order", DemoFile(), path, dir.File("previous.ird")}})
        {
            const ToolResult r = RunTool("velmor2-cli", args);
            EXPECT_EQ(r.exitCode, 2) << args[0] << " " << bad;
            EXPECT_EQ(r.out, "") << args[0] << " " << bad;
            // The message must name the bad file whichever argument it was, and take exactly one
            // line. Standard output stays empty, so a script never reads a partial result.
            EXPECT_EQ(r.err.find("velmor2-cli: " + path + ": "), 0u) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));
    EXPECT_EQ(ReadBytes(dir.File("previous.ird")), previous);

    // OUT in a folder that does not exist: the reason, and no file.
    const ToolResult r =
        RunTool("velmor2-cli", {"apply-order", DemoFile(), DemoFile(), dir.File("no/out.ird")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    // The missing folder must not be created either.
    EXPECT_FALSE(std::filesystem::exists(dir.File("no")));

    // Three wrong command lines: a second file missing, an unknown option, and apply-order without
    // an output path. Each must print the usage of the subcommand that was called, which args[0]
    // names.
    for (const Names& args : {Names{"diff", DemoFile()}, Names{"diff", DemoFile(), DemoFile(), "--xml"},
                              Names{"apply-order", DemoFile(), DemoFile()}})
    {
        const ToolResult usage = RunTool("velmor2-cli", args);
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_EQ(usage.err.find("usage: velmor2-cli " + args[0]), 0u) << usage.err;
    }
}

} // namespace
} // namespace velmor2::test
