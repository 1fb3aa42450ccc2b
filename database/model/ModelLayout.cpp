/*
 * Holds one model's image sections as zero-filled byte buffers sized from its table entry, and
 * hands out views of single records. CreateModelLayout looks the entry up; a record then starts at
 * its index times the record size, behind a fixed offset where satellites share the settings
 * block.
 */
#include "database/model/ModelLayout.h"

#include <algorithm>

namespace velmor2
{

ModelLayout::ModelLayout(const ModelInfo& info)
    : limits(info.limits), satellites(info.HasSatelliteSection() ? info.satellites.Bytes() : 0),
      transponders(info.transponders.Bytes()), services(info.services.Bytes()), groups(info.groups.Bytes()),
      settings(info.settings.size), info_(&info)
{
}

ModelLayout::~ModelLayout() = default;

void ModelLayout::Clear()
{
    // The bytes are overwritten, not the vectors emptied, because the record views rely on the
    // sizes set in the constructor.
    for (auto* bytes : {&satellites, &transponders, &services, &groups, &settings})
        std::fill(bytes->begin(), bytes->end(), std::uint8_t{0});
    extraWord.fill(0);
}

Bytes ModelLayout::SatelliteRecord(int i)
{
    const auto size = info_->satellites.recordSize;
    if (info_->HasSatelliteSection())
        return Bytes(satellites).subspan(static_cast<std::size_t>(i) * size, size);
    // With offset 272 and size 40, record 1 covers bytes 312 to 351 of the settings block.
    return Bytes(settings).subspan(static_cast<std::size_t>(info_->settings.satelliteOffset) + i * size,
                                   size);
}

Bytes ModelLayout::TransponderRecord(int i)
{
    return Bytes(transponders).subspan(static_cast<std::size_t>(i) * 16, 16);
}

Bytes ModelLayout::ServiceRecord(int i)
{
    const auto size = info_->services.recordSize;
    return Bytes(services).subspan(static_cast<std::size_t>(i) * size, size);
}

Bytes ModelLayout::GroupRecord(int i)
{
    const auto size = info_->groups.recordSize;
    return Bytes(groups).subspan(static_cast<std::size_t>(i) * size, size);
}

std::unique_ptr<ModelLayout> CreateModelLayout(std::uint32_t modelId)
{
    const ModelInfo* info = FindModel(modelId);
    return info == nullptr ? nullptr : std::make_unique<ModelLayout>(*info);
}

} // namespace velmor2
