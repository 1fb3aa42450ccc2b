/*
 * Builds documents record by record, copies and compares them, and makes random databases and
 * operation arguments for the edit tests. The Put functions overwrite one whole record and leave
 * the table counts alone, so a record counts as in use only once SetCounts covers its index.
 * RandomDoc is built on both and draws from the caller's generator; ChooseArgs then draws
 * arguments through an ArgChooser, sized by the counts the document has at that moment. Difference
 * and InvariantViolation return an empty string when all is well and otherwise the first finding,
 * so a test compares them with "" and gets the reason printed.
 */
#include "tests/edit/EditFixture.h"

#include "database/model/NameCodec.h"

#include <algorithm>
#include <sstream>

namespace velmor2::test
{
namespace
{

// Clears the field first, so a shorter name leaves no bytes of a longer one behind. A name of N
// bytes or more is cut at N and then has no terminating zero.
template <std::size_t N> void WriteName(std::array<std::uint8_t, N>& field, const std::string& name)
{
    field.fill(0);
    std::copy_n(name.begin(), std::min(name.size(), N), field.begin());
}

// Reads up to the first zero byte. Without one, find returns the end of the field and all N bytes
// are the name, which matches how WriteName stores a full one.
template <std::size_t N> std::string ReadName(const std::array<std::uint8_t, N>& field)
{
    const auto end = std::find(field.begin(), field.end(), 0);
    return std::string(field.begin(), end);
}

// Compares only the first count entries, so leftovers behind the count do not matter. The count
// must not exceed the table's slots; Difference clamps it before calling.
template <typename T> std::string FirstDifference(const char* table, const T& a, const T& b, int count)
{
    for (int i = 0; i < count; ++i)
    {
        if (!(a[static_cast<std::size_t>(i)] == b[static_cast<std::size_t>(i)]))
            return std::string(table) + "[" + std::to_string(i) + "] differs";
    }
    return {};
}

} // namespace

std::unique_ptr<CVelmor2Doc> MakeDoc(std::uint32_t modelId)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    doc->modelId = modelId;
    // The model's entry is dereferenced at once, so modelId has to be one that FindModel knows.
    doc->limits = FindModel(modelId)->limits;
    doc->hasDatabase = true;
    SetCounts(*doc, 0, 0, 0, 0);
    return doc;
}

// Changes the counts only and clears no record. The values are narrowed, the groups to 8 bits, so
// 256 groups would be stored as 0.
void SetCounts(CVelmor2Doc& doc, int satellites, int transponders, int services, int groups)
{
    doc.db.settings.satelliteCount = static_cast<std::uint16_t>(satellites);
    doc.db.settings.transponderCount = static_cast<std::uint16_t>(transponders);
    doc.db.settings.serviceCount = static_cast<std::uint16_t>(services);
    doc.db.settings.groupCount = static_cast<std::uint8_t>(groups);
}

void PutSatellite(CVelmor2Doc& doc, int index, const std::string& name)
{
    auto& sat = doc.db.satellites[static_cast<std::size_t>(index)];
    sat = SatelliteEntry{};
    WriteName(sat.name, name);
    // Differs from slot to slot (slot 3 gets 10603), so two satellites with the same name still
    // compare as different records.
    sat.lnbFreqHigh = static_cast<std::uint16_t>(10600 + index);
}

void PutTransponder(CVelmor2Doc& doc, int index, int satellite, std::uint16_t frequency)
{
    auto& tp = doc.db.transponders[static_cast<std::size_t>(index)];
    tp = TransponderEntry{};
    tp.flags = 0xABC00000u; // bits the system carries without reading them
    // Must follow the assignment of the constant, which replaces the whole word and would wipe the
    // reference.
    SetBits(tp.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(satellite));
    tp.frequency = frequency;
}

void PutService(CVelmor2Doc& doc, int index, int transponder, const std::string& name)
{
    auto& svc = doc.db.services[static_cast<std::size_t>(index)];
    svc = ServiceEntry{};
    SetBits(svc.flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(transponder));
    SetBits(svc.flags, SvcFlags::flagsAuxB, 1);
    WriteName(svc.name, name);
    // Tells services apart by the index they were created at, even where names repeat: the one put
    // at 7 carries 1007 wherever later deletions shift it.
    svc.serviceId = static_cast<std::uint16_t>(1000 + index);
}

// The list is not cut to size, so it must fit the record's member slots. Indices are stored
// unchecked, which lets a test list a service that does not exist. Slots behind the list return to
// their default value.
void PutGroup(CVelmor2Doc& doc, int index, const std::string& name, const std::vector<int>& members)
{
    auto& group = doc.db.groups[static_cast<std::size_t>(index)];
    group = FavouriteGroup{};
    WriteName(group.name, name);
    group.count = static_cast<std::uint16_t>(members.size());
    for (std::size_t p = 0; p < members.size(); ++p)
        group.members[p] = static_cast<std::uint16_t>(members[p]);
}

void PutGroup(CVelmor2Doc& doc, int index, const std::string& name, std::initializer_list<int> members)
{
    // The explicit vector selects the other overload. Passing the initializer list on as it is
    // would call this function again without end.
    PutGroup(doc, index, name, std::vector<int>(members));
}

// Returns the stored reference as it stands; when it dangles, the result is satelliteCount or
// more, so compare before using it as an index.
int SatelliteOf(const CVelmor2Doc& doc, int transponder)
{
    return static_cast<int>(
        GetBits(doc.db.transponders[static_cast<std::size_t>(transponder)].flags, TpFlags::satelliteIndex));
}

int TransponderOf(const CVelmor2Doc& doc, int service)
{
    return static_cast<int>(
        GetBits(doc.db.services[static_cast<std::size_t>(service)].flags, SvcFlags::transponderIndex));
}

std::string ServiceName(const CVelmor2Doc& doc, int service)
{
    return ReadName(doc.db.services[static_cast<std::size_t>(service)].name);
}

std::string SatelliteName(const CVelmor2Doc& doc, int satellite)
{
    return ReadName(doc.db.satellites[static_cast<std::size_t>(satellite)].name);
}

std::string GroupName(const CVelmor2Doc& doc, int group)
{
    return ReadName(doc.db.groups[static_cast<std::size_t>(group)].name);
}

// Takes the first count slots in stored order, with repeats and dangling indices left in; stale
// slots behind the count are not returned.
std::vector<int> Members(const CVelmor2Doc& doc, int group)
{
    const auto& g = doc.db.groups[static_cast<std::size_t>(group)];
    return std::vector<int>(g.members.begin(), g.members.begin() + g.count);
}

std::vector<std::string> ServiceNames(const CVelmor2Doc& doc)
{
    std::vector<std::string> names;
    for (int i = 0; i < doc.db.settings.serviceCount; ++i)
        names.push_back(ServiceName(doc, i));
    return names;
}

std::vector<std::string> MemberNames(const CVelmor2Doc& doc, int group)
{
    std::vector<std::string> names;
    // The bound is checked before the lookup because a record behind serviceCount can still hold
    // an old name, which would make a dangling member look real.
    for (const int v : Members(doc, group))
        names.push_back(v < doc.db.settings.serviceCount ? ServiceName(doc, v) : "?");
    return names;
}

void CopyDoc(const CVelmor2Doc& from, CVelmor2Doc& to)
{
    // The whole database is assigned, records behind the counts included, so both documents start
    // from the same leftovers too.
    to.db = from.db;
    to.hasDatabase = from.hasDatabase;
    to.modelId = from.modelId;
    to.limits = from.limits;
    // The steps of `to` were made on another database.
    to.ClearHistory();
}

// Compares the databases only: model, limits and history are left out, so two documents can match
// here and still differ in their undo steps.
std::string Difference(const CVelmor2Doc& a, const CVelmor2Doc& b)
{
    std::ostringstream out;
    const auto& sa = a.db.settings;
    const auto& sb = b.db.settings;
    if (!(sa == sb))
    {
        // The group fields are widened to int because a stream prints an 8-bit value as a
        // character. If all the printed numbers agree, the difference lies in another settings
        // field, such as options.
        out << "settings differ: counts " << sa.satelliteCount << "/" << sa.transponderCount << "/"
            << sa.serviceCount << "/" << int{sa.groupCount} << " vs " << sb.satelliteCount << "/"
            << sb.transponderCount << "/" << sb.serviceCount << "/" << int{sb.groupCount} << ", current "
            << sa.currentSatellite << "/" << sa.currentTransponder << "/" << sa.currentService << "/"
            << int{sa.currentGroup} << " vs " << sb.currentSatellite << "/" << sb.currentTransponder << "/"
            << sb.currentService << "/" << int{sb.currentGroup};
        return out.str();
    }
    // The settings are equal from here on, so the counts of a serve for both documents. Clamping
    // keeps the comparison inside the tables even if an operation left a count too large.
    auto in = [](int count, int slots) { return std::min(count, slots); };
    for (const auto& d :
         {FirstDifference("satellites", a.db.satellites, b.db.satellites,
                          in(sa.satelliteCount, kSatelliteSlots)),
          FirstDifference("transponders", a.db.transponders, b.db.transponders,
                          in(sa.transponderCount, kTransponderSlots)),
          FirstDifference("services", a.db.services, b.db.services, in(sa.serviceCount, kServiceSlots))})
    {
        if (!d.empty())
            return d;
    }
    // Stricter than the other tables: every group slot is compared whole, including groups behind
    // groupCount and member slots behind a group's count, so an edit must leave the same leftovers
    // as its reference.
    for (int g = 0; g < kGroupSlots; ++g)
    {
        const auto& ga = a.db.groups[static_cast<std::size_t>(g)];
        const auto& gb = b.db.groups[static_cast<std::size_t>(g)];
        if (ga == gb)
            continue;
        out << "group " << g << " differs: count " << ga.count << " vs " << gb.count;
        // Finds the first differing member slot for the message. If none is printed and the counts
        // agree, another field differs, such as the name.
        for (int p = 0; p < kMemberSlots; ++p)
        {
            if (ga.members[static_cast<std::size_t>(p)] != gb.members[static_cast<std::size_t>(p)])
            {
                out << ", first at member slot " << p << ": " << ga.members[static_cast<std::size_t>(p)]
                    << " vs " << gb.members[static_cast<std::size_t>(p)];
                break;
            }
        }
        return out.str();
    }
    if (a.db.extraWord != b.db.extraWord)
        return "extraWord differs";
    return {};
}

// Also rejects a service listed twice in a group and a current position outside its table. The
// counts are checked first because the loops below use them as bounds.
std::string InvariantViolation(const CVelmor2Doc& doc)
{
    const auto& st = doc.db.settings;
    std::ostringstream out;
    if (st.satelliteCount > doc.limits.satelliteCapacity ||
        st.transponderCount > doc.limits.transponderCapacity ||
        st.serviceCount > doc.limits.serviceCapacity || st.groupCount > doc.limits.groupCapacity)
        return "a count exceeds the model's capacity";
    for (int t = 0; t < st.transponderCount; ++t)
    {
        if (SatelliteOf(doc, t) >= st.satelliteCount)
            return "transponder " + std::to_string(t) + " names no satellite";
    }
    for (int v = 0; v < st.serviceCount; ++v)
    {
        if (TransponderOf(doc, v) >= st.transponderCount)
            return "service " + std::to_string(v) + " names no transponder";
    }
    for (int g = 0; g < st.groupCount; ++g)
    {
        auto members = Members(doc, g);
        for (const int v : members)
        {
            if (v >= st.serviceCount)
                return "group " + std::to_string(g) + " lists no service " + std::to_string(v);
        }
        // Sorting brings repeats next to each other: 4, 1, 4 becomes 1, 4, 4. The vector is a
        // copy, so the group keeps its order.
        std::sort(members.begin(), members.end());
        if (std::adjacent_find(members.begin(), members.end()) != members.end())
            return "group " + std::to_string(g) + " lists a service twice";
    }
    // An empty table allows only position 0. Otherwise the position must be below the count: with
    // 3 entries, 2 passes and 3 fails.
    auto within = [](int current, int count) { return count == 0 ? current == 0 : current < count; };
    if (!within(st.currentSatellite, st.satelliteCount) ||
        !within(st.currentTransponder, st.transponderCount) || !within(st.currentService, st.serviceCount) ||
        !within(st.currentGroup, st.groupCount))
        return "a current position is outside its table";
    return {};
}

// The same generator state and shape give the same database, so a failure can be repeated from its
// seed. Adding, removing or reordering a draw changes every database that follows.
std::unique_ptr<CVelmor2Doc> RandomDoc(std::mt19937& rng, const RandomShape& shape)
{
    const auto models = AllModels();
    auto doc = MakeDoc(models[std::uniform_int_distribution<std::size_t>(0, models.size() - 1)(rng)].modelId);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&rng](double p) { return std::bernoulli_distribution(p)(rng); };

    // The shape's maxima are used without clamping to the model just drawn, so they must suit
    // every model; only the groups below are bounded by its capacity.
    const int sats = pick(0, shape.maxSatellites);
    int tps = pick(0, shape.maxTransponders);
    int svcs = pick(0, shape.maxServices);
    if (shape.dangling == 0)
    {
        // Nothing to name: no records that would have to name something.
        tps = sats == 0 ? 0 : tps;
        // Relies on tps as corrected just above: without satellites there are no transponders, and
        // so no services either.
        svcs = tps == 0 ? 0 : svcs;
    }
    const int groups = pick(0, doc->limits.groupCapacity);
    SetCounts(*doc, sats, tps, svcs, groups);

    // Draws an index into a table of count entries, or one to three places further on when it
    // should dangle: for 6 satellites 0 to 5, or 6 to 9. An empty table has no valid index, so the
    // result then dangles whatever the share. The count must not exceed fieldMax, or the range
    // would be reversed.
    auto reference = [&](int count, int fieldMax)
    {
        if (count == 0 || chance(shape.dangling))
            return pick(count, std::min(fieldMax, count + 3)); // names no entry
        return pick(0, count - 1);
    };
    // Fills every slot, not just the first sats, so a reference slightly past the count meets a
    // filled record instead of a blank one.
    for (int s = 0; s < kSatelliteSlots; ++s)
        PutSatellite(*doc, s, "S" + std::to_string(s));
    for (int t = 0; t < tps; ++t)
        PutTransponder(*doc, t, reference(sats, 511), static_cast<std::uint16_t>(10000 + t));
    for (int v = 0; v < svcs; ++v)
        PutService(*doc, v, reference(tps, 4095), "V" + std::to_string(v));
    for (int g = 0; g < groups; ++g)
    {
        std::vector<int> members;
        const int count = svcs == 0 && shape.dangling == 0 ? 0 : pick(0, shape.maxMembers);
        for (int p = 0; p < count; ++p)
        {
            // Each pass adds one member, so p equals the size and p - 1 is the last earlier one;
            // the emptiness test keeps the range from becoming 0 to -1. A share of 0 does not rule
            // out repeats, since two independent draws can hit the same service.
            if (!members.empty() && chance(shape.duplicates))
                members.push_back(members[static_cast<std::size_t>(pick(0, p - 1))]);
            else
                members.push_back(reference(svcs, 0xFFFF));
        }
        // Has to come before the stale slots are written, because it resets the whole record.
        PutGroup(*doc, g, "G" + std::to_string(g), members);
        // Stale member slots behind the count, as a receiver leaves them.
        for (int p = count; p < count + 4 && p < kMemberSlots; ++p)
            doc->db.groups[static_cast<std::size_t>(g)].members[static_cast<std::size_t>(p)] =
                static_cast<std::uint16_t>(pick(0, 100));
    }
    // Current positions, sometimes outside their tables as a receiver may leave them.
    doc->db.settings.currentSatellite = static_cast<std::uint16_t>(pick(0, sats + 2));
    doc->db.settings.currentTransponder = static_cast<std::uint16_t>(pick(0, tps + 2));
    doc->db.settings.currentService = static_cast<std::uint16_t>(pick(0, svcs + 2));
    doc->db.settings.currentGroup = static_cast<std::uint8_t>(pick(0, groups + 2));
    // Arbitrary bits, so that Difference notices when only one side of a comparison changes them.
    doc->db.settings.options = static_cast<std::uint32_t>(rng());
    return doc;
}

namespace
{

int TableCount(const CVelmor2Doc& doc, ArgTable table, const ArgValues& so_far)
{
    const auto& st = doc.db.settings;
    switch (table)
    {
    case ArgTable::Satellite:
        return st.satelliteCount;
    case ArgTable::Transponder:
        return st.transponderCount;
    case ArgTable::Service:
        return st.serviceCount;
    case ArgTable::Group:
        return st.groupCount;
    case ArgTable::Member:
    {
        // A member row depends on the group chosen earlier in the same call, so the group must
        // precede the row in op.args. A missing group becomes -1 and, like one out of range,
        // counts as having no rows.
        const auto group = so_far.find("group");
        const long long g = group == so_far.end() ? -1 : group->second.number;
        return g >= 0 && g < st.groupCount ? doc.db.groups[static_cast<std::size_t>(g)].count : 0;
    }
    case ArgTable::None:
        break;
    }
    return 0;
}

} // namespace

ArgValues ChooseArgs(const EditOp& op, const CVelmor2Doc& doc, ArgChooser& choose)
{
    ArgValues values;
    for (const ArgSpec& arg : op.args)
    {
        // Optional fields: each given about half of the time.
        if (arg.optional && !choose.Flag())
            continue;
        // Creates the entry before it is filled, so an argument that was not skipped has its key
        // even when its value is zero or an empty list. Only skipped optional arguments are
        // absent.
        ArgValue& v = values[arg.key];
        switch (arg.kind)
        {
        case ArgKind::Index:
        {
            // A member row may be one past the last: the end of the group.
            const int count = TableCount(doc, arg.table, values);
            // RandomChooser draws from -1 up to the count it is given. For a group of 5 it is
            // given 6: rows 0 to 4 are members, 5 is the end, and -1 and 6 lie outside.
            v.number = choose.Index(arg.table == ArgTable::Member ? count + 1 : count);
            break;
        }
        case ArgKind::Number:
            v.number = choose.Number(arg.lo, arg.hi);
            break;
        case ArgKind::Flag:
            v.flag = choose.Flag();
            break;
        case ArgKind::Name:
            v.bytes = choose.Name();
            break;
        case ArgKind::Text:
            // A pattern or a replacement: the text of a name, as typed.
            v.bytes = NameToUtf8(choose.Name());
            break;
        case ArgKind::Hex:
            // Here size is the exact number of bytes, and zero bytes may be among them; for
            // Numbers below it is the greatest length of the list.
            for (std::size_t i = 0; i < arg.size; ++i)
                v.bytes += static_cast<char>(choose.Number(0, 255));
            break;
        case ArgKind::Numbers:
            for (auto n = choose.Number(0, static_cast<long long>(arg.size)); n > 0; --n)
                v.numbers.push_back(choose.Number(arg.lo, arg.hi));
            break;
        case ArgKind::Rows:
        {
            // Rows of the group, now and then one past it or repeated (refused).
            const int count = TableCount(doc, arg.table, values);
            // At most 8 rows keep the list short, and an empty group gets none. Rows are drawn
            // independently, so repeats arise by chance.
            for (auto n = choose.Number(0, std::min(count, 8)); n > 0; --n)
                v.numbers.push_back(choose.Index(count));
            break;
        }
        case ArgKind::Choice:
            // The value is a position in arg.choices, which must not be empty, or the range would
            // end at -1.
            v.number = choose.Number(0, static_cast<long long>(arg.choices.size()) - 1);
            break;
        }
    }
    return values;
}

// A value does not carry its kind, so the first part that holds something decides the form. A list
// shows only its length, a set flag prints as 0/yes, and a clear flag or an empty name prints as
// 0.
std::string Describe(const EditOp& op, const ArgValues& values)
{
    std::ostringstream out;
    out << op.name;
    for (const auto& [key, v] : values)
    {
        out << ' ' << key << '=';
        if (!v.bytes.empty())
            out << '"' << v.bytes << '"';
        else if (!v.numbers.empty())
            out << '[' << v.numbers.size() << " numbers]";
        else
            out << v.number << (v.flag ? "/yes" : "");
    }
    return out.str();
}

// Two of the count + 2 possible results lie outside the table: with 6 entries, -1 and 6 among
// eight. With an empty table both results, -1 and 0, are outside.
int RandomChooser::Index(int count)
{
    return std::uniform_int_distribution<int>(-1, count)(rng_);
}

// Each end has a chance of one in eight on top of its share of the uniform draw, and lo must not
// exceed hi. List lengths come from here too, so empty and full lists are frequent: with up to 8
// rows, each about one time in five.
long long RandomChooser::Number(long long lo, long long hi)
{
    // The ends of a range are where the rules change (a zero video PID, all ones of a field).
    switch (std::uniform_int_distribution<int>(0, 7)(rng_))
    {
    case 0:
        return lo;
    case 1:
        return hi;
    default:
        return std::uniform_int_distribution<long long>(lo, hi)(rng_);
    }
}

bool RandomChooser::Flag()
{
    return std::bernoulli_distribution(0.5)(rng_);
}

// The last name is written as two literals because the E would otherwise be read as another digit
// of the hexadecimal escape before it.
std::string RandomChooser::Name()
{
    // A few names repeat, so that renaming meets names in use.
    static const char* const names[] = {"TV",
                                        "Radio",
                                        "Fav",
                                        "News",
                                        "A very long name here",
                                        "Astra 19.2\xA1\xC6"
                                        "E"};
    return names[std::uniform_int_distribution<std::size_t>(0, std::size(names) - 1)(rng_)];
}

} // namespace velmor2::test
