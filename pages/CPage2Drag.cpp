// Reordering a favourite group by dragging one of its entries within list 1017. The drop moves
// the entry in the group's members, the page's row map and the list at once.
#include "pages/CPage2.h"

#include "database/CVelmor2Doc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace
{
// Marks a row of list 1017 as the place a dragged entry would be dropped.
constexpr int kDropHighlightRole = Qt::UserRole + 1;
} // namespace

bool CPage2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != favouriteList_->viewport())
        return QWidget::eventFilter(watched, event);

    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = favouriteList_->indexAt(mouse->position().toPoint());
        pressedRow_ = mouse->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
        pressedAt_ = mouse->position().toPoint();
        return false; // the list selects the row as usual
    }
    case QEvent::MouseMove:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressedRow_ < 0 || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // A press whose row the page did not take (the user stayed with the service shown)
        // drags nothing.
        if (SelectedRow(favouriteList_) != pressedRow_)
        {
            pressedRow_ = -1;
            return false;
        }
        // Held on a row: the move begins a drag once it is long enough, and never drags the
        // list's selection along.
        if ((mouse->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance())
        {
            const int row = pressedRow_;
            pressedRow_ = -1;
            StartDrag(row, mouse->globalPosition().toPoint());
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        pressedRow_ = -1;
        return false;
    default:
        return false;
    }
}

void CPage2::StartDrag(int row, const QPoint& globalPos)
{
    draggedRow_ = row;

    // The image of the dragged row follows the pointer, its corner below and right of it.
    const QRect rowRect = favouriteList_->visualItemRect(favouriteList_->item(row));
    dragImage_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    dragImage_->setObjectName(QStringLiteral("dragImage"));
    dragImage_->setPixmap(favouriteList_->viewport()->grab(rowRect));
    dragImage_->resize(rowRect.size());
    dragImage_->move(globalPos + kDragImageOffset);
    dragImage_->show();

    dragging_ = true;
    dropRow_ = -1;
    sourceList_ = hoverList_ = favouriteList_;
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    grabMouse();
}

void CPage2::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
    {
        QWidget::mouseMoveEvent(event);
        return;
    }
    TrackDrag(event->globalPosition().toPoint());
}

void CPage2::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton)
    {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    Drop(event->globalPosition().toPoint());
}

QListWidget* CPage2::ListUnder(const QPoint& globalPos) const
{
    // The list with its viewport and scroll bars is one window to the user. Only list 1017
    // accepts a drop.
    QWidget* top = window();
    QWidget* under = top->childAt(top->mapFromGlobal(globalPos));
    if (under != nullptr && (under == favouriteList_ || favouriteList_->isAncestorOf(under)))
        return favouriteList_;
    return nullptr;
}

void CPage2::SetDropHighlight(int row, bool on)
{
    auto mark = [this, on](QListWidgetItem* item)
    {
        item->setData(kDropHighlightRole, on ? QVariant(true) : QVariant());
        item->setData(Qt::BackgroundRole, on ? palette().brush(QPalette::Highlight) : QVariant());
        item->setData(Qt::ForegroundRole, on ? palette().brush(QPalette::HighlightedText) : QVariant());
    };
    // Row -1 (the empty part of the list) stands for every row.
    if (row < 0)
    {
        for (int r = 0; r < favouriteList_->count(); ++r)
            mark(favouriteList_->item(r));
    }
    else if (row < favouriteList_->count())
    {
        mark(favouriteList_->item(row));
    }
}

void CPage2::TrackDrag(const QPoint& globalPos)
{
    dragImage_->move(globalPos + kDragImageOffset);
    QListWidget* under = ListUnder(globalPos);

    // Leaving the list takes its highlight away, the every-row highlight of its empty part too.
    if (under != hoverList_)
    {
        SetDropHighlight(dropRow_, false);
        dropRow_ = -1;
        QGuiApplication::changeOverrideCursor(QCursor(Qt::ForbiddenCursor));
        return;
    }

    QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
    SetDropHighlight(dropRow_, false);
    const QModelIndex index = favouriteList_->indexAt(favouriteList_->viewport()->mapFromGlobal(globalPos));
    dropRow_ = index.isValid() ? index.row() : -1;
    SetDropHighlight(dropRow_, true);
    favouriteList_->viewport()->repaint();
}

void CPage2::Drop(const QPoint& globalPos)
{
    // The drop row is where the button comes up.
    TrackDrag(globalPos);
    EndDrag();
    QListWidget* target = ListUnder(globalPos);
    if (target != nullptr && target == hoverList_)
        MoveInGroup(sourceList_, target);
    else
        SetDropHighlight(-1, false);
}

void CPage2::EndDrag()
{
    releaseMouse();
    dragging_ = false;
    delete dragImage_;
    dragImage_ = nullptr;
    QGuiApplication::restoreOverrideCursor();
}

void CPage2::MoveInGroup(QListWidget* source, QListWidget* target)
{
    SetDropHighlight(dropRow_, false);
    if (SelectedRow(source) < 0 || source != target)
        return;
    if (!FavouriteGroupExists())
        return;

    const int r = draggedRow_;
    const int rows = favouriteRows_;
    const int d = dropRow_ < 0 ? rows : dropRow_;
    if (r < 0 || r >= rows || d > rows)
        return;

    // The members and the row map move alike: the entry goes in front of row d.
    doc_.MoveInGroup(currentFavourite_, r, d);
    MarkModifiedIf(d != r && d != r + 1);
    const auto from = favouriteMap_.begin() + r;
    const auto to = favouriteMap_.begin() + d;
    int placed = d;
    if (d > r)
    {
        std::rotate(from, from + 1, to);
        placed = d - 1;
    }
    else
    {
        std::rotate(to, from, from + 1);
    }

    {
        const QScopedValueRollback<bool> following(following_, true);
        QListWidgetItem* item = favouriteList_->takeItem(r);
        favouriteList_->insertItem(placed, item);
        favouriteList_->setCurrentRow(placed);
    }
    // The moved row is selected and shown; the service the drag began on was already shown.
    lastList_ = 1;
    FollowSelection(false);
}
