#pragma once
// Draws a ListDocument on the pages of any paged device: a printer, the print preview's pages, a
// PDF. One drawing serves all three, so the preview shows what the printer and the PDF get.
//
// Each list starts on a page of its own. Every page carries the title block (the list, the file,
// the receiver model, the date), the column header and "Page N of M". The columns take the
// width of the device's page: each as wide as its widest text, the room left over going to the
// name columns; text too wide for the page at the usual size is drawn smaller rather than cut
// (down to 5 points; below that the names give up room first). The heights come from the font
// sizes, not from a font's metrics, so a document takes the same pages whichever platform draws it.
#include "database/formats/ListDocument.h"

#include <QFont>
#include <QString>

#include <array>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace velmor2::print
{

class ListPainter
{
  public:
    explicit ListPainter(const ListDocument& doc);

    // Lays the document out for `device` and draws every page; the number of pages drawn, 0 when
    // the device cannot be painted on.
    int Paint(QPagedPaintDevice& device);

    // The pages the document takes on `device`, without drawing.
    [[nodiscard]] int CountPages(const QPagedPaintDevice& device);

  private:
    struct Page
    {
        std::size_t list = 0;
        std::size_t firstRow = 0;
        std::size_t rows = 0;
        bool continued = false;
    };

    void Layout(const QPagedPaintDevice& device);
    void FitColumns(const QPagedPaintDevice& device, double width);
    void DrawPage(QPainter& painter, const Page& page, int number) const;
    void DrawCells(QPainter& painter, double top, const std::array<QString, kListColumnCount>& cells,
                   const QFont& font) const;

    const ListDocument& doc_;
    // The cells as Qt text, converted once.
    std::vector<std::vector<std::array<QString, kListColumnCount>>> cells_;
    std::array<QString, kListColumnCount> header_;

    // --- The layout for the device, in its pixels --------------------------------------------
    double unit_ = 1;  // device pixels per point
    double width_ = 0; // the printable width and height
    double height_ = 0;
    QFont titleFont_, subtitleFont_, headerFont_, bodyFont_, footerFont_;
    std::array<double, kListColumnCount> columnLeft_{};
    std::array<double, kListColumnCount> columnWidth_{};
    std::array<bool, kListColumnCount> columnCut_{}; // its widest text does not fit even small
    double rowHeight_ = 0;
    double tableTop_ = 0;
    std::vector<Page> pages_;
};

} // namespace velmor2::print
