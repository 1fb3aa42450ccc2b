// export-html and export-pdf: the lists of a database as the printed table, in a web page or a PDF.
// Everything is read and checked before OUT is written, and OUT is written only through an atomic
// save. The PDF is drawn by the editor's own drawing, in a module loaded for this command only.
#include "database/formats/ListDocument.h"
#include "database/formats/ListHtml.h"
#include "print/PdfModuleEntry.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace velmor2::cli
{
namespace
{

// The lists --list or --all-lists name, of the database IN, as the printed table; nullopt, with
// the reason printed, when they cannot be made or OUT must not be written.
std::optional<ListDocument> Lists(const Args& args)
{
    std::optional<ServiceList> list;
    if (!args.allLists)
    {
        list = ListOption(args.list, "all");
        if (!list)
            return std::nullopt;
    }
    const std::string& in = args.files[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return std::nullopt;
    if (list && !HoldsList(*d.doc, *list, in))
        return std::nullopt;
    const std::vector<ServiceList> lists = list ? std::vector{*list} : AllServiceLists(*d.doc);
    return MakeListDocument(*d.doc, lists, std::filesystem::path(in).filename().string(), PrintDate());
}

// The drawing module, found from this program's own folder as it is built and installed.
print::PdfModuleEntry LoadPdfModule(std::string& error)
{
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path module = self.parent_path() / VELMOR2_MODULE_FROM_BIN / print::kPdfModuleFile;
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = handle != nullptr ? ::dlsym(handle, print::kPdfModuleEntry) : nullptr;
    if (entry == nullptr)
    {
        const char* why = ::dlerror();
        error = "the PDF drawing cannot be loaded: " + std::string(why != nullptr ? why : module.string());
        return nullptr;
    }
    // The module stays loaded: Qt is not made to be unloaded.
    return reinterpret_cast<print::PdfModuleEntry>(entry);
}

} // namespace

int CmdExportHtml(const Args& args)
{
    const auto lists = Lists(args);
    if (!lists)
        return 2;
    return WriteText(args.files[1], ListDocumentHtml(*lists)) ? 0 : 2;
}

int CmdExportPdf(const Args& args)
{
    const auto paper = ParsePaper(args.paper);
    if (!paper)
    {
        std::fprintf(stderr, "velmor2-cli: --page %s: give a4 or letter\n", Printable(args.paper).c_str());
        return 2;
    }
    const auto lists = Lists(args);
    if (!lists)
        return 2;
    std::string error;
    const print::PdfModuleEntry draw = LoadPdfModule(error);
    std::string pdf;
    if (draw == nullptr || !draw(*lists, *paper, pdf, error))
    {
        PrintError(args.files[1], error + "; nothing was written");
        return 2;
    }
    return WriteText(args.files[1], pdf) ? 0 : 2;
}

} // namespace velmor2::cli
