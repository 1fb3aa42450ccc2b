/*
 * Turns services of the database into the text cells of CSV rows. RowCells follows the index in a
 * service's flags to its transponder, and from there to the satellite, then formats the fields;
 * its favourites cell comes ready made from FavouritesOf, which builds on GroupsOf. ServiceKeys
 * works on the whole table at once, because a key can depend on the services before it. The
 * position, key and list cells are left to the caller.
 */
#include "database/formats/ServiceRow.h"

#include "database/model/NameCodec.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace velmor2
{

std::string FieldText(std::span<const std::uint8_t> field)
{
    return NameToUtf8(NameBytes(field));
}

// A transponder index not in use returns a default RowTransponder. A satellite index not in use
// still fills in the rest and leaves only the satellite name unset.
RowTransponder TransponderOf(const CVelmor2Doc& doc, const ServiceEntry& svc)
{
    RowTransponder out;
    const auto t = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
    if (t >= doc.db.TranspondersInUse())
        return out;
    const TransponderEntry& tp = doc.db.transponders[static_cast<std::size_t>(t)];
    out.known = true;
    out.frequency = tp.frequency;
    out.symbolRate = tp.symbolRate;
    out.horizontal = GetBits(tp.flags, TpFlags::polarisation) != 0;
    const auto s = static_cast<int>(GetBits(tp.flags, TpFlags::satelliteIndex));
    if (s < doc.db.SatellitesInUse())
        out.satellite = FieldText(doc.db.satellites[static_cast<std::size_t>(s)].name);
    return out;
}

std::string TypeText(std::uint32_t type)
{
    // A type past the end of the name table is written as its number, so the value is not lost.
    return type < std::size(kTypeNames) ? kTypeNames[type] : std::to_string(type);
}

bool Scrambled(const ServiceEntry& svc)
{
    return GetBits(svc.flags, SvcFlags::scramble) == kScrambled;
}

// A key is a hash of the service's contents, not of its table index, so moving a service keeps its
// key unless another service shares the hash. Changing a hashed field, such as the name or a PID,
// gives a new key; lock, age limit and scrambling are not hashed.
std::vector<std::string> ServiceKeys(const CVelmor2Doc& doc)
{
    const int services = doc.db.ServicesInUse();
    std::vector<std::string> keys(static_cast<std::size_t>(services));
    std::map<std::uint32_t, int> seen;
    for (int v = 0; v < services; ++v)
    {
        const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(v)];
        const RowTransponder tp = TransponderOf(doc, svc);
        std::uint32_t hash = 2166136261u; // FNV-1a
        const auto mix = [&hash](const void* data, std::size_t size)
        {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            for (std::size_t i = 0; i < size; ++i)
                hash = (hash ^ bytes[i]) * 16777619u;
        };
        // The order and width of these values are part of the key: changing either changes the
        // keys, and those in files already exported no longer match.
        const std::uint32_t values[] = {tp.frequency,
                                        tp.symbolRate,
                                        tp.horizontal ? 1u : 0u,
                                        svc.serviceId,
                                        svc.pmtPid,
                                        svc.videoPid,
                                        svc.pcrPid,
                                        svc.audioPids[0],
                                        svc.teletextPid,
                                        GetBits(svc.flags, SvcFlags::serviceType)};
        mix(tp.satellite.data(), tp.satellite.size());
        mix(values, sizeof values);
        // Mixes the whole stored name field, not the decoded text.
        mix(svc.name.data(), svc.name.size());
        char text[24];
        // Counts services with the same hash in table order, which keeps keys unique: the first
        // gets sv0012ab34, the next sv0012ab34-2. The longest text is 2 + 8 + 1 + 10 characters
        // and the terminator, 22 of the 24 bytes.
        const int repeat = ++seen[hash];
        if (repeat == 1)
            std::snprintf(text, sizeof text, "sv%08x", hash);
        else
            std::snprintf(text, sizeof text, "sv%08x-%d", hash, repeat);
        keys[static_cast<std::size_t>(v)] = text;
    }
    return keys;
}

std::vector<std::vector<int>> GroupsOf(const CVelmor2Doc& doc)
{
    const int services = doc.db.ServicesInUse();
    std::vector<std::vector<int>> out(static_cast<std::size_t>(services));
    for (int g = FirstFavouriteGroup(doc.db); g < doc.db.GroupsInUse(); ++g)
    {
        const FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
        for (int p = 0; p < std::min<int>(group.count, kMemberSlots); ++p)
        {
            const auto v = static_cast<std::size_t>(group.members[static_cast<std::size_t>(p)]);
            // Groups are visited in ascending order, so comparing with the last entry is enough to
            // drop repeats: a service held twice by group 3 gets 3 once. Members that name no
            // service in use are skipped.
            if (v < out.size() && (out[v].empty() || out[v].back() != g))
                out[v].push_back(g);
        }
    }
    return out;
}

std::vector<std::string> FavouritesOf(const CVelmor2Doc& doc)
{
    std::vector<std::string> cellOf(
        static_cast<std::size_t>(doc.db.GroupsInUse())); // each group's name, escaped
    // Each name is escaped once here and reused for every service in the group. Entries below the
    // first favourite group stay empty and are not read, as GroupsOf starts at the same group.
    for (int g = FirstFavouriteGroup(doc.db); g < doc.db.GroupsInUse(); ++g)
        cellOf[static_cast<std::size_t>(g)] =
            JoinFavourites({FieldText(doc.db.groups[static_cast<std::size_t>(g)].name)});
    std::vector<std::string> out;
    for (const std::vector<int>& groups : GroupsOf(doc))
    {
        std::string cell;
        // The names are already escaped, so a plain semicolon joins them; a service in no
        // favourite group gets an empty cell.
        for (std::size_t i = 0; i < groups.size(); ++i)
            cell += (i == 0 ? "" : ";") + cellOf[static_cast<std::size_t>(groups[i])];
        out.push_back(std::move(cell));
    }
    return out;
}

// `service` must be the index of a service in use. Without a known transponder its four cells stay
// empty instead of showing zeros.
CsvCells RowCells(const CVelmor2Doc& doc, int service, const std::string& favourites)
{
    const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(service)];
    const RowTransponder tp = TransponderOf(doc, svc);
    CsvCells cells;
    cells[colName] = FieldText(svc.name);
    if (tp.known)
    {
        cells[colSatellite] = tp.satellite;
        cells[colFrequency] = std::to_string(tp.frequency);
        cells[colPolarisation] = tp.horizontal ? "Hor" : "Ver";
        cells[colSymbolRate] = std::to_string(tp.symbolRate);
    }
    cells[colServiceId] = std::to_string(svc.serviceId);
    cells[colVideoPid] = std::to_string(svc.videoPid);
    cells[colAudioPid] = std::to_string(svc.audioPids[0]);
    cells[colPcrPid] = std::to_string(svc.pcrPid);
    cells[colPmtPid] = std::to_string(svc.pmtPid);
    cells[colTeletextPid] = std::to_string(svc.teletextPid);
    cells[colType] = TypeText(GetBits(svc.flags, SvcFlags::serviceType));
    cells[colScrambled] = Scrambled(svc) ? "1" : "0";
    cells[colLocked] = std::to_string(GetBits(svc.flags, SvcFlags::locked));
    cells[colAgeLimit] = std::to_string(GetBits(svc.flags, SvcFlags::ageLimit));
    cells[colFavourites] = favourites;
    return cells;
}

// The export writes cells of other columns without quotes, so a column whose text may hold a comma
// or a quote has to be listed here.
bool IsTextColumn(int column)
{
    return column == colName || column == colSatellite || column == colFavourites || column == colKey ||
           column == colList;
}

std::string ServiceLabel(const CVelmor2Doc& doc, int service)
{
    const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(service)];
    const RowTransponder tp = TransponderOf(doc, svc);
    std::string where =
        tp.known ? tp.satellite + " " + std::to_string(tp.frequency) + (tp.horizontal ? " H" : " V")
                 : std::string("no transponder");
    return Echo(FieldText(svc.name)) + " (" + where + ", SID " + std::to_string(svc.serviceId) + ")";
}

} // namespace velmor2
