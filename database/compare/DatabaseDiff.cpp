/*
 * Compares two databases record by record and renders the differences as text. DiffDatabases first
 * matches the records of both sides; everything after that relies on this match, because the same
 * record may have different indices in A and B. Matched pairs are compared field by field,
 * unmatched records become added or removed entries, and common members of ordered lists are
 * searched for moves. Keys and ServiceLabels supply the readable names and hold references to the
 * views and the match, so those must outlive them. DiffLines and SummaryLine then format the
 * finished result without going back to the databases.
 */
#include "database/compare/DatabaseDiff.h"

#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <cstdlib>

namespace velmor2
{
namespace
{

using Int = std::int64_t;

// Audio PIDs a model's service records carry: one in the 44-byte records, up to ten in the others.
int CarriedAudioPids(std::uint32_t modelId)
{
    const ModelInfo* model = FindModel(modelId);
    // An unknown model counts as carrying every slot, so the minimum taken in DiffDatabases is
    // then decided by the other model.
    if (model == nullptr)
        return kAudioPidSlots;
    return model->serviceFormat == ServiceFormat::Rec44 ? 1 : std::clamp(model->limits.audioPidCount, 1, 10);
}

template <std::size_t N> std::string Text(const std::array<std::uint8_t, N>& name)
{
    return NameToUtf8(NameBytes(name));
}

// The readable keys of one side's records.
class Keys
{
  public:
    explicit Keys(const DatabaseView& view) : v_(view) {}

    // Under the Position rule the key is the orbital position read from the name, so two
    // differently named satellites at one position get the same key. A name without a position
    // reads as position 0.
    [[nodiscard]] std::string Satellite(int s, MatchRule rule = MatchRule::Name) const
    {
        if (rule == MatchRule::Position)
            return PositionText(OrbitalPosition(NameBytes(v_.Satellite(s).name)).value_or(0));
        return Text(v_.Satellite(s).name);
    }

    [[nodiscard]] std::string Transponder(int t) const { return TransponderKey(v_, t); }

    // The key shows what the match was based on: the Name rule gives "Sat: News", NameAndServiceId
    // gives "Sat: News SID 7", and any other rule gives the transponder key with the service ID.
    [[nodiscard]] std::string Service(int v, MatchRule rule = MatchRule::ServiceId) const
    {
        const ServiceEntry& svc = v_.Service(v);
        if (rule == MatchRule::Name || rule == MatchRule::NameAndServiceId)
            return Satellite(v_.SatelliteOfService(v)) + ": " + Text(svc.name) +
                   (rule == MatchRule::NameAndServiceId ? " SID " + std::to_string(svc.serviceId)
                                                        : std::string());
        return ServiceKey(v_, v);
    }

    // Groups matched by position are numbered from 1, starting at the first favourite: if that is
    // group 2, group 3 reads "favourite group 2" whatever its name.
    [[nodiscard]] std::string Group(int g, MatchRule rule = MatchRule::Name) const
    {
        if (rule == MatchRule::Position)
            return "favourite group " + std::to_string(g - v_.FirstFavourite() + 1);
        return Text(v_.Group(g).name);
    }

  private:
    const DatabaseView& v_;
};

// The key of a matched pair reads the same from either side.
std::string PairKey(std::string a, std::string b)
{
    // Taking the smaller string makes the choice independent of argument order, so swapping the
    // databases keeps the label even when the two keys differ.
    return std::min(std::move(a), std::move(b));
}

// Appends an entry only for a field whose two values differ, so an empty vector means an unchanged
// record; DiffTable and DiffGroup rely on that. It writes into the caller's vector, which must
// outlive it.
class FieldList
{
  public:
    explicit FieldList(std::vector<FieldChange>& out) : out_(out) {}

    // The two text members stay empty, which makes FieldsText print the numbers themselves.
    void Number(const char* name, Int a, Int b)
    {
        if (a != b)
            out_.push_back({name, a, b, {}, {}});
    }
    template <std::size_t N>
    void Name(const std::array<std::uint8_t, N>& a, const std::array<std::uint8_t, N>& b)
    {
        // The comparison uses the stored bytes, not the decoded text, so names that differ in
        // bytes but decode alike still count as changed.
        if (NameBytes(a) != NameBytes(b))
            out_.push_back({"name", Text(a), Text(b), {}, {}});
    }
    // Only the given bit group is compared, so a difference elsewhere in the same flag word does
    // not show up under this name.
    void Bits(const char* name, std::uint32_t a, std::uint32_t b, BitGroup bits)
    {
        Number(name, GetBits(a, bits), GetBits(b, bits));
    }

  private:
    std::vector<FieldChange>& out_;
};

// How a service reads as a member of a list: the key it was matched by (its own when it has no
// match) and its name on the side it is listed. A service is listed in many groups, so each is
// worked out once.
class ServiceLabels
{
  public:
    // The caches take their sizes from m_, so m_ must stay declared before keyA_ and keyB_:
    // members are initialised in declaration order.
    ServiceLabels(const DatabaseView& a, const DatabaseView& b, const Keys& keysA, const Keys& keysB,
                  const TableMatch& services)
        : a_(a), b_(b), keysA_(keysA), keysB_(keysB), m_(services), keyA_(m_.aToB.size()),
          keyB_(m_.bToA.size())
    {
    }

    // Computes the key on first use and returns a reference into the cache, which stays valid as
    // long as this object because the vectors are not resized. The call is const yet writes to the
    // cache, so threads must not share an object without a lock.
    [[nodiscard]] const std::string& KeyOfA(int v) const
    {
        std::string& key = keyA_[static_cast<std::size_t>(v)];
        if (key.empty())
        {
            const int other = m_.aToB[static_cast<std::size_t>(v)];
            const MatchRule rule = m_.rule[static_cast<std::size_t>(v)];
            key =
                other < 0 ? keysA_.Service(v) : PairKey(keysA_.Service(v, rule), keysB_.Service(other, rule));
        }
        return key;
    }

    [[nodiscard]] const std::string& KeyOfB(int v) const
    {
        // A matched service takes its key from the A side. Match rules are indexed by A's
        // services, and this way both sides show one and the same text.
        const int other = m_.bToA[static_cast<std::size_t>(v)];
        if (other >= 0)
            return KeyOfA(other);
        std::string& key = keyB_[static_cast<std::size_t>(v)];
        if (key.empty())
            key = keysB_.Service(v);
        return key;
    }

    // An entry naming service `a` of A, or `b` of B when `a` is -1.
    [[nodiscard]] DiffEntry Entry(int a, int b) const
    {
        DiffEntry e;
        e.a = a;
        e.b = b;
        // When both indices are given, as MovedInLists does, key and name come from A's side.
        if (a >= 0)
        {
            e.key = KeyOfA(a);
            e.name = Text(a_.Service(a).name);
        }
        else
        {
            e.key = KeyOfB(b);
            e.name = Text(b_.Service(b).name);
        }
        return e;
    }

  private:
    const DatabaseView& a_;
    const DatabaseView& b_;
    const Keys& keysA_;
    const Keys& keysB_;
    const TableMatch& m_;
    mutable std::vector<std::string> keyA_; // empty until worked out; a key is never empty
    mutable std::vector<std::string> keyB_;
};

// Bundles what the comparison functions need as references to locals of DiffDatabases, so it must
// not outlive that call. It is filled there by position, so a change in member order must be made
// in both places.
struct Sides
{
    const DatabaseView& a;
    const DatabaseView& b;
    const Keys& keysA;
    const Keys& keysB;
    const DatabaseMatch& match;
    const ServiceLabels& services;
    int audioPids; // carried by both models
};

std::vector<FieldChange> SatelliteFields(const SatelliteEntry& a, const SatelliteEntry& b)
{
    std::vector<FieldChange> out;
    FieldList f(out);
    f.Name(a.name, b.name);
    f.Bits("selected", a.flags, b.flags, SatFlags::selected);
    f.Bits("lnbType", a.lnbFlags, b.lnbFlags, LnbFlags::lnbType);
    f.Bits("diseqcPort", a.lnbFlags, b.lnbFlags, LnbFlags::diseqcPort);
    f.Bits("tone22k", a.lnbFlags, b.lnbFlags, LnbFlags::tone22k);
    f.Bits("lnb12V", a.lnbFlags, b.lnbFlags, LnbFlags::lnb12V);
    f.Bits("motor", a.lnbFlags, b.lnbFlags, LnbFlags::motor);
    f.Number("lnbFreqHigh", a.lnbFreqHigh, b.lnbFreqHigh);
    f.Number("lnbFreqLow", a.lnbFreqLow, b.lnbFreqLow);
    return out;
}

// The satellite index is not among the compared fields, so a different index by itself adds no
// entry here.
std::vector<FieldChange> TransponderFields(const TransponderEntry& a, const TransponderEntry& b)
{
    std::vector<FieldChange> out;
    FieldList f(out);
    f.Number("frequency", a.frequency, b.frequency);
    f.Number("symbolRate", a.symbolRate, b.symbolRate);
    f.Bits("polarisation", a.flags, b.flags, TpFlags::polarisation);
    return out;
}

std::vector<FieldChange> ServiceFields(const Sides& s, int va, int vb)
{
    const ServiceEntry& a = s.a.Service(va);
    const ServiceEntry& b = s.b.Service(vb);
    std::vector<FieldChange> out;
    FieldList f(out);
    f.Name(a.name, b.name);
    f.Number("pmtPid", a.pmtPid, b.pmtPid);
    f.Number("videoPid", a.videoPid, b.videoPid);
    f.Number("pcrPid", a.pcrPid, b.pcrPid);
    f.Number("teletextPid", a.teletextPid, b.teletextPid);
    // Only the slots that both models carry are compared. If one model stores 1 audio PID and the
    // other 10, one slot counts and the other nine cause no change.
    const auto audio = [&s](const ServiceEntry& v)
    { return std::vector<Int>(v.audioPids.begin(), v.audioPids.begin() + s.audioPids); };
    if (audio(a) != audio(b))
        out.push_back({"audioPids", audio(a), audio(b), {}, {}});
    f.Bits("scramble", a.flags, b.flags, SvcFlags::scramble);
    f.Bits("locked", a.flags, b.flags, SvcFlags::locked);
    f.Bits("serviceType", a.flags, b.flags, SvcFlags::serviceType);
    f.Bits("ageLimit", a.flags, b.flags, SvcFlags::ageLimit);
    f.Number("serviceId", a.serviceId, b.serviceId);
    const int ta = s.a.TransponderOfService(va);
    const int tb = s.b.TransponderOfService(vb);
    // Raw indices cannot be compared across databases, so A's index is first translated through
    // the match. If transponder 5 of A is matched to 7 of B, a service pointing to 5 in A and 7 in
    // B is unchanged. An unmatched transponder translates to a negative value, which differs from
    // any real index. The entry keeps both indices and both keys, and the text output shows the
    // keys.
    if (s.match.transponders.aToB[static_cast<std::size_t>(ta)] != tb)
        out.push_back(
            {"transponderIndex", Int{ta}, Int{tb}, s.keysA.Transponder(ta), s.keysB.Transponder(tb)});
    return out;
}

// Added, removed and changed records of one table.
template <typename Fields>
TableDiff DiffTable(const TableMatch& m, Fields fields, const auto& keyA, const auto& keyB, const auto& nameA,
                    const auto& nameB)
{
    TableDiff out;
    for (std::size_t a = 0; a < m.aToB.size(); ++a)
    {
        const int ia = static_cast<int>(a);
        const int b = m.aToB[a];
        if (b < 0)
        {
            // A removed entry has -1 as its B index, and an added one further down has -1 as its A
            // index. No rule applies without a partner, so the key functions receive None.
            out.removed.push_back({ia, -1, keyA(ia, MatchRule::None), nameA(ia), {}});
            continue;
        }
        std::vector<FieldChange> changes = fields(ia, b);
        // Pairs without a differing field are dropped. The rule is looked up by A's index and
        // applied to both keys, so PairKey compares like with like.
        if (!changes.empty())
            out.changed.push_back(
                {ia, b, PairKey(keyA(ia, m.rule[a]), keyB(b, m.rule[a])), nameA(ia), std::move(changes)});
    }
    for (std::size_t b = 0; b < m.bToA.size(); ++b)
    {
        if (m.bToA[b] < 0)
            out.added.push_back({-1,
                                 static_cast<int>(b),
                                 keyB(static_cast<int>(b), MatchRule::None),
                                 nameB(static_cast<int>(b)),
                                 {}});
    }
    return out;
}

// The splitmix64 step, which spreads the input bits over the whole result. It depends on nothing
// but its argument, so equal pairs get equal tie values in every run.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The services both lists hold that lie outside the kept longest common subsequence (see the
// header): a longest chain of increasing places in both lists, found with a Fenwick tree of the
// best chain ending at or below each place of B, in O(n log n).
std::vector<MovedEntry> MovedInLists(const Sides& s, const std::vector<int>& listA,
                                     const std::vector<int>& listB)
{
    struct Common
    {
        // `from` and `to` are places in the two lists, counted from 1; `a` and `b` are service
        // indices in the two databases.
        int from, to, a, b;
    };
    // Place 0 means that the service is not in B's list, which is why stored places start at 1. If
    // a service were listed twice, its last place would count.
    std::vector<int> placeInB(static_cast<std::size_t>(s.b.Services()), 0);
    for (std::size_t i = 0; i < listB.size(); ++i)
        placeInB[static_cast<std::size_t>(listB[i])] = static_cast<int>(i) + 1;
    std::vector<Common> common;
    // Walking A's list in order leaves `common` sorted by `from`, so a chain that keeps its order
    // in both lists only needs increasing `to` values.
    for (std::size_t i = 0; i < listA.size(); ++i)
    {
        const int b = s.match.services.aToB[static_cast<std::size_t>(listA[i])];
        if (b >= 0 && placeInB[static_cast<std::size_t>(b)] > 0)
            common.push_back({static_cast<int>(i) + 1, placeInB[static_cast<std::size_t>(b)], listA[i], b});
    }
    // Most lists keep their order: nothing moved.
    if (std::is_sorted(common.begin(), common.end(),
                       [](const Common& x, const Common& y) { return x.to < y.to; }))
        return {};

    struct Chain
    {
        int length = 0;
        Int distance = 0;
        std::uint64_t tie = 0; // sums 32-bit values of the pairs, so it never wraps
        int last = -1;
    };
    // The longest chain wins, so the fewest services are reported as moved. Among equal lengths
    // the smaller total shift wins: for lists a b c and c b a every chain has length 1, b shifts
    // by 0, and so b stays while a and c move. The tie value settles what is still equal.
    const auto better = [](const Chain& x, const Chain& y)
    {
        if (x.length != y.length)
            return x.length > y.length;
        if (x.distance != y.distance)
            return x.distance < y.distance;
        return x.tie > y.tie;
    };
    const std::size_t n = listB.size();
    std::vector<Chain> tree(n + 1);
    std::vector<int> previous(common.size(), -1);
    for (std::size_t e = 0; e < common.size(); ++e)
    {
        const Common& c = common[e];
        Chain best;
        // Starting at c.to - 1 admits only chains that end at a strictly smaller place in B. Each
        // step clears the lowest set bit: for c.to = 7 the loop reads cells 6 and 4, which
        // together cover places 1 to 6.
        for (auto i = static_cast<std::size_t>(c.to) - 1; i > 0; i -= i & (~i + 1))
            if (better(tree[i], best))
                best = tree[i];
        previous[e] = best.last;
        // Ordering the two indices gives the same hash when A and B are swapped, so ties are
        // resolved alike in either direction.
        const auto low = static_cast<std::uint64_t>(std::min(c.a, c.b));
        const auto high = static_cast<std::uint64_t>(std::max(c.a, c.b));
        const Chain chain{best.length + 1, best.distance + std::abs(c.from - c.to),
                          best.tie + (Mix(low << 32 | high) >> 32), static_cast<int>(e)};
        // Each step adds the lowest set bit and so reaches every cell that covers this place:
        // place 5 in a list of 8 updates cells 5, 6 and 8.
        for (auto i = static_cast<std::size_t>(c.to); i <= n; i += i & (~i + 1))
            if (better(chain, tree[i]))
                tree[i] = chain;
    }
    Chain best;
    for (auto i = n; i > 0; i -= i & (~i + 1))
        if (better(tree[i], best))
            best = tree[i];
    std::vector<bool> kept(common.size(), false);
    // Each pair remembers its predecessor, so walking back from the last one marks the whole
    // chain; -1 marks its start.
    for (int e = best.last; e >= 0; e = previous[static_cast<std::size_t>(e)])
        kept[static_cast<std::size_t>(e)] = true;

    std::vector<MovedEntry> moved;
    // Whatever is common but not kept has moved. For lists x y z and z x y, the chain x y has
    // length 2 and is kept, so only z is reported, from place 3 to place 1.
    for (std::size_t e = 0; e < common.size(); ++e)
    {
        if (kept[e])
            continue;
        const Common& c = common[e];
        DiffEntry service = s.services.Entry(c.a, c.b);
        moved.push_back({c.a, c.b, std::move(service.key), std::move(service.name), c.from, c.to});
    }
    return moved;
}

// Compares the name, the membership and the member order of one matched group pair. Members are
// compared through the service match, because indices are not comparable between the databases.
GroupDiff DiffGroup(const Sides& s, int ga, int gb)
{
    GroupDiff out;
    out.a = ga;
    out.b = gb;
    const MatchRule rule = s.match.groups.rule[static_cast<std::size_t>(ga)];
    out.key = PairKey(s.keysA.Group(ga, rule), s.keysB.Group(gb, rule));
    out.name = Text(s.a.Group(ga).name);
    FieldList(out.fields).Name(s.a.Group(ga).name, s.b.Group(gb).name);

    const std::vector<int> membersA = s.a.Members(ga);
    const std::vector<int> membersB = s.b.Members(gb);
    // A flag for each service answers "is it in the list?" in one step, instead of searching the
    // other list for every member.
    std::vector<bool> inA(static_cast<std::size_t>(s.a.Services()), false);
    std::vector<bool> inB(static_cast<std::size_t>(s.b.Services()), false);
    for (int v : membersA)
        inA[static_cast<std::size_t>(v)] = true;
    for (int v : membersB)
        inB[static_cast<std::size_t>(v)] = true;
    for (int v : membersA)
    {
        const int b = s.match.services.aToB[static_cast<std::size_t>(v)];
        // This covers two cases: the service has no match in B at all, or its match exists but is
        // not in B's group.
        if (b < 0 || !inB[static_cast<std::size_t>(b)])
            out.removedMembers.push_back(s.services.Entry(v, -1));
    }
    for (int v : membersB)
    {
        const int a = s.match.services.bToA[static_cast<std::size_t>(v)];
        if (a < 0 || !inA[static_cast<std::size_t>(a)])
            out.addedMembers.push_back(s.services.Entry(-1, v));
    }
    // Only members found in both groups are considered, so a member is not reported as both moved
    // and added or removed. A shift caused by a removal is no move: r x y against x y reports r as
    // removed and nothing as moved.
    out.movedMembers = MovedInLists(s, membersA, membersB);
    return out;
}

void DiffGroups(const Sides& s, DatabaseDiff& out)
{
    const TableMatch& m = s.match.groups;
    // Groups before the first favourite are not visited here; DiffDatabases compares the order of
    // the TV and radio groups itself.
    for (int g = s.a.FirstFavourite(); g < s.a.Groups(); ++g)
    {
        const int b = m.aToB[static_cast<std::size_t>(g)];
        if (b < 0)
        {
            out.groupsRemoved.push_back({g, -1, s.keysA.Group(g), Text(s.a.Group(g).name), {}});
            continue;
        }
        GroupDiff group = DiffGroup(s, g, b);
        if (!group.fields.empty() || !group.addedMembers.empty() || !group.removedMembers.empty() ||
            !group.movedMembers.empty())
            out.groupsChanged.push_back(std::move(group));
    }
    for (int g = s.b.FirstFavourite(); g < s.b.Groups(); ++g)
    {
        if (m.bToA[static_cast<std::size_t>(g)] < 0)
            out.groupsAdded.push_back({-1, g, s.keysB.Group(g), Text(s.b.Group(g).name), {}});
    }
}

} // namespace

// The two moved lists need their own test, because a change of order alone leaves the services
// table without entries.
bool DatabaseDiff::Empty() const
{
    return satellites.Empty() && transponders.Empty() && services.Empty() && movedTv.empty() &&
           movedRadio.empty() && groupsAdded.empty() && groupsRemoved.empty() && groupsChanged.empty();
}

// The order of the locals matters: the match needs both views, the keys need the views, and the
// labels need all of these. Since they hold references to one another, they must all live until
// the last comparison is done.
DatabaseDiff DiffDatabases(const CVelmor2Doc& docA, const CVelmor2Doc& docB)
{
    const DatabaseView a(docA.db);
    const DatabaseView b(docB.db);
    const DatabaseMatch match = MatchDatabases(a, b);
    const Keys keysA(a);
    const Keys keysB(b);
    const ServiceLabels labels(a, b, keysA, keysB, match.services);
    const int audioPids = std::min(CarriedAudioPids(docA.modelId), CarriedAudioPids(docB.modelId));
    const Sides s{a, b, keysA, keysB, match, labels, audioPids};
    // Transponders have no name of their own; with an empty name, EntryLabel prints the key alone.
    const auto none = [](int) { return std::string(); };

    DatabaseDiff out;
    out.satellites = DiffTable(
        match.satellites, [&](int x, int y) { return SatelliteFields(a.Satellite(x), b.Satellite(y)); },
        [&](int x, MatchRule r) { return keysA.Satellite(x, r); },
        [&](int y, MatchRule r) { return keysB.Satellite(y, r); },
        [&](int x) { return Text(a.Satellite(x).name); }, [&](int y) { return Text(b.Satellite(y).name); });
    out.transponders = DiffTable(
        match.transponders,
        [&](int x, int y) { return TransponderFields(a.Transponder(x), b.Transponder(y)); },
        [&](int x, MatchRule) { return keysA.Transponder(x); },
        [&](int y, MatchRule) { return keysB.Transponder(y); }, none, none);
    out.services = DiffTable(
        match.services, [&](int x, int y) { return ServiceFields(s, x, y); },
        [&](int x, MatchRule r) { return keysA.Service(x, r == MatchRule::None ? MatchRule::ServiceId : r); },
        [&](int y, MatchRule r) { return keysB.Service(y, r == MatchRule::None ? MatchRule::ServiceId : r); },
        [&](int x) { return Text(a.Service(x).name); }, [&](int y) { return Text(b.Service(y).name); });
    // These lists report moves only. A service that just one of the two lists holds is skipped by
    // MovedInLists.
    out.movedTv = MovedInLists(s, a.Members(kTvGroup), b.Members(kTvGroup));
    out.movedRadio = MovedInLists(s, a.Members(kRadioGroup), b.Members(kRadioGroup));
    DiffGroups(s, out);
    return out;
}

std::string ValueText(const DiffValue& value)
{
    if (const auto* number = std::get_if<Int>(&value))
        return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return "\"" + *text + "\"";
    std::string out;
    // The remaining case is a list, printed with commas as in "101,102"; an empty list gives empty
    // text. If DiffValue gains another alternative it needs its own branch above, because std::get
    // throws on a mismatch.
    for (Int n : std::get<std::vector<Int>>(value))
        out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
}

// Joins the changes as "frequency 11720 -> 11727; symbolRate 27500 -> 22000". A side with its own
// text shows that instead of its value, so a transponder change reads as keys, not as indices.
std::string FieldsText(const std::vector<FieldChange>& fields)
{
    std::string out;
    for (const FieldChange& f : fields)
    {
        if (!out.empty())
            out += "; ";
        out += f.name + " " + (f.aText.empty() ? ValueText(f.a) : f.aText) + " -> " +
               (f.bText.empty() ? ValueText(f.b) : f.bText);
    }
    return out;
}

// A negative satellite index means that there is none, and a placeholder then takes the place of
// its name, so the key still has its frequency and polarisation.
std::string TransponderKey(const DatabaseView& view, int t)
{
    const int s = view.SatelliteOfTransponder(t);
    const TransponderEntry& tp = view.Transponder(t);
    return (s < 0 ? std::string("(no satellite)") : Text(view.Satellite(s).name)) + " " +
           std::to_string(tp.frequency) + " " + PolarisationText(tp);
}

std::string ServiceKey(const DatabaseView& view, int v)
{
    const int t = view.TransponderOfService(v);
    return (t < 0 ? std::string("(no transponder)") : TransponderKey(view, t)) + " SID " +
           std::to_string(view.Service(v).serviceId);
}

// Leaves out the brackets when they would repeat the name, as for a satellite whose key is its
// name.
std::string EntryLabel(const std::string& name, const std::string& key)
{
    return name.empty() || name == key ? key : name + " [" + key + "]";
}

std::string EntryLabel(const DiffEntry& entry)
{
    return EntryLabel(entry.name, entry.key);
}

std::string EntryLabel(const MovedEntry& entry)
{
    return EntryLabel(entry.name, entry.key);
}

std::string MoveText(const MovedEntry& entry)
{
    const int places = std::abs(entry.from - entry.to);
    // A smaller place number is nearer the top of the list, so 5 to 2 reads as "5 -> 2 (3 places
    // up)". Each direction has a whole phrase of its own, which lets a translation arrange the
    // words.
    return FillIn(entry.to < entry.from ? Translate("DatabaseDiff", "%1 -> %2 (%3 up)")
                                        : Translate("DatabaseDiff", "%1 -> %2 (%3 down)"),
                  {std::to_string(entry.from), std::to_string(entry.to),
                   TranslateCount("DatabaseDiff", "%n place", "%n places", places)});
}

std::vector<std::string> DiffLines(const DatabaseDiff& diff)
{
    std::vector<std::string> out;
    // A heading is written only when entries follow it, so equal databases produce no lines at
    // all.
    const auto table = [&out](const char* heading, const TableDiff& t)
    {
        if (t.Empty())
            return;
        out.emplace_back(heading);
        for (const DiffEntry& e : t.added)
            out.push_back("  added    " + EntryLabel(e));
        for (const DiffEntry& e : t.removed)
            out.push_back("  removed  " + EntryLabel(e));
        for (const DiffEntry& e : t.changed)
            out.push_back("  changed  " + EntryLabel(e) + ": " + FieldsText(e.fields));
    };
    const auto moves = [&out](const char* heading, const std::vector<MovedEntry>& moved)
    {
        if (moved.empty())
            return;
        out.emplace_back(heading);
        for (const MovedEntry& m : moved)
            out.push_back("  moved    " + EntryLabel(m) + ": " + MoveText(m));
    };
    table("Satellites", diff.satellites);
    table("Transponders", diff.transponders);
    table("Services", diff.services);
    moves("TV order", diff.movedTv);
    moves("Radio order", diff.movedRadio);
    // Returning here keeps the heading for favourite groups out of the result when no group
    // differs.
    if (diff.groupsAdded.empty() && diff.groupsRemoved.empty() && diff.groupsChanged.empty())
        return out;
    out.emplace_back("Favourite groups");
    for (const DiffEntry& e : diff.groupsAdded)
        out.push_back("  added    " + EntryLabel(e));
    for (const DiffEntry& e : diff.groupsRemoved)
        out.push_back("  removed  " + EntryLabel(e));
    for (const GroupDiff& g : diff.groupsChanged)
    {
        // Every change within a group gets its own line that repeats the group's label, so each
        // line can be understood alone.
        const std::string group = "  changed  " + EntryLabel(g) + ": ";
        if (!g.fields.empty())
            out.push_back(group + FieldsText(g.fields));
        for (const DiffEntry& e : g.addedMembers)
            out.push_back(group + "added member " + EntryLabel(e));
        for (const DiffEntry& e : g.removedMembers)
            out.push_back(group + "removed member " + EntryLabel(e));
        for (const MovedEntry& m : g.movedMembers)
            out.push_back(group + "moved member " + EntryLabel(m) + ": " + MoveText(m));
    }
    return out;
}

std::string SummaryLine(const DatabaseDiff& diff)
{
    // In the user's language (English without a translation hook, as velmor2-cli prints it).
    const auto counts =
        [](const std::string& what, std::size_t added, std::size_t removed, std::size_t changed)
    {
        //: %1 what was compared (satellites, transponders, services, groups), then three counts
        return FillIn(Translate("DatabaseDiff", "%1 %2 added, %3 removed, %4 changed"),
                      {what, std::to_string(added), std::to_string(removed), std::to_string(changed)});
    };
    const auto table = [&counts](const std::string& what, const TableDiff& t)
    { return counts(what, t.added.size(), t.removed.size(), t.changed.size()); };
    // Moves are counted for the TV and radio lists only. A group whose members were added, removed
    // or moved counts as one changed group, however many members are involved.
    return FillIn(Translate("DatabaseDiff", "Summary: %1; %2; %3; moved %4 TV, %5 radio; %6"),
                  {table(Translate("DatabaseDiff", "satellites"), diff.satellites),
                   table(Translate("DatabaseDiff", "transponders"), diff.transponders),
                   table(Translate("DatabaseDiff", "services"), diff.services),
                   std::to_string(diff.movedTv.size()), std::to_string(diff.movedRadio.size()),
                   counts(Translate("DatabaseDiff", "groups"), diff.groupsAdded.size(),
                          diff.groupsRemoved.size(), diff.groupsChanged.size())});
}

} // namespace velmor2
