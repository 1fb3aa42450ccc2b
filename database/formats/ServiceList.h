#pragma once
// Which services a CSV holds, in which order: every service in table order, or the members of a
// group (the TV list, the radio list, a favourite group) in theirs.
#include "database/model/CVelmor2Doc.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

struct ServiceList
{
    int group = -1; // -1: every service in table order; else the group's members in their order

    // "all", "tv" (group 0), "radio" (group 1) or "group:N"; nullopt for anything else.
    [[nodiscard]] static std::optional<ServiceList> Parse(std::string_view text);
    [[nodiscard]] std::string Name() const;
    bool operator==(const ServiceList&) const = default;
};

// Empty when `list` names a list of the loaded database, else why not.
[[nodiscard]] std::string CheckServiceList(const CVelmor2Doc& doc, ServiceList list);

// Whether --delete-missing deletes a service that the file leaves out from the database (every
// service, the TV and the radio list) or only takes it out of the list's group (any other group).
[[nodiscard]] bool MissingAreDeleted(ServiceList list);

// The services of the list, slot by slot; -1 where a group member names no service in use.
[[nodiscard]] std::vector<int> ListSlots(const CVelmor2Doc& doc, ServiceList list);

// Per service in use, the slots of the list that hold it, in order.
[[nodiscard]] std::vector<std::vector<int>> SlotsOf(const std::vector<int>& slots, int services);

} // namespace velmor2
