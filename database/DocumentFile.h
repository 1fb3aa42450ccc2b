#pragma once
// Saving a document: the bytes a save writes, and the save itself, which proves the file before
// it replaces anything and can keep the file it replaces.
#include "database/CVelmor2Doc.h"
#include "database/RegularFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor2
{

// The bytes a save writes: the image and the tail its header announces; empty without a model.
[[nodiscard]] std::vector<std::uint8_t> EncodeFile(CVelmor2Doc& doc);

// What CVelmor2Doc::SaveFile does: the file goes to a temporary file beside `path`, which is read
// back, compared byte for byte with the image meant and opened as the editor opens files before
// it is renamed over `path`. With `keepBackup` the file it replaces stays as PATH.bak. A failure
// is shown through the document's host and returned. `written`, when given, receives the stamp of
// the file written.
DocResult SaveDocumentFile(CVelmor2Doc& doc, const std::string& path, bool keepBackup,
                           FileStamp* written = nullptr);

} // namespace velmor2
