// export-csv, import-csv, build and convert: a database to and from a spreadsheet, from JSON, and
// to another receiver model. Each reads and checks everything before OUT is written, and writes
// OUT only through an atomic save.
#include "database/DatabaseJson.h"
#include "database/ModelConversion.h"
#include "database/RegularFile.h"
#include "database/ServiceCsv.h"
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

// The bytes of a text file; a view of them, without a copy (a dump is megabytes).
bool ReadText(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    if (std::string error = ReadRegularFile(path, bytes); !error.empty())
    {
        PrintError(path, error);
        return false;
    }
    return true;
}

std::string_view View(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

int CmdExportCsv(const Args& args)
{
    const auto list = ListOption(args.list);
    if (!list)
        return 2;
    const std::string& in = args.files[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    if (std::string why = CheckServiceList(*d.doc, *list); !why.empty())
    {
        PrintError(in, "--list " + list->Name() + ": " + why);
        return 2;
    }
    return WriteText(args.files[1], ExportServicesCsv(*d.doc, *list)) ? 0 : 2;
}

int CmdImportCsv(const Args& args)
{
    const auto list = ListOption(args.list);
    if (!list)
        return 2;
    const std::string& in = args.files[0];
    const std::string& csvPath = args.files[1];
    std::vector<std::uint8_t> csv;
    if (!ReadText(csvPath, csv))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    const CsvImportPlan plan = PlanServicesCsv(*d.doc, View(csv), *list);
    for (const CsvProblem& p : plan.problems)
        PrintError(csvPath, "line " + std::to_string(p.line) + ": " + p.reason);
    const bool skip = args.skipBadRows;
    if (plan.fileUnusable || (!plan.problems.empty() && !skip))
    {
        PrintError(csvPath, plan.fileUnusable
                                ? "nothing was imported"
                                : "nothing was imported: " + std::to_string(plan.problems.size()) +
                                      " problems (--skip-bad-rows imports the other rows)");
        return 2;
    }
    const bool deleteMissing = args.deleteMissing;
    ApplyServicesCsv(*d.doc, plan, deleteMissing);
    if (!SaveDocument(*d.doc, args.files[2]))
        return 2;
    const auto count = [](std::size_t n, const char* one, const char* many)
    { return std::to_string(n) + " " + (n == 1 ? one : many); };
    const std::string summary = count(plan.rows, "row", "rows") + " read, " +
                                std::to_string(plan.changes.size()) + " applied, " +
                                std::to_string(plan.rows - plan.changes.size()) + " skipped; " +
                                count(plan.missing.size(), "service of the list", "services of the list") +
                                " not in the CSV, " + (deleteMissing ? "deleted" : "kept") + "\n";
    PrintOut(summary);
    return 0;
}

int CmdConvert(const Args& args)
{
    const std::string& text = args.model;
    std::uint32_t target = 0;
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    const char* begin = text.data() + (hex ? 2 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), target, hex ? 16 : 10);
    if (error != std::errc() || end != text.data() + text.size() || begin == end || !IsKnownModelId(target))
    {
        std::string models;
        for (const ModelInfo& m : AllModels())
            models += (models.empty() ? "" : ", ") + HexId(m.modelId);
        std::fprintf(stderr, "velmor2-cli: --model %s: give one of %s\n", Printable(text).c_str(),
                     models.c_str());
        return 2;
    }
    const std::string& in = args.files[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    if (target != d.doc->modelId)
    {
        const ConversionPlan plan = PlanConversion(*d.doc, target);
        for (const std::string& refusal : plan.refusals)
            PrintError(in, refusal);
        if (!plan.Possible())
        {
            PrintError(in, "not converted to model " + HexId(target) + "; nothing was written");
            return 2;
        }
        for (const std::string& change : plan.changes)
            PrintError(in, change);
        ConvertDocument(*d.doc, target);
    }
    return SaveDocument(*d.doc, args.files[1]) ? 0 : 2;
}

int CmdBuild(const Args& args)
{
    std::vector<std::uint8_t> json;
    if (!ReadText(args.files[0], json))
        return 2;
    CliDocument d;
    if (DocResult built = BuildFromJson(View(json), *d.doc); !built)
    {
        PrintError(args.files[0], built.message);
        return 2;
    }
    return SaveDocument(*d.doc, args.files[1]) ? 0 : 2;
}

} // namespace velmor2::cli
