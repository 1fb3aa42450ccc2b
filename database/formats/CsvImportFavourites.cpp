#include "database/formats/CsvImportFavourites.h"

#include "database/model/NameCodec.h"

#include <algorithm>

namespace velmor2
{
namespace
{

// Stands in a refusal for the number of new groups the file asks for, known once it is read.
constexpr std::string_view kAskedGroups = "\x01";

} // namespace

CsvImportFavourites::CsvImportFavourites(const CVelmor2Doc& doc, bool escaped)
    : doc_(doc), escaped_(escaped), firstFavourite_(FirstFavouriteGroup(doc.db)),
      groups_(doc.db.GroupsInUse()), groupsOf_(GroupsOf(doc)), favouritesOf_(FavouritesOf(doc))
{
}

const std::string& CsvImportFavourites::CellOf(int service) const
{
    return favouritesOf_[static_cast<std::size_t>(service)];
}

std::optional<std::vector<int>> CsvImportFavourites::Read(CsvImportRow& row, int service)
{
    if (!row.Has(colFavourites) || (service >= 0 && row.Cell(colFavourites) == CellOf(service)))
        return std::nullopt;
    std::vector<int> groups = Groups(row);
    const std::vector<int> before =
        service >= 0 ? groupsOf_[static_cast<std::size_t>(service)] : std::vector<int>{};
    if (service >= 0 && groups == before)
        return std::nullopt;
    WarnOfRenamed(row, groups, before);
    return groups;
}

// A group the row leaves while it joins a new one may be the old group renamed by a spreadsheet.
void CsvImportFavourites::WarnOfRenamed(CsvImportRow& row, const std::vector<int>& groups,
                                        const std::vector<int>& before) const
{
    for (const int g : groups)
    {
        if (g < groups_)
            continue;
        for (const int left : before)
        {
            if (!std::binary_search(groups.begin(), groups.end(), left))
                row.WarnOfSpreadsheet("favourite group",
                                      FieldText(doc_.db.groups[static_cast<std::size_t>(left)].name),
                                      newGroupTexts_[static_cast<std::size_t>(g - groups_)]);
        }
    }
}

// The favourite groups a cell names, as group indices; new names get the indices they will have
// once created.
std::vector<int> CsvImportFavourites::Groups(CsvImportRow& row)
{
    const std::vector<std::string> tokens = SplitFavourites(row.Cell(colFavourites), escaped_);
    std::vector<int> groups;
    for (std::size_t i = 0; i < tokens.size();)
    {
        std::size_t taken = 1;
        const std::vector<int> found = GroupsSpanning(tokens, i, taken);
        const std::string name(TrimCell(tokens[i]));
        if (found.size() > 1)
            row.Problem("favourite group " + Echo(name) + " names " + std::to_string(found.size()) +
                        " groups");
        else if (found.size() == 1)
            groups.push_back(found.front());
        else if (!name.empty())
        {
            if (const int created = NewGroup(row, name); created >= 0)
                groups.push_back(created);
        }
        i += found.empty() ? 1 : taken;
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

// The groups that the token at `i` names, as it is or trimmed. Before the escapes, a group name
// that holds ';' spans several tokens: the longest run that names a group (`taken` tokens).
std::vector<int> CsvImportFavourites::GroupsSpanning(const std::vector<std::string>& tokens, std::size_t i,
                                                     std::size_t& taken) const
{
    std::vector<int> found = GroupsNamed(tokens[i]);
    if (found.empty())
        found = GroupsNamed(std::string(TrimCell(tokens[i])));
    for (std::size_t j = tokens.size(); !escaped_ && found.empty() && j > i + 1; --j)
    {
        std::string joined = tokens[i];
        for (std::size_t k = i + 1; k < j; ++k)
            joined += ";" + tokens[k];
        found = GroupsNamed(joined);
        taken = j - i;
    }
    return found;
}

std::vector<int> CsvImportFavourites::GroupsNamed(const std::string& text) const
{
    std::vector<int> out;
    for (int g = firstFavourite_; g < groups_; ++g)
    {
        if (FieldText(doc_.db.groups[static_cast<std::size_t>(g)].name) == text)
            out.push_back(g);
    }
    for (std::size_t n = 0; n < newGroupTexts_.size(); ++n)
    {
        if (newGroupTexts_[n] == text)
            out.push_back(groups_ + static_cast<int>(n));
    }
    return out;
}

// The index a new group will have; -1 (a problem of the row) for one that cannot be created.
int CsvImportFavourites::NewGroup(CsvImportRow& row, const std::string& text)
{
    std::string why;
    const auto stored = Utf8ToName(text, &why);
    const int capacity = std::min(doc_.limits.groupCapacity, kGroupSlots);
    if (!stored)
        row.Problem("favourite group " + Echo(text) + " holds a character the receiver cannot store (" + why +
                    ")");
    else if (stored->size() > kGroupNameSize)
        row.Problem("favourite group " + Echo(text) + " is " + std::to_string(stored->size()) +
                    " bytes long, more than the " + std::to_string(kGroupNameSize) + " a group name holds");
    else if (groups_ + static_cast<int>(newGroupTexts_.size()) >= capacity)
    {
        deniedGroups_.insert(text);
        row.Problem("favourite group " + Echo(text) + " cannot be created: the file asks for " +
                    std::string(kAskedGroups) + " new groups, and the database holds " +
                    std::to_string(groups_) + " of the " + std::to_string(capacity) +
                    " the model has room for");
    }
    else
    {
        newGroupTexts_.push_back(text);
        newGroups_.push_back(*stored);
        return groups_ + static_cast<int>(newGroupTexts_.size()) - 1;
    }
    return -1;
}

void CsvImportFavourites::TellAskedGroups(std::vector<CsvProblem>& problems) const
{
    const std::string asked = std::to_string(newGroupTexts_.size() + deniedGroups_.size());
    for (CsvProblem& p : problems)
    {
        if (const auto at = p.reason.find(kAskedGroups); at != std::string::npos)
            p.reason.replace(at, kAskedGroups.size(), asked);
    }
}

} // namespace velmor2
