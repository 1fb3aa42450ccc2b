#include "link/CSerialPort.h"

#include "database/model/Translate.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace velmor2::link
{

namespace
{

struct BaudEntry
{
    int rate;
    speed_t speed;
};

constexpr BaudEntry kBauds[] = {
    {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};

bool SpeedFor(int rate, speed_t& speed)
{
    for (const auto& e : kBauds)
    {
        if (e.rate == rate)
        {
            speed = e.speed;
            return true;
        }
    }
    return false;
}

using Clock = std::chrono::steady_clock;

// The device numbers of the pseudo-terminals' far sides (/dev/pts/N).
constexpr unsigned kPtySlaveMajor = 136;
constexpr unsigned kPtySlaveMajors = 8;

} // namespace

CSerialPort::CSerialPort()
{
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
}

CSerialPort::~CSerialPort()
{
    // The owner closes the line; only the wake pipe is ours alone.
    if (fd_ >= 0)
        ::close(fd_);
    for (int& w : wake_)
    {
        if (w >= 0)
            ::close(w);
    }
}

std::string CSerialPort::DevicePath(const std::string& name)
{
    // "COM" and digits is a port by number, whatever the digits: one out of range names no line
    // (read as a machine integer it would wrap round to another port).
    if (name.size() <= 3 || !name.starts_with("COM") ||
        !std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return name;
    const std::size_t first = std::min(name.find_first_not_of('0', 3), name.size());
    const std::string digits = name.substr(first);
    if (digits.empty() || digits.size() > 3 || std::stoi(digits) > kMaxComPort)
        return {};
    return "/dev/ttyS" + std::to_string(std::stoi(digits) - 1);
}

int CSerialPort::SettingsBaud(const std::string& settings)
{
    int rate = 0;
    char parity = 0;
    int bits = 0;
    int stop = 0;
    if (std::sscanf(settings.c_str(), "%d,%c,%d,%d", &rate, &parity, &bits, &stop) != 4)
        return 0;
    if ((parity != 'N' && parity != 'n') || bits != 8 || stop != 1)
        return 0;
    speed_t speed{};
    return SpeedFor(rate, speed) ? rate : 0;
}

std::string CSerialPort::OpenFailureReason(int error, const std::string& path)
{
    switch (error)
    {
    case ENOENT:
        return Translate("SerialPort", "No such file or directory");
    case ENOTTY:
    case EISDIR:
        return Translate("SerialPort", "not a serial line");
    case EBUSY:
    case EWOULDBLOCK:
        return Translate("SerialPort", "in use by another program");
    case EACCES:
    case EPERM:
    {
        // Serial lines belong to a group (dialout on Debian) whose members may use them.
        std::string groupName = "dialout";
        struct stat st
        {
        };
        if (::stat(path.c_str(), &st) == 0 && st.st_gid != 0)
        {
            group entry{};
            group* found = nullptr;
            char buffer[1024];
            if (::getgrgid_r(st.st_gid, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
                groupName = found->gr_name;
        }
        return FillIn(Translate("SerialPort", "%1: permission denied. Add yourself to the '%2' group (sudo "
                                              "usermod -aG %2 $USER) and log in again."),
                      {path, groupName});
    }
    default:
        return std::strerror(error);
    }
}

int CSerialPort::Open(const std::string& name, const std::string& settings, const PortMessage& report)
{
    Close();
    const std::string path = DevicePath(name);
    // The fixed text, then why, naming the device when the port name does not.
    const auto fail = [&](const std::string& reason)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        const bool named = !path.empty() && path != name && !reason.starts_with(path + ":");
        if (report)
            report(FillIn(Translate("SerialPort", "%1 Open Error!"), {name}) + "\n" + reason +
                   (named ? " (" + path + ")" : std::string()));
        return 0;
    };

    if (path.empty())
        return fail(FillIn(Translate("SerialPort", "no such COM port: COM1 to COM%1"),
                           {std::to_string(kMaxComPort)}));
    path_ = path;
    lost_ = -1;
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return fail(OpenFailureReason(errno, path));
    // No sharing: a second editor on the same line would steal the box's replies.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0)
        return fail(OpenFailureReason(errno == EINTR ? EWOULDBLOCK : errno, path));
    termios tio{};
    if (::tcgetattr(fd_, &tio) != 0)
        return fail(OpenFailureReason(ENOTTY, path));
    struct stat st
    {
    };
    pty_ = ::fstat(fd_, &st) == 0 && S_ISCHR(st.st_mode) && ::major(st.st_rdev) >= kPtySlaveMajor &&
           ::major(st.st_rdev) < kPtySlaveMajor + kPtySlaveMajors;
    speed_t speed{};
    if (!SpeedFor(SettingsBaud(settings), speed))
        return fail("no such line setting: " + settings);
    ::ioctl(fd_, TIOCEXCL);

    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    ::tcflush(fd_, TCIOFLUSH);
    ::tcsetattr(fd_, TCSANOW, &tio);
    // A pty has no modem lines: these fail there with ENOTTY or EINVAL, which is harmless.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd_, TIOCMBIS, &lines);
    // A USB adapter holds received bytes for its latency timer (16 ms by default) before it hands
    // them on; the transfer waits for a one-byte answer to every packet, so that would add about
    // 14 s to a full image. Ask its driver for low latency; a line that does not know the request
    // (a pty, a plain UART) or refuses it works as before.
    serial_struct serial{};
    if (::ioctl(fd_, TIOCGSERIAL, &serial) == 0 && (serial.flags & ASYNC_LOW_LATENCY) == 0)
    {
        serial.flags |= ASYNC_LOW_LATENCY;
        ::ioctl(fd_, TIOCSSERIAL, &serial);
    }
    return 1;
}

void CSerialPort::Close()
{
    if (fd_ < 0)
        return;
    // Only unread input is dropped. Discarding output as well would throw away the last
    // TERMINATE_ACK when the line closes right after a transfer ended, and the box would count a
    // transfer the editor reports as done as a failure.
    ::tcflush(fd_, TCIFLUSH);
    ::ioctl(fd_, TIOCNXCL); // the next program may open the line again
    ::close(fd_);
    fd_ = -1;
    pendingAt_ = pendingEnd_ = 0;
}

bool CSerialPort::MeansGone(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV;
}

void CSerialPort::MarkLost(int error)
{
    int none = -1;
    lost_.compare_exchange_strong(none, error);
}

std::string CSerialPort::LostReason() const
{
    const int error = lost_.load();
    if (error < 0)
        return {};
    // A pty has no adapter: a program at its other end held it, and that program closed it.
    const std::string lost =
        error == 0
            ? FillIn(Translate("SerialPort", "The line was lost: %1 hung up"), {path_})
            : FillIn(Translate("SerialPort", "The line was lost: %1: %2"), {path_, std::strerror(error)});
    return FillIn(pty_ ? Translate("SerialPort", "%1: the program at its other end closed it.")
                       : Translate("SerialPort", "%1. Was the adapter unplugged?"),
                  {lost});
}

int CSerialPort::PurgeRx()
{
    pendingAt_ = pendingEnd_ = 0;
    if (fd_ < 0)
        return 0;
    return ::tcflush(fd_, TCIFLUSH) == 0 ? 1 : 0;
}

void CSerialPort::Interrupt()
{
    if (wake_[1] >= 0)
    {
        const char one = 1;
        [[maybe_unused]] const auto n = ::write(wake_[1], &one, 1);
    }
}

void CSerialPort::ClearInterrupt()
{
    char sink[16];
    while (wake_[0] >= 0 && ::read(wake_[0], sink, sizeof sink) > 0)
    {
    }
}

bool CSerialPort::Interrupted() const
{
    pollfd p{wake_[0], POLLIN, 0};
    return wake_[0] >= 0 && ::poll(&p, 1, 0) > 0;
}

bool CSerialPort::WaitWritable()
{
    pollfd p[2] = {{fd_, POLLOUT, 0}, {wake_[0], POLLIN, 0}};
    for (;;)
    {
        const int n = ::poll(p, wake_[0] >= 0 ? 2 : 1, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || (p[1].revents & POLLIN) != 0)
            return false;
        return (p[0].revents & POLLOUT) != 0;
    }
}

int CSerialPort::Write(const std::uint8_t* buffer, std::uint32_t length)
{
    if (fd_ < 0 || lost_.load() >= 0)
        return 0;
    if (length == 0)
        length = static_cast<std::uint32_t>(std::strlen(reinterpret_cast<const char*>(buffer)));
    std::uint32_t done = 0;
    while (done < length)
    {
        const ssize_t n = ::write(fd_, buffer + done, length - done);
        if (n > 0)
        {
            done += static_cast<std::uint32_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && MeansGone(errno))
        {
            MarkLost(errno);
            return 0;
        }
        // A full output queue waits for the line; anything else (the line gone, a cancelled
        // transfer) drops the rest, which the box notices as a missing unit.
        if (n < 0 && errno == EAGAIN && WaitWritable())
            continue;
        break;
    }
    return 1;
}

std::uint32_t CSerialPort::Fill()
{
    if (pendingAt_ < pendingEnd_)
        return pendingEnd_ - pendingAt_;
    pendingAt_ = pendingEnd_ = 0;
    for (;;)
    {
        const ssize_t n = ::read(fd_, pending_, sizeof pending_);
        if (n > 0)
        {
            pendingEnd_ = static_cast<std::uint32_t>(n);
            return pendingEnd_;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && MeansGone(errno))
            MarkLost(errno); // the device went away, or the far end of a pty closed
        return 0;
    }
}

int CSerialPort::Read(std::uint8_t* buffer, std::uint32_t maxLength)
{
    if (fd_ < 0 || maxLength == 0)
        return 0;
    std::uint32_t done = 0;
    while (done < maxLength)
    {
        const std::uint32_t count = std::min(maxLength - done, Fill());
        if (count == 0)
            break;
        std::memcpy(buffer + done, pending_ + pendingAt_, count);
        pendingAt_ += count;
        done += count;
    }
    return static_cast<int>(done);
}

int CSerialPort::ReadByte(std::uint8_t& byte)
{
    std::uint8_t got = 0;
    if (Read(&got, 1) == 1)
    {
        byte = got;
        return 1;
    }
    if (lost_.load() >= 0)
        return 0; // a lost line stays silent: no use waiting for it
    // Wait on readiness rather than sleeping between polls, so a byte is taken the moment it
    // comes; a silent line still costs the whole budget.
    const auto deadline = Clock::now() + budget_;
    for (;;)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || Interrupted())
            return 0;
        pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int n = ::poll(p, wake_[0] >= 0 ? 2 : 1, static_cast<int>(left));
        if (n < 0 && errno != EINTR)
            return 0;
        if (n > 0 && (p[1].revents & POLLIN) != 0)
            return 0;
        if (fd_ >= 0 && n > 0 && (p[0].revents & POLLIN) != 0 && Read(&got, 1) == 1)
        {
            byte = got;
            return 1;
        }
        if (n > 0 && (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        {
            // The device hung up (an adapter pulled out, the far end of a pty closed) and what it
            // had sent has been read: nothing more will come.
            MarkLost(0);
            return 0;
        }
    }
}

} // namespace velmor2::link
