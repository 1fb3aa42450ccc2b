#pragma once
// Services that are one service listed more than once, merged into the one that stays: it takes
// the places of the others in the groups, and the others are deleted.
#include "database/model/CVelmor2Doc.h"

#include <span>
#include <vector>

namespace velmor2
{

// One service kept and the services merged into it (indices of the database as it is).
struct ServiceMerge
{
    int keep = -1;
    std::vector<int> remove;
};

// What a merge did with one removed service: the groups (TV, radio and favourite lists alike) that
// did not list the kept service and now list it at the removed one's place.
struct MergedService
{
    int keep = -1;
    int removed = -1;
    std::vector<int> joined;
};

// Merges in the order given, as one step "Remove Duplicates". Per merge and group, the kept
// service stays where it stands when the group lists it; else it takes the place of the first of
// the removed services that the group lists. A later merge sees the places an earlier one gave, so
// a service kept by one merge and removed by a later one hands on what it took. Then every removed
// service is deleted at once, as DeleteServices deletes them. An index that names no service in
// use, a service both kept and removed and one removed twice count once or not at all; nothing
// else of the database changes.
std::vector<MergedService> MergeServices(CVelmor2Doc& doc, std::span<const ServiceMerge> merges);

} // namespace velmor2
