// A fixed form read right to left stands mirrored, whatever places its controls later (a growing
// form's DynamicLayout, WidenToShow), and a text longer than its place grows into the room beside it.
#include "framework/FormMirror.h"
#include "framework/DialogUnits.h"
#include "framework/DynamicLayout.h"
#include "framework/FormControls.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace velmor2::gui
{
namespace
{

// The rectangle `r` stands at in a form of `width` read right to left.
QRect Mirrored(const QRect& r, int width)
{
    return {width - r.x() - r.width(), r.y(), r.width(), r.height()};
}

class FormMirrorTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        form_ = std::make_unique<QWidget>();
        units_ = std::make_unique<DialogUnits>(DialogUnits::FixForm(*form_, 8, 200, 60));
    }
    void TearDown() override { form_.reset(); }
    void Show()
    {
        form_->show();
        QApplication::processEvents();
    }
    std::unique_ptr<QWidget> form_;
    std::unique_ptr<DialogUnits> units_;
};

TEST_F(FormMirrorTest, EveryControlStandsMirroredAndBackAgain)
{
    const FormControls form(form_.get(), *units_);
    QLineEdit* edit = form.Edit(1001, 10, 5, 40, 12);
    QGroupBox* box = form.GroupBox(QStringLiteral("Box"), 60, 20, 120, 30);
    Show();
    const QRect editPlace = units_->Rect(10, 5, 40, 12);
    const QRect boxPlace = units_->Rect(60, 20, 120, 30);
    EXPECT_EQ(edit->geometry(), editPlace);

    form_->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(edit->geometry(), Mirrored(editPlace, form_->width()));
    EXPECT_EQ(box->geometry(), Mirrored(boxPlace, form_->width()));
    EXPECT_EQ(FormMirror::ReadingGeometryOf(edit), editPlace);
    // A place given while the form reads right to left is a place in reading order too.
    edit->setGeometry(units_->Rect(20, 5, 30, 12));
    EXPECT_EQ(edit->geometry(), Mirrored(units_->Rect(20, 5, 30, 12), form_->width()));
    // A wider form mirrors about its new edge.
    form_->setFixedWidth(form_->width() + 50);
    EXPECT_EQ(box->geometry(), Mirrored(boxPlace, form_->width()));

    form_->setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(edit->geometry(), units_->Rect(20, 5, 30, 12));
    EXPECT_EQ(box->geometry(), boxPlace);
}

// A form whose first control was made before its units (a dialog's member made in its
// constructor's list) has its own mirror all the same, and a control of a form without a mirror
// stands where it was put: the mirror is found by its class, not taken for the form's first child.
TEST(FormMirror, IsFoundByItsClassNotAsTheFormsFirstChild)
{
    QWidget form;
    auto* early = new QLineEdit(&form);
    const DialogUnits units = DialogUnits::FixForm(form, 8, 200, 60);
    early->setGeometry(units.Rect(10, 5, 40, 12));
    form.setLayoutDirection(Qt::RightToLeft);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(early->geometry(), Mirrored(units.Rect(10, 5, 40, 12), form.width()));
    EXPECT_EQ(FormMirror::ReadingGeometryOf(early), units.Rect(10, 5, 40, 12));
    EXPECT_EQ(FormMirror::Of(&form), FormMirror::Of(&form));
    EXPECT_NE(static_cast<QObject*>(FormMirror::Of(&form)), static_cast<QObject*>(early));

    QWidget plain;
    auto* first = new QLineEdit(&plain);
    auto* label = new QLabel(&plain);
    first->setGeometry(5, 5, 50, 20);
    label->setGeometry(70, 5, 40, 20);
    EXPECT_EQ(FormMirror::ReadingGeometryOf(label), QRect(70, 5, 40, 20));
}

// A form built while the application reads right to left stands mirrored from the first show.
// A form that holds controls before its mirror is asked for (a dialog fixing its form after
// making them): the mirror is its own object, never one of the controls, and asked again it is
// the same one.
TEST(FormMirrorOf, IsTheFormsOwnMirrorWhateverChildrenItHas)
{
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* other = new QObject(&form);
    FormMirror* mirror = FormMirror::Of(&form);
    ASSERT_NE(mirror, nullptr);
    EXPECT_NE(static_cast<QObject*>(mirror), static_cast<QObject*>(edit));
    EXPECT_NE(static_cast<QObject*>(mirror), other);
    EXPECT_EQ(FormMirror::Of(&form), mirror);
    // A child that is no control goes without the mirror taking it for one.
    delete other;
    edit->setGeometry(5, 5, 40, 12);
    EXPECT_EQ(FormMirror::ReadingGeometryOf(edit), QRect(5, 5, 40, 12));
}

TEST_F(FormMirrorTest, AFormBuiltRightToLeftStandsMirroredWhenShown)
{
    form_->setLayoutDirection(Qt::RightToLeft);
    const FormControls form(form_.get(), *units_);
    QLineEdit* edit = form.Edit(1001, 10, 5, 40, 12);
    Show();
    EXPECT_EQ(edit->geometry(), Mirrored(units_->Rect(10, 5, 40, 12), form_->width()));
}

TEST_F(FormMirrorTest, AGrowingFormsControlsFollowTheirAnchorsMirrored)
{
    const FormControls form(form_.get(), *units_);
    QLineEdit* grows = form.Edit(1001, 10, 5, 40, 12);
    QLineEdit* moves = form.Edit(1002, 150, 5, 40, 12);
    DynamicLayout layout(form_->size());
    layout.Add(grows, {0, 0, 100, 0});
    layout.Add(moves, {100, 0, 100, 0});
    form_->setLayoutDirection(Qt::RightToLeft);
    Show();
    const QSize grown = form_->size() + QSize(100, 0);
    form_->setFixedSize(grown);
    layout.Apply(grown);
    const QRect growsPlace = units_->Rect(10, 5, 40, 12).adjusted(0, 0, 100, 0);
    const QRect movesPlace = units_->Rect(150, 5, 40, 12).translated(100, 0);
    EXPECT_EQ(grows->geometry(), Mirrored(growsPlace, grown.width()));
    EXPECT_EQ(moves->geometry(), Mirrored(movesPlace, grown.width()));
}

TEST_F(FormMirrorTest, WidenToShowWidensTowardsTheReadingEnd)
{
    const FormControls form(form_.get(), *units_);
    QLineEdit* edit = form.Edit(1001, 150, 5, 20, 12);
    form_->setLayoutDirection(Qt::RightToLeft);
    Show();
    const int margin = form_->width() - units_->Rect(150, 5, 20, 12).right();
    const QString text = QStringLiteral("a text much longer than twenty units");
    WidenToShow(form_.get(), edit, text);
    const QRect place = FormMirror::ReadingGeometryOf(edit);
    EXPECT_EQ(place.left(), units_->X(150));
    EXPECT_GT(place.width(), units_->X(20));
    EXPECT_EQ(form_->width() - place.right(), margin);
    EXPECT_EQ(edit->geometry(), Mirrored(place, form_->width()));
}

// A label whose text is longer than its place grows into the room beside it, up to the next
// control or the inside of its group box, never over another control; a short one keeps its place.
TEST_F(FormMirrorTest, ALongTextGrowsIntoTheRoomBesideIt)
{
    const FormControls form(form_.get(), *units_);
    const QString longText = QStringLiteral("A label far longer than its place");
    QLabel* free = form.Label(longText, 10, 5, 30, 8);
    QLabel* blocked = form.Label(longText, 10, 20, 30, 8);
    QLineEdit* beside = form.Edit(1001, 45, 18, 40, 12);
    form.GroupBox(QStringLiteral("Box"), 5, 35, 100, 24);
    QLabel* boxed = form.Label(longText, 10, 45, 30, 8);
    QLabel* shortText = form.Label(QStringLiteral("A"), 10, 35, 30, 8);
    Show();
    EXPECT_GT(free->width(), units_->X(30));
    EXPECT_LE(free->geometry().right(), form_->width());
    EXPECT_LT(blocked->geometry().right(), beside->geometry().left());
    EXPECT_GT(blocked->width(), units_->X(30));
    EXPECT_LT(boxed->geometry().right(), units_->Rect(5, 35, 100, 24).right());
    EXPECT_EQ(shortText->geometry(), units_->Rect(10, 35, 30, 8));
    // Its place in reading order stays the one the form gave it.
    EXPECT_EQ(FormMirror::ReadingGeometryOf(free), units_->Rect(10, 5, 30, 8));

    // Right to left it grows the other way, from the same edge.
    form_->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(free->geometry().right(), form_->width() - units_->X(10) - 1);
    EXPECT_GT(free->width(), units_->X(30));
}

TEST_F(FormMirrorTest, DigitFieldsReadLeftToRightInAMirroredForm)
{
    const FormControls form(form_.get(), *units_);
    QLineEdit* digits = form.NumberEdit(1001, 10, 5, 40, 12);
    QLineEdit* words = form.Edit(1002, 60, 5, 40, 12);
    form_->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(digits->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(words->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(digits->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

} // namespace
} // namespace velmor2::gui
