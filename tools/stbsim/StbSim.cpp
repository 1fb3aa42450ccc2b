// stb-sim: a simulated set-top box on a serial line or a pty, for tests and for trying the
// editor without hardware. It plays either end of the box's transfer protocol (Box), paces the
// line like a real one when given a rate (PacedLine), and breaks the exchange on demand
// (FaultPlan, from the command line).
//
// The box's side of the protocol is written here on its own, from the box's point of view, and
// shares no code with the editor's transfer machines, so that one mistake cannot hide in both.
#include "tools/stbsim/Box.h"
#include "tools/stbsim/BoxWire.h"
#include "tools/stbsim/CommandLine.h"
#include "tools/stbsim/PacedLine.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

namespace stbsim
{

namespace
{
bool gVerbose = false;
}

void SetVerbose(bool verbose)
{
    gVerbose = verbose;
}

void Log(const char* fmt, ...)
{
    if (!gVerbose)
        return;
    va_list ap;
    va_start(ap, fmt);
    std::fputs("stb-sim: ", stderr);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    va_end(ap);
}

namespace
{

// A new pty, raw from the start so nothing the box says early is echoed back or translated; its
// device goes to stdout. Holding the far side (`keepSlave`) open keeps the master from reporting
// a hang-up before the editor has opened it.
int OpenPty(int& keepSlave)
{
    int fd = -1;
    int slave = -1;
    char name[256] = {};
    if (::openpty(&fd, &slave, name, nullptr, nullptr) != 0)
        return -1;
    termios tio{};
    ::tcgetattr(slave, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave, TCSANOW, &tio);
    keepSlave = slave;
    std::printf("%s\n", name);
    std::fflush(stdout);
    return fd;
}

int OpenPort(const std::string& port)
{
    const int fd = ::open(port.c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return -1;
    termios tio{};
    if (::tcgetattr(fd, &tio) == 0)
    {
        ::cfmakeraw(&tio);
        tio.c_cflag |= CLOCAL | CREAD;
        tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    return fd;
}

int OpenLine(const Options& options, int& keepSlave)
{
    keepSlave = -1;
    const int fd = options.pty ? OpenPty(keepSlave) : OpenPort(options.port);
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

// The image file to send; empty when it cannot be read or holds no header.
std::vector<std::uint8_t> ReadImage(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> file(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    if ((!in.good() && !in.eof()) || file.size() < 64)
        file.clear();
    return file;
}

// One line for the measurements: the transfer's span on the line from its first unit to its last,
// the time its bytes take there, and the editor's turnarounds (the median, and those over 1 ms
// with the time they took together).
void PrintLineUse(LineUse use)
{
    if (use.bytes == 0)
    {
        std::printf("line: no paced transfer\n");
        return;
    }
    using Seconds = std::chrono::duration<double>;
    Nanos median{0};
    Nanos slow{0};
    std::size_t slowCount = 0;
    if (!use.turnarounds.empty())
    {
        auto mid = use.turnarounds.begin() + static_cast<long>(use.turnarounds.size() / 2);
        std::nth_element(use.turnarounds.begin(), mid, use.turnarounds.end());
        median = *mid;
    }
    for (const Nanos t : use.turnarounds)
    {
        if (t > std::chrono::milliseconds(1))
        {
            ++slowCount;
            slow += t;
        }
    }
    std::printf("line: span %.3f s, busy %.3f s (%llu bytes), %zu turnarounds, median %lld us, %zu over "
                "1 ms taking %.3f s\n",
                Seconds(use.span).count(), Seconds(use.busy).count(),
                static_cast<unsigned long long>(use.bytes), use.turnarounds.size(),
                static_cast<long long>(median.count() / 1000), slowCount, Seconds(slow).count());
}

// Plays the box's side; a box that falls silent on purpose stays on the line, saying nothing,
// until the editor gives up.
int RunBox(PacedLine& line, const Options& options, std::vector<std::uint8_t> file)
{
    Box box(line, options);
    try
    {
        return options.sendFile.empty() ? box.Receive(options.receiveOut) : box.Send(std::move(file));
    }
    catch (const Silent&)
    {
        std::uint8_t b = 0;
        const auto until =
            Clock::now() + std::chrono::duration_cast<Nanos>(std::chrono::duration<double>(options.timeout));
        while (line.ReadByte(b, until))
        {
        }
    }
    catch (const PeerGone& gone)
    {
        Log("the editor fell silent while the box waited for %s", gone.waitingFor.c_str());
    }
    return kExitSilent;
}

} // namespace

} // namespace stbsim

int main(int argc, char** argv)
{
    using namespace stbsim;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
    {
        Usage(stdout);
        return std::fflush(stdout) == 0 ? kExitSuccess : kExitUsage;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
    {
        std::printf("stb-sim %s\n", VELMOR2_VERSION);
        return std::fflush(stdout) == 0 ? kExitSuccess : kExitUsage;
    }
    Options options;
    if (!ParseArgs(argc, argv, options))
    {
        Usage();
        return kExitUsage;
    }
    SetVerbose(options.verbose);
    ::signal(SIGPIPE, SIG_IGN);
    // Pacing wakes many times a second; the default 50 us of timer slack would stretch the line.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    if (options.realtime)
    {
        // A box has its own processor: the simulated one should not wait behind the host's other
        // work. Where the system refuses, the line is paced as well as the host allows.
        const sched_param param{10};
        if (::sched_setscheduler(0, SCHED_FIFO, &param) != 0)
            Log("no real-time priority: %s", std::strerror(errno));
    }
    std::vector<std::uint8_t> file;
    if (!options.sendFile.empty())
    {
        file = ReadImage(options.sendFile);
        if (file.empty())
        {
            std::fprintf(stderr, "stb-sim: %s: not an image file\n", options.sendFile.c_str());
            return kExitUsage;
        }
    }
    int slave = -1;
    const int fd = OpenLine(options, slave);
    if (fd < 0)
    {
        std::fprintf(stderr, "stb-sim: cannot open %s: %s\n", options.pty ? "a pty" : options.port.c_str(),
                     std::strerror(errno));
        return kExitUsage;
    }
    PacedLine line(fd, options.baud, options.faults);
    const int rc = RunBox(line, options, std::move(file));
    Log("exit %d", rc);
    std::printf("%s\n", rc == kExitSuccess     ? "box: transfer ended with success"
                        : rc == kExitFailedEnd ? "box: transfer ended with failure"
                                               : "box: the editor fell silent");
    if (options.lineReport)
        PrintLineUse(line.Use());
    std::fflush(stdout);
    // Let the last unit reach the editor before the line goes away.
    ::usleep(200000);
    if (slave >= 0)
        ::close(slave);
    ::close(fd);
    return rc;
}
