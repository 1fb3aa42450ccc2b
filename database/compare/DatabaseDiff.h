#pragma once
// What database B adds, removes and changes against database A, by the matching rules of
// DatabaseMatch.h: satellites, transponders and services added, removed and changed (field by
// field, under the names `velmor2-cli dump` uses), services moved in the TV and radio lists, and
// favourite groups added, removed and changed (renamed, members added, removed, moved).
//
// A moved service is one of the fewest that explain the new order: the services both lists hold
// that lie outside one longest common subsequence of the two orders, so one service dragged
// elsewhere moves one service, not every service after it. Among the longest subsequences the
// one is kept whose services moved least (the sum of their distances between the two lists),
// so that the services reported are those that travelled; what is left is settled by the record
// indices of both sides alike, so the diff of B against A is the mirror of A against B.
#include "database/compare/DatabaseMatch.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velmor2
{

class CVelmor2Doc;

using DiffValue = std::variant<std::int64_t, std::string, std::vector<std::int64_t>>;

struct FieldChange
{
    std::string name; // as `velmor2-cli dump` names the field
    DiffValue a;
    DiffValue b;
    // How each value reads where the number alone says little (a transponder index); empty
    // where the value reads well itself.
    std::string aText;
    std::string bText;
};

struct DiffEntry
{
    int a = -1; // index in A, -1 for an added record
    int b = -1; // index in B, -1 for a removed record
    // The readable key the record was matched by; for an added or removed record its own key.
    std::string key;
    // The name the user reads (A's for a record both hold); empty for a transponder.
    std::string name;
    std::vector<FieldChange> fields;
};

struct MovedEntry
{
    int a = -1;
    int b = -1;
    std::string key;
    std::string name;
    int from = 0; // 1-based place in A's list
    int to = 0;   // 1-based place in B's list
};

struct TableDiff
{
    std::vector<DiffEntry> added;
    std::vector<DiffEntry> removed;
    std::vector<DiffEntry> changed;

    [[nodiscard]] bool Empty() const { return added.empty() && removed.empty() && changed.empty(); }
};

struct GroupDiff : DiffEntry
{
    std::vector<DiffEntry> addedMembers;
    std::vector<DiffEntry> removedMembers;
    std::vector<MovedEntry> movedMembers;
};

struct DatabaseDiff
{
    TableDiff satellites;
    TableDiff transponders;
    TableDiff services;
    std::vector<MovedEntry> movedTv;
    std::vector<MovedEntry> movedRadio;
    std::vector<DiffEntry> groupsAdded;
    std::vector<DiffEntry> groupsRemoved;
    std::vector<GroupDiff> groupsChanged;

    [[nodiscard]] bool Empty() const;
};

[[nodiscard]] DatabaseDiff DiffDatabases(const CVelmor2Doc& a, const CVelmor2Doc& b);

// How the lists and the diff name a transponder and a service by what identifies them:
// `Astra 19.2°E 11494 H`, `Astra 19.2°E 11494 H SID 28`.
[[nodiscard]] std::string TransponderKey(const DatabaseView& view, int t);
[[nodiscard]] std::string ServiceKey(const DatabaseView& view, int v);

// --- Text, one change a line (velmor2-cli diff and the editor's Compare window) ---------------
// A value as it reads: a name in quotes, a number, a list of numbers separated by commas.
[[nodiscard]] std::string ValueText(const DiffValue& value);
// `videoPid 101 -> 111; name "A" -> "B"`.
[[nodiscard]] std::string FieldsText(const std::vector<FieldChange>& fields);
// `News 24 [Astra 19.2°E 11494 H SID 28]`, or the key alone when it is the name or there is none.
[[nodiscard]] std::string EntryLabel(const DiffEntry& entry);
[[nodiscard]] std::string EntryLabel(const MovedEntry& entry);
[[nodiscard]] std::string EntryLabel(const std::string& name, const std::string& key);
// `4 -> 2 (2 places up)`.
[[nodiscard]] std::string MoveText(const MovedEntry& entry);
// The whole diff: a heading per part that has changes, one indented line per change.
[[nodiscard]] std::vector<std::string> DiffLines(const DatabaseDiff& diff);
// `Summary: satellites 0 added, 0 removed, 1 changed; ...`.
[[nodiscard]] std::string SummaryLine(const DatabaseDiff& diff);

} // namespace velmor2
