/*
 * Describes the receiver models as compile-time data: where the sections lie in an image, how
 * large their records are and which formats apply. Two builders, one per family, fill the entries
 * of kModels from the values that differ. Lookups go through ModelSlot, a linear search by id, so
 * a model's slot and its entry agree. Static assertions pin some of the sizes and stop the build
 * when those change.
 */
#include "database/model/ModelTable.h"

#include <cstdio>

namespace velmor2
{
namespace
{

constexpr std::uint32_t kGroupRecord = 7812;      // 10 + 2 + 3900 x 2
constexpr std::uint32_t kSmallGroupRecord = 6812; // 10 + 2 + 3400 x 2
constexpr std::uint32_t kSatelliteRecord40 = 40;

// Settings blocks of the x05 family.
constexpr SettingsPlan kSettings268{268, -1, -1, -1, 88, 148, -1};
// The pair at 88 pushes the group arrays back by 4 bytes: 30 entries of 16 bits run from 92 to
// 152, then 30 of 32 bits end at 272.
constexpr SettingsPlan kSettings272{272, 88, -1, -1, 92, 152, -1};
// The x09 family: the first 272 bytes as the 272-byte block, then the 360 satellite records.
constexpr SettingsPlan kSettingsX09{272 + 360 * kSatelliteRecord40, 88, -1, -1, 92, 152, 272};
// 0x8209 moves everything behind the common front to make room for its two opaque blocks.
constexpr SettingsPlan kSettings8209{
    0x41F4 + 360 * kSatelliteRecord40, 0x4058, 0x58, 0x405C, 0x415C, 0x4190, 0x41F4};

constexpr ModelInfo X05(std::uint32_t id, std::int32_t satCap, std::uint32_t satRec, std::int32_t svcCap,
                        std::uint32_t svcRec, std::int32_t audio, std::int32_t nameLen, SettingsPlan settings,
                        SatelliteFormat satFormat, ServiceFormat svcFormat)
{
    ModelInfo m{};
    m.modelId = id;
    m.family = Family::X05;
    m.imageLength = 0xE0000;
    m.limits = {satCap, svcCap, 4000, 30, audio, nameLen};
    // A group record is 12 bytes plus a 16-bit slot per service, so 3900 services give 7812 bytes;
    // 30 such records end at 0x39378, below the services at 0x50000.
    m.groups = {0x00000, 30, 12 + 2 * static_cast<std::uint32_t>(svcCap)};
    // A close fit: 3900 records of 84 bytes end at 0x9FFB0, just below the transponders at
    // 0xA0000, so a larger record or capacity needs new offsets.
    m.services = {0x50000, static_cast<std::uint32_t>(svcCap), svcRec};
    m.transponders = {0xA0000, 4000, 16};
    m.satellites = {0xB0000, static_cast<std::uint32_t>(satCap), satRec};
    m.settingsOffset = 0xC0000;
    m.settings = settings;
    m.extraWordOffset = 0xD0000;
    m.satelliteFormat = satFormat;
    m.serviceFormat = svcFormat;
    return m;
}

constexpr ModelInfo X09(std::uint32_t id, std::uint32_t imageLength, std::int32_t groupCap,
                        std::uint32_t svcOffset, std::uint32_t tpOffset, std::uint32_t settingsOffset,
                        std::uint32_t extraOffset, SettingsPlan settings, SatelliteFormat satFormat)
{
    ModelInfo m{};
    m.modelId = id;
    m.family = Family::X09;
    m.imageLength = imageLength;
    m.limits = {360, 3900, 4000, groupCap, 20, 21};
    // The capacity must suit svcOffset: 25 records of 7812 bytes end at 0x2FAE4 and fit before
    // 0x30000, while 30 would not.
    m.groups = {0x00000, static_cast<std::uint32_t>(groupCap), kGroupRecord};
    m.services = {svcOffset, 3900, 44};
    m.transponders = {tpOffset, 4000, 16};
    // Offset 0 is not a place in the image here: the records are found through
    // settings.satelliteOffset.
    m.satellites = {0, 360, kSatelliteRecord40};
    m.settingsOffset = settingsOffset;
    m.settings = settings;
    m.extraWordOffset = extraOffset;
    m.satelliteFormat = satFormat;
    m.serviceFormat = ServiceFormat::Rec44;
    return m;
}

// The order sets each model's slot number, and the assertions below index entries 0 and 2.
constexpr auto kModels = std::to_array<ModelInfo>({
    X05(0x00000005, 400, 32, 3900, 84, 10, 16, kSettings268, SatelliteFormat::Rec32, ServiceFormat::Rec84),
    X05(0x00300005, 360, 40, 3900, 84, 10, 21, kSettings272, SatelliteFormat::Rec40, ServiceFormat::Rec84),
    X05(0x00400005, 400, 32, 3400, 96, 10, 16, kSettings268, SatelliteFormat::Rec32, ServiceFormat::Rec96),
    X05(0x00600005, 360, 40, 3900, 44, 20, 21, kSettings272, SatelliteFormat::Rec40, ServiceFormat::Rec44),
    X09(0x00000209, 0xA0000, 30, 0x40000, 0x70000, 0x80000, 0x90000, kSettingsX09,
        SatelliteFormat::Rec40Bit22),
    X09(0x00600009, 0xD0000, 30, 0x50000, 0xA0000, 0xB0000, 0xC0000, kSettingsX09, SatelliteFormat::Rec40),
    X09(0x00008209, 0x90000, 25, 0x30000, 0x60000, 0x70000, 0x80000, kSettings8209,
        SatelliteFormat::Rec40Bit22),
});

static_assert(kModels.size() == kModelCount);
static_assert(kModels[2].groups.recordSize == kSmallGroupRecord);
static_assert(kModels[0].groups.recordSize == kGroupRecord);
static_assert(kSettingsX09.size == 14672 && kSettings8209.size == 31284);

} // namespace

std::span<const ModelInfo> AllModels()
{
    return kModels;
}

int ModelSlot(std::uint32_t modelId)
{
    for (std::size_t i = 0; i < kModels.size(); ++i)
        if (kModels[i].modelId == modelId)
            return static_cast<int>(i);
    return -1;
}

const ModelInfo* FindModel(std::uint32_t modelId)
{
    const int slot = ModelSlot(modelId);
    // The pointer leads into static storage and stays valid for the whole run, which ModelLayout
    // relies on by keeping only the pointer.
    return slot < 0 ? nullptr : &kModels[static_cast<std::size_t>(slot)];
}

bool IsKnownModelId(std::uint32_t modelId)
{
    return ModelSlot(modelId) >= 0;
}

std::string ModelIdText(std::uint32_t modelId)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", modelId);
    return text;
}

} // namespace velmor2
