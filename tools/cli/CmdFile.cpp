// info, dump, check and resave: the file commands of velmor2-cli.
#include "database/ImageCheck.h"
#include "database/NameCodec.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace velmor2::cli
{
namespace
{

using Json = nlohmann::ordered_json;

std::string HexBytes(std::span<const std::uint8_t> bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes)
    {
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

template <class T, std::size_t N>
Json Numbers(const std::array<T, N>& values, std::size_t count = N)
{
    Json out = Json::array();
    for (std::size_t i = 0; i < count && i < N; ++i)
        out.push_back(values[i]);
    return out;
}

Json SettingsJson(const SystemSettings& s)
{
    return Json{{"word0", s.word0},
                {"word1", s.word1},
                {"word2", s.word2},
                {"text12", HexBytes(s.text12)},
                {"text8", HexBytes(s.text8)},
                {"options", s.options},
                {"options2", s.options2},
                {"byte0", s.byte0},
                {"byte1", s.byte1},
                {"groupCount", s.groupCount},
                {"currentGroup", s.currentGroup},
                {"byte4", s.byte4},
                {"byte5", s.byte5},
                {"byte6", s.byte6},
                {"byte7", s.byte7},
                {"byte8", s.byte8},
                {"satelliteCount", s.satelliteCount},
                {"transponderCount", s.transponderCount},
                {"serviceCount", s.serviceCount},
                {"currentSatellite", s.currentSatellite},
                {"currentTransponder", s.currentTransponder},
                {"currentService", s.currentService},
                {"half0", s.half0},
                {"half1", s.half1},
                {"half2", s.half2},
                {"half3", s.half3},
                {"bytes11", HexBytes(s.bytes11)},
                {"word3", s.word3},
                {"bulk16k", HexBytes(s.bulk16k)},
                {"pair0", s.pair0},
                {"pair1", s.pair1},
                {"bulk256", HexBytes(s.bulk256)},
                {"groupHalf", Numbers(s.groupHalf)},
                {"groupWord", Numbers(s.groupWord)}};
}

Json SatelliteJson(const SatelliteEntry& s)
{
    return Json{{"flags", s.flags},
                {"mode", GetBits(s.flags, SatFlags::mode)},
                {"active", GetBits(s.flags, SatFlags::active)},
                {"selected", GetBits(s.flags, SatFlags::selected)},
                {"code", GetBits(s.flags, SatFlags::code)},
                {"flag21", GetBits(s.flags, SatFlags::flag21)},
                {"satAux16", s.satAux16},
                {"satAux8", s.satAux8},
                {"name", HexBytes(s.name)},
                {"nameText", NameToUtf8(NameBytes(s.name))},
                {"lnbFlags", s.lnbFlags},
                {"tuneFlag0", GetBits(s.lnbFlags, LnbFlags::tuneFlag0)},
                {"lnbType", GetBits(s.lnbFlags, LnbFlags::lnbType)},
                {"diseqcPort", GetBits(s.lnbFlags, LnbFlags::diseqcPort)},
                {"tone22k", GetBits(s.lnbFlags, LnbFlags::tone22k)},
                {"lnb12V", GetBits(s.lnbFlags, LnbFlags::lnb12V)},
                {"motor", GetBits(s.lnbFlags, LnbFlags::motor)},
                {"tuneFlag9", GetBits(s.lnbFlags, LnbFlags::tuneFlag9)},
                {"lnbAux8", s.lnbAux8},
                {"lnbFreqHigh", s.lnbFreqHigh},
                {"lnbFreqLow", s.lnbFreqLow}};
}

Json TransponderJson(const TransponderEntry& t)
{
    return Json{{"flags", t.flags},
                {"flag0", GetBits(t.flags, TpFlags::flag0)},
                {"satelliteIndex", GetBits(t.flags, TpFlags::satelliteIndex)},
                {"polarisation", GetBits(t.flags, TpFlags::polarisation)},
                {"fieldA", GetBits(t.flags, TpFlags::fieldA)},
                {"fieldB", GetBits(t.flags, TpFlags::fieldB)},
                {"fieldC", GetBits(t.flags, TpFlags::fieldC)},
                {"frequency", t.frequency},
                {"symbolRate", t.symbolRate},
                {"tpAux1", t.tpAux1},
                {"tpAux2", t.tpAux2},
                {"tpAux3", t.tpAux3},
                {"tag", HexBytes(t.tag)}};
}

Json ServiceJson(const ServiceEntry& v)
{
    Json languages = Json::array();
    for (const auto& l : v.audioLanguages)
        languages.push_back(HexBytes(l));
    return Json{{"flags", v.flags},
                {"transponderIndex", GetBits(v.flags, SvcFlags::transponderIndex)},
                {"serviceType", GetBits(v.flags, SvcFlags::serviceType)},
                {"scramble", GetBits(v.flags, SvcFlags::scramble)},
                {"locked", GetBits(v.flags, SvcFlags::locked)},
                {"flagsAuxA", GetBits(v.flags, SvcFlags::flagsAuxA)},
                {"ageLimit", GetBits(v.flags, SvcFlags::ageLimit)},
                {"flagsAuxB", GetBits(v.flags, SvcFlags::flagsAuxB)},
                {"flagsAuxC", GetBits(v.flags, SvcFlags::flagsAuxC)},
                {"name", HexBytes(v.name)},
                {"nameText", NameToUtf8(NameBytes(v.name))},
                {"pmtPid", v.pmtPid},
                {"videoPid", v.videoPid},
                {"pcrPid", v.pcrPid},
                {"teletextPid", v.teletextPid},
                {"audioPids", Numbers(v.audioPids)},
                {"audioLanguages", languages},
                {"extraPid", v.extraPid},
                {"secondLanguage", HexBytes(v.secondLanguage)},
                {"serviceId", v.serviceId},
                {"auxWord", v.auxWord},
                {"blockA", HexBytes(v.blockA)},
                {"blockB", HexBytes(v.blockB)}};
}

Json GroupJson(const FavouriteGroup& g)
{
    return Json{{"name", HexBytes(g.name)},
                {"nameText", NameToUtf8(NameBytes(g.name))},
                {"count", g.count},
                {"members", Numbers(g.members, g.count)}};
}

// 100000 as "100,000".
std::string GroupDigits(std::uint64_t n)
{
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

bool Usage(const Args& args, std::size_t count, const char* usage)
{
    if (args.size() == count)
        return true;
    std::fprintf(stderr, "usage: velmor2-cli %s\n", usage);
    return false;
}

} // namespace

int CmdInfo(const Args& args)
{
    if (!Usage(args, 1, "info FILE"))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, args[0]))
        return 2;
    const CVelmor2Doc& doc = *d.doc;
    const ModelInfo& info = *FindModel(doc.modelId);
    const auto imageSize = ReadU32(doc.imageHeader, HeaderField::imageSize);
    std::printf("File:         %s\n", args[0].c_str());
    std::printf("Model:        %s (%s family)\n", HexId(doc.modelId).c_str(),
                info.family == Family::X05 ? "x05" : "x09");
    std::printf("Image size:   %u bytes (the model's image is %u bytes)\n", imageSize, info.imageLength);
    std::printf("Satellites:   %d of %d\n", doc.NumSatellites(), doc.limits.satelliteCapacity);
    std::printf("Transponders: %d of %d\n", doc.NumTransponders(), doc.limits.transponderCapacity);
    std::printf("Services:     %d of %d\n", doc.NumServices(), doc.limits.serviceCapacity);
    std::printf("Groups:       %d of %d\n", doc.NumGroups(), doc.limits.groupCapacity);
    return 0;
}

int CmdDump(const Args& args)
{
    if (!Usage(args, 1, "dump FILE"))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, args[0]))
        return 2;
    const CVelmor2Doc& doc = *d.doc;
    Json out{{"modelId", doc.modelId},
             {"numSatellites", doc.NumSatellites()},
             {"numTransponders", doc.NumTransponders()},
             {"numServices", doc.NumServices()},
             {"numGroups", doc.NumGroups()},
             {"imageHeader", HexBytes(doc.imageHeader)},
             {"settings", SettingsJson(doc.db.settings)}};
    Json& sats = out["satellites"] = Json::array();
    for (int i = 0; i < doc.NumSatellites(); ++i)
        sats.push_back(SatelliteJson(doc.db.satellites[static_cast<std::size_t>(i)]));
    Json& tps = out["transponders"] = Json::array();
    for (int i = 0; i < doc.NumTransponders(); ++i)
        tps.push_back(TransponderJson(doc.db.transponders[static_cast<std::size_t>(i)]));
    Json& svcs = out["services"] = Json::array();
    for (int i = 0; i < doc.NumServices(); ++i)
        svcs.push_back(ServiceJson(doc.db.services[static_cast<std::size_t>(i)]));
    Json& groups = out["groups"] = Json::array();
    for (int i = 0; i < doc.NumGroups(); ++i)
        groups.push_back(GroupJson(doc.db.groups[static_cast<std::size_t>(i)]));
    out["extraWord"] = doc.db.extraWord;
    PrintOut(out.dump(1) + '\n');
    return 0;
}

int CmdCheck(const Args& args)
{
    if (!Usage(args, 1, "check FILE"))
        return 2;
    const std::string& path = args[0];
    std::vector<std::uint8_t> buffer;
    std::uint64_t fileSize = 0;
    if (DocResult read = ReadImageFile(path, buffer, &fileSize); !read)
    {
        PrintError(path, read.message);
        return 2;
    }
    if (DocResult check = CVelmor2Doc::CheckImage(buffer); !check)
    {
        PrintError(path, check.message);
        return 2;
    }
    std::vector<std::string> findings = CheckHeaderAndCrcs(buffer);
    // The editor reads no further than the header's image size and saves nothing behind it.
    const std::uint64_t announced = kImageHeaderSize + std::uint64_t{ReadU32(buffer, HeaderField::imageSize)};
    if (fileSize > announced)
        findings.push_back(GroupDigits(fileSize - announced) +
                           " bytes follow the image and are not part of it");
    CliDocument d;
    d.doc->DecodeImage(buffer);
    for (auto& f : CheckReferences(*d.doc))
        findings.push_back(std::move(f));
    for (const auto& f : findings)
        std::printf("%s: %s\n", path.c_str(), f.c_str());
    if (findings.empty())
        std::printf("%s: all checks hold\n", path.c_str());
    return findings.empty() ? 0 : 1;
}

int CmdResave(const Args& args)
{
    if (!Usage(args, 2, "resave IN OUT"))
        return 2;
    CliDocument d;
    if (!OpenDocument(*d.doc, args[0]))
        return 2;
    return SaveDocument(*d.doc, args[1]) ? 0 : 2;
}

} // namespace velmor2::cli
