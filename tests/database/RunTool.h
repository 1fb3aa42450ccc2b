/*
 * Builds a shell command from quoted parts, reads stdout through a pipe and sends stderr to a
 * temporary file that is read and removed afterwards. Programs and samples are found through
 * environment variables, with compiled-in directories as the fallback. The stderr file is named
 * after the process id, so two runs in one process must not overlap.
 */
#pragma once
// Runs one of the project's programs and captures its output and exit code.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace velmor2::test
{

struct ToolResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string BinPath(const std::string& tool)
{
    const char* bin = std::getenv("VELMOR2_BIN");
    return std::string(bin != nullptr ? bin : VELMOR2_BIN_DIR) + "/" + tool;
}

inline std::string SourcePath(const std::string& relative)
{
    const char* src = std::getenv("VELMOR2_SOURCE");
    return std::string(src != nullptr ? src : VELMOR2_SOURCE_DIR) + "/" + relative;
}

// Inside single quotes the shell has no escape, so a quote in the text closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
inline std::string Quote(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct RunOptions
{
    // Killed after this many seconds (exit code 137), so that a tool that blocks fails its test.
    int timeoutSeconds = 0;
    // Where stdout goes instead of the result's `out` (/dev/full, say).
    std::string stdoutTo;
};

inline ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args,
                          const RunOptions& options = {})
{
    const auto errFile = std::filesystem::temp_directory_path() / ("velmor2-err-" + std::to_string(::getpid()));
    std::string command = Quote(BinPath(tool));
    if (options.timeoutSeconds > 0)
        command = "timeout -s KILL " + std::to_string(options.timeoutSeconds) + " " + command;
    for (const auto& a : args)
        command += " " + Quote(a);
    if (!options.stdoutTo.empty())
        command += " >" + Quote(options.stdoutTo);
    // With stderr in a file, a tool that writes a lot of it cannot block on a second pipe while
    // stdout is being read.
    command += " 2>" + Quote(errFile.string());
    ToolResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    std::array<char, 4096> chunk{};
    std::size_t n = 0;
    // Read to the end before pclose, or a tool with more output than the pipe holds could not
    // finish.
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        r.out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    // An end that is not a normal exit gives -1, the same value as when popen fails.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::stringstream ss;
    ss << err.rdbuf();
    r.err = ss.str();
    std::filesystem::remove(errFile);
    return r;
}

} // namespace velmor2::test
