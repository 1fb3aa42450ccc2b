/*
 * Turns a find-and-replace over service or satellite names into a plan, then writes that plan into
 * the document. PlanRename picks the target indices, runs the pattern over each decoded name and
 * keeps the results that differ, with either their encoded bytes or the reason they cannot be
 * stored. ApplyRename takes only a plan without error or refusal and writes the stored bytes under
 * one edit record. A plan holds bare table indices, so it must be applied before records are
 * added, removed or reordered.
 */
#include "database/edit/RenameMany.h"

#include "database/edit/NamePattern.h"
#include "database/model/NameCodec.h"

#include <algorithm>

namespace velmor2
{
namespace
{

// The indices whose names the rename looks at: the services of the group in its order (each once),
// every service, or every satellite.
std::vector<int> Targets(const ChannelDatabase& db, const RenameOptions& options, std::string& error)
{
    std::vector<int> out;
    const int count = options.satellites ? db.SatellitesInUse() : db.ServicesInUse();
    if (options.satellites || options.group < 0)
    {
        // Only -1 asks for every service. Another negative group, say -2, sets the error, which
        // also ends the loop below before its first pass, so the list stays empty.
        if (!options.satellites && options.group != -1)
            error = "there is no group " + std::to_string(options.group);
        for (int i = 0; i < count && error.empty(); ++i)
            out.push_back(i);
        return out;
    }
    if (options.group >= db.GroupsInUse())
    {
        error = "there is no group " + std::to_string(options.group);
        return out;
    }
    const FavouriteGroup& group = db.groups[static_cast<std::size_t>(options.group)];
    // A group may list a service twice; members 5, 2, 5 give targets 5, 2, so one name never
    // yields two changes.
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (int p = 0; p < group.MembersInUse(); ++p)
    {
        const int v = group.members[static_cast<std::size_t>(p)];
        // A member at or past the count names no service in use and would index past `seen`.
        if (v < count && !seen[static_cast<std::size_t>(v)])
        {
            seen[static_cast<std::size_t>(v)] = true;
            out.push_back(v);
        }
    }
    return out;
}

// Returns the reason for a refusal, or an empty string once `stored` is filled; on a refusal
// `stored` is left as it was.
std::string StoredRefusal(const std::string& utf8, std::size_t width, std::string& stored)
{
    if (utf8.empty())
        return "the new name is empty";
    std::string bad;
    const auto bytes = Utf8ToName(utf8, &bad);
    if (!bytes)
        return "the new name holds \"" + bad + "\", which the receiver cannot store";
    // The encoded bytes are measured, not the UTF-8 text, whose length can differ. A name of
    // exactly `width` bytes fits.
    if (bytes->size() > width)
        return "the new name is longer than its " + std::to_string(width) + "-byte field";
    stored = *bytes;
    return {};
}

} // namespace

RenamePlan PlanRename(const CVelmor2Doc& doc, const RenameOptions& options)
{
    RenamePlan plan;
    plan.satellites = options.satellites;
    const auto& db = doc.db;
    const std::vector<int> targets = Targets(db, options, plan.error);
    if (!plan.error.empty())
        return plan;
    const NamePattern pattern(options.find, options.replace, options.regex, options.ignoreCase);
    if (!pattern.Error().empty())
    {
        plan.error = pattern.Error();
        return plan;
    }
    // The field the saved file keeps: a model may keep shorter satellite names than the database.
    const auto width =
        static_cast<std::size_t>(options.satellites ? SatelliteNameBytes(doc.limits) : kServiceNameSize);
    for (const int i : targets)
    {
        const auto& field =
            options.satellites
                ? std::span<const std::uint8_t>(db.satellites[static_cast<std::size_t>(i)].name)
                : std::span<const std::uint8_t>(db.services[static_cast<std::size_t>(i)].name);
        RenameChange change{i, NameToUtf8(NameBytes(field)), {}, {}, {}};
        std::string why;
        // One failed replacement voids the whole plan: the changes gathered so far are dropped, so
        // an error never comes with a partial list.
        if (!pattern.Replace(change.oldName, change.newName, why))
        {
            plan.error = "\"" + change.oldName + "\": " + why;
            plan.changes.clear();
            plan.refused = 0;
            return plan;
        }
        // Tested before the storage check, so a name the pattern leaves alone cannot be refused
        // and block the rest.
        if (change.newName == change.oldName)
            continue;
        // A refused change stays in the plan with its reason, but a single one makes Applicable()
        // false.
        change.refusal = StoredRefusal(change.newName, width, change.stored);
        plan.refused += change.refusal.empty() ? 0 : 1;
        plan.changes.push_back(std::move(change));
    }
    return plan;
}

bool ApplyRename(CVelmor2Doc& doc, const RenamePlan& plan)
{
    if (!plan.Applicable() || plan.changes.empty())
        return false;
    auto& db = doc.db;
    EditRecord record(doc, TranslateLater("EditStep", "Rename Many"));
    bool changed = false;
    const int count = plan.satellites ? db.SatellitesInUse() : db.ServicesInUse();
    for (const RenameChange& c : plan.changes)
    {
        // Keeps the access inside the table; it does not notice an index that meanwhile belongs to
        // another record.
        if (c.index < 0 || c.index >= count)
            continue;
        const auto i = static_cast<std::size_t>(c.index);
        std::span<std::uint8_t> field = plan.satellites ? std::span<std::uint8_t>(db.satellites[i].name)
                                                        : std::span<std::uint8_t>(db.services[i].name);
        record.Touch(field.data(), field.size());
        // Compared before StoreName, after which the field would hold the new name and no change
        // could be seen.
        changed = changed || NameBytes(field) != c.stored;
        StoreName(field, c.stored);
    }
    return changed;
}

} // namespace velmor2
