// Both transfer machines over real ptys against stb-sim.
#include "database/io/DocumentFile.h"
#include "database/model/CVelmor2Doc.h"
#include "link/JRxThread.h"
#include "link/JTxThread.h"
#include "tests/link/Recorder.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <optional>
#include <pty.h>
#include <thread>

namespace velmor2::link
{
namespace
{

using namespace std::chrono_literals;
using test::Box;
using Clock = std::chrono::steady_clock;
using test::Recorder;
using Strings = std::vector<std::string>;

// Keeps the fraction of a millisecond, so 1500 us gives 1.5 and the time bounds below compare as
// doubles without rounding down.
double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Has to be a model the receiver knows, since an unknown one is refused at the header. Its top
// byte is zero, so the three header bytes compared in the send test cover the whole value.
constexpr std::uint32_t kModel = 0x00300005;
// The fixture's Send compares against these; the std::string twins are declared after the class,
// where its body cannot see them.
constexpr const char* kEndText = "Download end successfully.";
constexpr const char* kFailText = "Download Fail.";

// What one transfer left behind, copied out of the machine and the box so that a test can check it
// after both are gone.
struct Outcome
{
    // False when the machine was still running after the 60 s wait. The other fields then describe
    // an unfinished transfer, so most tests assert this one first.
    bool parked = false;
    bool succeeded = false;
    std::vector<std::uint8_t> image; // receive: what the machine holds; send: what the box wrote
    // Holds -2 until Box::Wait has filled it in, so a box that was not waited for cannot pass for
    // one that ended with 0.
    int boxExit = -2;
    std::string boxLog;
};

// Limit times budget is roughly the silence a transfer bears: 200 x 50 ms = 10 s by default, while
// {10, 10ms} gives up after about 0.1 s. Tests that provoke silence pass the small pair to stay
// short.
struct Timing
{
    std::uint32_t retryLimit = 200; // 10 s of silence: a loaded machine must not end a good transfer
    std::chrono::milliseconds budget = 50ms;
};

// Runs one machine against one box process per call and returns the result as an Outcome. The
// machines are locals that hold on to session_ and obs_, so those two are members and outlive
// them. Tests that loop over cases must reset obs_ themselves, because it goes on recording from
// one transfer to the next.
class Transfer : public ::testing::Test
{
  protected:
    // The box sends `file` with `faults`; the editor receives.
    Outcome Receive(const std::vector<std::uint8_t>& file, Strings faults, Timing t = {})
    {
        const auto path = dir_ / "box.ird";
        test::WriteBytes(path, file);
        // The list was passed by value, so the caller's case keeps its own faults and can still
        // use faults[0] and faults[1] to label failures.
        faults.insert(faults.end(), {"--send", path.string(), "--timeout", "5", "--verbose"});
        Box box(faults);
        Outcome r;
        {
            // The inner scope ends the machine before the box is waited for. Everything wanted
            // from it has to be copied into r before the closing brace.
            JRxThread rx(session_);
            // Set before Start, so the worker runs with these values from its first read.
            rx.SetRetryLimit(t.retryLimit);
            rx.SetPollBudget(t.budget);
            rx.Open(&obs_, box.Device(), 115200);
            EXPECT_EQ(rx.Start(), StartResult::Started);
            // The wait is bounded, so a transfer that hangs shows up as parked == false instead of
            // blocking the whole test run.
            r.parked = rx.WaitParked(60s);
            r.succeeded = rx.Succeeded();
            const auto img = rx.Image();
            r.image.assign(img.begin(), img.end());
        }
        // After a success the box still has to finish its own side and gets up to 10 s for it.
        // After a failure it may sit in its own timeout, so no time is spent on it and its exit
        // code says nothing.
        r.boxExit = box.Wait(r.succeeded ? 10000ms : 0ms);
        r.boxLog = box.Stderr();
        return r;
    }

    // The editor sends `image` as model `model`; the box receives with `faults`.
    Outcome Send(const std::vector<std::uint8_t>& image, Strings faults, Timing t = {},
                 std::uint32_t model = kModel)
    {
        // The box writes header and image here, so a complete file is 64 bytes longer than the
        // image that was sent.
        const auto out = dir_ / "box-out.ird";
        faults.insert(faults.end(), {"--receive", out.string(), "--timeout", "5", "--verbose"});
        Box box(faults);
        Outcome r;
        {
            JTxThread tx(session_);
            tx.SetRetryLimit(t.retryLimit);
            tx.SetPollBudget(t.budget);
            tx.Open(&obs_, box.Device(), 115200);
            // Takes the image without its 64-byte header; the machine makes a new header from the
            // model and the size.
            EXPECT_EQ(tx.Start(model, image), StartResult::Started);
            r.parked = tx.WaitParked(60s);
        }
        // The box has ended too when the editor's machine heard its terminate request.
        const auto messages = obs_.Messages();
        // The match is on the whole text. A bare "Download Fail." means the box was told to end,
        // but one with a reason on a second line does not match, and the box is then given no time
        // to exit.
        const bool boxEnded =
            !messages.empty() && (messages.back() == kEndText || messages.back() == kFailText);
        r.boxExit = box.Wait(boxEnded ? 10000ms : 0ms);
        r.boxLog = box.Stderr();
        // Success is judged by the receiving side here, through the box's exit code, whereas
        // Receive asks the machine itself.
        r.succeeded = r.boxExit == 0;
        if (std::filesystem::exists(out))
            r.image = test::ReadBytes(out);
        return r;
    }

    // Strips the 64-byte header of a file made by MakeIrd, leaving exactly the size asked for:
    // MakeIrd(2042) is 2106 bytes long and gives 2042. The file must hold at least 64 bytes.
    static std::vector<std::uint8_t> ImageOf(const std::vector<std::uint8_t>& file)
    {
        return {file.begin() + 64, file.end()};
    }

    // Shared by all machines of one test. It carries the header reject count from one transfer to
    // the next, and both outcome fields are expected back at their null state once a transfer is
    // over.
    LinkSession session_;
    Recorder obs_;
    test::TempDir dir_;
};

// As std::string these can be joined with a second line by + and put straight into a Strings list.
const std::string kEnd = "Download end successfully.";
const std::string kFail = "Download Fail.";
const std::string kNoResponse = "IRD No response: Retry download.";

// ---------------------------------------------------------------------------------------------
// Receive

TEST_F(Transfer, ReceiveWholeImagesByteIdentical)
{
    struct Case
    {
        std::uint32_t size;
        // The packet count, size / 1021 + 1: 2042 / 1021 = 2 gives 3, and 917504 / 1021 = 898
        // gives 899. An exact multiple of 1021 therefore ends with an empty packet.
        int range;
    };
    // The first two sizes are exact multiples of 1021 and end with an empty packet; the third is
    // the largest image the header check accepts and ends with a partly filled one.
    for (const Case c : {Case{2042, 3}, Case{3063, 4}, Case{917504, 899}})
    {
        obs_.Reset();
        const auto file = test::MakeIrd(c.size, kModel, false, c.size);
        const Outcome r = Receive(file, {});
        ASSERT_TRUE(r.parked) << c.size;
        EXPECT_TRUE(r.succeeded) << c.size;
        // Compared with the whole file, header included, since the receiver keeps the header in
        // front of the image.
        EXPECT_EQ(r.image, file) << c.size;
        EXPECT_EQ(obs_.range_, c.range) << c.size;
        EXPECT_EQ(obs_.pos_, c.range) << c.size; // every packet in: the bar ends full
        EXPECT_TRUE(obs_.okEnabled_) << c.size;
        EXPECT_EQ(obs_.Messages(), Strings{kEnd}) << c.size;
        EXPECT_EQ(obs_.Statuses().front(), "STATUS_WAIT_CONNECT_REQ");
        EXPECT_TRUE(obs_.SawStatus("STATUS_RCV_END"));
        EXPECT_EQ(obs_.LastStatus(), kEnd);
        EXPECT_EQ(r.boxExit, 0) << c.size;
        EXPECT_EQ(session_.rxOutcome.load(), RxState::STATUS_RCV_NULL);
    }
}

TEST_F(Transfer, ReceiveWrongMagicOnceIsAskedForAgain)
{
    const auto file = test::MakeIrd(2042);
    const Outcome r = Receive(file, {"--bad-magic", "1"});
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.image, file);
    EXPECT_TRUE(obs_.SawStatus("STATUS_SEND_HEADER_NACK"));
    EXPECT_TRUE(obs_.SawStatus("STATUS_WAIT_HEADER_RCV_NACK"));
    // The success that follows does not clear the count; it stays in the session for the next
    // transfer.
    EXPECT_EQ(session_.headerRejects.load(), 1u);
}

TEST_F(Transfer, ReceiveHeaderRejectCounterRunsAcrossTransfers)
{
    // The limit is 20 refusals counted over the session, not per transfer: 15 + 4 = 19 still
    // succeeds, while 15 + 5 = 20 ends the transfer just as 0 + 20 does.
    struct Case
    {
        std::uint32_t before;
        int badMagic;
        bool success;
    };
    for (const Case c : {Case{0, 19, true}, Case{0, 20, false}, Case{15, 4, true}, Case{15, 5, false}})
    {
        obs_.Reset();
        // Stands in for refusals left over from earlier transfers, which saves running them.
        session_.headerRejects = c.before;
        const auto file = test::MakeIrd(2042);
        const Outcome r = Receive(file, {"--bad-magic", std::to_string(c.badMagic)});
        ASSERT_TRUE(r.parked);
        EXPECT_EQ(r.succeeded, c.success) << c.before << "+" << c.badMagic;
        if (c.success)
        {
            EXPECT_EQ(session_.headerRejects.load(), c.before + static_cast<std::uint32_t>(c.badMagic));
            continue;
        }
        // The twentieth rejection ends the transfer quietly and starts the count again.
        EXPECT_EQ(session_.headerRejects.load(), 0u);
        // This end brings up no message box, so the status text is the one place where the reason
        // appears.
        EXPECT_TRUE(obs_.Messages().empty());
        EXPECT_EQ(obs_.LastStatus(), "STATUS_RCV_END\nHeader refused 20 times: wrong magic 0x00252104.");
        EXPECT_FALSE(obs_.okEnabled_);
        EXPECT_TRUE(r.image.empty());
    }
}

// The end reads "STATUS_RCV_END" like a success; the line after it says which test failed.
TEST_F(Transfer, ReceiveBadHeadersEndAtOnceSayingWhy)
{
    struct Case
    {
        // The first entry is the option itself and labels the failures below.
        Strings faults;
        std::string why;
    };
    // The header of MakeIrd(2042) adds up to 0x8A8.
    const Case cases[] = {
        {{"--unknown-model"}, "Header refused: unknown model 0x12345678."},
        {{"--bad-checksum"}, "Header refused: checksum 0x8A9, sum 0x8A8."},
        {{"--claim-size", std::to_string(0xE0001)}, // above the largest image
         "Header refused: size 917505, largest 917504."},
        {{"--claim-size", "4000000000"}, "Header refused: size 4000000000, largest 917504."},
    };
    for (const auto& [faults, why] : cases)
    {
        obs_.Reset();
        const auto t0 = Clock::now();
        const Outcome r = Receive(test::MakeIrd(2042), faults);
        ASSERT_TRUE(r.parked) << faults[0];
        // Well under the 10 s of silence the default timing allows, so an end within this bound
        // comes from the header check and not from running out of retries.
        EXPECT_LT(Ms(Clock::now() - t0), 3000.0) << faults[0];
        EXPECT_FALSE(r.succeeded) << faults[0];
        EXPECT_TRUE(r.image.empty()) << faults[0];
        EXPECT_TRUE(obs_.Messages().empty()) << faults[0];
        EXPECT_EQ(obs_.LastStatus(), "STATUS_RCV_END\n" + why) << faults[0];
        EXPECT_FALSE(obs_.okEnabled_) << faults[0];
        // The refusal has to come before the header is acknowledged; after an acknowledgement the
        // box would go on to send data.
        EXPECT_FALSE(obs_.SawStatus("STATUS_SEND_HEADER_ACK")) << faults[0];
    }
}

TEST_F(Transfer, ReceiveDamagedDataIsAskedForAgain)
{
    struct Case
    {
        Strings faults;
        // Whether the receiver must have asked for a packet again. It is checked both ways, so the
        // noise case also fails if a data NACK does appear.
        bool nack;
        Timing timing;
    };
    // Byte faults count from the box's CONNECT_RE_ACK: byte 100 lies inside packet 0.
    const Case cases[] = {
        {{"--corrupt-packet", "1"}, true, {}},
        {{"--corrupt-byte", "100"}, true, {}},
        {{"--drop-byte", "1500"}, true, {}},
        {{"--drop-packet", "1"}, true, {2000, 1ms}}, // 1024 silent reads, kept short
        {{"--noise", "3"}, false, {}},
    };
    for (const auto& c : cases)
    {
        obs_.Reset();
        const auto file = test::MakeIrd(5105);
        const Outcome r = Receive(file, c.faults, c.timing);
        ASSERT_TRUE(r.parked) << c.faults[0];
        EXPECT_TRUE(r.succeeded) << c.faults[0];
        EXPECT_EQ(r.image, file) << c.faults[0];
        EXPECT_EQ(obs_.SawStatus("STATUS_SEND_DATA_NACK"), c.nack) << c.faults[0];
        EXPECT_EQ(obs_.Messages(), Strings{kEnd}) << c.faults[0];
    }
}

TEST_F(Transfer, ReceiveTerminateAckOutOfPlaceFails)
{
    // The box sends TERMINATE_ACK where its CONNECT_RE_ACK belongs, so the transfer fails before
    // any header has arrived.
    const Outcome r = Receive(test::MakeIrd(2042), {"--terminate-ack-at", "connect-re-ack"});
    ASSERT_TRUE(r.parked);
    EXPECT_FALSE(r.succeeded);
    EXPECT_EQ(obs_.Messages(), Strings{kFail});
    EXPECT_EQ(obs_.LastStatus(), kFail);
    EXPECT_FALSE(obs_.okEnabled_);
}

TEST_F(Transfer, ReceiveSilenceEndsAtTheRetryLimitWithOneMessage)
{
    // Where the box fell silent, when the machine can tell.
    const std::pair<Strings, std::string> cases[] = {
        {{"--silent-at", "header-rcv-ack"}, kNoResponse},
        {{"--drop-byte", "0"}, kNoResponse},
        {{"--silent-at", "terminate-ack"},
         kNoResponse + "\nEvery packet is in; the box did not confirm the end."}};
    for (const auto& [faults, message] : cases)
    {
        obs_.Reset();
        const Outcome r = Receive(test::MakeIrd(2042), faults, {10, 10ms});
        // Labelled with faults[1], because two of the three cases share the option in faults[0].
        ASSERT_TRUE(r.parked) << faults[1];
        EXPECT_FALSE(r.succeeded) << faults[1];
        EXPECT_EQ(obs_.Messages(), Strings{message}) << faults[1];
        // The counter has to pass the limit, not just reach it: with a limit of 10 the last value
        // shown is 11.
        EXPECT_EQ(obs_.maxRetry_.load(), 11u) << faults[1];
        EXPECT_FALSE(obs_.okEnabled_) << faults[1];
    }
}

// No retries on a line that is not open: the transfer ends at once after the port's message.
TEST_F(Transfer, ReceiveFromAMissingDeviceEndsAtOnce)
{
    JRxThread rx(session_);
    rx.SetPollBudget(50ms); // a retry would cost 50 ms, a thousand of them 50 s
    // Open returns true even though the device does not exist; PortIsOpen is what tells whether
    // there is a line.
    EXPECT_TRUE(rx.Open(&obs_, "/dev/velmor2-no-such-line", 115200));
    EXPECT_FALSE(rx.PortIsOpen());
    const auto t0 = Clock::now();
    // Start succeeds as well. It is the worker that finds the port closed and ends the transfer,
    // so the test has to wait for it to park.
    EXPECT_EQ(rx.Start(), StartResult::Started);
    ASSERT_TRUE(rx.WaitParked(5s));
    EXPECT_LT(Ms(Clock::now() - t0), 500.0);
    // The message box puts the system's reason on a line of its own, while the status keeps it on
    // the same line after the state name.
    EXPECT_EQ(obs_.Messages(), Strings{"/dev/velmor2-no-such-line Open Error!\nNo such file or directory"});
    EXPECT_EQ(obs_.LastStatus(),
              "STATUS_RCV_END\n/dev/velmor2-no-such-line Open Error! No such file or directory");
    EXPECT_EQ(obs_.maxRetry_.load(), 0u);
    EXPECT_FALSE(rx.Succeeded());
    EXPECT_FALSE(obs_.okEnabled_);
    EXPECT_TRUE(rx.IsIdle());
}

TEST_F(Transfer, ReceiveStartWhileRunningSaysNowTransfering)
{
    // Nobody reads or writes the master end, so the first Start stays waiting for a connection and
    // the second is sure to find it running.
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // Copied into a string because ttyname returns a static buffer that a later call may
    // overwrite.
    const std::string device = ::ttyname(slave);
    {
        JRxThread rx(session_);
        rx.Open(&obs_, device, 115200);
        ASSERT_EQ(rx.Start(), StartResult::Started);
        EXPECT_EQ(rx.Start(), StartResult::Busy);
        EXPECT_EQ(obs_.Messages(), Strings{"Now Transfering."});
        // Nothing will ever answer on this line, so the transfer is ended by hand, and the machine
        // goes out of scope before the descriptors are closed.
        rx.Cancel();
    }
    ::close(slave);
    ::close(master);
}

// A fault that repeats for ever ends within the retry limit. The same packet refused more often
// than the limit allows ends with "Download Fail." and the packet named; the rounds that bring it
// no further leave the retry counter climbing instead of setting it back. TERMINATE_ACK in place
// of a packet is the box ending, as in place of a control byte.
TEST_F(Transfer, FaultsThatRepeatForEverEndWithinTheRetryLimit)
{
    struct Case
    {
        bool send;
        Strings faults;
        std::string message; // how it starts
        Timing timing;       // a damaged packet costs no silence: the real poll keeps stalls out
    };
    // Just the beginning is fixed; the rest of the message is left open and matched with
    // starts_with.
    const std::string refused = kFail + "\nPacket 2 refused ";
    const Case cases[] = {
        {false, {"--corrupt-packet-always", "2"}, refused, {20, 50ms}},
        {false,
         {"--terminate-ack-at", "data:2"},
         kFail + "\nTERMINATE_ACK in place of data packet 2.",
         {20, 5ms}},
        {true, {"--corrupt-packet-always", "2"}, refused, {20, 50ms}},
    };
    const auto file = test::MakeIrd(5105);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.faults[0] + (c.send ? " send" : " receive"));
        obs_.Reset();
        const auto t0 = Clock::now();
        // Send wants the bare image and Receive the file with its header, which is why the two
        // calls get different data.
        const Outcome r =
            c.send ? Send(ImageOf(file), c.faults, c.timing) : Receive(file, c.faults, c.timing);
        ASSERT_TRUE(r.parked);
        // A packet's silent reads (5 s here) at most, not round after round for ever.
        EXPECT_LT(Ms(Clock::now() - t0), 10000.0);
        const auto messages = obs_.Messages();
        // Has to stop the test when it fails, since messages[0] is read next.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with(c.message)) << messages[0];
        // The refused rounds kept the count climbing to just past the limit.
        if (c.message == refused)
        {
            // One past the limit of 20. A good packet sets the counter back, but rounds that bring
            // the same packet again do not, or the count would never get this far.
            EXPECT_EQ(obs_.maxRetry_.load(), 21u);
        }
        // For a send, r.image is whatever the box wrote and may hold something; the receiver must
        // keep nothing of a failed transfer.
        EXPECT_TRUE(c.send || r.image.empty());
        EXPECT_FALSE(obs_.okEnabled_);
        EXPECT_EQ(session_.rxOutcome.load(), RxState::STATUS_RCV_NULL);
        EXPECT_EQ(session_.txOutcome.load(), TxState::STATUS_NULL);
    }
}

// An adapter pulled out mid-transfer (here the box's end of the pty goes away with the box): the
// transfer ends at once as a failure that says the line was lost, not after the retry limit (50 s
// of silence at the default), in either direction.
TEST_F(Transfer, ALineThatVanishesMidTransferEndsItAtOnce)
{
    // 20 x 1021 bytes make 21 packets, so plenty are still to come when the line goes after the
    // second.
    const auto image = test::MakeIrd(20 * 1021);
    const auto path = dir_ / "box.ird";
    test::WriteBytes(path, image);
    for (const bool send : {false, true})
    {
        SCOPED_TRACE(send ? "send" : "receive");
        // A new recorder for each direction, declared before the machines so that it is destroyed
        // after them.
        Recorder obs;
        // Held in an optional so that reset() can end the box in the middle of the test, while the
        // machines go on.
        std::optional<Box> box(std::in_place,
                               Strings{send ? "--receive" : "--send",
                                       (dir_ / (send ? "out.ird" : "box.ird")).string(), "--baud", "115200"});
        // Copied, because the name is needed for the expected message after the box object is
        // gone.
        const std::string device = box->Device();
        JRxThread rx(session_);
        JTxThread tx(session_);
        if (send)
        {
            tx.Open(&obs, device, 115200);
            // Skips the 64-byte header by a view into image, which lives outside the loop and so
            // outlasts the transfer.
            tx.Start(kModel, std::span<const std::uint8_t>(image).subspan(64));
        }
        else
        {
            rx.Open(&obs, device, 115200);
            rx.Start();
        }
        // The deadline keeps a stalled transfer from looping for ever; the assertion after the
        // loop then reports it.
        const auto deadline = Clock::now() + 10s;
        while (obs.maxPos_ < 2 && Clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        ASSERT_GE(obs.maxPos_, 2);
        const auto t0 = Clock::now();
        box.reset(); // the box and its end of the line are gone
        ASSERT_TRUE(send ? tx.WaitParked(5s) : rx.WaitParked(5s));
        EXPECT_LT(Ms(Clock::now() - t0), 1000.0);
        const auto messages = obs.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with(std::string(kFailText) + "\nThe line was lost: " + device))
            << messages[0];
        EXPECT_TRUE(messages[0].ends_with("the program at its other end closed it.")) << messages[0];
        EXPECT_FALSE(obs.okEnabled_);
        EXPECT_TRUE(rx.Image().empty());
        // A lost line must be noticed as such. A count near the default limit of 200 would mean it
        // had been taken for silence.
        EXPECT_LT(obs.maxRetry_.load(), 10u);
    }
}

// ---------------------------------------------------------------------------------------------
// Cancel and destruction

class Quiet : public Transfer
{
  protected:
    // Opens a pty whose far end stays open but says nothing, so the machines meet pure silence
    // rather than a lost line.
    void SetUp() override
    {
        ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
        device_ = ::ttyname(slave_);
    }
    // Runs after the test body, when its local machines are already destroyed, so no worker is
    // still using the line as it closes.
    void TearDown() override
    {
        ::close(slave_);
        ::close(master_);
    }
    // Cancel must return within a short time wherever the worker is.
    template <class Machine> void ExpectPromptCancel(Machine& m)
    {
        // Times the Cancel call alone; being parked right afterwards shows that it waits for the
        // worker rather than just asking it to stop.
        const auto t0 = Clock::now();
        m.Cancel();
        EXPECT_LT(Ms(Clock::now() - t0), 300.0);
        EXPECT_TRUE(m.IsParked());
    }
    int master_ = -1;
    int slave_ = -1;
    std::string device_;
};

TEST_F(Quiet, CancelReceiveWhileWaitingToConnect)
{
    JRxThread rx(session_);
    rx.Open(&obs_, device_, 115200);
    rx.Start();
    // Gives the worker time to get into its waiting state, so that Cancel interrupts a read and
    // not the start.
    std::this_thread::sleep_for(120ms);
    ExpectPromptCancel(rx);
    // Parked where it was: the dialog closes, nothing resumes it.
    EXPECT_EQ(rx.GetState(), RxState::STATUS_WAIT_CONNECT_REQ);
    // A cancelled receiver keeps the state it was in and does not count as idle, unlike the
    // sender, which the later tests find idle after Cancel.
    EXPECT_FALSE(rx.IsIdle());
    EXPECT_TRUE(obs_.Messages().empty());
}

TEST_F(Transfer, CancelReceiveInsideADataPacket)
{
    const auto path = dir_ / "box.ird";
    test::WriteBytes(path, test::MakeIrd(5105));
    // At 9600 baud a packet takes 1.07 s on the line: 300 ms after packet 0 the machine is reading
    // packet 1.
    Box box({"--send", path.string(), "--baud", "9600", "--timeout", "5"});
    JRxThread rx(session_);
    rx.Open(&obs_, box.Device(), 9600);
    rx.Start();
    const auto deadline = Clock::now() + 5s;
    // pos_ 1 means packet 0 is complete. The sleep that follows ends about 0.3 / 1.07, or 28
    // percent, of the way into packet 1.
    while (obs_.maxPos_ < 1 && Clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(obs_.maxPos_, 1);
    std::this_thread::sleep_for(300ms);
    const auto t0 = Clock::now();
    rx.Cancel();
    EXPECT_LT(Ms(Clock::now() - t0), 300.0);
    EXPECT_EQ(rx.GetState(), RxState::STATUS_WAIT_DATA);
    EXPECT_TRUE(obs_.Messages().empty());
    // Packet 0 had already arrived, but a cancelled transfer hands out no partial image.
    EXPECT_TRUE(rx.Image().empty());
}

TEST_F(Quiet, CancelWhileAMessageBoxIsUp)
{
    // From here on a message keeps the worker waiting, as an open message box would.
    obs_.HoldMessages();
    JRxThread rx(session_);
    // Two retries of 5 ms bring the "no response" message up almost at once.
    rx.SetRetryLimit(2);
    rx.SetPollBudget(5ms);
    rx.Open(&obs_, device_, 115200);
    rx.Start();
    ASSERT_TRUE(obs_.WaitForMessage(5s));
    EXPECT_FALSE(rx.WaitParked(50ms)); // the worker waits on the box
    ExpectPromptCancel(rx);
    EXPECT_EQ(obs_.Messages(), Strings{kNoResponse});
}

TEST_F(Quiet, DestroyingMachinesWhileTheyRunOrWaitOnAMessage)
{
    // With hold set, the workers are stuck in a message when the scope ends, and the destructors
    // have to get them out of it. The recorder is declared outside that scope because the workers
    // still use it then.
    for (const bool hold : {false, true})
    {
        Recorder obs;
        if (hold)
            obs.HoldMessages();
        const auto t0 = Clock::now();
        {
            JRxThread rx(session_);
            JTxThread tx(session_);
            rx.SetRetryLimit(2);
            rx.SetPollBudget(5ms);
            rx.Open(&obs, device_, 115200);
            tx.Open(&obs, "/dev/velmor2-no-such-line", 115200);
            tx.SetRetryLimit(2);
            rx.Start();
            tx.Start(kModel, test::MakeIrd(2042));
            // Long enough for both to report: the receiver runs out of its two short retries, and
            // the sender finds no device.
            std::this_thread::sleep_for(200ms);
        }
        // Includes the 200 ms sleep, which leaves 400 ms for starting and destroying both
        // machines.
        EXPECT_LT(Ms(Clock::now() - t0), 600.0) << hold;
    }
}

TEST_F(Quiet, SendConnectPhaseNeverReachesTheLimitAndCancels)
{
    JTxThread tx(session_);
    // Three retries of 5 ms would be used up in about 15 ms, so still running after 300 ms shows
    // that connect requests do not count towards the limit.
    tx.SetRetryLimit(3);
    tx.SetPollBudget(5ms);
    tx.Open(&obs_, device_, 115200);
    // The image is a temporary that dies at the end of this statement, while the worker runs on;
    // the machine must not go on reading the caller's bytes after Start returns.
    tx.Start(kModel, test::MakeIrd(2042));
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(tx.IsParked());
    EXPECT_LE(obs_.maxRetry_.load(), 1u);
    EXPECT_TRUE(obs_.SawStatus("Sending connect request"));
    EXPECT_TRUE(obs_.SawStatus("Waiting connect request ack"));
    ExpectPromptCancel(tx);
    EXPECT_TRUE(tx.IsIdle());
    EXPECT_TRUE(obs_.Messages().empty());
    // The elapsed clock belongs to a connected transfer, and no connection was made here.
    EXPECT_EQ(obs_.clockStarts_, 0);
    // The box side saw only connect requests.
    std::uint8_t buf[256];
    // The requests written before Cancel are still waiting in the pty. More than one byte shows
    // that the request was repeated.
    const ssize_t n = ::read(master_, buf, sizeof buf);
    ASSERT_GT(n, 1);
    EXPECT_TRUE(std::all_of(buf, buf + n, [](std::uint8_t b) { return b == CONNECT_REQ; }));
}

TEST_F(Transfer, CancelSendInEachPhase)
{
    const Strings cases[] = {{"--silent-at", "header-req"},
                             {"--silent-at", "header-ack"},
                             {"--silent-at", "data-ack:2"},
                             {"--silent-at", "terminate-req"}};
    for (const auto& faults : cases)
    {
        Recorder obs;
        Box box({faults[0], faults[1], "--receive", (dir_ / "o.ird").string(), "--timeout", "5"});
        JTxThread tx(session_);
        tx.Open(&obs, box.Device(), 115200);
        tx.Start(kModel, test::MakeIrd(5105));
        const auto deadline = Clock::now() + 5s;
        // Three retries in a row show that the sender is stuck where the box fell silent, and the
        // default limit of 200 is still far off.
        while (obs.maxRetry_ < 3 && Clock::now() < deadline) // stuck in that phase
            std::this_thread::sleep_for(5ms);
        const auto t0 = Clock::now();
        tx.Cancel();
        EXPECT_LT(Ms(Clock::now() - t0), 300.0) << faults[1];
        EXPECT_TRUE(tx.IsIdle()) << faults[1];
        EXPECT_TRUE(obs.Messages().empty()) << faults[1];
        // All four phases come after the connection, so the clock was running and Cancel has to
        // stop it.
        EXPECT_GE(obs.clockStops_, 1) << faults[1];
        EXPECT_EQ(session_.txOutcome.load(), TxState::STATUS_NULL);
    }
}

// ---------------------------------------------------------------------------------------------
// Send

TEST_F(Transfer, SendWholeImagesByteIdentical)
{
    struct Case
    {
        std::uint32_t size;
        const char* expected;
        int range;
    };
    for (const Case c : {Case{2042, "00:02", 3}, Case{3063, "00:02", 4}, Case{917504, "01:52", 899}})
    {
        obs_.Reset();
        const auto image = ImageOf(test::MakeIrd(c.size, kModel, false, c.size + 1));
        const Outcome r = Send(image, {});
        ASSERT_TRUE(r.parked) << c.size;
        ASSERT_EQ(r.boxExit, 0) << c.size << r.boxLog << ::testing::PrintToString(obs_.Statuses());
        ASSERT_EQ(r.image.size(), image.size() + 64) << c.size;
        // Compared from byte 64 on, because the header in front is the sender's own; its fields
        // are checked one by one below.
        EXPECT_TRUE(std::equal(image.begin(), image.end(), r.image.begin() + 64)) << c.size;
        // A fresh header: magic, the model and the size.
        EXPECT_EQ(std::vector<std::uint8_t>(r.image.begin(), r.image.begin() + 4),
                  (std::vector<std::uint8_t>{0x00, 0x25, 0x21, 0x04}));
        // Little-endian from byte 20: 0x00300005 is stored as 05 00 30, with a zero byte after it
        // that is not compared. The size at byte 28 works the same way, 917504 being 00 00 0E.
        EXPECT_EQ(r.image[20] | (r.image[21] << 8) | (r.image[22] << 16), static_cast<int>(kModel));
        EXPECT_EQ(r.image[28] | (r.image[29] << 8) | (r.image[30] << 16), static_cast<int>(c.size));
        EXPECT_EQ(obs_.Expected(), c.expected);
        EXPECT_EQ(obs_.total_, static_cast<int>(c.size));
        EXPECT_EQ(obs_.range_, c.range);
        EXPECT_EQ(obs_.Messages(), Strings{kEnd});
        // After the last packet the figures stay at the whole image, the bar full.
        EXPECT_EQ(obs_.Sent().back(), std::make_pair(static_cast<int>(c.size), c.range));
        EXPECT_EQ(obs_.pos_, c.range);
        EXPECT_TRUE(obs_.SawStatus("Please wait for saving"));
        EXPECT_TRUE(obs_.SawStatus("Sending success terminate ACK"));
        EXPECT_EQ(obs_.LastStatus(), kEnd);
        EXPECT_EQ(obs_.clockStarts_, 1);
        EXPECT_GE(obs_.clockStops_, 1);
        EXPECT_EQ(session_.txOutcome.load(), TxState::STATUS_NULL);
    }
}

// The elapsed clock stops where the transfer ended, before its message, which may stay up.
TEST_F(Transfer, SendClockStopsAtTheEndNotWhenItsMessageGoes)
{
    obs_.HoldMessages();
    Box box({"--receive", (dir_ / "o.ird").string(), "--timeout", "5"});
    JTxThread tx(session_);
    tx.Open(&obs_, box.Device(), 115200);
    tx.Start(kModel, ImageOf(test::MakeIrd(2042)));
    // The clock must have stopped before the message goes up, so its count can be checked as soon
    // as the message is there.
    ASSERT_TRUE(obs_.WaitForMessage(10s));
    EXPECT_EQ(obs_.Messages(), Strings{kEnd});
    EXPECT_EQ(obs_.clockStops_, 1);
    // The message is still being held, so the worker has to be released from it.
    tx.Cancel();
}

TEST_F(Transfer, SendCountsBytesAndPacketsAsTheyGo)
{
    const Outcome r = Send(ImageOf(test::MakeIrd(3063)), {});
    ASSERT_EQ(r.boxExit, 0) << r.boxLog << ::testing::PrintToString(obs_.Statuses());
    using P = std::pair<int, int>;
    // 3063 bytes fill three packets, and the fourth is empty: the byte count stays at 3063 while
    // the packet count goes on to 4.
    EXPECT_EQ(obs_.Sent(), (std::vector<P>{{1021, 1}, {2042, 2}, {3063, 3}, {3063, 4}}));
    const auto acks = obs_.Acks();
    ASSERT_FALSE(acks.empty());
    EXPECT_EQ(acks.front(), CONNECT_ACK);
    EXPECT_EQ(acks.back(), SUCCESS_TERMINATE_REQ);
}

TEST_F(Transfer, SendRecoversFromRefusals)
{
    struct Case
    {
        Strings faults;
        // Where it is nullptr the fault has no status of its own to look for, and the undamaged
        // image is the whole proof.
        const char* status; // shown on the way, or nullptr
    };
    const Case cases[] = {
        {{"--nack-packet", "5"}, "Sending data transfer NACK"},
        {{"--nack-packet", "10"}, "Sending data transfer NACK"}, // the last packet
        {{"--header-nack", "2"}, "Sending header transfer NACK"},
        {{"--drop-byte", "0"}, nullptr}, // CONNECT_ACK lost: asked again
        {{"--corrupt-byte", "0"}, nullptr},
        {{"--noise", "2"}, nullptr},
    };
    // The packet numbers in the options start at 0, so the last of the 11 packets is number 10.
    const auto image = ImageOf(test::MakeIrd(10210)); // 11 packets, the last empty
    for (const auto& c : cases)
    {
        obs_.Reset();
        const Outcome r = Send(image, c.faults);
        ASSERT_TRUE(r.parked) << c.faults[0] << c.faults[1];
        ASSERT_EQ(r.boxExit, 0) << c.faults[0] << c.faults[1] << r.boxLog;
        EXPECT_TRUE(std::equal(image.begin(), image.end(), r.image.begin() + 64)) << c.faults[0];
        EXPECT_EQ(obs_.Messages(), Strings{kEnd}) << c.faults[0];
        if (c.status != nullptr)
        {
            EXPECT_TRUE(obs_.SawStatus(c.status)) << c.faults[0];
        }
    }
    // Run again by itself, because the recorder is cleared for each case and the bytes seen are
    // wanted here.
    obs_.Reset();
    Send(image, {"--noise", "1"});
    const auto acks = obs_.Acks(); // the Ack field shows every byte, noise included
    EXPECT_NE(std::find(acks.begin(), acks.end(), 0x00), acks.end());
    EXPECT_NE(std::find(acks.begin(), acks.end(), CONNECT_ACK), acks.end());
}

TEST_F(Transfer, SendEndsAsTheBoxSays)
{
    struct Case
    {
        Strings faults;
        // The complete list in order, so a second message box or a missing reason line fails the
        // case.
        Strings messages;
        const char* status;
    };
    const Case cases[] = {
        {{"--fail-terminate"}, {kFail}, "Sending fail terminate ACK"},
        {{"--silent-at", "data-ack:1"}, {kNoResponse + "\nThe box did not answer packet 2 of 6."}, nullptr},
        // DATA_REQ garbled: both sides wait, and the end says what came instead.
        {{"--corrupt-byte", "3"},
         {kNoResponse + "\nThe box answered 0xBD where DATA_REQ for packet 1 of 6 belongs."},
         nullptr},
        // The box refuses the header and ends: said so, at once after its last refusal.
        {{"--header-nack", "20"}, {kFail + "\nThe box refused the header 20 times."}, nullptr},
        {{"--header-nack", "3", "--silent-at", "header-req:3"},
         {kNoResponse + "\nThe box refused the header 3 times and ended the transfer."},
         nullptr},
        // Silence right after the header is how a receiver refuses it.
        {{"--silent-at", "header-ack"},
         {kNoResponse + "\nThe box did not answer the header: it refused it and ended the transfer."},
         nullptr},
    };
    for (const auto& c : cases)
    {
        obs_.Reset();
        // 10 retries of 10 ms keep the silent cases to a fraction of a second each.
        const Outcome r = Send(ImageOf(test::MakeIrd(5105)), c.faults, {10, 10ms});
        ASSERT_TRUE(r.parked) << c.faults[0];
        EXPECT_EQ(obs_.Messages(), c.messages) << c.faults[0];
        if (c.status != nullptr)
        {
            EXPECT_TRUE(obs_.SawStatus(c.status)) << c.faults[0];
        }
        EXPECT_EQ(session_.txOutcome.load(), TxState::STATUS_NULL);
    }
}

// No retries on a line that is not open: the transfer ends at once after the port's message.
TEST_F(Transfer, SendToAMissingDeviceEndsAtOnce)
{
    JTxThread tx(session_);
    // COM names map to serial devices numbered one lower, so COM99 opens /dev/ttyS98. The message
    // gives the name asked for first and the path tried in brackets.
    EXPECT_TRUE(tx.Open(&obs_, "COM99", 115200));
    tx.Start(kModel, test::MakeIrd(2042));
    ASSERT_TRUE(tx.WaitParked(5s));
    EXPECT_EQ(obs_.Messages(), Strings{"COM99 Open Error!\nNo such file or directory (/dev/ttyS98)"});
    // Unlike the receiver's, the sender's final status has no state name on a line before the
    // error.
    EXPECT_EQ(obs_.LastStatus(), "COM99 Open Error! No such file or directory (/dev/ttyS98)");
    EXPECT_EQ(obs_.maxRetry_.load(), 0u);
    EXPECT_EQ(obs_.clockStarts_, 0);
    EXPECT_TRUE(tx.IsIdle());
}

TEST_F(Transfer, SendPreparationFromTheDocument)
{
    {
        JTxThread tx(session_);
        tx.Open(&obs_, "/dev/velmor2-no-such-line", 115200);
        CVelmor2Doc empty;
        // An empty document is turned down before any transfer starts, so the machine is idle and
        // parked at once and needs no wait.
        EXPECT_EQ(tx.Start(empty), StartResult::Stopped);
        EXPECT_TRUE(tx.IsIdle());
        EXPECT_TRUE(tx.IsParked());
        EXPECT_EQ(obs_.Messages().back(), "No Data");
    }
    obs_.Reset();
    CVelmor2Doc doc;
    ASSERT_TRUE(LoadDocumentFile(doc, test::SourcePath("samples/demo.ird")));
    const std::vector<std::uint8_t> encoded = doc.EncodeImage();
    // More than the header alone, so the comparison at the end has image bytes to compare.
    ASSERT_GT(encoded.size(), 64u);
    const auto out = dir_ / "box-out.ird";
    Box box({"--receive", out.string(), "--timeout", "5"});
    {
        JTxThread tx(session_);
        tx.Open(&obs_, box.Device(), 115200);
        ASSERT_EQ(tx.Start(doc), StartResult::Started);
        // Bytes 60 and 61 hold the little-endian sum of the 60 bytes before them. That is at most
        // 60 x 255 = 15300, so it fits 16 bits without wrapping.
        EXPECT_EQ(tx.Header()[60] | (tx.Header()[61] << 8),
                  [&]
                  {
                      int s = 0;
                      for (int i = 0; i < 60; ++i)
                          s += tx.Header()[static_cast<std::size_t>(i)];
                      return s;
                  }());
        ASSERT_TRUE(tx.WaitParked(30s));
    }
    ASSERT_EQ(box.Wait(10000ms), 0);
    const auto got = test::ReadBytes(out);
    ASSERT_EQ(got.size(), encoded.size());
    // The image has to match what the document encodes; of the header, the model number is
    // compared separately.
    EXPECT_TRUE(std::equal(encoded.begin() + 64, encoded.end(), got.begin() + 64));
    EXPECT_EQ(got[20] | (got[21] << 8) | (got[22] << 16) | (got[23] << 24), static_cast<int>(doc.modelId));
    EXPECT_EQ(obs_.Messages(), Strings{kEnd});
}

} // namespace
} // namespace velmor2::link
