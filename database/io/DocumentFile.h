#pragma once
// .ird files: opening one into a document, the bytes a save writes, and the save itself, which
// proves the file before it replaces anything and can keep the file it replaces.
#include "database/io/RegularFile.h"
#include "database/model/CVelmor2Doc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor2
{

// Reads at most the largest image with its header from a regular file; `fileSize`, when given,
// receives the whole file's size.
DocResult ReadImageFile(const std::string& path, std::vector<std::uint8_t>& buffer,
                        std::uint64_t* fileSize = nullptr);

// Opens an .ird file into `doc` as the editor opens files. A refused file leaves `doc` as it was.
DocResult LoadDocumentFile(CVelmor2Doc& doc, const std::string& path);

// The bytes a save writes: the image and the tail its header announces; empty without a model.
[[nodiscard]] std::vector<std::uint8_t> EncodeFile(CVelmor2Doc& doc);

// Saving a document: the file goes to a temporary file beside `path`, which is read
// back, compared byte for byte with the image meant and opened as the editor opens files before
// it is renamed over `path`. With `keepBackup` the file it replaces stays as PATH.bak. A failure
// comes back, for the caller to show. `written`, when given, receives the stamp of
// the file written.
DocResult SaveDocumentFile(CVelmor2Doc& doc, const std::string& path, bool keepBackup = false,
                           FileStamp* written = nullptr);

} // namespace velmor2
