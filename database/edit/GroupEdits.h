#pragma once
// Changes to one group's members that the editor makes on many rows at once, each as one
// operation on the document.
#include "database/model/CVelmor2Doc.h"

#include <span>

namespace velmor2
{

// What AddManyToGroup did with the services it was given.
struct AddManyResult
{
    int added = 0;
    int alreadyMembers = 0;
    int notAdded = 0; // the group full, or an index naming no service
};

// AddToGroup for each service in turn, in one pass over the group: a full group is reported
// before a service it already lists. The services added go, in their order, in front of the member
// at position `at` (-1, or past the last member: behind the last), as a drop onto a row puts them.
AddManyResult AddManyToGroup(CVelmor2Doc& doc, int g, std::span<const int> services, int at = -1);

// Removes the members at `positions` (in any order; one outside the group or repeated counts once
// or not at all) from group g; the services stay. The number removed.
int RemoveManyFromGroup(CVelmor2Doc& doc, int g, std::span<const int> positions);

} // namespace velmor2
