#pragma once
// The services of one list as a spreadsheet (RFC 4180 CSV, UTF-8) and the spreadsheet's changes
// back into the database. A row per service in list order:
//   position, name, satellite, frequency, polarisation, symbol_rate, service_id, video_pid,
//   audio_pid, pcr_pid, pmt_pid, teletext_pid, type, scrambled, locked, age_limit, favourites, key
// `key` names the service in the database it came from; `favourites` lists the favourite groups
// that hold it, joined by ';'. An import changes the name, type, scrambled, locked, age limit,
// PIDs, service ID and favourite membership of the services its rows name, and the order of the
// list; the transponder's columns are there to read and to find a service by.
#include "database/CVelmor2Doc.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2
{

// Which services a CSV holds, in which order.
struct ServiceList
{
    int group = -1; // -1: every service in table order; else the group's members in their order

    // "all", "tv" (group 0), "radio" (group 1) or "group:N"; nullopt for anything else.
    [[nodiscard]] static std::optional<ServiceList> Parse(std::string_view text);
    [[nodiscard]] std::string Name() const;
    bool operator==(const ServiceList&) const = default;
};

inline constexpr const char* kCsvColumns[] = {
    "position",   "name",      "satellite", "frequency", "polarisation", "symbol_rate",
    "service_id", "video_pid", "audio_pid", "pcr_pid",   "pmt_pid",      "teletext_pid",
    "type",       "scrambled", "locked",    "age_limit", "favourites",   "key"};

// Empty when `list` names a list of the loaded database, else why not.
[[nodiscard]] std::string CheckServiceList(const CVelmor2Doc& doc, ServiceList list);

// The list as CSV text: a UTF-8 byte-order mark (so that a spreadsheet reads "°" as it is), the
// header row, one row per service, CRLF line ends.
[[nodiscard]] std::string ExportServicesCsv(const CVelmor2Doc& doc, ServiceList list);

struct CsvProblem
{
    std::size_t line = 0; // where the row starts in the file, 1 for the header
    std::string reason;
};

// The checked changes of a CSV, ready to apply in one step.
struct CsvImportPlan
{
    ServiceList list;
    // Rows that cannot be applied, each with its line and why; a file problem (the header, the
    // quoting) leaves nothing to apply.
    std::vector<CsvProblem> problems;
    bool fileUnusable = false;
    // Services of the list that no row names; deleted only when asked.
    std::vector<int> missing;
    std::size_t rows = 0; // rows read, the header not counted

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
    };
    std::vector<Change> changes;        // the good rows, in file order
    std::vector<std::string> newGroups; // stored names, created in this order
    bool byPosition = false;            // positions were renumbered: they give the order, not the rows
};

// Reads `csv` against the loaded database and the list it was exported from. `doc` is not
// touched.
[[nodiscard]] CsvImportPlan PlanServicesCsv(const CVelmor2Doc& doc, std::string_view csv, ServiceList list);

// Applies the good rows of `plan` (made for this database) as one step and marks the document
// modified; with `deleteMissing` the services of the list that no row names are deleted.
void ApplyServicesCsv(CVelmor2Doc& doc, const CsvImportPlan& plan, bool deleteMissing);

} // namespace velmor2
