#include "tools/demo/DemoDatabase.h"

#include "database/ImageHeader.h"
#include "database/NameCodec.h"

#include <cstring>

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

struct DemoTransponder
{
    int satellite;
    int frequency;
    int symbolRate;
    int polarisation;
};

struct DemoService
{
    int transponder;
    const char* name;
    int type;
    int video;
    int audio;
    int serviceId;
    bool scrambled;
    const char* language;
};

constexpr DemoSatellite kSatellites[] = {
    {"Astra 19.2°E", 1, 1}, {"Hotbird 13.0°E", 1, 2}, {"Astra 28.2°E", 1, 3}, {"Thor 0.8°W", 0, 0}};

constexpr DemoTransponder kTransponders[] = {
    {0, 11494, 22000, 1}, {0, 11836, 27500, 1}, {0, 12188, 27500, 1}, {1, 10992, 27500, 0},
    {1, 11034, 27500, 0}, {2, 11426, 27500, 1}, {3, 10872, 25000, 0}, {3, 11247, 24500, 1}};

constexpr DemoService kServices[] = {
    {0, "News 24", 1, 101, 102, 28, false, "eng"},     {0, "Velmor One", 1, 201, 202, 29, false, "eng"},
    {1, "Cinema Plus", 1, 301, 302, 61, true, "deu"},  {1, "Sport Live", 1, 401, 402, 62, true, "eng"},
    {2, "Kids Zone", 1, 501, 502, 17, false, "fra"},   {3, "Docu World", 1, 601, 602, 90, false, "ita"},
    {4, "Music Hits TV", 1, 701, 702, 91, false, "eng"}, {5, "Weather Now", 1, 801, 802, 5, false, "eng"},
    {6, "Nordic News", 1, 901, 902, 12, false, "nor"}, {0, "Radio Classic", 2, 0, 1101, 40, false, "eng"},
    {1, "Jazz FM", 2, 0, 1201, 41, false, "eng"},      {3, "Talk Radio", 2, 0, 1301, 42, false, "ita"},
    {7, "Nordic Pop", 2, 0, 1401, 43, false, "nor"}};

void Name(std::span<std::uint8_t> field, const char* utf8)
{
    StoreName(field, Utf8ToName(utf8).value());
}

void Group(FavouriteGroup& g, const char* name, std::initializer_list<int> members)
{
    Name(g.name, name);
    g.count = 0;
    for (int m : members)
        g.members[g.count++] = static_cast<std::uint16_t>(m);
}

} // namespace

void BuildDemoDatabase(CVelmor2Doc& doc)
{
    constexpr std::uint32_t kModel = 0x00300005;
    doc.SelectModel(kModel);
    doc.modelId = kModel;
    const ImageHeader header = MakeImageHeader(kModel, FindModel(kModel)->imageLength);
    std::copy(header.begin(), header.end(), doc.imageHeader.begin());
    ChannelDatabase& db = doc.db;
    SystemSettings& s = db.settings;

    s.word0 = 0x00010002;
    std::memcpy(s.text12.data(), "VELMOR DEMO", 11);
    std::memcpy(s.text8.data(), "1.0.0", 5);
    SetBits(s.options, kOptionsNewSatelliteMode, 1);
    s.options2 = 0x00000101;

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
    {
        ServiceEntry& v = db.services[static_cast<std::size_t>(i++)];
        SetBits(v.flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(d.transponder));
        SetBits(v.flags, SvcFlags::serviceType, static_cast<std::uint32_t>(d.type));
        SetBits(v.flags, SvcFlags::scramble, d.scrambled ? kScrambled : 1);
        SetBits(v.flags, SvcFlags::flagsAuxB, 1);
        Name(v.name, d.name);
        v.videoPid = static_cast<std::uint16_t>(d.video);
        v.pcrPid = static_cast<std::uint16_t>(d.video != 0 ? d.video : d.audio);
        v.audioPids[0] = static_cast<std::uint16_t>(d.audio);
        std::memcpy(v.audioLanguages[0].data(), d.language, 3);
        v.pmtPid = static_cast<std::uint16_t>(d.video != 0 ? d.video - 1 : d.audio - 1);
        v.serviceId = static_cast<std::uint16_t>(d.serviceId);
        v.extraPid = 0x1FFF;
    }
    s.serviceCount = static_cast<std::uint16_t>(i);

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

    doc.numSatellites = s.satelliteCount;
    doc.numTransponders = s.transponderCount;
    doc.numServices = s.serviceCount;
    doc.numGroups = s.groupCount;
    doc.hasDatabase = 1;
}

} // namespace velmor2
