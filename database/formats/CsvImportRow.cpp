/*
 * Turns the cells of one CSV row into values that can be stored, each compared with what the
 * service holds now. The readers return nullopt both for a cell that changes nothing and for one
 * that is refused; only the refusal goes through Problem, so a caller tells the two apart with
 * Bad() after reading the fields. Problems gather in the row until TakeProblems moves them out,
 * while warnings go straight to the vector the caller passed in, which outlives the row.
 */
#include "database/formats/CsvImportRow.h"

#include "database/model/NameCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmor2
{

bool CsvImportRow::Filled(int column) const
{
    return Has(column) && !TrimCell(Cell(column)).empty();
}

void CsvImportRow::Problem(std::string reason)
{
    problems_.push_back({record_.line, std::move(reason)});
}

void CsvImportRow::WarnOfSpreadsheet(const char* what, std::string_view before, std::string_view after)
{
    // SpreadsheetSpelling returns the verb phrase of the message, such as "lost its leading
    // zeros", or nullopt when the change does not look like a spreadsheet's work.
    const auto spelling = SpreadsheetSpelling(before, after);
    if (!spelling)
        return;
    warnings_.push_back({record_.line, std::string(what) + " " + Echo(before) + " -> " + Echo(after) + ": " +
                                           Echo(before) + " " + *spelling +
                                           ", as a spreadsheet that reads the cell as a number or a date "
                                           "changes it; was the CSV opened with its quoted fields as text?"});
}

void CsvImportRow::CheckTransponder(const CsvCells& cells)
{
    for (const int column : {colSatellite, colFrequency, colPolarisation, colSymbolRate})
    {
        if (!Has(column))
            continue;
        const std::string_view cell = Cell(column);
        const std::string& expected = cells[static_cast<std::size_t>(column)];
        // The satellite must match to the byte, spaces included. The other columns may have spaces
        // around them, and polarisation may differ in case: " h " passes for "H". Frequency and
        // symbol rate are compared as text, so "011494" does not pass for "11494".
        const bool same = cell == expected || (column != colSatellite && TrimCell(cell) == expected) ||
                          (column == colPolarisation && LowerAscii(TrimCell(cell)) == LowerAscii(expected));
        if (!same)
            Problem(std::string(kCsvColumns[column]) + " " + Echo(cell) + " is not the service's (" +
                    Echo(expected) + "): the transponder's columns cannot be changed by an import");
    }
}

std::optional<std::string> CsvImportRow::StoredName(std::string_view text)
{
    std::string why;
    const auto stored = Utf8ToName(text, &why);
    // Empty text is tested first so that it gets its own message. The size limit is applied to the
    // converted bytes, not to the UTF-8 of the cell, as the two lengths can differ.
    if (text.empty())
        Problem("name is empty: a service needs a name");
    else if (!stored)
        Problem("name " + Echo(text) + " holds a character the receiver cannot store (" + why + ")");
    else if (stored->size() > kServiceNameSize)
        Problem("name " + Echo(text) + " is " + std::to_string(stored->size()) +
                " bytes long, more than the " + std::to_string(kServiceNameSize) + " a service name holds");
    else
        return stored;
    return std::nullopt;
}

std::optional<std::string> CsvImportRow::Name(const std::string& current)
{
    // The cell is compared and stored untrimmed, so a space added at the end of a name counts as a
    // change.
    if (!Has(colName) || Cell(colName) == current)
        return std::nullopt;
    const std::string_view text = Cell(colName);
    auto name = StoredName(text);
    if (name)
        WarnOfSpreadsheet("name", current, text);
    return name;
}

std::optional<std::uint32_t> CsvImportRow::Type(const std::string& current)
{
    if (!Has(colType))
        return std::nullopt;
    const std::string t = LowerAscii(TrimCell(Cell(colType)));
    if (t == LowerAscii(current))
        return std::nullopt;
    // The place of a name in kTypeNames is the stored type number, so the order of that array must
    // not change.
    const auto* named = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                                     [&t](const char* n) { return LowerAscii(n) == t; });
    if (named != std::end(kTypeNames))
        return static_cast<std::uint32_t>(named - std::begin(kTypeNames));
    if (const auto number = ReadInteger(t, 0, 2))
        return static_cast<std::uint32_t>(*number);
    Problem("type " + Echo(Cell(colType)) + " is not TV, RADIO or UNKNOWN");
    return std::nullopt;
}

std::array<std::optional<bool>, 2> CsvImportRow::Flags(const std::array<bool, 2>& current,
                                                       bool emptyIsCurrent)
{
    const int columns[] = {colScrambled, colLocked};
    std::array<std::optional<bool>, 2> out;
    for (std::size_t i = 0; i < 2; ++i)
    {
        // An empty cell that is not skipped here reaches ReadFlag, which gives nullopt for it, and
        // so becomes a problem.
        if (!Has(columns[i]) || (emptyIsCurrent && TrimCell(Cell(columns[i])).empty()))
            continue;
        const auto flag = ReadFlag(Cell(columns[i]));
        if (!flag)
            Problem(std::string(kCsvColumns[columns[i]]) + " " + Echo(Cell(columns[i])) + " is not 1 or 0");
        else if (*flag != current[i])
            out[i] = *flag;
    }
    return out;
}

double CsvImportRow::Position(bool mayBeEmpty)
{
    if (!Has(colPosition))
        return 0;
    const std::string_view cell = TrimCell(Cell(colPosition));
    if (cell.empty() && mayBeEmpty)
        return std::numeric_limits<double>::infinity(); // behind every other row
    double position = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), position);
    // The whole cell must be used up: "1,5" stops at the comma and is refused. from_chars also
    // accepts "inf" and "nan", which isfinite keeps out. After a problem the returned number means
    // nothing, so Bad() has to be looked at before it is used.
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(position))
        Problem("position " + Echo(Cell(colPosition)) + " is not a number");
    return position;
}

} // namespace velmor2
