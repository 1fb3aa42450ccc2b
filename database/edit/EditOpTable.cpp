/*
 * Describes each edit operation of the document as a row of data and runs it from values looked up
 * by key. Small builders make the argument specs of a row, and small readers take the values out
 * again inside the row's lambda, which calls the document or a free function and turns its result
 * into an OpResult. The ranges in the specs are only declared here: the readers neither check them
 * nor test that a required key is present, so values must satisfy the specs before a row is run.
 * UpdateArgs and UpdateFields work as a pair over one field list, so the arguments an update
 * declares and the ones it reads stay the same. The table is built once and shared by every
 * caller.
 */
#include "database/edit/EditOpTable.h"

#include "database/edit/GroupEdits.h"
#include "database/edit/MergeServices.h"
#include "database/edit/RecordEdits.h"
#include "database/edit/RenameMany.h"
#include "database/edit/UnusedRecords.h"

#include <algorithm>
#include <limits>

namespace velmor2
{
namespace
{

// Held as long long because that is the type of the bounds in ArgSpec. Both are int limits, so an
// accepted value survives the later cast back to int.
constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

// The range is the whole of int, negative values included, because the operation itself decides
// what an index out of its table means. SetTransponder, for one, gives -1 a meaning of its own.
ArgSpec Index(const char* key, ArgTable table)
{
    return {key, ArgKind::Index, kIntMin, kIntMax, table};
}
ArgSpec Number(const char* key, long long lo, long long hi)
{
    return {key, ArgKind::Number, lo, hi};
}
// For values the document stores in 16 bits: it casts them to uint16_t, so 65535 is the largest
// that is stored unchanged.
ArgSpec Word(const char* key)
{
    return Number(key, 0, 0xFFFF);
}
ArgSpec Flag(const char* key)
{
    return {key, ArgKind::Flag};
}
ArgSpec Name(const char* key, NameField field)
{
    return {key, ArgKind::Name, 0, 0, ArgTable::None, field};
}

// Unlike Index, negative values are outside the range. The upper bound keeps each entry within
// int, which IntList relies on when it narrows the list.
ArgSpec Rows(const char* key, ArgTable table = ArgTable::Member)
{
    return {key, ArgKind::Rows, 0, kIntMax, table};
}
ArgSpec Text(const char* key)
{
    return {key, ArgKind::Text};
}
// Only for lists read through IntList, which accepts a missing key; the other readers do not.
ArgSpec OptionalRows(const char* key)
{
    ArgSpec a = Rows(key);
    a.optional = true;
    return a;
}
// The choices follow the order of kSortKeys, so the position of the chosen text is also the index
// of its key there. SortGroup depends on this.
ArgSpec SortKeyArg(const char* key)
{
    ArgSpec a{key, ArgKind::Choice};
    for (const SortKey k : kSortKeys)
        a.choices.emplace_back(SortKeyName(k));
    return a;
}
// "up" 0, "down" 1.
ArgSpec DirectionArg(const char* key)
{
    ArgSpec a{key, ArgKind::Choice};
    a.choices = {"up", "down"};
    return a;
}

// An optional list left out is empty.
std::vector<int> IntList(const ArgValues& v, std::string_view key)
{
    // A missing key is looked up with find and not with operator[], since the values are const and
    // a lookup must not add an entry.
    const auto it = v.find(key);
    if (it == v.end())
        return {};
    return {it->second.numbers.begin(), it->second.numbers.end()};
}

// The refusal is carried along with the answer, so a caller can tell a request that was turned
// down from one that simply left the order as it was.
OpResult Reordered(const ReorderResult& result)
{
    OpResult out{OpResult::Kind::Bool, result.changed ? 1 : 0};
    out.refusal = result.refusal;
    return out;
}

// For required arguments only: the result of find is used without a test, so the key must be
// present. It also reads a Choice, whose value is the position of the text in its list.
int Int(const ArgValues& v, std::string_view key)
{
    return static_cast<int>(v.find(key)->second.number);
}
// The value must not be negative, or the cast would wrap it to a large number; the arguments read
// this way are all declared with Word, which starts at 0.
std::uint32_t U32(const ArgValues& v, std::string_view key)
{
    return static_cast<std::uint32_t>(v.find(key)->second.number);
}
bool IsSet(const ArgValues& v, std::string_view key)
{
    return v.find(key)->second.flag;
}
// Shares its name with the builder above, and the argument list tells them apart. The reference
// points into the values passed in, so it is good only as long as they are.
const std::string& Text(const ArgValues& v, std::string_view key)
{
    return v.find(key)->second.bytes;
}

// Answers with the number in moved rather than true or false, and keeps the refusal next to it.
OpResult Moved(const MoveResult& result)
{
    return {OpResult::Kind::Int, result.moved, result.refusal};
}

OpResult None()
{
    return {};
}
OpResult Bool(bool value)
{
    return {OpResult::Kind::Bool, value ? 1 : 0};
}

// The record's index, then every field an update may set, each optional.
std::vector<ArgSpec> UpdateArgs(ArgTable table, NameField nameField, const std::vector<FieldSpec>& fields)
{
    std::vector<ArgSpec> args{Index("index", table)};
    for (const FieldSpec& f : fields)
    {
        // The kind starts as the default, Index, and every case of the switch replaces it.
        ArgSpec a{f.key};
        switch (f.kind)
        {
        case FieldKind::Number:
            // Number returns a complete new spec that overwrites the one started above, as Name
            // does below. Whatever applies to all kinds therefore has to be set after the switch.
            a = Number(f.key.c_str(), 0, static_cast<long long>(f.max));
            break;
        case FieldKind::Name:
            a = Name(f.key.c_str(), nameField);
            break;
        case FieldKind::Hex:
            a.kind = ArgKind::Hex;
            break;
        case FieldKind::Numbers:
            // The lower bound stays at its default of 0; the upper one applies to each number in
            // the list, while the size set below limits how many there are.
            a.kind = ArgKind::Numbers;
            a.hi = static_cast<long long>(f.max);
            break;
        }
        // Set on the fields only. The index at the front of the list stays required, because the
        // update lambdas read it with Int.
        a.optional = true;
        a.size = f.size;
        args.push_back(a);
    }
    return args;
}

// The values given for the fields of an update, as the document takes them.
RecordFields UpdateFields(const ArgValues& v, const std::vector<FieldSpec>& fields)
{
    RecordFields out;
    for (const FieldSpec& f : fields)
    {
        const auto it = v.find(f.key);
        // A field that was not given is left out of the result altogether, not passed as zero or
        // empty, so an update can tell "leave alone" from "set to 0".
        if (it == v.end())
            continue;
        // All forms of the value are copied whatever the kind of the field; those that do not
        // apply keep their defaults. The casts to unsigned rely on numeric fields having a range
        // that starts at 0.
        FieldValue value{f.key, static_cast<std::uint64_t>(it->second.number), it->second.bytes, {}};
        for (const long long n : it->second.numbers)
            value.numbers.push_back(static_cast<std::uint64_t>(n));
        out.push_back(std::move(value));
    }
    return out;
}

} // namespace

const std::vector<EditOp>& EditOpTable()
{
    // Built on the first call and never changed afterwards, so references and pointers into it
    // stay valid. Each key is spelled twice in a row, in the argument list and in the lambda, and
    // the compiler does not compare them: rename both together.
    static const std::vector<EditOp> table = {
        {"DeleteSatellite",
         {Index("index", ArgTable::Satellite)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // Answers nothing in either case: an index outside the table returns before anything
             // is recorded, and the caller is not told.
             d.DeleteSatellite(Int(v, "index"));
             return None();
         }},
        {"DeleteTransponder",
         {Index("index", ArgTable::Transponder)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             d.DeleteTransponder(Int(v, "index"));
             return None();
         }},
        {"DeleteSatellites",
         {Rows("satellites", ArgTable::Satellite)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // The order of the list and repeats in it do not matter. With 5 satellites in use, 1,
             // 3, 1, 9 becomes 3, 1: the 9 is dropped, the repeat removed, and the highest deleted
             // first.
             d.DeleteSatellites(IntList(v, "satellites"));
             return None();
         }},
        {"DeleteService",
         {Index("index", ArgTable::Service)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             d.DeleteService(Int(v, "index"));
             return None();
         }},
        {"RemoveFromGroup",
         {Index("group", ArgTable::Group), Index("service", ArgTable::Service), Flag("renumber")},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // With renumber, members above the service are lowered by one. Removing 7 from the
             // members 4, 7, 9 leaves 4, 8 with it and 4, 9 without. The lowering happens even
             // when the group does not list the service.
             d.RemoveFromGroup(Int(v, "group"), Int(v, "service"), IsSet(v, "renumber"));
             return None();
         }},
        {"AddSatellite",
         {Name("name", NameField::Satellite)},
         [](CVelmor2Doc& d, const ArgValues& v) { return Bool(d.AddSatellite(Text(v, "name"))); }},
        {"SetTransponder",
         {Word("frequency"), Word("symbolRate"), Number("polarisation", 0, 3),
          Index("satellite", ArgTable::Satellite), Index("index", ArgTable::Transponder)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // An index of -1 adds a transponder on the given satellite. Any other index edits
             // that transponder in place, and the satellite argument is then ignored.
             return Bool(d.SetTransponder(U32(v, "frequency"), U32(v, "symbolRate"), Int(v, "polarisation"),
                                          Int(v, "satellite"), Int(v, "index")));
         }},
        {"AddService",
         {Index("transponder", ArgTable::Transponder), Name("name", NameField::Service), Number("type", 0, 2),
          Number("ageLimit", 0, 20), Flag("cas"), Flag("lock"), Word("videoPid"), Word("audioPid"),
          Word("pcrPid"), Word("teletextPid"), Word("pmtPid"), Word("serviceId")},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             NewService s;
             s.transponder = Int(v, "transponder");
             s.name = Text(v, "name");
             s.type = Int(v, "type");
             s.ageLimit = Int(v, "ageLimit");
             s.cas = IsSet(v, "cas");
             s.lock = IsSet(v, "lock");
             s.videoPid = U32(v, "videoPid");
             s.audioPid = U32(v, "audioPid");
             s.pcrPid = U32(v, "pcrPid");
             s.teletextPid = U32(v, "teletextPid");
             s.pmtPid = U32(v, "pmtPid");
             s.serviceId = U32(v, "serviceId");
             // False when the transponder is not in use, or when the service table, the TV or
             // radio list the service belongs to, or the list of added services is full. Nothing
             // is written in these cases.
             return Bool(d.AddService(s));
         }},
        {"AddToGroup",
         {Index("group", ArgTable::Group), Index("service", ArgTable::Service)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // The number is the AddToGroupResult code, not a count of added members, so it must
             // not be read as true or false.
             return OpResult{OpResult::Kind::Int,
                             static_cast<int>(d.AddToGroup(Int(v, "group"), Int(v, "service")))};
         }},
        {"AddManyToGroup",
         {Index("group", ArgTable::Group), Rows("services", ArgTable::Service),
          Index("at", ArgTable::Member)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             const std::vector<int> services = IntList(v, "services");
             return OpResult{OpResult::Kind::Int,
                             AddManyToGroup(d, Int(v, "group"), services, Int(v, "at")).added};
         }},
        {"RemoveManyFromGroup",
         {Index("group", ArgTable::Group), Rows("from")},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // These are rows of the group, whereas RemoveFromGroup takes the index of a service.
             const std::vector<int> from = IntList(v, "from");
             return OpResult{OpResult::Kind::Int, RemoveManyFromGroup(d, Int(v, "group"), from)};
         }},
        {"AddGroup",
         {Name("name", NameField::Group)},
         [](CVelmor2Doc& d, const ArgValues& v) { return Bool(d.AddGroup(Text(v, "name"))); }},
        {"DeleteGroup",
         {Index("group", ArgTable::Group)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // The groups behind the deleted one move down a place, so in a sequence of operations
             // a higher group index must be lowered by one afterwards.
             d.DeleteGroup(Int(v, "group"));
             return None();
         }},
        {"RenameGroup",
         {Index("group", ArgTable::Group), Name("name", NameField::Group)},
         [](CVelmor2Doc& d, const ArgValues& v)
         { return Bool(d.RenameGroup(Int(v, "group"), Text(v, "name"))); }},
        {"MoveInGroup",
         {Index("group", ArgTable::Group), Index("from", ArgTable::Member), Index("to", ArgTable::Member)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // The member lands in front of row "to", and -1 stands for the end. Moving row 0 to 2
             // in 10, 11, 12, 13 gives 11, 10, 12, 13.
             d.MoveInGroup(Int(v, "group"), Int(v, "from"), Int(v, "to"));
             return None();
         }},
        {"MoveManyInGroup",
         {Index("group", ArgTable::Group), Rows("from"), Number("to", 0, kIntMax)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             const std::vector<int> from = IntList(v, "from");
             // Here "to" is a Number from 0, so the -1 that MoveInGroup takes for the end is
             // outside its range.
             return Reordered(d.MoveManyInGroup(Int(v, "group"), from, Int(v, "to")));
         }},
        {"MoveEachInGroup",
         {Index("group", ArgTable::Group), Rows("from"), DirectionArg("direction"), OptionalRows("hidden")},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             const std::vector<int> from = IntList(v, "from");
             const std::vector<int> hidden = IntList(v, "hidden");
             // Passes true for "down", which is position 1 in the choices of DirectionArg;
             // changing their order would reverse the move.
             return Reordered(d.MoveEachInGroup(Int(v, "group"), from, Int(v, "direction") == 1, hidden));
         }},
        {"SortGroup",
         {Index("group", ArgTable::Group), SortKeyArg("key")},
         [](CVelmor2Doc& d, const ArgValues& v) {
             return Reordered(
                 d.SortGroup(Int(v, "group"), kSortKeys[static_cast<std::size_t>(Int(v, "key"))]));
         }},
        {"ReorderGroup",
         {Index("group", ArgTable::Group), Rows("order")},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             const std::vector<int> order = IntList(v, "order");
             return Reordered(d.ReorderGroup(Int(v, "group"), order));
         }},
        {"MoveServicesToTransponder",
         {Rows("services", ArgTable::Service), Index("transponder", ArgTable::Transponder)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             const std::vector<int> services = IntList(v, "services");
             return Moved(MoveServicesToTransponder(d, services, Int(v, "transponder")));
         }},
        {"MoveTranspondersToSatellite",
         {Rows("transponders", ArgTable::Transponder), Index("satellite", ArgTable::Satellite)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             const std::vector<int> transponders = IntList(v, "transponders");
             return Moved(MoveTranspondersToSatellite(d, transponders, Int(v, "satellite")));
         }},
        {"ChangeServiceType",
         {Index("index", ArgTable::Service), Number("type", 0, 3)},
         [](CVelmor2Doc& d, const ArgValues& v)
         { return Bool(ChangeServiceType(d, Int(v, "index"), Int(v, "type"))); }},
        {"MergeServices",
         {Index("keep", ArgTable::Service), Rows("remove", ArgTable::Service)},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // The merge is a named object because the call takes a span over it, here of length
             // one, and the span does not own what it points to.
             const ServiceMerge merge{Int(v, "keep"), IntList(v, "remove")};
             return Bool(!MergeServices(d, std::span(&merge, 1)).empty());
         }},
        {"RemoveUnused",
         {Flag("satellites")},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             const UnusedRecords unused = FindUnusedRecords(d.db, IsSet(v, "satellites"));
             RemoveUnusedRecords(d, unused);
             // Answers from the list found before the removal, so it tells whether there was
             // anything to remove.
             return Bool(!unused.Empty());
         }},
        {"RenameMany",
         {Text("find"), Text("replace"), Index("group", ArgTable::Group), Flag("regex"), Flag("ignoreCase"),
          Flag("satellites")},
         [](CVelmor2Doc& d, const ArgValues& v)
         {
             // Filled by position, in an order that differs from the argument list: satellites
             // comes before regex and ignoreCase. All three are bool, so a swap would still
             // compile.
             const RenameOptions options{Text(v, "find"),        Text(v, "replace"), Int(v, "group"),
                                         IsSet(v, "satellites"), IsSet(v, "regex"),  IsSet(v, "ignoreCase")};
             const RenamePlan plan = PlanRename(d, options);
             OpResult out = Bool(ApplyRename(d, plan));
             out.refusal = plan.error;
             // An error of the plan as a whole takes precedence; the refusals of single names are
             // listed only without one. They are joined with "; ", each giving the old name, the
             // new name and the reason.
             if (out.refusal.empty() && plan.refused > 0)
                 for (const RenameChange& c : plan.changes)
                     if (!c.refusal.empty())
                         out.refusal += (out.refusal.empty() ? "" : "; ") +
                                        ("\"" + c.oldName + "\" -> \"" + c.newName + "\": " + c.refusal);
             return out;
         }},
        {"UpdateSatellite", UpdateArgs(ArgTable::Satellite, NameField::Satellite, SatelliteUpdateFields()),
         [](CVelmor2Doc& d, const ArgValues& v)
         { return Bool(d.UpdateSatellite(Int(v, "index"), UpdateFields(v, SatelliteUpdateFields()))); }},
        {"UpdateService", UpdateArgs(ArgTable::Service, NameField::Service, ServiceUpdateFields()),
         [](CVelmor2Doc& d, const ArgValues& v)
         { return Bool(d.UpdateService(Int(v, "index"), UpdateFields(v, ServiceUpdateFields()))); }},
        {"Undo", {}, [](CVelmor2Doc& d, const ArgValues&) { return Bool(d.Undo().has_value()); }, true},
        {"Redo", {}, [](CVelmor2Doc& d, const ArgValues&) { return Bool(d.Redo().has_value()); }, true},
    };
    return table;
}

// Compares the text of the names, exactly and with case, going through the table in order. An
// unknown name gives nullptr, which the caller must test for; otherwise the pointer leads into the
// shared table and must not be freed.
const EditOp* FindEditOp(std::string_view name)
{
    const auto& table = EditOpTable();
    const auto it =
        std::find_if(table.begin(), table.end(), [name](const EditOp& op) { return name == op.name; });
    return it == table.end() ? nullptr : &*it;
}

} // namespace velmor2
