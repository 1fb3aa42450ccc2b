#pragma once
// The tests' .ird files: receiver images written byte by byte from the layout tables below, which
// are kept apart from the code under test so that a layout mistake cannot pass twice.
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace velmor2::test
{

enum class SatKind
{
    Rec32,
    Rec40,     // satAux8 byte at 6, name at 7
    Rec40Bit22 // satAux8 as flags bit 22, name at 6
};

enum class SvcKind
{
    Rec84,
    Rec96,
    Rec44
};

struct TestModel
{
    const char* label;
    std::uint32_t id;
    bool x09;
    std::uint32_t imageLength;
    std::uint32_t groupsOff, groupCap, groupRec;
    std::uint32_t svcOff, svcCap, svcRec;
    std::uint32_t tpOff;
    std::uint32_t satOff, satCap, satRec; // x09: offset inside the settings block
    std::uint32_t settingsOff, settingsSize;
    std::uint32_t extraOff;
    // Capacity CRC offsets as image offsets; 0 where the model has no such section.
    std::uint32_t crcGroups, crcServices, crcTransponders, crcSatellites, crcSettings, crcExtra;
    SatKind sat;
    SvcKind svc;
    int audioPids;                                                   // pairs in the 84/96-byte records
    int satNameLen;                                                  // 16 or 21
    bool degree;                                                     // satellite names converted
    int pairOff, bulk16kOff, bulk256Off, groupHalfOff, groupWordOff; // -1: not in the block
    int perGroup;                                                    // groupHalf/groupWord entries
};

const std::vector<TestModel>& TestModels();
const TestModel& TestModelFor(std::uint32_t id);

// Reference CRC-32/MPEG-2, one bit at a time.
std::uint32_t ReferenceCrc(const std::uint8_t* data, std::size_t length);

std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t off);
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t off);
void Put16(std::span<std::uint8_t> b, std::size_t off, std::uint16_t v);
void Put32(std::span<std::uint8_t> b, std::size_t off, std::uint32_t v);

struct Counts
{
    int satellites = 3;
    int transponders = 5;
    int services = 4;
    int groups = 4;
};

// An .ird buffer (header + image) of the model: every byte random, then the counts, group member
// counts and the name fields of the records in use set to well-formed values.
class ImageBuilder
{
  public:
    ImageBuilder(const TestModel& model, std::uint32_t seed);

    std::vector<std::uint8_t> Build(const Counts& counts);

    // Record views into a buffer built for `model` (header included).
    static std::span<std::uint8_t> Image(std::vector<std::uint8_t>& buffer);
    static std::span<std::uint8_t> Satellite(const TestModel& m, std::vector<std::uint8_t>& buffer, int i);
    static std::span<std::uint8_t> Service(const TestModel& m, std::vector<std::uint8_t>& buffer, int i);
    static std::span<std::uint8_t> Transponder(const TestModel& m, std::vector<std::uint8_t>& buffer, int i);
    static std::span<std::uint8_t> Group(const TestModel& m, std::vector<std::uint8_t>& buffer, int i);
    static std::span<std::uint8_t> Settings(const TestModel& m, std::vector<std::uint8_t>& buffer);
    static std::size_t SatNameOffset(const TestModel& m);

  private:
    void Name(std::span<std::uint8_t> field);

    const TestModel& model_;
    std::mt19937 rng_;
};

// A header with a valid magic, maker and tags, the model and the image size, and its checksum.
void WriteHeader(std::vector<std::uint8_t>& buffer, std::uint32_t modelId, std::uint32_t imageSize);

// --- Files of any length and plain files of a model ---------------------------------------------

// WriteHeader's header followed by `imageSize` pseudo-random bytes (of `seed`), or zeros: a file
// the transfers carry as it is, whatever its length.
[[nodiscard]] std::vector<std::uint8_t> MakeIrd(std::uint32_t imageSize, std::uint32_t modelId = 0x00300005,
                                                bool zeros = false, unsigned seed = 7);

struct IrdSpec
{
    std::uint32_t modelId = 0x00300005;
    int satellites = 0;
    int transponders = 0;
    int services = 0;
    int groups = 0;
    // Bytes to cut off the end of the file (a truncated image).
    std::size_t truncate = 0;
    // When not 0, the file keeps only its first `length` bytes.
    std::size_t length = 0;
};

// The model's image with WriteHeader's header, every byte zero but the counts of its settings
// block. An unknown ModelId gets the layout of 0x00300005, so that only the id is wrong.
[[nodiscard]] std::vector<std::uint8_t> BuildIrd(const IrdSpec& spec);

} // namespace velmor2::test
