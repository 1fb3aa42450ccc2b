/*
 * Does once, in the constructor, the filter work that is the same for all rows: it folds the typed
 * text, notes whether anything filters, and flags the services held by a favourite group. Passes
 * then tests one service at a time against these results.
 */
#include "pages/ServiceFilter.h"

namespace velmor2::gui
{

ServiceFilter::ServiceFilter(const ChannelDatabase& db, std::string_view typed, const QuickFilter& quick)
    : db_(db), typed_(Utf8ToName(typed)), quick_(quick)
{
    // The typed text as the receiver stores names; a character no name can hold matches nothing.
    needle_ = typed_ ? FoldedName(*typed_) : std::string();
    all_ = needle_.empty() && quick_.satellite < 0 && quick_.scramble == QuickFilter::kAllPrograms &&
           !quick_.noFavourite;
    if (!quick_.noFavourite)
        return;
    // Indexed by service over all slots; the bound check below keeps a member outside them from
    // being written.
    inFavourite_.assign(kServiceSlots, 0);
    const int groups = InUse(db_.settings.groupCount, kGroupSlots);
    for (int g = quick_.firstFavourite; g < groups; ++g)
    {
        const auto& group = db_.groups[static_cast<std::size_t>(g)];
        for (int p = 0; p < group.MembersInUse(); ++p)
        {
            if (group.members[static_cast<std::size_t>(p)] < kServiceSlots)
                inFavourite_[group.members[static_cast<std::size_t>(p)]] = 1;
        }
    }
}

// Follows service to transponder to satellite and checks each index against the count in use, so a
// stale link gives -1.
int ServiceFilter::SatelliteOf(const ChannelDatabase& db, int service)
{
    if (service < 0 || service >= db.ServicesInUse())
        return -1;
    const auto& svc = db.services[static_cast<std::size_t>(service)];
    const auto transponder = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
    if (transponder >= InUse(db.settings.transponderCount, kTransponderSlots))
        return -1;
    const auto owner = static_cast<int>(
        GetBits(db.transponders[static_cast<std::size_t>(transponder)].flags, TpFlags::satelliteIndex));
    return owner < InUse(db.settings.satelliteCount, kSatelliteSlots) ? owner : -1;
}

} // namespace velmor2::gui
