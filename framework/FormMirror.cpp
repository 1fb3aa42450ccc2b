#include "framework/FormMirror.h"

#include <QChildEvent>
#include <QEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QWidget>

namespace velmor2::gui
{

FormMirror* FormMirror::Of(QWidget* form)
{
    if (auto* mirror = form->findChild<FormMirror*>(QString(), Qt::FindDirectChildrenOnly))
        return mirror;
    return new FormMirror(form);
}

FormMirror::FormMirror(QWidget* form) : QObject(form), form_(form)
{
    form_->installEventFilter(this);
    for (QObject* child : form_->children())
    {
        if (auto* control = qobject_cast<QWidget*>(child))
            Watch(control);
    }
}

QRect FormMirror::ReadingGeometry(const QWidget* control) const
{
    // A geometry set since the control was last placed is its place, whether or not the control
    // has been told yet (a hidden control hears of it when it is shown).
    const auto it = placements_.find(control);
    if (it == placements_.end() || it->second.control.isNull() || control->geometry() != it->second.shown)
        return control->geometry();
    return it->second.reading;
}

QRect FormMirror::ReadingGeometryOf(const QWidget* control)
{
    const QWidget* form = control->parentWidget();
    const auto* mirror =
        form != nullptr ? form->findChild<FormMirror*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return mirror != nullptr ? mirror->ReadingGeometry(control) : control->geometry();
}

void FormMirror::Watch(QWidget* control)
{
    if (control->isWindow() || placements_.contains(control))
        return;
    control->installEventFilter(this);
    const QRect geometry = control->geometry();
    placements_[control] = {control, geometry, geometry};
    Place(control);
}

QRect FormMirror::Shown(const QRect& reading) const
{
    return QStyle::visualRect(form_->layoutDirection(), QRect(QPoint(0, 0), form_->size()), reading);
}

void FormMirror::Place(QWidget* control)
{
    Placement& p = placements_.at(control);
    p.shown = Shown(p.reading);
    if (control->geometry() == p.shown)
        return;
    const QScopedValueRollback<bool> placing(placing_, true);
    control->setGeometry(p.shown);
}

void FormMirror::PlaceAll()
{
    for (auto it = placements_.begin(); it != placements_.end();)
    {
        if (it->second.control.isNull())
        {
            it = placements_.erase(it);
            continue;
        }
        Place(it->second.control);
        ++it;
    }
}

void FormMirror::Follow(QWidget* control)
{
    const auto it = placements_.find(control);
    if (it == placements_.end() || placing_ || control->geometry() == it->second.shown)
        return;
    it->second.reading = control->geometry();
    Place(control);
}

bool FormMirror::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == form_)
    {
        if (type == QEvent::ChildAdded)
        {
            if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Watch(control);
        }
        else if (type == QEvent::ChildRemoved)
        {
            placements_.erase(static_cast<const QWidget*>(static_cast<QChildEvent*>(event)->child()));
        }
        else if (type == QEvent::Resize || type == QEvent::LayoutDirectionChange || type == QEvent::Show)
        {
            PlaceAll();
        }
    }
    else if (type == QEvent::Move || type == QEvent::Resize)
    {
        Follow(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmor2::gui
