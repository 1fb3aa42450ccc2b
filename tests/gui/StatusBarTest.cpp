// The status bar's panes say what is open: the model, and the counts with the capacities in the
// tooltip; they follow every change, whoever makes it.
#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "app/DocumentStatus.h"
#include "database/model/CVelmor2Doc.h"
#include "framework/CommandIds.h"
#include "framework/MessageBox.h"
#include "pages/CPage1.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"

#include <QContextMenuEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>

namespace velmor2::test
{
namespace
{

// CountsText is a plain function of the counts, so these cases need neither a window nor a
// document.
TEST(DocumentStatusTest, CountsTextGroupsThousandsAndCountsOne)
{
    struct Case
    {
        gui::DocumentCounts counts;
        const char* text;
    };
    // The values are given by position. In the first row 1204 and 310 become "1,204 TV + 310
    // radio", while 1514 and 4 do not appear in the text. A count of one takes the singular and
    // zero takes the plural. The last row starts with false, which gives an empty text although
    // its counts are all 3.
    const Case cases[] = {
        {{true, 0x00300005, 12, 340, 1204, 310, 1514, 4},
         "12 satellites, 340 transponders, 1,204 TV + 310 radio services"},
        {{true, 0x00300005, 1, 1, 1, 0, 1, 2}, "1 satellite, 1 transponder, 1 TV + 0 radio services"},
        {{true, 0x00600009, 0, 0, 0, 0, 0, 0}, "0 satellites, 0 transponders, 0 TV + 0 radio services"},
        {{true, 0x00600009, 254, 12000, 10000, 2000, 12000, 9},
         "254 satellites, 12,000 transponders, 10,000 TV + 2,000 radio services"},
        {{false, 0, 3, 3, 3, 3, 3, 3}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gui::CountsText(c.counts), QString::fromUtf8(c.text)) << c.text;
}

class StatusBar : public EditorTest
{
  protected:
    // Looks the label up by object name among the status bar's children and returns null when
    // there is none.
    [[nodiscard]] QLabel* Pane(const char* name) const
    {
        return Frame().statusBar()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Lets the event loop fall idle once, as it does after every user action.
    static void Idle()
    {
        // The nested loop runs for about 20 ms, in which queued events and zero-length timers are
        // delivered, and then quits itself. Code that refreshes the panes on idle gets its turn
        // here, without the test having to know how it is scheduled.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

TEST_F(StatusBar, NothingOpenShowsNoPanes)
{
    ASSERT_TRUE(Start());
    Idle();
    // The panes exist even with nothing open; they are hidden, not absent. Without these checks
    // the isVisible() calls below could go through a null pointer.
    ASSERT_NE(Pane("statusModel"), nullptr);
    ASSERT_NE(Pane("statusCounts"), nullptr);
    EXPECT_FALSE(Pane("statusModel")->isVisible());
    EXPECT_FALSE(Pane("statusCounts")->isVisible());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Ready");
}

TEST_F(StatusBar, ModelAndCountsAfterOpenAndAfterEachEdit)
{
    // The file has two services, yet the text starts at 0 TV + 0 radio: those figures count places
    // in the two lists, not services. The services themselves are counted in the tooltip, as
    // "Services: 2 of ...".
    ASSERT_TRUE(Start(
        {MakeIrd(QStringLiteral("x09.ird"),
                 {.modelId = 0x00600009, .satellites = 3, .transponders = 4, .services = 2, .groups = 4})}));
    QLabel* model = Pane("statusModel");
    QLabel* counts = Pane("statusCounts");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(model->isVisible());
    EXPECT_EQ(model->text(), "0x00600009, x09 family");
    EXPECT_EQ(counts->text(), "3 satellites, 4 transponders, 0 TV + 0 radio services");
    const QStringList capacities = counts->toolTip().split(QLatin1Char('\n'));
    ASSERT_EQ(capacities.size(), 4);
    // The capacity is read from the document's limits, not written as a number, so the expectation
    // follows the model.
    EXPECT_EQ(capacities[0], QStringLiteral("Satellites: 3 of %1").arg(Doc().limits.satelliteCapacity));
    EXPECT_TRUE(capacities[2].startsWith("Services: 2 of ")) << capacities[2].toStdString();
    // The panes sit between the message pane and the lock-key indicators.
    EXPECT_LT(model->x(), counts->x());
    EXPECT_LT(counts->x(),
              Frame().statusBar()->findChild<QLabel*>(gui::ControlName(gui::Ctl::IndicatorCaps))->x());

    // A change made anywhere, here straight through the document, shows once the loop is idle.
    ASSERT_EQ(Doc().AddToGroup(1, 0), AddToGroupResult::Added);
    // Service 1 ends up in both lists. The three additions therefore give 1 TV + 2 radio, three
    // places held by only two services.
    ASSERT_EQ(Doc().AddToGroup(1, 1), AddToGroupResult::Added);
    ASSERT_EQ(Doc().AddToGroup(0, 1), AddToGroupResult::Added);
    Idle();
    EXPECT_EQ(counts->text(), "3 satellites, 4 transponders, 1 TV + 2 radio services");

    // Deleting satellite 0 from its context menu takes its four transponders with
    // it, their services and the services' places in the lists.
    auto* satellites = Control<QTableWidget>(Frame().View()->Sheet()->Page1(), 1003);
    ASSERT_NE(satellites, nullptr);
    // visualRect() answers in viewport coordinates, so the click and the menu event below go to
    // the viewport and not to the table itself. The event also needs the same point in screen
    // coordinates.
    const QPoint pos = satellites->visualRect(satellites->model()->index(0, 0)).center();
    QTest::mouseClick(satellites->viewport(), Qt::LeftButton, {}, pos);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pos, satellites->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(satellites->viewport(), &menuEvent);
    // The menu is looked up only after the event, and must be open although sendEvent() has
    // already returned: it is shown without blocking, which lets the test click in it.
    auto* menu = Frame().View()->Sheet()->Page1().findChild<QMenu*>(QStringLiteral("SatMenu"));
    ASSERT_TRUE(menu != nullptr && menu->isVisible());
    // The answer has to be in place before the click, since the deletion asks its question while
    // the click is being handled.
    gui::MessageBox::SetNextAnswer(QMessageBox::Yes);
    // Takes the second entry of the menu and clicks the centre of its rectangle, as a user would.
    // Moving entries in SatMenu changes what this line does.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
    Idle();
    EXPECT_EQ(counts->text(), "2 satellites, 0 transponders, 0 TV + 0 radio services");
    EXPECT_TRUE(counts->toolTip().startsWith("Satellites: 2 of "));

    // Edits change the counts but never the model text, which belongs to the open file.
    EXPECT_EQ(model->text(), "0x00600009, x09 family");
}

// A message takes the room of the model and counts panes while it shows, reads whole in the
// status bar's tooltip, and stays in View > Messages with its time; a command's prompt and "Ready"
// are no messages of the log.
TEST_F(StatusBar, AMessageHasTheRoomATooltipAndALog)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("m.ird"), {.satellites = 2, .transponders = 2})}));
    QStatusBar* bar = Frame().statusBar();
    QLabel* counts = Pane("statusCounts");
    ASSERT_TRUE(counts->isVisible());
    const QString first = QStringLiteral("A copy of the received list is kept in /home/someone/.local/share/"
                                         "velmor2/received/2026-01-05-101112-0x00300005.ird");
    // No time is given, so the message stays until it is replaced or cleared. The checks below
    // follow without Idle(), because the panes must give way as soon as the message shows.
    bar->showMessage(first);
    EXPECT_FALSE(counts->isVisible());
    EXPECT_FALSE(Pane("statusModel")->isVisible());
    EXPECT_EQ(bar->toolTip(), first);
    // The message has the bar up to the lock-key indicators.
    const auto* caps = bar->findChild<QLabel*>(gui::ControlName(gui::Ctl::IndicatorCaps));
    // On a bar 1000 pixels wide the indicator must start beyond 600, which leaves the message more
    // than three fifths of the width.
    EXPECT_GT(caps->x(), bar->width() * 3 / 5);

    // This is the event Qt sends when the pointer rests on a menu entry. The main window shows its
    // text in the status bar, where it replaces the first message, but it must not reach the log.
    QStatusTipEvent tip(QStringLiteral("Open an existing document"));
    QApplication::sendEvent(&Frame(), &tip);
    EXPECT_EQ(bar->currentMessage(), "Open an existing document");
    // Clearing does not leave the bar blank: "Ready" returns, the panes come back and the tooltip
    // is emptied.
    bar->clearMessage();
    EXPECT_EQ(bar->currentMessage(), "Ready");
    EXPECT_TRUE(counts->isVisible());
    EXPECT_EQ(bar->toolTip(), QString());
    bar->showMessage(QStringLiteral("Added 2 programs to favourite group \"Fav\"."), 10000);

    // The expectations on the dialog run only if it opens. Without this flag, a command that
    // opened nothing would let the test pass.
    bool shown = false;
    // The driver is registered before the command is triggered, because the dialog has to be
    // worked and closed before trigger() returns.
    gui::DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            shown = true;
            EXPECT_EQ(d.windowTitle(), "Messages");
            auto* log = d.findChild<QPlainTextEdit*>(QStringLiteral("messageLog"));
            ASSERT_NE(log, nullptr);
            EXPECT_TRUE(log->isReadOnly());
            const QStringList lines = log->toPlainText().split(QLatin1Char('\n'));
            // Exactly two lines: the two messages shown above, oldest first. The prompt and
            // "Ready" were on the bar in between and would make the count larger.
            ASSERT_EQ(lines.size(), 2) << log->toPlainText().toStdString();
            // The start of a line must look like "10:11:12" followed by two spaces.
            const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  "));
            EXPECT_TRUE(time.match(lines[0]).hasMatch()) << lines[0].toStdString();
            EXPECT_TRUE(lines[0].endsWith(first));
            EXPECT_TRUE(lines[1].endsWith("Added 2 programs to favourite group \"Fav\"."));
            ClickCancel(d);
        });
    QAction* messages = Command(gui::Cmd::ViewMessages);
    ASSERT_NE(messages, nullptr);
    EXPECT_TRUE(messages->isEnabled());
    messages->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(StatusBar, OpeningAnotherModelReplacesTheTexts)
{
    // No model is named here, so the 0x00300005 expected next is the one MakeIrd writes by
    // default.
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("a.ird"), {.satellites = 1, .transponders = 1})}));
    EXPECT_EQ(Pane("statusModel")->text(), "0x00300005, x05 family");
    EXPECT_EQ(Pane("statusCounts")->text(), "1 satellite, 1 transponder, 0 TV + 0 radio services");
    // The texts are read straight after the open, without Idle(): a new document must be reflected
    // by the time the call returns.
    ASSERT_TRUE(Session().OpenDocumentFile(MakeIrd(QStringLiteral("b.ird"), {.modelId = 0x00600009})));
    EXPECT_EQ(Pane("statusModel")->text(), "0x00600009, x09 family");
    EXPECT_EQ(Pane("statusCounts")->text(), "0 satellites, 0 transponders, 0 TV + 0 radio services");
}

} // namespace
} // namespace velmor2::test
