// export-csv, import-csv, build and convert: a database to and from a spreadsheet, from JSON, and
// to another receiver model. Each reads and checks everything before OUT is written, and writes
// OUT only through an atomic save.
#include "database/AtomicFile.h"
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

// The positional arguments and the options of a command; options may stand anywhere.
struct Parsed
{
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options; // name, value ("" for a switch)

    [[nodiscard]] std::optional<std::string> Option(const std::string& name) const
    {
        for (const auto& [n, v] : options)
        {
            if (n == name)
                return v;
        }
        return std::nullopt;
    }
};

// nullopt (with the usage printed) for an unknown option, a repeated one or a missing value.
std::optional<Parsed> ParseArgs(const Args& args, const std::vector<std::string>& withValue,
                                const std::vector<std::string>& switches, std::size_t positional,
                                const char* usage)
{
    Parsed out;
    bool ok = true;
    for (std::size_t i = 0; i < args.size() && ok; ++i)
    {
        const std::string& a = args[i];
        const bool valued = std::find(withValue.begin(), withValue.end(), a) != withValue.end();
        const bool flag = std::find(switches.begin(), switches.end(), a) != switches.end();
        if (!valued && !flag)
        {
            ok = !a.starts_with("--");
            out.positional.push_back(a);
            continue;
        }
        ok = !out.Option(a) && (!valued || i + 1 < args.size());
        out.options.emplace_back(a, valued && ok ? args[++i] : std::string());
    }
    if (!ok || out.positional.size() != positional)
    {
        std::fprintf(stderr, "usage: velmor2-cli %s\n", usage);
        return std::nullopt;
    }
    return out;
}

// The arguments of a command that works on a list of services, with its --list (all by default).
struct ListArgs
{
    Parsed parsed;
    ServiceList list;
};

std::optional<ListArgs> ParseListArgs(const Args& args, const std::vector<std::string>& switches,
                                      std::size_t positional, const char* usage)
{
    auto parsed = ParseArgs(args, {"--list"}, switches, positional, usage);
    if (!parsed)
        return std::nullopt;
    const std::string text = parsed->Option("--list").value_or("all");
    const auto list = ServiceList::Parse(text);
    if (!list)
    {
        std::fprintf(stderr, "velmor2-cli: --list %s: give tv, radio, all or group:N\n",
                     Printable(text).c_str());
        return std::nullopt;
    }
    return ListArgs{std::move(*parsed), *list};
}

bool WriteText(const std::string& path, std::string_view text)
{
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (std::string error = WriteFileAtomically(path, bytes, {.keepBackup = KeepBackups()}); !error.empty())
    {
        PrintError(path, error);
        return false;
    }
    return true;
}

constexpr const char* kExportUsage = "export-csv IN OUT.csv [--list tv|radio|all|group:N]";
constexpr const char* kImportUsage =
    "import-csv IN CSV OUT [--list tv|radio|all|group:N] [--delete-missing] [--skip-bad-rows]";
constexpr const char* kConvertUsage = "convert IN OUT --model ID";

} // namespace

int CmdExportCsv(const Args& args)
{
    const auto a = ParseListArgs(args, {}, 2, kExportUsage);
    if (!a)
        return 2;
    const Parsed* parsed = &a->parsed;
    const ServiceList* list = &a->list;
    const std::string& in = parsed->positional[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    if (std::string why = CheckServiceList(*d.doc, *list); !why.empty())
    {
        PrintError(in, "--list " + list->Name() + ": " + why);
        return 2;
    }
    return WriteText(parsed->positional[1], ExportServicesCsv(*d.doc, *list)) ? 0 : 2;
}

int CmdImportCsv(const Args& args)
{
    const auto a = ParseListArgs(args, {"--delete-missing", "--skip-bad-rows"}, 3, kImportUsage);
    if (!a)
        return 2;
    const Parsed* parsed = &a->parsed;
    const ServiceList* list = &a->list;
    const std::string& in = parsed->positional[0];
    const std::string& csvPath = parsed->positional[1];
    std::vector<std::uint8_t> csv;
    if (!ReadText(csvPath, csv))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    const CsvImportPlan plan = PlanServicesCsv(*d.doc, View(csv), *list);
    for (const CsvProblem& p : plan.problems)
        PrintError(csvPath, "line " + std::to_string(p.line) + ": " + p.reason);
    const bool skip = parsed->Option("--skip-bad-rows").has_value();
    if (plan.fileUnusable || (!plan.problems.empty() && !skip))
    {
        PrintError(csvPath, plan.fileUnusable
                                ? "nothing was imported"
                                : "nothing was imported: " + std::to_string(plan.problems.size()) +
                                      " problems (--skip-bad-rows imports the other rows)");
        return 2;
    }
    const bool deleteMissing = parsed->Option("--delete-missing").has_value();
    ApplyServicesCsv(*d.doc, plan, deleteMissing);
    if (!SaveDocument(*d.doc, parsed->positional[2]))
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
    const auto parsed = ParseArgs(args, {"--model"}, {}, 2, kConvertUsage);
    if (!parsed || !parsed->Option("--model"))
    {
        if (parsed)
            std::fprintf(stderr, "usage: velmor2-cli %s\n", kConvertUsage);
        return 2;
    }
    const std::string text = *parsed->Option("--model");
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
    const std::string& in = parsed->positional[0];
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
    return SaveDocument(*d.doc, parsed->positional[1]) ? 0 : 2;
}

int CmdBuild(const Args& args)
{
    if (args.size() != 2)
    {
        std::fprintf(stderr, "usage: velmor2-cli build DUMP.json OUT.ird\n");
        return 2;
    }
    std::vector<std::uint8_t> json;
    if (!ReadText(args[0], json))
        return 2;
    CliDocument d;
    if (DocResult built = BuildFromJson(View(json), *d.doc); !built)
    {
        PrintError(args[0], built.message);
        return 2;
    }
    return SaveDocument(*d.doc, args[1]) ? 0 : 2;
}

} // namespace velmor2::cli
