// Sizes in dialog units, and the frame fitted to the form after the first update.
#include "tests/support/EditorFixture.h"

#include "app/CVelmor2View.h"
#include "app/transfer/CPortSettingDlg.h"
#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"
#include "tests/support/DialogDriver.h"

#include <QComboBox>
#include <QFrame>

namespace velmor2::test
{
namespace
{

using gui::DialogUnits;

// Horizontal units scale by baseX / 4 and vertical ones by baseY / 8. With base 6 x 13, 430 x 400
// gives exactly 645 x 650, so rounding plays no part there; the other rows mostly land on
// fractions. The negative row tells rounding away from zero from adding a half and flooring, which
// would turn -4.5 into -4.
TEST(DialogUnitsTest, ScaleByQuarterWidthAndEighthHeightRounded)
{
    struct Case
    {
        int baseX, baseY, duX, duY, x, y;
    };
    const Case cases[] = {
        {6, 13, 443, 414, 665, 673},                           // 664.5 and 672.75 round up
        {6, 13, 430, 400, 645, 650}, {6, 13, 1, 1, 2, 2},      // 1.5 and 1.625
        {6, 13, 0, 0, 0, 0},         {7, 16, 414, 7, 725, 14}, // 724.5
        {5, 12, 7, 7, 9, 11},                                  // 8.75 and 10.5
        {6, 13, -3, -3, -5, -5},                               // -4.5 and -4.875 round away from zero
    };
    for (const Case& c : cases)
    {
        const DialogUnits units(c.baseX, c.baseY);
        EXPECT_EQ(units.X(c.duX), c.x) << c.baseX << " " << c.duX;
        EXPECT_EQ(units.Y(c.duY), c.y) << c.baseY << " " << c.duY;
    }
}

// Pixel sizes differ with the installed fonts, so this compares against the font's own metrics and
// between two sizes instead of fixed numbers.
TEST(DialogUnitsTest, BaseUnitsComeFromTheFont)
{
    const QFont small = DialogUnits::DialogFont(8);
    const QFont large = DialogUnits::DialogFont(16);
    const DialogUnits a(small);
    const DialogUnits b(large);
    EXPECT_GT(a.BaseX(), 0);
    EXPECT_EQ(a.BaseY(), QFontMetrics(small).height());
    EXPECT_GT(b.BaseX(), a.BaseX());
    EXPECT_GT(b.BaseY(), a.BaseY());
}

TEST_F(EditorTest, FormAndFrameFollowTheDialogFont)
{
    ASSERT_TRUE(Start());
    CVelmor2View* view = Frame().View();
    const DialogUnits units(view->Form()->font());
    EXPECT_EQ(view->Form()->size(), units.Size(443, 414));
    EXPECT_EQ(SheetFrame()->geometry(), units.Rect(6, 7, 430, 400));
    // A widget's geometry is relative to its parent, so the rectangle checked above counts from
    // the form's corner only because the form is the direct parent.
    EXPECT_EQ(SheetFrame()->parentWidget(), view->Form());
}

TEST_F(EditorTest, FrameShrinksToTheFormButNeverGrows)
{
    ASSERT_TRUE(Start());
    CVelmor2View* view = Frame().View();
    const QSize form = view->Form()->size();

    Frame().resize(form * 3);
    view->OnInitialUpdate();
    EXPECT_EQ(view->size(), form) << "the whole form shows, with nothing to spare";
    // Includes whatever the frame puts around the view, and serves as the expected height in the
    // next case.
    const QSize fitted = Frame().size();
    EXPECT_LT(fitted.width(), form.width() * 3);

    // Too small in one direction: that one stays, the other shrinks.
    Frame().resize(form.width() / 2, form.height() * 2);
    view->OnInitialUpdate();
    EXPECT_EQ(Frame().width(), form.width() / 2);
    EXPECT_EQ(Frame().height(), fitted.height());

    // Too small both ways: neither direction may be enlarged to the fitted size.
    Frame().resize(form / 2);
    view->OnInitialUpdate();
    EXPECT_EQ(Frame().size(), form / 2);
}

// Every baud rate, "115200 bps" the longest, shows whole in the port dialog.
TEST(PortDialogLayoutTest, EveryBaudRateShowsWhole)
{
    CPortSettingDlg dialog(velmor2::link::PortConfig{}, {});
    auto* baud = dialog.findChild<QComboBox*>(gui::ControlName(1037));
    ASSERT_NE(baud, nullptr);
    // Without this an empty list would skip the loop and pass unchecked.
    ASSERT_GT(baud->count(), 0);
    for (int i = 0; i < baud->count(); ++i)
        EXPECT_TRUE(ShowsWhole(baud, baud->itemText(i))) << baud->itemText(i).toStdString();
    // right() is x + width - 1, so in a dialog 200 pixels wide the last column that passes is 199.
    EXPECT_LT(baud->geometry().right(), dialog.width());
}

} // namespace
} // namespace velmor2::test
