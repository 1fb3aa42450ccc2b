// import-satxml and export-satxml: the transponders of the database's satellites updated from a
// satellites.xml file, and written as one.
#include "database/compare/TransponderUpdate.h"
#include "database/formats/SatellitesXml.h"
#include "database/io/AtomicFile.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <cstdio>

namespace velmor2::cli
{

// Positions and the XML file are checked before the database is opened. The files are IN, the XML
// file and OUT.
int CmdImportSatxml(const Args& args)
{
    UpdateOptions options;
    options.addSatellites = args.addSatellites;
    options.deleteMissing = args.deleteMissing;
    options.allSystems = args.allSystems;
    for (const std::string& text : args.positions)
    {
        const auto position = ParsePosition(text);
        if (!position)
        {
            std::fprintf(
                stderr,
                "velmor2-cli: --position %s: give a position such as 19.2E, 0.8W, 192 or -8 (tenths of a "
                "degree, east positive)\n",
                Printable(text).c_str());
            return 2;
        }
        // Each --position adds one entry; without the option the list stays empty.
        options.positions.push_back(*position);
    }
    const std::string& in = args.files[0];
    TransponderList list;
    if (DocResult read = ReadSatellitesXml(args.files[1], list); !read)
    {
        std::fprintf(stderr, "velmor2-cli: %s\n", Printable(read.message).c_str());
        return 2;
    }
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    const TransponderUpdatePlan plan = PlanTransponderUpdate(*d.doc, list, options);
    // An empty string means success here. After a refusal the document is dropped unsaved,
    // whatever state it is in.
    if (std::string refusal = ApplyTransponderUpdate(*d.doc, list, plan); !refusal.empty())
    {
        PrintError(in, "not updated: " + refusal + "; nothing was written");
        return 2;
    }
    if (!SaveDocument(*d.doc, args.files[2]))
        return 2;
    // The lines come from the plan and the XML list, not from the document, so they can wait until
    // OUT has been written.
    for (const std::string& line : UpdateReportLines(plan, list))
        PrintOut(Printable(line) + "\n");
    return 0;
}

int CmdExportSatxml(const Args& args)
{
    const std::string& in = args.files[0];
    CliDocument d;
    if (!OpenDocument(*d.doc, in))
        return 2;
    const SatellitesXmlExport xml = ExportSatellitesXml(*d.doc);
    // What could not be exported is reported, but the export goes on and the exit code stays 0.
    for (const std::string& line : xml.leftOut)
        PrintError(in, line);
    // The span looks into xml.text without copying it, so xml must stay alive and unchanged until
    // the write has returned.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(xml.text.data()), xml.text.size());
    if (DocResult error = WriteFileAtomically(args.files[1], bytes, {.keepBackup = KeepBackups()}); !error)
    {
        PrintError(args.files[1], error.message);
        return 2;
    }
    return 0;
}

} // namespace velmor2::cli
