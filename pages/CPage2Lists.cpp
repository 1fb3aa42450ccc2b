// The lists' everyday work: filtering the rows that show, the count of them, the selection of
// many rows, and the commands that reorder, sort and delete what is selected. Every command takes
// the selected rows that show; a filter never changes the database.
#include "pages/CPage2.h"

#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/MessageBox.h"
#include "framework/NameText.h"
#include "pages/ListKeys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QStatusBar>

#include <algorithm>

const QString CPage2::kMoveToPositionTitle = QStringLiteral("Move to Position");

namespace
{

// An empty keys string marks a command without a shortcut. The order of the table has no effect on
// lookups, since each action is stored under its command value.
struct ListCommandText
{
    CPage2::ListCommand command;
    const char* text;
    const char* keys;
};

constexpr ListCommandText kListCommandTexts[] = {
    {CPage2::kMoveUp, "Move Up", "Ctrl+Up"},
    {CPage2::kMoveDown, "Move Down", "Ctrl+Down"},
    {CPage2::kMoveToTop, "Move to Top", "Ctrl+Home"},
    {CPage2::kMoveToBottom, "Move to Bottom", "Ctrl+End"},
    {CPage2::kMoveToPosition, "Move to Position...", "Ctrl+G"},
    {CPage2::kDelete, "Delete Program", "Del"},
    {CPage2::kSortByName, "By Name", ""},
    {CPage2::kSortBySatellite, "By Satellite, then Frequency", ""},
    {CPage2::kSortByServiceId, "By Service ID", ""},
    {CPage2::kSortScrambledLast, "Scrambled Last", ""},
};

// "3,412": counts read the same whatever the desktop's language.
QString Count(int n)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

} // namespace

// Builds the actions of one list as children of its widget, so they go when the widget goes, and
// stores them in listActions_ by list and command. The object names carry the number 1016 for list
// 0 and 1017 for list 1.
void CPage2::CreateListActions(int list)
{
    QListWidget* widget = ListOf(list);
    for (const ListCommandText& c : kListCommandTexts)
    {
        auto* action = new QAction(QString::fromLatin1(c.text), widget);
        action->setObjectName(QStringLiteral("list%1.%2").arg(list == 0 ? 1016 : 1017).arg(c.command));
        // A command without keys is not added to the widget; it is reached through listActions_.
        if (*c.keys != '\0')
        {
            action->setShortcut(QKeySequence(QString::fromLatin1(c.keys)));
            // The keys act while this list has the focus; in a text field they stay the field's.
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
            widget->addAction(action);
        }
        // The list and the command are captured by value, because c refers to the loop's table row
        // and the lambda runs long after the loop has ended.
        connect(action, &QAction::triggered, this,
                [this, list, command = c.command] { OnListCommand(list, command); });
        listActions_[static_cast<std::size_t>(list)][c.command] = action;
    }
    // In the favourite list Delete takes the entries out of the group only.
    if (list == 1)
        listActions_[1][kDelete]->setText(QStringLiteral("Remove from Group"));

    // F2 renames the service shown in its Name field; Enter shows the current row's service,
    // alone selected.
    QAction* rename = velmor2::gui::AddListKey(widget, QStringLiteral("F2"),
                                               [this]
                                               {
                                                   if (!ServiceInUse(shownService_))
                                                       return;
                                                   nameEdit_->setFocus(Qt::ShortcutFocusReason);
                                                   nameEdit_->selectAll();
                                               });
    rename->setText(QStringLiteral("Rename Program"));
    rename->setObjectName(QStringLiteral("list%1.rename").arg(list == 0 ? 1016 : 1017));
    rename->setShortcutVisibleInContextMenu(true);
    // Qt tells the main Return key from the keypad's Enter, so both need a key of their own.
    for (const QString& keys : {QStringLiteral("Return"), QStringLiteral("Enter")})
    {
        velmor2::gui::AddListKey(widget, keys,
                                 [widget]
                                 {
                                     const QModelIndex current = widget->currentIndex();
                                     // A filter deselects a row it hides but leaves it current, so
                                     // the current row can be one the user does not see. Selecting
                                     // it here would let commands reach a hidden row.
                                     if (current.isValid() && !widget->isRowHidden(current.row()))
                                         widget->selectionModel()->setCurrentIndex(
                                             current, QItemSelectionModel::ClearAndSelect);
                                 });
    }
}

void CPage2::OnListCommand(int list, ListCommand command)
{
    switch (command)
    {
    case kDelete:
    {
        // Delete Program works on the list clicked last: this one.
        lastList_ = list;
        if (QAction* frameCommand = velmor2::gui::CommandAction(this, velmor2::gui::Cmd::DeleteProgram);
            frameCommand != nullptr && frameCommand->isEnabled())
            frameCommand->trigger();
        else
            OnDeleteProgram();
        return;
    }
    case kMoveUp:
    case kMoveDown:
        MoveEachSelected(list, command == kMoveDown);
        return;
    case kMoveToTop:
        MoveSelection(list, 0);
        return;
    case kMoveToBottom:
        MoveSelection(list, velmor2::kMemberSlots);
        return;
    case kMoveToPosition:
        MoveToPosition(list);
        return;
    case kSortByName:
        SortList(list, velmor2::SortKey::Name);
        return;
    case kSortBySatellite:
        SortList(list, velmor2::SortKey::Satellite);
        return;
    case kSortByServiceId:
        SortList(list, velmor2::SortKey::ServiceId);
        return;
    case kSortScrambledLast:
        SortList(list, velmor2::SortKey::ScrambledLast);
        return;
    case kListCommands:
        return;
    }
}

// Gives the index in the document's group table of the group a list shows, or -1 when that group
// is not there. The callers take -1 as a reason to do nothing.
int CPage2::GroupOfList(int list) const
{
    if (list == 0)
        return channelGroup_ < velmor2::InUse(doc_.db.settings.groupCount, velmor2::kGroupSlots)
                   ? channelGroup_
                   : -1;
    return FavouriteGroupExists() ? currentFavourite_ : -1;
}

// Gives the selected rows that the filter shows, in ascending order. Callers rely on the order,
// taking front() and back() as the topmost and lowest row, while the selection model promises
// none.
std::vector<int> CPage2::SelectedRows(int list) const
{
    const QListWidget* widget = ListOf(list);
    const auto& shown = shown_[static_cast<std::size_t>(list)];
    std::vector<int> rows;
    for (const QModelIndex& index : widget->selectionModel()->selectedIndexes())
    {
        const int row = index.row();
        // The size is checked first because shown_ gets its length in ApplyFilter and may be
        // shorter than the widget's list until then.
        if (row < static_cast<int>(shown.size()) && shown[static_cast<std::size_t>(row)] != 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Counts the entries equal to 1, so ApplyFilter must store exactly 0 or 1 for a row.
int CPage2::ShownRows(int list) const
{
    const auto& shown = shown_[static_cast<std::size_t>(list)];
    return static_cast<int>(std::count(shown.begin(), shown.end(), 1));
}

void CPage2::MoveSelection(int list, int to)
{
    const int group = GroupOfList(list);
    const std::vector<int> rows = SelectedRows(list);
    if (group < 0 || rows.empty())
        return;
    ShowMoved(list, doc_.MoveManyInGroup(group, rows, to));
}

void CPage2::MoveEachSelected(int list, bool down)
{
    const int group = GroupOfList(list);
    const std::vector<int> rows = SelectedRows(list);
    if (group < 0 || rows.empty())
        return;
    // Each selected row passes the next row shown; the rows the filter hides are passed over.
    std::vector<int> hidden;
    const auto& shown = shown_[static_cast<std::size_t>(list)];
    for (std::size_t r = 0; r < shown.size(); ++r)
    {
        if (shown[r] == 0)
            hidden.push_back(static_cast<int>(r));
    }
    ShowMoved(list, doc_.MoveEachInGroup(group, rows, down, hidden));
}

void CPage2::ShowMoved(int list, const velmor2::ReorderResult& result)
{
    if (result.Refused())
        return;
    MarkModifiedIf(result.changed);

    // The group's rows again, the moved ones selected where they went.
    QListWidget* widget = ListOf(list);
    if (result.changed)
    {
        if (list == 0)
            FillChannelList(channelGroup_);
        else
            FillFavouriteList(currentFavourite_ - firstFavourite_);
    }
    if (result.placed.empty())
        return;
    {
        const QScopedValueRollback<bool> following(following_, true);
        QItemSelectionModel* selection = widget->selectionModel();
        QItemSelection moved;
        for (const int row : result.placed)
            moved.select(widget->model()->index(row, 0), widget->model()->index(row, 0));
        const QModelIndex first = widget->model()->index(result.placed.front(), 0);
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        selection->select(moved, QItemSelectionModel::ClearAndSelect);
        widget->scrollTo(widget->model()->index(result.placed.back(), 0));
        widget->scrollTo(first);
    }
    (list == 0 ? channelRow_ : favouriteRow_) = result.placed.front();
    lastList_ = list;
    FollowSelection(false);
}

void CPage2::MoveToPosition(int list)
{
    const std::vector<int> rows = SelectedRows(list);
    if (GroupOfList(list) < 0 || rows.empty())
        return;
    const int count = list == 0 ? channelRows_ : favouriteRows_;
    QInputDialog dialog(window());
    dialog.setObjectName(QStringLiteral("moveToPosition"));
    dialog.setWindowTitle(kMoveToPositionTitle);
    dialog.setLabelText(QStringLiteral("Channel number of the first selected program:"));
    dialog.setInputMode(QInputDialog::IntInput);
    // Positions count from 1 and include rows the filter hides. The first selected row 4 is
    // offered as 5, and an accepted 5 goes to MoveSelection as 4.
    dialog.setIntRange(1, count);
    dialog.setIntValue(rows.front() + 1);
    if (velmor2::gui::DialogRunner::Run(dialog) == QDialog::Accepted)
        MoveSelection(list, dialog.intValue() - 1);
}

// Sorts the whole group, hidden rows and unselected ones included, since only the group and the
// key are passed on. When the order was already right, the list, its selection and the modified
// mark stay as they are.
void CPage2::SortList(int list, velmor2::SortKey key)
{
    const int group = GroupOfList(list);
    if (group < 0)
        return;
    const velmor2::ReorderResult result = doc_.SortGroup(group, key);
    if (!result.changed)
        return;
    MarkModifiedIf(true);
    if (list == 0)
        FillChannelList(channelGroup_);
    else
        FillFavouriteList(currentFavourite_ - firstFavourite_);
    FollowSelection(false);
}

void CPage2::OnFind(bool byFocus)
{
    const QWidget* focus = QApplication::focusWidget();
    const bool favourites =
        byFocus && focus != nullptr &&
        (focus == favouriteList_ || favouriteList_->isAncestorOf(focus) || focus == filters_[1]);
    QLineEdit* filter = filters_[favourites ? 1 : 0];
    filter->setFocus(Qt::ShortcutFocusReason);
    filter->selectAll();
}

// Follows the service to its transponder and the transponder to its satellite through index bits
// in their flags. Each index is checked against the entries in use before it is used; a broken
// link gives -1.
int CPage2::SatelliteOf(int service) const
{
    if (!ServiceInUse(service))
        return -1;
    const auto& svc = doc_.db.services[static_cast<std::size_t>(service)];
    const auto transponder =
        static_cast<int>(velmor2::GetBits(svc.flags, velmor2::SvcFlags::transponderIndex));
    if (transponder >= velmor2::InUse(doc_.db.settings.transponderCount, velmor2::kTransponderSlots))
        return -1;
    const auto owner = static_cast<int>(velmor2::GetBits(
        doc_.db.transponders[static_cast<std::size_t>(transponder)].flags, velmor2::TpFlags::satelliteIndex));
    return owner < velmor2::InUse(doc_.db.settings.satelliteCount, velmor2::kSatelliteSlots) ? owner : -1;
}

void CPage2::FillSatelliteFilter()
{
    // The satellite chosen stays chosen while it is still there.
    const int chosen =
        satelliteFilter_->currentData().isValid() ? satelliteFilter_->currentData().toInt() : -1;
    const QString chosenName = satelliteFilter_->currentText();
    satelliteFilter_->clear();
    satelliteFilter_->addItem(QStringLiteral("All satellites"), -1);
    const int satellites = velmor2::InUse(doc_.db.settings.satelliteCount, velmor2::kSatelliteSlots);
    for (int s = 0; s < satellites; ++s)
    {
        satelliteFilter_->addItem(
            velmor2::gui::NameFieldToText(doc_.db.satellites[static_cast<std::size_t>(s)].name), s);
        // Item 0 is the entry for all satellites, so satellite 2 sits at item 3. Index and name
        // must both agree: after a deletion the same index can mean another satellite, and the
        // choice then falls back to all.
        if (s == chosen && satelliteFilter_->itemText(s + 1) == chosenName)
            satelliteFilter_->setCurrentIndex(s + 1);
    }
}

// Decides anew for each row whether it shows, keeps the answer in shown_ and hides or reveals the
// row in the widget. The satellite, scramble and favourite filters apply to list 0; list 1 has the
// text alone.
void CPage2::ApplyFilter(int list)
{
    QListWidget* widget = ListOf(list);
    const std::vector<int>& map = list == 0 ? channelMap_ : favouriteMap_;
    auto& shown = shown_[static_cast<std::size_t>(list)];
    const int rows = list == 0 ? channelRows_ : favouriteRows_;
    // Rows added since the last call start as showing; the others keep their state for the
    // comparison below.
    shown.resize(static_cast<std::size_t>(rows), 1);

    // The typed text as the receiver stores names; a character no name can hold matches nothing.
    const auto typed = velmor2::Utf8ToName(filters_[static_cast<std::size_t>(list)]->text().toStdString());
    const std::string needle = typed ? velmor2::FoldedName(*typed) : std::string();
    const int satellite = list == 0 ? satelliteFilter_->currentData().toInt() : -1;
    const int scramble = list == 0 ? scrambleFilter_->currentIndex() : 0; // 0 all, 1 free-to-air, 2 scrambled
    const bool noFavourite = list == 0 && noFavouriteFilter_->isChecked();

    std::vector<char> inFavourite;
    if (noFavourite)
    {
        // One mark per service, set in a single pass over the favourite groups, saves searching
        // all groups for each row.
        inFavourite.assign(velmor2::kServiceSlots, 0);
        const int groups = velmor2::InUse(doc_.db.settings.groupCount, velmor2::kGroupSlots);
        for (int g = firstFavourite_; g < groups; ++g)
        {
            const auto& group = doc_.db.groups[static_cast<std::size_t>(g)];
            for (int p = 0; p < group.MembersInUse(); ++p)
            {
                // A member value outside the service table would write past the end of the marks.
                if (group.members[static_cast<std::size_t>(p)] < velmor2::kServiceSlots)
                    inFavourite[group.members[static_cast<std::size_t>(p)]] = 1;
            }
        }
    }

    auto matches = [&](int service)
    {
        if (!typed)
            return false;
        // With no filter set every row shows, even one whose service is not in use. Once a filter
        // is set, such rows are hidden.
        const bool any = needle.empty() && satellite < 0 && scramble == 0 && !noFavourite;
        if (any)
            return true;
        if (!ServiceInUse(service))
            return false;
        const auto& svc = doc_.db.services[static_cast<std::size_t>(service)];
        if (!needle.empty() &&
            velmor2::FoldedName(velmor2::NameBytes(svc.name)).find(needle) == std::string::npos)
            return false;
        if (satellite >= 0 && SatelliteOf(service) != satellite)
            return false;
        const bool scrambled =
            velmor2::GetBits(svc.flags, velmor2::SvcFlags::scramble) == velmor2::kScrambled;
        if ((scramble == 1 && scrambled) || (scramble == 2 && !scrambled))
            return false;
        return !noFavourite || inFavourite[static_cast<std::size_t>(service)] == 0;
    };

    const QScopedValueRollback<bool> following(following_, true);
    QItemSelection hiddenSelected;
    for (int r = 0; r < rows; ++r)
    {
        const bool show = matches(map[static_cast<std::size_t>(r)]);
        char& state = shown[static_cast<std::size_t>(r)];
        // Unchanged rows are skipped, so the stored state must agree with what the widget hides.
        if ((state != 0) == show)
            continue;
        state = show ? 1 : 0;
        widget->setRowHidden(r, !show);
        const QModelIndex index = widget->model()->index(r, 0);
        // The hidden rows are collected and deselected in one call after the loop, which changes
        // the selection once rather than row by row.
        if (!show && widget->selectionModel()->isSelected(index))
            hiddenSelected.select(index, index);
    }
    // A row that no longer shows is no longer selected: no command reaches it unseen.
    if (!hiddenSelected.isEmpty())
        widget->selectionModel()->select(hiddenSelected, QItemSelectionModel::Deselect);
    UpdateCount(list);
}

void CPage2::UpdateCount(int list)
{
    const int rows = list == 0 ? channelRows_ : favouriteRows_;
    counts_[static_cast<std::size_t>(list)]->setText(
        QStringLiteral("%1 of %2").arg(Count(ShownRows(list)), Count(rows)));
}

// The message stays for 10 seconds, as the time is in milliseconds. In a window that is not a main
// window the text is dropped.
void CPage2::ShowStatus(const QString& text)
{
    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->statusBar()->showMessage(text, 10000);
}
