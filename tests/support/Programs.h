#pragma once
// The project's built programs and source files as the tests find them (VELMOR2_BIN and
// VELMOR2_SOURCE in the environment override the build's folders), and two ways to run a program:
// to its end with its output captured, or as a child process read line by line.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmor2::test
{

// build/bin/<tool>.
[[nodiscard]] std::string BinPath(const std::string& tool);
// <source tree>/<relative>.
[[nodiscard]] std::string SourcePath(const std::string& relative);

struct ToolResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct RunOptions
{
    // Killed after this many seconds (exit code 137), so that a tool that blocks fails its test.
    int timeoutSeconds = 0;
    // Where stdout goes instead of the result's `out` (/dev/full, say).
    std::string stdoutTo;
};

// Runs build/bin/<tool> with `args` to its end.
ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args,
                   const RunOptions& options = {});
// Runs `program` (a path, or a name looked up in PATH) with `args` to its end.
ToolResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options = {});

struct ChildOptions
{
    // NAME=value entries set in the child's environment over this process's own; a bare NAME
    // removes that variable.
    std::vector<std::string> environment;
    // SIGINT, SIGTERM and SIGHUP at their default actions, whatever this process ignores.
    bool defaultStopSignals = false;
};

// A child process with stdout on a pipe and stderr in a file; killed if still running at the end.
class Child
{
  public:
    Child(const std::string& program, const std::vector<std::string>& args, const ChildOptions& options = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line of stdout, waiting up to `timeout`.
    std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The exit code, or -1 when it has not ended within `timeout` (or died of a signal).
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // The signal that ended it, or 0 (not ended, or it exited).
    [[nodiscard]] int TermSignal() const { return signal_; }
    void Signal(int sig);
    [[nodiscard]] bool Started() const { return pid_ > 0; }
    [[nodiscard]] std::string Stderr() const;

  private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::string errPath_;
    bool exited_ = false;
    int code_ = -1;
    int signal_ = 0;
};

// stb-sim on a pty of its own; Device() is the line the editor opens.
class Box
{
  public:
    explicit Box(std::vector<std::string> args);
    [[nodiscard]] const std::string& Device() const { return device_; }
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(10)) { return child_.Wait(timeout); }
    [[nodiscard]] std::string Stderr() const { return child_.Stderr(); }
    // The next line it prints after the device.
    std::string ReadLine() { return child_.ReadLine(); }

  private:
    Child child_;
    std::string device_;
};

// Runs `work` in a child process as user nobody (65534) with no groups, and hands back the text
// it returns; nullopt when the child could not become that user or did not end well. Needs root.
[[nodiscard]] std::optional<std::string> AsNobody(const std::function<std::string()>& work);

} // namespace velmor2::test
