/*
 * Builds databases for the compare tests and turns a diff into lines of text that can be compared.
 * A short spec becomes a full document through BuildDoc, and RandomDatabase fills such a spec with
 * random content. RandomRescan copies a document, edits it and finally shuffles its transponder
 * and service tables, so that a pair of related databases results. CanonicalLines flattens a
 * DatabaseDiff into sorted lines and can swap its two sides, which lets a diff from A to B be set
 * against one from B to A. The random functions draw from the generator the caller passes in and
 * advance it.
 */
#include "tests/compare/CompareFixture.h"

#include "database/model/ImageHeader.h"
#include "database/model/NameCodec.h"
#include "tests/edit/EditFixture.h"
#include "tools/demo/DemoDatabase.h"

#include <algorithm>
#include <numeric>

namespace velmor2::test
{
namespace
{

// N is deduced from the field, so the same helper writes satellite, service and group names
// whatever the size of their arrays.
template <std::size_t N> void SetName(std::array<std::uint8_t, N>& field, const std::string& utf8)
{
    StoreName(field, Utf8ToName(utf8).value());
}

// Both bounds can be drawn, and lo must not exceed hi. Callers that pass a count minus 1 therefore
// have to make sure the table is not empty.
int Pick(std::mt19937& rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool Chance(std::mt19937& rng, double p)
{
    return std::bernoulli_distribution(p)(rng);
}

std::string Position(int tenths, int style)
{
    const std::string number =
        std::to_string(tenths / 10) + (style == 1 ? "," : ".") + std::to_string(tenths % 10);
    switch (style)
    {
    case 0:
        return number + "\u00B0E";
    case 1:
        return number + " E";
    default:
        return number + "E";
    }
}

// Puts the records of a table in the order `order` gives (new place -> old index); `renumber`
// then gets, per old index, the new one, to renumber what refers to the records.
template <typename Table, typename Renumber>
void Permute(Table& table, const std::vector<int>& order, Renumber renumber)
{
    // The copy is needed because the table is overwritten in place, and later steps would
    // otherwise read records already replaced. Records past the size of `order` stay where they
    // are.
    const auto old = table;
    std::vector<int> newIndex(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
    {
        table[k] = old[static_cast<std::size_t>(order[k])];
        // Inverts the order. With order {2, 0, 1} the new table holds old records 2, 0, 1, and
        // newIndex becomes {1, 2, 0}: old record 0 is now at place 1.
        newIndex[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    }
    renumber(newIndex);
}

// Gives each index from 0 to n - 1 exactly once, so it serves both as an order for Permute and as
// a source of distinct group members. For n = 0 it is empty.
std::vector<int> Shuffled(int n, std::mt19937& rng)
{
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    return order;
}

// The callers draw from these three arrays with fixed bounds, 0 to 6 for prefixes and service
// names and 0 to 4 for group names. A change in length has to be followed there.
const char* const kSatellitePrefixes[] = {"Astra",    "Hotbird", "Eutelsat", "Thor",
                                          "Hispasat", "Turksat", "Amos"};
const char* const kServiceNames[] = {"News", "Sport", "Radio", "Music", "Kids", "Movies", "Info"};
const char* const kGroupNames[] = {"Fav", "Sport", "News", "Kids", "Late"};

} // namespace

std::unique_ptr<CVelmor2Doc> Demo()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    BuildDemoDatabase(*doc);
    return doc;
}

std::unique_ptr<CVelmor2Doc> DemoRescan()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    BuildRescanDatabase(*doc);
    return doc;
}

// Records are written in the order of the spec, so a position in the spec is the index in the
// document. Transponders refer to satellites, services to transponders and group members to
// services by these positions, and nothing here checks that they are in range.
std::unique_ptr<CVelmor2Doc> BuildDoc(const DbSpec& spec)
{
    auto doc = MakeDoc(0x00300005);
    doc->SelectModel(doc->modelId);
    // The header is made for the model of the document, whose entry supplies the image length.
    // FindModel must know that model, as its result is dereferenced directly.
    const ImageHeader header = MakeImageHeader(doc->modelId, FindModel(doc->modelId)->imageLength);
    std::copy(header.begin(), header.end(), doc->imageHeader.begin());
    SetCounts(*doc, static_cast<int>(spec.satellites.size()), static_cast<int>(spec.transponders.size()),
              static_cast<int>(spec.services.size()), static_cast<int>(spec.groups.size()));
    ChannelDatabase& db = doc->db;
    for (std::size_t s = 0; s < spec.satellites.size(); ++s)
        SetName(db.satellites[s].name, spec.satellites[s]);
    for (std::size_t t = 0; t < spec.transponders.size(); ++t)
    {
        const TpSpec& d = spec.transponders[t];
        TransponderEntry& tp = db.transponders[t];
        // Satellite and polarisation share the packed flags word, so each is set through its own
        // bit field while frequency and symbol rate are plain members.
        SetBits(tp.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(d.satellite));
        SetBits(tp.flags, TpFlags::polarisation, static_cast<std::uint32_t>(d.polarisation));
        tp.frequency = static_cast<std::uint16_t>(d.frequency);
        tp.symbolRate = static_cast<std::uint16_t>(d.symbolRate);
    }
    for (std::size_t v = 0; v < spec.services.size(); ++v)
    {
        const ServiceSpec& d = spec.services[v];
        ServiceEntry& svc = db.services[v];
        SetBits(svc.flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(d.transponder));
        SetBits(svc.flags, SvcFlags::serviceType, static_cast<std::uint32_t>(d.type));
        SetName(svc.name, d.name);
        svc.serviceId = static_cast<std::uint16_t>(d.serviceId);
    }
    for (std::size_t g = 0; g < spec.groups.size(); ++g)
    {
        FavouriteGroup& group = db.groups[g];
        SetName(group.name, spec.groups[g].first);
        // The count says how many entries of the members array are in use, so it has to match the
        // list copied below it.
        group.count = static_cast<std::uint16_t>(spec.groups[g].second.size());
        std::copy(spec.groups[g].second.begin(), spec.groups[g].second.end(), group.members.begin());
    }
    return doc;
}

// Compares decoded names and returns the lowest matching index when several services share a name,
// or -1 when none has it.
int ServiceNamed(const CVelmor2Doc& doc, const std::string& utf8)
{
    for (int v = 0; v < doc.db.settings.serviceCount; ++v)
    {
        if (NameToUtf8(NameBytes(doc.db.services[static_cast<std::size_t>(v)].name)) == utf8)
            return v;
    }
    return -1;
}

std::vector<std::string> MemberTexts(const CVelmor2Doc& doc, int group)
{
    std::vector<std::string> out;
    // A member index at or beyond the service count becomes "?" instead of being skipped, so the
    // result keeps the length and places of the group.
    for (int v : Members(doc, group))
        out.push_back(v < doc.db.settings.serviceCount
                          ? NameToUtf8(NameBytes(doc.db.services[static_cast<std::size_t>(v)].name))
                          : "?");
    return out;
}

std::unique_ptr<CVelmor2Doc> RandomDatabase(std::mt19937& rng)
{
    DbSpec spec;
    const int satellites = Pick(rng, 1, 6);
    // The values 0 to 1799 are tenths of a degree, 0.0 to 179.9 east. Taking the first few of a
    // shuffle gives every satellite a different position.
    std::vector<int> positions(1800);
    std::iota(positions.begin(), positions.end(), 0);
    std::shuffle(positions.begin(), positions.end(), rng);
    for (int s = 0; s < satellites; ++s)
        spec.satellites.push_back(std::string(kSatellitePrefixes[s]) + " " +
                                  Position(positions[static_cast<std::size_t>(s)], 0));
    for (int s = 0; s < satellites; ++s)
    {
        // A satellite gets up to five transponders and may get none. Frequencies come from only 61
        // values, so neighbours that lie close together, or coincide, turn up often.
        for (int k = Pick(rng, 0, 5); k > 0; --k)
            spec.transponders.push_back(
                {s, Pick(rng, 10700, 10760), Pick(rng, 0, 1), Chance(rng, 0.5) ? 27500 : 22000});
    }
    const int transponders = static_cast<int>(spec.transponders.size());
    // Without transponders there can be no services, as each needs one to refer to and Pick(rng,
    // 0, -1) has no valid range.
    for (int v = transponders == 0 ? 0 : Pick(rng, 0, 40); v > 0; --v)
    {
        // Seven shared names and twelve service ids for up to 40 services make duplicates likely,
        // so matching by name or id alone can be ambiguous.
        std::string name = Chance(rng, 0.5) ? kServiceNames[Pick(rng, 0, 6)] : "Service " + std::to_string(v);
        spec.services.push_back({Pick(rng, 0, transponders - 1), name, Pick(rng, 1, 12), Pick(rng, 1, 2)});
    }
    std::vector<int> tv, radio, all;
    // Each service goes into exactly one of the two lists, by its type, and in shuffled order. The
    // All group instead lists every service in index order.
    for (int v : Shuffled(static_cast<int>(spec.services.size()), rng))
        (spec.services[static_cast<std::size_t>(v)].type == 1 ? tv : radio).push_back(v);
    all.resize(spec.services.size());
    std::iota(all.begin(), all.end(), 0);
    spec.groups = {{"TV", tv}, {"Radio", radio}, {"All", all}};
    for (int g = Pick(rng, 0, 4); g > 0; --g)
    {
        std::vector<int> members = Shuffled(static_cast<int>(spec.services.size()), rng);
        // Cutting a shuffled list short leaves distinct members in random order, possibly none at
        // all.
        members.resize(static_cast<std::size_t>(Pick(rng, 0, static_cast<int>(members.size()))));
        spec.groups.push_back({kGroupNames[Pick(rng, 0, 4)], members});
    }
    return BuildDoc(spec);
}

std::unique_ptr<CVelmor2Doc> RandomRescan(const CVelmor2Doc& from, std::mt19937& rng)
{
    auto doc = MakeDoc(from.modelId);
    CopyDoc(from, *doc);
    ChannelDatabase& db = doc->db;
    // A reference into the document, not a copy: the loops below test these counts again after
    // services, transponders and groups have been added or deleted.
    SystemSettings& st = db.settings;
    for (int s = 0; s < st.satelliteCount; ++s)
    {
        if (!Chance(rng, 0.3))
            continue;
        auto& name = db.satellites[static_cast<std::size_t>(s)].name;
        // The position is read from the old name and written into the new one, with 0 if the name
        // has none. Satellite 1 at 13.0 east may become "Amos-1 13,0 E": another prefix and
        // spelling, the same place. The index in the name keeps renamed satellites apart.
        const auto position = OrbitalPosition(NameBytes(name)).value_or(0);
        SetName(name, std::string(kSatellitePrefixes[Pick(rng, 0, 6)]) + "-" + std::to_string(s) + " " +
                          Position(position, Pick(rng, 0, 2)));
    }
    for (int t = 0; t < st.transponderCount; ++t)
    {
        TransponderEntry& tp = db.transponders[static_cast<std::size_t>(t)];
        // The drift may be 0, so a transponder chosen here does not always differ. The symbol rate
        // below does change for a database from RandomDatabase, which uses only 27500 and 22000.
        if (Chance(rng, 0.3))
            tp.frequency = static_cast<std::uint16_t>(tp.frequency + Pick(rng, -5, 5));
        if (Chance(rng, 0.1))
            tp.symbolRate = 30000;
    }
    for (int v = 0; v < st.serviceCount; ++v)
    {
        ServiceEntry& svc = db.services[static_cast<std::size_t>(v)];
        if (Chance(rng, 0.15))
            SetName(svc.name, NameToUtf8(NameBytes(svc.name)) + " HD");
        if (Chance(rng, 0.1))
            svc.serviceId = static_cast<std::uint16_t>(Pick(rng, 1, 12));
        // Relies on a database with services also having a transponder, which RandomDatabase
        // ensures.
        if (Chance(rng, 0.1))
            SetBits(svc.flags, SvcFlags::transponderIndex,
                    static_cast<std::uint32_t>(Pick(rng, 0, st.transponderCount - 1)));
        if (Chance(rng, 0.1))
            svc.videoPid = static_cast<std::uint16_t>(Pick(rng, 100, 200));
    }
    // The service count is checked before every round, since an earlier deletion may have emptied
    // the table and left Pick without a valid range.
    for (int k = Pick(rng, 0, 3); k > 0 && st.serviceCount > 0; --k)
        doc->DeleteService(Pick(rng, 0, st.serviceCount - 1));
    if (st.transponderCount > 0 && Chance(rng, 0.3))
        doc->DeleteTransponder(Pick(rng, 0, st.transponderCount - 1));
    for (int k = Pick(rng, 0, 3); k > 0 && st.transponderCount > 0; --k)
    {
        NewService added;
        added.transponder = Pick(rng, 0, st.transponderCount - 1);
        added.name = kServiceNames[Pick(rng, 0, 6)];
        added.type = Pick(rng, 1, 2);
        added.serviceId = static_cast<std::uint32_t>(Pick(rng, 1, 12));
        doc->AddService(added);
    }
    for (int list : {kTvGroup, kRadioGroup})
    {
        const int count = db.groups[static_cast<std::size_t>(list)].count;
        // The target may be count itself, one past the last member, while the source must be an
        // existing member.
        for (int k = Pick(rng, 0, 3); k > 0 && count > 0; --k)
            doc->MoveInGroup(list, Pick(rng, 0, count - 1), Pick(rng, 0, count));
    }
    // Runs from the last group down, so deleting one does not disturb the indices still to be
    // visited, and stops before the TV, Radio and All groups. A group is deleted with probability
    // 0.2 and renamed with 0.8 * 0.2 = 0.16; otherwise, if it has members, it may lose its first
    // one.
    for (int g = st.groupCount - 1; g > kAllServicesGroup; --g)
    {
        if (Chance(rng, 0.2))
            doc->DeleteGroup(g);
        else if (Chance(rng, 0.2))
            SetName(db.groups[static_cast<std::size_t>(g)].name, "Renamed" + std::to_string(g));
        else if (Chance(rng, 0.3) && db.groups[static_cast<std::size_t>(g)].count > 0)
            doc->RemoveFromGroup(g, db.groups[static_cast<std::size_t>(g)].members[0], false);
    }
    if (Chance(rng, 0.4) && doc->AddGroup(kGroupNames[Pick(rng, 0, 4)]))
    {
        // The new group is addressed as the last one, which is why its index is the count minus 1
        // after AddGroup has succeeded.
        for (int k = Pick(rng, 0, 5); k > 0 && st.serviceCount > 0; --k)
            doc->AddToGroup(st.groupCount - 1, Pick(rng, 0, st.serviceCount - 1));
    }
    // Shuffling comes after all the edits, so an index no longer tells which record of the other
    // database it belongs to. Every service is pointed at the new place of its transponder.
    Permute(db.transponders, Shuffled(st.transponderCount, rng),
            [&](const std::vector<int>& newIndex)
            {
                for (int v = 0; v < st.serviceCount; ++v)
                {
                    auto& flags = db.services[static_cast<std::size_t>(v)].flags;
                    // The old index is read from the flags before SetBits replaces it.
                    SetBits(flags, SvcFlags::transponderIndex,
                            static_cast<std::uint32_t>(newIndex[GetBits(flags, SvcFlags::transponderIndex)]));
                }
            });
    Permute(db.services, Shuffled(st.serviceCount, rng),
            [&](const std::vector<int>& newIndex)
            {
                // All groups are renumbered, TV, Radio and All included, so each list keeps the
                // same services in the same order and only the numbers change.
                for (int g = 0; g < st.groupCount; ++g)
                {
                    auto& group = db.groups[static_cast<std::size_t>(g)];
                    for (int m = 0; m < group.count; ++m)
                        group.members[static_cast<std::size_t>(m)] =
                            static_cast<std::uint16_t>(newIndex[group.members[static_cast<std::size_t>(m)]]);
                }
            });
    return doc;
}

namespace
{

std::string Value(const DiffValue& v)
{
    return ValueText(v);
}

// Writes each change as name=a>b; or, when mirrored, as name=b>a; so that a change seen from
// either side gives the same text.
std::string Fields(const std::vector<FieldChange>& fields, bool mirrored)
{
    std::string out;
    for (const FieldChange& f : fields)
        out += f.name + "=" + Value(mirrored ? f.b : f.a) + ">" + Value(mirrored ? f.a : f.b) + ";";
    return out;
}

// Holds the direction in which a diff is written. Sides(10, 7) gives "10|7", or "7|10" when
// mirrored, and the words added and removed trade places, because what one direction adds the
// other removes.
struct Sided
{
    bool mirrored;
    [[nodiscard]] std::string Sides(int a, int b) const
    {
        return std::to_string(mirrored ? b : a) + "|" + std::to_string(mirrored ? a : b);
    }
    [[nodiscard]] const char* Added() const { return mirrored ? "removed" : "added"; }
    [[nodiscard]] const char* Removed() const { return mirrored ? "added" : "removed"; }
};

// The kind is printed as given, so callers pass s.Added() or s.Removed() to have it follow the
// direction.
void Entries(std::vector<std::string>& out, const std::string& part, const Sided& s,
             const std::vector<DiffEntry>& entries, const char* kind)
{
    for (const DiffEntry& e : entries)
        out.push_back(part + " " + kind + "|" + s.Sides(e.a, e.b) + "|" + e.key + "|" + e.name);
}

void Table(std::vector<std::string>& out, const std::string& part, const Sided& s, const TableDiff& t)
{
    Entries(out, part, s, t.added, s.Added());
    Entries(out, part, s, t.removed, s.Removed());
    for (const DiffEntry& e : t.changed)
        out.push_back(part + " changed|" + s.Sides(e.a, e.b) + "|" + e.key + "|" +
                      Fields(e.fields, s.mirrored));
}

void Moves(std::vector<std::string>& out, const std::string& part, const Sided& s,
           const std::vector<MovedEntry>& moved)
{
    // A mirrored move runs backwards, so from and to are swapped along with the indices.
    for (const MovedEntry& m : moved)
        out.push_back(part + " moved|" + s.Sides(m.a, m.b) + "|" + m.key + "|" +
                      std::to_string(s.mirrored ? m.to : m.from) + ">" +
                      std::to_string(s.mirrored ? m.from : m.to));
}

} // namespace

std::vector<std::string> CanonicalLines(const DatabaseDiff& diff, bool mirrored)
{
    const Sided s{mirrored};
    std::vector<std::string> out;
    Table(out, "satellite", s, diff.satellites);
    Table(out, "transponder", s, diff.transponders);
    Table(out, "service", s, diff.services);
    Moves(out, "tv", s, diff.movedTv);
    Moves(out, "radio", s, diff.movedRadio);
    Entries(out, "group", s, diff.groupsAdded, s.Added());
    Entries(out, "group", s, diff.groupsRemoved, s.Removed());
    for (const GroupDiff& g : diff.groupsChanged)
    {
        // The prefix carries the group's indices and key into each of its lines, so members stay
        // tied to their group after sorting.
        const std::string group = "group " + s.Sides(g.a, g.b) + " " + g.key;
        // Written for every changed group, with nothing after the bar when only its members
        // differ.
        out.push_back(group + " changed|" + Fields(g.fields, mirrored));
        Entries(out, group + " member", s, g.addedMembers, s.Added());
        Entries(out, group + " member", s, g.removedMembers, s.Removed());
        Moves(out, group + " member", s, g.movedMembers);
    }
    // Sorting removes the order in which the diff listed its entries, so two results can be
    // compared as plain vectors. Equal lines are kept, so a repeated entry still counts.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace velmor2::test
