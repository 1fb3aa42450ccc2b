/*
 * Finds transponders that no service points at and, on request, satellites that no remaining
 * transponder points at, then deletes both sets by compacting their tables. The links are indices
 * packed into the flags of services and transponders, so when a table shrinks, the table pointing
 * into it is renumbered as well. Removal handles transponders first and satellites second. Both
 * index lists must be ascending and describe the database as it stands.
 */
#include "database/edit/UnusedRecords.h"

#include <algorithm>

namespace velmor2
{
namespace
{

// Per index of a table of `count` entries: its index once `gone` (ascending) are deleted, -1 for a
// deleted one; an index past the table is lowered by all of them.
class Renumbering
{
  public:
    // Walks the table and `gone` side by side: with 5 entries and {1, 3} gone, next_ becomes 0,
    // -1, 1, -1, 2. The order matters, since {3, 1} would delete 3 and then wait for a 1 already
    // passed.
    Renumbering(int count, const std::vector<int>& gone) : next_(static_cast<std::size_t>(count)), gone_(gone)
    {
        std::size_t k = 0;
        int write = 0;
        for (int i = 0; i < count; ++i)
        {
            const bool deleted = k < gone.size() && gone[k] == i;
            next_[static_cast<std::size_t>(i)] = deleted ? -1 : write++;
            k += deleted ? 1 : 0;
        }
    }

    // With 5 entries and two gone, index 7 becomes 5. A deleted index would turn its -1 into a
    // huge unsigned number, so it may be asked only for references to entries that stay.
    [[nodiscard]] std::uint32_t operator()(std::uint32_t index) const
    {
        return index < next_.size() ? static_cast<std::uint32_t>(next_[index])
                                    : index - static_cast<std::uint32_t>(gone_.size());
    }
    [[nodiscard]] bool Deleted(int i) const { return next_[static_cast<std::size_t>(i)] < 0; }

  private:
    std::vector<int> next_;
    // A reference, not a copy: the list has to outlive this object.
    const std::vector<int>& gone_;
};

// An empty table gives 0, as count - 1 would be no valid index; with 3 entries left, a current 5
// becomes 2.
template <typename T> void ClampCurrent(T& current, int count)
{
    if (count <= 0)
        current = 0;
    else if (current > count - 1)
        current = static_cast<T>(count - 1);
}

// Closes the gaps of a table; the new count.
template <typename Table> int Compact(Table& table, int count, const Renumbering& renumber)
{
    int write = 0;
    for (int i = 0; i < count; ++i)
    {
        if (renumber.Deleted(i))
            continue;
        // `write` never passes `i`, so no entry is overwritten before it has been read. Slots from
        // the new count on keep their old contents.
        if (write != i)
            table[static_cast<std::size_t>(write)] = table[static_cast<std::size_t>(i)];
        ++write;
    }
    return write;
}

} // namespace

UnusedRecords FindUnusedRecords(const ChannelDatabase& db, bool satellites)
{
    UnusedRecords out;
    const int transponders = db.TranspondersInUse();
    std::vector<bool> used(static_cast<std::size_t>(transponders), false);
    for (int v = 0; v < db.ServicesInUse(); ++v)
    {
        const auto t = GetBits(db.services[static_cast<std::size_t>(v)].flags, SvcFlags::transponderIndex);
        if (t < used.size())
            used[t] = true;
    }
    const int sats = db.SatellitesInUse();
    std::vector<bool> hasTransponder(static_cast<std::size_t>(sats), false);
    for (int t = 0; t < transponders; ++t)
    {
        // An unused transponder is skipped before its satellite is read, so a satellite named only
        // by unused transponders counts as unused too.
        if (!used[static_cast<std::size_t>(t)])
        {
            out.transponders.push_back(t);
            continue;
        }
        const auto s = GetBits(db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex);
        if (s < hasTransponder.size())
            hasTransponder[s] = true;
    }
    for (int s = 0; satellites && s < sats; ++s)
    {
        if (!hasTransponder[static_cast<std::size_t>(s)])
            out.satellites.push_back(s);
    }
    return out;
}

void RemoveUnusedRecords(CVelmor2Doc& doc, const UnusedRecords& unused)
{
    if (unused.Empty())
        return;
    auto& db = doc.db;
    auto& st = db.settings;
    // The old counts are kept here because the renumbering and the compaction need them after the
    // settings hold smaller ones.
    const int transponders = db.TranspondersInUse();
    const int satellites = db.SatellitesInUse();
    const int services = db.ServicesInUse();
    EditRecord record(doc, TranslateLater("EditStep", "Remove Unused Transponders"));
    // All entries in use are registered up front: compaction can shift any transponder or
    // satellite, and the flags of every service are rewritten.
    record.TouchEntries(db.transponders, 0, transponders)
        .TouchEntries(db.services, 0, services)
        .TouchEntries(db.satellites, 0, satellites)
        .TouchCounts();

    const Renumbering byTransponder(transponders, unused.transponders);
    for (int v = 0; v < services; ++v)
    {
        auto& flags = db.services[static_cast<std::size_t>(v)].flags;
        SetBits(flags, SvcFlags::transponderIndex, byTransponder(GetBits(flags, SvcFlags::transponderIndex)));
    }
    st.transponderCount = static_cast<std::uint16_t>(Compact(db.transponders, transponders, byTransponder));
    // As a deletion does: a current position is clamped only by a deletion from its table.
    if (!unused.transponders.empty())
        ClampCurrent(st.currentTransponder, st.transponderCount);

    const Renumbering bySatellite(satellites, unused.satellites);
    // Runs after the compaction and up to the new count. A deleted transponder may name a deleted
    // satellite, whose renumbering is -1, and must not be met here.
    for (int t = 0; t < st.transponderCount; ++t)
    {
        auto& flags = db.transponders[static_cast<std::size_t>(t)].flags;
        SetBits(flags, TpFlags::satelliteIndex, bySatellite(GetBits(flags, TpFlags::satelliteIndex)));
    }
    st.satelliteCount = static_cast<std::uint16_t>(Compact(db.satellites, satellites, bySatellite));
    if (!unused.satellites.empty())
        ClampCurrent(st.currentSatellite, st.satelliteCount);
}

} // namespace velmor2
