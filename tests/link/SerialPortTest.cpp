#include "link/CSerialPort.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace velmor2::link
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A pty whose far side (the master) plays the line; the port under test opens the slave.
class PtyLine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        char name[256] = {};
        ASSERT_EQ(::openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        device_ = name;
        ASSERT_EQ(
            port_.Open(device_, "115200,N,8,1", [this](const std::string& m) { messages_.push_back(m); }), 1);
    }
    void TearDown() override
    {
        port_.Close();
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
    }

    void Send(std::initializer_list<std::uint8_t> bytes)
    {
        const std::vector<std::uint8_t> v(bytes);
        ASSERT_EQ(::write(master_, v.data(), v.size()), static_cast<ssize_t>(v.size()));
        ::usleep(2000); // let the pty hand it over
    }

    std::vector<std::uint8_t> Drain()
    {
        std::vector<std::uint8_t> got;
        ::usleep(2000);
        std::uint8_t buf[256];
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
        for (ssize_t n; (n = ::read(master_, buf, sizeof buf)) > 0;)
            got.insert(got.end(), buf, buf + n);
        return got;
    }

    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

    int master_ = -1;
    int slave_ = -1;
    std::string device_;
    CSerialPort port_;
    std::vector<std::string> messages_;
};

TEST_F(PtyLine, ReadByteWithAByteQueuedReturnsAtOnce)
{
    Send({0xE2});
    std::uint8_t b = 0;
    const auto t0 = Clock::now();
    EXPECT_EQ(port_.ReadByte(b), 1);
    EXPECT_LT(Ms(Clock::now() - t0), 10.0);
    EXPECT_EQ(b, 0xE2);
}

TEST_F(PtyLine, ReadByteTakesAByteArrivingLateInTheBudget)
{
    // A byte that comes near the end of the budget is taken, and taken when it comes.
    port_.SetPollBudget(200ms);
    Clock::time_point written;
    std::thread late(
        [this, &written]
        {
            std::this_thread::sleep_for(150ms);
            const std::uint8_t b = 0x47;
            written = Clock::now();
            EXPECT_EQ(::write(master_, &b, 1), 1);
        });
    std::uint8_t b = 0;
    const int got = port_.ReadByte(b);
    const auto returned = Clock::now();
    late.join();
    ASSERT_EQ(got, 1);
    EXPECT_EQ(b, 0x47);
    EXPECT_LT(Ms(returned - written), 40.0);
}

TEST_F(PtyLine, ReadByteOnASilentLineCostsTheBudgetAndKeepsTheDestination)
{
    std::uint8_t b = 0x5A;
    const auto t0 = Clock::now();
    EXPECT_EQ(port_.ReadByte(b), 0);
    EXPECT_GE(Ms(Clock::now() - t0), 49.0);
    EXPECT_EQ(b, 0x5A);
}

// The far end gone (an adapter pulled out; here the pty's master closed, which hangs the line up)
// is a lost line: reads and writes fail at once and say why, until the next Open.
TEST_F(PtyLine, AFarEndThatClosedIsALostLine)
{
    ::close(master_);
    master_ = -1;
    EXPECT_EQ(port_.LostReason(), "");
    std::uint8_t b = 0x42;
    const auto t0 = Clock::now();
    EXPECT_EQ(port_.ReadByte(b), 0);
    EXPECT_EQ(port_.ReadByte(b), 0);
    EXPECT_LT(Ms(Clock::now() - t0), 20.0);
    EXPECT_EQ(b, 0x42);
    // A pty has no adapter to unplug: the program that held its other end closed it.
    EXPECT_EQ(port_.LostReason(),
              "The line was lost: " + device_ + " hung up: the program at its other end closed it.");
    EXPECT_EQ(port_.WriteByte(0xE1), 0);

    // A line opened afresh is not lost.
    port_.Close();
    ::close(slave_);
    char name[256] = {};
    ASSERT_EQ(::openpty(&master_, &slave_, name, nullptr, nullptr), 0);
    ASSERT_EQ(port_.Open(name, "115200,N,8,1"), 1);
    EXPECT_EQ(port_.LostReason(), "");
    EXPECT_EQ(port_.WriteByte(0xE1), 1);
}

TEST_F(PtyLine, ReadTakesWhatIsQueuedWithoutWaiting)
{
    Send({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::uint8_t buf[64] = {};
    EXPECT_EQ(port_.Read(buf, 64), 10);
    EXPECT_EQ(buf[9], 10);
    const auto t0 = Clock::now();
    EXPECT_EQ(port_.Read(buf, 64), 0);
    EXPECT_LT(Ms(Clock::now() - t0), 5.0);
}

TEST_F(PtyLine, ReadIsLimitedToTheMaximum)
{
    Send({1, 2, 3, 4, 5});
    std::uint8_t buf[8] = {};
    EXPECT_EQ(port_.Read(buf, 2), 2);
    EXPECT_EQ(port_.Read(buf, 8), 3);
    EXPECT_EQ(buf[0], 3);
}

TEST_F(PtyLine, PurgeRxDropsEverythingUnread)
{
    Send({1, 2, 3, 4, 5});
    std::uint8_t b = 0;
    ASSERT_EQ(port_.ReadByte(b), 1); // the rest now sits in the port's own queue
    port_.PurgeRx();
    port_.SetPollBudget(5ms);
    EXPECT_EQ(port_.ReadByte(b), 0);
    EXPECT_EQ(b, 1);
}

TEST_F(PtyLine, WriteOfATextAndOfSingleBytes)
{
    EXPECT_EQ(port_.Write("abc"), 1);
    EXPECT_EQ(Drain(), (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    EXPECT_EQ(port_.Write(""), 1);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(port_.WriteByte(0x00), 1);
    EXPECT_EQ(Drain(), (std::vector<std::uint8_t>{0x00}));
}

TEST_F(PtyLine, CloseRightAfterTheLastByteStillDeliversIt)
{
    // The end of a transfer: TERMINATE_ACK goes out and the line is closed at once.
    Send({0x01, 0x02}); // unread input is dropped
    EXPECT_EQ(port_.WriteByte(0xED), 1);
    port_.Close();
    EXPECT_EQ(Drain(), std::vector<std::uint8_t>{0xED});
}

TEST_F(PtyLine, LineIsRawWithoutFlowControl)
{
    // XON/XOFF, CR and the other bytes a cooked line would act on pass both ways untouched.
    const std::vector<std::uint8_t> bytes{0x11, 0x13, 0x0D, 0x0A, 0x03, 0x04, 0x7F, 0x00, 0xFF};
    EXPECT_EQ(port_.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size())), 1);
    EXPECT_EQ(Drain(), bytes);
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    std::vector<std::uint8_t> got;
    for (std::uint8_t b = 0; got.size() < bytes.size() && port_.ReadByte(b) == 1;)
        got.push_back(b);
    EXPECT_EQ(got, bytes);
    termios tio{};
    ASSERT_EQ(::tcgetattr(slave_, &tio), 0);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB), 0u);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
}

TEST_F(PtyLine, InterruptEndsAWaitAtOnce)
{
    port_.SetPollBudget(5000ms);
    std::thread cancel(
        [this]
        {
            std::this_thread::sleep_for(20ms);
            port_.Interrupt();
        });
    std::uint8_t b = 0;
    const auto t0 = Clock::now();
    EXPECT_EQ(port_.ReadByte(b), 0);
    cancel.join();
    EXPECT_LT(Ms(Clock::now() - t0), 500.0);
    port_.ClearInterrupt();
    Send({0x33});
    EXPECT_EQ(port_.ReadByte(b), 1);
}

TEST_F(PtyLine, SecondOpenOfTheSameLineFails)
{
    CSerialPort second;
    std::string message;
    EXPECT_EQ(second.Open(device_, "9600,N,8,1", [&](const std::string& m) { message = m; }), 0);
    EXPECT_EQ(message, device_ + " Open Error!\nin use by another program");
    EXPECT_FALSE(second.IsOpen());
}

TEST(SerialPort, MissingComPortReportsOpenErrorAndStaysClosed)
{
    struct stat st
    {
    };
    if (::stat("/dev/ttyS8", &st) == 0)
        GTEST_SKIP() << "this machine has a /dev/ttyS8";
    CSerialPort port;
    std::vector<std::string> messages;
    EXPECT_EQ(port.Open("COM9", "115200,N,8,1", [&](const std::string& m) { messages.push_back(m); }), 0);
    EXPECT_EQ(messages, std::vector<std::string>{"COM9 Open Error!\nNo such file or directory (/dev/ttyS8)"});
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.WriteByte(0xE1), 0);
    std::uint8_t b = 0x77;
    port.SetPollBudget(5ms);
    EXPECT_EQ(port.ReadByte(b), 0);
    EXPECT_EQ(b, 0x77);
    std::uint8_t buf[4];
    EXPECT_EQ(port.Read(buf, 4), 0);
    port.Close(); // closing a port that is not open does nothing
}

TEST(SerialPort, NamesAndSettings)
{
    // A COM number out of range names no line; read as an int it wrapped round to another port.
    const std::pair<const char*, const char*> names[] = {
        {"COM1", "/dev/ttyS0"},
        {"COM12", "/dev/ttyS11"},
        {"COM007", "/dev/ttyS6"},
        {"COM256", "/dev/ttyS255"},
        {"COM257", ""},
        {"COM0", ""},
        {"COM000", ""},
        {"COM4294967297", ""},
        {"COM99999999999999999999", ""},
        {"COM-1", "COM-1"},
        {"COM", "COM"},
        {"/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    for (const auto& [name, path] : names)
        EXPECT_EQ(CSerialPort::DevicePath(name), path) << name;
    EXPECT_EQ(CSerialPort::SettingsBaud("9600,N,8,1"), 9600);
    EXPECT_EQ(CSerialPort::SettingsBaud("115200,N,8,1"), 115200);
    EXPECT_EQ(CSerialPort::SettingsBaud("115200,E,8,1"), 0);
    EXPECT_EQ(CSerialPort::SettingsBaud("12345,N,8,1"), 0);
}

// Every failure keeps "<port> Open Error!" and says why on the next line.
TEST(SerialPort, PortFailuresSayWhy)
{
    test::TempDir dir;
    test::WriteBytes(dir / "plain", {1, 2, 3});
    std::filesystem::create_directory(dir / "folder");
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "missing").string(), "No such file or directory"},
        {(dir / "plain").string(), "not a serial line"},
        {(dir / "folder").string(), "not a serial line"},
        {"/dev/null", "not a serial line"},
    };
    for (const auto& [name, why] : cases)
    {
        CSerialPort port;
        std::string message;
        EXPECT_EQ(port.Open(name, "115200,N,8,1", [&](const std::string& m) { message = m; }), 0);
        EXPECT_EQ(message, name + " Open Error!\n" + why);
        EXPECT_FALSE(port.IsOpen());
    }
}

// Refused for want of permission: the message says what to do, naming the group the device
// belongs to, so that joining it lets the user in.
TEST(SerialPort, PermissionDeniedSaysWhichGroupToJoin)
{
    test::TempDir dir;
    const auto line = dir / "ttyFake";
    test::WriteBytes(line, {});
    const std::string gone = (dir / "gone").string();
    EXPECT_EQ(CSerialPort::OpenFailureReason(EACCES, gone),
              gone +
                  ": permission denied. Add yourself to the 'dialout' group (sudo usermod -aG dialout $USER) "
                  "and log in again.");
    const group* other = ::getgrgid(5); // "tty" on Debian
    if (other == nullptr || ::chown(line.c_str(), static_cast<uid_t>(-1), other->gr_gid) != 0)
        GTEST_SKIP() << "cannot hand the file to another group";
    const std::string name = other->gr_name;
    EXPECT_EQ(CSerialPort::OpenFailureReason(EPERM, line.string()),
              line.string() + ": permission denied. Add yourself to the '" + name +
                  "' group (sudo usermod -aG " + name + " $USER) and log in again.");
}

// A real refusal: a line of the dialout group, opened by a user outside it (a child process that
// gives up root first, when the test runs as root). The message names the line once.
TEST(SerialPort, OpeningALineOfAGroupNotJoinedIsRefusedInWords)
{
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    const group* dialout = ::getgrnam("dialout");
    if (dialout == nullptr || ::chown(name, ::getuid(), dialout->gr_gid) != 0 || ::chmod(name, 0660) != 0)
        GTEST_SKIP() << "no dialout group to hand the line to";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Outside the group: no supplementary groups, and not root.
        if (::getuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        gid_t groups[256];
        const int count = ::getgroups(256, groups);
        if (std::find(groups, groups + std::max(count, 0), dialout->gr_gid) != groups + std::max(count, 0))
            ::_exit(3); // this user may use the line

        CSerialPort port;
        std::string message;
        const int opened = port.Open(name, "115200,N,8,1", [&](const std::string& m) { message = m; });
        message = std::to_string(opened) + "|" + message;
        [[maybe_unused]] const auto n = ::write(pipeFds[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string got;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        got.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(slave);
    ::close(master);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "this user is in the dialout group";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(got,
              std::string("0|") + name + " Open Error!\n" + name +
                  ": permission denied. Add yourself to the 'dialout' group (sudo usermod -aG dialout $USER) "
                  "and log in again.");
}

} // namespace
} // namespace velmor2::link
