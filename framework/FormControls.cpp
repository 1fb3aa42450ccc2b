/*
 * Makes the controls of a form at fixed places and adjusts them once they exist. The factory
 * methods create each control as a child of host_, which owns it from then on, and turn dialog
 * units into pixels through units_. The free functions work on finished controls, so they are
 * called after the factories: WidenToShow changes sizes in pixels, while the tab functions change
 * only how the keyboard moves through the form.
 */
#include "framework/FormControls.h"

#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/FormMirror.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace velmor2::gui
{

QGroupBox* FormControls::GroupBox(const QString& text, int x, int y, int width, int height) const
{
    auto* box = new QGroupBox(text, host_);
    box->setGeometry(units_.Rect(x, y, width, height));
    return box;
}

QLabel* FormControls::Label(const QString& text, int x, int y, int width, int height) const
{
    auto* label = new QLabel(text, host_);
    label->setGeometry(units_.Rect(x, y, width, height));
    return label;
}

QLineEdit* FormControls::Edit(int id, int x, int y, int width, int height) const
{
    auto* edit = new QLineEdit(host_);
    edit->setObjectName(ControlName(id));
    edit->setGeometry(units_.Rect(x, y, width, height));
    return edit;
}

QLineEdit* FormControls::NumberEdit(int id, int x, int y, int width, int height) const
{
    QLineEdit* edit = Edit(id, x, y, width, height);
    MakeDigitsOnly(edit);
    return edit;
}

QComboBox* FormControls::DropDownList(int id, int x, int y, int width, int height,
                                      const QStringList& items) const
{
    auto* combo = new QComboBox(host_);
    combo->setObjectName(ControlName(id));
    // Only the closed box takes up room on the form. A template height of 93 leaves 80 units for
    // the list, which at 8 units an entry shows 10; a height of 13 leaves none, and the minimum of
    // 3 applies.
    combo->setGeometry(units_.Rect(x, y, width, kClosedComboHeight));
    // The template's height is the closed box and its opened list together.
    combo->setMaxVisibleItems(std::max(3, (height - kClosedComboHeight) / 8));
    combo->addItems(items);
    // Qt selects the first entry when items go into an empty list; this undoes it, so nothing is
    // chosen until the caller sets a value.
    combo->setCurrentIndex(-1);
    return combo;
}

QCheckBox* FormControls::CheckBox(int id, const QString& text, int x, int y, int width, int height) const
{
    auto* box = new QCheckBox(text, host_);
    box->setObjectName(ControlName(id));
    box->setGeometry(units_.Rect(x, y, width, height));
    return box;
}

QPushButton* FormControls::Button(int id, const QString& text, int x, int y, int width, int height) const
{
    auto* button = new QPushButton(text, host_);
    button->setObjectName(ControlName(id));
    button->setGeometry(units_.Rect(x, y, width, height));
    // In a QDialog an auto-default button would become the default on getting the focus, and Enter
    // would then press it.
    button->setAutoDefault(false);
    return button;
}

void WidenToShow(QWidget* dialog, QWidget* control, const QString& text)
{
    int needed = control->width();
    if (auto* combo = qobject_cast<QComboBox*>(control))
    {
        // With this policy the size hint follows the longest entry, so `text` plays no part for a
        // drop-down list.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        needed = combo->sizeHint().width();
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
    {
        // The size hint is room for 17 "x" with the frame and margins around them.
        const QFontMetrics metrics = edit->fontMetrics();
        // What remains is the frame and margins: with an "x" 7 pixels wide and a hint of 133, that
        // is 133 - 119 = 14.
        const int around = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
        needed = metrics.horizontalAdvance(text) + around + 2; // and the cursor
    }
    if (needed <= control->width())
        return;
    // In reading order, so that a form read right to left widens the same way, mirrored.
    QRect place = FormMirror::ReadingGeometryOf(control);
    // In a dialog 300 wide, a control at 100 with width 80 has right() 179 and margin 121. Widened
    // to 200 its right() is 299, and the dialog becomes 420, wider by the same 120.
    const int margin = dialog->width() - place.right();
    place.setWidth(needed);
    // A mirrored form takes this geometry as the control's new reading-order place, and mirrors it
    // again when the dialog is resized below.
    control->setGeometry(place);
    const int width = std::max(dialog->width(), place.right() + margin);
    dialog->setFixedWidth(width);
}

namespace
{
// Watches the opened list of one drop-down list (its parent).
class TabInOpenList final : public QObject
{
  public:
    explicit TabInOpenList(QComboBox* combo) : QObject(combo), combo_(combo) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        // Enter in the list takes the entry and closes it; the Tab then goes to the box itself.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent() returns only after delivery, so the entry is taken before the Tab is sent.
        // The Enter passes through this filter too, which lets it by because it is not a Tab.
        QApplication::sendEvent(watched, &enter);
        QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers());
        QApplication::sendEvent(combo_, &tab);
        // The original Tab stops here; otherwise the list would handle it as well.
        return true;
    }

  private:
    QComboBox* combo_;
};
} // namespace

void TabLeavesDropDownLists(QWidget* form)
{
    // Covers the lists that exist now, at any depth under the form, so it must run after they are
    // made. Each filter is owned by its list and goes with it.
    for (QComboBox* combo : form->findChildren<QComboBox*>())
        combo->view()->installEventFilter(new TabInOpenList(combo));
}

void SetTabOrder(std::initializer_list<QWidget*> widgets)
{
    // The explicit QList picks the other overload; passing `widgets` on as it is would call this
    // function again without end.
    SetTabOrder(QList<QWidget*>(widgets));
}

void SetTabOrder(const QList<QWidget*>& widgets)
{
    QWidget* before = nullptr;
    for (QWidget* w : widgets)
    {
        // Links neighbours in turn, so a, b, c gives a to b, then b to c. A list of one or none
        // changes nothing.
        if (before != nullptr)
            QWidget::setTabOrder(before, w);
        before = w;
    }
}

QStringList AgeLimitItems()
{
    QStringList items;
    // Starting at 0 without gaps makes an entry's index equal to its age.
    for (int age = 0; age <= 20; ++age)
        items.append(QString::number(age));
    return items;
}

QStringList ServiceTypeItems()
{
    return {QStringLiteral("UNKNOWN"), QStringLiteral("TV"), QStringLiteral("RADIO")};
}

} // namespace velmor2::gui
