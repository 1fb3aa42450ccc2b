// velmor2-cli receive / send against stb-sim.
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <cstring>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <pty.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>

namespace velmor2::test
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Strings = std::vector<std::string>;

// The outcome of one run through Transfer, which overwrites all three fields. The starting values
// lie outside 0 to 255, the range of a normal exit status, so a field that was never set cannot
// pass for a real result.
struct CliRun
{
    int code = -1;
    std::string err;
    int boxExit = -2;
};

// Runs the real command-line program against a simulated box and judges it by exit status,
// standard error and the files left behind. Google Test builds a new fixture object for each test,
// so the folders are not shared between tests through these members.
class CliTransfer : public ::testing::Test
{
  protected:
    // The copies of received lists go to a folder of the test's own.
    void SetUp() override { ::setenv("XDG_DATA_HOME", data_.Path().c_str(), 1); }
    // The environment belongs to the whole process and is inherited by the children it starts, so
    // a value left here would reach later tests in the same run.
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }

    // Returns the full paths of the kept copies in name order, or an empty list when the folder
    // does not exist, which is the normal state after a run that kept nothing.
    [[nodiscard]] Strings KeptCopies() const
    {
        Strings found;
        std::error_code ec;
        // Both the constructor and increment take an error code. A missing folder then sets ec and
        // ends the loop before its first step, where the plain forms would throw and fail the
        // test.
        for (std::filesystem::directory_iterator it(data_ / "velmor2/received", ec), end; !ec && it != end;
             it.increment(ec))
            found.push_back(it->path().string());
        // Directory order is unspecified; sorting makes back() and comparisons repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Runs one complete transfer. The box has to start first because its device name becomes the
    // CLI's port, and the file goes last, after the options. An interruptAfter of zero sends no
    // signal. The argument lists are taken by value, so adding to them leaves the caller's lists
    // as they were.
    CliRun Transfer(const std::string& command, Strings boxArgs, Strings cliArgs, const std::string& file,
                    std::chrono::milliseconds interruptAfter = 0ms)
    {
        boxArgs.insert(boxArgs.end(), {"--timeout", "5"});
        Box box(boxArgs);
        Strings args{command, "--port", box.Device()};
        args.insert(args.end(), cliArgs.begin(), cliArgs.end());
        args.push_back(file);
        Child cli(BinPath("velmor2-cli"), args);
        // The signal goes out a fixed time after the start, not on reaching some state, so the
        // caller must pick box options that keep the transfer from finishing before then.
        if (interruptAfter > 0ms)
        {
            std::this_thread::sleep_for(interruptAfter);
            cli.Signal(SIGINT);
        }
        CliRun r;
        r.code = cli.Wait(30000ms);
        r.err = cli.Stderr();
        // After a success the box gets up to 10 s to finish its own side. After a failure it is
        // given no time at all, so boxExit is worth checking only when code is 0.
        r.boxExit = box.Wait(r.code == 0 ? 10000ms : 0ms);
        return r;
    }

    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }

    // Nothing but `names` in the folder: no temporary file left behind.
    void ExpectOnly(const Strings& names)
    {
        Strings found;
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
            found.push_back(e.path().filename().string());
        // Both lists are sorted, so callers may give the names in any order. A missing name fails
        // the comparison just as an extra one does.
        std::sort(found.begin(), found.end());
        Strings want = names;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want);
    }

    // Holds the input and output files of a test. Kept copies go to data_ instead, otherwise
    // ExpectOnly would find them here.
    TempDir dir_;
    TempDir data_;
};

// A receive succeeds with exit 0 whatever the editor would make of the list: the verdict and the
// faults are only reported. All cases write to the same out.ird, so the later ones also replace an
// existing file.
TEST_F(CliTransfer, ReceiveWritesTheBoxBytesAndSaysWhetherTheEditorTakesThem)
{
    struct Case
    {
        std::vector<std::uint8_t> file;
        const char* verdict;
        const char* faults; // what is wrong with it in words, or nullptr
    };
    const Case cases[] = {
        // All zeros: every CRC word is wrong.
        {MakeIrd(0xA0000, 0x00000209, true), "the editor can open it",
         "the received list has faults: the CRC word of the group table does not match; the CRC word of the "
         "service table does not match; the CRC word of the transponder table does not match; the CRC word "
         "of the "
         "settings block does not match; the CRC word of the extra word section does not match.\n"},
        {ReadBytes(SourcePath("samples/demo.ird")), "the editor can open it", nullptr},
        {MakeIrd(2042), "the editor would refuse it",
         nullptr}, // shorter than its model's image: kept all the same
    };
    for (const auto& c : cases)
    {
        WriteBytes(dir_ / "box.ird", c.file);
        const auto out = dir_ / "out.ird";
        const CliRun r = Transfer("receive", {"--send", (dir_ / "box.ird").string()}, {}, out.string());
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(ReadBytes(out), c.file);
        EXPECT_TRUE(Has(r.err, c.verdict)) << r.err;
        // Comparing the two booleans checks both directions: the word must appear when the case
        // lists faults and must be absent when it lists none.
        EXPECT_EQ(Has(r.err, "faults"), c.faults != nullptr) << r.err;
        if (c.faults != nullptr)
        {
            EXPECT_TRUE(Has(r.err, c.faults)) << r.err;
        }
        EXPECT_TRUE(Has(r.err, "Download end successfully.")) << r.err;
        EXPECT_TRUE(Has(r.err, "STATUS_WAIT_CONNECT_REQ")) << r.err;
        ExpectOnly({"box.ird", "out.ird"});
        // The box's bytes are kept as they came, and the command says where.
        const Strings kept = KeptCopies();
        // Has to be an ASSERT, since back() on an empty vector is undefined.
        ASSERT_FALSE(kept.empty());
        const std::string& copy = kept.back();
        EXPECT_EQ(ReadBytes(copy), c.file);
        EXPECT_TRUE(Has(r.err, "a copy of the received list is kept in " + copy + "\n")) << r.err;
        // Removing the copy leaves the folder empty for the next case, so back() is again that
        // case's own copy. The check after the loop that nothing is kept depends on this too.
        std::filesystem::remove(copy);
    }
    // --no-keep keeps none.
    const CliRun r = Transfer("receive", {"--send", (dir_ / "box.ird").string()}, {"--no-keep"},
                              (dir_ / "out.ird").string());
    // This run sends the box.ird left by the last case. Looking for the bare word "copy" also
    // catches a message that names a copy without making one.
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_FALSE(Has(r.err, "copy")) << r.err;
    EXPECT_EQ(KeptCopies(), Strings{});
}

TEST_F(CliTransfer, FailedReceiveLeavesOutUntouched)
{
    WriteBytes(dir_ / "box.ird", MakeIrd(2042));
    WriteBytes(dir_ / "out.ird", {1, 2, 3});
    struct Case
    {
        Strings faults;
        Strings cliArgs;
        const char* says;
    };
    // The first text spans two lines, and Has needs it unbroken, so the refusal must follow
    // directly after the STATUS_RCV_END line.
    const Case cases[] = {
        {{"--unknown-model"}, {}, "STATUS_RCV_END\nHeader refused: unknown model 0x12345678.\n"},
        {{"--terminate-ack-at", "connect-re-ack"}, {}, "Download Fail."},
        {{"--silent-at", "header-rcv-ack"}, {"--retry-limit", "5"}, "IRD No response: Retry download."},
    };
    for (const auto& c : cases)
    {
        Strings box{"--send", (dir_ / "box.ird").string()};
        box.insert(box.end(), c.faults.begin(), c.faults.end());
        const CliRun r = Transfer("receive", box, c.cliArgs, (dir_ / "out.ird").string());
        // Exit 1 stands for a transfer that began and failed; the tests below expect 2 for
        // arguments, files or lines that cannot be used, and 130 for an interrupt. The first fault
        // labels the message, so each case needs at least one.
        EXPECT_EQ(r.code, 1) << c.faults[0] << r.err;
        EXPECT_TRUE(Has(r.err, c.says)) << r.err;
        EXPECT_EQ(ReadBytes(dir_ / "out.ird"), (std::vector<std::uint8_t>{1, 2, 3}));
    }
    ExpectOnly({"box.ird", "out.ird"});
}

// Each OUT is unusable for a different reason. That STATUS_WAIT_CONNECT_REQ is absent shows the
// refusal came before the CLI began waiting for a connection, so no transfer is spent on a list
// with nowhere to go.
TEST_F(CliTransfer, AnOutThatCannotBeWrittenIsRefusedBeforeTheTransfer)
{
    WriteBytes(dir_ / "box.ird", MakeIrd(2042));
    std::filesystem::create_directory(dir_ / "folder");
    // Without the FIFO its case would name a file that does not exist, which is a usable OUT, so a
    // failure here stops the test.
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    WriteBytes(dir_ / "linked.ird", {1});
    // The second name raises the link count to 2. Reading other.ird after the loop shows whether
    // anything was written through the shared file.
    std::filesystem::create_hard_link(dir_ / "linked.ird", dir_ / "other.ird");
    const std::pair<const char*, const char*> cases[] = {
        {"missing/out.ird", "cannot create a temporary file in its folder (No such file or directory)"},
        {"folder", "is not a regular file (it is a folder)"},
        {"fifo", "is not a regular file (it is a FIFO)"},
        {"linked.ird", "it has 2 hard links"},
    };
    for (const auto& [name, says] : cases)
    {
        const CliRun r =
            Transfer("receive", {"--send", (dir_ / "box.ird").string()}, {}, (dir_ / name).string());
        EXPECT_EQ(r.code, 2) << name << r.err;
        EXPECT_TRUE(Has(r.err, says)) << r.err;
        EXPECT_TRUE(Has(r.err, "The transfer was not started.")) << r.err;
        EXPECT_FALSE(Has(r.err, "STATUS_WAIT_CONNECT_REQ")) << r.err;
    }
    EXPECT_EQ(ReadBytes(dir_ / "other.ird"), std::vector<std::uint8_t>{1});
    ExpectOnly({"box.ird", "fifo", "folder", "linked.ird", "other.ird"});
}

// The transfer itself succeeds and only storing the result fails, so the output holds both the
// success line and the disk error, and the exit status is 2. The old out.ird has to survive, and
// the list must be found complete elsewhere.
TEST_F(CliTransfer, AFullDiskKeepsTheReceivedListInTheDataFolder)
{
    const auto small = dir_ / "small";
    std::filesystem::create_directory(small);
    // Mounting needs privileges that an ordinary user lacks, so the test is skipped there instead
    // of failing.
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(errno);
    // Unmounts on every way out of the test, including an ASSERT that returns early. As a local it
    // is destroyed before the fixture's dir_, so the mount is detached before that folder goes.
    // MNT_DETACH works even while something still has a file open there.
    struct Unmount
    {
        std::filesystem::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{small};
    const auto box = MakeIrd(0xA0000, 0x00000209, true);
    WriteBytes(dir_ / "box.ird", box);
    WriteBytes(small / "out.ird", {1, 2, 3});
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    const CliRun r =
        Transfer("receive", {"--send", (dir_ / "box.ird").string()}, {}, (small / "out.ird").string());
    ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(r.code, 2) << r.err;
    EXPECT_TRUE(Has(r.err, "Download end successfully.")) << r.err;
    EXPECT_TRUE(Has(r.err, "No space left on device")) << r.err;
    // Neither this folder nor its parents are made by the test, so the CLI has to create them. If
    // it did not, the iterator below would throw and fail the test.
    const auto kept = dir_ / "data" / "velmor2" / "received";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(kept))
        files.push_back(e.path());
    // Exactly one file: the copy that every receive keeps also serves as the fallback, and no
    // second one is written beside it.
    ASSERT_EQ(files.size(), 1u);
    // The copy every receive keeps: named for the time and the model.
    EXPECT_TRUE(files[0].filename().string().ends_with("-0x00000209.ird")) << files[0];
    EXPECT_EQ(ReadBytes(files[0]), box);
    EXPECT_TRUE(Has(r.err, "the received list is kept in " + files[0].string() + " instead.")) << r.err;
    EXPECT_EQ(ReadBytes(small / "out.ird"), (std::vector<std::uint8_t>{1, 2, 3}));
    std::vector<std::string> onSmall;
    for (const auto& e : std::filesystem::directory_iterator(small))
        onSmall.push_back(e.path().filename().string());
    EXPECT_EQ(onSmall, std::vector<std::string>{"out.ird"}) << "no temporary file left";

    // With --no-keep the list still goes somewhere: under OUT's name in the same folder.
    std::filesystem::remove_all(kept);
    ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    const CliRun again = Transfer("receive", {"--send", (dir_ / "box.ird").string()}, {"--no-keep"},
                                  (small / "out.ird").string());
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(again.code, 2) << again.err;
    files.clear();
    for (const auto& e : std::filesystem::directory_iterator(kept))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    // The prefix tells the two kinds apart: this file is named after out.ird, while the ordinary
    // copy above ends in the model number.
    EXPECT_TRUE(files[0].filename().string().starts_with("out-")) << files[0];
    EXPECT_EQ(ReadBytes(files[0]), box);
    EXPECT_TRUE(Has(again.err, "the received list is kept in " + files[0].string() + " instead."))
        << again.err;
}

// OUT is a link to a file with mode 0600. The new bytes must arrive in the target, while the link
// stays a link and the mode is not widened to that of a newly created file.
TEST_F(CliTransfer, ReceiveKeepsOutsPermissionsAndItsSymbolicLink)
{
    const auto box = MakeIrd(2042);
    WriteBytes(dir_ / "box.ird", box);
    WriteBytes(dir_ / "real.ird", {1});
    std::filesystem::permissions(dir_ / "real.ird", std::filesystem::perms(0600));
    // The target is relative, so it resolves against the folder that holds the link, not the
    // working directory.
    std::filesystem::create_symlink("real.ird", dir_ / "out.ird");
    const CliRun r =
        Transfer("receive", {"--send", (dir_ / "box.ird").string()}, {}, (dir_ / "out.ird").string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "out.ird"));
    EXPECT_EQ(ReadBytes(dir_ / "real.ird"), box);
    EXPECT_EQ(std::filesystem::status(dir_ / "real.ird").permissions(), std::filesystem::perms(0600));
    ExpectOnly({"box.ird", "out.ird", "real.ird"});
}

// The box falls silent at data:1, so the transfer is stuck when SIGINT arrives after 400 ms. The
// status follows the shell convention of 128 plus the signal number: 128 + 2 = 130.
TEST_F(CliTransfer, CtrlCParksTheMachineAndExits130)
{
    WriteBytes(dir_ / "box.ird", MakeIrd(5105));
    WriteBytes(dir_ / "out.ird", {9});
    const auto t0 = Clock::now();
    const CliRun r = Transfer("receive", {"--send", (dir_ / "box.ird").string(), "--silent-at", "data:1"}, {},
                              (dir_ / "out.ird").string(), 400ms);
    EXPECT_EQ(r.code, 130) << r.err;
    // The span includes starting the box and the 400 ms sleep. It still has to stay well under the
    // 5 that Transfer gives the box as its time-out, so the exit cannot come from waiting the
    // silence out.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 3.0);
    EXPECT_EQ(ReadBytes(dir_ / "out.ird"), std::vector<std::uint8_t>{9});
    ExpectOnly({"box.ird", "out.ird"});
}

TEST_F(CliTransfer, BadArgumentsAndUnusableFilesExit2)
{
    const std::string out = (dir_ / "out.ird").string();
    // No box runs here, so each list must fail by itself. 4294967297 is 2^32 + 1, which cut down
    // to 32 bits would become 1; COM0 tests the lower end of the range.
    const Strings cases[] = {
        {"receive", out},
        {"receive", "--port"},
        {"receive", "--port", "/dev/null", "--baud", "12345", out},
        {"receive", "--port", "/dev/null", "--retry-limit", "x", out},
        {"receive", "--port", "/dev/velmor2-no-such-line", out},
        {"send", "--port", "/dev/velmor2-no-such-line", SourcePath("samples/demo.ird")},
        {"send", "--port", "/dev/null", (dir_ / "missing.ird").string()},
        {"send", "--port", "/dev/null", "--connect-timeout", "-1", SourcePath("samples/demo.ird")},
        {"send", "--port", "COM4294967297", SourcePath("samples/demo.ird")},
        {"receive", "--port", "COM0", out},
    };
    for (const auto& args : cases)
    {
        Child cli(BinPath("velmor2-cli"), args);
        EXPECT_EQ(cli.Wait(), 2) << args.back();
        // In the longer lists the port is the third argument. The size check protects the two
        // lists that have only two.
        if (args.size() > 2 && Has(args[2], "no-such-line"))
        {
            EXPECT_TRUE(
                Has(cli.Stderr(), "/dev/velmor2-no-such-line Open Error!\nNo such file or directory\n"))
                << cli.Stderr();
        }
        // A COM number out of range is refused, not wrapped round to COM1 (/dev/ttyS0).
        if (args.size() > 2 && args[2].starts_with("COM"))
        {
            // Compares the whole text, so nothing else may be printed before or after the refusal.
            EXPECT_EQ(cli.Stderr(), args[2] + " Open Error!\nno such COM port: COM1 to COM256\n");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A line the user may not open says what to do about it, and nothing is sent.
TEST_F(CliTransfer, ALineOfAGroupNotJoinedIsRefusedInWords)
{
    // Root is needed twice: to change the owner of the line and to start the CLI under another
    // user ID.
    if (::getuid() != 0 || !std::filesystem::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs root to hand the line to the dialout group and run as another user";
    int master = -1, slave = -1;
    char name[256] = {};
    // Both ends stay open until the end of the test, so the name remains a live terminal line that
    // is refused for its permissions alone.
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    const group* dialout = ::getgrnam("dialout");
    // Mode 0660 with owner root and group dialout leaves nothing for others. The CLI runs as 65534
    // with its supplementary groups cleared, so it falls into that last class.
    if (dialout == nullptr || ::chown(name, 0, dialout->gr_gid) != 0 || ::chmod(name, 0660) != 0)
        GTEST_SKIP() << "no dialout group to hand the line to";
    // The other user must be able to read the file to send: the checkout may sit in a private folder.
    const std::string file = "/tmp/velmor2-dialout-" + std::to_string(::getpid()) + ".ird";
    std::filesystem::copy_file(SourcePath("samples/demo.ird"), file,
                               std::filesystem::copy_options::overwrite_existing);
    // Sets the mode explicitly, since copy_file carries over the permissions of the source, which
    // may shut other users out.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    // Nor can it read the sanitizers' suppression files in the checkout, which velmor2-cli (no Qt
    // in it) does not need: a report still ends it with another status than 2.
    Child cli("/usr/bin/setpriv",
              {"--reuid=65534", "--regid=65534", "--clear-groups", BinPath("velmor2-cli"), "send", "--port",
               name, file},
              {.environment = {"TSAN_OPTIONS", "LSAN_OPTIONS"}});
    EXPECT_EQ(cli.Wait(), 2);
    // Removed only after Wait, because the CLI may need to read it until it ends.
    std::filesystem::remove(file);
    EXPECT_TRUE(
        Has(cli.Stderr(), std::string(name) + " Open Error!\n" + name +
                              ": permission denied. Add yourself to the 'dialout' group (sudo usermod -aG "
                              "dialout $USER) and log in again.\n"))
        << cli.Stderr();
    ::close(slave);
    ::close(master);
}

// The box's end of the line gone mid-transfer: the CLI ends at once with the lost line named.
TEST_F(CliTransfer, ALineThatVanishesEndsTheTransferAtOnce)
{
    const auto in = dir_ / "box.ird";
    WriteBytes(in, MakeIrd(40 * 1021));
    // Held in an optional so that reset() can destroy the box at a chosen moment. The baud rate
    // paces the line to keep the transfer running until then: 40 × 1021 = 40840 bytes at 10 bits
    // each take about 3.5 s at 115200 baud.
    std::optional<Box> box(std::in_place, Strings{"--send", in.string(), "--baud", "115200"});
    // Copied now because the message is checked after the box is gone.
    const std::string device = box->Device();
    Child cli(BinPath("velmor2-cli"), {"receive", "--port", device, (dir_ / "out.ird").string()});
    const auto deadline = Clock::now() + 10s;
    // Polls until the CLI reports that it is waiting on data, so the line is cut in the middle of
    // the transfer and not during the connect. The deadline keeps a stuck run from looping
    // forever, and the ASSERT below turns it into a failure.
    while (!Has(cli.Stderr(), "STATUS_WAIT_DATA_RCV_ACK") && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(Has(cli.Stderr(), "STATUS_WAIT_DATA_RCV_ACK")) << cli.Stderr();
    const auto t0 = Clock::now();
    box.reset();
    EXPECT_EQ(cli.Wait(5000ms), 1);
    // The real limit is this 1 s; the 5 s given to Wait only bounds a hang.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 1.0);
    EXPECT_TRUE(Has(cli.Stderr(), "Download Fail.\nThe line was lost: " + device)) << cli.Stderr();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.ird"));
}

// The paced box's account of a transfer, which the efficiency figures come from: every byte of
// the protocol on the line once, a turnaround of the editor for each unit it answers, and a span
// no shorter than its bytes take.
TEST_F(CliTransfer, APacedBoxAccountsForEveryByteOnTheLine)
{
    const auto image = MakeIrd(4150);
    WriteBytes(dir_ / "box.ird", image);
    // Started directly and not through Transfer, because the test reads the box's own output:
    // first the result line, then the line report.
    Box box({"--send", (dir_ / "box.ird").string(), "--baud", "115200", "--line-report", "--timeout", "5"});
    Child cli(BinPath("velmor2-cli"),
              {"receive", "--port", box.Device(), "--no-keep", (dir_ / "out.ird").string()});
    EXPECT_EQ(cli.Wait(30000ms), 0) << cli.Stderr();
    EXPECT_EQ(box.ReadLine(), "box: transfer ended with success");
    const std::string report = box.ReadLine();
    EXPECT_EQ(box.Wait(), 0);

    // The connect, the 64-byte header and the end take 72 bytes; each packet 1024 and three
    // one-byte units. The editor answers three units of the connect and the header, the last
    // unit, and two a packet.
    const std::size_t packets = (image.size() - 64 + 1020) / 1021;
    // The division rounds up. For 4150 bytes, 4086 remain after the header; four packets carry
    // 4084 and the fifth the last 2. With 5 packets the checks below expect 72 + 1027 × 5 = 5207
    // bytes and 4 + 2 × 5 = 14 turnarounds.
    ASSERT_EQ(packets, 5U);
    double span = 0;
    double busy = 0;
    unsigned long long bytes = 0;
    std::size_t turnarounds = 0;
    long long medianUs = -1;
    std::size_t slow = 0;
    double slowSeconds = -1;
    // sscanf returns the number of fields it converted, so 7 means that every variable was filled.
    // With fewer, some would still hold their starting values and the checks below would mean
    // nothing.
    ASSERT_EQ(std::sscanf(report.c_str(),
                          "line: span %lf s, busy %lf s (%llu bytes), %zu turnarounds, median %lld us, %zu "
                          "over 1 ms taking %lf s",
                          &span, &busy, &bytes, &turnarounds, &medianUs, &slow, &slowSeconds),
              7)
        << report;
    EXPECT_EQ(bytes, 72 + 1027 * packets);
    EXPECT_EQ(turnarounds, 4 + 2 * packets);
    // Each byte takes 10 bit times on the line, so 5207 bytes at 115200 baud come to about 0.452
    // s.
    EXPECT_NEAR(busy, static_cast<double>(bytes) * 10 / 115200, 0.0011);
    // At least half of the turnarounds last as long as the median or longer, so together they take
    // at least count × median / 2. The divisor 2e6 does the halving and turns microseconds into
    // seconds: 14 turnarounds with a median of 200 us add at least 0.0014 s.
    EXPECT_GE(span + 0.001, busy + static_cast<double>(turnarounds) * static_cast<double>(medianUs) / 2e6);
    EXPECT_GE(medianUs, 0);
    EXPECT_LE(slow, turnarounds);
    // Each turnaround counted as slow lasted over 1 ms, so together they take at least that many
    // milliseconds.
    EXPECT_GE(slowSeconds, static_cast<double>(slow) * 0.001);
}

// The length is checked here; the bytes after the header are compared in the last test of the
// file. The status of the box is meaningful because Transfer waits for it after a success.
TEST_F(CliTransfer, SendTheDemoDatabase)
{
    const auto out = dir_ / "box-out.ird";
    const CliRun r = Transfer("send", {"--receive", out.string()}, {"--retry-limit", "200"},
                              SourcePath("samples/demo.ird"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.boxExit, 0);
    EXPECT_TRUE(Has(r.err, "Please wait for saving")) << r.err;
    const auto sent = ReadBytes(out);
    const auto demo = ReadBytes(SourcePath("samples/demo.ird"));
    ASSERT_EQ(sent.size(), demo.size());
}

// The box is told to close the transfer with a failure, and the CLI must pass that on as exit 1.
TEST_F(CliTransfer, SendEndsWithFailure)
{
    const CliRun r = Transfer("send", {"--receive", (dir_ / "o.ird").string(), "--fail-terminate"}, {},
                              SourcePath("samples/demo.ird"));
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "Sending fail terminate ACK")) << r.err;
    EXPECT_TRUE(Has(r.err, "Download Fail.")) << r.err;
}

// A pseudo-terminal with nobody reading the master opens normally but never answers. The master
// must stay open until the CLI has ended, since closing it would hang up the line, which is a
// different failure from silence.
TEST_F(CliTransfer, SendWithNoBoxGivesUpAfterTheConnectTimeout)
{
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const auto t0 = Clock::now();
    const std::string line = ::ttyname(slave);
    Child cli(BinPath("velmor2-cli"),
              {"send", "--port", line, "--connect-timeout", "0.5", SourcePath("samples/demo.ird")});
    EXPECT_EQ(cli.Wait(), 1);
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();
    // The clock starts before the CLI does, so start-up only adds to the time and the lower bound
    // holds even on a slow machine.
    EXPECT_GE(took, 0.5);
    EXPECT_LT(took, 3.0);
    EXPECT_TRUE(Has(cli.Stderr(), "IRD No response: Retry download.\nNo box answered on " + line +
                                      " within 0.5 s. Is the receiver on, in its download mode, and on "
                                      "this cable?\n"))
        << cli.Stderr();
    ::close(slave);
    ::close(master);
}

// The box's time-out is the editor's silence once it has spoken: a box put in its download mode
// waits for an editor started later than that (a loaded machine starts one slowly), either way.
TEST_F(CliTransfer, ABoxWithAShortTimeoutWaitsForAnEditorStartedLater)
{
    const std::string demo = SourcePath("samples/demo.ird");
    const auto boxOut = dir_ / "box-out.ird";
    const auto cliOut = dir_ / "out.ird";
    // One direction of the transfer; written is the file that the receiving side produces, which
    // is the box's for send and the CLI's for receive.
    struct Case
    {
        const char* command;
        Strings boxArgs;
        Strings cliArgs;
        std::filesystem::path written;
    };
    const Case cases[] = {
        {"send", {"--receive", boxOut.string()}, {demo}, boxOut},
        {"receive", {"--send", demo}, {"--no-keep", cliOut.string()}, cliOut},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        Strings boxArgs = c.boxArgs;
        // The box then sits idle for 700 ms, more than three times this time-out, before the CLI
        // starts. Transfer is not used because it would add its own time-out and start the CLI
        // without a pause.
        boxArgs.insert(boxArgs.end(), {"--timeout", "0.2"});
        Box box(boxArgs);
        std::this_thread::sleep_for(700ms);
        Strings args{c.command, "--port", box.Device()};
        args.insert(args.end(), c.cliArgs.begin(), c.cliArgs.end());
        Child cli(BinPath("velmor2-cli"), args);
        EXPECT_EQ(cli.Wait(30000ms), 0) << cli.Stderr();
        EXPECT_EQ(box.Wait(10000ms), 0) << box.Stderr();
        const auto got = ReadBytes(c.written);
        const auto want = ReadBytes(demo);
        // Must stop the test on a difference, since std::equal below takes no end for want and
        // would read past it if got were longer.
        ASSERT_EQ(got.size(), want.size());
        // The box keeps what it received after the header as it came.
        EXPECT_TRUE(std::equal(got.begin() + 64, got.end(), want.begin() + 64));
    }
}

} // namespace
} // namespace velmor2::test
