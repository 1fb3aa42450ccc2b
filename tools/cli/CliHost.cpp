/*
 * Gives the commands their shared file and console handling: documents are loaded and saved here,
 * and a refusal goes to stderr through PrintError, which escapes both path and reason with
 * Printable. Two file-wide values carry state between calls. The backup switch is read at the
 * moment SaveDocument or WriteText writes, so it must be set before the first write; the first
 * stdout error is recorded by PrintOut and handed out by OutputError.
 */
#include "tools/cli/CliHost.h"
#include "database/formats/ServiceCsv.h"
#include "database/io/AtomicFile.h"
#include "database/io/DocumentFile.h"
#include "database/model/Utf8.h"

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
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        auto code = static_cast<unsigned>(static_cast<unsigned char>(text[i]));
        const Utf8Char c = DecodeUtf8(text, i);
        const bool c1 = c.length == 2 && c.code <= 0x9F; // U+0080 to U+009F
        if (!c1 && code >= 0x20 && code != 0x7F)
        {
            out += text[i];
            continue;
        }
        if (c1)
        {
            code = static_cast<unsigned>(c.code);
            ++i;
        }
        // Codes that get here are at most 0x9F, so six characters and the terminating zero fit.
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", code);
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
    const DocResult result = LoadDocumentFile(doc, path);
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

std::optional<ServiceList> ListOption(const std::string& given, std::string_view fallback)
{
    const auto list = ServiceList::Parse(given.empty() ? fallback : std::string_view(given));
    if (!list)
        std::fprintf(stderr, "velmor2-cli: --list %s: give tv, radio, all or group:N\n",
                     Printable(given).c_str());
    return list;
}

bool HoldsList(const CVelmor2Doc& doc, const ServiceList& list, const std::string& in)
{
    const std::string why = CheckServiceList(doc, list);
    if (!why.empty())
        PrintError(in, "--list " + list.Name() + ": " + why);
    return why.empty();
}

bool WriteText(const std::string& path, std::string_view text)
{
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (DocResult written = WriteFileAtomically(path, bytes, {.keepBackup = gKeepBackups}); !written)
    {
        PrintError(path, written.message);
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
    // Only the first failure is kept; EIO stands in when errno is 0, so that a nonzero value marks
    // a failure.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() && gOutputError == 0)
        gOutputError = errno != 0 ? errno : EIO;
}

int OutputError()
{
    return gOutputError;
}

} // namespace velmor2::cli
