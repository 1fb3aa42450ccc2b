#pragma once
// One row of a file to import, read field by field against what the service holds now. Each value
// that cannot be stored is a problem of the row, and a row with a problem is not applied; a value
// that looks like what a spreadsheet makes of the old one is taken, and warned of.
#include "database/formats/CsvColumns.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

inline constexpr int kAgeLimitMax = 20; // the choices the Program Info dialog offers

class CsvImportRow
{
  public:
    CsvImportRow(const CsvColumns& columns, const CsvRecord& record, std::vector<CsvProblem>& warnings)
        : columns_(columns), record_(record), warnings_(warnings)
    {
    }

    [[nodiscard]] const CsvRecord& Record() const { return record_; }
    [[nodiscard]] std::size_t Line() const { return record_.line; }
    [[nodiscard]] bool Has(int column) const { return columns_.Has(column); }
    [[nodiscard]] std::string_view Cell(int column) const { return columns_.Cell(record_, column); }
    // The file has the column and the row something in it.
    [[nodiscard]] bool Filled(int column) const;

    void Problem(std::string reason);
    [[nodiscard]] bool Bad() const { return !problems_.empty(); }
    [[nodiscard]] std::vector<CsvProblem> TakeProblems() { return std::move(problems_); }
    // A change that a spreadsheet makes of text it reads as a number or a date is taken, and told.
    void WarnOfSpreadsheet(const char* what, std::string_view before, std::string_view after);

    // A number column: nullopt when it is absent or holds `current`, or (a problem) when it cannot
    // be stored. A value the receiver holds is always taken back; a new one must be in [0, max].
    template <class T>
    [[nodiscard]] std::optional<T> Number(int column, std::optional<std::uint32_t> current, long long max);
    // The transponder's columns are there to read and to find a service by; they must be the service's.
    void CheckTransponder(const CsvCells& cells);
    // The stored bytes of a service name; nullopt (a problem) for one the receiver cannot store.
    [[nodiscard]] std::optional<std::string> StoredName(std::string_view text);
    // The name's stored bytes where the row changes `current`.
    [[nodiscard]] std::optional<std::string> Name(const std::string& current);
    // The type where the row changes `current` ("TV", "RADIO", "UNKNOWN" or 0 to 2, in any case).
    [[nodiscard]] std::optional<std::uint32_t> Type(const std::string& current);
    // Scrambled and locked where the row changes `current`; `emptyIsCurrent`: an empty cell keeps
    // the current value (a new row may leave them out).
    [[nodiscard]] std::array<std::optional<bool>, 2> Flags(const std::array<bool, 2>& current,
                                                           bool emptyIsCurrent);
    // The row's position; with `mayBeEmpty`, an empty cell places the row behind every other.
    [[nodiscard]] double Position(bool mayBeEmpty);

  private:
    const CsvColumns& columns_;
    const CsvRecord& record_;
    std::vector<CsvProblem>& warnings_;
    std::vector<CsvProblem> problems_;
};

template <class T>
std::optional<T> CsvImportRow::Number(int column, std::optional<std::uint32_t> current, long long max)
{
    if (!Has(column))
        return std::nullopt;
    const std::string_view cell = Cell(column);
    const auto value = ReadInteger(cell, 0, 0xFFFFFFFF);
    if (value && current && static_cast<std::uint32_t>(*value) == *current)
        return std::nullopt;
    if (!value || *value > max)
    {
        Problem(std::string(kCsvColumns[column]) + " " + Echo(cell) + " is not a number from 0 to " +
                std::to_string(max));
        return std::nullopt;
    }
    return static_cast<T>(*value);
}

} // namespace velmor2
