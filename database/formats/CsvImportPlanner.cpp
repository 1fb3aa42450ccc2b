// Reading a file to import into a plan: the file's text and header, the list it changes, then row
// by row the service each names and what it changes, then the checks of the rows as a whole.
#include "database/formats/CsvImportChecks.h"
#include "database/formats/CsvImportFavourites.h"
#include "database/formats/CsvImportMatch.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace velmor2
{
namespace
{

// Builds one plan from one file and is used once, since Run moves plan_ out. Failures have two
// levels: a fault of the file sets fileUnusable and ends the run, while a problem of a row drops
// only that row's change and reading goes on, so that one pass reports the problems of all rows.
class Planner
{
  public:
    explicit Planner(const CVelmor2Doc& doc) : doc_(doc) {}

    // The steps depend on each other: ChooseList settles list_ and escaped_, which Prepare needs
    // for its tables, and ReadRows needs those tables. `parsed` has to live until the rows are
    // read, because firstRecordOf_ points into its records.
    CsvImportPlan Run(std::string_view csv, const CsvImportOptions& options)
    {
        // Set before the text is decoded, so that a plan refused early still carries the list that
        // was asked for.
        if (options.list)
            plan_.list = *options.list;
        DecodedCsv decoded = DecodeCsvText(csv);
        if (decoded.fault)
            return FileFault(decoded.fault->line, decoded.fault->reason);
        ParsedCsv parsed = ParseCsv(decoded.text, CsvDelimiter(decoded.text));
        if (parsed.fault)
            return FileFault(parsed.fault->line, parsed.fault->reason);
        if (parsed.records.empty())
            return FileFault(1, "the file holds no header row");
        if (!columns_.Read(parsed.records.front(), plan_.problems))
        {
            plan_.fileUnusable = true;
            return std::move(plan_);
        }
        columns_.Unguard(parsed.records);
        if (!ChooseList(parsed.records, options))
            return std::move(plan_);
        Prepare();
        ReadRows(parsed.records);
        CheckRows();
        return std::move(plan_);
    }

  private:
    using Change = CsvImportPlan::Change;

    CsvImportPlan FileFault(std::size_t line, std::string reason)
    {
        Fault(line, std::move(reason));
        return std::move(plan_);
    }

    // Returns false in every case, so that a step that yields a bool can record the fault and stop
    // in one statement.
    bool Fault(std::size_t line, std::string reason)
    {
        plan_.problems.push_back({line, std::move(reason)});
        plan_.fileUnusable = true;
        return false;
    }

    // The list the rows change: the one asked for, else the one the file names, else (a file
    // written before the `list` column) every service.
    bool ChooseList(const std::vector<CsvRecord>& records, const CsvImportOptions& options)
    {
        std::size_t namedAt = 0;
        if (columns_.Has(colList))
        {
            // The column's presence decides this, even when its cells are all empty. Prepare hands
            // it to the favourites reader, which splits the cells by it.
            escaped_ = true;
            if (!ReadFileList(records, namedAt))
                return false;
            // Without this, a file that has the column but leaves it empty would fall through to
            // the -1 below and change every service.
            if (!plan_.fileList && !options.list)
                return Fault(1, "no row names the list the file holds (its list column is empty): name the "
                                "list to import it into");
        }
        // The -1 is reached only for a file without a list column when no list was asked for.
        list_ = options.list ? *options.list : plan_.fileList.value_or(ServiceList{-1});
        plan_.list = list_;
        // With otherList set, a file that holds the radio list can be imported into the TV list:
        // list_ is then the TV list, and fileList still says radio. Without it the import stops,
        // and listMismatch sets this fault apart from the others.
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

    // The list the `list` column names, and the line that names it first; a cell that names no
    // list, or another than the rows before, is a fault of the file.
    bool ReadFileList(const std::vector<CsvRecord>& records, std::size_t& namedAt)
    {
        // Record 0 is the header, so the rows start at 1.
        for (std::size_t r = 1; r < records.size(); ++r)
        {
            const std::string_view cell = TrimCell(columns_.Cell(records[r], colList));
            if (cell.empty())
                continue;
            const auto named = ServiceList::Parse(LowerAscii(cell));
            if (!named)
                return Fault(records[r].line, "list " + Echo(cell) + " is not all, tv, radio or group:N");
            if (!plan_.fileList)
            {
                plan_.fileList = *named;
                namedAt = records[r].line;
            }
            else if (*named != *plan_.fileList)
                return Fault(records[r].line, "list \"" + named->Name() + "\" is not line " +
                                                  std::to_string(namedAt) + "'s \"" + plan_.fileList->Name() +
                                                  "\": a file holds one list");
        }
        return true;
    }

    // Builds the lookups from the database as it is before the import. slotsOf_ depends on the
    // chosen list, so this cannot run before ChooseList.
    void Prepare()
    {
        match_ = std::make_unique<CsvImportMatch>(doc_);
        favourites_ = std::make_unique<CsvImportFavourites>(doc_, escaped_);
        members_ = std::make_unique<GroupMembers>(doc_);
        slotsOf_ = SlotsOf(ListSlots(doc_, list_), doc_.db.ServicesInUse());
        goodRows_.assign(static_cast<std::size_t>(doc_.db.ServicesInUse()), 0);
    }

    void ReadRows(const std::vector<CsvRecord>& records)
    {
        for (std::size_t r = 1; r < records.size(); ++r)
        {
            const CsvRecord& record = records[r];
            if (std::all_of(record.cells.begin(), record.cells.end(),
                            [](const std::string& c) { return c.empty(); }))
                continue; // a row a spreadsheet left empty
            // Counts rows that are refused later too, but not the empty ones.
            ++plan_.rows;
            ReadRow(record);
        }
    }

    void ReadRow(const CsvRecord& record)
    {
        CsvImportRow row(columns_, record, plan_.warnings);
        // With a wrong number of fields the cells may sit under the wrong columns, so none is
        // read. The row is committed without a service, and a service it was meant for can still
        // end up in plan_.missing.
        if (!columns_.WidthFits(record))
        {
            row.Problem("holds " + std::to_string(record.cells.size()) + " fields, the header " +
                        std::to_string(columns_.Width()));
            return Commit(row, -1, std::nullopt);
        }
        const CsvImportMatch::Found found = match_->Find(row);
        // The service is passed on even when ReadChange refuses the row, so that Commit counts it
        // as named and it is not reported as missing.
        if (found.service >= 0)
            return Commit(row, found.service, ReadChange(row, found.service));
        if (found.transponder >= 0)
            return Commit(row, -1, ReadNewService(row, found.transponder));
        row.Problem(found.problem);
        Commit(row, -1, std::nullopt);
    }

    // What a row changes of the service it names.
    std::optional<Change> ReadChange(CsvImportRow& row, int service)
    {
        const ServiceEntry& svc = doc_.db.services[static_cast<std::size_t>(service)];
        // The service's present cells, with the favourites as the export writes them, for the
        // row's cells to be compared with.
        const CsvCells cells = RowCells(doc_, service, favourites_->CellOf(service));
        Change change;
        change.service = service;
        change.line = row.Line();
        row.CheckTransponder(cells);
        change.position = row.Position(false);
        change.name = row.Name(cells[colName]);
        change.serviceId = row.Number<std::uint16_t>(colServiceId, svc.serviceId, 0xFFFF);
        change.videoPid = row.Number<std::uint16_t>(colVideoPid, svc.videoPid, 0xFFFF);
        change.audioPid = row.Number<std::uint16_t>(colAudioPid, svc.audioPids[0], 0xFFFF);
        change.pcrPid = row.Number<std::uint16_t>(colPcrPid, svc.pcrPid, 0xFFFF);
        change.pmtPid = row.Number<std::uint16_t>(colPmtPid, svc.pmtPid, 0xFFFF);
        change.teletextPid = row.Number<std::uint16_t>(colTeletextPid, svc.teletextPid, 0xFFFF);
        change.ageLimit =
            row.Number<std::uint32_t>(colAgeLimit, GetBits(svc.flags, SvcFlags::ageLimit), kAgeLimitMax);
        change.type = row.Type(cells[colType]);
        const auto [scrambled, locked] =
            row.Flags({Scrambled(svc), GetBits(svc.flags, SvcFlags::locked) != 0}, false);
        change.scrambled = scrambled;
        change.locked = locked;
        // Has to come before InList, which accepts a service that joins the list's group through
        // this same row.
        change.favourites = favourites_->Read(row, service);
        if (!InList(service, change.favourites))
            row.Problem("the service is not in the list " + list_.Name() + " that the import changes");
        // One problem drops the whole change, but only here at the end, so that the row reports
        // all its problems at once.
        return row.Bad() ? std::nullopt : std::optional<Change>(std::move(change));
    }

    // A negative group is the list of every service. The binary search relies on the favourites
    // being sorted, as CsvImportFavourites returns them.
    [[nodiscard]] bool InList(int service, const std::optional<std::vector<int>>& favourites) const
    {
        // The list's own group may be one the row joins.
        return list_.group < 0 || members_->Has(list_.group, service) ||
               (favourites && std::binary_search(favourites->begin(), favourites->end(), list_.group));
    }

    // A row without a key that names no service but a transponder: a new service there, with
    // the values the Program Info dialog would give it where the row leaves a column out.
    std::optional<Change> ReadNewService(CsvImportRow& row, int transponder)
    {
        Change change;
        change.service = -1;
        change.line = row.Line();
        const TransponderEntry& tp = doc_.db.transponders[static_cast<std::size_t>(transponder)];
        // The transponder was found by satellite, frequency and polarisation alone, so a filled
        // symbol rate is checked here. The texts are compared: with a transponder at 27500,
        // "27500" passes and "22000" is a problem.
        if (row.Filled(colSymbolRate) && TrimCell(row.Cell(colSymbolRate)) != std::to_string(tp.symbolRate))
            row.Problem("symbol_rate " + Echo(row.Cell(colSymbolRate)) + " is not the transponder's (" +
                        std::to_string(tp.symbolRate) + ")");
        change.position = row.Position(true);
        // All values are read before the list is checked, because JoinsTvList goes by the type and
        // the video PID.
        NewService values = NewValues(row, transponder);
        const bool tv = JoinsTvList(values);
        if ((list_.group == kTvGroup && !tv) || (list_.group == kRadioGroup && tv))
            row.Problem(std::string("a new ") + (tv ? "TV" : "radio") + " service goes to the " +
                        (tv ? "TV" : "radio") + " list, not to the list " + list_.Name() +
                        " that the import changes");
        change.favourites = NewFavourites(row);
        CheckAddedOnce(row, values);
        change.added = values;
        return row.Bad() ? std::nullopt : std::optional<Change>(std::move(change));
    }

    // A new service's values: those of the row, the dialog's where the row leaves a cell empty.
    NewService NewValues(CsvImportRow& row, int transponder)
    {
        NewService values;
        values.transponder = transponder;
        if (const auto name = row.StoredName(row.Cell(colName)))
            values.name = *name;
        // A new row of the TV or the radio list is of that kind unless it says otherwise.
        const char* kind = list_.group == kTvGroup ? "TV" : list_.group == kRadioGroup ? "RADIO" : "UNKNOWN";
        // The kind handed to Type and the fallback below agree. An empty type cell gives a radio
        // service in the radio list, a TV service in the TV list and an unknown one in any other
        // list.
        const std::optional<std::uint32_t> type = row.Filled(colType) ? row.Type(kind) : std::nullopt;
        values.type = static_cast<int>(type.value_or(list_.group == kTvGroup      ? kServiceTypeTv
                                                     : list_.group == kRadioGroup ? kServiceTypeRadio
                                                                                  : kServiceTypeUnknown));
        const std::pair<int, std::uint32_t*> numbers[] = {
            {colServiceId, &values.serviceId}, {colVideoPid, &values.videoPid},
            {colAudioPid, &values.audioPid},   {colPcrPid, &values.pcrPid},
            {colPmtPid, &values.pmtPid},       {colTeletextPid, &values.teletextPid}};
        // An empty cell keeps the default of NewService. There is no present value to compare
        // with, so nullopt is passed in its place.
        for (const auto& [column, field] : numbers)
        {
            if (row.Filled(column))
                *field = row.Number<std::uint16_t>(column, std::nullopt, 0xFFFF).value_or(0);
        }
        if (row.Filled(colAgeLimit))
            values.ageLimit = static_cast<int>(
                row.Number<std::uint32_t>(colAgeLimit, std::nullopt, kAgeLimitMax).value_or(0));
        const auto [scrambled, locked] = row.Flags({false, false}, true);
        values.cas = scrambled.value_or(false);
        values.lock = locked.value_or(false);
        return values;
    }

    // A new service joins the groups its row names, and the list's group when that is a favourite.
    std::vector<int> NewFavourites(CsvImportRow& row)
    {
        std::vector<int> groups = favourites_->Read(row, -1).value_or(std::vector<int>{});
        if (list_.group >= FirstFavouriteGroup(doc_.db) &&
            !std::binary_search(groups.begin(), groups.end(), list_.group))
        {
            // Sorted again after the addition, since the groups are searched by halves: {30, 32}
            // in the list of group 31 becomes {30, 31, 32}.
            groups.push_back(list_.group);
            std::sort(groups.begin(), groups.end());
        }
        return groups;
    }

    void CheckAddedOnce(CsvImportRow& row, const NewService& values)
    {
        const std::pair<std::string, std::uint32_t> id{std::string(row.Cell(colSatellite)), values.serviceId};
        if (const auto it = newLines_.find(id); it != newLines_.end())
            row.Problem("adds the same service as line " + std::to_string(it->second));
        else
            newLines_[id] = row.Line();
    }

    // Takes a row's problems and, for a good row, its change. A service has as many rows as the
    // list has places for it, each saying the same of it.
    void Commit(CsvImportRow& row, int service, std::optional<Change> change)
    {
        if (service >= 0)
        {
            named_.insert(service);
            auto& lines = linesOf_[service];
            // At least 1, because a service without a place in the list may be joining it through
            // this row. A service with two places may have two rows, and a third is refused.
            const std::size_t allowed =
                std::max<std::size_t>(1, slotsOf_[static_cast<std::size_t>(service)].size());
            if (lines.size() >= allowed)
            {
                row.Problem("names the same service as line " + std::to_string(lines.front()));
                change.reset();
            }
            else if (!lines.empty() && !columns_.SameCells(row.Record(), *firstRecordOf_.at(service)))
            {
                row.Problem("names the same service as line " + std::to_string(lines.front()) +
                            " with other values");
                change.reset();
            }
            // Later rows are compared with the first one, even if that one was refused. The
            // pointer goes into the records that Run holds.
            if (lines.empty())
                firstRecordOf_[service] = &row.Record();
            lines.push_back(row.Line());
        }
        // Taken after the duplicate checks, which add problems of their own, and before the
        // return, so that refused rows are reported too.
        for (CsvProblem& p : row.TakeProblems())
            plan_.problems.push_back(std::move(p));
        if (!change)
            return;
        // A service a group lists twice has a row per place; the first good one carries the
        // changes, the others only their places.
        if (service >= 0)
            change->first = goodRows_[static_cast<std::size_t>(service)]++ == 0;
        plan_.changes.push_back(std::move(*change));
    }

    // The order matters. The room checks take rows out of the plan, and only then can it be told
    // which new groups are still named and whether the positions of the remaining rows give the
    // order.
    void CheckRows()
    {
        plan_.newGroups = favourites_->NewGroups();
        CheckGroupRoom(doc_, *members_, plan_);
        CheckServiceRoom(doc_, *members_, plan_);
        DropUnusedNewGroups(doc_.db.GroupsInUse(), plan_);
        for (std::size_t v = 0; v < slotsOf_.size(); ++v)
        {
            // Services that have a place in the list but that no row named. A refused row that
            // named its service keeps it out of here.
            if (!slotsOf_[v].empty() && named_.count(static_cast<int>(v)) == 0)
                plan_.missing.push_back(static_cast<int>(v));
        }
        plan_.byPosition = columns_.Has(colPosition) && PositionsGiveOrder(plan_, slotsOf_);
        // Fills in the number of groups asked for, which is final only now that all rows are read.
        favourites_->TellAskedGroups(plan_.problems);
        // The room checks add their problems behind those of the rows, so both lists are put in
        // line order. The stable sort keeps the problems of one line in the order they were found.
        for (auto* problems : {&plan_.problems, &plan_.warnings})
            std::stable_sort(problems->begin(), problems->end(),
                             [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    }

    const CVelmor2Doc& doc_;
    ServiceList list_;
    CsvImportPlan plan_;
    CsvColumns columns_;
    bool escaped_ = false; // a file with the list column writes ';' and '\' in group names escaped
    std::unique_ptr<CsvImportMatch> match_;
    std::unique_ptr<CsvImportFavourites> favourites_;
    std::unique_ptr<GroupMembers> members_;
    // Per service index, its places in the chosen list; empty for a service that is not in it.
    std::vector<std::vector<int>> slotsOf_;
    std::set<int> named_;
    // Per service index, how many of its rows were accepted so far.
    std::vector<int> goodRows_;
    // The lines that named each service, refused rows included, so a refused row uses up one of
    // the places too.
    std::map<int, std::vector<std::size_t>> linesOf_;
    std::map<int, const CsvRecord*> firstRecordOf_;
    std::map<std::pair<std::string, std::uint32_t>, std::size_t> newLines_;
};

} // namespace

CsvImportPlan PlanServicesCsv(const CVelmor2Doc& doc, std::string_view csv, const CsvImportOptions& options)
{
    return Planner(doc).Run(csv, options);
}

// The caller's list wins here: a file that names another list is still read into `list`.
CsvImportPlan PlanServicesCsv(const CVelmor2Doc& doc, std::string_view csv, ServiceList list)
{
    return Planner(doc).Run(csv, {.list = list, .otherList = true});
}

} // namespace velmor2
