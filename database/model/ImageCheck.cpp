/*
 * Checks a receiver image in two independent ways: stored words are compared with values computed
 * from the bytes, and indices between records are compared with the counts of the decoded
 * database. Both produce findings, which carry a kind, a part and a detailed text. One path
 * returns those texts as they are; the other groups the findings into short translated sentences
 * for the user. The raw checks look up the model from the header's id and dereference the result,
 * so callers must pass an image of a known model that is long enough for it.
 */
#include "database/model/ImageCheck.h"

#include "database/model/CVelmor2Doc.h"
#include "database/model/Crc32.h"
#include "database/model/Translate.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace velmor2
{
namespace
{

// The width is a minimum, filled with zeros: 0x1234 with width 5 gives 0x01234. A larger value is
// printed in full, and 32 bits need at most eight digits.
std::string Hex(std::uint32_t v, int width = 8)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*X", width, v);
    return text;
}

// Adds a finding only on a mismatch. The offset counts from the start of the image behind its
// header, and four bytes must be readable there.
void CheckWord(std::vector<Finding>& findings, ConstBytes image, std::uint32_t at, std::uint32_t expected,
               const std::string& what, const char* part)
{
    const std::uint32_t stored = ReadU32(image, at);
    if (stored != expected)
        findings.push_back({Finding::Kind::CrcWord, part,
                            what + " CRC at image offset " + Hex(at, 5) + " is " + Hex(stored) +
                                ", expected " + Hex(expected)});
}

// Takes the findings by value, so the texts can be moved out without touching the caller's list.
std::vector<std::string> Texts(std::vector<Finding> findings)
{
    std::vector<std::string> texts;
    for (Finding& f : findings)
        texts.push_back(std::move(f.text));
    return texts;
}

} // namespace

// Each check runs whatever the earlier ones found, so one call reports all mismatches, header
// first and CRC words after it.
std::vector<std::string> CheckHeaderAndCrcs(ConstBytes buffer)
{
    std::vector<std::string> findings;
    const ModelInfo& info = *FindModel(ReadU32(buffer, HeaderField::modelId));
    if (ReadU32(buffer, HeaderField::magic) != kHeaderMagic)
        findings.push_back("header magic is " + Hex(ReadU32(buffer, HeaderField::magic)) + ", expected " +
                           Hex(kHeaderMagic));
    const std::uint32_t sum = HeaderChecksum(buffer);
    if (ReadU32(buffer, HeaderField::checksum) != sum)
        findings.push_back("header checksum is " + Hex(ReadU32(buffer, HeaderField::checksum)) +
                           ", expected " + Hex(sum));
    // The header's size is only compared here. The CRC checks take the length from the model, so a
    // wrong value in this field does not shift them.
    const std::uint32_t imageSize = ReadU32(buffer, HeaderField::imageSize);
    if (imageSize != info.imageLength)
        findings.push_back("header image size is " + std::to_string(imageSize) + " bytes, model " +
                           Hex(info.modelId) + " images are " + std::to_string(info.imageLength) + " bytes");
    for (auto& f : CheckCrcWords(buffer))
        findings.push_back(std::move(f));
    return findings;
}

std::vector<std::string> CheckCrcWords(ConstBytes buffer)
{
    return Texts(FindCrcFaults(buffer));
}

std::vector<Finding> FindCrcFaults(ConstBytes buffer)
{
    std::vector<Finding> findings;
    const ModelInfo& info = *FindModel(ReadU32(buffer, HeaderField::modelId));
    // All section offsets of the model count from behind the image header, so the header is cut
    // off once here.
    const ConstBytes image = buffer.subspan(kImageHeaderSize, info.imageLength);
    const ConstBytes settings = image.subspan(info.settingsOffset, info.settings.size);
    // A table has two CRC words: one right behind the records in use and one behind the full
    // capacity. With 3 records of 16 bytes the first covers 48 bytes and lies at t.offset + 48. In
    // a table that is not full it lies inside the range of the second, so changing it changes the
    // second CRC too.
    const auto table = [&](const char* name, const char* part, const TableSection& t, std::uint32_t count)
    {
        // With no records in use the length is 0 and ComputeCrc32 returns its start value, so the
        // word at the table's start is expected to be 0xFFFFFFFF.
        const std::uint32_t used = count * t.recordSize;
        CheckWord(findings, image, t.offset + used, ComputeCrc32(kCrcStart, image.data() + t.offset, used),
                  std::string(name) + " used-records", part);
        CheckWord(findings, image, t.offset + t.Bytes(),
                  ComputeCrc32(kCrcStart, image.data() + t.offset, t.Bytes()),
                  std::string(name) + " capacity", part);
    };
    // The counts come from the settings block of the same image, so a wrong count there shows up
    // as a mismatch of the table's used-records word. The group count is a single byte, the others
    // are 16 bits wide.
    table("groups", TranslateLater("ImageCheck", "group table"), info.groups,
          ReadU8(settings, SettingsCount::groupCount));
    table("services", TranslateLater("ImageCheck", "service table"), info.services,
          ReadU16(settings, SettingsCount::serviceCount));
    table("transponders", TranslateLater("ImageCheck", "transponder table"), info.transponders,
          ReadU16(settings, SettingsCount::transponderCount));
    // A model without this section has no such CRC words to compare.
    if (info.HasSatelliteSection())
        table("satellites", TranslateLater("ImageCheck", "satellite table"), info.satellites,
              ReadU16(settings, SettingsCount::satelliteCount));
    CheckWord(findings, image, info.settingsOffset + info.settings.size,
              ComputeCrc32(kCrcStart, settings.data(), settings.size()), "settings block",
              TranslateLater("ImageCheck", "settings block"));
    // The section is one 32-bit word followed directly by its CRC, so four bytes are summed and
    // the stored value is at + 4.
    CheckWord(findings, image, info.extraWordOffset + 4,
              ComputeCrc32(kCrcStart, image.data() + info.extraWordOffset, 4), "extra word",
              TranslateLater("ImageCheck", "extra word section"));
    return findings;
}

std::vector<std::string> CheckReferences(const CVelmor2Doc& doc)
{
    return Texts(FindReferenceFaults(doc));
}

// Works on the decoded database, so it needs no image bytes. Indices start at 0: with 5
// satellites, 4 is the last valid index and 5 is reported; with none, every transponder is
// reported.
std::vector<Finding> FindReferenceFaults(const CVelmor2Doc& doc)
{
    std::vector<Finding> findings;
    const ChannelDatabase& db = doc.db;
    for (int t = 0; t < doc.NumTransponders(); ++t)
    {
        const auto sat = GetBits(db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex);
        if (static_cast<int>(sat) >= doc.NumSatellites())
            findings.push_back({Finding::Kind::TransponderSatellite, "",
                                "transponder " + std::to_string(t) + " names satellite " +
                                    std::to_string(sat) + ", but there are " +
                                    std::to_string(doc.NumSatellites()) + " satellites"});
    }
    for (int v = 0; v < doc.NumServices(); ++v)
    {
        const auto tp = GetBits(db.services[static_cast<std::size_t>(v)].flags, SvcFlags::transponderIndex);
        if (static_cast<int>(tp) >= doc.NumTransponders())
            findings.push_back({Finding::Kind::ServiceTransponder, "",
                                "service " + std::to_string(v) + " names transponder " + std::to_string(tp) +
                                    ", but there are " + std::to_string(doc.NumTransponders()) +
                                    " transponders"});
    }
    for (int g = 0; g < doc.NumGroups(); ++g)
    {
        const FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        // One flag for each value a 16-bit member can have, so even a member that names no service
        // can be used as an index. The list starts anew for each group, because a service may be
        // in several groups.
        std::vector<bool> seen(65536, false);
        for (int i = 0; i < group.count; ++i)
        {
            const auto member = group.members[static_cast<std::size_t>(i)];
            if (member >= doc.NumServices())
                findings.push_back({Finding::Kind::GroupMember, "",
                                    "group " + std::to_string(g) + " position " + std::to_string(i) +
                                        " lists service " + std::to_string(member) + ", but there are " +
                                        std::to_string(doc.NumServices()) + " services"});
            // Separate from the test above, so a missing service listed twice gives two
            // GroupMember findings and one GroupRepeat. A service listed three times gives two
            // repeats: the first listing is not counted.
            if (seen[member])
                findings.push_back({Finding::Kind::GroupRepeat, "",
                                    "group " + std::to_string(g) + " lists service " +
                                        std::to_string(member) + " more than once"});
            seen[member] = true;
        }
    }
    return findings;
}

// Condenses the findings to one sentence per kind of reference fault and one per part with a bad
// CRC. The detailed texts are not used. No findings give an empty list.
std::vector<std::string> DescribeFindings(const std::vector<Finding>& findings)
{
    std::vector<std::string> words;
    // A count of 0 makes the if statements below skip their sentence.
    const auto count = [&](Finding::Kind kind)
    {
        return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                              [&](const Finding& f) { return f.kind == kind; }));
    };
    // "1 service names ...", "3 services name ...".
    if (const int n = count(Finding::Kind::TransponderSatellite))
        words.push_back(TranslateCount("ImageCheck", "%n transponder names a satellite that does not exist",
                                       "%n transponders name a satellite that does not exist", n));
    if (const int n = count(Finding::Kind::ServiceTransponder))
        words.push_back(TranslateCount("ImageCheck", "%n service names a transponder that does not exist",
                                       "%n services name a transponder that does not exist", n));
    if (const int n = count(Finding::Kind::GroupMember))
        words.push_back(TranslateCount("ImageCheck",
                                       "%n favourite group entry names a service that does not exist",
                                       "%n favourite group entries name a service that does not exist", n));
    if (const int n = count(Finding::Kind::GroupRepeat))
        words.push_back(
            TranslateCount("ImageCheck", "%n favourite group entry repeats a service the group already lists",
                           "%n favourite group entries repeat a service the group already lists", n));
    // One sentence per part whose CRC words do not match, in the order the parts were checked.
    std::vector<std::string> parts;
    for (const Finding& f : findings)
    {
        // The used-records and capacity words of a table share the same part, so two mismatches in
        // one table still give one sentence.
        if (f.kind == Finding::Kind::CrcWord && std::find(parts.begin(), parts.end(), f.part) == parts.end())
            parts.push_back(f.part);
    }
    // The part was stored untranslated, so that the comparison above does not depend on the
    // language; it is translated only when it is put into the sentence.
    for (const std::string& part : parts)
        words.push_back(FillIn(Translate("ImageCheck", "the CRC word of the %1 does not match"),
                               {Translate("ImageCheck", part.c_str())}));
    return words;
}

std::vector<std::string> DescribeImageFaults(ConstBytes buffer)
{
    // The CRC words are checked on the raw bytes first, so their findings are kept even if the
    // image cannot be decoded.
    std::vector<Finding> findings = FindCrcFaults(buffer);
    const auto doc = std::make_unique<CVelmor2Doc>();
    // References can be followed only in a decoded database. If decoding fails they are left out,
    // and the result does not mention the failure.
    if (doc->DecodeImage(buffer))
    {
        for (Finding& f : FindReferenceFaults(*doc))
            findings.push_back(std::move(f));
    }
    return DescribeFindings(findings);
}

// Joins the sentences with "; " between them and none at the ends. An empty string means that
// nothing was found.
std::string ImageFaultsText(ConstBytes buffer)
{
    std::string text;
    for (const std::string& f : DescribeImageFaults(buffer))
        text += (text.empty() ? "" : "; ") + f;
    return text;
}

} // namespace velmor2
