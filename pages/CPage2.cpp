#include "pages/CPage2.h"

#include "database/edit/GroupEdits.h"
#include "database/edit/RecordEdits.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"
#include "framework/AccessibleNames.h"
#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/DialogRunner.h"
#include "framework/DynamicLayout.h"
#include "framework/FormControls.h"
#include "framework/KeptText.h"
#include "framework/Language.h"
#include "framework/MessageBox.h"
#include "framework/NameText.h"
#include "pages/CMoveToTransponderDlg.h"
#include "pages/CNameDlg.h"
#include "pages/CProgramInfoDlg.h"
#include "pages/InfoFields.h"
#include "pages/ListKeys.h"
#include "pages/ServiceListView.h"
#include "pages/ServiceTableModel.h"
#include "pages/ServiceTableView.h"
#include "pages/TransponderText.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <optional>

using velmor2::gui::DialogUnits;
using velmor2::gui::FormControls;
using velmor2::gui::MessageBox;
using velmor2::gui::ServiceDrag;
using velmor2::gui::ServiceListPane;
using velmor2::gui::ServiceTableModel;
using velmor2::gui::ServiceTableView;

namespace
{
// The context of the page's texts in the translations.
constexpr const char* kContext = "CPage2";
// The sheet lays its pages out in its own dialog font, the form's 8-point face, so the page's
// 419 x 375 units fit the sheet inside frame 1001.
constexpr int kFontPointSize = 8;
// Where "Info." begins, below the lists' boxes (which end at 265).
constexpr int kInfoTop = 267;
// "Sort" at the end of a list's count line (dialog units): x is where the list ends.
constexpr int kSortWidth = 28;
constexpr int kSortY = 246;
constexpr int kSortHeight = 13;
} // namespace

CPage2::CPage2(velmor2::CVelmor2Doc& doc, QWidget* parent) : QWidget(parent), doc_(doc)
{
    setObjectName(QStringLiteral("page%1").arg(kId));
    velmor2::gui::KeepText(this, kContext, kCaption);
    BuildControls();
    ClearService();
    ShowDetails(velmor2::gui::OpenSettings()
                    ->value(QString::fromLatin1(velmor2::gui::kDetailsViewKey), false)
                    .toBool());
}

QString CPage2::ListFullMessage()
{
    return tr("The program keeps its type: the list it would go to is full.");
}

CPage2::~CPage2() = default;

void CPage2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_->Apply(event->size());
}

void CPage2::BuildControls()
{
    const FormControls form(this, DialogUnits::FixForm(*this, kFontPointSize, 419, 375));
    // Extra width goes half to each list, the buttons between them keeping to the middle; extra
    // height to both lists, with "Info." moving down under them.
    layout_ = std::make_unique<velmor2::gui::DynamicLayout>(size());
    const QList<QWidget*> channelBox = BuildChannelBox(form);
    const QList<QWidget*> favouriteBox = BuildFavouriteBox(form);
    const QList<QWidget*> moveButtons = BuildMoveButtons(form);
    const QList<QWidget*> infoBox = BuildInfoBox(form);
    // Tab follows the form: the TV/radio list's column, "- >", the favourite group's column, then
    // "Info." column by column, UPDATE last.
    velmor2::gui::SetTabOrder(channelBox + moveButtons + favouriteBox + infoBox);

    drag_ = std::make_unique<ServiceDrag>(this);
    connect(drag_.get(), &ServiceDrag::DropRequested, this, &CPage2::OnDropRequested);
    connect(drag_.get(), &ServiceDrag::DropRefused, this, &CPage2::ShowRefusal);
    drag_->SetDropRule([this](velmor2::gui::ServiceView* source, velmor2::gui::ServiceView* target)
                       { return DropOnto(source, target); });
    for (const int list : {1, 0})
    {
        for (const auto which : {ServiceListPane::kListView, ServiceListPane::kDetailsView})
            drag_->Watch(Pane(list).ViewOf(which));
        ConnectPane(list);
    }
    velmor2::gui::TabLeavesDropDownLists(this);
    Retranslate();
    velmor2::gui::NameFormControls(this);
}

QList<QWidget*> CPage2::BuildChannelBox(const FormControls& form)
{
    using velmor2::gui::DynamicLayout;
    using velmor2::gui::Kept;
    QGroupBox* box = Kept(form.GroupBox(QString(), 20, 5, 100, 260), kContext, QT_TR_NOOP("TV/Radio"));
    listCombo_ = form.DropDownList(1053, 30, 20, 65, 55);
    // The filter field and the quick filters take the top of the list's room, the count the
    // bottom.
    QLineEdit* filter = form.Edit(0, 30, 36, 80, 12);
    satelliteFilter_ = form.DropDownList(0, 30, 50, 80, 100);
    scrambleFilter_ = form.DropDownList(0, 30, 64, 80, 50);
    velmor2::gui::KeepItems(scrambleFilter_, kContext,
                            {QT_TR_NOOP("All programs"), QT_TR_NOOP("Free-to-air"), QT_TR_NOOP("Scrambled")});
    noFavouriteFilter_ =
        Kept(form.CheckBox(0, QString(), 30, 78, 85, 10), kContext, QT_TR_NOOP("In no favourite group"));
    const QRect listRect = form.Units().Rect(30, 90, 80, 155);
    auto view = std::make_unique<velmor2::gui::ServiceListView>(this, 1016, listRect);
    QAbstractItemView* list = view->Widget();
    auto details =
        std::make_unique<ServiceTableView>(doc_, this, 1016, listRect, [this] { return firstFavourite_; });
    QAbstractItemView* table = details->Widget();
    details_[0] = details.get();
    QLabel* count = form.Label(QString(), 30, 248, 80, 10);
    // The view of both lists: as lists, or as tables with columns.
    detailsToggle_ = new QToolButton(this);
    detailsToggle_->setObjectName(QStringLiteral("detailsView"));
    detailsToggle_->setGeometry(form.Units().Rect(97, 20, 14, 13));
    detailsToggle_->setCheckable(true);
    detailsToggle_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // A button of the mouse, as a toolbar's are: the keyboard has View > Details.
    detailsToggle_->setFocusPolicy(Qt::NoFocus);
    connect(detailsToggle_, &QToolButton::clicked, this, &CPage2::ChooseDetails);
    QPushButton* sort = Kept(form.Button(0, QString(), 30 + 80 - kSortWidth, kSortY, kSortWidth, kSortHeight),
                             kContext, QT_TR_NOOP("Sort"));
    satelliteFilter_->setObjectName(QStringLiteral("satelliteFilter"));
    scrambleFilter_->setObjectName(QStringLiteral("scrambleFilter"));
    noFavouriteFilter_->setObjectName(QStringLiteral("noFavouriteFilter"));
    // No label stands beside these: a screen reader takes their names from Retranslate.
    namedViews_[0] = {list, table, filter};
    satelliteFilter_->addItem(tr("All satellites"), -1);
    scrambleFilter_->setCurrentIndex(0);

    for (QWidget* w : std::initializer_list<QWidget*>{box, list, table})
        layout_->Add(w, {0, 0, 50, 100});
    // The find field is as wide as its list, and the count stays under it.
    layout_->Add(filter, {0, 0, 50, 0});
    layout_->Add(count, {0, 100, 50, 100});
    layout_->Add(sort, {50, 100, 50, 100});

    channelPane_ = std::make_unique<ServiceListPane>(doc_, 1016, std::move(view), std::move(details), filter,
                                                     count, velmor2::kTvGroup);
    ConnectDetails(0, details_[0], sort);
    channelPane_->SetQuickFilter([this] { return QuickFilterChosen(); });
    // Choosing another list first settles what was typed for the service shown from it; staying
    // puts the choice back.
    connect(listCombo_, &QComboBox::activated, this,
            [this](int entry)
            {
                if (!LeaveBeforeRefill(0))
                {
                    listCombo_->setCurrentIndex(ChannelGroup());
                    return;
                }
                FillChannelList(entry);
                FollowSelection(false);
            });
    // Filtering as the user picks; the database stays as it is.
    connect(satelliteFilter_, &QComboBox::currentIndexChanged, this, [this] { channelPane_->ApplyFilter(); });
    connect(scrambleFilter_, &QComboBox::currentIndexChanged, this, [this] { channelPane_->ApplyFilter(); });
    connect(noFavouriteFilter_, &QCheckBox::toggled, this, [this] { channelPane_->ApplyFilter(); });
    return {listCombo_, filter, satelliteFilter_, scrambleFilter_, noFavouriteFilter_, list, table, sort};
}

QList<QWidget*> CPage2::BuildFavouriteBox(const FormControls& form)
{
    using velmor2::gui::Kept;
    QGroupBox* box = Kept(form.GroupBox(QString(), 175, 5, 215, 260), kContext, QT_TR_NOOP("Favorite Group"));
    groupCombo_ = form.DropDownList(1018, 185, 20, 68, 97);
    QPushButton* addGroup = Kept(form.Button(1069, QString(), 260, 20, 34, 14), kContext, QT_TR_NOOP("Add"));
    QPushButton* renameGroup =
        Kept(form.Button(1070, QString(), 300, 20, 34, 14), kContext, QT_TR_NOOP("Rename"));
    QPushButton* deleteGroup =
        Kept(form.Button(1072, QString(), 340, 20, 34, 14), kContext, QT_TR_NOOP("Delete"));
    QLineEdit* filter = form.Edit(0, 185, 36, 195, 12);
    const QRect listRect = form.Units().Rect(185, 50, 195, 195);
    auto view = std::make_unique<velmor2::gui::ServiceListView>(this, 1017, listRect);
    QAbstractItemView* list = view->Widget();
    auto details =
        std::make_unique<ServiceTableView>(doc_, this, 1017, listRect, [this] { return firstFavourite_; });
    QAbstractItemView* table = details->Widget();
    details_[1] = details.get();
    QLabel* count = form.Label(QString(), 185, 248, 195, 10);
    QPushButton* sort =
        Kept(form.Button(0, QString(), 185 + 195 - kSortWidth, kSortY, kSortWidth, kSortHeight), kContext,
             QT_TR_NOOP("Sort"));
    namedViews_[1] = {list, table, filter};

    for (QWidget* w : std::initializer_list<QWidget*>{box, list, table})
        layout_->Add(w, {50, 0, 100, 100});
    for (QWidget* w : std::initializer_list<QWidget*>{groupCombo_, addGroup, renameGroup, deleteGroup})
        layout_->Add(w, {50, 0, 50, 0});
    layout_->Add(filter, {50, 0, 100, 0});
    layout_->Add(count, {50, 100, 100, 100});
    layout_->Add(sort, {100, 100, 100, 100});

    favouritePane_ =
        std::make_unique<ServiceListPane>(doc_, 1017, std::move(view), std::move(details), filter, count, -1);
    ConnectDetails(1, details_[1], sort);
    // Choosing another group first settles what was typed for the service shown from it; staying
    // puts the choice back.
    connect(groupCombo_, &QComboBox::activated, this,
            [this](int entry)
            {
                if (!LeaveBeforeRefill(1))
                {
                    groupCombo_->setCurrentIndex(currentFavourite_ - firstFavourite_);
                    return;
                }
                currentFavourite_ = firstFavourite_ + entry;
                FillFavouriteList(entry);
                FollowSelection(false);
            });
    connect(addGroup, &QPushButton::clicked, this, &CPage2::OnAddGroup);
    connect(renameGroup, &QPushButton::clicked, this, &CPage2::OnRenameGroup);
    connect(deleteGroup, &QPushButton::clicked, this, &CPage2::OnDeleteGroup);
    // F2 on the favourite group's list renames the group.
    velmor2::gui::AddListKey(groupCombo_, QStringLiteral("F2"), [this] { OnRenameGroup(); });
    return {groupCombo_, addGroup, renameGroup, deleteGroup, filter, list, table, sort};
}

QList<QWidget*> CPage2::BuildMoveButtons(const FormControls& form)
{
    QPushButton* toFavourites = form.Button(1019, QStringLiteral("- >"), 135, 130, 25, 14);
    QPushButton* fromFavourites = form.Button(1020, QStringLiteral("< -"), 135, 165, 25, 14);
    moveButtons_ = {toFavourites, fromFavourites};
    fromFavourites->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{toFavourites, fromFavourites})
        layout_->Add(w, {50, 50, 50, 50});
    connect(toFavourites, &QPushButton::clicked, this, &CPage2::OnAddToFavourites);
    return {toFavourites};
}

QList<QWidget*> CPage2::BuildInfoBox(const FormControls& form)
{
    // The box reaches up over the satellite's row, so that row is inside it under its title rather
    // than on its border.
    using velmor2::gui::Kept;
    infoBox_ =
        Kept(form.GroupBox(QString(), 20, kInfoTop, 385, 365 - kInfoTop), kContext, QT_TR_NOOP("Info."));
    Kept(form.Label(QString(), 50, 283, 34, 10), kContext, QT_TR_NOOP("Satellite"));
    // The satellite's name runs up to the CAS box rather than the form's 60 units, so a long
    // name shows whole.
    satelliteText_ = form.Label(QString(), 85, 280, 73, 15);
    satelliteText_->setObjectName(velmor2::gui::ControlName(1068));
    casBox_ = Kept(form.CheckBox(1023, QString(), 160, 283, 29, 10), kContext, QT_TR_NOOP("CAS"));
    lockBox_ = Kept(form.CheckBox(1024, QString(), 205, 283, 34, 10), kContext, QT_TR_NOOP("LOCK"));
    Kept(form.Label(QString(), 30, 305, 28, 10), kContext, QT_TR_NOOP("Name"));
    nameEdit_ = form.Edit(1005, 60, 300, 50, 14);
    // A service name holds 16 bytes: typing past them is refused rather than cut on storing.
    nameEdit_->setValidator(new velmor2::gui::NameValidator(velmor2::kServiceNameSize, nameEdit_));
    Kept(form.Label(QString(), 130, 305, 24, 10), kContext, QT_TR_NOOP("Type"));
    typeBox_ = form.DropDownList(1022, 155, 300, 48, 50, velmor2::gui::ServiceTypeItems());
    typeBox_->setEnabled(false);
    Kept(form.Label(QString(), 105, 325, 48, 10), kContext, QT_TR_NOOP("Age Limit"));
    ageBox_ = form.DropDownList(1026, 155, 325, 48, 50, velmor2::gui::AgeLimitItems());
    QLabel* languageLabel = Kept(form.Label(QString(), 105, 345, 48, 10), kContext, QT_TR_NOOP("Audio Lang"));
    languageBox_ = form.DropDownList(1027, 155, 345, 48, 45);
    languageLabel->hide();
    languageBox_->hide();

    struct NumberField
    {
        int id;
        const char* label;
        int labelX, labelY, x, y;
        QLineEdit** edit;
    };
    const NumberField numbers[] = {
        {1028, QT_TR_NOOP("Video PID"), 215, 305, 255, 300, &videoEdit_},
        {1029, QT_TR_NOOP("PCR PID"), 215, 325, 255, 320, &pcrEdit_},
        {1030, QT_TR_NOOP("TText PID"), 215, 345, 255, 342, &teletextEdit_},
        {1031, QT_TR_NOOP("Audio PID"), 305, 305, 350, 300, &audioEdit_},
        {1032, QT_TR_NOOP("Service ID"), 305, 325, 350, 320, &serviceIdEdit_},
        {1033, QT_TR_NOOP("PMT"), 305, 345, 350, 340, &pmtEdit_},
    };
    for (const NumberField& n : numbers)
    {
        Kept(form.Label(QString(), n.labelX, n.labelY, 40, 10), kContext, n.label);
        *n.edit = form.NumberEdit(n.id, n.x, n.y, 40, 14);
    }
    QPushButton* update = Kept(form.Button(1015, QString(), 30, 340, 31, 14), kContext, QT_TR_NOOP("UPDATE"));
    // Everything from "Info." down keeps its size and moves down with the page.
    layout_->AddBelow(this, form.Units().Y(kInfoTop), velmor2::gui::DynamicLayout::kMoveDown);

    // Editable "Info." controls; Type only shows.
    info_ = new velmor2::gui::InfoFields({nameEdit_, casBox_, lockBox_, ageBox_, videoEdit_, pcrEdit_,
                                          teletextEdit_, audioEdit_, serviceIdEdit_, pmtEdit_},
                                         {[this] { return ServiceName(shownService_); },
                                          [this] { return StoreService(); },
                                          [this] { ShowService(shownService_); }},
                                         this);
    connect(update, &QPushButton::clicked, this, &CPage2::OnUpdate);
    return {casBox_,  lockBox_,      nameEdit_,  typeBox_,       ageBox_,  languageBox_, videoEdit_,
            pcrEdit_, teletextEdit_, audioEdit_, serviceIdEdit_, pmtEdit_, update};
}

void CPage2::ConnectPane(int list)
{
    ServiceListPane* pane = &Pane(list);
    connect(pane, &ServiceListPane::SelectionChanged, this,
            [this, list](const QItemSelection& deselected) { OnListSelection(list, deselected); });
    connect(pane, &ServiceListPane::RowsMoved, this,
            [this, list]
            {
                lastList_ = list;
                FollowSelection(false);
            });
    connect(pane, &ServiceListPane::Sorted, this, [this] { FollowSelection(false); });
    connect(pane, &ServiceListPane::DeleteRequested, this, [this, list] { OnDeleteRequested(list); });
    connect(pane, &ServiceListPane::RenameRequested, this, &CPage2::OnRenameRequested);
    connect(pane, &ServiceListPane::MoveToTransponderRequested, this,
            [this, list] { OnMoveToTransponder(list); });
    connect(pane, &ServiceListPane::MoveRefused, this, &CPage2::ShowRefusal);
    // The favourite list is filled again after every change of a group's members: the TV or
    // radio list's "In no favourite group" follows, and so do its details view's favourite groups.
    if (list == 1)
        connect(pane, &ServiceListPane::Refilled, this,
                [this]
                {
                    if (noFavouriteFilter_->isChecked())
                        channelPane_->ApplyFilter();
                    channelPane_->RefreshRows();
                });
}

void CPage2::ConnectDetails(int list, ServiceTableView* details, QPushButton* sort)
{
    sortButtons_[static_cast<std::size_t>(list)] = sort;
    sort->setObjectName(QStringLiteral("sortAsShown%1").arg(list == 0 ? 1016 : 1017));
    connect(sort, &QPushButton::clicked, this, [this, list] { Pane(list).ApplyShownOrder(); });
    connect(details, &ServiceTableView::SortChanged, this, &CPage2::UpdateSortButtons);
    // Applied once the editor has closed: the page may ask about the "Info." fields first.
    connect(details, &ServiceTableView::EditRequested, this, &CPage2::OnCellEdited, Qt::QueuedConnection);
}

void CPage2::ShowDetails(bool on)
{
    for (const int list : {0, 1})
        Pane(list).ShowView(on ? ServiceListPane::kDetailsView : ServiceListPane::kListView);
    detailsToggle_->setChecked(on);
    for (QPushButton* sort : sortButtons_)
        sort->setVisible(on);
    UpdateSortButtons();
}

void CPage2::ChooseDetails(bool on)
{
    velmor2::gui::OpenSettings()->setValue(QString::fromLatin1(velmor2::gui::kDetailsViewKey), on);
    ShowDetails(on);
    // View > Details shows the choice, whichever way it was made.
    if (QAction* command = velmor2::gui::CommandAction(this, velmor2::gui::Cmd::ViewDetails))
        command->setChecked(on);
}

bool CPage2::DetailsShown() const
{
    return channelPane_->ShownView() == ServiceListPane::kDetailsView;
}

void CPage2::UpdateSortButtons()
{
    bool sorted = false;
    for (const int list : {0, 1})
    {
        sortButtons_[static_cast<std::size_t>(list)]->setEnabled(Pane(list).View().Sorted());
        sorted = sorted || Pane(list).View().Sorted();
    }
    // A word on why a move was refused while the view was sorted no longer holds once neither is.
    auto* frame = qobject_cast<QMainWindow*>(window());
    if (!sorted && frame != nullptr && !refusal_.isEmpty() &&
        frame->statusBar()->currentMessage() == refusal_)
        frame->statusBar()->clearMessage();
}

int CPage2::ListOf(const velmor2::gui::ServiceView* view) const
{
    for (const int list : {0, 1})
    {
        for (const auto which : {ServiceListPane::kListView, ServiceListPane::kDetailsView})
        {
            if (Pane(list).ViewOf(which) == view)
                return list;
        }
    }
    return -1;
}

ServiceDrag::Drop CPage2::DropOnto(velmor2::gui::ServiceView* source, velmor2::gui::ServiceView* target) const
{
    const int from = ListOf(source);
    const int to = ListOf(target);
    if (from < 0 || to < 0)
        return {ServiceDrag::Drop::kRefused};
    // Within a list the rows move, unless the view shows another order than the list's.
    if (from == to)
    {
        if (target->Sorted())
            return {ServiceDrag::Drop::kRefused, Pane(to).SortedMessage()};
        return {ServiceDrag::Drop::kOnRow};
    }
    if (!FavouriteGroupExists())
        return {ServiceDrag::Drop::kRefused, tr(kNoFavouriteGroupMessage)};
    // Onto the favourite list they are added where they are dropped (at the end of one sorted by
    // a column, where a place means nothing); back onto the TV or radio list they leave the group.
    if (to == 1 && !target->Sorted())
        return {ServiceDrag::Drop::kOnRow};
    return {ServiceDrag::Drop::kAnywhere};
}

void CPage2::OnDropRequested(velmor2::gui::ServiceView* source, velmor2::gui::ServiceView* target, int row)
{
    const int from = ListOf(source);
    const int to = ListOf(target);
    if (from < 0 || to < 0)
        return;
    if (from == to)
        Pane(to).DropSelection(row);
    else if (to == 1)
        AddToFavouritesAt(target->Sorted() ? -1 : favouritePane_->DropPosition(row), true);
    else
        RemoveDroppedFromGroup();
}

void CPage2::RemoveDroppedFromGroup()
{
    const std::vector<int> rows = SelectedRows(1);
    if (rows.empty() || !FavouriteGroupExists() || !LeaveBeforeRefill(1))
        return;
    favouritePane_->RememberRow(rows.front());
    const int removed = velmor2::RemoveManyFromGroup(doc_, currentFavourite_, rows);
    MarkModifiedIf(removed > 0);
    FillFavouriteList(groupCombo_->currentIndex());
    FollowSelection(false);
    ShowStatus(tr("Removed %1 from %2.")
                   .arg(velmor2::gui::TranslateCount("CPage2", "%n program", "%n programs", removed),
                        GroupName(currentFavourite_)));
}

void CPage2::OnCellEdited(int service, int column, const QVariant& value)
{
    if (!ServiceInUse(service) || !LeaveRecord())
        return;
    using velmor2::NumberField;
    QString refusal;
    const std::size_t steps = doc_.History().Position();
    const int tvMembers = doc_.db.groups[velmor2::kTvGroup].count;
    // The checks of UPDATE and "Program Info": a name the receiver can store in its 16 bytes, a
    // number in decimal digits (kept to its 16 bits), a choice of the lists.
    auto number = [&]() -> std::optional<std::uint32_t>
    {
        const auto parsed = velmor2::gui::ParseUnsigned(value.toString());
        if (!parsed)
            refusal = velmor2::gui::kPositiveIntegerMessage;
        return parsed ? std::optional(*parsed & 0xFFFFu) : std::nullopt;
    };
    switch (column)
    {
    case ServiceTableModel::kName:
    {
        QString bad;
        const auto bytes = velmor2::gui::TextToNameBytes(value.toString(), &bad);
        if (!bytes)
            refusal = velmor2::gui::CannotStoreMessage(bad);
        else if (static_cast<int>(bytes->size()) > velmor2::kServiceNameSize)
            refusal = velmor2::gui::MaxCharsMessage(velmor2::kServiceNameSize);
        else
            doc_.UpdateService(service, {velmor2::BytesField("name", *bytes)});
        break;
    }
    case ServiceTableModel::kVideoPid:
        if (const auto pid = number())
            doc_.UpdateService(service, {NumberField("videoPid", *pid)});
        break;
    case ServiceTableModel::kAudioPid:
        if (const auto pid = number())
            doc_.UpdateService(service, {{"audioPids", 0, {}, {*pid}}});
        break;
    case ServiceTableModel::kServiceId:
        if (const auto id = number())
            doc_.UpdateService(service, {NumberField("serviceId", *id)});
        break;
    case ServiceTableModel::kAgeLimit:
        doc_.UpdateService(service,
                           {NumberField("ageLimit", static_cast<std::uint32_t>(value.toInt()) & 0x1Fu)});
        break;
    case ServiceTableModel::kType:
        if (!velmor2::ChangeServiceType(doc_, service, value.toInt()))
            refusal = ListFullMessage();
        break;
    case ServiceTableModel::kScrambled:
        doc_.UpdateService(service, {NumberField("scramble", value.toBool() ? velmor2::kScrambled : 1u)});
        break;
    case ServiceTableModel::kLocked:
        doc_.UpdateService(service, {NumberField("locked", value.toBool() ? 1u : 0u)});
        break;
    default:
        return;
    }
    if (!refusal.isEmpty())
    {
        // The cell keeps its value, and the user learns why.
        MessageBox::Warning(this, refusal);
        return;
    }
    if (doc_.History().Position() == steps)
        return;
    MarkModifiedIf(true);
    if (doc_.db.groups[velmor2::kTvGroup].count != tvMembers)
    {
        // The type took the service from the TV list to the radio list, or back.
        FillChannelList(ChannelGroup());
        FollowSelection(true);
    }
    channelPane_->ShowRenamed(service);
    favouritePane_->ShowRenamed(service);
    if (service == shownService_)
        ShowService(service);
}

void CPage2::OnMoveToTransponder(int list)
{
    const ServiceListPane& pane = Pane(list);
    std::vector<int> services;
    for (const int row : pane.SelectedRows())
    {
        if (ServiceInUse(pane.ServiceAt(row)))
            services.push_back(pane.ServiceAt(row));
    }
    if (services.empty() || !LeaveRecord())
        return;
    const auto first =
        static_cast<int>(velmor2::GetBits(doc_.db.services[static_cast<std::size_t>(services.front())].flags,
                                          velmor2::SvcFlags::transponderIndex));
    CMoveToTransponderDlg dialog(doc_, static_cast<int>(services.size()), first, window());
    if (velmor2::gui::DialogRunner::Run(dialog) != QDialog::Accepted || dialog.Transponder() < 0)
        return;
    const velmor2::MoveResult result =
        velmor2::MoveServicesToTransponder(doc_, services, dialog.Transponder());
    if (result.Refused() || result.moved == 0)
        return;
    MarkModifiedIf(true);
    // A satellite filter may leave the moved services out now.
    channelPane_->ApplyFilter();
    channelPane_->RefreshRows();
    favouritePane_->RefreshRows();
    if (std::find(services.begin(), services.end(), shownService_) != services.end())
        ShowService(shownService_);
    // "Moved 2 programs to 10992 V of Hotbird 13.0°E.", as the details view shows them.
    const auto& tp = doc_.db.transponders[static_cast<std::size_t>(dialog.Transponder())];
    const auto satellite = static_cast<int>(velmor2::GetBits(tp.flags, velmor2::TpFlags::satelliteIndex));
    ShowStatus(tr("Moved %1 to %2 of %3.")
                   .arg(velmor2::gui::TranslateCount("CPage2", "%n program", "%n programs", result.moved),
                        velmor2::gui::FrequencyText(tp),
                        satellite < doc_.db.SatellitesInUse()
                            ? velmor2::gui::NameFieldToText(
                                  doc_.db.satellites[static_cast<std::size_t>(satellite)].name)
                            : QString()));
}

bool CPage2::Dragging() const
{
    return drag_->Dragging();
}

velmor2::gui::ServiceListPane& CPage2::Pane(int list) const
{
    return list == 1 ? *favouritePane_ : *channelPane_;
}

velmor2::gui::QuickFilter CPage2::QuickFilterChosen() const
{
    return {satelliteFilter_->currentData().toInt(), scrambleFilter_->currentIndex(),
            noFavouriteFilter_->isChecked(), firstFavourite_};
}

// Leaves the box without a service. The index -1 fails ServiceInUse, so UPDATE then shows its
// message and stores nothing.
void CPage2::ClearService()
{
    shownService_ = -1;
    satelliteText_->clear();
    nameEdit_->clear();
    typeBox_->setCurrentIndex(-1);
    ageBox_->setCurrentIndex(-1);
    languageBox_->setCurrentIndex(-1);
    casBox_->setChecked(false);
    lockBox_->setChecked(false);
    for (QLineEdit* edit : {videoEdit_, pcrEdit_, teletextEdit_, audioEdit_, serviceIdEdit_, pmtEdit_})
        edit->setText(QStringLiteral("0"));
    // This comes after all the fields are set, so that the values just written count as the box's
    // starting state and not as input from the user.
    info_->Shown(false);
}

void CPage2::OnInitDialog()
{
    firstFavourite_ = velmor2::kDataGroup;
    channelPane_->Reset();
    favouritePane_->Reset();
}

// --- Lists -------------------------------------------------------------------------------------

void CPage2::RefreshGroups()
{
    if (!doc_.hasDatabase)
        return;
    groupCombo_->clear();
    listCombo_->clear();
    if (doc_.modelId == 0)
        return;

    const auto& groups = doc_.db.groups;
    listCombo_->addItem(velmor2::gui::NameFieldToText(groups[velmor2::kTvGroup].name));
    listCombo_->addItem(velmor2::gui::NameFieldToText(groups[velmor2::kRadioGroup].name));
    listCombo_->setCurrentIndex(0);

    // A "Data" list moves the favourite groups one on; it is never taken back while the page lives.
    if (velmor2::FirstFavouriteGroup(doc_.db) > velmor2::kDataGroup)
        firstFavourite_ = velmor2::kDataGroup + 1;
    FillGroupCombo();
    groupCombo_->setCurrentIndex(groupCombo_->count() > 0 ? 0 : -1);
    currentFavourite_ = firstFavourite_;

    FillSatelliteFilter();
    FillChannelList(0);
    FillFavouriteList(0);
    // Services may have been renumbered since they were shown.
    FollowSelection(true);
}

void CPage2::RestorePlace(int channelGroup, int channelRow, int favourite, int favouriteRow, int lastList)
{
    RefreshGroups();
    if (listCombo_->count() == 0)
        return;
    const QScopedValueRollback<bool> following(following_, true);
    const int list = channelGroup == velmor2::kRadioGroup ? velmor2::kRadioGroup : velmor2::kTvGroup;
    {
        const QSignalBlocker blocker(listCombo_);
        listCombo_->setCurrentIndex(list);
    }
    channelPane_->RememberRow(std::max(channelRow, 0));
    FillChannelList(list);
    const int entry = favourite - firstFavourite_;
    if (entry >= 0 && entry < groupCombo_->count())
    {
        const QSignalBlocker blocker(groupCombo_);
        groupCombo_->setCurrentIndex(entry);
        currentFavourite_ = favourite;
    }
    favouritePane_->RememberRow(std::max(favouriteRow, 0));
    FillFavouriteList(currentFavourite_ - firstFavourite_);
    lastList_ = lastList == 1 ? 1 : 0;
    ServiceListPane& shown = Pane(lastList_);
    if (shown.RememberedRow() < shown.Rows())
        shown.SelectRow(shown.RememberedRow());
    FollowSelection(true);
}

// Entry e stands for group firstFavourite_ + e; with firstFavourite_ at 3 and 6 groups in use,
// entries 0 to 2 are groups 3 to 5. Refilling loses the choice, so callers set the current index
// afterwards.
void CPage2::FillGroupCombo()
{
    groupCombo_->clear();
    const int groupCount = doc_.db.GroupsInUse();
    for (int g = firstFavourite_; g < groupCount; ++g)
        groupCombo_->addItem(velmor2::gui::NameFieldToText(doc_.db.groups[static_cast<std::size_t>(g)].name));
}

void CPage2::FillChannelList(int list)
{
    channelPane_->Fill(list);
}

void CPage2::FillFavouriteList(int entry)
{
    // With no favourite group there is no entry to give, and no other group's members show.
    favouritePane_->Fill(entry < 0 ? -1 : firstFavourite_ + entry);
}

// The test to make before indexing the service table. It also refuses -1, which this page uses for
// no service.
bool CPage2::ServiceInUse(int service) const
{
    return service >= 0 && service < doc_.db.ServicesInUse();
}

// False once the last favourite group is gone: OnDeleteGroup then leaves currentFavourite_ at
// firstFavourite_, say 3, with only 3 groups in use, and 3 < 3 fails.
bool CPage2::FavouriteGroupExists() const
{
    return currentFavourite_ >= firstFavourite_ && currentFavourite_ < doc_.db.GroupsInUse();
}

// The "Info." box shows the service selected in the list clicked last, or, when that list has no
// selection, the one selected in the other list; with neither it shows nothing. UPDATE stores
// into the service shown and nowhere else.
CPage2::Selection CPage2::SelectionTarget(int preferred) const
{
    for (const int list : {preferred, 1 - preferred})
    {
        const int row = Pane(list).SelectedRow();
        if (row < 0)
            continue;
        const int service = Pane(list).ServiceAt(row);
        return {list, row, ServiceInUse(service) ? service : -1};
    }
    return {preferred, -1, -1};
}

void CPage2::OnListSelection(int list, const QItemSelection& deselected)
{
    if (following_)
        return;
    const bool selected = Pane(list).SelectedRow() >= 0;
    // A selection gone from the other list changes nothing shown.
    if (!selected && list != lastList_)
        return;
    const Selection target = SelectionTarget(selected ? list : lastList_);
    if (target.service != shownService_ && !LeaveRecord())
    {
        const QScopedValueRollback<bool> following(following_, true);
        velmor2::gui::RestoreSelection(Pane(list).Widget(), deselected);
        return;
    }
    Follow(target, false);
}

void CPage2::Follow(const Selection& target, bool reshow)
{
    if (target.row >= 0)
    {
        lastList_ = target.list;
        Pane(target.list).RememberRow(target.row);
    }
    // The same service selected again keeps what was typed for it.
    if (target.service == shownService_ && !reshow)
        return;
    if (target.service < 0)
        ClearService();
    else
        ShowService(target.service);
}

void CPage2::FollowSelection(bool reshow)
{
    Follow(SelectionTarget(lastList_), reshow);
}

// Asks only when the service shown came from the list about to be refilled, 0 for TV or radio and
// 1 for favourites. Otherwise the refill leaves the box's service in place and the typed values
// can wait.
bool CPage2::LeaveBeforeRefill(int list)
{
    return lastList_ != list || LeaveRecord();
}

bool CPage2::HasUnstoredFields() const
{
    return info_->Changed();
}

bool CPage2::StoreFields()
{
    return info_->Store();
}

// False means that the user stays on the record. The caller must then give up its command before
// it changes the document or the lists.
bool CPage2::LeaveRecord()
{
    return info_->Leave(window());
}

QString CPage2::ServiceName(int service) const
{
    return velmor2::gui::RecordName(
        tr("program"), ServiceInUse(service) ? velmor2::gui::NameFieldToText(
                                                   doc_.db.services[static_cast<std::size_t>(service)].name)
                                             : QString());
}

QString CPage2::FavouriteEntriesOf(int service) const
{
    int groups = 0;
    const int groupCount = doc_.db.GroupsInUse();
    for (int g = firstFavourite_; g < groupCount; ++g)
    {
        const auto& group = doc_.db.groups[static_cast<std::size_t>(g)];
        const auto members = group.members.begin() + std::min<int>(group.count, velmor2::kMemberSlots);
        if (std::find(group.members.begin(), members, service) != members)
            ++groups;
    }
    if (groups == 0)
        return {};
    return groups == 1 ? tr(" with its entry in 1 favourite group")
                       : tr(" with its entries in %1 favourite groups").arg(groups);
}

QString CPage2::GroupName(int group) const
{
    return velmor2::gui::RecordName(
        tr("favourite group"),
        velmor2::gui::NameFieldToText(doc_.db.groups[static_cast<std::size_t>(group)].name));
}

// Fills the box from the service table and makes the service the one that UPDATE stores into. An
// index not in use changes nothing, neither the fields nor shownService_.
void CPage2::ShowService(int service)
{
    if (!ServiceInUse(service))
        return;
    shownService_ = service;
    const velmor2::ServiceEntry& svc = doc_.db.services[static_cast<std::size_t>(service)];
    using velmor2::GetBits;
    namespace SvcFlags = velmor2::SvcFlags;

    // A transponder or satellite reference that names no entry in use shows no satellite.
    QString satellite;
    // The satellite is found in two steps, from service to transponder and from transponder to
    // satellite. Each index comes from packed flags in the database, so each is checked against
    // its table before use.
    const auto transponder = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
    if (transponder < doc_.db.TranspondersInUse())
    {
        const auto owner =
            static_cast<int>(GetBits(doc_.db.transponders[static_cast<std::size_t>(transponder)].flags,
                                     velmor2::TpFlags::satelliteIndex));
        if (owner < doc_.db.SatellitesInUse())
            satellite =
                velmor2::gui::NameFieldToText(doc_.db.satellites[static_cast<std::size_t>(owner)].name);
    }
    satelliteText_->setText(satellite);
    casBox_->setChecked(GetBits(svc.flags, SvcFlags::scramble) == velmor2::kScrambled);
    lockBox_->setChecked(GetBits(svc.flags, SvcFlags::locked) != 0);
    nameEdit_->setText(velmor2::gui::NameFieldToText(svc.name));
    const auto type = static_cast<int>(GetBits(svc.flags, SvcFlags::serviceType));
    // A stored value without an entry in the box shows as no choice instead of a wrong one.
    // StoreService does not write the type, so it survives an update.
    typeBox_->setCurrentIndex(type < typeBox_->count() ? type : -1);
    const auto age = static_cast<int>(GetBits(svc.flags, SvcFlags::ageLimit));
    ageBox_->setCurrentIndex(age < ageBox_->count() ? age : -1);
    videoEdit_->setText(QString::number(svc.videoPid));
    audioEdit_->setText(QString::number(svc.audioPids[0]));
    pcrEdit_->setText(QString::number(svc.pcrPid));
    serviceIdEdit_->setText(QString::number(svc.serviceId));
    teletextEdit_->setText(QString::number(svc.teletextPid));
    pmtEdit_->setText(QString::number(svc.pmtPid));
    info_->Shown(true);
}

QRect CPage2::SelectService(int service)
{
    if (!ServiceInUse(service))
        return {};
    for (const int list : {velmor2::kTvGroup, velmor2::kRadioGroup})
    {
        if (list >= listCombo_->count())
            break;
        const velmor2::FavouriteGroup& g = doc_.db.groups[static_cast<std::size_t>(list)];
        const auto end = g.members.begin() + std::min<int>(g.count, velmor2::kMemberSlots);
        const auto at = std::find(g.members.begin(), end, service);
        if (at == end)
            continue;
        listCombo_->setCurrentIndex(list);
        FillChannelList(list);
        const auto row = static_cast<int>(at - g.members.begin());
        channelPane_->SelectRow(row);
        return channelPane_->RowOnScreen(row);
    }
    ShowService(service);
    return {mapToGlobal(infoBox_->geometry().topLeft()), infoBox_->size()};
}

// --- Buttons -----------------------------------------------------------------------------------

void CPage2::OnUpdate()
{
    // The fields go into the service they show; with none shown there is nothing to store into.
    if (!ServiceInUse(shownService_))
    {
        MessageBox::Warning(this, tr(kNoServiceMessage));
        return;
    }
    StoreService();
}

bool CPage2::StoreService()
{
    std::string name;
    std::uint32_t video = 0, pcr = 0, teletext = 0, audio = 0, serviceId = 0, pmt = 0;
    if (!velmor2::gui::ReadName(nameEdit_, name))
        return false;
    if (static_cast<int>(name.size()) > velmor2::kServiceNameSize)
    {
        velmor2::gui::FailField(nameEdit_, velmor2::gui::MaxCharsMessage(velmor2::kServiceNameSize));
        return false;
    }
    using velmor2::gui::ReadUnsigned;
    if (!ReadUnsigned(videoEdit_, video) || !ReadUnsigned(pcrEdit_, pcr) ||
        !ReadUnsigned(teletextEdit_, teletext) || !ReadUnsigned(audioEdit_, audio) ||
        !ReadUnsigned(serviceIdEdit_, serviceId) || !ReadUnsigned(pmtEdit_, pmt))
        return false;

    const int service = shownService_;
    const velmor2::ServiceEntry& svc = doc_.db.services[static_cast<std::size_t>(service)];
    const velmor2::ServiceEntry before = svc;
    using velmor2::NumberField;
    // Only the first audio PID is shown: a list of one sets it and keeps the others. Each number
    // is cut to its 16 bits, and an Age Limit without a choice gives all ones of the field.
    doc_.UpdateService(service,
                       {NumberField("scramble", casBox_->isChecked() ? velmor2::kScrambled : 1u),
                        NumberField("locked", lockBox_->isChecked() ? 1u : 0u),
                        velmor2::BytesField("name", name),
                        NumberField("ageLimit", static_cast<std::uint32_t>(ageBox_->currentIndex()) & 0x1Fu),
                        NumberField("videoPid", video & 0xFFFFu),
                        {"audioPids", 0, {}, {audio & 0xFFFFu}},
                        NumberField("pcrPid", pcr & 0xFFFFu),
                        NumberField("serviceId", serviceId & 0xFFFFu),
                        NumberField("teletextPid", teletext & 0xFFFFu),
                        NumberField("pmtPid", pmt & 0xFFFFu)});
    MarkModifiedIf(svc != before);

    channelPane_->ShowRenamed(service);
    favouritePane_->ShowRenamed(service);
    // What the fields hold now is stored.
    info_->Shown(true);
    return true;
}

void CPage2::OnAddToFavourites()
{
    if (SelectedRows(0).empty())
    {
        MessageBox::Warning(this, tr("Select Left"));
        return;
    }
    AddToFavouritesAt(-1, false);
}

void CPage2::AddToFavouritesAt(int position, bool told)
{
    const std::vector<int> rows = SelectedRows(0);
    if (rows.empty())
        return;
    if (!FavouriteGroupExists())
    {
        MessageBox::Warning(this, tr(kNoFavouriteGroupMessage));
        return;
    }
    // The favourite list is filled again; with "In no favourite group" on, the rows added leave
    // the TV or radio list too.
    if (!LeaveBeforeRefill(1) || (noFavouriteFilter_->isChecked() && !LeaveBeforeRefill(0)))
        return;
    // In list order; those the group lists already are skipped.
    std::vector<int> services;
    services.reserve(rows.size());
    for (const int row : rows)
        services.push_back(channelPane_->ServiceAt(row));
    const velmor2::AddManyResult result =
        velmor2::AddManyToGroup(doc_, currentFavourite_, services, position);
    if (result.added > 0)
    {
        FillFavouriteList(currentFavourite_ - firstFavourite_);
        FollowSelection(false);
        MarkModifiedIf(true);
    }
    if (told || rows.size() > 1 || result.added == 0)
    {
        QString text =
            tr("Added %1 to %2")
                .arg(velmor2::gui::TranslateCount("CPage2", "%n program", "%n programs", result.added),
                     GroupName(currentFavourite_));
        if (result.alreadyMembers > 0)
            text += tr("; skipped %1 already in it").arg(result.alreadyMembers);
        if (result.notAdded > 0)
            text += tr("; %1 not added, the group is full").arg(result.notAdded);
        ShowStatus(text + QLatin1Char('.'));
    }
}

void CPage2::OnAddGroup()
{
    // The new group shows in the favourite list.
    if (!LeaveBeforeRefill(1))
        return;
    CNameDlg dialog(velmor2::kGroupNameSize, this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // A full group table ends the command without a message.
    if (!doc_.AddGroup(dialog.nameBytes))
        return;
    doc_.SetModifiedFlag(true);
    // The new group, the last one, is chosen; the TV or radio list stays as it was.
    FillGroupCombo();
    // The new group is the last entry: with firstFavourite_ at 3 and three entries in the box,
    // entry 2 is chosen and the current group becomes 5.
    const int entry = groupCombo_->count() - 1;
    groupCombo_->setCurrentIndex(entry);
    currentFavourite_ = firstFavourite_ + entry;
    FillFavouriteList(entry);
    FollowSelection(false);
}

void CPage2::OnRenameGroup()
{
    if (!FavouriteGroupExists())
    {
        MessageBox::Warning(this, tr(kNoFavouriteGroupMessage));
        return;
    }
    CNameDlg dialog(velmor2::kGroupNameSize, this);
    dialog.name =
        velmor2::gui::NameFieldToText(doc_.db.groups[static_cast<std::size_t>(currentFavourite_)].name);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    if (!doc_.RenameGroup(currentFavourite_, dialog.nameBytes))
    {
        MessageBox::Warning(this, tr("Name exists"));
        return;
    }
    FillGroupCombo();
    groupCombo_->setCurrentIndex(currentFavourite_ - firstFavourite_);
    // The details views name the groups a service is in.
    channelPane_->RefreshRows();
    favouritePane_->RefreshRows();
}

void CPage2::OnDeleteGroup()
{
    if (!FavouriteGroupExists())
        return;
    const auto& group = doc_.db.groups[static_cast<std::size_t>(currentFavourite_)];
    const int entries = std::min<int>(group.count, velmor2::kMemberSlots);
    const QString along = entries > 0 ? velmor2::gui::TranslateCount("CPage2", " with its %n entry",
                                                                     " with its %n entries", entries)
                                      : QString();
    if (!velmor2::gui::ConfirmDelete(window(), tr("Delete %1%2?").arg(GroupName(currentFavourite_), along)))
        return;
    if (!LeaveBeforeRefill(1))
        return;
    doc_.DeleteGroup(currentFavourite_);
    MarkModifiedIf(true);
    FillGroupCombo();
    currentFavourite_ = std::max(currentFavourite_ - 1, firstFavourite_);
    const int entry = currentFavourite_ - firstFavourite_;
    FillFavouriteList(entry);
    groupCombo_->setCurrentIndex(entry < groupCombo_->count() ? entry : -1);
    FollowSelection(false);
}

// --- Commands on the services -----------------------------------------------------------------

void CPage2::OnAddProgram()
{
    if (!doc_.hasDatabase)
        return;
    if (doc_.db.TranspondersInUse() == 0)
    {
        MessageBox::Warning(this, tr(kNoTransponderMessage));
        return;
    }
    // The new program is shown once added.
    if (!LeaveRecord())
        return;
    CProgramInfoDlg dialog(doc_, this);
    dialog.PrepareForAdd();
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const bool added = doc_.AddService(dialog.Values());
    if (!added)
        MessageBox::Warning(this, tr(kServiceTableFullMessage));
    else
        MarkModifiedIf(true);
    RefreshGroups();
    if (added)
        SelectAddedService(doc_.db.ServicesInUse() - 1);
}

void CPage2::SelectAddedService(int service)
{
    for (const int group : {velmor2::kTvGroup, velmor2::kRadioGroup})
    {
        const auto& g = doc_.db.groups[static_cast<std::size_t>(group)];
        const auto members = g.members.begin() + std::min<int>(g.count, velmor2::kMemberSlots);
        const auto it = std::find(g.members.begin(), members, service);
        if (it == members)
            continue;
        const int row = static_cast<int>(it - g.members.begin());
        listCombo_->setCurrentIndex(group);
        FillChannelList(group);
        {
            const QScopedValueRollback<bool> following(following_, true);
            channelPane_->SelectRow(row);
        }
        lastList_ = 0;
        FollowSelection(false);
        return;
    }
}

void CPage2::OnDeleteProgram()
{
    const int list = lastList_;
    const std::vector<int> rows = SelectedRows(list);
    if (rows.empty())
        return;
    const ServiceListPane& pane = Pane(list);
    // The user sees which services go before they go: a second click never takes the next one
    // unseen.
    QString question;
    if (rows.size() == 1)
    {
        const int service = pane.ServiceAt(rows.front());
        question = list == 0
                       ? tr("Delete %1%2?").arg(ServiceName(service), FavouriteEntriesOf(service))
                       : tr("Remove %1 from %2?").arg(ServiceName(service), GroupName(currentFavourite_));
    }
    else
    {
        const QString programs =
            velmor2::gui::TranslateCount("CPage2", "%n program", "%n programs", rows.size());
        question = list == 0 ? tr("Delete %1 with their entries in the favourite groups?").arg(programs)
                             : tr("Remove %1 from %2?").arg(programs, GroupName(currentFavourite_));
    }
    if (!velmor2::gui::ConfirmDelete(window(), question))
        return;
    // Removed from the group, the services stay: what was typed for the one shown is settled first.
    if (list == 1 && !LeaveRecord())
        return;
    const auto servicesBefore = doc_.db.settings.serviceCount;
    bool removed = false;
    if (list == 0)
    {
        channelPane_->RememberRow(rows.front());
        std::vector<int> services;
        for (const int row : rows)
            services.push_back(pane.ServiceAt(row));
        doc_.DeleteServices(services);
        FillChannelList(listCombo_->currentIndex());
    }
    else if (FavouriteGroupExists())
    {
        favouritePane_->RememberRow(rows.front());
        removed = velmor2::RemoveManyFromGroup(doc_, currentFavourite_, rows) > 0;
    }
    MarkModifiedIf(doc_.db.settings.serviceCount != servicesBefore || removed);
    FillFavouriteList(groupCombo_->currentIndex());
    FollowSelection(list == 0);
}

void CPage2::OnDeleteRequested(int list)
{
    // Delete Program works on the list clicked last: this one.
    lastList_ = list;
    if (QAction* frameCommand = velmor2::gui::CommandAction(this, velmor2::gui::Cmd::DeleteProgram);
        frameCommand != nullptr && frameCommand->isEnabled())
        frameCommand->trigger();
    else
        OnDeleteProgram();
}

void CPage2::OnRenameRequested()
{
    if (!ServiceInUse(shownService_))
        return;
    nameEdit_->setFocus(Qt::ShortcutFocusReason);
    nameEdit_->selectAll();
}

void CPage2::OnFind(bool byFocus)
{
    const bool favourites = byFocus && favouritePane_->HoldsFocus(QApplication::focusWidget());
    Pane(favourites ? 1 : 0).FocusFilter();
}

void CPage2::FillSatelliteFilter()
{
    // The satellite chosen stays chosen while it is still there.
    const int chosen =
        satelliteFilter_->currentData().isValid() ? satelliteFilter_->currentData().toInt() : -1;
    const QString chosenName = satelliteFilter_->currentText();
    satelliteFilter_->clear();
    satelliteFilter_->addItem(tr("All satellites"), -1);
    const int satellites = velmor2::InUse(doc_.db.settings.satelliteCount, velmor2::kSatelliteSlots);
    for (int s = 0; s < satellites; ++s)
    {
        satelliteFilter_->addItem(
            velmor2::gui::NameFieldToText(doc_.db.satellites[static_cast<std::size_t>(s)].name), s);
        if (s == chosen && satelliteFilter_->itemText(s + 1) == chosenName)
            satelliteFilter_->setCurrentIndex(s + 1);
    }
}

void CPage2::Retranslate()
{
    velmor2::gui::RetranslateKept(this);
    velmor2::gui::NameCheckBoxesAgain(this);
    // No label stands beside these: a screen reader takes their names from here.
    listCombo_->setAccessibleName(tr("TV/Radio List"));
    groupCombo_->setAccessibleName(tr("Favorite Group"));
    const QString listNames[2] = {tr("TV/Radio List"), tr("Favorite Group")};
    const QString findNames[2] = {tr("Find in the TV/Radio List"), tr("Find in the Favorite Group")};
    for (std::size_t list = 0; list < 2; ++list)
    {
        namedViews_[list].list->setAccessibleName(listNames[list]);
        namedViews_[list].table->setAccessibleName(listNames[list]);
        namedViews_[list].filter->setAccessibleName(findNames[list]);
        sortButtons_[list]->setAccessibleName(tr("Sort as Shown"));
        sortButtons_[list]->setToolTip(tr("Put the list in the order the table shows (one step of Undo)"));
    }
    satelliteFilter_->setAccessibleName(tr("Satellite Filter"));
    scrambleFilter_->setAccessibleName(tr("Scrambled Filter"));
    satelliteFilter_->setItemText(0, tr("All satellites"));
    detailsToggle_->setAccessibleName(tr("Details View"));
    detailsToggle_->setToolTip(tr("Show both lists as tables with columns (View > Details)"));
    moveButtons_[0]->setAccessibleName(tr("Add to Favorite Group"));
    moveButtons_[1]->setAccessibleName(tr("Remove from Favorite Group"));
    // The arrows point from the TV or radio list to the favourite group, on whichever side the
    // window's direction puts it.
    const bool mirrored = QApplication::isRightToLeft();
    moveButtons_[0]->setText(mirrored ? QStringLiteral("< -") : QStringLiteral("- >"));
    moveButtons_[1]->setText(mirrored ? QStringLiteral("- >") : QStringLiteral("< -"));
    channelPane_->Retranslate();
    favouritePane_->Retranslate();
    // In the favourite list Delete takes the entries out of the group only.
    favouritePane_->Action(kDelete)->setText(tr("Remove from Group"));
    // The details views' headers and their words (Yes, No) in the new language.
    for (ServiceTableView* details : details_)
    {
        ServiceTableModel& model = details->Model();
        emit model.headerDataChanged(Qt::Horizontal, 0, model.columnCount(QModelIndex()) - 1);
    }
    channelPane_->RefreshRows();
    favouritePane_->RefreshRows();
}

void CPage2::ShowRefusal(const QString& text)
{
    refusal_ = text;
    ShowStatus(text);
}

void CPage2::ShowStatus(const QString& text)
{
    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->statusBar()->showMessage(text, 10000);
}

void CPage2::MarkModifiedIf(bool changed)
{
    // Every change to the database marks the document, so closing the editor offers to save it.
    if (changed)
        doc_.SetModifiedFlag(true);
}
