#pragma once
// The fields of one satellite or service that an update may set, by the names `velmor2-cli dump`
// gives them. They are read off the same field walk as the JSON form, so a name means the same
// field in both. Left out: the whole flag words (their bit fields are there), a service's
// transponderIndex (a reference, which only the cascades change), the name's text form (the
// update's "name" takes the text) and the list of audio languages.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

enum class FieldKind
{
    Number,  // an unsigned field or bit field, 0 to `max`
    Name,    // name bytes, cut to the field as a new record's name is
    Hex,     // exactly `size` bytes, given in hex by the command line
    Numbers, // the first entries of a list of `size` numbers, each 0 to `max`
};

struct FieldSpec
{
    std::string key;
    FieldKind kind = FieldKind::Number;
    std::uint64_t max = 0;
    std::size_t size = 0;
};

// A value for one field. Only the member of the field's kind is read.
struct FieldValue
{
    std::string key;
    std::uint64_t number = 0;
    std::string bytes; // Name: stored name bytes; Bytes: the field's bytes
    std::vector<std::uint64_t> numbers;
};
using RecordFields = std::vector<FieldValue>;

[[nodiscard]] const std::vector<FieldSpec>& SatelliteUpdateFields();
[[nodiscard]] const std::vector<FieldSpec>& ServiceUpdateFields();
[[nodiscard]] const FieldSpec* FindField(const std::vector<FieldSpec>& fields, std::string_view key);

// True when every value names a field of the list once and fits it.
[[nodiscard]] bool FieldsFit(const std::vector<FieldSpec>& specs, const RecordFields& fields);

// Convenience builders for callers that set a handful of fields.
inline FieldValue NumberField(std::string key, std::uint64_t number)
{
    return {std::move(key), number, {}, {}};
}
inline FieldValue BytesField(std::string key, std::string bytes)
{
    return {std::move(key), 0, std::move(bytes), {}};
}

} // namespace velmor2
