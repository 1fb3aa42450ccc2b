// Reordering a list by dragging its selected rows within it: the drop moves them in the group's
// members, and the list is shown again from the group. The filter fields' keys live here too,
// with the rest of the page's event filter.
#include "pages/CPage2.h"

#include "database/model/CVelmor2Doc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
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
    // In a filter field Escape clears it, and Down or Enter go on to its list.
    for (const int list : {0, 1})
    {
        if (watched != filters_[static_cast<std::size_t>(list)] || event->type() != QEvent::KeyPress)
            continue;
        auto* key = static_cast<QKeyEvent*>(event);
        QLineEdit* filter = filters_[static_cast<std::size_t>(list)];
        if (key->key() == Qt::Key_Escape && !filter->text().isEmpty())
        {
            filter->clear();
            return true;
        }
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        {
            ListOf(list)->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    }

    QListWidget* list = watched == favouriteList_->viewport() ? favouriteList_
                        : watched == channelList_->viewport() ? channelList_
                                                              : nullptr;
    if (list == nullptr)
        return QWidget::eventFilter(watched, event);

    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = list->indexAt(mouse->position().toPoint());
        const bool plain = mouse->button() == Qt::LeftButton && index.isValid() &&
                           (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0;
        pressedList_ = list;
        pressedRow_ = plain ? index.row() : -1;
        pressedAt_ = mouse->position().toPoint();
        // A press on one of several selected rows keeps them selected, so they can be dragged;
        // released without a drag it selects that row alone.
        pressedInSelection_ = plain && list->selectionModel()->isSelected(index) &&
                              list->selectionModel()->selectedIndexes().size() > 1;
        if (pressedInSelection_)
        {
            list->setFocus(Qt::MouseFocusReason);
            return true;
        }
        return false; // the list selects the row as usual
    }
    case QEvent::MouseMove:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressedRow_ < 0 || pressedList_ != list || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // A press whose row the page did not take (the user stayed with the service shown)
        // drags nothing.
        if (!list->selectionModel()->isSelected(list->model()->index(pressedRow_, 0)))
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
            pressedInSelection_ = false;
            StartDrag(list, row, mouse->globalPosition().toPoint());
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    {
        const bool inSelection = pressedInSelection_ && pressedList_ == list && pressedRow_ >= 0;
        const int row = pressedRow_;
        pressedRow_ = -1;
        pressedInSelection_ = false;
        if (!inSelection)
            return false;
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
        return true;
    }
    default:
        return false;
    }
}

void CPage2::StartDrag(QListWidget* list, int row, const QPoint& globalPos)
{
    draggedRow_ = row;

    // The image of the dragged row follows the pointer, its corner below and right of it.
    const QRect rowRect = list->visualItemRect(list->item(row));
    dragImage_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    dragImage_->setObjectName(QStringLiteral("dragImage"));
    dragImage_->setPixmap(list->viewport()->grab(rowRect));
    dragImage_->resize(rowRect.size());
    dragImage_->move(globalPos + kDragImageOffset);
    dragImage_->show();

    dragging_ = true;
    dropRow_ = -1;
    sourceList_ = hoverList_ = list;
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
    // The list with its viewport and scroll bars is one window to the user. Only the list the
    // drag began in accepts a drop.
    QWidget* top = window();
    QWidget* under = top->childAt(top->mapFromGlobal(globalPos));
    if (sourceList_ != nullptr && under != nullptr &&
        (under == sourceList_ || sourceList_->isAncestorOf(under)))
        return sourceList_;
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
    QListWidget* list = sourceList_;
    if (list == nullptr)
        return;
    if (row < 0)
    {
        for (int r = 0; r < list->count(); ++r)
            mark(list->item(r));
    }
    else if (row < list->count())
    {
        mark(list->item(row));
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
    const QModelIndex index = sourceList_->indexAt(sourceList_->viewport()->mapFromGlobal(globalPos));
    dropRow_ = index.isValid() ? index.row() : -1;
    SetDropHighlight(dropRow_, true);
    sourceList_->viewport()->repaint();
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
    if (source != target)
        return;
    const int list = source == favouriteList_ ? 1 : 0;
    const std::vector<int> rows = SelectedRows(list);
    if (rows.empty() || GroupOfList(list) < 0)
        return;
    // The selected rows go, as one block in their order, in front of the row dropped on; below
    // the last row shown they go behind it, not past the rows a filter hides after it.
    const auto& shown = shown_[static_cast<std::size_t>(list)];
    const auto lastShown = std::find(shown.rbegin(), shown.rend(), 1);
    const int d = dropRow_ >= 0 ? dropRow_ : static_cast<int>(shown.rend() - lastShown);
    const auto before = std::count_if(rows.begin(), rows.end(), [d](int r) { return r < d; });
    MoveSelection(list, d - static_cast<int>(before));
}
