#include "pages/ServiceDrag.h"

#include "pages/ServiceView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace velmor2::gui
{

ServiceDrag::ServiceDrag(QWidget* host) : host_(host)
{
    // Once the drag has the pointer, its moves and its release go to the host.
    host_->installEventFilter(this);
}

ServiceDrag::~ServiceDrag()
{
    if (dragging_)
        End();
}

void ServiceDrag::Watch(ServiceView* view)
{
    views_.push_back(view);
    view->Widget()->viewport()->installEventFilter(this);
}

bool ServiceDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_)
    {
        const bool move = event->type() == QEvent::MouseMove;
        if (!dragging_ || (!move && event->type() != QEvent::MouseButtonRelease))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (move)
            Track(mouse->globalPosition().toPoint());
        else if (mouse->button() == Qt::LeftButton)
            Drop(mouse->globalPosition().toPoint());
        return move || mouse->button() == Qt::LeftButton;
    }
    const auto view =
        std::find_if(views_.begin(), views_.end(),
                     [watched](const ServiceView* v) { return v->Widget()->viewport() == watched; });
    return view != views_.end() && OnViewMouse(*view, event);
}

bool ServiceDrag::OnViewMouse(ServiceView* view, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        return OnPress(view, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return OnMove(view, *static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        return OnRelease(view);
    default:
        return false;
    }
}

bool ServiceDrag::OnPress(ServiceView* view, const QMouseEvent& mouse)
{
    QAbstractItemView* list = view->Widget();
    const QModelIndex index = list->indexAt(mouse.position().toPoint());
    const bool plain = mouse.button() == Qt::LeftButton && index.isValid() &&
                       (mouse.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0;
    pressedView_ = view;
    pressedRow_ = plain ? view->RowOf(index) : -1;
    pressedAt_ = mouse.position().toPoint();
    pressedInSelection_ = plain && list->selectionModel()->isSelected(index) &&
                          list->selectionModel()->selectedIndexes().size() > 1;
    if (!pressedInSelection_)
        return false; // the list selects the row as usual
    list->setFocus(Qt::MouseFocusReason);
    return true;
}

bool ServiceDrag::OnMove(ServiceView* view, const QMouseEvent& mouse)
{
    QAbstractItemView* list = view->Widget();
    if (pressedRow_ < 0 || pressedView_ != view || !(mouse.buttons() & Qt::LeftButton))
        return false;
    // A press whose row the page did not take (the user stayed with the service shown) drags
    // nothing.
    if (!list->selectionModel()->isSelected(view->IndexOf(pressedRow_)))
    {
        pressedRow_ = -1;
        return false;
    }
    // Held on a row: the move begins a drag once it is long enough, and never drags the list's
    // selection along.
    if ((mouse.position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
    {
        const int row = pressedRow_;
        pressedRow_ = -1;
        pressedInSelection_ = false;
        Start(view, row, mouse.globalPosition().toPoint());
    }
    return true;
}

bool ServiceDrag::OnRelease(ServiceView* view)
{
    const bool inSelection = pressedInSelection_ && pressedView_ == view && pressedRow_ >= 0;
    const int row = pressedRow_;
    pressedRow_ = -1;
    pressedInSelection_ = false;
    if (!inSelection)
        return false;
    QAbstractItemView* list = view->Widget();
    list->selectionModel()->setCurrentIndex(view->IndexOf(row), QItemSelectionModel::ClearAndSelect);
    return true;
}

void ServiceDrag::Start(ServiceView* view, int row, const QPoint& globalPos)
{
    // The image of the dragged row follows the pointer, its corner below and right of it.
    QAbstractItemView* list = view->Widget();
    const QRect rowRect = list->visualRect(view->IndexOf(row));
    image_ = new QLabel(host_, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    image_->setObjectName(QStringLiteral("dragImage"));
    image_->setPixmap(list->viewport()->grab(rowRect));
    image_->resize(rowRect.size());
    image_->move(globalPos + kImageOffset);
    image_->show();

    dragging_ = true;
    dropRow_ = -1;
    source_ = hover_ = view;
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    host_->grabMouse();
}

ServiceView* ServiceDrag::ViewUnder(const QPoint& globalPos) const
{
    // Only the view the drag began in takes a drop.
    QWidget* top = host_->window();
    QWidget* under = top->childAt(top->mapFromGlobal(globalPos));
    if (source_ == nullptr || under == nullptr)
        return nullptr;
    const QWidget* list = source_->Widget();
    return under == list || list->isAncestorOf(under) ? source_ : nullptr;
}

void ServiceDrag::MarkDropRow(int row, bool on)
{
    if (source_ != nullptr)
        source_->MarkDropRow(row, on, host_->palette().brush(QPalette::Highlight),
                             host_->palette().brush(QPalette::HighlightedText));
}

void ServiceDrag::Track(const QPoint& globalPos)
{
    image_->move(globalPos + kImageOffset);
    ServiceView* under = ViewUnder(globalPos);

    // Leaving the view takes its mark away, the every-row mark of its empty part too.
    if (under != hover_)
    {
        MarkDropRow(dropRow_, false);
        dropRow_ = -1;
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ForbiddenCursor));
        return;
    }

    QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    MarkDropRow(dropRow_, false);
    QAbstractItemView* list = source_->Widget();
    const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(globalPos));
    dropRow_ = index.isValid() ? source_->RowOf(index) : -1;
    MarkDropRow(dropRow_, true);
    list->viewport()->repaint();
}

void ServiceDrag::Drop(const QPoint& globalPos)
{
    // The drop row is where the button comes up.
    Track(globalPos);
    End();
    ServiceView* target = ViewUnder(globalPos);
    if (target == nullptr || target != hover_)
    {
        MarkDropRow(-1, false);
        return;
    }
    MarkDropRow(dropRow_, false);
    emit DropRequested(source_, target, dropRow_);
}

void ServiceDrag::End()
{
    host_->releaseMouse();
    dragging_ = false;
    delete image_;
    image_ = nullptr;
    QGuiApplication::restoreOverrideCursor();
}

} // namespace velmor2::gui
