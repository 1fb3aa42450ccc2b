// velmor2-cli receive / send: the two transfers with a box, headless.
#include "database/io/AtomicFile.h"
#include "database/io/DocumentFile.h"
#include "database/io/ReceivedLists.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/ImageCheck.h"
#include "link/JRxThread.h"
#include "link/JTxThread.h"
#include "link/PortConfig.h"
#include "tools/cli/CliHost.h"
#include "tools/cli/Commands.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmor2::cli
{

namespace
{

using namespace velmor2::link;
using Clock = std::chrono::steady_clock;

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130;

volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void OnInterrupt(int)
{
    gInterrupted = 1;
}

std::string Clock2(long seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

// Shows a transfer on stderr: each status text the first time it comes, every message, and on a
// terminal a progress line redrawn in place.
class CliObserver final : public TransferObserver
{
  public:
    explicit CliObserver(bool verbose) : terminal_(::isatty(STDERR_FILENO) == 1), verbose_(verbose) {}

    void ShowMessage(const std::string& text, std::stop_token) override
    {
        std::lock_guard lock(mutex_);
        Print(text);
        messages_.insert(text);
    }
    void ShowStatus(const std::string& text) override
    {
        std::lock_guard lock(mutex_);
        status_ = text;
        if (verbose_ ? text != lastPrinted_ : seen_.insert(text).second)
            Print(text);
        lastPrinted_ = text;
    }
    void SetProgressRange(int upper) override { range_ = upper; }
    void SetProgressPos(int pos) override { pos_ = pos; }
    void ShowSent(int /*bytes*/, int packets) override
    {
        if (packets > 0)
            sentPackets_ = packets;
        else
            sentPackets_ = range_.load(); // after the last packet the dialog's fields read 0
    }
    void ShowTotal(int bytes) override { total_ = bytes; }
    void ShowExpected(const std::string& text) override
    {
        std::lock_guard lock(mutex_);
        expected_ = text;
    }
    void StartClock() override
    {
        std::lock_guard lock(mutex_);
        clockStart_ = Clock::now();
        connected_ = true;
    }

    [[nodiscard]] bool Connected()
    {
        std::lock_guard lock(mutex_);
        return connected_;
    }
    [[nodiscard]] bool Saw(const char* message)
    {
        std::lock_guard lock(mutex_);
        return messages_.count(message) != 0;
    }

    // The progress line: packets, bytes, elapsed and expected time.
    void Draw(bool sending, int baud)
    {
        if (!terminal_)
            return;
        std::lock_guard lock(mutex_);
        const int range = range_.load();
        const int done = sending ? sentPackets_.load() : pos_.load();
        const long total = sending ? total_.load() : std::max(0L, static_cast<long>(range - 1) * 1021);
        const long bytes = std::min<long>(total, static_cast<long>(done) * 1021);
        const auto from = connected_ ? clockStart_ : started_;
        const long elapsed = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - from).count();
        // A receive has no estimate of its own: 1027 bytes of line per packet at the rate.
        const std::string expected =
            sending ? expected_
                    : Clock2(static_cast<long>(static_cast<double>(range) * 1027 * 10 / baud + 0.5));
        // The first line of a status that says why on further lines: those were printed as it came.
        const std::string status = status_.substr(0, status_.find('\n'));
        constexpr int kWidth = 24;
        const int filled = range > 0 ? std::min(kWidth, done * kWidth / range) : 0;
        std::fprintf(stderr, "\r[%.*s%.*s] %d/%d packets %ld/%ld bytes %s / %s  %-30.30s", filled,
                     "########################", kWidth - filled, "------------------------", done, range,
                     bytes, total, Clock2(elapsed).c_str(), expected.c_str(), status.c_str());
        std::fflush(stderr);
        drawn_ = true;
    }

    void EndLine()
    {
        std::lock_guard lock(mutex_);
        if (drawn_)
            std::fputc('\n', stderr);
        drawn_ = false;
    }

  private:
    void Print(const std::string& text)
    {
        // An end shows its text as status and as message: once is enough here.
        if (text == lastLine_)
            return;
        lastLine_ = text;
        if (drawn_)
            std::fputs("\r\033[K", stderr);
        drawn_ = false;
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
    }

    const bool terminal_;
    const bool verbose_;
    std::mutex mutex_;
    std::string status_;
    std::string lastPrinted_;
    std::string lastLine_;
    std::string expected_ = "--:--";
    std::set<std::string> seen_;
    std::set<std::string> messages_;
    std::atomic<int> range_{0};
    std::atomic<int> pos_{0};
    std::atomic<int> sentPackets_{0};
    std::atomic<long> total_{0};
    bool connected_ = false;
    bool drawn_ = false;
    Clock::time_point started_ = Clock::now();
    Clock::time_point clockStart_ = started_;
};

// Ctrl+C only raises a flag; the main thread turns it into a Cancel.
struct InterruptGuard
{
    struct sigaction old
    {
    };
    InterruptGuard()
    {
        gInterrupted = 0;
        struct sigaction sa
        {
        };
        sa.sa_handler = OnInterrupt;
        sigemptyset(&sa.sa_mask);
        ::sigaction(SIGINT, &sa, &old);
    }
    ~InterruptGuard() { ::sigaction(SIGINT, &old, nullptr); }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;
};

// Where a received list goes when OUT cannot take it and no copy was kept (--no-keep, or the
// received folder refused it): $XDG_DATA_HOME/velmor2/received (by default
// ~/.local/share/velmor2/received), else the current folder, under OUT's name with the date and
// time. Returns the file written, or empty with the last reason in `error`.
std::string KeepReceived(const std::string& out, std::span<const std::uint8_t> image, std::string& error)
{
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    if (std::string received = ReceivedFolder(); !received.empty())
        folders.push_back(received);
    folders.emplace_back(".");

    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path name = fs::path(out).filename();
    const std::string stem =
        (name.stem().empty() ? std::string("received") : name.stem().string()) + "-" + stamp;
    const std::string extension = name.extension().empty() ? std::string(".ird") : name.extension().string();

    for (const std::string& folder : folders)
    {
        if (folder != "." && !(error = MakePrivateFolder(folder).message).empty())
            continue;
        // Never over another list: the first name of the form that is free.
        std::string written;
        error =
            WriteNewFile((fs::path(folder) / stem).string(), extension, image, written, {.ownerOnly = true})
                .message;
        if (error.empty())
            return written;
    }
    return {};
}

// What both directions do on the line: the machine set up, the port opened, the transfer started
// and waited for until the machine parks, its progress drawn; Ctrl+C cancels it. Nothing once the
// machine has parked, else the exit code the command ends with.
template <class Machine, class Start>
std::optional<int> Drive(Machine& machine, CliObserver& observer, const Args& t, bool sending,
                         const Start& start, const std::string& interrupted)
{
    machine.SetRetryLimit(t.retryLimit);
    machine.SetPollBudget(std::chrono::milliseconds(t.pollMs));
    if (!machine.Open(&observer, t.port, t.baud) || !machine.PortIsOpen())
        return kExitUsage;
    InterruptGuard guard;
    if (!start())
        return kExitUsage;
    while (!machine.WaitParked(std::chrono::milliseconds(100)))
    {
        observer.Draw(sending, t.baud);
        if (gInterrupted != 0)
        {
            machine.Cancel();
            observer.EndLine();
            std::fprintf(stderr, "%s\n", interrupted.c_str());
            return kExitInterrupted;
        }
    }
    observer.Draw(sending, t.baud);
    observer.EndLine();
    return std::nullopt;
}

} // namespace

int CmdReceive(const Args& args)
{
    const Args* t = &args;
    // A list that has come over the line must have somewhere to go: OUT is tested first.
    if (DocResult refused = CheckSaveTarget(t->file); !refused)
    {
        std::fprintf(stderr, "velmor2-cli receive: %s The transfer was not started.\n",
                     refused.message.c_str());
        return kExitUsage;
    }
    LinkSession session;
    CliObserver observer(t->verbose);
    JRxThread rx(session);
    const auto start = [&rx]
    {
        rx.Start();
        return true;
    };
    if (const auto ended =
            Drive(rx, observer, *t, false, start, "Interrupted: " + t->file + " left untouched."))
        return *ended;
    if (!rx.Succeeded())
        return kExitFailed;
    const auto image = rx.Image();
    // The box's list is kept before OUT is written, so that it survives whatever happens to OUT.
    KeptList kept;
    if (!t->noKeep)
    {
        kept = KeepReceivedList(image);
        if (!kept.path.empty())
            std::fprintf(stderr, "velmor2-cli receive: a copy of the received list is kept in %s\n",
                         kept.path.c_str());
        else
            std::fprintf(stderr, "velmor2-cli receive: no copy of the received list could be kept: %s\n",
                         kept.error.c_str());
    }
    std::string written = t->file;
    int code = kExitOk;
    if (DocResult error = WriteFileAtomically(t->file, image, {.keepBackup = KeepBackups()}); !error)
    {
        // OUT was writable when the transfer began; the list is not thrown away now.
        std::fprintf(stderr, "velmor2-cli receive: %s\n", error.message.c_str());
        written = kept.path.empty() ? KeepReceived(t->file, image, error.message) : kept.path;
        if (written.empty())
        {
            std::fprintf(stderr, "velmor2-cli receive: the received list could not be kept anywhere: %s\n",
                         error.message.c_str());
            return kExitUsage;
        }
        std::fprintf(stderr, "velmor2-cli receive: the received list is kept in %s instead.\n",
                     written.c_str());
        code = kExitUsage;
    }
    // The bytes are the box's own and are kept either way; say whether the editor takes them.
    const DocResult check = CVelmor2Doc::CheckImage(image);
    if (check)
    {
        std::fprintf(stderr, "%s: %zu bytes received; the editor can open it.\n", written.c_str(),
                     image.size());
        // What velmor2-cli check would find, in words.
        if (const std::string words = ImageFaultsText(image); !words.empty())
            std::fprintf(stderr, "%s: the received list has faults: %s.\n", written.c_str(), words.c_str());
    }
    else
        std::fprintf(stderr, "%s: %zu bytes received and kept, but the editor would refuse it: %s\n",
                     written.c_str(), image.size(), check.message.c_str());
    return code;
}

int CmdSend(const Args& args)
{
    const Args* t = &args;
    CVelmor2Doc doc;
    if (const DocResult loaded = LoadDocumentFile(doc, t->file); !loaded)
    {
        std::fprintf(stderr, "%s: %s\n", t->file.c_str(), loaded.message.c_str());
        return kExitUsage;
    }
    if (!doc.hasDatabase)
    {
        std::fprintf(stderr, "%s: no database to send\n", t->file.c_str());
        return kExitUsage;
    }
    LinkSession session;
    CliObserver observer(t->verbose);
    JTxThread tx(session);
    // Without a box the connect requests would go out for ever: the machine gives up, saying what
    // to check, as the editor's does.
    tx.SetConnectTimeout(std::chrono::milliseconds(static_cast<long long>(t->connectTimeout * 1000)));
    // A preparation that stops has said why.
    const auto start = [&tx, &doc] { return tx.Start(doc) == StartResult::Started; };
    if (const auto ended = Drive(tx, observer, *t, true, start, "Interrupted."))
        return *ended;
    return observer.Saw(kDownloadEnd) ? kExitOk : kExitFailed;
}

} // namespace velmor2::cli
