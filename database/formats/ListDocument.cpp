/*
 * Turns a loaded database into lists of plain text rows, leaving the drawing to others.
 * MakeListDocument runs Table for each list asked for; Table picks the services with the place
 * each one shows, and Row follows a service to its transponder and on to the satellite for the
 * texts. Both links are compared with the counts in use before they index an array, so a link that
 * leads nowhere leaves cells empty. AllServiceLists and PrintDate produce values a caller can pass
 * to MakeListDocument.
 */
#include "database/formats/ListDocument.h"

#include "database/model/NameCodec.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace velmor2
{
namespace
{

// Indexes into ListRow, in the order of kListColumns, because headings and cells are paired by
// index. The assertion below catches a differing count but not two columns swapped.
enum Column
{
    colNumber,
    colName,
    colSatellite,
    colFrequency,
    colSymbolRate,
    colServiceId,
    colScrambled,
    colLocked,
    colAgeLimit,
};
static_assert(colAgeLimit + 1 == kListColumnCount);

std::string Text(std::span<const std::uint8_t> field)
{
    return NameToUtf8(NameBytes(field));
}

// `service` must be below ServicesInUse, as it is not checked here. `place` is the number to
// print, counted from 1. Cells that are not assigned stay empty strings.
ListRow Row(const CVelmor2Doc& doc, int service, std::size_t place)
{
    const ChannelDatabase& db = doc.db;
    const ServiceEntry& svc = db.services[static_cast<std::size_t>(service)];
    ListRow row;
    row[colNumber] = std::to_string(place);
    row[colName] = Text(svc.name);
    // A service on a transponder that is not in use shows no transponder values.
    const auto t = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
    if (t < db.TranspondersInUse())
    {
        const TransponderEntry& tp = db.transponders[static_cast<std::size_t>(t)];
        // The satellite is checked apart from the transponder: when only this link fails,
        // frequency and symbol rate are still shown.
        const auto s = static_cast<int>(GetBits(tp.flags, TpFlags::satelliteIndex));
        if (s < db.SatellitesInUse())
            row[colSatellite] = Text(db.satellites[static_cast<std::size_t>(s)].name);
        row[colFrequency] =
            std::to_string(tp.frequency) + (GetBits(tp.flags, TpFlags::polarisation) != 0 ? " H" : " V");
        row[colSymbolRate] = std::to_string(tp.symbolRate);
    }
    row[colServiceId] = std::to_string(svc.serviceId);
    if (GetBits(svc.flags, SvcFlags::scramble) == kScrambled)
        row[colScrambled] = kListMark;
    if (GetBits(svc.flags, SvcFlags::locked) != 0)
        row[colLocked] = kListMark;
    if (const std::uint32_t age = GetBits(svc.flags, SvcFlags::ageLimit); age != 0)
        row[colAgeLimit] = std::to_string(age);
    return row;
}

ListTable Table(const CVelmor2Doc& doc, ServiceList list)
{
    ListTable table{ListTitle(doc, list), {}, TranslateLater("ListDocument", "This list holds no services.")};
    const int services = doc.db.ServicesInUse();
    // A negative group stands for all services, whose place is simply the index plus 1.
    if (list.group < 0)
    {
        table.rows.reserve(static_cast<std::size_t>(services));
        for (int v = 0; v < services; ++v)
            table.rows.push_back(Row(doc, v, static_cast<std::size_t>(v) + 1));
        return table;
    }
    const FavouriteGroup& group = doc.db.groups[static_cast<std::size_t>(list.group)];
    table.rows.reserve(static_cast<std::size_t>(group.MembersInUse()));
    for (int p = 0; p < group.MembersInUse(); ++p)
    {
        // A member that names no service in use is left out; the others keep their places, which
        // are the numbers the receiver shows.
        const int v = group.members[static_cast<std::size_t>(p)];
        // With 800 services in use, the members 5, 900, 7 give two rows, numbered 1 and 3.
        if (v < services)
            table.rows.push_back(Row(doc, v, static_cast<std::size_t>(p) + 1));
    }
    return table;
}

} // namespace

std::optional<Paper> ParsePaper(std::string_view text)
{
    if (text == "a4")
        return Paper::A4;
    if (text == "letter")
        return Paper::Letter;
    return std::nullopt;
}

std::vector<ServiceList> AllServiceLists(const CVelmor2Doc& doc)
{
    const int groups = doc.db.GroupsInUse();
    std::vector<ServiceList> lists;
    // The bound on `groups` keeps out lists the database lacks. The all-services entry is added
    // without a condition, so the result is never empty.
    for (int g = kTvGroup; g <= kRadioGroup && g < groups; ++g)
        lists.push_back({g});
    lists.push_back({-1});
    for (int g = kAllServicesGroup; g < groups; ++g)
        lists.push_back({g});
    return lists;
}

std::string ListTitle(const CVelmor2Doc& doc, ServiceList list)
{
    // Any other value indexes the groups directly, so it must be a valid group number.
    switch (list.group)
    {
    case -1:
        return Translate("ListDocument", "All services");
    case kTvGroup:
        return Translate("ListDocument", "TV list");
    case kRadioGroup:
        return Translate("ListDocument", "Radio list");
    default:
        return FillIn(
            Translate("ListDocument", "Group %1 \"%2\""),
            {std::to_string(list.group), Text(doc.db.groups[static_cast<std::size_t>(list.group)].name)});
    }
}

ListDocument MakeListDocument(const CVelmor2Doc& doc, std::span<const ServiceList> lists,
                              std::string fileName, std::string date)
{
    ListDocument out;
    out.fileName = std::move(fileName);
    out.date = std::move(date);
    // An unknown model ID leaves the model text empty.
    if (const ModelInfo* model = FindModel(doc.modelId))
    {
        char text[40];
        std::snprintf(text, sizeof text, "0x%08X (%s family)", doc.modelId,
                      model->family == Family::X05 ? "x05" : "x09");
        out.model = text;
    }
    // The single table makes Title() return this table's title, so for several lists it has to be
    // kEveryList here.
    if (doc.db.ServicesInUse() == 0)
    {
        // Nothing to list in any list: one page says so.
        out.lists.push_back({lists.size() == 1 ? ListTitle(doc, lists.front()) : kEveryList,
                             {},
                             TranslateLater("ListDocument", "The database holds no services.")});
        return out;
    }
    for (const ServiceList list : lists)
        out.lists.push_back(Table(doc, list));
    return out;
}

std::string PrintDate(std::time_t now)
{
    // SOURCE_DATE_EPOCH is a day in UTC, as reproducible builds read it; without it, the local day.
    std::tm day{};
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    long long seconds = 0;
    // The parse must reach the end of the variable: 86400 gives 1970-01-02, while "86400x" falls
    // back to the local day.
    if (epoch != nullptr && *epoch != '\0' &&
        std::from_chars(epoch, epoch + std::char_traits<char>::length(epoch), seconds).ptr ==
            epoch + std::char_traits<char>::length(epoch))
    {
        const auto when = static_cast<std::time_t>(seconds);
        gmtime_r(&when, &day);
    }
    else
    {
        localtime_r(&now, &day);
    }
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

} // namespace velmor2
