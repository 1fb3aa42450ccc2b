#pragma once
// The rows of a service list as a table: one row per member of the group, read from the document
// each time a cell is drawn, so the table keeps no copy of the database. The table may show its
// rows in another order than the group's (sorted by a column); rows here are the view's rows, and
// PaneRow/ViewRow turn them into the group's positions and back.
//
// The model never writes the database: an edit of a cell is handed on (EditRequested) as the
// service and the value typed, and the page applies it through the document's operations.
#include <QAbstractTableModel>
#include <QBrush>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace velmor2
{
class CVelmor2Doc;
}

namespace velmor2::gui
{

class ServiceTableModel final : public QAbstractTableModel
{
    Q_OBJECT

  public:
    enum Column
    {
        kNumber,
        kName,
        kSatellite,
        kFrequency,
        kSymbolRate,
        kServiceId,
        kVideoPid,
        kAudioPid,
        kType,
        kScrambled,
        kLocked,
        kAgeLimit,
        kFavourites,
        kColumns
    };

    // `firstFavourite` gives the first group the favourites column names.
    ServiceTableModel(const CVelmor2Doc& doc, std::function<int()> firstFavourite, QObject* parent);

    // The header's text of a column, as the user reads it.
    [[nodiscard]] static QString ColumnName(int column);
    // Columns the user edits in place, and those that are on or off (edited by turning them over).
    [[nodiscard]] static bool Editable(int column);
    [[nodiscard]] static bool Switch(int column);

    // --- Rows ---------------------------------------------------------------------------------
    // The group's members, in its order; the sort chosen stays and orders them.
    void SetRows(std::span<const int> services);
    [[nodiscard]] int Rows() const { return static_cast<int>(services_.size()); }
    [[nodiscard]] int PaneRow(int viewRow) const;
    [[nodiscard]] int ViewRow(int paneRow) const;
    [[nodiscard]] int ServiceOfView(int viewRow) const;
    // Row `paneRow`, or every row, shows what the database holds now.
    void RowChanged(int paneRow);
    void Refresh();

    // --- Sorting the view ---------------------------------------------------------------------
    // By `column` (-1: the group's order) one way or the other; the group's order stays.
    void SortBy(int column, Qt::SortOrder order);
    [[nodiscard]] int SortColumn() const { return sortColumn_; }
    [[nodiscard]] Qt::SortOrder SortOrder() const { return sortOrder_; }
    // The view's order differs from the group's: sorted by a column, other than the channel
    // number going up (which is the group's order).
    [[nodiscard]] bool Sorted() const;
    // The group's positions in the order shown.
    [[nodiscard]] const std::vector<int>& Order() const { return order_; }

    // --- The drop mark ------------------------------------------------------------------------
    void MarkDrop(int paneRow, bool on, const QBrush& background, const QBrush& text);

    // --- QAbstractTableModel ------------------------------------------------------------------
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Hands the value on as EditRequested and keeps the cell as it is: the database decides.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  signals:
    // The user typed or chose `value` for `column` of service `service`.
    void EditRequested(int service, int column, const QVariant& value);

  private:
    [[nodiscard]] QVariant Display(int service, int paneRow, int column) const;
    [[nodiscard]] QVariant EditValue(int service, int column) const;
    [[nodiscard]] bool InUse(int service) const;
    [[nodiscard]] QString Favourites(int service) const;
    // Per service in use, a bit for each favourite group that lists it (worked out when asked).
    void CountFavourites() const;
    // Orders `order_` by the chosen sort, keeping the selection and the current row on their rows.
    void Reorder();
    void ComputeOrder();

    const CVelmor2Doc& doc_;
    std::function<int()> firstFavourite_;
    std::vector<int> services_;
    std::vector<int> order_;   // view row -> pane row
    std::vector<int> inverse_; // pane row -> view row
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;

    mutable std::vector<std::uint32_t> favourites_;
    mutable bool favouritesKnown_ = false;

    int dropRow_ = -2; // -2: no mark; -1: every row
    QBrush dropBackground_;
    QBrush dropText_;
};

} // namespace velmor2::gui
