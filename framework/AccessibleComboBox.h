#pragma once
// A drop-down list as a screen reader sees it. Qt 6.4 on Linux names a drop-down list by its
// current value and hands its label on only as the one it is labelled by; a screen reader that
// prefers the label then never says the value, and one that waits for the value to change hears
// nothing, since AT-SPI reads a list's choice through a selection interface Qt 6.4 does not offer.
// Here the list is named as any other field (its accessible name, else its label), and a list that
// is not editable carries its current value as its text, read-only and selected, told as the text
// replaced when the choice changes. An editable list's value is its edit field's text, which the field
// tells itself. Children (the opened list, the edit field), states (expanded while open) and
// actions are as Qt has them, with the focus action of any control besides.
#include <QAccessibleWidget>

#include <functional>

class QComboBox;

namespace velmor2::gui
{

class AccessibleComboBox final : public QAccessibleWidget, public QAccessibleTextInterface
{
  public:
    explicit AccessibleComboBox(QComboBox* combo);
    ~AccessibleComboBox() override;

    [[nodiscard]] QComboBox* Combo() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

    // The current value as read-only text. A closed list's value is its choice, so the text is
    // selected as a whole, as an edit field's is once tabbed into; the caret follows it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // --- For tests ---------------------------------------------------------------------------
    // Offscreen, Qt has no platform accessibility and the events a list tells reach nobody; while
    // set, `observer` sees each of them first.
    static void ObserveEvents(std::function<void(QAccessibleEvent&)> observer);

  private:
    [[nodiscard]] QString Value() const;
    // Tells a screen reader that the value shown was replaced, when it was.
    void TellValue();

    QMetaObject::Connection changed_;
    // The value last told, which a change replaces.
    QString told_;
};

} // namespace velmor2::gui
