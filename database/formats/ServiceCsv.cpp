/*
 * Writes a list of services as CSV and takes an edited CSV back in two stages. The export turns
 * the slots of the list into rows, with a key that lets a later import find the service again.
 * Planning reads the text, matches rows to services, transponders and groups of an unchanged
 * document, and gathers changes, warnings and problems in a plan. Applying carries that plan out
 * in a fixed order: groups, new services, fields, favourites, order, removals. The plan holds
 * indices into the service and group tables, so it must be described and applied against the
 * document it was made from, and described before it is applied.
 */
#include "database/formats/ServiceCsv.h"

#include "database/edit/EditHistory.h"
#include "database/formats/CsvText.h"
#include "database/model/NameCodec.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace velmor2
{
namespace
{

// The values index kCsvColumns, the arrays RowCells builds and Planner::columns_, and their order
// is the order in which the export writes the cells.
enum Column
{
    colPosition,
    colName,
    colSatellite,
    colFrequency,
    colPolarisation,
    colSymbolRate,
    colServiceId,
    colVideoPid,
    colAudioPid,
    colPcrPid,
    colPmtPid,
    colTeletextPid,
    colType,
    colScrambled,
    colLocked,
    colAgeLimit,
    colFavourites,
    // SameCells compares the columns from colName up to this one, so a value of the service
    // belongs before it and anything that may differ between two rows of one service belongs
    // outside that range.
    colKey,
    colList,
    colColumnCount
};
// Only the number of names is checked. The order of kCsvColumns must be kept in step with the enum
// by hand, or a cell would stand under another column's name.
static_assert(std::size(kCsvColumns) == colColumnCount);

// The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of a CSV file.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
// Stands in a refusal for the number of new groups the file asks for, known once it is read.
constexpr std::string_view kAskedGroups = "\x01";
// Bounds new values only: Number takes back a larger age limit when the service already holds that
// value.
constexpr int kAgeLimitMax = 20; // the choices the Program Info dialog offers
// The place of a name is the type value kept in the service's flags: 1 is written as TV, and TV is
// read back as 1.
constexpr const char* kTypeNames[] = {"UNKNOWN", "TV", "RADIO"};

int ServiceCount(const CVelmor2Doc& doc)
{
    return doc.db.ServicesInUse();
}

// Groups in use have the indices below this count. While an import is planned, the indices from
// here up stand for groups it has yet to create: with 12 groups in use, 12 is the first new one.
int GroupCount(const CVelmor2Doc& doc)
{
    return doc.db.GroupsInUse();
}

// Cells are compared with database names in this UTF-8 form and not as stored bytes, so two stored
// names that decode to the same text count as the same name.
std::string Text(std::span<const std::uint8_t> field)
{
    return NameToUtf8(NameBytes(field));
}

// The services of the list, slot by slot; -1 where a group member names no service in use.
std::vector<int> ListSlots(const CVelmor2Doc& doc, ServiceList list)
{
    const int services = ServiceCount(doc);
    std::vector<int> slots;
    // A negative group means the whole service table, where slot and service index are the same
    // number.
    if (list.group < 0)
    {
        slots.resize(static_cast<std::size_t>(services));
        std::iota(slots.begin(), slots.end(), 0);
        return slots;
    }
    const FavouriteGroup& g = doc.db.groups[static_cast<std::size_t>(list.group)];
    // The count is read from the database and may be larger than the member array, so the loop is
    // capped at the array's size.
    for (int p = 0; p < std::min<int>(g.count, kMemberSlots); ++p)
    {
        const int v = g.members[static_cast<std::size_t>(p)];
        // A dead member keeps its slot as -1 so that later slots keep their numbers. With 100
        // services, the members 4, 900, 7 give 4, -1, 7, and service 7 still has position 3 in the
        // export.
        slots.push_back(v < services ? v : -1);
    }
    return slots;
}

// Per service in use, the slots of the list that hold it, in order.
std::vector<std::vector<int>> SlotsOf(const std::vector<int>& slots, int services)
{
    // The inverse of ListSlots: the slots 2, -1, 2, 0 with three services give {3} for service 0,
    // nothing for service 1 and {0, 2} for service 2.
    std::vector<std::vector<int>> out(static_cast<std::size_t>(services));
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
    {
        if (slots[slot] >= 0)
            out[static_cast<std::size_t>(slots[slot])].push_back(static_cast<int>(slot));
    }
    return out;
}

// Per service in use, the favourite groups that list it, once each, in group order.
std::vector<std::vector<int>> GroupsOf(const CVelmor2Doc& doc)
{
    const int services = ServiceCount(doc);
    std::vector<std::vector<int>> out(static_cast<std::size_t>(services));
    // Starts at the first favourite group, so the TV, radio and other built-in lists do not turn
    // up in a favourites cell.
    for (int g = FirstFavouriteGroup(doc.db); g < GroupCount(doc); ++g)
    {
        const FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
        for (int p = 0; p < std::min<int>(group.count, kMemberSlots); ++p)
        {
            const auto v = static_cast<std::size_t>(group.members[static_cast<std::size_t>(p)]);
            // Groups are visited in rising order, so a group already noted for this service can
            // only be the last entry. The same order leaves the result sorted, which the
            // comparison and the binary search in ReadFavourites rely on.
            if (v < out.size() && (out[v].empty() || out[v].back() != g))
                out[v].push_back(g);
        }
    }
    return out;
}

// Per service in use, its favourites cell: the groups that list it, joined.
std::vector<std::string> FavouritesOf(const CVelmor2Doc& doc)
{
    // A group's name is decoded and escaped once here and then reused for each of its members.
    // Entries below the first favourite group stay empty and are not used, because GroupsOf does
    // not return those groups.
    std::vector<std::string> cellOf(static_cast<std::size_t>(GroupCount(doc))); // each group's name, escaped
    for (int g = FirstFavouriteGroup(doc.db); g < GroupCount(doc); ++g)
        cellOf[static_cast<std::size_t>(g)] =
            JoinFavourites({Text(doc.db.groups[static_cast<std::size_t>(g)].name)});
    std::vector<std::string> out;
    for (const std::vector<int>& groups : GroupsOf(doc))
    {
        std::string cell;
        for (std::size_t i = 0; i < groups.size(); ++i)
            cell += (i == 0 ? "" : ";") + cellOf[static_cast<std::size_t>(groups[i])];
        out.push_back(std::move(cell));
    }
    return out;
}

// --- What a row shows of a service ---------------------------------------------------------------

struct Transponder
{
    bool known = false; // the service's transponder is in use
    std::string satellite;
    std::uint16_t frequency = 0;
    bool horizontal = false;
    std::uint16_t symbolRate = 0;
};

// Follows the service's transponder index and then the transponder's satellite index, checking
// both against the number in use before the tables are read.
Transponder TransponderOf(const CVelmor2Doc& doc, const ServiceEntry& svc)
{
    Transponder out;
    const auto t = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
    // The defaults returned here, an empty satellite and zeros, still go into the service's key,
    // while RowCells leaves the four transponder cells empty.
    if (t >= doc.db.TranspondersInUse())
        return out;
    const TransponderEntry& tp = doc.db.transponders[static_cast<std::size_t>(t)];
    out.known = true;
    out.frequency = tp.frequency;
    out.symbolRate = tp.symbolRate;
    out.horizontal = GetBits(tp.flags, TpFlags::polarisation) != 0;
    const auto s = static_cast<int>(GetBits(tp.flags, TpFlags::satelliteIndex));
    // A transponder whose satellite is not in use stays known: its frequency is shown beside an
    // empty satellite cell.
    if (s < doc.db.SatellitesInUse())
        out.satellite = Text(doc.db.satellites[static_cast<std::size_t>(s)].name);
    return out;
}

// A value without a name is written as its number. It survives a round trip because ReadType
// compares the cell with this text first: a stored 3 comes back as "3" and counts as unchanged,
// though a new type must lie between 0 and 2.
std::string TypeText(std::uint32_t type)
{
    return type < std::size(kTypeNames) ? kTypeNames[type] : std::to_string(type);
}

// Only one value of the field means scrambled; the others read as not scrambled. The import
// compares this yes or no, so a row that leaves the cell alone also leaves the raw value alone.
bool Scrambled(const ServiceEntry& svc)
{
    return GetBits(svc.flags, SvcFlags::scramble) == kScrambled;
}

// A key for each service in use, made from what identifies it (its transponder and satellite, its
// name, IDs and PIDs) rather than from its index, so that it still names the service after others
// were deleted. Services alike in all of these are told apart by a count.
std::vector<std::string> ServiceKeys(const CVelmor2Doc& doc)
{
    const int services = ServiceCount(doc);
    std::vector<std::string> keys(static_cast<std::size_t>(services));
    // How often a hash has come up so far, counted in table order.
    std::map<std::uint32_t, int> seen;
    for (int v = 0; v < services; ++v)
    {
        const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(v)];
        const Transponder tp = TransponderOf(doc, svc);
        std::uint32_t hash = 2166136261u; // FNV-1a
        // Unsigned 32-bit arithmetic wraps by definition, so the multiplication needs no mask.
        const auto mix = [&hash](const void* data, std::size_t size)
        {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            for (std::size_t i = 0; i < size; ++i)
                hash = (hash ^ bytes[i]) * 16777619u;
        };
        // These values are hashed as they lie in memory, so their order, width and byte order are
        // part of the key. Altering the list gives services other keys, and the keys in files
        // exported earlier no longer match. A change to one of these fields, such as a new PID,
        // also gives the service a new key; Match then falls back to satellite and service ID.
        const std::uint32_t values[] = {tp.frequency,
                                        tp.symbolRate,
                                        tp.horizontal ? 1u : 0u,
                                        svc.serviceId,
                                        svc.pmtPid,
                                        svc.videoPid,
                                        svc.pcrPid,
                                        svc.audioPids[0],
                                        svc.teletextPid,
                                        GetBits(svc.flags, SvcFlags::serviceType)};
        mix(tp.satellite.data(), tp.satellite.size());
        mix(values, sizeof values);
        mix(svc.name.data(), svc.name.size());
        // The longest key is "sv", 8 hex digits, "-", a count of up to 10 digits and the
        // terminating null, 22 characters in all.
        char text[24];
        // The first service with a hash gets the plain key, the second the suffix "-2", and so on.
        // This keeps keys distinct even when different services happen to share a hash, but the
        // suffix depends on table order: once the first of two is deleted, the second takes the
        // plain key.
        const int repeat = ++seen[hash];
        if (repeat == 1)
            std::snprintf(text, sizeof text, "sv%08x", hash);
        else
            std::snprintf(text, sizeof text, "sv%08x-%d", hash, repeat);
        keys[static_cast<std::size_t>(v)] = text;
    }
    return keys;
}

// The cells of a service's row, position and key aside; `favourites` names the groups that list it.
std::array<std::string, colColumnCount> RowCells(const CVelmor2Doc& doc, int service,
                                                 const std::string& favourites)
{
    // The result serves both directions: the export writes these cells, and the import holds a
    // row's cells against them to see what changed. The list cell is left empty too, and the
    // export fills it in.
    const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(service)];
    const Transponder tp = TransponderOf(doc, svc);
    std::array<std::string, colColumnCount> cells;
    cells[colName] = Text(svc.name);
    // A service without a usable transponder has four empty cells, and CheckTransponderColumns
    // accepts nothing but empty cells back for it.
    if (tp.known)
    {
        cells[colSatellite] = tp.satellite;
        cells[colFrequency] = std::to_string(tp.frequency);
        cells[colPolarisation] = tp.horizontal ? "Hor" : "Ver";
        cells[colSymbolRate] = std::to_string(tp.symbolRate);
    }
    cells[colServiceId] = std::to_string(svc.serviceId);
    cells[colVideoPid] = std::to_string(svc.videoPid);
    cells[colAudioPid] = std::to_string(svc.audioPids[0]);
    cells[colPcrPid] = std::to_string(svc.pcrPid);
    cells[colPmtPid] = std::to_string(svc.pmtPid);
    cells[colTeletextPid] = std::to_string(svc.teletextPid);
    cells[colType] = TypeText(GetBits(svc.flags, SvcFlags::serviceType));
    cells[colScrambled] = Scrambled(svc) ? "1" : "0";
    cells[colLocked] = std::to_string(GetBits(svc.flags, SvcFlags::locked));
    cells[colAgeLimit] = std::to_string(GetBits(svc.flags, SvcFlags::ageLimit));
    cells[colFavourites] = favourites;
    return cells;
}

// Must name the same columns as the list in Planner::Unguard: a column guarded on export but not
// unguarded on import would come back with a stray "'" in its text.
bool IsTextColumn(int column)
{
    return column == colName || column == colSatellite || column == colFavourites || column == colKey ||
           column == colList;
}

// Every text cell is quoted, so that a spreadsheet asked to keep quoted fields as text keeps it,
// and guarded against being run as a formula; numbers and the fixed words stand as they are.
void AppendCell(std::string& out, std::string_view cell, int column)
{
    if (IsTextColumn(column))
        AppendTextCell(out, cell);
    else
        out += cell;
}

// --- Reading CSV -----------------------------------------------------------------------------------

struct Record
{
    // The physical line the record starts on, counted from 1. Quoted line breaks make it run ahead
    // of the record's number.
    std::size_t line = 0;
    std::vector<std::string> cells;
};

// After a fault the records read before it are still here, so callers must look at `fault` first,
// as Run does.
struct ParsedCsv
{
    std::vector<Record> records;
    std::optional<CsvProblem> fault; // quoting that RFC 4180 does not allow
};

// Feeds libcsv one physical line at a time, so that each record knows the line it starts on.
class CsvParser
{
  public:
    explicit CsvParser(char delimiter)
    {
        // CSV_STRICT makes csv_parse stop at a misplaced quote, and CSV_STRICT_FINI makes csv_fini
        // fail on a quoted field left open. Without them libcsv would accept such text and the
        // cells could shift unnoticed.
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        // Spaces belong to the field.
        csv_set_space_func(&parser_, [](unsigned char) { return 0; });
        // The field buffer grows by this much at a time (128 bytes by default): a cell of
        // megabytes then costs a few copies, not tens of thousands.
        csv_set_blk_size(&parser_, std::size_t{1} << 20);
    }
    // Frees the field buffer that libcsv allocates. A copy of the parser would share that pointer
    // and free it a second time, which is why copying is deleted.
    ~CsvParser() { csv_free(&parser_); }
    CsvParser(const CsvParser&) = delete;
    CsvParser& operator=(const CsvParser&) = delete;

    // Works once per parser, because the result is moved out on return. The callbacks collect
    // cells into cells_ and then records into out_ while this loop feeds the text and counts
    // lines.
    ParsedCsv Parse(std::string_view text)
    {
        std::size_t line = 1;
        for (std::size_t start = 0; start < text.size(); ++line)
        {
            // A line ends at "\r\n", a lone "\r" or a lone "\n", each counted as one line, and the
            // terminator stays in the chunk because libcsv needs it to end the record. In "a\r\nb"
            // the first chunk has three characters.
            std::size_t end = text.find_first_of("\r\n", start);
            end = end == std::string_view::npos
                      ? text.size()
                      : end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
            const std::string_view chunk = text.substr(start, end - start);
            start = end;
            // Blank lines between records start nothing. Inside a quoted field with line breaks
            // inRecord_ stays true, so recordLine_ keeps pointing at the line where the record
            // began.
            if (!inRecord_ && chunk.find_first_not_of("\r\n") != std::string_view::npos)
            {
                inRecord_ = true;
                recordLine_ = line;
            }
            // csv_parse returns the number of bytes it took, and fewer than it was given means it
            // stopped at a fault in this chunk, so `line` is the right line to report.
            if (csv_parse(&parser_, chunk.data(), chunk.size(), &CsvParser::OnCell, &CsvParser::OnRecord,
                          this) != chunk.size())
            {
                out_.fault = CsvProblem{line, QuoteFault()};
                return std::move(out_);
            }
        }
        // Also delivers a last record that has no line break after it, through the same callbacks.
        // For an open quote the start of the record is reported, since the end of the file says
        // nothing about where the quote was opened.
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

    // Static because libcsv takes plain C callbacks; the parser comes back through the last
    // argument. The bytes are copied because libcsv reuses its buffer for the next field.
    static void OnCell(void* data, std::size_t size, void* self)
    {
        auto& parser = *static_cast<CsvParser*>(self);
        parser.cells_.emplace_back(static_cast<const char*>(data), size);
    }

    // Called when a record ends; the first argument, the character that ended it, is not needed.
    static void OnRecord(int, void* self)
    {
        auto& parser = *static_cast<CsvParser*>(self);
        parser.out_.records.push_back({parser.recordLine_, std::move(parser.cells_)});
        // A moved-from vector has an unspecified content, so it is emptied before the next
        // record's cells are added.
        parser.cells_.clear();
        parser.inRecord_ = false;
    }

    csv_parser parser_{};
    ParsedCsv out_;
    std::vector<std::string> cells_;
    bool inRecord_ = false;
    std::size_t recordLine_ = 1;
};

// Changes ASCII letters only and ignores the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Returns a view into `text`, so the text must outlive the result. Only spaces and tabs are taken
// off.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole number in [lo, hi]; spaces around it are allowed.
std::optional<long long> ReadInteger(std::string_view text, long long lo, long long hi)
{
    text = Trim(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", "12.0" and "+12" are refused, as are an empty cell
    // and a number too large for long long. A minus sign is parsed and then turned down by the
    // lower bound when that is 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Anything else, including an empty cell, gives nullopt, and the caller decides whether that is a
// problem.
std::optional<bool> ReadFlag(std::string_view text)
{
    const std::string t = Lower(Trim(text));
    if (t == "1" || t == "yes" || t == "true")
        return true;
    if (t == "0" || t == "no" || t == "false")
        return false;
    return std::nullopt;
}

// --- Planning ------------------------------------------------------------------------------------

class Planner
{
  public:
    // Keeps a reference to the document and does not change it. A planner serves one Run: its
    // tables fill up row by row and the plan is moved out at the end.
    explicit Planner(const CVelmor2Doc& doc) : doc_(doc) {}

    CsvImportPlan Run(std::string_view csv, const CsvImportOptions& options)
    {
        // Set before anything can fail, so that a plan refused early still names the list that was
        // asked for.
        if (options.list)
            plan_.list = *options.list;
        DecodedCsv decoded = DecodeCsvText(csv);
        if (decoded.fault)
            return FileFault(decoded.fault->line, decoded.fault->reason);
        // The delimiter is chosen from the decoded text before the parser exists, because libcsv
        // is set up for one delimiter.
        ParsedCsv parsed = CsvParser(CsvDelimiter(decoded.text)).Parse(decoded.text);
        if (parsed.fault)
            return FileFault(parsed.fault->line, parsed.fault->reason);
        if (parsed.records.empty())
            return FileFault(1, "the file holds no header row");
        if (!ReadHeader(parsed.records.front()))
            return std::move(plan_);
        // Needs the column places from ReadHeader and must come before ChooseList, which already
        // reads a text column.
        Unguard(parsed.records);
        if (!ChooseList(parsed.records, options))
            return std::move(plan_);

        // The slot tables are built for list_, so the list has to be settled first.
        Prepare();
        for (std::size_t r = 1; r < parsed.records.size(); ++r)
        {
            // Commit keeps pointers to records between rows, so parsed.records must not grow,
            // shrink or move while this loop runs.
            const Record& record = parsed.records[r];
            if (std::all_of(record.cells.begin(), record.cells.end(),
                            [](const std::string& c) { return c.empty(); }))
                continue; // a row a spreadsheet left empty
            // Counts the row whether or not it turns out good; the summary derives the number of
            // skipped rows from it.
            ++plan_.rows;
            ReadRow(record);
        }
        // The order of these steps matters. Rows dropped for a full group no longer take room in
        // the service table, and only after both checks is it known which changes survive and so
        // which new groups are still needed.
        CheckGroups();
        CheckNewServices();
        DropUnusedNewGroups();
        FindMissing();
        DecideOrder();
        TellAskedGroups();
        // The checks after the row loop add problems for earlier lines, so both lists are put back
        // in line order. The sort is stable and keeps several problems of one row in the order
        // they were found.
        for (auto* problems : {&plan_.problems, &plan_.warnings})
            std::stable_sort(problems->begin(), problems->end(),
                             [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
        return std::move(plan_);
    }

  private:
    using Change = CsvImportPlan::Change;

    // A record and the service it names. The service stays -1 when the row names none or adds a
    // new one.
    struct Row
    {
        const Record* record = nullptr;
        int service = -1;
    };

    // For faults found in Run itself: hands the plan over at once, so nothing may be added to
    // plan_ afterwards.
    CsvImportPlan FileFault(std::size_t line, std::string reason)
    {
        plan_.problems.push_back({line, std::move(reason)});
        plan_.fileUnusable = true;
        return std::move(plan_);
    }

    // For ChooseList: leaves the plan in place for Run to return, and returns false so that a
    // caller can report and give up in one statement.
    bool Fault(std::size_t line, std::string reason)
    {
        plan_.problems.push_back({line, std::move(reason)});
        plan_.fileUnusable = true;
        return false;
    }

    // Meaningful only once ReadHeader has run, since that is where absent columns are set to -1.
    [[nodiscard]] bool Has(int column) const { return columns_[static_cast<std::size_t>(column)] >= 0; }

    // A column the header lacks, a row too short and an empty cell give the same empty view, so
    // callers that must tell them apart ask Has first. The view points into the record.
    [[nodiscard]] std::string_view Cell(const Record& record, int column) const
    {
        const int index = columns_[static_cast<std::size_t>(column)];
        return index < 0 || static_cast<std::size_t>(index) >= record.cells.size()
                   ? std::string_view()
                   : std::string_view(record.cells[static_cast<std::size_t>(index)]);
    }

    bool ReadHeader(const Record& header)
    {
        columns_.fill(-1);
        for (std::size_t i = 0; i < header.cells.size(); ++i)
        {
            // Case and outer spaces do not matter in a header: " Video_PID " names the column
            // video_pid.
            const std::string name = Lower(Trim(header.cells[i]));
            // A column without a name is ignored, yet it still counts towards headerWidth_.
            if (name.empty())
                continue;
            const auto* found = std::find(std::begin(kCsvColumns), std::end(kCsvColumns), name);
            if (found == std::end(kCsvColumns))
            {
                // Reading goes on after a bad name, so one attempt reports the whole header's
                // problems.
                plan_.problems.push_back({header.line, "unknown column " + Echo(header.cells[i]) +
                                                           " (the columns are those export-csv writes)"});
                continue;
            }
            int& column = columns_[static_cast<std::size_t>(found - std::begin(kCsvColumns))];
            if (column >= 0)
                plan_.problems.push_back({header.line, "column \"" + name + "\" is given twice"});
            // Columns may stand in any order: this records where in the row each known one is.
            column = static_cast<int>(i);
        }
        headerWidth_ = header.cells.size();
        // The two ways Match can find a service. Without either of them no row could be matched,
        // so the file is refused here and not row by row.
        if (!Has(colKey) && !(Has(colSatellite) && Has(colServiceId)))
            plan_.problems.push_back(
                {header.line,
                 "a \"key\" column, or \"satellite\" and \"service_id\", is needed to find the services"});
        plan_.fileUnusable = !plan_.problems.empty();
        return !plan_.fileUnusable;
    }

    // The "'" that keeps a text cell from being run as a formula is no part of the text.
    void Unguard(std::vector<Record>& records) const
    {
        for (Record& record : records)
        {
            // The same columns that IsTextColumn names.
            for (const int column : {colName, colSatellite, colFavourites, colKey, colList})
            {
                const int index = columns_[static_cast<std::size_t>(column)];
                if (index >= 0 && static_cast<std::size_t>(index) < record.cells.size())
                {
                    std::string& cell = record.cells[static_cast<std::size_t>(index)];
                    // What the unguarding takes off is at the front, so the difference in length
                    // is the number of characters to erase: "'=A" has 3, "=A" has 2, and one
                    // character goes.
                    cell.erase(0, cell.size() - UnguardCell(cell).size());
                }
            }
        }
    }

    // The list the rows change: the one asked for, else the one the file names, else (a file
    // written before the `list` column) every service.
    bool ChooseList(const std::vector<Record>& records, const CsvImportOptions& options)
    {
        // The first line that names a list; 0 while none does.
        std::size_t namedAt = 0;
        if (Has(colList))
        {
            escaped_ = true;
            for (std::size_t r = 1; r < records.size(); ++r)
            {
                // An empty list cell is passed over, so a row added by hand need not repeat the
                // list's name.
                const std::string_view cell = Trim(Cell(records[r], colList));
                if (cell.empty())
                    continue;
                const auto named = ServiceList::Parse(Lower(cell));
                if (!named)
                    return Fault(records[r].line, "list " + Echo(cell) + " is not all, tv, radio or group:N");
                // The first name found sets the file's list and later ones must agree with it. The
                // lists are compared by group and not by spelling.
                if (!plan_.fileList)
                {
                    plan_.fileList = *named;
                    namedAt = records[r].line;
                }
                else if (*named != *plan_.fileList)
                    return Fault(records[r].line, "list \"" + named->Name() + "\" is not line " +
                                                      std::to_string(namedAt) + "'s \"" +
                                                      plan_.fileList->Name() + "\": a file holds one list");
            }
            if (!plan_.fileList && !options.list)
                return Fault(1, "no row names the list the file holds (its list column is empty): name the "
                                "list to import it into");
        }
        // The caller's choice comes first, then the file's own list. The final fallback of -1, the
        // whole table, is reached only by a file without a list column.
        list_ = options.list ? *options.list : plan_.fileList.value_or(ServiceList{-1});
        plan_.list = list_;
        // `otherList` is how a caller says it means to import into another list. `listMismatch`
        // lets it tell this refusal from the others.
        if (options.list && plan_.fileList && *options.list != *plan_.fileList && !options.otherList)
        {
            plan_.listMismatch = true;
            return Fault(namedAt, "the file holds the list " + plan_.fileList->Name() +
                                      " (its list column), not " + options.list->Name());
        }
        if (std::string why = CheckServiceList(doc_, list_); !why.empty())
            return Fault(options.list ? 0 : namedAt,
                         (options.list ? "" : "the file holds the list " + list_.Name() + ", but ") + why);
        return true;
    }

    void Prepare()
    {
        const int services = ServiceCount(doc_);
        keys_ = ServiceKeys(doc_);
        // ServiceKeys makes the keys distinct, so no entry here overwrites another.
        for (std::size_t v = 0; v < keys_.size(); ++v)
            byKey_[keys_[v]] = static_cast<int>(v);
        for (int v = 0; v < services; ++v)
        {
            const ServiceEntry& svc = doc_.db.services[static_cast<std::size_t>(v)];
            // Several services may share a satellite name and a service ID. They are all kept, so
            // that Match can see the row is ambiguous.
            bySatelliteAndId_[{TransponderOf(doc_, svc).satellite, svc.serviceId}].push_back(v);
        }
        slots_ = ListSlots(doc_, list_);
        slotsOf_ = SlotsOf(slots_, services);
        groupsOf_ = GroupsOf(doc_);
        favouritesOf_ = FavouritesOf(doc_);
        firstFavourite_ = FirstFavouriteGroup(doc_.db);
        // Built-in groups are included: InList asks about the TV and radio lists too, and
        // CheckNewServices needs their counts.
        for (int g = 0; g < GroupCount(doc_); ++g)
        {
            const FavouriteGroup& group = doc_.db.groups[static_cast<std::size_t>(g)];
            // Counts places, not services: a service listed twice takes two of the group's slots.
            // The members_ table beside it only says whether a service is in the group at all.
            memberCounts_[static_cast<std::size_t>(g)] = std::min<int>(group.count, kMemberSlots);
            members_[static_cast<std::size_t>(g)].assign(static_cast<std::size_t>(services), false);
            for (int p = 0; p < memberCounts_[static_cast<std::size_t>(g)]; ++p)
            {
                const int v = group.members[static_cast<std::size_t>(p)];
                if (v < services)
                    members_[static_cast<std::size_t>(g)][static_cast<std::size_t>(v)] = true;
            }
        }
        goodRows_.assign(static_cast<std::size_t>(services), 0);
    }

    // False for a new service (-1) and for a group not yet created, so both count as joins in
    // CheckGroups without a case of their own.
    [[nodiscard]] bool Member(int group, int service) const
    {
        return service >= 0 && group < GroupCount(doc_) &&
               members_[static_cast<std::size_t>(group)][static_cast<std::size_t>(service)];
    }

    // Held back per row until Commit moves them into the plan, so a path that returns without
    // Commit would leave its problems to the next row.
    void Problem(const Record& record, std::string reason)
    {
        rowProblems_.push_back({record.line, std::move(reason)});
    }

    // The service a row names: by key, else by satellite and service ID. kNewService for a row
    // without a key that names a transponder instead (its index in `transponder`).
    static constexpr int kNewService = -2;
    // On -1 the reason has already been noted. `transponder` is set only when kNewService is
    // returned.
    int Match(const Record& record, int& transponder)
    {
        const std::string_view key = Trim(Cell(record, colKey));
        if (!key.empty())
        {
            // A key that is not found does not end the search. A service renamed since the export
            // has a new key but can still be found by satellite and ID.
            if (const auto it = byKey_.find(std::string(key)); it != byKey_.end())
                return it->second;
        }
        const std::string unknown = key.empty() ? std::string("no key") : "unknown key " + Echo(key);
        if (!Has(colSatellite) || !Has(colServiceId))
        {
            Problem(record, unknown);
            return -1;
        }
        // The ID is range-checked first so that the cast to 16 bits below cannot turn one
        // service's ID into another's.
        const auto id = ReadInteger(Cell(record, colServiceId), 0, 0xFFFF);
        const std::string satellite(Cell(record, colSatellite));
        if (!id)
        {
            Problem(record, unknown + ", and service_id " + Echo(Cell(record, colServiceId)) +
                                " is not a number from 0 to 65535");
            return -1;
        }
        const auto it = bySatelliteAndId_.find({satellite, static_cast<std::uint16_t>(*id)});
        if (it == bySatelliteAndId_.end())
        {
            std::string why = unknown + ", and no service has satellite " + Echo(satellite) +
                              " and service ID " + std::to_string(*id);
            // Only a row without a key can become a new service. A key that matches nothing points
            // to a service that was there at the export, so such a row is reported instead of
            // being added.
            if (key.empty() && FindTransponder(record, why, transponder))
                return kNewService;
            Problem(record, why);
            return -1;
        }
        // Two services with the same satellite and ID cannot be told apart by this row, and taking
        // the first could change the wrong one.
        if (it->second.size() > 1)
        {
            Problem(record, unknown + ", and " + std::to_string(it->second.size()) +
                                " services have satellite " + Echo(satellite) + " and service ID " +
                                std::to_string(*id));
            return -1;
        }
        return it->second.front();
    }

    // The transponder a row of a new service names by satellite, frequency and polarisation;
    // false, with `why` told why not, when it names none or several.
    bool FindTransponder(const Record& record, std::string& why, int& transponder) const
    {
        // Leaves `why` as it is, so the row is reported simply as naming no service.
        if (!Has(colFrequency) || !Has(colPolarisation))
            return false;
        const auto frequency = ReadInteger(Cell(record, colFrequency), 0, 0xFFFF);
        const std::string polarisation = Lower(Trim(Cell(record, colPolarisation)));
        const std::string_view satellite = Cell(record, colSatellite);
        std::vector<int> found;
        // With an unreadable frequency the loop does not run at all, and the row is reported as
        // naming no transponder.
        for (int t = 0; frequency && t < doc_.db.TranspondersInUse(); ++t)
        {
            const TransponderEntry& tp = doc_.db.transponders[static_cast<std::size_t>(t)];
            const auto s = static_cast<int>(GetBits(tp.flags, TpFlags::satelliteIndex));
            const bool horizontal = GetBits(tp.flags, TpFlags::polarisation) != 0;
            // The cheap comparisons come first and the satellite index is checked before its name
            // is read. Polarisation ignores case, while the satellite's name must match exactly.
            if (tp.frequency == *frequency && polarisation == (horizontal ? "hor" : "ver") &&
                s < doc_.db.SatellitesInUse() &&
                Text(doc_.db.satellites[static_cast<std::size_t>(s)].name) == satellite)
                found.push_back(t);
        }
        const std::string named = Echo(satellite) + " " + std::string(Trim(Cell(record, colFrequency))) +
                                  " " + std::string(Trim(Cell(record, colPolarisation)));
        if (found.size() == 1)
        {
            transponder = found.front();
            return true;
        }
        why += found.empty() ? ", nor is there a transponder " + named + " to add it to"
                             : ", and " + std::to_string(found.size()) + " transponders are " + named;
        return false;
    }

    // A number column: nullopt when it is absent or unchanged, or (with the problem noted) when
    // it cannot be stored. A value the receiver holds is always taken back; a new one must be in
    // range.
    template <class T>
    std::optional<T> Number(const Record& record, int column, std::optional<std::uint32_t> current,
                            long long max, bool& bad)
    {
        if (!Has(column))
            return std::nullopt;
        const std::string_view cell = Cell(record, column);
        // The upper bound is the largest 32-bit value, so the cast in the comparison below loses
        // nothing.
        const auto value = ReadInteger(cell, 0, 0xFFFFFFFF);
        // Compared before the range is checked. An age limit stored as 25 is accepted when the row
        // still says 25, though 26 would be refused as above 20.
        if (value && current && static_cast<std::uint32_t>(*value) == *current)
            return std::nullopt;
        // For a service already in the table an empty cell lands here as well: a column that is
        // present must hold a number. A column that should stay as it is can be left out of the
        // file.
        if (!value || *value > max)
        {
            Problem(record, std::string(kCsvColumns[column]) + " " + Echo(cell) +
                                " is not a number from 0 to " + std::to_string(max));
            // `bad` is only ever set, not cleared, so the remaining columns of the row are still
            // read and their problems reported together.
            bad = true;
            return std::nullopt;
        }
        return static_cast<T>(*value);
    }

    // Many services can share one transponder, so these cells serve as a check that the row still
    // describes the same service, not as values to store.
    void CheckTransponderColumns(const Record& record, const std::array<std::string, colColumnCount>& cells,
                                 bool& bad)
    {
        for (const int column : {colSatellite, colFrequency, colPolarisation, colSymbolRate})
        {
            if (!Has(column))
                continue;
            const std::string_view cell = Cell(record, column);
            const std::string& expected = cells[static_cast<std::size_t>(column)];
            // Numbers may have spaces around them and polarisation may be in another case, as in "
            // hor ". The satellite's name must match to the character.
            const bool same = cell == expected || (column != colSatellite && Trim(cell) == expected) ||
                              (column == colPolarisation && Lower(Trim(cell)) == Lower(expected));
            if (!same)
            {
                Problem(record, std::string(kCsvColumns[column]) + " " + Echo(cell) +
                                    " is not the service's (" + Echo(expected) +
                                    "): the transponder's columns cannot be changed by an import");
                bad = true;
            }
        }
    }

    // The stored bytes of a service name, or nullopt with the problem noted.
    std::optional<std::string> StoredName(const Record& record, std::string_view text, bool& bad)
    {
        std::string why;
        // Converted before the checks below because the limit applies to the stored form: the
        // length that counts is the number of stored bytes, which can differ from the length in
        // UTF-8.
        const auto stored = Utf8ToName(text, &why);
        if (text.empty())
            Problem(record, "name is empty: a service needs a name");
        else if (!stored)
            Problem(record,
                    "name " + Echo(text) + " holds a character the receiver cannot store (" + why + ")");
        else if (stored->size() > kServiceNameSize)
            Problem(record, "name " + Echo(text) + " is " + std::to_string(stored->size()) +
                                " bytes long, more than the " + std::to_string(kServiceNameSize) +
                                " a service name holds");
        else
            return stored;
        // Reached by the three branches that noted a problem; a usable name has already been
        // returned.
        bad = true;
        return std::nullopt;
    }

    void ReadName(const Record& record, const std::string& current, Change& change, bool& bad)
    {
        // An unchanged name is left unset, so its stored bytes are not rewritten through a decode
        // and encode.
        if (!Has(colName) || Cell(record, colName) == current)
            return;
        const std::string_view text = Cell(record, colName);
        change.name = StoredName(record, text, bad);
        if (change.name)
            WarnOfSpreadsheet(record, "name", current, text);
    }

    // A change that a spreadsheet makes of text it reads as a number or a date is taken, and told.
    void WarnOfSpreadsheet(const Record& record, const char* what, std::string_view before,
                           std::string_view after)
    {
        // Yields a value only when `after` looks like what a spreadsheet makes of `before`. The
        // warning goes straight to the plan and does not mark the row as bad.
        const auto spelling = SpreadsheetSpelling(before, after);
        if (!spelling)
            return;
        plan_.warnings.push_back(
            {record.line, std::string(what) + " " + Echo(before) + " -> " + Echo(after) + ": " +
                              Echo(before) + " " + *spelling +
                              ", as a spreadsheet that reads the cell as a number or a date "
                              "changes it; was the CSV opened with its quoted fields as text?"});
    }

    void ReadType(const Record& record, const std::string& current, std::optional<std::uint32_t>& type,
                  bool& bad)
    {
        if (!Has(colType))
            return;
        const std::string t = Lower(Trim(Cell(record, colType)));
        // Comes before the range check, so a type outside 0 to 2 that the service already has
        // passes as unchanged.
        if (t == Lower(current))
            return;
        const auto* named = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                                         [&t](const char* n) { return Lower(n) == t; });
        const auto number = ReadInteger(t, 0, 2);
        if (named != std::end(kTypeNames))
            type = static_cast<std::uint32_t>(named - std::begin(kTypeNames));
        else if (number)
            type = static_cast<std::uint32_t>(*number);
        else
        {
            Problem(record, "type " + Echo(Cell(record, colType)) + " is not TV, RADIO or UNKNOWN");
            bad = true;
        }
    }

    // `emptyIsCurrent`: an empty cell keeps the current value (a new row may leave them out).
    void ReadFlags(const Record& record, const std::array<bool, 2>& current,
                   const std::array<std::optional<bool>*, 2>& targets, bool& bad, bool emptyIsCurrent = false)
    {
        // The order must match `current` and `targets`: index 0 is scrambled, index 1 is locked.
        const int columns[] = {colScrambled, colLocked};
        for (std::size_t i = 0; i < 2; ++i)
        {
            if (!Has(columns[i]) || (emptyIsCurrent && Trim(Cell(record, columns[i])).empty()))
                continue;
            const auto flag = ReadFlag(Cell(record, columns[i]));
            if (!flag)
            {
                Problem(record, std::string(kCsvColumns[columns[i]]) + " " + Echo(Cell(record, columns[i])) +
                                    " is not 1 or 0");
                bad = true;
            }
            else if (*flag != current[i])
            {
                *targets[i] = *flag;
            }
        }
    }

    // The number is kept as a double so that a fraction can place a row between two others: 2.5
    // sorts behind 2 and before 3 when Reorder goes by position.
    void ReadPosition(const Record& record, double& position, bool& bad, bool mayBeEmpty)
    {
        if (!Has(colPosition))
            return;
        const std::string_view cell = Trim(Cell(record, colPosition));
        if (cell.empty() && mayBeEmpty)
        {
            position = std::numeric_limits<double>::infinity(); // behind every other row
            return;
        }
        const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), position);
        // std::from_chars also accepts "inf" and "nan". Infinity is reserved for new rows without
        // a position, and a NaN would break the ordering that the sort in Reorder needs.
        if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() ||
            !std::isfinite(position))
        {
            Problem(record, "position " + Echo(Cell(record, colPosition)) + " is not a number");
            bad = true;
        }
    }

    // The favourite groups a cell names, as group indices; new names get the indices they will
    // have once created.
    std::vector<int> Favourites(const Record& record, bool& bad)
    {
        const std::vector<std::string> tokens = SplitFavourites(Cell(record, colFavourites), escaped_);
        std::vector<int> groups;
        for (std::size_t i = 0; i < tokens.size();)
        {
            // Tried exactly first, then without outer spaces, so a group whose own name has outer
            // spaces can still be named.
            std::vector<int> found = GroupsNamed(tokens[i]);
            if (found.empty())
                found = GroupsNamed(std::string(Trim(tokens[i])));
            std::size_t taken = 1;
            // Before the escapes, a group name that holds ';' spans several tokens: the longest
            // run that names a group.
            for (std::size_t j = tokens.size(); !escaped_ && found.empty() && j > i + 1; --j)
            {
                // With a group "News;Sport" and the cell "News;Sport;Kids", the run of three names
                // nothing and the run of two is found, so `taken` is 2 and reading goes on at
                // "Kids". A token that names a group by itself does not get this far.
                std::string joined = tokens[i];
                for (std::size_t k = i + 1; k < j; ++k)
                    joined += ";" + tokens[k];
                found = GroupsNamed(joined);
                taken = j - i;
            }
            const std::string name(Trim(tokens[i]));
            // Two groups with the same name cannot be told apart by a cell. A row that leaves its
            // cell unchanged is not affected, because ReadFavourites returns before it gets here.
            if (found.size() > 1)
            {
                Problem(record, "favourite group " + Echo(name) + " names " + std::to_string(found.size()) +
                                    " groups");
                bad = true;
            }
            else if (found.size() == 1)
            {
                groups.push_back(found.front());
            }
            else if (!name.empty())
            {
                if (const int created = NewGroup(record, name, bad); created >= 0)
                    groups.push_back(created);
            }
            // When no run named a group, `taken` still holds the length tried last, so only the
            // one token is passed over.
            i += found.empty() ? 1 : taken;
        }
        // Sorted and without repeats, as GroupsOf gives them. The binary searches over a change's
        // favourites fail without this order.
        std::sort(groups.begin(), groups.end());
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        return groups;
    }

    // Returns the matches in full so that the caller can see whether a name is ambiguous.
    [[nodiscard]] std::vector<int> GroupsNamed(const std::string& text) const
    {
        std::vector<int> out;
        for (int g = firstFavourite_; g < GroupCount(doc_); ++g)
        {
            if (Text(doc_.db.groups[static_cast<std::size_t>(g)].name) == text)
                out.push_back(g);
        }
        // Groups that earlier rows asked for count as well, so a second row naming the same new
        // group joins it instead of creating another.
        for (std::size_t n = 0; n < newGroupTexts_.size(); ++n)
        {
            if (newGroupTexts_[n] == text)
                out.push_back(GroupCount(doc_) + static_cast<int>(n));
        }
        return out;
    }

    int NewGroup(const Record& record, const std::string& text, bool& bad)
    {
        std::string why;
        const auto stored = Utf8ToName(text, &why);
        // Both the model's limit and the size of the table in memory apply, whichever is smaller.
        const int capacity = std::min(doc_.limits.groupCapacity, kGroupSlots);
        if (!stored)
            Problem(record, "favourite group " + Echo(text) +
                                " holds a character the receiver cannot store (" + why + ")");
        else if (stored->size() > kGroupNameSize)
            Problem(record, "favourite group " + Echo(text) + " is " + std::to_string(stored->size()) +
                                " bytes long, more than the " + std::to_string(kGroupNameSize) +
                                " a group name holds");
        else if (GroupCount(doc_) + static_cast<int>(newGroupTexts_.size()) >= capacity)
        {
            // A set, so a name refused on many rows counts once in the number of groups asked for.
            deniedGroups_.insert(text);
            Problem(record, "favourite group " + Echo(text) + " cannot be created: the file asks for " +
                                std::string(kAskedGroups) + " new groups, and the database holds " +
                                std::to_string(GroupCount(doc_)) + " of the " + std::to_string(capacity) +
                                " the model has room for");
        }
        else
        {
            // The two lists grow together: the UTF-8 text is there to match later rows, the stored
            // bytes are what applying will create. DropUnusedNewGroups later shortens only the
            // plan's list.
            newGroupTexts_.push_back(text);
            plan_.newGroups.push_back(*stored);
            return GroupCount(doc_) + static_cast<int>(newGroupTexts_.size()) - 1;
        }
        bad = true;
        return -1;
    }

    // The favourites of a row, when they differ from the groups that list the service now; a
    // group name that a spreadsheet changed is told as a name is.
    void ReadFavourites(const Record& record, int service, std::optional<std::vector<int>>& favourites,
                        bool& bad)
    {
        // The plain text comparison comes first, so an untouched cell is not taken apart and its
        // groups are not looked up by name.
        if (!Has(colFavourites) ||
            (service >= 0 && Cell(record, colFavourites) == favouritesOf_[static_cast<std::size_t>(service)]))
            return;
        std::vector<int> groups = Favourites(record, bad);
        const std::vector<int> before =
            service >= 0 ? groupsOf_[static_cast<std::size_t>(service)] : std::vector<int>{};
        // The same groups in another order are no change.
        if (service >= 0 && groups == before)
            return;
        // Pairs each group the row would create with each group the service would leave. If the
        // new name looks like a spreadsheet's rewriting of the old one, the row is probably an
        // accident and is told as such.
        for (const int g : groups)
        {
            if (g < GroupCount(doc_))
                continue;
            for (const int left : before)
            {
                if (!std::binary_search(groups.begin(), groups.end(), left))
                    WarnOfSpreadsheet(record, "favourite group",
                                      Text(doc_.db.groups[static_cast<std::size_t>(left)].name),
                                      newGroupTexts_[static_cast<std::size_t>(g - GroupCount(doc_))]);
            }
        }
        favourites = std::move(groups);
    }

    // For a group, a current member belongs, and so does a service whose favourites cell names
    // that group. A row of another service can thus be brought into group 5 by naming it there.
    [[nodiscard]] bool InList(int service, const std::optional<std::vector<int>>& favourites) const
    {
        // The list's own group may be one the row joins.
        return list_.group < 0 || Member(list_.group, service) ||
               (favourites && std::binary_search(favourites->begin(), favourites->end(), list_.group));
    }

    // Extra cells are accepted when empty, as spreadsheets add delimiters at the end of rows.
    // Under a header of 19 columns, 19 cells fit, 22 fit if the last three are empty, and 18 do
    // not.
    [[nodiscard]] bool RowWidthFits(const Record& record) const
    {
        return record.cells.size() >= headerWidth_ &&
               std::all_of(record.cells.begin() + static_cast<std::ptrdiff_t>(headerWidth_),
                           record.cells.end(), [](const std::string& c) { return c.empty(); });
    }

    // Each way through ends in one Commit, here or in ReadNewRow, which is what empties the row's
    // list of problems.
    void ReadRow(const Record& record)
    {
        bool bad = false;
        Row row{&record};
        if (!RowWidthFits(record))
        {
            Problem(record, "holds " + std::to_string(record.cells.size()) + " fields, the header " +
                                std::to_string(headerWidth_));
            Commit(row, std::nullopt);
            return;
        }
        int transponder = -1;
        row.service = Match(record, transponder);
        if (row.service == kNewService)
        {
            // Set back to -1 because Commit uses any number from 0 up as an index, and -2 is only
            // a signal from Match.
            row.service = -1;
            ReadNewRow(record, transponder, row);
            return;
        }
        if (row.service < 0)
        {
            Commit(row, std::nullopt);
            return;
        }
        const ServiceEntry& svc = doc_.db.services[static_cast<std::size_t>(row.service)];
        // The service as the export would show it now, which is what the row is compared with.
        const auto cells = RowCells(doc_, row.service, favouritesOf_[static_cast<std::size_t>(row.service)]);
        Change change;
        change.service = row.service;
        change.line = record.line;

        // From here on each column is read whatever the ones before it gave, so a row reports its
        // problems together. Fields left unset in `change` mean unchanged.
        CheckTransponderColumns(record, cells, bad);
        ReadPosition(record, change.position, bad, false);
        ReadName(record, cells[colName], change, bad);
        change.serviceId = Number<std::uint16_t>(record, colServiceId, svc.serviceId, 0xFFFF, bad);
        change.videoPid = Number<std::uint16_t>(record, colVideoPid, svc.videoPid, 0xFFFF, bad);
        change.audioPid = Number<std::uint16_t>(record, colAudioPid, svc.audioPids[0], 0xFFFF, bad);
        change.pcrPid = Number<std::uint16_t>(record, colPcrPid, svc.pcrPid, 0xFFFF, bad);
        change.pmtPid = Number<std::uint16_t>(record, colPmtPid, svc.pmtPid, 0xFFFF, bad);
        change.teletextPid = Number<std::uint16_t>(record, colTeletextPid, svc.teletextPid, 0xFFFF, bad);
        change.ageLimit = Number<std::uint32_t>(record, colAgeLimit, GetBits(svc.flags, SvcFlags::ageLimit),
                                                kAgeLimitMax, bad);
        ReadType(record, cells[colType], change.type, bad);
        ReadFlags(record, {Scrambled(svc), GetBits(svc.flags, SvcFlags::locked) != 0},
                  {&change.scrambled, &change.locked}, bad);
        ReadFavourites(record, row.service, change.favourites, bad);
        // Must come after ReadFavourites, since the row may itself put the service into the list.
        if (!InList(row.service, change.favourites))
        {
            Problem(record, "the service is not in the list " + list_.Name() + " that the import changes");
            bad = true;
        }
        // A row is taken whole or not at all: one bad cell drops its other changes too. Commit is
        // still called, so that the service counts as named.
        Commit(row, bad ? std::nullopt : std::optional<Change>(std::move(change)));
    }

    // A row without a key that names no service but a transponder: a new service there, with
    // the values the Program Info dialog would give it where the row leaves a column out.
    void ReadNewRow(const Record& record, int transponder, const Row& row)
    {
        bool bad = false;
        Change change;
        change.service = -1;
        change.line = record.line;
        NewService values;
        values.transponder = transponder;
        const TransponderEntry& tp = doc_.db.transponders[static_cast<std::size_t>(transponder)];
        // The symbol rate may be left out, since the transponder is already fixed. If given, it
        // must agree, which catches a row meant for another transponder.
        if (Has(colSymbolRate) && !Trim(Cell(record, colSymbolRate)).empty() &&
            Trim(Cell(record, colSymbolRate)) != std::to_string(tp.symbolRate))
        {
            Problem(record, "symbol_rate " + Echo(Cell(record, colSymbolRate)) +
                                " is not the transponder's (" + std::to_string(tp.symbolRate) + ")");
            bad = true;
        }
        // An empty position is allowed here and places the new service behind the rows that have
        // one.
        ReadPosition(record, change.position, bad, true);
        // A name is required even when the file has no name column: the empty view then makes
        // StoredName report it.
        if (const auto name =
                StoredName(record, Has(colName) ? Cell(record, colName) : std::string_view(), bad))
            values.name = *name;
        // A new row of the TV or the radio list is of that kind unless it says otherwise.
        const char* kind = list_.group == kTvGroup ? "TV" : list_.group == kRadioGroup ? "RADIO" : "UNKNOWN";
        std::optional<std::uint32_t> type;
        // ReadType leaves `type` unset when the cell equals `kind`, and the default chosen below
        // is that same kind, so both ways agree.
        if (!Trim(Cell(record, colType)).empty())
            ReadType(record, kind, type, bad);
        values.type = static_cast<int>(type.value_or(list_.group == kTvGroup      ? kServiceTypeTv
                                                     : list_.group == kRadioGroup ? kServiceTypeRadio
                                                                                  : kServiceTypeUnknown));
        const std::pair<int, std::uint32_t*> numbers[] = {
            {colServiceId, &values.serviceId}, {colVideoPid, &values.videoPid},
            {colAudioPid, &values.audioPid},   {colPcrPid, &values.pcrPid},
            {colPmtPid, &values.pmtPid},       {colTeletextPid, &values.teletextPid}};
        // An empty or absent cell keeps the value NewService starts with. No current value is
        // passed, so the range check applies in full, and the 0 put in for a refused number does
        // not matter because the row is then bad.
        for (const auto& [column, field] : numbers)
        {
            if (Has(column) && !Trim(Cell(record, column)).empty())
                *field = Number<std::uint16_t>(record, column, std::nullopt, 0xFFFF, bad).value_or(0);
        }
        if (Has(colAgeLimit) && !Trim(Cell(record, colAgeLimit)).empty())
            values.ageLimit = static_cast<int>(
                Number<std::uint32_t>(record, colAgeLimit, std::nullopt, kAgeLimitMax, bad).value_or(0));
        std::optional<bool> scrambled;
        std::optional<bool> locked;
        ReadFlags(record, {false, false}, {&scrambled, &locked}, bad, true);
        values.cas = scrambled.value_or(false);
        values.lock = locked.value_or(false);
        // The TV list takes TV services and unknown ones with a video PID, the radio list the others.
        const bool tv = values.type == static_cast<int>(kServiceTypeTv) ||
                        (values.type == static_cast<int>(kServiceTypeUnknown) && values.videoPid != 0);
        if ((list_.group == kTvGroup && !tv) || (list_.group == kRadioGroup && tv))
        {
            Problem(record, std::string("a new ") + (tv ? "TV" : "radio") + " service goes to the " +
                                (tv ? "TV" : "radio") + " list, not to the list " + list_.Name() +
                                " that the import changes");
            bad = true;
        }
        // With -1 for the service there is nothing to compare with, so the cell is read in full
        // and any group it names counts as joined.
        ReadFavourites(record, -1, change.favourites, bad);
        // Happens when the file has no favourites column. The lines below need a list to search,
        // even an empty one.
        if (!change.favourites)
            change.favourites.emplace();
        // A new service added through a favourite group's file belongs to that group even if its
        // cell does not say so. The list is sorted again for the binary searches that follow.
        if (list_.group >= firstFavourite_ &&
            !std::binary_search(change.favourites->begin(), change.favourites->end(), list_.group))
        {
            change.favourites->push_back(list_.group);
            std::sort(change.favourites->begin(), change.favourites->end());
        }
        // Match cannot tell two services with the same satellite and ID apart, so a second new row
        // with this pair is refused. The line is noted even when the row has other problems.
        const std::pair<std::string, std::uint32_t> id{std::string(Cell(record, colSatellite)),
                                                       values.serviceId};
        if (const auto it = newLines_.find(id); it != newLines_.end())
        {
            Problem(record, "adds the same service as line " + std::to_string(it->second));
            bad = true;
        }
        else
        {
            newLines_[id] = record.line;
        }
        change.added = values;
        Commit(row, bad ? std::nullopt : std::optional<Change>(std::move(change)));
    }

    // Takes a row's problems and, for a good row, its change.
    void Commit(const Row& row, std::optional<Change> change)
    {
        if (row.service >= 0)
        {
            // Also done for a row with problems, so that FindMissing does not take a service with
            // a mistyped cell for one the user deleted.
            named_.insert(row.service);
            auto& lines = linesOf_[row.service];
            // One row for each place the list gives the service, and at least one, because a
            // service about to join the list has no place yet. A service listed twice may have two
            // rows; a third is refused.
            const std::size_t allowed =
                std::max<std::size_t>(1, slotsOf_[static_cast<std::size_t>(row.service)].size());
            if (lines.size() >= allowed)
            {
                Problem(*row.record, "names the same service as line " + std::to_string(lines.front()));
                change.reset();
            }
            else if (!lines.empty() && !SameCells(*row.record, *firstRecordOf_.at(row.service)))
            {
                Problem(*row.record, "names the same service as line " + std::to_string(lines.front()) +
                                         " with other values");
                change.reset();
            }
            if (lines.empty())
                firstRecordOf_[row.service] = row.record;
            // Bad rows are counted too, so they use up the service's allowance.
            lines.push_back(row.record->line);
        }
        for (CsvProblem& p : rowProblems_)
            plan_.problems.push_back(std::move(p));
        rowProblems_.clear();
        if (!change)
            return;
        // A service a group lists twice has a row per place; the first good one carries the
        // changes, the others only their places.
        if (row.service >= 0)
            change->first = goodRows_[static_cast<std::size_t>(row.service)]++ == 0;
        plan_.changes.push_back(std::move(*change));
    }

    // Compares the raw text, so "TV" and "tv" differ. The position is left out because rows for
    // different places rightly differ in it; an absent column is empty on both sides.
    [[nodiscard]] bool SameCells(const Record& a, const Record& b) const
    {
        for (int column = colName; column < colKey; ++column)
        {
            if (Cell(a, column) != Cell(b, column))
                return false;
        }
        return true;
    }

    // The members the favourites add must fit their groups.
    void CheckGroups()
    {
        std::map<int, int> added;
        for (const Change& c : plan_.changes)
        {
            // Repeat rows of a service carry the same favourites and would count its join twice.
            if (!c.first || !c.favourites)
                continue;
            for (const int g : *c.favourites)
                added[g] += Member(g, c.service) ? 0 : 1;
        }
        const int limit = std::min(doc_.limits.serviceCapacity, kMemberSlots);
        std::set<int> full;
        for (const auto& [g, count] : added)
        {
            // A group yet to be created starts with no members.
            const int before = g < GroupCount(doc_) ? memberCounts_[static_cast<std::size_t>(g)] : 0;
            // Only joins are counted, and services that leave are not set against them. With a
            // limit of 100 and 98 members, 3 joins make 101, and the three rows are refused
            // together instead of the first two being taken.
            if (count > 0 && before + count > limit)
                full.insert(g);
        }
        // Does not look at `first`, so the repeat rows of a refused service go too. A row whose
        // service is already in the full group stays, as it adds nothing.
        std::erase_if(plan_.changes,
                      [&](const Change& c)
                      {
                          if (!c.favourites)
                              return false;
                          for (const int g : full)
                          {
                              if (std::binary_search(c.favourites->begin(), c.favourites->end(), g) &&
                                  !Member(g, c.service))
                              {
                                  plan_.problems.push_back(
                                      {c.line, "the favourite group it joins would list more than " +
                                                   std::to_string(limit) + " services"});
                                  return true;
                              }
                          }
                          return false;
                      });
    }

    // New services must fit the service table and the TV and radio lists.
    void CheckNewServices()
    {
        // Negative or zero when the table is already at its limit, in which case no new service is
        // accepted.
        const int room = std::min(doc_.limits.serviceCapacity, kServiceSlots) - ServiceCount(doc_);
        const int memberLimit = std::min(doc_.limits.serviceCapacity, kMemberSlots);
        // Running counts for the TV, radio and all-services lists. They start at the present sizes
        // and grow with each service accepted.
        std::array<int, 3> members{memberCounts_[kTvGroup], memberCounts_[kRadioGroup],
                                   memberCounts_[kAllServicesGroup]};
        int added = 0;
        std::erase_if(
            plan_.changes,
            [&](const Change& c)
            {
                if (!c.added)
                    return false;
                // The same test as in ReadNewRow; the two must stay alike, or a service would be
                // counted against a list it was not checked for.
                const bool tv =
                    c.added->type == static_cast<int>(kServiceTypeTv) ||
                    (c.added->type == static_cast<int>(kServiceTypeUnknown) && c.added->videoPid != 0);
                // A reference into `members`, so counting here changes the running total. The
                // lambda captures by reference, which keeps the totals right even if the algorithm
                // copies it.
                int& list = members[tv ? 0 : 1];
                if (added >= room || list >= memberLimit || members[2] >= memberLimit)
                {
                    plan_.problems.push_back({c.line, "adds a service, but the " +
                                                          std::string(added >= room ? "service table"
                                                                      : tv          ? "TV list"
                                                                                    : "radio list") +
                                                          " of the model is full"});
                    return true;
                }
                ++added;
                ++list;
                ++members[2];
                return false;
            });
    }

    // A new group that only skipped rows named is not created.
    void DropUnusedNewGroups()
    {
        const int base = GroupCount(doc_);
        // -1 marks a group no surviving change names and 0 one that is needed; the next loop
        // replaces the 0 by the group's final index.
        std::vector<int> renumber(plan_.newGroups.size(), -1);
        for (const Change& c : plan_.changes)
        {
            for (const int g : c.favourites.value_or(std::vector<int>{}))
            {
                if (g >= base)
                    renumber[static_cast<std::size_t>(g - base)] = 0;
            }
        }
        std::vector<std::string> kept;
        for (std::size_t n = 0; n < renumber.size(); ++n)
        {
            if (renumber[n] < 0)
                continue;
            // With 12 groups in use and new ones at 12, 13 and 14, of which 13 is unused, the last
            // becomes 13. Applying adds the groups one after another, so a gap would send services
            // to the wrong group.
            renumber[n] = base + static_cast<int>(kept.size());
            kept.push_back(plan_.newGroups[n]);
        }
        for (Change& c : plan_.changes)
        {
            if (!c.favourites)
                continue;
            // The renumbering keeps the order of the groups, so each list stays sorted and needs
            // no new sort.
            for (int& g : *c.favourites)
            {
                if (g >= base)
                    g = renumber[static_cast<std::size_t>(g - base)];
            }
        }
        plan_.newGroups = std::move(kept);
    }

    // The refusals of groups past the model's room say how many the file asks for.
    void TellAskedGroups()
    {
        // Uses the full list of names, including those whose groups were dropped since: three
        // accepted and two refused make "5 new groups".
        const std::string asked = std::to_string(newGroupTexts_.size() + deniedGroups_.size());
        for (CsvProblem& p : plan_.problems)
        {
            if (const auto at = p.reason.find(kAskedGroups); at != std::string::npos)
                p.reason.replace(at, kAskedGroups.size(), asked);
        }
    }

    // Walks the services in rising order, so `missing` is sorted, as the binary search in
    // RemoveFromListGroup needs. A service outside the list is not missing.
    void FindMissing()
    {
        for (std::size_t v = 0; v < slotsOf_.size(); ++v)
        {
            if (!slotsOf_[v].empty() && named_.count(static_cast<int>(v)) == 0)
                plan_.missing.push_back(static_cast<int>(v));
        }
    }

    // The rows give the order unless the positions were renumbered: a position that is not the
    // place the service held says that the numbers give the order.
    void DecideOrder()
    {
        // Without the column the order of the rows is the only order there is.
        if (!Has(colPosition))
            return;
        std::map<int, std::size_t> seen; // service -> its rows met so far
        for (const Change& c : plan_.changes)
        {
            // A new service held no place, so its position says nothing about renumbering.
            if (c.added)
                continue;
            const auto& places = slotsOf_[static_cast<std::size_t>(c.service)];
            const std::size_t occurrence = seen[c.service]++;
            // Positions count from 1. Two rows swapped with their old numbers still match their
            // old places, so the rows decide; a service from slot 4 renumbered from 5 to 1 makes
            // the numbers decide for the whole file. The n-th row of a repeated service is held
            // against its n-th place.
            if (occurrence < places.size() && c.position != static_cast<double>(places[occurrence] + 1))
                plan_.byPosition = true;
        }
    }

    const CVelmor2Doc& doc_;
    ServiceList list_;
    CsvImportPlan plan_;
    // For each Column, the index of its cell in a row, or -1.
    std::array<int, colColumnCount> columns_{};
    std::size_t headerWidth_ = 0;
    bool escaped_ = false; // a file with the list column writes ';' and '\' in group names escaped
    std::vector<std::string> keys_;
    // The inverse of keys_.
    std::map<std::string, int> byKey_;
    std::map<std::pair<std::string, std::uint16_t>, std::vector<int>> bySatelliteAndId_;
    std::vector<int> slots_;
    std::vector<std::vector<int>> slotsOf_;
    std::vector<std::vector<int>> groupsOf_;
    std::vector<std::string> favouritesOf_;
    int firstFavourite_ = kDataGroup;
    std::array<int, kGroupSlots> memberCounts_{};
    std::array<std::vector<bool>, kGroupSlots> members_{};
    std::vector<std::string> newGroupTexts_;
    std::set<std::string> deniedGroups_;
    std::vector<CsvProblem> rowProblems_;
    std::set<int> named_;
    std::vector<int> goodRows_;
    std::map<int, std::vector<std::size_t>> linesOf_;
    // Points into the records that Run holds, and is valid only while Run is working.
    std::map<int, const Record*> firstRecordOf_;
    std::map<std::pair<std::string, std::uint32_t>, std::size_t> newLines_;
};

// --- Applying ------------------------------------------------------------------------------------

using Changes = std::vector<CsvImportPlan::Change>;

// Asks whether a value is present, not what it is: a change of `locked` to false counts.
// Favourites and position are handled elsewhere.
[[nodiscard]] bool ChangesFields(const CsvImportPlan::Change& c)
{
    return c.name || c.type || c.scrambled || c.locked || c.ageLimit || c.serviceId || c.videoPid ||
           c.audioPid || c.pcrPid || c.pmtPid || c.teletextPid;
}

// An unset field leaves the service alone. The service index must be in range, which holds for a
// planned row of an existing service.
void ApplyFields(CVelmor2Doc& doc, const CsvImportPlan::Change& c)
{
    ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(c.service)];
    if (c.name)
        StoreName(svc.name, *c.name);
    if (c.type)
        SetBits(svc.flags, SvcFlags::serviceType, *c.type);
    if (c.scrambled) // a service that is not scrambled gets 1, as a new one does
        SetBits(svc.flags, SvcFlags::scramble, *c.scrambled ? kScrambled : 1u);
    if (c.locked)
        SetBits(svc.flags, SvcFlags::locked, *c.locked ? 1u : 0u);
    if (c.ageLimit)
        SetBits(svc.flags, SvcFlags::ageLimit, *c.ageLimit);
    // Pairs of source and destination, so that a further number field takes one entry and no
    // branch of its own.
    const std::pair<const std::optional<std::uint16_t>*, std::uint16_t*> numbers[] = {
        {&c.serviceId, &svc.serviceId}, {&c.videoPid, &svc.videoPid}, {&c.audioPid, &svc.audioPids[0]},
        {&c.pcrPid, &svc.pcrPid},       {&c.pmtPid, &svc.pmtPid},     {&c.teletextPid, &svc.teletextPid}};
    for (const auto& [value, field] : numbers)
    {
        if (*value)
            *field = **value;
    }
}

// The new services of the rows, where the Program Info dialog adds them (the end of the table,
// the TV or radio list); each change then names its service.
std::size_t AddServices(CVelmor2Doc& doc, Changes& changes, ServiceList list)
{
    std::size_t added = 0;
    for (auto& c : changes)
    {
        // A service that could not be added keeps the index -1.
        if (!c.added || !doc.AddService(*c.added))
            continue;
        // The new service is the last in the table, so its index is the count less one: 251
        // services in use make it 250.
        c.service = ServiceCount(doc) - 1;
        ++added;
        // A group that no favourites cell names (the data group) still takes the rows of its list.
        if (list.group > kAllServicesGroup && list.group < FirstFavouriteGroup(doc.db))
            doc.AddToGroup(list.group, c.service);
    }
    // The later steps use the service as an index, so a change still at -1 must not reach them.
    std::erase_if(changes, [](const CsvImportPlan::Change& c) { return c.added && c.service < 0; });
    return added;
}

// Favourite membership, group by group: the services that leave go (every place that lists them,
// the others closing up as removing a member closes them up), those that join are added at the
// end in row order.
void ApplyFavourites(CVelmor2Doc& doc, const Changes& changes)
{
    // Counted after the new services and groups were added, so both take part below.
    const int services = ServiceCount(doc);
    const int firstFavourite = FirstFavouriteGroup(doc.db);
    for (int g = firstFavourite; g < GroupCount(doc); ++g)
    {
        FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
        // Members past the end of the array do not exist, even if the stored count claims them.
        const int count = std::min<int>(group.count, kMemberSlots);
        std::vector<bool> member(static_cast<std::size_t>(services), false);
        for (int p = 0; p < count; ++p)
        {
            if (group.members[static_cast<std::size_t>(p)] < services)
                member[group.members[static_cast<std::size_t>(p)]] = true;
        }
        std::vector<bool> leaving(static_cast<std::size_t>(services), false);
        std::vector<int> joining;
        for (const auto& c : changes)
        {
            // A row without a favourites change keeps its memberships, and a repeat row only
            // repeats what the first one said.
            if (!c.first || !c.favourites)
                continue;
            const bool wanted = std::binary_search(c.favourites->begin(), c.favourites->end(), g);
            const auto v = static_cast<std::size_t>(c.service);
            if (wanted && !member[v])
            {
                // Marks the service as a member at once, so it cannot be put on the joining list
                // twice.
                member[v] = true;
                joining.push_back(c.service);
            }
            else if (!wanted && member[v])
            {
                leaving[v] = true;
            }
        }
        // Closes the gaps in place: `write` cannot run ahead of `p`, so no member is overwritten
        // before it is read. Entries that name no service in use are kept as they are.
        int write = 0;
        for (int p = 0; p < count; ++p)
        {
            const int v = group.members[static_cast<std::size_t>(p)];
            if (v < services && leaving[static_cast<std::size_t>(v)])
                continue;
            group.members[static_cast<std::size_t>(write++)] = static_cast<std::uint16_t>(v);
        }
        // There is no bounds check here because CheckGroups has already refused joins that would
        // not fit.
        for (const int v : joining)
            group.members[static_cast<std::size_t>(write++)] = static_cast<std::uint16_t>(v);
        // One service leaving and one joining leave the count as it was, and it is then not
        // written.
        if (write != count)
            group.count = static_cast<std::uint16_t>(write);
    }
}

// How many of the entries of `before` must move to give `after` (the same entries, each once):
// those outside a longest subsequence the two orders share, as diff counts moves, so that one
// service dragged elsewhere is one move and not a move of every service it passed.
std::size_t MovesBetween(const std::vector<int>& before, const std::vector<int>& after)
{
    // Precondition: both lists hold the same services equally often, as the lookup by place would
    // otherwise run past the end. Reorder makes them that way.
    std::map<int, std::vector<std::size_t>> at; // entry -> its places in `before`, in order
    for (std::size_t i = 0; i < before.size(); ++i)
        at[before[i]].push_back(i);
    // The n-th time an entry occurs in `after` it is paired with its n-th place in `before`.
    std::map<int, std::size_t> used;
    std::vector<std::size_t> tails; // the least last place of a shared run of each length
    for (const int v : after)
    {
        const std::size_t place = at[v][used[v]++];
        // Finds the longest rising run of places. For 1,2,3,4 becoming 2,3,4,1 the places are
        // 1,2,3,0; the tails grow to 1,2,3 and the 0 only replaces the first. Three stay, so one
        // service has moved.
        const auto it = std::lower_bound(tails.begin(), tails.end(), place);
        if (it == tails.end())
            tails.push_back(place);
        else
            *it = place;
    }
    return after.size() - tails.size();
}

// The rows' services take the places in the list that the same services held (a new service the
// place it was added at), in the new order; every other place keeps its service. Returns how many
// services of the database moved (new ones not counted).
std::size_t Reorder(CVelmor2Doc& doc, const CsvImportPlan& plan, const Changes& changes)
{
    const int services = ServiceCount(doc);
    // Read after the favourites were applied, so services that have just joined the group have
    // places and those that left have none.
    const auto slotsOf = SlotsOf(ListSlots(doc, plan.list), services);
    std::vector<std::size_t> places;
    std::vector<const CsvImportPlan::Change*> placed;
    std::vector<std::size_t> seen(static_cast<std::size_t>(services), 0);
    for (const auto& c : changes)
    {
        const auto& at = slotsOf[static_cast<std::size_t>(c.service)];
        std::size_t& occurrence = seen[static_cast<std::size_t>(c.service)];
        // A row whose service has no place left in the list takes no part in the ordering.
        if (occurrence < at.size())
        {
            places.push_back(static_cast<std::size_t>(at[occurrence++]));
            placed.push_back(&c);
        }
    }
    // Sorted places are dealt out to the rows in turn. With places 0, 3 and 5 and rows C, A, B,
    // slot 0 gets C, slot 3 gets A, slot 5 gets B, and the slots between them keep their services.
    std::sort(places.begin(), places.end());
    // Equal positions keep the order of their rows, and new rows without a position, held as
    // infinity, come last.
    if (plan.byPosition)
        std::stable_sort(placed.begin(), placed.end(),
                         [](const auto* a, const auto* b) { return a->position < b->position; });
    // Both lists leave out the new services, so that they hold the same entries and adding a
    // service is not counted as a move.
    std::vector<int> before;
    std::vector<int> after;
    std::set<int> added;
    for (std::size_t k = 0; k < placed.size(); ++k)
    {
        if (placed[k]->added)
            added.insert(placed[k]->service);
        else
            after.push_back(placed[k]->service);
    }
    for (const std::size_t p : places)
    {
        const int v = plan.list.group >= 0
                          ? doc.db.groups[static_cast<std::size_t>(plan.list.group)].members[p]
                          : static_cast<int>(p);
        if (added.count(v) == 0)
            before.push_back(v);
    }
    // Has to be worked out before the places are written below; the list already in memory is the
    // old order.
    const std::size_t moved = MovesBetween(before, after);
    if (plan.list.group >= 0)
    {
        FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(plan.list.group)];
        for (std::size_t k = 0; k < places.size(); ++k)
            group.members[places[k]] = static_cast<std::uint16_t>(placed[k]->service);
        return moved;
    }
    // The service table itself: services move, and every reference to them follows.
    std::vector<int> target(static_cast<std::size_t>(services));
    // target[v] is the index service v gets. It starts as no change at all and stays a
    // permutation, because the rows' services are dealt exactly the places they held.
    std::iota(target.begin(), target.end(), 0);
    for (std::size_t k = 0; k < places.size(); ++k)
        target[static_cast<std::size_t>(placed[k]->service)] = static_cast<int>(places[k]);
    // A permutation in rising order changes nothing, so the table and the references can stay as
    // they are.
    if (std::is_sorted(target.begin(), target.end()))
        return 0;
    // Services are read from a copy because a direct move would overwrite some before they are
    // read. The copy is on the heap to keep a whole service table off the stack.
    const auto old = std::make_unique<std::array<ServiceEntry, kServiceSlots>>(doc.db.services);
    for (int v = 0; v < services; ++v)
        doc.db.services[static_cast<std::size_t>(target[static_cast<std::size_t>(v)])] =
            (*old)[static_cast<std::size_t>(v)];
    // Includes the built-in lists, which hold service indices just as the favourite groups do.
    for (int g = 0; g < GroupCount(doc); ++g)
    {
        FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
        for (int p = 0; p < std::min<int>(group.count, kMemberSlots); ++p)
        {
            auto& m = group.members[static_cast<std::size_t>(p)];
            // A member that names no service in use has no target and keeps its number.
            if (m < services)
                m = static_cast<std::uint16_t>(target[m]);
        }
    }
    // Follows the move so that the receiver's current service stays the same service and not
    // merely the same index.
    auto& current = doc.db.settings.currentService;
    if (current < services)
        current = static_cast<std::uint16_t>(target[current]);
    return moved;
}

// Every place of the services in the list's group, the others closing up.
void RemoveFromListGroup(CVelmor2Doc& doc, int g, const std::vector<int>& services)
{
    // `services` must be sorted for the binary search. The gaps are closed in place, as in
    // ApplyFavourites.
    FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(g)];
    const int count = std::min<int>(group.count, kMemberSlots);
    int write = 0;
    for (int p = 0; p < count; ++p)
    {
        const int v = group.members[static_cast<std::size_t>(p)];
        if (!std::binary_search(services.begin(), services.end(), v))
            group.members[static_cast<std::size_t>(write++)] = static_cast<std::uint16_t>(v);
    }
    group.count = static_cast<std::uint16_t>(write);
}

// Gives "1 row" but "0 rows" and "2 rows".
std::string Counted(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

// Takes lower case only; callers that want other spellings accepted lower the text first, as
// ChooseList does. Whether the group exists in a database is left to CheckServiceList.
std::optional<ServiceList> ServiceList::Parse(std::string_view text)
{
    if (text == "all")
        return ServiceList{-1};
    if (text == "tv")
        return ServiceList{kTvGroup};
    if (text == "radio")
        return ServiceList{kRadioGroup};
    if (!text.starts_with("group:"))
        return std::nullopt;
    // 6 is the length of "group:", and the upper bound is the last slot of the group table.
    const auto n = ReadInteger(text.substr(6), 0, kGroupSlots - 1);
    // ReadInteger allows spaces around a number, so the lengths are compared to refuse "group: 3":
    // the rest has 2 characters, its trimmed form 1.
    if (!n || Trim(text.substr(6)).size() != text.size() - 6)
        return std::nullopt;
    return ServiceList{static_cast<int>(*n)};
}

// Parse reads this form back to the same list. The TV and radio lists have one name here even if
// they were given as "group:N".
std::string ServiceList::Name() const
{
    switch (group)
    {
    case -1:
        return "all";
    case kTvGroup:
        return "tv";
    case kRadioGroup:
        return "radio";
    default:
        return "group:" + std::to_string(group);
    }
}

// An empty result means the list can be used. The functions that read a list take its group as an
// index without checking, so this must be asked first.
std::string CheckServiceList(const CVelmor2Doc& doc, ServiceList list)
{
    if (doc.hasDatabase == 0)
        return "no database is loaded";
    if (list.group >= GroupCount(doc))
        return "the database has " + std::to_string(GroupCount(doc)) + " groups, so no group " +
               std::to_string(list.group);
    return {};
}

// The list must have passed CheckServiceList. A list without services gives only the header row,
// and since no row then names the list, an import of that file has to be told which list is meant.
std::string ExportServicesCsv(const CVelmor2Doc& doc, ServiceList list)
{
    const std::vector<int> slots = ListSlots(doc, list);
    const std::vector<std::string> keys = ServiceKeys(doc);
    const auto favourites = FavouritesOf(doc);
    std::string out(kBom);
    // A rough size for each row and the header, so that the text seldom has to be moved while it
    // grows.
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
        // A dead slot has no row but keeps its number, so the positions may have gaps: slots 0, 2
        // and 3 give 1, 3 and 4. DecideOrder works with the same slots and does not take the gap
        // for a renumbering.
        if (v < 0)
            continue;
        auto cells = RowCells(doc, v, favourites[static_cast<std::size_t>(v)]);
        cells[colPosition] = std::to_string(slot + 1);
        cells[colKey] = keys[static_cast<std::size_t>(v)];
        // Repeated on each row, so the file still names its list after rows were deleted or
        // sorted.
        cells[colList] = list.Name();
        for (int c = 0; c < colColumnCount; ++c)
        {
            if (c > 0)
                out += ',';
            AppendCell(out, cells[static_cast<std::size_t>(c)], c);
        }
        out += "\r\n";
    }
    return out;
}

CsvImportPlan PlanServicesCsv(const CVelmor2Doc& doc, std::string_view csv, const CsvImportOptions& options)
{
    return Planner(doc).Run(csv, options);
}

CsvImportPlan PlanServicesCsv(const CVelmor2Doc& doc, std::string_view csv, ServiceList list)
{
    // Having named the list outright, this caller accepts a file that was exported from another
    // one.
    return Planner(doc).Run(csv, {.list = list, .otherList = true});
}

// In the whole table and in the TV and radio lists, a service the file leaves out is deleted from
// the database. In any other group it only loses its places there.
bool MissingAreDeleted(ServiceList list)
{
    return list.group < 0 || list.group == kTvGroup || list.group == kRadioGroup;
}

// The index must be that of a service in use. The result has the form of a quoted name followed by
// "(satellite 11938 H, SID 101)".
std::string ServiceLabel(const CVelmor2Doc& doc, int service)
{
    const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(service)];
    const Transponder tp = TransponderOf(doc, svc);
    std::string where =
        tp.known ? tp.satellite + " " + std::to_string(tp.frequency) + (tp.horizontal ? " H" : " V")
                 : std::string("no transponder");
    return Echo(Text(svc.name)) + " (" + where + ", SID " + std::to_string(svc.serviceId) + ")";
}

// Reads the old values from the document, so it must run before the plan is applied; afterwards
// old and new would look alike.
std::vector<std::string> DescribeServicesCsv(const CVelmor2Doc& doc, const CsvImportPlan& plan)
{
    std::vector<std::string> lines;
    const auto groupsOf = GroupsOf(doc);
    const auto favouritesText = [&](const std::vector<int>& groups)
    {
        std::vector<std::string> names;
        // An index from the group count up is a group of the plan: with 12 groups in use, 13 is
        // the second entry of newGroups.
        for (const int g : groups)
            names.push_back(g < GroupCount(doc)
                                ? Text(doc.db.groups[static_cast<std::size_t>(g)].name)
                                : NameToUtf8(plan.newGroups[static_cast<std::size_t>(g - GroupCount(doc))]));
        return Echo(JoinFavourites(names));
    };
    for (const auto& c : plan.changes)
    {
        const std::string at = "line " + std::to_string(c.line) + ": ";
        if (c.added)
        {
            // The index can be used unchecked because FindTransponder picked it from the
            // transponders in use.
            const TransponderEntry& tp = doc.db.transponders[static_cast<std::size_t>(c.added->transponder)];
            const auto s = static_cast<int>(GetBits(tp.flags, TpFlags::satelliteIndex));
            lines.push_back(at + "added " + Echo(NameToUtf8(c.added->name)) + " on " +
                            (s < doc.db.SatellitesInUse()
                                 ? Text(doc.db.satellites[static_cast<std::size_t>(s)].name)
                                 : "") +
                            " " + std::to_string(tp.frequency) +
                            (GetBits(tp.flags, TpFlags::polarisation) != 0 ? " H" : " V") + ", SID " +
                            std::to_string(c.added->serviceId));
            continue;
        }
        // A repeat row changes only a place, and its fields were told with the first row.
        if (!c.first)
            continue;
        const ServiceEntry& svc = doc.db.services[static_cast<std::size_t>(c.service)];
        if (c.name)
            lines.push_back(at + "name " + Echo(Text(svc.name)) + " -> " + Echo(NameToUtf8(*c.name)));
        if (c.type)
            lines.push_back(at + "type " + TypeText(GetBits(svc.flags, SvcFlags::serviceType)) + " -> " +
                            TypeText(*c.type));
        const std::tuple<const char*, bool, const std::optional<bool>&> flags[] = {
            {"scrambled", Scrambled(svc), c.scrambled},
            {"locked", GetBits(svc.flags, SvcFlags::locked) != 0, c.locked}};
        for (const auto& [what, before, after] : flags)
        {
            if (after)
                lines.push_back(at + what + " " + (before ? "1" : "0") + " -> " + (*after ? "1" : "0"));
        }
        if (c.ageLimit)
            lines.push_back(at + "age_limit " + std::to_string(GetBits(svc.flags, SvcFlags::ageLimit)) +
                            " -> " + std::to_string(*c.ageLimit));
        const std::tuple<int, std::uint16_t, const std::optional<std::uint16_t>&> numbers[] = {
            {colServiceId, svc.serviceId, c.serviceId},  {colVideoPid, svc.videoPid, c.videoPid},
            {colAudioPid, svc.audioPids[0], c.audioPid}, {colPcrPid, svc.pcrPid, c.pcrPid},
            {colPmtPid, svc.pmtPid, c.pmtPid},           {colTeletextPid, svc.teletextPid, c.teletextPid}};
        for (const auto& [column, before, after] : numbers)
        {
            if (after)
                lines.push_back(at + kCsvColumns[column] + " " + std::to_string(before) + " -> " +
                                std::to_string(*after));
        }
        if (c.favourites)
            lines.push_back(at + "favourites " +
                            favouritesText(groupsOf[static_cast<std::size_t>(c.service)]) + " -> " +
                            favouritesText(*c.favourites));
    }
    for (const std::string& name : plan.newGroups)
        lines.push_back("favourite group " + Echo(NameToUtf8(name)) + " created");
    return lines;
}

CsvApplied ApplyServicesCsv(CVelmor2Doc& doc, const CsvImportPlan& plan, bool deleteMissing)
{
    CsvApplied applied;
    // Nothing in the document has been touched yet, and the counts returned are zero.
    if (plan.fileUnusable)
        return applied;
    // One step; the fields are written straight into the services, so the whole database is
    // compared.
    EditRecord record(doc, TranslateLater("EditStep", "Import Services"));
    record.TouchAll();
    // Comes first because the favourites in the changes already use the indices these groups will
    // get.
    for (const std::string& name : plan.newGroups)
        applied.groupsCreated += doc.AddGroup(name) ? 1 : 0;
    // A copy, because AddServices fills in the indices of the new services and removes changes
    // that failed, while the plan itself stays as it was.
    Changes changes = plan.changes;
    applied.added = AddServices(doc, changes, plan.list);
    for (const auto& c : changes)
    {
        // New services were created with their values, and repeat rows would only store the same
        // ones again.
        if (!c.first || c.added)
            continue;
        ApplyFields(doc, c);
        // Counts a service once, however many of its fields changed.
        applied.changed += ChangesFields(c) || c.favourites ? 1 : 0;
    }
    // Before the ordering, since a service must be in the group to have a place there.
    ApplyFavourites(doc, changes);
    applied.moved = Reorder(doc, plan, changes);
    // The order moves only the rows' services among their own places, and new services come
    // behind the others, so the missing ones are where they were.
    if (deleteMissing && !plan.missing.empty())
    {
        // Done last because the changes refer to services by index, and deleting services would
        // make those indices stale.
        if (MissingAreDeleted(plan.list))
        {
            doc.DeleteServices(plan.missing);
            applied.deleted = plan.missing.size();
        }
        else
        {
            RemoveFromListGroup(doc, plan.list.group, plan.missing);
            // Counts services, not places: one that the group listed twice counts once.
            applied.removed = plan.missing.size();
        }
    }
    doc.SetModifiedFlag(true);
    return applied;
}

std::string CsvImportSummary(const CsvImportPlan& plan, const CsvApplied& applied, bool deleteMissing)
{
    // What became of the missing services, in the same three cases that ApplyServicesCsv tells
    // apart.
    const std::string fate = !deleteMissing                 ? "kept"
                             : MissingAreDeleted(plan.list) ? "deleted"
                                                            : "taken out of the list's group";
    return Counted(plan.rows, "row", "rows") + " read, " + std::to_string(plan.changes.size()) +
           " applied, " + std::to_string(plan.rows - std::min(plan.rows, plan.changes.size())) +
           " skipped; " + Counted(plan.missing.size(), "service of the list", "services of the list") +
           " not in the CSV, " + fate + "; " + Counted(applied.changed, "service", "services") +
           " changed, " + std::to_string(applied.moved) + " moved, " + std::to_string(applied.added) +
           " added, " + Counted(applied.groupsCreated, "favourite group", "favourite groups") + " created";
}

} // namespace velmor2
