#pragma once
// A CSV text as records, each with the line it starts on, read by libcsv as RFC 4180 has it
// (strictly: a quote inside an unquoted field, or a quoted field left open, is a fault of the
// file). The only code that includes libcsv.
#include "database/formats/CsvText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

struct CsvRecord
{
    std::size_t line = 0; // where the record starts
    std::vector<std::string> cells;
};

struct ParsedCsv
{
    std::vector<CsvRecord> records;
    std::optional<CsvProblem> fault; // quoting that RFC 4180 does not allow
};

// `text` (UTF-8, as DecodeCsvText gives it) split at `delimiter`; lines end at CR LF, LF or CR.
[[nodiscard]] ParsedCsv ParseCsv(std::string_view text, char delimiter);

} // namespace velmor2
