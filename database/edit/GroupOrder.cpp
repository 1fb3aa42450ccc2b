// Reordering a group's members: moving a set of them as one block, and sorting them once. The
// order of the TV and radio lists is the receiver's channel numbering, so both work on the
// members in place and leave the group's count and the slots behind it as they were.
#include "database/edit/EditHistory.h"
#include "database/edit/GroupEdits.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>

namespace velmor2
{
namespace
{

struct SortKeyRow
{
    SortKey key;
    const char* name;
};

constexpr SortKeyRow kSortKeyNames[] = {
    {SortKey::Name, "name"},
    {SortKey::Satellite, "satellite"},
    {SortKey::ServiceId, "serviceId"},
    {SortKey::ScrambledLast, "scrambledLast"},
};

std::string NoSuchGroup(int group, int groups)
{
    return "group " + std::to_string(group) + " is not one of the " + std::to_string(groups) + " groups";
}

// Sets `marks[p]` for each of `positions`, rows of a group of `count` members; the refusal when one
// lies outside the group or is listed twice (or, `marks` already holding other rows, is one of them).
std::string MarkPositions(std::span<const int> positions, int group, int count, std::vector<char>& marks,
                          const char* twice = "listed twice")
{
    marks.resize(static_cast<std::size_t>(count), 0);
    for (const int p : positions)
    {
        if (p < 0 || p >= count)
            return "position " + std::to_string(p) + " is outside group " + std::to_string(group) + " (" +
                   std::to_string(count) + " members)";
        char& mark = marks[static_cast<std::size_t>(p)];
        if (mark != 0)
            return "position " + std::to_string(p) + " is " + (mark == 1 ? "listed twice" : twice);
        mark = 1;
    }
    return {};
}

// What one member sorts by: first its rank (0 for a member whose key is whole, higher for one
// whose service, transponder or satellite is missing), then its text, then its number.
struct MemberKey
{
    int rank = 0;
    std::string text;
    std::uint32_t number = 0;

    bool operator<(const MemberKey& other) const
    {
        return std::tie(rank, text, number) < std::tie(other.rank, other.text, other.number);
    }
};

MemberKey KeyOf(const ChannelDatabase& db, std::uint16_t member, SortKey key)
{
    if (member >= db.ServicesInUse())
        return {3, {}, 0};
    const ServiceEntry& svc = db.services[member];
    switch (key)
    {
    case SortKey::Name:
        return {0, FoldedName(NameBytes(svc.name)), 0};
    case SortKey::ServiceId:
        return {0, {}, svc.serviceId};
    case SortKey::ScrambledLast:
        return {0, {}, GetBits(svc.flags, SvcFlags::scramble) == kScrambled ? 1u : 0u};
    case SortKey::Satellite:
        break;
    }
    // A service on no transponder in use sorts after those with one; a transponder on no
    // satellite in use after those with one.
    const auto transponder = GetBits(svc.flags, SvcFlags::transponderIndex);
    if (transponder >= static_cast<std::uint32_t>(db.TranspondersInUse()))
        return {2, {}, 0};
    const TransponderEntry& tp = db.transponders[transponder];
    const auto satellite = GetBits(tp.flags, TpFlags::satelliteIndex);
    if (satellite >= static_cast<std::uint32_t>(db.SatellitesInUse()))
        return {1, {}, tp.frequency};
    return {0, FoldedName(NameBytes(db.satellites[satellite].name)), tp.frequency};
}

} // namespace

const char* SortKeyName(SortKey key)
{
    for (const SortKeyRow& row : kSortKeyNames)
    {
        if (row.key == key)
            return row.name;
    }
    return "";
}

std::optional<SortKey> SortKeyFromName(std::string_view name)
{
    for (const SortKeyRow& row : kSortKeyNames)
    {
        if (name == row.name)
            return row.key;
    }
    return std::nullopt;
}

ReorderResult CVelmor2Doc::MoveManyInGroup(int group, std::span<const int> positions, int to)
{
    const int groups = db.GroupsInUse();
    if (group < 0 || group >= groups)
        return {false, NoSuchGroup(group, groups)};
    auto& g = db.groups[static_cast<std::size_t>(group)];
    const int count = g.MembersInUse();
    if (to < 0)
        return {false, "position " + std::to_string(to) + " to move to is negative"};

    std::vector<char> moved;
    if (std::string refusal = MarkPositions(positions, group, count, moved); !refusal.empty())
        return {false, std::move(refusal)};

    // The members that stay, in order, with the block put in at `to`.
    const int block = static_cast<int>(positions.size());
    const int at = std::min(to, count - block);
    std::vector<std::uint16_t> order;
    order.reserve(static_cast<std::size_t>(count));
    int stayed = 0;
    auto putBlock = [&]
    {
        for (int p = 0; p < count; ++p)
        {
            if (moved[static_cast<std::size_t>(p)] != 0)
                order.push_back(g.members[static_cast<std::size_t>(p)]);
        }
    };
    for (int p = 0; p < count; ++p)
    {
        if (moved[static_cast<std::size_t>(p)] != 0)
            continue;
        if (stayed++ == at)
            putBlock();
        order.push_back(g.members[static_cast<std::size_t>(p)]);
    }
    if (stayed == at)
        putBlock();

    const bool changed = !std::equal(order.begin(), order.end(), g.members.begin());
    EditRecord record(*this, TranslateLater("EditStep", "Move in Favourites"));
    record.TouchMembers(group);
    std::copy(order.begin(), order.end(), g.members.begin());
    std::vector<int> placed(static_cast<std::size_t>(block));
    std::iota(placed.begin(), placed.end(), at);
    return {changed, {}, std::move(placed)};
}

ReorderResult CVelmor2Doc::MoveEachInGroup(int group, std::span<const int> positions, bool down,
                                           std::span<const int> hidden)
{
    const int groups = db.GroupsInUse();
    if (group < 0 || group >= groups)
        return {false, NoSuchGroup(group, groups)};
    auto& g = db.groups[static_cast<std::size_t>(group)];
    const int count = g.MembersInUse();

    // Per place: 1 moved, 2 hidden, 0 neither; the marks travel with their members.
    std::vector<char> kind;
    if (std::string refusal = MarkPositions(hidden, group, count, kind); !refusal.empty())
        return {false, std::move(refusal)};
    for (char& k : kind)
        k = static_cast<char>(k * 2);
    if (std::string refusal = MarkPositions(positions, group, count, kind, "hidden and moved at once");
        !refusal.empty())
        return {false, std::move(refusal)};

    std::vector<std::uint16_t> order(g.members.begin(), g.members.begin() + count);
    // Walked from the end the members move towards, so a member's way is settled before the one
    // behind it moves: each moved member passes the next shown member that is not moved, and the
    // hidden ones between shift by one place.
    const int step = down ? 1 : -1;
    for (int i = 0; i < count; ++i)
    {
        const int p = down ? count - 1 - i : i;
        if (kind[static_cast<std::size_t>(p)] != 1)
            continue;
        int q = p + step;
        while (q >= 0 && q < count && kind[static_cast<std::size_t>(q)] == 2)
            q += step;
        if (q < 0 || q >= count || kind[static_cast<std::size_t>(q)] == 1)
            continue;
        const auto [first, last] = std::minmax(p, q);
        const int shift = down ? 1 : last - first;
        std::rotate(order.begin() + first, order.begin() + first + shift, order.begin() + last + 1);
        std::rotate(kind.begin() + first, kind.begin() + first + shift, kind.begin() + last + 1);
    }

    ReorderResult result;
    for (int p = 0; p < count; ++p)
    {
        if (kind[static_cast<std::size_t>(p)] == 1)
            result.placed.push_back(p);
    }
    result.changed = !std::equal(order.begin(), order.end(), g.members.begin());
    EditRecord record(*this, TranslateLater("EditStep", "Move in Favourites"));
    record.TouchMembers(group);
    std::copy(order.begin(), order.end(), g.members.begin());
    return result;
}

AddManyResult AddManyToGroup(CVelmor2Doc& doc, int g, std::span<const int> services, int at)
{
    auto& db = doc.db;
    AddManyResult result;
    const int inUse = db.ServicesInUse();
    if (g < 0 || g >= db.GroupsInUse())
    {
        result.notAdded = static_cast<int>(services.size());
        return result;
    }
    auto& group = db.groups[static_cast<std::size_t>(g)];
    const int limit = std::min(doc.limits.serviceCapacity, kMemberSlots);
    int members = group.MembersInUse();
    std::vector<char> listed(static_cast<std::size_t>(inUse), 0);
    for (int p = 0; p < members; ++p)
    {
        if (group.members[static_cast<std::size_t>(p)] < inUse)
            listed[group.members[static_cast<std::size_t>(p)]] = 1;
    }
    const int before = members;
    const int place = at < 0 || at > members ? members : at;
    EditRecord record(doc, TranslateLater("EditStep", "Add to Favourites"));
    record.Touch(group.count).TouchEntries(group.members, place, limit);
    for (const int v : services)
    {
        if (v < 0 || v >= inUse)
            ++result.notAdded;
        else if (members >= limit)
            ++result.notAdded;
        else if (listed[static_cast<std::size_t>(v)] != 0)
            ++result.alreadyMembers;
        else
        {
            listed[static_cast<std::size_t>(v)] = 1;
            group.members[static_cast<std::size_t>(members++)] = static_cast<std::uint16_t>(v);
            ++result.added;
        }
    }
    group.count = static_cast<std::uint16_t>(members);
    // Appended behind the last member, the new ones then move as one block to their place.
    std::rotate(group.members.begin() + place, group.members.begin() + before,
                group.members.begin() + members);
    return result;
}

int RemoveManyFromGroup(CVelmor2Doc& doc, int g, std::span<const int> positions)
{
    auto& db = doc.db;
    if (g < 0 || g >= db.GroupsInUse())
        return 0;
    auto& group = db.groups[static_cast<std::size_t>(g)];
    const int count = group.MembersInUse();
    std::vector<char> removed(static_cast<std::size_t>(count), 0);
    for (const int p : positions)
    {
        if (p >= 0 && p < count)
            removed[static_cast<std::size_t>(p)] = 1;
    }
    EditRecord record(doc, TranslateLater("EditStep", "Remove from Favourites"));
    record.TouchMembers(g);
    int write = 0;
    for (int p = 0; p < count; ++p)
    {
        if (removed[static_cast<std::size_t>(p)] == 0)
            group.members[static_cast<std::size_t>(write++)] = group.members[static_cast<std::size_t>(p)];
    }
    group.count = static_cast<std::uint16_t>(write);
    return count - write;
}

ReorderResult CVelmor2Doc::SortGroup(int group, SortKey key)
{
    const int groups = db.GroupsInUse();
    if (group < 0 || group >= groups)
        return {false, NoSuchGroup(group, groups)};
    auto& g = db.groups[static_cast<std::size_t>(group)];
    const int count = g.MembersInUse();

    // Each member's key once, then a stable sort of (key, member) by key.
    std::vector<std::pair<MemberKey, std::uint16_t>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int p = 0; p < count; ++p)
    {
        const std::uint16_t member = g.members[static_cast<std::size_t>(p)];
        rows.emplace_back(KeyOf(db, member, key), member);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    bool changed = false;
    EditRecord record(*this, TranslateLater("EditStep", "Sort"));
    record.TouchMembers(group);
    for (int p = 0; p < count; ++p)
    {
        std::uint16_t& slot = g.members[static_cast<std::size_t>(p)];
        changed = changed || slot != rows[static_cast<std::size_t>(p)].second;
        slot = rows[static_cast<std::size_t>(p)].second;
    }
    return {changed, {}};
}

ReorderResult CVelmor2Doc::ReorderGroup(int group, std::span<const int> positions)
{
    const int groups = db.GroupsInUse();
    if (group < 0 || group >= groups)
        return {false, NoSuchGroup(group, groups)};
    auto& g = db.groups[static_cast<std::size_t>(group)];
    std::vector<char> listed;
    if (std::string refusal = MarkPositions(positions, group, g.MembersInUse(), listed); !refusal.empty())
        return {false, std::move(refusal)};

    std::vector<int> places(positions.begin(), positions.end());
    std::sort(places.begin(), places.end());
    std::vector<std::uint16_t> order;
    order.reserve(positions.size());
    for (const int p : positions)
        order.push_back(g.members[static_cast<std::size_t>(p)]);
    bool changed = false;
    EditRecord record(*this, "Sort");
    record.TouchMembers(group);
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        std::uint16_t& slot = g.members[static_cast<std::size_t>(places[i])];
        changed = changed || slot != order[i];
        slot = order[i];
    }
    return {changed, {}};
}

} // namespace velmor2
