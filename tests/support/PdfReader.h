#pragma once
// What a PDF reader makes of a PDF file, through poppler's own tools (poppler-utils): the text of
// each page as pdftotext lays it out, and the page count and size as pdfinfo reports them.
#include <string>
#include <vector>

namespace velmor2::test
{

struct PdfFile
{
    bool read = false;              // both tools read the file
    std::string error;              // what they said when they did not
    std::vector<std::string> pages; // each page's text, its lines as laid out on the page
    int pageCount = 0;              // pdfinfo's "Pages:"
    std::string pageSize;           // pdfinfo's "Page size:", such as "595 x 842 pts (A4)"
};

[[nodiscard]] PdfFile ReadPdf(const std::string& path);

// The lines of a page's text, each trimmed of spaces at its ends, empty lines left out.
[[nodiscard]] std::vector<std::string> Lines(const std::string& page);

} // namespace velmor2::test
