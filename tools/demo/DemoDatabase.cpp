/*
 * Fills a document with a made-up receiver's channel database from fixed tables, either as it
 * stands after repeated scans or as a later scan would find it. Both builders start from the same
 * base, which writes the records and then the counts that later steps rely on. One appends its
 * extras behind those counts; the other builds the base twice, reads from one copy and renumbers
 * the records in the other. Records link by index: a service to its transponder, a transponder to
 * its satellite, a group to its services. Reordering a table therefore breaks whatever points into
 * it. The sample XML at the end is separate, fixed text.
 */
#include "tools/demo/DemoDatabase.h"

#include "database/model/ImageHeader.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace velmor2
{
namespace
{

struct DemoSatellite
{
    const char* name; // UTF-8
    int lnbType;
    int diseqc;
};

// The satellite is a row index in kSatellites. Frequency is in MHz and the symbol rate in
// thousands of symbols per second; both are narrowed to 16 bits when stored, so values must stay
// below 65536.
struct DemoTransponder
{
    int satellite;
    int frequency;
    int symbolRate;
    int polarisation;
};

// The transponder is an index into kTransponders, continued by kExtraTransponders. The type must
// be one of the values ListByName is asked for, or the rescan lists the service under "All" but
// under neither "TV" nor "Radio".
struct DemoService
{
    int transponder;
    const char* name;
    int type;
    // Zero marks a service without video; MakeService then derives the PCR and PMT PIDs from the
    // audio PID.
    int video;
    int audio;
    int serviceId;
    bool scrambled;
    // At least three characters, because MakeService copies exactly three bytes.
    const char* language;
};

constexpr DemoSatellite kSatellites[] = {
    {"Astra 19.2°E", 1, 1}, {"Hotbird 13.0°E", 1, 2}, {"Astra 28.2°E", 1, 3}, {"Thor 0.8°W", 0, 0}};

constexpr DemoTransponder kTransponders[] = {{0, 11494, 22000, 1}, {0, 11836, 27500, 1}, {0, 12188, 27500, 1},
                                             {1, 10992, 27500, 0}, {1, 11034, 27500, 0}, {2, 11426, 27500, 1},
                                             {3, 10872, 25000, 0}, {3, 11247, 24500, 1}};

// The row order matters: TV services fill indices 0 to 8 and radio 9 to 12, and BuildScannedDemo
// names group members by these numbers. The rescan tables find services by name instead, so names
// here must stay unique and match theirs.
constexpr DemoService kServices[] = {
    {0, "News 24", 1, 101, 102, 28, false, "eng"},       {0, "Velmor One", 1, 201, 202, 29, false, "eng"},
    {1, "Cinema Plus", 1, 301, 302, 61, true, "deu"},    {1, "Sport Live", 1, 401, 402, 62, true, "eng"},
    {2, "Kids Zone", 1, 501, 502, 17, false, "fra"},     {3, "Docu World", 1, 601, 602, 90, false, "ita"},
    {4, "Music Hits TV", 1, 701, 702, 91, false, "eng"}, {5, "Weather Now", 1, 801, 802, 5, false, "eng"},
    {6, "Nordic News", 1, 901, 902, 12, false, "nor"},   {0, "Radio Classic", 2, 0, 1101, 40, false, "eng"},
    {1, "Jazz FM", 2, 0, 1201, 41, false, "eng"},        {3, "Talk Radio", 2, 0, 1301, 42, false, "ita"},
    {7, "Nordic Pop", 2, 0, 1401, 43, false, "nor"}};

// A list scanned more than once holds what the tidy-up commands take away: a second transponder
// 2 MHz from another with the same service on it (found by the second scan, listed last), and a
// transponder that carries nothing. They come behind everything else, so that the rest of the demo
// keeps its indices; the rescan below finds neither.
constexpr DemoTransponder kExtraTransponders[] = {{3, 10874, 25000, 0}, {1, 11200, 27500, 1}};
// Transponder 8 is the first extra row, since kTransponders has eight rows (0 to 7). Adding a row
// there shifts this number.
constexpr DemoService kExtraServices[] = {{8, "Nordic News", 1, 901, 902, 12, false, "nor"}};

// What the receiver finds when it scans the demo's satellites again: its own name for one
// satellite, one service renamed by its broadcaster, one transponder found 2 MHz higher, two
// services on other transponders (one with a new service ID), two gone, three new.
struct Renamed
{
    const char* from;
    const char* to;
};
constexpr Renamed kRescanSatelliteNames[] = {{"Hotbird 13.0°E", "Hot Bird 13°E"}};
constexpr Renamed kRescanServiceNames[] = {{"Velmor One", "Velmor One HD"}};

struct Retuned
{
    int transponder; // of the first database
    int frequency;
};
// Row 3 goes from 10992 to 10994, still below its neighbour at 11034, so with these values the
// sort in BuildRescanDatabase leaves every transponder at its old index.
constexpr Retuned kRescanFrequencies[] = {{3, 10994}};

struct Moved
{
    const char* service;
    int transponder; // of the first database
    int serviceId;
};
// Kids Zone moves from transponder 2 to 1 and keeps service ID 17; Jazz FM moves from 1 to 2 and
// its ID changes from 41 to 141. Their PIDs stay as they were.
constexpr Moved kRescanMoved[] = {{"Kids Zone", 1, 17}, {"Jazz FM", 2, 141}};

constexpr const char* kRescanGone[] = {"Music Hits TV", "Nordic Pop"};

// Transponder indices of the first database.
constexpr DemoService kRescanNew[] = {{0, "Velmor Two", 1, 211, 212, 30, false, "eng"},
                                      {5, "Astra Info", 1, 811, 812, 6, false, "deu"},
                                      {3, "Smooth Radio", 2, 0, 1311, 44, false, "ita"}};

// The conversion result is unwrapped without a fallback, so every name in the tables must be one
// that Utf8ToName can convert.
void Name(std::span<std::uint8_t> field, const char* utf8)
{
    StoreName(field, Utf8ToName(utf8).value());
}

// Replaces the group's name and member list. Resetting the count first lets a used group be filled
// again. Members are service indices that must fit 16 bits, and the caller must pass no more than
// the group can hold.
void Group(FavouriteGroup& g, const char* name, std::span<const int> members)
{
    Name(g.name, name);
    g.count = 0;
    for (int m : members)
        g.members[g.count++] = static_cast<std::uint16_t>(m);
}

// Lets callers write the members as a braced list, which does not convert to a span by itself.
void Group(FavouriteGroup& g, const char* name, std::initializer_list<int> members)
{
    Group(g, name, std::span<const int>(members.begin(), members.size()));
}

ServiceEntry MakeService(const DemoService& d)
{
    ServiceEntry v;
    SetBits(v.flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(d.transponder));
    SetBits(v.flags, SvcFlags::serviceType, static_cast<std::uint32_t>(d.type));
    SetBits(v.flags, SvcFlags::scramble, d.scrambled ? kScrambled : 1);
    SetBits(v.flags, SvcFlags::flagsAuxB, 1);
    Name(v.name, d.name);
    v.videoPid = static_cast<std::uint16_t>(d.video);
    // The clock reference comes from the video stream, or from the audio stream for radio: News 24
    // gets 101, Radio Classic 1101.
    v.pcrPid = static_cast<std::uint16_t>(d.video != 0 ? d.video : d.audio);
    v.audioPids[0] = static_cast<std::uint16_t>(d.audio);
    std::memcpy(v.audioLanguages[0].data(), d.language, 3);
    // The tables leave the PID just below the first stream free for the PMT: 101 gives 100 for
    // News 24, 1101 gives 1100 for Radio Classic.
    v.pmtPid = static_cast<std::uint16_t>(d.video != 0 ? d.video - 1 : d.audio - 1);
    v.serviceId = static_cast<std::uint16_t>(d.serviceId);
    v.extraPid = 0x1FFF;
    return v;
}

} // namespace

namespace
{

// The demo as one scan finds it: without the extras.
void BuildScannedDemo(CVelmor2Doc& doc)
{
    constexpr std::uint32_t kModel = 0x00300005;
    doc.SelectModel(kModel);
    doc.modelId = kModel;
    // The lookup result is dereferenced directly, so kModel has to be a model that FindModel
    // knows.
    const ImageHeader header = MakeImageHeader(kModel, FindModel(kModel)->imageLength);
    std::copy(header.begin(), header.end(), doc.imageHeader.begin());
    ChannelDatabase& db = doc.db;
    SystemSettings& s = db.settings;

    s.word0 = 0x00010002;
    // Copies the 11 characters without the terminating zero; the length has to follow any change
    // of the text, as does the 5 below.
    std::memcpy(s.text12.data(), "VELMOR DEMO", 11);
    std::memcpy(s.text8.data(), "1.0.0", 5);
    SetBits(s.options, kOptionsNewSatelliteMode, 1);
    s.options2 = 0x00000101;

    // Serves as the slot to write and, after each loop, as the number of rows for the matching
    // count in the settings.
    int i = 0;
    for (const auto& d : kSatellites)
    {
        SatelliteEntry& e = db.satellites[static_cast<std::size_t>(i++)];
        SetBits(e.flags, SatFlags::mode, 1);
        SetBits(e.flags, SatFlags::active, 1);
        SetBits(e.flags, SatFlags::selected, 1);
        Name(e.name, d.name);
        SetBits(e.lnbFlags, LnbFlags::lnbType, static_cast<std::uint32_t>(d.lnbType));
        SetBits(e.lnbFlags, LnbFlags::diseqcPort, static_cast<std::uint32_t>(d.diseqc));
        SetBits(e.lnbFlags, LnbFlags::tone22k, d.lnbType == 1 ? 1 : 0);
        // Type 1 has separate high and low frequencies, 10600 and 9750, together with the 22 kHz
        // tone bit set above. Other types get 5150 in both fields and no tone.
        e.lnbFreqHigh = d.lnbType == 1 ? 10600 : 5150;
        e.lnbFreqLow = d.lnbType == 1 ? 9750 : 5150;
    }
    s.satelliteCount = static_cast<std::uint16_t>(i);

    i = 0;
    for (const auto& d : kTransponders)
    {
        TransponderEntry& t = db.transponders[static_cast<std::size_t>(i++)];
        SetBits(t.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(d.satellite));
        SetBits(t.flags, TpFlags::polarisation, static_cast<std::uint32_t>(d.polarisation));
        t.frequency = static_cast<std::uint16_t>(d.frequency);
        t.symbolRate = static_cast<std::uint16_t>(d.symbolRate);
        t.tag = {' ', 0};
    }
    s.transponderCount = static_cast<std::uint16_t>(i);

    i = 0;
    for (const auto& d : kServices)
        db.services[static_cast<std::size_t>(i++)] = MakeService(d);
    s.serviceCount = static_cast<std::uint16_t>(i);

    // Members are row numbers of kServices. "Favourites" is deliberately unsorted and mixes TV
    // with radio: Velmor One, Sport Live, Radio Classic, Docu World.
    Group(db.groups[0], "TV", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    Group(db.groups[1], "Radio", {9, 10, 11, 12});
    Group(db.groups[2], "All", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    Group(db.groups[3], "Favourites", {1, 3, 9, 5});
    Group(db.groups[4], "News", {0, 7, 8});
    s.groupCount = 5;
    for (std::size_t g = 0; g < kGroupSlots; ++g)
    {
        s.groupHalf[g] = static_cast<std::uint16_t>(g < 5 ? 1 : 0);
        s.groupWord[g] = 0;
    }

    doc.hasDatabase = true;
}

// Adds a service index behind the present members; the group must have room for one more.
void Append(FavouriteGroup& g, int member)
{
    g.members[g.count++] = static_cast<std::uint16_t>(member);
}

} // namespace

// The base has to be built first, because its counts give the slots for the extras: transponders
// go to 8 and 9, the repeated Nordic News to service 13. The existing indices and group members
// stay valid.
void BuildDemoDatabase(CVelmor2Doc& doc)
{
    BuildScannedDemo(doc);
    ChannelDatabase& db = doc.db;
    SystemSettings& s = db.settings;
    for (const auto& d : kExtraTransponders)
    {
        TransponderEntry& t = db.transponders[s.transponderCount++];
        SetBits(t.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(d.satellite));
        SetBits(t.flags, TpFlags::polarisation, static_cast<std::uint32_t>(d.polarisation));
        t.frequency = static_cast<std::uint16_t>(d.frequency);
        t.symbolRate = static_cast<std::uint16_t>(d.symbolRate);
        t.tag = {' ', 0};
    }
    for (const auto& d : kExtraServices)
    {
        const int v = s.serviceCount++;
        db.services[static_cast<std::size_t>(v)] = MakeService(d);
        // The second scan appended it to the TV list and the list of every service; the user put
        // it in a favourite group.
        Append(db.groups[kTvGroup], v);
        Append(db.groups[kAllServicesGroup], v);
        Append(db.groups[3], v);
    }
}

namespace
{

// Turns a stored name back into UTF-8 so that it can be compared with the table keys. A key
// matches only if the name survives storing and reading back unchanged.
template <std::size_t N> std::string Text(const std::array<std::uint8_t, N>& name)
{
    return NameToUtf8(NameBytes(name));
}

// The row of a table whose key (by `keyOf`) is `key`, or nullptr.
template <typename Row, std::size_t N, typename KeyOf>
const Row* Find(const Row (&table)[N], const std::string& key, KeyOf keyOf)
{
    for (const Row& row : table)
    {
        if (key == keyOf(row))
            return &row;
    }
    return nullptr;
}

// A service the rescan finds: its record and the first database's transponder it is on.
struct Found
{
    int transponder;
    ServiceEntry entry;
};

// Applies the rescan tables to copies of the old records, leaving the database untouched, then
// adds the new services. With these tables, 13 services less 2 gone plus 3 new make 14. The result
// is unsorted and still uses the first database's transponder indices.
std::vector<Found> FoundServices(const ChannelDatabase& was)
{
    std::vector<Found> found;
    for (int v = 0; v < was.settings.serviceCount; ++v)
    {
        ServiceEntry entry = was.services[static_cast<std::size_t>(v)];
        // Taken before any renaming, so every rescan table is looked up by the service's old name.
        const std::string name = Text(entry.name);
        if (std::find(std::begin(kRescanGone), std::end(kRescanGone), name) != std::end(kRescanGone))
            continue;
        int transponder = static_cast<int>(GetBits(entry.flags, SvcFlags::transponderIndex));
        if (const Moved* m = Find(kRescanMoved, name, [](const Moved& r) { return std::string(r.service); }))
        {
            transponder = m->transponder;
            entry.serviceId = static_cast<std::uint16_t>(m->serviceId);
        }
        if (const Renamed* r =
                Find(kRescanServiceNames, name, [](const Renamed& x) { return std::string(x.from); }))
            Name(entry.name, r->to);
        found.push_back({transponder, entry});
    }
    for (const DemoService& d : kRescanNew)
        found.push_back({d.transponder, MakeService(d)});
    return found;
}

// The TV or radio services of the table, sorted by name as the receiver lists them after a scan.
std::vector<int> ListByName(const ChannelDatabase& db, std::uint32_t type)
{
    std::vector<int> list;
    for (int v = 0; v < db.settings.serviceCount; ++v)
        if (GetBits(db.services[static_cast<std::size_t>(v)].flags, SvcFlags::serviceType) == type)
            list.push_back(v);
    std::stable_sort(list.begin(), list.end(),
                     [&db](int x, int y)
                     {
                         return NameBytes(db.services[static_cast<std::size_t>(x)].name) <
                                NameBytes(db.services[static_cast<std::size_t>(y)].name);
                     });
    return list;
}

} // namespace

// Works in dependent stages: transponders are sorted first, services are then ordered by the new
// transponder numbers, and the groups are built last from the new service numbers.
void BuildRescanDatabase(CVelmor2Doc& doc)
{
    // The same receiver (model, header, settings, satellites and their LNBs) scanned again.
    auto first = std::make_unique<CVelmor2Doc>();
    BuildScannedDemo(*first);
    BuildScannedDemo(doc);
    const ChannelDatabase& was = first->db;
    ChannelDatabase& db = doc.db;
    SystemSettings& s = db.settings;

    for (int i = 0; i < s.satelliteCount; ++i)
    {
        auto& name = db.satellites[static_cast<std::size_t>(i)].name;
        if (const Renamed* r =
                Find(kRescanSatelliteNames, Text(name), [](const Renamed& x) { return std::string(x.from); }))
            Name(name, r->to);
    }

    // Transponders as the scan finds them: satellite by satellite, by frequency.
    std::vector<int> order(was.settings.transponderCount);
    std::iota(order.begin(), order.end(), 0);
    std::vector<TransponderEntry> transponders(was.transponders.begin(),
                                               was.transponders.begin() + order.size());
    // Must precede the sort: the frequency is part of the sort key, and the row numbers refer to
    // the unsorted order.
    for (const Retuned& r : kRescanFrequencies)
        transponders[static_cast<std::size_t>(r.transponder)].frequency =
            static_cast<std::uint16_t>(r.frequency);
    const auto satelliteOf = [&](int t)
    { return GetBits(transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex); };
    std::stable_sort(
        order.begin(), order.end(),
        [&](int x, int y)
        {
            return std::pair(satelliteOf(x), transponders[static_cast<std::size_t>(x)].frequency) <
                   std::pair(satelliteOf(y), transponders[static_cast<std::size_t>(y)].frequency);
        });
    // The inverse of order: order gives the old index at each new place, newIndex the new place of
    // each old index. For example, order {2, 0, 1} gives newIndex {1, 2, 0}.
    std::vector<int> newIndex(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
    {
        db.transponders[k] = transponders[static_cast<std::size_t>(order[k])];
        newIndex[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    }

    // Services as the scan finds them: transponder by transponder, by service ID.
    std::vector<Found> found = FoundServices(was);
    // Transponder 1, for example, yields Kids Zone (17), Cinema Plus (61), Sport Live (62). The
    // comparison goes through newIndex because Found still holds old transponder indices.
    std::stable_sort(
        found.begin(), found.end(),
        [&](const Found& x, const Found& y)
        {
            return std::pair(newIndex[static_cast<std::size_t>(x.transponder)], x.entry.serviceId) <
                   std::pair(newIndex[static_cast<std::size_t>(y.transponder)], y.entry.serviceId);
        });
    for (std::size_t v = 0; v < found.size(); ++v)
    {
        // The reference is to the slot in db, not to the element of found, so the index written
        // next lands in the database.
        ServiceEntry& entry = db.services[v] = found[v].entry;
        SetBits(entry.flags, SvcFlags::transponderIndex,
                static_cast<std::uint32_t>(newIndex[static_cast<std::size_t>(found[v].transponder)]));
    }
    // The 14 records cover all 13 that the base had put there. If the tables ever yielded fewer,
    // old records would remain behind the count.
    s.serviceCount = static_cast<std::uint16_t>(found.size());

    // The scan's lists, and no favourite groups.
    for (auto& g : db.groups)
        g = FavouriteGroup{};
    Group(db.groups[0], "TV", ListByName(db, kServiceTypeTv));
    Group(db.groups[1], "Radio", ListByName(db, kServiceTypeRadio));
    std::vector<int> all(found.size());
    std::iota(all.begin(), all.end(), 0);
    Group(db.groups[2], "All", all);
    s.groupCount = 3;
    // Also puts slots 3 and 4 back to 0, which the base had set to 1 for the two favourite groups.
    for (std::size_t g = 0; g < kGroupSlots; ++g)
        s.groupHalf[g] = static_cast<std::uint16_t>(g < 3 ? 1 : 0);
}

std::string DemoSatellitesXml()
{
    // The XML declaration must be the very first characters, so no line break may follow the
    // opening parenthesis. Frequencies and symbol rates are a thousand times the table values
    // (11494000 for 11494), and polarization has the opposite sense: 11494 has 1 in kTransponders
    // and 0 here. The text varies its input on purpose-built cases: an empty symbol rate, an
    // escaped ampersand, and western positions written both as 3592 (3600 - 8, for 0.8W) and as
    // -300 (30.0W).
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- A small transponder list in the form of satellites.xml, for trying import-satxml on demo.ird. -->
<satellites>
	<sat name="19.2E Astra 1N/1P" flags="1" position="192">
		<transponder frequency="10744000" symbol_rate="22000000" polarization="1" fec_inner="5" system="0" modulation="1" />
		<transponder frequency="11494000" symbol_rate="22000000" polarization="0" fec_inner="5" system="0" modulation="1" />
		<transponder frequency="11837000" symbol_rate="27500000" polarization="0" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="12603000" symbol_rate="22000000" polarization="0" fec_inner="5" system="1" modulation="2" />
	</sat>
	<sat name="13.0E Hot Bird 13B/13C/13G" flags="1" position="130">
		<transponder frequency="10992000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="11034000" symbol_rate="29900000" polarization="1" fec_inner="5" system="0" modulation="1" />
		<transponder frequency="11054000" symbol_rate="27500000" polarization="3" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="11096000" symbol_rate="29900000" polarization="0" fec_inner="3" system="1" modulation="2" />
	</sat>
	<sat name="0.8W Thor 5/6/7 &amp; Intelsat 10-02" flags="1" position="3592">
		<transponder frequency="10872000" symbol_rate="25000000" polarization="1" fec_inner="7" system="0" modulation="1" />
		<transponder frequency="11247000" symbol_rate="24500000" polarization="0" fec_inner="7" system="0" modulation="1" />
		<transponder frequency="11325000" symbol_rate="" polarization="0" fec_inner="7" system="0" modulation="1" />
	</sat>
	<sat name="30.0W Hispasat 30W-5/30W-6" flags="1" position="-300">
		<transponder frequency="11731000" symbol_rate="27500000" polarization="0" fec_inner="3" system="0" modulation="1" />
		<transponder frequency="12092000" symbol_rate="27500000" polarization="1" fec_inner="3" system="0" modulation="1" />
	</sat>
</satellites>
)";
}

} // namespace velmor2
