// velmor2-cli receive / send against stb-sim.
#include "tests/link/LinkTestSupport.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <thread>

namespace velmor2::linktest
{
namespace
{

using Strings = std::vector<std::string>;

struct CliRun
{
    int code = -1;
    std::string err;
    int boxExit = -2;
};

class CliTransfer : public ::testing::Test
{
  protected:
    CliRun Transfer(const std::string& command, Strings boxArgs, Strings cliArgs, const std::string& file,
                    std::chrono::milliseconds interruptAfter = 0ms)
    {
        boxArgs.insert(boxArgs.end(), {"--timeout", "5"});
        Box box(boxArgs);
        Strings args{command, "--port", box.Device()};
        args.insert(args.end(), cliArgs.begin(), cliArgs.end());
        args.push_back(file);
        Child cli(Bin("velmor2-cli"), args);
        if (interruptAfter > 0ms)
        {
            std::this_thread::sleep_for(interruptAfter);
            cli.Signal(SIGINT);
        }
        CliRun r;
        r.code = cli.Wait(30000ms);
        r.err = cli.Stderr();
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
        std::sort(found.begin(), found.end());
        Strings want = names;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want);
    }

    Scratch dir_;
};

TEST_F(CliTransfer, ReceiveWritesTheBoxBytesAndSaysWhetherTheEditorTakesThem)
{
    struct Case
    {
        std::vector<std::uint8_t> file;
        const char* verdict;
    };
    const Case cases[] = {
        {MakeIrd(0xA0000, 0x00000209, true), "the editor can open it"},
        {MakeIrd(2042), "the editor would refuse it"}, // shorter than its model's image: kept all the same
    };
    for (const auto& c : cases)
    {
        WriteFile(dir_ / "box.ird", c.file);
        const auto out = dir_ / "out.ird";
        const CliRun r = Transfer("receive", {"--send", (dir_ / "box.ird").string()}, {}, out.string());
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(ReadFile(out), c.file);
        EXPECT_TRUE(Has(r.err, c.verdict)) << r.err;
        EXPECT_TRUE(Has(r.err, "Download end successfully.")) << r.err;
        EXPECT_TRUE(Has(r.err, "STATUS_WAIT_CONNECT_REQ")) << r.err;
        ExpectOnly({"box.ird", "out.ird"});
    }
}

TEST_F(CliTransfer, FailedReceiveLeavesOutUntouched)
{
    WriteFile(dir_ / "box.ird", MakeIrd(2042));
    WriteFile(dir_ / "out.ird", {1, 2, 3});
    struct Case
    {
        Strings faults;
        Strings cliArgs;
        const char* says;
    };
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
        EXPECT_EQ(r.code, 1) << c.faults[0] << r.err;
        EXPECT_TRUE(Has(r.err, c.says)) << r.err;
        EXPECT_EQ(ReadFile(dir_ / "out.ird"), (std::vector<std::uint8_t>{1, 2, 3}));
    }
    ExpectOnly({"box.ird", "out.ird"});
}

TEST_F(CliTransfer, CtrlCParksTheMachineAndExits130)
{
    WriteFile(dir_ / "box.ird", MakeIrd(5105));
    WriteFile(dir_ / "out.ird", {9});
    const auto t0 = Clock::now();
    const CliRun r = Transfer("receive", {"--send", (dir_ / "box.ird").string(), "--silent-at", "data:1"}, {},
                              (dir_ / "out.ird").string(), 400ms);
    EXPECT_EQ(r.code, 130) << r.err;
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - t0).count(), 3.0);
    EXPECT_EQ(ReadFile(dir_ / "out.ird"), std::vector<std::uint8_t>{9});
    ExpectOnly({"box.ird", "out.ird"});
}

TEST_F(CliTransfer, BadArgumentsAndUnusableFilesExit2)
{
    const std::string out = (dir_ / "out.ird").string();
    const Strings cases[] = {
        {"receive", out},
        {"receive", "--port"},
        {"receive", "--port", "/dev/null", "--baud", "12345", out},
        {"receive", "--port", "/dev/null", "--retry-limit", "x", out},
        {"receive", "--port", "/dev/velmor2-no-such-line", out},
        {"send", "--port", "/dev/velmor2-no-such-line", Source("samples/demo.ird")},
        {"send", "--port", "/dev/null", (dir_ / "missing.ird").string()},
        {"send", "--port", "/dev/null", "--connect-timeout", "-1", Source("samples/demo.ird")},
    };
    for (const auto& args : cases)
    {
        Child cli(Bin("velmor2-cli"), args);
        EXPECT_EQ(cli.Wait(), 2) << args.back();
        if (args.size() > 2 && Has(args[2], "no-such-line"))
        {
            EXPECT_TRUE(
                Has(cli.Stderr(), "/dev/velmor2-no-such-line Open Error!\nNo such file or directory\n"))
                << cli.Stderr();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(CliTransfer, SendTheDemoDatabase)
{
    const auto out = dir_ / "box-out.ird";
    const CliRun r =
        Transfer("send", {"--receive", out.string()}, {"--retry-limit", "200"}, Source("samples/demo.ird"));
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.boxExit, 0);
    EXPECT_TRUE(Has(r.err, "Please wait for saving")) << r.err;
    const auto sent = ReadFile(out);
    const auto demo = ReadFile(Source("samples/demo.ird"));
    ASSERT_EQ(sent.size(), demo.size());
}

TEST_F(CliTransfer, SendEndsWithFailure)
{
    const CliRun r = Transfer("send", {"--receive", (dir_ / "o.ird").string(), "--fail-terminate"}, {},
                              Source("samples/demo.ird"));
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_TRUE(Has(r.err, "Sending fail terminate ACK")) << r.err;
    EXPECT_TRUE(Has(r.err, "Download Fail.")) << r.err;
}

TEST_F(CliTransfer, SendWithNoBoxGivesUpAfterTheConnectTimeout)
{
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const auto t0 = Clock::now();
    Child cli(Bin("velmor2-cli"),
              {"send", "--port", ::ttyname(slave), "--connect-timeout", "0.5", Source("samples/demo.ird")});
    EXPECT_EQ(cli.Wait(), 1);
    const double took = std::chrono::duration<double>(Clock::now() - t0).count();
    EXPECT_GE(took, 0.5);
    EXPECT_LT(took, 3.0);
    EXPECT_TRUE(Has(cli.Stderr(), "no box answered")) << cli.Stderr();
    ::close(slave);
    ::close(master);
}

} // namespace
} // namespace velmor2::linktest
