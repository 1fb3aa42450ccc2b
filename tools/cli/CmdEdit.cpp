// edit IN OUT OPS.json: applies the editor's edit operations to a database file. Every operation
// of OPS.json is checked before IN is opened, so a malformed one leaves nothing written.
#include "database/NameCodec.h"
#include "database/RegularFile.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor2::cli
{
namespace
{

using Json = nlohmann::json;

// How an argument is read from the operation's object.
enum class Kind
{
    Index,        // any int; one that names no record changes nothing
    Word,         // 0 to 65535, a 16-bit field
    Polarisation, // 0 to 3
    Type,         // 0 UNKNOWN, 1 TV, 2 RADIO
    AgeLimit,     // 0 to 20
    Position,     // 0 or more; past the end of a group means its end
    Positions,    // an array of ints; one naming no member refuses the operation
    Flag,         // true or false
    Name,         // UTF-8 text; the degree sign is stored as the receiver's byte pair
    SortKey       // "name", "satellite", "serviceId" or "scrambledLast"
};

// The field a Name argument is stored in.
enum class NameField
{
    None,
    Satellite,
    Service,
    Group
};

struct Param
{
    const char* key;
    Kind kind;
    NameField field = NameField::None;
};

// The arguments of one operation, read and checked.
struct Values
{
    std::map<std::string, long long> numbers;
    std::map<std::string, bool> flags;
    std::map<std::string, std::string> names; // stored name bytes
    std::map<std::string, std::vector<int>> lists;
    std::map<std::string, velmor2::SortKey> keys;

    [[nodiscard]] int Int(const char* key) const { return static_cast<int>(numbers.at(key)); }
    [[nodiscard]] std::uint32_t Word(const char* key) const { return static_cast<std::uint32_t>(numbers.at(key)); }
};

// Arguments that name no group or no member of one, found only once the database is open: the
// operation changes nothing and `edit` writes no file.
struct Refused : std::runtime_error
{
    explicit Refused(const std::string& text) : std::runtime_error(text) {}
};

Json Reordered(const ReorderResult& result)
{
    if (result.Refused())
        throw Refused(result.refusal);
    return Json(result.changed);
}

struct Operation
{
    const char* name;
    std::vector<Param> params;
    std::function<Json(CVelmor2Doc&, const Values&)> run;
};

const std::vector<Operation>& Operations()
{
    static const std::vector<Operation> operations = {
        {"DeleteSatellite", {{"index", Kind::Index}},
         [](CVelmor2Doc& d, const Values& v) {
             d.DeleteSatellite(v.Int("index"));
             return Json(nullptr);
         }},
        {"DeleteTransponder", {{"index", Kind::Index}},
         [](CVelmor2Doc& d, const Values& v) {
             d.DeleteTransponder(v.Int("index"));
             return Json(nullptr);
         }},
        {"DeleteService", {{"index", Kind::Index}},
         [](CVelmor2Doc& d, const Values& v) {
             d.DeleteService(v.Int("index"));
             return Json(nullptr);
         }},
        {"RemoveFromGroup", {{"group", Kind::Index}, {"service", Kind::Index}, {"renumber", Kind::Flag}},
         [](CVelmor2Doc& d, const Values& v) {
             d.RemoveFromGroup(v.Int("group"), v.Int("service"), v.flags.at("renumber"));
             return Json(nullptr);
         }},
        {"AddSatellite", {{"name", Kind::Name, NameField::Satellite}},
         [](CVelmor2Doc& d, const Values& v) { return Json(d.AddSatellite(v.names.at("name"))); }},
        {"SetTransponder",
         {{"frequency", Kind::Word},
          {"symbolRate", Kind::Word},
          {"polarisation", Kind::Polarisation},
          {"satellite", Kind::Index},
          {"index", Kind::Index}},
         [](CVelmor2Doc& d, const Values& v) {
             return Json(d.SetTransponder(v.Word("frequency"), v.Word("symbolRate"), v.Int("polarisation"),
                                          v.Int("satellite"), v.Int("index")));
         }},
        {"AddService",
         {{"transponder", Kind::Index},
          {"name", Kind::Name, NameField::Service},
          {"type", Kind::Type},
          {"ageLimit", Kind::AgeLimit},
          {"cas", Kind::Flag},
          {"lock", Kind::Flag},
          {"videoPid", Kind::Word},
          {"audioPid", Kind::Word},
          {"pcrPid", Kind::Word},
          {"teletextPid", Kind::Word},
          {"pmtPid", Kind::Word},
          {"serviceId", Kind::Word}},
         [](CVelmor2Doc& d, const Values& v) {
             NewService s;
             s.transponder = v.Int("transponder");
             s.name = v.names.at("name");
             s.type = v.Int("type");
             s.ageLimit = v.Int("ageLimit");
             s.cas = v.flags.at("cas");
             s.lock = v.flags.at("lock");
             s.videoPid = v.Word("videoPid");
             s.audioPid = v.Word("audioPid");
             s.pcrPid = v.Word("pcrPid");
             s.teletextPid = v.Word("teletextPid");
             s.pmtPid = v.Word("pmtPid");
             s.serviceId = v.Word("serviceId");
             return Json(d.AddService(s));
         }},
        {"AddToGroup", {{"group", Kind::Index}, {"service", Kind::Index}},
         [](CVelmor2Doc& d, const Values& v) {
             return Json(static_cast<int>(d.AddToGroup(v.Int("group"), v.Int("service"))));
         }},
        {"AddGroup", {{"name", Kind::Name, NameField::Group}},
         [](CVelmor2Doc& d, const Values& v) { return Json(d.AddGroup(v.names.at("name"))); }},
        {"DeleteGroup", {{"group", Kind::Index}},
         [](CVelmor2Doc& d, const Values& v) {
             d.DeleteGroup(v.Int("group"));
             return Json(nullptr);
         }},
        {"RenameGroup", {{"group", Kind::Index}, {"name", Kind::Name, NameField::Group}},
         [](CVelmor2Doc& d, const Values& v) { return Json(d.RenameGroup(v.Int("group"), v.names.at("name"))); }},
        {"MoveInGroup", {{"group", Kind::Index}, {"from", Kind::Index}, {"to", Kind::Index}},
         [](CVelmor2Doc& d, const Values& v) {
             d.MoveInGroup(v.Int("group"), v.Int("from"), v.Int("to"));
             return Json(nullptr);
         }},
        {"MoveManyInGroup", {{"group", Kind::Index}, {"from", Kind::Positions}, {"to", Kind::Position}},
         [](CVelmor2Doc& d, const Values& v) {
             return Reordered(d.MoveManyInGroup(v.Int("group"), v.lists.at("from"), v.Int("to")));
         }},
        {"SortGroup", {{"group", Kind::Index}, {"key", Kind::SortKey}},
         [](CVelmor2Doc& d, const Values& v) { return Reordered(d.SortGroup(v.Int("group"), v.keys.at("key"))); }},
    };
    return operations;
}

// Its text is made printable here: what() would end at a zero byte of a name or an op.
struct Malformed : std::runtime_error
{
    explicit Malformed(const std::string& text) : std::runtime_error(Printable(text)) {}
};

std::pair<long long, long long> RangeOf(Kind kind)
{
    switch (kind)
    {
    case Kind::Word:
        return {0, 0xFFFF};
    case Kind::Polarisation:
        return {0, 3};
    case Kind::Type:
        return {0, 2};
    case Kind::AgeLimit:
        return {0, 20};
    case Kind::Position:
        return {0, std::numeric_limits<int>::max()};
    default:
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    }
}

// An integer within [lo, hi]; nullopt for anything else.
std::optional<long long> IntegerIn(const Json& value, long long lo, long long hi)
{
    if (!value.is_number_integer())
        return std::nullopt;
    const long long number =
        value.is_number_unsigned()
            ? static_cast<long long>(
                  std::min<std::uint64_t>(value.get<std::uint64_t>(), std::numeric_limits<long long>::max()))
            : value.get<long long>();
    if (number < lo || number > hi)
        return std::nullopt;
    return number;
}

void ReadParam(const Json& object, const Param& param, Values& values)
{
    const std::string key = param.key;
    const auto it = object.find(key);
    if (it == object.end())
        throw Malformed("\"" + key + "\" is missing");
    const Json& value = *it;
    switch (param.kind)
    {
    case Kind::Flag:
        if (!value.is_boolean())
            throw Malformed("\"" + key + "\" must be true or false");
        values.flags[key] = value.get<bool>();
        return;
    case Kind::Name:
    {
        if (!value.is_string())
            throw Malformed("\"" + key + "\" must be a string");
        std::string bad;
        const auto stored = Utf8ToName(value.get<std::string>(), &bad);
        if (!stored)
            throw Malformed("\"" + key + "\" holds a character the receiver cannot store (" + bad + ")");
        values.names[key] = *stored;
        return;
    }
    case Kind::SortKey:
    {
        const auto sortKey = value.is_string() ? SortKeyFromName(value.get<std::string>()) : std::nullopt;
        if (!sortKey)
        {
            std::string names;
            for (const velmor2::SortKey k : kSortKeys)
                names += std::string(names.empty() ? "" : ", ") + "\"" + SortKeyName(k) + "\"";
            throw Malformed("\"" + key + "\" must be one of " + names);
        }
        values.keys[key] = *sortKey;
        return;
    }
    case Kind::Positions:
    {
        const auto [lo, hi] = RangeOf(param.kind);
        std::vector<int> list;
        for (std::size_t i = 0; value.is_array() && i < value.size(); ++i)
        {
            const auto number = IntegerIn(value[i], lo, hi);
            if (!number)
                break;
            list.push_back(static_cast<int>(*number));
        }
        if (!value.is_array() || list.size() != value.size())
            throw Malformed("\"" + key + "\" must be an array of integers");
        values.lists[key] = std::move(list);
        return;
    }
    default:
    {
        const auto [lo, hi] = RangeOf(param.kind);
        const auto number = IntegerIn(value, lo, hi);
        if (!number)
            throw Malformed("\"" + key + "\" must be an integer from " + std::to_string(lo) + " to " +
                            std::to_string(hi));
        values.numbers[key] = *number;
        return;
    }
    }
}

struct Step
{
    const Operation* operation;
    Values values;
};

// "operation 2 of 5 (AddGroup): "
std::string Where(std::size_t index, std::size_t count, const std::string& op)
{
    return "operation " + std::to_string(index + 1) + " of " + std::to_string(count) +
           (op.empty() ? std::string() : " (" + op + ")") + ": ";
}

// The bytes of a name that the saved file keeps: the database's field, or the model's shorter
// satellite name.
std::size_t FieldWidth(NameField field, const CVelmor2Doc& doc)
{
    switch (field)
    {
    case NameField::Satellite:
        return static_cast<std::size_t>(std::min(kSatelliteNameSize, doc.limits.satelliteNameLength));
    case NameField::Service:
        return kServiceNameSize;
    default:
        return kGroupNameSize;
    }
}

// A name longer than its field is stored cut, as the editor stores it; the user hears of it.
void ReportCutNames(const std::string& path, std::size_t index, std::size_t count, const Step& step,
                    const CVelmor2Doc& doc)
{
    for (const Param& param : step.operation->params)
    {
        if (param.kind != Kind::Name)
            continue;
        const std::string& stored = step.values.names.at(param.key);
        const std::size_t width = FieldWidth(param.field, doc);
        if (stored.size() <= width)
            continue;
        PrintError(path, Where(index, count, step.operation->name) + "\"" + param.key + "\" was cut to its " +
                             std::to_string(width) + "-byte field: \"" + NameToUtf8(CutName(stored, width)) +
                             "\"");
    }
}

Step ReadStep(const Json& object)
{
    if (!object.is_object())
        throw Malformed("must be an object");
    const auto op = object.find("op");
    if (op == object.end() || !op->is_string())
        throw Malformed("\"op\" must name an operation");
    const std::string name = op->get<std::string>();
    for (const Operation& operation : Operations())
    {
        if (name != operation.name)
            continue;
        Step step{&operation, {}};
        for (const Param& param : operation.params)
            ReadParam(object, param, step.values);
        for (const auto& item : object.items())
        {
            // A named copy: clang cannot capture a structured binding.
            const std::string key = item.key();
            const bool known = key == "op" || std::any_of(operation.params.begin(), operation.params.end(),
                                                          [&key](const Param& p) { return key == p.key; });
            if (!known)
                throw Malformed("unknown argument \"" + key + "\"");
        }
        return step;
    }
    throw Malformed("unknown operation \"" + name + "\"");
}

// Reads and checks every operation; prints the first fault and returns false.
bool ReadSteps(const std::string& path, std::vector<Step>& steps)
{
    std::vector<std::uint8_t> text;
    if (std::string error = ReadRegularFile(path, text); !error.empty())
    {
        PrintError(path, error);
        return false;
    }
    Json ops;
    try
    {
        ops = Json::parse(text);
    }
    catch (const Json::exception& e)
    {
        PrintError(path, std::string("not valid JSON: ") + e.what());
        return false;
    }
    if (!ops.is_array())
    {
        PrintError(path, "must hold an array of operations");
        return false;
    }
    for (std::size_t i = 0; i < ops.size(); ++i)
    {
        try
        {
            steps.push_back(ReadStep(ops[i]));
        }
        catch (const Malformed& e)
        {
            std::string op;
            if (ops[i].is_object() && ops[i].contains("op") && ops[i]["op"].is_string())
                op = ops[i]["op"].get<std::string>();
            PrintError(path, Where(i, ops.size(), op) + e.what());
            return false;
        }
    }
    return true;
}

} // namespace

int CmdEdit(const Args& args)
{
    if (args.size() != 3)
    {
        std::fprintf(stderr, "usage: velmor2-cli edit IN OUT OPS.json\n");
        return 2;
    }
    std::vector<Step> steps;
    if (!ReadSteps(args[2], steps))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, args[0]))
        return 2;
    Json results = Json::array();
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        Json result;
        try
        {
            result = steps[i].operation->run(*d.doc, steps[i].values);
        }
        catch (const Refused& e)
        {
            PrintError(args[2], Where(i, steps.size(), steps[i].operation->name) + e.what());
            return 2;
        }
        if (result.is_boolean() && result.get<bool>())
            ReportCutNames(args[2], i, steps.size(), steps[i], *d.doc);
        results.push_back(std::move(result));
    }
    if (!SaveDocument(*d.doc, args[1]))
        return 2;
    PrintOut(results.dump() + '\n');
    return 0;
}

} // namespace velmor2::cli
