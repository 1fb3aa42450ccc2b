#pragma once
// A tab bar as a screen reader sees it. Qt 6.4's own never reports which page tab is the selected
// one, so a screen reader cannot tell which page shows; here each tab is selectable, the current
// one Selected (and focused while the bar has the focus), and a change of tab is told to the
// screen reader as a change of those states. Names, places and the press action are Qt's.
#include <QAccessibleWidget>
#include <QHash>

#include <memory>

class QTabBar;

namespace velmor2::gui
{

class AccessibleTabBar final : public QAccessibleWidget
{
  public:
    explicit AccessibleTabBar(QTabBar* bar);
    ~AccessibleTabBar() override;

    // Makes every tab bar of the application use this interface. Once is enough; again does
    // nothing.
    static void Install();

    [[nodiscard]] QTabBar* Bar() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;

  private:
    void OnCurrentChanged(int index);

    mutable QHash<int, QAccessible::Id> tabs_;
    int current_;
    // The context of the bar's signal: the connection goes with this interface.
    std::unique_ptr<QObject> watcher_;
};

} // namespace velmor2::gui
