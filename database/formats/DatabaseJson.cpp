// The JSON form of a database. Writing is done by hand rather than through a JSON object tree: a
// full database is some six megabytes of text, and the tree costs several times the writing. The
// layout is that of nlohmann::json's dump(1), which earlier versions used and which scripts may
// compare against. Reading goes through simdjson's On Demand parser, which reads each value where
// it stands instead of building a tree first, for the same reason.
#include "database/formats/DatabaseJson.h"

#include "database/formats/CsvText.h"
#include "database/model/ByteText.h"
#include "database/model/DatabaseFields.h"
#include "database/model/KeptBytes.h"
#include "database/model/ModelConversion.h"
#include "database/model/NameCodec.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <variant>

namespace velmor2
{
namespace
{

// --- Writing -------------------------------------------------------------------------------------

// JSON text laid out as nlohmann::json::dump(1) lays it out: one value per line, one space of
// indent per level, "[]" and "{}" for empty containers.
class JsonWriter
{
  public:
    // `reserve` is only an estimate that spares regrowth; a longer text still fits, because out_
    // grows as any string does. For 10 services and 2 groups DumpJson passes 65,536 + 17,000 +
    // 18,000 = 100,536 bytes.
    explicit JsonWriter(std::size_t reserve) { out_.reserve(reserve); }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // Writes the separator, the key and its colon, and leaves afterKey_ set so that the value
    // which follows stays on the same line. The key goes out without escapes, so it must hold no
    // quote, backslash or control character.
    void Key(std::string_view key)
    {
        Separate();
        out_ += '"';
        out_ += key;
        out_ += "\": ";
        afterKey_ = true;
    }

    void Unsigned(std::uint64_t v)
    {
        BeforeValue();
        // The longest 64-bit number takes 20 characters, so to_chars cannot run out of room here,
        // and its error code needs no look. It writes no terminator, hence the append up to `end`.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        out_.append(digits, end);
    }

    void Signed(std::int64_t v)
    {
        BeforeValue();
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
        out_.append(digits, end);
    }

    // Hex digits need no JSON escapes, so the text goes straight into out_ between its quotes
    // instead of through String().
    void HexString(std::span<const std::uint8_t> bytes)
    {
        BeforeValue();
        out_ += '"';
        AppendHex(out_, bytes);
        out_ += '"';
    }

    // `text` is valid UTF-8; it is written as is, with the escapes JSON requires.
    void String(std::string_view text)
    {
        BeforeValue();
        out_ += '"';
        for (const char c : text)
        {
            switch (c)
            {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                // The cast matters where char is signed: the bytes of a multi-byte UTF-8 character
                // would be negative there, pass for less than 0x20 and be escaped one by one,
                // which would break the character.
                if (static_cast<unsigned char>(c) < 0x20)
                {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out_ += escaped;
                }
                else
                {
                    out_ += c;
                }
            }
        }
        out_ += '"';
    }

    // Moves the text out, so the writer is finished with after this call. Call it once every
    // container that was opened is closed.
    [[nodiscard]] std::string Take() { return std::move(out_); }

  private:
    // Starts a new line for the next key or array entry, with a comma unless it is the first in
    // its container. The indent is the number of open containers: first_ also holds one entry for
    // the document itself, which the - 1 takes off.
    void Separate()
    {
        out_ += first_.back() ? "\n" : ",\n";
        first_.back() = false;
        out_.append(first_.size() - 1, ' ');
    }

    // Decides what stands in front of a value. After a key there is nothing to add, since Key()
    // has already started the line; inside an array the value starts its own line; the outermost
    // value, with only the document's own entry in first_, gets neither line break nor indent.
    void BeforeValue()
    {
        if (afterKey_)
            afterKey_ = false;
        else if (first_.size() > 1)
            Separate();
    }

    // The bracket is itself a value of the container around it, so BeforeValue() must run before
    // the new entry is pushed; otherwise the bracket would be indented as if it stood inside
    // itself.
    void Open(char bracket)
    {
        BeforeValue();
        out_ += bracket;
        first_.push_back(true);
    }

    void Close(char bracket)
    {
        // An empty container is closed on the line it was opened on, which gives "[]" and "{}".
        // Otherwise the bracket goes on a line of its own, and as the entry is popped first, it is
        // indented like the line that opened the container.
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty)
        {
            out_ += '\n';
            out_.append(first_.size() - 1, ' ');
        }
        out_ += bracket;
    }

    std::string out_;
    // The entry it starts with stands for the document and is not popped as long as each End call
    // matches a Begin call, so back() is valid throughout.
    std::vector<bool> first_{true}; // per open container: nothing written in it yet
    bool afterKey_ = false;
};

// The writing side of the field walks. A function such as WalkServiceFields calls these methods
// with each key and member, and is given ReadFields instead when a document is read, so one walk
// sets the keys for both directions. A method for a new kind of field is needed in both structs,
// with matching arguments.
struct DumpFields
{
    JsonWriter& w;

    template <class T> void Number(const char* key, const T& v)
    {
        w.Key(key);
        w.Unsigned(v);
    }
    void Word(const char* key, const std::uint32_t& v) { Number(key, v); }
    // Writes one bit field as a plain number of its own, taken out of its word by GetBits. On
    // reading, ReadFields::Bits puts it back into the word.
    void Bits(const char* key, const std::uint32_t& word, BitGroup group)
    {
        w.Key(key);
        w.Unsigned(GetBits(word, group));
    }
    template <std::size_t N> void Hex(const char* key, const std::array<std::uint8_t, N>& bytes)
    {
        w.Key(key);
        w.HexString(bytes);
    }
    // Writes the name as readable text. ReadFields::NameText compares this same conversion with
    // the document's text to tell whether the name was edited, so the two must go on using the
    // same functions.
    template <std::size_t N> void NameText(const char* key, const std::array<std::uint8_t, N>& bytes)
    {
        w.Key(key);
        w.String(NameToUtf8(NameBytes(bytes)));
    }
    template <class T, std::size_t N> void Numbers(const char* key, const std::array<T, N>& values)
    {
        w.Key(key);
        w.BeginArray();
        for (const T v : values)
            w.Unsigned(v);
        w.EndArray();
    }
    template <std::size_t N, std::size_t M>
    void HexList(const char* key, const std::array<std::array<std::uint8_t, M>, N>& values)
    {
        w.Key(key);
        w.BeginArray();
        for (const auto& v : values)
            w.HexString(v);
        w.EndArray();
    }
    void Members(const char* key, const std::array<std::uint16_t, kMemberSlots>& members,
                 const std::uint16_t& count)
    {
        w.Key(key);
        w.BeginArray();
        // Writes the members in use and leaves out the slots behind them. The second test keeps a
        // count larger than the array from reading past its end.
        for (std::size_t i = 0; i < count && i < members.size(); ++i)
            w.Unsigned(members[i]);
        w.EndArray();
    }
};

// Writes one table as an array of objects, the walk filling each object through DumpFields. A
// count of 0 gives "[]".
template <class Entry, class Walk>
void DumpTable(JsonWriter& w, const char* key, const Entry* entries, std::int32_t count, Walk walk)
{
    w.Key(key);
    w.BeginArray();
    DumpFields fields{w};
    for (std::int32_t i = 0; i < count; ++i)
    {
        w.BeginObject();
        walk(fields, entries[i]);
        w.EndObject();
    }
    w.EndArray();
}

// --- Reading -------------------------------------------------------------------------------------

struct JsonFault
{
    // The complete message with its place in front, as BuildFromJson hands it to the caller.
    std::string text;
};

// Where the reader is: "services[3].ageLimit".
class JsonPath
{
  public:
    // Adds one part to the path for as long as the Step lives. Steps must end in the reverse order
    // of their making, as local variables do, because the destructor takes off whatever part is
    // last; this is also why a Step cannot be copied.
    class Step
    {
      public:
        Step(JsonPath& path, std::variant<std::string_view, std::size_t> part) : path_(path)
        {
            // A key is held as a view, so its characters must outlive the Step; the callers here
            // pass string literals.
            path_.parts_.push_back(part);
        }
        ~Step() { path_.parts_.pop_back(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

      private:
        JsonPath& path_;
    };

    [[nodiscard]] std::string Text() const
    {
        std::string out;
        for (const auto& part : parts_)
        {
            // Keys are joined by dots and indexes stand in brackets, so the parts "services", 3
            // and "ageLimit" give services[3].ageLimit.
            if (const auto* key = std::get_if<std::string_view>(&part))
            {
                if (!out.empty())
                    out += '.';
                out += *key;
            }
            else
            {
                out += '[' + std::to_string(std::get<std::size_t>(part)) + ']';
            }
        }
        return out.empty() ? std::string("the document") : out;
    }

    [[noreturn]] void Fail(const std::string& text) const { throw JsonFault{Text() + ": " + text}; }

    // Fails at a key or an index below the present place, without stepping there first: the
    // reader names every field it reads only when one is wrong.
    [[noreturn]] void FailAt(std::string_view key, std::ptrdiff_t index, const std::string& text) const
    {
        // At the top level the path is left empty here, not "the document", so that a missing key
        // reads "modelId: is missing". Inside services[3] the same call gives
        // "services[3].ageLimit: is missing". An empty key or a negative index is left out.
        std::string where = parts_.empty() ? std::string() : Text();
        if (!key.empty())
            where += (where.empty() ? "" : ".") + std::string(key);
        if (index >= 0)
            where += '[' + std::to_string(index) + ']';
        throw JsonFault{(where.empty() ? std::string("the document") : where) + ": " + text};
    }

  private:
    std::vector<std::variant<std::string_view, std::size_t>> parts_;
};

// A place a value is read from: the present place of the path, or a key or index below it.
struct Where
{
    // The present place converts to a Where, so that a value read there needs no more.
    Where(JsonPath& at, std::string_view k = {}, std::ptrdiff_t i = -1) : path(at), key(k), index(i) {}

    // Path and key are borrowed, not copied. A Where is made on the spot for one read, and text is
    // built from it only when that read fails.
    JsonPath& path;
    std::string_view key;
    std::ptrdiff_t index;

    [[noreturn]] void Fail(const std::string& text) const { path.FailAt(key, index, text); }
};

namespace od = simdjson::ondemand;

// A fault of the document's syntax, met while reading it.
struct JsonSyntax
{
    simdjson::error_code code;
};

// Unwraps a simdjson result, or throws its error as JsonSyntax. Faults of meaning are thrown as
// JsonFault instead, and BuildFromJson words the two differently. A result for which an error is
// an expected answer, such as a key that may be missing, must be tested before it comes here.
template <class T> T Take(simdjson::simdjson_result<T>&& result)
{
    T value{};
    if (const auto error = std::move(result).get(value); error)
        throw JsonSyntax{error};
    return value;
}

const char* TypeName(od::json_type type)
{
    switch (type)
    {
    case od::json_type::array:
        return "an array";
    case od::json_type::object:
        return "an object";
    case od::json_type::number:
        return "a number";
    case od::json_type::string:
        return "a string";
    case od::json_type::boolean:
        return "true or false";
    case od::json_type::null:
        return "null";
    }
    // Reached for a kind of value that the cases above do not name, so the message stays readable.
    return "a value";
}

// simdjson tells the type from the value's first character and does not use the value up, so it
// can still be read afterwards.
od::json_type TypeOf(od::value& value)
{
    return Take(value.type());
}

// Reads a whole number from 0 to `max`; every other input ends in a message that names the place
// and the range. For a 16-bit field, 70000 passes the type tests, is then compared with 65535 and
// fails as "70000 is past its field, which holds 0 to 65535".
std::uint64_t ReadUnsigned(od::value& value, std::uint64_t max, const Where& where)
{
    const std::string range = "0 to " + std::to_string(max);
    const od::json_type type = TypeOf(value);
    if (type != od::json_type::number)
        where.Fail("must be a whole number from " + range + ", not " + TypeName(type));
    std::uint64_t v = 0;
    od::number_type kind{};
    if (value.get_number_type().get(kind))
        where.Fail("is past its field, which holds " + range); // beyond 64 bits
    switch (kind)
    {
    // A number with a fraction or an exponent is refused even where its value is whole, such as
    // 1.0 or 1e3.
    case od::number_type::floating_point_number:
        where.Fail("must be a whole number from " + range + ", not a fraction or exponent");
    // simdjson reports a whole number as signed when it fits in 64 signed bits, so ordinary
    // positive values come this way too, and only those of 2^63 and more come as unsigned. After
    // the test for a negative value the cast keeps the number as it is.
    case od::number_type::signed_integer:
    {
        const std::int64_t signedValue = Take(value.get_int64());
        if (signedValue < 0)
            where.Fail(std::to_string(signedValue) + " is past its field, which holds " + range);
        v = static_cast<std::uint64_t>(signedValue);
        break;
    }
    case od::number_type::unsigned_integer:
        if (value.get_uint64().get(v))
            where.Fail("is past its field, which holds " + range); // beyond 64 bits
        break;
    default:
        where.Fail("is past its field, which holds " + range);
    }
    if (v > max)
        where.Fail(std::to_string(v) + " is past its field, which holds " + range);
    return v;
}

// The view points into the parser's buffer, where simdjson puts the unescaped text. It stays valid
// while the parser lives and starts no other document, which covers the whole of one BuildFromJson
// call.
std::string_view ReadString(od::value& value, const Where& where)
{
    const od::json_type type = TypeOf(value);
    if (type != od::json_type::string)
        where.Fail(std::string("must be a string, not ") + TypeName(type));
    return Take(value.get_string());
}

// An array of exactly `size` entries.
od::array ReadArray(od::value& value, std::size_t size, const Where& where, const char* entriesWhere)
{
    const od::json_type type = TypeOf(value);
    if (type != od::json_type::array)
        where.Fail(std::string("must be an array, not ") + TypeName(type));
    od::array array = Take(value.get_array());
    // Counting walks the array to its end and then goes back to its start, so it must come before
    // the entries are read. Checking the number first is what lets the callers store entry i
    // without a bounds test of their own.
    const std::size_t count = Take(array.count_elements());
    // `entriesWhere` joins the two numbers: " where " gives "holds 3 entries where 4 belong", and
    // ", but the counts say " gives "holds 3 entries, but the counts say 4". The test on its first
    // two characters tells the forms apart, so a new wording that starts with " w" also gets "
    // belong" at its end.
    if (count != size)
        where.Fail("holds " + std::to_string(count) + " entries" + entriesWhere + std::to_string(size) +
                   (entriesWhere[0] == ' ' && entriesWhere[1] == 'w' ? " belong" : ""));
    return array;
}

od::array ReadArray(od::value& value, std::size_t size, const Where& where)
{
    return ReadArray(value, size, where, " where ");
}

// The field's size sets the length: 4 bytes must be written as 8 hex digits, and a text ReadHex
// does not accept for that size is refused.
void ReadHexField(od::value& value, std::span<std::uint8_t> out, const Where& where)
{
    if (!ReadHex(ReadString(value, where), out))
        where.Fail("must be " + std::to_string(out.size()) + " bytes written as " +
                   std::to_string(out.size() * 2) + " hex digits");
}

// The members of one JSON object, found by key in any order (the order they are written in
// costs least); once read, any other key is one this document does not know.
class ObjectReader
{
  public:
    // The path must already stand at this object, because a wrong type is reported at the present
    // place and each key asked for later is named below it.
    ObjectReader(od::value& value, JsonPath& path) : path_(path)
    {
        const od::json_type type = TypeOf(value);
        if (type != od::json_type::object)
            path.Fail(std::string("must be an object, not ") + TypeName(type));
        object_ = Take(value.get_object());
    }
    ObjectReader(od::object object, JsonPath& path) : path_(path), object_(object) {}

    // False when the object has no `key`.
    bool Find(std::string_view key, od::value& out)
    {
        // The key is noted before the search, so a key that may be left out counts as known
        // whether or not the object has it. Finish() relies on this: a key the reader did not ask
        // for is refused there. The view is kept, so the key's text must outlive the reader.
        if (asked_ < keys_.size())
            keys_[asked_++] = key;
        // The search goes on from the last field read and wraps round to the start once, which is
        // why keys in the written order are found fastest. A missing key is an answer here; any
        // other error is a syntax fault and is thrown by Take().
        auto result = object_.find_field_unordered(key);
        if (result.error() == simdjson::NO_SUCH_FIELD)
            return false;
        out = Take(std::move(result));
        return true;
    }

    od::value Get(std::string_view key)
    {
        od::value value;
        if (!Find(key, value))
            path_.FailAt(key, -1, "is missing");
        return value;
    }

    // Every key is one that was asked for, and none is given twice: a misspelt key is not
    // silently ignored.
    void Finish()
    {
        // The lookups may have left the object at any field, so the check starts again from its
        // first one and goes over every key. It must therefore come after the last Find() or
        // Get(), and the values read by then must be done with.
        Take(object_.reset());
        std::array<std::string_view, 48> seen{};
        std::size_t count = 0;
        for (auto item : object_)
        {
            od::field field = Take(std::move(item));
            const std::string_view key = Take(field.unescaped_key());
            // Find() returns one value for a key, so without this test a second value for the same
            // key would be dropped without a word.
            if (std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(count), key) !=
                seen.begin() + static_cast<std::ptrdiff_t>(count))
                path_.Fail("holds " + Echo(key) + " twice");
            // The key must be among the first asked_ entries of keys_. The test of `count` keeps
            // the write to `seen` below within its array.
            if (std::find(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(asked_), key) ==
                    keys_.begin() + static_cast<std::ptrdiff_t>(asked_) ||
                count == seen.size())
            {
                // Echo() adds two quotes to a key it repeats whole, so any other length means the
                // key was cut. Such a key is named in its cut form at the object's own place; a
                // short one is shown as part of the path, for example "services[3].ageLimt: is not
                // a key of this object".
                if (Echo(key).size() != key.size() + 2) // a key too long to repeat whole
                    path_.Fail("holds the key " + Echo(key) + ", which is not a key of this object");
                path_.FailAt(key, -1, "is not a key of this object");
            }
            seen[count++] = key;
        }
    }

    [[nodiscard]] JsonPath& Path() const { return path_; }

  private:
    JsonPath& path_;
    od::object object_;
    std::array<std::string_view, 48> keys_{}; // more than any record of the database has
    std::size_t asked_ = 0;
};

// The reading side of the field walks, with the same methods as DumpFields. Some fields depend on
// ones read before them: Bits and NameText change what is already in the word or the bytes, and
// Members needs the count. A walk must visit them in that order.
struct ReadFields
{
    ObjectReader& object;
    std::size_t nameLimit = std::numeric_limits<std::size_t>::max(); // the model's field, where narrower
    std::uint32_t modelId = 0;

    template <class T> void Number(const char* key, T& v)
    {
        od::value value = object.Get(key);
        // The limit is the largest value of the member's own type, so the cast cannot cut anything
        // off: for an 8-bit member 255 is stored and 256 is refused.
        v = static_cast<T>(ReadUnsigned(value, std::numeric_limits<T>::max(), {object.Path(), key}));
    }
    void Word(const char* key, std::uint32_t& v) { Number(key, v); }

    // A bit field may be left out; when given it wins over the bits of the word before it, so that
    // the named value is the one to edit.
    void Bits(const char* key, std::uint32_t& word, BitGroup group)
    {
        od::value value;
        // The mask moved down by the shift is the largest value the field can hold. A field of
        // four bits at shift 8 has the mask 0xF00 and takes 0 to 15; a larger value is refused
        // before it could spill into the neighbouring bits.
        if (object.Find(key, value))
            SetBits(word, group,
                    static_cast<std::uint32_t>(
                        ReadUnsigned(value, group.Mask() >> group.shift, {object.Path(), key})));
    }

    template <std::size_t N> void Hex(const char* key, std::array<std::uint8_t, N>& bytes)
    {
        od::value value = object.Get(key);
        ReadHexField(value, bytes, {object.Path(), key});
    }

    // The text may be left out; when it differs from the text of the bytes before it, it was
    // edited and is stored in their place.
    template <std::size_t N> void NameText(const char* key, std::array<std::uint8_t, N>& bytes)
    {
        od::value value;
        if (!object.Find(key, value))
            return;
        const Where where{object.Path(), key};
        const std::string_view text = ReadString(value, where);
        // An unedited text leaves the bytes exactly as the hex field gave them, including anything
        // in them that the text does not show. It also lets a name that was empty before stay
        // empty, since the test for an empty text comes after this one.
        if (text == NameToUtf8(NameBytes(bytes)))
            return;
        std::string bad;
        const auto stored = Utf8ToName(text, &bad);
        if (text.empty())
            where.Fail("is empty: a name needs at least one character");
        if (!stored)
            where.Fail("holds a character the receiver cannot store (" + bad + ")");
        // Two limits apply: N is the room in this struct, and nameLimit is what the chosen model
        // keeps, which can be less. Both count stored bytes after conversion, not characters of
        // the UTF-8 text.
        if (stored->size() > N)
            where.Fail("is " + std::to_string(stored->size()) + " bytes long, more than the field's " +
                       std::to_string(N));
        if (stored->size() > nameLimit)
            where.Fail("is " + std::to_string(stored->size()) + " bytes long, more than the " +
                       std::to_string(nameLimit) + " that model " + ModelIdText(modelId) + " keeps");
        StoreName(bytes, *stored);
    }

    template <class T, std::size_t N> void Numbers(const char* key, std::array<T, N>& values)
    {
        od::value value = object.Get(key);
        std::size_t i = 0;
        // ReadArray has made sure of exactly N entries, so i stays below N. The index goes into
        // the Where, and a bad entry is reported with its own number, such as "[2]" behind the
        // key.
        for (auto entry : ReadArray(value, N, {object.Path(), key}))
        {
            od::value item = Take(std::move(entry));
            values[i] = static_cast<T>(ReadUnsigned(item, std::numeric_limits<T>::max(),
                                                    {object.Path(), key, static_cast<std::ptrdiff_t>(i)}));
            ++i;
        }
    }

    template <std::size_t N, std::size_t M>
    void HexList(const char* key, std::array<std::array<std::uint8_t, M>, N>& values)
    {
        od::value value = object.Get(key);
        std::size_t i = 0;
        for (auto entry : ReadArray(value, N, {object.Path(), key}))
        {
            od::value item = Take(std::move(entry));
            ReadHexField(item, values[i], {object.Path(), key, static_cast<std::ptrdiff_t>(i)});
            ++i;
        }
    }

    void Members(const char* key, std::array<std::uint16_t, kMemberSlots>& members,
                 const std::uint16_t& count)
    {
        od::value value = object.Get(key);
        // Checked before any entry is stored: the list must be exactly `count` long, so this limit
        // is also what keeps members[i] inside the array. The message names "count", the value to
        // correct, and not the list.
        if (count > kMemberSlots)
            object.Path().FailAt("count", -1,
                                 std::to_string(count) + " is more than the " + std::to_string(kMemberSlots) +
                                     " members a group has room for");
        std::size_t i = 0;
        for (auto entry : ReadArray(value, count, {object.Path(), key}))
        {
            od::value item = Take(std::move(entry));
            members[i] = static_cast<std::uint16_t>(
                ReadUnsigned(item, 0xFFFF, {object.Path(), key, static_cast<std::ptrdiff_t>(i)}));
            ++i;
        }
    }
};

// Reads one table into `slots`, which must have room for `count` entries; ReadDocument passes
// counts that ReadCount has checked against the model. The name limit is left at its largest value
// for tables that need no narrower one than their field.
template <class Entry, class Walk>
void ReadTable(ObjectReader& top, const char* key, Entry* slots, std::int32_t count, Walk walk,
               std::size_t nameLimit = std::numeric_limits<std::size_t>::max(), std::uint32_t modelId = 0)
{
    od::value value = top.Get(key);
    JsonPath& path = top.Path();
    JsonPath::Step step(path, key);
    std::size_t i = 0;
    for (auto entry : ReadArray(value, static_cast<std::size_t>(count), path, ", but the counts say "))
    {
        od::value item = Take(std::move(entry));
        // The index is put on the path before i moves on, so whatever the walk or Finish() reports
        // names the entry being read.
        JsonPath::Step at(path, i);
        ObjectReader object(item, path);
        ReadFields fields{object, nameLimit, modelId};
        walk(fields, slots[i++]);
        // Runs after the walk has asked for all of its keys, and leaves the entry read to its end,
        // so the loop can go on to the next one.
        object.Finish();
    }
}

// The document's count of one table, checked against the settings block's and the model's.
std::int32_t ReadCount(ObjectReader& top, const char* key, std::uint32_t settingsCount,
                       const char* settingsKey, std::int32_t capacity, const char* what,
                       std::uint32_t modelId)
{
    od::value value = top.Get(key);
    JsonPath::Step step(top.Path(), key);
    // The limit of 0x7FFFFFFF keeps the cast to a signed count from turning negative, which would
    // slip past the capacity test below.
    const auto count = static_cast<std::int32_t>(ReadUnsigned(value, 0x7FFFFFFF, top.Path()));
    if (count > capacity)
        top.Path().Fail(std::to_string(count) + " " + what + " are more than the " +
                        std::to_string(capacity) + " that model " + ModelIdText(modelId) + " has room for");
    // The document gives each count twice and the two must agree. With 12 here and 13 in the
    // settings the message is "numServices: 12 differs from settings.serviceCount (13)", so
    // someone who adds an entry learns of both places to change.
    if (static_cast<std::uint32_t>(count) != settingsCount)
        top.Path().Fail(std::to_string(count) + " differs from settings." + settingsKey + " (" +
                        std::to_string(settingsCount) + ")");
    return count;
}

// Reads the runs of bytes kept beside the fields; a document without them gives an empty list.
// Only their form is checked here. Whether a run has a place in the image is decided by
// PlaceKeptBytes in BuildFromJson, once the model's layout and the size of the tail are known.
std::vector<ByteRun> ReadKeptBytes(ObjectReader& top)
{
    std::vector<ByteRun> runs;
    od::value value;
    if (!top.Find("keptBytes", value))
        return runs;
    JsonPath& path = top.Path();
    JsonPath::Step step(path, "keptBytes");
    const od::json_type type = TypeOf(value);
    if (type != od::json_type::array)
        path.Fail(std::string("must be an array, not ") + TypeName(type));
    std::size_t i = 0;
    for (auto entry : Take(value.get_array()))
    {
        od::value item = Take(std::move(entry));
        JsonPath::Step at(path, i++);
        ObjectReader run(item, path);
        ByteRun out;
        {
            od::value offset = run.Get("offset");
            out.offset = static_cast<std::uint32_t>(ReadUnsigned(offset, 0xFFFFFFFF, {path, "offset"}));
        }
        {
            od::value bytes = run.Get("base64");
            auto decoded = ReadBase64(ReadString(bytes, {path, "base64"}));
            if (!decoded)
                path.FailAt("base64", -1, "must be padded base64 text");
            out.bytes = std::move(*decoded);
        }
        run.Finish();
        runs.push_back(std::move(out));
    }
    return runs;
}

// Why a document does not parse, with its line and column where the parser can say.
std::string SyntaxFault(std::string_view json, simdjson::error_code code)
{
    // Parses the text a second time, with nlohmann::json, because its message gives a line and
    // column. This builds the whole tree, a cost paid only for a document that has already been
    // refused. If this parser finds no fault, the message of simdjson is used.
    try
    {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(json.begin(), json.end());
    }
    catch (const nlohmann::json::exception& e)
    {
        std::string text = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..."
        if (const auto end = text.find("] "); end != std::string::npos)
            text.erase(0, end + 2);
        return "not valid JSON: " + text;
    }
    return std::string("not valid JSON: ") + simdjson::error_message(code);
}

// The parts of a document that BuildFromJson fills, read completely before any is stored.
struct Built
{
    std::uint32_t modelId = 0;
    std::array<std::int32_t, 4> counts{}; // satellites, transponders, services, groups
    std::array<std::uint8_t, kImageHeaderSize> header{};
    // Held through a pointer, so returning and assigning a Built moves the pointer and leaves the
    // database where it is.
    std::unique_ptr<ChannelDatabase> db = std::make_unique<ChannelDatabase>();
    std::vector<ByteRun> kept;
};

// "services[3].transponderIndex: 4000 names no transponder: there are 12 (0 to 11)"
[[noreturn]] void Dangling(const std::string& path, std::uint32_t value, const char* what, std::int32_t count)
{
    // With a count of 0 there is no valid index, so the range is left off instead of reading "0 to
    // -1".
    throw JsonFault{path + ": " + std::to_string(value) + " names no " + what + ": there are " +
                    std::to_string(count) + (count > 0 ? " (0 to " + std::to_string(count - 1) + ")" : "")};
}

// Every record refers to one that exists, as velmor2-cli check demands.
void CheckReferences(const Built& b)
{
    const ChannelDatabase& db = *b.db;
    const auto [satellites, transponders, services, groups] = b.counts;
    for (int t = 0; t < transponders; ++t)
    {
        const auto s = GetBits(db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex);
        // Indexes start at 0, so one equal to the count is already past the end: with 12 entries
        // 11 is the last that is accepted.
        if (static_cast<std::int32_t>(s) >= satellites)
            Dangling("transponders[" + std::to_string(t) + "].satelliteIndex", s, "satellite", satellites);
    }
    for (int v = 0; v < services; ++v)
    {
        const auto t = GetBits(db.services[static_cast<std::size_t>(v)].flags, SvcFlags::transponderIndex);
        if (static_cast<std::int32_t>(t) >= transponders)
            Dangling("services[" + std::to_string(v) + "].transponderIndex", t, "transponder", transponders);
    }
    for (int g = 0; g < groups; ++g)
    {
        const FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        // Only the members in use are checked; what the slots behind them hold refers to nothing.
        for (int p = 0; p < group.MembersInUse(); ++p)
        {
            const std::uint16_t m = group.members[static_cast<std::size_t>(p)];
            if (m >= services)
                Dangling("groups[" + std::to_string(g) + "].members[" + std::to_string(p) + "]", m, "service",
                         services);
        }
    }
}

// Names within the model's fields, and no value the model would not keep: the image saved holds
// what the document says, or nothing is saved.
void CheckModelFields(const Built& b, const ModelInfo& info)
{
    const auto width = static_cast<std::size_t>(info.limits.satelliteNameLength);
    for (int s = 0; s < b.counts[0]; ++s)
    {
        // This repeats the model's limit because NameText tests it for an edited text alone. A
        // name that comes from the hex bytes, with its text left out or unchanged, reaches the
        // database without that test.
        const std::string name = NameBytes(b.db->satellites[static_cast<std::size_t>(s)].name);
        if (name.size() > width)
            throw JsonFault{"satellites[" + std::to_string(s) + "].name: is " + std::to_string(name.size()) +
                            " bytes long, more than the " + std::to_string(width) + " that model " +
                            ModelIdText(b.modelId) + " keeps"};
    }
    const std::vector<NotCarried> lost = FieldsNotCarried(*b.db, b.modelId);
    if (lost.empty())
        return;
    std::string more;
    // The first value lost is described in full and the rest are summed up: with three lost, the
    // message ends in "; so do 2 more values (" and the second one's path, followed by ", ...)".
    if (lost.size() > 1)
        more = "; so do " + std::to_string(lost.size() - 1) + " more values (" + lost[1].path +
               (lost.size() > 2 ? ", ..." : "") + ")";
    throw JsonFault{lost.front().path + ": " + lost.front().value + " is not kept by model " +
                    ModelIdText(b.modelId) + ", whose image gives back " + lost.front().saved + more};
}

// Reads the document in the order its checks need: the model gives the limits, the settings give
// the counts, and the counts give the length of each table. References and model limits are
// checked last, on complete data. Any fault is thrown, so a Built that is returned has passed all
// of these checks.
Built ReadDocument(od::document& document)
{
    JsonPath path;
    const od::json_type rootType = Take(document.type());
    if (rootType != od::json_type::object)
        path.Fail(std::string("must be an object, not ") + TypeName(rootType));
    ObjectReader top(Take(document.get_object()), path);
    Built b;
    {
        od::value value = top.Get("modelId");
        JsonPath::Step step(path, "modelId");
        b.modelId = static_cast<std::uint32_t>(ReadUnsigned(value, 0xFFFFFFFF, path));
        // Tested here so that the lookups that follow, in this function and in BuildFromJson, can
        // use the result of FindModel without a test for null.
        if (FindModel(b.modelId) == nullptr)
            path.Fail(ModelIdText(b.modelId) + " is not a known model");
    }
    const ModelInfo& info = *FindModel(b.modelId);
    {
        // Read before the counts, which are compared with it, although DumpJson writes the counts
        // first. The search for a key wraps round, so the counts are still found.
        od::value value = top.Get("settings");
        JsonPath::Step step(path, "settings");
        ObjectReader settings(value, path);
        ReadFields fields{settings};
        WalkSettingsFields(fields, b.db->settings);
        settings.Finish();
    }
    const SystemSettings& s = b.db->settings;
    const ModelLimits& lim = info.limits;
    b.counts = {
        ReadCount(top, "numSatellites", s.satelliteCount, "satelliteCount", lim.satelliteCapacity,
                  "satellites", b.modelId),
        ReadCount(top, "numTransponders", s.transponderCount, "transponderCount", lim.transponderCapacity,
                  "transponders", b.modelId),
        ReadCount(top, "numServices", s.serviceCount, "serviceCount", lim.serviceCapacity, "services",
                  b.modelId),
        ReadCount(top, "numGroups", s.groupCount, "groupCount", lim.groupCapacity, "groups", b.modelId)};
    {
        od::value value = top.Get("imageHeader");
        JsonPath::Step step(path, "imageHeader");
        ReadHexField(value, b.header, path);
        const std::uint32_t headerModel = ReadU32(b.header, HeaderField::modelId);
        if (headerModel != b.modelId)
            path.Fail("names model " + ModelIdText(headerModel) + ", not modelId " + ModelIdText(b.modelId));
        // The lower bound keeps the tail's length in BuildFromJson, image size less the model's
        // image length, from wrapping below zero. The upper bound limits how much memory a
        // document can ask for.
        const std::uint32_t size = ReadU32(b.header, HeaderField::imageSize);
        if (size < info.imageLength || size > kLargestImage)
            path.Fail("gives an image size of " + std::to_string(size) + " bytes; model " +
                      ModelIdText(b.modelId) + " needs " + std::to_string(info.imageLength) + " to " +
                      std::to_string(kLargestImage));
    }
    ChannelDatabase& db = *b.db;
    ReadTable(
        top, "satellites", db.satellites.data(), b.counts[0],
        [](ReadFields& f, SatelliteEntry& e) { WalkSatelliteFields(f, e); },
        static_cast<std::size_t>(info.limits.satelliteNameLength), b.modelId);
    ReadTable(top, "transponders", db.transponders.data(), b.counts[1],
              [](ReadFields& f, TransponderEntry& e) { WalkTransponderFields(f, e); });
    ReadTable(top, "services", db.services.data(), b.counts[2],
              [](ReadFields& f, ServiceEntry& e) { WalkServiceFields(f, e); });
    ReadTable(top, "groups", db.groups.data(), b.counts[3],
              [](ReadFields& f, FavouriteGroup& e) { WalkGroupFields(f, e); });
    for (int g = 0; g < b.counts[3]; ++g)
    {
        // A model may have fewer member slots than the struct. Members() has already kept the list
        // within the struct's array; this is the narrower limit of the model. The steps below are
        // taken only to name the place, as in "groups[2].count".
        if (db.groups[static_cast<std::size_t>(g)].count > info.MemberSlots())
        {
            JsonPath::Step step(path, "groups");
            JsonPath::Step at(path, static_cast<std::size_t>(g));
            JsonPath::Step count(path, "count");
            path.Fail(std::to_string(db.groups[static_cast<std::size_t>(g)].count) +
                      " members are more than the " + std::to_string(info.MemberSlots()) +
                      " a group of model " + ModelIdText(b.modelId) + " has room for");
        }
    }
    {
        od::value value = top.Get("extraWord");
        JsonPath::Step step(path, "extraWord");
        db.extraWord = static_cast<std::uint32_t>(ReadUnsigned(value, 0xFFFFFFFF, path));
    }
    b.kept = ReadKeptBytes(top);
    // Must follow the last key asked for, which is "keptBytes". It also leaves the parser just
    // behind the object, where the next test looks: a location that can be read there means that
    // something follows, and only an error there means the end.
    top.Finish();
    // Past the document's object there is only white space.
    if (const char* rest = nullptr; !document.current_location().get(rest))
        throw JsonSyntax{simdjson::TRAILING_CONTENT};
    CheckReferences(b);
    CheckModelFields(b, info);
    return b;
}

} // namespace

std::string DumpJson(const CVelmor2Doc& doc)
{
    // The counts written come from doc's Num functions and also set how many entries each table
    // gets, so the two agree in the text. ReadDocument compares them again with the counts in the
    // settings block.
    const ChannelDatabase& db = doc.db;
    // About 1.6 kB of text per service with its audio entries, 9 bytes per group member.
    JsonWriter w(64 * 1024 + static_cast<std::size_t>(std::max(doc.NumServices(), 0)) * 1700 +
                 static_cast<std::size_t>(std::max(doc.NumGroups(), 0)) * 9 * 1000);
    w.BeginObject();
    w.Key("modelId");
    w.Unsigned(doc.modelId);
    for (const auto& [key, count] :
         {std::pair{"numSatellites", doc.NumSatellites()},
          std::pair{"numTransponders", doc.NumTransponders()}, std::pair{"numServices", doc.NumServices()},
          std::pair{"numGroups", doc.NumGroups()}})
    {
        w.Key(key);
        // The counts are signed numbers in the program, so they are written as such. The reserve
        // above raises a negative one to 0 first, because cast to an unsigned size it would ask
        // for an enormous buffer.
        w.Signed(count);
    }
    w.Key("imageHeader");
    w.HexString(doc.imageHeader);
    w.Key("settings");
    w.BeginObject();
    DumpFields fields{w};
    WalkSettingsFields(fields, db.settings);
    w.EndObject();
    DumpTable(w, "satellites", db.satellites.data(), doc.NumSatellites(),
              [](DumpFields& f, const SatelliteEntry& e) { WalkSatelliteFields(f, e); });
    DumpTable(w, "transponders", db.transponders.data(), doc.NumTransponders(),
              [](DumpFields& f, const TransponderEntry& e) { WalkTransponderFields(f, e); });
    DumpTable(w, "services", db.services.data(), doc.NumServices(),
              [](DumpFields& f, const ServiceEntry& e) { WalkServiceFields(f, e); });
    DumpTable(w, "groups", db.groups.data(), doc.NumGroups(),
              [](DumpFields& f, const FavouriteGroup& e) { WalkGroupFields(f, e); });
    w.Key("extraWord");
    w.Unsigned(db.extraWord);
    w.Key("keptBytes");
    w.BeginArray();
    // These are the bytes KeptBytes finds in doc; BuildFromJson puts them back at their offsets
    // through PlaceKeptBytes. With none of them the list is written as "[]", which reads the same
    // as a missing key.
    for (const ByteRun& run : KeptBytes(doc))
    {
        w.BeginObject();
        w.Key("offset");
        w.Unsigned(run.offset);
        w.Key("base64");
        w.String(Base64(run.bytes));
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return w.Take();
}

// Builds the message and tests nothing; the caller compares the size with kJsonFileLimit. The
// shift by 20 turns bytes into units of 1,048,576.
std::string JsonTooLarge(unsigned long long size)
{
    return "the file is " + std::to_string(size) + " bytes, more than the " +
           std::to_string(kJsonFileLimit >> 20) + " MB a database's JSON can be; it is not read";
}

// Works in two stages. The document is read and checked into local objects first, and `doc` is
// changed only when nothing is left that could refuse it, so on any failure returned here the
// caller's database is as it was.
DocResult BuildFromJson(std::string_view json, CVelmor2Doc& doc)
{
    // A byte-order mark, as some editors write in front of UTF-8, is no part of the document.
    if (json.substr(0, 3) == "\xEF\xBB\xBF")
        json.remove_prefix(3);
    // simdjson reads a little past the end of its input, so it needs this copy with spare bytes
    // behind the text. The copy and the parser must both outlive the document, whose values and
    // strings point into them.
    const simdjson::padded_string padded(json);
    od::parser parser;
    Built built;
    try
    {
        od::document document = Take(parser.iterate(padded));
        built = ReadDocument(document);
    }
    catch (const JsonFault& fault)
    {
        return DocResult::Fail(fault.text);
    }
    catch (const JsonSyntax& syntax)
    {
        // The text passed on is without its byte-order mark, so the column in the message counts
        // from the first character of the document itself.
        return DocResult::Fail(SyntaxFault(json, syntax.code));
    }
    const ModelInfo& info = *FindModel(built.modelId);
    auto layout = CreateModelLayout(built.modelId);
    // The tail is the part of the image behind what the model's layout covers. It starts as zeros
    // and may be empty; the kept bytes are then placed in it or in the layout.
    std::vector<std::uint8_t> tail(ReadU32(built.header, HeaderField::imageSize) - info.imageLength);
    for (std::size_t i = 0; i < built.kept.size(); ++i)
    {
        // The runs are placed in the new layout and tail, not in those of `doc`, so a run that
        // does not fit can still refuse the whole document without leaving a trace.
        if (std::string fault = PlaceKeptBytes(built.kept[i], *layout, tail); !fault.empty())
            return DocResult::Fail("keptBytes[" + std::to_string(i) + "]: " + fault);
    }

    // From here on `doc` is changed. The layout goes into the slot of the same model that is
    // selected, and header, tail and database come from the one document, so they must be replaced
    // together.
    doc.SelectModel(built.modelId);
    doc.layouts[static_cast<std::size_t>(ModelSlot(built.modelId))] = std::move(layout);
    doc.modelId = built.modelId;
    doc.hasDatabase = true;
    doc.imageHeader = built.header;
    doc.imageTail = std::move(tail);
    doc.db = *built.db;
    return DocResult::Ok();
}

} // namespace velmor2
