// The connect time-out of both machines, on a scripted line whose silence costs no time: a box
// that never takes up the connection ends the transfer when the time-out has passed (not at once
// on the retry counter, not never), saying what to check; a box that answers in time is not cut
// off; and without a time-out the machines keep their own rules.
#include "link/JRxThread.h"
#include "link/JTxThread.h"
#include "tests/link/Recorder.h"
#include "tests/link/ScriptedLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <type_traits>

namespace velmor2::link
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::vector<std::uint8_t> kImage(2042, 0x5A);

struct Ended
{
    std::vector<std::string> messages;
    double seconds;
};

// Runs one transfer of `Machine` over `line` named `port` to its end.
template <class Machine> Ended Run(ScriptedLine& line, std::chrono::milliseconds timeout, const char* port)
{
    LinkSession session;
    test::Recorder obs;
    Machine machine(session, &line);
    machine.SetConnectTimeout(timeout);
    const auto t0 = Clock::now();
    EXPECT_TRUE(machine.Open(&obs, port, 115200));
    if constexpr (std::is_same_v<Machine, JTxThread>)
        EXPECT_EQ(machine.Start(0x00300005, kImage), StartResult::Started);
    else
        EXPECT_EQ(machine.Start(), StartResult::Started);
    EXPECT_TRUE(machine.WaitParked(10s));
    return {obs.Messages(), std::chrono::duration<double>(Clock::now() - t0).count()};
}

Ended Send(ScriptedLine& line, std::chrono::milliseconds timeout)
{
    return Run<JTxThread>(line, timeout, "/dev/ttyUSB0");
}

Ended Receive(ScriptedLine& line, std::chrono::milliseconds timeout)
{
    return Run<JRxThread>(line, timeout, "COM3");
}

TEST(ConnectTimeout, ASendThatNoBoxAnswersEndsAtItsTimeoutSayingWhatToCheck)
{
    ScriptedLine line; // nobody answers, however often the machine asks
    const Ended e = Send(line, 300ms);
    EXPECT_EQ(e.messages,
              std::vector<std::string>{"IRD No response: Retry download.\nNo box answered on /dev/ttyUSB0 "
                                       "within 0.3 s. Is the receiver on, in its download mode, and on this "
                                       "cable?"});
    EXPECT_GE(e.seconds, 0.3);
    EXPECT_LT(e.seconds, 3.0);
    EXPECT_GT(line.Written(CONNECT_REQ), 10u); // it kept asking until then
}

// A receive waits for the box by the clock: its silent waits are no retries (1000 of them cost
// nothing on this line), so the user has the whole time-out to start the box's transfer.
TEST(ConnectTimeout, AReceiveThatNoBoxStartsEndsAtItsTimeoutNotAtTheRetryLimit)
{
    ScriptedLine line;
    const Ended e = Receive(line, 300ms);
    EXPECT_EQ(e.messages, std::vector<std::string>{
                              "IRD No response: Retry download.\nNo box started sending on COM3 within "
                              "0.3 s. Is the receiver on, in its download mode, and on this cable?"});
    EXPECT_GE(e.seconds, 0.3);
    EXPECT_LT(e.seconds, 3.0);
    EXPECT_GT(line.ReadsAfterTheScript(), 1000u);
}

// Once the box has answered, the time-out is over: a transfer longer than it ends as the box says.
TEST(ConnectTimeout, ABoxThatAnswersInTimeIsNotCutOff)
{
    ScriptedLine line;
    line.AddSilence(20);
    line.Add({CONNECT_ACK, HEADER_REQ, HEADER_ACK});
    for (int k = 0; k < 3; ++k)
    {
        line.AddPause(150ms); // the three packets take longer than the time-out
        line.Add({DATA_REQ, DATA_ACK});
    }
    line.Add({SUCCESS_TERMINATE_REQ});
    const Ended e = Send(line, 300ms);
    EXPECT_EQ(e.messages, std::vector<std::string>{"Download end successfully."});
    EXPECT_GT(e.seconds, 0.3);
}

// Without a time-out: the receive ends at its retry limit with the plain message, as before.
TEST(ConnectTimeout, WithoutOneAReceiveEndsAtTheRetryLimit)
{
    ScriptedLine line;
    const Ended e = Receive(line, -1ms);
    EXPECT_EQ(e.messages, std::vector<std::string>{"IRD No response: Retry download."});
    EXPECT_EQ(line.ReadsAfterTheScript(), 1001u);
}

} // namespace
} // namespace velmor2::link
