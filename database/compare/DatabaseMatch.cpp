/*
 * Pairs the records of two databases table by table, each table leaning on the pairs found before
 * it: satellites, then transponders under matched satellites, then services under matched
 * transponders or satellites; favourite groups stand on their own. Both sides are turned into keys
 * written in B's indices, so that equal keys alone make a pair, and TableMatch records it.
 * DatabaseView supplies the counts and turns a reference past the entries in use into -1, which
 * the key builders skip.
 */
#include "database/compare/DatabaseMatch.h"

#include "database/model/NameCodec.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace velmor2
{
namespace
{

// The caller must pass an i inside s. The two-byte sign is tried first, so that both bytes count
// as one sign.
bool IsDegree(std::string_view s, std::size_t i, std::size_t& length)
{
    const auto b = static_cast<std::uint8_t>(s[i]);
    if (b == kDegreeLead && i + 1 < s.size() && static_cast<std::uint8_t>(s[i + 1]) == kDegreeTrail)
        return length = 2, true;
    if (b == kReceiverDegree || b == 0xB0)
        return length = 1, true;
    return false;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Pairs the records of A and B that are still unmatched and have equal keys, in table order.
// A record without a key (nullopt) takes no part.
template <typename Key>
void PairByKey(TableMatch& m, const std::vector<std::optional<Key>>& keysA,
               const std::vector<std::optional<Key>>& keysB, MatchRule how)
{
    struct Candidates
    {
        std::vector<int> b;
        std::size_t next = 0;
    };
    std::unordered_map<Key, Candidates> byKey;
    for (std::size_t b = 0; b < keysB.size(); ++b)
    {
        // Records paired by an earlier rule stay out, so that a later rule can't overwrite their
        // pairs.
        if (keysB[b] && m.bToA[b] < 0)
            byKey[*keysB[b]].b.push_back(static_cast<int>(b));
    }
    for (std::size_t a = 0; a < keysA.size(); ++a)
    {
        if (!keysA[a] || m.aToB[a] >= 0)
            continue;
        const auto it = byKey.find(*keysA[a]);
        // Moving next on gives a record of B away once. With a key held by 2 and 5 in A and by 1,
        // 4 and 6 in B, the pairs are 2-1 and 5-4, and 6 stays free.
        if (it != byKey.end() && it->second.next < it->second.b.size())
            m.Pair(static_cast<int>(a), it->second.b[it->second.next++], how);
    }
}

TableMatch MatchSatellites(const DatabaseView& a, const DatabaseView& b)
{
    TableMatch m(a.Satellites(), b.Satellites());
    const auto names = [](const DatabaseView& side)
    {
        std::vector<std::optional<std::string>> out(static_cast<std::size_t>(side.Satellites()));
        for (int s = 0; s < side.Satellites(); ++s)
            out[static_cast<std::size_t>(s)] = NormalisedName(NameBytes(side.Satellite(s).name));
        return out;
    };
    PairByKey(m, names(a), names(b), MatchRule::Name);

    // A position pairs only the one unmatched satellite on each side that stands there.
    std::unordered_map<int, std::pair<std::vector<int>, std::vector<int>>> atPosition;
    for (int s = 0; s < a.Satellites(); ++s)
    {
        if (m.aToB[static_cast<std::size_t>(s)] < 0)
            if (const auto p = OrbitalPosition(NameBytes(a.Satellite(s).name)))
                atPosition[*p].first.push_back(s);
    }
    for (int s = 0; s < b.Satellites(); ++s)
    {
        if (m.bToA[static_cast<std::size_t>(s)] < 0)
            if (const auto p = OrbitalPosition(NameBytes(b.Satellite(s).name)))
                atPosition[*p].second.push_back(s);
    }
    // A satellite stands in one list at most, so the order of the hash map can't change the pairs.
    // Two at 19.2°E in A against one in B pair nothing.
    for (const auto& [position, sides] : atPosition)
    {
        if (sides.first.size() == 1 && sides.second.size() == 1)
            m.Pair(sides.first.front(), sides.second.front(), MatchRule::Position);
    }
    return m;
}

TableMatch MatchTransponders(const DatabaseView& a, const DatabaseView& b, const TableMatch& satellites)
{
    // Per satellite (B's index) and shown polarisation.
    const auto keys = [&satellites](const DatabaseView& side, bool isA)
    {
        // Buckets start at -1, so a transponder skipped below takes no part in PairByFrequency.
        std::vector<FrequencyKey> out(static_cast<std::size_t>(side.Transponders()));
        for (int t = 0; t < side.Transponders(); ++t)
        {
            const int s = side.SatelliteOfTransponder(t);
            if (s < 0)
                continue;
            // A's satellite index becomes B's, so that a bucket means the same satellite on both
            // sides; raw indices would pair transponders of unrelated satellites.
            const int satelliteB = isA ? satellites.aToB[static_cast<std::size_t>(s)] : s;
            if (satelliteB < 0 || (!isA && satellites.bToA[static_cast<std::size_t>(s)] < 0))
                continue;
            out[static_cast<std::size_t>(t)] = {
                FrequencyBucket(satelliteB, ShownVertical(side.Transponder(t))),
                side.Transponder(t).frequency};
        }
        return out;
    };
    return PairByFrequency(keys(a, true), keys(b, false));
}

TableMatch MatchServices(const DatabaseView& a, const DatabaseView& b, const DatabaseMatch& found)
{
    TableMatch m(a.Services(), b.Services());
    using IdKeys = std::vector<std::optional<std::int64_t>>;
    IdKeys idA(static_cast<std::size_t>(a.Services())), idB(static_cast<std::size_t>(b.Services()));
    for (int v = 0; v < a.Services(); ++v)
    {
        const int t = a.TransponderOfService(v);
        // The factor 65536 leaves room for a 16-bit service ID below the transponder index: B's
        // transponder 3 with ID 28 gives 3 * 65536 + 28 = 196636.
        if (t >= 0 && found.transponders.aToB[static_cast<std::size_t>(t)] >= 0)
            idA[static_cast<std::size_t>(v)] =
                std::int64_t{found.transponders.aToB[static_cast<std::size_t>(t)]} * 65536 +
                a.Service(v).serviceId;
    }
    for (int v = 0; v < b.Services(); ++v)
    {
        const int t = b.TransponderOfService(v);
        if (t >= 0)
            idB[static_cast<std::size_t>(v)] = std::int64_t{t} * 65536 + b.Service(v).serviceId;
    }
    PairByKey(m, idA, idB, MatchRule::ServiceId);

    // The fallbacks look only at services still unmatched, on a matched satellite (B's index).
    using NameKeys = std::vector<std::optional<std::string>>;
    const auto nameKeys = [](const DatabaseView& side, const std::vector<int>& matched,
                             const std::vector<int>& satelliteToB, bool withId)
    {
        NameKeys out(static_cast<std::size_t>(side.Services()));
        for (int v = 0; v < side.Services(); ++v)
        {
            const int s = side.SatelliteOfService(v);
            if (matched[static_cast<std::size_t>(v)] >= 0 || s < 0)
                continue;
            // An empty map says that the indices are B's already. A's own map is empty only if A
            // has no satellite in use, and then s was -1 and the service skipped above.
            const int satelliteB = satelliteToB.empty() ? s : satelliteToB[static_cast<std::size_t>(s)];
            if (satelliteB < 0)
                continue;
            // The zero bytes keep the parts apart: without them satellite 1 with ID 23 and
            // satellite 12 with ID 3 would both begin with 123. The name comes last, so its bytes
            // can't pass for another part.
            std::string key = std::to_string(satelliteB);
            key += '\0';
            if (withId)
                key += std::to_string(side.Service(v).serviceId);
            key += '\0';
            key += NormalisedName(NameBytes(side.Service(v).name));
            out[static_cast<std::size_t>(v)] = std::move(key);
        }
        return out;
    };
    // The stricter key goes first, or a namesake earlier in the table could take the partner that
    // has the right ID. The keys are built anew for the second pass, which must see what the first
    // one matched.
    for (const bool withId : {true, false})
        PairByKey(m, nameKeys(a, m.aToB, found.satellites.aToB, withId), nameKeys(b, m.bToA, {}, withId),
                  withId ? MatchRule::NameAndServiceId : MatchRule::Name);
    return m;
}

TableMatch MatchGroups(const DatabaseView& a, const DatabaseView& b)
{
    TableMatch m(a.Groups(), b.Groups());
    const auto keys = [](const DatabaseView& side)
    {
        std::vector<std::optional<std::string>> out(static_cast<std::size_t>(side.Groups()));
        for (int g = side.FirstFavourite(); g < side.Groups(); ++g)
            out[static_cast<std::size_t>(g)] = NormalisedName(NameBytes(side.Group(g).name));
        return out;
    };
    PairByKey(m, keys(a), keys(b), MatchRule::Name);
    for (int g = a.FirstFavourite(); g < a.Groups(); ++g)
    {
        // The place is counted from each side's own first favourite: with A starting at 3 and B at
        // 4, A's group 5 is the third and meets B's group 6.
        const int other = b.FirstFavourite() + (g - a.FirstFavourite());
        if (m.aToB[static_cast<std::size_t>(g)] < 0 && other < b.Groups() &&
            m.bToA[static_cast<std::size_t>(other)] < 0)
            m.Pair(g, other, MatchRule::Position);
    }
    return m;
}

} // namespace

TableMatch::TableMatch(int countA, int countB)
    : aToB(static_cast<std::size_t>(countA), -1), bToA(static_cast<std::size_t>(countB), -1),
      rule(static_cast<std::size_t>(countA), MatchRule::None)
{
}

// Writes both directions together, so that they stay each other's inverse. Both indices must be in
// range and unmatched: pairing a record again would leave its old partner pointing at it.
void TableMatch::Pair(int a, int b, MatchRule how)
{
    aToB[static_cast<std::size_t>(a)] = b;
    bToA[static_cast<std::size_t>(b)] = a;
    rule[static_cast<std::size_t>(a)] = how;
}

int TableMatch::Matched() const
{
    return static_cast<int>(std::count_if(aToB.begin(), aToB.end(), [](int b) { return b >= 0; }));
}

std::int64_t FrequencyBucket(int satellite, bool vertical)
{
    // Satellite 4 gives 8 for vertical and 9 for horizontal. The satellite must not be negative,
    // as a negative bucket means no bucket.
    return std::int64_t{satellite} * 2 + (vertical ? 0 : 1);
}

bool ShownVertical(const TransponderEntry& t)
{
    return GetBits(t.flags, TpFlags::polarisation) == 0;
}

TableMatch PairByFrequency(std::span<const FrequencyKey> a, std::span<const FrequencyKey> b)
{
    TableMatch m(static_cast<int>(a.size()), static_cast<int>(b.size()));
    struct Slot
    {
        std::vector<int> a, b;
        std::size_t aNext = 0, bNext = 0;
    };
    // Per bucket: the records of both sides by frequency.
    std::unordered_map<std::int64_t, std::map<int, Slot>> buckets;
    // The inner map is ordered by frequency; the lower-first rule below rests on that.
    for (std::size_t t = 0; t < a.size(); ++t)
    {
        if (a[t].bucket >= 0)
            buckets[a[t].bucket][a[t].frequency].a.push_back(static_cast<int>(t));
    }
    for (std::size_t t = 0; t < b.size(); ++t)
    {
        if (b[t].bucket >= 0)
            buckets[b[t].bucket][b[t].frequency].b.push_back(static_cast<int>(t));
    }
    const auto pairUp = [&m](Slot& withA, Slot& withB)
    {
        while (withA.aNext < withA.a.size() && withB.bNext < withB.b.size())
            m.Pair(withA.a[withA.aNext++], withB.b[withB.bNext++], MatchRule::Frequency);
    };
    for (auto& [key, byFrequency] : buckets)
    {
        // The whole bucket is paired at equal frequencies before any distance is tried, or a near
        // neighbour could take a record whose exact partner exists.
        for (auto& [frequency, slot] : byFrequency)
            pairUp(slot, slot);
        // What is left at one frequency is all on one side; it pairs with the other side's
        // leftovers d MHz higher, the nearest distance first and the lower frequencies first.
        for (int d = 1; d <= kFrequencyTolerance; ++d)
        {
            for (auto& [frequency, slot] : byFrequency)
            {
                const auto upper = byFrequency.find(frequency + d);
                if (upper == byFrequency.end())
                    continue;
                // Either side may hold the lower frequency, hence two calls. With 11494 and 11500
                // in A and 11495 and 11497 in B, d = 1 pairs 11494 with 11495, and d = 3 pairs
                // 11500 with 11497 through the second call.
                pairUp(slot, upper->second);
                pairUp(upper->second, slot);
            }
        }
    }
    return m;
}

// Keeps a pointer and counts taken once: the database must outlive the view, and a change in the
// entries in use needs a new view.
DatabaseView::DatabaseView(const ChannelDatabase& db)
    : db_(&db), satellites_(db.SatellitesInUse()), transponders_(db.TranspondersInUse()),
      services_(db.ServicesInUse()), groups_(db.GroupsInUse()), firstFavourite_(FirstFavouriteGroup(db))
{
}

int DatabaseView::SatelliteOfTransponder(int t) const
{
    // t itself is checked too, so SatelliteOfService can pass on the -1 it may get from
    // TransponderOfService.
    if (t < 0 || t >= transponders_)
        return -1;
    const auto s = static_cast<int>(GetBits(Transponder(t).flags, TpFlags::satelliteIndex));
    return s < satellites_ ? s : -1;
}

int DatabaseView::TransponderOfService(int v) const
{
    if (v < 0 || v >= services_)
        return -1;
    const auto t = static_cast<int>(GetBits(Service(v).flags, SvcFlags::transponderIndex));
    return t < transponders_ ? t : -1;
}

int DatabaseView::SatelliteOfService(int v) const
{
    return SatelliteOfTransponder(TransponderOfService(v));
}

std::vector<int> DatabaseView::Members(int group) const
{
    std::vector<int> out;
    if (group < 0 || group >= groups_)
        return out;
    const FavouriteGroup& g = Group(group);
    const int count = g.MembersInUse();
    std::vector<bool> seen(static_cast<std::size_t>(services_), false);
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const int v = g.members[static_cast<std::size_t>(i)];
        // Places close up over what is left out: with 10 services in use, members 5, 900, 5, 2
        // give 5, 2.
        if (v < services_ && !seen[static_cast<std::size_t>(v)])
        {
            seen[static_cast<std::size_t>(v)] = true;
            out.push_back(v);
        }
    }
    return out;
}

DatabaseMatch MatchDatabases(const DatabaseView& a, const DatabaseView& b)
{
    // The order matters: MatchServices gets m half filled and reads its satellites and
    // transponders.
    DatabaseMatch m;
    m.satellites = MatchSatellites(a, b);
    m.transponders = MatchTransponders(a, b, m.satellites);
    m.services = MatchServices(a, b, m);
    m.groups = MatchGroups(a, b);
    return m;
}

std::string NormalisedName(std::string_view nameBytes)
{
    std::string out;
    out.reserve(nameBytes.size());
    for (std::size_t i = 0; i < nameBytes.size(); ++i)
    {
        std::size_t degree = 0;
        if (IsDegree(nameBytes, i, degree))
        {
            // The loop's own step passes the last byte of the sign, so a two-byte sign moves i by
            // one here.
            i += degree - 1;
            continue;
        }
        const auto b = static_cast<std::uint8_t>(nameBytes[i]);
        if (b == ' ' || b == '\t' || b == 0xA0)
            continue;
        out += static_cast<char>(LowerLatin1(b));
    }
    return out;
}

std::optional<int> OrbitalPosition(std::string_view s)
{
    std::optional<int> found;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        // Starts only at the head of a number; without the look back, 19.2 would be read again as
        // 9.2 and as 2. A later position in the name replaces an earlier one.
        if (!IsDigit(s[i]) || (i > 0 && (IsDigit(s[i - 1]) || s[i - 1] == '.' || s[i - 1] == ',')))
            continue;
        std::size_t j = i;
        int whole = 0;
        // The bound ends a long run of digits before whole can overflow; the value reached is
        // above 180 and is refused below.
        while (j < s.size() && IsDigit(s[j]) && whole <= 1800)
            whole = whole * 10 + (s[j++] - '0');
        int hundredths = 0;
        if (j + 1 < s.size() && (s[j] == '.' || s[j] == ',') && IsDigit(s[j + 1]))
        {
            ++j;
            // Two decimals count: .2 gives 20 and .25 gives 25; from the third digit on scale is 0
            // and adds nothing.
            for (int scale = 10; j < s.size() && IsDigit(s[j]); ++j, scale /= 10)
                hundredths += (s[j] - '0') * scale;
        }
        while (j < s.size() && s[j] == ' ')
            ++j;
        std::size_t degree = 0;
        if (j < s.size() && IsDegree(s, j, degree))
            j += degree;
        while (j < s.size() && s[j] == ' ')
            ++j;
        if (j >= s.size() || whole > 180)
            continue;
        const char side = static_cast<char>(s[j] | 0x20);
        // A letter after the E or W means that it begins a word, as in "5 Extra".
        if ((side != 'e' && side != 'w') || (j + 1 < s.size() && IsAsciiLetter(s[j + 1])))
            continue;
        // Rounds to the nearest tenth: 19.25 E gives 190 + (25 + 5) / 10 = 193, and 0.8 W gives
        // -8.
        const int tenths = whole * 10 + (hundredths + 5) / 10;
        found = side == 'e' ? tenths : -tenths;
    }
    return found;
}

std::string PositionText(int tenths)
{
    // The sign is taken off first, since -8 / 10 is 0 and would lose it.
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10) + "\xC2\xB0" +
           (tenths < 0 ? "W" : "E");
}

} // namespace velmor2
