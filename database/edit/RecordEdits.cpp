/*
 * Re-points records and keeps what depends on them in step. Moving services or transponders
 * rewrites an index in their flag words and may set the active bit of the satellite they end up
 * on; changing a service's type may carry its entry between the TV and radio lists. Each operation
 * makes its checks before it opens an EditRecord, so a refusal leaves the database as it was, and
 * touches a value before writing it.
 */
#include "database/edit/RecordEdits.h"

#include "database/edit/EditHistory.h"

#include <algorithm>
#include <vector>

namespace velmor2
{
namespace
{

std::string NotInUse(const char* what, int index, int inUse)
{
    return std::string(what) + " " + std::to_string(index) + " is not one of the " + std::to_string(inUse) +
           " " + what + "s";
}

// `indices` marked in a table of `inUse` records; the refusal when one lies outside it.
std::string MarkIndices(std::span<const int> indices, const char* what, int inUse, std::vector<char>& marks)
{
    // One mark per record makes a repeated index count once. On a refusal the marks are only
    // partly filled, and both callers return without using them.
    marks.assign(static_cast<std::size_t>(inUse), 0);
    for (const int i : indices)
    {
        if (i < 0 || i >= inUse)
            return NotInUse(what, i, inUse);
        marks[static_cast<std::size_t>(i)] = 1;
    }
    return {};
}

// The first position of `service` among the group's members, or -1.
int PositionIn(const FavouriteGroup& group, int service)
{
    const auto end = group.members.begin() + group.MembersInUse();
    const auto it = std::find(group.members.begin(), end, service);
    return it == end ? -1 : static_cast<int>(it - group.members.begin());
}

} // namespace

MoveResult MoveServicesToTransponder(CVelmor2Doc& doc, std::span<const int> services, int transponder)
{
    auto& db = doc.db;
    const int transponders = db.TranspondersInUse();
    if (transponder < 0 || transponder >= transponders)
        return {0, NotInUse("transponder", transponder, transponders)};
    std::vector<char> chosen;
    if (std::string refusal = MarkIndices(services, "service", db.ServicesInUse(), chosen); !refusal.empty())
        return {0, std::move(refusal)};
    const auto satellite = static_cast<int>(
        GetBits(db.transponders[static_cast<std::size_t>(transponder)].flags, TpFlags::satelliteIndex));

    EditRecord record(doc, "Move to Transponder");
    MoveResult result;
    for (std::size_t v = 0; v < chosen.size(); ++v)
    {
        auto& flags = db.services[v].flags;
        // A service already there is neither touched nor counted: choosing 2, 5 and 5 when 2 is on
        // the transponder already gives moved = 1.
        if (chosen[v] == 0 || static_cast<int>(GetBits(flags, SvcFlags::transponderIndex)) == transponder)
            continue;
        record.Touch(flags);
        SetBits(flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(transponder));
        ++result.moved;
    }
    // The index comes out of a bit field and may name no satellite in use; the services still move
    // then, and only the marking is left out.
    if (result.moved > 0 && satellite < db.SatellitesInUse())
    {
        auto& flags = db.satellites[static_cast<std::size_t>(satellite)].flags;
        record.Touch(flags);
        SetBits(flags, SatFlags::active, 1);
    }
    return result;
}

MoveResult MoveTranspondersToSatellite(CVelmor2Doc& doc, std::span<const int> transponders, int satellite)
{
    auto& db = doc.db;
    const int satellites = db.SatellitesInUse();
    if (satellite < 0 || satellite >= satellites)
        return {0, NotInUse("satellite", satellite, satellites)};
    std::vector<char> chosen;
    if (std::string refusal = MarkIndices(transponders, "transponder", db.TranspondersInUse(), chosen);
        !refusal.empty())
        return {0, std::move(refusal)};

    EditRecord record(doc, "Move to Satellite");
    MoveResult result;
    // Kept apart from chosen, since a transponder that was on the satellite already must not
    // decide whether it is marked active.
    std::vector<char> moved(chosen.size(), 0);
    for (std::size_t t = 0; t < chosen.size(); ++t)
    {
        auto& flags = db.transponders[t].flags;
        if (chosen[t] == 0 || static_cast<int>(GetBits(flags, TpFlags::satelliteIndex)) == satellite)
            continue;
        record.Touch(flags);
        SetBits(flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(satellite));
        moved[t] = 1;
        ++result.moved;
    }
    const int services = db.ServicesInUse();
    const bool carries =
        result.moved > 0 && std::any_of(db.services.begin(), db.services.begin() + services,
                                        [&moved](const ServiceEntry& svc)
                                        {
                                            const auto t = GetBits(svc.flags, SvcFlags::transponderIndex);
                                            // The size test comes first, so a service whose
                                            // transponder index lies outside the table does not
                                            // read past moved.
                                            return t < moved.size() && moved[t] != 0;
                                        });
    if (carries)
    {
        auto& flags = db.satellites[static_cast<std::size_t>(satellite)].flags;
        record.Touch(flags);
        SetBits(flags, SatFlags::active, 1);
    }
    return result;
}

bool ChangeServiceType(CVelmor2Doc& doc, int service, int type)
{
    auto& db = doc.db;
    if (service < 0 || service >= db.ServicesInUse() || type < 0 || type > 3)
        return false;
    auto& svc = db.services[static_cast<std::size_t>(service)];
    const auto oldType = GetBits(svc.flags, SvcFlags::serviceType);
    const auto newType = static_cast<std::uint32_t>(type);
    // The list depends on the video PID as well as the type, so a new type need not mean a new
    // list.
    const bool wasTv = ListedAsTv(oldType, svc.videoPid);
    const bool isTv = ListedAsTv(newType, svc.videoPid);
    auto& from = db.groups[wasTv ? kTvGroup : kRadioGroup];
    auto& to = db.groups[isTv ? kTvGroup : kRadioGroup];
    // The list follows the type only where the service is listed under its old type.
    const int leaving = wasTv != isTv && db.GroupsInUse() > kRadioGroup ? PositionIn(from, service) : -1;
    const bool joins = leaving >= 0 && PositionIn(to, service) < 0;
    // Tested before anything changes, and only when an entry would be added: a service the other
    // list already holds can leave its old list even if the other is full.
    if (joins && to.MembersInUse() >= std::min(doc.limits.serviceCapacity, kMemberSlots))
        return false;

    EditRecord record(doc, "Change Type");
    record.Touch(svc.flags);
    SetBits(svc.flags, SvcFlags::serviceType, newType);
    // Nothing to take out of a list: both types belong in the same one, the radio group is not in
    // use, or the old list does not hold the service.
    if (leaving < 0)
        return true;
    record.TouchMembers(wasTv ? kTvGroup : kRadioGroup);
    const int members = from.MembersInUse();
    // Closes the gap: with members 4, 8, 6 and leaving = 0, 8 and 6 move to places 0 and 1 and the
    // count becomes 2. When the last entry leaves, the range is empty and only the count drops.
    std::copy(from.members.begin() + leaving + 1, from.members.begin() + members,
              from.members.begin() + leaving);
    from.count = static_cast<std::uint16_t>(members - 1);
    if (joins)
    {
        // The old count is the first free slot, which the capacity test above keeps below
        // kMemberSlots.
        const int at = to.MembersInUse();
        record.Touch(to.count).Touch(to.members[static_cast<std::size_t>(at)]);
        to.members[static_cast<std::size_t>(at)] = static_cast<std::uint16_t>(service);
        to.count = static_cast<std::uint16_t>(at + 1);
    }
    return true;
}

} // namespace velmor2
