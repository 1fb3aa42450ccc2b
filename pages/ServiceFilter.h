#pragma once
// Which services a list's filter lets through: those whose name holds the typed text, compared
// as the receiver stores names with case folded, and for the TV or radio list those the quick
// filters keep (one satellite, free-to-air or scrambled, in no favourite group). Made once per
// filtering, so the work that does not depend on the service is done once for all rows.
#include "database/model/ChannelDatabase.h"
#include "database/model/Endian.h"
#include "database/model/NameCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor2::gui
{

// The quick filters' choices; the defaults let every service through.
struct QuickFilter
{
    enum Scramble
    {
        kAllPrograms,
        kFreeToAir,
        kScrambledOnly
    };
    int satellite = -1; // -1: all satellites
    int scramble = kAllPrograms;
    bool noFavourite = false;
    // The favourite groups are the groups from this one on.
    int firstFavourite = 0;
};

class ServiceFilter
{
  public:
    // `typed` is the find field's text in UTF-8.
    ServiceFilter(const ChannelDatabase& db, std::string_view typed, const QuickFilter& quick);

    // Whether the row of service `service` shows. A member naming no service in use shows only
    // while nothing filters; a typed character no name can hold lets nothing through.
    [[nodiscard]] bool Passes(int service) const;

    // The satellite of a service's transponder, or -1 when either names nothing in use.
    [[nodiscard]] static int SatelliteOf(const ChannelDatabase& db, int service);

  private:
    const ChannelDatabase& db_;
    std::optional<std::string> typed_;
    std::string needle_;
    QuickFilter quick_;
    // Nothing filters: every row shows.
    bool all_ = false;
    // Per service, with "In no favourite group": a member of a favourite group.
    std::vector<char> inFavourite_;
};

// Inline: it runs for every row of a list at every key typed into its find field.
inline bool ServiceFilter::Passes(int service) const
{
    if (!typed_)
        return false;
    if (all_)
        return true;
    if (service < 0 || service >= db_.ServicesInUse())
        return false;
    const auto& svc = db_.services[static_cast<std::size_t>(service)];
    if (!needle_.empty() && FoldedName(NameBytes(svc.name)).find(needle_) == std::string::npos)
        return false;
    if (quick_.satellite >= 0 && SatelliteOf(db_, service) != quick_.satellite)
        return false;
    const bool scrambled = GetBits(svc.flags, SvcFlags::scramble) == kScrambled;
    if ((quick_.scramble == QuickFilter::kFreeToAir && scrambled) ||
        (quick_.scramble == QuickFilter::kScrambledOnly && !scrambled))
        return false;
    return !quick_.noFavourite || inFavourite_[static_cast<std::size_t>(service)] == 0;
}

} // namespace velmor2::gui
