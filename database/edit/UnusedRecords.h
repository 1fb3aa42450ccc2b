#pragma once
// Transponders that no service uses, and satellites left with no transponder: found, and removed
// as one step.
#include "database/model/CVelmor2Doc.h"

#include <vector>

namespace velmor2
{

// Indices of the database as it is, ascending.
struct UnusedRecords
{
    std::vector<int> transponders; // no service in use names them
    std::vector<int> satellites;   // no transponder names them once those are gone (when asked for)
    [[nodiscard]] bool Empty() const { return transponders.empty() && satellites.empty(); }
};

// A service whose transponder index names no transponder in use uses none; a transponder whose
// satellite index names no satellite in use belongs to none.
[[nodiscard]] UnusedRecords FindUnusedRecords(const ChannelDatabase& db, bool satellites);

// Deletes what FindUnusedRecords found in this database, as one step "Remove Unused Transponders":
// the same as DeleteTransponder and DeleteSatellite one by one, highest index first (nothing
// cascades, as nothing uses them). Indices past the tables in the records that remain are lowered
// as those deletions lower them.
void RemoveUnusedRecords(CVelmor2Doc& doc, const UnusedRecords& unused);

} // namespace velmor2
