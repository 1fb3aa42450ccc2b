#pragma once
// The widget a service list pane shows its rows in. The pane keeps what the rows mean (their
// services, which of them the filter lets through, what the selection names); the view only
// holds the rows it is given, hides those the filter leaves out and marks the one a drag would
// drop on. Selection, focus, keys and the context menu go through the item view itself, its
// indexes turned into rows and back by the view, so every view over the same rows behaves alike.
#include <QModelIndex>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QBrush;

namespace velmor2::gui
{

class ServiceView
{
  public:
    virtual ~ServiceView() = default;
    ServiceView(const ServiceView&) = delete;
    ServiceView& operator=(const ServiceView&) = delete;

    [[nodiscard]] virtual QAbstractItemView* Widget() const = 0;
    // The widget's index of row `row`, and the row of one of its indexes: a view that orders its
    // rows otherwise (sorted by a column) shows row r at another place.
    [[nodiscard]] virtual QModelIndex IndexOf(int row) const = 0;
    [[nodiscard]] virtual int RowOf(const QModelIndex& index) const = 0;
    // Replaces the rows by one per text, every one showing.
    virtual void SetRows(const QStringList& texts) = 0;
    virtual void SetRowText(int row, const QString& text) = 0;
    virtual void SetRowHidden(int row, bool hidden) = 0;
    [[nodiscard]] virtual bool RowHidden(int row) const = 0;
    // Makes `row` the current row and selects it as the current selection, the other selected
    // rows staying as they are.
    virtual void SetCurrentRow(int row) = 0;
    // Marks `row` (-1: every row) in these colours as the place a drop would land; `on` false
    // takes the mark away.
    virtual void MarkDropRow(int row, bool on, const QBrush& background, const QBrush& text) = 0;

  protected:
    ServiceView() = default;
};

} // namespace velmor2::gui
