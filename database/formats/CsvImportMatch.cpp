/*
 * Resolves a row through two tables built once from the database: one from key to service index,
 * one from satellite name and service ID to the services that share them. Find tries the key table
 * first and then the other. Only a row with an empty key that matches nothing in either goes on to
 * the transponders. Steps that fail build up one text, which becomes the row's problem.
 */
#include "database/formats/CsvImportMatch.h"

namespace velmor2
{

CsvImportMatch::CsvImportMatch(const CVelmor2Doc& doc) : doc_(doc)
{
    const std::vector<std::string> keys = ServiceKeys(doc);
    for (std::size_t v = 0; v < keys.size(); ++v)
        byKey_[keys[v]] = static_cast<int>(v);
    for (int v = 0; v < doc.db.ServicesInUse(); ++v)
    {
        const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(v)];
        // Services that share a satellite and ID gather under one entry, so that Find can tell an
        // ambiguous pair from a unique one.
        bySatelliteAndId_[{TransponderOf(doc, svc).satellite, svc.serviceId}].push_back(v);
    }
}

CsvImportMatch::Found CsvImportMatch::Find(const CsvImportRow& row) const
{
    const std::string_view key = TrimCell(row.Cell(colKey));
    if (!key.empty())
    {
        if (const auto it = byKey_.find(std::string(key)); it != byKey_.end())
            return {it->second, -1, {}};
    }
    // Starts the reason of each refusal below, so that the user also learns why the key did not
    // settle it.
    const std::string unknown = key.empty() ? std::string("no key") : "unknown key " + Echo(key);
    if (!row.Has(colSatellite) || !row.Has(colServiceId))
        return {.problem = unknown};
    const auto id = ReadInteger(row.Cell(colServiceId), 0, 0xFFFF);
    const std::string satellite(row.Cell(colSatellite));
    if (!id)
        return {.problem = unknown + ", and service_id " + Echo(row.Cell(colServiceId)) +
                           " is not a number from 0 to 65535"};
    // ReadInteger has limited the ID to 0xFFFF, so the cast loses nothing.
    const auto it = bySatelliteAndId_.find({satellite, static_cast<std::uint16_t>(*id)});
    if (it == bySatelliteAndId_.end())
    {
        std::string why = unknown + ", and no service has satellite " + Echo(satellite) + " and service ID " +
                          std::to_string(*id);
        // A key that is filled but unknown does not add a service: the row meant an existing one.
        if (key.empty())
        {
            if (const int transponder = FindTransponder(row, why); transponder >= 0)
                return {-1, transponder, {}};
        }
        return {.problem = why};
    }
    if (it->second.size() > 1)
        return {.problem = unknown + ", and " + std::to_string(it->second.size()) +
                           " services have satellite " + Echo(satellite) + " and service ID " +
                           std::to_string(*id)};
    return {it->second.front(), -1, {}};
}

int CsvImportMatch::FindTransponder(const CsvImportRow& row, std::string& why) const
{
    if (!row.Has(colFrequency) || !row.Has(colPolarisation))
        return -1;
    const auto frequency = ReadInteger(row.Cell(colFrequency), 0, 0xFFFF);
    const std::string polarisation = LowerAscii(TrimCell(row.Cell(colPolarisation)));
    const std::string_view satellite = row.Cell(colSatellite);
    std::vector<int> found;
    // A frequency that is not a number skips the loop, so the row is told that no such transponder
    // exists.
    for (int t = 0; frequency && t < doc_.db.TranspondersInUse(); ++t)
    {
        const TransponderEntry& tp = doc_.db.transponders[static_cast<std::size_t>(t)];
        const auto s = static_cast<int>(GetBits(tp.flags, TpFlags::satelliteIndex));
        const bool horizontal = GetBits(tp.flags, TpFlags::polarisation) != 0;
        // The satellite index is checked against the satellites in use before it picks a name from
        // the table.
        if (tp.frequency == *frequency && polarisation == (horizontal ? "hor" : "ver") &&
            s < doc_.db.SatellitesInUse() &&
            FieldText(doc_.db.satellites[static_cast<std::size_t>(s)].name) == satellite)
            found.push_back(t);
    }
    if (found.size() == 1)
        return found.front();
    const std::string named = Echo(satellite) + " " + std::string(TrimCell(row.Cell(colFrequency))) + " " +
                              std::string(TrimCell(row.Cell(colPolarisation)));
    why += found.empty() ? ", nor is there a transponder " + named + " to add it to"
                         : ", and " + std::to_string(found.size()) + " transponders are " + named;
    return -1;
}

} // namespace velmor2
