/*
 * Lays the document's lists out as tables and paints them page by page on a printer or PDF device.
 * The constructor turns the cells and headers into QStrings once; Layout then derives the fonts,
 * the column geometry and the list of pages from the device, and DrawPage only reads those
 * results. CountPages and Paint both run Layout first, so the same device gives the same pages in
 * a count and in a print. Sizes are held in points and multiplied by unit_ to become device units.
 */
#include "print/ListPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmor2::print
{
namespace
{

// Sizes in points.
constexpr double kTitlePt = 14;
constexpr double kSubtitlePt = 8;
constexpr double kBodyPt = 9;
constexpr double kSmallestBodyPt = 5;
constexpr double kFooterPt = 8;
constexpr double kCellPadPt = 3.5;
constexpr double kRowSpacing = 1.55;  // a row's height over its font's size
constexpr double kLineSpacing = 1.35; // a line of the title block or the footer over its size
constexpr double kTitleGapPt = 8;     // between the title block and the table
constexpr double kFooterGapPt = 8;    // between the last row and the footer
constexpr double kRulePt = 0.8;
constexpr double kNamesKeptWhenCut = 0.4; // of their width, before the other columns give room

const QColor kBand(0xEE, 0xEE, 0xEE);
const QColor kQuiet(0x55, 0x55, 0x55);

QFont Font(double points, bool bold = false)
{
    QFont font(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    // Unhinted, the text is laid out as the font was designed, at any resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

Qt::Alignment Alignment(CellAlign align)
{
    switch (align)
    {
    case CellAlign::Right:
        return Qt::AlignRight;
    case CellAlign::Centre:
        return Qt::AlignHCenter;
    case CellAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// The printed texts in the editor's language; velmor2-cli installs no translations, so its
// pages are in English.
QString Translated(const char* context, const std::string& text)
{
    return QCoreApplication::translate(context, text.c_str());
}

QString Counted(std::size_t n)
{
    return n == 1 ? QCoreApplication::translate("ListPainter", "1 service")
                  : QCoreApplication::translate("ListPainter", "%1 services").arg(n);
}

} // namespace

ListPainter::ListPainter(const ListDocument& doc) : doc_(doc)
{
    // cells_ runs parallel to doc.lists and its rows, so the indexes held in a Page address both.
    cells_.reserve(doc.lists.size());
    for (const ListTable& table : doc.lists)
    {
        auto& rows = cells_.emplace_back();
        rows.reserve(table.rows.size());
        for (const ListRow& row : table.rows)
        {
            auto& cells = rows.emplace_back();
            for (std::size_t c = 0; c < kListColumnCount; ++c)
                cells[c] = QString::fromStdString(row[c]);
        }
    }
    for (std::size_t c = 0; c < kListColumnCount; ++c)
        header_[c] = QCoreApplication::translate("ListDocument", kListColumns[c].title);
}

// Measures each column at the usual size, shrinks the font if the sum is too wide, then shares out
// the spare or missing room. It needs unit_, so Layout sets that first, and it sets rowHeight_,
// which Layout needs right after to count the rows on a page.
void ListPainter::FitColumns(const QPagedPaintDevice& device, double width)
{
    // The widest text of each column, at the usual size.
    std::array<double, kListColumnCount> widest{};
    const QFontMetricsF head(Font(kBodyPt, true), &device);
    const QFontMetricsF body(Font(kBodyPt), &device);
    for (std::size_t c = 0; c < kListColumnCount; ++c)
        widest[c] = head.horizontalAdvance(header_[c]);
    for (const auto& rows : cells_)
    {
        for (const auto& cells : rows)
        {
            for (std::size_t c = 0; c < kListColumnCount; ++c)
            {
                if (!cells[c].isEmpty())
                    widest[c] = std::max(widest[c], body.horizontalAdvance(cells[c]));
            }
        }
    }
    const double pad = 2 * kCellPadPt * unit_;
    double needed = 0;
    for (double w : widest)
        needed += w + pad;
    // Too wide for the page: every text smaller, down to a size still read on paper.
    double scale = 1;
    // Only the text shrinks, the padding stays: with 70 of padding, 930 of text and a width of 535
    // the scale would be 465 / 930 = 0.5, and the floor of 5 / 9 raises it to 0.56.
    if (needed > width)
        scale = std::max((width - pad * kListColumnCount) / (needed - pad * kListColumnCount),
                         kSmallestBodyPt / kBodyPt);
    const double bodyPt = kBodyPt * scale;
    headerFont_ = Font(bodyPt, true);
    bodyFont_ = Font(bodyPt);
    rowHeight_ = bodyPt * kRowSpacing * unit_;

    double total = 0;
    double names = 0;
    for (std::size_t c = 0; c < kListColumnCount; ++c)
    {
        columnWidth_[c] = widest[c] * scale + pad;
        total += columnWidth_[c];
        if (kListColumns[c].names)
            names += columnWidth_[c];
    }
    // The room left over goes to the name columns, each by its share. Room missing (only at the
    // smallest size) is taken from the name columns first, down to a part of their width, and only
    // then from every column alike; the texts that no longer fit are cut.
    double spare = width - total;
    double namesGive = 0;
    if (spare < 0)
    {
        // With a width of 500, a total of 700 and 200 of it in names, they give min(200, 120) =
        // 120, and 80 stays missing.
        namesGive = std::min(-spare, names * (1 - kNamesKeptWhenCut));
        spare += namesGive;
    }
    // The columns will add up to width - spare, so this factor brings them down to the width: 500
    // / 580 = 0.86 for the 80 above.
    const double squeeze = spare < 0 ? width / (width - spare) : 1;
    double left = 0;
    for (std::size_t c = 0; c < kListColumnCount; ++c)
    {
        const double natural = columnWidth_[c];
        // The check on names avoids dividing by zero; without name columns the spare room stays
        // empty on the right. A spare 100 over name columns 60 and 40 wide adds 60 and 40 to them.
        if (kListColumns[c].names && names > 0)
            columnWidth_[c] = natural + (std::max(spare, 0.0) - namesGive) * natural / names;
        columnWidth_[c] *= squeeze;
        // The half unit of tolerance keeps rounding alone from marking a column as cut.
        columnCut_[c] = natural > columnWidth_[c] + 0.5;
        columnLeft_[c] = left;
        left += columnWidth_[c];
    }
}

void ListPainter::Layout(const QPagedPaintDevice& device)
{
    // QPrinter and QPdfWriter paint from the top left of the printable area.
    unit_ = device.logicalDpiY() / 72.0;
    width_ = device.width();
    height_ = device.height();
    titleFont_ = Font(kTitlePt, true);
    subtitleFont_ = Font(kSubtitlePt);
    footerFont_ = Font(kFooterPt);
    FitColumns(device, width_);
    tableTop_ = (kTitlePt * kLineSpacing + kSubtitlePt * kLineSpacing + kTitleGapPt) * unit_;
    const double footer = (kFooterPt * kLineSpacing + kFooterGapPt) * unit_;
    const double room = height_ - tableTop_ - rowHeight_ - footer;
    // On a page 785 points high at the usual font size, 785 - 37.7 - 13.95 - 18.8 leaves 714.55,
    // which is 51 rows of 13.95. The tiny addition keeps a row that fits exactly from being lost
    // to rounding, and the minimum of 1 keeps the loop below advancing on a page too short for a
    // row.
    const auto perPage = static_cast<std::size_t>(std::max(1.0, std::floor(room / rowHeight_ + 1e-6)));

    pages_.clear();
    for (std::size_t list = 0; list < doc_.lists.size(); ++list)
    {
        const std::size_t rows = doc_.lists[list].rows.size();
        std::size_t first = 0;
        // Runs at least once, so an empty list still gets a page for its empty text. 120 rows at
        // 51 a page give 51, 51 and 18, the last two pages marked as continued.
        do
        {
            pages_.push_back({list, first, std::min(perPage, rows - first), first > 0});
            first += perPage;
        } while (first < rows);
    }
}

int ListPainter::CountPages(const QPagedPaintDevice& device)
{
    Layout(device);
    return static_cast<int>(pages_.size());
}

// Gives the number of pages painted, or 0 when the device can't be opened, a new page fails or the
// painting doesn't end properly.
int ListPainter::Paint(QPagedPaintDevice& device)
{
    Layout(device);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    for (std::size_t p = 0; p < pages_.size(); ++p)
    {
        // begin has already opened the first page, so a new one is asked for only before the
        // second and later ones.
        if (p > 0 && !device.newPage())
            return 0;
        DrawPage(painter, pages_[p], static_cast<int>(p) + 1);
    }
    return painter.end() ? static_cast<int>(pages_.size()) : 0;
}

void ListPainter::DrawCells(QPainter& painter, double top, const std::array<QString, kListColumnCount>& cells,
                            const QFont& font) const
{
    painter.setFont(font);
    const double pad = kCellPadPt * unit_;
    for (std::size_t c = 0; c < kListColumnCount; ++c)
    {
        if (cells[c].isEmpty())
            continue;
        const QRectF box(columnLeft_[c] + pad, top, columnWidth_[c] - 2 * pad, rowHeight_);
        // Only cut columns are elided: elsewhere the tolerance in columnCut_ may leave the box a
        // hair narrower than its text, which is still drawn whole.
        const QString text =
            columnCut_[c]
                ? QFontMetricsF(font, painter.device()).elidedText(cells[c], Qt::ElideRight, box.width())
                : cells[c];
        painter.drawText(box, Alignment(kListColumns[c].align) | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
}

void ListPainter::DrawPage(QPainter& painter, const Page& page, int number) const
{
    const ListTable& table = doc_.lists[page.list];
    const double titleHeight = kTitlePt * kLineSpacing * unit_;
    const double subtitleHeight = kSubtitlePt * kLineSpacing * unit_;

    painter.setPen(Qt::black);
    painter.setFont(titleFont_);
    QString title = Translated("ListDocument", table.title);
    if (page.continued)
        title = QCoreApplication::translate("ListPainter", "%1 (continued)").arg(title);
    // On a page too narrow for them, the title and the subtitle are cut rather than run off it.
    const QFontMetricsF titleMetrics(titleFont_, painter.device());
    painter.drawText(QRectF(0, 0, width_, titleHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     titleMetrics.elidedText(title, Qt::ElideRight, width_));
    painter.setFont(subtitleFont_);
    painter.setPen(kQuiet);
    const QFontMetricsF subtitleMetrics(subtitleFont_, painter.device());
    const QString count = table.rows.empty() ? QString() : Counted(table.rows.size());
    // The count shares the line with the file's details, so its width plus four spaces is held
    // back from the room those are elided to.
    const double countWidth =
        count.isEmpty() ? 0 : subtitleMetrics.horizontalAdvance(count + QStringLiteral("    "));
    const QRectF subtitle(0, titleHeight, width_, subtitleHeight);
    painter.drawText(subtitle, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     subtitleMetrics.elidedText(
                         QCoreApplication::translate("ListPainter", "%1 · receiver %2 · printed %3")
                             .arg(QString::fromStdString(doc_.fileName), QString::fromStdString(doc_.model),
                                  QString::fromStdString(doc_.date)),
                         Qt::ElideRight, width_ - countWidth));
    if (!count.isEmpty())
        painter.drawText(subtitle, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, count);
    painter.setPen(Qt::black);

    if (table.rows.empty())
    {
        painter.setFont(bodyFont_);
        painter.drawText(QRectF(0, tableTop_, width_, rowHeight_),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         Translated("ListDocument", table.emptyText));
    }
    else
    {
        DrawCells(painter, tableTop_, header_, headerFont_);
        const double rule = tableTop_ + rowHeight_;
        // Centred on the border between the header and the first row, half its thickness on each
        // side.
        painter.fillRect(QRectF(0, rule - kRulePt * unit_ / 2, width_, kRulePt * unit_), Qt::black);
        const auto& rows = cells_[page.list];
        for (std::size_t r = 0; r < page.rows; ++r)
        {
            const double top = rule + static_cast<double>(r) * rowHeight_;
            // r counts from the top of the page, so each page starts with an unshaded row whatever
            // firstRow is. The band is filled before the cells are drawn, or it would cover their
            // text.
            if (r % 2 == 1)
                painter.fillRect(QRectF(0, top, width_, rowHeight_), kBand);
            DrawCells(painter, top, rows[page.firstRow + r], bodyFont_);
        }
    }

    const double footerHeight = kFooterPt * kLineSpacing * unit_;
    painter.setFont(footerFont_);
    painter.setPen(kQuiet);
    // pages_ holds the pages of every list, so the numbering runs through the whole document
    // rather than starting again at each list.
    painter.drawText(
        QRectF(0, height_ - footerHeight, width_, footerHeight),
        Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
        QCoreApplication::translate("ListPainter", "Page %1 of %2").arg(number).arg(pages_.size()));
}

} // namespace velmor2::print
