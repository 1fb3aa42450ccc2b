/*
 * Turns a group of the database into list rows and carries the user's commands on those rows back
 * to it. Fill copies the group's members into map_, where a row's position is its place in the
 * group, and ApplyFilter records in shown_ which rows are visible. Reordering commands change the
 * group through the document, mark it modified and call Fill again, because row numbers from
 * before the change no longer fit. Screen places can differ from rows while a view is sorted, so
 * RowOf and IndexOf translate between them. quiet_ is held while the pane itself changes the
 * selection, which keeps SelectionChanged from being emitted.
 */
#include "pages/ServiceListPane.h"

#include "database/model/CVelmor2Doc.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/NameText.h"
#include "pages/ListKeys.h"
#include "pages/ServiceView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QScopedValueRollback>

#include <algorithm>

namespace velmor2::gui
{

namespace
{

// One command's menu text and shortcut. The text is the untranslated source string, and an empty
// `keys` means the command has no shortcut.
struct ListCommandText
{
    ServiceListPane::ListCommand command;
    const char* text;
    const char* keys;
};

// CreateActions fills actions_ from this table, so every ListCommand before kListCommands needs an
// entry; one left out would have a null action, which Retranslate's callers and the context menu
// would then use. The context string has to be the class's full name, as tr() looks the texts up
// under it.
constexpr ListCommandText kListCommandTexts[] = {
    {ServiceListPane::kMoveUp, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Move Up"), "Ctrl+Up"},
    {ServiceListPane::kMoveDown, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Move Down"),
     "Ctrl+Down"},
    {ServiceListPane::kMoveToTop, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Move to Top"),
     "Ctrl+Home"},
    {ServiceListPane::kMoveToBottom, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Move to Bottom"),
     "Ctrl+End"},
    {ServiceListPane::kMoveToPosition,
     QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Move to Position..."), "Ctrl+G"},
    {ServiceListPane::kDelete, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Delete Program"), "Del"},
    {ServiceListPane::kSortByName, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "By Name"), ""},
    {ServiceListPane::kSortBySatellite,
     QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "By Satellite, then Frequency"), ""},
    {ServiceListPane::kSortByServiceId, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "By Service ID"),
     ""},
    {ServiceListPane::kSortScrambledLast,
     QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Scrambled Last"), ""},
    {ServiceListPane::kSortAsShown, QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "As Shown"), ""},
    {ServiceListPane::kMoveToTransponder,
     QT_TRANSLATE_NOOP("velmor2::gui::ServiceListPane", "Move to Transponder..."), ""},
};

// The sorts of the context menu's "Sort" and the order they are read in.
constexpr struct
{
    // RunCommand searches this table before its switch, so a sort listed here needs no case there.
    // "As Shown" is not in it because its order comes from the view, not from a SortKey.
    ServiceListPane::ListCommand command;
    SortKey key;
} kSorts[] = {
    {ServiceListPane::kSortByName, SortKey::Name},
    {ServiceListPane::kSortBySatellite, SortKey::Satellite},
    {ServiceListPane::kSortByServiceId, SortKey::ServiceId},
    {ServiceListPane::kSortScrambledLast, SortKey::ScrambledLast},
};

// The commands that act on the selected rows, off in the context menu while none is selected.
constexpr ServiceListPane::ListCommand kOnSelection[] = {
    ServiceListPane::kDelete,    ServiceListPane::kMoveUp,       ServiceListPane::kMoveDown,
    ServiceListPane::kMoveToTop, ServiceListPane::kMoveToBottom, ServiceListPane::kMoveToPosition,
};

// The commands that move the selected rows: off while the view is sorted by a column.
constexpr ServiceListPane::ListCommand kMoves[] = {
    ServiceListPane::kMoveUp,       ServiceListPane::kMoveDown,       ServiceListPane::kMoveToTop,
    ServiceListPane::kMoveToBottom, ServiceListPane::kMoveToPosition,
};

// "3,412": counts read the same whatever the desktop's language.
QString Count(int n)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

} // namespace

// The list view must exist, while `details` may be null. map_ gets room for a full group once, and
// rows_ tells how much of it is in use.
ServiceListPane::ServiceListPane(CVelmor2Doc& doc, int listId, std::unique_ptr<ServiceView> list,
                                 std::unique_ptr<ServiceView> details, QLineEdit* filter, QLabel* count,
                                 int group)
    : doc_(doc), listId_(listId), views_{std::move(list), std::move(details)}, filter_(filter), count_(count),
      group_(group), map_(kMemberSlots, 0)
{
    view_ = views_[kListView].get();
    filter_->setObjectName(QStringLiteral("filter%1").arg(listId_));
    count_->setObjectName(QStringLiteral("count%1").arg(listId_));
    filter_->setClearButtonEnabled(true);
    filter_->installEventFilter(this);
    // Filtering as the user types; the database stays as it is.
    connect(filter_, &QLineEdit::textChanged, this, &ServiceListPane::ApplyFilter);
    // Has to come before ConnectView, which adds these actions to the views, and before
    // Retranslate, which sets their texts through the stored pointers.
    CreateActions();
    for (const auto& view : views_)
    {
        if (view)
            ConnectView(*view);
    }
    if (views_[kDetailsView])
        views_[kDetailsView]->Widget()->hide();
    Retranslate();
}

// Can be called again at any time after construction: it translates from the source texts in the
// table, not from what the actions show now.
void ServiceListPane::Retranslate()
{
    filter_->setPlaceholderText(tr("Find (Ctrl+F)"));
    for (const ListCommandText& c : kListCommandTexts)
        actions_[static_cast<std::size_t>(c.command)]->setText(tr(c.text));
    rename_->setText(tr("Rename Program"));
    UpdateCount();
}

// Defined here because the header only declares ServiceView, and destroying the unique_ptr members
// needs the complete type.
ServiceListPane::~ServiceListPane() = default;

QAbstractItemView* ServiceListPane::Widget() const
{
    return view_->Widget();
}

// Runs once per view, and both connections last as long as the view. The widget is therefore
// compared with Widget() at each change, so that the view not showing does not report its
// selection.
void ServiceListPane::ConnectView(ServiceView& view)
{
    QAbstractItemView* widget = view.Widget();
    connect(widget->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, widget](const QItemSelection&, const QItemSelection& deselected)
            {
                if (!quiet_ && widget == Widget())
                    emit SelectionChanged(deselected);
            });
    connect(widget, &QWidget::customContextMenuRequested, this, &ServiceListPane::ShowContextMenu);
    // The same commands and keys in either view: a key works in the one that has the focus.
    for (QAction* action : actions_)
    {
        // A shortcut with widget context works on the widgets its action was added to, so both
        // views get the same actions. Those without a key are left out here.
        if (!action->shortcut().isEmpty() && !widget->actions().contains(action))
            widget->addAction(action);
    }
    for (QAction* key : keys_)
    {
        if (!widget->actions().contains(key))
            widget->addAction(key);
    }
}

// Hands the rows from one view to the other without reading the group or running the filter again;
// map_, rows_ and shown_ stay as they are.
void ServiceListPane::ShowView(Shown which)
{
    if (which == shownView_ || !views_[which])
        return;
    ServiceView& old = *view_;
    ServiceView& next = *views_[which];
    QAbstractItemView* oldWidget = old.Widget();
    // Read before the old widget is hidden, since hiding a widget takes the focus from it. The
    // focus may also be in a child, such as a cell being edited.
    const bool focused =
        QApplication::focusWidget() != nullptr &&
        (QApplication::focusWidget() == oldWidget || oldWidget->isAncestorOf(QApplication::focusWidget()));
    // Kept as row numbers, because model indexes belong to the old view's model and its rows are
    // about to be emptied.
    const std::vector<int> selected = SelectedRows();
    const QModelIndex current = oldWidget->currentIndex();
    const int currentRow = current.isValid() ? old.RowOf(current) : -1;
    {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        // Only the view showing holds the rows.
        old.SetRows({}, {});
        // From here on Widget() and the helpers that use view_ mean the new view.
        view_ = &next;
        shownView_ = which;
        next.SetRows(std::span(map_).first(static_cast<std::size_t>(rows_)),
                     [this](int service) { return RowText(service); });
        next.BeginRowChanges();
        for (int r = 0; r < rows_; ++r)
        {
            // The new view's rows start visible, so the hidden ones are set from shown_.
            // ApplyFilter would not do it: it skips rows whose state in shown_ has not changed.
            if (shown_[static_cast<std::size_t>(r)] == 0)
                next.SetRowHidden(r, true);
        }
        next.EndRowChanges();
        oldWidget->hide();
        next.Widget()->show();
        if (focused)
            next.Widget()->setFocus(Qt::OtherFocusReason);
    }
    Reselect(selected, currentRow);
}

// Empty `rows` clears the selection. A `current` outside the rows, such as -1, leaves the current
// index alone and scrolls nowhere.
void ServiceListPane::Reselect(const std::vector<int>& rows, int current)
{
    const QScopedValueRollback<bool> quiet(quiet_, true);
    QAbstractItemView* widget = Widget();
    QItemSelection selection;
    for (const int row : rows)
        selection.select(view_->IndexOf(row), view_->IndexOf(row));
    // NoUpdate moves the current index without touching the selection; the call below then
    // replaces the selection as a whole, over full rows.
    if (current >= 0 && current < rows_)
        widget->selectionModel()->setCurrentIndex(view_->IndexOf(current), QItemSelectionModel::NoUpdate);
    widget->selectionModel()->select(selection,
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (current >= 0 && current < rows_)
        widget->scrollTo(view_->IndexOf(current));
}

// Creates the actions once, with the list view's widget as their parent, since the details view
// may be missing. ConnectView shares them with both views.
void ServiceListPane::CreateActions()
{
    QAbstractItemView* widget = views_[kListView]->Widget();
    for (const ListCommandText& c : kListCommandTexts)
    {
        auto* action = new QAction(widget);
        // The number is the enum's value: for list 1016, Delete is "list1016.5". Reordering
        // ListCommand changes these names.
        action->setObjectName(QStringLiteral("list%1.%2").arg(listId_).arg(c.command));
        if (*c.keys != '\0')
        {
            action->setShortcut(QKeySequence(QString::fromLatin1(c.keys)));
            // The keys act while this list has the focus; in a text field they stay the field's.
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
        }
        connect(action, &QAction::triggered, this, [this, command = c.command] { RunCommand(command); });
        actions_[static_cast<std::size_t>(c.command)] = action;
    }

    // F2 renames the service shown in its Name field (in the details view it edits the cell);
    // Enter shows the current row's service, alone selected.
    rename_ = AddListKey(widget, QStringLiteral("F2"),
                         [this]
                         {
                             // The view is asked first; where it starts no edit of its own, the
                             // page gets the request.
                             if (!view_->EditCurrent())
                                 emit RenameRequested();
                         });
    rename_->setObjectName(QStringLiteral("list%1.rename").arg(listId_));
    rename_->setShortcutVisibleInContextMenu(true);
    keys_.push_back(rename_);
    for (const QString& keys : {QStringLiteral("Return"), QStringLiteral("Enter")})
    {
        keys_.push_back(AddListKey(widget, keys,
                                   [this]
                                   {
                                       QAbstractItemView* shown = Widget();
                                       const QModelIndex current = shown->currentIndex();
                                       // The current row can be one the filter has hidden, as
                                       // hiding deselects a row but does not move the current
                                       // index. Enter then does nothing, so no unseen row is
                                       // selected.
                                       if (current.isValid() && !view_->RowHidden(view_->RowOf(current)))
                                           shown->selectionModel()->setCurrentIndex(
                                               current, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
                                   }));
    }
}

// The single entry for the actions, whether set off by key or menu. The handlers check group and
// selection themselves; delete and the transponder move are passed on as signals.
void ServiceListPane::RunCommand(ListCommand command)
{
    for (const auto& s : kSorts)
    {
        if (s.command == command)
        {
            Sort(s.key);
            return;
        }
    }
    switch (command)
    {
    case kDelete:
        emit DeleteRequested();
        return;
    case kSortAsShown:
        ApplyShownOrder();
        return;
    case kMoveToTransponder:
        emit MoveToTransponderRequested();
        return;
    case kMoveUp:
    case kMoveDown:
        MoveEachSelected(command == kMoveDown);
        return;
    case kMoveToTop:
        MoveSelection(0);
        return;
    case kMoveToBottom:
        // No group has more than kMemberSlots rows, so this position lies past the end of the rows
        // that remain and means the end.
        MoveSelection(kMemberSlots);
        return;
    case kMoveToPosition:
        MoveToPosition();
        return;
    default:
        return;
    }
}

// Builds the menu anew each time from the shared actions, sets what is enabled for the present
// selection and sorting, and undoes that once the menu has closed.
void ServiceListPane::ShowContextMenu(const QPoint& pos)
{
    // The entries are the main window's own commands, so they travel through the frame.
    QAbstractItemView* widget = Widget();
    QMenu menu(QStringLiteral("PopMenu"), widget->window());
    menu.setObjectName(QStringLiteral("menu143"));
    menu.setAccessibleName(tr("Program"));
    // Without such a command in the frame the entry is left out.
    if (QAction* action = CommandAction(widget, Cmd::AddProgram))
        menu.addAction(action);
    // The list's own commands, with the keys that reach them while the list has the focus.
    menu.addAction(Action(kDelete));
    menu.addAction(rename_);
    // The details view shows the transponder, and changes it.
    const bool details = shownView_ == kDetailsView;
    if (details)
        menu.addAction(Action(kMoveToTransponder));
    menu.addSeparator();
    for (const ListCommand command : {kMoveUp, kMoveDown, kMoveToTop, kMoveToBottom, kMoveToPosition})
        menu.addAction(Action(command));
    QMenu* sort = menu.addMenu(tr("Sort"));
    sort->setAccessibleName(sort->title());
    if (details)
    {
        sort->addAction(Action(kSortAsShown));
        sort->addSeparator();
    }
    for (const auto& s : kSorts)
        sort->addAction(Action(s.command));
    const bool selected = !SelectedRows().empty();
    for (const ListCommand command : kOnSelection)
        Action(command)->setEnabled(selected);
    Action(kMoveToTransponder)->setEnabled(selected);
    // Sorted by a column the rows' places are not their places in the group: no move, the order
    // shown to apply.
    const bool sorted = view_->Sorted();
    // Comes after the loop over kOnSelection and overrides it for the moves: with rows selected in
    // a sorted view, Delete stays on and the moves go off.
    for (const ListCommand command : kMoves)
        Action(command)->setEnabled(selected && !sorted);
    Action(kSortAsShown)->setEnabled(sorted);
    // Blocks until the menu closes, so a chosen command has run before the lines below.
    menu.exec(widget->viewport()->mapToGlobal(pos));
    // The same actions carry the shortcuts, and a disabled action ignores its key. Left off,
    // Ctrl+Up would stay dead after rows were selected later; the move handlers check the
    // selection and the sorting on their own.
    for (const ListCommand command : kOnSelection)
        Action(command)->setEnabled(true);
    for (const ListCommand command : {kMoveToTransponder, kSortAsShown})
        Action(command)->setEnabled(true);
}

// --- Rows --------------------------------------------------------------------------------------

void ServiceListPane::Fill(int group)
{
    {
        // Quiet while rows are replaced and the remembered row is selected. The block ends before
        // Refilled is emitted, so selection changes made in answer to that signal are reported
        // again.
        const QScopedValueRollback<bool> quiet(quiet_, true);
        group_ = group;
        std::fill(map_.begin(), map_.end(), 0);
        rows_ = 0;
        // A cleared list shows every row; its filter is applied to the new rows below.
        shown_.clear();
        // A group that is negative or no longer in use counts as empty, so the list is cleared and
        // its count reads "0 of 0".
        const int count = group < 0 || group >= doc_.db.GroupsInUse()
                              ? 0
                              : doc_.db.groups[static_cast<std::size_t>(group)].MembersInUse();
        for (int i = 0; i < count; ++i)
            map_[static_cast<std::size_t>(i)] =
                doc_.db.groups[static_cast<std::size_t>(group)].members[static_cast<std::size_t>(i)];
        view_->SetRows(std::span(map_).first(static_cast<std::size_t>(count)),
                       [this](int service) { return RowText(service); });
        if (count == 0)
        {
            UpdateCount();
        }
        else
        {
            rows_ = count;
            // Matches the view, whose new rows are all visible. ApplyFilter acts on differences
            // from this state, so the two must agree before it runs.
            shown_.assign(static_cast<std::size_t>(count), 1);
            ApplyFilter();
            // The group may have become shorter: with row 9 remembered and 5 rows left, row 4 is
            // taken. Row 0 is not selected here.
            if (rememberedRow_ >= rows_)
                rememberedRow_ = rows_ - 1;
            if (rememberedRow_ != 0)
                SelectRow(rememberedRow_);
        }
    }
    emit Refilled();
}

// Asked anew by each command, since the database can lose groups after the pane was filled.
int ServiceListPane::GroupInUse() const
{
    return group_ >= 0 && group_ < doc_.db.GroupsInUse() ? group_ : -1;
}

void ServiceListPane::Reset()
{
    rows_ = 0;
    rememberedRow_ = 0;
}

void ServiceListPane::ShowRenamed(int service)
{
    // The search stops at rows_, because the rest of map_ is filled with 0 and would match service
    // 0.
    const auto end = map_.begin() + rows_;
    const auto it = std::find(map_.begin(), end, service);
    if (it != end)
        view_->SetRowText(static_cast<int>(it - map_.begin()), RowText(service));
}

void ServiceListPane::RefreshRows()
{
    view_->Refresh();
}

QString ServiceListPane::RowText(int service) const
{
    // A member naming no service in use shows an empty name rather than a stale or absent slot.
    const QString name = service >= 0 && service < doc_.db.ServicesInUse()
                             ? NameFieldToText(doc_.db.services[static_cast<std::size_t>(service)].name)
                             : QString();
    // The brackets stay round an empty name, so such a row reads "[]".
    return QStringLiteral("[%1]").arg(name);
}

// --- Filter ------------------------------------------------------------------------------------

void ServiceListPane::ApplyFilter()
{
    QAbstractItemView* widget = Widget();
    // Rows without a state yet count as visible, which is how the view shows them.
    shown_.resize(static_cast<std::size_t>(rows_), 1);
    // Made afresh at each run, so it takes the text, the quick filters and the favourite groups as
    // they are now.
    const ServiceFilter filter(doc_.db, filter_->text().toStdString(), quick_ ? quick_() : QuickFilter{});

    const QScopedValueRollback<bool> quiet(quiet_, true);
    // Collected first and deselected in one step after the loop, rather than with a selection
    // change for each hidden row.
    QItemSelection hiddenSelected;
    view_->BeginRowChanges();
    for (int r = 0; r < rows_; ++r)
    {
        const bool show = filter.Passes(map_[static_cast<std::size_t>(r)]);
        char& state = shown_[static_cast<std::size_t>(r)];
        if ((state != 0) == show)
            continue;
        state = show ? 1 : 0;
        view_->SetRowHidden(r, !show);
        const QModelIndex index = view_->IndexOf(r);
        if (!show && widget->selectionModel()->isSelected(index))
            hiddenSelected.select(index, index);
    }
    view_->EndRowChanges();
    // A row that no longer shows is no longer selected: no command reaches it unseen.
    if (!hiddenSelected.isEmpty())
        widget->selectionModel()->select(hiddenSelected,
                                         QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    UpdateCount();
}

int ServiceListPane::ShownRows() const
{
    // Counts the value 1 exactly, so shown_ must hold nothing but 0 and 1.
    return static_cast<int>(std::count(shown_.begin(), shown_.end(), 1));
}

void ServiceListPane::UpdateCount()
{
    count_->setText(tr("%1 of %2").arg(Count(ShownRows()), Count(rows_)));
}

void ServiceListPane::FocusFilter()
{
    filter_->setFocus(Qt::ShortcutFocusReason);
    filter_->selectAll();
}

bool ServiceListPane::HoldsFocus(const QWidget* focus) const
{
    const QWidget* widget = Widget();
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus) || focus == filter_);
}

// Returning true keeps the key from the field, false lets the field handle it.
bool ServiceListPane::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != filter_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Clearing the text runs ApplyFilter through textChanged. With the field already empty, Escape
    // is not taken here and goes its usual way.
    if (key->key() == Qt::Key_Escape && !filter_->text().isEmpty())
    {
        filter_->clear();
        return true;
    }
    if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
    {
        Widget()->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

// --- Selection ---------------------------------------------------------------------------------

std::vector<int> ServiceListPane::SelectedRows() const
{
    const QAbstractItemModel* model = Widget()->model();
    std::vector<int> rows;
    for (const int viewRow : SelectedViewRows(*Widget()->selectionModel()))
    {
        const int row = view_->RowOf(model->index(viewRow, 0));
        // Leaves out rows the filter hides and indexes that stand for no row, whatever the
        // selection model holds.
        if (row >= 0 && row < static_cast<int>(shown_.size()) && shown_[static_cast<std::size_t>(row)] != 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Several selected rows give -1, just as none does.
int ServiceListPane::SelectedRow() const
{
    const std::vector<int> selected = SelectedViewRows(*Widget()->selectionModel());
    return selected.size() == 1 ? view_->RowOf(Widget()->model()->index(selected.front(), 0)) : -1;
}

void ServiceListPane::SelectRow(int row)
{
    view_->SetCurrentRow(row);
    Widget()->scrollTo(view_->IndexOf(row));
}

QRect ServiceListPane::RowOnScreen(int row) const
{
    // visualRect is in viewport coordinates, so the viewport, not the widget with its header and
    // frame, maps it to the screen.
    const QRect rect = Widget()->visualRect(view_->IndexOf(row));
    return {Widget()->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
}

// --- Moves -------------------------------------------------------------------------------------

bool ServiceListPane::MovesAllowed()
{
    if (!view_->Sorted())
        return true;
    emit MoveRefused(SortedMessage());
    return false;
}

QString ServiceListPane::SortedMessage() const
{
    return tr("The list shows its rows sorted by %1, not in their order: moves are off. \"Sort\" > \"As "
              "Shown\" makes this the order; a click on the header until its arrow goes shows the order "
              "again.")
        .arg(view_->SortedBy());
}

void ServiceListPane::ApplyShownOrder()
{
    const int group = GroupInUse();
    if (group < 0 || !view_->Sorted())
        return;
    // order[p] is the group row shown at place p.
    const std::vector<int> order = view_->ShownOrder();
    const ReorderResult result = doc_.ReorderGroup(group, order);
    if (result.Refused())
        return;
    // The group now is in the order shown: the view shows it unsorted, the same services in the
    // same places on screen, the same ones selected.
    std::vector<int> placeOf(order.size());
    for (std::size_t p = 0; p < order.size(); ++p)
        placeOf[static_cast<std::size_t>(order[p])] = static_cast<int>(p);
    // A row outside the order, such as -1 for no current row, is passed through unchanged.
    auto placed = [&placeOf](int row) {
        return row >= 0 && row < static_cast<int>(placeOf.size()) ? placeOf[static_cast<std::size_t>(row)]
                                                                  : row;
    };
    // Selection, current row and remembered row are translated before ClearSort and Fill, which
    // change what the view holds.
    std::vector<int> selected = SelectedRows();
    std::transform(selected.begin(), selected.end(), selected.begin(), placed);
    const QModelIndex current = Widget()->currentIndex();
    const int currentRow = placed(current.isValid() ? view_->RowOf(current) : -1);
    rememberedRow_ = placed(rememberedRow_);
    // Done even when the order shown was already the group's: nothing is stored then, but the view
    // leaves its sorted state and moves are possible again.
    view_->ClearSort();
    if (!result.changed)
        return;
    doc_.SetModifiedFlag(true);
    Fill(group_);
    // Fill has replaced the rows and the selection with them, so the translated rows are selected
    // again, before the page hears Sorted.
    Reselect(selected, currentRow);
    emit Sorted();
}

// `to` counts positions among the rows left once the selected ones are taken out, not among the
// rows as they stand.
void ServiceListPane::MoveSelection(int to)
{
    const int group = GroupInUse();
    const std::vector<int> rows = SelectedRows();
    if (group < 0 || rows.empty() || !MovesAllowed())
        return;
    ShowMoved(doc_.MoveManyInGroup(group, rows, to));
}

void ServiceListPane::MoveEachSelected(bool down)
{
    const int group = GroupInUse();
    const std::vector<int> rows = SelectedRows();
    if (group < 0 || rows.empty() || !MovesAllowed())
        return;
    // Each selected row passes the next row shown; the rows the filter hides are passed over.
    std::vector<int> hidden;
    for (std::size_t r = 0; r < shown_.size(); ++r)
    {
        if (shown_[r] == 0)
            hidden.push_back(static_cast<int>(r));
    }
    ShowMoved(doc_.MoveEachInGroup(group, rows, down, hidden));
}

void ServiceListPane::DropSelection(int row)
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || GroupInUse() < 0)
        return;
    // The selected rows go, as one block in their order, in front of the row dropped on.
    const int d = DropPosition(row);
    // `d` counts all rows, but MoveSelection counts those that remain, so selected rows above `d`
    // are subtracted. Rows 1 and 2 dropped on row 5 give 5 - 2 = 3: among the remaining 0, 3, 4, 5
    // that is in front of row 5.
    const auto before = std::count_if(rows.begin(), rows.end(), [d](int r) { return r < d; });
    MoveSelection(d - static_cast<int>(before));
}

int ServiceListPane::DropPosition(int row) const
{
    // Below the last row shown, behind it: not past the rows a filter hides after it.
    const auto lastShown = std::find(shown_.rbegin(), shown_.rend(), 1);
    // The distance from the reverse end is the last shown row's index plus one: for 1, 1, 0, 1, 0
    // it is 4. With no row shown it is 0.
    return row >= 0 ? row : static_cast<int>(shown_.rend() - lastShown);
}

// Shared end of the moves. A refused one leaves everything as it is, and one that changed nothing
// still selects and shows its rows, without marking the document.
void ServiceListPane::ShowMoved(const ReorderResult& result)
{
    if (result.Refused())
        return;
    // Every change to the database marks the document, so closing the editor offers to save it.
    if (result.changed)
    {
        doc_.SetModifiedFlag(true);
        Fill(group_);
    }
    if (result.placed.empty())
        return;
    {
        const QScopedValueRollback<bool> quiet(quiet_, true);
        QAbstractItemView* widget = Widget();
        QItemSelectionModel* selection = widget->selectionModel();
        QItemSelection moved;
        // `placed` holds the rows' new positions, so the indexes are taken after Fill has rebuilt
        // the list. This selection also replaces the remembered row that Fill may have selected.
        for (const int row : result.placed)
            moved.select(view_->IndexOf(row), view_->IndexOf(row));
        const QModelIndex first = view_->IndexOf(result.placed.front());
        selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        selection->select(moved, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Last row first, then the first one: if the block is taller than the view, its beginning
        // is what stays visible.
        widget->scrollTo(view_->IndexOf(result.placed.back()));
        widget->scrollTo(first);
    }
    // Set after Fill, which may limit the old value, so that later refills come back to the moved
    // block.
    rememberedRow_ = result.placed.front();
    emit RowsMoved();
}

void ServiceListPane::MoveToPosition()
{
    const std::vector<int> rows = SelectedRows();
    // Checked before the dialog opens, so the user is not asked for a number that could not be
    // used.
    if (GroupInUse() < 0 || rows.empty() || !MovesAllowed())
        return;
    QInputDialog dialog(Widget()->window());
    dialog.setObjectName(QStringLiteral("moveToPosition"));
    dialog.setWindowTitle(tr(kMoveToPositionTitle));
    dialog.setLabelText(tr("Channel number of the first selected program:"));
    dialog.setInputMode(QInputDialog::IntInput);
    // Channel numbers start at 1 and rows at 0, hence the + 1 here and the - 1 below. With 10 rows
    // and 3 selected, entering 10 gives position 9, past the 7 that remain, so the block goes to
    // the end.
    dialog.setIntRange(1, rows_);
    dialog.setIntValue(rows.front() + 1);
    if (DialogRunner::Run(dialog) == QDialog::Accepted)
        MoveSelection(dialog.intValue() - 1);
}

// Sorts the whole group, whatever is selected or hidden. An order that does not change leaves the
// document unmarked and the rows and selection untouched; otherwise Fill rebuilds the list before
// Sorted is emitted.
void ServiceListPane::Sort(SortKey key)
{
    const int group = GroupInUse();
    if (group < 0)
        return;
    const ReorderResult result = doc_.SortGroup(group, key);
    if (!result.changed)
        return;
    doc_.SetModifiedFlag(true);
    Fill(group_);
    emit Sorted();
}

} // namespace velmor2::gui
