#pragma once
// The columns that the header of a file to import names, and a record's cells by column.
#include "database/formats/CsvRecords.h"
#include "database/formats/ServiceRow.h"

#include <array>
#include <string_view>
#include <vector>

namespace velmor2
{

class CsvColumns
{
  public:
    // Reads the header row: an unknown or repeated column, or a header that names no way to find
    // the services, is a problem of the header's line. True when there is none.
    bool Read(const CsvRecord& header, std::vector<CsvProblem>& problems);

    [[nodiscard]] bool Has(int column) const;
    // The record's cell of `column`; empty where the file has no such column or the row stops short.
    [[nodiscard]] std::string_view Cell(const CsvRecord& record, int column) const;
    // The "'" that keeps a text cell from being run as a formula is no part of the text.
    void Unguard(std::vector<CsvRecord>& records) const;
    // A row holds no more cells than the header, but for empty ones.
    [[nodiscard]] bool WidthFits(const CsvRecord& record) const;
    [[nodiscard]] std::size_t Width() const { return width_; }
    // Two rows say the same of a service, from its name to its favourites.
    [[nodiscard]] bool SameCells(const CsvRecord& a, const CsvRecord& b) const;

  private:
    std::array<int, colColumnCount> index_{}; // the cell of each column, -1 where there is none
    std::size_t width_ = 0;
};

} // namespace velmor2
