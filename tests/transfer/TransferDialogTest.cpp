// The three link dialogs opened from their commands, with real transfers over a pty against
// stb-sim: success, the box's refusals, a line that cannot be opened, and closing in every phase.
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"

#include "app/CSheet.h"
#include "app/transfer/CPortSettingDlg.h"
#include "app/transfer/CReceiveDlg.h"
#include "app/transfer/CSendDlg.h"
#include "app/transfer/LinkContext.h"
#include "app/transfer/PortChoice.h"
#include "app/transfer/SerialDevices.h"
#include "database/io/DocumentFile.h"
#include "database/io/ReceivedLists.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/MessageBox.h"
#include "link/JTxThread.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <grp.h>
#include <pty.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

namespace velmor2::test
{
namespace
{

using gui::DialogRunner;
using gui::MessageBox;
using test::Box;
namespace Cmd = gui::Cmd;

// Drives the dialogs through the real commands: a test queues a driver, triggers the command, and
// the driver reads labels, bar and buttons by control id until the expected text appears, then
// closes the dialog. The state behind it is the application's link context, which each test points
// at a line before triggering, since the dialog starts its transfer on opening. Checks on the
// document, the shown messages and the settings follow once the dialog is gone. Further down,
// plain tests cover the texts and the port list on their own, a fake device tree stands in for the
// system's, and later fixtures cover start-up settings and kept lists.
constexpr int kLongWaitMs = 120000;

// Finds a label by the control name built from its id. A missing label gives a text with the id in
// it, so a comparison fails and names the control instead of dereferencing null. In the transfer
// dialogs 1039 holds the status, 1040 the retries, 1041 the elapsed time and 1043 the last thing
// the box said.
QString Text(const QDialog& d, int id)
{
    auto* label = d.findChild<QLabel*>(gui::ControlName(id));
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(id);
}
// Id 1 is OK and 2 is Cancel, which reads Close once the transfer has ended. The result is null
// when the dialog has no such button; the send dialog has no OK, and its test checks for just
// that.
QPushButton* Button(const QDialog& d, int id)
{
    return d.findChild<QPushButton*>(gui::ControlName(id));
}
// Callers use the result without a null check, so a dialog under test must have the bar 1038.
QProgressBar* Progress(const QDialog& d)
{
    return d.findChild<QProgressBar*>(gui::ControlName(1038));
}
// The line under the bar has an object name in place of a numeric control id, so it needs a lookup
// of its own.
QString ProgressLine(const QDialog& d)
{
    auto* label = d.findChild<QLabel*>("progressLine");
    return label != nullptr ? label->text() : QStringLiteral("<missing progress line>");
}
// The caption of a transfer over `device` at 115200 bps.
QString Caption(const char* command, const std::string& device)
{
    return QStringLiteral("%1 (%2, 115200 bps)")
        .arg(QString::fromLatin1(command), QString::fromStdString(device));
}

// What a dialog's bridge handed to the window, in order: the machine's status texts, the state
// in words (what the Status field shows), the messages, bytes sent and bar positions.
struct Seen
{
    QStringList statuses;
    QStringList words;
    QStringList messages;
    // Both numbers are running totals, so the second packet is recorded as 2042 bytes and 2
    // packets, not as another 1021 and 1.
    QList<QPair<int, int>> sent;
    QList<int> positions;
    // Call this first in a driver, before any wait, or the first texts are lost and the checks on
    // front() compare the wrong one. The lambdas capture this, so the object must outlive the
    // dialog; the tests declare it before Run. With the bridge as context object, the slots run in
    // the bridge's thread even when a worker emits the signal.
    void Watch(gui::TransferDialog& d)
    {
        auto& b = d.Bridge();
        QObject::connect(&b, &gui::TransferBridge::StatusShown, &b,
                         [this](const QString& s)
                         {
                             // Only a repeat of the last text is dropped. A text that returns
                             // after a different one is recorded again, so the order of the phases
                             // stays readable.
                             if (statuses.isEmpty() || statuses.back() != s)
                                 statuses.append(s);
                         });
        QObject::connect(&b, &gui::TransferBridge::StateShown, &b,
                         [this](const QString& s)
                         {
                             if (words.isEmpty() || words.back() != s)
                                 words.append(s);
                         });
        QObject::connect(&b, &gui::TransferBridge::MessageShown, &b,
                         [this](const QString& s) { messages.append(s); });
        QObject::connect(&b, &gui::TransferBridge::SentShown, &b,
                         [this](int bytes, int packets) {
                             sent.append({bytes, packets});
                         });
        QObject::connect(&b, &gui::TransferBridge::ProgressPosSet, &b,
                         [this](int p) { positions.append(p); });
    }
};

// Starts a complete editor for each test and supplies the two steps the tests share: running a
// command with a driver at its dialog, and closing a dialog under a time limit.
class TransferDialogTest : public EditorTest
{
  protected:
    void SetUp() override
    {
        // The base comes first because Start and the link settings work on the application it
        // prepares. A failed assertion here keeps the test body from running, so tests may use
        // app_ without a check.
        EditorTest::SetUp();
        ASSERT_TRUE(Start());
        // These tests send without receiving first; the reminder has tests of its own.
        Frame().SetSendReminded(true);
        // Short waits: a silent line gives up after a fraction of a second.
        Link().retryLimit = 1000;
        // With 1000 retries a silence may last 1000 x 50 ms = 50 s before the worker gives up.
        // Tests about giving up set smaller numbers of their own.
        Link().pollBudget = std::chrono::milliseconds(50);
    }
    gui::LinkContext& Link() { return app_->Link(); }

    // Runs `command` with `driver` working its dialog; returns how long the dialog took to close
    // once the driver was done with it.
    template <class Dialog> void Run(int command, std::function<void(Dialog&)> driver)
    {
        // The driver must be queued before the command is triggered, because the dialog takes it
        // as it opens. Drivers queued earlier are served first, so a test can queue one for a
        // dialog that comes before this one.
        DialogRunner::SetNextDriver(
            [driver = std::move(driver)](QDialog& d)
            {
                // An assertion inside the lambda leaves just the lambda, not the test. The cast
                // catches a command that opened some other dialog before the driver touches it.
                auto* dialog = dynamic_cast<Dialog*>(&d);
                ASSERT_NE(dialog, nullptr);
                driver(*dialog);
            });
        Command(command)->trigger();
        // A driver still waiting here means that no dialog opened, in which case the driver's
        // checks did not run at all.
        EXPECT_EQ(DialogRunner::PendingDrivers(), 0);
    }

    // Closes `d` with `close` and checks it went at once and its worker is parked.
    template <class Dialog> static void CloseAtOnce(Dialog& d, const std::function<void()>& close)
    {
        QElapsedTimer t;
        t.start();
        close();
        // The dialog object still exists inside its driver, so it can be asked after closing.
        // Hidden, under 1.5 s and parked together show that closing did not sit out the worker's
        // current wait, which may be far longer.
        EXPECT_FALSE(d.isVisible());
        EXPECT_LT(t.elapsed(), 1500);
        EXPECT_TRUE(d.Machine().IsParked());
    }
};

TEST_F(TransferDialogTest, ReceivesTheDemoDatabaseAndOkLoadsIt)
{
    // The box takes the sending side here. Its device name is known once it runs, so it must be
    // built before the link is pointed at it.
    Box box({"--send", test::SourcePath("samples/demo.ird")});
    ASSERT_FALSE(box.Device().empty());
    Link().port.device = box.Device();
    Seen seen;
    Run<CReceiveDlg>(
        Cmd::ReceiveFromStb,
        [&](CReceiveDlg& d)
        {
            seen.Watch(d);
            // The caption names the line, not a web address.
            EXPECT_EQ(d.windowTitle(), Caption("Receive From STB", box.Device()));
            // OK stays disabled until a complete list has arrived, so that a partial one cannot be
            // taken into the document.
            EXPECT_FALSE(Button(d, 1)->isEnabled());
            EXPECT_EQ(Button(d, 2)->text(), "Cancel");
            ASSERT_TRUE(QTest::qWaitFor([&] { return Button(d, 1)->isEnabled(); }, kLongWaitMs));
            // The button and the status text are set separately, so each gets its own wait. 899
            // packets carry 917504 bytes at 1021 a packet: 898 full ones make 916858, and the last
            // holds the other 646.
            ASSERT_TRUE(QTest::qWaitFor([&] { return Text(d, 1039) == "Download end successfully."; }, 5000));
            EXPECT_EQ(Progress(d)->maximum(), 899);
            EXPECT_EQ(Progress(d)->value(), 899); // every packet in: the bar ends full
            EXPECT_EQ(Progress(d)->text(), "100%");
            EXPECT_EQ(Text(d, 1040), "0");
            EXPECT_EQ(ProgressLine(d), "896 KB received. OK opens the list in the editor.");
            EXPECT_EQ(Button(d, 2)->text(), "Close");
            ClickOk(d);
        });
    // The exit code is the box's own verdict on the transfer, so an error on its side fails the
    // test even when the dialog looked satisfied. Its error output is printed in that case.
    EXPECT_EQ(box.Wait(), 0) << box.Stderr();
    // The state in words, never the machine's names for it.
    EXPECT_EQ(seen.words.front(), "Waiting for the box to start sending, 60 s left");
    // These are looked up in the record because most of them pass too quickly to be caught on the
    // dialog. The first, a middle and the last packet stand for the whole run.
    for (const char* words :
         {"Receiving the header", "Receiving packet 1 of 899", "Receiving packet 412 of 899",
          "Receiving packet 899 of 899", "Every packet is in, ending the transfer"})
        EXPECT_TRUE(seen.words.contains(words)) << words;
    for (const QString& w : seen.words)
        EXPECT_FALSE(w.contains("STATUS_")) << w.toStdString();
    EXPECT_EQ(seen.messages, QStringList{"Download end successfully."});

    // The same file loaded directly from disk is the yardstick. Comparing the encoded images
    // covers the whole content, while the separate counts make a failure easier to read.
    CVelmor2Doc fromFile(nullptr);
    ASSERT_TRUE(LoadDocumentFile(fromFile, test::SourcePath("samples/demo.ird")));
    EXPECT_TRUE(Doc().hasDatabase);
    EXPECT_EQ(Doc().modelId, fromFile.modelId);
    EXPECT_EQ(Doc().NumSatellites(), fromFile.NumSatellites());
    EXPECT_EQ(Doc().NumServices(), fromFile.NumServices());
    EXPECT_EQ(Doc().EncodeImage(), fromFile.EncodeImage());
    EXPECT_TRUE(Doc().IsModified());
    // The document has no file yet: closing now asks to save it.
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    // The queued Cancel answers the question about saving, so close() is refused and the window is
    // still there for the checks on title and sheets.
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(MessageBox::Shown().back(), "Save changes to Received from box?");
    EXPECT_EQ(Title(), "Received from box* - Velmor2Orvane");
    ASSERT_EQ(Sheets().size(), 1);
    EXPECT_EQ(Sheets().front()->currentIndex(), 0);
}

// Closing in each phase of a receive: the worker parks at once and the document stays as it was.
TEST_F(TransferDialogTest, ReceiveClosesAtOnceInEveryPhaseAndLeavesTheDocument)
{
    const QString path = MakeIrd("kept.ird", {.satellites = 2});
    ASSERT_TRUE(Session().OpenDocumentFile(path));
    const auto before = Doc().EncodeImage();
    struct Case
    {
        // Null means that the box does not fall silent and the transfer runs to its end.
        const char* silentAt; // where the box stops talking
        // Null means that no text marks this phase; the test then waits for the full bar instead.
        const char* status;   // the dialog shows this while it waits
        bool escape;
        bool okFirst; // the transfer ended well, then Cancel
    };
    // One row for each phase. With data:3 three packets have arrived and the dialog waits for the
    // fourth, hence "4 of 899". With terminate-ack all packets are in but the ending is not
    // confirmed, so OK must still be disabled; in the last row the transfer is complete and Cancel
    // must still discard it.
    const Case cases[] = {
        {"connect-req", "Waiting for the box to start sending", false, false},
        {"header", "Receiving the header", true, false},
        {"data:3", "4 of 899", false, false},
        {"terminate-ack", nullptr, true, false},
        {nullptr, "Download end successfully.", false, true},
    };
    for (const Case& c : cases)
    {
        // The trace names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.silentAt != nullptr ? c.silentAt : "after the end");
        std::vector<std::string> args{"--send", test::SourcePath("samples/demo.ird")};
        if (c.silentAt != nullptr)
            args.insert(args.end(), {"--silent-at", c.silentAt, "--timeout", "2"});
        Box box(args);
        Link().port.device = box.Device();
        Run<CReceiveDlg>(
            Cmd::ReceiveFromStb,
            [&](CReceiveDlg& d)
            {
                if (c.status != nullptr)
                    ASSERT_TRUE(
                        QTest::qWaitFor([&] { return Text(d, 1039).contains(c.status); }, kLongWaitMs));
                else
                    ASSERT_TRUE(QTest::qWaitFor([&] { return Progress(d)->value() == 899; }, kLongWaitMs));
                // Gives the worker time to settle into its wait, so that the close interrupts a
                // waiting worker and not one between two steps.
                QTest::qWait(150);
                // OK is enabled in the last row alone, even though the terminate-ack row shows a
                // full bar as well.
                EXPECT_EQ(Button(d, 1)->isEnabled(), c.okFirst);
                CloseAtOnce(d,
                            [&]
                            {
                                if (c.escape)
                                    QTest::keyClick(&d, Qt::Key_Escape);
                                else
                                    ClickCancel(d);
                            });
            });
        // The document has 2 satellites and differs from the demo being received, so data taken
        // over by mistake would show in the image.
        EXPECT_EQ(Doc().EncodeImage(), before);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_EQ(Doc().NumSatellites(), 2);
    }
}

// The port's message opens over the transfer dialog as the active window, says why, and the
// transfer has ended: no retries on a line that is not open.
TEST_F(TransferDialogTest, ALineThatCannotBeOpenedSaysWhyOnTopAndEndsTheTransfer)
{
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(test::SourcePath("samples/demo.ird"))));
    // Message boxes now open for real and wait for a key, which the checks on the active window
    // need. They are still recorded, as the last check of this test relies on.
    MessageBox::SetUnattended(false);
    Link().port.device = "/dev/velmor2-no-such-line";
    // The box breaks the line before the system's reason, while the status field puts a space
    // there. That is why the expected status below is spelled out separately.
    const QString error = "/dev/velmor2-no-such-line Open Error!\nNo such file or directory";
    // Shared by both dialogs, which arrive as their common base. The machine is handed over
    // separately because the base reference alone does not lead to it here.
    const auto check = [&](gui::TransferDialog& d, auto& machine, const QString& status)
    {
        // The pointer turns null by itself when the box is deleted, so it can still be tested
        // after the key press that closes it.
        QPointer<QMessageBox> box;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                for (auto* b : d.findChildren<QMessageBox*>())
                    if (b->isVisible())
                        box = b;
                return !box.isNull();
            },
            5000));
        EXPECT_EQ(box->text(), error);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, 2000));
        // Parked and idle while the box is still open: the transfer ended on its own and does not
        // wait for the user's answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return machine.IsParked() && machine.IsIdle(); }, 1000));
        // Leaves time for a retry to appear, if there were one, before the retry field is found
        // empty.
        QTest::qWait(100);
        EXPECT_EQ(Text(d, 1039), status);
        EXPECT_EQ(Text(d, 1040), ""); // not one retry
        EXPECT_EQ(Button(d, 2)->text(), "Close");
        // Return goes to the message box, after which the transfer dialog must take Cancel. Done
        // the other way round, this would test closing under an open box, which another test
        // covers.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(box.isNull() || !box->isVisible());
        ClickCancel(d);
    };
    Run<CReceiveDlg>(
        Cmd::ReceiveFromStb,
        [&](CReceiveDlg& d)
        {
            check(d, d.Machine(),
                  "Download Fail.\n/dev/velmor2-no-such-line Open Error! No such file or directory");
            EXPECT_FALSE(Button(d, 1)->isEnabled());
        });
    Run<CSendDlg>(Cmd::SendToStb,
                  [&](CSendDlg& d)
                  {
                      check(
                          d, d.Machine(),
                          "Download Fail.\n/dev/velmor2-no-such-line Open Error! No such file or directory");
                      EXPECT_EQ(Text(d, 1041), "00:00"); // the clock stopped at once
                  });
    // One entry for each dialog: neither the failed open nor the close that follows brings a
    // second message.
    EXPECT_EQ(MessageBox::Shown(), (QStringList{error, error}));
}

// A refused header ends the receive at once without a message; the status says which test failed.
TEST_F(TransferDialogTest, ReceiveSaysWhichHeaderTestFailed)
{
    // The expected checksum is worked out from the file itself, so the test keeps its meaning if
    // the sample changes.
    const auto demo = test::ReadBytes(test::SourcePath("samples/demo.ird"));
    std::uint32_t sum = 0;
    // The header's checksum is the sum of its first 60 bytes in 32 bits.
    for (std::size_t i = 0; i < 60; ++i)
        sum += demo[i];
    // Each row pairs the box's fault option with the reason the dialog must give. The bad checksum
    // is one above the true sum; the claimed size 917505 is one byte over the largest accepted,
    // which tests the exact limit.
    const std::pair<std::vector<std::string>, QString> cases[] = {
        {{"--bad-checksum"}, QString::asprintf("Header refused: checksum 0x%X, sum 0x%X.", sum + 1, sum)},
        {{"--unknown-model"}, "Header refused: unknown model 0x12345678."},
        {{"--claim-size", "917505"}, "Header refused: size 917505, largest 917504."},
    };
    for (const auto& [faults, why] : cases)
    {
        SCOPED_TRACE(faults[0]);
        std::vector<std::string> args{"--send", test::SourcePath("samples/demo.ird")};
        args.insert(args.end(), faults.begin(), faults.end());
        Box box(args);
        Link().port.device = box.Device();
        Run<CReceiveDlg>(Cmd::ReceiveFromStb,
                         [&](CReceiveDlg& d)
                         {
                             ASSERT_TRUE(QTest::qWaitFor(
                                 [&] { return Text(d, 1039).startsWith("Download Fail."); }, kLongWaitMs));
                             // The text may appear a moment before the worker comes to rest.
                             // Waiting for both, plus a short pause, makes sure that the text
                             // compared is the final one.
                             ASSERT_TRUE(QTest::qWaitFor([&] { return d.Machine().IsParked(); }, 2000));
                             QTest::qWait(50);
                             EXPECT_EQ(Text(d, 1039), "Download Fail.\n" + why);
                             EXPECT_EQ(Button(d, 2)->text(), "Close");
                             EXPECT_FALSE(Button(d, 1)->isEnabled());
                             ClickCancel(d);
                         });
    }
    // Holds for all three rows together, because the record is not cleared between them.
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
    EXPECT_EQ(Doc().hasDatabase, 0);
}

// The worker's message box holds neither the dialog nor the worker against a close.
TEST_F(TransferDialogTest, ClosesWhileTheWorkersMessageBoxIsUp)
{
    // An unattended box would be answered at once, and there would be no open box to close the
    // dialog under.
    MessageBox::SetUnattended(false);
    int master = -1;
    int slave = -1;
    // The test keeps both ends open until it is done, so the device name stays valid and the line
    // does not hang up between the two rounds.
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0); // a line nobody answers on
    // ttyname returns a buffer that a later call may overwrite; assigning it to the device string
    // copies it.
    Link().port.device = ::ttyname(slave);
    Link().port.connectTimeout = 1;
    // Three retries of 5 ms together with the one-second connect time-out bring the message up
    // quickly.
    Link().retryLimit = 3;
    Link().pollBudget = std::chrono::milliseconds(5);
    // Both ways out, Cancel and Escape, are tried on the same line, so the second round also shows
    // that the first one let go of it.
    for (const bool escape : {false, true})
    {
        // A fresh pointer for each round, so that the box of the first round cannot satisfy the
        // wait of the second.
        QPointer<QMessageBox> box;
        Run<CReceiveDlg>(Cmd::ReceiveFromStb,
                         [&](CReceiveDlg& d)
                         {
                             ASSERT_TRUE(QTest::qWaitFor(
                                 [&]
                                 {
                                     for (auto* b : d.findChildren<QMessageBox*>())
                                         if (b->isVisible() &&
                                             b->text().startsWith("IRD No response: Retry download."))
                                             box = b;
                                     return !box.isNull();
                                 },
                                 10000));
                             // This is what makes the case special: the worker itself is held by
                             // the box, so the close has to release it first.
                             EXPECT_FALSE(d.Machine().IsParked()); // the worker waits on its box
                             CloseAtOnce(d,
                                         [&]
                                         {
                                             if (escape)
                                                 QTest::keyClick(&d, Qt::Key_Escape);
                                             else
                                                 ClickCancel(d);
                                         });
                         });
        // Handles events still queued from the close before the box is looked at. It may by then
        // be deleted or merely hidden; both count as gone.
        QApplication::processEvents();
        EXPECT_TRUE(box.isNull() || !box->isVisible());
    }
    EXPECT_EQ(Doc().hasDatabase, 0);
    ::close(slave);
    ::close(master);
}

// Follows one good send through three records: the dialog's final figures, the signals on the way,
// and the file the box wrote.
TEST_F(TransferDialogTest, SendsTheDocumentWithProgressAndEndsWell)
{
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(test::SourcePath("samples/demo.ird"))));
    test::TempDir scratch;
    const auto out = scratch / "got.ird";
    // Here the box takes the receiving side and writes what it got to a file, which is compared
    // with the document at the end.
    Box box({"--receive", out.string()});
    Link().port.device = box.Device();
    Seen seen;
    Run<CSendDlg>(
        Cmd::SendToStb,
        [&](CSendDlg& d)
        {
            seen.Watch(d);
            EXPECT_EQ(d.windowTitle(), Caption("Send To STB", box.Device()));
            // Sending has nothing to accept, so this dialog has just the one button.
            EXPECT_EQ(Button(d, 1), nullptr);
            EXPECT_EQ(Button(d, 2)->text(), "Cancel");
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return Text(d, 1039) == "Download end successfully."; }, kLongWaitMs));
            // The worker's message follows the status text; on a slow machine it may come a little later.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !MessageBox::Shown().isEmpty(); }, kLongWaitMs));
            // The size to send, known from the start and independent of progress; 1044 further
            // down counts the bytes that went out and ends at the same value.
            EXPECT_EQ(Text(d, 1046), "917504");
            EXPECT_EQ(Text(d, 1042), "01:52");
            // The final figures stay: the whole image in 899 packets, the bar full.
            EXPECT_EQ(Text(d, 1044), "917504");
            EXPECT_EQ(Text(d, 1047), "899");
            EXPECT_EQ(Progress(d)->maximum(), 899);
            EXPECT_EQ(Progress(d)->value(), 899);
            // SUCCESS_TERMINATE_REQ was the last byte heard: its words, the byte in the tooltip.
            EXPECT_EQ(Text(d, 1043), "everything received");
            EXPECT_EQ(d.findChild<QLabel*>(gui::ControlName(1043))->toolTip(), "0xeb SUCCESS_TERMINATE_REQ");
            EXPECT_EQ(Text(d, 1040), "0");
            EXPECT_EQ(ProgressLine(d), "896 KB of 896 KB");
            EXPECT_EQ(Progress(d)->text(), "100%");
            // After the end only one way out, and it says so.
            EXPECT_EQ(Button(d, 2)->text(), "Close");
            ClickCancel(d);
        });
    EXPECT_EQ(box.Wait(), 0) << box.Stderr();
    // Must be an assertion that stops the test, because the checks below index the list.
    ASSERT_GE(seen.sent.size(), 2);
    EXPECT_EQ(seen.sent.front(), qMakePair(1021, 1));
    EXPECT_EQ(seen.sent[1], qMakePair(2042, 2));
    EXPECT_EQ(seen.sent.back(), qMakePair(917504, 899));
    // The first position is 1, set for the first packet, not a 0 from resetting the bar.
    EXPECT_EQ(seen.positions.front(), 1);
    EXPECT_TRUE(seen.statuses.contains("Please wait for saving"));
    EXPECT_EQ(seen.words.front(), "Waiting for the box to answer, 60 s left");
    for (const char* words :
         {"Connected, waiting for the box to ask for the header", "Sending the header",
          "Sending packet 1 of 899", "Sending packet 412 of 899", "Sending packet 899 of 899",
          "Please wait for saving", "Download end successfully."})
        EXPECT_TRUE(seen.words.contains(words)) << words;
    EXPECT_EQ(seen.messages, QStringList{"Download end successfully."});
    // Cancel after the end shows no second message.
    EXPECT_EQ(MessageBox::Shown(), QStringList{"Download end successfully."});
    // The files are compared from byte 64 on, leaving out the header. The sizes must be equal
    // first, since std::equal with three iterators reads as far into the second range as the first
    // one is long.
    const auto sent = test::ReadBytes(out);
    const auto demo = test::ReadBytes(test::SourcePath("samples/demo.ird"));
    ASSERT_EQ(sent.size(), demo.size());
    EXPECT_TRUE(std::equal(sent.begin() + 64, sent.end(), demo.begin() + 64));
}

// The refusal's status passes quickly, so it is looked for in the record, while the final text is
// read from the dialog.
TEST_F(TransferDialogTest, SendAnswersTheBoxsRefusals)
{
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(test::SourcePath("samples/demo.ird"))));
    struct Case
    {
        const char* fault;
        // Null for an option that takes no value; it is then left out of the arguments.
        const char* arg;
        const char* status;
        const char* message;
    };
    // A refused packet is not fatal: packet 5 is sent again and the transfer still ends well. A
    // failed ending gives the plain failure text, and 20 refusals of the header give one with the
    // reason.
    const Case cases[] = {
        {"--nack-packet", "5", "Sending data transfer NACK", "Download end successfully."},
        {"--fail-terminate", nullptr, "Sending fail terminate ACK", "Download Fail."},
        // The box refuses the header and ends: said at once, not as no response 50 s later.
        {"--header-nack", "20", "Sending header transfer NACK",
         "Download Fail.\nThe box refused the header 20 times."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        // The record runs on across rows, and each row expects exactly one message of its own.
        MessageBox::ClearShown();
        test::TempDir scratch;
        std::vector<std::string> args{"--receive", (scratch / "got.ird").string(), c.fault};
        if (c.arg != nullptr)
            args.emplace_back(c.arg);
        Box box(args);
        Link().port.device = box.Device();
        Seen seen;
        Run<CSendDlg>(Cmd::SendToStb,
                      [&](CSendDlg& d)
                      {
                          seen.Watch(d);
                          ASSERT_TRUE(
                              QTest::qWaitFor([&] { return Text(d, 1039) == c.message; }, kLongWaitMs));
                          ClickCancel(d);
                      });
        // The status is the machine's text for the answer it sends to the refusal, recorded apart
        // from the wording shown in the status field.
        EXPECT_TRUE(seen.statuses.contains(c.status));
        EXPECT_EQ(MessageBox::Shown(), QStringList{c.message});
        // Waits for the box to finish before its scratch folder is removed. The exit code is not
        // checked.
        box.Wait();
    }
}

// The sending counterpart of the receive test: the box falls silent at a chosen step, and the
// dialog is closed while its worker waits for the answer.
TEST_F(TransferDialogTest, SendClosesAtOnceInEveryPhase)
{
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(test::SourcePath("samples/demo.ird"))));
    const auto before = Doc().EncodeImage();
    struct Case
    {
        const char* silentAt;
        const char* status;
    };
    // From the connection through header and data to the ending. After data-ack:4 the dialog has
    // moved on to packet 5, which is the one left waiting.
    const Case cases[] = {
        {"connect-ack", "Waiting for the box to answer"},
        {"header-ack", "Waiting for the box to take the header"},
        {"data-ack:4", "Sending packet 5 of 899"},
        {"terminate-req", "Please wait for saving"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.silentAt);
        test::TempDir scratch;
        Box box({"--receive", (scratch / "got.ird").string(), "--silent-at", c.silentAt, "--timeout", "2"});
        Link().port.device = box.Device();
        Run<CSendDlg>(
            Cmd::SendToStb,
            [&](CSendDlg& d)
            {
                // The start of the text is enough, because a countdown can follow it, as in
                // "Waiting for the box to answer, 60 s left".
                ASSERT_TRUE(QTest::qWaitFor([&] { return Text(d, 1039).startsWith(c.status); }, kLongWaitMs));
                QTest::qWait(150);
                CloseAtOnce(d, [&] { ClickCancel(d); });
            });
        // Sending reads the document, and an interrupted send must leave its image as it was.
        EXPECT_EQ(Doc().EncodeImage(), before);
    }
    // Closing is the user's own decision, so no row may bring up a message.
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

// On a line paced like a real one: the bar shows the percentage, the line under it the bytes and
// the time left, and the Box field what the box said, in words.
TEST_F(TransferDialogTest, ProgressShowsBytesPercentAndTimeLeft)
{
    const std::string demo = test::SourcePath("samples/demo.ird");
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(demo)));
    // Paced at 2 Mbaud: the demo takes about 5 s each way, long enough for a rate.
    const auto check = [&](gui::TransferDialog& d)
    {
        // The time left appears once there is a rate to work it out from, so this wait also skips
        // the first moments, when just the bytes are shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ProgressLine(d).contains(" s left"); }, 20000))
            << ProgressLine(d).toStdString();
        // A single digit is expected for the seconds, which holds because the whole transfer takes
        // about 5 s at this speed. A slower pace would need a wider pattern.
        EXPECT_TRUE(QRegularExpression("^\\d+ KB of 896 KB, \\d s left$").match(ProgressLine(d)).hasMatch())
            << ProgressLine(d).toStdString();
        EXPECT_TRUE(QRegularExpression("^\\d+%$").match(Progress(d)->text()).hasMatch())
            << Progress(d)->text().toStdString();
        EXPECT_TRUE(
            QRegularExpression("^(Receiving|Sending) packet \\d+ of 899$").match(Text(d, 1039)).hasMatch())
            << Text(d, 1039).toStdString();
        // The transfer runs to its end before the close, so the other direction starts with an
        // idle link.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Button(d, 2)->text() == "Close"; }, 30000));
        ClickCancel(d);
    };
    test::TempDir scratch;
    {
        // The block ends the first box before the second one starts.
        Box box({"--send", demo, "--baud", "2000000"});
        Link().port.device = box.Device();
        Run<CReceiveDlg>(Cmd::ReceiveFromStb, [&](CReceiveDlg& d) { check(d); });
    }
    Box box({"--receive", (scratch / "got.ird").string(), "--baud", "2000000"});
    Link().port.device = box.Device();
    Run<CSendDlg>(Cmd::SendToStb,
                  [&](CSendDlg& d)
                  {
                      // Comes before the shared check, since that runs to the end of the transfer,
                      // where the field shows what the box said last and no longer the answer to a
                      // packet.
                      ASSERT_TRUE(QTest::qWaitFor([&] { return Text(d, 1043) == "packet accepted"; }, 10000))
                          << Text(d, 1043).toStdString();
                      EXPECT_EQ(d.findChild<QLabel*>(gui::ControlName(1043))->toolTip(), "0xe8 DATA_ACK");
                      check(d);
                  });
}

// The elapsed time counts from the start, the wait for the box included (it stood blank until the
// box answered).
TEST_F(TransferDialogTest, ElapsedClockTicksFromTheStart)
{
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(test::SourcePath("samples/demo.ird"))));
    test::TempDir scratch;
    // The box keeps silent from the first answer on, so the clock is seen running while nothing is
    // connected.
    Box box({"--receive", (scratch / "got.ird").string(), "--silent-at", "connect-ack", "--timeout", "5"});
    Link().port.device = box.Device();
    Run<CSendDlg>(Cmd::SendToStb,
                  [&](CSendDlg& d)
                  {
                      // The timer is found by its object name, so its interval and state can be
                      // checked directly.
                      auto* timer = d.findChild<QTimer*>("timer2313");
                      ASSERT_NE(timer, nullptr);
                      EXPECT_EQ(timer->interval(), 1000);
                      EXPECT_TRUE(timer->isActive());
                      EXPECT_EQ(Text(d, 1041), "00:00");
                      // One tick comes from the real timer, which proves that it is connected. The
                      // remaining ticks are made by hand to save a minute of waiting.
                      ASSERT_TRUE(QTest::qWaitFor([&] { return Text(d, 1041) == "00:01"; }, 3000));
                      EXPECT_TRUE(Text(d, 1039).startsWith("Waiting for the box to answer")); // no box yet
                      // Starting from 00:01, i runs from 1 to 58, which adds 58 ticks and gives
                      // 00:59. No events are handled in the loop, so the real timer cannot slip in
                      // a tick. The next call then tests the carry into minutes.
                      for (int i = 1; i < 59; ++i)
                          d.OnTimer();
                      EXPECT_EQ(Text(d, 1041), "00:59");
                      d.OnTimer();
                      EXPECT_EQ(Text(d, 1041), "01:00");
                      ClickCancel(d);
                      // The timer must stop with the dialog, or the clock would go on counting
                      // after the close.
                      EXPECT_FALSE(timer->isActive());
                  });
}

// A Send or a Receive that no box answers ends at the connect time-out (a setting, 1 s here), says
// what to check, and leaves only Close.
TEST_F(TransferDialogTest, ATransferNoBoxAnswersEndsAtTheConnectTimeoutSayingWhatToCheck)
{
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(test::SourcePath("samples/demo.ird"))));
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0); // a line nobody answers on
    const QString line = QString::fromLatin1(::ttyname(slave));
    Link().port.device = line.toStdString();
    Link().port.connectTimeout = 1;
    const QString check = " within 1 s. Is the receiver on, in its download mode, and on this cable?";
    // Shared by both directions, whose messages differ only in the words before the line's name.
    const auto ends = [&](gui::TransferDialog& d, const QString& said)
    {
        QElapsedTimer t;
        t.start();
        const QString text = "IRD No response: Retry download.\n" + said + line + check;
        ASSERT_TRUE(QTest::qWaitFor([&] { return Text(d, 1039) == text; }, 5000))
            << Text(d, 1039).toStdString();
        // The lower bound lies a little under the 1 s time-out because the dialog began waiting
        // before this clock started. The upper bound shows that the limit of 1000 retries is not
        // what ended the wait.
        EXPECT_GE(t.elapsed(), 900);
        EXPECT_LT(t.elapsed(), 3000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return MessageBox::Shown().contains(text); }, 2000));
        EXPECT_EQ(Button(d, 2)->text(), "Close");
        ClickCancel(d);
    };
    Run<CSendDlg>(Cmd::SendToStb, [&](CSendDlg& d) { ends(d, "No box answered on "); });
    Run<CReceiveDlg>(Cmd::ReceiveFromStb,
                     [&](CReceiveDlg& d)
                     {
                         ends(d, "No box started sending on ");
                         EXPECT_FALSE(Button(d, 1)->isEnabled());
                     });
    // One message for each dialog; pressing Close adds none.
    EXPECT_EQ(MessageBox::Shown().size(), 2);
    ::close(slave);
    ::close(master);
}

// A box that stops in the middle of a packet is told within the retry limit's time (20 silent
// steps of 50 ms here): the rest of the packet is not waited for a poll a position.
TEST_F(TransferDialogTest, ABoxThatStopsMidTransferIsToldWithinTheRetryLimit)
{
    Link().retryLimit = 20;
    Box box({"--send", test::SourcePath("samples/demo.ird"), "--silent-at", "data:3", "--timeout", "30"});
    Link().port.device = box.Device();
    Run<CReceiveDlg>(Cmd::ReceiveFromStb,
                     [&](CReceiveDlg& d)
                     {
                         // Three whole packets are in, so the silence that is timed here begins in
                         // packet 4.
                         ASSERT_TRUE(QTest::qWaitFor([&] { return Progress(d)->value() == 3; }, kLongWaitMs));
                         QElapsedTimer t;
                         t.start();
                         ASSERT_TRUE(QTest::qWaitFor(
                             [&]
                             {
                                 return Text(d, 1039) == "IRD No response: Retry download.\nThe box stopped "
                                                         "sending in packet 4 of 899.";
                             },
                             10000))
                             << Text(d, 1039).toStdString();
                         // 20 steps of 50 ms make 1000 ms; 200 and 1500 ms of slack bring the
                         // limit to 2700 ms.
                         EXPECT_LT(t.elapsed(), 20 * 50 + 200 + 1500);
                         // Nothing is left to wait for: the bytes that came, no time left.
                         EXPECT_EQ(ProgressLine(d), "2 KB of 896 KB");
                         ClickCancel(d);
                     });
}

// Two different cases of nothing to send: with no database the command does not even open the
// dialog, while a database that gives no image is found out after it has opened.
TEST_F(TransferDialogTest, SendWithoutADatabaseShowsNothingAndWithoutAnImageSaysNoData)
{
    Command(Cmd::SendToStb)->trigger();
    EXPECT_TRUE(DialogRunner::Opened().isEmpty());

    // A database without a model gives no image.
    Doc().hasDatabase = true;
    // The line itself plays no part here, so any path that exists will do.
    Link().port.device = "/dev/null";
    Run<CSendDlg>(Cmd::SendToStb,
                  [&](CSendDlg& d)
                  {
                      // Time for the worker to find that there is nothing to send and to park. The
                      // dialog must stay open by itself and not close along with the transfer.
                      QTest::qWait(100);
                      EXPECT_TRUE(d.Machine().IsParked());
                      EXPECT_TRUE(d.isVisible()); // it waits for Cancel
                      ClickCancel(d);
                  });
    EXPECT_TRUE(MessageBox::Shown().contains("No Data"));
}

TEST_F(TransferDialogTest, ExpectedTimeFollowsTheImageSize)
{
    // The first four come to 8192 bytes a second: 917504 / 8192 = 112 s, shown as 01:52. The small
    // size does not follow that rate, which would give under a second; it is expected to show 2 s.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {917504, "01:52"}, {851968, "01:44"}, {655360, "01:20"}, {589824, "01:12"}, {2042, "00:02"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(link::JTxThread::ExpectedText(size), text) << size;
}

// Makes the same changes twice, first leaving with Cancel and then with OK, so the first half also
// proves that the second starts from the old values.
TEST_F(TransferDialogTest, PortDialogOkTakesTheChoiceAndCancelDoesNot)
{
    Link().port.device = "/dev/velmor2-adapter";
    Run<CPortSettingDlg>(Cmd::PortSetting,
                         [&](CPortSettingDlg& d)
                         {
                             EXPECT_EQ(d.windowTitle(), "COM port Setting");
                             auto* port = d.findChild<QComboBox*>("ctl1036");
                             auto* baud = d.findChild<QComboBox*>("ctl1037");
                             ASSERT_NE(port, nullptr);
                             ASSERT_NE(baud, nullptr);
                             EXPECT_EQ(port->itemText(0), "COM1");
                             EXPECT_EQ(port->itemText(3), "COM4");
                             // The current device is shown even though it is not among the COM
                             // ports, so opening the dialog does not silently change the choice.
                             EXPECT_EQ(port->currentText(), "/dev/velmor2-adapter");
                             EXPECT_EQ(baud->count(), 5);
                             EXPECT_EQ(baud->currentText(), "115200 bps");
                             auto* wait = d.findChild<QSpinBox*>("connectTimeout");
                             ASSERT_NE(wait, nullptr);
                             EXPECT_EQ(wait->text(), "60 s");
                             port->setCurrentIndex(3);
                             baud->setCurrentIndex(0);
                             wait->setValue(25);
                             ClickCancel(d);
                         });
    // Index 4 is 115200 bps and 60 s is the default time-out, the values from before the dialog.
    EXPECT_EQ(Link().port.device, "/dev/velmor2-adapter");
    EXPECT_EQ(Link().port.baudIndex, 4);
    EXPECT_EQ(Link().port.connectTimeout, 60);

    Run<CPortSettingDlg>(Cmd::PortSetting,
                         [&](CPortSettingDlg& d)
                         {
                             d.findChild<QComboBox*>("ctl1036")->setCurrentIndex(3);
                             d.findChild<QComboBox*>("ctl1037")->setCurrentIndex(0);
                             auto* wait = d.findChild<QSpinBox*>("connectTimeout");
                             // Typing over the selection leaves the edit without Enter or a change
                             // of focus. OK must still take the 25 that is in the field.
                             wait->selectAll();
                             QTest::keyClicks(wait, "25");
                             ClickOk(d);
                         });
    // Choosing a COM port clears the device path, since a path that is set decides the name of the
    // line. Index 3 counts from zero and is therefore COM4.
    EXPECT_EQ(Link().port.device, "");
    EXPECT_EQ(Link().port.portIndex, 3);
    EXPECT_EQ(Link().port.baudIndex, 0);
    EXPECT_EQ(Link().port.PortName(), "COM4");
    // The time-out is kept in the settings with the port.
    EXPECT_EQ(Link().port.connectTimeout, 25);
    // A fresh configuration holds the default, so 25 can have come from nowhere but the settings.
    link::PortConfig remembered;
    gui::RecallConnectTimeout(remembered);
    EXPECT_EQ(remembered.connectTimeout, 25);
}

// The words under the bar and the caption.
TEST(TransferTextsTest, ProgressInBytesAndTimeLeftAndTheCaption)
{
    using gui::TransferDialog;
    struct Case
    {
        // sinceFirst is the time in milliseconds since the first packet, -1 when none has come,
        // and doneAtFirst is the bytes done at that moment. The rate is taken from there, so the
        // wait for the box does not slow it down.
        qint64 done, total, sinceFirst, doneAtFirst;
        const char* text;
    };
    // In the fourth row 420831 bytes took 40 s, about 10521 a second; the 495652 left need 47.1 s,
    // rounded up to 48. In the fifth, 90869 bytes in 10 s leave 825614 for 90.9 s, shown as 1 min
    // 31 s. The KB are rounded down: 1021 bytes are 0 KB. A finished transfer shows no time.
    const Case cases[] = {
        {0, 917504, -1, 0, "0 KB of 896 KB"},
        {1021, 917504, 100, 1021, "0 KB of 896 KB"},     // no rate yet
        {421852, 917504, 500, 1021, "411 KB of 896 KB"}, // under a second: no rate yet
        {421852, 917504, 40000, 1021, "411 KB of 896 KB, 48 s left"},
        {91890, 917504, 10000, 1021, "89 KB of 896 KB, 1 min 31 s left"},
        {917504, 917504, 90000, 1021, "896 KB of 896 KB"},
        {2042, 2042, 3000, 1021, "1 KB of 1 KB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TransferDialog::ProgressText(c.done, c.total, c.sinceFirst, c.doneAtFirst), c.text)
            << c.text;
    // A default configuration names COM1 at 115200 bps. Once a device is set, its path takes the
    // place of the COM name.
    link::PortConfig port;
    EXPECT_EQ(TransferDialog::Caption("Receive From STB", port), "Receive From STB (COM1, 115200 bps)");
    port.device = "/dev/ttyUSB0";
    port.baudIndex = 0;
    EXPECT_EQ(TransferDialog::Caption("Send To STB", port), "Send To STB (/dev/ttyUSB0, 9600 bps)");
}

TEST(PortItemsTest, ComPortsFirstThenTheLinesFoundAndAlwaysTheOneInUse)
{
    using Item = CPortSettingDlg::PortItem;
    link::PortConfig config;
    // Neither one of the fixed four nor among the devices found, so it has to be added for the
    // dialog to be able to show it.
    config.portIndex = 7; // from "ird.cfg": COM8
    const std::vector<gui::SerialDevice> found{{"/dev/ttyACM0", "ttyACM0", "Arduino Uno"},
                                               {"/dev/ttyS5", "ttyS5", "serial port"},
                                               {"/dev/ttyUSB0", "ttyUSB0", ""}};
    // Each pair is the text shown and the line it stands for. ttyS5 appears as COM6, because COM
    // numbers start at 1 and ttyS numbers at 0. A device without a description shows its path, and
    // the port in use comes last when nothing before it matches.
    EXPECT_EQ(CPortSettingDlg::PortItems(config, found),
              (std::vector<Item>{{"COM1", "COM1"},
                                 {"COM2", "COM2"},
                                 {"COM3", "COM3"},
                                 {"COM4", "COM4"},
                                 {"ttyACM0: Arduino Uno", "/dev/ttyACM0"},
                                 {"COM6", "COM6"},
                                 {"/dev/ttyUSB0", "/dev/ttyUSB0"},
                                 {"COM8", "COM8"}}));
    config.portIndex = 1;
    // COM2 is already one of the fixed four and must not be listed twice.
    EXPECT_EQ(CPortSettingDlg::PortItems(config, {}).size(), 4u);
    // What a user types: a path, a name under /dev, a COM port.
    EXPECT_EQ(CPortSettingDlg::TypedLine(" /dev/serial/by-id/usb-FTDI "), "/dev/serial/by-id/usb-FTDI");
    // A name without a folder is taken as one under /dev.
    EXPECT_EQ(CPortSettingDlg::TypedLine("ttyUSB3"), "/dev/ttyUSB3");
    EXPECT_EQ(CPortSettingDlg::TypedLine("COM7"), "COM7");
    // COM counts as a port name only with a number after it; anything else is treated as a device
    // name.
    EXPECT_EQ(CPortSettingDlg::TypedLine("COMX"), "/dev/COMX");
}

// A fake /sys/class/tty, /dev and udev database, laid out as the kernel and udev lay them out.
class FakeSerialTree
{
  public:
    // The three places that the device search reads, all inside the scratch folder, so the devices
    // of the machine running the tests have no influence.
    gui::SerialDeviceFolders Folders() const
    {
        return {(root_ / "sys/class/tty").string(), (root_ / "dev").string(),
                (root_ / "run/udev/data").string()};
    }
    // A tty backed by a device, with its device numbers and, for a UART, its type.
    std::filesystem::path Tty(const std::string& name, const std::filesystem::path& device,
                              const std::string& numbers, int uartType = -1)
    {
        namespace fs = std::filesystem;
        // The real folder lies under sys/devices and the class entry links to it, as in sysfs. A
        // search can therefore follow the link and climb from the line to the USB device above it.
        const fs::path real = root_ / "sys/devices" / device;
        fs::create_directories(real);
        const fs::path entry = root_ / "sys/class/tty" / name;
        fs::create_directories(entry);
        // This link is what marks the line as backed by hardware. An entry without it, such as a
        // console, must not be listed.
        fs::create_directory_symlink(real, entry / "device");
        std::ofstream(entry / "dev") << numbers << "\n";
        // The default -1 writes no type file, as for a USB adapter. 0 does write one and stands
        // for a port with no UART behind it.
        if (uartType >= 0)
            std::ofstream(entry / "type") << uartType << "\n";
        fs::create_directories(root_ / "dev");
        // An ordinary file takes the place of the device node, since making a real one needs
        // special rights.
        std::ofstream(root_ / "dev" / name).put('x');
        return real;
    }
    // A USB-serial adapter: the USB device reports `product`; the line hangs from its interface.
    void UsbAdapter(const std::string& name, const std::string& numbers, const std::string& product)
    {
        // One USB device per adapter, numbered by its port on the hub.
        const auto usb = std::filesystem::path("pci0000:00/usb1") / ("1-" + std::to_string(++ports_));
        // The line's folder lies two levels below the USB device, where the product file is.
        // Counting the ports up gives each adapter a folder of its own, so a second one does not
        // overwrite the first one's product.
        const auto line = Tty(name, usb / "1-1:1.0" / name, numbers);
        std::ofstream(root_ / "sys/devices" / usb / "product") << product << "\n";
        std::ofstream(line / "uevent") << "DEVNAME=" << name << "\n";
    }
    // What udev recorded for the device numbers.
    void Udev(const std::string& numbers, const std::string& properties)
    {
        std::filesystem::create_directories(root_ / "run/udev/data");
        // udev names the record of a character device by the letter c and its numbers, as in
        // c188:0. The numbers must be the same as those given to Tty, or the two will not be
        // matched.
        std::ofstream(root_ / "run/udev/data" / ("c" + numbers)) << properties;
    }
    std::filesystem::path Dev(const std::string& name) const { return root_ / "dev" / name; }

  private:
    // Must stay declared before root_, whose initial value is read from it; members are built in
    // the order of their declaration. It also removes the whole tree at the end.
    test::TempDir scratch_;
    std::filesystem::path root_ = scratch_.Path();
    int ports_ = 0;
};

// Each line set up here stands for one rule about what is listed or where its description comes
// from.
TEST(SerialDevicesTest, ListsBackedLinesWithWhatTheyAreButNotTheComPortsConsolesOrEmptyUarts)
{
    FakeSerialTree tree;
    tree.Tty("ttyS0", "platform/serial8250/tty/ttyS0", "4:64", 4);
    // Type 0, so it is left out, while ttyS5 with type 4 is kept. ttyS0 has a UART too, but it is
    // COM1, which the port dialog offers anyway.
    tree.Tty("ttyS4", "platform/serial8250/tty/ttyS4", "4:68", 0); // no UART there
    tree.Tty("ttyS5", "platform/serial8250/tty/ttyS5", "4:69", 4);
    tree.UsbAdapter("ttyUSB0", "188:0", "FT232R USB UART");
    tree.UsbAdapter("ttyACM1", "166:1", "ignored: udev says better");
    // Of the three names the encoded one wins. Its \x20 sequences become spaces, which gives "Uno
    // R3 (CDC)" with the brackets that the plain name lacks. The product text of the USB device is
    // passed over.
    tree.Udev("166:1", "S:serial/by-id/usb-Arduino\nE:ID_MODEL=Uno_R3\nE:ID_MODEL_ENC=Uno\\x20R3\\x20(CDC)\n"
                       "E:ID_MODEL_FROM_DATABASE=Uno R3 (CDC ACM)\n");
    tree.UsbAdapter("ttyUSB1", "188:1", "");
    // There is no encoded name here and the product is blank, so the plain name is used with its
    // underscores turned into spaces.
    tree.Udev("188:1", "E:ID_MODEL=CP2102_USB_to_UART_Bridge_Controller\n");
    std::filesystem::create_directories(tree.Folders().sysClassTty + "/tty1"); // a console
    const auto found = gui::ListSerialDevices(tree.Folders());
    std::vector<std::string> labels;
    for (const auto& d : found)
        labels.push_back(d.Label());
    // The result is sorted by name and not by the order of creation: ttyACM1 was made after ttyS5
    // and ttyUSB0 but comes first.
    EXPECT_EQ(labels, (std::vector<std::string>{"ttyACM1: Uno R3 (CDC)", "ttyS5: serial port",
                                                "ttyUSB0: FT232R USB UART",
                                                "ttyUSB1: CP2102 USB to UART Bridge Controller"}));
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[2].path, tree.Dev("ttyUSB0").string());
}

// The port dialog reads the machine's lines each time it opens, shows each by what it is, and takes
// a typed path; OK remembers the choice for the next run.
TEST_F(TransferDialogTest, PortDialogListsAdaptersByWhatTheyAreRefreshesOnOpenAndTakesATypedPath)
{
    FakeSerialTree tree;
    tree.UsbAdapter("ttyUSB0", "188:0", "FT232R USB UART");
    // Replaces the system's folders before the first opening. Otherwise adapters plugged into the
    // test machine would appear in the list.
    Link().deviceFolders = tree.Folders();
    // Gathers the texts of all entries, so that a comparison covers their order and number as
    // well.
    const auto items = [](QComboBox* port)
    {
        QStringList texts;
        for (int i = 0; i < port->count(); ++i)
            texts.append(port->itemText(i));
        return texts;
    };
    Run<CPortSettingDlg>(
        Cmd::PortSetting,
        [&](CPortSettingDlg& d)
        {
            auto* port = d.findChild<QComboBox*>("ctl1036");
            EXPECT_EQ(items(port), (QStringList{"COM1", "COM2", "COM3", "COM4", "ttyUSB0: FT232R USB UART"}));
            ClickCancel(d);
        });

    // An adapter plugged in meanwhile is there the next time; choosing it takes its device.
    tree.UsbAdapter("ttyACM0", "166:0", "USB Serial");
    Run<CPortSettingDlg>(
        Cmd::PortSetting,
        [&](CPortSettingDlg& d)
        {
            auto* port = d.findChild<QComboBox*>("ctl1036");
            // The first four entries are the fixed COM ports. The new adapter sorts before the old
            // one and so takes index 4, which is selected next.
            EXPECT_EQ(items(port).mid(4), (QStringList{"ttyACM0: USB Serial", "ttyUSB0: FT232R USB UART"}));
            port->setCurrentIndex(4);
            d.findChild<QComboBox*>("ctl1037")->setCurrentIndex(2);
            ClickOk(d);
        });
    // The device path is stored, not the label. Index 2 of the speeds is 38400 bps, as the
    // remembered configuration confirms.
    EXPECT_EQ(Link().port.device, tree.Dev("ttyACM0").string());
    EXPECT_EQ(Link().port.baudIndex, 2);
    link::PortConfig remembered;
    ASSERT_TRUE(gui::RecallPortChoice(remembered));
    EXPECT_EQ(remembered.PortName(), tree.Dev("ttyACM0").string());
    EXPECT_EQ(remembered.BaudRate(), 38400);

    // A line the list does not show, typed over the current one.
    Run<CPortSettingDlg>(Cmd::PortSetting,
                         [&](CPortSettingDlg& d)
                         {
                             auto* port = d.findChild<QComboBox*>("ctl1036");
                             // The stored path is turned back into its label when the dialog opens
                             // again.
                             EXPECT_EQ(port->currentText(), "ttyACM0: USB Serial");
                             // The typed text matches no entry, so it must be read as a line of
                             // its own and not as the entry that was current before.
                             port->lineEdit()->selectAll();
                             QTest::keyClicks(port->lineEdit(), "ttyUSB7");
                             ClickOk(d);
                         });
    EXPECT_EQ(Link().port.device, "/dev/ttyUSB7");
    EXPECT_EQ(Link().port.PortName(), "/dev/ttyUSB7");
}

// A line of a group the user has not joined: the message says what to do. The editor opens it as
// a user outside the group (root gives up its rights for the open, when the test runs as root).
TEST_F(TransferDialogTest, ALineTheUserMayNotOpenSaysWhatToDo)
{
    // openpty also writes the name of the slave end into the buffer, whose owner, group and mode
    // are then changed by that name.
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    const group* dialout = ::getgrnam("dialout");
    // Mode 0660 shuts out users who are neither the owner nor in the group. An ordinary user can
    // normally hand a file only to a group they belong to, and a member could open the line, so
    // without root the test will mostly be skipped.
    if (dialout == nullptr || ::chown(name, ::getuid(), dialout->gr_gid) != 0 || ::chmod(name, 0660) != 0 ||
        (::getuid() != 0 && ::group_member(dialout->gr_gid) != 0))
        GTEST_SKIP() << "cannot make a line this user may not open";
    const bool root = ::geteuid() == 0;
    // The line must belong to root and not to the user, because an owner could open it whatever
    // the group.
    if (root && ::chown(name, 0, dialout->gr_gid) != 0)
        GTEST_SKIP() << "cannot hand the line to root";
    Link().port.device = name;
    if (root)
    {
        // Changes just the effective user. The real and the saved one stay root, which is what
        // allows the way back.
        ASSERT_EQ(::seteuid(65534), 0);
    }
    Run<CReceiveDlg>(Cmd::ReceiveFromStb,
                     [&](CReceiveDlg& d)
                     {
                         if (root)
                         {
                             // The rights return as soon as the driver runs, so the rest of the
                             // test is not held back by them.
                             ASSERT_EQ(::seteuid(0), 0);
                         }
                         ASSERT_TRUE(QTest::qWaitFor([&] { return !MessageBox::Shown().isEmpty(); }, 5000));
                         ASSERT_TRUE(QTest::qWaitFor([&] { return d.Machine().IsParked(); }, 2000));
                         ClickCancel(d);
                     });
    // Covers the case that the driver did not run or failed. The tests share one process, and
    // those that follow would otherwise run with the reduced rights.
    if (root && ::seteuid(0) != 0)
        FAIL() << "root's rights did not come back";
    EXPECT_EQ(MessageBox::Shown(),
              QStringList{QString::fromLatin1(name) + " Open Error!\n" + name +
                          ": permission denied. Add yourself to the 'dialout' group (sudo "
                          "usermod -aG dialout $USER) and log in again."});
    ::close(slave);
    ::close(master);
}

// The box's end of the line gone mid-transfer (an adapter pulled out): the dialog says the line was
// lost within a second, not after the retry limit.
TEST_F(TransferDialogTest, ALineThatVanishesMidTransferEndsItAtOnce)
{
    test::TempDir scratch;
    const auto image = scratch / "box.ird";
    // 30 packets' worth of data takes over 2 s at 115200 bps, which leaves time to cut the line
    // after the second packet.
    test::WriteBytes(image, test::MakeIrd(30 * 1021));
    // The optional allows the box to be destroyed in the middle of the transfer, inside the
    // driver; a plain local would live until the end of the test.
    std::optional<Box> box(std::in_place,
                           std::vector<std::string>{"--send", image.string(), "--baud", "115200"});
    // Copied now, because the expected message needs the name after the box is gone.
    const QString device = QString::fromStdString(box->Device());
    Link().port.device = box->Device();
    Run<CReceiveDlg>(
        Cmd::ReceiveFromStb,
        [&](CReceiveDlg& d)
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Progress(d)->value() >= 2; }, 10000));
            QElapsedTimer t;
            t.start();
            // Destroys the box and with it the other end of the pty, which is how a pulled adapter
            // looks to the worker.
            box.reset();
            ASSERT_TRUE(QTest::qWaitFor([&] { return Text(d, 1039).startsWith("Download Fail."); }, 5000));
            // The retry limit set up by the fixture would take about 50 s, so an end within a
            // second must come from noticing the lost line.
            EXPECT_LT(t.elapsed(), 1000);
            EXPECT_TRUE(Text(d, 1039).startsWith("Download Fail.\nThe line was lost: " + device))
                << Text(d, 1039).toStdString();
            EXPECT_FALSE(Button(d, 1)->isEnabled());
            ClickCancel(d);
        });
    // Stops the test when the list is empty, since front() on it would be undefined.
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_TRUE(MessageBox::Shown().front().contains("The line was lost"))
        << MessageBox::Shown().front().toStdString();
    EXPECT_EQ(Doc().hasDatabase, 0);
}

} // namespace

// Start-up reads "ird.cfg" from its directory; --port chooses the line for the run.
class StartupLinkTest : public EditorTest
{
  protected:
    // Starts the editor with `dir` as its working folder, where it looks for "ird.cfg".
    bool StartIn(const test::TempDir& dir, const QStringList& arguments = {})
    {
        // The working folder belongs to the whole process, so it is put back right after the
        // start, whether or not the start succeeded. The file is read during Start and the folder
        // is not needed later.
        const QString previous = QDir::currentPath();
        if (!QDir::setCurrent(QString::fromStdString(dir.Path().string())))
            return false;
        const bool started = Start(arguments);
        QDir::setCurrent(previous);
        return started;
    }
};

TEST_F(StartupLinkTest, ReadsIrdCfgAndTakesPortFromTheCommandLine)
{
    test::TempDir s;
    // Three 32-bit words, lowest byte first: port index 2, baud index 1 and the reserved word 7.
    test::WriteBytes(s / "ird.cfg", {2, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0});
    ASSERT_TRUE(StartIn(s, {"--port", "/dev/ttyUSB3"}));
    EXPECT_EQ(app_->Link().port.portIndex, 2);
    EXPECT_EQ(app_->Link().port.baudIndex, 1);
    EXPECT_EQ(app_->Link().port.reserved, 7);
    // The command line sets the device and thereby the name of the line, while the port and speed
    // read from the file stay in place beside it.
    EXPECT_EQ(app_->Link().port.PortName(), "/dev/ttyUSB3");
    EXPECT_FALSE(Doc().hasDatabase);
}

// Without "ird.cfg" the choice remembered from the port dialog serves; with it, the file wins.
TEST_F(StartupLinkTest, TheRememberedPortServesWhenThereIsNoIrdCfg)
{
    // Stored before the editor starts, as if an earlier run had left it in the settings.
    link::PortConfig chosen;
    chosen.device = "/dev/ttyUSB1";
    chosen.baudIndex = 2;
    gui::RememberPortChoice(chosen);
    test::TempDir s;
    ASSERT_TRUE(StartIn(s));
    EXPECT_EQ(app_->Link().port.PortName(), "/dev/ttyUSB1");
    EXPECT_EQ(app_->Link().port.baudIndex, 2);

    // Two words are enough; the reserved third may be absent. Port index 2 is COM3.
    test::WriteBytes(s / "ird.cfg", {2, 0, 0, 0, 1, 0, 0, 0});
    // A new application stands for the next run. The settings outlive it, so the remembered device
    // is still there and must lose to the file.
    app_ = std::make_unique<CVelmor2App>();
    ASSERT_TRUE(StartIn(s));
    EXPECT_EQ(app_->Link().port.PortName(), "COM3");
    EXPECT_EQ(app_->Link().port.baudIndex, 1);
}

// The connect time-out is the editor's own setting: remembered whatever names the line.
TEST_F(StartupLinkTest, TheConnectTimeoutIsRememberedEvenWithAnIrdCfg)
{
    link::PortConfig chosen;
    chosen.connectTimeout = 90;
    gui::RememberPortChoice(chosen);
    test::TempDir s;
    test::WriteBytes(s / "ird.cfg", {2, 0, 0, 0, 1, 0, 0, 0});
    ASSERT_TRUE(StartIn(s));
    // The line comes from the file although a choice is remembered, while the time-out, which the
    // file does not hold, comes from the settings.
    EXPECT_EQ(app_->Link().port.PortName(), "COM3");
    EXPECT_EQ(app_->Link().port.connectTimeout, 90);
}

// --- Every list received is kept, and checked before it replaces anything ---------------------

namespace
{

// The demo database with three services naming a transponder that does not exist and the
// capacity CRC word of its service table wrong.
std::vector<std::uint8_t> DamagedDemo()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    EXPECT_TRUE(LoadDocumentFile(*doc, test::SourcePath("samples/demo.ird")));
    // Valid indexes end at the count minus one, so the count itself is the first that names no
    // transponder.
    for (std::size_t v : {0u, 1u, 2u})
        SetBits(doc->db.services[v].flags, SvcFlags::transponderIndex,
                static_cast<std::uint32_t>(doc->NumTransponders()));
    std::vector<std::uint8_t> image = EncodeFile(*doc);
    const ModelInfo& info = *FindModel(doc->modelId);
    // The CRC word follows directly after the service table. The bit is flipped in the finished
    // image, after encoding, so nothing recalculates the word; one wrong bit is enough for a
    // mismatch.
    image[kImageHeaderSize + info.services.offset + info.services.Bytes()] ^= 0x01;
    return image;
}

// Adds a complete receive in one call, for tests that care about what happens to the list
// afterwards.
class KeptListTest : public TransferDialogTest
{
  protected:
    // Receives `file` from a box and closes the dialog with OK (or Cancel) once it succeeded;
    // `answer` is queued for the box that follows the transfer's own end message.
    void Receive(const std::string& file, bool ok, std::optional<QMessageBox::StandardButton> answer = {})
    {
        Box box({"--send", file});
        Link().port.device = box.Device();
        Run<CReceiveDlg>(
            Cmd::ReceiveFromStb,
            [&](CReceiveDlg& d)
            {
                ASSERT_TRUE(QTest::qWaitFor([&] { return Button(d, 1)->isEnabled(); }, kLongWaitMs));
                // The end message must have been shown before an answer is queued. Queued earlier,
                // the answer would go to that message and not to the question after OK.
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return MessageBox::Shown().contains("Download end successfully."); }, 5000));
                if (answer)
                    MessageBox::SetNextAnswer(*answer);
                if (ok)
                    ClickOk(d);
                else
                    ClickCancel(d);
            });
        EXPECT_EQ(box.Wait(), 0) << box.Stderr();
    }
};

// First the list is received and refused with Cancel, then it is opened from the copy, so the
// document can have got it from nowhere else.
TEST_F(KeptListTest, EveryReceivedListIsKeptAndOpensAgainFromTheFileMenu)
{
    const std::string demo = test::SourcePath("samples/demo.ird");
    // Not taken into the document: kept all the same.
    Receive(demo, false);
    EXPECT_FALSE(Doc().hasDatabase);
    const auto lists = ListReceived();
    ASSERT_EQ(lists.size(), 1u);
    // The copy is the received file byte for byte, header included.
    EXPECT_EQ(test::ReadBytes(lists[0].path), test::ReadBytes(demo));
    EXPECT_TRUE(lists[0].path.starts_with(PathOf("data/velmor2/received/").toStdString())) << lists[0].path;
    EXPECT_EQ(Frame().statusBar()->currentMessage(),
              "A copy of the received list is kept in " + QString::fromStdString(lists[0].path));

    CVelmor2Doc fromFile(nullptr);
    ASSERT_TRUE(LoadDocumentFile(fromFile, demo));
    // Queued directly and not through Run, as this dialog is used by its plain QDialog type.
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            auto* list = d.findChild<QTreeWidget*>("receivedLists");
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->topLevelItemCount(), 1);
            const QTreeWidgetItem* row = list->topLevelItem(0);
            // The columns checked are the time stamp, the model, the satellites and, in column 4,
            // the services, each against the same list loaded from the sample.
            EXPECT_EQ(row->text(0), QString::fromStdString(lists[0].stamp));
            EXPECT_EQ(row->text(1), QString::asprintf("0x%08X", fromFile.modelId));
            EXPECT_EQ(row->text(2), QString::number(fromFile.NumSatellites()));
            EXPECT_EQ(row->text(4), QString::number(fromFile.NumServices()));
            ClickOk(d);
        });
    Command(Cmd::ReceivedLists)->trigger();
    EXPECT_EQ(DialogRunner::PendingDrivers(), 0);
    EXPECT_EQ(Title(), "Received from box* - Velmor2Orvane");
    EXPECT_EQ(Doc().EncodeImage(), fromFile.EncodeImage());
    // The only message is that of the transfer; a list without faults opens with no question.
    EXPECT_EQ(MessageBox::Shown(), QStringList{"Download end successfully."});
}

TEST_F(KeptListTest, ADamagedListSaysWhatIsWrongBeforeItReplacesTheDocument)
{
    // A small document that is easy to tell from the damaged list, so it is plain which of the two
    // is open.
    const QString kept = MakeIrd("kept.ird", {.satellites = 2});
    ASSERT_TRUE(Session().OpenDocumentFile(kept));
    test::TempDir scratch;
    test::WriteBytes(scratch / "damaged.ird", DamagedDemo());
    // Both faults stand in one question, joined by a semicolon, so the user decides once.
    const QString says =
        "The list received from the box has faults: 3 services name a transponder that does not "
        "exist; the CRC word of the service table does not match.\n\nOpen it anyway?";

    // "Do Not Open" leaves the document; the copy is kept.
    Receive((scratch / "damaged.ird").string(), true, QMessageBox::No);
    EXPECT_EQ(MessageBox::Shown(), (QStringList{"Download end successfully.", says}));
    EXPECT_EQ(Title(), "kept.ird - Velmor2Orvane");
    EXPECT_EQ(Doc().NumSatellites(), 2);
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_EQ(ListReceived().size(), 1u);

    // "Open Anyway" takes it.
    MessageBox::ClearShown();
    // The list dialog shows no message before the question, so the answer can be queued up front,
    // unlike in Receive.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    DialogRunner::SetNextDriver([](QDialog& d) { ClickOk(d); });
    Command(Cmd::ReceivedLists)->trigger();
    EXPECT_EQ(MessageBox::Shown(), QStringList{says});
    EXPECT_EQ(Title(), "Received from box* - Velmor2Orvane");
    EXPECT_TRUE(Doc().IsModified());
    // The sizes alone are compared here, not the bytes.
    EXPECT_EQ(EncodeFile(Doc()).size(), DamagedDemo().size());
}

TEST_F(KeptListTest, TheFirstSendOfARunRemindsOnceAndCanReceiveTheBoxListFirst)
{
    // The fixture marks the reminder as already given; this test needs it back.
    Frame().SetSendReminded(false);
    const std::string demo = test::SourcePath("samples/demo.ird");
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(demo)));
    const QString reminder =
        "Sending replaces the list in the box, and no list has been received from it in this "
        "run to keep.\n\nReceive the box's list first, so that a copy of it is kept?";
    test::TempDir scratch;
    // Another model and 4 satellites, so the box's list cannot be mistaken for the demo that is
    // being sent.
    const QString boxList = MakeIrd("box.ird", {.modelId = 0x00000209, .satellites = 4});
    // Two boxes run at once, each on its own line, since one plays the sender and the other the
    // receiver. The link points to the sender first.
    Box sender({"--send", boxList.toStdString()});
    Box receiver({"--receive", (scratch / "got.ird").string()});
    Link().port.device = sender.Device();

    // "Receive First": the box's list is received and kept, the document stays, then it is sent.
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    // Serves the receive dialog that the reminder opens. The driver that Run queues next goes to
    // the send dialog, so this order must match the order in which the dialogs open.
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Button(d, 1)->isEnabled(); }, kLongWaitMs));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return MessageBox::Shown().contains("Download end successfully."); }, 5000));
            ClickOk(d);
            // The send dialog follows without control returning to the test, so this is the place
            // to switch to the receiving box.
            Link().port.device = receiver.Device();
        });
    Run<CSendDlg>(Cmd::SendToStb,
                  [&](CSendDlg& d)
                  {
                      ASSERT_TRUE(QTest::qWaitFor(
                          [&] { return Text(d, 1039) == "Download end successfully."; }, kLongWaitMs));
                      ClickCancel(d);
                  });
    EXPECT_EQ(MessageBox::Shown().first(), reminder);
    // dlg139 is the receive dialog and dlg138 the send dialog: one command opened both, in this
    // order.
    EXPECT_EQ(DialogRunner::Opened(), (QStringList{"dlg139", "dlg138"}));
    ASSERT_EQ(ListReceived().size(), 1u);
    // The box's image as it sent it (the box seals the header's checksum of its own).
    const auto kept = test::ReadBytes(ListReceived()[0].path);
    const auto sent = ReadBytes(boxList.toStdString());
    ASSERT_EQ(kept.size(), sent.size());
    EXPECT_TRUE(std::equal(kept.begin() + 64, kept.end(), sent.begin() + 64));
    // OK in the receive dialog kept the box's list but did not open it; otherwise the send would
    // have returned the box's own list to it.
    EXPECT_EQ(Title(), "demo.ird - Velmor2Orvane");
    EXPECT_EQ(test::ReadBytes(scratch / "got.ird").size(), test::ReadBytes(demo).size());
    EXPECT_EQ(sender.Wait(), 0);
    EXPECT_EQ(receiver.Wait(), 0);

    // Once a run.
    EXPECT_FALSE(Frame().SendReminderDue());
}

// Two separate cases: Cancel at the reminder ends the command, and a document received in this run
// needs no reminder.
TEST_F(KeptListTest, NoReminderOverAListReceivedInThisRunAndCancelStopsTheSend)
{
    Frame().SetSendReminded(false);
    ASSERT_TRUE(Session().OpenDocumentFile(QString::fromStdString(test::SourcePath("samples/demo.ird"))));
    EXPECT_TRUE(Frame().SendReminderDue());
    Link().port.device = "/dev/null";
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    Command(Cmd::SendToStb)->trigger();
    EXPECT_TRUE(DialogRunner::Opened().isEmpty()) << "Cancel sends nothing";
    // The reminder itself and nothing after it, as no transfer began.
    EXPECT_EQ(MessageBox::Shown().size(), 1);

    // Reset once more, so that the reminder's absence below is due to the received list and not to
    // its having been shown already.
    Frame().SetSendReminded(false);
    Receive(test::SourcePath("samples/demo.ird"), true);
    EXPECT_FALSE(Frame().SendReminderDue()) << "the box's list of this run is the document";
}

} // namespace

} // namespace velmor2::test
