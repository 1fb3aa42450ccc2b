/*
 * Presents a tab bar to accessibility clients as a list whose children are the page tabs, followed
 * by the bar's tool buttons. Tabs are not widgets, so the bar makes an interface for a tab when
 * its index is first asked for, registers it and keeps its id in a table that child() and
 * indexOfChild() share. Each tab interface holds just the bar and an index, and reads state, place
 * and text from the bar at every call. Pressing a tab goes the other way and changes the bar's
 * current index.
 */
#include "framework/AccessibleTabBar.h"

#include "framework/AccessibleNames.h"

#include <QPointer>
#include <QTabBar>
#include <QToolButton>

namespace velmor2::gui
{
namespace
{

// One page tab: no widget of its own, so it is known by its bar and its index.
class AccessibleTab final : public QAccessibleInterface, public QAccessibleActionInterface
{
  public:
    AccessibleTab(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    // The bar pointer clears itself when the bar is destroyed, and the index can outlast its tab:
    // after a bar of four tabs shrinks to three, the interface for index 3 is invalid until a
    // fourth tab exists again.
    bool isValid() const override { return bar_ != nullptr && index_ < bar_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(bar_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
        {
            s.invalid = true;
            return s;
        }
        // Starting from the bar's own state lets a disabled or hidden bar disable or hide its tabs
        // too; the lines below add what holds for this tab alone.
        s = parent()->state();
        s.selectable = true;
        s.selected = bar_->currentIndex() == index_;
        // Overwrites the focus flag copied from the bar, which would otherwise mark every tab as
        // focused at once.
        s.focused = s.selected && bar_->hasFocus();
        s.disabled = s.disabled || !bar_->isTabEnabled(index_);
        s.invisible = s.invisible || !bar_->isTabVisible(index_);
        return s;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(index_);
        // tabRect() is in the bar's coordinates, while accessibility clients expect screen
        // coordinates.
        return {bar_->mapToGlobal(tab.topLeft()), tab.size()};
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t)
        {
        case QAccessible::Name:
        {
            const QString name = bar_->accessibleTabName(index_);
            return name.isEmpty() ? WithoutMnemonic(bar_->tabText(index_)) : name;
        }
        case QAccessible::Description:
            return bar_->tabToolTip(index_);
        case QAccessible::Help:
            return bar_->tabWhatsThis(index_);
        default:
            return {};
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (isValid() && action == pressAction())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The bar's scroll buttons, after the tabs.
QList<QToolButton*> Buttons(const QTabBar* bar)
{
    return bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

} // namespace

AccessibleTabBar::AccessibleTabBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

AccessibleTabBar::~AccessibleTabBar()
{
    // Registered interfaces belong to Qt's accessibility cache, so they are released by id, not
    // with delete.
    for (const QAccessible::Id id : std::as_const(tabs_))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar* AccessibleTabBar::Bar() const
{
    return qobject_cast<QTabBar*>(object());
}

int AccessibleTabBar::childCount() const
{
    return Bar()->count() + static_cast<int>(Buttons(Bar()).size());
}

QAccessibleInterface* AccessibleTabBar::child(int index) const
{
    const int tabs = Bar()->count();
    if (index < 0)
        return nullptr;
    // Buttons are numbered on from the tabs: with three tabs, index 4 is button 1, the second.
    // Past the last button, value() yields a null pointer instead of failing.
    if (index >= tabs)
        return QAccessible::queryAccessibleInterface(Buttons(Bar()).value(index - tabs));
    // An id of 0 means that no interface was made for this index yet. Handing out the same
    // interface each time keeps a tab's identity stable for the client.
    if (const QAccessible::Id id = tabs_.value(index))
        return QAccessible::accessibleInterface(id);
    auto* tab = new AccessibleTab(Bar(), index);
    tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int AccessibleTabBar::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr)
        return -1;
    // A tab has no object to be recognised by, so it is looked up among the interfaces already
    // handed out; only then is the child tried as a button.
    for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    const int button = static_cast<int>(Buttons(Bar()).indexOf(qobject_cast<QToolButton*>(child->object())));
    return button < 0 ? -1 : Bar()->count() + button;
}

QAccessibleInterface* AccessibleTabBar::focusChild() const
{
    // Focus stays on the bar widget, so its current tab is reported in its place; a bar without a
    // current tab has index -1 and reports none.
    return Bar()->hasFocus() && Bar()->currentIndex() >= 0 ? child(Bar()->currentIndex()) : nullptr;
}

QString AccessibleTabBar::text(QAccessible::Text t) const
{
    // The bar is named by the tab that shows, as Qt names it.
    if (t == QAccessible::Name && Bar()->currentIndex() >= 0)
        return child(Bar()->currentIndex())->text(t);
    return QAccessibleWidget::text(t);
}

} // namespace velmor2::gui
