/*
 * Finds the services of one database that repeat each other, picks the one to keep in each group,
 * and gives the result as a report, as a list of merges or as text. FindDuplicates works in two
 * rounds: it first joins services by satellite, polarisation, service ID and near frequency, then
 * treats each such group, or a service left alone, as one unit and joins units by satellite and
 * name. Places answers where a service would stand after taking over others, and Best ranks the
 * candidates by that. DuplicateMerges and DuplicateLines read only the finished report.
 */
#include "database/compare/Duplicates.h"

#include "database/compare/DatabaseDiff.h"
#include "database/compare/DatabaseMatch.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>

namespace velmor2
{
namespace
{

class UnionFind
{
  public:
    explicit UnionFind(int size) : parent_(static_cast<std::size_t>(size))
    {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int Find(int x)
    {
        // A root is its own parent. On the way up each visited entry is hung on its grandparent,
        // which shortens the path for later calls.
        while (parent_[static_cast<std::size_t>(x)] != x)
            x = parent_[static_cast<std::size_t>(x)] =
                parent_[static_cast<std::size_t>(parent_[static_cast<std::size_t>(x)])];
        return x;
    }
    // The lower index stays the root, so that a group's root is its first member.
    void Join(int a, int b)
    {
        a = Find(a);
        b = Find(b);
        // After Join(5, 2) and Join(5, 1) the root of 5 is 1: Find gives 2 for 5, and 2 is then
        // hung under 1.
        if (a != b)
            parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }

  private:
    std::vector<int> parent_;
};

// Places count from 0 here, so 0 is a real place and can't stand for a missing one.
constexpr int kNoPlace = -1;

// The first place of every service in every group, and what a set of services will hold once
// merged into one of them.
class Places
{
  public:
    explicit Places(const DatabaseView& view) : view_(view), place_(static_cast<std::size_t>(view.Groups()))
    {
        for (int g = 0; g < view.Groups(); ++g)
        {
            auto& at = place_[static_cast<std::size_t>(g)];
            at.assign(static_cast<std::size_t>(view.Services()), kNoPlace);
            // Members has dropped repeats and services not in use, so p is the place in the
            // cleaned list and the index into at stays in range.
            const std::vector<int> members = view.Members(g);
            for (std::size_t p = 0; p < members.size(); ++p)
                at[static_cast<std::size_t>(members[p])] = static_cast<int>(p);
        }
    }

    // Group g's place of the service `kept` once `merged` (kept among them) are merged into it:
    // its own place, else the first place of the others (MergeServices gives it that one).
    [[nodiscard]] int Place(int g, int kept, const std::vector<int>& merged) const
    {
        const auto& at = place_[static_cast<std::size_t>(g)];
        // The service's own place wins even over an earlier one among the others: kept at 7 with
        // another at 2 stays at 7. If kept is absent and others stand at 9 and 4, it gets 4.
        if (at[static_cast<std::size_t>(kept)] != kNoPlace)
            return at[static_cast<std::size_t>(kept)];
        int best = kNoPlace;
        for (const int v : merged)
        {
            const int p = at[static_cast<std::size_t>(v)];
            if (p != kNoPlace && (best == kNoPlace || p < best))
                best = p;
        }
        return best;
    }

    // Ranks the candidates to keep: one in two favourite groups at place 50 beats one in a single
    // group at place 3. The index differs between candidates, so there are no ties.
    struct Standing
    {
        int favourites = 0;
        int earliest = 0; // the earlier of the TV and radio places, or past every place
        int index = 0;
        bool operator<(const Standing& o) const // better first
        {
            if (favourites != o.favourites)
                return favourites > o.favourites;
            if (earliest != o.earliest)
                return earliest < o.earliest;
            return index < o.index;
        }
    };

    [[nodiscard]] Standing StandingOf(int kept, const std::vector<int>& merged) const
    {
        // The start value lies past every place, so a service in neither list ranks behind a
        // listed one with as many favourites.
        Standing s{0, kServiceSlots + 1, kept};
        for (int g = view_.FirstFavourite(); g < view_.Groups(); ++g)
            s.favourites += Place(g, kept, merged) != kNoPlace ? 1 : 0;
        for (const int g : {kTvGroup, kRadioGroup})
        {
            // Place indexes its table without a check, so a group not in use must be kept out
            // here.
            if (g < view_.Groups())
            {
                const int p = Place(g, kept, merged);
                if (p != kNoPlace)
                    s.earliest = std::min(s.earliest, p);
            }
        }
        return s;
    }

    [[nodiscard]] DuplicateMember Member(int kept, const std::vector<int>& merged) const
    {
        const ServiceEntry& svc = view_.Service(kept);
        DuplicateMember m;
        m.service = kept;
        m.name = NameToUtf8(NameBytes(svc.name));
        m.serviceId = svc.serviceId;
        const int t = view_.TransponderOfService(kept);
        // Without a transponder in use, the satellite, frequency and polarisation keep their
        // defaults.
        if (t >= 0)
        {
            const int s = view_.SatelliteOfTransponder(t);
            m.satellite = s >= 0 ? NameToUtf8(NameBytes(view_.Satellite(s).name)) : std::string();
            m.frequency = view_.Transponder(t).frequency;
            m.polarisation = PolarisationText(view_.Transponder(t));
        }
        // Adding 1 makes the place 1-based and turns kNoPlace into 0, which PlacesText shows as a
        // dash.
        const auto listed = [&](int g) { return g < view_.Groups() ? Place(g, kept, merged) + 1 : 0; };
        m.tvPlace = listed(kTvGroup);
        m.radioPlace = listed(kRadioGroup);
        for (int g = view_.FirstFavourite(); g < view_.Groups(); ++g)
        {
            if (Place(g, kept, merged) != kNoPlace)
                m.favourites.push_back(NameToUtf8(NameBytes(view_.Group(g).name)));
        }
        m.label = EntryLabel(m.name, ServiceKey(view_, kept));
        return m;
    }

  private:
    const DatabaseView& view_;
    std::vector<std::vector<int>> place_;
};

// A set of services that is one: its members in table order and the one kept.
struct Unit
{
    std::vector<int> members;
    int kept = -1;
};

// The unit's kept member by the rule, each candidate standing with the services it takes.
template <typename Candidates> int Best(const Places& places, const Candidates& candidates)
{
    int best = -1;
    Places::Standing bestStanding{};
    for (const auto& [kept, merged] : candidates)
    {
        const Places::Standing s = places.StandingOf(kept, *merged);
        // The index decides last, so the order of the candidates doesn't matter. With no
        // candidates the result is -1.
        if (best < 0 || s < bestStanding)
        {
            best = kept;
            bestStanding = s;
        }
    }
    return best;
}

// The groups of a union over services, those of at least two members, by their first member.
std::vector<std::vector<int>> Components(UnionFind& sets, const std::vector<int>& services)
{
    std::map<int, std::vector<int>> byRoot;
    for (const int v : services)
        byRoot[sets.Find(v)].push_back(v);
    std::vector<std::vector<int>> out;
    for (auto& [root, members] : byRoot)
    {
        if (members.size() > 1)
        {
            std::sort(members.begin(), members.end());
            out.push_back(std::move(members));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<int> DuplicateGroup::Removed() const
{
    std::vector<int> out;
    for (const DuplicateMember& m : members)
    {
        if (m.service != keep)
            out.push_back(m.service);
    }
    return out;
}

std::string LikelyName(std::string_view name)
{
    const auto trimmed = [&name]
    {
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
    };
    trimmed();
    // The suffix must go before NormalisedName drops the space that marks it off. "News 24 HD"
    // becomes news24, while a name that merely ends in those letters keeps them. A name of nothing
    // but " HD" comes out empty, and FindDuplicates skips it.
    if (name.size() >= 3 && name[name.size() - 3] == ' ')
    {
        const char a = static_cast<char>(name[name.size() - 2] | 0x20);
        const char b = static_cast<char>(name[name.size() - 1] | 0x20);
        if ((a == 'h' || a == 's') && b == 'd')
        {
            name.remove_suffix(3);
            trimmed();
        }
    }
    return NormalisedName(name);
}

DuplicateReport FindDuplicates(const ChannelDatabase& db)
{
    const DatabaseView view(db);
    const int services = view.Services();
    DuplicateReport report;

    // The same: by bucket (satellite, shown polarisation) and service ID, near frequencies
    // chained; a transponder whose satellite is not in use matches only itself.
    struct OnFrequency
    {
        int frequency;
        int service;
    };
    std::unordered_map<std::int64_t, std::vector<OnFrequency>> byBucket;
    std::unordered_map<std::int64_t, std::vector<OnFrequency>> byRecord;
    // The services whose transponder is in use, in table order; the others never enter the report.
    std::vector<int> placed;
    for (int v = 0; v < services; ++v)
    {
        const int t = view.TransponderOfService(v);
        if (t < 0)
            continue;
        placed.push_back(v);
        const int s = view.SatelliteOfTransponder(t);
        const TransponderEntry& tp = view.Transponder(t);
        const std::int64_t id = view.Service(v).serviceId;
        // Satellite 4, horizontal, is bucket 9, so ID 28 gives 9 * 65536 + 28 = 589852. Keys by
        // transponder lie in the same range of numbers, hence the second map. There the frequency
        // is 0 for all, so services sharing transponder and ID always join.
        if (s >= 0)
            byBucket[FrequencyBucket(s, ShownVertical(tp)) * 65536 + id].push_back({tp.frequency, v});
        else
            byRecord[std::int64_t{t} * 65536 + id].push_back({0, v});
    }
    UnionFind same(services);
    for (auto* buckets : {&byBucket, &byRecord})
    {
        for (auto& [key, list] : *buckets)
        {
            // Sorting lets the loop compare neighbours only. Near frequencies chain: 11494, 11497
            // and 11500 become one group although its ends are 6 MHz apart, while 11504 stays out.
            std::sort(list.begin(), list.end(),
                      [](const OnFrequency& x, const OnFrequency& y)
                      { return std::pair(x.frequency, x.service) < std::pair(y.frequency, y.service); });
            for (std::size_t k = 1; k < list.size(); ++k)
            {
                if (list[k].frequency - list[k - 1].frequency <= kFrequencyTolerance)
                    same.Join(list[k - 1].service, list[k].service);
            }
        }
    }

    const Places places(view);
    // Every placed service is one unit: a same group, or itself.
    std::vector<int> unitOf(static_cast<std::size_t>(services), -1);
    std::vector<Unit> units;
    const auto sameGroups = Components(same, placed);
    std::vector<int> sameIndexOf; // per unit: its same group, or -1
    for (const auto& members : sameGroups)
    {
        std::vector<std::pair<int, const std::vector<int>*>> candidates;
        std::vector<std::vector<int>> selves;
        for (const int v : members)
            selves.push_back({v});
        // A second loop, because the candidates point into selves, and adding to selves could move
        // its elements.
        for (std::size_t k = 0; k < members.size(); ++k)
            candidates.emplace_back(members[k], &selves[k]);
        const int kept = Best(places, candidates);
        DuplicateGroup group;
        for (const int v : members)
        {
            // The row shows the service's own places, as nothing is merged into it yet; the rows
            // of the likely groups count what their unit brings.
            group.members.push_back(places.Member(v, {v}));
            unitOf[static_cast<std::size_t>(v)] = static_cast<int>(units.size());
        }
        group.keep = kept;
        // Taken before the group is added, so the size is the index it will get. sameIndexOf and
        // units grow together and share their indices.
        sameIndexOf.push_back(static_cast<int>(report.same.size()));
        report.same.push_back(std::move(group));
        units.push_back({members, kept});
    }
    for (const int v : placed)
    {
        if (unitOf[static_cast<std::size_t>(v)] < 0)
        {
            unitOf[static_cast<std::size_t>(v)] = static_cast<int>(units.size());
            units.push_back({{v}, v});
            sameIndexOf.push_back(-1);
        }
    }

    // Likely the same: by satellite and name; a bucket that holds two service IDs joins every
    // unit in it.
    std::unordered_map<std::string, std::vector<int>> byName;
    for (const int v : placed)
    {
        std::string name = LikelyName(NameBytes(view.Service(v).name));
        // Otherwise the nameless services of a satellite would count as namesakes.
        if (name.empty())
            continue;
        byName[std::to_string(view.SatelliteOfService(v)) + '\0' + name].push_back(v);
    }
    UnionFind likely(static_cast<int>(units.size()));
    for (const auto& [key, list] : byName)
    {
        // One name under one ID is no sign here: IDs 28 and 28 are passed over, while 28, 28 and
        // 31 join all three. A unit holds a single ID, so two IDs mean at least two units.
        const std::uint16_t id = view.Service(list.front()).serviceId;
        const bool twoIds =
            std::any_of(list.begin(), list.end(), [&](int v) { return view.Service(v).serviceId != id; });
        if (!twoIds)
            continue;
        for (const int v : list)
            likely.Join(unitOf[static_cast<std::size_t>(list.front())], unitOf[static_cast<std::size_t>(v)]);
    }
    std::vector<int> allUnits(units.size());
    std::iota(allUnits.begin(), allUnits.end(), 0);
    for (const auto& memberUnits : Components(likely, allUnits))
    {
        std::vector<std::pair<int, const std::vector<int>*>> candidates;
        // The pointers stay valid because units no longer grows. Each kept service is ranked with
        // the places its unit's merge will bring it.
        for (const int u : memberUnits)
            candidates.emplace_back(units[static_cast<std::size_t>(u)].kept,
                                    &units[static_cast<std::size_t>(u)].members);
        DuplicateGroup group;
        group.keep = Best(places, candidates);
        for (const int u : memberUnits)
        {
            const Unit& unit = units[static_cast<std::size_t>(u)];
            DuplicateMember m = places.Member(unit.kept, unit.members);
            m.sameGroup = sameIndexOf[static_cast<std::size_t>(u)];
            group.members.push_back(std::move(m));
        }
        // Units from same groups were numbered before the single ones, so unit order isn't table
        // order. The sort of the groups below relies on front() being the lowest service.
        std::sort(group.members.begin(), group.members.end(),
                  [](const DuplicateMember& x, const DuplicateMember& y) { return x.service < y.service; });
        report.likely.push_back(std::move(group));
    }
    std::sort(report.likely.begin(), report.likely.end(),
              [](const DuplicateGroup& x, const DuplicateGroup& y)
              { return x.members.front().service < y.members.front().service; });
    return report;
}

std::vector<ServiceMerge> DuplicateMerges(const DuplicateReport& report, bool likely)
{
    std::vector<ServiceMerge> out;
    // These come first because a likely group names only the kept service of each unit. With 5
    // keeping 9 and then 2 keeping 5, the order 9 into 5, 5 into 2 carries 9 along.
    for (const DuplicateGroup& g : report.same)
        out.push_back({g.keep, g.Removed()});
    // The conditional yields a temporary copy, which the loop keeps alive until it ends.
    for (const DuplicateGroup& g : likely ? report.likely : std::vector<DuplicateGroup>{})
        out.push_back({g.keep, g.Removed()});
    return out;
}

std::string Counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string PlacesText(const DuplicateMember& m)
{
    const auto place = [](int p) { return p > 0 ? std::to_string(p) : std::string("-"); };
    std::string favourites;
    for (const std::string& f : m.favourites)
        favourites += (favourites.empty() ? "" : ", ") + f;
    return "TV " + place(m.tvPlace) + ", radio " + place(m.radioPlace) + ", favourites " +
           (favourites.empty() ? std::string("-") : favourites);
}

std::vector<std::string> DuplicateLines(const DuplicateReport& report)
{
    std::vector<std::string> out;
    const auto groups = [&out](const std::vector<DuplicateGroup>& list, const char* heading)
    {
        if (list.empty())
            return;
        out.emplace_back(heading);
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            out.push_back("  group " + std::to_string(i + 1));
            for (const DuplicateMember& m : list[i].members)
            {
                std::string line = (m.service == list[i].keep ? "    keep    " : "    remove  ") +
                                   std::to_string(m.service) + " " + m.label + ": " + PlacesText(m);
                // The number is the one printed under the first heading, where groups also count
                // from 1.
                if (m.sameGroup >= 0)
                    line += " (with same group " + std::to_string(m.sameGroup + 1) + ")";
                out.push_back(std::move(line));
            }
        }
    };
    groups(report.same, "The same service");
    groups(report.likely, "Likely the same service");
    const auto removed = [](const std::vector<DuplicateGroup>& list)
    {
        std::size_t n = 0;
        // Groups have at least two members, so the subtraction can't wrap below zero.
        for (const DuplicateGroup& g : list)
            n += g.members.size() - 1;
        return n;
    };
    if (report.Empty())
        out.emplace_back("No duplicates");
    // The two counts don't overlap: with 9 merged into 5 and 5 into 2, each part reports 1 to
    // remove.
    out.push_back("Summary: " + Counted(report.same.size(), "group", "groups") + " of the same service (" +
                  std::to_string(removed(report.same)) + " to remove), " +
                  Counted(report.likely.size(), "group", "groups") + " likely the same (" +
                  std::to_string(removed(report.likely)) + " to remove with --likely)");
    return out;
}

} // namespace velmor2
