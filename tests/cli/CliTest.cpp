// velmor2-cli info, dump, check and resave, and the bundled demo database.
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sys/stat.h>

namespace velmor2::test
{
namespace
{

using Buf = std::vector<std::uint8_t>;

// The comparison is byte for byte, so the generator's output must not vary from run to run. A
// change to what it writes has to be committed together with a freshly made samples/demo.ird.
TEST(Demo, GeneratorReproducesTheBundledFile)
{
    TempDir dir;
    ASSERT_EQ(RunTool("make-demo", {dir.File("demo.ird")}).exitCode, 0);
    const Buf made = ReadBytes(dir.File("demo.ird"));
    // 0xE0040 is 917,568 bytes: 0xE0000 for the image and the 64 bytes in front of it, which the
    // tests below add to each image offset.
    EXPECT_EQ(made.size(), 0xE0040u);
    EXPECT_EQ(made, ReadBytes(SourcePath("samples/demo.ird")))
        << "samples/demo.ird is out of date: run build/bin/make-demo samples/demo.ird";
}

// Options are options: "--help" is no file name (it used to get a demo database written into it).
TEST(Demo, GeneratorTakesItsOptionsAndWritesOnlyTheFileNamed)
{
    TempDir dir;
    const std::filesystem::path before = std::filesystem::current_path();
    // The cases name their files relative to the working directory, so the test moves into the
    // empty folder. The directory belongs to the whole process and has to be put back at the end.
    std::filesystem::current_path(dir.Path());
    struct Case
    {
        std::vector<std::string> args;
        int exitCode;
        const char* out;     // stdout starts with this
        const char* written; // the one file in the folder afterwards, or nullptr
    };
    // An unknown option, a missing name, a second name, or --rescan together with --satxml ends
    // with exit code 2 and leaves no file, even where a usable name follows. After "--" the word
    // "--help" is a file name and is written as one. The version row joins string literals at
    // compile time, so VELMOR2_VERSION must be a quoted string.
    const Case cases[] = {
        {{"--help"}, 0, "usage: make-demo [--rescan] OUT.ird | make-demo --satxml OUT.xml\n", nullptr},
        {{"-h"}, 0, "usage: make-demo", nullptr},
        {{"--version"}, 0, "make-demo " VELMOR2_VERSION "\n", nullptr},
        {{"--rescan", "--frobnicate", "x.ird"}, 2, "", nullptr},
        {{}, 2, "", nullptr},
        {{"a.ird", "b.ird"}, 2, "", nullptr},
        {{"--", "--help"}, 0, "", "--help"},
        {{"--rescan", "r.ird"}, 0, "", "r.ird"},
        {{"--satxml", "s.xml"}, 0, "", "s.xml"},
        {{"--rescan", "--satxml", "x.ird"}, 2, "", nullptr},
    };
    for (const Case& c : cases)
    {
        // The row without arguments has no front element to read, so it gets a label of its own.
        SCOPED_TRACE(c.args.empty() ? std::string("no argument") : c.args.front());
        // Files left by the row before would be counted as written by this one.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove(entry.path());
        const ToolResult r = RunTool("make-demo", c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_TRUE(r.out.starts_with(c.out)) << r.out;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            files.push_back(entry.path().filename().string());
        // The whole folder listing is compared, so a stray extra file fails as well.
        // directory_iterator gives no fixed order, which does not matter while a row expects one
        // name at most.
        EXPECT_EQ(files,
                  c.written != nullptr ? std::vector<std::string>{c.written} : std::vector<std::string>{});
    }
    // The checks in the loop are EXPECT and do not leave the test, so this line is reached after a
    // failed row too. Later tests would otherwise start in a folder that is gone.
    std::filesystem::current_path(before);
}

TEST(Cli, InfoAndCheckOnTheDemo)
{
    const std::string demo = SourcePath("samples/demo.ird");
    const ToolResult info = RunTool("velmor2-cli", {"info", demo});
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("0x00300005"), std::string::npos);
    // The spaces after the label are part of the text looked for, so a change to the column
    // alignment of info shows up here.
    EXPECT_NE(info.out.find("Satellites:   4 of 360"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Groups:       5 of 30"), std::string::npos) << info.out;
    const ToolResult check = RunTool("velmor2-cli", {"check", demo});
    // Exit code 0 from check means no finding; the demo has to stay free of them, since other
    // tests damage a copy and look for what that adds.
    EXPECT_EQ(check.exitCode, 0) << check.out;
}

// Dumps a built image and compares the JSON with the values read back from the same bytes at their
// offsets, so the expectations follow whatever the builder filled in. Records past the first are
// picked, service 1 and transponder 2, because a wrong record size would still read record 0
// correctly.
TEST(Cli, DumpCarriesTheDecodedFields)
{
    TempDir dir;
    const TestModel& m = TestModelFor(0x00400005);
    Buf image = ImageBuilder(m, 3).Build(Counts{2, 3, 2, 3});
    WriteBytes(dir.File("in.ird"), image);
    const ToolResult r = RunTool("velmor2-cli", {"dump", dir.File("in.ird")});
    // This is an ASSERT because parsing the output of a failed run would throw, and the message in
    // r.err would be lost.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["modelId"], 0x00400005u);
    EXPECT_EQ(j["numServices"], 2);
    EXPECT_EQ(j["services"].size(), 2u);
    EXPECT_EQ(j["services"][1]["flags"], Get32(ImageBuilder::Service(m, image, 1), 0));
    EXPECT_EQ(j["services"][1]["audioPids"].size(), 20u);
    EXPECT_EQ(j["services"][1]["blockA"].get<std::string>().size(), 12u);
    EXPECT_EQ(j["transponders"][2]["frequency"], Get16(ImageBuilder::Transponder(m, image, 2), 4));
    EXPECT_EQ(j["settings"]["groupHalf"].size(), 30u);
    // Byte blocks come out as strings and are checked by length. At two characters a byte, 32768
    // characters stand for 16,384 bytes and the 12 of blockA for 6.
    EXPECT_EQ(j["settings"]["bulk16k"].get<std::string>().size(), 32768u);
    // The member list is as long as the group's own count says, not as long as the space a group
    // has for members.
    EXPECT_EQ(j["groups"][0]["members"].size(), j["groups"][0]["count"].get<std::size_t>());
    EXPECT_EQ(j["imageHeader"].get<std::string>().substr(0, 8), "00252104");
    EXPECT_EQ(j["extraWord"], Get32(ImageBuilder::Image(image), m.extraOff));
}

TEST(Cli, CheckReportsEachFinding)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    Buf image = ReadBytes(demo);
    // The damage below is done at fixed offsets, which are only valid in an image of this size.
    ASSERT_EQ(image.size(), 0xE0040u);
    image[64 + 0x50000 + 5] ^= 0xFF;       // a service record: both service CRCs now differ
    // The satellite's index sits above the lowest bit, so 200 is stored as 400. The demo has 4
    // satellites, so index 200 names none of them although it is below the capacity of 360. The
    // changed record also upsets the transponder CRC, which is expected below.
    Put32(image, 64 + 0xA0000, 200u << 1); // transponder 0 names satellite 200
    WriteBytes(dir.File("bad.ird"), image);
    const ToolResult r = RunTool("velmor2-cli", {"check", dir.File("bad.ird")});
    // Exit code 1 means the file was read and has findings; 2, as for the short file below, means
    // it could not be checked at all.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("services used-records CRC"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("services capacity CRC"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("transponder 0 names satellite 200"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("transponders used-records CRC"), std::string::npos) << r.out;

    // 100 bytes hold the 64 in front of the image and only 36 of the image itself.
    image.resize(100);
    WriteBytes(dir.File("short.ird"), image);
    const ToolResult s = RunTool("velmor2-cli", {"check", dir.File("short.ird")});
    EXPECT_EQ(s.exitCode, 2);
    EXPECT_NE(s.err.find("short.ird"), std::string::npos);
}

TEST(Cli, ResaveWritesWhatTheEditorWritesAndNeverEmptiesOut)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    ToolResult r = RunTool("velmor2-cli", {"resave", demo, dir.File("out.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Saving an unchanged database gives back the same bytes, so resave may not reorder, refill or
    // renumber anything in the demo.
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));

    Buf bad = ReadBytes(demo);
    // The word at offset 20 holds the model ID, as the message expected below shows. The rest of
    // the file stays as it was, so the ID alone causes the refusal.
    Put32(bad, 20, 0x00200005);
    WriteBytes(dir.File("bad.ird"), bad);
    r = RunTool("velmor2-cli", {"resave", dir.File("bad.ird"), dir.File("out.ird")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("Invalid Magic Number (ModelId 0x00200005 is not a known model)"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("bad.ird"), std::string::npos) << r.err;
    // out.ird still holds the good copy from the first resave. A program that opened its output
    // before it had accepted the input would have emptied it.
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo)) << "OUT is untouched";
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.ird")));
    r = RunTool("velmor2-cli", {"resave", dir.File("missing.ird"), dir.File("never.ird")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("never.ird")));
}

TEST(Cli, CheckNamesTheBytesThatFollowTheImage)
{
    TempDir dir;
    Buf image = ReadBytes(SourcePath("samples/demo.ird"));
    image.resize(image.size() + 100000, 0x5A);
    WriteBytes(dir.File("long.ird"), image);
    const ToolResult r = RunTool("velmor2-cli", {"check", dir.File("long.ird")});
    EXPECT_EQ(r.exitCode, 1);
    // The output is compared whole: the surplus is the only finding, so the extra bytes must not
    // enter any checksum or count. The number is written with a thousands separator.
    EXPECT_EQ(r.out, dir.File("long.ird") + ": 100,000 bytes follow the image and are not part of it\n");
}

// Anything but a regular file is refused at once, with one line and exit code 2: nothing blocks
// on a FIFO, nothing reads a device, nothing aborts.
TEST(Cli, InputsThatAreNotRegularFilesAreRefusedWithoutBlocking)
{
    TempDir dir;
    // Opening a FIFO for reading waits until someone opens it for writing, and nobody does here.
    // The time limit on the runs below turns such a wait into a failure.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder"));
    // An empty list of operations is valid, so the edit rows can only fail because of the input
    // under test.
    WriteBytes(dir.File("ops.json"), {'[', ']'});
    const std::string demo = SourcePath("samples/demo.ird");
    const std::string out = dir.File("out.ird");
    struct Input
    {
        std::string path;
        const char* says;
    };
    // /proc/self/mem calls itself a regular file and passes the test of the file type. Only the
    // read fails, as nothing is mapped at address 0, and so it gets the message of a read error.
    const Input inputs[] = {
        {dir.File("fifo"), "fifo is not a regular file (it is a FIFO)."},
        {dir.File("folder"), "folder is not a regular file (it is a folder)."},
        {"/dev/zero", "/dev/zero is not a regular file (it is a character device)."},
        {"/proc/self/mem", "Cannot read /proc/self/mem: Input/output error."},
    };
    for (const Input& in : inputs)
    {
        // The last row puts the odd file in the place of OPS.json behind a good database, since
        // that operand is read from disk as well.
        const std::vector<std::vector<std::string>> commands = {
            {"info", in.path},
            {"check", in.path},
            {"dump", in.path},
            {"resave", in.path, out},
            {"send", "--port", "/dev/null", in.path},
            {"edit", in.path, out, dir.File("ops.json")},
            {"edit", demo, out, in.path},
        };
        for (const auto& args : commands)
        {
            const ToolResult r = RunTool("velmor2-cli", args, {.timeoutSeconds = 10, .stdoutTo = {}});
            EXPECT_EQ(r.exitCode, 2) << args[0] << " " << in.path;
            EXPECT_NE(r.err.find(in.says), std::string::npos) << args[0] << ": " << r.err;
            // Exactly one newline means one message, with no second complaint from a later step
            // that went on without its input.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_FALSE(std::filesystem::exists(out));
        }
    }
}

TEST(Cli, OutputThatCannotBeWrittenIsExitTwo)
{
    TempDir dir;
    WriteBytes(dir.File("ops.json"), {'[', ']'});
    const std::string demo = SourcePath("samples/demo.ird");
    const std::vector<std::vector<std::string>> commands = {
        {"info", demo},
        {"dump", demo},
        {"check", demo},
        {"edit", demo, dir.File("out.ird"), dir.File("ops.json")},
        {"--help"}};
    for (const auto& args : commands)
    {
        // /dev/full accepts being opened and fails each write with "No space left on device".
        // Buffered output may only meet that error when it is flushed, so a command has to check
        // its stream at the end, after its work has otherwise succeeded.
        const ToolResult r = RunTool("velmor2-cli", args, {.timeoutSeconds = 0, .stdoutTo = "/dev/full"});
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("the output could not be written: No space left on device"), std::string::npos)
            << args[0] << ": " << r.err;
        // A command that saved its OUT says so: exit 2 alone reads as nothing written.
        if (args[0] == "edit")
        {
            // args[2] is the OUT of the edit row. The database is saved before the report on
            // stdout fails, so the file exists despite exit code 2.
            EXPECT_TRUE(std::filesystem::exists(args[2]));
            EXPECT_NE(r.err.find("; " + args[2] + " was written all the same\n"), std::string::npos) << r.err;
        }
    }
}

// An output named as one of the inputs of another kind, by the same name, through a link or as
// another hard link, is refused before anything is read or written; over an input of its own kind
// (resave X X, edit X X OPS) it is a save in place.
TEST(Cli, AnOutputOverAnInputOfAnotherKindIsRefused)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    const auto db = dir.File("db.ird");
    const auto dump = dir.File("dump.json");
    const auto ops = dir.File("ops.json");
    const auto csv = dir.File("list.csv");
    const auto xml = dir.File("satellites.xml");
    const ToolResult dumped = RunTool("velmor2-cli", {"dump", demo});
    ASSERT_EQ(dumped.exitCode, 0);
    WriteBytes(dump, Buf(dumped.out.begin(), dumped.out.end()));
    WriteBytes(ops, {'[', ']'});
    // The commands run on a copy, so a refusal that does not come costs the temporary file and not
    // the bundled sample.
    WriteBytes(db, ReadBytes(demo));
    ASSERT_EQ(RunTool("velmor2-cli", {"export-csv", demo, csv}).exitCode, 0);
    ASSERT_EQ(RunTool("velmor2-cli", {"export-satxml", demo, xml}).exitCode, 0);
    // The link's target is relative to the folder the link lies in, so it leads to db.ird whatever
    // the working directory is.
    std::filesystem::create_symlink("db.ird", dir.Path() / "link.csv");
    // A hard link has a path of its own that resolves to nothing else. Comparing paths, even
    // resolved ones, cannot find this case; the identity of the file itself has to be compared.
    std::filesystem::create_hard_link(dump, dir.File("second.ird"));
    // "sub/../db.ird" can only be opened while sub exists.
    std::filesystem::create_directory(dir.Path() / "sub");
    // out and in are the operand names as the message prints them, for example "OUT.csv is the
    // file IN names".
    const struct
    {
        std::vector<std::string> args;
        std::string out;
        std::string in;
    } cases[] = {
        {{"export-csv", db, db}, "OUT.csv", "IN"},
        {{"export-csv", db, dir.File("link.csv")}, "OUT.csv", "IN"},
        {{"export-csv", db, dir.File("sub/../db.ird")}, "OUT.csv", "IN"},
        {{"build", dump, dump}, "OUT", "DUMP.json"},
        {{"build", dump, dir.File("second.ird")}, "OUT", "DUMP.json"},
        {{"edit", db, ops, ops}, "OUT", "OPS.json"},
        {{"import-csv", db, csv, csv}, "OUT", "CSV"},
        {{"export-satxml", db, db}, "OUT.xml", "IN"},
        {{"export-satxml", db, dir.File("link.csv")}, "OUT.xml", "IN"},
        {{"import-satxml", db, xml, xml}, "OUT", "XML"},
        {{"export-html", db, db}, "OUT.html", "IN"},
        {{"export-pdf", db, dir.File("sub/../db.ird")}, "OUT.pdf", "IN"},
    };
    // All five files are read before the runs and again after them, so a refusal that comes too
    // late, with a file already truncated, is caught.
    const std::vector<std::vector<std::uint8_t>> before = {ReadBytes(db), ReadBytes(dump), ReadBytes(ops),
                                                           ReadBytes(csv), ReadBytes(xml)};
    for (const auto& c : cases)
    {
        const ToolResult r = RunTool("velmor2-cli", c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[0] << " " << c.args.back();
        EXPECT_NE(r.err.find(c.out + " is the file " + c.in + " names"), std::string::npos) << r.err;
    }
    // The outer parentheses are needed: the preprocessor does not see braces as grouping and would
    // split the macro's argument at the commas.
    EXPECT_EQ((std::vector<std::vector<std::uint8_t>>{ReadBytes(db), ReadBytes(dump), ReadBytes(ops),
                                                      ReadBytes(csv), ReadBytes(xml)}),
              before);
    EXPECT_EQ(RunTool("velmor2-cli", {"resave", db, db}).exitCode, 0);
    EXPECT_EQ(RunTool("velmor2-cli", {"edit", db, db, ops}).exitCode, 0);
    // Both saves in place leave the demo's bytes: resave changes nothing, and the operations file
    // is an empty list.
    EXPECT_EQ(ReadBytes(db), ReadBytes(demo));
}

TEST(Cli, BadArgumentsExitTwo)
{
    EXPECT_EQ(RunTool("velmor2-cli", {}).exitCode, 2);
    // An unknown command and a command without its file end the same way as no command at all.
    EXPECT_EQ(RunTool("velmor2-cli", {"frobnicate"}).exitCode, 2);
    EXPECT_EQ(RunTool("velmor2-cli", {"info"}).exitCode, 2);
}

} // namespace
} // namespace velmor2::test
