#pragma once
// Carrying the user's order over a rescan: the TV and radio order and the favourite groups of a
// reference database (the list as the user had ordered it) taken onto another database (the new
// list), the records paired by the rules of DatabaseMatch.h.
//
// - TV and radio lists keep their members. Those whose service the reference's list also holds
//   take the reference's order; the others keep their own order behind them.
// - The reference's favourite groups come first, with their names, in their order, each with the
//   members that match; each replaces the database's favourite groups of the same name (as
//   DatabaseMatch compares names). The database's other favourite groups follow in their order.
//   Groups the model has no room for are cut, each with a line in the report. A group cannot pass
//   its member limit: matching is one-to-one, so a group never lists more services than the
//   database holds.
// - Should the database lack the lists in front of its favourite groups (fewer than 3 groups),
//   the missing ones are made empty, named as in the reference, so no favourite group lands in
//   the place of the TV, radio or every-service list.
// - Nothing else changes: satellites, transponders, services, the every-service and "Data"
//   lists, the settings (but the group count, and the current group when it would pass it).
#include "database/model/ChannelDatabase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor2
{

class CVelmor2Doc;

// The part of a database the carry-over changes: the group table and its counts.
struct GroupTable
{
    std::vector<FavouriteGroup> groups; // all kGroupSlots records
    std::uint8_t groupCount = 0;
    std::uint8_t currentGroup = 0;

    bool operator==(const GroupTable&) const = default;
};

// A reference service that one of the carried lists holds and the database does not.
struct NotCarried
{
    int service = -1; // index in the reference
    std::string name;
    std::string satellite;
    std::vector<std::string> lists; // the reference's lists that hold it
};

struct CarriedGroup
{
    std::string name;
    int members = 0;          // carried
    int referenceMembers = 0; // listed by the reference
    bool replaced = false;    // a group of this name was replaced
};

struct CarryReport
{
    std::vector<NotCarried> notCarried;
    int tvOrdered = 0; // TV services in the reference's order
    int tvNew = 0;     // TV services behind them
    int radioOrdered = 0;
    int radioNew = 0;
    std::vector<CarriedGroup> carried;
    std::vector<std::string> kept;    // the database's own favourite groups kept
    std::vector<std::string> cut;     // groups beyond the model's room
    std::vector<std::string> created; // lists made so the favourite groups start in their place
};

struct OrderCarryOver
{
    GroupTable before;
    GroupTable after;
    CarryReport report;

    [[nodiscard]] bool Changes() const { return !(before == after); }
};

// Works out what taking the order and favourite groups of `reference` does to `doc`; changes
// nothing.
[[nodiscard]] OrderCarryOver PlanOrderCarryOver(const CVelmor2Doc& doc, const CVelmor2Doc& reference);

// The one change to the document: its group table and both group counts become `table`, and the
// document is marked modified. With a plan's `after` it carries the order over; with its `before`
// it takes the document back.
void SetGroupTable(CVelmor2Doc& doc, const GroupTable& table);

// Plans, and sets the group table when that changes anything.
OrderCarryOver TakeOrderAndFavourites(CVelmor2Doc& doc, const CVelmor2Doc& reference);

// The report, one line each: services not carried, the lists, the groups, a summary line.
[[nodiscard]] std::vector<std::string> CarryReportLines(const CarryReport& report);

} // namespace velmor2
