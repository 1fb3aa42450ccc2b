#pragma once
// The text of a spreadsheet file, apart from what its rows mean: the character set and the
// separator a file was saved with, how a cell is written so that a spreadsheet keeps it as text
// and never runs it as a formula, how a cell is read as a number or a flag, the separator of the
// favourites cell, what a spreadsheet makes of text that looks like a number, and values cut to a
// readable length for messages. CsvRecords.h splits the text into records.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

struct CsvProblem
{
    std::size_t line = 0; // where the row starts in the file, 1 for the header
    std::string reason;
};

// The most a service list's CSV holds: the largest list of the largest model is some 3 MB, so a
// file past this is not one (and is not read into memory).
inline constexpr std::size_t kCsvFileLimit = std::size_t{64} << 20;

// "the file is 3,221,225,472 bytes, ..." for a file past kCsvFileLimit.
[[nodiscard]] std::string CsvTooLarge(unsigned long long size);

struct DecodedCsv
{
    std::string text; // UTF-8, without a byte-order mark
    std::optional<CsvProblem> fault;
};

// The file's bytes as UTF-8 text: UTF-8 with or without its byte-order mark; UTF-16 with its
// byte-order mark; Windows-1252 where no byte belongs to UTF-8 text. A file that holds both
// UTF-8 text and bytes that are not UTF-8 is refused, naming the line of the first such byte, as
// are UTF-32, UTF-16 without its mark, and a UTF-8 byte-order mark that another program read as
// Windows-1252 text ("ï»¿").
[[nodiscard]] DecodedCsv DecodeCsvText(std::string_view bytes);

// The separator of the header line: ',' as written here; ';' as spreadsheets set up for a decimal
// comma write; a tab for tab-separated text.
[[nodiscard]] char CsvDelimiter(std::string_view text);

// A cell without the spaces and tabs around it.
[[nodiscard]] std::string_view TrimCell(std::string_view text);
// A cell with A-Z in lower case, as column names, flags and fixed words are compared.
[[nodiscard]] std::string LowerAscii(std::string_view text);
// A whole number in [lo, hi]; spaces around it are allowed.
[[nodiscard]] std::optional<long long> ReadInteger(std::string_view text, long long lo, long long hi);
// 1, yes, true or 0, no, false, in any case, spaces around allowed.
[[nodiscard]] std::optional<bool> ReadFlag(std::string_view text);

// A text cell that a spreadsheet would not keep as it is gets a leading "'", which spreadsheets
// take for "this is text": one it would run as a formula ('=', '+', '-', '@', a tab or a carriage
// return first), one it would read as a number, a date, a time or a truth value ("0123", "1/2",
// "1E5", "TRUE"), and one that starts with "'" itself, so that taking the "'" off on reading
// (where what follows is such a text) gives every text back exactly.
[[nodiscard]] bool NeedsGuard(std::string_view text);
[[nodiscard]] std::string_view UnguardCell(std::string_view text);

// A text cell: quoted as RFC 4180 quotes it, its quotes doubled, behind the guard where it needs
// one.
void AppendTextCell(std::string& out, std::string_view cell);

// The favourites cell: group names joined by ';', a ';' or '\' inside a name written "\;" and
// "\\". `escaped` reads a cell written so; without it (files written before the escapes) the
// cell is split at every ';'.
[[nodiscard]] std::string JoinFavourites(const std::vector<std::string>& names);
[[nodiscard]] std::vector<std::string> SplitFavourites(std::string_view cell, bool escaped);

// `text` in double quotes for a message, cut to a readable length: "Sport Live" or
// "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA..." (10485760 bytes).
[[nodiscard]] std::string Echo(std::string_view text);

// Why `after` looks like what a spreadsheet makes of `before` when it reads the cell as a number
// or a date rather than as text ("lost its leading zeros", "a date", "a number"); nullopt when it
// does not.
[[nodiscard]] std::optional<std::string> SpreadsheetSpelling(std::string_view before, std::string_view after);

} // namespace velmor2
