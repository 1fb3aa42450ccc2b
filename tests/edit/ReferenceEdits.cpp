/*
 * Deletes records that refer to one another by plain table index: a transponder names a satellite,
 * a service a transponder, a group member a service. Closing the gap in one table therefore means
 * visiting the table that refers to it: dependent transponders and services are deleted in turn, a
 * group loses one matching member, and higher indices drop by one. The current selection is
 * brought back into range last. Moving favourites goes through the document's own MoveInGroup.
 */
#include "tests/edit/ReferenceEdits.h"

#include <algorithm>

namespace velmor2::reference
{
namespace
{

int InUse(int count, int slots)
{
    return std::clamp(count, 0, slots);
}

template <typename T> void Clamp(T& current, int count)
{
    // With a count of 0 this may store -1 cast to T, so the zero test has to come second. When the
    // count drops from 5 to 4, a selection of 4 becomes 3 and one of 2 stays.
    if (current > count - 1)
        current = static_cast<T>(count - 1);
    if (count == 0)
        current = 0;
}

// Removes the first member equal to v; with renumber, lowers every member above v that it passes
// or moves.
void RemoveMember(FavouriteGroup& group, int v, bool renumber)
{
    const int count = std::min<int>(group.count, kMemberSlots);
    if (count == 0)
        return;
    // With v = 1 and renumbering, {3, 1, 4} becomes {2, 3}: 3 is lowered in passing, 1 is found, 4
    // moves down and is lowered. A second 1 further on would stay.
    int p = 0;
    for (; p < count; ++p)
    {
        if (group.members[static_cast<std::size_t>(p)] == v)
            break;
        if (renumber && group.members[static_cast<std::size_t>(p)] > v)
            --group.members[static_cast<std::size_t>(p)];
    }
    // Without v in the group the count stays, but with renumber the members above v are already
    // lowered.
    if (p == count)
        return;
    for (; p <= count - 2; ++p)
    {
        group.members[static_cast<std::size_t>(p)] = group.members[static_cast<std::size_t>(p) + 1];
        if (renumber && group.members[static_cast<std::size_t>(p)] > v)
            --group.members[static_cast<std::size_t>(p)];
    }
    group.count = static_cast<std::uint16_t>(count - 1);
}

} // namespace

void DeleteService(CVelmor2Doc& doc, int v)
{
    auto& st = doc.db.settings;
    const int count = InUse(st.serviceCount, kServiceSlots);
    if (count == 0 || v < 0 || v >= count)
        return;
    for (int p = v; p <= count - 2; ++p)
        doc.db.services[static_cast<std::size_t>(p)] = doc.db.services[static_cast<std::size_t>(p) + 1];
    st.serviceCount = static_cast<std::uint16_t>(count - 1);
    const int groups = InUse(st.groupCount, kGroupSlots);
    for (int g = 0; g < groups; ++g)
        RemoveMember(doc.db.groups[static_cast<std::size_t>(g)], v, true);
    Clamp(st.currentService, st.serviceCount);
}

void DeleteTransponder(CVelmor2Doc& doc, int t)
{
    auto& st = doc.db.settings;
    const int count = InUse(st.transponderCount, kTransponderSlots);
    if (count == 0 || t < 0 || t >= count)
        return;
    for (int p = t; p <= count - 2; ++p)
        doc.db.transponders[static_cast<std::size_t>(p)] =
            doc.db.transponders[static_cast<std::size_t>(p) + 1];
    st.transponderCount = static_cast<std::uint16_t>(count - 1);
    // DeleteService lowers serviceCount and pulls the next service into slot i, so the limit is
    // read afresh and i stays put after a deletion.
    for (int i = 0; i < InUse(st.serviceCount, kServiceSlots);)
    {
        auto& flags = doc.db.services[static_cast<std::size_t>(i)].flags;
        const auto index = static_cast<int>(GetBits(flags, SvcFlags::transponderIndex));
        if (index == t)
        {
            DeleteService(doc, i);
            continue;
        }
        if (index > t)
            SetBits(flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(index - 1));
        ++i;
    }
    Clamp(st.currentTransponder, st.transponderCount);
}

void DeleteSatellite(CVelmor2Doc& doc, int s)
{
    auto& st = doc.db.settings;
    const int count = InUse(st.satelliteCount, kSatelliteSlots);
    if (count == 0 || s < 0 || s >= count)
        return;
    for (int p = s; p <= count - 2; ++p)
        doc.db.satellites[static_cast<std::size_t>(p)] = doc.db.satellites[static_cast<std::size_t>(p) + 1];
    st.satelliteCount = static_cast<std::uint16_t>(count - 1);
    // Say s = 0 and the transponders refer to satellites 0, 1, 0. The first goes, the second is
    // lowered to 0 and passed, the third goes. Moving on right after lowering keeps the new 0 from
    // being taken for the deleted satellite.
    for (int i = 0; i < InUse(st.transponderCount, kTransponderSlots);)
    {
        auto& flags = doc.db.transponders[static_cast<std::size_t>(i)].flags;
        const auto index = static_cast<int>(GetBits(flags, TpFlags::satelliteIndex));
        if (index == s)
        {
            DeleteTransponder(doc, i);
            continue;
        }
        if (index > s)
            SetBits(flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(index - 1));
        ++i;
    }
    Clamp(st.currentSatellite, st.satelliteCount);
}

void RemoveFromGroup(CVelmor2Doc& doc, int g, int v, bool renumber)
{
    if (g < 0 || g >= InUse(doc.db.settings.groupCount, kGroupSlots))
        return;
    if (v < 0 || v >= InUse(doc.db.settings.serviceCount, kServiceSlots))
        return;
    RemoveMember(doc.db.groups[static_cast<std::size_t>(g)], v, renumber);
}

void MoveManyInGroup(CVelmor2Doc& doc, int g, std::vector<int> positions, int to)
{
    const int count = InUse(doc.db.groups[static_cast<std::size_t>(g)].count, kMemberSlots);
    const int block = static_cast<int>(positions.size());
    std::sort(positions.begin(), positions.end());
    // The i-th chosen member has i chosen ones in front of it gone to the end already.
    for (int i = 0; i < block; ++i)
        doc.MoveInGroup(g, positions[static_cast<std::size_t>(i)] - i, count);
    // For members a b c d e, positions 1 and 3 and a target of 1, the first loop gives a c e b d
    // and the second a b d c e. The target thus counts among the members not chosen, and a larger
    // one means the end.
    const int at = std::min(to, count - block);
    for (int i = 0; i < block; ++i)
        doc.MoveInGroup(g, count - block + i, at + i);
}

} // namespace velmor2::reference
