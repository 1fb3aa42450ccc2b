/*
 * Compares stored values in a receiver image with recomputed ones, and returns each mismatch as a
 * readable sentence. The header and CRC pass takes raw bytes and locates each section through the
 * model's layout; the reference pass takes a decoded document and tests indices against the table
 * counts. Both carry on after a mismatch, so one call gathers all the findings, and an empty
 * vector means none.
 */
#include "database/ImageCheck.h"

#include "database/CVelmor2Doc.h"
#include "database/Crc32.h"

#include <cstdio>
#include <vector>

namespace velmor2
{
namespace
{

// The width is a minimum, not a limit: 0x1F with width 5 gives "0x0001F", while a longer value
// keeps all its digits.
std::string Hex(std::uint32_t v, int width = 8)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*X", width, v);
    return text;
}

void CheckWord(std::vector<std::string>& findings, ConstBytes image, std::uint32_t at, std::uint32_t expected,
               const std::string& what)
{
    const std::uint32_t stored = ReadU32(image, at);
    if (stored != expected)
        findings.push_back(what + " CRC at image offset " + Hex(at, 5) + " is " + Hex(stored) + ", expected " +
                           Hex(expected));
}

} // namespace

// The model ID must be one that FindModel knows, because its result is dereferenced without a
// test. Section positions come from that model, so a wrong size field in the header is reported
// but does not shift the later checks.
std::vector<std::string> CheckHeaderAndCrcs(ConstBytes buffer)
{
    std::vector<std::string> findings;
    const ModelInfo& info = *FindModel(ReadU32(buffer, HeaderField::modelId));
    if (ReadU32(buffer, HeaderField::magic) != kHeaderMagic)
        findings.push_back("header magic is " + Hex(ReadU32(buffer, HeaderField::magic)) + ", expected " +
                           Hex(kHeaderMagic));
    const std::uint32_t sum = HeaderChecksum(buffer);
    if (ReadU32(buffer, HeaderField::checksum) != sum)
        findings.push_back("header checksum is " + Hex(ReadU32(buffer, HeaderField::checksum)) + ", expected " +
                           Hex(sum));
    const std::uint32_t imageSize = ReadU32(buffer, HeaderField::imageSize);
    if (imageSize != info.imageLength)
        findings.push_back("header image size is " + std::to_string(imageSize) + " bytes, model " +
                           Hex(info.modelId) + " images are " + std::to_string(info.imageLength) + " bytes");

    // Model offsets count from behind the file header, and so do the offsets printed in the
    // findings.
    const ConstBytes image = buffer.subspan(kImageHeaderSize, info.imageLength);
    const ConstBytes settings = image.subspan(info.settingsOffset, info.settings.size);
    // A table has two CRC words: one right behind the records in use and one behind its full
    // capacity. With 3 used records of 44 bytes, the first covers 132 bytes and is read at
    // t.offset + 132.
    const auto table = [&](const char* name, const TableSection& t, std::uint32_t count) {
        const std::uint32_t used = count * t.recordSize;
        CheckWord(findings, image, t.offset + used, ComputeCrc32(kCrcStart, image.data() + t.offset, used),
                  std::string(name) + " used-records");
        CheckWord(findings, image, t.offset + t.Bytes(), ComputeCrc32(kCrcStart, image.data() + t.offset, t.Bytes()),
                  std::string(name) + " capacity");
    };
    table("groups", info.groups, ReadU8(settings, SettingsCount::groupCount));
    table("services", info.services, ReadU16(settings, SettingsCount::serviceCount));
    table("transponders", info.transponders, ReadU16(settings, SettingsCount::transponderCount));
    if (info.HasSatelliteSection())
        table("satellites", info.satellites, ReadU16(settings, SettingsCount::satelliteCount));
    CheckWord(findings, image, info.settingsOffset + info.settings.size,
              ComputeCrc32(kCrcStart, settings.data(), settings.size()), "settings block");
    // The four bytes at extraWordOffset are the data, and their CRC is the next word.
    CheckWord(findings, image, info.extraWordOffset + 4,
              ComputeCrc32(kCrcStart, image.data() + info.extraWordOffset, 4), "extra word");
    return findings;
}

std::vector<std::string> CheckReferences(const CVelmor2Doc& doc)
{
    std::vector<std::string> findings;
    const ChannelDatabase& db = doc.db;
    for (int t = 0; t < doc.NumTransponders(); ++t)
    {
        const auto sat = GetBits(db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex);
        // Indices count from 0, so an index equal to the count is already out of range: with 4
        // satellites, 0 to 3 are valid.
        if (static_cast<int>(sat) >= doc.NumSatellites())
            findings.push_back("transponder " + std::to_string(t) + " names satellite " +
                               std::to_string(sat) + ", but there are " +
                               std::to_string(doc.NumSatellites()) + " satellites");
    }
    for (int v = 0; v < doc.NumServices(); ++v)
    {
        const auto tp = GetBits(db.services[static_cast<std::size_t>(v)].flags, SvcFlags::transponderIndex);
        if (static_cast<int>(tp) >= doc.NumTransponders())
            findings.push_back("service " + std::to_string(v) + " names transponder " + std::to_string(tp) +
                               ", but there are " + std::to_string(doc.NumTransponders()) + " transponders");
    }
    for (int g = 0; g < doc.NumGroups(); ++g)
    {
        const FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        // There is a flag for every 16-bit value, not just for existing services, so an
        // out-of-range member can be marked as well.
        std::vector<bool> seen(65536, false);
        for (int i = 0; i < group.count; ++i)
        {
            const auto member = group.members[static_cast<std::size_t>(i)];
            if (member >= doc.NumServices())
                findings.push_back("group " + std::to_string(g) + " position " + std::to_string(i) +
                                   " lists service " + std::to_string(member) + ", but there are " +
                                   std::to_string(doc.NumServices()) + " services");
            // Each repeat after the first is reported: a service listed three times gives two
            // findings.
            if (seen[member])
                findings.push_back("group " + std::to_string(g) + " lists service " + std::to_string(member) +
                                   " more than once");
            seen[member] = true;
        }
    }
    return findings;
}

} // namespace velmor2
