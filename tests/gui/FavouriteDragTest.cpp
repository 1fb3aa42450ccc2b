// Reordering a favourite group by dragging within list 1017, with mouse events delivered through
// the window as the user's are, so the pointer capture decides who receives them.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include "pages/CPage2.h"
#include "tests/edit/EditFixture.h"
#include "tests/gui/Page2Fixture.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace velmor2::test
{
namespace
{

// The tests read a row's drop mark from the item under this role. A row with nothing stored there
// gives an invalid QVariant, which toBool() turns into false, so an unmarked row and a row never
// touched count the same.
constexpr int kDropHighlightRole = Qt::UserRole + 1;

// Each test calls LoadFive first, because the other helpers use favourites_ without checking it. A
// drag is then BeginDrag, any number of moves, and a release through DropAt or QTest. The outcome
// is read from the document, the list and the page separately, so that one cannot hide a stale
// state in another.
class FavouriteDrag : public Page2Test
{
  protected:
    // Members A B C D E; "Fav1" current.
    void LoadFive()
    {
        Load();
        // The pointer is taken anew on each call, since the table tests run TearDown and SetUp
        // between cases.
        favourites_ = List(1017);
        ASSERT_EQ(Rows(1017), (QStringList{"[A]", "[B]", "[C]", "[D]", "[E]"}));
    }

    [[nodiscard]] QPoint RowPoint(int row) const
    {
        // visualItemRect() answers in viewport coordinates, so these points must be sent to
        // favourites_->viewport() and not to the list itself. The row must exist, as item() gives
        // null outside 0 to count() - 1.
        return favourites_->visualItemRect(favourites_->item(row)).center();
    }
    // The empty part of the list below its last row.
    [[nodiscard]] QPoint BelowEnd() const
    {
        const QRect last = favourites_->visualItemRect(favourites_->item(favourites_->count() - 1));
        // Three row heights under the last row's bottom edge. With five rows of 20 pixels from y =
        // 0, bottom() is 99 and the point lies at y = 159.
        return {last.center().x(), last.bottom() + 3 * last.height()};
    }

    // Presses on `row` and moves far enough to begin the drag.
    void BeginDrag(int row)
    {
        QWidget* viewport = favourites_->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, RowPoint(row));
        // The move must pass Qt's drag threshold: with a distance of 10 it is 12 pixels. It is
        // purely horizontal, so the pointer stays at the height of the pressed row.
        QTest::mouseMove(viewport, RowPoint(row) + QPoint(QApplication::startDragDistance() + 2, 0));
        ASSERT_TRUE(Page().Dragging());
    }
    // Moves to `pos` of `widget` and releases the button there.
    static void DropAt(QWidget* widget, QPoint pos)
    {
        // The move comes before the release, so the page handles the pointer at the target as it
        // would with a real mouse.
        QTest::mouseMove(widget, pos);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    }

    // Reads group 3 from the document instead of the list's rows, which shows whether the data
    // itself was reordered.
    [[nodiscard]] std::vector<std::string> Group() const { return MemberNames(Doc(), 3); }
    [[nodiscard]] int HighlightedRows() const
    {
        int n = 0;
        for (int r = 0; r < favourites_->count(); ++r)
            n += favourites_->item(r)->data(kDropHighlightRole).toBool() ? 1 : 0;
        return n;
    }
    [[nodiscard]] static Qt::CursorShape Pointer()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        // Without an override cursor this gives a shape that no test expects, so a comparison with
        // the arrow or the forbidden sign fails instead of crashing on null.
        return cursor != nullptr ? cursor->shape() : Qt::BitmapCursor;
    }

    QListWidget* favourites_ = nullptr;
};

// Taking the entry out shifts the rows behind it up by one. For B onto D, removing row 1 leaves A
// C D E with D at index 2, so B lands at 2 and not at 3. Dragging upwards has no such shift: D
// onto B lands at 1.
TEST_F(FavouriteDrag, TheEntryGoesInFrontOfTheRowDroppedOn)
{
    struct Case
    {
        const char* what;
        int from;
        int onto; // -1: below the last row
        std::vector<std::string> members;
        int selected;
    };
    // Three cases end in the order they began with: E below the end, C onto itself, and A onto B,
    // which already stands in front of B. They must also leave the document unmodified.
    const Case cases[] = {
        {"B onto D", 1, 3, {"A", "C", "B", "D", "E"}, 2},
        {"D onto B", 3, 1, {"A", "D", "B", "C", "E"}, 1},
        {"C below the end", 2, -1, {"A", "B", "D", "E", "C"}, 4},
        {"E below the end", 4, -1, {"A", "B", "C", "D", "E"}, 4},
        {"C onto itself", 2, 2, {"A", "B", "C", "D", "E"}, 2},
        {"A onto B", 0, 1, {"A", "B", "C", "D", "E"}, 0},
        {"E onto A", 4, 0, {"E", "A", "B", "C", "D"}, 0},
    };
    for (const Case& c : cases)
    {
        LoadFive();
        BeginDrag(c.from);
        DropAt(favourites_->viewport(), c.onto < 0 ? BelowEnd() : RowPoint(c.onto));
        EXPECT_FALSE(Page().Dragging()) << c.what;
        EXPECT_EQ(Group(), c.members) << c.what;

        // The list and its row map follow the group.
        QStringList rows;
        std::vector<int> map;
        for (const std::string& name : c.members)
            rows.append(QStringLiteral("[%1]").arg(QString::fromStdString(name)));
        EXPECT_EQ(Rows(1017), rows) << c.what;
        const std::vector<int> members = Members(Doc(), 3);
        // The comparison covers as many map entries as the group has members; entries after those
        // are not looked at.
        EXPECT_TRUE(std::equal(members.begin(), members.end(), Page().FavouriteRowMap().begin())) << c.what;
        EXPECT_EQ(Doc().db.groups[3].count, 5) << c.what;

        // The moved row is selected and its fields show.
        ASSERT_EQ(favourites_->selectedItems().size(), 1) << c.what;
        EXPECT_EQ(favourites_->currentRow(), c.selected) << c.what;
        EXPECT_EQ(Edit(1005)->text(), QString::fromStdString(c.members[static_cast<std::size_t>(c.selected)]))
            << c.what;
        EXPECT_EQ(Page().LastListClicked(), 1) << c.what;
        EXPECT_EQ(HighlightedRows(), 0) << c.what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.what;
        EXPECT_EQ(Doc().IsModified(), (c.members != std::vector<std::string>{"A", "B", "C", "D", "E"}))
            << c.what;
        // googletest calls SetUp once before the body and TearDown once after it. Running the pair
        // by hand gives each case a fresh fixture, and ending on SetUp leaves one for the final
        // TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(FavouriteDrag, AReleaseOutsideTheListChangesNothing)
{
    // Over list 1016 the entry leaves the group (FavouriteDrag.OntoTheOtherList).
    enum class Where
    {
        GroupCombo,
        UpdateButton,
        OutsideWindow
    };
    const std::pair<const char*, Where> cases[] = {
        {"over combo 1018", Where::GroupCombo},
        {"over UPDATE", Where::UpdateButton},
        {"outside the window", Where::OutsideWindow},
    };
    for (const auto& [what, where] : cases)
    {
        LoadFive();
        BeginDrag(1);
        // Over the empty part first, which marks every row, then away.
        QTest::mouseMove(favourites_->viewport(), BelowEnd());
        EXPECT_EQ(HighlightedRows(), 5) << what;
        QWidget* top = favourites_->window();
        switch (where)
        {
        case Where::GroupCombo:
            DropAt(Combo(1018), {5, 5});
            break;
        case Where::UpdateButton:
            DropAt(Button(1015), {5, 5});
            break;
        case Where::OutsideWindow:
            DropAt(top, {top->width() + 50, top->height() + 50});
            break;
        }
        EXPECT_FALSE(Page().Dragging()) << what;
        EXPECT_EQ(Group(), (std::vector<std::string>{"A", "B", "C", "D", "E"})) << what;
        EXPECT_EQ(Rows(1017), (QStringList{"[A]", "[B]", "[C]", "[D]", "[E]"})) << what;
        EXPECT_EQ(HighlightedRows(), 0) << what;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << what;
        EXPECT_EQ(Page().findChild<QLabel*>(QStringLiteral("dragImage")), nullptr) << what;
        TearDown();
        SetUp();
    }
}

TEST_F(FavouriteDrag, PointerHighlightAndImageFollowTheDrag)
{
    LoadFive();
    BeginDrag(0);
    auto* image = Page().findChild<QLabel*>(QStringLiteral("dragImage"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());

    QTest::mouseMove(favourites_->viewport(), RowPoint(3));
    const QPoint global = favourites_->viewport()->mapToGlobal(RowPoint(3));
    EXPECT_EQ(image->pos(), global + QPoint(10, 14));
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    EXPECT_TRUE(favourites_->item(3)->data(kDropHighlightRole).toBool());
    EXPECT_EQ(HighlightedRows(), 1);

    QTest::mouseMove(favourites_->viewport(), RowPoint(2));
    EXPECT_TRUE(favourites_->item(2)->data(kDropHighlightRole).toBool());
    EXPECT_EQ(HighlightedRows(), 1);

    // Over the TV list, which takes the entry out of the group wherever it is dropped: every row
    // there is marked, none here.
    QTest::mouseMove(List(1016)->viewport(), {10, 10});
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);
    EXPECT_EQ(HighlightedRows(), 0);
    for (int r = 0; r < List(1016)->count(); ++r)
        EXPECT_TRUE(List(1016)->item(r)->data(kDropHighlightRole).toBool()) << r;
    QTest::mouseMove(Button(1019), {5, 5});
    EXPECT_EQ(Pointer(), Qt::ForbiddenCursor);
    EXPECT_FALSE(List(1016)->item(0)->data(kDropHighlightRole).toBool());

    // The list's scroll bars and frame belong to the list.
    QTest::mouseMove(favourites_, {1, 1});
    EXPECT_EQ(Pointer(), Qt::ArrowCursor);

    // The selection stayed on the dragged row while the pointer passed over others.
    EXPECT_EQ(favourites_->currentRow(), 0);
    QTest::mouseRelease(Button(1019), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The editor going while a drag runs (the session ends, the window is closed under it) takes the
// drag with it: the pointer is free and shaped as before.
TEST_F(FavouriteDrag, AnEditorThatGoesMidDragGivesThePointerBack)
{
    LoadFive();
    BeginDrag(0);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_NE(QWidget::mouseGrabber(), nullptr);
    TearDown();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    SetUp();
}

TEST_F(FavouriteDrag, AShortMoveIsAClickNotADrag)
{
    LoadFive();
    QWidget* viewport = favourites_->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, RowPoint(2));
    // One pixel is short of the usual drag distance, so press and release select row 2 and fill
    // the name field as a plain click does.
    QTest::mouseMove(viewport, RowPoint(2) + QPoint(1, 0));
    EXPECT_FALSE(Page().Dragging());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowPoint(2) + QPoint(1, 0));
    EXPECT_EQ(favourites_->currentRow(), 2);
    EXPECT_EQ(Edit(1005)->text(), QStringLiteral("C"));
    EXPECT_EQ(Group(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}

} // namespace
} // namespace velmor2::test
