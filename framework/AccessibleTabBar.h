#pragma once
// A tab bar as a screen reader sees it. Qt 6.4's own never reports which page tab is the selected
// one, so a screen reader cannot tell which page shows; here each tab is selectable and the
// current one Selected (and focused while the bar has the focus). Qt's own selection event of a
// change of tab then reaches AT-SPI as the new tab's Selected state. Names, places and the press
// action are as Qt has them.
#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

namespace velmor2::gui
{

class AccessibleTabBar final : public QAccessibleWidget
{
  public:
    explicit AccessibleTabBar(QTabBar* bar);
    ~AccessibleTabBar() override;

    [[nodiscard]] QTabBar* Bar() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

  private:
    mutable QHash<int, QAccessible::Id> tabs_;
};

} // namespace velmor2::gui
