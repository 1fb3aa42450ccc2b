#include "pages/ServiceTableView.h"

#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "pages/ServiceCellDelegate.h"
#include "pages/ServiceTableModel.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QTimer>

namespace velmor2::gui
{
namespace
{

// A table of whole rows: Home and End go to the first and the last row, as they do in the list
// view, where a table would go to the first and the last column.
class RowTable final : public QTableView
{
  public:
    using QTableView::QTableView;

  protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override
    {
        const int rows = model() != nullptr ? model()->rowCount() : 0;
        if ((cursorAction != MoveHome && cursorAction != MoveEnd) || rows == 0)
            return QTableView::moveCursor(cursorAction, modifiers);
        // The first or last row that shows.
        const int step = cursorAction == MoveHome ? 1 : -1;
        for (int r = cursorAction == MoveHome ? 0 : rows - 1; r >= 0 && r < rows; r += step)
        {
            if (!isRowHidden(r))
                return model()->index(r, std::max(currentIndex().column(), 0));
        }
        return currentIndex();
    }
};

// What a column is made wide enough for, beside its header.
constexpr const char* kSampleTexts[] = {
    "3900",      "WWWWWWWWWWWWW", "Hotbird 13.0E", "12345 Auto", "27500", "65535",
    "65535",     "65535",         "UNKNOWN",       "",           "",      "20",
    "Fav1, Fav2"};
static_assert(std::size(kSampleTexts) == ServiceTableModel::kColumns);

// How long the columns settle after a divider is dragged before they are written to the settings.
constexpr int kSaveDelayMs = 400;

} // namespace

ServiceTableView::ServiceTableView(const CVelmor2Doc& doc, QWidget* parent, int listId, const QRect& rect,
                                   std::function<int()> firstFavourite)
    : listId_(listId), table_(new RowTable(parent)),
      model_(new ServiceTableModel(doc, std::move(firstFavourite), table_)), saveColumns_(new QTimer(table_))
{
    table_->setObjectName(QStringLiteral("table%1").arg(listId));
    table_->setGeometry(rect);
    table_->setModel(model_);
    table_->setItemDelegate(new ServiceCellDelegate(table_));
    table_->setShowGrid(true);
    table_->setWordWrap(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Many rows at once: click, Shift+click, Ctrl+click, Ctrl+A, Shift+arrows.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A double click and F2 edit, through the page's checks; nothing else opens an editor.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* rows = table_->verticalHeader();
    rows->hide();
    rows->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    rows->setMinimumSectionSize(table_->fontMetrics().height() + 2);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(table_->fontMetrics().averageCharWidth() * 3);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // The selection shows also while the focus is elsewhere, as in the list view.
    QPalette palette = table_->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    table_->setPalette(palette);
    SetDefaultWidths();
    RestoreColumns();

    saveColumns_->setSingleShot(true);
    saveColumns_->setInterval(kSaveDelayMs);
    connect(saveColumns_, &QTimer::timeout, this, &ServiceTableView::SaveColumns);
    connect(header, &QHeaderView::sectionMoved, saveColumns_, qOverload<>(&QTimer::start));
    connect(header, &QHeaderView::sectionResized, saveColumns_, qOverload<>(&QTimer::start));
    connect(header, &QHeaderView::sectionClicked, this, &ServiceTableView::OnHeaderClicked);
    connect(header, &QWidget::customContextMenuRequested, this, &ServiceTableView::ShowColumnMenu);
    connect(table_, &QAbstractItemView::doubleClicked, this, &ServiceTableView::Edit);
    connect(model_, &ServiceTableModel::EditRequested, this, &ServiceTableView::EditRequested);
}

ServiceTableView::~ServiceTableView()
{
    // Columns changed in the last moments before the page goes are kept all the same.
    if (saveColumns_->isActive())
        SaveColumns();
}

QString ServiceTableView::ColumnsKey() const
{
    return QStringLiteral("View/Columns%1").arg(listId_);
}

void ServiceTableView::SetDefaultWidths()
{
    QHeaderView* header = table_->horizontalHeader();
    const QFontMetrics metrics = table_->fontMetrics();
    const int padding = metrics.averageCharWidth() * 3;
    for (int c = 0; c < ServiceTableModel::kColumns; ++c)
    {
        const int text = std::max(metrics.horizontalAdvance(ServiceTableModel::ColumnName(c)),
                                  metrics.horizontalAdvance(QString::fromLatin1(kSampleTexts[c])));
        header->resizeSection(c, text + padding);
    }
}

void ServiceTableView::RestoreColumns()
{
    const QByteArray state = OpenSettings()->value(ColumnsKey()).toByteArray();
    QHeaderView* header = table_->horizontalHeader();
    if (!state.isEmpty() && header->restoreState(state))
    {
        // A new session starts in the group's order: the sort is no setting.
        header->setSortIndicator(-1, Qt::AscendingOrder);
        // The name always shows: it is what a row is known by.
        header->setSectionHidden(ServiceTableModel::kName, false);
    }
}

void ServiceTableView::SaveColumns()
{
    saveColumns_->stop();
    OpenSettings()->setValue(ColumnsKey(), table_->horizontalHeader()->saveState());
}

void ServiceTableView::ShowColumnMenu(const QPoint& pos)
{
    QHeaderView* header = table_->horizontalHeader();
    QMenu menu(tr("Columns"), table_);
    menu.setObjectName(QStringLiteral("columnsMenu"));
    menu.setAccessibleName(tr("Columns"));
    // In the order they show, so the menu reads as the header does.
    for (int v = 0; v < header->count(); ++v)
    {
        const int column = header->logicalIndex(v);
        QAction* action = menu.addAction(ServiceTableModel::ColumnName(column));
        action->setObjectName(QStringLiteral("column%1").arg(column));
        action->setCheckable(true);
        action->setChecked(!header->isSectionHidden(column));
        action->setEnabled(column != ServiceTableModel::kName);
        connect(action, &QAction::toggled, this,
                [this, header, column](bool on)
                {
                    header->setSectionHidden(column, !on);
                    SaveColumns();
                });
    }
    menu.exec(header->viewport()->mapToGlobal(pos));
}

void ServiceTableView::OnHeaderClicked(int column)
{
    // Up, then down, then the group's order again.
    if (model_->SortColumn() != column)
        SortBy(column, Qt::AscendingOrder);
    else if (model_->SortOrder() == Qt::AscendingOrder)
        SortBy(column, Qt::DescendingOrder);
    else
        SortBy(-1, Qt::AscendingOrder);
}

void ServiceTableView::SortBy(int column, Qt::SortOrder order)
{
    model_->SortBy(column, order);
    table_->horizontalHeader()->setSortIndicator(model_->SortColumn(), order);
    if (const QModelIndex current = table_->currentIndex(); current.isValid())
        table_->scrollTo(current);
    emit SortChanged();
}

void ServiceTableView::Edit(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (ServiceTableModel::Switch(index.column()))
        model_->setData(index, !index.data(Qt::EditRole).toBool(), Qt::EditRole);
    else if (ServiceTableModel::Editable(index.column()))
        table_->edit(index);
}

int ServiceTableView::ShownColumn() const
{
    const QHeaderView* header = table_->horizontalHeader();
    for (int v = 0; v < header->count(); ++v)
    {
        const int column = header->logicalIndex(v);
        if (!header->isSectionHidden(column))
            return column;
    }
    return ServiceTableModel::kName;
}

// --- ServiceView ---------------------------------------------------------------------------------

QAbstractItemView* ServiceTableView::Widget() const
{
    return table_;
}

QModelIndex ServiceTableView::IndexOf(int row) const
{
    return model_->index(model_->ViewRow(row), ShownColumn());
}

int ServiceTableView::RowOf(const QModelIndex& index) const
{
    return model_->PaneRow(index.row());
}

void ServiceTableView::SetRows(std::span<const int> services, const std::function<QString(int)>& /*text*/)
{
    model_->SetRows(services);
}

void ServiceTableView::SetRowText(int row, const QString& /*text*/)
{
    model_->RowChanged(row);
}

void ServiceTableView::Refresh()
{
    model_->Refresh();
}

void ServiceTableView::SetRowHidden(int row, bool hidden)
{
    // A row hidden with the header painting works out where every row starts again, each time:
    // thousands of rows filtered at once took that many passes over all of them. Among many
    // changes the header waits for the last.
    if (changingRows_)
        table_->verticalHeader()->setUpdatesEnabled(false);
    table_->setRowHidden(model_->ViewRow(row), hidden);
}

bool ServiceTableView::RowHidden(int row) const
{
    return table_->isRowHidden(model_->ViewRow(row));
}

void ServiceTableView::BeginRowChanges()
{
    changingRows_ = true;
}

void ServiceTableView::EndRowChanges()
{
    changingRows_ = false;
    if (table_->verticalHeader()->updatesEnabled())
        return;
    table_->verticalHeader()->setUpdatesEnabled(true);
    table_->viewport()->update();
}

void ServiceTableView::SetCurrentRow(int row)
{
    table_->selectionModel()->setCurrentIndex(IndexOf(row),
                                              QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
}

void ServiceTableView::MarkDropRow(int row, bool on, const QBrush& background, const QBrush& text)
{
    model_->MarkDrop(row, on, background, text);
}

bool ServiceTableView::Sorted() const
{
    return model_->Sorted();
}

QString ServiceTableView::SortedBy() const
{
    return ServiceTableModel::ColumnName(model_->SortColumn());
}

std::vector<int> ServiceTableView::ShownOrder() const
{
    return model_->Order();
}

void ServiceTableView::ClearSort()
{
    SortBy(-1, Qt::AscendingOrder);
}

bool ServiceTableView::EditCurrent()
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return false;
    // On a column that is not edited in place, F2 edits the row's name, as it renames in the list.
    const bool here =
        ServiceTableModel::Editable(current.column()) || ServiceTableModel::Switch(current.column());
    Edit(here ? current : model_->index(current.row(), ServiceTableModel::kName));
    return true;
}

} // namespace velmor2::gui
