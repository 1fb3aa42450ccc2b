// diff and apply-order: comparing two databases and carrying the order of one over to the other.
#include "database/compare/DatabaseDiff.h"
#include "database/compare/OrderCarryOver.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>

namespace velmor2::cli
{
namespace
{

using Json = nlohmann::ordered_json;

Json ValueJson(const DiffValue& value)
{
    return std::visit([](const auto& v) { return Json(v); }, value);
}

Json EntryJson(const DiffEntry& e, bool withFields)
{
    Json out = Json::object();
    // A negative index means the entry has no place on that side, so the member is left out; 0 is
    // a valid index. With a = -1 and b = 4 the object starts with "b": 4 and has no "a".
    if (e.a >= 0)
        out["a"] = e.a;
    if (e.b >= 0)
        out["b"] = e.b;
    out["key"] = e.key;
    if (!e.name.empty())
        out["name"] = e.name;
    if (withFields)
    {
        // The reference stays valid because nothing is added to out after it: ordered_json keeps
        // an object's members in a vector, and a further insertion could move them. The object is
        // written even when no field changed.
        Json& fields = out["fields"] = Json::object();
        for (const FieldChange& f : e.fields)
            fields[f.name] = Json::array({ValueJson(f.a), ValueJson(f.b)});
    }
    return out;
}

Json EntriesJson(const std::vector<DiffEntry>& entries, bool withFields = false)
{
    Json out = Json::array();
    for (const DiffEntry& e : entries)
        out.push_back(EntryJson(e, withFields));
    return out;
}

Json MovedJson(const std::vector<MovedEntry>& moved)
{
    Json out = Json::array();
    for (const MovedEntry& m : moved)
    {
        Json entry{{"a", m.a}, {"b", m.b}, {"key", m.key}};
        if (!m.name.empty())
            entry["name"] = m.name;
        entry["from"] = m.from;
        entry["to"] = m.to;
        out.push_back(std::move(entry));
    }
    return out;
}

Json CountsJson(std::size_t added, std::size_t removed, std::size_t changed)
{
    return Json{{"added", added}, {"removed", removed}, {"changed", changed}};
}

Json TableJson(const TableDiff& t)
{
    // Only changed entries carry fields, as pairs of the value in a and the value in b.
    return Json{{"added", EntriesJson(t.added)},
                {"removed", EntriesJson(t.removed)},
                {"changed", EntriesJson(t.changed, true)}};
}

Json DiffJson(const DatabaseDiff& d)
{
    Json groupsChanged = Json::array();
    for (const GroupDiff& g : d.groupsChanged)
    {
        // A changed group is an ordinary entry extended by its member lists; ordered_json keeps
        // insertion order, so these follow the fields in the output.
        Json entry = EntryJson(g, true);
        entry["added"] = EntriesJson(g.addedMembers);
        entry["removed"] = EntriesJson(g.removedMembers);
        entry["moved"] = MovedJson(g.movedMembers);
        groupsChanged.push_back(std::move(entry));
    }
    const auto tableCounts = [](const TableDiff& t)
    { return CountsJson(t.added.size(), t.removed.size(), t.changed.size()); };
    // The summary is counted from the same vectors that are listed below it, so its numbers match
    // the lists.
    return Json{
        {"summary",
         {{"satellites", tableCounts(d.satellites)},
          {"transponders", tableCounts(d.transponders)},
          {"services", tableCounts(d.services)},
          {"moved", {{"tv", d.movedTv.size()}, {"radio", d.movedRadio.size()}}},
          {"groups", CountsJson(d.groupsAdded.size(), d.groupsRemoved.size(), d.groupsChanged.size())}}},
        {"satellites", TableJson(d.satellites)},
        {"transponders", TableJson(d.transponders)},
        {"services", TableJson(d.services)},
        {"moved", {{"tv", MovedJson(d.movedTv)}, {"radio", MovedJson(d.movedRadio)}}},
        {"groups",
         {{"added", EntriesJson(d.groupsAdded)},
          {"removed", EntriesJson(d.groupsRemoved)},
          {"changed", groupsChanged}}}};
}

} // namespace

// Returns 0 for no difference, 1 for a difference and 2 when a file cannot be opened; after a
// refusal of the first file the second is not tried. The caller must supply at least two paths.
int CmdDiff(const Args& args)
{
    const std::vector<std::string>& files = args.files;
    const bool json = args.json;
    CliDocument a;
    CliDocument b;
    if (!OpenDocument(*a.doc, files[0]) || !OpenDocument(*b.doc, files[1]))
        return 2;
    const DatabaseDiff diff = DiffDatabases(*a.doc, *b.doc);
    if (json)
    {
        std::cout << DiffJson(diff).dump(1) << '\n';
    }
    else
    {
        if (diff.Empty())
            std::cout << "No differences\n";
        for (const std::string& line : DiffLines(diff))
            std::cout << Printable(line) << '\n';
        std::cout << SummaryLine(diff) << '\n';
    }
    return diff.Empty() ? 0 : 1;
}

// Changes the first database in memory after the second and saves it under the third path, so the
// first file stays as it was unless both paths name the same file. Needs three paths.
int CmdApplyOrder(const Args& args)
{
    CliDocument mine;
    CliDocument reference;
    if (!OpenDocument(*mine.doc, args.files[0]) || !OpenDocument(*reference.doc, args.files[1]))
        return 2;
    const OrderCarryOver carried = TakeOrderAndFavourites(*mine.doc, *reference.doc);
    if (!SaveDocument(*mine.doc, args.files[2]))
        return 2;
    // Printed only after the save succeeded, so the report never tells of changes that did not
    // reach the file.
    for (const std::string& line : CarryReportLines(carried.report))
        std::cout << Printable(line) << '\n';
    return 0;
}

} // namespace velmor2::cli
