// duplicates, dedupe, remove-unused and rename: tidying a list. Each reads and checks everything
// before OUT is written, and changes the database only through its edit operations. Names reach
// the terminal through Printable: a list from elsewhere may hold terminal controls.
#include "database/compare/DatabaseDiff.h"
#include "database/compare/Duplicates.h"
#include "database/edit/MergeServices.h"
#include "database/edit/RenameMany.h"
#include "database/edit/UnusedRecords.h"
#include "database/model/NameCodec.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

namespace velmor2::cli
{
namespace
{

using Json = nlohmann::ordered_json;

// Builds the JSON object of one duplicate. The keys appear in the order written here, because Json
// is the ordered variant.
Json MemberJson(const DuplicateMember& m)
{
    // Places count from 1, so 0 or less means the service has none and becomes null.
    const auto place = [](int p) { return p > 0 ? Json(p) : Json(nullptr); };
    Json out{{"index", m.service},
             {"name", m.name},
             {"satellite", m.satellite},
             {"frequency", m.frequency},
             {"polarisation", m.polarisation},
             {"serviceId", m.serviceId},
             {"tv", place(m.tvPlace)},
             {"radio", place(m.radioPlace)},
             {"favourites", m.favourites}};
    // Here 0 is a valid number, unlike in the places above. The key is left out altogether when
    // the value is negative, so a reader of the JSON must test for it.
    if (m.sameGroup >= 0)
        out["sameGroup"] = m.sameGroup;
    return out;
}

Json GroupsJson(const std::vector<DuplicateGroup>& groups)
{
    Json out = Json::array();
    for (const DuplicateGroup& g : groups)
    {
        Json members = Json::array();
        for (const DuplicateMember& m : g.members)
            members.push_back(MemberJson(m));
        out.push_back(Json{{"keep", g.keep}, {"remove", g.Removed()}, {"members", std::move(members)}});
    }
    return out;
}

std::string Label(const DatabaseView& view, int v)
{
    return EntryLabel(NameToUtf8(NameBytes(view.Service(v).name)), ServiceKey(view, v));
}

} // namespace

int CmdDuplicates(const Args& args)
{
    CliDocument d;
    if (!OpenDocument(*d.doc, args.files[0]))
        return 2;
    const DuplicateReport report = FindDuplicates(d.doc->db);
    if (args.json)
    {
        PrintOut(Json{{"same", GroupsJson(report.same)}, {"likely", GroupsJson(report.likely)}}.dump(1) +
                 '\n');
    }
    else
    {
        for (const std::string& line : DuplicateLines(report))
            PrintOut(Printable(line) + '\n');
    }
    // Finding duplicates is an answer, not a failure: 1 means some were found, 0 none, and 2 is
    // kept for a database that cannot be opened.
    return report.Empty() ? 0 : 1;
}

int CmdDedupe(const Args& args)
{
    CliDocument d;
    if (!OpenDocument(*d.doc, args.files[0]))
        return 2;
    CVelmor2Doc& doc = *d.doc;
    const DuplicateReport report = FindDuplicates(doc.db);
    // The lines name the services as they were, before the deletions renumber them.
    std::vector<std::string> labels;
    // The view is read only up to MergeServices. Labels and group names are copied out as strings,
    // so they remain usable after the database has changed.
    const DatabaseView before(doc.db);
    // Every service gets a label, not only the duplicates, so that a service's index is also its
    // position in labels.
    for (int v = 0; v < before.Services(); ++v)
        labels.push_back(Label(before, v));
    std::vector<std::string> groupNames;
    for (int g = 0; g < before.Groups(); ++g)
        groupNames.push_back(NameToUtf8(NameBytes(before.Group(g).name)));

    // Groups that are only likely the same are included when --likely is given. The indexes in the
    // result are used below to look up labels and groupNames, so they must be in the numbering
    // from before the deletions.
    const std::vector<MergedService> merged = MergeServices(doc, DuplicateMerges(report, args.likely));
    if (!SaveDocument(doc, args.files[1]))
        return 2;
    for (const MergedService& m : merged)
    {
        std::string line = "removed  " + labels[static_cast<std::size_t>(m.removed)] + ", kept " +
                           labels[static_cast<std::size_t>(m.keep)];
        // The first group joined opens the clause and the others follow after commas: "removed A,
        // kept B, which takes its place in News, Sport". With no group joined the line ends after
        // the kept service.
        for (std::size_t k = 0; k < m.joined.size(); ++k)
            line += (k == 0 ? ", which takes its place in " : ", ") +
                    groupNames[static_cast<std::size_t>(m.joined[k])];
        PrintOut(Printable(line) + '\n');
    }
    std::string summary = "Summary: " + Counted(merged.size(), "service", "services") + " removed (" +
                          Counted(report.same.size(), "group", "groups") + " of the same service";
    // The bracket opened above is closed in either branch: with --likely after both counts,
    // otherwise before the semicolon, because the likely groups were then not removed.
    if (args.likely)
        summary += ", " + Counted(report.likely.size(), "group", "groups") + " likely the same)";
    else
        summary += "); " + Counted(report.likely.size(), "group", "groups") +
                   " likely the same left as they are (--likely removes them)";
    PrintOut(summary + '\n');
    return 0;
}

int CmdRemoveUnused(const Args& args)
{
    CliDocument d;
    if (!OpenDocument(*d.doc, args.files[0]))
        return 2;
    CVelmor2Doc& doc = *d.doc;
    // Satellites that would be left with none are counted either way, for the summary.
    const UnusedRecords unused = FindUnusedRecords(doc.db, args.satellites);
    const std::size_t emptySatellites = FindUnusedRecords(doc.db, true).satellites.size();
    // The lines are written before the removal, while the indexes in unused still lead to the
    // records they name, and are printed only after the save.
    std::vector<std::string> lines;
    const DatabaseView view(doc.db);
    for (const int t : unused.transponders)
        lines.push_back("removed  transponder " + TransponderKey(view, t));
    for (const int s : unused.satellites)
        lines.push_back("removed  satellite " + NameToUtf8(NameBytes(view.Satellite(s).name)));
    // The indexes in unused belong to the database as it was searched, so no edit may come between
    // the search and this call.
    RemoveUnusedRecords(doc, unused);
    if (!SaveDocument(doc, args.files[1]))
        return 2;
    for (const std::string& line : lines)
        PrintOut(Printable(line) + '\n');
    std::string summary =
        "Summary: " + Counted(unused.transponders.size(), "transponder", "transponders") + " removed; ";
    // Without --satellites the summary gives the count from the second search, which always
    // includes satellites, so the user learns what the option would remove.
    if (args.satellites)
        summary += Counted(unused.satellites.size(), "satellite", "satellites") + " removed";
    else
        summary += Counted(emptySatellites, "satellite", "satellites") +
                   " left with no transponder (--satellites removes them)";
    PrintOut(summary + '\n');
    return 0;
}

int CmdRename(const Args& args)
{
    if (args.satellites && args.listGiven)
    {
        std::fprintf(stderr, "velmor2-cli rename: --list names a list of services; --satellites renames the "
                             "satellites\n");
        return 2;
    }
    // The option is read with --satellites too, because list->group is needed to fill the options
    // below; only the question whether the database holds the list is skipped then.
    const auto list = ListOption(args.list, "all");
    if (!list)
        return 2;
    const std::string& in = args.files[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    CVelmor2Doc& doc = *d.doc;
    if (!args.satellites && !HoldsList(doc, *list, in))
        return 2;
    // The fields are filled by position, so the order must match the declaration of RenameOptions.
    // Swapping neighbours of the same type would still compile and change the meaning.
    const RenameOptions options{args.find,       args.replace, list->group,
                                args.satellites, args.regex,   args.ignoreCase};
    const RenamePlan plan = PlanRename(doc, options);
    if (!plan.error.empty())
    {
        std::fprintf(stderr, "velmor2-cli: --find \"%s\": %s\n", Printable(args.find).c_str(),
                     Printable(plan.error).c_str());
        return 2;
    }
    // Gives the text for refusals and for the final list alike. It is raw, so the final list
    // passes it through Printable.
    const auto change = [](const RenameChange& c)
    { return "\"" + c.oldName + "\" -> \"" + c.newName + "\""; };
    // One refused name stops the whole rename, so a list is never renamed in part. This comes
    // before the test for --dry-run, so a trial run returns 2 as well.
    if (plan.refused > 0)
    {
        for (const RenameChange& c : plan.changes)
        {
            if (!c.refusal.empty())
                PrintError(in, std::string(args.satellites ? "satellite " : "service ") +
                                   std::to_string(c.index) + " " + change(c) + ": " + c.refusal);
        }
        PrintError(in, "nothing was renamed: " +
                           Counted(static_cast<std::size_t>(plan.refused), "new name", "new names") +
                           " cannot be stored");
        return 2;
    }
    // A dry run skips both the change and the save but prints from the same plan, so it lists the
    // very changes a real run would make.
    if (!args.dryRun)
    {
        ApplyRename(doc, plan);
        if (!SaveDocument(doc, args.files[1]))
            return 2;
    }
    for (const RenameChange& c : plan.changes)
        PrintOut(Printable(change(c)) + '\n');
    const char* what = args.satellites ? "satellite name" : "service name";
    // Kept in a variable of its own so that the pointer from c_str() stays valid for the call to
    // Counted.
    const std::string whats = std::string(what) + "s";
    PrintOut("Summary: " + Counted(plan.changes.size(), what, whats.c_str()) +
             (args.dryRun ? " would change (--dry-run: nothing was written)\n" : " changed\n"));
    return 0;
}

} // namespace velmor2::cli
