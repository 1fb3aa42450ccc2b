/*
 * Starts programs for the tests in three ways. RunProgram builds a shell command, reads its output
 * to the end and collects stderr through a temporary file. Child spawns a program directly and
 * keeps its pipe and process id, so that a test can read lines, send signals and wait while it
 * runs; Box builds on it for stb-sim. AsNobody forks this process itself to run a function under
 * another user and returns its text through a pipe.
 */
#include "tests/support/Programs.h"

#include "tests/support/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmor2::test
{

namespace
{

using Clock = std::chrono::steady_clock;

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A file name for a child's stderr, of this process and not used before.
std::string ErrFile()
{
    static std::atomic<int> counter{0};
    return (std::filesystem::temp_directory_path() /
            ("velmor2-err-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
        .string();
}

std::string ReadText(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

} // namespace

std::string BinPath(const std::string& tool)
{
    const char* bin = std::getenv("VELMOR2_BIN");
    return std::string(bin != nullptr ? bin : VELMOR2_BIN_DIR) + "/" + tool;
}

std::string SourcePath(const std::string& relative)
{
    const char* src = std::getenv("VELMOR2_SOURCE");
    return std::string(src != nullptr ? src : VELMOR2_SOURCE_DIR) + "/" + relative;
}

ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args, const RunOptions& options)
{
    return RunProgram(BinPath(tool), args, options);
}

ToolResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options)
{
    const std::string errFile = ErrFile();
    std::string command = Quote(program);
    // Put in front before the arguments are appended, so that the limit applies to the program run
    // with all of them.
    if (options.timeoutSeconds > 0)
        command = "timeout -s KILL " + std::to_string(options.timeoutSeconds) + " " + command;
    for (const auto& a : args)
        command += " " + Quote(a);
    // With stdout redirected nothing reaches the pipe, and the result's `out` stays empty.
    if (!options.stdoutTo.empty())
        command += " >" + Quote(options.stdoutTo);
    command += " 2>" + Quote(errFile);
    ToolResult r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return r;
    std::array<char, 4096> chunk{};
    std::size_t n = 0;
    // The pipe is drained before pclose, which waits for the command to end: a program blocked on
    // a full pipe would never get there.
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        r.out.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    // The status is the shell's, so a program that cannot be found gives 127; -1 means that the
    // shell was ended by a signal.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after pclose, when the command has ended and its messages are in the file.
    r.err = ReadText(errFile);
    std::filesystem::remove(errFile);
    return r;
}

namespace
{

// This process's environment with `changes` applied (NAME=value sets, a bare NAME removes).
std::vector<std::string> Environment(const std::vector<std::string>& changes)
{
    // Without '=' the whole entry is the name, so the change "A" and the entry "A=1" both give "A"
    // and match.
    const auto name = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string_view entry(*e);
        if (std::none_of(changes.begin(), changes.end(),
                         [&](const std::string& c) { return name(c) == name(entry); }))
            env.emplace_back(entry);
    }
    // Bare names need nothing more here: the loop above has already left their variables out.
    for (const std::string& c : changes)
    {
        if (c.find('=') != std::string::npos)
            env.push_back(c);
    }
    return env;
}

// The pointers lead into `strings`, which must stay alive and unchanged for as long as they are
// used; the null at the end marks the end of the list, as posix_spawn requires.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> out;
    for (auto& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

Child::Child(const std::string& program, const std::vector<std::string>& args, const ChildOptions& options)
    : errPath_(ErrFile())
{
    int out[2];
    // Close-on-exec keeps both pipe ends out of spawned programs, except for the copy that dup2
    // makes as the child's stdout. A write end inherited by another child would hold back the end
    // of file here.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Ignored signals stay ignored across exec, so a child of a process that ignores SIGINT would
    // ignore it too. The set takes effect only together with the SETSIGDEF flag.
    if (options.defaultStopSignals)
    {
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int sig : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&defaults, sig);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    }
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<std::string> env = Environment(options.environment);
    const std::vector<char*> argv = Pointers(all);
    const std::vector<char*> envp = Pointers(env);
    // posix_spawn does not search PATH, so `program` has to be a path. On failure the id is set to
    // -1, which makes Started() false.
    if (::posix_spawn(&pid_, program.c_str(), &fa, &attr, argv.data(), envp.data()) != 0)
        pid_ = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    ::close(out[1]);
    // Only the read end is kept; with this process's write end closed, reading meets the end of
    // file once the child's copies are gone.
    out_ = out[0];
}

// Kills only a child that has not been reaped, because the system may give a reaped id to another
// process. The waitpid after the kill leaves no zombie behind.
Child::~Child()
{
    if (pid_ > 0 && !exited_)
    {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0)
        ::close(out_);
    std::error_code ignored;
    std::filesystem::remove(errPath_, ignored);
}

// Bytes read beyond the line wait in the buffer for the next call: from "a\nb\nc" come "a" and
// "b", while "c" stays until its newline arrives. An empty result can mean a blank line, a timeout
// or the end of the output.
std::string Child::ReadLine(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;)
    {
        const auto nl = buffer_.find('\n');
        if (nl != std::string::npos)
        {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        // Each round waits only for the time left, so output arriving in small pieces does not
        // extend the timeout.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return {};
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left)) <= 0)
            return {};
        char chunk[512];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n <= 0)
            return {};
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

// Polls every 5 ms without blocking. Once the child is reaped its code is remembered, and later
// calls return it at once; TermSignal() tells a death by signal from a timeout, as both give -1.
int Child::Wait(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!exited_)
    {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_)
        {
            exited_ = true;
            code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        if (Clock::now() > deadline)
            return -1;
        ::usleep(5000);
    }
    return code_;
}

void Child::Signal(int sig)
{
    ::kill(pid_, sig);
}

std::string Child::Stderr() const
{
    return ReadText(errPath_);
}

namespace
{
std::vector<std::string> WithPty(std::vector<std::string> args)
{
    args.insert(args.begin(), "--pty");
    return args;
}
} // namespace

// Members are initialised in the order of their declaration, so child_ must stay declared before
// device_: its first line of output is the device. The name is empty if no line comes within
// ReadLine's default timeout.
Box::Box(std::vector<std::string> args)
    : child_(BinPath("stb-sim"), WithPty(std::move(args))), device_(child_.ReadLine())
{
}

// The work runs in a forked copy, so changes it makes to variables do not reach the caller; only
// the returned text does.
std::optional<std::string> AsNobody(const std::function<std::string()>& work)
{
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0)
    {
        ::close(out[0]);
        // Groups and group id go before the user id, since after setuid the process no longer has
        // the right to change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const std::string text = work();
        [[maybe_unused]] const auto n = ::write(out[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string text;
    char chunk[512];
    // Read to the end of file before waiting, so that a text larger than the pipe holds does not
    // leave the child stuck in its write.
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

} // namespace velmor2::test
