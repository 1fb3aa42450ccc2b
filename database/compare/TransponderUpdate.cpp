/*
 * Compares a database's transponders with a list of satellites and their transponders, and brings
 * the database up to that list. PlanTransponderUpdate pairs satellites by orbital position and
 * transponders by frequency, and records the result as indices into both sides without changing
 * either. UpdateRefusal checks that the result fits the model, ApplyTransponderUpdate carries the
 * plan out, and the text functions report on it. Because the plan holds indices, it goes with the
 * list and the document it was made from, and only until that document's tables change. Entries
 * whose `included` is off are left out of applying and of the totals, but keep their report lines.
 */
#include "database/compare/TransponderUpdate.h"

#include "database/compare/DatabaseMatch.h"
#include "database/edit/EditHistory.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace velmor2
{
namespace
{

// Gives a reference into the table, so it serves for writing too. The index must be 0 or more: -1,
// the mark for no partner, would turn into a huge one.
template <class Table> decltype(auto) At(Table& table, int i)
{
    return table[static_cast<std::size_t>(i)];
}

std::string Count(std::size_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The bytes a satellite's name keeps in the loaded model.
std::size_t NameWidth(const CVelmor2Doc& doc)
{
    return static_cast<std::size_t>(SatelliteNameBytes(doc.limits));
}

// A list's name as stored name bytes: each character the receiver cannot store (and each control
// character) as "?", cut to the model's field. An empty name is the position's.
std::string StoredName(const ListedSatellite& listed, std::size_t width)
{
    std::string utf8 = listed.name.empty() ? PositionText(listed.position) : listed.name;
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto lead = static_cast<std::uint8_t>(utf8[i]);
        // The lead byte gives the length: 0xC2 starts a character of two bytes, 0xE2 one of three,
        // and a stray continuation byte counts as one. The bound to the bytes left keeps a
        // character broken off at the end from carrying `i` past the text.
        const std::size_t length = std::min<std::size_t>(lead >= 0xF0   ? 4
                                                         : lead >= 0xE0 ? 3
                                                         : lead >= 0xC0 ? 2
                                                                        : 1,
                                                         utf8.size() - i);
        // Converting one character at a time limits a failure to that character, where converting
        // the name whole would yield no name at all.
        const auto stored = Utf8ToName(std::string_view(utf8).substr(i, length));
        const bool control = lead < 0x20 || lead == 0x7F;
        bytes += stored && !control ? *stored : std::string("?");
        i += length;
    }
    // The cut comes after the conversion because the width counts stored bytes, not those of the
    // UTF-8 text.
    return CutName(bytes, width);
}

std::string TransponderText(int frequency, int polarisation, int symbolRate)
{
    return std::to_string(frequency) + (polarisation == 0 ? " V " : " H ") + std::to_string(symbolRate);
}

std::string TransponderText(const TransponderEntry& t)
{
    // Uses the polarisation as shown, which is also what the pairing goes by. The text reads like
    // "11494 H 22000".
    return TransponderText(t.frequency, ShownVertical(t) ? 0 : 1, t.symbolRate);
}

std::string TransponderText(const ListedTransponder& t)
{
    return TransponderText(t.frequency, t.polarisation, t.symbolRate);
}

// A transponder left out here takes no part in the pairing either, so a database transponder that
// it alone would match counts as gone.
bool Taken(const ListedTransponder& t, const UpdateOptions& options)
{
    return options.allSystems || !t.dvbS2;
}

// The transponders of the list satellites matched so far, paired with the database's by rule 3.
void MatchTransponders(const DatabaseView& view, const TransponderList& list, TransponderUpdatePlan& plan)
{
    // Buckets are numbered by the update's entry; the database's side first.
    std::vector<int> entryOfSatellite(static_cast<std::size_t>(view.Satellites()), -1);
    // Turns the plan round, from a database satellite to its entry; -1 stays for one that is out
    // of scope or has no partner in the list.
    for (std::size_t e = 0; e < plan.satellites.size(); ++e)
    {
        const SatelliteUpdate& u = plan.satellites[e];
        if (u.Matched() && u.satellite >= 0)
            At(entryOfSatellite, u.satellite) = static_cast<int>(e);
    }
    // There is a key for each database transponder, wanted or not, so that an index in the match
    // is also an index in the table.
    std::vector<FrequencyKey> ours(static_cast<std::size_t>(view.Transponders()));
    for (int t = 0; t < view.Transponders(); ++t)
    {
        const int s = view.SatelliteOfTransponder(t);
        if (s >= 0 && At(entryOfSatellite, s) >= 0)
            At(ours, t) = {FrequencyBucket(At(entryOfSatellite, s), ShownVertical(view.Transponder(t))),
                           view.Transponder(t).frequency};
    }
    // `theirs` leaves out the transponders not taken, so its positions differ from the list's. If
    // listed transponder 0 is left out and 1 is taken, the first key belongs to listed transponder
    // 1, and its origin says so.
    struct Origin
    {
        int entry;
        int listed;
    };
    std::vector<FrequencyKey> theirs;
    std::vector<Origin> origins;
    for (std::size_t e = 0; e < plan.satellites.size(); ++e)
    {
        const SatelliteUpdate& u = plan.satellites[e];
        if (!u.Matched() || u.satellite < 0)
            continue;
        const auto& transponders = At(list.satellites, u.listed).transponders;
        for (std::size_t i = 0; i < transponders.size(); ++i)
        {
            if (!Taken(transponders[i], plan.options))
                continue;
            theirs.push_back({FrequencyBucket(static_cast<int>(e), transponders[i].polarisation == 0),
                              transponders[i].frequency});
            origins.push_back({static_cast<int>(e), static_cast<int>(i)});
        }
    }
    const TableMatch m = PairByFrequency(ours, theirs);
    // Walking the table, not the match, puts `same` and `gone` in table order. Transponders of
    // satellites without a partner are passed over, so they do not count as gone.
    for (int t = 0; t < view.Transponders(); ++t)
    {
        const int s = view.SatelliteOfTransponder(t);
        if (s < 0 || At(entryOfSatellite, s) < 0)
            continue;
        SatelliteUpdate& u = At(plan.satellites, At(entryOfSatellite, s));
        const int other = At(m.aToB, t);
        if (other < 0)
        {
            u.gone.push_back({t});
            continue;
        }
        const Origin& from = At(origins, other);
        const ListedTransponder& listed = At(At(list.satellites, u.listed).transponders, from.listed);
        const TransponderEntry& tp = view.Transponder(t);
        // The polarisation needs no comparison, as it is part of the bucket the pair was found in.
        // A transponder on 11493 MHz paired with a listed 11494 is the same one, changed.
        u.same.push_back(
            {t, from.listed, tp.frequency != listed.frequency || tp.symbolRate != listed.symbolRate});
    }
    // The keys were added entry by entry in list order, so each entry's `added` follows the list
    // as well.
    for (std::size_t k = 0; k < origins.size(); ++k)
    {
        if (m.bToA[k] < 0)
            At(plan.satellites, origins[k].entry).added.push_back(origins[k].listed);
    }
}

// The services on each gone transponder, and their members in the favourite groups.
void CountGoneServices(const DatabaseView& view, TransponderUpdatePlan& plan)
{
    std::vector<int> services(static_cast<std::size_t>(view.Transponders()), 0);
    for (int v = 0; v < view.Services(); ++v)
    {
        if (const int t = view.TransponderOfService(v); t >= 0)
            ++At(services, t);
    }
    std::vector<int> members(static_cast<std::size_t>(view.Transponders()), 0);
    // The loop starts behind the TV, radio and every-service lists, so places there are not
    // counted. A service in two favourite groups adds 2, as the sum is of memberships, not of
    // services.
    for (int g = view.FirstFavourite(); g < view.Groups(); ++g)
    {
        for (const int v : view.Members(g))
        {
            if (const int t = view.TransponderOfService(v); t >= 0)
                ++At(members, t);
        }
    }
    for (SatelliteUpdate& u : plan.satellites)
    {
        for (GoneTransponder& g : u.gone)
        {
            g.services = At(services, g.transponder);
            g.favouriteMembers = At(members, g.transponder);
        }
    }
}

// `matched`, `added` and `notUpdated` count satellites and exclude one another. The other counts
// are transponders, summed over the first two kinds, and `changed` is a part of `same`.
struct Totals
{
    int matched = 0, added = 0, notUpdated = 0;
    std::size_t same = 0, changed = 0, tpAdded = 0, gone = 0, dvbS2 = 0, skipped = 0;
};

Totals TotalsOf(const TransponderUpdatePlan& plan, const TransponderList& list)
{
    Totals t;
    for (const SatelliteUpdate& u : plan.satellites)
    {
        if (!u.included)
            continue;
        if (!u.Matched())
        {
            ++t.notUpdated;
            continue;
        }
        ++(u.satellite >= 0 ? t.matched : t.added);
        t.same += u.same.size();
        t.changed += static_cast<std::size_t>(u.Changed());
        t.tpAdded += u.added.size();
        t.gone += u.gone.size();
        t.dvbS2 += static_cast<std::size_t>(u.dvbS2);
        t.skipped += At(list.satellites, u.listed).skipped.size();
    }
    return t;
}

// Reads like "40 same (3 changed), 2 added, 1 gone (kept), 5 DVB-S2 left out"; the two options
// choose the words, not the numbers.
std::string TransponderCounts(std::size_t same, std::size_t changed, std::size_t added, std::size_t gone,
                              std::size_t dvbS2, const UpdateOptions& options)
{
    return std::to_string(same) + " same (" + std::to_string(changed) + " changed), " +
           std::to_string(added) + " added, " + std::to_string(gone) + " gone (" +
           (options.deleteMissing ? "deleted" : "kept") + "), " + std::to_string(dvbS2) + " DVB-S2 " +
           (options.allSystems ? "taken" : "left out");
}

} // namespace

int SatelliteUpdate::Changed() const
{
    return static_cast<int>(
        std::count_if(same.begin(), same.end(), [](const SameTransponder& s) { return s.changed; }));
}

// A new satellite is a change even without transponders. Gone transponders are one only if they
// are to be deleted, so an entry with nothing else to do counts as unchanged when they are kept.
bool SatelliteUpdate::Changes(bool deleteMissing) const
{
    return Matched() &&
           (satellite < 0 || Changed() > 0 || !added.empty() || (deleteMissing && !gone.empty()));
}

// Adds up the gone transponders whether or not the plan's options would delete them, so the caller
// can show the cost beforehand.
GoneCounts CountGone(const TransponderUpdatePlan& plan)
{
    GoneCounts out;
    for (const SatelliteUpdate& u : plan.satellites)
    {
        if (!u.included)
            continue;
        for (const GoneTransponder& g : u.gone)
        {
            ++out.transponders;
            out.services += g.services;
            out.favouriteMembers += g.favouriteMembers;
        }
    }
    return out;
}

// Takes tenths of a degree, either signed or counted once round the circle: 3450 becomes -150,
// 1800 stays, and 3600 and -1801 give nothing.
std::optional<int> PositionFromTenths(long long tenths)
{
    if (tenths < -1800 || tenths >= 3600)
        return std::nullopt;
    return static_cast<int>(tenths > 1800 ? tenths - 3600 : tenths);
}

std::optional<int> ParsePosition(std::string_view text)
{
    long long tenths = 0;
    const char* end = text.data() + text.size();
    // A plain whole number is read as tenths, so "192" means 19.2 degrees. It must use up the
    // whole text. A number too large for the type falls through and fails below for want of a side
    // letter.
    if (const auto [at, error] = std::from_chars(text.data(), end, tenths); error == std::errc() && at == end)
        return PositionFromTenths(tenths);
    // "19.2E", "19,2 °E": one position and nothing else, the side last.
    const auto bytes = Utf8ToName(text);
    // The digit in front turns away an empty text as well as one that begins with the side, such
    // as "E19.2".
    if (!bytes || bytes->empty() || bytes->front() < '0' || bytes->front() > '9')
        return std::nullopt;
    const std::size_t side = bytes->find_first_of("EeWw");
    // In "19.2E" the side is at index 4, the last byte, and the first byte outside the permitted
    // set is that same letter, so both tests pass. "19.2E W" fails the first, and so does a text
    // without a side letter, since npos is not the last index.
    if (side != bytes->size() - 1 || bytes->find_first_not_of("0123456789., \xA1\xC6") < side)
        return std::nullopt;
    return OrbitalPosition(*bytes);
}

TransponderUpdatePlan PlanTransponderUpdate(const CVelmor2Doc& doc, const TransponderList& list,
                                            const UpdateOptions& options)
{
    TransponderUpdatePlan plan;
    plan.options = options;
    const DatabaseView view(doc.db);
    const std::set<int> asked(options.positions.begin(), options.positions.end());
    const auto inScope = [&asked](int position) { return asked.empty() || asked.contains(position); };

    // The list's satellites at each position, in the list's order, and how many are taken.
    std::map<int, std::vector<int>> listedAt;
    for (std::size_t f = 0; f < list.satellites.size(); ++f)
    {
        if (inScope(list.satellites[f].position))
            listedAt[list.satellites[f].position].push_back(static_cast<int>(f));
    }
    std::map<int, std::size_t> takenAt;
    std::set<int> ours;
    for (int s = 0; s < view.Satellites(); ++s)
    {
        const std::string name = NameBytes(view.Satellite(s).name);
        const auto position = OrbitalPosition(name);
        // Noted before the scope check, so `ours` has the positions of all the database's
        // satellites; below it decides which listed ones are new and which positions were asked
        // for in vain.
        if (position)
            ours.insert(*position);
        // A satellite without a position is reported only when no positions are asked for, as it
        // cannot belong to any of them.
        if (position ? !inScope(*position) : !asked.empty())
            continue;
        SatelliteUpdate u;
        u.satellite = s;
        u.name = name;
        if (!position)
        {
            u.notUpdated = "no orbital position in its name";
        }
        else if (const auto at = listedAt.find(*position); at == listedAt.end())
        {
            u.notUpdated = "the file has no <sat> at " + PositionText(*position);
        }
        else if (std::size_t& next = takenAt[*position]; next < at->second.size())
        {
            // Satellites that share a position take the listed ones there in turn, table order
            // against list order. With two in the database and one in the list, the first gets it
            // and the second is marked as not updated.
            u.listed = at->second[next++];
        }
        else
        {
            u.notUpdated = "the file's " + Count(at->second.size(), "<sat>", "<sat>s") + " at " +
                           PositionText(*position) + " went to the satellites before it";
        }
        // Counted whatever the options, so that the report can say how many were taken or left
        // out.
        if (u.Matched())
            u.dvbS2 = static_cast<int>(std::count_if(At(list.satellites, u.listed).transponders.begin(),
                                                     At(list.satellites, u.listed).transponders.end(),
                                                     [](const ListedTransponder& t) { return t.dvbS2; }));
        plan.satellites.push_back(std::move(u));
    }
    // The order matters: the services are counted for the gone transponders that the matching has
    // just found. New satellites come later, as they have nothing in the database to pair with.
    MatchTransponders(view, list, plan);
    CountGoneServices(view, plan);

    if (options.addSatellites)
    {
        for (const auto& [position, listed] : listedAt)
        {
            // A position the database already has gets no new satellite, even when the list has
            // more entries there than were taken.
            if (ours.contains(position))
                continue;
            for (const int f : listed)
            {
                SatelliteUpdate u;
                u.listed = f;
                u.name = StoredName(At(list.satellites, f), NameWidth(doc));
                const auto& transponders = At(list.satellites, f).transponders;
                for (std::size_t i = 0; i < transponders.size(); ++i)
                {
                    u.dvbS2 += transponders[i].dvbS2 ? 1 : 0;
                    if (Taken(transponders[i], options))
                        u.added.push_back(static_cast<int>(i));
                }
                plan.satellites.push_back(std::move(u));
            }
        }
        // In the list's order, whatever their positions.
        const auto firstAdded = std::find_if(plan.satellites.begin(), plan.satellites.end(),
                                             [](const SatelliteUpdate& u) { return u.satellite < 0; });
        // The database's entries stand in front, so the sort covers just the tail from the first
        // new one, which the map delivered by position. Without new ones the range is empty.
        std::stable_sort(firstAdded, plan.satellites.end(),
                         [](const SatelliteUpdate& x, const SatelliteUpdate& y)
                         { return x.listed < y.listed; });
    }
    for (const int position : asked)
    {
        // A position counts as used when a database satellite stands there, even one that found no
        // partner, or when a new satellite is planned for it.
        if (!ours.contains(position) && !(options.addSatellites && listedAt.contains(position)))
            plan.unusedPositions.push_back(position);
    }
    return plan;
}

std::string UpdateRefusal(const CVelmor2Doc& doc, const TransponderUpdatePlan& plan)
{
    // Works out the counts after the whole update: 990 transponders in use, 30 added and 25
    // deleted make 995, which fits a room of 1000. That is enough because ApplyTransponderUpdate
    // deletes before it adds. An empty result means that the plan fits.
    long long satellites = doc.db.SatellitesInUse();
    long long transponders = doc.db.TranspondersInUse();
    for (const SatelliteUpdate& u : plan.satellites)
    {
        if (!u.included || !u.Matched())
            continue;
        satellites += u.satellite < 0 ? 1 : 0;
        transponders += static_cast<long long>(u.added.size());
        if (plan.options.deleteMissing)
            transponders -= static_cast<long long>(u.gone.size());
    }
    const long long satelliteRoom = std::min(doc.limits.satelliteCapacity, kSatelliteSlots);
    const long long transponderRoom = std::min(doc.limits.transponderCapacity, kTransponderSlots);
    std::string why;
    const auto check = [&why](long long count, long long room, const char* what)
    {
        // Both limits are checked even if the first is exceeded, so the text can name two reasons,
        // joined by "; ".
        if (count > room)
            why += std::string(why.empty() ? "" : "; ") + "the update would make " + std::to_string(count) +
                   " " + what + ", more than the " + std::to_string(room) + " the model has room for";
    };
    check(satellites, satelliteRoom, "satellites");
    check(transponders, transponderRoom, "transponders");
    return why;
}

std::string ApplyTransponderUpdate(CVelmor2Doc& doc, const TransponderList& list,
                                   const TransponderUpdatePlan& plan)
{
    // Comes before any change, so a refused plan leaves the document as it was and the caller gets
    // the reason.
    if (std::string why = UpdateRefusal(doc, plan); !why.empty())
        return why;
    const auto listedOf = [&list](const SatelliteUpdate& u, int i) -> const ListedTransponder&
    { return At(At(list.satellites, u.listed).transponders, i); };
    // Stays in scope until the return, so all the changes below fall within this one command.
    EditCommand command(doc, TranslateLater("EditStep", "Update Transponders"));
    // Deleting first keeps the table within its capacity throughout; the deletions renumber no
    // satellite, and the transponders added go behind the ones left.
    std::vector<int> gone;
    for (const SatelliteUpdate& u : plan.satellites)
    {
        if (!u.included || !u.Matched() || u.satellite < 0)
            continue;
        // The changes in place come first, while the plan's transponder indices still fit the
        // table. The gone ones are gathered over all satellites and deleted in one call, since a
        // deletion in between could shift indices still to be used.
        for (const SameTransponder& s : u.same)
        {
            if (!s.changed)
                continue;
            const ListedTransponder& listed = listedOf(u, s.listed);
            // The stored polarisation is written back as it is. The pairing went by the one shown,
            // so the list has nothing to change here.
            const auto polarisation =
                GetBits(At(doc.db.transponders, s.transponder).flags, TpFlags::polarisation);
            doc.SetTransponder(static_cast<std::uint32_t>(listed.frequency),
                               static_cast<std::uint32_t>(listed.symbolRate), static_cast<int>(polarisation),
                               u.satellite, s.transponder);
        }
        if (plan.options.deleteMissing)
            for (const GoneTransponder& g : u.gone)
                gone.push_back(g.transponder);
    }
    doc.DeleteTransponders(gone);
    for (const SatelliteUpdate& u : plan.satellites)
    {
        if (!u.included || !u.Matched())
            continue;
        int satellite = u.satellite;
        if (satellite < 0)
        {
            if (!doc.AddSatellite(u.name))
                continue; // UpdateRefusal has counted the room; nothing is added past it
            // Relies on a new satellite standing last: with 12 in use after the addition, its
            // index is 11.
            satellite = doc.db.SatellitesInUse() - 1;
        }
        for (const int i : u.added)
        {
            const ListedTransponder& listed = listedOf(u, i);
            // An index of -1 asks for a new transponder, where the changes above pass the index of
            // an existing one.
            doc.SetTransponder(static_cast<std::uint32_t>(listed.frequency),
                               static_cast<std::uint32_t>(listed.symbolRate), listed.polarisation, satellite,
                               -1);
        }
    }
    return {};
}

std::string SatelliteLine(const SatelliteUpdate& update, const TransponderList& list,
                          const UpdateOptions& options)
{
    std::string line = NameToUtf8(update.name);
    if (!update.Matched())
        return line + ": not updated (" + update.notUpdated + ")";
    const ListedSatellite& listed = At(list.satellites, update.listed);
    if (update.satellite < 0)
    {
        line += " (new)";
        // Compares with the name as it will be stored, so it also catches a position lost in the
        // cut to the model's field. A name without a position counts as different.
        if (OrbitalPosition(update.name) != listed.position)
            line += " [its name shows no position " + PositionText(listed.position) +
                    ": a later update will not find it]";
    }
    return line + " <- " + listed.name + ": " +
           TransponderCounts(update.same.size(), static_cast<std::size_t>(update.Changed()),
                             update.added.size(), update.gone.size(), static_cast<std::size_t>(update.dvbS2),
                             options);
}

std::vector<std::string> SkippedLines(const TransponderUpdatePlan& plan, const TransponderList& list)
{
    // A set of list indices puts the lines in the list's order, whatever the order of the plan's
    // entries.
    std::set<int> read;
    for (const SatelliteUpdate& u : plan.satellites)
    {
        if (u.Matched())
            read.insert(u.listed);
    }
    std::vector<std::string> lines;
    for (const int f : read)
    {
        for (const SkippedTransponder& s : At(list.satellites, f).skipped)
            lines.push_back("line " + std::to_string(s.line) + ": <transponder> of " +
                            At(list.satellites, f).name + " skipped: " + s.reason);
    }
    return lines;
}

std::string SummaryLine(const TransponderUpdatePlan& plan, const TransponderList& list)
{
    const Totals t = TotalsOf(plan, list);
    return "Summary: satellites " + std::to_string(t.matched) + " updated, " + std::to_string(t.added) +
           " added, " + std::to_string(t.notUpdated) + " not updated; transponders " +
           TransponderCounts(t.same, t.changed, t.tpAdded, t.gone, t.dvbS2, plan.options) + ", " +
           std::to_string(t.skipped) + " skipped";
}

std::vector<std::string> UpdateReportLines(const TransponderUpdatePlan& plan, const TransponderList& list)
{
    std::vector<std::string> lines;
    for (const SatelliteUpdate& u : plan.satellites)
        lines.push_back(SatelliteLine(u, list, plan.options));
    for (std::string& line : SkippedLines(plan, list))
        lines.push_back(std::move(line));
    // Without `addSatellites` the file may have a satellite there that was not asked for, so the
    // second half of the line is added only with that option.
    for (const int position : plan.unusedPositions)
        lines.push_back(PositionText(position) + ": no satellite of the database stands there" +
                        (plan.options.addSatellites ? " and the file has no <sat> there" : ""));
    lines.push_back(SummaryLine(plan, list));
    return lines;
}

// Reads the old values from `doc`, so it has to run before the plan is applied. Afterwards the
// changed transponders already hold the new values, and the index of a gone one may belong to
// another.
std::vector<std::string> TransponderLines(const CVelmor2Doc& doc, const SatelliteUpdate& update,
                                          const TransponderList& list)
{
    std::vector<std::string> lines;
    if (!update.Matched())
        return lines;
    const auto& listed = At(list.satellites, update.listed).transponders;
    // Pairs without a change get no line; they show only in the counts of SatelliteLine.
    for (const SameTransponder& s : update.same)
    {
        if (s.changed)
            lines.push_back("changed " + TransponderText(At(doc.db.transponders, s.transponder)) + " -> " +
                            TransponderText(At(listed, s.listed)));
    }
    for (const int i : update.added)
        lines.push_back("added " + TransponderText(At(listed, i)));
    for (const GoneTransponder& g : update.gone)
        lines.push_back("gone " + TransponderText(At(doc.db.transponders, g.transponder)) + " (" +
                        Count(static_cast<std::size_t>(g.services), "service", "services") + ")");
    return lines;
}

} // namespace velmor2
