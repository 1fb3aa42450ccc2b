#pragma once
// What the commands of the command-line tool share: opening and saving a document with its
// refusal printed once, with the name of the file it concerns, and output on stdout.
#include "database/model/CVelmor2Doc.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{
struct ServiceList;
}

namespace velmor2::cli
{

// The text with each control character written as JSON writes it ("\u0000"), so that a zero byte
// neither ends nor garbles a message and a name cannot send a terminal an escape sequence (the C1
// controls U+0080 to U+009F included, which some terminals obey as escapes too).
[[nodiscard]] std::string Printable(std::string_view text);

// Prints "velmor2-cli: FILE: text" on stderr.
void PrintError(const std::string& file, const std::string& text);

// Opens `path` as the editor's File > Open does; on refusal prints the reason and returns false.
bool OpenDocument(CVelmor2Doc& doc, const std::string& path);

// Saves as the editor's File > Save does; on failure prints the reason and returns false.
bool SaveDocument(CVelmor2Doc& doc, const std::string& path);

// The service list that --list names (export-csv, import-csv, rename, export-html, export-pdf),
// `fallback` when it is not given; nullopt, with the reason printed, for a text that names none.
[[nodiscard]] std::optional<ServiceList> ListOption(const std::string& given, std::string_view fallback);

// Whether the database read from `in` holds `list` (a group it has); prints the reason when not.
[[nodiscard]] bool HoldsList(const CVelmor2Doc& doc, const ServiceList& list, const std::string& in);

// Writes a file a command makes (not a database) as every save is written: atomically, read back
// and compared, with --backup's NAME.bak. On failure prints the reason and returns false.
bool WriteText(const std::string& path, std::string_view text);

// --backup: every file a command writes keeps the file it replaces as NAME.bak.
void SetKeepBackups(bool on);
[[nodiscard]] bool KeepBackups();

// The document, heap-allocated (its tables are large).
struct CliDocument
{
    std::unique_ptr<CVelmor2Doc> doc = std::make_unique<CVelmor2Doc>();
};

// Writes `text` on stdout; a write that fails is remembered with its reason.
void PrintOut(std::string_view text);
// The reason (an errno value) of the first write on stdout that failed, else 0.
[[nodiscard]] int OutputError();

} // namespace velmor2::cli
