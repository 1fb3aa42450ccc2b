/*
 * Builds the databases that the list tests print, in memory and without a sample file. Both
 * builders start from an empty document that already has its model and image header, write records
 * straight into the tables and then set the counts, which decide how many of those records are in
 * use. ListDatabase is small and includes references that lead nowhere; the rows expected in the
 * tests are spelled out from its values. PlainDatabase makes a uniform database of a chosen size.
 * Nothing here checks sizes or references, so callers must stay within the model's tables.
 */
#include "tests/formats/ListFixture.h"
#include "database/io/DocumentFile.h"

#include "database/model/ImageHeader.h"
#include "database/model/NameCodec.h"

#include <algorithm>

namespace velmor2::test
{
namespace
{

// The header is made for the same model and image length that the document is set to, so that the
// result can be saved. The result of FindModel is used unchecked: kListModel has to be a known
// model.
std::unique_ptr<CVelmor2Doc> EmptyDatabase()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    doc->SelectModel(kListModel);
    doc->modelId = kListModel;
    const ImageHeader header = MakeImageHeader(kListModel, FindModel(kListModel)->imageLength);
    std::copy(header.begin(), header.end(), doc->imageHeader.begin());
    doc->hasDatabase = true;
    return doc;
}

// The counts are narrowed without a check, the group count to a single byte and the others to 16
// bits.
void Counts(CVelmor2Doc& doc, int satellites, int transponders, int services, int groups)
{
    auto& s = doc.db.settings;
    s.satelliteCount = static_cast<std::uint16_t>(satellites);
    s.transponderCount = static_cast<std::uint16_t>(transponders);
    s.serviceCount = static_cast<std::uint16_t>(services);
    s.groupCount = static_cast<std::uint8_t>(groups);
}

// Members are stored as given, even when they name no service, which ListDatabase uses on purpose.
// An empty list makes a group that exists but has a count of 0.
void Group(CVelmor2Doc& doc, int g, const char* name, std::initializer_list<int> members)
{
    FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
    StoreName(group.name, name);
    group.count = static_cast<std::uint16_t>(members.size());
    std::size_t i = 0;
    for (int m : members)
        group.members[i++] = static_cast<std::uint16_t>(m);
}

} // namespace

std::unique_ptr<CVelmor2Doc> ListDatabase()
{
    auto doc = EmptyDatabase();
    ChannelDatabase& db = doc->db;
    // The literal is split before the E because a hex escape takes in as many hex digits as
    // follow, and E is one: unsplit, the last escape would read as C6E.
    StoreName(db.satellites[0].name, "Astra 19.2\xA1\xC6"
                                     "E");
    StoreName(db.satellites[1].name, "Caf\xE9 Sat");
    struct Tp
    {
        std::uint32_t satellite, polarisation;
        std::uint16_t frequency, symbolRate;
    };
    // Polarisation 2 (auto) lists as horizontal; satellite 7 is not in use.
    const Tp transponders[] = {
        {0, 1, 11494, 22000}, {1, 0, 10994, 27500}, {0, 2, 12188, 27500}, {7, 0, 11000, 5000}};
    for (std::size_t t = 0; t < std::size(transponders); ++t)
    {
        TransponderEntry& tp = db.transponders[t];
        SetBits(tp.flags, TpFlags::satelliteIndex, transponders[t].satellite);
        SetBits(tp.flags, TpFlags::polarisation, transponders[t].polarisation);
        tp.frequency = transponders[t].frequency;
        tp.symbolRate = transponders[t].symbolRate;
    }
    struct Svc
    {
        const char* name;
        std::uint32_t transponder, scramble, locked, age;
        std::uint16_t serviceId;
    };
    // Only scramble 2 is scrambled; transponder 9 is not in use.
    const Svc services[] = {{"News 24", 0, 2, 1, 18, 28},
                            {kHostileName, 1, 1, 0, 0, 41},
                            {"\xB0"
                             "Sat \xE9t\xE9",
                             2, 3, 0, 12, 7},
                            {"Lost", 9, 0, 1, 0, 300},
                            {"Far", 3, 0, 0, 0, 65535}};
    for (std::size_t v = 0; v < std::size(services); ++v)
    {
        ServiceEntry& svc = db.services[v];
        StoreName(svc.name, services[v].name);
        SetBits(svc.flags, SvcFlags::transponderIndex, services[v].transponder);
        SetBits(svc.flags, SvcFlags::scramble, services[v].scramble);
        SetBits(svc.flags, SvcFlags::locked, services[v].locked);
        SetBits(svc.flags, SvcFlags::ageLimit, services[v].age);
        svc.serviceId = services[v].serviceId;
    }
    // The TV list's third member names no service in use.
    Group(*doc, kTvGroup, "TV", {0, 2, 12, 3});
    Group(*doc, kRadioGroup, "Radio", {1});
    Group(*doc, kAllServicesGroup, "All", {4, 3, 2, 1, 0});
    Group(*doc, 3, "Kids", {});
    // These counts are what makes the stray references stray: satellite 7 of 2, transponder 9 of 4
    // and member 12 of 5 services all lie past the records in use.
    Counts(*doc, 2, 4, 5, 4);
    return doc;
}

std::unique_ptr<CVelmor2Doc> PlainDatabase(int services, int groups)
{
    auto doc = EmptyDatabase();
    ChannelDatabase& db = doc->db;
    // There is one satellite and one transponder for each service until the model's tables are
    // full; after that the remainders below spread the services over those there are. With 0
    // services both tables stay empty.
    const int satellites = std::min(services, doc->limits.satelliteCapacity);
    const int transponders = std::min(services, doc->limits.transponderCapacity);
    for (int i = 0; i < satellites; ++i)
        StoreName(db.satellites[static_cast<std::size_t>(i)].name, "Sat " + std::to_string(i));
    for (int i = 0; i < transponders; ++i)
    {
        TransponderEntry& tp = db.transponders[static_cast<std::size_t>(i)];
        SetBits(tp.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(i % std::max(satellites, 1)));
        // Frequencies run from 10700 to 12699 and then start again, so transponder 2000 has the
        // same one as transponder 0.
        tp.frequency = static_cast<std::uint16_t>(10700 + i % 2000);
        tp.symbolRate = 27500;
    }
    for (int i = 0; i < services; ++i)
    {
        ServiceEntry& svc = db.services[static_cast<std::size_t>(i)];
        StoreName(svc.name, "Service " + std::to_string(i));
        SetBits(svc.flags, SvcFlags::transponderIndex,
                static_cast<std::uint32_t>(i % std::max(transponders, 1)));
        svc.serviceId = static_cast<std::uint16_t>(i);
    }
    for (int g = 0; g < groups; ++g)
    {
        FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        StoreName(group.name, "G" + std::to_string(g));
        group.count = static_cast<std::uint16_t>(services);
        // Each group holds the whole service table in order, so the number of services must also
        // fit a group's member list.
        for (int m = 0; m < services; ++m)
            group.members[static_cast<std::size_t>(m)] = static_cast<std::uint16_t>(m);
    }
    Counts(*doc, satellites, transponders, services, groups);
    return doc;
}

bool SaveAs(CVelmor2Doc& doc, const std::string& path)
{
    // Only success or failure is passed on; the rest of the result is dropped.
    return SaveDocumentFile(doc, path).ok;
}

} // namespace velmor2::test
