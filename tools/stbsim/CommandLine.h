#pragma once
// stb-sim's command line: the line, the direction, the pacing and the fault plan.
#include "tools/stbsim/FaultPlan.h"

#include <cstdio>
#include <string>

namespace stbsim
{

struct Options
{
    std::string port;
    bool pty = false;
    std::string sendFile;
    std::string receiveOut;
    int baud = 0; // 0: unpaced
    double timeout = 10.0;
    bool verbose = false;
    bool realtime = false;
    bool lineReport = false;
    FaultPlan faults;
};

// False on a bad or missing argument (after saying which on stderr, when it can tell).
[[nodiscard]] bool ParseArgs(int argc, char** argv, Options& options);
void Usage(std::FILE* to = stderr);

} // namespace stbsim
