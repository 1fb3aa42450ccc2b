#pragma once
// The lists of a database as a printed table: each list with its title and one row of texts per
// service, and what the title block says (the file, the receiver model, the date). Described once
// here, without Qt, so that the drawing for print, preview and PDF and the HTML page show the same
// columns and the same texts.
#include "database/formats/ServiceCsv.h"
#include "database/model/CVelmor2Doc.h"

#include <array>
#include <cstddef>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

enum class CellAlign
{
    Left,
    Right,
    Centre
};

struct ListColumn
{
    const char* title;
    CellAlign align;
    // A column of names: it takes the room the page has to spare.
    bool names;
};

// Channel number, name, satellite, frequency with polarisation, symbol rate, service ID, and the
// marks for scrambled, locked and the age limit.
inline constexpr ListColumn kListColumns[] = {
    {TranslateLater("ListDocument", "No."), CellAlign::Right, false},
    {TranslateLater("ListDocument", "Name"), CellAlign::Left, true},
    {TranslateLater("ListDocument", "Satellite"), CellAlign::Left, true},
    {TranslateLater("ListDocument", "Frequency"), CellAlign::Right, false},
    {TranslateLater("ListDocument", "Symbol rate"), CellAlign::Right, false},
    {TranslateLater("ListDocument", "Service ID"), CellAlign::Right, false},
    {TranslateLater("ListDocument", "CAS"), CellAlign::Centre, false},
    {TranslateLater("ListDocument", "LOCK"), CellAlign::Centre, false},
    {TranslateLater("ListDocument", "Age"), CellAlign::Centre, false},
};
inline constexpr std::size_t kListColumnCount = std::size(kListColumns);

// The title of a document of more than one list.
inline constexpr const char* kEveryList = TranslateLater("ListDocument", "Every list");

// The mark of a scrambled or a locked service.
inline constexpr const char* kListMark = "\u2713";

using ListRow = std::array<std::string, kListColumnCount>;

struct ListTable
{
    std::string title; // "TV list", "Radio list", "All services", "Group 4 \"News\""
    std::vector<ListRow> rows;
    // What the page says in place of the rows when there are none.
    std::string emptyText;
};

struct ListDocument
{
    std::string fileName; // the file's name without its folder
    std::string model;    // "0x00300005 (x05 family)"
    std::string date;     // "2026-12-16"
    std::vector<ListTable> lists;

    // The title of the whole: the list's title, or kEveryList for more than one. (Inline, as the
    // PDF module uses it and links nothing of the database.)
    [[nodiscard]] std::string Title() const { return lists.size() == 1 ? lists.front().title : kEveryList; }
    // "demo.ird · receiver 0x00300005 (x05 family) · printed 2026-12-16"
    [[nodiscard]] std::string Subtitle() const
    {
        return fileName + " \u00B7 receiver " + model + " \u00B7 printed " + date;
    }
};

// The paper a PDF is laid out for, portrait.
enum class Paper
{
    A4,
    Letter
};
// "a4" or "letter"; nullopt for anything else.
[[nodiscard]] std::optional<Paper> ParsePaper(std::string_view text);

// Every list of the database, one after another: the TV list, the radio list, all services, then
// each further group.
[[nodiscard]] std::vector<ServiceList> AllServiceLists(const CVelmor2Doc& doc);

// The title of a list as the page shows it.
[[nodiscard]] std::string ListTitle(const CVelmor2Doc& doc, ServiceList list);

// The lists (each one of the loaded database: CheckServiceList) as tables, a row per service in
// list order. A database with no services gives one page that says so.
[[nodiscard]] ListDocument MakeListDocument(const CVelmor2Doc& doc, std::span<const ServiceList> lists,
                                            std::string fileName, std::string date);

// The date a printed list carries, as YYYY-MM-DD: today's, or the day of SOURCE_DATE_EPOCH when
// it is set (so that a document made twice is the same).
[[nodiscard]] std::string PrintDate(std::time_t now = std::time(nullptr));

} // namespace velmor2
