/*
 * Binds keys to single widgets and forwards commands to the main window's actions.
 */
#include "pages/ListKeys.h"

#include "framework/CommandIds.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace velmor2::gui
{

QAction* AddListKey(QWidget* widget, const QString& keys, std::function<void()> run)
{
    auto* action = new QAction(widget);
    action->setShortcut(QKeySequence(keys));
    // The default context covers the whole window, where the key would also fire from text fields.
    action->setShortcutContext(Qt::WidgetShortcut);
    widget->addAction(action);
    // Naming the widget as context ends the connection when the widget is destroyed.
    QObject::connect(action, &QAction::triggered, widget, std::move(run));
    return action;
}

void RunFrameCommand(const QWidget* inside, int id)
{
    if (QAction* command = CommandAction(inside, id); command != nullptr && command->isEnabled())
        command->trigger();
}

} // namespace velmor2::gui
