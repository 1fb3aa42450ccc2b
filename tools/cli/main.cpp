// velmor2-cli: open, inspect, check, edit and transfer receiver databases without a display.
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

namespace
{

struct Command
{
    const char* name;
    int (*run)(const velmor2::cli::Args&);
    const char* usage;
};

constexpr Command kCommands[] = {
    {"info", velmor2::cli::CmdInfo, "info FILE                 model, image size, counts against capacities"},
    {"dump", velmor2::cli::CmdDump, "dump FILE                 the decoded database as JSON"},
    {"check", velmor2::cli::CmdCheck, "check FILE                header, CRC words and references"},
    {"resave", velmor2::cli::CmdResave, "resave IN OUT             open IN and save it as OUT"},
    {"build", velmor2::cli::CmdBuild, "build DUMP.json OUT        a database from the JSON that dump writes"},
    {"export-csv", velmor2::cli::CmdExportCsv,
     "export-csv IN OUT.csv [--list tv|radio|all|group:N]   the services of a list as CSV"},
    {"import-csv", velmor2::cli::CmdImportCsv,
     "import-csv IN CSV OUT [--list L] [--delete-missing] [--skip-bad-rows]   the CSV's changes into IN, saved as OUT"},
    {"convert", velmor2::cli::CmdConvert, "convert IN OUT --model ID  IN as a database of another receiver model"},
    {"edit", velmor2::cli::CmdEdit, "edit IN OUT OPS.json      apply the edit operations of OPS.json to IN, save as OUT"},
    {"diff", velmor2::cli::CmdDiff,
     "diff A B [--json]         what B adds, removes and changes against A; exit 1 when they differ"},
    {"apply-order", velmor2::cli::CmdApplyOrder,
     "apply-order NEW REF OUT   NEW with the TV and radio order and favourite groups of REF, saved as OUT"},
    {"receive", velmor2::cli::CmdReceive, "receive --port DEV [--baud RATE] [--retry-limit N] [--no-keep] OUT   receive from the box; a copy is kept in the received folder"},
    {"send", velmor2::cli::CmdSend, "send --port DEV [--baud RATE] [--retry-limit N] [--connect-timeout S] IN   send to the box"},
};

void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: velmor2-cli COMMAND ARGS... [--backup]\n");
    for (const auto& c : kCommands)
        std::fprintf(to, "  velmor2-cli %s\n", c.usage);
    std::fprintf(to, "  --backup with a command that writes a file keeps the file it replaces as NAME.bak\n");
}

// What a command printed on stdout must have reached it: a write that failed (a full disk, a
// closed pipe, /dev/full) turns any result into exit code 2.
int FinishOutput(const char* command, int code)
{
    errno = 0;
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!failed)
        return code;
    // A failed flush says why; a write that failed earlier said it then.
    const int error = errno != 0 ? errno : velmor2::cli::OutputError();
    std::fprintf(stderr, "velmor2-cli %s: the output could not be written%s%s\n", command,
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        PrintUsage(stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help")
    {
        PrintUsage(stdout);
        return FinishOutput(argv[1], 0);
    }
    for (const auto& c : kCommands)
    {
        if (name != c.name)
            continue;
        velmor2::cli::Args args(argv + 2, argv + argc);
        if (const auto at = std::find(args.begin(), args.end(), "--backup"); at != args.end())
        {
            args.erase(at);
            velmor2::cli::SetKeepBackups(true);
        }
        try
        {
            return FinishOutput(c.name, c.run(args));
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "velmor2-cli %s: %s\n", c.name, e.what());
            return 2;
        }
    }
    std::fprintf(stderr, "velmor2-cli: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
