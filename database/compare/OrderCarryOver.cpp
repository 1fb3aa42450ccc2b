/*
 * Plans, applies and reports the taking of one database's list order and favourite groups onto
 * another. PlanOrderCarryOver copies the group table into `before` and `after`, pairs the services
 * of both databases, then edits `after` alone: OrderLikeReference for the TV and radio lists,
 * CarryGroups for the favourites. The views go on reading the two documents meanwhile, so a slot
 * already rewritten in the plan does not change what a later step reads. SetGroupTable is the one
 * place here that writes to a document, and CarryReportLines turns the report gathered on the way
 * into text.
 */
#include "database/compare/OrderCarryOver.h"

#include "database/compare/DatabaseMatch.h"
#include "database/edit/EditHistory.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace velmor2
{
namespace
{

template <std::size_t N> std::string Text(const std::array<std::uint8_t, N>& name)
{
    return NameToUtf8(NameBytes(name));
}

// Copies the whole array, slots out of use included, so that comparing two tables and writing one
// back cover the full records.
GroupTable ReadGroupTable(const ChannelDatabase& db)
{
    return {std::vector<FavouriteGroup>(db.groups.begin(), db.groups.end()), db.settings.groupCount,
            db.settings.currentGroup};
}

// `mine`'s list `group` in the reference's order: its members whose service the reference's list
// holds, by their place there, then the others in their own order. Returns how many took a place.
int OrderLikeReference(FavouriteGroup& list, const DatabaseView& mine, const DatabaseView& ref, int group,
                       const TableMatch& services)
{
    // Places count from 1, which leaves 0 to mean that the reference's list does not hold the
    // service.
    std::vector<int> placeInRef(static_cast<std::size_t>(ref.Services()), 0);
    const std::vector<int> refMembers = ref.Members(group);
    for (std::size_t i = 0; i < refMembers.size(); ++i)
        placeInRef[static_cast<std::size_t>(refMembers[i])] = static_cast<int>(i) + 1;
    const auto place = [&](std::uint16_t v)
    {
        // The index is checked before the match is read, as a member may name a service past the
        // table. Such a member, like one without a partner, gets place 0 and stays with the
        // others.
        if (v >= mine.Services() || services.bToA[v] < 0)
            return 0;
        return placeInRef[static_cast<std::size_t>(services.bToA[v])];
    };
    const auto members = list.members.begin();
    const auto end = members + list.MembersInUse();
    // The partition has to come first, since place 0 would sort to the front, and both steps have
    // to be stable. Members 5, 8, 2 with places 0, 2, 1 become 8, 2, 5 here and 2, 8, 5 after the
    // sort; the result is 2.
    const auto others = std::stable_partition(members, end, [&](std::uint16_t v) { return place(v) > 0; });
    std::stable_sort(members, others, [&](std::uint16_t x, std::uint16_t y) { return place(x) < place(y); });
    return static_cast<int>(others - members);
}

// The reference's services that the carried lists hold and the database does not.
std::vector<NotCarried> FindNotCarried(const DatabaseView& ref, const TableMatch& services)
{
    std::map<int, NotCarried> found; // by reference index, so the report follows its table
    const auto look = [&](int group, const std::string& listName)
    {
        for (int v : ref.Members(group))
        {
            if (services.aToB[static_cast<std::size_t>(v)] >= 0)
                continue;
            NotCarried& n = found[v];
            // The first list that holds the service fills the entry in, seen by the index still
            // being -1. Later lists add just their names, so a service on the TV list and in two
            // favourite groups is one entry with three lists.
            if (n.service < 0)
            {
                const int s = ref.SatelliteOfService(v);
                n = {v,
                     Text(ref.Service(v).name),
                     s < 0 ? std::string("(no satellite)") : Text(ref.Satellite(s).name),
                     {}};
            }
            n.lists.push_back(listName);
        }
    };
    look(kTvGroup, Text(ref.Group(kTvGroup).name));
    look(kRadioGroup, Text(ref.Group(kRadioGroup).name));
    for (int g = ref.FirstFavourite(); g < ref.Groups(); ++g)
        look(g, Text(ref.Group(g).name));
    std::vector<NotCarried> out;
    for (auto& [v, n] : found)
        out.push_back(std::move(n));
    return out;
}

// One favourite group of the result: from the reference (with its source record in the
// database when it replaces one) or the database's own, kept.
struct Placed
{
    // At least one of the two is set: both when a reference group replaces one of the database's,
    // `refGroup` alone for a new group, `mineGroup` alone for one that is kept.
    int refGroup = -1;
    int mineGroup = -1;
};

FavouriteGroup BuildCarried(const DatabaseView& mine, const DatabaseView& ref, const TableMatch& services,
                            const Placed& p, CarriedGroup& report)
{
    // Starting from the replaced record keeps what is not set below; a group that replaces none
    // starts from an empty record.
    FavouriteGroup g = p.mineGroup >= 0 ? mine.Group(p.mineGroup) : FavouriteGroup{};
    const int before = g.MembersInUse();
    g.name = ref.Group(p.refGroup).name;
    const std::vector<int> refMembers = ref.Members(p.refGroup);
    int count = 0;
    // Members without a partner are passed over and the rest close up: partners 4, none and 9 give
    // members 4, 9 and a count of 2. With 5 in use before, slots 2 to 4 are then cleared.
    for (int v : refMembers)
    {
        const int mineService = services.aToB[static_cast<std::size_t>(v)];
        if (mineService >= 0)
            g.members[static_cast<std::size_t>(count++)] = static_cast<std::uint16_t>(mineService);
    }
    // Member slots that were in use and are no longer are cleared; the slots behind them keep
    // what they held, as the group record is saved whole.
    for (int i = count; i < before; ++i)
        g.members[static_cast<std::size_t>(i)] = 0;
    g.count = static_cast<std::uint16_t>(count);
    report = {Text(g.name), count, static_cast<int>(refMembers.size()), p.mineGroup >= 0};
    return g;
}

// Lines up the resulting groups in `placed` before any slot is written. The database's own groups
// stand last there, so they are the first to be cut when room runs out.
void CarryGroups(const CVelmor2Doc& doc, const DatabaseView& mine, const DatabaseView& ref,
                 const TableMatch& services, OrderCarryOver& plan)
{
    // Groups of one name pair in table order, as DatabaseMatch pairs records of one key.
    std::unordered_map<std::string, std::vector<int>> mineByName;
    for (int g = mine.FirstFavourite(); g < mine.Groups(); ++g)
        mineByName[NormalisedName(NameBytes(mine.Group(g).name))].push_back(g);
    std::unordered_map<std::string, std::size_t> taken;
    std::vector<Placed> placed;
    for (int g = ref.FirstFavourite(); g < ref.Groups(); ++g)
    {
        const std::string name = NormalisedName(NameBytes(ref.Group(g).name));
        const auto same = mineByName.find(name);
        std::size_t& k = taken[name];
        // The counter advances for each reference group of the name, partner or not. With two
        // reference groups "Sport" and one in the database, the first replaces it and the second
        // comes in as new.
        placed.push_back({g, same != mineByName.end() && k < same->second.size() ? same->second[k] : -1});
        ++k;
    }
    for (int g = mine.FirstFavourite(); g < mine.Groups(); ++g)
    {
        // `taken` is asked for the name, not for a pair. Of two database groups "News" against one
        // in the reference, the first is replaced and the second is not kept either.
        if (!taken.contains(NormalisedName(NameBytes(mine.Group(g).name))))
            placed.push_back({-1, g});
    }
    // With no favourite group on either side the table stays as it is, and no missing list is
    // created.
    if (placed.empty())
        return;

    GroupTable& after = plan.after;
    CarryReport& report = plan.report;
    const int room = std::min(doc.limits.groupCapacity, kGroupSlots);
    // Starts behind the lists the database has: with 1 group in use and favourites from slot 3,
    // slots 1 and 2 are made.
    int slot = mine.Groups();
    // The favourite groups start behind the TV, radio and every-service lists.
    for (; slot < mine.FirstFavourite() && slot < room; ++slot)
    {
        FavouriteGroup& list = after.groups[static_cast<std::size_t>(slot)];
        list = FavouriteGroup{};
        if (slot < ref.Groups())
            list.name = ref.Group(slot).name;
        report.created.push_back(Text(list.name));
    }
    slot = mine.FirstFavourite();
    for (const Placed& p : placed)
    {
        const std::string name =
            Text(p.refGroup >= 0 ? ref.Group(p.refGroup).name : mine.Group(p.mineGroup).name);
        // `slot` no longer moves once the room is used up, so the groups after this one are cut as
        // well.
        if (slot >= room)
        {
            report.cut.push_back(name);
            continue;
        }
        FavouriteGroup& target = after.groups[static_cast<std::size_t>(slot++)];
        if (p.refGroup >= 0)
        {
            CarriedGroup carried;
            target = BuildCarried(mine, ref, services, p, carried);
            report.carried.push_back(std::move(carried));
        }
        else
        {
            // Read through the view, not from `after`, where this group's old slot may already
            // hold a carried one.
            target = mine.Group(p.mineGroup);
            report.kept.push_back(name);
        }
    }
    const int count = std::min(slot, room);
    // Group slots no longer in use are empty, as deleting a group leaves them.
    for (int g = count; g < mine.Groups(); ++g)
        after.groups[static_cast<std::size_t>(g)] = FavouriteGroup{};
    after.groupCount = static_cast<std::uint8_t>(count);
    // With 6 groups left, a current group of 7 becomes 5, the last one.
    if (after.currentGroup >= count)
        after.currentGroup = static_cast<std::uint8_t>(count > 0 ? count - 1 : 0);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

OrderCarryOver PlanOrderCarryOver(const CVelmor2Doc& doc, const CVelmor2Doc& reference)
{
    OrderCarryOver plan;
    plan.before = ReadGroupTable(doc.db);
    plan.after = plan.before;
    const DatabaseView mine(doc.db);
    const DatabaseView ref(reference.db);
    // A is the reference, B the database that takes its order.
    const DatabaseMatch match = MatchDatabases(ref, mine);

    CarryReport& report = plan.report;
    // A list the database does not have is not ordered, and its counts stay 0.
    if (mine.Groups() > kTvGroup)
    {
        FavouriteGroup& tv = plan.after.groups[kTvGroup];
        report.tvOrdered = OrderLikeReference(tv, mine, ref, kTvGroup, match.services);
        report.tvNew = tv.MembersInUse() - report.tvOrdered;
    }
    if (mine.Groups() > kRadioGroup)
    {
        FavouriteGroup& radio = plan.after.groups[kRadioGroup];
        report.radioOrdered = OrderLikeReference(radio, mine, ref, kRadioGroup, match.services);
        report.radioNew = radio.MembersInUse() - report.radioOrdered;
    }
    report.notCarried = FindNotCarried(ref, match.services);
    CarryGroups(doc, mine, ref, match.services, plan);
    return plan;
}

void SetGroupTable(CVelmor2Doc& doc, const GroupTable& table)
{
    EditRecord record(doc, TranslateLater("EditStep", "Take Order and Favourites"));
    record.Touch(doc.db.groups).TouchCounts();
    std::copy_n(table.groups.begin(), std::min(table.groups.size(), doc.db.groups.size()),
                doc.db.groups.begin());
    doc.db.settings.groupCount = table.groupCount;
    doc.db.settings.currentGroup = table.currentGroup;
    doc.SetModifiedFlag(true);
}

// Changes compares the whole table, so taking an order already in place opens no edit record and
// leaves the modified flag alone. The caller gets the plan either way.
OrderCarryOver TakeOrderAndFavourites(CVelmor2Doc& doc, const CVelmor2Doc& reference)
{
    OrderCarryOver plan = PlanOrderCarryOver(doc, reference);
    if (plan.Changes())
        SetGroupTable(doc, plan.after);
    return plan;
}

std::vector<std::string> CarryReportLines(const CarryReport& report)
{
    std::vector<std::string> out;
    for (const NotCarried& n : report.notCarried)
    {
        std::string lists;
        for (const std::string& l : n.lists)
            lists += (lists.empty() ? "" : ", ") + l;
        out.push_back("Not carried: " + Quoted(n.name) + " on " + n.satellite + " (" + lists + ")");
    }
    // These two lines and the summary appear even when their counts are 0; the other kinds have
    // one line per entry.
    const auto list = [&out](const char* what, int ordered, int added)
    {
        out.push_back(std::string(what) + ": " + std::to_string(ordered) + " in the reference's order, " +
                      std::to_string(added) + " new behind them");
    };
    list("TV", report.tvOrdered, report.tvNew);
    list("Radio", report.radioOrdered, report.radioNew);
    for (const std::string& name : report.created)
        out.push_back("Created the empty list " + Quoted(name) + " in front of the favourite groups");
    for (const CarriedGroup& g : report.carried)
        out.push_back("Favourite group " + Quoted(g.name) + ": " + std::to_string(g.members) + " of " +
                      std::to_string(g.referenceMembers) + " members" +
                      (g.replaced ? " (replaced)" : " (new)"));
    for (const std::string& name : report.kept)
        out.push_back("Favourite group " + Quoted(name) + ": kept");
    for (const std::string& name : report.cut)
        out.push_back("Favourite group " + Quoted(name) + " cut: the model has no room for more groups");
    out.push_back("Summary: " + std::to_string(report.notCarried.size()) + " services not carried; " +
                  std::to_string(report.carried.size()) + " favourite groups carried, " +
                  std::to_string(report.kept.size()) + " kept, " + std::to_string(report.cut.size()) +
                  " cut");
    return out;
}

} // namespace velmor2
