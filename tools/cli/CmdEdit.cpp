// edit IN OUT OPS.json: applies the editor's edit operations to a database file. Every operation
// of OPS.json is checked before IN is opened, so a malformed one leaves nothing written.
#include "database/edit/EditOpTable.h"
#include "database/io/RegularFile.h"
#include "database/model/ByteText.h"
#include "database/model/NameCodec.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor2::cli
{
namespace
{

using Json = nlohmann::json;

// Its text is made printable here: what() would end at a zero byte of a name or an op.
struct Malformed : std::runtime_error
{
    explicit Malformed(const std::string& text) : std::runtime_error(Printable(text)) {}
};

// Sets integer to false and returns 0 for anything that is not a JSON integer, 2.0 and "2"
// included. A 0 alone proves nothing, so callers must test the flag before the number.
long long ReadInteger(const Json& value, bool& integer)
{
    integer = value.is_number_integer();
    if (!integer)
        return 0;
    // An unsigned value is capped at the largest long long instead of wrapping:
    // 18446744073709551615 would otherwise read as -1 and pass a range that allows -1.
    if (value.is_number_unsigned())
        return static_cast<long long>(
            std::min<std::uint64_t>(value.get<std::uint64_t>(), std::numeric_limits<long long>::max()));
    return value.get<long long>();
}

std::string Range(const ArgSpec& param)
{
    return "from " + std::to_string(param.lo) + " to " + std::to_string(param.hi);
}

// Checks one argument against its spec and stores it under its key. An absent optional argument
// gets no entry in values, so code that reads values must look it up first, as ReportCutNames
// does. Every failure throws Malformed, to which ReadSteps adds the place of the operation.
void ReadParam(const Json& object, const ArgSpec& param, ArgValues& values)
{
    const std::string& key = param.key;
    const auto it = object.find(key);
    if (it == object.end())
    {
        if (param.optional)
            return;
        throw Malformed("\"" + key + "\" is missing");
    }
    // A key that is present with null does not count as absent: it fails the check of its kind
    // below, even where the argument is optional.
    const Json& value = *it;
    // The entry is made before the value is checked. A throw further down leaves it unfilled, but
    // then the whole Step in ReadStep is discarded with it.
    ArgValue& out = values[key];
    switch (param.kind)
    {
    case ArgKind::Flag:
        if (!value.is_boolean())
            throw Malformed("\"" + key + "\" must be true or false");
        out.flag = value.get<bool>();
        return;
    case ArgKind::Name:
    {
        if (!value.is_string())
            throw Malformed("\"" + key + "\" must be a string");
        // Names are turned into the receiver's stored bytes at this point, so one character that
        // cannot be stored refuses the operations before the database is opened. Length is not
        // tested here; ReportCutNames deals with it after the operation has run.
        std::string bad;
        const auto stored = Utf8ToName(value.get<std::string>(), &bad);
        if (!stored)
            throw Malformed("\"" + key + "\" holds a character the receiver cannot store (" + bad + ")");
        out.bytes = *stored;
        return;
    }
    case ArgKind::Text:
        if (!value.is_string())
            throw Malformed("\"" + key + "\" must be a string");
        // Unlike a Name, a Text keeps the UTF-8 bytes of the JSON string.
        out.bytes = value.get<std::string>();
        return;
    case ArgKind::Hex:
    {
        // The buffer gets its size before the call because ReadHex is given no other length to go
        // by.
        std::vector<std::uint8_t> bytes(param.size);
        if (!value.is_string() || !ReadHex(value.get<std::string>(), bytes))
            throw Malformed("\"" + key + "\" must be " + std::to_string(param.size) + " bytes in hex");
        out.bytes.assign(bytes.begin(), bytes.end());
        return;
    }
    case ArgKind::Numbers:
    {
        // Built up front because two checks share it: a value that is no list or is too long, and
        // an entry that is no integer or is out of range. An empty list passes and leaves an entry
        // without numbers, which differs from an absent argument.
        const std::string rule = "\"" + key + "\" must be a list of at most " + std::to_string(param.size) +
                                 " integers " + Range(param);
        if (!value.is_array() || value.size() > param.size)
            throw Malformed(rule);
        for (const Json& item : value)
        {
            bool integer = false;
            const long long number = ReadInteger(item, integer);
            if (!integer || number < param.lo || number > param.hi)
                throw Malformed(rule);
            out.numbers.push_back(number);
        }
        return;
    }
    // Differs from Numbers in having no limit on the count of entries; each entry is still held to
    // lo and hi.
    case ArgKind::Rows:
    {
        if (!value.is_array())
            throw Malformed("\"" + key + "\" must be an array of integers");
        for (const Json& item : value)
        {
            bool integer = false;
            const long long number = ReadInteger(item, integer);
            if (!integer || number < param.lo || number > param.hi)
                throw Malformed("\"" + key + "\" must be an array of integers");
            out.numbers.push_back(number);
        }
        return;
    }
    case ArgKind::Choice:
    {
        // A value that is not a string is treated as a choice not found, so both mistakes get the
        // message that lists the choices.
        const auto chosen = value.is_string() ? std::find(param.choices.begin(), param.choices.end(),
                                                          value.get<std::string>())
                                              : param.choices.end();
        if (chosen == param.choices.end())
        {
            std::string names;
            for (const std::string& choice : param.choices)
                names += (names.empty() ? "\"" : ", \"") + choice + "\"";
            throw Malformed("\"" + key + "\" must be one of " + names);
        }
        // The operation receives the position in the spec's list, not the text: with the choices
        // a, b and c, "b" gives 1. Reordering that list changes the number an operation is given.
        out.number = chosen - param.choices.begin();
        return;
    }
    case ArgKind::Index:
    // No database is open yet, so an index can only be held against the fixed bounds of its spec.
    // A refusal that depends on the database comes from the operation's run, and CmdEdit reports
    // it.
    case ArgKind::Number:
    {
        bool integer = false;
        const long long number = ReadInteger(value, integer);
        if (!integer || number < param.lo || number > param.hi)
            throw Malformed("\"" + key + "\" must be an integer " + Range(param));
        out.number = number;
        return;
    }
    }
}

// One checked operation, ready to run. ReadStep builds it only after FindEditOp has found the
// operation, so the pointer is never null; it is not owned, and what it points to must outlive the
// step.
struct Step
{
    const EditOp* operation;
    ArgValues values;
};

// "operation 2 of 5 (AddGroup): "
std::string Where(std::size_t index, std::size_t count, const std::string& op)
{
    // The index counts from 0 and the text from 1, so index 1 of 5 reads "operation 2 of 5".
    // ReadSteps passes an empty op when the entry has no usable one, and the brackets are then
    // left out.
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
        return static_cast<std::size_t>(SatelliteNameBytes(doc.limits));
    case NameField::Service:
        return kServiceNameSize;
    // Every field without a case of its own gets the group width, so a new kind of name with
    // another width needs a case here.
    default:
        return kGroupNameSize;
    }
}

// A name longer than its field is stored cut, as the editor stores it; the user hears of it.
void ReportCutNames(const std::string& path, std::size_t index, std::size_t count, const Step& step,
                    const CVelmor2Doc& doc)
{
    for (const ArgSpec& param : step.operation->args)
    {
        // An optional name that was not given has no entry, which is why the end of the map is
        // tested before the value is used.
        const auto value = step.values.find(param.key);
        if (param.kind != ArgKind::Name || value == step.values.end())
            continue;
        const std::string& stored = value->second.bytes;
        // The width is compared with the converted bytes, not with the characters of the JSON
        // text, because the field holds the converted form.
        const std::size_t width = FieldWidth(param.field, doc);
        if (stored.size() <= width)
            continue;
        PrintError(path, Where(index, count, step.operation->name) + "\"" + param.key + "\" was cut to its " +
                             std::to_string(width) + "-byte field: \"" + NameToUtf8(CutName(stored, width)) +
                             "\"");
    }
}

// The order of the checks decides which message appears: the op first, then its arguments in the
// order of the table, then leftover keys. A misspelt required argument is therefore reported as
// missing, not as unknown.
Step ReadStep(const Json& object)
{
    if (!object.is_object())
        throw Malformed("must be an object");
    const auto op = object.find("op");
    if (op == object.end() || !op->is_string())
        throw Malformed("\"op\" must name an operation");
    const std::string name = op->get<std::string>();
    const EditOp* operation = FindEditOp(name);
    if (operation == nullptr)
        throw Malformed("unknown operation \"" + name + "\"");
    Step step{operation, {}};
    for (const ArgSpec& param : operation->args)
        ReadParam(object, param, step.values);
    // Without this pass a misspelt optional argument would be ignored without a word, since
    // ReadParam simply returns when its key is absent.
    for (const auto& item : object.items())
    {
        // A named copy: clang cannot capture a structured binding.
        const std::string key = item.key();
        const bool known = key == "op" || std::any_of(operation->args.begin(), operation->args.end(),
                                                      [&key](const ArgSpec& p) { return key == p.key; });
        if (!known)
            throw Malformed("unknown argument \"" + key + "\"");
    }
    return step;
}

// Reads and checks every operation; prints the first fault and returns false.
bool ReadSteps(const std::string& path, std::vector<Step>& steps)
{
    std::vector<std::uint8_t> text;
    if (DocResult error = ReadRegularFile(path, text); !error)
    {
        PrintError(path, error.message);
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
    // An empty array passes with no steps; CmdEdit then saves the opened database unedited and
    // prints an empty array.
    for (std::size_t i = 0; i < ops.size(); ++i)
    {
        try
        {
            steps.push_back(ReadStep(ops[i]));
        }
        catch (const Malformed& e)
        {
            // The op is fetched again with every type checked, because ReadStep may have failed
            // for the very reason that it is missing or not a string.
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

// Runs the steps in order on one document in memory, so a later step works on what the earlier
// ones left, and its indexes must fit that state. The files are IN, OUT and OPS.json, in this
// order; every failure returns 2.
int CmdEdit(const Args& args)
{
    std::vector<Step> steps;
    if (!ReadSteps(args.files[2], steps))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, args.files[0]))
        return 2;
    Json results = Json::array();
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const OpResult outcome = steps[i].operation->run(*d.doc, steps[i].values);
        // Earlier steps may already have changed the document in memory. Returning before
        // SaveDocument drops those changes too, so the operations take effect together or not at
        // all.
        if (!outcome.refusal.empty())
        {
            // Found only once the database is open: nothing is written.
            PrintError(args.files[2], Where(i, steps.size(), steps[i].operation->name) + outcome.refusal);
            return 2;
        }
        // Each operation adds exactly one entry, null where it has neither a bool nor a number to
        // give, so the entry at position i belongs to operation i.
        Json result = outcome.kind == OpResult::Kind::Bool  ? Json(outcome.value != 0)
                      : outcome.kind == OpResult::Kind::Int ? Json(outcome.value)
                                                            : Json(nullptr);
        // Only a result of true leads to a report of cut names; a number or null does not. The
        // test must stay ahead of the push_back, which moves result away.
        if (result.is_boolean() && result.get<bool>())
            ReportCutNames(args.files[2], i, steps.size(), steps[i], *d.doc);
        results.push_back(std::move(result));
    }
    if (!SaveDocument(*d.doc, args.files[1]))
        return 2;
    // Printed after the save, so results on the output mean that OUT was written.
    PrintOut(results.dump() + '\n');
    return 0;
}

} // namespace velmor2::cli
