#pragma once
// The model-independent channel database the editor works on. Every receiver image is converted
// into these tables on loading and back on saving or sending. The tables are fixed-size and dense:
// entries 0 to count - 1 are in use. Records refer to each other by table index.
#include "database/model/Endian.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmor2
{

inline constexpr int kSatelliteSlots = 400;
inline constexpr int kTransponderSlots = 4000;
inline constexpr int kServiceSlots = 3900;
inline constexpr int kGroupSlots = 30;
inline constexpr int kMemberSlots = 3900;
inline constexpr int kAudioPidSlots = 20;

inline constexpr int kSatelliteNameSize = 21;
inline constexpr int kServiceNameSize = 16;
inline constexpr int kGroupNameSize = 10;

// Entries in use of a table: its count, never more than the table's slots (or a model's
// capacity), so that a count that went wrong cannot make an operation reach past the table.
// (Not "slots": the Qt headers define it as a macro.)
[[nodiscard]] constexpr int InUse(int count, int tableSlots)
{
    return std::clamp(count, 0, tableSlots);
}

// SatelliteEntry::flags
namespace SatFlags
{
inline constexpr BitGroup mode{0, 2};
inline constexpr BitGroup active{2, 1};
inline constexpr BitGroup selected{3, 2};
inline constexpr BitGroup code{5, 16};
inline constexpr BitGroup flag21{21, 1};
// Bits 0-21 are the generic fields; 22-31 are not part of the model.
inline constexpr std::uint32_t kCarried = 0x003FFFFFu;
} // namespace SatFlags

// SatelliteEntry::lnbFlags
namespace LnbFlags
{
inline constexpr BitGroup tuneFlag0{0, 1};
inline constexpr BitGroup lnbType{1, 2};
inline constexpr BitGroup diseqcPort{3, 3};
inline constexpr BitGroup tone22k{6, 1};
inline constexpr BitGroup lnb12V{7, 1};
inline constexpr BitGroup motor{8, 1};
inline constexpr BitGroup tuneFlag9{9, 1};
} // namespace LnbFlags

// TransponderEntry::flags
namespace TpFlags
{
inline constexpr BitGroup flag0{0, 1};
inline constexpr BitGroup satelliteIndex{1, 9};
inline constexpr BitGroup polarisation{10, 2};
inline constexpr BitGroup fieldA{12, 3};
inline constexpr BitGroup fieldB{15, 3};
inline constexpr BitGroup fieldC{18, 2};
} // namespace TpFlags

// ServiceEntry::flags
namespace SvcFlags
{
inline constexpr BitGroup transponderIndex{0, 12};
inline constexpr BitGroup serviceType{12, 2};
inline constexpr BitGroup scramble{14, 2};
inline constexpr BitGroup locked{16, 1};
inline constexpr BitGroup flagsAuxA{17, 2};
inline constexpr BitGroup ageLimit{19, 5};
inline constexpr BitGroup flagsAuxB{24, 4};
inline constexpr BitGroup flagsAuxC{28, 4};
} // namespace SvcFlags

inline constexpr std::uint32_t kServiceTypeUnknown = 0;
inline constexpr std::uint32_t kServiceTypeTv = 1;
inline constexpr std::uint32_t kServiceTypeRadio = 2;
inline constexpr std::uint32_t kScrambled = 2;

// Whether a service of this type belongs in the TV list (else the radio list): TV, or unknown
// with a video PID.
[[nodiscard]] constexpr bool ListedAsTv(std::uint32_t type, std::uint32_t videoPid)
{
    return type == kServiceTypeTv || (type == kServiceTypeUnknown && videoPid != 0);
}

struct SatelliteEntry
{
    std::uint32_t flags = 0;
    std::uint16_t satAux16 = 0;
    std::uint8_t satAux8 = 0;
    std::array<std::uint8_t, kSatelliteNameSize> name{};
    std::uint32_t lnbFlags = 0;
    std::uint8_t lnbAux8 = 0;
    std::uint16_t lnbFreqHigh = 0;
    std::uint16_t lnbFreqLow = 0;

    bool operator==(const SatelliteEntry&) const = default;
};

// The receiver's own 16-byte transponder record, identical in every model.
struct TransponderEntry
{
    static constexpr std::size_t kSize = 16;

    std::uint32_t flags = 0;
    std::uint16_t frequency = 0;
    std::uint16_t symbolRate = 0;
    std::uint16_t tpAux1 = 0;
    std::uint16_t tpAux2 = 0;
    std::uint16_t tpAux3 = 0;
    std::array<std::uint8_t, 2> tag{};

    void Read(ConstBytes rec);
    void Write(Bytes rec) const;
    bool operator==(const TransponderEntry&) const = default;
};

struct ServiceEntry
{
    std::uint32_t flags = 0;
    std::array<std::uint8_t, kServiceNameSize> name{};
    std::uint16_t pmtPid = 0;
    std::uint16_t videoPid = 0;
    std::uint16_t pcrPid = 0;
    std::uint16_t teletextPid = 0;
    std::array<std::uint16_t, kAudioPidSlots> audioPids{};
    std::array<std::array<std::uint8_t, 3>, kAudioPidSlots> audioLanguages{};
    std::uint16_t extraPid = 0;
    std::array<std::uint8_t, 3> secondLanguage{};
    std::uint16_t serviceId = 0;
    std::uint16_t auxWord = 0;
    std::array<std::uint8_t, 6> blockA{};
    std::array<std::uint8_t, 6> blockB{};

    bool operator==(const ServiceEntry&) const = default;
};

struct FavouriteGroup
{
    std::array<std::uint8_t, kGroupNameSize> name{};
    std::uint16_t count = 0;
    std::array<std::uint16_t, kMemberSlots> members{};

    [[nodiscard]] int MembersInUse() const { return InUse(count, kMemberSlots); }
    bool operator==(const FavouriteGroup&) const = default;
};

struct SystemSettings
{
    std::uint32_t word0 = 0;
    std::uint32_t word1 = 0;
    std::uint32_t word2 = 0;
    std::array<std::uint8_t, 12> text12{};
    std::array<std::uint8_t, 8> text8{};
    std::uint32_t options = 0;
    std::uint32_t options2 = 0;
    std::uint8_t byte0 = 0;
    std::uint8_t byte1 = 0;
    std::uint8_t groupCount = 0;
    std::uint8_t currentGroup = 0;
    std::uint8_t byte4 = 0;
    std::uint8_t byte5 = 0;
    std::uint8_t byte6 = 0;
    std::uint8_t byte7 = 0;
    std::uint8_t byte8 = 0;
    std::uint16_t satelliteCount = 0;
    std::uint16_t transponderCount = 0;
    std::uint16_t serviceCount = 0;
    std::uint16_t currentSatellite = 0;
    std::uint16_t currentTransponder = 0;
    std::uint16_t currentService = 0;
    std::uint16_t half0 = 0;
    std::uint16_t half1 = 0;
    std::uint16_t half2 = 0;
    std::uint16_t half3 = 0;
    std::array<std::uint8_t, 11> bytes11{};
    std::uint32_t word3 = 0;
    std::array<std::uint8_t, 16384> bulk16k{};
    std::uint16_t pair0 = 0;
    std::uint16_t pair1 = 0;
    std::array<std::uint8_t, 256> bulk256{};
    std::array<std::uint16_t, kGroupSlots> groupHalf{};
    std::array<std::uint32_t, kGroupSlots> groupWord{};

    bool operator==(const SystemSettings&) const = default;
};

// options bits 9-10 give a new satellite its mode.
inline constexpr BitGroup kOptionsNewSatelliteMode{9, 2};
// options2 bits 0-26 are carried; 27-31 are not part of the model.
inline constexpr std::uint32_t kOptions2Carried = 0x07FFFFFFu;

// Fixed roles of the first groups.
inline constexpr int kTvGroup = 0;
inline constexpr int kRadioGroup = 1;
inline constexpr int kAllServicesGroup = 2;
inline constexpr int kDataGroup = 3;

struct ChannelDatabase
{
    std::array<SatelliteEntry, kSatelliteSlots> satellites{};
    std::array<TransponderEntry, kTransponderSlots> transponders{};
    std::array<ServiceEntry, kServiceSlots> services{};
    std::array<FavouriteGroup, kGroupSlots> groups{};
    SystemSettings settings{};
    std::uint32_t extraWord = 0;

    // The settings counts, each within its table.
    [[nodiscard]] int SatellitesInUse() const { return InUse(settings.satelliteCount, kSatelliteSlots); }
    [[nodiscard]] int TranspondersInUse() const
    {
        return InUse(settings.transponderCount, kTransponderSlots);
    }
    [[nodiscard]] int ServicesInUse() const { return InUse(settings.serviceCount, kServiceSlots); }
    [[nodiscard]] int GroupsInUse() const { return InUse(settings.groupCount, kGroupSlots); }
};

// The first favourite group the user sees: 4 when group 3 is in use and its name begins with
// "Data" (the receiver's data list), else 3; the groups before it are the fixed lists.
[[nodiscard]] int FirstFavouriteGroup(const ChannelDatabase& db);

// A transponder's polarisation as the lists show it: "V" for 0, "H" for any other value.
[[nodiscard]] const char* PolarisationText(const TransponderEntry& t);

struct ModelLimits;
// The bytes of a satellite's name that the loaded model keeps: its field where that is shorter
// than the database's 21 (some models keep 16), else 21.
[[nodiscard]] int SatelliteNameBytes(const ModelLimits& limits);

} // namespace velmor2
