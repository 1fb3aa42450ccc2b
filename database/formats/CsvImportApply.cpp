// Applying a checked plan: new groups and services, the fields, favourite membership, the order of
// the list, and the services the file leaves out, as one step of the history.
#include "database/edit/EditHistory.h"
#include "database/formats/ServiceCsv.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>

namespace velmor2
{
namespace
{

using Change = CsvImportPlan::Change;
using Changes = std::vector<Change>;

[[nodiscard]] bool ChangesFields(const Change& c)
{
    return c.name || c.type || c.scrambled || c.locked || c.ageLimit || c.serviceId || c.videoPid ||
           c.audioPid || c.pcrPid || c.pmtPid || c.teletextPid;
}

void ApplyFields(CVelmor2Doc& doc, const Change& c)
{
    ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(c.service)];
    if (c.name)
        StoreName(svc.name, *c.name);
    if (c.type)
        SetBits(svc.flags, SvcFlags::serviceType, *c.type);
    if (c.scrambled) // a service that is not scrambled gets 1, as a new one does
        SetBits(svc.flags, SvcFlags::scramble, *c.scrambled ? kScrambled : 1u);
    if (c.locked)
        SetBits(svc.flags, SvcFlags::locked, *c.locked ? 1u : 0u);
    if (c.ageLimit)
        SetBits(svc.flags, SvcFlags::ageLimit, *c.ageLimit);
    const std::pair<const std::optional<std::uint16_t>*, std::uint16_t*> numbers[] = {
        {&c.serviceId, &svc.serviceId}, {&c.videoPid, &svc.videoPid}, {&c.audioPid, &svc.audioPids[0]},
        {&c.pcrPid, &svc.pcrPid},       {&c.pmtPid, &svc.pmtPid},     {&c.teletextPid, &svc.teletextPid}};
    for (const auto& [value, field] : numbers)
    {
        if (*value)
            *field = **value;
    }
}

// The new services of the rows, where the Program Info dialog adds them (the end of the table,
// the TV or radio list); each change then names its service.
std::size_t AddServices(CVelmor2Doc& doc, Changes& changes, ServiceList list)
{
    std::size_t added = 0;
    for (auto& c : changes)
    {
        if (!c.added || !doc.AddService(*c.added))
            continue;
        c.service = doc.db.ServicesInUse() - 1;
        ++added;
        // A group that no favourites cell names (the data group) still takes the rows of its list.
        if (list.group > kAllServicesGroup && list.group < FirstFavouriteGroup(doc.db))
            doc.AddToGroup(list.group, c.service);
    }
    std::erase_if(changes, [](const Change& c) { return c.added && c.service < 0; });
    return added;
}

// Who leaves a favourite group and who joins it (in row order), by the rows' favourites.
struct GroupMoves
{
    std::vector<bool> leaving; // per service
    std::vector<int> joining;
};

GroupMoves MovesOf(const CVelmor2Doc& doc, int g, const Changes& changes)
{
    const int services = doc.db.ServicesInUse();
    const FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
    std::vector<bool> member(static_cast<std::size_t>(services), false);
    for (int p = 0; p < std::min<int>(group.count, kMemberSlots); ++p)
    {
        if (group.members[static_cast<std::size_t>(p)] < services)
            member[group.members[static_cast<std::size_t>(p)]] = true;
    }
    GroupMoves out{std::vector<bool>(static_cast<std::size_t>(services), false), {}};
    for (const auto& c : changes)
    {
        if (!c.first || !c.favourites)
            continue;
        const bool wanted = std::binary_search(c.favourites->begin(), c.favourites->end(), g);
        const auto v = static_cast<std::size_t>(c.service);
        if (wanted && !member[v])
        {
            member[v] = true;
            out.joining.push_back(c.service);
        }
        else if (!wanted && member[v])
        {
            out.leaving[v] = true;
        }
    }
    return out;
}

// One favourite group: the services that leave go (every place that lists them, the others
// closing up as removing a member closes them up), those that join are added at the end in row
// order.
void ApplyFavouritesOf(CVelmor2Doc& doc, int g, const Changes& changes)
{
    const int services = doc.db.ServicesInUse();
    const GroupMoves moves = MovesOf(doc, g, changes);
    FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
    const int count = std::min<int>(group.count, kMemberSlots);
    int write = 0;
    for (int p = 0; p < count; ++p)
    {
        const int v = group.members[static_cast<std::size_t>(p)];
        if (v < services && moves.leaving[static_cast<std::size_t>(v)])
            continue;
        group.members[static_cast<std::size_t>(write++)] = static_cast<std::uint16_t>(v);
    }
    for (const int v : moves.joining)
        group.members[static_cast<std::size_t>(write++)] = static_cast<std::uint16_t>(v);
    if (write != count)
        group.count = static_cast<std::uint16_t>(write);
}

// How many of the entries of `before` must move to give `after` (the same entries, each once):
// those outside a longest subsequence the two orders share, as diff counts moves, so that one
// service dragged elsewhere is one move and not a move of every service it passed.
std::size_t MovesBetween(const std::vector<int>& before, const std::vector<int>& after)
{
    std::map<int, std::vector<std::size_t>> at; // entry -> its places in `before`, in order
    for (std::size_t i = 0; i < before.size(); ++i)
        at[before[i]].push_back(i);
    std::map<int, std::size_t> used;
    std::vector<std::size_t> tails; // the least last place of a shared run of each length
    for (const int v : after)
    {
        const std::size_t place = at[v][used[v]++];
        const auto it = std::lower_bound(tails.begin(), tails.end(), place);
        if (it == tails.end())
            tails.push_back(place);
        else
            *it = place;
    }
    return after.size() - tails.size();
}

// The places in the list that the rows' services held (a new service the place it was added at),
// in list order, and the rows that take them, in the new order.
struct Placing
{
    std::vector<std::size_t> places;
    std::vector<const Change*> placed;
};

Placing PlaceRows(const CVelmor2Doc& doc, const CsvImportPlan& plan, const Changes& changes)
{
    const int services = doc.db.ServicesInUse();
    const auto slotsOf = SlotsOf(ListSlots(doc, plan.list), services);
    Placing out;
    std::vector<std::size_t> seen(static_cast<std::size_t>(services), 0);
    for (const auto& c : changes)
    {
        const auto& at = slotsOf[static_cast<std::size_t>(c.service)];
        std::size_t& occurrence = seen[static_cast<std::size_t>(c.service)];
        if (occurrence < at.size())
        {
            out.places.push_back(static_cast<std::size_t>(at[occurrence++]));
            out.placed.push_back(&c);
        }
    }
    std::sort(out.places.begin(), out.places.end());
    if (plan.byPosition)
        std::stable_sort(out.placed.begin(), out.placed.end(),
                         [](const auto* a, const auto* b) { return a->position < b->position; });
    return out;
}

// How many services of the database the new order moves (new ones not counted).
std::size_t CountMoves(const CVelmor2Doc& doc, ServiceList list, const Placing& placing)
{
    std::vector<int> before;
    std::vector<int> after;
    std::set<int> added;
    for (const Change* c : placing.placed)
    {
        if (c->added)
            added.insert(c->service);
        else
            after.push_back(c->service);
    }
    for (const std::size_t p : placing.places)
    {
        const int v = list.group >= 0 ? doc.db.groups[static_cast<std::size_t>(list.group)].members[p]
                                      : static_cast<int>(p);
        if (added.count(v) == 0)
            before.push_back(v);
    }
    return MovesBetween(before, after);
}

// The service table itself: services move, and every reference to them follows. False when no
// service moves.
bool MoveServices(CVelmor2Doc& doc, const Placing& placing)
{
    const int services = doc.db.ServicesInUse();
    std::vector<int> target(static_cast<std::size_t>(services));
    std::iota(target.begin(), target.end(), 0);
    for (std::size_t k = 0; k < placing.places.size(); ++k)
        target[static_cast<std::size_t>(placing.placed[k]->service)] = static_cast<int>(placing.places[k]);
    if (std::is_sorted(target.begin(), target.end()))
        return false;
    const auto old = std::make_unique<std::array<ServiceEntry, kServiceSlots>>(doc.db.services);
    for (int v = 0; v < services; ++v)
        doc.db.services[static_cast<std::size_t>(target[static_cast<std::size_t>(v)])] =
            (*old)[static_cast<std::size_t>(v)];
    for (int g = 0; g < doc.db.GroupsInUse(); ++g)
    {
        FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
        for (int p = 0; p < std::min<int>(group.count, kMemberSlots); ++p)
        {
            auto& m = group.members[static_cast<std::size_t>(p)];
            if (m < services)
                m = static_cast<std::uint16_t>(target[m]);
        }
    }
    auto& current = doc.db.settings.currentService;
    if (current < services)
        current = static_cast<std::uint16_t>(target[current]);
    return true;
}

// The rows' services take the places in the list that the same services held, in the new order;
// every other place keeps its service. Returns how many services of the database moved.
std::size_t Reorder(CVelmor2Doc& doc, const CsvImportPlan& plan, const Changes& changes)
{
    const Placing placing = PlaceRows(doc, plan, changes);
    const std::size_t moved = CountMoves(doc, plan.list, placing);
    if (plan.list.group >= 0)
    {
        FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(plan.list.group)];
        for (std::size_t k = 0; k < placing.places.size(); ++k)
            group.members[placing.places[k]] = static_cast<std::uint16_t>(placing.placed[k]->service);
        return moved;
    }
    return MoveServices(doc, placing) ? moved : 0;
}

// Every place of the services in the list's group, the others closing up.
void RemoveFromListGroup(CVelmor2Doc& doc, int g, const std::vector<int>& services)
{
    FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
    const int count = std::min<int>(group.count, kMemberSlots);
    int write = 0;
    for (int p = 0; p < count; ++p)
    {
        const int v = group.members[static_cast<std::size_t>(p)];
        if (!std::binary_search(services.begin(), services.end(), v))
            group.members[static_cast<std::size_t>(write++)] = static_cast<std::uint16_t>(v);
    }
    group.count = static_cast<std::uint16_t>(write);
}

// The services of the list that the file leaves out: deleted, or taken out of the list's group.
void TakeOutMissing(CVelmor2Doc& doc, const CsvImportPlan& plan, CsvApplied& applied)
{
    if (MissingAreDeleted(plan.list))
    {
        doc.DeleteServices(plan.missing);
        applied.deleted = plan.missing.size();
    }
    else
    {
        RemoveFromListGroup(doc, plan.list.group, plan.missing);
        applied.removed = plan.missing.size();
    }
}

} // namespace

CsvApplied ApplyServicesCsv(CVelmor2Doc& doc, const CsvImportPlan& plan, bool deleteMissing)
{
    CsvApplied applied;
    if (plan.fileUnusable)
        return applied;
    // One step; the fields are written straight into the services, so the whole database is
    // compared.
    EditRecord record(doc, TranslateLater("EditStep", "Import Services"));
    record.TouchAll();
    for (const std::string& name : plan.newGroups)
        applied.groupsCreated += doc.AddGroup(name) ? 1 : 0;
    Changes changes = plan.changes;
    applied.added = AddServices(doc, changes, plan.list);
    for (const auto& c : changes)
    {
        if (!c.first || c.added)
            continue;
        ApplyFields(doc, c);
        applied.changed += ChangesFields(c) || c.favourites ? 1 : 0;
    }
    for (int g = FirstFavouriteGroup(doc.db); g < doc.db.GroupsInUse(); ++g)
        ApplyFavouritesOf(doc, g, changes);
    applied.moved = Reorder(doc, plan, changes);
    // The order moves only the rows' services among their own places, and new services come
    // behind the others, so the missing ones are where they were.
    if (deleteMissing && !plan.missing.empty())
        TakeOutMissing(doc, plan, applied);
    // The history marks the document modified when the step changed something, and only then.
    return applied;
}

} // namespace velmor2
