#include "tools/cli/CliHost.h"

#include <cstdio>

namespace velmor2::cli
{

void PrintError(const std::string& file, const std::string& text)
{
    std::fprintf(stderr, "velmor2-cli: %s: %s\n", file.c_str(), text.c_str());
}

bool OpenDocument(CVelmor2Doc& doc, const std::string& path)
{
    const DocResult result = doc.LoadFile(path);
    if (!result)
        PrintError(path, result.message);
    return result.ok;
}

bool SaveDocument(CVelmor2Doc& doc, const std::string& path)
{
    const DocResult result = doc.SaveFile(path);
    if (!result)
        PrintError(path, result.message);
    return result.ok;
}

std::string HexId(std::uint32_t id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", id);
    return text;
}

} // namespace velmor2::cli
