#pragma once
// What a row of the CSV shows of a service, for the export and the import alike: its columns, its
// cells, the key that names it, the favourite groups that list it.
#include "database/formats/ServiceCsv.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmor2
{

enum CsvColumn
{
    colPosition,
    colName,
    colSatellite,
    colFrequency,
    colPolarisation,
    colSymbolRate,
    colServiceId,
    colVideoPid,
    colAudioPid,
    colPcrPid,
    colPmtPid,
    colTeletextPid,
    colType,
    colScrambled,
    colLocked,
    colAgeLimit,
    colFavourites,
    colKey,
    colList,
    colColumnCount
};
static_assert(std::size(kCsvColumns) == colColumnCount);

using CsvCells = std::array<std::string, colColumnCount>;

inline constexpr const char* kTypeNames[] = {"UNKNOWN", "TV", "RADIO"};

// A name field as UTF-8 text.
[[nodiscard]] std::string FieldText(std::span<const std::uint8_t> field);

// The transponder columns of a service's row.
struct RowTransponder
{
    bool known = false; // the service's transponder is in use
    std::string satellite;
    std::uint16_t frequency = 0;
    bool horizontal = false;
    std::uint16_t symbolRate = 0;
};
[[nodiscard]] RowTransponder TransponderOf(const CVelmor2Doc& doc, const ServiceEntry& svc);

// "TV", "RADIO", "UNKNOWN", or the number of a type without a name.
[[nodiscard]] std::string TypeText(std::uint32_t type);
[[nodiscard]] bool Scrambled(const ServiceEntry& svc);

// A key for each service in use, made from what identifies it (its transponder and satellite, its
// name, IDs and PIDs) rather than from its index, so that it still names the service after others
// were deleted. Services alike in all of these are told apart by a count.
[[nodiscard]] std::vector<std::string> ServiceKeys(const CVelmor2Doc& doc);

// Per service in use, the favourite groups that list it, once each, in group order.
[[nodiscard]] std::vector<std::vector<int>> GroupsOf(const CVelmor2Doc& doc);

// Per service in use, its favourites cell: the groups that list it, joined.
[[nodiscard]] std::vector<std::string> FavouritesOf(const CVelmor2Doc& doc);

// The cells of a service's row, position, key and list aside; `favourites` names the groups that
// list it.
[[nodiscard]] CsvCells RowCells(const CVelmor2Doc& doc, int service, const std::string& favourites);

// The columns written quoted, behind the guard: the texts. Numbers and fixed words stand as they are.
[[nodiscard]] bool IsTextColumn(int column);

} // namespace velmor2
