// info, dump, check and resave: the file commands of velmor2-cli.
#include "database//formats/DatabaseJson.h"
#include "database/io/DocumentFile.h"
#include "database/model/ImageCheck.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <cstdio>

namespace velmor2::cli
{
namespace
{

// 100000 as "100,000".
std::string GroupDigits(std::uint64_t n)
{
    const std::string digits = std::to_string(n);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in front of a digit when the digits from it to the end are a multiple of
        // three. In "100000" that holds at i = 3, where 6 - 3 = 3; it also holds at i = 0, which
        // the first test excludes to avoid a leading comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

int CmdInfo(const Args& args)
{
    CliDocument d;
    if (!OpenDocument(*d.doc, args.files[0]))
        return 2;
    const CVelmor2Doc& doc = *d.doc;
    // The pointer is used without a test, so this relies on OpenDocument having accepted only a
    // model that FindModel knows.
    const ModelInfo& info = *FindModel(doc.modelId);
    // This is the size the header states, not a measured one. It is printed beside the length of
    // the model's image so that a difference can be seen.
    const auto imageSize = ReadU32(doc.imageHeader, HeaderField::imageSize);
    std::printf("File:         %s\n", args.files[0].c_str());
    std::printf("Model:        %s (%s family)\n", ModelIdText(doc.modelId).c_str(),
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
    CliDocument d;
    if (!OpenDocument(*d.doc, args.files[0]))
        return 2;
    PrintOut(DumpJson(*d.doc) + '\n');
    return 0;
}

// The exit code tells three outcomes apart: 2 when the file cannot be read or CheckImage refuses
// it, 1 when there are findings, 0 when there are none. It reads the image itself instead of
// calling OpenDocument, because the header and CRC checks need the raw bytes.
int CmdCheck(const Args& args)
{
    const std::string& path = args.files[0];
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
    // Both numbers are unsigned, so the subtraction below would wrap without this test. A file
    // 1500 bytes longer than announced is reported as "1,500 bytes follow the image".
    if (fileSize > announced)
        findings.push_back(GroupDigits(fileSize - announced) +
                           " bytes follow the image and are not part of it");
    CliDocument d;
    // Decoding comes only after CheckImage has accepted the buffer. Findings so far do not prevent
    // it, so faults in the references are listed together with those of the header.
    d.doc->DecodeImage(buffer);
    for (auto& f : CheckReferences(*d.doc))
        findings.push_back(std::move(f));
    for (const auto& f : findings)
        std::printf("%s: %s\n", path.c_str(), f.c_str());
    if (findings.empty())
        std::printf("%s: all checks hold\n", path.c_str());
    return findings.empty() ? 0 : 1;
}

// Opens and saves with no edit between, so OUT takes the same path through SaveDocument as the
// result of an edit.
int CmdResave(const Args& args)
{
    CliDocument d;
    if (!OpenDocument(*d.doc, args.files[0]))
        return 2;
    return SaveDocument(*d.doc, args.files[1]) ? 0 : 2;
}

} // namespace velmor2::cli
