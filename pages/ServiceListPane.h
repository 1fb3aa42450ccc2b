#pragma once
// One list of services of the "Group/Channel" page with what belongs to it: the find field above
// it, the count below it ("120 of 3,412"), the row map (list row to service index), which rows the
// filter lets through, the selection of many rows, and the list's own commands with their keys
// and context menu. Every command takes the selected rows that show; a filter never changes the
// database. The pane reorders the group it shows only through the document's operations and tells
// the page by signals what the page follows: a new selection, rows moved or sorted, a refill, a
// delete or rename asked for.
//
// The rows are shown by a ServiceView: the list view, or the details view (a table) in its place.
// The pane holds the rows' meaning, so both views take the same filter, selection, keys and
// commands; only the one showing holds the rows. While the view shows the rows sorted by a column,
// the moves are off (each says why by MoveRefused): the rows' places on screen are not their
// places in the group. "Sort" > "As Shown" makes the order shown the group's.
#include "pages/ServiceFilter.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractItemView;
class QAction;
class QItemSelection;
class QLabel;
class QLineEdit;
class QPoint;
class QRect;

namespace velmor2
{
class CVelmor2Doc;
enum class SortKey;
struct ReorderResult;
} // namespace velmor2

namespace velmor2::gui
{
class ServiceView;

class ServiceListPane : public QObject
{
    Q_OBJECT

  public:
    // What a list command does; each list has its own action for each, bound to keys that work
    // while the list has the focus.
    enum ListCommand
    {
        kMoveUp,
        kMoveDown,
        kMoveToTop,
        kMoveToBottom,
        kMoveToPosition,
        kDelete,
        kSortByName,
        kSortBySatellite,
        kSortByServiceId,
        kSortScrambledLast,
        kSortAsShown,
        kMoveToTransponder,
        kListCommands
    };

    static constexpr const char* kMoveToPositionTitle = QT_TR_NOOP("Move to Position");

    // The pane's texts again, in the language now chosen: its commands, the find field's hint
    // and the count.
    void Retranslate();

    // The views a pane can show its rows in.
    enum Shown
    {
        kListView,
        kDetailsView
    };

    // The list of control `listId` (1016, 1017), shown by `list` or by `details` (which may be
    // none), with its find field and count. `group` is the group it stands for before it is first
    // filled. The list view shows first.
    ServiceListPane(CVelmor2Doc& doc, int listId, std::unique_ptr<ServiceView> list,
                    std::unique_ptr<ServiceView> details, QLineEdit* filter, QLabel* count, int group);
    ~ServiceListPane() override;

    // The view showing the rows.
    [[nodiscard]] ServiceView& View() const { return *view_; }
    [[nodiscard]] QAbstractItemView* Widget() const;
    // The list view or the details view, showing or not (nullptr for a pane without one).
    [[nodiscard]] ServiceView* ViewOf(Shown which) const { return views_[which].get(); }
    [[nodiscard]] Shown ShownView() const { return shownView_; }
    // Shows the rows in the other view, with the same rows selected, the same current row and the
    // filter as it was; the focus goes along.
    void ShowView(Shown which);

    // --- Rows ---------------------------------------------------------------------------------
    // Shows the members of group `group` (-1: none), filtered, with the remembered row current
    // (limited to the rows there are). The caller decides what the "Info." box shows afterwards.
    void Fill(int group);
    // The group last filled from, whether or not it is still in use.
    [[nodiscard]] int Group() const { return group_; }
    // That group while the database holds it, else -1.
    [[nodiscard]] int GroupInUse() const;
    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] const std::vector<int>& RowMap() const { return map_; }
    [[nodiscard]] int ServiceAt(int row) const { return map_[static_cast<std::size_t>(row)]; }
    // The row the page comes back to: the one followed last, the first moved, the first deleted.
    [[nodiscard]] int RememberedRow() const { return rememberedRow_; }
    void RememberRow(int row) { rememberedRow_ = row; }
    // Forgets the rows and the remembered row (the page's first showing).
    void Reset();
    // The first row of `service` shows its name as stored now (in the details view, all it shows).
    void ShowRenamed(int service);
    // Every row shows what the database holds now (the details view's favourites and transponders).
    void RefreshRows();

    // --- Filter -------------------------------------------------------------------------------
    // The quick filters' choices, asked for at every filtering; without them only the find field
    // filters.
    void SetQuickFilter(std::function<QuickFilter()> quick) { quick_ = std::move(quick); }
    // Hides the rows the filter leaves out, and shows the count.
    void ApplyFilter();
    [[nodiscard]] int ShownRows() const;
    // Edit > Find: the find field takes the focus with its text selected.
    void FocusFilter();
    // `focus` is the list, a part of it, or its find field.
    [[nodiscard]] bool HoldsFocus(const QWidget* focus) const;

    // --- Selection ----------------------------------------------------------------------------
    // The selected rows that show, in list order.
    [[nodiscard]] std::vector<int> SelectedRows() const;
    // The one selected row, or -1 (rows the filter hides are never left selected).
    [[nodiscard]] int SelectedRow() const;
    // Makes `row` current and selected, and brings it into view.
    void SelectRow(int row);
    // Where row `row` is on the screen.
    [[nodiscard]] QRect RowOnScreen(int row) const;

    // --- Commands -----------------------------------------------------------------------------
    [[nodiscard]] QAction* Action(ListCommand command) const
    {
        return actions_[static_cast<std::size_t>(command)];
    }
    // A drag of the selected rows ended on row `row` (-1: below the rows): they go there as one block.
    void DropSelection(int row);
    // The position a drop onto row `row` (-1: below the rows shown) puts rows in front of.
    [[nodiscard]] int DropPosition(int row) const;
    // Whether the rows can be moved now; if not, MoveRefused says why.
    bool MovesAllowed();
    // Why no move is made while the view is sorted.
    [[nodiscard]] QString SortedMessage() const;
    // "Sort" > "As Shown": the order the view shows becomes the group's, as one step.
    void ApplyShownOrder();

  signals:
    // The user changed the selection; `deselected` is what it held before.
    void SelectionChanged(const QItemSelection& deselected);
    // The rows were filled again from the group.
    void Refilled();
    // Selected rows were moved, and are selected where they went.
    void RowsMoved();
    void Sorted();
    // Delete on the selected rows, and F2 (rename the service shown), are the page's to do.
    void DeleteRequested();
    void RenameRequested();
    // "Move to Transponder..." on the selected rows, the page's to do.
    void MoveToTransponderRequested();
    // A move asked for while it cannot be made, and why.
    void MoveRefused(const QString& why);

  protected:
    // In the find field Escape clears it, and Down or Enter go on to the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateActions();
    // What a view's widget tells the pane: its selection and its context menu; the list's keys.
    void ConnectView(ServiceView& view);
    void RunCommand(ListCommand command);
    void ShowContextMenu(const QPoint& pos);
    void UpdateCount();
    // Moves the selected rows as one block to position `to` of the rows that remain (past their
    // end: the end); they stay selected and in view.
    void MoveSelection(int to);
    // Moves each selected row one place up or down, past the next row shown.
    void MoveEachSelected(bool down);
    // After a move: the list again, the moved rows selected where they are now and in view.
    void ShowMoved(const ReorderResult& result);
    // Selects `rows` alone, `current` the current row, quietly: the same services as before a
    // change of view or of order.
    void Reselect(const std::vector<int>& rows, int current);
    void MoveToPosition();
    void Sort(SortKey key);
    [[nodiscard]] QString RowText(int service) const;

    CVelmor2Doc& doc_;
    int listId_;
    ServiceView* view_ = nullptr;
    std::array<std::unique_ptr<ServiceView>, 2> views_;
    Shown shownView_ = kListView;
    QLineEdit* filter_;
    QLabel* count_;
    std::function<QuickFilter()> quick_;
    std::array<QAction*, kListCommands> actions_{};
    QAction* rename_ = nullptr;
    // The list's keys beside the commands' own: F2, Return and Enter.
    std::vector<QAction*> keys_;

    int group_;
    int rows_ = 0;
    int rememberedRow_ = 0;
    std::vector<int> map_;
    // Per row: shown by the filter.
    std::vector<char> shown_;
    // Set while the pane itself changes the selection.
    bool quiet_ = false;
};

} // namespace velmor2::gui
