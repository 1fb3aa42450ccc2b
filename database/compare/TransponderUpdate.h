#pragma once
// Updating the transponders of the database's satellites from a published transponder list (a
// satellites.xml file gives one), as one step of the history.
//
// - A satellite of the database takes the list's satellite at the orbital position written in
//   its name (DatabaseMatch.h, rule 2). Several satellites at one position take the list's
//   satellites there in order: the first of the database the first of the list. A name without a
//   position matches nothing.
// - Within a matched satellite, a transponder of the database and one of the list are the same
//   when they pass DatabaseMatch's rule 3: the polarisation as the lists show it (vertical, or
//   anything else) and frequencies at most 3 MHz apart, one-to-one, the nearest first.
// - Same: the frequency and the symbol rate take the list's values, as the Transponder Info
//   dialog edits a transponder; everything else of the record stays, the services on it too.
// - Only in the list: added to the satellite as the Transponder Info dialog adds one (behind the
//   table's transponders), in the list's order.
// - Only in the database ("gone"): kept, or deleted with their services and those services'
//   group members, as Delete Transponder deletes.
// - With satellites to add: each list satellite at a position that no satellite of the database
//   has is added as "Add Satellite" adds one, named from the list (cut to the model's field, never
//   through a degree sign), with its transponders.
// - DVB-S2 transponders are left out unless asked for: the receivers tune DVB-S.
// - An update that would pass one of the model's capacities is refused whole.
#include "database/model/ChannelDatabase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

class CVelmor2Doc;

// A published transponder list, in the database's units.
struct ListedTransponder
{
    int frequency = 0;    // MHz
    int symbolRate = 0;   // kS/s
    int polarisation = 1; // as the database stores it: 0 vertical, 1 horizontal
    bool dvbS2 = false;
    int line = 0; // where the list gives it, for the user
};

// A transponder of the list that cannot be used, and why.
struct SkippedTransponder
{
    int line = 0;
    std::string reason;
};

struct ListedSatellite
{
    std::string name; // UTF-8, as the list gives it
    int position = 0; // tenths of a degree, east positive
    int line = 0;
    std::vector<ListedTransponder> transponders;
    std::vector<SkippedTransponder> skipped;
};

struct TransponderList
{
    std::vector<ListedSatellite> satellites;
};

struct UpdateOptions
{
    std::vector<int> positions; // tenths of a degree, east positive; empty for every position
    bool addSatellites = false;
    bool deleteMissing = false;
    bool allSystems = false; // DVB-S2 transponders too
};

struct SameTransponder
{
    int transponder = -1; // in the database
    int listed = -1;      // in the list satellite's transponders
    bool changed = false; // the frequency or the symbol rate differs
};

struct GoneTransponder
{
    int transponder = -1;
    int services = 0;         // on it
    int favouriteMembers = 0; // of those services in the favourite groups
};

// One satellite of the update: a satellite of the database, or one of the list to add.
struct SatelliteUpdate
{
    int satellite = -1;     // in the database; -1 for a satellite to add
    int listed = -1;        // in the list; -1 when the satellite is not updated
    std::string name;       // stored name bytes: the database's, or the one a satellite to add gets
    std::string notUpdated; // why, for a satellite that is not updated
    std::vector<SameTransponder> same;
    std::vector<int> added; // in the list satellite's transponders, in the list's order
    std::vector<GoneTransponder> gone;
    int dvbS2 = 0;        // DVB-S2 transponders of the list satellite (left out unless all systems)
    bool included = true; // taken by the apply (the editor lets the user leave one out)

    [[nodiscard]] bool Matched() const { return listed >= 0; }
    [[nodiscard]] int Changed() const;
    // Something would change: a transponder changed, added or (when deleted) gone, or a satellite
    // added.
    [[nodiscard]] bool Changes(bool deleteMissing) const;
};

struct TransponderUpdatePlan
{
    UpdateOptions options;
    // The database's satellites in table order (those at the positions asked for), then the
    // satellites to add in the list's order.
    std::vector<SatelliteUpdate> satellites;
    // Positions asked for at which neither the database nor (with satellites to add) the list
    // has a satellite.
    std::vector<int> unusedPositions;
};

// Works out the update; changes nothing.
[[nodiscard]] TransponderUpdatePlan PlanTransponderUpdate(const CVelmor2Doc& doc, const TransponderList& list,
                                                          const UpdateOptions& options);

// The gone transponders of the included satellites, with the services and favourite-group
// members that a deletion takes with them.
struct GoneCounts
{
    int transponders = 0;
    int services = 0;
    int favouriteMembers = 0;
};
[[nodiscard]] GoneCounts CountGone(const TransponderUpdatePlan& plan);

// Why the included satellites of the plan cannot be applied (a capacity the result would pass,
// with the numbers), or an empty string.
[[nodiscard]] std::string UpdateRefusal(const CVelmor2Doc& doc, const TransponderUpdatePlan& plan);

// Applies the included satellites of the plan as one step of the history ("Update
// Transponders"), or refuses with UpdateRefusal's reason and changes nothing. The document is
// marked modified when anything changed.
[[nodiscard]] std::string ApplyTransponderUpdate(CVelmor2Doc& doc, const TransponderList& list,
                                                 const TransponderUpdatePlan& plan);

// The report, one line each (UTF-8): the line of one satellite ("Astra 19.2°E <- 19.2E Astra
// 1N/1P: 12 same (3 changed), 40 added, 3 gone (kept), 63 DVB-S2 left out", or why it is not
// updated); the skipped transponders of the list satellites the update reads; the positions that
// nothing stands at; the summary.
[[nodiscard]] std::string SatelliteLine(const SatelliteUpdate& update, const TransponderList& list,
                                        const UpdateOptions& options);
[[nodiscard]] std::vector<std::string> SkippedLines(const TransponderUpdatePlan& plan,
                                                    const TransponderList& list);
// The summary counts the included satellites: what the apply does.
[[nodiscard]] std::string SummaryLine(const TransponderUpdatePlan& plan, const TransponderList& list);
[[nodiscard]] std::vector<std::string> UpdateReportLines(const TransponderUpdatePlan& plan,
                                                         const TransponderList& list);

// What one satellite's update does to each transponder, one line each: "added 10729 V 22000",
// "changed 10743 H 22000 -> 10744 H 22000", "gone 11034 V 27500 (5 services)".
[[nodiscard]] std::vector<std::string> TransponderLines(const CVelmor2Doc& doc, const SatelliteUpdate& update,
                                                        const TransponderList& list);

// "19.2E", "0.8W", "192", "-8" or "3592" (a number above 1800 is west, as 3600 + position): the
// position in tenths of a degree, east positive; nullopt for anything else.
[[nodiscard]] std::optional<int> ParsePosition(std::string_view text);
// A whole number of tenths as a list writes positions: -1800 to 3599, above 1800 west.
[[nodiscard]] std::optional<int> PositionFromTenths(long long tenths);

} // namespace velmor2
