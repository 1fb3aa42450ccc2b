// The window that grows: larger, the lists take the room and the info boxes keep their size
// below them; smaller, the form scrolls; size, position and page come back at the next start.
#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "framework/RecentFileList.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <map>
#include <ostream>

// Readable failure messages for geometry.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << 'x' << s.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << p.x() << ',' << p.y();
}

namespace velmor2::test
{
namespace
{

class GrowingWindow : public EditorTest
{
  protected:
    bool StartWithFile()
    {
        return Start({MakeIrd(QStringLiteral("grow.ird"),
                              {.satellites = 3, .transponders = 4, .services = 3, .groups = 4})});
    }
    [[nodiscard]] CSheet& Sheet() const { return *Frame().View()->Sheet(); }
    // The group box titled `title` on `page`.
    static QGroupBox* Box(const QWidget& page, const char* title)
    {
        for (QGroupBox* box : page.findChildren<QGroupBox*>())
            if (box->title() == QString::fromLatin1(title))
                return box;
        return nullptr;
    }
    // Makes the window just large enough for the whole form, as a start on a large screen does.
    void FitToForm()
    {
        const CVelmor2View* view = Frame().View();
        Frame().resize(Frame().size() - view->size() + view->Form()->minimumSize());
        QTest::qWait(20);
        ASSERT_EQ(view->Form()->size(), view->Form()->minimumSize());
        ASSERT_FALSE(view->horizontalScrollBar()->isVisible());
        ASSERT_FALSE(view->verticalScrollBar()->isVisible());
    }
    void Grow(QSize by)
    {
        Frame().resize(Frame().size() + by);
        QTest::qWait(20);
    }
    // Shows the page at `index` by clicking its tab.
    void ShowPage(int index)
    {
        QTabBar* tabs = Sheet().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QTest::qWait(10);
        ASSERT_EQ(Sheet().currentIndex(), index);
    }
    // Every control of both pages with its geometry (each page shown once, so its controls
    // have followed its size).
    std::map<const QWidget*, QRect> Controls()
    {
        std::map<const QWidget*, QRect> controls;
        for (int page = 0; page < 2; ++page)
        {
            ShowPage(page);
            for (const QWidget* w : Sheet().widget(page)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!w->isWindow())
                    controls[w] = w->geometry();
        }
        return controls;
    }
};

TEST_F(GrowingWindow, ListsTakeTheRoomAndInfoBoxesKeepTheirSize)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    const CPage1& page1 = Sheet().Page1();
    const CPage2& page2 = Sheet().Page2();
    auto* satellites = Control<QTableWidget>(page1, 1003);
    auto* transponders = Control<QTableWidget>(page1, 1004);
    auto* channels = Control<QListWidget>(page2, 1016);
    auto* favourites = Control<QListWidget>(page2, 1017);
    QGroupBox* satInfo = Box(page1, "Sat. Info");
    QGroupBox* info = Box(page2, "Info.");
    QGroupBox* channelBox = Box(page2, "TV/Radio");
    QGroupBox* favouriteBox = Box(page2, "Favorite Group");
    auto* update1 = Control<QWidget>(page1, 1015);
    auto* name2 = Control<QWidget>(page2, 1005);
    auto* toFavourites = Control<QWidget>(page2, 1019);
    auto* channelCount = page2.findChild<QLabel*>(QStringLiteral("count1016"));
    auto* favouriteCount = page2.findChild<QLabel*>(QStringLiteral("count1017"));
    auto* favouriteFind = page2.findChild<QLineEdit*>(QStringLiteral("filter1017"));
    const std::initializer_list<const QWidget*> watched = {
        satellites,   transponders, channels, favourites,   satInfo,      info,           channelBox,
        favouriteBox, update1,      name2,    toFavourites, channelCount, favouriteCount, favouriteFind};
    for (const QWidget* w : watched)
        ASSERT_NE(w, nullptr);
    const std::map<const QWidget*, QRect> atFormSize = Controls();
    ShowPage(0);
    const int satColumn0 = satellites->columnWidth(0);
    const QRect frame0 = SheetFrame()->geometry();
    const QSize pageMargin =
        Sheet().currentWidget()->parentWidget()->size() - Sheet().currentWidget()->size();
    auto before = [&](const QWidget* w) { return atFormSize.at(w); };

    const QSize by(300, 200);
    Grow(by);
    EXPECT_EQ(SheetFrame()->geometry(), QRect(frame0.topLeft(), frame0.size() + by));
    EXPECT_EQ(Sheets().value(0)->size(), SheetFrame()->size()) << "the sheet fills the frame";
    EXPECT_EQ(Sheet().currentWidget()->parentWidget()->size() - Sheet().currentWidget()->size(), pageMargin)
        << "the page fills the sheet";
    EXPECT_FALSE(Frame().View()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Frame().View()->verticalScrollBar()->isVisible());

    // Page 1: the width goes a third to the satellites and two thirds to the transponders.
    const QRect sat0 = before(satellites), tp0 = before(transponders);
    EXPECT_EQ(satellites->height(), sat0.height() + by.height());
    EXPECT_EQ(transponders->height(), tp0.height() + by.height());
    EXPECT_EQ(satellites->width() + transponders->width(), sat0.width() + tp0.width() + by.width());
    EXPECT_EQ(satellites->width(), sat0.width() + 99) << "33 % of the extra width";
    EXPECT_EQ(transponders->x() - satellites->geometry().right(), tp0.x() - sat0.right()) << "no gap opens";
    EXPECT_GT(satellites->columnWidth(0), satColumn0) << "the name column keeps its share";
    EXPECT_EQ(satInfo->geometry(), before(satInfo).translated(0, by.height()));
    EXPECT_EQ(update1->geometry(), before(update1).translated(0, by.height()));

    // Page 2: half each; the buttons between the lists keep to the middle, the counts and "Info."
    // stay under the lists.
    ShowPage(1);
    const QRect ch0 = before(channels), fav0 = before(favourites);
    EXPECT_EQ(channels->geometry(), ch0.adjusted(0, 0, by.width() / 2, by.height()));
    EXPECT_EQ(favourites->geometry(), fav0.adjusted(by.width() / 2, 0, by.width(), by.height()));
    EXPECT_EQ(toFavourites->geometry(), before(toFavourites).translated(by.width() / 2, by.height() / 2));
    EXPECT_EQ(favouriteFind->width(), favourites->width());
    EXPECT_EQ(channelCount->geometry(),
              before(channelCount).adjusted(0, by.height(), by.width() / 2, by.height()));
    EXPECT_EQ(favouriteCount->geometry(),
              before(favouriteCount).adjusted(by.width() / 2, by.height(), by.width(), by.height()));
    EXPECT_EQ(info->geometry(), before(info).translated(0, by.height()));
    EXPECT_EQ(name2->geometry(), before(name2).translated(0, by.height()));
    for (const auto& [box, list] :
         {std::pair<QWidget*, QWidget*>{channelBox, channels}, {favouriteBox, favourites}})
        EXPECT_TRUE(box->geometry().contains(list->geometry())) << list->objectName().toStdString();

    // Back to the form's size: every control of both pages where the form puts it.
    Grow(QSize(0, 0) - by);
    EXPECT_EQ(SheetFrame()->geometry(), frame0);
    for (const auto& [w, rect] : Controls())
        EXPECT_EQ(rect, atFormSize.at(w))
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    EXPECT_EQ(satellites->columnWidth(0), satColumn0);
}

TEST_F(GrowingWindow, SmallerThanTheFormScrollsAndClipsNothing)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    CVelmor2View* view = Frame().View();
    const QSize form = view->Form()->size();
    const std::map<const QWidget*, QRect> atFormSize = Controls();
    Grow(QSize(0, 0) - form / 2);
    EXPECT_EQ(view->Form()->size(), form) << "the form keeps its size";
    EXPECT_EQ(SheetFrame()->size(), Sheets().value(0)->size());
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    for (const auto& [w, rect] : Controls())
        EXPECT_EQ(rect, atFormSize.at(w))
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    // Scrolled to the end, the form's bottom right corner shows.
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const QPoint corner = view->Form()->mapTo(view->viewport(), QPoint(form.width() - 1, form.height() - 1));
    EXPECT_TRUE(view->viewport()->rect().contains(corner));
    // Larger in one direction only: that one grows, the other scrolls.
    Grow(QSize(form.width() / 2 + 200, 0));
    EXPECT_EQ(view->Form()->width(), view->viewport()->width());
    EXPECT_GT(view->Form()->width(), form.width());
    EXPECT_EQ(view->Form()->height(), form.height());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
}

// Smaller than the form, Tab still reaches every control and scrolls the one it reaches into view.
TEST_F(GrowingWindow, TabScrollsTheControlItReachesIntoView)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    CVelmor2View* view = Frame().View();
    Grow(QSize(0, 0) - view->Form()->size() / 2);
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    const CPage1& page = Sheet().Page1();
    // "Update" lies at the bottom left of the form, out of the window's view.
    auto* update = Control<QWidget>(page, 1015);
    ASSERT_NE(update, nullptr);
    const QRect viewport = view->viewport()->rect();
    auto place = [view](const QWidget* w)
    { return QRect(w->mapTo(view->viewport(), QPoint(0, 0)), w->size()); };
    ASSERT_FALSE(viewport.intersects(place(update)));
    Control<QWidget>(page, 1003)->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 40 && QApplication::focusWidget() != update; ++i)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // (A list shows at least its current row.)
        ASSERT_TRUE(viewport.intersects(place(QApplication::focusWidget())))
            << QApplication::focusWidget()->objectName().toStdString();
    }
    ASSERT_EQ(QApplication::focusWidget(), update);
    EXPECT_TRUE(viewport.contains(place(update)));
}

// No control of a page reaches past its page or into another control, except into the group box
// that holds it, and each list lies inside its group box.
void ExpectNothingClippedOrOverlapping(const QWidget& page)
{
    QList<QWidget*> controls;
    for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !w->isWindow())
            controls.append(w);
    for (const QWidget* w : controls)
    {
        EXPECT_TRUE(page.rect().contains(w->geometry())) << w->objectName().toStdString();
        for (const QWidget* other : controls)
        {
            if (other == w || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QGroupBox*>(other))
                continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << w->objectName().toStdString() << " / " << other->objectName().toStdString();
        }
    }
    for (const QAbstractItemView* list : page.findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
    {
        const bool boxed = std::any_of(controls.begin(), controls.end(),
                                       [list](const QWidget* w) {
                                           return qobject_cast<const QGroupBox*>(w) &&
                                                  w->geometry().contains(list->geometry());
                                       });
        EXPECT_TRUE(boxed) << list->objectName().toStdString();
    }
}

TEST_F(GrowingWindow, NothingClippedOrOverlappingAtAnySize)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    for (const QSize by :
         {QSize(0, 0), QSize(500, 300), QSize(0, 400), QSize(700, 0), QSize(1, 1), QSize(-100, 50)})
    {
        SCOPED_TRACE(testing::Message() << by.width() << "x" << by.height());
        Grow(by);
        for (int page = 0; page < 2; ++page)
        {
            ShowPage(page);
            ExpectNothingClippedOrOverlapping(*Sheet().widget(page));
        }
        Grow(QSize(0, 0) - by);
    }
}

// Each group box holds its controls inside its frame, under its title, at the form's size and
// grown: none sits on the border or beside the title.
TEST_F(GrowingWindow, EachGroupBoxHoldsItsControlsUnderItsTitle)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    struct Case
    {
        int page;
        const char* box;
        std::vector<const char*> controls;
    };
    const Case cases[] = {
        {0, "Satellite", {"ctl1003"}},
        {0, "Transponder", {"ctl1004"}},
        {0,
         "Sat. Info",
         {"ctl1005", "ctl1007", "ctl1008", "ctl1009", "ctl1010", "ctl1011", "ctl1012", "ctl1013", "ctl1014",
          "ctl1015"}},
        {1,
         "TV/Radio",
         {"ctl1053", "filter1016", "satelliteFilter", "scrambleFilter", "noFavouriteFilter", "ctl1016",
          "count1016"}},
        {1,
         "Favorite Group",
         {"ctl1018", "ctl1069", "ctl1070", "ctl1072", "filter1017", "ctl1017", "count1017"}},
        {1,
         "Info.",
         {"ctl1068", "ctl1023", "ctl1024", "ctl1005", "ctl1022", "ctl1026", "ctl1028", "ctl1029", "ctl1030",
          "ctl1031", "ctl1032", "ctl1033", "ctl1015"}},
    };
    for (const QSize by : {QSize(0, 0), QSize(300, 200)})
    {
        Grow(by);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.box << " grown by " << by.width() << "x" << by.height());
            ShowPage(c.page);
            const QWidget& page = *Sheet().widget(c.page);
            const QGroupBox* box = Box(page, c.box);
            ASSERT_NE(box, nullptr);
            const QRect inside = box->contentsRect().translated(box->pos());
            for (const char* name : c.controls)
            {
                const auto* control = page.findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(control, nullptr) << name;
                const QRect at = control->geometry();
                EXPECT_TRUE(inside.contains(at))
                    << name << " at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height()
                    << ", the box's inside from " << inside.x() << "," << inside.y();
            }
        }
        Grow(QSize(0, 0) - by);
    }
}

// The first start fits the window to the form wherever the screen has room for it, with a tenth to
// spare for the window manager's frame: the whole form shows, without scroll bars. (ctest runs this
// on screens of 1920x1080 and 1280x900 as well as the default offscreen screen.)
TEST_F(GrowingWindow, FirstStartShowsTheWholeFormWhereTheScreenHasRoom)
{
    ASSERT_TRUE(StartWithFile());
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const CVelmor2View* view = Frame().View();
    const QSize fitted = Frame().size() - view->size() + view->Form()->minimumSize();
    if (available.width() < fitted.width() * 11 / 10 || available.height() < fitted.height() * 11 / 10)
        GTEST_SKIP() << "a screen of " << available.width() << "x" << available.height()
                     << " has no room for a window of " << fitted.width() << "x" << fitted.height();
    EXPECT_EQ(Frame().size(), fitted);
    EXPECT_EQ(view->Form()->size(), view->Form()->minimumSize());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
}

// The page grown before a file is opened: the new file's pages are as large.
TEST_F(GrowingWindow, PagesOfAFileOpenedLaterTakeTheWindowsSize)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    Grow(QSize(240, 160));
    const QSize grown = Control<QTableWidget>(Sheet().Page1(), 1003)->size();
    ASSERT_TRUE(Session().OpenDocumentFile(MakeIrd(QStringLiteral("next.ird"), {.satellites = 2})));
    EXPECT_EQ(Control<QTableWidget>(Sheet().Page1(), 1003)->size(), grown);
    EXPECT_EQ(Sheet().size(), SheetFrame()->size());
}

TEST_F(GrowingWindow, SizePositionAndPageComeBackAtTheNextStart)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    Grow(QSize(120, 80));
    Frame().move(40, 30);
    QTest::qWait(20);
    const QSize size = Frame().size();
    const QPoint pos = Frame().pos();
    const QSize form = Frame().View()->Form()->size();
    ShowPage(1);
    ASSERT_TRUE(Frame().close());

    // Stored beside the recent-file list.
    {
        const auto settings = gui::OpenSettings();
        EXPECT_FALSE(settings->value(QStringLiteral("Window/Placement")).toByteArray().isEmpty());
        EXPECT_EQ(settings->value(QStringLiteral("Window/Page")).toInt(), 1);
        EXPECT_EQ(
            settings->value(QString::fromLatin1(gui::RecentFileList::kSection) + QStringLiteral("/File1"))
                .toString(),
            PathOf(QStringLiteral("grow.ird")));
    }

    app_ = std::make_unique<CVelmor2App>();
    ASSERT_TRUE(StartWithFile());
    EXPECT_EQ(Frame().size(), size);
    EXPECT_EQ(Frame().pos(), pos);
    EXPECT_EQ(Frame().View()->Form()->size(), form) << "the lists as large as they were left";
    EXPECT_EQ(Sheet().currentIndex(), 1) << "the page showing when the editor closed";
    // Later loads show the first page, as always.
    ASSERT_TRUE(Session().OpenDocumentFile(MakeIrd(QStringLiteral("again.ird"), {.satellites = 1})));
    EXPECT_EQ(Sheet().currentIndex(), 0);
    ShowPage(1);
    ASSERT_TRUE(Frame().close());

    // Started without a file, the window comes back at once and the page with the first file opened.
    app_ = std::make_unique<CVelmor2App>();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().size(), size);
    EXPECT_EQ(Frame().pos(), pos);
    ASSERT_TRUE(Session().OpenDocumentFile(PathOf(QStringLiteral("grow.ird"))));
    EXPECT_EQ(Sheet().currentIndex(), 1);
}

TEST_F(GrowingWindow, MaximisedComesBackMaximised)
{
    ASSERT_TRUE(StartWithFile());
    FitToForm();
    const QRect normal = Frame().geometry();
    Frame().showMaximized();
    QTest::qWait(20);
    if (!Frame().isMaximized())
        GTEST_SKIP() << "this platform does not maximise";
    ASSERT_TRUE(Frame().close());

    app_ = std::make_unique<CVelmor2App>();
    ASSERT_TRUE(StartWithFile());
    QTest::qWait(20);
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Frame().normalGeometry().size(), normal.size()) << "un-maximised, the size it had before";
}

TEST_F(GrowingWindow, UnusableStoredPlacementStartsFittedOnTheFirstPage)
{
    struct Case
    {
        const char* placement;
        const char* page;
    };
    for (const Case& c : {Case{"", "7"}, Case{"garbage", "-1"}, Case{"", "x"}})
    {
        SCOPED_TRACE(c.page);
        {
            const auto settings = gui::OpenSettings();
            settings->setValue(QStringLiteral("Window/Placement"), QByteArray(c.placement));
            settings->setValue(QStringLiteral("Window/Page"), QString::fromLatin1(c.page));
        }
        app_ = std::make_unique<CVelmor2App>();
        ASSERT_TRUE(StartWithFile());
        const CVelmor2View* view = Frame().View();
        EXPECT_EQ(view->Form()->size(), view->Form()->minimumSize());
        EXPECT_LE(view->size().width(), view->Form()->width()) << "fitted to the form";
        EXPECT_EQ(Sheet().currentIndex(), 0);
        app_.reset();
    }
}

} // namespace
} // namespace velmor2::test
