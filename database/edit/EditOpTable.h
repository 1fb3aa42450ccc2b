#pragma once
// The document's edit operations as data: each one's name, its arguments with their ranges, and
// how it is run from a set of values. `velmor2-cli edit` reads its JSON through this table, and
// the fuzzer and the random-sequence tests draw their operations from it, so an operation added
// here reaches all three.
#include "database/model/CVelmor2Doc.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

enum class ArgKind
{
    Index,   // any int; one that names no record changes nothing
    Number,  // an integer from `lo` to `hi`
    Flag,    // true or false
    Name,    // stored name bytes
    Hex,     // exactly `size` bytes, given in hex by the command line
    Numbers, // at most `size` integers, each from `lo` to `hi`
    Rows,    // any number of integers, each from `lo` to `hi`: indices into the table `table` names
             // (for Member, rows of the group named by "group")
    Choice,  // one of the texts of `choices`; its position in them is the value
    Text,    // UTF-8 text as given (a pattern, not a name to store)
};

// What an Index argument names: the record the random generators aim near.
enum class ArgTable
{
    None,
    Satellite,
    Transponder,
    Service,
    Group,
    Member // a row of the group named by the operation's "group" argument
};

// The field a Name argument is stored in.
enum class NameField
{
    None,
    Satellite,
    Service,
    Group
};

struct ArgSpec
{
    std::string key;
    ArgKind kind = ArgKind::Index;
    long long lo = 0;
    long long hi = 0;
    ArgTable table = ArgTable::None;
    NameField field = NameField::None;
    bool optional = false; // left out, the field keeps its value
    std::size_t size = 0;
    std::vector<std::string> choices{};
};

struct ArgValue
{
    long long number = 0;
    bool flag = false;
    std::string bytes;
    std::vector<long long> numbers;
};
using ArgValues = std::map<std::string, ArgValue, std::less<>>;

// What an operation answers: nothing, true/false, or a small code.
struct OpResult
{
    enum class Kind
    {
        None,
        Bool,
        Int
    };
    Kind kind = Kind::None;
    int value = 0;
    // Arguments found to name no group or no member once the database is open: nothing changed,
    // and this says why.
    std::string refusal{};
};

struct EditOp
{
    const char* name;
    std::vector<ArgSpec> args;
    std::function<OpResult(CVelmor2Doc&, const ArgValues&)> run;
    // Undo and Redo: steps through the history rather than edits of their own.
    bool history = false;
};

[[nodiscard]] const std::vector<EditOp>& EditOpTable();
[[nodiscard]] const EditOp* FindEditOp(std::string_view name);

} // namespace velmor2
