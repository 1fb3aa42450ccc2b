#pragma once
// The services of one list as a spreadsheet (RFC 4180 CSV, UTF-8) and the spreadsheet's changes
// back into the database. A row per service in list order:
//   position, name, satellite, frequency, polarisation, symbol_rate, service_id, video_pid,
//   audio_pid, pcr_pid, pmt_pid, teletext_pid, type, scrambled, locked, age_limit, favourites, key,
//   list
// `key` names the service in the database it came from; `favourites` lists the favourite groups
// that hold it (CsvText.h); `list` names the list the file holds, so that an import takes that
// list unless told otherwise (files written before it was there are read as before). An import
// changes the name, type, scrambled, locked, age limit, PIDs, service ID and favourite membership
// of the services its rows name, and the order of the list; a row without a key that names no
// service but a transponder (satellite, frequency, polarisation) adds a service there. The
// transponder's columns are otherwise there to read and to find a service by.
//
// The layers below this face: CsvText and CsvRecords (the text, its records and cells),
// ServiceList and ServiceRow (which services a file holds, and what a row shows of one: shared by
// the export and the import), ServiceCsvExport, and the import: CsvImportPlanner with the pieces it
// reads a row with (CsvColumns, CsvImportRow, CsvImportMatch, CsvImportFavourites,
// CsvImportChecks), CsvImportApply and CsvImportSummary.
#include "database/formats/CsvText.h"
#include "database/formats/ServiceList.h"
#include "database/model/CVelmor2Doc.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

inline constexpr const char* kCsvColumns[] = {
    "position",  "name",      "satellite",  "frequency", "polarisation", "symbol_rate", "service_id",
    "video_pid", "audio_pid", "pcr_pid",    "pmt_pid",   "teletext_pid", "type",        "scrambled",
    "locked",    "age_limit", "favourites", "key",       "list"};

// The list as CSV text: a UTF-8 byte-order mark (so that a spreadsheet reads "°" as it is), the
// header row, one row per service, CRLF line ends.
[[nodiscard]] std::string ExportServicesCsv(const CVelmor2Doc& doc, ServiceList list);

// A service as messages name it: "Jazz FM" (Astra 19.2°E 11836 H, SID 41).
[[nodiscard]] std::string ServiceLabel(const CVelmor2Doc& doc, int service);

// How a file is imported.
struct CsvImportOptions
{
    // The list the rows change; nullopt for the list the file's `list` column names (every
    // service for a file without the column).
    std::optional<ServiceList> list;
    // Take `list` even where the file names another list.
    bool otherList = false;
};

// The checked changes of a CSV, ready to apply in one step.
struct CsvImportPlan
{
    ServiceList list;                    // the list the rows change
    std::optional<ServiceList> fileList; // the list the file's `list` column names
    // The file names another list than the one asked for; nothing is applied (a file fault).
    bool listMismatch = false;
    // Rows that cannot be applied, each with its line and why; a file problem (the header, the
    // quoting) leaves nothing to apply.
    std::vector<CsvProblem> problems;
    bool fileUnusable = false;
    // Services of the list that no row names; deleted only when asked.
    std::vector<int> missing;
    std::size_t rows = 0; // rows read, the header not counted
    // Rows that apply, but whose new names look like what a spreadsheet makes of the old ones.
    std::vector<CsvProblem> warnings;

    // --- What applying does ----------------------------------------------------------------
    struct Change
    {
        int service = 0;
        std::size_t line = 0;
        double position = 0;
        std::optional<std::string> name; // stored name bytes
        std::optional<std::uint32_t> type;
        std::optional<bool> scrambled;
        std::optional<bool> locked;
        std::optional<std::uint32_t> ageLimit;
        std::optional<std::uint16_t> serviceId, videoPid, audioPid, pcrPid, pmtPid, teletextPid;
        std::optional<std::vector<int>> favourites; // group indices, new groups behind the others
        bool first = true;                          // the service's first row: it carries the changes
        // A row that adds a service (`service` is then -1): its values, the transponder included.
        std::optional<NewService> added;
    };
    std::vector<Change> changes;        // the good rows, in file order
    std::vector<std::string> newGroups; // stored names, created in this order
    bool byPosition = false;            // positions were renumbered: they give the order, not the rows
};

// Reads the bytes of a CSV file against the loaded database. `doc` is not touched.
[[nodiscard]] CsvImportPlan PlanServicesCsv(const CVelmor2Doc& doc, std::string_view csv,
                                            const CsvImportOptions& options);
// The same into `list`, whatever list the file names.
[[nodiscard]] CsvImportPlan PlanServicesCsv(const CVelmor2Doc& doc, std::string_view csv, ServiceList list);

// What applying `plan` to `doc` (the database it was made for) changes, one line per change of a
// row ("line 7: name \"0123\" -> \"123\"", "line 9: added \"New\" on Astra 19.2°E 11494 H"),
// then the favourite groups it creates. Moves are counted by ApplyServicesCsv.
[[nodiscard]] std::vector<std::string> DescribeServicesCsv(const CVelmor2Doc& doc, const CsvImportPlan& plan);

// What an import did, counted.
struct CsvApplied
{
    std::size_t changed = 0; // services whose fields or favourite groups changed
    std::size_t moved = 0;   // services that took another place in the list
    std::size_t added = 0;
    std::size_t groupsCreated = 0;
    std::size_t deleted = 0; // services of the file's list that it leaves out, deleted
    std::size_t removed = 0; // ... or taken out of the list's group
};

// Applies the good rows of `plan` (made for this database) as one step and marks the document
// modified; with `deleteMissing` the services of the list that no row names are deleted (or,
// where MissingAreDeleted says not, taken out of the list's group).
CsvApplied ApplyServicesCsv(CVelmor2Doc& doc, const CsvImportPlan& plan, bool deleteMissing);

// "13 rows read, 12 applied, 1 skipped; 1 service of the list not in the CSV, kept; 2 services
// changed, 3 moved, 1 added, 0 favourite groups created"
[[nodiscard]] std::string CsvImportSummary(const CsvImportPlan& plan, const CsvApplied& applied,
                                           bool deleteMissing);

} // namespace velmor2
