#include "database/formats/ServiceRow.h"

namespace velmor2
{
namespace
{

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Every text cell is quoted, so that a spreadsheet asked to keep quoted fields as text keeps it,
// and guarded against being run as a formula; numbers and the fixed words stand as they are.
void AppendCell(std::string& out, std::string_view cell, int column)
{
    if (IsTextColumn(column))
        AppendTextCell(out, cell);
    else
        out += cell;
}

void AppendRow(std::string& out, const CsvCells& cells)
{
    for (int c = 0; c < colColumnCount; ++c)
    {
        if (c > 0)
            out += ',';
        AppendCell(out, cells[static_cast<std::size_t>(c)], c);
    }
    out += "\r\n";
}

} // namespace

std::string ExportServicesCsv(const CVelmor2Doc& doc, ServiceList list)
{
    const std::vector<int> slots = ListSlots(doc, list);
    const std::vector<std::string> keys = ServiceKeys(doc);
    const auto favourites = FavouritesOf(doc);
    std::string out(kBom);
    out.reserve(160 * (slots.size() + 1));
    for (int c = 0; c < colColumnCount; ++c)
    {
        out += c > 0 ? "," : "";
        out += kCsvColumns[c];
    }
    out += "\r\n";
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
    {
        const int v = slots[slot];
        if (v < 0)
            continue;
        auto cells = RowCells(doc, v, favourites[static_cast<std::size_t>(v)]);
        cells[colPosition] = std::to_string(slot + 1);
        cells[colKey] = keys[static_cast<std::size_t>(v)];
        cells[colList] = list.Name();
        AppendRow(out, cells);
    }
    return out;
}

} // namespace velmor2
