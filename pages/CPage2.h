#pragma once
// The "Group/Channel" page (dialog 131): the TV or radio list on the left, one favourite group
// on the right, the chosen service's fields below. The page keeps no copy of the database: its
// two lists are service list panes (ServiceListPane), each with its row map, filter, count,
// selection and commands, and it changes the database only through the document's edit
// operations.
//
// The page holds the choice of list and group (the combo boxes and the group buttons), the
// "Info." box that follows the selection of the list clicked last, and the commands between the
// lists ("- >") and on the services (add, delete). The selected rows of either list are
// reordered by dragging them within their list (ServiceDrag), or with Ctrl+Up/Down/Home/End and
// "Move to Position..."; dragged onto the favourite list they are added there, dragged from it
// onto the TV or radio list they leave the group.
//
// Both lists show as lists (the default) or as tables with columns (the details view, View >
// Details or the toggle above the lists, kept in the settings). In the details view a click on a
// header sorts the view, "Sort" beside it makes that the list's order, and a cell edited in place
// goes through the same checks as UPDATE.
#include "framework/Retranslatable.h"
#include "pages/ServiceDrag.h"
#include "pages/ServiceListPane.h"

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
class QPushButton;
class QToolButton;
class QVariant;

namespace velmor2
{
class CVelmor2Doc;
namespace gui
{
class DynamicLayout;
class FormControls;
class InfoFields;
class ServiceTableView;
class ServiceView;
} // namespace gui
} // namespace velmor2

class CPage2 : public QWidget, public velmor2::gui::Retranslatable
{
    Q_OBJECT

  public:
    explicit CPage2(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);
    ~CPage2() override;

    static constexpr const char* kCaption = QT_TR_NOOP("Group/Channel");

    // Every text of the page again, in the language now chosen.
    void Retranslate() override;
    static constexpr int kId = 131;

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

    // Both lists as tables (the details view) or as lists.
    void ShowDetails(bool on);
    // The user's choice of view, kept in the settings and shown by View > Details.
    void ChooseDetails(bool on);
    [[nodiscard]] bool DetailsShown() const;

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
    // The group list 1016 shows: 0 TV, 1 radio.
    [[nodiscard]] int ChannelGroup() const { return channelPane_->Group(); }
    [[nodiscard]] int ChannelRow() const { return channelPane_->RememberedRow(); }
    [[nodiscard]] int FavouriteRow() const { return favouritePane_->RememberedRow(); }
    // Refills the page with the TV or radio list `channelGroup` and favourite group `favourite`
    // showing, rows `channelRow` and `favouriteRow` current and the one in list `lastList`
    // selected: the place of an edit undone or redone.
    void RestorePlace(int channelGroup, int channelRow, int favourite, int favouriteRow, int lastList);
    // The service whose fields the "Info." box shows, or -1.
    [[nodiscard]] int ShownService() const { return shownService_; }
    [[nodiscard]] const std::vector<int>& ChannelRowMap() const { return channelPane_->RowMap(); }
    [[nodiscard]] const std::vector<int>& FavouriteRowMap() const { return favouritePane_->RowMap(); }
    [[nodiscard]] bool Dragging() const;
    // The selected rows of list 0 (1016) or 1 (1017) that show, in list order.
    [[nodiscard]] std::vector<int> SelectedRows(int list) const { return Pane(list).SelectedRows(); }
    // The rows of a list that show.
    [[nodiscard]] int ShownRows(int list) const { return Pane(list).ShownRows(); }

    // What a list command does; each list has its own action for each.
    using ListCommand = velmor2::gui::ServiceListPane::ListCommand;
    using enum velmor2::gui::ServiceListPane::ListCommand;
    [[nodiscard]] QAction* ListAction(int list, ListCommand command) const
    {
        return Pane(list).Action(command);
    }

    // Messages of the page's own decisions.
    static constexpr const char* kNoFavouriteGroupMessage =
        QT_TR_NOOP("There is no favourite group. Add one with \"Add\" first.");
    static constexpr const char* kNoTransponderMessage =
        QT_TR_NOOP("There is no transponder to add a program to. Add a transponder first.");
    static constexpr const char* kNoServiceMessage = QT_TR_NOOP("There is no program to update.");
    static constexpr const char* kServiceTableFullMessage =
        QT_TR_NOOP("The program cannot be added: the receiver's program lists are full.");
    // A type whose list (TV or radio) is full.
    [[nodiscard]] static QString ListFullMessage();

  public slots:
    // Commands of the page's context menu; they arrive through the main window.
    void OnAddProgram();
    void OnDeleteProgram();
    // Edit > Find (Ctrl+F): the filter of the list that has the focus, else (and without
    // `byFocus`) of the TV or radio list.
    void OnFind(bool byFocus = true);

  protected:
    // A larger page gives the room to the two lists; "Info." keeps its size below them.
    void resizeEvent(QResizeEvent* event) override;

  private:
    // A list's selected row and the service it names (-1 for a member naming no service).
    struct Selection
    {
        int list = 0; // 0 list 1016, 1 list 1017
        int row = -1;
        int service = -1;
    };

    // The controls box by box; each builder places its box's controls, registers how they grow
    // with the page, connects them, and gives them back in their tab order.
    void BuildControls();
    QList<QWidget*> BuildChannelBox(const velmor2::gui::FormControls& form);
    QList<QWidget*> BuildFavouriteBox(const velmor2::gui::FormControls& form);
    QList<QWidget*> BuildMoveButtons(const velmor2::gui::FormControls& form);
    QList<QWidget*> BuildInfoBox(const velmor2::gui::FormControls& form);
    // The page's side of list `list`'s pane: what it tells the page, and where a drop goes.
    void ConnectPane(int list);
    // The list's details view, its sort button and what they tell the page.
    void ConnectDetails(int list, velmor2::gui::ServiceTableView* details, QPushButton* sort);
    // What a view does with rows dragged onto it.
    [[nodiscard]] velmor2::gui::ServiceDrag::Drop DropOnto(velmor2::gui::ServiceView* source,
                                                           velmor2::gui::ServiceView* target) const;
    void OnDropRequested(velmor2::gui::ServiceView* source, velmor2::gui::ServiceView* target, int row);
    // The list (0 or 1) a view belongs to, or -1.
    [[nodiscard]] int ListOf(const velmor2::gui::ServiceView* view) const;
    // The selected TV or radio rows' services into the current favourite group, in front of its
    // member at `position` (-1: at the end); `told` says so in the status bar.
    void AddToFavouritesAt(int position, bool told);
    // The selected favourite rows out of the group (a drop onto the TV or radio list).
    void RemoveDroppedFromGroup();
    // An edit of a table cell, checked as UPDATE checks the field.
    void OnCellEdited(int service, int column, const QVariant& value);
    // "Move to Transponder..." on the selected rows of list `list`.
    void OnMoveToTransponder(int list);
    void UpdateSortButtons();

    void MarkModifiedIf(bool changed);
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
    [[nodiscard]] velmor2::gui::ServiceListPane& Pane(int list) const;
    [[nodiscard]] QString ServiceName(int service) const;
    [[nodiscard]] QString GroupName(int group) const;
    // " with its entries in 2 favourite groups": what deleting `service` takes along.
    [[nodiscard]] QString FavouriteEntriesOf(int service) const;
    // Selects the service just added in the TV or radio list it went to.
    void SelectAddedService(int service);
    void OnUpdate();
    void OnAddToFavourites();
    void OnAddGroup();
    void OnRenameGroup();
    void OnDeleteGroup();
    // Delete on the selected rows of list `list`: the main window's command, which works on the
    // list clicked last.
    void OnDeleteRequested(int list);
    // F2 in a list: the Name field of the service shown.
    void OnRenameRequested();
    // The quick filters' choices, which filter the TV or radio list.
    [[nodiscard]] velmor2::gui::QuickFilter QuickFilterChosen() const;
    void FillSatelliteFilter();
    void ShowStatus(const QString& text);
    // A move or drop refused, said in the status bar and remembered so the word can go when its
    // reason does.
    void ShowRefusal(const QString& text);
    // Names of the favourite groups into combo 1018.
    void FillGroupCombo();
    [[nodiscard]] bool ServiceInUse(int service) const;
    [[nodiscard]] bool FavouriteGroupExists() const;

    velmor2::CVelmor2Doc& doc_;

    // Page state.
    int firstFavourite_ = 3;
    int currentFavourite_ = 0;
    int lastList_ = 0; // 0 list 1016, 1 list 1017
    QString refusal_;  // the last move or drop refused, as the status bar said it
    int shownService_ = -1;
    // Set while the page itself changes a list's selection.
    bool following_ = false;

    // The two lists (1016, 1017) and the drag within them. They end before the controls they work
    // on, which the page's QWidget base deletes: nothing a list does as it goes reaches them.
    std::unique_ptr<velmor2::gui::ServiceListPane> channelPane_;
    std::unique_ptr<velmor2::gui::ServiceListPane> favouritePane_;
    std::unique_ptr<velmor2::gui::ServiceDrag> drag_;
    std::array<velmor2::gui::ServiceTableView*, 2> details_{};
    std::array<QPushButton*, 2> sortButtons_{};
    QToolButton* detailsToggle_ = nullptr;
    // What a screen reader names by the page's words: each list's view, table and find field, and
    // the buttons between the lists.
    struct NamedViews
    {
        QWidget* list = nullptr;
        QWidget* table = nullptr;
        QWidget* filter = nullptr;
    };
    std::array<NamedViews, 2> namedViews_{};
    std::array<QPushButton*, 2> moveButtons_{};

    // Controls.
    QComboBox* listCombo_ = nullptr;  // 1053
    QComboBox* groupCombo_ = nullptr; // 1018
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
