#pragma once
// Sub-commands of velmor2-cli. Each returns the process exit code:
// 0 success, 1 a check or transfer that failed, 2 bad arguments or a file that cannot be used.
#include "database/formats/ServiceCsv.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmor2::cli
{

// A command's arguments as the command line gave them (main.cpp declares which command takes which).
struct Args
{
    // The file arguments, in their order (receive and send: `file`).
    std::vector<std::string> files;
    // export-csv, import-csv: tv, radio, all or group:N; empty when not given (export-csv: all,
    // import-csv: the list the file names).
    std::string list;
    // export-html, export-pdf: every list, one after another, in place of --list.
    bool allLists = false;
    // export-pdf: a4 or letter.
    std::string paper = "a4";
    // convert: the model id as given, in hex or decimal.
    std::string model;
    bool json = false;          // diff
    bool deleteMissing = false; // import-csv, import-satxml
    bool skipBadRows = false;   // import-csv
    bool forceList = false;     // import-csv: --list even where the file names another list
    bool listGiven = false;     // --list was given (rename: not with --satellites)
    bool likely = false;        // dedupe
    bool satellites = false;    // remove-unused, rename
    // rename.
    std::string find;
    std::string replace;
    bool regex = false;
    bool ignoreCase = false;
    bool dryRun = false;
    // import-satxml: the positions to update, as given (empty for all).
    std::vector<std::string> positions;
    bool addSatellites = false;
    bool allSystems = false;

    // receive and send.
    std::string file;
    std::string port;
    int baud = 115200;
    std::uint32_t retryLimit = 0;
    double connectTimeout = 60.0;
    // The wait for one byte; the fault matrix shortens it so that a silent line costs little.
    int pollMs = 0;
    bool verbose = false;
    // receive: no copy in the received folder.
    bool noKeep = false;
};

int CmdInfo(const Args& args);
int CmdDump(const Args& args);
int CmdCheck(const Args& args);
int CmdResave(const Args& args);
int CmdEdit(const Args& args);
int CmdDiff(const Args& args);
int CmdApplyOrder(const Args& args);
int CmdReceive(const Args& args);
int CmdSend(const Args& args);
int CmdExportCsv(const Args& args);
int CmdImportCsv(const Args& args);
int CmdBuild(const Args& args);
int CmdConvert(const Args& args);
int CmdDuplicates(const Args& args);
int CmdDedupe(const Args& args);
int CmdRemoveUnused(const Args& args);
int CmdRename(const Args& args);

int CmdImportSatxml(const Args& args);
int CmdExportSatxml(const Args& args);
int CmdExportHtml(const Args& args);
int CmdExportPdf(const Args& args);

} // namespace velmor2::cli
