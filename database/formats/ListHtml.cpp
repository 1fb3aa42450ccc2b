#include "database/formats/ListHtml.h"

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
constexpr std::size_t kNumberColumn = 0;
constexpr std::size_t kNameColumn = 1;

// The bytes of the UTF-8 character at `text[i]`, 0 when they are not one (a byte of another
// encoding, a sequence cut short, an overlong form or a surrogate).
std::size_t CharacterLength(std::string_view text, std::size_t i)
{
    const auto at = [&](std::size_t k)
    { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0; };
    const unsigned char lead = at(0);
    const auto follows = [&](std::size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF)
    { return at(k) >= lo && at(k) <= hi; };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        const bool second = lead == 0xE0   ? follows(1, 0xA0)
                            : lead == 0xED ? follows(1, 0x80, 0x9F)
                                           : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        const bool second = lead == 0xF0   ? follows(1, 0x90)
                            : lead == 0xF4 ? follows(1, 0x80, 0x8F)
                                           : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

// The code point of a control character of `length` bytes at `text[i]` (C0, DEL, or C1), else -1.
int ControlAt(std::string_view text, std::size_t i, std::size_t length)
{
    const auto c = static_cast<unsigned char>(text[i]);
    if (length == 1 && (c < 0x20 || c == 0x7F))
        return c;
    if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
        return static_cast<unsigned char>(text[i + 1]);
    return -1;
}

void AppendCell(std::string& out, const ListRow& row, std::size_t column)
{
    const ListColumn& c = kListColumns[column];
    const std::string& text = row[column];
    out += "<td";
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
        out += c.title;
        out += '"';
    }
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
        const std::size_t length = CharacterLength(utf8, i);
        if (length == 0)
        {
            out += "\uFFFD";
            ++i;
            continue;
        }
        if (const int control = ControlAt(utf8, i, length); control >= 0)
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
    out.reserve(4096 + rows * 420);
    out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendHtmlText(out, doc.Title() + " \u2014 " + doc.fileName);
    out += "</title>\n<style>";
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
