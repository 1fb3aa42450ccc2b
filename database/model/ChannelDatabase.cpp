#include "database/model/ChannelDatabase.h"

#include "database/model/ModelTable.h"
#include "database/model/NameCodec.h"

namespace velmor2
{

int FirstFavouriteGroup(const ChannelDatabase& db)
{
    // A slot past the group count holds whatever an earlier list left there.
    const bool dataList =
        db.GroupsInUse() > kDataGroup && NameBytes(db.groups[kDataGroup].name).starts_with("Data");
    return dataList ? kDataGroup + 1 : kDataGroup;
}

const char* PolarisationText(const TransponderEntry& t)
{
    return GetBits(t.flags, TpFlags::polarisation) == 0 ? "V" : "H";
}

int SatelliteNameBytes(const ModelLimits& limits)
{
    const int model = limits.satelliteNameLength;
    return model > 0 && model < kSatelliteNameSize ? model : kSatelliteNameSize;
}

} // namespace velmor2
