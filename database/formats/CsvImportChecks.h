#pragma once
// What the good rows of a file to import ask for as a whole, checked once every row is read:
// room in the groups they join and in the tables they add services to, new groups that only
// skipped rows named, and whether their positions or their order give the new order.
#include "database/formats/ServiceCsv.h"

#include <array>
#include <vector>

namespace velmor2
{

// The members of each group of the database before the import.
class GroupMembers
{
  public:
    explicit GroupMembers(const CVelmor2Doc& doc);
    // `service` is a member of `group` (false for a group the import creates).
    [[nodiscard]] bool Has(int group, int service) const;
    // How many places the group fills (0 for a group not in use).
    [[nodiscard]] int Count(int group) const { return counts_[static_cast<std::size_t>(group)]; }

  private:
    int groups_;
    std::array<int, kGroupSlots> counts_{};
    std::array<std::vector<bool>, kGroupSlots> members_{};
};

// The TV list takes TV services and unknown ones with a video PID, the radio list the others.
[[nodiscard]] bool JoinsTvList(const NewService& service);

// Rows whose favourites would fill a group past the model's room are not applied (each a problem).
void CheckGroupRoom(const CVelmor2Doc& doc, const GroupMembers& members, CsvImportPlan& plan);
// Rows that add a service past the room of the service table or of its list are not applied.
void CheckServiceRoom(const CVelmor2Doc& doc, const GroupMembers& members, CsvImportPlan& plan);
// A new group that no applied row names is not created; the others are numbered again.
void DropUnusedNewGroups(int groupsInUse, CsvImportPlan& plan);
// A position that is not the place the service held says that the positions, not the rows, give
// the order (they were renumbered). `slotsOf`: per service, its places in the list.
[[nodiscard]] bool PositionsGiveOrder(const CsvImportPlan& plan,
                                      const std::vector<std::vector<int>>& slotsOf);

} // namespace velmor2
