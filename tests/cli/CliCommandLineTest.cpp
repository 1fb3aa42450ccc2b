// velmor2-cli's command line: the help of each command, --version, and the refusal of arguments a
// command does not take.
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace velmor2::test
{
namespace
{

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Runs each command of the table twice with a help option and checks exit code, both streams and
// the folder. The names are looked up as substrings of the whole help text, so an entry in absent
// also fails when it is merely part of a longer word there: "--list" would be found in
// "--list-all".
TEST(CliCommandLine, EveryCommandHasItsHelp)
{
    struct Case
    {
        std::string command;
        std::vector<std::string> shown;  // the operands and options its help names
        std::vector<std::string> absent; // options of other commands, or kept for the tests
    };
    const Case cases[] = {
        {"info", {"FILE"}, {"--list", "--port"}},
        {"dump", {"FILE"}, {"--json"}},
        {"check", {"FILE"}, {"--model"}},
        {"resave", {"IN", "OUT", "--backup"}, {"--list"}},
        {"build", {"DUMP.json", "OUT", "--backup"}, {"--json"}},
        {"export-csv", {"IN", "OUT.csv", "--list", "--backup"}, {"--delete-missing"}},
        {"import-csv",
         {"IN", "CSV", "OUT", "--list", "--delete-missing", "--skip-bad-rows", "--force-list"},
         {"--port"}},
        {"convert", {"IN", "OUT", "--model"}, {"--list"}},
        {"edit", {"IN", "OUT", "OPS.json"}, {"--model"}},
        {"diff", {"A", "B", "--json"}, {"--backup", "--list"}},
        {"apply-order", {"NEW", "REF", "OUT", "--backup"}, {"--json"}},
        {"receive",
         {"OUT", "--port", "--baud", "--retry-limit", "--no-keep", "--verbose", "--backup"},
         {"--connect-timeout", "--poll-ms"}},
        {"send",
         {"IN", "--port", "--baud", "--retry-limit", "--connect-timeout", "--verbose"},
         {"--no-keep", "--poll-ms", "--backup"}},
    };
    TempDir dir;
    // The file is never created here. Its path is handed over as an operand so that the last check
    // can show that a help request wrote nothing to it.
    const std::string out = dir.File("out.ird");
    for (const Case& c : cases)
    {
        // --help wins wherever it stands, and the command does nothing else.
        for (const auto& args :
             {std::vector<std::string>{c.command, "--help"},
              std::vector<std::string>{c.command, SourcePath("samples/demo.ird"), out, "-h"}})
        {
            // The second form gives two files before -h, which is one too many for a command such
            // as info or dump. Help must still win over the refusal that the same operands would
            // otherwise bring.
            const ToolResult r = RunTool("velmor2-cli", args, {.timeoutSeconds = 10, .stdoutTo = {}});
            EXPECT_EQ(r.exitCode, 0) << c.command << ": " << r.err;
            EXPECT_EQ(r.err, "") << c.command;
            // The space after the command ends the word, and the capital "Usage" sets this text
            // apart from the lower-case "usage:" line that a refused command prints on stderr.
            EXPECT_TRUE(Has(r.out, "Usage: velmor2-cli " + c.command + " ")) << r.out;
            for (const std::string& name : c.shown)
                EXPECT_TRUE(Has(r.out, name)) << c.command << " lacks " << name << ":\n" << r.out;
            for (const std::string& name : c.absent)
                EXPECT_FALSE(Has(r.out, name)) << c.command << " shows " << name << ":\n" << r.out;
            EXPECT_FALSE(std::filesystem::exists(out)) << c.command;
        }
    }
}

TEST(CliCommandLine, VersionAndOverallHelp)
{
    const ToolResult version = RunTool("velmor2-cli", {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // regex_match has to cover the whole output, so "velmor2-cli 1.10.0" with its newline passes,
    // while "velmor2-cli 1.10" or a second line does not.
    EXPECT_TRUE(std::regex_match(version.out, std::regex("velmor2-cli [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << version.out;
    EXPECT_EQ(version.err, "");

    // The overall usage lists every command, on stdout when asked for and on stderr otherwise.
    const ToolResult help = RunTool("velmor2-cli", {"--help"});
    const ToolResult none = RunTool("velmor2-cli", {});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(none.exitCode, 2);
    // The same text must arrive on either stream; only the stream and the exit code tell a request
    // for help from a call without a command.
    EXPECT_EQ(help.out, none.err);
    EXPECT_EQ(RunTool("velmor2-cli", {"help"}).out, help.out);
    // The newline and two spaces in front tie the match to the start of a usage line, and the
    // space behind ends the name, so a command mentioned in the middle of a sentence does not
    // count.
    for (const char* command : {"info", "dump", "check", "resave", "build", "export-csv", "import-csv",
                                "convert", "edit", "diff", "apply-order", "receive", "send"})
        EXPECT_TRUE(Has(help.out, std::string("\n  velmor2-cli ") + command + " ")) << command;
}

// What a command does not take ends it with exit code 2 and the line that says what is wrong, before
// any file is touched.
TEST(CliCommandLine, ArgumentsACommandDoesNotTakeExitTwo)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    const std::string out = dir.File("out.ird");
    struct Case
    {
        std::vector<std::string> args;
        std::string says; // the first line on stderr
    };
    // The first word is taken as the command even when it looks like an option, as "--bogus"
    // shows. The commands that work on files answer with their usage line, while receive and send
    // name the argument at fault, or say what is needed when the port or the file is absent. A
    // second --list is refused by import-csv. An option that ends the line without its value is
    // refused too: "receive OUT --port" reports '--port' itself.
    const Case cases[] = {
        {{"frobnicate", demo}, "velmor2-cli: unknown command 'frobnicate'"},
        {{"--bogus"}, "velmor2-cli: unknown command '--bogus'"},
        {{"info", demo, "--bogus"}, "usage: velmor2-cli info FILE"},
        {{"dump", demo, demo}, "usage: velmor2-cli dump FILE"},
        {{"resave", demo, out, "-x"}, "usage: velmor2-cli resave IN OUT"},
        {{"build", demo}, "usage: velmor2-cli build DUMP.json OUT.ird"},
        {{"export-csv", demo, out, "--list"},
         "usage: velmor2-cli export-csv IN OUT.csv [--list tv|radio|all|group:N]"},
        {{"import-csv", demo, demo, out, "--list", "tv", "--list", "radio"},
         "usage: velmor2-cli import-csv IN CSV OUT [--list tv|radio|all|group:N] [--delete-missing] "
         "[--skip-bad-rows] [--force-list]"},
        {{"convert", demo, out}, "usage: velmor2-cli convert IN OUT --model ID"},
        {{"convert", demo, out, "--model", "0x00600009", "--json"},
         "usage: velmor2-cli convert IN OUT --model ID"},
        {{"edit", demo, out}, "usage: velmor2-cli edit IN OUT OPS.json"},
        {{"apply-order", demo, demo, out, "--json"}, "usage: velmor2-cli apply-order NEW REF OUT"},
        {{"receive", "--port", "/dev/null", "--bogus", out}, "velmor2-cli receive: bad argument '--bogus'"},
        {{"receive", "--port", "/dev/null", out, out}, "velmor2-cli receive: bad argument '" + out + "'"},
        {{"receive", "--port", "/dev/null", "--connect-timeout", "5", out},
         "velmor2-cli receive: bad argument '--connect-timeout'"},
        {{"receive", "--port", "/dev/null", "--baud", "12345", out},
         "velmor2-cli receive: bad argument '--baud'"},
        {{"receive", "--port", "/dev/null", "--poll-ms", "0", out},
         "velmor2-cli receive: bad argument '--poll-ms'"},
        {{"receive", out, "--port"}, "velmor2-cli receive: bad argument '--port'"},
        {{"receive", out}, "velmor2-cli receive: --port DEV and a file are needed"},
        {{"send", "--port", "/dev/null", "--no-keep", demo}, "velmor2-cli send: bad argument '--no-keep'"},
        {{"send", "--port", "/dev/null", "--retry-limit", "x", demo},
         "velmor2-cli send: bad argument '--retry-limit'"},
        {{"send", "--port", "/dev/null", "--connect-timeout", "-1", demo},
         "velmor2-cli send: bad argument '--connect-timeout'"},
        {{"send", "--port", "/dev/null"}, "velmor2-cli send: --port DEV and a file are needed"},
    };
    for (const Case& c : cases)
    {
        const ToolResult r = RunTool("velmor2-cli", c.args, {.timeoutSeconds = 10, .stdoutTo = {}});
        // The arguments joined into one line serve only the failure messages, to show which row
        // failed.
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + " ";
        EXPECT_EQ(r.exitCode, 2) << joined;
        // Only the first line is compared, so more help may follow it. Without a newline find
        // gives npos, and substr then takes the whole text.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.says) << joined;
        // Refusals keep stdout empty, so a caller who redirects it does not mistake the message
        // for a result.
        EXPECT_EQ(r.out, "") << joined;
        EXPECT_FALSE(std::filesystem::exists(out)) << joined;
    }
}

// Options stand anywhere among the files, and a repeated option of receive or send counts last.
TEST(CliCommandLine, OptionsStandAnywhere)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    // --list stands with its value ahead of the input, and --backup stands between the input and
    // the output. Neither may be counted as one of the two files.
    const ToolResult csv =
        RunTool("velmor2-cli", {"export-csv", "--list", "tv", demo, "--backup", dir.File("tv.csv")});
    EXPECT_EQ(csv.exitCode, 0) << csv.err;
    // The second run writes to the same file, now with the value joined by "=" and the options
    // last. The TV list from the first run is what --backup has to keep.
    const ToolResult again =
        RunTool("velmor2-cli", {"export-csv", demo, dir.File("tv.csv"), "--list=radio", "--backup"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(std::filesystem::exists(dir.File("tv.csv.bak")));
    // The backup holds the TV list and the new file the radio list. Equal bytes would mean that
    // --list=radio was ignored or that the backup was taken after the save.
    EXPECT_NE(ReadBytes(dir.File("tv.csv")), ReadBytes(dir.File("tv.csv.bak")));

    const ToolResult diff = RunTool("velmor2-cli", {"diff", "--json", demo, demo});
    EXPECT_EQ(diff.exitCode, 0) << diff.err;
    EXPECT_EQ(diff.out.front(), '{');

    // After "--" every word is a file.
    const ToolResult separated = RunTool("velmor2-cli", {"info", "--", demo});
    EXPECT_EQ(separated.exitCode, 0) << separated.err;
}

} // namespace
} // namespace velmor2::test
