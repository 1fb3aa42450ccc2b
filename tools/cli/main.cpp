// velmor2-cli: open, inspect, check, edit and transfer receiver databases without a display.
#include "database/io/RegularFile.h"
#include "link/CSerialPort.h"
#include "link/JRxThread.h"
#include "link/PortConfig.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using velmor2::cli::Args;

// The options a command takes besides its files.
enum Takes : unsigned
{
    // Each value is a single bit, so a command ORs together what it takes and Parser tests the
    // bits one by one: rename has kRename | kList | kSatellites | kWrites, which is 1024 + 1 + 512
    // + 128 = 1665. A new option set needs a free bit here and a matching branch in Parser::Add.
    kList = 1U << 0,           // --list
    kImportSwitches = 1U << 1, // --delete-missing, --skip-bad-rows, --force-list
    kModel = 1U << 2,          // --model (required)
    kJson = 1U << 3,           // --json
    // This bit also changes how the command line is read: the file goes to Args::file instead of
    // Args::files, unknown words are collected so that they can be named, and the
    // output-over-input check is skipped.
    kTransfer = 1U << 4,       // --port, --baud, --retry-limit, --verbose, --poll-ms
    kReceive = 1U << 5,        // --no-keep
    kSend = 1U << 6,           // --connect-timeout
    // OutFile() also relies on this bit: without it a command is taken to have saved nothing.
    kWrites = 1U << 7,         // writes a file: --backup is shown in its help
    kLikely = 1U << 8,         // --likely
    kSatellites = 1U << 9,     // --satellites
    kRename = 1U << 10,        // --find, --replace (required), --regex, --ignore-case, --dry-run
    // It declares --delete-missing into the same Args field as kImportSwitches does. No command
    // may carry both bits, since CLI11 throws when one subcommand is given the same option name
    // twice.
    kSatxml = 1U << 11,        // --position, --add-satellites, --delete-missing, --all-systems
    // Add() looks at this bit inside its kList branch, because --all-lists is declared as
    // excluding --list. Without kList it has no effect.
    kAllLists = 1U << 12,      // --all-lists, in place of --list
    kPaper = 1U << 13,         // --page
};

// What a file argument holds. An output is refused over an input of another kind (export-csv X X
// would put a CSV in place of the database it comes from); one of its own kind it may replace
// (resave X X, edit X X OPS.json).
enum class Kind
{
    // The default of Operand::kind, so a table row that gives just a name and a help text
    // describes a database.
    Database,
    Csv,
    Json,
    SatellitesXml,
    Listing, // a printed list: PDF or HTML
};

// One positional file argument. The table fills it by position, so the field order matters, and
// {"FILE", "the database (.ird)"} leaves the last two fields at their defaults: an input holding a
// database.
struct Operand
{
    // Used as the CLI11 name of the positional, and OutFile() finds the saved file by it: the
    // output of a command with kWrites has to have a name that begins with "OUT".
    const char* name;
    const char* help;
    Kind kind = Kind::Database;
    // Marks the operands that RefuseOutputOverInput() compares with the inputs. OutFile() does not
    // look at it.
    bool output = false;
};

// One row of the command table. Parser::Add turns it into a CLI11 subcommand, and Run() later
// finds the same row again to check the arguments and call its function.
struct Command
{
    const char* name;
    // Called once the arguments have been parsed and checked; its result becomes the exit code
    // unless writing stdout fails or it throws.
    int (*run)(const Args&);
    // The order here is the order on the command line, and the index is also the index in
    // Args::files: for import-csv IN is files[0], the CSV files[1] and OUT files[2]. Changing the
    // order of a row changes what its function reads.
    std::vector<Operand> files;
    unsigned takes;
    // Its line of the overall usage.
    const char* usage;
    // What it does, at the head of its --help.
    const char* description;
    // The line printed when its arguments cannot be used (receive and send say which one instead).
    const char* badUsage;
};

// Rows that use this operand or kOut hold a copy of it, so a command in need of another help text
// spells out its own operand instead.
const Operand kIn{"IN", "the database to open (.ird)"};
const Operand kOut{"OUT", "where the result is saved, atomically", Kind::Database, true};

// The table is built on the first call and lives until the program ends, so the pointers that
// Chosen() hands out into it stay valid.
const std::vector<Command>& Commands()
{
    using namespace velmor2::cli;
    // The rows appear in the overall usage in this order. A null badUsage, as in receive and send,
    // makes BadArguments() name the argument at fault instead of printing a usage line.
    static const std::vector<Command> commands = {
        {"info",
         CmdInfo,
         {{"FILE", "the database (.ird)"}},
         0,
         "info FILE                 model, image size, counts against capacities",
         "The model, the image size and the counts against the model's capacities.",
         "info FILE"},
        {"dump",
         CmdDump,
         {{"FILE", "the database (.ird)"}},
         0,
         "dump FILE                 the decoded database as JSON",
         "The decoded database as one JSON document.",
         "dump FILE"},
        {"check",
         CmdCheck,
         {{"FILE", "the database (.ird)"}},
         0,
         "check FILE                header, CRC words and references",
         "The header, every CRC word, the references between the tables and the bytes past the announced\n"
         "image. Exit 0 when all hold, 1 with findings, 2 for a file that cannot be read.",
         "check FILE"},
        {"resave",
         CmdResave,
         {kIn, kOut},
         kWrites,
         "resave IN OUT             open IN and save it as OUT",
         "Opens IN as the editor does and saves it as OUT as the editor does.",
         "resave IN OUT"},
        {"build",
         CmdBuild,
         {{"DUMP.json", "the JSON that dump writes (or JSON in its form)", Kind::Json}, kOut},
         kWrites,
         "build DUMP.json OUT        a database from the JSON that dump writes",
         "The database of a dump (or of JSON written in its form), saved as OUT.",
         "build DUMP.json OUT.ird"},
        {"export-csv",
         CmdExportCsv,
         {kIn, {"OUT.csv", "the CSV file to write", Kind::Csv, true}},
         kList | kWrites,
         "export-csv IN OUT.csv [--list tv|radio|all|group:N]   the services of a list as CSV",
         "The services of a list as CSV.",
         "export-csv IN OUT.csv [--list tv|radio|all|group:N]"},
        {"import-csv",
         CmdImportCsv,
         {kIn, {"CSV", "the CSV file with the changes", Kind::Csv}, kOut},
         kList | kImportSwitches | kWrites,
         "import-csv IN CSV OUT [--list L] [--delete-missing] [--skip-bad-rows] [--force-list]   the CSV's "
         "changes into IN, saved as OUT",
         "The changes of the CSV file taken into the services of a list of IN (the list the file names,\n"
         "unless --list), saved as OUT; each change is printed. Nothing is imported while a row cannot be\n"
         "used, unless --skip-bad-rows.",
         "import-csv IN CSV OUT [--list tv|radio|all|group:N] [--delete-missing] [--skip-bad-rows] "
         "[--force-list]"},
        {"import-satxml",
         CmdImportSatxml,
         {kIn, {"XML", "the satellites.xml file with the transponders", Kind::SatellitesXml}, kOut},
         kSatxml | kWrites,
         "import-satxml IN XML OUT [--position P]... [--add-satellites] [--delete-missing] [--all-systems]   "
         "the transponders of IN's satellites updated from a satellites.xml file, saved as OUT",
         "The transponders of IN's satellites updated from a satellites.xml file, saved as OUT. A satellite\n"
         "takes the <sat> at the orbital position in its name; a transponder of both (same polarisation,\n"
         "frequencies within 3 MHz) takes the file's frequency and symbol rate, one only in the file is "
         "added,\n"
         "one only in IN is kept. Prints a line per satellite and a summary; exit 2 for a file that cannot "
         "be\n"
         "used or an update past the model's capacities, and OUT is not written.",
         "import-satxml IN XML OUT [--position P]... [--add-satellites] [--delete-missing] [--all-systems]"},
        {"export-satxml",
         CmdExportSatxml,
         {kIn, {"OUT.xml", "the satellites.xml file to write", Kind::SatellitesXml, true}},
         kWrites,
         "export-satxml IN OUT.xml  the satellites of IN with a position in their name, as satellites.xml",
         "Every satellite of IN with an orbital position in its name, with its transponders, as a\n"
         "satellites.xml file; the satellites without one are listed on stderr and left out.",
         "export-satxml IN OUT.xml"},
        {"export-html",
         CmdExportHtml,
         {kIn, {"OUT.html", "the web page to write", Kind::Listing, true}},
         kList | kAllLists | kWrites,
         "export-html IN OUT.html [--list L|--all-lists]   the lists as a table in a web page",
         "The services of a list (or of every list, one after another) as the printed table in one\n"
         "self-contained web page (UTF-8, inline style, no script) that narrows to a phone's screen.",
         "export-html IN OUT.html [--list tv|radio|all|group:N|--all-lists]"},
        {"export-pdf",
         CmdExportPdf,
         {kIn, {"OUT.pdf", "the PDF file to write", Kind::Listing, true}},
         kList | kAllLists | kPaper | kWrites,
         "export-pdf IN OUT.pdf [--list L|--all-lists] [--page a4|letter]   the lists as a printed table "
         "in a PDF",
         "The services of a list (or of every list, one after another, each from a new page) as the\n"
         "editor prints them: a PDF of portrait pages with the title, the column header and the page\n"
         "numbers on each. Needs no display.",
         "export-pdf IN OUT.pdf [--list tv|radio|all|group:N|--all-lists] [--page a4|letter]"},
        {"convert",
         CmdConvert,
         {kIn, kOut},
         kModel | kWrites,
         "convert IN OUT --model ID  IN as a database of another receiver model",
         "IN as a database of another receiver model, saved as OUT. What the model does not keep is listed;\n"
         "counts above its capacities refuse the conversion.",
         "convert IN OUT --model ID"},
        {"edit",
         CmdEdit,
         {kIn, kOut, {"OPS.json", "a JSON array of edit operations", Kind::Json}},
         kWrites,
         "edit IN OUT OPS.json      apply the edit operations of OPS.json to IN, save as OUT",
         "The edit operations of OPS.json applied to IN, saved as OUT; prints each operation's result as\n"
         "one JSON array.",
         "edit IN OUT OPS.json"},
        {"diff",
         CmdDiff,
         {{"A", "the database compared against"}, {"B", "the database compared"}},
         kJson,
         "diff A B [--json]         what B adds, removes and changes against A; exit 1 when they differ",
         "What B adds, removes and changes against A. Exit 0 when there is no difference, 1 with\n"
         "differences.",
         "diff A B [--json]"},
        {"apply-order",
         CmdApplyOrder,
         {{"NEW", "the new database (a rescan)"}, {"REF", "the database whose order is taken"}, kOut},
         kWrites,
         "apply-order NEW REF OUT   NEW with the TV and radio order and favourite groups of REF, saved as "
         "OUT",
         "NEW with the TV and radio order and the favourite groups of REF, saved as OUT.",
         "apply-order NEW REF OUT"},
        {"duplicates",
         CmdDuplicates,
         {kIn},
         kJson,
         "duplicates IN [--json]    the services listed twice; exit 1 when there are some",
         "The services IN lists more than once, in groups: the same service (the same service ID on the\n"
         "same transponder, or on one within 3 MHz on the same satellite and polarisation) and likely the\n"
         "same (equal names but for case, spaces and a trailing HD or SD, on the same satellite, with\n"
         "other service IDs), each with the member kept. Exit 0 when there are none, 1 when there are some.",
         "duplicates IN [--json]"},
        {"dedupe",
         CmdDedupe,
         {kIn, kOut},
         kLikely | kWrites,
         "dedupe IN OUT [--likely]  IN without the services it lists twice, saved as OUT",
         "IN without the other members of every group of the same service (and with --likely of every\n"
         "group likely the same), saved as OUT. The kept service takes their places in the groups that\n"
         "do not list it.",
         "dedupe IN OUT [--likely]"},
        {"remove-unused",
         CmdRemoveUnused,
         {kIn, kOut},
         kSatellites | kWrites,
         "remove-unused IN OUT [--satellites]   IN without the transponders no service uses, saved as OUT",
         "IN without the transponders that no service uses (and with --satellites the satellites left\n"
         "with no transponder), saved as OUT.",
         "remove-unused IN OUT [--satellites]"},
        {"rename",
         CmdRename,
         {kIn, kOut},
         kRename | kList | kSatellites | kWrites,
         "rename IN OUT --find P --replace T [--list L] [--regex] [--ignore-case] [--dry-run] [--satellites]"
         "   many names at once",
         "Every match of P in the service names of a list (or with --satellites the satellite names)\n"
         "replaced by T, saved as OUT. A new name that is empty, too long or holds a character the\n"
         "receiver cannot store refuses the whole rename, with every such name listed.",
         "rename IN OUT --find P --replace T [--list tv|radio|all|group:N] [--regex] [--ignore-case] "
         "[--dry-run] [--satellites]"},
        {"receive",
         CmdReceive,
         {{"OUT", "where the received database is written, atomically", Kind::Database, true}},
         kTransfer | kReceive | kWrites,
         "receive --port DEV [--baud RATE] [--retry-limit N] [--no-keep] OUT   receive from the box; a copy "
         "is "
         "kept in the received folder",
         "Receives the box's database (\"Receive From STB\"). OUT gets the exact bytes; a copy is kept in\n"
         "the received folder. Exit 0 on success, 1 when the transfer fails, 2 for bad arguments or a file\n"
         "or port that cannot be used, 130 on Ctrl+C.",
         nullptr},
        {"send",
         CmdSend,
         {{"IN", "the database to send (.ird)"}},
         kTransfer | kSend,
         "send --port DEV [--baud RATE] [--retry-limit N] [--connect-timeout S] IN   send to the box",
         "Opens IN and sends it to the box (\"Send To STB\"). Exit 0 on success, 1 when the transfer fails\n"
         "or no box answers, 2 for bad arguments or a file or port that cannot be used, 130 on Ctrl+C.",
         nullptr},
    };
    return commands;
}

// The stream is the caller's choice: stdout when help was asked for, stderr when the usage answers
// a mistake, so that a pipe reading the output does not receive it.
void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: velmor2-cli COMMAND ARGS... [--backup]\n");
    for (const auto& c : Commands())
        std::fprintf(to, "  velmor2-cli %s\n", c.usage);
    std::fprintf(to, "  --backup with a command that writes a file keeps the file it replaces as NAME.bak\n");
    std::fprintf(to, "  velmor2-cli COMMAND --help   the arguments and options of a command\n");
    std::fprintf(to, "  velmor2-cli --version        the program's version\n");
}

// What a command printed on stdout must have reached it: a write that failed (a full disk, a
// closed pipe, /dev/full) turns any result into exit code 2. `written` is the file the command
// saved, when it did: the exit code alone would leave the user thinking it was not.
int FinishOutput(const char* command, int code, const std::string& written = {})
{
    // Cleared first, so that a value other than 0 after the flush comes from the flush and not
    // from some earlier call that had set errno.
    errno = 0;
    // Both tests are needed. The flush reports what was still in the buffer; the stream's error
    // flag tells of a write that failed earlier, when there may be nothing left to flush and
    // fflush succeeds.
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    if (!failed)
        return code;
    // A failed flush says why; a write that failed earlier said it then.
    const int error = errno != 0 ? errno : velmor2::cli::OutputError();
    const std::string saved = written.empty()
                                  ? std::string()
                                  : "; " + velmor2::cli::Printable(written) + " was written all the same";
    // The reason is left out, with its colon, when neither the flush nor OutputError() gave an
    // error number.
    std::fprintf(stderr, "velmor2-cli %s: the output could not be written%s%s%s\n", command,
                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "", saved.c_str());
    return 2;
}

// An output named as an input of another kind, by name or through links: refused, as it is never
// meant. Exit code 2 with the two named, else 0.
int RefuseOutputOverInput(const Command& command, const Args& args)
{
    // Takes each output in turn and compares it with each input. For export-csv X X the output is
    // files[1], a Csv, and the input files[0], a Database: the kinds differ and the file is the
    // same, so 2 is returned. For import-csv, OUT may name the same file as IN but not the same
    // file as CSV.
    for (std::size_t out = 0; out < command.files.size(); ++out)
    {
        if (!command.files[out].output)
            continue;
        for (std::size_t in = 0; in < command.files.size(); ++in)
        {
            // Skipping operands that are outputs also keeps an output from being compared with
            // itself. The kinds are compared before SameFile(), so files are looked at just for
            // pairs that could be refused.
            const Operand& input = command.files[in];
            if (input.output || input.kind == command.files[out].kind ||
                !velmor2::SameFile(args.files[out], args.files[in]))
                continue;
            velmor2::cli::PrintError(args.files[out], std::string(command.files[out].name) + " is the file " +
                                                          input.name + " names (" + args.files[in] +
                                                          "): the output would replace an input of another "
                                                          "kind. Nothing was written; name another file.");
            return 2;
        }
    }
    return 0;
}

// The command line, declared to CLI11: one subcommand for each command, all filling `args`.
class Parser
{
  public:
    // CLI11 keeps references to the members passed to it here and writes through them while
    // parsing, and the checks made by Named() hold `this`. A Parser therefore has to stay at one
    // address from construction to the end of Run().
    Parser()
    {
        // Naming no command is no parse error, so that Run() itself can deal with --version,
        // --help and unknown words.
        app_.require_subcommand(0, 1);
        app_.allow_extras(); // a first word that names no command is "unknown command"
        auto formatter = std::make_shared<CLI::Formatter>();
        formatter->column_width(26);
        // A CLI11 subcommand copies the formatter of its parent when it is created, so this has to
        // come before the calls of Add().
        app_.formatter(formatter);
        // This default and the next replace the zeros in Args. They have to be set before Add()
        // runs, because capture_default_str() reads the bound variable at that moment to show the
        // default in the help.
        args_.retryLimit = velmor2::link::TransferMachine<velmor2::link::RxState>::kDefaultRetryLimit;
        args_.pollMs = velmor2::link::CSerialPort::kReadPolls;
        // Each file argument is bound to its place: the vector is not resized after.
        for (const Command& c : Commands())
            args_.files.resize(std::max(args_.files.size(), c.files.size()));
        // By now files has the length of the longest operand list, three, whatever the command. A
        // function with fewer operands sees empty strings in the places after its own.
        for (const Command& c : Commands())
            Add(c);
        // A hidden subcommand with no row in the table, so Chosen() returns null for it. Words
        // after it are accepted as extras instead of failing the parse.
        app_.add_subcommand("help")->group("")->allow_extras();
        // The overall usage is this program's own list, not CLI11's.
        app_.set_help_flag();
        // Subcommands copied CLI11's own help flag when they were created above, so COMMAND --help
        // still throws CallForHelp. At the top level the flag has just been removed and this plain
        // one sets help_ instead. Removing the built-in flag before the calls of Add() would take
        // --help away from the commands.
        app_.add_flag("-h,--help", help_);
        app_.add_flag("--version", version_);
    }

    // Parses, then answers help and version, then finds the command, checks what CLI11 could not,
    // and runs it. Returns the exit code of the process. The command's function runs after all the
    // checks, so a refusal here comes before it has touched any file.
    int Run(int argc, char** argv)
    {
        // A bare call is a usage error, with exit code 2, while help that was asked for gives 0.
        // The early return also means argv[1] exists in the code below.
        if (argc < 2)
        {
            PrintUsage(stderr);
            return 2;
        }
        try
        {
            // Fills args_ and the flags, or throws. CallForHelp derives from ParseError, so its
            // handler has to stand first; otherwise a request for help would be handled as bad
            // arguments.
            app_.parse(argc, argv);
        }
        catch (const CLI::CallForHelp&)
        {
            // COMMAND --help: CLI11 writes the help of the command given.
            const Command* command = Chosen();
            // Null when the help flag was given to the "help" subcommand, which has no row in the
            // table: the overall usage is printed then.
            if (command == nullptr)
                PrintUsage(stdout);
            else
                velmor2::cli::PrintOut(app_.help());
            return FinishOutput(command != nullptr ? command->name : argv[1], 0);
        }
        catch (const CLI::ParseError& e)
        {
            return BadArguments(e);
        }
        // Tested before the command is looked up, so --version followed by a complete command
        // prints the version and runs nothing.
        if (version_)
        {
            velmor2::cli::PrintOut("velmor2-cli " VELMOR2_VERSION "\n");
            return FinishOutput("--version", 0);
        }
        const Command* command = Chosen();
        // Reached with -h or --help ahead of any command, or with the word help. Help given after
        // a command's name has already been dealt with through CallForHelp.
        if (help_ || (command == nullptr && app_.got_subcommand("help")))
        {
            PrintUsage(stdout);
            return FinishOutput(argv[1], 0);
        }
        // The top level accepts extras, so a misspelt command has parsed without error and is
        // found here. The first word left over is the one named: for "inof X" that is "inof".
        if (command == nullptr)
        {
            std::fprintf(stderr, "velmor2-cli: unknown command '%s'\n",
                         app_.remaining().empty() ? argv[1] : app_.remaining().front().c_str());
            PrintUsage(stderr);
            return 2;
        }
        // receive and send take what they do not know as an extra, to name it ("--" only marks the
        // files that follow).
        for (const std::string& extra : app_.get_subcommand(command->name)->remaining())
        {
            // Reached by receive and send alone, as the other subcommands allow no extras and have
            // failed in parse(). For example, an unknown --speed after send gives "bad argument
            // '--speed'".
            if (extra != "--")
                return Refuse(*command, extra);
        }
        // required() makes sure that both were given, not that they hold something, so an empty
        // value such as --port "" is stopped here.
        if ((command->takes & kTransfer) && (args_.port.empty() || args_.file.empty()))
            return NeedsPortAndFile(*command);
        // The check reads args_.files, which receive and send leave as empty strings because their
        // file is bound to args_.file.
        if (!(command->takes & kTransfer))
        {
            if (const int refused = RefuseOutputOverInput(*command, args_); refused != 0)
                return refused;
        }
        // The count tells a --list typed by the user from one left out. get_option() throws for a
        // name that was not declared, so this has to stay under the same bit that declares --list
        // in Add().
        if (command->takes & kList)
            args_.listGiven = app_.get_subcommand(command->name)->get_option("--list")->count() > 0;
        // Has to come before the command runs: the saving code asks for the setting while it
        // writes, as CmdReceive does through KeepBackups().
        velmor2::cli::SetKeepBackups(backup_);
        // An exception that leaves a command ends as one line on stderr and exit code 2 instead of
        // terminating the program.
        try
        {
            const int code = command->run(args_);
            // A command that ended well has saved its OUT.
            return FinishOutput(command->name, code, code == 0 ? OutFile(*command) : std::string());
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "velmor2-cli %s: %s\n", command->name, e.what());
            return 2;
        }
    }

  private:
    // Declares one command to CLI11, each bit of `takes` adding its options. What the user types
    // lands directly in args_ and nothing is copied afterwards, so two options bound to one field
    // share its value.
    void Add(const Command& c)
    {
        // The subcommand starts with settings copied from the parent, the permission for extras
        // among them. That is why it is set again below for each command, both when it is true and
        // when it is false.
        CLI::App* sub = app_.add_subcommand(c.name, c.description);
        // Only receive and send take what they do not know, to name it; the others show their usage.
        sub->allow_extras((c.takes & kTransfer) != 0);
        if (c.takes & kTransfer)
        {
            // receive and send: one file, the options in any order, the last of a repeated one counts.
            sub->add_option(c.files.front().name, args_.file, c.files.front().help)
                ->required()
                ->type_name("");
            sub->add_option("--port", args_.port,
                            "the serial line: a device path, or COMn for /dev/ttyS(n-1)")
                ->required()
                ->type_name("DEV");
            // The allowed rates come from the link code's own table, so a rate added there is
            // accepted here too, but the help text lists them by hand. Named() wraps the check so
            // that a refused rate is reported as "bad argument '--baud'".
            sub->add_option("--baud", args_.baud, "the line's rate: 9600, 19200, 38400, 57600 or 115200")
                ->type_name("RATE")
                ->check(Named("--baud", CLI::IsMember(std::vector<int>(std::begin(velmor2::link::kBaudRates),
                                                                       std::end(velmor2::link::kBaudRates)))))
                ->capture_default_str();
            sub->add_option("--retry-limit", args_.retryLimit,
                            "the retries of one unit before the transfer fails")
                ->type_name("N")
                ->check(Named("--retry-limit", CLI::Range(0U, std::numeric_limits<std::uint32_t>::max())))
                ->capture_default_str();
            // Fractions and 0 are accepted. CmdSend multiplies by 1000 and drops what is left of a
            // millisecond, so 2.5 becomes 2500 ms.
            if (c.takes & kSend)
                sub->add_option("--connect-timeout", args_.connectTimeout,
                                "seconds to wait for a box to answer before giving up")
                    ->type_name("S")
                    ->check(Named("--connect-timeout", CLI::NonNegativeNumber))
                    ->capture_default_str();
            if (c.takes & kReceive)
                sub->add_flag("--no-keep", args_.noKeep, "keep no copy in the received folder");
            sub->add_flag("--verbose", args_.verbose, "print every change of the transfer's status");
            // The wait for one byte, in ms; the tests shorten it.
            sub->add_option("--poll-ms", args_.pollMs)
                ->check(Named("--poll-ms", CLI::Range(1, 1000)))
                ->group("");
            // Applies to the options declared so far, so it has to follow them: --baud 9600 --baud
            // 57600 then means 57600. A valued option added below this loop would keep CLI11's
            // default, which rejects a repeat.
            for (CLI::Option* option : sub->get_options())
                option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        }
        else
        {
            // CLI11 fills positionals in the order they are declared, so this loop is what ties
            // each word on the command line to its index in args_.files.
            for (std::size_t i = 0; i < c.files.size(); ++i)
                sub->add_option(c.files[i].name, args_.files[i], c.files[i].help)->required()->type_name("");
        }
        if (c.takes & kList)
        {
            // The value is stored as typed; nothing here checks that it is one of the named forms.
            // The pointer is kept for the exclusion declared below.
            CLI::Option* list =
                sub->add_option("--list", args_.list,
                                c.takes & kImportSwitches
                                    ? "the list: tv, radio, all or group:N (from 0); the list the file names "
                                      "by default"
                                    : "the list: tv, radio, all or group:N (from 0); all by default")
                    ->type_name("L");
            // Giving both --all-lists and --list is a parse error, answered with the command's
            // usage line and exit code 2.
            if (c.takes & kAllLists)
                sub->add_flag("--all-lists", args_.allLists,
                              "every list, one after another: TV, radio, all services, each further group")
                    ->excludes(list);
        }
        if (c.takes & kPaper)
            sub->add_option("--page", args_.paper, "the paper: a4 or letter, portrait")
                ->type_name("SIZE")
                ->capture_default_str();
        if (c.takes & kImportSwitches)
        {
            sub->add_flag("--delete-missing", args_.deleteMissing,
                          "delete the services of the list the CSV leaves out");
            sub->add_flag("--skip-bad-rows", args_.skipBadRows,
                          "import the other rows when some cannot be used");
            sub->add_flag("--force-list", args_.forceList,
                          "import into --list even where the file names another list");
        }
        if (c.takes & kSatxml)
        {
            // An option bound to a vector would otherwise take all the values that follow it. With
            // expected(1), "--position 19.2E IN XML OUT" leaves the three files to the
            // positionals, and take_all() collects repeats of the option in the order given.
            sub->add_option("--position", args_.positions,
                            "only the satellites at this position (19.2E, 0.8W, 192, -8); repeatable")
                ->type_name("P")
                ->take_all() // each --position adds one
                ->expected(1);
            sub->add_flag("--add-satellites", args_.addSatellites,
                          "add each <sat> at a position no satellite of IN has, with its transponders");
            // Sets the same field as import-csv's switch of that name, with another meaning:
            // transponders here, services there.
            sub->add_flag("--delete-missing", args_.deleteMissing,
                          "delete the transponders the file does not list, with their services");
            sub->add_flag("--all-systems", args_.allSystems, "take the DVB-S2 transponders too");
        }
        if (c.takes & kModel)
            sub->add_option("--model", args_.model, "the model id, in hex (0x00600009) or decimal")
                ->required()
                ->type_name("ID");
        // The function pointer tells the two commands with this bit apart, diff and duplicates. A
        // third one would get the text about groups unless it is handled here.
        if (c.takes & kJson)
            sub->add_flag("--json", args_.json,
                          c.run == velmor2::cli::CmdDiff ? "the differences as one JSON document"
                                                         : "the groups as one JSON document");
        if (c.takes & kLikely)
            sub->add_flag("--likely", args_.likely, "remove the services likely the same as well");
        // One field serves two commands: for rename it selects what is renamed, for remove-unused
        // it widens what is removed. The kRename bit picks the matching help text.
        if (c.takes & kSatellites)
            sub->add_flag("--satellites", args_.satellites,
                          c.takes & kRename ? "rename the satellites instead of services"
                                            : "remove the satellites left with no transponder as well");
        if (c.takes & kRename)
        {
            sub->add_option("--find", args_.find, "the text to find (with --regex, a regular expression)")
                ->required()
                ->type_name("P");
            sub->add_option("--replace", args_.replace,
                            "what takes its place (with --regex, $1 for the first group)")
                ->required()
                ->type_name("T");
            sub->add_flag("--regex", args_.regex, "P is an ECMAScript regular expression");
            sub->add_flag("--ignore-case", args_.ignoreCase, "upper and lower case letters match alike");
            sub->add_flag("--dry-run", args_.dryRun, "print each change and write nothing");
        }
        // Declared for each command, also those that write nothing, so that "info FILE --backup"
        // is accepted and not refused as unknown. The empty group below merely hides it from their
        // help.
        CLI::Option* backup = sub->add_flag("--backup", backup_, "keep the file a save replaces as NAME.bak");
        if (!(c.takes & kWrites))
            backup->group("");
    }

    // The file a command saves (its OUT operand), empty for a command that saves none.
    [[nodiscard]] std::string OutFile(const Command& c) const
    {
        if (!(c.takes & kWrites))
            return {};
        // Of the two transfers just receive gets this far, since send lacks kWrites and has
        // already returned.
        if (c.takes & kTransfer)
            return args_.file;
        for (std::size_t i = 0; i < c.files.size(); ++i)
        {
            // The name is what counts, not the position: edit takes IN OUT OPS.json, so its result
            // is files[1]. The prefix also matches names such as OUT.csv and OUT.pdf.
            if (std::string_view(c.files[i].name).starts_with("OUT"))
                return args_.files[i];
        }
        return {};
    }

    // A check that remembers which option it refused, for receive and send to name it.
    CLI::Validator Named(const char* option, const CLI::Validator& check)
    {
        // The lambda copies `check`, because callers pass a temporary that is gone by the time the
        // command line is parsed. `option` is kept as a bare pointer and so has to be a string
        // literal or something that lives as long.
        return CLI::Validator(
            [this, option, check](std::string& value)
            {
                std::string why = check(value);
                // An empty text means the value passed. Any other text is returned to CLI11, which
                // throws it as a parse error; BadArguments() then reads refused_ to learn which
                // option it was.
                if (!why.empty())
                    refused_ = option;
                return why;
            },
            ""); // the option's own text says what it takes
    }

    // Finds the table row of the subcommand that was parsed. Null means no command was given, an
    // unknown one, or "help". It also works after parse() has thrown, and both handlers in Run()
    // depend on that.
    [[nodiscard]] const Command* Chosen() const
    {
        for (const Command& c : Commands())
        {
            if (app_.got_subcommand(c.name))
                return &c;
        }
        return nullptr;
    }

    // Goes from the most general answer to the most specific: the overall usage without a command,
    // the usage line of a command that has one, and for receive and send the argument at fault.
    // The result is 2 in each case.
    int BadArguments(const CLI::ParseError& e)
    {
        const Command* command = Chosen();
        if (command == nullptr)
        {
            PrintUsage(stderr);
            return 2;
        }
        if (command->badUsage != nullptr)
        {
            std::fprintf(stderr, "usage: velmor2-cli %s\n", command->badUsage);
            return 2;
        }
        // Asked before the exception is examined, because a failed check has recorded the exact
        // option: with --baud 1234 this prints "bad argument '--baud'".
        if (!refused_.empty())
            return Refuse(*command, refused_);
        // An option at the end without its value: CLI11 names the option first.
        const std::string what = e.what();
        // CLI11's text has the form "--port: ...", so cutting at the colon leaves "--port". The
        // prefix test keeps out a mismatch that concerns the positional file, which falls through
        // to the general message.
        if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr && what.starts_with("--"))
            return Refuse(*command, what.substr(0, what.find(':')));
        // What remains is mainly a required argument left out, either --port or the file.
        return NeedsPortAndFile(*command);
    }

    static int NeedsPortAndFile(const Command& command)
    {
        std::fprintf(stderr, "velmor2-cli %s: --port DEV and a file are needed\n", command.name);
        return 2;
    }

    // Serves both an option whose value was refused and a word the command does not know; the
    // caller decides which of them `argument` names.
    static int Refuse(const Command& command, const std::string& argument)
    {
        std::fprintf(stderr, "velmor2-cli %s: bad argument '%s'\n", command.name, argument.c_str());
        return 2;
    }

    CLI::App app_{"", "velmor2-cli"};
    // Written by CLI11 during parse() through the references bound in the constructor, then passed
    // to the command as const.
    Args args_;
    bool backup_ = false;
    // Set by the top-level flag alone; a command's own --help throws instead.
    bool help_ = false;
    bool version_ = false;
    // The option whose check failed, empty while none has. It holds the name as passed to Named(),
    // dashes included.
    std::string refused_;
};

} // namespace

int main(int argc, char** argv)
{
    Parser parser;
    return parser.Run(argc, argv);
}
