#pragma once
// Sub-commands of velmor2-cli. Each returns the process exit code:
// 0 success, 1 a check or transfer that failed, 2 bad arguments or a file that cannot be used.
#include <string>
#include <vector>

namespace velmor2::cli
{

using Args = std::vector<std::string>;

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

} // namespace velmor2::cli
