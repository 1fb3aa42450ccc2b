/*
 * Translates between the text name of a list and its group index, and lays out the services a list
 * holds. Parse accepts group numbers up to the table's slots; CheckServiceList then holds the
 * index against the loaded database and has to pass before ListSlots, which indexes the group
 * table directly. SlotsOf inverts what ListSlots returns.
 */
#include "database/formats/ServiceList.h"

#include "database/formats/CsvText.h"

#include <algorithm>
#include <numeric>

namespace velmor2
{

std::optional<ServiceList> ServiceList::Parse(std::string_view text)
{
    if (text == "all")
        return ServiceList{-1};
    if (text == "tv")
        return ServiceList{kTvGroup};
    if (text == "radio")
        return ServiceList{kRadioGroup};
    if (!text.starts_with("group:"))
        return std::nullopt;
    const auto n = ReadInteger(text.substr(6), 0, kGroupSlots - 1);
    // Refuses a number that TrimCell would shorten, even where ReadInteger took it.
    if (!n || TrimCell(text.substr(6)).size() != text.size() - 6)
        return std::nullopt;
    return ServiceList{static_cast<int>(*n)};
}

std::string ServiceList::Name() const
{
    switch (group)
    {
    case -1:
        return "all";
    case kTvGroup:
        return "tv";
    case kRadioGroup:
        return "radio";
    default:
        return "group:" + std::to_string(group);
    }
}

std::string CheckServiceList(const CVelmor2Doc& doc, ServiceList list)
{
    if (doc.hasDatabase == 0)
        return "no database is loaded";
    // With 5 groups in use, 0 to 4 pass and 5 is refused; -1 passes too.
    if (list.group >= doc.db.GroupsInUse())
        return "the database has " + std::to_string(doc.db.GroupsInUse()) + " groups, so no group " +
               std::to_string(list.group);
    return {};
}

bool MissingAreDeleted(ServiceList list)
{
    return list.group < 0 || list.group == kTvGroup || list.group == kRadioGroup;
}

std::vector<int> ListSlots(const CVelmor2Doc& doc, ServiceList list)
{
    const int services = doc.db.ServicesInUse();
    std::vector<int> slots;
    if (list.group < 0)
    {
        slots.resize(static_cast<std::size_t>(services));
        std::iota(slots.begin(), slots.end(), 0);
        return slots;
    }
    const FavouriteGroup& g = doc.db.groups[static_cast<std::size_t>(list.group)];
    for (int p = 0; p < std::min<int>(g.count, kMemberSlots); ++p)
    {
        const int v = g.members[static_cast<std::size_t>(p)];
        // A member out of range keeps its slot as -1, because the export numbers positions by
        // slot: with 100 services, members 4, 900, 7 give 4, -1, 7, and service 7 stays at
        // position 3.
        slots.push_back(v < services ? v : -1);
    }
    return slots;
}

std::vector<std::vector<int>> SlotsOf(const std::vector<int>& slots, int services)
{
    std::vector<std::vector<int>> out(static_cast<std::size_t>(services));
    // A service listed twice gets both slots: 4, -1, 4 gives service 4 the slots 0 and 2.
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
    {
        if (slots[slot] >= 0)
            out[static_cast<std::size_t>(slots[slot])].push_back(static_cast<int>(slot));
    }
    return out;
}

} // namespace velmor2
