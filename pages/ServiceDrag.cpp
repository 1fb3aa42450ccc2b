/*
 * Turns the mouse events of the watched viewports and of the host into one drag. A press on a view
 * records the row, and a long enough move calls Start, which gives the host the mouse. From then
 * on the host's moves go to Track and its left release to Release, which asks for the drop by
 * signal. The pressed fields describe a drag that may begin, hover_ and dropRow_ the place a drop
 * would go now, and the marked fields what is painted. Views and host are plain pointers, so they
 * must outlive their use here.
 */
#include "pages/ServiceDrag.h"

#include "pages/ServiceView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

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
    // End releases the host's mouse grab, so the host must still exist here.
    if (dragging_)
        End();
}

void ServiceDrag::Watch(ServiceView* view)
{
    views_.push_back(view);
    // An item view gets its mouse events on its viewport, so the filter sits there and positions
    // are already in the coordinates indexAt expects.
    view->Widget()->viewport()->installEventFilter(this);
}

bool ServiceDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == host_)
    {
        const bool move = event->type() == QEvent::MouseMove;
        // The host's own events pass untouched while no drag runs.
        if (!dragging_ || (!move && event->type() != QEvent::MouseButtonRelease))
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (move)
            Track(mouse->globalPosition().toPoint());
        else if (mouse->button() == Qt::LeftButton)
            Release(mouse->globalPosition().toPoint());
        // Another button coming up is left to the host, and the drag goes on.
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
    // Shift and Ctrl presses change the selection, so they begin no drag.
    const bool plain = mouse.button() == Qt::LeftButton && index.isValid() &&
                       (mouse.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0;
    pressedView_ = view;
    // -1 stands for a press that cannot begin a drag; OnMove and OnRelease both test for it.
    pressedRow_ = plain ? view->RowOf(index) : -1;
    pressedAt_ = mouse.position().toPoint();
    // The filter runs before the list does, so this is the selection from before the press. With
    // five rows selected, a plain press on one of them is taken here, as the list would cut the
    // selection down to that row.
    pressedInSelection_ = plain && list->selectionModel()->isSelected(index) &&
                          SelectedViewRows(*list->selectionModel()).size() > 1;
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
        // Cleared before the drag starts, so no later move or release on the view acts on this
        // press again.
        pressedRow_ = -1;
        pressedInSelection_ = false;
        Start(view, row, mouse.globalPosition().toPoint());
    }
    return true;
}

bool ServiceDrag::OnRelease(ServiceView* view)
{
    // Kept before the fields are cleared; a press the list handled itself also leaves its release
    // to the list.
    const bool inSelection = pressedInSelection_ && pressedView_ == view && pressedRow_ >= 0;
    const int row = pressedRow_;
    pressedRow_ = -1;
    pressedInSelection_ = false;
    if (!inSelection)
        return false;
    QAbstractItemView* list = view->Widget();
    list->selectionModel()->setCurrentIndex(view->IndexOf(row),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

QPixmap ServiceDrag::Image(ServiceView* view, int row) const
{
    QAbstractItemView* list = view->Widget();
    // The row as far as it shows, every column of a table's: from the left of the view, at most
    // a few hundred pixels wide.
    QRect rowRect = list->visualRect(view->IndexOf(row));
    // setLeft keeps the right edge and setWidth then counts from the left one, so this order gives
    // a strip from 0. A table's visualRect covers just one cell.
    rowRect.setLeft(0);
    rowRect.setWidth(std::min(list->viewport()->width(), kImageWidth));
    const QPixmap pressed = list->viewport()->grab(rowRect);
    const auto rows = static_cast<int>(SelectedViewRows(*list->selectionModel()).size());
    if (rows < 2)
        return pressed;
    // The number of rows that go, on a line of its own under the pressed one.
    const QString text = tr("%n programs", nullptr, rows);
    QFont font = list->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int line = metrics.height() + 4;
    // Sizes are worked out in logical pixels: a grab 720 device pixels wide at ratio 2 counts as
    // 360.
    const int width = std::max(pressed.width() / pressed.devicePixelRatioF(),
                               static_cast<qreal>(metrics.horizontalAdvance(text) + 8));
    const qreal ratio = pressed.devicePixelRatioF();
    // Back to device pixels: at ratio 2, a row 24 high with a line of 20 needs 88. The ratio is
    // set before the painter opens, so the drawing below stays in logical pixels.
    QPixmap image(QSize(width, static_cast<int>(pressed.height() / ratio) + line) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, pressed);
    const QRect badge(0, static_cast<int>(pressed.height() / ratio), metrics.horizontalAdvance(text) + 8,
                      line);
    const QPalette& palette = list->palette();
    // The Active colours are asked for by name, so the badge looks the same when the window is
    // inactive.
    painter.fillRect(badge, palette.brush(QPalette::Active, QPalette::Highlight));
    painter.setPen(palette.color(QPalette::Active, QPalette::HighlightedText));
    painter.setFont(font);
    painter.drawText(badge, Qt::AlignCenter, text);
    return image;
}

void ServiceDrag::Start(ServiceView* view, int row, const QPoint& globalPos)
{
    // The image of the dragged row follows the pointer, its corner below and right of it.
    const QPixmap pixmap = Image(view, row);
    image_ = new QLabel(host_, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    image_->setObjectName(QStringLiteral("dragImage"));
    image_->setPixmap(pixmap);
    image_->resize(pixmap.deviceIndependentSize().toSize());
    image_->move(globalPos + kImageOffset);
    image_->show();

    dragging_ = true;
    source_ = hover_ = view;
    dropRow_ = -1;
    markedView_ = nullptr;
    markedRow_ = -1;
    refusalSaid_.clear();
    // Pushes one cursor that End pops. Track only changes it in place, so the two calls stay
    // balanced.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    host_->grabMouse();
}

ServiceView* ServiceDrag::ViewUnder(const QPoint& globalPos) const
{
    QWidget* top = host_->window();
    // childAt gives the deepest child, often a viewport or scroll bar, hence the ancestor test
    // below. Outside the window it gives null, which RuleFor refuses.
    QWidget* under = top->childAt(top->mapFromGlobal(globalPos));
    if (source_ == nullptr || under == nullptr)
        return nullptr;
    const auto view =
        std::find_if(views_.begin(), views_.end(),
                     [under](const ServiceView* v)
                     {
                         const QWidget* list = v->Widget();
                         return list->isVisible() && (under == list || list->isAncestorOf(under));
                     });
    return view == views_.end() ? nullptr : *view;
}

ServiceDrag::Drop ServiceDrag::RuleFor(ServiceView* target) const
{
    if (target == nullptr)
        return {Drop::kRefused};
    if (rule_)
        return rule_(source_, target);
    return {target == source_ ? Drop::kOnRow : Drop::kRefused};
}

void ServiceDrag::Mark(ServiceView* view, int row)
{
    // Moves within one row end here and repaint nothing.
    if (view == markedView_ && row == markedRow_)
        return;
    const QBrush background = host_->palette().brush(QPalette::Highlight);
    const QBrush text = host_->palette().brush(QPalette::HighlightedText);
    // The old mark goes while markedView_ and markedRow_ still name it.
    if (markedView_ != nullptr)
        markedView_->MarkDropRow(markedRow_, false, background, text);
    markedView_ = view;
    markedRow_ = row;
    if (view != nullptr)
    {
        view->MarkDropRow(row, true, background, text);
        // repaint draws at once, without waiting for the event loop.
        view->Widget()->viewport()->repaint();
    }
}

void ServiceDrag::Track(const QPoint& globalPos)
{
    image_->move(globalPos + kImageOffset);
    ServiceView* under = ViewUnder(globalPos);
    const Drop drop = RuleFor(under);
    if (drop.kind == Drop::kRefused)
    {
        // Leaving a view takes its mark away, the every-row mark of its empty part too.
        hover_ = nullptr;
        dropRow_ = -1;
        Mark(nullptr, -1);
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ForbiddenCursor));
        // Said once while the pointer stays over the same refusal. A place with no reason, or one
        // that takes the drop, empties refusalSaid_, so coming back says it again.
        if (!drop.refusal.isEmpty() && drop.refusal != refusalSaid_)
            emit DropRefused(drop.refusal);
        refusalSaid_ = drop.refusal;
        return;
    }
    refusalSaid_.clear();
    QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    hover_ = under;
    dropRow_ = -1;
    if (drop.kind == Drop::kOnRow)
    {
        QAbstractItemView* list = under->Widget();
        const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(globalPos));
        // Below the last row indexAt finds nothing, and -1 makes Mark show every row.
        dropRow_ = index.isValid() ? under->RowOf(index) : -1;
    }
    Mark(under, dropRow_);
}

void ServiceDrag::Release(const QPoint& globalPos)
{
    // The drop row is where the button comes up.
    Track(globalPos);
    ServiceView* target = hover_;
    const int row = dropRow_;
    // The mark goes before the page moves rows, when its row number could come to mean another
    // row.
    Mark(nullptr, -1);
    End();
    // Sent last, with the mouse and cursor given back, so a slot is free to open a dialog. End
    // leaves source_ set for this.
    if (target != nullptr)
        emit DropRequested(source_, target, row);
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
