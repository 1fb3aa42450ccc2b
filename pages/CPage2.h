#pragma once
// The "Group/Channel" page (dialog 131): the TV or radio list on the left, one favourite group
// on the right, the chosen service's fields below. The page keeps no copy of the database: it
// holds row maps (list row to service index) and remembered rows, and changes the database only
// through the document's edit operations.
//
// Both lists take many rows at once, each row shows its channel number (its place in its list),
// and a filter field (with quick filters for the TV or radio list) hides the rows that do not
// match; every command works on the rows as shown. The selected rows of either list are
// reordered by dragging them within their list, or with Ctrl+Up/Down/Home/End and "Move to
// Position...". The page follows a drag itself with the pointer captured (press on a row, move,
// release), so the drag is the same sequence of mouse events for the user and for a test.
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velmor2
{
class CVelmor2Doc;
enum class SortKey;
struct ReorderResult;
namespace gui
{
class DynamicLayout;
class InfoFields;
} // namespace gui
} // namespace velmor2

class CPage2 : public QWidget
{
    Q_OBJECT

  public:
    explicit CPage2(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);
    ~CPage2() override;

    static constexpr const char* kCaption = "Group/Channel";
    static constexpr int kId = 131;
    // The drag image's top-left corner lies this far right of and below the pointer.
    static constexpr QPoint kDragImageOffset{10, 14};

    // Runs once, when the sheet first shows the page.
    void OnInitDialog();
    // Refills both combo boxes and both lists; both combos return to their first entries.
    void RefreshGroups();
    void FillChannelList(int list);
    void FillFavouriteList(int entry);
    void ShowService(int service);
    // Shows `service` in the TV or radio list that holds it, selected; a service neither list
    // holds only shows its fields. Where it shows, on the screen: its row, or the "Info." box;
    // empty for an index that names no service.
    QRect SelectService(int service);

    // The "Info." fields changed by the user and not stored yet.
    [[nodiscard]] bool HasUnstoredFields() const;
    // Stores such fields as UPDATE does; false when a value is refused.
    bool StoreFields();
    // Before the page stops showing its service: asks what becomes of unstored fields. False
    // when the user stays.
    bool LeaveRecord();

    // --- Read by tests -----------------------------------------------------------------------
    [[nodiscard]] int FirstFavouriteGroup() const { return firstFavourite_; }
    [[nodiscard]] int CurrentFavouriteGroup() const { return currentFavourite_; }
    [[nodiscard]] int LastListClicked() const { return lastList_; }
    [[nodiscard]] int ChannelGroup() const { return channelGroup_; }
    [[nodiscard]] int ChannelRow() const { return channelRow_; }
    [[nodiscard]] int FavouriteRow() const { return favouriteRow_; }
    // Refills the page with the TV or radio list `channelGroup` and favourite group `favourite`
    // showing, rows `channelRow` and `favouriteRow` current and the one in list `lastList`
    // selected: the place of an edit undone or redone.
    void RestorePlace(int channelGroup, int channelRow, int favourite, int favouriteRow, int lastList);
    // The service whose fields the "Info." box shows, or -1.
    [[nodiscard]] int ShownService() const { return shownService_; }
    [[nodiscard]] const std::vector<int>& ChannelRowMap() const { return channelMap_; }
    [[nodiscard]] const std::vector<int>& FavouriteRowMap() const { return favouriteMap_; }
    [[nodiscard]] bool Dragging() const { return dragging_; }
    // The selected rows of list 0 (1016) or 1 (1017) that show, in list order.
    [[nodiscard]] std::vector<int> SelectedRows(int list) const;
    // The rows of a list that show; the rows of the list as the group holds them.
    [[nodiscard]] int ShownRows(int list) const;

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
        kListCommands
    };
    [[nodiscard]] QAction* ListAction(int list, ListCommand command) const
    {
        return listActions_[static_cast<std::size_t>(list)][command];
    }

    // Messages of the page's own decisions.
    static const QString kNoFavouriteGroupMessage;
    static const QString kNoTransponderMessage;
    static const QString kNoServiceMessage;
    static const QString kServiceTableFullMessage;
    static const QString kMoveToPositionTitle;

  public slots:
    // Commands of the page's context menu; they arrive through the main window.
    void OnAddProgram();
    void OnDeleteProgram();
    // Edit > Find (Ctrl+F): the filter of the list that has the focus, else (and without
    // `byFocus`) of the TV or radio list.
    void OnFind(bool byFocus = true);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A larger page gives the room to the two lists; "Info." keeps its size below them.
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // A list's selected row and the service it names (-1 for a member naming no service).
    struct Selection
    {
        int list = 0; // 0 list 1016, 1 list 1017
        int row = -1;
        int service = -1;
    };

    void MarkModifiedIf(bool changed);
    void BuildControls();
    // The "Info." box shows no service: the initial values, no input taken.
    void ClearService();
    // A selection the user changed in list `list` (0 or 1).
    void OnListSelection(int list, const QItemSelection& deselected);
    // The selection the "Info." box follows: the one in `preferred`, else the one in the other list.
    [[nodiscard]] Selection SelectionTarget(int preferred) const;
    // Shows what `target` names; with `reshow` also when it is the service already shown (its
    // index may name another service after a deletion).
    void Follow(const Selection& target, bool reshow);
    void FollowSelection(bool reshow);
    // Before list `list` is refilled: settles unstored fields when it is the list the shown
    // service comes from. False when the user stays.
    bool LeaveBeforeRefill(int list);
    // UPDATE's work: false when a value is refused (its message has been shown).
    bool StoreService();
    [[nodiscard]] QListWidget* ListOf(int list) const;
    [[nodiscard]] QString ServiceName(int service) const;
    [[nodiscard]] QString GroupName(int group) const;
    // " with its entries in 2 favourite groups": what deleting `service` takes along.
    [[nodiscard]] QString FavouriteEntriesOf(int service) const;
    // Selects the service just added in the TV or radio list it went to.
    void SelectAddedService(int service);
    void OnContextMenu(QListWidget* list, const QPoint& pos);
    void OnUpdate();
    void OnAddToFavourites();
    void OnAddGroup();
    void OnRenameGroup();
    void OnDeleteGroup();
    // The list commands on list `list`.
    void OnListCommand(int list, ListCommand command);
    void CreateListActions(int list);
    // Moves the selected rows of `list` as one block to position `to` of the rows that remain
    // (past their end: the end); they stay selected and in view.
    void MoveSelection(int list, int to);
    // Moves each selected row of `list` one place up or down, past the next row shown.
    void MoveEachSelected(int list, bool down);
    // After a move: the list again, the moved rows selected where they are now and in view.
    void ShowMoved(int list, const velmor2::ReorderResult& result);
    void MoveToPosition(int list);
    void SortList(int list, velmor2::SortKey key);
    // The group list `list` shows, or -1.
    [[nodiscard]] int GroupOfList(int list) const;
    // Hides the rows of `list` that its filter leaves out, and shows the count.
    void ApplyFilter(int list);
    void UpdateCount(int list);
    void FillSatelliteFilter();
    // The satellite of a service's transponder, or -1 when either names nothing in use.
    [[nodiscard]] int SatelliteOf(int service) const;
    void ShowStatus(const QString& text);
    // Names of the favourite groups into combo 1018.
    void FillGroupCombo();
    void FillList(QListWidget* list, std::vector<int>& map, int& rows, int& currentRow, int group);
    [[nodiscard]] bool ServiceInUse(int service) const;
    [[nodiscard]] bool FavouriteGroupExists() const;
    [[nodiscard]] QString RowText(int service) const;
    [[nodiscard]] static int SelectedRow(const QListWidget* list);

    // Drag and drop within list 1017.
    void StartDrag(QListWidget* list, int row, const QPoint& globalPos);
    void TrackDrag(const QPoint& globalPos);
    void Drop(const QPoint& globalPos);
    void MoveInGroup(QListWidget* source, QListWidget* target);
    void SetDropHighlight(int row, bool on);
    [[nodiscard]] QListWidget* ListUnder(const QPoint& globalPos) const;
    void EndDrag();

    velmor2::CVelmor2Doc& doc_;

    // Page state.
    int firstFavourite_ = 3;
    int currentFavourite_ = 0;
    int lastList_ = 0; // 0 list 1016, 1 list 1017
    int channelRow_ = 0;
    int favouriteRow_ = 0;
    int channelRows_ = 0;
    int favouriteRows_ = 0;
    int channelGroup_ = 0; // the group list 1016 shows: 0 TV, 1 radio
    std::vector<int> channelMap_;
    std::vector<int> favouriteMap_;
    // Per row of each list: shown by its filter.
    std::array<std::vector<char>, 2> shown_;
    std::array<std::array<QAction*, kListCommands>, 2> listActions_{};
    int shownService_ = -1;
    // Set while the page itself changes a list's selection.
    bool following_ = false;

    // Drag state.
    bool dragging_ = false;
    int draggedRow_ = 0;
    int dropRow_ = -1;
    QListWidget* sourceList_ = nullptr;
    QListWidget* pressedList_ = nullptr;
    // A press on a row already selected among others selects it alone on release, unless a
    // drag of the selection began.
    bool pressedInSelection_ = false;
    QListWidget* hoverList_ = nullptr;
    QLabel* dragImage_ = nullptr;
    int pressedRow_ = -1;
    QPoint pressedAt_;

    // Controls.
    QComboBox* listCombo_ = nullptr;       // 1053
    QListWidget* channelList_ = nullptr;   // 1016
    QComboBox* groupCombo_ = nullptr;      // 1018
    QListWidget* favouriteList_ = nullptr; // 1017
    std::array<QLineEdit*, 2> filters_{};  // above 1016 and 1017
    std::array<QLabel*, 2> counts_{};      // below 1016 and 1017: "120 of 3,412"
    QComboBox* satelliteFilter_ = nullptr;
    QComboBox* scrambleFilter_ = nullptr;
    QCheckBox* noFavouriteFilter_ = nullptr;
    QWidget* infoBox_ = nullptr;
    QLabel* satelliteText_ = nullptr;    // 1068
    QLineEdit* nameEdit_ = nullptr;      // 1005
    QComboBox* typeBox_ = nullptr;       // 1022
    QCheckBox* casBox_ = nullptr;        // 1023
    QCheckBox* lockBox_ = nullptr;       // 1024
    QComboBox* ageBox_ = nullptr;        // 1026
    QComboBox* languageBox_ = nullptr;   // 1027
    QLineEdit* videoEdit_ = nullptr;     // 1028
    QLineEdit* pcrEdit_ = nullptr;       // 1029
    QLineEdit* teletextEdit_ = nullptr;  // 1030
    QLineEdit* audioEdit_ = nullptr;     // 1031
    QLineEdit* serviceIdEdit_ = nullptr; // 1032
    QLineEdit* pmtEdit_ = nullptr;       // 1033
    velmor2::gui::InfoFields* info_ = nullptr;
    std::unique_ptr<velmor2::gui::DynamicLayout> layout_;
};
