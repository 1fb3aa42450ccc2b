// What an import changes, in words: a line per change of a row, and the summary line.
#include "database/formats/ServiceRow.h"
#include "database/model/NameCodec.h"

#include <tuple>

namespace velmor2
{
namespace
{

using Change = CsvImportPlan::Change;

// Gives "1 row", but "0 rows" and "2 rows".
std::string Counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "line 9: added \"New One\" on Astra 19.2°E 11494 H, SID 77"
std::string AddedLine(const CVelmor2Doc& doc, const Change& c, const std::string& at)
{
    const TransponderEntry& tp = doc.db.transponders[static_cast<std::size_t>(c.added->transponder)];
    // The satellite index is checked against the satellites in use before the lookup, and an index
    // past them leaves the name blank. The transponder index above is used as it comes, so the
    // plan has to hold a valid one.
    const auto s = static_cast<int>(GetBits(tp.flags, TpFlags::satelliteIndex));
    return at + "added " + Echo(NameToUtf8(c.added->name)) + " on " +
           (s < doc.db.SatellitesInUse() ? FieldText(doc.db.satellites[static_cast<std::size_t>(s)].name)
                                         : "") +
           " " + std::to_string(tp.frequency) +
           (GetBits(tp.flags, TpFlags::polarisation) != 0 ? " H" : " V") + ", SID " +
           std::to_string(c.added->serviceId);
}

// "line 7: name \"0123\" -> \"123\"", one line per field the row changes.
void FieldLines(const ServiceEntry& svc, const Change& c, const std::string& at,
                std::vector<std::string>& lines)
{
    // The left side of each arrow is read from the service and the right side from the change. The
    // lines are therefore right only while the document is still as it was before the plan is
    // applied.
    if (c.name)
        lines.push_back(at + "name " + Echo(FieldText(svc.name)) + " -> " + Echo(NameToUtf8(*c.name)));
    if (c.type)
        lines.push_back(at + "type " + TypeText(GetBits(svc.flags, SvcFlags::serviceType)) + " -> " +
                        TypeText(*c.type));
    // The tuples hold references to the optionals of the change, not copies, which is fine as the
    // change outlives this array.
    const std::tuple<const char*, bool, const std::optional<bool>&> flags[] = {
        {"scrambled", Scrambled(svc), c.scrambled},
        {"locked", GetBits(svc.flags, SvcFlags::locked) != 0, c.locked}};
    for (const auto& [what, before, after] : flags)
    {
        if (after)
            lines.push_back(at + what + " " + (before ? "1" : "0") + " -> " + (*after ? "1" : "0"));
    }
    if (c.ageLimit)
        lines.push_back(at + "age_limit " + std::to_string(GetBits(svc.flags, SvcFlags::ageLimit)) + " -> " +
                        std::to_string(*c.ageLimit));
    // Each entry pairs a column with its old and new number, and the column's own heading from
    // kCsvColumns names it in the line. Of the audio PIDs only the first can be changed by a row.
    // A new numeric column needs just one more entry here.
    const std::tuple<int, std::uint16_t, const std::optional<std::uint16_t>&> numbers[] = {
        {colServiceId, svc.serviceId, c.serviceId},  {colVideoPid, svc.videoPid, c.videoPid},
        {colAudioPid, svc.audioPids[0], c.audioPid}, {colPcrPid, svc.pcrPid, c.pcrPid},
        {colPmtPid, svc.pmtPid, c.pmtPid},           {colTeletextPid, svc.teletextPid, c.teletextPid}};
    for (const auto& [column, before, after] : numbers)
    {
        if (after)
            lines.push_back(at + kCsvColumns[column] + " " + std::to_string(before) + " -> " +
                            std::to_string(*after));
    }
}

} // namespace

std::vector<std::string> DescribeServicesCsv(const CVelmor2Doc& doc, const CsvImportPlan& plan)
{
    std::vector<std::string> lines;
    // Worked out once for all services, then looked up by service index for each change of
    // favourites.
    const auto groupsOf = GroupsOf(doc);
    const int groups = doc.db.GroupsInUse();
    // Group numbers run on from the groups in use into the plan's new ones, which do not exist in
    // the document yet. With 5 groups in use, 3 is the document's group 3 and 6 is newGroups[1].
    // The names are joined as in a favourites cell, with any semicolon inside a name escaped.
    const auto favouritesText = [&](const std::vector<int>& of)
    {
        std::vector<std::string> names;
        for (const int g : of)
            names.push_back(g < groups ? FieldText(doc.db.groups[static_cast<std::size_t>(g)].name)
                                       : NameToUtf8(plan.newGroups[static_cast<std::size_t>(g - groups)]));
        return Echo(JoinFavourites(names));
    };
    for (const auto& c : plan.changes)
    {
        const std::string at = "line " + std::to_string(c.line) + ": ";
        if (c.added)
            lines.push_back(AddedLine(doc, c, at));
        // An added row is told in its one line above and has no old values to compare with. A
        // change without `first` gets no field lines either.
        if (c.added || !c.first)
            continue;
        FieldLines(doc.db.services[static_cast<std::size_t>(c.service)], c, at, lines);
        if (c.favourites)
            lines.push_back(at + "favourites " +
                            favouritesText(groupsOf[static_cast<std::size_t>(c.service)]) + " -> " +
                            favouritesText(*c.favourites));
    }
    // New groups come after all the row lines and carry no line number, as they belong to the plan
    // and not to one change.
    for (const std::string& name : plan.newGroups)
        lines.push_back("favourite group " + Echo(NameToUtf8(name)) + " created");
    return lines;
}

std::string CsvImportSummary(const CsvImportPlan& plan, const CsvApplied& applied, bool deleteMissing)
{
    // What became of the services the CSV does not name: without deleteMissing nothing happens to
    // them, and otherwise the kind of list decides between deleting them and only taking them out
    // of its group.
    const std::string fate = !deleteMissing                 ? "kept"
                             : MissingAreDeleted(plan.list) ? "deleted"
                                                            : "taken out of the list's group";
    // Skipped is rows less changes: 10 rows and 8 changes give 2. The min keeps the unsigned
    // subtraction from wrapping to a huge number should there be more changes than rows, and gives
    // 0 then. The rows and missing services are counted from the plan, the changed, moved and
    // added ones from what was applied.
    return Counted(plan.rows, "row", "rows") + " read, " + std::to_string(plan.changes.size()) +
           " applied, " + std::to_string(plan.rows - std::min(plan.rows, plan.changes.size())) +
           " skipped; " + Counted(plan.missing.size(), "service of the list", "services of the list") +
           " not in the CSV, " + fate + "; " + Counted(applied.changed, "service", "services") +
           " changed, " + std::to_string(applied.moved) + " moved, " + std::to_string(applied.added) +
           " added, " + Counted(applied.groupsCreated, "favourite group", "favourite groups") + " created";
}

} // namespace velmor2
