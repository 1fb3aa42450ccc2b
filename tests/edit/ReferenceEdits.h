#pragma once
// The deletions of the channel database done one record at a time, step by step as the receiver
// documents them: moving entries down one place, cascading through DeleteTransponder and
// DeleteService, and rescanning every group for each deleted service. Slow (quadratic at full
// capacity) but plain; the fast cascades of CVelmor2Doc are checked against it.
//
// Guards are the same as the document's: an index outside its table changes nothing, and counts
// beyond a table's slots are taken as the slots, so neither version reaches past a table.
#include "database/model/CVelmor2Doc.h"

#include <vector>

namespace velmor2::reference
{

void DeleteSatellite(CVelmor2Doc& doc, int s);
void DeleteTransponder(CVelmor2Doc& doc, int t);
void DeleteService(CVelmor2Doc& doc, int v);
void RemoveFromGroup(CVelmor2Doc& doc, int g, int v, bool renumber);
// MoveManyInGroup as single moves with MoveInGroup: every chosen member to the end in turn, then
// each back in front of the member at `to` + i. Arguments as MoveManyInGroup would take them
// (distinct positions inside the group, `to` not negative).
void MoveManyInGroup(CVelmor2Doc& doc, int g, std::vector<int> positions, int to);

} // namespace velmor2::reference
