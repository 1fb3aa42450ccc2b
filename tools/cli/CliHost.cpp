#include "tools/cli/CliHost.h"
#include "database/AtomicFile.h"
#include "database/DocumentFile.h"
#include "database/ServiceCsv.h"

#include <cerrno>
#include <cstdio>

namespace velmor2::cli
{

namespace
{

int gOutputError = 0;
bool gKeepBackups = false;

} // namespace

std::string Printable(std::string_view text)
{
    std::string out;
    for (const char c : text)
    {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F)
        {
            out += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", b);
        out += escaped;
    }
    return out;
}

void PrintError(const std::string& file, const std::string& text)
{
    std::fprintf(stderr, "velmor2-cli: %s: %s\n", Printable(file).c_str(), Printable(text).c_str());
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
    const DocResult result = SaveDocumentFile(doc, path, gKeepBackups);
    if (!result)
        PrintError(path, result.message);
    return result.ok;
}

std::optional<ServiceList> ListOption(const std::string& text)
{
    const auto list = ServiceList::Parse(text);
    if (!list)
        std::fprintf(stderr, "velmor2-cli: --list %s: give tv, radio, all or group:N\n",
                     Printable(text).c_str());
    return list;
}

bool WriteText(const std::string& path, std::string_view text)
{
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (std::string error = WriteFileAtomically(path, bytes, {.keepBackup = gKeepBackups}); !error.empty())
    {
        PrintError(path, error);
        return false;
    }
    return true;
}

void SetKeepBackups(bool on)
{
    gKeepBackups = on;
}

bool KeepBackups()
{
    return gKeepBackups;
}

void PrintOut(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && gOutputError == 0)
        gOutputError = errno != 0 ? errno : EIO;
}

int OutputError()
{
    return gOutputError;
}

std::string HexId(std::uint32_t id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", id);
    return text;
}

} // namespace velmor2::cli
