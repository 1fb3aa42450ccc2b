#pragma once
// Which record of one channel database is which record of another. Two databases of any models,
// of either family, are matched by what their records are, never by their index: a rescan or
// another receiver numbers everything anew.
//
// The rules, applied in this order; every match is one-to-one, and a record matched by an earlier
// rule is out of the later ones:
//
// Satellites
//   1. By name as the user reads it: case does not count (ASCII and Latin-1 letters), spaces do
//      not count, and the degree sign (the receiver's byte pair 0xA1 0xC6, the byte 0xBA or 0xB0)
//      does not count: "Astra 19.2°E", "astra 19.2E" and "ASTRA19.2 E" are one name.
//   2. By the orbital position written in the name: a number with "." or "," as the decimal mark,
//      then optional spaces and degree sign, then E or W not followed by a letter ("19.2°E",
//      "19.2E", "19,2 E" are one position; "13E" and "13.0E" too). Taken only when exactly one
//      satellite still unmatched on each side stands at that position, so two satellites at one
//      position are never paired by guess.
// Transponders (only those whose satellite is matched can match)
//   3. By matched satellite, polarisation as the lists show it (0 vertical, any other horizontal)
//      and frequency: the same frequency first; then, for a distance of 1, 2 and 3 MHz in turn,
//      the pairs of the lower frequency first. The symbol rate does not take part (a different
//      one is a change of the transponder).
// Services
//   4. By matched transponder and service ID.
//   5. By the same name (as in rule 1) and service ID on the matched satellite: a service the
//      rescan found on another transponder.
//   6. By the same name on the matched satellite (it moved and got a new service ID).
// Favourite groups (from group 3 on, or 4 when group 3 is the "Data" list)
//   7. By name as in rule 1.
//   8. The unmatched groups at the same place among the favourite groups: one group renamed.
//
// Wherever several records share a key, they pair in table order: the first of A with the first
// of B. Nothing in the rules depends on which database is A, so matching B against A gives the
// same pairs. A record that cannot be placed (a transponder whose satellite index, or a service
// whose transponder index, names no record in use) stays unmatched; references are never followed
// past the entries in use.
#include "database/model/ChannelDatabase.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

enum class MatchRule : std::uint8_t
{
    None,
    Name,
    Position,
    Frequency,
    ServiceId,
    NameAndServiceId,
};

// The pairs of one table: per record of A its record in B, and the other way round; -1 for none.
struct TableMatch
{
    std::vector<int> aToB;
    std::vector<int> bToA;
    std::vector<MatchRule> rule; // per record of A

    TableMatch() = default;
    TableMatch(int countA, int countB);
    void Pair(int a, int b, MatchRule how);
    [[nodiscard]] int Matched() const;
};

struct DatabaseMatch
{
    TableMatch satellites;
    TableMatch transponders;
    TableMatch services;
    TableMatch groups; // absolute group indices; only favourite groups are ever paired
};

// Entries in use and the references between them, read so that nothing points past a table.
class DatabaseView
{
  public:
    explicit DatabaseView(const ChannelDatabase& db);

    [[nodiscard]] const ChannelDatabase& Db() const { return *db_; }
    [[nodiscard]] int Satellites() const { return satellites_; }
    [[nodiscard]] int Transponders() const { return transponders_; }
    [[nodiscard]] int Services() const { return services_; }
    [[nodiscard]] int Groups() const { return groups_; }
    // The first favourite group: 4 when group 3's name begins with "Data", else 3.
    [[nodiscard]] int FirstFavourite() const { return firstFavourite_; }

    // -1 when the reference names no entry in use.
    [[nodiscard]] int SatelliteOfTransponder(int t) const;
    [[nodiscard]] int TransponderOfService(int v) const;
    [[nodiscard]] int SatelliteOfService(int v) const;
    // A group's members in order, each service once (its first place), members naming no
    // service in use left out. An empty list for a group not in use.
    [[nodiscard]] std::vector<int> Members(int group) const;

    [[nodiscard]] const SatelliteEntry& Satellite(int s) const
    {
        return db_->satellites[static_cast<std::size_t>(s)];
    }
    [[nodiscard]] const TransponderEntry& Transponder(int t) const
    {
        return db_->transponders[static_cast<std::size_t>(t)];
    }
    [[nodiscard]] const ServiceEntry& Service(int v) const
    {
        return db_->services[static_cast<std::size_t>(v)];
    }
    [[nodiscard]] const FavouriteGroup& Group(int g) const
    {
        return db_->groups[static_cast<std::size_t>(g)];
    }

  private:
    const ChannelDatabase* db_;
    int satellites_;
    int transponders_;
    int services_;
    int groups_;
    int firstFavourite_;
};

[[nodiscard]] DatabaseMatch MatchDatabases(const DatabaseView& a, const DatabaseView& b);

// Rule 3 on its own, for any two lists of transponders: records pair only within one bucket (a
// satellite and a shown polarisation), by frequencies at most kFrequencyTolerance MHz apart, the
// same frequency first, then the nearest, the lower frequencies first; in table order where
// several share a frequency. A record whose bucket is negative takes no part.
inline constexpr int kFrequencyTolerance = 3;
struct FrequencyKey
{
    std::int64_t bucket = -1;
    int frequency = 0; // MHz
};
[[nodiscard]] TableMatch PairByFrequency(std::span<const FrequencyKey> a, std::span<const FrequencyKey> b);
// The bucket of a satellite (its index on the side that names the buckets) and a polarisation.
[[nodiscard]] std::int64_t FrequencyBucket(int satellite, bool vertical);
// Polarisation as the lists show it: 0 is vertical, any other value horizontal.
[[nodiscard]] bool ShownVertical(const TransponderEntry& t);

// The comparison form of a stored name (rule 1).
[[nodiscard]] std::string NormalisedName(std::string_view nameBytes);
// The orbital position written in a stored name (rule 2), in tenths of a degree, east positive.
[[nodiscard]] std::optional<int> OrbitalPosition(std::string_view nameBytes);
// "19.2°E", "0.8°W" (UTF-8).
[[nodiscard]] std::string PositionText(int tenths);

} // namespace velmor2
