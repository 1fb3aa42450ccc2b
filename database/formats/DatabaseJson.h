#pragma once
// A database as one JSON document (velmor2-cli dump) and back into a database that saves, byte
// for byte, the image the document it came from saves (velmor2-cli build). Besides every field of
// the database, the document carries the image header and, under "keptBytes", the bytes a saved
// image takes from the loaded one rather than from the database.
#include "database/model/CVelmor2Doc.h"

#include <string>
#include <string_view>

namespace velmor2
{

// The most a document for BuildFromJson holds: the dump of a full database is some 6 MB, so a
// file past this is not one (and is not read into memory).
inline constexpr std::size_t kJsonFileLimit = std::size_t{64} << 20;
// "the file is 3221225472 bytes, ..." for a file past kJsonFileLimit.
[[nodiscard]] std::string JsonTooLarge(unsigned long long size);

// The JSON text of `doc` (a loaded database), without a final line break.
[[nodiscard]] std::string DumpJson(const CVelmor2Doc& doc);

// Reads a document that DumpJson wrote, or one written by hand in the same form, into `doc`: its
// model, header, counts, database, layout and tail, ready to be saved. Every field is checked
// before `doc` is touched, and so is what velmor2-cli check would find: a reference to a record
// that does not exist, a name longer than the model's field or empty where it was edited, a value
// that the model does not carry. A refusal names the JSON path of the first fault and leaves
// `doc` as it was.
DocResult BuildFromJson(std::string_view json, CVelmor2Doc& doc);

} // namespace velmor2
