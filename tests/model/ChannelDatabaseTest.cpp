// The rules of the records that several rooms share.
#include "database/model/ChannelDatabase.h"
#include "database/model/ModelTable.h"
#include "database/model/NameCodec.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmor2
{
namespace
{

TEST(ChannelDatabase, TheFavouriteGroupsStartBehindAGroupThreeInUseNamedData)
{
    struct Case
    {
        const char* group3;
        int groupCount;
        int first;
    };
    const Case cases[] = {
        {"Data", 5, 4},
        {"Data list", 4, 4},
        {"data", 5, 3},
        {"Dat", 5, 3},
        {"News", 5, 3},
        // A slot past the count keeps what an earlier list left there: it is no data list.
        {"Data", 3, 3},
        {"Data", 0, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.group3) + " of " + std::to_string(c.groupCount));
        auto db = std::make_unique<ChannelDatabase>();
        StoreName(db->groups[kDataGroup].name, c.group3);
        db->settings.groupCount = static_cast<std::uint8_t>(c.groupCount);
        EXPECT_EQ(FirstFavouriteGroup(*db), c.first);
    }
}

TEST(ChannelDatabase, PolarisationReadsAsTheListsShowIt)
{
    TransponderEntry t{};
    EXPECT_STREQ(PolarisationText(t), "V");
    for (const std::uint32_t value : {1u, 2u, 3u})
    {
        SetBits(t.flags, TpFlags::polarisation, value);
        EXPECT_STREQ(PolarisationText(t), "H") << value;
    }
}

// Every model's own field, and 21 where a model names none or one longer than the record's.
TEST(ChannelDatabase, ASatelliteNameKeepsTheModelsFieldAtMostTwentyOneBytes)
{
    for (const auto& model : AllModels())
    {
        EXPECT_EQ(SatelliteNameBytes(model.limits),
                  std::min(model.limits.satelliteNameLength, kSatelliteNameSize))
            << ModelIdText(model.modelId);
        EXPECT_GT(SatelliteNameBytes(model.limits), 0) << ModelIdText(model.modelId);
    }
    const std::pair<int, int> odd[] = {{0, 21}, {-1, 21}, {30, 21}, {16, 16}, {1, 1}};
    for (const auto& [field, bytes] : odd)
    {
        ModelLimits limits;
        limits.satelliteNameLength = field;
        EXPECT_EQ(SatelliteNameBytes(limits), bytes) << field;
    }
}

} // namespace
} // namespace velmor2
