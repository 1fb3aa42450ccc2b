/*
 * Builds image files, runs the tools as child processes and records what a transfer machine
 * reports. A test usually writes an image into a Scratch folder, starts a Box on it and opens the
 * line named by Device(), either from a second Child or from a machine in the test. Child kills a
 * process that still runs when it is destroyed, so a Box must live as long as its line is in use.
 * Recorder may be called on a machine's worker thread while the test reads it, so its lists share
 * one mutex and its single numbers are atomics.
 */
#pragma once
// What the link tests share: image files built byte by byte from the header table, a child
// process (stb-sim or velmor2-cli) with its stdout on a pipe, and an observer that records what a
// transfer machine shows.
#include "link/TransferObserver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this variable. It has to stand outside the namespace,
// or it would name a different one.
extern char** environ;

namespace velmor2::linktest
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Writes the lowest byte first: 0x00300005 becomes 05 00 30 00. The four bytes from `off` must
// already exist in the vector.
inline void Put32(std::vector<std::uint8_t>& b, std::size_t off, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[off + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// 64-byte header (magic 00 25 21 04 at 0, ModelId at 20, image size at 28, the sum of bytes
// 0..59 at 60) followed by `imageSize` pseudo-random bytes, or zeros.
inline std::vector<std::uint8_t> MakeIrd(std::uint32_t imageSize, std::uint32_t modelId = 0x00300005,
                                         bool zeros = false, unsigned seed = 7)
{
    // Everything starts at zero, so header bytes not set below are zero, and `zeros` only has to
    // skip the filling.
    std::vector<std::uint8_t> f(64 + std::size_t{imageSize}, 0);
    f[0] = 0x00;
    f[1] = 0x25;
    f[2] = 0x21;
    f[3] = 0x04;
    std::memcpy(f.data() + 4, "Zunar", 5);
    Put32(f, 20, modelId);
    Put32(f, 28, imageSize);
    // Summed after the model and the size are in place, since both lie within the first 60 bytes;
    // changing either later would make the sum wrong.
    std::uint32_t sum = 0;
    for (int i = 0; i < 60; ++i)
        sum += f[static_cast<std::size_t>(i)];
    Put32(f, 60, sum);
    if (!zeros)
    {
        // The generator's sequence is fixed by the standard, so the same seed gives the same image
        // on every run, and a failure can be repeated.
        std::mt19937 rng(seed);
        for (std::size_t i = 64; i < f.size(); ++i)
            f[i] = static_cast<std::uint8_t>(rng());
    }
    return f;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes)
{
    // The stream is a temporary and closes at the end of the statement, so a child started next
    // finds the file complete.
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Bin(const std::string& tool)
{
    // The environment variable wins over the folder compiled in, so the same test binary can be
    // pointed at other tools.
    const char* bin = std::getenv("VELMOR2_BIN");
    return std::string(bin != nullptr ? bin : VELMOR2_BIN_DIR) + "/" + tool;
}

inline std::string Source(const std::string& relative)
{
    const char* src = std::getenv("VELMOR2_SOURCE");
    return std::string(src != nullptr ? src : VELMOR2_SOURCE_DIR) + "/" + relative;
}

// A folder of its own for one test.
class Scratch
{
  public:
    Scratch()
    {
        // mkdtemp replaces the six X in place, so it needs a writable string and not the path
        // itself.
        std::string templ = (std::filesystem::temp_directory_path() / "velmor2-link-XXXXXX").string();
        path_ = ::mkdtemp(templ.data());
    }
    ~Scratch() { std::filesystem::remove_all(path_); }
    // A copy would remove the folder in its destructor while the original still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A child process with stdout on a pipe and stderr in a file; killed if still running at the end.
class Child
{
  public:
    Child(const std::string& program, const std::vector<std::string>& args)
    {
        int out[2];
        // Close-on-exec keeps the pipe out of other children. One that inherited the write end
        // would hold it open, and the end of output would never be seen. The dup2 below gives this
        // child its stdout without the flag.
        if (::pipe2(out, O_CLOEXEC) != 0)
            return;
        // The process id separates test processes that run at the same time, and the counter
        // separates the children of one process.
        errPath_ = std::filesystem::temp_directory_path() /
                   ("velmor2-child-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addopen(&fa, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        // The pointers lead into the strings of `all`, which must not grow any more once they are
        // taken.
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawn does not search PATH, so `program` has to be a path. On failure pid_ is set
        // back to -1, which Started() reports.
        if (::posix_spawn(&pid_, program.c_str(), &fa, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(out[1]);
        // The parent's write end was just closed, so read() reports the end of output once the
        // child has gone.
        out_ = out[0];
    }
    ~Child()
    {
        // A child already collected by Wait is left alone, because its process id may belong to
        // another process by now.
        if (pid_ > 0 && !exited_)
        {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0)
            ::close(out_);
        std::filesystem::remove(errPath_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The next line of stdout, waiting up to `timeout`.
    std::string ReadLine(std::chrono::milliseconds timeout = 5000ms)
    {
        // One deadline covers all rounds, so output that trickles in without a newline cannot
        // extend the wait.
        const auto deadline = Clock::now() + timeout;
        for (;;)
        {
            // One read may bring several lines. From "a\nb\n" this call returns "a", and "b" stays
            // in the buffer for the next.
            const auto nl = buffer_.find('\n');
            if (nl != std::string::npos)
            {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // Timeout, end of output and a blank line all give an empty string. An unfinished line
            // stays in the buffer.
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

    // The exit code, or -1 when it has not ended within `timeout` (or died of a signal).
    int Wait(std::chrono::milliseconds timeout = 10000ms)
    {
        const auto deadline = Clock::now() + timeout;
        while (!exited_)
        {
            int status = 0;
            const pid_t r = ::waitpid(pid_, &status, WNOHANG);
            if (r == pid_)
            {
                // A process can be collected only once, so the result is remembered and later
                // calls return it at once.
                exited_ = true;
                code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            // Tested after waitpid, so that even a timeout of zero looks once.
            if (Clock::now() > deadline)
                return -1;
            ::usleep(5000);
        }
        return code_;
    }

    void Signal(int sig) { ::kill(pid_, sig); }
    [[nodiscard]] bool Started() const { return pid_ > 0; }

    [[nodiscard]] std::string Stderr() const
    {
        // Opened afresh at each call, so the text so far can be read while the child runs. A file
        // also never fills up and blocks the child as an unread pipe would.
        std::ifstream in(errPath_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    static int& Counter()
    {
        static int n = 0;
        return n;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::filesystem::path errPath_;
    bool exited_ = false;
    int code_ = -1;
};

// stb-sim on a pty of its own; Device() is the line the editor opens.
class Box
{
  public:
    // The first line that the simulator prints is taken as the device name. Members are
    // initialised in the order of their declaration, so child_ must stay declared before device_.
    explicit Box(std::vector<std::string> args)
        : child_(Bin("stb-sim"), WithPty(std::move(args))), device_(child_.ReadLine())
    {
    }
    [[nodiscard]] const std::string& Device() const { return device_; }
    int Wait(std::chrono::milliseconds timeout = 10000ms) { return child_.Wait(timeout); }
    [[nodiscard]] std::string Stderr() const { return child_.Stderr(); }

  private:
    static std::vector<std::string> WithPty(std::vector<std::string> args)
    {
        args.insert(args.begin(), "--pty");
        return args;
    }
    Child child_;
    std::string device_;
};

// Records everything a machine shows. Its message box can be made to stay up until the machine
// is cancelled, as a modal box left open by the user would.
class Recorder final : public link::TransferObserver
{
  public:
    void ShowMessage(const std::string& text, std::stop_token cancelled) override
    {
        {
            // The lock ends with this block, before the wait below. Holding it would block the
            // test in Messages() while the box is up.
            std::lock_guard lock(mutex_);
            messages_.push_back(text);
        }
        messageShown_.notify_all();
        // Boxes shown on the caller's thread (Open, Start) are ordinary modal boxes, dismissed
        // at once here; the worker's wait until the machine is cancelled.
        if (holdMessages_ && cancelled.stop_possible())
        {
            // The mutex is local, as nothing is shared here. The predicate is always false, so
            // only a stop request ends the wait.
            std::mutex m;
            std::condition_variable_any cv;
            std::unique_lock lock(m);
            cv.wait(lock, cancelled, [] { return false; });
        }
    }
    void ShowStatus(const std::string& text) override
    {
        std::lock_guard lock(mutex_);
        // Repeats in a row are kept once: A, A, B, A is recorded as A, B, A.
        if (statuses_.empty() || statuses_.back() != text)
            statuses_.push_back(text);
    }
    void ShowRetry(std::uint32_t count) override { maxRetry_ = std::max(maxRetry_.load(), count); }
    void SetProgressRange(int upper) override { range_ = upper; }
    void SetProgressPos(int pos) override
    {
        pos_ = pos;
        // The highest position is kept apart, so it can still be read after the bar has gone back.
        maxPos_ = std::max(maxPos_.load(), pos);
    }
    void EnableOk() override { okEnabled_ = true; }
    void ShowAck(std::uint8_t byte) override
    {
        std::lock_guard lock(mutex_);
        acks_.push_back(byte);
    }
    void ShowSent(int bytes, int packets) override
    {
        std::lock_guard lock(mutex_);
        sent_.emplace_back(bytes, packets);
    }
    void ShowTotal(int bytes) override { total_ = bytes; }
    void ShowExpected(const std::string& text) override
    {
        std::lock_guard lock(mutex_);
        expected_ = text;
    }
    void StartClock() override { ++clockStarts_; }
    void StopClock() override { ++clockStops_; }

    void HoldMessages() { holdMessages_ = true; }
    // Forgets everything shown so far, for the next case of a table.
    void Reset()
    {
        std::lock_guard lock(mutex_);
        messages_.clear();
        statuses_.clear();
        acks_.clear();
        sent_.clear();
        expected_.clear();
        // -1 means that nothing has been shown yet, which differs from a shown 0. holdMessages_ is
        // a setting and not a record, so it stays as it is.
        range_ = pos_ = maxPos_ = total_ = -1;
        okEnabled_ = false;
        maxRetry_ = 0;
        clockStarts_ = clockStops_ = 0;
    }
    bool WaitForMessage(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        // Tests the list itself, so a message that arrived before the call counts as well. False
        // means that the time ran out.
        return messageShown_.wait_for(lock, timeout, [this] { return !messages_.empty(); });
    }

    std::vector<std::string> Messages()
    {
        std::lock_guard lock(mutex_);
        // Returns a copy, so the test can look at it while the machine adds more.
        return messages_;
    }
    std::vector<std::string> Statuses()
    {
        std::lock_guard lock(mutex_);
        return statuses_;
    }
    bool SawStatus(const std::string& s)
    {
        // Statuses() takes the mutex itself. Locking here as well would deadlock, since std::mutex
        // is not recursive.
        const auto all = Statuses();
        return std::find(all.begin(), all.end(), s) != all.end();
    }
    std::string LastStatus()
    {
        std::lock_guard lock(mutex_);
        return statuses_.empty() ? std::string() : statuses_.back();
    }
    std::vector<std::uint8_t> Acks()
    {
        std::lock_guard lock(mutex_);
        return acks_;
    }
    std::vector<std::pair<int, int>> Sent()
    {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    std::string Expected()
    {
        std::lock_guard lock(mutex_);
        return expected_;
    }

    std::atomic<int> range_{-1};
    std::atomic<int> pos_{-1};
    std::atomic<int> maxPos_{-1};
    std::atomic<bool> okEnabled_{false};
    std::atomic<std::uint32_t> maxRetry_{0};
    std::atomic<int> total_{-1};
    std::atomic<int> clockStarts_{0};
    std::atomic<int> clockStops_{0};

  private:
    std::mutex mutex_;
    std::condition_variable messageShown_;
    std::vector<std::string> messages_;
    std::vector<std::string> statuses_;
    std::vector<std::uint8_t> acks_;
    std::vector<std::pair<int, int>> sent_;
    std::string expected_;
    // Atomic because ShowMessage reads it outside the lock, possibly on another thread than the
    // one that set it.
    std::atomic<bool> holdMessages_{false};
};

} // namespace velmor2::linktest
