#pragma once
// A service list as a table, the details view: a row per member with its channel number, name,
// satellite, frequency and polarisation, symbol rate, service ID, video and audio PID, type,
// scrambled, locked, age limit and the favourite groups that list it. The columns can be moved,
// sized and hidden (the header's context menu), and are kept in the settings under the list's
// name.
//
// A click on a header sorts the view by that column, a second click the other way, a third
// brings the group's order back; the group itself keeps its order until the page applies the one
// shown. A double click or F2 edits a cell in place where it is safe (name, PIDs, service ID,
// type, age limit) and turns a switch over (scrambled, locked); the edit goes out as
// EditRequested for the page to check and apply.
#include "pages/ServiceView.h"

#include <QObject>

class QHeaderView;
class QRect;
class QTableView;
class QTimer;
class QWidget;

namespace velmor2
{
class CVelmor2Doc;
}

namespace velmor2::gui
{
class ServiceTableModel;

class ServiceTableView final : public QObject, public ServiceView
{
    Q_OBJECT

  public:
    // The table is made on `parent` at `rect` for the list of control `listId` ("table1016");
    // `firstFavourite` gives the first group the favourites column names.
    ServiceTableView(const CVelmor2Doc& doc, QWidget* parent, int listId, const QRect& rect,
                     std::function<int()> firstFavourite);
    ~ServiceTableView() override;

    [[nodiscard]] QTableView* Table() const { return table_; }
    [[nodiscard]] ServiceTableModel& Model() const { return *model_; }
    // The settings key its columns are kept under.
    [[nodiscard]] QString ColumnsKey() const;

    // By `column` (-1: the group's order), as the header's clicks choose.
    void SortBy(int column, Qt::SortOrder order);

    [[nodiscard]] QAbstractItemView* Widget() const override;
    [[nodiscard]] QModelIndex IndexOf(int row) const override;
    [[nodiscard]] int RowOf(const QModelIndex& index) const override;
    void SetRows(std::span<const int> services, const std::function<QString(int)>& text) override;
    void SetRowText(int row, const QString& text) override;
    void Refresh() override;
    void SetRowHidden(int row, bool hidden) override;
    [[nodiscard]] bool RowHidden(int row) const override;
    void BeginRowChanges() override;
    void EndRowChanges() override;
    void SetCurrentRow(int row) override;
    void MarkDropRow(int row, bool on, const QBrush& background, const QBrush& text) override;
    [[nodiscard]] bool Sorted() const override;
    [[nodiscard]] QString SortedBy() const override;
    [[nodiscard]] std::vector<int> ShownOrder() const override;
    void ClearSort() override;
    bool EditCurrent() override;

  signals:
    // The view's sort changed (a header clicked, or the order shown applied).
    void SortChanged();
    // The user typed or chose `value` for `column` of service `service`.
    void EditRequested(int service, int column, const QVariant& value);

  private:
    void OnHeaderClicked(int column);
    void ShowColumnMenu(const QPoint& pos);
    // Edits the cell at `index` in place, or turns a switch over.
    void Edit(const QModelIndex& index);
    void SetDefaultWidths();
    void RestoreColumns();
    void SaveColumns();
    // The column a row's index names: the first one showing, so the index has a place on screen.
    [[nodiscard]] int ShownColumn() const;

    int listId_;
    QTableView* table_;
    ServiceTableModel* model_;
    QTimer* saveColumns_;
    bool changingRows_ = false; // between BeginRowChanges and EndRowChanges
};

} // namespace velmor2::gui
