// stb-sim: a simulated set-top box on a serial line or a pty, for tests and for trying the
// editor without hardware. It plays either end of the box's transfer protocol, paces the line
// like a real one when given a rate, and breaks the exchange on demand.
//
// The box's side of the protocol is written here on its own, from the box's point of view, and
// shares no code with the editor's transfer machines, so that one mistake cannot hide in both.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <string>
#include <sys/prctl.h>
#include <termios.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using Nanos = std::chrono::nanoseconds;

// The box's control bytes.
enum : std::uint8_t
{
    kConnectReq = 0xE1,
    kConnectAck = 0xE2,
    kHeaderReq = 0xE3,
    kHeaderAck = 0xE4,
    kHeaderNack = 0xE5,
    kHeaderRcvAck = 0xE6,
    kDataReq = 0xE7,
    kDataAck = 0xE8,
    kDataNack = 0xE9,
    kDataRcvAck = 0xEA,
    kSuccessTerminateReq = 0xEB,
    kFailTerminateReq = 0xEC,
    kTerminateAck = 0xED,
    kConnectReAck = 0xEF,
};

constexpr std::uint32_t kMagic = 0x04212500;
constexpr std::uint32_t kBoxModels[] = {0x00000005, 0x00300005, 0x00400005, 0x00600005,
                                        0x00000209, 0x00600009, 0x00008209};
constexpr std::uint32_t kMaxImage = 0xE0000;
constexpr std::size_t kPayload = 1021;

// Exit codes: what the box saw.
constexpr int kExitSuccess = 0;
constexpr int kExitFailedEnd = 1;
constexpr int kExitUsage = 2;
constexpr int kExitSilent = 3;

struct Options
{
    std::string port;
    bool pty = false;
    std::string sendFile;
    std::string receiveOut;
    int baud = 0; // 0: unpaced
    double timeout = 10.0;
    bool verbose = false;
    // Faults.
    long dropByte = -1;
    long corruptByte = -1;
    long dropPacket = -1;
    long corruptPacket = -1;
    long corruptAlways = -1;
    int badMagic = 0;
    bool badChecksum = false;
    bool unknownModel = false;
    long claimSize = -1;
    int headerNack = 0;
    long nackPacket = -1;
    bool failTerminate = false;
    std::string terminateAckAt;
    std::string silentAt;
    int noise = 0;
};

Options gOpt;

void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* fmt, ...)
{
    if (!gOpt.verbose)
        return;
    va_list ap;
    va_start(ap, fmt);
    std::fputs("stb-sim: ", stderr);
    std::vfprintf(stderr, fmt, ap);
    std::fputc('\n', stderr);
    va_end(ap);
}

struct Silent
{
}; // thrown when the box falls silent on purpose
struct PeerGone
{
    std::string waitingFor;
};

std::uint32_t Get32(const std::uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t SumOf60(const std::uint8_t* h)
{
    std::uint32_t s = 0;
    for (int i = 0; i < 60; ++i)
        s += h[i];
    return s;
}

std::uint16_t Sum16(const std::uint8_t* p, std::size_t n)
{
    unsigned s = 0;
    for (std::size_t i = 0; i < n; ++i)
        s += p[i];
    return static_cast<std::uint16_t>(s);
}

// The line as the box sees it: with a rate, every byte in either direction takes 10 bit times,
// and the box reads the pty only as fast as the line would deliver, so a writer that runs ahead
// fills the pty's buffer and waits (back-pressure).
class Line
{
  public:
    explicit Line(int fd, int baud) : fd_(fd)
    {
        if (baud > 0)
            byteTime_ = Nanos(10'000'000'000LL / baud);
        txFree_ = rxFree_ = Clock::now();
    }

    void Write(const std::uint8_t* data, std::size_t n)
    {
        std::vector<std::uint8_t> out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i, ++written_)
        {
            if (static_cast<long>(written_) == gOpt.dropByte)
                continue;
            std::uint8_t b = data[i];
            if (static_cast<long>(written_) == gOpt.corruptByte)
                b ^= 0x5A;
            out.push_back(b);
        }
        if (byteTime_.count() == 0)
        {
            Deliver(out.data(), out.size());
            return;
        }
        // Byte k is on the far side when its 10 bits have gone out.
        const auto start = std::max(Clock::now(), txFree_);
        std::size_t sent = 0;
        const std::size_t chunk =
            std::max<std::size_t>(1, static_cast<std::size_t>(Nanos(4'000'000) / byteTime_));
        while (sent < out.size())
        {
            const std::size_t upto = std::min(out.size(), sent + chunk);
            WaitUntil(start + byteTime_ * static_cast<long>(upto));
            Deliver(out.data() + sent, upto - sent);
            sent = upto;
        }
        txFree_ = start + byteTime_ * static_cast<long>(out.size());
    }

    void WriteByte(std::uint8_t b) { Write(&b, 1); }
    // Byte faults count from here: how many connect requests went before depends on timing.
    void RestartCount() { written_ = 0; }

    // One byte that has arrived on the line by the deadline.
    bool ReadByte(std::uint8_t& b, Clock::time_point deadline)
    {
        for (;;)
        {
            const auto now = Clock::now();
            if (!rx_.empty() && rx_.front().second <= now)
            {
                b = rx_.front().first;
                rx_.pop_front();
                return true;
            }
            if (now >= deadline)
                return false;
            auto until = deadline;
            if (!rx_.empty())
                until = std::min(until, rx_.front().second);
            WaitUntil(until, true);
        }
    }

    // `n` bytes: the first by `deadline`, each later one within `gap` of the one before; a byte
    // that does not come reads as 0. Sleeps once per burst rather than once per byte.
    void ReadBlock(std::uint8_t* p, std::size_t n, Clock::time_point deadline, Nanos gap)
    {
        std::memset(p, 0, n);
        std::size_t i = 0;
        while (i < n)
        {
            Pump(Clock::now());
            if (rx_.empty())
            {
                WaitUntil(deadline, true);
                if (rx_.empty())
                    return;
                continue;
            }
            const std::size_t take = std::min(rx_.size(), n - i);
            const auto lastArrival = rx_[take - 1].second;
            if (lastArrival > deadline + gap * static_cast<long>(take))
                return; // the far end paused too long: the rest reads as 0
            WaitUntil(lastArrival);
            for (std::size_t k = 0; k < take; ++k)
            {
                p[i++] = rx_.front().first;
                rx_.pop_front();
            }
            deadline = Clock::now() + gap;
        }
    }

    // Discards what has arrived so far.
    void Purge()
    {
        Pump(Clock::now());
        const auto now = Clock::now();
        while (!rx_.empty() && rx_.front().second <= now)
            rx_.pop_front();
    }

  private:
    static constexpr std::size_t kFifo = 4096; // the size of a serial driver's input queue

    void Deliver(const std::uint8_t* p, std::size_t n)
    {
        while (n > 0)
        {
            const ssize_t w = ::write(fd_, p, n);
            if (w > 0)
            {
                p += w;
                n -= static_cast<std::size_t>(w);
                continue;
            }
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0 && errno == EAGAIN)
            {
                pollfd pf{fd_, POLLOUT, 0};
                ::poll(&pf, 1, 100);
                Pump(Clock::now());
                continue;
            }
            return; // the line is gone
        }
    }

    // Takes bytes off the pty while the box's receive FIFO has room, stamping each with the time
    // the line would have delivered it.
    void Pump(Clock::time_point now)
    {
        while (rx_.size() < (byteTime_.count() == 0 ? 65536 : kFifo))
        {
            std::uint8_t buf[256];
            const std::size_t room =
                std::min(sizeof buf, (byteTime_.count() == 0 ? 65536 : kFifo) - rx_.size());
            const ssize_t n = ::read(fd_, buf, room);
            if (n <= 0)
                return;
            for (ssize_t i = 0; i < n; ++i)
            {
                rxFree_ = std::max(rxFree_, now) + byteTime_;
                rx_.emplace_back(buf[i], rxFree_);
            }
        }
    }

    // Sleeps until `until`, taking bytes off the pty as they come; with `onInput`, returns as
    // soon as a byte has been taken.
    void WaitUntil(Clock::time_point until, bool onInput = false)
    {
        for (;;)
        {
            const auto now = Clock::now();
            const std::size_t before = rx_.size();
            Pump(now);
            if (now >= until || (onInput && rx_.size() > before))
                return;
            const bool room = rx_.size() < (byteTime_.count() == 0 ? 65536 : kFifo);
            const auto left = std::chrono::duration_cast<Nanos>(until - now);
            timespec ts{static_cast<time_t>(left.count() / 1'000'000'000),
                        static_cast<long>(left.count() % 1'000'000'000)};
            pollfd pf{room ? fd_ : -1, POLLIN, 0};
            const int r = ::ppoll(&pf, 1, &ts, nullptr);
            if (r > 0 && (pf.revents & (POLLHUP | POLLERR)) != 0 && (pf.revents & POLLIN) == 0)
            {
                // The far end has closed: nothing more will come, so just let the time pass.
                ::ppoll(nullptr, 0, &ts, nullptr);
                Pump(Clock::now());
                return;
            }
        }
    }

    int fd_;
    Nanos byteTime_{0};
    Clock::time_point txFree_;
    Clock::time_point rxFree_;
    std::deque<std::pair<std::uint8_t, Clock::time_point>> rx_;
    std::uint64_t written_ = 0;
};

// The box's side of the exchange.
class Box
{
  public:
    explicit Box(Line& line) : line_(line) {}

    int Send(std::vector<std::uint8_t> file)
    {
        std::uint8_t header[64];
        std::memcpy(header, file.data(), 64);
        const std::uint32_t size = static_cast<std::uint32_t>(file.size() - 64);
        Put32(header + 28, gOpt.claimSize >= 0 ? static_cast<std::uint32_t>(gOpt.claimSize) : size);
        if (gOpt.unknownModel)
            Put32(header + 20, 0x12345678);
        Put32(header + 60, SumOf60(header));
        if (gOpt.badChecksum)
            Put32(header + 60, SumOf60(header) + 1);
        const std::uint8_t* image = file.data() + 64;

        // Ask until the editor answers.
        const auto connectDeadline = Clock::now() + Timeout();
        for (int attempt = 0;; ++attempt)
        {
            Control("connect-req", attempt, kConnectReq);
            if (Await({kConnectAck}, Clock::now() + std::chrono::milliseconds(50), false) == kConnectAck)
                break;
            if (Clock::now() > connectDeadline)
                throw PeerGone{"CONNECT_ACK"};
        }
        line_.RestartCount();
        Control("connect-re-ack", 0, kConnectReAck);

        for (int attempt = 0;; ++attempt)
        {
            Await({kHeaderReq});
            std::uint8_t h[64];
            std::memcpy(h, header, 64);
            if (attempt < gOpt.badMagic)
                Put32(h, 0x00252104); // the magic's bytes the wrong way round
            Unit("header", attempt, h, 64);
            const std::uint8_t verdict = Await({kHeaderAck, kHeaderNack});
            Control("header-rcv-ack", attempt, kHeaderRcvAck);
            if (verdict == kHeaderAck)
                break;
            Log("header refused, sending it again");
        }

        const std::uint32_t last = size / kPayload;
        bool droppedOnce = false;
        bool corruptedOnce = false;
        for (std::uint32_t k = 0; k <= last;)
        {
            Await({kDataReq});
            std::uint8_t p[1024] = {};
            p[0] = 0x47;
            const std::size_t from = std::size_t{k} * kPayload;
            const std::size_t n = k < last ? kPayload : size - from;
            std::memcpy(p + 1, image + from, n);
            const std::uint16_t sum = Sum16(p + 1, kPayload);
            p[1022] = static_cast<std::uint8_t>(sum >> 8);
            p[1023] = static_cast<std::uint8_t>(sum & 0xFF);
            if ((k == static_cast<std::uint32_t>(gOpt.corruptPacket) && !corruptedOnce) ||
                k == static_cast<std::uint32_t>(gOpt.corruptAlways))
            {
                corruptedOnce = true;
                p[1 + kPayload / 2] ^= 0x01;
            }
            if (k == static_cast<std::uint32_t>(gOpt.dropPacket) && !droppedOnce)
            {
                droppedOnce = true;
                Log("dropping data packet %u", k);
            }
            else
            {
                Unit("data", static_cast<int>(k), p, sizeof p);
            }
            const std::uint8_t verdict = Await({kDataAck, kDataNack});
            Control("data-rcv-ack", static_cast<int>(k), kDataRcvAck);
            if (verdict == kDataAck)
                ++k;
        }
        const std::uint8_t end = Await({kSuccessTerminateReq, kFailTerminateReq});
        Control("terminate-ack", 0, kTerminateAck);
        return end == kSuccessTerminateReq ? kExitSuccess : kExitFailedEnd;
    }

    int Receive(const std::string& out)
    {
        line_.Purge();
        Await({kConnectReq});
        Control("connect-ack", 0, kConnectAck);
        // A lost CONNECT_ACK makes the editor ask again.
        for (int attempt = 1; Await({kConnectReAck, kConnectReq}) == kConnectReq; ++attempt)
            Control("connect-ack", attempt, kConnectAck);

        std::uint8_t header[64];
        std::uint32_t size = 0;
        for (int attempt = 0;; ++attempt)
        {
            if (attempt >= 20)
                return kExitFailedEnd;
            Control("header-req", attempt, kHeaderReq);
            ReadUnit(header, 64);
            size = Get32(header + 28);
            bool good = Get32(header) == kMagic && Get32(header + 60) == SumOf60(header) &&
                        std::find(std::begin(kBoxModels), std::end(kBoxModels), Get32(header + 20)) !=
                            std::end(kBoxModels) &&
                        size <= kMaxImage;
            if (attempt < gOpt.headerNack)
                good = false;
            Control("header-ack", attempt, good ? kHeaderAck : kHeaderNack);
            Await({kHeaderRcvAck});
            if (good)
                break;
        }

        std::vector<std::uint8_t> image(64 + std::size_t{size}, 0);
        std::memcpy(image.data(), header, 64);
        const std::uint32_t last = size / kPayload;
        bool nacked = false;
        for (std::uint32_t k = 0; k <= last;)
        {
            Control("data-req", static_cast<int>(k), kDataReq);
            std::uint8_t p[1024];
            ReadUnit(p, sizeof p);
            if (k == static_cast<std::uint32_t>(gOpt.corruptAlways))
                p[1 + kPayload / 2] ^= 0x01; // the line damages it on the way in, every time
            bool good = p[0] == 0x47 && ((p[1022] << 8) | p[1023]) == Sum16(p + 1, kPayload);
            if (k == static_cast<std::uint32_t>(gOpt.nackPacket) && !nacked)
            {
                nacked = true;
                good = false;
            }
            Control("data-ack", static_cast<int>(k), good ? kDataAck : kDataNack);
            Await({kDataRcvAck});
            if (!good)
                continue;
            const std::size_t from = std::size_t{k} * kPayload;
            std::memcpy(image.data() + 64 + from, p + 1, k < last ? kPayload : size - from);
            ++k;
        }
        Control("terminate-req", 0, gOpt.failTerminate ? kFailTerminateReq : kSuccessTerminateReq);
        Await({kTerminateAck});
        if (gOpt.failTerminate)
            return kExitFailedEnd;
        std::ofstream f(out, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        return f ? kExitSuccess : kExitUsage;
    }

  private:
    static Nanos Timeout() { return Nanos(static_cast<long long>(gOpt.timeout * 1e9)); }

    // A unit the box sends, unless a fault replaces it. `name` and `k` (the packet number, or
    // how often the unit went before) address it from the command line.
    void Unit(const char* name, int k, const std::uint8_t* data, std::size_t n)
    {
        if (Matches(gOpt.silentAt, name, k))
        {
            Log("falling silent instead of %s %d", name, k);
            throw Silent{};
        }
        if (Matches(gOpt.terminateAckAt, name, k))
        {
            Log("TERMINATE_ACK in place of %s %d", name, k);
            line_.WriteByte(kTerminateAck);
            return;
        }
        line_.Write(data, n);
    }

    void Control(const char* name, int k, std::uint8_t byte)
    {
        static const std::uint8_t kNoise[] = {0x00, 0x55, 0xAA, 0x11, 0x13, 0x7F};
        for (int i = 0; i < gOpt.noise; ++i)
            line_.WriteByte(kNoise[(noiseAt_++) % sizeof kNoise]);
        Unit(name, k, &byte, 1);
    }

    static bool Matches(const std::string& unit, const char* name, int k)
    {
        if (unit.empty())
            return false;
        const auto colon = unit.find(':');
        if (unit.substr(0, colon) != name)
            return false;
        const int want = colon == std::string::npos ? 0 : std::atoi(unit.c_str() + colon + 1);
        return want == k;
    }

    // Waits for one of `wanted`, passing over anything else; gives up after the box's timeout.
    std::uint8_t Await(std::initializer_list<std::uint8_t> wanted)
    {
        const std::uint8_t b = Await(wanted, Clock::now() + Timeout(), true);
        return b;
    }

    std::uint8_t Await(std::initializer_list<std::uint8_t> wanted, Clock::time_point deadline, bool mustCome)
    {
        std::uint8_t b = 0;
        while (line_.ReadByte(b, deadline))
        {
            if (std::find(wanted.begin(), wanted.end(), b) != wanted.end())
                return b;
            Log("passing over 0x%02x", b);
        }
        if (mustCome)
        {
            char what[8];
            std::snprintf(what, sizeof what, "0x%02x", *wanted.begin());
            throw PeerGone{what};
        }
        return 0;
    }

    // A header or data packet: the first byte within the timeout, the rest close behind it; a
    // byte that does not come reads as 0.
    void ReadUnit(std::uint8_t* p, std::size_t n)
    {
        line_.ReadBlock(p, n, Clock::now() + Timeout(), std::chrono::milliseconds(20));
        line_.Purge();
    }

    Line& line_;
    unsigned noiseAt_ = 0;
};

void Usage(std::FILE* to = stderr)
{
    std::fputs("usage: stb-sim (--port DEV | --pty) (--send FILE.ird | --receive OUT.ird) [options]\n"
               "  --baud RATE            pace both directions as a line at RATE (10 bit times a byte)\n"
               "  --timeout SECONDS      give up after this much silence from the editor (10)\n"
               "  --verbose              log the box's side on stderr\n"
               "faults:\n"
               "  --drop-byte N | --corrupt-byte N    the N-th byte the box writes (from 0; as sender,\n"
               "                         counted from its CONNECT_RE_ACK)\n"
               "  --drop-packet K | --corrupt-packet K  data packet K, the first time it is sent\n"
               "  --corrupt-packet-always K   data packet K damaged every time it goes, either way\n"
               "  --bad-magic N          send the header with its magic bytes reversed N times\n"
               "  --bad-checksum | --unknown-model | --claim-size N   header faults\n"
               "  --header-nack N        refuse the first N headers\n"
               "  --nack-packet K        answer DATA_NACK to packet K once\n"
               "  --fail-terminate       end with FAIL_TERMINATE_REQ\n"
               "  --terminate-ack-at UNIT[:K]   TERMINATE_ACK in place of that unit\n"
               "  --silent-at UNIT[:K]   fall silent instead of sending that unit\n"
               "  --noise N              N noise bytes before every control byte the box sends\n"
               "units: connect-req connect-ack connect-re-ack header-req header header-ack header-rcv-ack\n"
               "       data-req data data-ack data-rcv-ack terminate-req terminate-ack\n"
               "       K: for a data unit its packet number, so the fault hits that packet every time it\n"
               "       goes; for the others how often the unit went before (0, the first time)\n"
               "exit: 0 success, 1 the transfer ended in failure, 2 usage, 3 the editor fell silent\n",
               to);
}

bool ParseArgs(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        const auto value = [&](auto& field)
        {
            if (i + 1 >= argc)
                return false;
            const char* v = argv[++i];
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
                field = v;
            else
            {
                char* end = nullptr;
                const double d = std::strtod(v, &end);
                if (end == v || *end != 0)
                    return false;
                field = static_cast<std::decay_t<decltype(field)>>(d);
            }
            return true;
        };
        bool ok = true;
        if (a == "--pty")
            gOpt.pty = true;
        else if (a == "--verbose")
            gOpt.verbose = true;
        else if (a == "--bad-checksum")
            gOpt.badChecksum = true;
        else if (a == "--unknown-model")
            gOpt.unknownModel = true;
        else if (a == "--fail-terminate")
            gOpt.failTerminate = true;
        else if (a == "--port")
            ok = value(gOpt.port);
        else if (a == "--send")
            ok = value(gOpt.sendFile);
        else if (a == "--receive")
            ok = value(gOpt.receiveOut);
        else if (a == "--baud")
            ok = value(gOpt.baud);
        else if (a == "--timeout")
            ok = value(gOpt.timeout);
        else if (a == "--drop-byte")
            ok = value(gOpt.dropByte);
        else if (a == "--corrupt-byte")
            ok = value(gOpt.corruptByte);
        else if (a == "--drop-packet")
            ok = value(gOpt.dropPacket);
        else if (a == "--corrupt-packet")
            ok = value(gOpt.corruptPacket);
        else if (a == "--corrupt-packet-always")
            ok = value(gOpt.corruptAlways);
        else if (a == "--bad-magic")
            ok = value(gOpt.badMagic);
        else if (a == "--claim-size")
            ok = value(gOpt.claimSize);
        else if (a == "--header-nack")
            ok = value(gOpt.headerNack);
        else if (a == "--nack-packet")
            ok = value(gOpt.nackPacket);
        else if (a == "--terminate-ack-at")
            ok = value(gOpt.terminateAckAt);
        else if (a == "--silent-at")
            ok = value(gOpt.silentAt);
        else if (a == "--noise")
            ok = value(gOpt.noise);
        else
            ok = false;
        if (!ok)
        {
            std::fprintf(stderr, "stb-sim: bad argument '%s'\n", a.c_str());
            return false;
        }
    }
    if (gOpt.pty == !gOpt.port.empty() || gOpt.sendFile.empty() == gOpt.receiveOut.empty() || gOpt.baud < 0)
        return false;
    return true;
}

int OpenLine(int& keepSlave)
{
    keepSlave = -1;
    int fd = -1;
    if (gOpt.pty)
    {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&fd, &slave, name, nullptr, nullptr) != 0)
            return -1;
        // Raw from the start, so nothing the box says early is echoed back or translated.
        termios tio{};
        ::tcgetattr(slave, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
        // Holding the far side open keeps the master from reporting a hang-up before the
        // editor has opened it.
        keepSlave = slave;
        std::printf("%s\n", name);
        std::fflush(stdout);
    }
    else
    {
        fd = ::open(gOpt.port.c_str(), O_RDWR | O_NOCTTY);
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
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return fd;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
    {
        Usage(stdout);
        return kExitSuccess;
    }
    if (!ParseArgs(argc, argv))
    {
        Usage();
        return kExitUsage;
    }
    ::signal(SIGPIPE, SIG_IGN);
    // Pacing wakes many times a second; the default 50 us of timer slack would stretch the line.
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    std::vector<std::uint8_t> file;
    if (!gOpt.sendFile.empty())
    {
        std::ifstream in(gOpt.sendFile, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof())
            file.clear();
        if (file.size() < 64)
        {
            std::fprintf(stderr, "stb-sim: %s: not an image file\n", gOpt.sendFile.c_str());
            return kExitUsage;
        }
    }
    int slave = -1;
    const int fd = OpenLine(slave);
    if (fd < 0)
    {
        std::fprintf(stderr, "stb-sim: cannot open %s: %s\n", gOpt.pty ? "a pty" : gOpt.port.c_str(),
                     std::strerror(errno));
        return kExitUsage;
    }
    Line line(fd, gOpt.baud);
    Box box(line);
    int rc = kExitSilent;
    try
    {
        rc = gOpt.sendFile.empty() ? box.Receive(gOpt.receiveOut) : box.Send(std::move(file));
    }
    catch (const Silent&)
    {
        // Stay on the line, saying nothing, until the editor gives up.
        std::uint8_t b = 0;
        const auto until =
            Clock::now() + std::chrono::duration_cast<Nanos>(std::chrono::duration<double>(gOpt.timeout));
        while (line.ReadByte(b, until))
        {
        }
        rc = kExitSilent;
    }
    catch (const PeerGone& gone)
    {
        Log("the editor fell silent while the box waited for %s", gone.waitingFor.c_str());
        rc = kExitSilent;
    }
    Log("exit %d", rc);
    std::printf("%s\n", rc == kExitSuccess     ? "box: transfer ended with success"
                        : rc == kExitFailedEnd ? "box: transfer ended with failure"
                                               : "box: the editor fell silent");
    std::fflush(stdout);
    // Let the last unit reach the editor before the line goes away.
    ::usleep(200000);
    if (slave >= 0)
        ::close(slave);
    ::close(fd);
    return rc;
}
