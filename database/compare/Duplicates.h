#pragma once
// Services that one database lists more than once.
//
// Two services are the same when they have the same service ID and the same transponder: the same
// record, or transponders that the diff would match (DatabaseMatch.h, rule 3: the same satellite,
// polarisation as the lists show it, frequencies at most 3 MHz apart). Near frequencies chain:
// services on 10990, 10992 and 10994 MHz make one group. Services are likely the same when their
// names are equal ignoring case, spaces and a trailing " HD" or " SD", on the same satellite, with
// different service IDs.
//
// Each service is listed in one group at most, under the stronger relation: a group of the same
// service takes part in a likely group as one member, its kept service, which stands for the group
// with the favourite groups and list places the group will give it (A same as B, B likely as C: the
// same group {A, B}, and the likely group of C and the one of A and B that is kept).
//
// The member kept of each group is the one in the most favourite groups, then the one earliest in
// its TV or radio list, then the lowest index. A service whose transponder names none in use is in
// no group; an empty name is likely the same as nothing.
#include "database/edit/MergeServices.h"
#include "database/model/ChannelDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

struct DuplicateMember
{
    int service = 0;
    std::string name;      // UTF-8
    std::string satellite; // UTF-8, empty when the transponder names no satellite
    int frequency = 0;
    std::string polarisation; // "V" or "H"
    int serviceId = 0;
    int tvPlace = 0;                     // 1-based place in the TV list, 0 when it is not there
    int radioPlace = 0;                  // the same in the radio list
    std::vector<std::string> favourites; // the favourite groups that list it, by name (UTF-8)
    std::string label;                   // `News 24 [Astra 19.2°E 11494 H SID 28]`
    int sameGroup = -1;                  // in a likely group: the same group it stands for, else -1
};

struct DuplicateGroup
{
    std::vector<DuplicateMember> members; // in table order
    int keep = -1;                        // the service kept

    [[nodiscard]] std::vector<int> Removed() const;
};

struct DuplicateReport
{
    std::vector<DuplicateGroup> same;
    std::vector<DuplicateGroup> likely;

    [[nodiscard]] bool Empty() const { return same.empty() && likely.empty(); }
};

[[nodiscard]] DuplicateReport FindDuplicates(const ChannelDatabase& db);

// The merges that remove the other members of every same group, then (with `likely`) of every
// likely group, for MergeServices.
[[nodiscard]] std::vector<ServiceMerge> DuplicateMerges(const DuplicateReport& report, bool likely);

// The comparison form of a name for "likely the same": a trailing " HD" or " SD" (any case) left
// out, then case and spaces as the diff leaves them out.
[[nodiscard]] std::string LikelyName(std::string_view nameBytes);

// "1 group", "2 groups".
[[nodiscard]] std::string Counted(std::size_t n, const char* one, const char* many);
// `TV 9, radio -, favourites News, Sport` for a member.
[[nodiscard]] std::string PlacesText(const DuplicateMember& member);
// velmor2-cli duplicates: a heading per group, one line per member, the kept one marked.
[[nodiscard]] std::vector<std::string> DuplicateLines(const DuplicateReport& report);

} // namespace velmor2
