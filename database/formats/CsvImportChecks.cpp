/*
 * Checks an import plan against the room the model has and tidies what is left of it. Rows that
 * would overfill a group or the service table leave plan.changes and are reported in
 * plan.problems, measured against the membership that GroupMembers reads from the document once. A
 * favourites number at or past the groups in use stands for an entry of plan.newGroups, and
 * DropUnusedNewGroups closes up those numbers when no remaining row names some of them.
 */
#include "database/formats/CsvImportChecks.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace velmor2
{

GroupMembers::GroupMembers(const CVelmor2Doc& doc) : groups_(doc.db.GroupsInUse())
{
    const int services = doc.db.ServicesInUse();
    for (int g = 0; g < groups_; ++g)
    {
        const FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
        // Counts places in the list, so a repeated service or a member past the service table
        // takes up room here although it adds nothing to members_. The cap keeps a larger stored
        // count from reading past the member array.
        counts_[static_cast<std::size_t>(g)] = std::min<int>(group.count, kMemberSlots);
        members_[static_cast<std::size_t>(g)].assign(static_cast<std::size_t>(services), false);
        for (int p = 0; p < counts_[static_cast<std::size_t>(g)]; ++p)
        {
            const int v = group.members[static_cast<std::size_t>(p)];
            if (v < services)
                members_[static_cast<std::size_t>(g)][static_cast<std::size_t>(v)] = true;
        }
    }
}

// A negative service, one not yet in the table, belongs to no group, and a group still to be
// created has no members.
bool GroupMembers::Has(int group, int service) const
{
    return service >= 0 && group < groups_ &&
           members_[static_cast<std::size_t>(group)][static_cast<std::size_t>(service)];
}

// An unknown type is judged by its video PID: nonzero goes to the TV list, 0 does not.
// CheckServiceRoom counts whatever is not TV as radio.
bool JoinsTvList(const NewService& service)
{
    return service.type == static_cast<int>(kServiceTypeTv) ||
           (service.type == static_cast<int>(kServiceTypeUnknown) && service.videoPid != 0);
}

// Adds up the joins per group first and removes rows second. With a limit of 100, 98 places taken
// and 3 services joining, all three rows are refused, not just the last; rows whose services are
// already members stay.
void CheckGroupRoom(const CVelmor2Doc& doc, const GroupMembers& members, CsvImportPlan& plan)
{
    std::map<int, int> added;
    for (const CsvImportPlan::Change& c : plan.changes)
    {
        if (!c.first || !c.favourites)
            continue;
        for (const int g : *c.favourites)
            added[g] += members.Has(g, c.service) ? 0 : 1;
    }
    const int limit = std::min(doc.limits.serviceCapacity, kMemberSlots);
    std::set<int> full;
    for (const auto& [g, count] : added)
    {
        const int before = g < doc.db.GroupsInUse() ? members.Count(g) : 0;
        // A group that nobody joins is never marked, even if it is already over the limit.
        if (count > 0 && before + count > limit)
            full.insert(g);
    }
    std::erase_if(plan.changes,
                  [&](const CsvImportPlan::Change& c)
                  {
                      if (!c.favourites)
                          return false;
                      for (const int g : full)
                      {
                          // The binary search needs the favourites of each row in ascending order.
                          if (std::binary_search(c.favourites->begin(), c.favourites->end(), g) &&
                              !members.Has(g, c.service))
                          {
                              plan.problems.push_back(
                                  {c.line, "the favourite group it joins would list more than " +
                                               std::to_string(limit) + " services"});
                              return true;
                          }
                      }
                      return false;
                  });
}

void CheckServiceRoom(const CVelmor2Doc& doc, const GroupMembers& members, CsvImportPlan& plan)
{
    // Zero or less when the table is already full, in which case the first added row is refused.
    const int room = std::min(doc.limits.serviceCapacity, kServiceSlots) - doc.db.ServicesInUse();
    const int memberLimit = std::min(doc.limits.serviceCapacity, kMemberSlots);
    std::array<int, 3> counts{members.Count(kTvGroup), members.Count(kRadioGroup),
                              members.Count(kAllServicesGroup)};
    int added = 0;
    std::erase_if(plan.changes,
                  [&](const CsvImportPlan::Change& c)
                  {
                      if (!c.added)
                          return false;
                      const bool tv = JoinsTvList(*c.added);
                      int& list = counts[tv ? 0 : 1];
                      // A new service needs a place in the table, in the TV or radio list and in
                      // the group of all services. With room for 2 in the table and 3 rows adding
                      // services, the first two stay and the third is reported.
                      if (added >= room || list >= memberLimit || counts[2] >= memberLimit)
                      {
                          plan.problems.push_back({c.line, "adds a service, but the " +
                                                               std::string(added >= room ? "service table"
                                                                           : tv          ? "TV list"
                                                                                         : "radio list") +
                                                               " of the model is full"});
                          return true;
                      }
                      // Only admitted rows count, so a row refused for a full TV list takes no
                      // room from a later radio row.
                      ++added;
                      ++list;
                      ++counts[2];
                      return false;
                  });
}

// With 10 groups in use and new groups A, B, C, rows that name 10 and 12 leave A and C: 10 stays
// 10 and 12 becomes 11.
void DropUnusedNewGroups(int groupsInUse, CsvImportPlan& plan)
{
    const int base = groupsInUse;
    // -1 marks a group that no row names. The 0 set below is only a mark of use, replaced by the
    // final number in the next loop.
    std::vector<int> renumber(plan.newGroups.size(), -1);
    for (const CsvImportPlan::Change& c : plan.changes)
    {
        for (const int g : c.favourites.value_or(std::vector<int>{}))
        {
            if (g >= base)
                renumber[static_cast<std::size_t>(g - base)] = 0;
        }
    }
    std::vector<std::string> kept;
    for (std::size_t n = 0; n < renumber.size(); ++n)
    {
        if (renumber[n] < 0)
            continue;
        renumber[n] = base + static_cast<int>(kept.size());
        kept.push_back(plan.newGroups[n]);
    }
    for (CsvImportPlan::Change& c : plan.changes)
    {
        if (!c.favourites)
            continue;
        // The new numbers rise with the old ones, so sorted favourites stay sorted for later
        // binary searches.
        for (int& g : *c.favourites)
        {
            if (g >= base)
                g = renumber[static_cast<std::size_t>(g - base)];
        }
    }
    plan.newGroups = std::move(kept);
}

// True at the first row whose position differs from the place its service holds now; if none does,
// the positions ask for no new order.
bool PositionsGiveOrder(const CsvImportPlan& plan, const std::vector<std::vector<int>>& slotsOf)
{
    std::map<int, std::size_t> seen; // service -> its rows met so far
    for (const CsvImportPlan::Change& c : plan.changes)
    {
        // A new service holds no place yet, so its position cannot be compared.
        if (c.added)
            continue;
        const auto& places = slotsOf[static_cast<std::size_t>(c.service)];
        const std::size_t occurrence = seen[c.service]++;
        // The nth row of a service is matched with its nth place, and rows beyond its places are
        // passed over. Places count from 0 and positions from 1, so place 4 agrees with position
        // 5.
        if (occurrence < places.size() && c.position != static_cast<double>(places[occurrence] + 1))
            return true;
    }
    return false;
}

} // namespace velmor2
