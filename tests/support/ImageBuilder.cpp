/*
 * Builds receiver files in memory: a 64-byte header followed by an image laid out by a table of
 * models. The record views turn a model's offsets into spans of the buffer, and the builders write
 * through those spans. ImageBuilder surrounds well-formed fields with random bytes, BuildIrd
 * leaves zeros around the counts and can shorten the result, and MakeIrd fills the body without
 * regard to a layout. All three share WriteHeader, which needs a buffer of at least 64 bytes.
 */
#include "tests/support/ImageBuilder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velmor2::test
{

// The table is built on the first call and lives until the program ends, so references to its
// rows, such as the one an ImageBuilder keeps, stay valid.
const std::vector<TestModel>& TestModels()
{
    // label, id, x09, image length,
    // groups off/cap/rec, services off/cap/rec, transponders off, satellites off/cap/rec,
    // settings off/size, extra off, capacity CRC offsets (groups, services, transponders,
    // satellites, settings, extra), satellite and service formats, audio pairs, name length,
    // degree conversion, settings plan (pair, bulk16k, bulk256, groupHalf, groupWord, entries).
    // One model to a row (the formatter would give every value a line of its own).
    // clang-format off
    static const std::vector<TestModel> models = {
        {"m00000005", 0x00000005, false, 0xE0000, 0, 30, 7812, 0x50000, 3900, 84, 0xA0000, 0xB0000, 400, 32,
         0xC0000, 268, 0xD0000, 0x39378, 0x9FFB0, 0xAFA00, 0xB3200, 0xC010C, 0xD0004, SatKind::Rec32,
         SvcKind::Rec84, 10, 16, false, -1, -1, -1, 88, 148, 30},
        {"m00300005", 0x00300005, false, 0xE0000, 0, 30, 7812, 0x50000, 3900, 84, 0xA0000, 0xB0000, 360, 40,
         0xC0000, 272, 0xD0000, 0x39378, 0x9FFB0, 0xAFA00, 0xB3840, 0xC0110, 0xD0004, SatKind::Rec40,
         SvcKind::Rec84, 10, 21, true, 88, -1, -1, 92, 152, 30},
        {"m00400005", 0x00400005, false, 0xE0000, 0, 30, 6812, 0x50000, 3400, 96, 0xA0000, 0xB0000, 400, 32,
         0xC0000, 268, 0xD0000, 0x31E48, 0x9FB00, 0xAFA00, 0xB3200, 0xC010C, 0xD0004, SatKind::Rec32,
         SvcKind::Rec96, 10, 16, false, -1, -1, -1, 88, 148, 30},
        {"m00600005", 0x00600005, false, 0xE0000, 0, 30, 7812, 0x50000, 3900, 44, 0xA0000, 0xB0000, 360, 40,
         0xC0000, 272, 0xD0000, 0x39378, 0x79E50, 0xAFA00, 0xB3840, 0xC0110, 0xD0004, SatKind::Rec40,
         SvcKind::Rec44, 20, 21, true, 88, -1, -1, 92, 152, 30},
        {"m00000209", 0x00000209, true, 0xA0000, 0, 30, 7812, 0x40000, 3900, 44, 0x70000, 272, 360, 40, 0x80000,
         14672, 0x90000, 0x39378, 0x69E50, 0x7FA00, 0, 0x83950, 0x90004, SatKind::Rec40Bit22, SvcKind::Rec44, 20,
         21, true, 0x58, -1, -1, 0x5C, 0x98, 30},
        {"m00600009", 0x00600009, true, 0xD0000, 0, 30, 7812, 0x50000, 3900, 44, 0xA0000, 272, 360, 40, 0xB0000,
         14672, 0xC0000, 0x39378, 0x79E50, 0xAFA00, 0, 0xB3950, 0xC0004, SatKind::Rec40, SvcKind::Rec44, 20, 21,
         true, 0x58, -1, -1, 0x5C, 0x98, 30},
        {"m00008209", 0x00008209, true, 0x90000, 0, 25, 7812, 0x30000, 3900, 44, 0x60000, 16884, 360, 40, 0x70000,
         31284, 0x80000, 0x2FAE4, 0x59E50, 0x6FA00, 0, 0x77A34, 0x80004, SatKind::Rec40Bit22, SvcKind::Rec44, 20,
         21, true, 0x4058, 0x58, 0x405C, 0x415C, 0x4190, 25},
    };
    // clang-format on
    return models;
}

// Throws for an id outside the table; BuildIrd does its own search first because it accepts such
// ids.
const TestModel& TestModelFor(std::uint32_t id)
{
    for (const auto& m : TestModels())
        if (m.id == id)
            return m;
    throw std::out_of_range("no such test model");
}

std::uint32_t ReferenceCrc(const std::uint8_t* data, std::size_t length)
{
    // Starts from all ones and has no final inversion, so an empty input gives 0xFFFFFFFF.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i)
    {
        // The byte enters at the top because the register shifts left, highest bit first.
        crc ^= static_cast<std::uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t off)
{
    // Low byte first: 34 12 in the buffer reads as 0x1234. Neither the getters nor the setters
    // check bounds, so off and the bytes after it must lie inside the span.
    return static_cast<std::uint16_t>(b[off] | b[off + 1] << 8);
}

std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t off)
{
    return static_cast<std::uint32_t>(Get16(b, off)) | static_cast<std::uint32_t>(Get16(b, off + 2)) << 16;
}

void Put16(std::span<std::uint8_t> b, std::size_t off, std::uint16_t v)
{
    b[off] = static_cast<std::uint8_t>(v);
    b[off + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::span<std::uint8_t> b, std::size_t off, std::uint32_t v)
{
    // 0x00300005 is stored as 05 00 30 00.
    Put16(b, off, static_cast<std::uint16_t>(v));
    Put16(b, off + 2, static_cast<std::uint16_t>(v >> 16));
}

void WriteHeader(std::vector<std::uint8_t>& buffer, std::uint32_t modelId, std::uint32_t imageSize)
{
    std::span<std::uint8_t> h(buffer.data(), 64);
    // Build hands over a buffer full of random bytes; clearing the header keeps them out of the
    // fields not set below and out of the checksum.
    std::fill(h.begin(), h.end(), std::uint8_t{0});
    const std::uint8_t magic[] = {0x00, 0x25, 0x21, 0x04};
    std::memcpy(h.data(), magic, 4);
    std::memcpy(h.data() + 4, "Zunar", 5);
    Put32(h, 20, modelId);
    Put32(h, 28, imageSize);
    std::memcpy(h.data() + 33, "ZNS1", 4);
    std::memcpy(h.data() + 38, "ZNH1", 4);
    std::memset(h.data() + 48, 'A', 11);
    std::uint32_t sum = 0;
    // The sum covers bytes 0 to 59 and is stored at 60, outside its own range. It has to come
    // last: a header field changed afterwards would no longer match it. The four magic bytes, for
    // example, add 0x4A.
    for (int i = 0; i < 60; ++i)
        sum += h[static_cast<std::size_t>(i)];
    Put32(h, 60, sum);
}

// The model is held by reference and must outlive the builder. Equal seeds, models and counts give
// equal images within one standard library.
ImageBuilder::ImageBuilder(const TestModel& model, std::uint32_t seed) : model_(model), rng_(seed) {}

std::span<std::uint8_t> ImageBuilder::Image(std::vector<std::uint8_t>& buffer)
{
    // Table offsets count from the image, not the file: image offset 0xA0000 is byte 0xA0040 of
    // the buffer.
    return std::span<std::uint8_t>(buffer).subspan(64);
}

std::span<std::uint8_t> ImageBuilder::Satellite(const TestModel& m, std::vector<std::uint8_t>& buffer, int i)
{
    // For x09 models the offset is relative to the settings block: satellite 2 of m00000209 starts
    // at 0x80000 + 272 + 2 * 40 = 0x80160. The index is not compared with satCap, so the caller
    // keeps it in range.
    const std::size_t base = m.x09 ? m.settingsOff + m.satOff : m.satOff;
    return Image(buffer).subspan(base + static_cast<std::size_t>(i) * m.satRec, m.satRec);
}

std::span<std::uint8_t> ImageBuilder::Service(const TestModel& m, std::vector<std::uint8_t>& buffer, int i)
{
    return Image(buffer).subspan(m.svcOff + static_cast<std::size_t>(i) * m.svcRec, m.svcRec);
}

std::span<std::uint8_t> ImageBuilder::Transponder(const TestModel& m, std::vector<std::uint8_t>& buffer,
                                                  int i)
{
    // Transponder records take 16 bytes in every model, hence no size column for them.
    return Image(buffer).subspan(m.tpOff + static_cast<std::size_t>(i) * 16, 16);
}

std::span<std::uint8_t> ImageBuilder::Group(const TestModel& m, std::vector<std::uint8_t>& buffer, int i)
{
    return Image(buffer).subspan(m.groupsOff + static_cast<std::size_t>(i) * m.groupRec, m.groupRec);
}

std::span<std::uint8_t> ImageBuilder::Settings(const TestModel& m, std::vector<std::uint8_t>& buffer)
{
    // In x09 models this span also holds the satellite records, which fill its end: 272 + 360 * 40
    // = 14672 for m00000209.
    return Image(buffer).subspan(m.settingsOff, m.settingsSize);
}

std::size_t ImageBuilder::SatNameOffset(const TestModel& m)
{
    switch (m.sat)
    {
    case SatKind::Rec32:
        return 4;
    case SatKind::Rec40:
        return 7;
    case SatKind::Rec40Bit22:
        return 6;
    }
    // Not reached by any SatKind enumerator.
    return 0;
}

void ImageBuilder::Name(std::span<std::uint8_t> field)
{
    // Printable text of random length (possibly filling the field), then a zero and random bytes
    // behind it. No 0xBA and no 0xA1, so the degree conversion leaves these names alone.
    std::uniform_int_distribution<int> len(0, static_cast<int>(field.size()));
    std::uniform_int_distribution<int> ch(0x20, 0x7E);
    std::uniform_int_distribution<int> any(0, 255);
    const auto n = static_cast<std::size_t>(len(rng_));
    // In a 16-byte field with n = 5, bytes 0 to 4 are text, byte 5 is zero and the rest is random.
    // With n = 16 there is no terminating zero, and with n = 0 the name is empty.
    for (std::size_t i = 0; i < field.size(); ++i)
        field[i] = static_cast<std::uint8_t>(i < n ? ch(rng_) : (i == n ? 0 : any(rng_)));
}

namespace
{
// The counts of the settings block.
void WriteCounts(const TestModel& model, std::vector<std::uint8_t>& buffer, const Counts& counts)
{
    auto settings = ImageBuilder::Settings(model, buffer);
    Put16(settings, 0x32, static_cast<std::uint16_t>(counts.satellites));
    Put16(settings, 0x34, static_cast<std::uint16_t>(counts.transponders));
    Put16(settings, 0x36, static_cast<std::uint16_t>(counts.services));
    // The group count has a single byte, so 256 would be stored as 0; the other counts have 16
    // bits.
    settings[0x2A] = static_cast<std::uint8_t>(counts.groups);
}
} // namespace

std::vector<std::uint8_t> ImageBuilder::Build(const Counts& counts)
{
    std::vector<std::uint8_t> buffer(64 + model_.imageLength);
    std::uniform_int_distribution<int> any(0, 255);
    // The random fill comes first, since the header, counts and names below overwrite parts of it.
    // All values come from one generator, so an added or moved draw changes everything drawn after
    // it.
    for (auto& b : buffer)
        b = static_cast<std::uint8_t>(any(rng_));
    WriteHeader(buffer, model_.id, model_.imageLength);

    WriteCounts(model_, buffer, counts);

    const std::size_t satName = SatNameOffset(model_);
    // The width follows the record kind and agrees with satNameLen in the table.
    const std::size_t satNameWidth = model_.sat == SatKind::Rec32 ? 16 : 21;
    for (int i = 0; i < counts.satellites; ++i)
        Name(Satellite(model_, buffer, i).subspan(satName, satNameWidth));
    for (int i = 0; i < counts.services; ++i)
        Name(Service(model_, buffer, i).subspan(4, 16));
    std::uniform_int_distribution<int> members(0, 40);
    for (int i = 0; i < counts.groups; ++i)
    {
        auto g = Group(model_, buffer, i);
        Name(g.subspan(0, 10));
        // The member count, 0 to 40, sits directly behind the 10-byte group name.
        Put16(g, 10, static_cast<std::uint16_t>(members(rng_)));
    }
    return buffer;
}

std::vector<std::uint8_t> MakeIrd(std::uint32_t imageSize, std::uint32_t modelId, bool zeros, unsigned seed)
{
    std::vector<std::uint8_t> buffer(64 + std::size_t{imageSize}, 0);
    if (!zeros)
    {
        std::mt19937 rng(seed);
        // Starts behind the header; an imageSize of 0 leaves a file of 64 bytes.
        for (std::size_t i = 64; i < buffer.size(); ++i)
            buffer[i] = static_cast<std::uint8_t>(rng());
    }
    WriteHeader(buffer, modelId, imageSize);
    return buffer;
}

std::vector<std::uint8_t> BuildIrd(const IrdSpec& spec)
{
    const auto& models = TestModels();
    const auto known =
        std::find_if(models.begin(), models.end(), [&](const TestModel& m) { return m.id == spec.modelId; });
    const TestModel& model = known != models.end() ? *known : TestModelFor(0x00300005);
    std::vector<std::uint8_t> buffer(64 + model.imageLength, 0);
    // Takes the requested id, not model.id, so an unknown id stays in the file despite the
    // borrowed layout.
    WriteHeader(buffer, spec.modelId, model.imageLength);
    WriteCounts(model, buffer, {spec.satellites, spec.transponders, spec.services, spec.groups});
    // Shortening comes after the writes, which need the full image, and the header keeps the full
    // size. A file of 917568 bytes with truncate 100 becomes 917468; the min stops the subtraction
    // at zero.
    buffer.resize(buffer.size() - std::min(spec.truncate, buffer.size()));
    if (spec.length != 0)
        buffer.resize(std::min(spec.length, buffer.size()));
    return buffer;
}

} // namespace velmor2::test
