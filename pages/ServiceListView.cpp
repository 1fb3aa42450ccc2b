/*
 * Passes each operation of a service view on to one QListWidget. The caller's row numbers are the
 * widget's own, so a row and its index convert without a map, and hiding a row does not renumber
 * the others. Texts are asked for once in SetRows, so a name changed later shows only after
 * SetRows or SetRowText runs again.
 */
#include "pages/ServiceListView.h"

#include "framework/CommandIds.h"
#include "pages/ChannelNumberDelegate.h"

#include <QBrush>
#include <QListWidget>

namespace velmor2::gui
{

ServiceListView::ServiceListView(QWidget* parent, int id, const QRect& rect) : list_(new QListWidget(parent))
{
    // A list in list mode, one column that scrolls up and down: a list of thousands of services
    // spread over columns would run far beyond the box sideways.
    list_->setObjectName(ControlName(id));
    list_->setGeometry(rect);
    list_->setViewMode(QListView::ListMode);
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(false);
    // Qt takes one row's size for all of them, so rows must not differ in height.
    list_->setUniformItemSizes(true);
    list_->setTabKeyNavigation(false);
    // Many rows at once: click, Shift+click, Ctrl+click, Ctrl+A, Shift+arrows.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A view does not own its delegate; the list as parent deletes it.
    list_->setItemDelegate(new ChannelNumberDelegate(list_));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
}

QAbstractItemView* ServiceListView::Widget() const
{
    return list_;
}

QModelIndex ServiceListView::IndexOf(int row) const
{
    return list_->model()->index(row, 0);
}

int ServiceListView::RowOf(const QModelIndex& index) const
{
    return index.row();
}

void ServiceListView::SetRows(std::span<const int> services, const std::function<QString(int)>& text)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(services.size()));
    for (const int service : services)
        texts.append(text(service));
    list_->clear();
    ChannelNumberDelegate::AddRows(list_, texts);
}

void ServiceListView::SetRowText(int row, const QString& text)
{
    // The row must exist, because item() returns null outside the list.
    list_->item(row)->setText(text);
}

void ServiceListView::SetRowHidden(int row, bool hidden)
{
    list_->setRowHidden(row, hidden);
}

bool ServiceListView::RowHidden(int row) const
{
    return list_->isRowHidden(row);
}

void ServiceListView::SetCurrentRow(int row)
{
    list_->setCurrentRow(row);
}

void ServiceListView::MarkDropRow(int row, bool on, const QBrush& background, const QBrush& text)
{
    auto mark = [&](QListWidgetItem* item)
    {
        // An empty QVariant clears the role, so the row falls back to its normal look.
        item->setData(kDropHighlightRole, on ? QVariant(true) : QVariant());
        item->setData(Qt::BackgroundRole, on ? QVariant(background) : QVariant());
        item->setData(Qt::ForegroundRole, on ? QVariant(text) : QVariant());
    };
    // A negative row means all rows; a row past the end is ignored.
    if (row < 0)
    {
        for (int r = 0; r < list_->count(); ++r)
            mark(list_->item(r));
    }
    else if (row < list_->count())
    {
        mark(list_->item(row));
    }
}

} // namespace velmor2::gui
