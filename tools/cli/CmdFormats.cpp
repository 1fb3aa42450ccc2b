// export-csv, import-csv, build and convert: a database to and from a spreadsheet, from JSON, and
// to another receiver model. Each reads and checks everything before OUT is written, and writes
// OUT only through an atomic save.
#include "database/formats/DatabaseJson.h"
#include "database/formats/ServiceCsv.h"
#include "database/io/AtomicFile.h"
#include "database/io/RegularFile.h"
#include "database/model/ModelConversion.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace velmor2::cli
{
namespace
{

// The bytes of a text file of at most `limit` bytes; a view of them, without a copy (a dump is
// megabytes). A larger file is refused with `tooLarge` before it is read.
bool ReadText(const std::string& path, std::vector<std::uint8_t>& bytes, std::size_t limit,
              std::string (*tooLarge)(unsigned long long))
{
    std::uint64_t size = 0;
    if (DocResult error = ReadRegularFile(path, bytes, limit + 1, &size); !error)
    {
        PrintError(path, error.message);
        return false;
    }
    // A file of exactly limit bytes is accepted; limit + 1 is the first size refused. The message
    // comes from a function because it needs the size and is wanted only in this case.
    if (size > limit)
    {
        PrintError(path, tooLarge(size));
        return false;
    }
    return true;
}

// The view points into the vector, which must outlive it and must not be resized meanwhile.
// CmdImportCsv and CmdBuild each keep theirs in a local variable for the whole command.
std::string_view View(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// "line 3: ..." (a problem of the whole file names no line).
std::string AtLine(const CsvProblem& p)
{
    return p.line == 0 ? p.reason : "line " + std::to_string(p.line) + ": " + p.reason;
}

// "lines 3, 7 and 9", the first ten of them.
std::string LinesOf(const std::vector<CsvProblem>& problems)
{
    std::vector<std::size_t> lines;
    for (const CsvProblem& p : problems)
    {
        // Only the last line kept is compared, so repeats vanish when the problems of one line
        // stand together: 3, 3, 7 gives 3 and 7.
        if (lines.empty() || lines.back() != p.line)
            lines.push_back(p.line);
    }
    constexpr std::size_t kShown = 10;
    std::string out = lines.size() == 1 ? "line " : "lines ";
    // " and " goes only before the very last line. With 12 lines the loop stops after ten, so
    // these are joined by commas alone and the tail adds " and 2 more".
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i)
        out += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
    if (lines.size() > kShown)
        out += " and " + std::to_string(lines.size() - kShown) + " more";
    return out;
}

} // namespace

int CmdExportCsv(const Args& args)
{
    const auto list = ListOption(args.list, "all");
    if (!list)
        return 2;
    const std::string& in = args.files[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    // Whether the database has the list can be asked only once it is open, whereas the option
    // itself is read before the file is touched.
    if (!HoldsList(*d.doc, *list, in))
        return 2;
    return WriteText(args.files[1], ExportServicesCsv(*d.doc, *list)) ? 0 : 2;
}

// Works in a fixed order: plan, refuse or go on, describe, apply, save, print. The files are IN,
// the CSV and OUT. Nothing changes the document before ApplyServicesCsv, so each earlier return
// leaves no trace.
int CmdImportCsv(const Args& args)
{
    // Without --list the option stays empty, which is not the same as naming a list. The later
    // messages therefore take the list from plan.list and not from the options.
    CsvImportOptions options{.list = std::nullopt, .otherList = args.forceList};
    if (!args.list.empty())
    {
        options.list = ListOption(args.list, "");
        if (!options.list)
            return 2;
    }
    const std::string& in = args.files[0];
    const std::string& csvPath = args.files[1];
    std::vector<std::uint8_t> csv;
    if (!ReadText(csvPath, csv, kCsvFileLimit, CsvTooLarge))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    if (options.list && !HoldsList(*d.doc, *options.list, in))
        return 2;
    const CsvImportPlan plan = PlanServicesCsv(*d.doc, View(csv), options);
    // All problems are printed before the decision below, so one run shows every row that needs
    // attention.
    for (const CsvProblem& p : plan.problems)
        PrintError(csvPath, AtLine(p));
    const bool skip = args.skipBadRows;
    if (plan.listMismatch)
        PrintError(csvPath, "--force-list imports it into the list " + plan.list.Name() + " all the same");
    // An unusable file stops the import in any case; problems in rows stop it only without
    // --skip-bad-rows.
    if (plan.fileUnusable || (!plan.problems.empty() && !skip))
    {
        PrintError(csvPath, plan.fileUnusable
                                ? "nothing was imported"
                                : "nothing was imported: " + std::to_string(plan.problems.size()) +
                                      " problems (--skip-bad-rows imports the other rows)");
        return 2;
    }
    // Past the check above, plan.problems can hold entries only when --skip-bad-rows was given.
    const bool deleteMissing = args.deleteMissing;
    // A skipped row protects no service: its service would count as not in the CSV.
    if (deleteMissing && !plan.problems.empty())
    {
        PrintError(csvPath, "--delete-missing is refused while rows are skipped (" + LinesOf(plan.problems) +
                                "): the services they name would count as not in the CSV; nothing was "
                                "imported");
        return 2;
    }
    // A warning takes the shape of a CsvProblem so that AtLine can put its line in front; it stops
    // nothing.
    for (const CsvProblem& w : plan.warnings)
        PrintError(csvPath, AtLine({w.line, "warning: " + w.reason}));
    // The report must be put together before ApplyServicesCsv, since its labels are looked up by
    // index in the document as it was planned against. It is held back until the save has
    // succeeded.
    std::string report;
    for (const std::string& line : DescribeServicesCsv(*d.doc, plan))
        report += Printable(line) + '\n';
    // Three outcomes for a service the CSV does not name: it stays without --delete-missing, and
    // with it is either deleted or only taken out of the list, depending on which list was
    // imported.
    const std::string fate = !deleteMissing                 ? "kept"
                             : MissingAreDeleted(plan.list) ? "deleted"
                                                            : "taken out of the list " + plan.list.Name();
    for (const int v : plan.missing)
        report += Printable("not in the CSV: " + ServiceLabel(*d.doc, v) + ", " + fate) + '\n';
    const CsvApplied applied = ApplyServicesCsv(*d.doc, plan, deleteMissing);
    if (!SaveDocument(*d.doc, args.files[2]))
        return 2;
    PrintOut(report + CsvImportSummary(plan, applied, deleteMissing) + "\n");
    return 0;
}

int CmdConvert(const Args& args)
{
    const std::string& text = args.model;
    std::uint32_t target = 0;
    // std::from_chars does not accept a 0x prefix, so it is skipped by hand and selects base 16:
    // "0x10" is 16, while "10" is ten.
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    const char* begin = text.data() + (hex ? 2 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), target, hex ? 16 : 10);
    // The error covers text without digits and numbers beyond 32 bits; the comparison of end
    // catches trailing characters, as in "12x". A number that parses must still be a known model.
    if (error != std::errc() || end != text.data() + text.size() || begin == end || !IsKnownModelId(target))
    {
        std::string models;
        for (const ModelInfo& m : AllModels())
            models += (models.empty() ? "" : ", ") + ModelIdText(m.modelId);
        std::fprintf(stderr, "velmor2-cli: --model %s: give one of %s\n", Printable(text).c_str(),
                     models.c_str());
        return 2;
    }
    const std::string& in = args.files[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    // When the database already has the target model, planning is skipped and the document is
    // saved unconverted.
    if (target != d.doc->modelId)
    {
        const ConversionPlan plan = PlanConversion(*d.doc, target);
        // Every refusal is printed before the command gives up, so the user sees all obstacles at
        // once.
        for (const std::string& refusal : plan.refusals)
            PrintError(in, refusal);
        if (!plan.Possible())
        {
            PrintError(in, "not converted to model " + ModelIdText(target) + "; nothing was written");
            return 2;
        }
        // These lines go through PrintError as well but are notices: the conversion goes on after
        // them.
        for (const std::string& change : plan.changes)
            PrintError(in, change);
        ConvertDocument(*d.doc, target);
    }
    return SaveDocument(*d.doc, args.files[1]) ? 0 : 2;
}

int CmdBuild(const Args& args)
{
    std::vector<std::uint8_t> json;
    if (!ReadText(args.files[0], json, kJsonFileLimit, JsonTooLarge))
        return 2;
    CliDocument d;
    // The document is filled from JSON alone and no database is opened first. Whatever a failed
    // build leaves in it is dropped with d, before any save.
    if (DocResult built = BuildFromJson(View(json), *d.doc); !built)
    {
        PrintError(args.files[0], built.message);
        return 2;
    }
    return SaveDocument(*d.doc, args.files[1]) ? 0 : 2;
}

} // namespace velmor2::cli
