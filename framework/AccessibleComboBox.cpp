/*
 * Presents a combo box to assistive technology as a control with a value, a popup list and, when
 * it is not editable, read-only text. Queries read the live widget through Combo, while told_
 * keeps the value last announced, so that TellValue can skip repeats and name the text that went
 * away. An editable list leaves the text interface to its line edit, which appears as a second
 * child.
 */
#include "framework/AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <utility>

namespace velmor2::gui
{
namespace
{

// The part of the closed list that shows the value, in the list's own coordinates.
QRect ValueField(const QComboBox* combo)
{
    // The style works from the option, and initFrom fills in only what widgets have in common,
    // such as rectangle and state, so the combo box's own properties are set by hand.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
}

std::function<void(QAccessibleEvent&)>& Observer()
{
    static std::function<void(QAccessibleEvent&)> observer;
    return observer;
}

void Tell(QAccessibleEvent& event)
{
    if (Observer())
        Observer()(event);
    QAccessible::updateAccessibility(&event);
}

} // namespace

AccessibleComboBox::AccessibleComboBox(QComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox), told_(Value())
{
    // The lambda holds `this`, which can go before the combo box does, hence the disconnect in the
    // destructor. With `combo` as context the connection also ends with the widget.
    changed_ = QObject::connect(combo, &QComboBox::currentTextChanged, combo, [this] { TellValue(); });
}

AccessibleComboBox::~AccessibleComboBox()
{
    QObject::disconnect(changed_);
}

QComboBox* AccessibleComboBox::Combo() const
{
    return qobject_cast<QComboBox*>(object());
}

// Needs a live combo box, which is why TellValue tests for null before calling it.
QString AccessibleComboBox::Value() const
{
    const QComboBox* combo = Combo();
    return combo->isEditable() ? combo->lineEdit()->text() : combo->currentText();
}

void AccessibleComboBox::TellValue()
{
    QComboBox* combo = Combo();
    if (combo == nullptr || Value() == told_)
        return;
    // told_ is updated before the editable test, so it stays current if the list later stops being
    // editable.
    const QString before = std::exchange(told_, Value());
    // An editable list's edit field tells its changes itself.
    if (combo->isEditable())
        return;
    // The new value goes in before the old one, then the old one goes: while the new one is
    // told, it is the text and the selection both, so a screen reader speaks it as it speaks a
    // choice that fills an edit field (an insertion that is selected).
    if (!told_.isEmpty())
    {
        QAccessibleTextInsertEvent inserted(combo, 0, told_);
        Tell(inserted);
    }
    if (!before.isEmpty())
    {
        // The old text now stands behind the new one: a change from Low to High inserts High at 0
        // and removes Low at 4.
        QAccessibleTextRemoveEvent removed(combo, static_cast<int>(told_.size()), before);
        Tell(removed);
    }
}

void AccessibleComboBox::ObserveEvents(std::function<void(QAccessibleEvent&)> observer)
{
    Observer() = std::move(observer);
}

// The result is an untyped pointer, so the cast must already select the text interface part of
// this object; a plain `this` could be another address.
void* AccessibleComboBox::interface_cast(QAccessible::InterfaceType type)
{
    // An editable list's text is its edit field, a child of its own.
    if (type == QAccessible::TextInterface)
        return Combo()->isEditable() ? nullptr : static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleComboBox::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Value();
    // The accessible name, else the label's text, as for any field.
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const QComboBox* combo = Combo();
    s.expandable = true;
    s.expanded = combo->view()->isVisible();
    s.editable = combo->isEditable();
    return s;
}

// Index 0 is the popup's view and index 1 the edit field; child and indexOfChild must keep to the
// same numbering.
int AccessibleComboBox::childCount() const
{
    return Combo()->isEditable() ? 2 : 1;
}

QAccessibleInterface* AccessibleComboBox::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(Combo()->view());
    if (index == 1 && Combo()->isEditable())
        return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    return nullptr;
}

int AccessibleComboBox::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    if (child->object() == Combo()->view())
        return 0;
    if (Combo()->isEditable() && child->object() == Combo()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface* AccessibleComboBox::childAt(int x, int y) const
{
    // lineEdit is null for a list that is not editable. x and y are screen coordinates, so the
    // field's corner is mapped before the test.
    QLineEdit* edit = Combo()->lineEdit();
    if (edit != nullptr && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
        return child(1);
    return nullptr;
}

QStringList AccessibleComboBox::actionNames() const
{
    // Opening the list first, as Qt has it; then taking the focus, as any control can.
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& action)
{
    // Both popup actions toggle the list; other names, such as taking the focus, go to the base
    // class.
    if (action != showMenuAction() && action != pressAction())
        QAccessibleWidget::doAction(action);
    else if (Combo()->view()->isVisible())
        Combo()->hidePopup();
    else
        Combo()->showPopup();
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString&) const
{
    return {};
}

// The whole value is reported as selection 0, in step with selectionCount and with the cursor at
// the end; another index gives an empty range.
void AccessibleComboBox::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = selectionIndex == 0 ? characterCount() : 0;
}

int AccessibleComboBox::selectionCount() const
{
    return characterCount() > 0 ? 1 : 0;
}

// Selection and cursor follow from the value, so requests to change them do nothing, but the text
// interface requires these functions to exist.
void AccessibleComboBox::addSelection(int, int) {}

void AccessibleComboBox::removeSelection(int) {}

void AccessibleComboBox::setSelection(int, int, int) {}

int AccessibleComboBox::cursorPosition() const
{
    return characterCount();
}

void AccessibleComboBox::setCursorPosition(int) {}

QString AccessibleComboBox::text(int startOffset, int endOffset) const
{
    const QString value = Value();
    // For High, offsets 1 and 3 give "ig". An end past the value is clipped by mid, and a start
    // equal to the length gives empty text.
    if (startOffset < 0 || endOffset < startOffset || startOffset > value.size())
        return {};
    return value.mid(startOffset, endOffset - startOffset);
}

int AccessibleComboBox::characterCount() const
{
    return static_cast<int>(Value().size());
}

QRect AccessibleComboBox::characterRect(int offset) const
{
    const QString value = Value();
    if (offset < 0 || offset >= value.size())
        return {};
    const QComboBox* combo = Combo();
    const QRect field = ValueField(combo);
    const QFontMetrics metrics(combo->font());
    // A character starts after the width of the text before it: with the field at 4 and a first
    // character 10 wide, offset 1 starts at 14.
    const int x = field.left() + metrics.horizontalAdvance(value.left(offset));
    const QRect character(x, field.center().y() - metrics.height() / 2,
                          metrics.horizontalAdvance(value.at(offset)), metrics.height());
    return {combo->mapToGlobal(character.topLeft()), character.size()};
}

int AccessibleComboBox::offsetAtPoint(const QPoint& point) const
{
    // characterRect answers in screen coordinates, so `point` must be in them too.
    for (int offset = 0; offset < characterCount(); ++offset)
        if (characterRect(offset).contains(point))
            return offset;
    return -1;
}

void AccessibleComboBox::scrollToSubstring(int, int) {}

// The whole value is one run without attributes, whichever offset is asked for.
QString AccessibleComboBox::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace velmor2::gui
