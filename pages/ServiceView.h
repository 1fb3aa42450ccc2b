#pragma once
// The widget a service list pane shows its rows in. The pane keeps what the rows mean (their
// services, which of them the filter lets through, what the selection names); the view only
// holds the rows it is given, hides those the filter leaves out and marks the one a drag would
// drop on. Selection, focus, keys and the context menu go through the item view itself, its
// indexes turned into rows and back by the view, so every view over the same rows behaves alike.
//
// A row is the pane's: row r is the r-th member of the group. A view may show the rows in another
// order (a table sorted by a column) and reports that order; the list's order is the pane's.
#include <QModelIndex>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QAbstractItemView;
class QBrush;
class QItemSelectionModel;

namespace velmor2::gui
{

class ServiceView
{
  public:
    virtual ~ServiceView() = default;
    ServiceView(const ServiceView&) = delete;
    ServiceView& operator=(const ServiceView&) = delete;

    // Marks the row a dragged entry would be dropped on, beside its colours.
    static constexpr int kDropHighlightRole = Qt::UserRole + 1;

    [[nodiscard]] virtual QAbstractItemView* Widget() const = 0;
    // The widget's index of row `row`, and the row of one of its indexes: a view that orders its
    // rows otherwise (sorted by a column) shows row r at another place.
    [[nodiscard]] virtual QModelIndex IndexOf(int row) const = 0;
    [[nodiscard]] virtual int RowOf(const QModelIndex& index) const = 0;
    // Replaces the rows by one per service, every one showing; `text` gives a row's text from
    // its service, for a view that shows one.
    virtual void SetRows(std::span<const int> services, const std::function<QString(int)>& text) = 0;
    // Row `row`'s service changed: it shows `text` (a view that shows its fields shows them anew).
    virtual void SetRowText(int row, const QString& text) = 0;
    // The database changed under the same rows (a favourite group's members, a transponder):
    // every row shows what it holds now.
    virtual void Refresh() {}
    virtual void SetRowHidden(int row, bool hidden) = 0;
    [[nodiscard]] virtual bool RowHidden(int row) const = 0;
    // Many rows are shown or hidden between the two calls: a view may hold its layout until the
    // end rather than lay out again for each row.
    virtual void BeginRowChanges() {}
    virtual void EndRowChanges() {}
    // Makes `row` the current row and selects it as the current selection, the other selected
    // rows staying as they are.
    virtual void SetCurrentRow(int row) = 0;
    // Marks `row` (-1: every row) in these colours as the place a drop would land; `on` false
    // takes the mark away.
    virtual void MarkDropRow(int row, bool on, const QBrush& background, const QBrush& text) = 0;

    // --- A view with an order of its own ------------------------------------------------------
    // The rows show in another order than the list's; what it is sorted by, for the user.
    [[nodiscard]] virtual bool Sorted() const { return false; }
    [[nodiscard]] virtual QString SortedBy() const { return {}; }
    // The rows in the order shown.
    [[nodiscard]] virtual std::vector<int> ShownOrder() const { return {}; }
    // Back to the list's order.
    virtual void ClearSort() {}
    // F2: edits the current row's field in place; false for a view that has none to edit.
    virtual bool EditCurrent() { return false; }

  protected:
    ServiceView() = default;
};

// The rows of the item view that `selection` selects, each once whatever its columns, in the
// order the view shows them. A table's selection of one row is a range per column span: counting
// its indexes would count the row once per column.
[[nodiscard]] std::vector<int> SelectedViewRows(const QItemSelectionModel& selection);

} // namespace velmor2::gui
