#pragma once
// The seven receiver models: their image plans, record formats and capacities, as data.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace velmor2
{

inline constexpr std::size_t kImageHeaderSize = 64;
inline constexpr std::uint32_t kLargestImage = 0xE0000;                          // bytes, header not included
inline constexpr std::size_t kWorkBufferSize = kImageHeaderSize + kLargestImage; // 0xE0040

// Fixed content of the 64-byte image header.
namespace HeaderField
{
inline constexpr std::size_t magic = 0;
inline constexpr std::size_t makerName = 4;
inline constexpr std::size_t modelId = 20;
inline constexpr std::size_t imageSize = 28;
inline constexpr std::size_t firstTag = 33;
inline constexpr std::size_t secondTag = 38;
inline constexpr std::size_t filler = 48;
inline constexpr std::size_t checksum = 60;
} // namespace HeaderField
inline constexpr std::uint32_t kHeaderMagic = 0x04212500u;

enum class Family
{
    X05,
    X09
};

enum class SatelliteFormat
{
    Rec32,     // 32 bytes, 16-byte name as is
    Rec40,     // 40 bytes, satAux8 byte at 6, 21-byte name at 7 with the degree-sign conversion
    Rec40Bit22 // 40 bytes, satAux8 as flags bit 22, 21-byte name at 6 with the degree-sign conversion
};

enum class ServiceFormat
{
    Rec84, // audio PIDs and languages for audioPidCount entries
    Rec96, // as Rec84 plus blockA and blockB
    Rec44  // one audio PID and language plus secondLanguage
};

struct ModelLimits
{
    std::int32_t satelliteCapacity = 0;
    std::int32_t serviceCapacity = 0;
    std::int32_t transponderCapacity = 0;
    std::int32_t groupCapacity = 0;
    std::int32_t audioPidCount = 0;
    std::int32_t satelliteNameLength = 0;

    bool operator==(const ModelLimits&) const = default;
};

// A table section of the image: records from `offset`, `capacity` records of `recordSize` bytes.
struct TableSection
{
    std::uint32_t offset = 0;
    std::uint32_t capacity = 0;
    std::uint32_t recordSize = 0;

    [[nodiscard]] constexpr std::uint32_t Bytes() const { return capacity * recordSize; }
};

// Where the SystemSettings fields behind the common front sit in a settings block.
struct SettingsPlan
{
    std::uint32_t size = 0;            // whole block, satellites included for the x09 family
    std::int32_t pairOffset = -1;      // pair0, pair1; -1 when the block carries none
    std::int32_t bulk16kOffset = -1;   // -1 when not carried
    std::int32_t bulk256Offset = -1;   // -1 when not carried
    std::uint32_t groupHalfOffset = 0; // groupCapacity entries of 16 bits
    std::uint32_t groupWordOffset = 0; // groupCapacity entries of 32 bits
    std::int32_t satelliteOffset = -1; // x09: the satellite records inside the block
};

struct ModelInfo
{
    std::uint32_t modelId = 0;
    Family family = Family::X05;
    std::uint32_t imageLength = 0; // header not included
    ModelLimits limits{};
    TableSection groups{};
    TableSection services{};
    TableSection transponders{};
    TableSection satellites{}; // x05: own section; x09: records inside the settings block
    std::uint32_t settingsOffset = 0;
    SettingsPlan settings{};
    std::uint32_t extraWordOffset = 0;
    SatelliteFormat satelliteFormat = SatelliteFormat::Rec32;
    ServiceFormat serviceFormat = ServiceFormat::Rec84;

    [[nodiscard]] constexpr std::uint32_t ImageLengthWithHeader() const
    {
        return imageLength + static_cast<std::uint32_t>(kImageHeaderSize);
    }
    [[nodiscard]] constexpr bool HasSatelliteSection() const { return family == Family::X05; }
    // Member slots of a group record: one per service slot of the model.
    [[nodiscard]] constexpr std::uint32_t MemberSlots() const { return (groups.recordSize - 12) / 2; }
};

// Offsets of the four counts inside every model's settings block.
namespace SettingsCount
{
inline constexpr std::size_t groupCount = 0x2A;
inline constexpr std::size_t satelliteCount = 0x32;
inline constexpr std::size_t transponderCount = 0x34;
inline constexpr std::size_t serviceCount = 0x36;
} // namespace SettingsCount

inline constexpr std::size_t kModelCount = 7;

[[nodiscard]] std::span<const ModelInfo> AllModels();
[[nodiscard]] const ModelInfo* FindModel(std::uint32_t modelId);
[[nodiscard]] bool IsKnownModelId(std::uint32_t modelId);
[[nodiscard]] int ModelSlot(std::uint32_t modelId); // its place in AllModels(), -1 when unknown
// A model as every message and list names it: "0x00300005".
[[nodiscard]] std::string ModelIdText(std::uint32_t modelId);

} // namespace velmor2
