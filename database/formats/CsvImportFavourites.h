#pragma once
// The favourite groups that the rows of a file to import name in their favourites cells, as group
// indices: the database's groups, and the new ones the rows create, numbered behind them.
#include "database/formats/CsvImportRow.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmor2
{

class CsvImportFavourites
{
  public:
    // `escaped`: the file writes ';' and '\' in group names escaped (a file with the list column).
    CsvImportFavourites(const CVelmor2Doc& doc, bool escaped);

    // The row's favourite groups, in order and once each, where they differ from the groups that
    // list `service` now (-1 for a row that adds a service: any groups it names). A group name that
    // a spreadsheet changed is warned of as a name is.
    [[nodiscard]] std::optional<std::vector<int>> Read(CsvImportRow& row, int service);
    // The service's favourites cell as the export writes it.
    [[nodiscard]] const std::string& CellOf(int service) const;
    // The stored names of the groups the rows create, in the order they are met.
    [[nodiscard]] const std::vector<std::string>& NewGroups() const { return newGroups_; }
    // The refusals of groups past the model's room say how many the file asks for, known once
    // every row is read.
    void TellAskedGroups(std::vector<CsvProblem>& problems) const;

  private:
    [[nodiscard]] std::vector<int> Groups(CsvImportRow& row);
    [[nodiscard]] std::vector<int> GroupsNamed(const std::string& text) const;
    [[nodiscard]] std::vector<int> GroupsSpanning(const std::vector<std::string>& tokens, std::size_t i,
                                                  std::size_t& taken) const;
    int NewGroup(CsvImportRow& row, const std::string& text);
    void WarnOfRenamed(CsvImportRow& row, const std::vector<int>& groups,
                       const std::vector<int>& before) const;

    const CVelmor2Doc& doc_;
    bool escaped_;
    int firstFavourite_;
    int groups_; // in use in the database
    std::vector<std::vector<int>> groupsOf_;
    std::vector<std::string> favouritesOf_;
    std::vector<std::string> newGroupTexts_; // as the rows write them
    std::vector<std::string> newGroups_;     // stored names
    std::set<std::string> deniedGroups_;
};

} // namespace velmor2
