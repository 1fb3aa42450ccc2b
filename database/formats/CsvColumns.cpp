/*
 * Maps the known columns to the cell positions of one file and reads its records through that map.
 * Read has to come first, as the other methods answer from the map and width it sets. The file may
 * therefore order its columns freely, and one it lacks reads as empty.
 */
#include "database/formats/CsvColumns.h"

#include <algorithm>

namespace velmor2
{

bool CsvColumns::Read(const CsvRecord& header, std::vector<CsvProblem>& problems)
{
    // The list may already hold other problems, so success means that it did not grow.
    const std::size_t before = problems.size();
    index_.fill(-1);
    for (std::size_t i = 0; i < header.cells.size(); ++i)
    {
        const std::string name = LowerAscii(TrimCell(header.cells[i]));
        // A blank header cell names no column but still counts towards the width.
        if (name.empty())
            continue;
        const auto* found = std::find(std::begin(kCsvColumns), std::end(kCsvColumns), name);
        if (found == std::end(kCsvColumns))
        {
            problems.push_back({header.line, "unknown column " + Echo(header.cells[i]) +
                                                 " (the columns are those export-csv writes)"});
            continue;
        }
        // The place in kCsvColumns serves as the column number, so that table must keep the order
        // of the col constants.
        int& column = index_[static_cast<std::size_t>(found - std::begin(kCsvColumns))];
        if (column >= 0)
            problems.push_back({header.line, "column \"" + name + "\" is given twice"});
        column = static_cast<int>(i);
    }
    width_ = header.cells.size();
    if (!Has(colKey) && !(Has(colSatellite) && Has(colServiceId)))
        problems.push_back(
            {header.line,
             "a \"key\" column, or \"satellite\" and \"service_id\", is needed to find the services"});
    return problems.size() == before;
}

bool CsvColumns::Has(int column) const
{
    return index_[static_cast<std::size_t>(column)] >= 0;
}

std::string_view CsvColumns::Cell(const CsvRecord& record, int column) const
{
    const int index = index_[static_cast<std::size_t>(column)];
    // The view points into the record's own cell, so it must not outlive the record or a change to
    // that cell.
    return index < 0 || static_cast<std::size_t>(index) >= record.cells.size()
               ? std::string_view()
               : std::string_view(record.cells[static_cast<std::size_t>(index)]);
}

void CsvColumns::Unguard(std::vector<CsvRecord>& records) const
{
    for (CsvRecord& record : records)
    {
        for (int column = 0; column < colColumnCount; ++column)
        {
            const int index = index_[static_cast<std::size_t>(column)];
            if (IsTextColumn(column) && index >= 0 && static_cast<std::size_t>(index) < record.cells.size())
            {
                std::string& cell = record.cells[static_cast<std::size_t>(index)];
                // Only the length of the unguarded text is used: a cell of 5 characters that
                // unguards to 4 loses its first.
                cell.erase(0, cell.size() - UnguardCell(cell).size());
            }
        }
    }
}

bool CsvColumns::WidthFits(const CsvRecord& record) const
{
    // With a header of 3 cells, a row of 5 fits if the last two are empty, and a row of 2 does
    // not. The size test comes first, keeping the iterator in range.
    return record.cells.size() >= width_ &&
           std::all_of(record.cells.begin() + static_cast<std::ptrdiff_t>(width_), record.cells.end(),
                       [](const std::string& c) { return c.empty(); });
}

bool CsvColumns::SameCells(const CsvRecord& a, const CsvRecord& b) const
{
    // Relies on the order of the constants: colKey itself is not compared. A column the file lacks
    // is empty in both rows and so equal.
    for (int column = colName; column < colKey; ++column)
    {
        if (Cell(a, column) != Cell(b, column))
            return false;
    }
    return true;
}

} // namespace velmor2
