#pragma once
// Staging object for one receiver model: its records in the receiver's own byte format, between
// the image and the ChannelDatabase. The model's entry in the model table gives its sizes.
#include "database/model/Endian.h"
#include "database/model/ModelTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace velmor2
{

class ModelLayout final
{
  public:
    // Zero-filled; `info` must outlive the layout, as the entries of AllModels() do.
    explicit ModelLayout(const ModelInfo& info);
    ~ModelLayout();

    ModelLayout(const ModelLayout&) = delete;
    ModelLayout& operator=(const ModelLayout&) = delete;

    [[nodiscard]] const ModelInfo& Info() const { return *info_; }

    // Back to the state of a new layout: every record byte zero.
    void Clear();

    // Record views; the index must be below the section's capacity.
    [[nodiscard]] Bytes SatelliteRecord(int i);
    [[nodiscard]] Bytes TransponderRecord(int i);
    [[nodiscard]] Bytes ServiceRecord(int i);
    [[nodiscard]] Bytes GroupRecord(int i);

    ModelLimits limits;
    std::vector<std::uint8_t> satellites;   // x05 only; empty in the x09 family
    std::vector<std::uint8_t> transponders; // 4000 x 16
    std::vector<std::uint8_t> services;
    std::vector<std::uint8_t> groups;
    std::vector<std::uint8_t> settings; // x09: with the satellite records
    std::array<std::uint8_t, 4> extraWord{};

  private:
    const ModelInfo* info_;
};

// A zero-filled layout of the model, or nullptr for an unknown ModelId.
[[nodiscard]] std::unique_ptr<ModelLayout> CreateModelLayout(std::uint32_t modelId);

} // namespace velmor2
