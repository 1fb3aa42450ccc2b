#include "framework/FormMirror.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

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
}

QRect FormMirror::Shown(const QRect& reading) const
{
    return QStyle::visualRect(form_->layoutDirection(), QRect(QPoint(0, 0), form_->size()), reading);
}

namespace
{
// The width `control` needs for its whole text, or 0 when it has no text that can grow.
int NeededWidth(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
    {
        QString text = label->text();
        if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
            return 0;
        if (label->buddy() != nullptr)
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const int around = label->width() - label->contentsRect().width() + 2 * label->margin() +
                           std::max(0, label->indent());
        return label->fontMetrics().horizontalAdvance(text) + around + 1;
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return check->text().isEmpty() ? 0 : check->sizeHint().width();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
    {
        if (button->text().isEmpty())
            return 0;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QString text = button->text();
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return button->width() - contents.width() + button->fontMetrics().horizontalAdvance(text);
    }
    return 0;
}

constexpr int kGap = 2; // pixels left between a grown control and what stands beside it
} // namespace

QRect FormMirror::Grown(const QWidget* control, const QRect& reading) const
{
    const int needed = NeededWidth(control);
    if (needed <= reading.width())
        return reading;
    // The room reaches to the nearest control that starts beside it, to the inside of a group box
    // that holds it, and to the form's edge.
    int room = form_->width();
    for (const auto& [other, p] : placements_)
    {
        if (other == control || p.control.isNull() || p.control->isHidden())
            continue;
        const QRect r = p.reading;
        if (qobject_cast<const QGroupBox*>(other) != nullptr && r.contains(reading))
        {
            room = std::min(room, r.right() - kGap * 2);
            continue;
        }
        const bool beside = r.top() <= reading.bottom() && r.bottom() >= reading.top();
        if (beside && r.left() > reading.left() && r.left() >= reading.right() - 1)
            room = std::min(room, r.left() - kGap);
    }
    QRect grown = reading;
    grown.setWidth(std::max(reading.width(), std::min(needed, room - reading.left())));
    return grown;
}

void FormMirror::Place(QWidget* control)
{
    Placement& p = placements_.at(control);
    // A geometry set since the control was last placed is its new place in reading order, whether
    // or not the control has heard of it yet (a hidden control hears when it is shown).
    if (control->geometry() != p.shown)
        p.reading = control->geometry();
    p.shown = Shown(Grown(control, p.reading));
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
    if (!placing_ && placements_.contains(control))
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
            // The child may be no control, or one already past its QWidget part (a child is
            // removed from its destructor): it is looked up by its address alone, which a
            // QWidget shares with its QObject.
            const void* child = static_cast<QChildEvent*>(event)->child();
            std::erase_if(placements_, [child](const auto& placed)
                          { return reinterpret_cast<const void*>(placed.first) == child; });
        }
        else if (type == QEvent::Resize || type == QEvent::LayoutDirectionChange || type == QEvent::Show)
        {
            PlaceAll();
        }
        else if (type == QEvent::LanguageChange)
        {
            // The texts change once the form and its controls have had the event.
            QMetaObject::invokeMethod(this, &FormMirror::PlaceAll, Qt::QueuedConnection);
        }
    }
    else if (type == QEvent::Move || type == QEvent::Resize)
    {
        Follow(static_cast<QWidget*>(watched));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmor2::gui
