/*
 * Runs pdftotext and pdfinfo on the file and parses what they print: the text is cut into pages,
 * and the page count and size are picked out of the "key: value" lines. Lines then breaks one such
 * page into trimmed lines for comparison.
 */
#include "tests/support/PdfReader.h"

#include "tests/support/Programs.h"

#include <sstream>

namespace velmor2::test
{

PdfFile ReadPdf(const std::string& path)
{
    PdfFile pdf;
    const ToolResult text = RunProgram("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    const ToolResult info = RunProgram("pdfinfo", {path});
    // If either tool fails, both outputs are dropped, and the error joins what the two wrote to
    // stderr.
    if (text.exitCode != 0 || info.exitCode != 0)
    {
        pdf.error = text.err + info.err;
        return pdf;
    }
    pdf.read = true;
    // pdftotext ends every page with a form feed.
    std::size_t start = 0;
    // Text after the last form feed is not taken as a page: "a\fb\f" gives the pages "a" and "b".
    for (std::size_t end; (end = text.out.find('\f', start)) != std::string::npos; start = end + 1)
        pdf.pages.push_back(text.out.substr(start, end - start));
    std::istringstream lines(info.out);
    for (std::string line; std::getline(lines, line);)
    {
        const auto value = [&](const char* key) -> std::string
        {
            const std::string prefix = std::string(key) + ":";
            if (!line.starts_with(prefix))
                return {};
            // Skips the padding after the colon, so "Pages:   2" yields "2"; a key with nothing
            // after it yields an empty string.
            const auto at = line.find_first_not_of(' ', prefix.size());
            return at == std::string::npos ? std::string() : line.substr(at);
        };
        if (const std::string pages = value("Pages"); !pages.empty())
            pdf.pageCount = std::stoi(pages);
        if (const std::string size = value("Page size"); !size.empty())
            pdf.pageSize = size;
    }
    return pdf;
}

std::vector<std::string> Lines(const std::string& page)
{
    std::vector<std::string> out;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);)
    {
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        // For "  ab cd " the first non-space is at 2 and the last at 6, so 6 - 2 + 1 = 5
        // characters are kept: "ab cd".
        out.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    return out;
}

} // namespace velmor2::test
