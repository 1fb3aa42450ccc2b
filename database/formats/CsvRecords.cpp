/*
 * Splits CSV text into records by handing libcsv one physical line after another. libcsv calls
 * back for each finished cell and each finished record; the cells gather in the parser object
 * until the record's callback moves them out together with the line noted at its start. Parsing
 * stops at the first quoting fault, and the records completed before it are returned along with
 * the fault.
 */
#include "database/formats/CsvRecords.h"

#include <csv.h>

namespace velmor2
{
namespace
{

// Feeds libcsv one physical line at a time, so that each record knows the line it starts on.
class CsvParser
{
  public:
    explicit CsvParser(char delimiter)
    {
        // CSV_STRICT makes csv_parse stop at a misplaced quote, and CSV_STRICT_FINI makes csv_fini
        // fail on a quoted field still open at the end. Without them libcsv would accept both.
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        // Spaces belong to the field.
        csv_set_space_func(&parser_, [](unsigned char) { return 0; });
        // The field buffer grows by this much at a time (128 bytes by default): a cell of
        // megabytes then costs a few copies, not tens of thousands.
        csv_set_blk_size(&parser_, std::size_t{1} << 20);
    }
    ~CsvParser() { csv_free(&parser_); }
    // The parser struct owns a buffer that the destructor frees, so a copy would free it twice.
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    ParsedCsv Parse(std::string_view text)
    {
        std::size_t line = 1;
        for (std::size_t start = 0; start < text.size(); ++line)
        {
            std::size_t end = text.find_first_of("\r\n", start);
            // The chunk takes its line end with it, two bytes for CR LF and one otherwise, so CR
            // LF counts as one line.
            end = end == std::string_view::npos
                      ? text.size()
                      : end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
            const std::string_view chunk = text.substr(start, end - start);
            start = end;
            if (!inRecord_ && chunk.find_first_not_of("\r\n") != std::string_view::npos)
            {
                inRecord_ = true;
                recordLine_ = line;
            }
            // csv_parse returns how many bytes it took, and fewer than given means it stopped at
            // an error.
            if (csv_parse(&parser_, chunk.data(), chunk.size(), &CsvParser::OnCell, &CsvParser::OnRecord,
                          this) != chunk.size())
            {
                out_.fault = CsvProblem{line, QuoteFault()};
                return std::move(out_);
            }
        }
        // This also delivers the last record when the text does not end with a line break.
        if (csv_fini(&parser_, &CsvParser::OnCell, &CsvParser::OnRecord, this) != 0)
            out_.fault = CsvProblem{recordLine_, "a quoted field is not closed before the end of the file"};
        return std::move(out_);
    }

  private:
    static std::string QuoteFault()
    {
        return "a quote in the wrong place (a field with quotes or line breaks must be quoted whole, its "
               "quotes "
               "doubled)";
    }

    static void OnCell(void* data, std::size_t size, void* self)
    {
        auto& parser = *static_cast<CsvParser*>(self);
        parser.cells_.emplace_back(static_cast<const char*>(data), size);
    }

    static void OnRecord(int, void* self)
    {
        auto& parser = *static_cast<CsvParser*>(self);
        parser.out_.records.push_back({parser.recordLine_, std::move(parser.cells_)});
        parser.cells_.clear();
        parser.inRecord_ = false;
    }

    csv_parser parser_{};
    ParsedCsv out_;
    std::vector<std::string> cells_;
    bool inRecord_ = false;
    std::size_t recordLine_ = 1;
};

} // namespace

ParsedCsv ParseCsv(std::string_view text, char delimiter)
{
    return CsvParser(delimiter).Parse(text);
}

} // namespace velmor2
