// The status bar's panes say what is open: the model, and the counts with the capacities in the
// tooltip; they follow every change, whoever makes it.
#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "app/DocumentStatus.h"
#include "database/CVelmor2Doc.h"
#include "framework/CommandIds.h"
#include "framework/MessageBox.h"
#include "pages/CPage1.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"

#include <QContextMenuEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace velmor2::test
{
namespace
{

// Needs no window, since the text is made from the counts alone.
TEST(DocumentStatusTest, CountsTextGroupsThousandsAndCountsOne)
{
    struct Case
    {
        gui::DocumentCounts counts;
        const char* text;
    };
    // The rows cover the places where the wording turns. 1204 becomes "1,204" while 340 stays as
    // it is, and only a count of exactly 1 takes the singular, so 0 gives "0 satellites". The word
    // "services" stays plural even for 1 TV and 0 radio. The last row starts with false and
    // expects an empty text although its counts are 3.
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
    // Looks the label up by its object name anywhere below the status bar and gives nullptr when
    // there is none.
    [[nodiscard]] QLabel* Pane(const char* name) const
    {
        return Frame().statusBar()->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Lets the event loop fall idle once, as it does after every user action.
    static void Idle()
    {
        // A nested loop that runs for 20 ms and then quits. Events and idle work already waiting
        // are handled inside it, so a test calls this between changing the document directly and
        // reading the panes.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

TEST_F(StatusBar, NothingOpenShowsNoPanes)
{
    ASSERT_TRUE(Start());
    Idle();
    // The panes exist even with nothing open and are merely hidden. Checking the pointers first
    // keeps a missing pane apart from a hidden one.
    ASSERT_NE(Pane("statusModel"), nullptr);
    ASSERT_NE(Pane("statusCounts"), nullptr);
    EXPECT_FALSE(Pane("statusModel")->isVisible());
    EXPECT_FALSE(Pane("statusCounts")->isVisible());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Ready");
}

TEST_F(StatusBar, ModelAndCountsAfterOpenAndAfterEachEdit)
{
    ASSERT_TRUE(Start(
        {MakeIrd(QStringLiteral("x09.ird"),
                 {.modelId = 0x00600009, .satellites = 3, .transponders = 4, .services = 2, .groups = 4})}));
    QLabel* model = Pane("statusModel");
    QLabel* counts = Pane("statusCounts");
    ASSERT_NE(model, nullptr);
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(model->isVisible());
    EXPECT_EQ(model->text(), "0x00600009, x09 family");
    // The file has 2 services, yet the text says 0 TV and 0 radio: those two numbers count entries
    // in the lists, and no service has been put in one so far. The tooltip counts the services
    // themselves and says 2.
    EXPECT_EQ(counts->text(), "3 satellites, 4 transponders, 0 TV + 0 radio services");
    const QStringList capacities = counts->toolTip().split(QLatin1Char('\n'));
    ASSERT_EQ(capacities.size(), 4);
    // The capacity is taken from the document's limits, so the test holds for whatever the model
    // allows.
    EXPECT_EQ(capacities[0], QStringLiteral("Satellites: 3 of %1").arg(Doc().limits.satelliteCapacity));
    EXPECT_TRUE(capacities[2].startsWith("Services: 2 of ")) << capacities[2].toStdString();
    // The panes sit between the message pane and the lock-key indicators.
    EXPECT_LT(model->x(), counts->x());
    EXPECT_LT(counts->x(),
              Frame().statusBar()->findChild<QLabel*>(gui::ControlName(gui::Ctl::IndicatorCaps))->x());

    // A change made anywhere, here straight through the document, shows once the loop is idle.
    ASSERT_EQ(Doc().AddToGroup(1, 0), AddToGroupResult::Added);
    ASSERT_EQ(Doc().AddToGroup(1, 1), AddToGroupResult::Added);
    ASSERT_EQ(Doc().AddToGroup(0, 1), AddToGroupResult::Added);
    Idle();
    EXPECT_EQ(counts->text(), "3 satellites, 4 transponders, 1 TV + 2 radio services");

    // Deleting satellite 0 from its context menu takes its four transponders with
    // it, their services and the services' places in the lists.
    auto* satellites = Control<QTableWidget>(Frame().View()->Sheet()->Page1(), 1003);
    ASSERT_NE(satellites, nullptr);
    // The position is in viewport coordinates. The click and the menu event share it, so both land
    // on the row of satellite 0; only the event's global position has to be mapped.
    const QPoint pos = satellites->visualRect(satellites->model()->index(0, 0)).center();
    QTest::mouseClick(satellites->viewport(), Qt::LeftButton, {}, pos);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pos, satellites->viewport()->mapToGlobal(pos));
    // sendEvent returns after the event has been handled, so the menu can be looked up straight
    // away.
    QApplication::sendEvent(satellites->viewport(), &menuEvent);
    auto* menu = Frame().View()->Sheet()->Page1().findChild<QMenu*>(QStringLiteral("SatMenu"));
    ASSERT_TRUE(menu != nullptr && menu->isVisible());
    // The answer has to be in place before the menu entry is clicked, because the question is
    // asked while that click is being handled.
    gui::MessageBox::SetNextAnswer(QMessageBox::Yes);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
    Idle();
    EXPECT_EQ(counts->text(), "2 satellites, 0 transponders, 0 TV + 0 radio services");
    EXPECT_TRUE(counts->toolTip().startsWith("Satellites: 2 of "));

    EXPECT_EQ(model->text(), "0x00600009, x09 family");
}

// The second file is opened in the running session. Idle is not called before the texts are read,
// so the panes must be up to date by the time OpenDocumentFile returns, unlike after a direct edit
// of the document.
TEST_F(StatusBar, OpeningAnotherModelReplacesTheTexts)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("a.ird"), {.satellites = 1, .transponders = 1})}));
    EXPECT_EQ(Pane("statusModel")->text(), "0x00300005, x05 family");
    EXPECT_EQ(Pane("statusCounts")->text(), "1 satellite, 1 transponder, 0 TV + 0 radio services");
    ASSERT_TRUE(Session().OpenDocumentFile(MakeIrd(QStringLiteral("b.ird"), {.modelId = 0x00600009})));
    EXPECT_EQ(Pane("statusModel")->text(), "0x00600009, x09 family");
    EXPECT_EQ(Pane("statusCounts")->text(), "0 satellites, 0 transponders, 0 TV + 0 radio services");
}

} // namespace
} // namespace velmor2::test
