/*
 * Writes a ListDocument as one HTML page by appending to a single string, from the head through
 * the tables to the closing tags. ListDocumentHtml writes the frame, AppendTable a section for
 * each list and AppendCell one cell. Texts of the document pass through AppendHtmlText, which does
 * the escaping, while the style sheet and column titles are constants and go in as they are. The
 * classes and data attributes written on the cells are what the style sheet's narrow layout reads,
 * so the two have to change together.
 */
#include "database/formats/ListHtml.h"

#include "database/model/Utf8.h"

#include <cstdio>

namespace velmor2
{
namespace
{

// Light and dark alike; below 55em each row is a wrapped block with its values labelled, so the
// page narrows to a phone's screen without sideways scrolling.
constexpr const char* kStyle = R"(
:root{color-scheme:light dark;font-family:"DejaVu Sans",Verdana,sans-serif}
body{margin:1.5em auto;max-width:60em;padding:0 1em;line-height:1.35}
h1{font-size:1.4em;margin:0 0 .2em}
header p{margin:0 0 1em;color:GrayText}
h2{font-size:1.15em;margin:1.4em 0 .4em}
table{border-collapse:collapse;width:100%;font-size:.9em}
th,td{padding:.2em .5em;text-align:left;overflow-wrap:anywhere}
thead th{border-bottom:2px solid;position:sticky;top:0;background:Canvas}
tbody tr:nth-child(even){background:color-mix(in srgb,CanvasText 7%,Canvas)}
.r{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}
.c{text-align:center;white-space:nowrap}
.ctl{border:1px dotted;font-size:.8em;padding:0 .1em}
@media (max-width:55em){
thead{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0)}
table,tbody,tr,td{display:block;width:auto}
tr{display:flex;flex-wrap:wrap;gap:0 .8em;padding:.35em 0;border-bottom:1px solid color-mix(in srgb,CanvasText 25%,Canvas)}
td,td.r,td.c{padding:0;white-space:normal;text-align:left}
td:empty{display:none}
td.n{font-weight:bold;flex-basis:100%}
td.n::before{content:attr(data-no) ". "}
td[data-l]::before{content:attr(data-l) " ";color:GrayText}
td.no{display:none}
}
)";

constexpr const char* kHexDigits = "0123456789ABCDEF";
// These two must match the first two entries of kListColumns, since AppendCell treats both columns
// specially.
constexpr std::size_t kNumberColumn = 0;
constexpr std::size_t kNameColumn = 1;

// The code point of a control character (C0, DEL, or C1), else -1.
int ControlCode(const Utf8Char& c)
{
    // Two-byte UTF-8 starts at U+0080, so the upper bound alone picks out C1. Tabs and line breaks
    // count as control characters here too.
    if ((c.length == 1 && (c.code < 0x20 || c.code == 0x7F)) || (c.length == 2 && c.code <= 0x9F))
        return static_cast<int>(c.code);
    return -1;
}

void AppendCell(std::string& out, const ListRow& row, std::size_t column)
{
    const ListColumn& c = kListColumns[column];
    const std::string& text = row[column];
    out += "<td";
    // The class "no" hides this cell in the narrow layout, where the number comes from the name
    // cell's data-no instead.
    if (column == kNumberColumn)
        out += " class=\"r no\"";
    else if (column == kNameColumn)
    {
        // The name cell carries the channel number for the narrow layout, where it leads the row.
        out += " class=\"n\" data-no=\"";
        AppendHtmlText(out, row[kNumberColumn]);
        out += '"';
    }
    else
    {
        out += c.align == CellAlign::Right    ? " class=\"r\""
               : c.align == CellAlign::Centre ? " class=\"c\""
                                              : "";
        out += " data-l=\"";
        // Appended without escaping, into an attribute here and as text in the heading row, so a
        // column title must not contain markup characters or quotes.
        out += c.title;
        out += '"';
    }
    // Nothing but the text may stand between the tags. The narrow layout hides valueless cells
    // through td:empty, and even a space would bring back the label of an empty one.
    out += '>';
    AppendHtmlText(out, text);
    out += "</td>";
}

void AppendTable(std::string& out, const ListTable& table)
{
    out += "<section>\n<h2>";
    AppendHtmlText(out, table.title);
    out += "</h2>\n";
    if (table.rows.empty())
    {
        out += "<p>";
        AppendHtmlText(out, table.emptyText);
        out += "</p>\n</section>\n";
        return;
    }
    out += "<table>\n<thead><tr>";
    for (const ListColumn& c : kListColumns)
    {
        // The same choice by alignment as in AppendCell, so that headings stand over their values.
        out += c.align == CellAlign::Right    ? "<th class=\"r\">"
               : c.align == CellAlign::Centre ? "<th class=\"c\">"
                                              : "<th>";
        out += c.title;
        out += "</th>";
    }
    out += "</tr></thead>\n<tbody>\n";
    for (const ListRow& row : table.rows)
    {
        out += "<tr>";
        for (std::size_t column = 0; column < kListColumnCount; ++column)
            AppendCell(out, row, column);
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n</section>\n";
}

} // namespace

void AppendHtmlText(std::string& out, std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();)
    {
        const Utf8Char c = DecodeUtf8(utf8, i);
        const std::size_t length = c.length;
        if (length == 0)
        {
            // Steps on by a single byte, so decoding resumes at the very next one and each byte
            // where it fails gets its own mark.
            out += "\uFFFD";
            ++i;
            continue;
        }
        // Tested before the length, because control characters occur with one byte and with two.
        // The highest code is 0x9F, so two digits suffice: 0x1B is split into 1 and B and shown as
        // \x1B.
        if (const int control = ControlCode(c); control >= 0)
        {
            out += "<span class=\"ctl\">\\x";
            out += kHexDigits[control >> 4];
            out += kHexDigits[control & 0xF];
            out += "</span>";
        }
        else if (length > 1)
            out.append(utf8.substr(i, length));
        else
        {
            // Quotes are replaced as well because the text also goes inside the quoted data-no
            // attribute.
            switch (utf8[i])
            {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += utf8[i];
            }
        }
        i += length;
    }
}

std::string ListDocumentHtml(const ListDocument& doc)
{
    std::size_t rows = 0;
    for (const ListTable& t : doc.lists)
        rows += t.rows.size();
    std::string out;
    // An estimate that spares repeated growth: 1000 rows reserve 424096 bytes. A longer page still
    // grows as needed.
    out.reserve(4096 + rows * 420);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendHtmlText(out, doc.Title() + " \u2014 " + doc.fileName);
    out += "</title>\n<style>";
    // HTML does not resolve character references inside a style element, so the sheet must not go
    // through AppendHtmlText.
    out += kStyle;
    out += "</style>\n</head>\n<body>\n<header>\n<h1>";
    AppendHtmlText(out, doc.Title());
    out += "</h1>\n<p>";
    AppendHtmlText(out, doc.Subtitle());
    out += "</p>\n</header>\n";
    for (const ListTable& t : doc.lists)
        AppendTable(out, t);
    out += "</body>\n</html>\n";
    return out;
}

} // namespace velmor2
