/*
 * Covers the text side of CSV files in both directions. On reading, DecodeCsvText turns the file's
 * bytes into UTF-8 or a fault, CsvDelimiter picks the separator from the header, and small readers
 * then trim, unguard and convert single cells. On writing, AppendTextCell quotes a cell and puts
 * an apostrophe before text a spreadsheet would reinterpret. The patterns that decide on that
 * apostrophe also serve to take it off again and to recognise values a spreadsheet has changed, so
 * altering one alters all three.
 */
#include "database/formats/CsvText.h"

#include "database/model/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <regex>

namespace velmor2
{
namespace
{

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// The UTF-8 byte-order mark read as Windows-1252 text and saved again as UTF-8.
constexpr std::string_view kMisreadBom = "\xC3\xAF\xC2\xBB\xC2\xBF";
constexpr std::size_t kEchoed = 40; // characters of a value a message repeats

// The line that `offset` lies on, lines ending at CR LF, LF or CR as the parser counts them.
std::size_t LineAt(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    {
        // A CR with an LF behind it is not counted, as the LF will be; a lone CR is.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// A spreadsheet that saves "CSV" in the Windows code page writes bytes that are no UTF-8.
std::string Windows1252ToUtf8(std::string_view text)
{
    static constexpr std::uint16_t k80To9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text)
    {
        const auto b = static_cast<std::uint8_t>(c);
        // Windows-1252 differs from Latin-1 only in 0x80 to 0x9F, so every other byte is its own
        // code point and needs no table.
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? k80To9F[b - 0x80] : b);
    }
    return out;
}

DecodedCsv Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    DecodedCsv out;
    out.text.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t i)
    {
        const auto a = static_cast<std::uint8_t>(bytes[i]);
        const auto b = static_cast<std::uint8_t>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    {
        std::uint32_t cp = unit(i);
        // A high surrogate counts only with a low one right behind it, and i + 3 makes sure that
        // both bytes of that second unit exist.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
            unit(i + 2) <= 0xDFFF)
        {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of i then passes over the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        else if (cp >= 0xD800 && cp <= 0xDFFF)
        {
            out.fault = CsvProblem{LineAt(out.text, out.text.size()),
                                   "the UTF-16 text holds half a character (a lone surrogate); save the file "
                                   "again as UTF-8"};
            return out;
        }
        AppendUtf8(out.text, cp);
    }
    if (bytes.size() % 2 != 0)
        out.fault = CsvProblem{LineAt(out.text, out.text.size()),
                               "the UTF-16 text ends in half a character; save the file again as UTF-8"};
    return out;
}

// Zero bytes between the characters of the first line: UTF-16 that came without its mark.
bool LooksLikeUtf16(std::string_view bytes)
{
    // Looks at 64 bytes at most, rounded down to whole pairs. Under two pairs there is too little
    // to judge by.
    const std::size_t n = std::min<std::size_t>(bytes.size() & ~std::size_t{1}, 64);
    if (n < 4)
        return false;
    std::size_t evenZeros = 0;
    std::size_t oddZeros = 0;
    for (std::size_t i = 0; i < n; i += 2)
    {
        evenZeros += bytes[i] == '\0' ? 1 : 0;
        oddZeros += bytes[i + 1] == '\0' ? 1 : 0;
    }
    // Plain Latin text in UTF-16 has a zero in the same half of every unit: the first byte if
    // big-endian, the second if little-endian. One exception within the sample, or a zero on the
    // other side, and the text is not taken for UTF-16.
    return (evenZeros == n / 2 && oddZeros == 0) || (oddZeros == n / 2 && evenZeros == 0);
}

// UTF-16 behind its byte-order mark; UTF-8 marks that it carried as characters are dropped too.
DecodedCsv MarkedUtf16ToUtf8(std::string_view bytes)
{
    // The caller has already found the two-byte mark, and its first byte tells the byte order.
    DecodedCsv out = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE');
    if (out.fault)
        return out;
    std::string_view text = out.text;
    while (text.starts_with(kUtf8Bom))
        text.remove_prefix(kUtf8Bom.size());
    // The view points into out.text, so only its length is used here, to work out how many bytes
    // to cut from the front.
    out.text.erase(0, out.text.size() - text.size());
    return out;
}

struct Utf8Scan
{
    std::size_t firstBad = std::string_view::npos;       // the first byte that is not UTF-8
    std::size_t firstMultiByte = std::string_view::npos; // the first character past ASCII
};

Utf8Scan ScanUtf8(std::string_view bytes)
{
    Utf8Scan scan;
    for (std::size_t i = 0; i < bytes.size();)
    {
        const std::size_t len = DecodeUtf8(bytes, i).length;
        // Length 0 stands for a byte that starts no valid character. The scan steps over that one
        // byte and goes on, so that it can still find valid multi-byte text after it.
        if (len == 0)
        {
            if (scan.firstBad == std::string_view::npos)
                scan.firstBad = i;
            ++i;
            continue;
        }
        if (len > 1 && scan.firstMultiByte == std::string_view::npos)
            scan.firstMultiByte = i;
        i += len;
    }
    return scan;
}

// Both positions in the scan must be set, as they are used as indexes without a check.
CsvProblem MixedCharacterSets(std::string_view bytes, const Utf8Scan& scan)
{
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X",
                  static_cast<unsigned>(static_cast<std::uint8_t>(bytes[scan.firstBad])));
    return CsvProblem{LineAt(bytes, scan.firstBad),
                      std::string("byte ") + byte + " is not UTF-8, but line " +
                          std::to_string(LineAt(bytes, scan.firstMultiByte)) +
                          " is UTF-8 text: the file mixes two character sets; save it again as UTF-8"};
}

bool IsGuarded(char c)
{
    // The apostrophe is in the list because it is the guard itself. A name such as '123 is written
    // as ''123, and UnguardCell takes one off; written unguarded, it would come back as 123.
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r' || c == '\'';
}

bool Matches(std::string_view text, const std::regex& pattern)
{
    return std::regex_match(text.begin(), text.end(), pattern);
}

// Text a spreadsheet reads as a number: digits with a sign, decimals, an exponent, a percent
// sign or a fraction.
bool NumberLike(std::string_view text)
{
    // Takes "0123", "1,5", "-2e5", "$ 10" and "50%", and the next pattern "1/2" and "1 3/4". The
    // patterns are static so that each is compiled once, on the first call.
    static const std::regex number(R"(\s*[+-]?\$?\s*(\d+([.,]\d*)*|[.,]\d+)([eE][+-]?\d+)?\s*%?\s*)");
    static const std::regex fraction(R"(\s*[+-]?(\d+\s+)?\d+\s*/\s*\d+\s*)");
    return Matches(text, number) || Matches(text, fraction);
}

// Text a spreadsheet reads as a date or a time: "01/02/26", "2026-01-02", "2.1.2026", "1-Feb",
// "12:30".
bool DateLike(std::string_view text)
{
    static const std::regex numeric(R"(\s*\d{1,4}[/.-]\d{1,2}([/.-]\d{1,4})?\.?\s*)");
    // The first half takes the day before the month, the second the month before a number. Any
    // letters may follow the three of the month, so "Marvel 1" counts as a date too.
    static const std::regex named(
        R"(\s*(\d{1,2}[- ]?(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\.?([- ]?\d{2,4})?|)"
        R"((jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\.?[- ]\d{1,4})\s*)",
        std::regex::icase);
    static const std::regex time(R"(\s*\d{1,2}:\d{2}(:\d{2})?(\s*[AaPp][Mm])?\s*)");
    return Matches(text, numeric) || Matches(text, named) || Matches(text, time);
}

bool TruthValue(std::string_view text)
{
    static const std::regex truth(R"(\s*(true|false)\s*)", std::regex::icase);
    return Matches(text, truth);
}

// Whether a number, date, time or truth value can start so: a digit, a sign or a separator, a
// currency sign, or a month's or a truth value's first letters. Most names start otherwise, and
// are not put through the patterns.
bool MayReadAsValue(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return false;
    const char c = text[first];
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' || c == '$')
        return true;
    // Lowers the first three characters after the blanks, so "Feb" and "FALSE" are found in the
    // list. A pattern that lets a value start in a new way needs its start added here, or it will
    // never be tried.
    std::string start;
    for (std::size_t i = first; i < text.size() && start.size() < 3; ++i)
        start += static_cast<char>(text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]);
    static constexpr std::string_view kStarts[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul",
                                                   "aug", "sep", "oct", "nov", "dec", "tru", "fal"};
    return std::find(std::begin(kStarts), std::end(kStarts), start) != std::end(kStarts);
}

// Text that a spreadsheet reading the cell with its own rules changes or runs.
bool NotKeptAsText(std::string_view text)
{
    // The cheap tests come first: one character, then the start of the text, and only then the
    // regular expressions.
    return !text.empty() &&
           (IsGuarded(text.front()) ||
            (MayReadAsValue(text) && (NumberLike(text) || DateLike(text) || TruthValue(text))));
}

bool AllDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string CsvTooLarge(unsigned long long size)
{
    return "the file is " + std::to_string(size) + " bytes, more than the " +
           std::to_string(kCsvFileLimit >> 20) + " MB a service list's CSV can be; it is not read";
}

DecodedCsv DecodeCsvText(std::string_view bytes)
{
    // Has to come before the UTF-16 test, as the little-endian UTF-32 mark begins with the UTF-16
    // one. The lengths are given because the literals contain zero bytes, at which a string_view
    // made from a plain literal would end.
    if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return {{}, CsvProblem{1, "the file is UTF-32 text, which is not read; save it as UTF-8"}};
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return MarkedUtf16ToUtf8(bytes);
    // A loop, as a file may carry the mark more than once.
    while (bytes.starts_with(kUtf8Bom))
        bytes.remove_prefix(kUtf8Bom.size());
    // Has to come before the UTF-8 scan, which would let such text through: zero bytes and ASCII
    // letters are valid UTF-8.
    if (LooksLikeUtf16(bytes))
        return {{},
                CsvProblem{1, "the file looks like UTF-16 text without its byte-order mark; save it as "
                              "UTF-8 (or as UTF-16 with the mark)"}};
    const Utf8Scan scan = ScanUtf8(bytes);
    // Bad bytes alone mean a Windows-1252 file, which is converted below. Bad bytes together with
    // valid multi-byte characters fit neither set as a whole, so the file is refused and not
    // guessed at.
    if (scan.firstBad != std::string_view::npos && scan.firstMultiByte != std::string_view::npos)
        return {{}, MixedCharacterSets(bytes, scan)};
    DecodedCsv out;
    out.text = scan.firstBad == std::string_view::npos ? std::string(bytes) : Windows1252ToUtf8(bytes);
    if (std::string_view(out.text).starts_with(kMisreadBom))
        out.fault = CsvProblem{
            1, "the file begins with \"\xC3\xAF\xC2\xBB\xC2\xBF\", the UTF-8 byte-order mark read as "
               "Windows-1252 "
               "text: the program that saved it read the CSV in the wrong character set (a \"\xC2\xB0\" has "
               "become \"\xC3\x82\xC2\xB0\" too); open the CSV there as UTF-8 (\"Unicode (UTF-8)\") and save "
               "it again"};
    return out;
}

char CsvDelimiter(std::string_view text)
{
    const std::string_view header = text.substr(0, text.find_first_of("\r\n"));
    // The order of the list decides, not the number of hits: a header "a;b;c,d" is split at the
    // comma. A header with a single column has no separator and gets the comma as well.
    for (const char c : {',', ';', '\t'})
    {
        if (header.find(c) != std::string_view::npos)
            return c;
    }
    return ',';
}

std::string_view TrimCell(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // The result is a view into the caller's text and must not outlive it. The second search
    // always finds something, as the first one did.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

std::optional<long long> ReadInteger(std::string_view text, long long lo, long long hi)
{
    text = TrimCell(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be digits with at most a minus sign: " 077 " gives 77, while
    // "12x", "+5", an empty cell and a number too big for long long give nullopt.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

std::optional<bool> ReadFlag(std::string_view text)
{
    const std::string t = LowerAscii(TrimCell(text));
    if (t == "1" || t == "yes" || t == "true")
        return true;
    if (t == "0" || t == "no" || t == "false")
        return false;
    // Anything else, an empty cell included, is neither yes nor no, and the caller decides what
    // that means.
    return std::nullopt;
}

bool NeedsGuard(std::string_view text)
{
    return NotKeptAsText(text);
}

std::string_view UnguardCell(std::string_view text)
{
    // Takes off one apostrophe, and only where NeedsGuard would have had one put before the rest:
    // '0123 becomes 0123, while 'Allo keeps its own.
    return text.starts_with('\'') && NotKeptAsText(text.substr(1)) ? text.substr(1) : text;
}

void AppendTextCell(std::string& out, std::string_view cell)
{
    if (NeedsGuard(cell))
        out += "\"'";
    else
        out += '"';
    for (const char c : cell)
    {
        // A quote inside the cell is doubled, as the parser expects: a"b is written "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string JoinFavourites(const std::vector<std::string>& names)
{
    std::string out;
    for (std::size_t n = 0; n < names.size(); ++n)
    {
        if (n > 0)
            out += ';';
        for (const char c : names[n])
        {
            // Escapes the separator and the escape sign itself: the names "A;B" and "C" give
            // A\;B;C, which SplitFavourites with `escaped` set turns back into the same two.
            if (c == ';' || c == '\\')
                out += '\\';
            out += c;
        }
    }
    return out;
}

std::vector<std::string> SplitFavourites(std::string_view cell, bool escaped)
{
    // Starts with one empty name, so an empty cell gives one empty name and not an empty list.
    std::vector<std::string> names(1);
    for (std::size_t i = 0; i < cell.size(); ++i)
    {
        // A backslash at the very end has nothing to escape and is kept as a character.
        if (escaped && cell[i] == '\\' && i + 1 < cell.size())
            names.back() += cell[++i];
        else if (cell[i] == ';')
            names.emplace_back();
        else
            names.back() += cell[i];
    }
    return names;
}

std::string Echo(std::string_view text)
{
    // Up to 60 bytes are shown whole, so that a text just over the limit is not cut to save a few
    // characters. Longer text is cut after 40 characters.
    if (text.size() <= kEchoed + 20)
        return "\"" + std::string(text) + "\"";
    std::size_t cut = 0;
    for (std::size_t chars = 0; cut < text.size() && chars < kEchoed; ++chars)
    {
        const std::size_t len = DecodeUtf8(text, cut).length;
        // Steps by whole characters so that the cut never splits one; a byte that is not UTF-8
        // counts as one character, which also keeps the loop moving.
        cut += len == 0 ? 1 : len;
    }
    return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

std::optional<std::string> SpreadsheetSpelling(std::string_view before, std::string_view after)
{
    if (before == after)
        return std::nullopt;
    // Text that a spreadsheet would have left alone cannot have been changed by one, so the
    // difference must be a real edit.
    if (!NotKeptAsText(before))
        return std::nullopt;
    // "0123" to "123" is such a loss. For text that is all zeros the last one is kept, so "000"
    // has to have become "0".
    if (AllDigits(before) && AllDigits(after) && before.front() == '0' &&
        before.substr(before.find_first_not_of('0') == std::string_view::npos
                          ? before.size() - 1
                          : before.find_first_not_of('0')) == after)
        return "lost its leading zeros";
    // Tried before the date, as some text fits both: "2.1" is reported as a number.
    if (NumberLike(after))
        return "became a number";
    if (DateLike(after))
        return "became a date";
    return std::nullopt;
}

} // namespace velmor2
