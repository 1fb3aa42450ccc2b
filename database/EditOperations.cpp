// Edit operations on the channel database. The tables are dense and refer to each other by index,
// so every insertion goes at the end of a table and every deletion closes its gap, deletes what
// pointed at the deleted record and renumbers what pointed past it.
//
// The deletions cascade (satellite -> transponders -> services -> group members). Deleting one
// record at a time and rescanning every group after each service is quadratic at full capacity,
// so the cascades here work out the whole set of deleted records first, compact each table in one
// pass and renumber through remap tables. The result is the one of deleting the records one at a
// time in the receiver's order, including on databases with dangling references and groups that
// list a service twice (tests/edit keep the one-at-a-time version and compare against it).
#include "database/CVelmor2Doc.h"
#include "database/NameCodec.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace velmor2
{
namespace
{

// Entries in use of a table: its settings count, never more than the table's slots, so that a
// database whose count went wrong cannot make an operation reach past the table.
int InUse(int count, int slots)
{
    return std::clamp(count, 0, slots);
}

int GroupMembers(const FavouriteGroup& g)
{
    return std::min<int>(g.count, kMemberSlots);
}

// A current position after a deletion: within the table, or 0 when the table is empty.
template <typename T>
void ClampCurrent(T& current, int count)
{
    if (count <= 0)
        current = 0;
    else if (current > count - 1)
        current = static_cast<T>(count - 1);
}

// The name bytes to store: up to the first zero byte, cut to the field without splitting a
// degree sign.
std::string FieldName(std::string_view name, std::size_t width)
{
    const auto zero = name.find('\0');
    if (zero != std::string_view::npos)
        name = name.substr(0, zero);
    return CutName(name, width);
}

// Prefix counts over the deleted services, answering "how many of the first j deletions lie below
// index o" for a deletion order that need not be ascending.
class DeletionCounter
{
public:
    explicit DeletionCounter(int size) : tree_(static_cast<std::size_t>(size) + 1, 0) {}

    void Add(int index)
    {
        for (auto i = static_cast<std::size_t>(index) + 1; i < tree_.size(); i += i & (~i + 1))
            ++tree_[i];
    }

    [[nodiscard]] int Below(int index) const
    {
        int sum = 0;
        for (auto i = std::min(static_cast<std::size_t>(index), tree_.size() - 1); i > 0; i -= i & (~i + 1))
            sum += tree_[i];
        return sum;
    }

private:
    std::vector<int> tree_;
};

// One member leaving a group: at which deletion (its place in the deletion order) and from which
// position of the group as it stood before the cascade.
struct Removal
{
    int time;
    int position;
};

// A service cascade: the services to delete, in the order they are deleted, and what every
// group needs to replay it.
struct ServiceDeletion
{
    std::span<const int> order; // original indices, distinct, below `inUse`
    int inUse = 0;              // services in use before the cascade
    std::vector<int> time;      // per original index: its place in `order`, -1 when it stays
    std::vector<int> remap;     // per original index: services that stay below it
    bool ascending = true;

    [[nodiscard]] int Deleted() const { return static_cast<int>(order.size()); }

    // A member's value once the cascade is over (a dangling value moves down past every deletion).
    [[nodiscard]] std::uint16_t Final(std::uint16_t value) const
    {
        return static_cast<std::uint16_t>(value < inUse ? remap[value] : value - Deleted());
    }
};

// Members removed from a group whose deleted services it lists at most once: deleting a service
// removes its one member and nothing else.
bool RemovalsOfDistinctMembers(const FavouriteGroup& group, int members, const ServiceDeletion& del,
                               std::vector<int>& seen, std::vector<Removal>& out)
{
    for (int p = 0; p < members; ++p)
    {
        const int v = group.members[static_cast<std::size_t>(p)];
        if (v >= del.inUse || del.time[static_cast<std::size_t>(v)] < 0)
            continue;
        if (seen[static_cast<std::size_t>(v)] >= 0)
            return false; // listed twice
        seen[static_cast<std::size_t>(v)] = p;
        out.push_back({del.time[static_cast<std::size_t>(v)], p});
    }
    std::sort(out.begin(), out.end(), [](const Removal& a, const Removal& b) { return a.time < b.time; });
    return true;
}

// Members removed from a group that lists a deleted service more than once. Deleting service d
// removes only the first member equal to d; the other members equal to d now name the service
// that moved into d's place, that is the next service not yet deleted. Each service keeps the
// positions that name it as a min-heap; a deleted service hands its remaining positions on to the
// next surviving service.
void RemovalsOfRepeatedMembers(const FavouriteGroup& group, int members, const ServiceDeletion& del,
                               std::vector<Removal>& out)
{
    const int n = del.inUse;
    std::vector<std::vector<int>> naming(static_cast<std::size_t>(n) + 1);
    for (int p = 0; p < members; ++p)
    {
        const int v = group.members[static_cast<std::size_t>(p)];
        if (v < n)
            naming[static_cast<std::size_t>(v)].push_back(p); // ascending: already a min-heap
    }
    // next[i]: i itself while service i stays, else a step towards the next one that does.
    std::vector<int> next(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        next[static_cast<std::size_t>(i)] = i;
    auto find = [&next](int i) {
        int root = i;
        while (next[static_cast<std::size_t>(root)] != root)
            root = next[static_cast<std::size_t>(root)];
        while (next[static_cast<std::size_t>(i)] != root)
            i = std::exchange(next[static_cast<std::size_t>(i)], root);
        return root;
    };
    const std::greater<int> minHeap;
    out.clear();
    for (int j = 0; j < del.Deleted(); ++j)
    {
        const int d = del.order[static_cast<std::size_t>(j)];
        auto& heap = naming[static_cast<std::size_t>(d)];
        if (!heap.empty())
        {
            std::pop_heap(heap.begin(), heap.end(), minHeap);
            out.push_back({j, heap.back()});
            heap.pop_back();
        }
        next[static_cast<std::size_t>(d)] = d + 1;
        auto& successor = naming[static_cast<std::size_t>(find(d + 1))];
        if (heap.size() > successor.size())
            heap.swap(successor);
        for (const int p : heap)
        {
            successor.push_back(p);
            std::push_heap(successor.begin(), successor.end(), minHeap);
        }
        heap.clear();
    }
}

// Replays a service cascade on one group: removes the members, renumbers the rest, and leaves
// behind the count the values that deleting one member at a time leaves there (each removal moves
// the members behind it down one place and keeps the former last member in its old slot).
void ApplyToGroup(FavouriteGroup& group, const ServiceDeletion& del, std::vector<int>& seen,
                  std::vector<Removal>& removals)
{
    const int members = GroupMembers(group);
    if (members == 0)
        return;

    removals.clear();
    if (!RemovalsOfDistinctMembers(group, members, del, seen, removals))
        RemovalsOfRepeatedMembers(group, members, del, removals);
    for (int p = 0; p < members; ++p) // reset for the next group
    {
        const int v = group.members[static_cast<std::size_t>(p)];
        if (v < del.inUse)
            seen[static_cast<std::size_t>(v)] = -1;
    }

    // The value left behind by each removal: the last member still listed, as numbered at that
    // moment, that is its value lowered by the deletions so far that lay below it.
    std::vector<bool> removed(static_cast<std::size_t>(members), false);
    std::vector<std::uint16_t> leftBehind;
    leftBehind.reserve(removals.size());
    std::optional<DeletionCounter> counter;
    if (!del.ascending && !removals.empty())
        counter.emplace(del.inUse);
    int added = 0;
    int last = members - 1;
    for (const Removal& r : removals)
    {
        while (last >= 0 && removed[static_cast<std::size_t>(last)])
            --last;
        const int value = group.members[static_cast<std::size_t>(last)];
        int below = 0;
        if (del.ascending)
        {
            // The first `time` deletions are the smallest ones.
            const int allBelow = value < del.inUse ? value - del.remap[static_cast<std::size_t>(value)] : del.Deleted();
            below = std::min(r.time, allBelow);
        }
        else
        {
            for (; added < r.time; ++added)
                counter->Add(del.order[static_cast<std::size_t>(added)]);
            below = counter->Below(value);
        }
        leftBehind.push_back(static_cast<std::uint16_t>(value - below));
        removed[static_cast<std::size_t>(r.position)] = true;
    }

    int write = 0;
    for (int p = 0; p < members; ++p)
    {
        if (!removed[static_cast<std::size_t>(p)])
            group.members[static_cast<std::size_t>(write++)] = del.Final(group.members[static_cast<std::size_t>(p)]);
    }
    for (std::size_t e = 0; e < leftBehind.size(); ++e)
        group.members[static_cast<std::size_t>(members - 1) - e] = leftBehind[e];
    group.count = static_cast<std::uint16_t>(write);
}

// Deletes services in the given order (original indices, distinct, all in use), as
// DeleteService one after another would.
void DeleteServicesInOrder(CVelmor2Doc& doc, std::span<const int> order)
{
    if (order.empty())
        return;
    auto& db = doc.db;
    ServiceDeletion del;
    del.order = order;
    del.inUse = InUse(db.settings.serviceCount, kServiceSlots);
    del.time.assign(static_cast<std::size_t>(del.inUse), -1);
    for (std::size_t j = 0; j < order.size(); ++j)
        del.time[static_cast<std::size_t>(order[j])] = static_cast<int>(j);
    del.ascending = std::is_sorted(order.begin(), order.end());

    del.remap.resize(static_cast<std::size_t>(del.inUse));
    int write = 0;
    for (int i = 0; i < del.inUse; ++i)
    {
        del.remap[static_cast<std::size_t>(i)] = write;
        if (del.time[static_cast<std::size_t>(i)] >= 0)
            continue;
        if (write != i)
            db.services[static_cast<std::size_t>(write)] = db.services[static_cast<std::size_t>(i)];
        ++write;
    }
    db.settings.serviceCount = static_cast<std::uint16_t>(write);
    doc.numServices = write;

    std::vector<int> seen(static_cast<std::size_t>(del.inUse), -1);
    std::vector<Removal> removals;
    const int groups = InUse(db.settings.groupCount, kGroupSlots);
    for (int g = 0; g < groups; ++g)
        ApplyToGroup(db.groups[static_cast<std::size_t>(g)], del, seen, removals);

    ClampCurrent(db.settings.currentService, write);
}

// Deletes transponders (original indices, ascending, distinct, all in use) with their services,
// as DeleteTransponder one after another would.
void DeleteTranspondersAscending(CVelmor2Doc& doc, std::span<const int> deleted)
{
    if (deleted.empty())
        return;
    auto& db = doc.db;
    const int inUse = InUse(db.settings.transponderCount, kTransponderSlots);
    const int count = static_cast<int>(deleted.size());

    // remap: transponders that stay below each index; -1 marks a deleted one.
    std::vector<int> remap(static_cast<std::size_t>(inUse));
    std::vector<int> rank(static_cast<std::size_t>(inUse), -1); // place in the deletion order
    for (int j = 0; j < count; ++j)
        rank[static_cast<std::size_t>(deleted[static_cast<std::size_t>(j)])] = j;
    int write = 0;
    for (int i = 0; i < inUse; ++i)
    {
        if (rank[static_cast<std::size_t>(i)] >= 0)
        {
            remap[static_cast<std::size_t>(i)] = -1;
            continue;
        }
        remap[static_cast<std::size_t>(i)] = write;
        if (write != i)
            db.transponders[static_cast<std::size_t>(write)] = db.transponders[static_cast<std::size_t>(i)];
        ++write;
    }
    db.settings.transponderCount = static_cast<std::uint16_t>(write);
    doc.numTransponders = write;

    // Services on a deleted transponder go, transponder by transponder in the order deleted and
    // by position within each; the others follow their transponder to its new index.
    const int services = InUse(db.settings.serviceCount, kServiceSlots);
    std::vector<int> perTransponder(static_cast<std::size_t>(count) + 1, 0);
    std::vector<int> victims;
    for (int i = 0; i < services; ++i)
    {
        auto& flags = db.services[static_cast<std::size_t>(i)].flags;
        const auto t = static_cast<int>(GetBits(flags, SvcFlags::transponderIndex));
        if (t < inUse && remap[static_cast<std::size_t>(t)] < 0)
        {
            ++perTransponder[static_cast<std::size_t>(rank[static_cast<std::size_t>(t)]) + 1];
            victims.push_back(i);
        }
        else
        {
            SetBits(flags, SvcFlags::transponderIndex,
                    static_cast<std::uint32_t>(t < inUse ? remap[static_cast<std::size_t>(t)] : t - count));
        }
    }
    std::vector<int> order(victims.size());
    for (int j = 0; j < count; ++j)
        perTransponder[static_cast<std::size_t>(j) + 1] += perTransponder[static_cast<std::size_t>(j)];
    for (const int i : victims)
    {
        const auto t = GetBits(db.services[static_cast<std::size_t>(i)].flags, SvcFlags::transponderIndex);
        order[static_cast<std::size_t>(perTransponder[static_cast<std::size_t>(rank[t])]++)] = i;
    }
    DeleteServicesInOrder(doc, order);

    ClampCurrent(db.settings.currentTransponder, write);
}

} // namespace

void CVelmor2Doc::DeleteSatellite(int s)
{
    const int inUse = InUse(db.settings.satelliteCount, kSatelliteSlots);
    if (s < 0 || s >= inUse)
        return;
    std::copy(db.satellites.begin() + s + 1, db.satellites.begin() + inUse, db.satellites.begin() + s);
    db.settings.satelliteCount = static_cast<std::uint16_t>(inUse - 1);
    numSatellites = inUse - 1;

    std::vector<int> deleted;
    const int transponders = InUse(db.settings.transponderCount, kTransponderSlots);
    for (int i = 0; i < transponders; ++i)
    {
        auto& flags = db.transponders[static_cast<std::size_t>(i)].flags;
        const auto owner = static_cast<int>(GetBits(flags, TpFlags::satelliteIndex));
        if (owner == s)
            deleted.push_back(i);
        else if (owner > s)
            SetBits(flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(owner - 1));
    }
    DeleteTranspondersAscending(*this, deleted);

    ClampCurrent(db.settings.currentSatellite, inUse - 1);
}

void CVelmor2Doc::DeleteTransponder(int t)
{
    if (t < 0 || t >= InUse(db.settings.transponderCount, kTransponderSlots))
        return;
    const int deleted[] = {t};
    DeleteTranspondersAscending(*this, deleted);
}

void CVelmor2Doc::DeleteService(int v)
{
    if (v < 0 || v >= InUse(db.settings.serviceCount, kServiceSlots))
        return;
    const int deleted[] = {v};
    DeleteServicesInOrder(*this, deleted);
}

void CVelmor2Doc::RemoveFromGroup(int g, int v, bool renumber)
{
    if (g < 0 || g >= InUse(db.settings.groupCount, kGroupSlots))
        return;
    if (v < 0 || v >= InUse(db.settings.serviceCount, kServiceSlots))
        return;
    auto& group = db.groups[static_cast<std::size_t>(g)];
    const int members = GroupMembers(group);
    if (members == 0)
        return;
    auto lower = [&](std::uint16_t value) {
        return renumber && value > v ? static_cast<std::uint16_t>(value - 1) : value;
    };
    int p = 0;
    for (; p < members && group.members[static_cast<std::size_t>(p)] != v; ++p)
        group.members[static_cast<std::size_t>(p)] = lower(group.members[static_cast<std::size_t>(p)]);
    if (p == members)
        return;
    for (; p + 1 < members; ++p)
        group.members[static_cast<std::size_t>(p)] = lower(group.members[static_cast<std::size_t>(p) + 1]);
    group.count = static_cast<std::uint16_t>(members - 1);
}

bool CVelmor2Doc::AddSatellite(std::string_view name)
{
    const int n = db.settings.satelliteCount;
    if (n >= std::min(limits.satelliteCapacity, kSatelliteSlots))
        return false;
    db.settings.currentSatellite = static_cast<std::uint16_t>(n);

    // A new satellite inherits nothing from what the slot held before.
    SatelliteEntry sat{};
    SetBits(sat.flags, SatFlags::mode, GetBits(db.settings.options, kOptionsNewSatelliteMode));
    SetBits(sat.flags, SatFlags::active, 1);
    StoreName(sat.name, FieldName(name, kSatelliteNameSize));
    sat.lnbFreqHigh = 5150;
    sat.lnbFreqLow = 5150;
    db.satellites[static_cast<std::size_t>(n)] = sat;

    db.settings.satelliteCount = static_cast<std::uint16_t>(n + 1);
    numSatellites = n + 1;
    return true;
}

int CVelmor2Doc::SetTransponder(std::uint32_t frequency, std::uint32_t symbolRate, int polarisation, int satellite,
                                int index)
{
    const int n = db.settings.transponderCount;
    if (index != -1)
    {
        if (index < 0 || index >= InUse(n, kTransponderSlots))
            return 0;
        auto& tp = db.transponders[static_cast<std::size_t>(index)];
        tp.frequency = static_cast<std::uint16_t>(frequency);
        tp.symbolRate = static_cast<std::uint16_t>(symbolRate);
        SetBits(tp.flags, TpFlags::polarisation, static_cast<std::uint32_t>(polarisation) & 3u);
        return 1;
    }
    if (n >= std::min(limits.transponderCapacity, kTransponderSlots))
        return 0;
    if (satellite < 0 || satellite >= InUse(db.settings.satelliteCount, kSatelliteSlots))
        return 0;

    // Bits 20-31 of flags and the values the receiver does not interpret start at zero.
    TransponderEntry tp{};
    SetBits(tp.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(satellite) & 0x1FFu);
    SetBits(tp.flags, TpFlags::polarisation, static_cast<std::uint32_t>(polarisation) & 3u);
    tp.frequency = static_cast<std::uint16_t>(frequency);
    tp.symbolRate = static_cast<std::uint16_t>(symbolRate);
    tp.tag = {' ', 0};
    db.transponders[static_cast<std::size_t>(n)] = tp;

    db.settings.transponderCount = static_cast<std::uint16_t>(n + 1);
    numTransponders = n + 1;
    return 1;
}

bool CVelmor2Doc::AddService(const NewService& values)
{
    const int n = db.settings.serviceCount;
    if (n >= std::min(limits.serviceCapacity, kServiceSlots))
        return false;
    if (values.transponder < 0 || values.transponder >= InUse(db.settings.transponderCount, kTransponderSlots))
        return false;

    ServiceEntry svc{};
    SetBits(svc.flags, SvcFlags::locked, values.lock ? 1u : 0u);
    StoreName(svc.name, FieldName(values.name, kServiceNameSize));
    SetBits(svc.flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(values.transponder) & 0xFFFu);
    SetBits(svc.flags, SvcFlags::ageLimit, static_cast<std::uint32_t>(values.ageLimit) & 0x1Fu);
    svc.audioPids[0] = static_cast<std::uint16_t>(values.audioPid);
    SetBits(svc.flags, SvcFlags::scramble, values.cas ? kScrambled : 1u);
    svc.pcrPid = static_cast<std::uint16_t>(values.pcrPid);
    SetBits(svc.flags, SvcFlags::serviceType, static_cast<std::uint32_t>(values.type) & 3u);
    svc.teletextPid = static_cast<std::uint16_t>(values.teletextPid);
    svc.videoPid = static_cast<std::uint16_t>(values.videoPid);
    SetBits(svc.flags, SvcFlags::flagsAuxB, 1);
    svc.pmtPid = static_cast<std::uint16_t>(values.pmtPid);
    svc.extraPid = 0x1FFF;
    svc.serviceId = static_cast<std::uint16_t>(values.serviceId);

    // TV, or unknown with a video PID, goes to the TV list; everything else to the radio list.
    // Every new service also goes to the list of added services.
    const bool tv = values.type == static_cast<int>(kServiceTypeTv) ||
                    (values.type == static_cast<int>(kServiceTypeUnknown) && svc.videoPid != 0);
    auto& list = db.groups[tv ? kTvGroup : kRadioGroup];
    auto& added = db.groups[kAllServicesGroup];
    const int memberLimit = std::min(limits.serviceCapacity, kMemberSlots);
    if (list.count >= memberLimit || added.count >= memberLimit)
        return false;

    db.services[static_cast<std::size_t>(n)] = svc;
    db.settings.serviceCount = static_cast<std::uint16_t>(n + 1);
    numServices = n + 1;
    list.members[list.count++] = static_cast<std::uint16_t>(n);
    added.members[added.count++] = static_cast<std::uint16_t>(n);

    // Only a satellite in use is marked; a transponder may name one that is gone.
    const auto owner = static_cast<int>(
        GetBits(db.transponders[static_cast<std::size_t>(values.transponder)].flags, TpFlags::satelliteIndex));
    if (owner < InUse(db.settings.satelliteCount, kSatelliteSlots))
        SetBits(db.satellites[static_cast<std::size_t>(owner)].flags, SatFlags::active, 1);
    return true;
}

int CVelmor2Doc::AddToGroup(int g, int v)
{
    if (g < 0 || g >= InUse(db.settings.groupCount, kGroupSlots))
        return -1;
    if (v < 0 || v >= InUse(db.settings.serviceCount, kServiceSlots))
        return -1;
    auto& group = db.groups[static_cast<std::size_t>(g)];
    const int members = GroupMembers(group);
    if (members >= std::min(limits.serviceCapacity, kMemberSlots))
        return 2;
    const auto end = group.members.begin() + members;
    if (std::find(group.members.begin(), end, v) != end)
        return 1;
    group.members[static_cast<std::size_t>(members)] = static_cast<std::uint16_t>(v);
    group.count = static_cast<std::uint16_t>(members + 1);
    return 0;
}

bool CVelmor2Doc::AddGroup(std::string_view name)
{
    const int n = db.settings.groupCount;
    if (n >= std::min(limits.groupCapacity, kGroupSlots))
        return false;
    auto& group = db.groups[static_cast<std::size_t>(n)];
    group = FavouriteGroup{};
    StoreName(group.name, FieldName(name, kGroupNameSize));
    db.settings.groupCount = static_cast<std::uint8_t>(n + 1);
    numGroups = n + 1;
    return true;
}

void CVelmor2Doc::DeleteGroup(int g)
{
    const int n = InUse(db.settings.groupCount, kGroupSlots);
    if (g < 0 || g >= n)
        return;
    std::copy(db.groups.begin() + g + 1, db.groups.begin() + n, db.groups.begin() + g);
    db.groups[static_cast<std::size_t>(n - 1)] = FavouriteGroup{};
    db.settings.groupCount = static_cast<std::uint8_t>(n - 1);
    numGroups = n - 1;
    ClampCurrent(db.settings.currentGroup, n - 1);
}

bool CVelmor2Doc::RenameGroup(int g, std::string_view name)
{
    const int n = InUse(db.settings.groupCount, kGroupSlots);
    if (g < 0 || g >= n)
        return false;
    // Compared as it would be stored, so two groups can never end up with the same name.
    const std::string stored = FieldName(name, kGroupNameSize);
    for (int i = 0; i < n; ++i)
    {
        if (i != g && NameBytes(db.groups[static_cast<std::size_t>(i)].name) == stored)
            return false;
    }
    StoreName(db.groups[static_cast<std::size_t>(g)].name, stored);
    return true;
}

void CVelmor2Doc::MoveInGroup(int group, int fromRow, int toRow)
{
    if (group < 0 || group >= InUse(db.settings.groupCount, kGroupSlots))
        return;
    auto& members = db.groups[static_cast<std::size_t>(group)].members;
    const int count = GroupMembers(db.groups[static_cast<std::size_t>(group)]);
    if (toRow == -1)
        toRow = count;
    if (fromRow < 0 || fromRow >= count || toRow < 0 || toRow > count)
        return;
    // In front of the member dropped on: dropping just behind itself changes nothing.
    const auto from = members.begin() + fromRow;
    const auto to = members.begin() + toRow;
    if (toRow > fromRow)
        std::rotate(from, from + 1, to);
    else
        std::rotate(to, from, from + 1);
}

} // namespace velmor2
