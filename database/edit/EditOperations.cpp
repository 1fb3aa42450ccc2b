// Edit operations on the channel database. The tables are dense and refer to each other by index,
// so every insertion goes at the end of a table and every deletion closes its gap, deletes what
// pointed at the deleted record and renumbers what pointed past it.
//
// The deletions cascade (satellite -> transponders -> services -> group members). Deleting one
// record at a time and rescanning every group after each service is quadratic at full capacity,
// so the cascades here work out the whole set of deleted records first, compact each table in one
// pass and renumber through remap tables. The result is the one of deleting the records one at a
// time in the receiver's order, including on databases with dangling references and groups that
// list a service twice (tests/edit keep the one-at-a-time version and compare against it). That
// covers every entry in use and every group record whole, member slots behind the count included,
// since a group record is saved whole. Satellite, transponder and service slots behind their
// counts are free space that is neither saved nor read, and may hold other stale copies.
#include "database/edit/EditHistory.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace velmor2
{
namespace
{

// The tables and the work arrays are indexed by int, as the records refer to each other; an index
// that reaches one here is never negative.
template <class Table> decltype(auto) At(Table& table, int i)
{
    return table[static_cast<std::size_t>(i)];
}

// A current position after a deletion: within the table, or 0 when the table is empty.
template <typename T> void ClampCurrent(T& current, int count)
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
// removes its one member and nothing else. `atTime` holds -1 per deletion on entry and on return.
// Returns false, with `out` unfilled, when the group lists a deleted service twice.
bool RemovalsOfDistinctMembers(const FavouriteGroup& group, int members, const ServiceDeletion& del,
                               std::vector<int>& atTime, std::vector<Removal>& out)
{
    int found = 0;
    bool distinct = true;
    for (int p = 0; p < members && distinct; ++p)
    {
        const int v = At(group.members, p);
        if (v >= del.inUse || At(del.time, v) < 0)
            continue;
        int& slot = At(atTime, At(del.time, v));
        distinct = slot < 0;
        if (distinct)
        {
            slot = p;
            ++found;
        }
    }
    // In the order of deletion, without sorting: the deletions index `atTime`.
    for (int j = 0; found > 0; ++j)
    {
        int& slot = At(atTime, j);
        if (slot < 0)
            continue;
        if (distinct)
            out.push_back({j, slot});
        slot = -1;
        --found;
    }
    return distinct;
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
        const int v = At(group.members, p);
        if (v < n)
            At(naming, v).push_back(p); // ascending: already a min-heap
    }
    // next[i]: i itself while service i stays, else a step towards the next one that does.
    std::vector<int> next(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        At(next, i) = i;
    auto find = [&next](int i)
    {
        int root = i;
        while (At(next, root) != root)
            root = At(next, root);
        while (At(next, i) != root)
            i = std::exchange(At(next, i), root);
        return root;
    };
    const std::greater<int> minHeap;
    out.clear();
    for (int j = 0; j < del.Deleted(); ++j)
    {
        const int d = At(del.order, j);
        auto& heap = At(naming, d);
        if (!heap.empty())
        {
            std::pop_heap(heap.begin(), heap.end(), minHeap);
            out.push_back({j, heap.back()});
            heap.pop_back();
        }
        At(next, d) = d + 1;
        auto& successor = At(naming, find(d + 1));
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

// Replays a service cascade on the groups. Each removal moves the members behind it down one
// place and keeps the former last member in its old slot, so the slots behind the new count hold,
// one per removal, the last member still listed at that moment as numbered at that moment: its
// value lowered by the deletions so far that lay below it.
class GroupReplay
{
  public:
    explicit GroupReplay(const ServiceDeletion& del) : del_(del), work_(Work())
    {
        work_.atTime.assign(static_cast<std::size_t>(del.Deleted()), -1);
        work_.queryTime.clear();
        work_.leftBehind.clear();
    }

    void Apply(std::span<FavouriteGroup> groups)
    {
        for (std::size_t g = 0; g < groups.size(); ++g)
            FindRemovals(groups[g], removed_[g], removedCount_[g]);
        NumberLeftBehind();
        std::size_t query = 0;
        for (std::size_t g = 0; g < groups.size(); ++g)
        {
            const auto count = static_cast<std::size_t>(removedCount_[g]);
            Compact(groups[g], removed_[g], std::span(work_.leftBehind).subspan(query, count));
            query += count;
        }
    }

  private:
    // Buffers kept from one cascade to the next, so that a cascade at full capacity does not
    // fetch and fault in fresh memory each time.
    struct Buffers
    {
        std::vector<int> atTime;
        std::vector<Removal> removals;
        std::vector<int> queryTime;  // per removal of every group in turn: its time
        std::vector<int> leftBehind; // and the value it leaves behind the count
        std::vector<int> start;
        std::vector<int> byTime;
    };
    static Buffers& Work()
    {
        thread_local Buffers buffers;
        return buffers;
    }

    using Positions = std::bitset<kMemberSlots>;

    void FindRemovals(const FavouriteGroup& group, Positions& removed, int& count)
    {
        auto& removals = work_.removals;
        removals.clear();
        const int members = group.MembersInUse();
        if (members == 0)
            return;
        if (!RemovalsOfDistinctMembers(group, members, del_, work_.atTime, removals))
            RemovalsOfRepeatedMembers(group, members, del_, removals);
        // The last member still listed at each removal, as loaded.
        int last = members - 1;
        for (const Removal& r : removals)
        {
            while (At(removed, last))
                --last;
            work_.queryTime.push_back(r.time);
            work_.leftBehind.push_back(At(group.members, last));
            At(removed, r.position) = true;
        }
        count = static_cast<int>(removals.size());
    }

    // Lowers each value in leftBehind by the deletions before its removal that lay below it.
    void NumberLeftBehind()
    {
        auto& leftBehind = work_.leftBehind;
        const auto& queryTime = work_.queryTime;
        if (del_.ascending)
        {
            // The first `time` deletions are the smallest ones.
            for (std::size_t q = 0; q < leftBehind.size(); ++q)
            {
                const int value = leftBehind[q];
                const int allBelow = value < del_.inUse ? value - At(del_.remap, value) : del_.Deleted();
                leftBehind[q] = value - std::min(queryTime[q], allBelow);
            }
            return;
        }
        // One sweep over the deletions in order, answering the removals of every group at their
        // time.
        const int k = del_.Deleted();
        auto& start = work_.start;
        auto& byTime = work_.byTime;
        start.assign(static_cast<std::size_t>(k) + 1, 0);
        for (const int t : queryTime)
            ++At(start, t + 1);
        for (int j = 0; j < k; ++j)
            At(start, j + 1) += At(start, j);
        byTime.resize(queryTime.size());
        for (std::size_t q = 0; q < queryTime.size(); ++q)
            At(byTime, At(start, queryTime[q])++) = static_cast<int>(q);
        // start[j] is now the end of time j's removals, that is the start of time j + 1's.
        DeletionCounter counter(del_.inUse);
        int i = 0;
        for (int j = 0; j < k; ++j)
        {
            for (; i < At(start, j); ++i)
            {
                int& value = At(leftBehind, At(byTime, i));
                value -= counter.Below(value);
            }
            counter.Add(At(del_.order, j));
        }
    }

    void Compact(FavouriteGroup& group, const Positions& removed, std::span<const int> leftBehind)
    {
        if (leftBehind.empty())
        {
            // Nothing removed: every member is only renumbered.
            const int members = group.MembersInUse();
            for (int p = 0; p < members; ++p)
                At(group.members, p) = del_.Final(At(group.members, p));
            return;
        }
        const int members = group.MembersInUse();
        int write = 0;
        for (int p = 0; p < members; ++p)
        {
            if (!At(removed, p))
                At(group.members, write++) = del_.Final(At(group.members, p));
        }
        for (std::size_t e = 0; e < leftBehind.size(); ++e)
            group.members[static_cast<std::size_t>(members - 1) - e] =
                static_cast<std::uint16_t>(leftBehind[e]);
        group.count = static_cast<std::uint16_t>(write);
    }

    const ServiceDeletion& del_;
    Buffers& work_;
    std::array<Positions, kGroupSlots> removed_{};
    std::array<int, kGroupSlots> removedCount_{};
};

// Deletes services in the given order (original indices, distinct, all in use), as
// DeleteService one after another would.
void DeleteServicesInOrder(CVelmor2Doc& doc, std::span<const int> order)
{
    if (order.empty())
        return;
    auto& db = doc.db;
    ServiceDeletion del;
    del.order = order;
    del.inUse = db.ServicesInUse();
    del.time.assign(static_cast<std::size_t>(del.inUse), -1);
    for (std::size_t j = 0; j < order.size(); ++j)
        At(del.time, order[j]) = static_cast<int>(j);
    del.ascending = std::is_sorted(order.begin(), order.end());

    del.remap.resize(static_cast<std::size_t>(del.inUse));
    int write = 0;
    for (int i = 0; i < del.inUse; ++i)
    {
        At(del.remap, i) = write;
        if (At(del.time, i) >= 0)
            continue;
        if (write != i)
            At(db.services, write) = At(db.services, i);
        ++write;
    }
    db.settings.serviceCount = static_cast<std::uint16_t>(write);

    GroupReplay(del).Apply(std::span(db.groups).first(static_cast<std::size_t>(db.GroupsInUse())));

    ClampCurrent(db.settings.currentService, write);
}

// Deletes transponders (original indices, ascending, distinct, all in use) with their services,
// as DeleteTransponder one after another would.
void DeleteTranspondersAscending(CVelmor2Doc& doc, std::span<const int> deleted)
{
    if (deleted.empty())
        return;
    auto& db = doc.db;
    const int inUse = db.TranspondersInUse();
    const int count = static_cast<int>(deleted.size());

    // remap: transponders that stay below each index; -1 marks a deleted one.
    std::vector<int> remap(static_cast<std::size_t>(inUse));
    std::vector<int> rank(static_cast<std::size_t>(inUse), -1); // place in the deletion order
    for (int j = 0; j < count; ++j)
        At(rank, At(deleted, j)) = j;
    int write = 0;
    for (int i = 0; i < inUse; ++i)
    {
        if (At(rank, i) >= 0)
        {
            At(remap, i) = -1;
            continue;
        }
        At(remap, i) = write;
        if (write != i)
            At(db.transponders, write) = At(db.transponders, i);
        ++write;
    }
    db.settings.transponderCount = static_cast<std::uint16_t>(write);

    // Services on a deleted transponder go, transponder by transponder in the order deleted and
    // by position within each; the others follow their transponder to its new index.
    const int services = db.ServicesInUse();
    std::vector<int> perTransponder(static_cast<std::size_t>(count) + 1, 0);
    std::vector<int> victims;
    for (int i = 0; i < services; ++i)
    {
        auto& flags = At(db.services, i).flags;
        const auto t = static_cast<int>(GetBits(flags, SvcFlags::transponderIndex));
        if (t < inUse && At(remap, t) < 0)
        {
            ++At(perTransponder, At(rank, t) + 1);
            victims.push_back(i);
        }
        else
        {
            SetBits(flags, SvcFlags::transponderIndex,
                    static_cast<std::uint32_t>(t < inUse ? At(remap, t) : t - count));
        }
    }
    std::vector<int> order(victims.size());
    for (int j = 0; j < count; ++j)
        At(perTransponder, j + 1) += At(perTransponder, j);
    for (const int i : victims)
    {
        const auto t = GetBits(At(db.services, i).flags, SvcFlags::transponderIndex);
        At(order, At(perTransponder, rank[t])++) = i;
    }
    DeleteServicesInOrder(doc, order);

    ClampCurrent(db.settings.currentTransponder, write);
}

} // namespace

void CVelmor2Doc::DeleteSatellite(int s)
{
    const int inUse = db.SatellitesInUse();
    if (s < 0 || s >= inUse)
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Delete Satellite"));
    record.TouchEntries(db.satellites, s, inUse)
        .TouchEntries(db.transponders, 0, db.TranspondersInUse())
        .TouchEntries(db.services, 0, db.ServicesInUse())
        .TouchAllMembers()
        .TouchCounts();
    std::copy(db.satellites.begin() + s + 1, db.satellites.begin() + inUse, db.satellites.begin() + s);
    db.settings.satelliteCount = static_cast<std::uint16_t>(inUse - 1);

    std::vector<int> deleted;
    const int transponders = db.TranspondersInUse();
    for (int i = 0; i < transponders; ++i)
    {
        auto& flags = At(db.transponders, i).flags;
        const auto owner = static_cast<int>(GetBits(flags, TpFlags::satelliteIndex));
        if (owner == s)
            deleted.push_back(i);
        else if (owner > s)
            SetBits(flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(owner - 1));
    }
    DeleteTranspondersAscending(*this, deleted);

    ClampCurrent(db.settings.currentSatellite, inUse - 1);
}

void CVelmor2Doc::DeleteSatellites(std::vector<int> satellites)
{
    const int inUse = db.SatellitesInUse();
    std::erase_if(satellites, [inUse](int s) { return s < 0 || s >= inUse; });
    std::sort(satellites.begin(), satellites.end(), std::greater<int>());
    satellites.erase(std::unique(satellites.begin(), satellites.end()), satellites.end());
    if (satellites.empty())
        return;
    // Highest first, each index still names the satellite it named when chosen. The deletions
    // inside write only what this record covers, so they make its one step.
    EditRecord record(*this, "Delete Satellite");
    record.TouchEntries(db.satellites, satellites.back(), inUse)
        .TouchEntries(db.transponders, 0, db.TranspondersInUse())
        .TouchEntries(db.services, 0, db.ServicesInUse())
        .TouchAllMembers()
        .TouchCounts();
    for (const int s : satellites)
        DeleteSatellite(s);
}

void CVelmor2Doc::DeleteTransponder(int t)
{
    if (t < 0 || t >= db.TranspondersInUse())
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Delete Transponder"));
    record.TouchEntries(db.transponders, t, db.TranspondersInUse())
        .TouchEntries(db.services, 0, db.ServicesInUse())
        .TouchAllMembers()
        .TouchCounts();
    const int deleted[] = {t};
    DeleteTranspondersAscending(*this, deleted);
}

void CVelmor2Doc::DeleteTransponders(std::vector<int> transponders)
{
    const int inUse = db.TranspondersInUse();
    std::erase_if(transponders, [inUse](int t) { return t < 0 || t >= inUse; });
    std::sort(transponders.begin(), transponders.end());
    transponders.erase(std::unique(transponders.begin(), transponders.end()), transponders.end());
    if (transponders.empty())
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Delete Transponder"));
    record.TouchEntries(db.transponders, transponders.front(), inUse)
        .TouchEntries(db.services, 0, db.ServicesInUse())
        .TouchAllMembers()
        .TouchCounts();
    DeleteTranspondersAscending(*this, transponders);
}

void CVelmor2Doc::DeleteService(int v)
{
    if (v < 0 || v >= db.ServicesInUse())
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Delete Program"));
    record.TouchEntries(db.services, v, db.ServicesInUse()).TouchAllMembers().TouchCounts();
    const int deleted[] = {v};
    DeleteServicesInOrder(*this, deleted);
}

void CVelmor2Doc::DeleteServices(std::vector<int> services)
{
    const int inUse = db.ServicesInUse();
    std::erase_if(services, [inUse](int v) { return v < 0 || v >= inUse; });
    std::sort(services.begin(), services.end(), std::greater<int>());
    services.erase(std::unique(services.begin(), services.end()), services.end());
    if (services.empty())
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Delete Program"));
    record.TouchEntries(db.services, services.back(), inUse).TouchAllMembers().TouchCounts();
    DeleteServicesInOrder(*this, services);
}

void CVelmor2Doc::RemoveFromGroup(int g, int v, bool renumber)
{
    if (g < 0 || g >= db.GroupsInUse())
        return;
    if (v < 0 || v >= db.ServicesInUse())
        return;
    auto& group = At(db.groups, g);
    const int members = group.MembersInUse();
    if (members == 0)
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Remove from Favourites"));
    record.TouchMembers(g);
    auto lower = [&](std::uint16_t value)
    { return renumber && value > v ? static_cast<std::uint16_t>(value - 1) : value; };
    int p = 0;
    for (; p < members && At(group.members, p) != v; ++p)
        At(group.members, p) = lower(At(group.members, p));
    if (p == members)
        return;
    for (; p + 1 < members; ++p)
        At(group.members, p) = lower(At(group.members, p + 1));
    group.count = static_cast<std::uint16_t>(members - 1);
}

bool CVelmor2Doc::AddSatellite(std::string_view name)
{
    const int n = db.settings.satelliteCount;
    if (n >= std::min(limits.satelliteCapacity, kSatelliteSlots))
        return false;
    EditRecord record(*this, TranslateLater("EditStep", "Add Satellite"));
    record.Touch(At(db.satellites, n)).TouchCounts();
    db.settings.currentSatellite = static_cast<std::uint16_t>(n);

    // A new satellite inherits nothing from what the slot held before.
    SatelliteEntry sat{};
    SetBits(sat.flags, SatFlags::mode, GetBits(db.settings.options, kOptionsNewSatelliteMode));
    SetBits(sat.flags, SatFlags::active, 1);
    StoreName(sat.name, FieldName(name, kSatelliteNameSize));
    sat.lnbFreqHigh = 5150;
    sat.lnbFreqLow = 5150;
    At(db.satellites, n) = sat;

    db.settings.satelliteCount = static_cast<std::uint16_t>(n + 1);
    return true;
}

bool CVelmor2Doc::SetTransponder(std::uint32_t frequency, std::uint32_t symbolRate, int polarisation,
                                 int satellite, int index)
{
    const int n = db.settings.transponderCount;
    if (index != -1)
    {
        if (index < 0 || index >= db.TranspondersInUse())
            return false;
        auto& tp = At(db.transponders, index);
        EditRecord record(*this, TranslateLater("EditStep", "Edit Transponder"));
        record.Touch(tp);
        tp.frequency = static_cast<std::uint16_t>(frequency);
        tp.symbolRate = static_cast<std::uint16_t>(symbolRate);
        SetBits(tp.flags, TpFlags::polarisation, static_cast<std::uint32_t>(polarisation) & 3u);
        return true;
    }
    if (n >= std::min(limits.transponderCapacity, kTransponderSlots))
        return false;
    if (satellite < 0 || satellite >= db.SatellitesInUse())
        return false;

    // Bits 20-31 of flags and the values the receiver does not interpret start at zero.
    EditRecord record(*this, TranslateLater("EditStep", "Add Transponder"));
    record.Touch(At(db.transponders, n)).TouchCounts();
    TransponderEntry tp{};
    SetBits(tp.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(satellite) & 0x1FFu);
    SetBits(tp.flags, TpFlags::polarisation, static_cast<std::uint32_t>(polarisation) & 3u);
    tp.frequency = static_cast<std::uint16_t>(frequency);
    tp.symbolRate = static_cast<std::uint16_t>(symbolRate);
    tp.tag = {' ', 0};
    At(db.transponders, n) = tp;

    db.settings.transponderCount = static_cast<std::uint16_t>(n + 1);
    return true;
}

bool CVelmor2Doc::AddService(const NewService& values)
{
    const int n = db.settings.serviceCount;
    if (n >= std::min(limits.serviceCapacity, kServiceSlots))
        return false;
    if (values.transponder < 0 || values.transponder >= db.TranspondersInUse())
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
    const bool tv = ListedAsTv(static_cast<std::uint32_t>(values.type), svc.videoPid);
    auto& list = db.groups[tv ? kTvGroup : kRadioGroup];
    auto& added = db.groups[kAllServicesGroup];
    const int memberLimit = std::min(limits.serviceCapacity, kMemberSlots);
    if (list.count >= memberLimit || added.count >= memberLimit)
        return false;
    const auto owner =
        static_cast<int>(GetBits(At(db.transponders, values.transponder).flags, TpFlags::satelliteIndex));
    EditRecord record(*this, TranslateLater("EditStep", "Add Program"));
    record.Touch(At(db.services, n)).TouchCounts();
    for (const auto* group : {&list, &added})
        record.Touch(group->count).Touch(group->members[group->count]);
    if (owner < db.SatellitesInUse())
        record.Touch(At(db.satellites, owner).flags);

    At(db.services, n) = svc;
    db.settings.serviceCount = static_cast<std::uint16_t>(n + 1);
    list.members[list.count++] = static_cast<std::uint16_t>(n);
    added.members[added.count++] = static_cast<std::uint16_t>(n);

    // Only a satellite in use is marked; a transponder may name one that is gone.
    if (owner < db.SatellitesInUse())
        SetBits(At(db.satellites, owner).flags, SatFlags::active, 1);
    return true;
}

AddToGroupResult CVelmor2Doc::AddToGroup(int g, int v)
{
    if (g < 0 || g >= db.GroupsInUse())
        return AddToGroupResult::NoSuchGroupOrService;
    if (v < 0 || v >= db.ServicesInUse())
        return AddToGroupResult::NoSuchGroupOrService;
    auto& group = At(db.groups, g);
    const int members = group.MembersInUse();
    if (members >= std::min(limits.serviceCapacity, kMemberSlots))
        return AddToGroupResult::GroupFull;
    const auto end = group.members.begin() + members;
    if (std::find(group.members.begin(), end, v) != end)
        return AddToGroupResult::AlreadyMember;
    EditRecord record(*this, TranslateLater("EditStep", "Add to Favourites"));
    record.Touch(group.count).Touch(At(group.members, members));
    At(group.members, members) = static_cast<std::uint16_t>(v);
    group.count = static_cast<std::uint16_t>(members + 1);
    return AddToGroupResult::Added;
}

bool CVelmor2Doc::AddGroup(std::string_view name)
{
    const int n = db.settings.groupCount;
    if (n >= std::min(limits.groupCapacity, kGroupSlots))
        return false;
    auto& group = At(db.groups, n);
    EditRecord record(*this, TranslateLater("EditStep", "Add Group"));
    record.Touch(group).TouchCounts();
    group = FavouriteGroup{};
    StoreName(group.name, FieldName(name, kGroupNameSize));
    db.settings.groupCount = static_cast<std::uint8_t>(n + 1);
    return true;
}

void CVelmor2Doc::DeleteGroup(int g)
{
    const int n = db.GroupsInUse();
    if (g < 0 || g >= n)
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Delete Group"));
    record.TouchEntries(db.groups, g, n).TouchCounts();
    std::copy(db.groups.begin() + g + 1, db.groups.begin() + n, db.groups.begin() + g);
    At(db.groups, n - 1) = FavouriteGroup{};
    db.settings.groupCount = static_cast<std::uint8_t>(n - 1);
    ClampCurrent(db.settings.currentGroup, n - 1);
}

bool CVelmor2Doc::RenameGroup(int g, std::string_view name)
{
    const int n = db.GroupsInUse();
    if (g < 0 || g >= n)
        return false;
    // Compared as it would be stored, so two groups can never end up with the same name.
    const std::string stored = FieldName(name, kGroupNameSize);
    for (int i = 0; i < n; ++i)
    {
        if (i != g && NameBytes(At(db.groups, i).name) == stored)
            return false;
    }
    EditRecord record(*this, TranslateLater("EditStep", "Rename Group"));
    record.Touch(At(db.groups, g).name);
    StoreName(At(db.groups, g).name, stored);
    return true;
}

void CVelmor2Doc::MoveInGroup(int group, int fromRow, int toRow)
{
    if (group < 0 || group >= db.GroupsInUse())
        return;
    auto& members = At(db.groups, group).members;
    const int count = At(db.groups, group).MembersInUse();
    if (toRow == -1)
        toRow = count;
    if (fromRow < 0 || fromRow >= count || toRow < 0 || toRow > count)
        return;
    EditRecord record(*this, TranslateLater("EditStep", "Move in Favourites"));
    record.TouchMembers(group);
    // In front of the member dropped on: dropping just behind itself changes nothing.
    const auto from = members.begin() + fromRow;
    const auto to = members.begin() + toRow;
    if (toRow > fromRow)
        std::rotate(from, from + 1, to);
    else
        std::rotate(to, from, from + 1);
}

} // namespace velmor2
