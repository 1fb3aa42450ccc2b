#include "pages/CPage1.h"

#include "database/edit/RecordEdits.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"
#include "framework/AccessibleNames.h"
#include "framework/ColumnShares.h"
#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/DialogRunner.h"
#include "framework/DialogUnits.h"
#include "framework/DynamicLayout.h"
#include "framework/FormControls.h"
#include "framework/KeptText.h"
#include "framework/Language.h"
#include "framework/MessageBox.h"
#include "framework/NameText.h"
#include "pages/CNameDlg.h"
#include "pages/CTransponderInfoDlg.h"
#include "pages/InfoFields.h"
#include "pages/ListKeys.h"
#include "pages/ReportList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QTableWidget>

#include <algorithm>
#include <vector>

using velmor2::gui::ControlName;
using velmor2::gui::DialogUnits;
using velmor2::gui::FormControls;
namespace Cmd = velmor2::gui::Cmd;

namespace
{
// The context of the page's texts in the translations.
constexpr const char* kContext = "CPage1";
// The sheet lays its pages out in its own dialog font, the form's 8-point face, so the page's
// 420 x 375 units fit the sheet inside frame 1001.
constexpr int kPointSize = 8;
constexpr int kIdSatellites = 1003;
constexpr int kIdTransponders = 1004;
constexpr int kIdName = 1005;
constexpr int kIdLnbType = 1007;
constexpr int kIdDiseqcPort = 1008;
constexpr int kIdTone22k = 1009;
constexpr int kIdLnb12V = 1010;
constexpr int kIdLnbFreqHigh = 1011;
constexpr int kIdLnbFreqLow = 1012;
constexpr int kIdMotor = 1013;
constexpr int kIdSelected = 1014;
constexpr int kIdUpdate = 1015;
constexpr int kComboHeight = 14; // the closed box; the template's height includes its list
// The Name box is wider than the form's 53 units, so a satellite name of the full 21 bytes shows
// whole; the columns right of it and the "Sat. Info" box move over by as much.
constexpr int kNameWiden = 35;
constexpr int kNameWidth = 53 + kNameWiden;
// Percent of a wider page's extra width that the satellite list takes.
constexpr int kSatelliteShare = 33;

struct Label
{
    const char* text;
    int x;
    int y;
    int controlX; // the label ends before its control
};

constexpr Label kLabels[] = {
    {QT_TRANSLATE_NOOP("CPage1", "Name"), 25, 272, 52},
    {QT_TRANSLATE_NOOP("CPage1", "LNB Type"), 115 + kNameWiden, 270, 170 + kNameWiden},
    {QT_TRANSLATE_NOOP("CPage1", "Diseqc Port"), 240 + kNameWiden, 270, 285 + kNameWiden},
    {QT_TRANSLATE_NOOP("CPage1", "22 kHz"), 240 + kNameWiden, 292, 285 + kNameWiden},
    {QT_TRANSLATE_NOOP("CPage1", "0/12 V"), 240 + kNameWiden, 314, 285 + kNameWiden},
    {QT_TRANSLATE_NOOP("CPage1", "LNB Freq. High"), 115 + kNameWiden, 295, 170 + kNameWiden},
    {QT_TRANSLATE_NOOP("CPage1", "LNB Freq. Low"), 115 + kNameWiden, 320, 170 + kNameWiden},
    {QT_TRANSLATE_NOOP("CPage1", "Motor"), 240 + kNameWiden, 336, 285 + kNameWiden},
};

QString Bracketed(const QString& text)
{
    return QStringLiteral("[%1]").arg(text);
}

// Report-mode list: grid lines, whole rows, many rows at once (Shift+click, Ctrl+click, Ctrl+A) for
// the deletes and moves, the selection shown also when the list has no focus, headers that only
// label.
QTableWidget* MakeList(QWidget* parent, int id, const QRect& rect)
{
    auto* list = new velmor2::gui::ReportList(parent);
    list->setObjectName(ControlName(id));
    list->setGeometry(rect);
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setWordWrap(false);
    // Tab leaves the list for the next control; the arrow keys move within it.
    list->setTabKeyNavigation(false);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);
    list->verticalHeader()->setMinimumSectionSize(list->fontMetrics().height() + 2);
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The last column takes what is left of the width: with a long list's scroll bar it narrows
    // rather than push the list sideways, down to a few characters (not the font's widest glyph).
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(list->fontMetrics().averageCharWidth() * 3);
    header->setSectionResizeMode(QHeaderView::Interactive);
    QPalette palette = list->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
    return list;
}

// Column "Polar": 0 is vertical; anything else, 2 (auto) too, shows as horizontal.
QString PolarText(const velmor2::TransponderEntry& tp)
{
    return velmor2::GetBits(tp.flags, velmor2::TpFlags::polarisation) == 0 ? CPage1::tr("Ver")
                                                                           : CPage1::tr("Hor");
}

QTableWidgetItem* TextItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

// The selected rows of `list` below `rows`, in list order.
std::vector<int> SelectedRowsOf(const QTableWidget* list, int rows)
{
    std::vector<int> out;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
    {
        if (index.row() < rows)
            out.push_back(index.row());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The one selected row of `list`, or -1 when none or several are selected.
int SingleSelectedRow(const QTableWidget* list)
{
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    return rows.size() == 1 ? rows.front().row() : -1;
}

// Row `row` alone selected and current, whatever keys are held: a list of many rows would take
// a held Ctrl (of Ctrl+Z) as "add to the selection".
void SelectAndShow(QTableWidget* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->setCurrentIndex(index,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(index);
}

int ComboIndex(std::uint32_t value, const QComboBox* combo)
{
    return static_cast<int>(value) < combo->count() ? static_cast<int>(value) : -1;
}
} // namespace

CPage1::CPage1(velmor2::CVelmor2Doc& doc, QWidget* parent) : QWidget(parent), doc_(doc)
{
    setObjectName(QStringLiteral("page130"));
    velmor2::gui::KeepText(this, kContext, kCaption);
    CreateControls();
}

CPage1::~CPage1()
{
    // The list goes after this object: what its selection does then reaches it no more.
    QObject::disconnect(satellites_->selectionModel(), nullptr, this, nullptr);
}

void CPage1::CreateControls()
{
    const FormControls form(this, DialogUnits::FixForm(*this, kPointSize, 420, 375));
    // Extra width goes a third to the satellites and two thirds to the transponders, which show
    // three columns; extra height to both lists, with "Sat. Info" moving down under them.
    layout_ = std::make_unique<velmor2::gui::DynamicLayout>(size());
    BuildSatelliteBox(form);
    BuildTransponderBox(form);
    QPushButton* update = BuildInfoBox(form);
    Retranslate();
    velmor2::gui::NameFormControls(this);
    // Tab goes down the lists, then "Sat. Info" column by column, Update last.
    velmor2::gui::SetTabOrder({satellites_, transponders_, name_, selected_, lnbType_, lnbFreqHigh_,
                               lnbFreqLow_, diseqcPort_, tone22k_, lnb12V_, motor_, update});
    velmor2::gui::TabLeavesDropDownLists(this);
}

void CPage1::BuildSatelliteBox(const FormControls& form)
{
    using velmor2::gui::Kept;
    QGroupBox* box = Kept(form.GroupBox(QString(), 19, 10, 109, 220), kContext, QT_TR_NOOP("Satellite"));
    satellites_ = MakeList(this, kIdSatellites, form.Units().Rect(30, 25, 85, 197));
    for (QWidget* w : std::initializer_list<QWidget*>{box, satellites_})
        layout_->Add(w, {0, 0, kSatelliteShare, 100});
    new velmor2::gui::ColumnShares(satellites_);
    connect(satellites_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection&, const QItemSelection& deselected)
            { OnSatelliteSelectionChanged(deselected); });

    // The keyboard reaches every command: Delete deletes the satellite shown selected, F2 renames
    // it in its Name field. The context menu holds these same actions, so it shows their keys.
    using velmor2::gui::AddListKey;
    satDelete_ = AddListKey(satellites_, QStringLiteral("Del"),
                            [this] { velmor2::gui::RunFrameCommand(this, Cmd::DeleteSatellite); });
    satRename_ = AddListKey(satellites_, QStringLiteral("F2"),
                            [this]
                            {
                                if (!info_->ShowsRecord())
                                    return;
                                name_->setFocus(Qt::ShortcutFocusReason);
                                name_->selectAll();
                            });
    for (QAction* action : {satDelete_, satRename_})
        action->setShortcutVisibleInContextMenu(true);

    satMenu_ = MakeMenu(QStringLiteral("SatMenu"));
    // A right click on the empty part of the list offers only Add: the others would act on a row
    // the pointer is not on.
    connect(satellites_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos)
            {
                const bool onRow = satellites_->indexAt(pos).isValid();
                satRename_->setEnabled(onRow && info_->ShowsRecord());
                Mirror(satDelete_, Cmd::DeleteSatellite)->setEnabled(onRow && satDelete_->isEnabled());
                ShowMenu(satMenu_, {Command(Cmd::AddSatellite), satDelete_, satRename_}, satellites_, pos);
            });
}

void CPage1::BuildTransponderBox(const FormControls& form)
{
    using velmor2::gui::Kept;
    QGroupBox* box = Kept(form.GroupBox(QString(), 140, 10, 210, 220), kContext, QT_TR_NOOP("Transponder"));
    transponders_ = MakeList(this, kIdTransponders, form.Units().Rect(150, 25, 191, 196));
    for (QWidget* w : std::initializer_list<QWidget*>{box, transponders_})
        layout_->Add(w, {kSatelliteShare, 0, 100, 100});
    new velmor2::gui::ColumnShares(transponders_);
    connect(transponders_, &QTableWidget::doubleClicked, this, &CPage1::OnEditTransponder);

    // Delete deletes the transponder shown selected, Enter or F2 edits it; the context menu
    // shows these keys.
    using velmor2::gui::AddListKey;
    using velmor2::gui::RunFrameCommand;
    tpDelete_ = AddListKey(transponders_, QStringLiteral("Del"),
                           [this] { RunFrameCommand(this, Cmd::DeleteTransponder); });
    tpEdit_ = AddListKey(transponders_, QStringLiteral("Enter"),
                         [this] { RunFrameCommand(this, Cmd::EditTransponder); });
    tpEdit_->setShortcuts(
        {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_F2)});
    for (QAction* action : {tpDelete_, tpEdit_})
        action->setShortcutVisibleInContextMenu(true);
    tpMove_ = new QAction(this);
    tpMove_->setObjectName(QStringLiteral("moveToSatellite"));
    connect(tpMove_, &QAction::triggered, this, &CPage1::OnMoveTransponders);

    tpMenu_ = MakeMenu(QStringLiteral("TpMenu"));
    connect(transponders_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos)
            {
                const bool onRow = transponders_->indexAt(pos).isValid();
                for (auto [key, id] :
                     {std::pair{tpDelete_, Cmd::DeleteTransponder}, std::pair{tpEdit_, Cmd::EditTransponder}})
                    Mirror(key, id)->setEnabled(onRow && key->isEnabled());
                tpMove_->setEnabled(onRow && satelliteRows_ > 1);
                ShowMenu(tpMenu_, {Command(Cmd::AddTransponder), tpDelete_, tpEdit_, tpMove_}, transponders_,
                         pos);
            });
}

QPushButton* CPage1::BuildInfoBox(const FormControls& form)
{
    const DialogUnits& units = form.Units();
    using velmor2::gui::Kept;
    Kept(form.GroupBox(QString(), 19, 250, 332 + kNameWiden, 106), kContext, QT_TR_NOOP("Sat. Info"));
    // The box takes no more of a name than the model keeps, so no name is cut on saving.
    name_ = form.Edit(kIdName, 52, 270, kNameWidth, 14);
    name_->setValidator(new velmor2::gui::NameValidator(SatelliteNameBytes(), name_));
    auto combo = [&](int id, int x, int y, std::initializer_list<const char*> items)
    {
        auto* box = new QComboBox(this);
        box->setObjectName(ControlName(id));
        velmor2::gui::KeepItems(box, kContext, items);
        box->setGeometry(units.Rect(x, y, 48, kComboHeight));
        return box;
    };
    lnbType_ = combo(kIdLnbType, 170 + kNameWiden, 270, {QT_TR_NOOP("Standard"), QT_TR_NOOP("Universal")});
    diseqcPort_ = combo(kIdDiseqcPort, 285 + kNameWiden, 270,
                        {QT_TR_NOOP("Off"), QT_TR_NOOP("A"), QT_TR_NOOP("B"), QT_TR_NOOP("Port 1"),
                         QT_TR_NOOP("Port 2"), QT_TR_NOOP("Port 3"), QT_TR_NOOP("Port 4")});
    tone22k_ =
        Kept(form.CheckBox(kIdTone22k, QString(), 285 + kNameWiden, 290, 25, 10), kContext, QT_TR_NOOP("On"));
    // In list order, "0 V" before "12 V", so the index is the value.
    lnb12V_ = combo(kIdLnb12V, 285 + kNameWiden, 310, {QT_TR_NOOP("0 V"), QT_TR_NOOP("12 V")});
    lnbFreqHigh_ = form.NumberEdit(kIdLnbFreqHigh, 170 + kNameWiden, 295, 40, 14);
    lnbFreqLow_ = form.NumberEdit(kIdLnbFreqLow, 170 + kNameWiden, 320, 40, 14);
    motor_ =
        Kept(form.CheckBox(kIdMotor, QString(), 285 + kNameWiden, 335, 25, 10), kContext, QT_TR_NOOP("On"));
    selected_ =
        Kept(form.CheckBox(kIdSelected, QString(), 26, 300, 44, 10), kContext, QT_TR_NOOP("Selected"));
    auto* update = Kept(new QPushButton(this), kContext, QT_TR_NOOP("Update"));
    update->setObjectName(ControlName(kIdUpdate));
    update->setGeometry(units.Rect(25, 320, 50, 14));
    for (const Label& l : kLabels)
        Kept(form.Label(QString(), l.x, l.y, l.controlX - l.x - 2, 10), kContext, l.text);
    layout_->AddBelow(this, units.Y(240), velmor2::gui::DynamicLayout::kMoveDown);

    // The initial control values: boxes off, no choice in the lists, empty name, frequencies 0.
    for (QComboBox* box : {lnbType_, diseqcPort_, lnb12V_})
        box->setCurrentIndex(-1);
    lnbFreqHigh_->setText(QStringLiteral("0"));
    lnbFreqLow_->setText(QStringLiteral("0"));

    // Once the user clicks "Selected", it is a plain on/off box again.
    connect(selected_, &QCheckBox::clicked, this, [this] { selected_->setTristate(false); });
    connect(update, &QPushButton::clicked, this, &CPage1::OnUpdate);
    info_ = new velmor2::gui::InfoFields(
        {name_, lnbType_, diseqcPort_, tone22k_, lnb12V_, lnbFreqHigh_, lnbFreqLow_, motor_, selected_},
        {[this] { return SatelliteName(currentSatellite_); }, [this] { return StoreSatellite(); },
         [this] { ShowSatellite(currentSatellite_); }},
        this);
    info_->Shown(false);
    return update;
}

QMenu* CPage1::MakeMenu(const QString& name)
{
    auto* menu = new QMenu(name, this);
    menu->setObjectName(name);
    // Closed, the menus give the keys back to their lists.
    connect(menu, &QMenu::aboutToHide, this,
            [this]
            {
                for (QAction* key : {satDelete_, satRename_, tpDelete_, tpEdit_})
                    key->setEnabled(true);
            });
    return menu;
}

void CPage1::Retranslate()
{
    velmor2::gui::RetranslateKept(this);
    velmor2::gui::NameCheckBoxesAgain(this);
    satellites_->setAccessibleName(tr("Satellites"));
    transponders_->setAccessibleName(tr("Transponders"));
    satMenu_->setAccessibleName(tr("Satellite"));
    tpMenu_->setAccessibleName(tr("Transponder"));
    satRename_->setText(tr("Rename Satellite"));
    tpMove_->setText(tr("Move to Satellite..."));
    SetHeaders();
    for (int i = 0; i < lnb12V_->count(); ++i)
        lnb12V_->setItemText(i, velmor2::gui::ReadsLeftToRight(lnb12V_->itemText(i)));
    // The polarisation column is in words.
    for (int row = 0; row < transponderRows_ && row < transponders_->rowCount(); ++row)
    {
        if (QTableWidgetItem* item = transponders_->item(row, 2))
        {
            const QString text =
                PolarText(doc_.db.transponders[static_cast<std::size_t>(TransponderAt(row))]);
            item->setText(text);
            item->setToolTip(text);
        }
    }
}

void CPage1::SetHeaders()
{
    if (satellites_->columnCount() == 1)
        satellites_->setHorizontalHeaderLabels({tr("Sat Name")});
    if (transponders_->columnCount() == 3)
        transponders_->setHorizontalHeaderLabels({tr("Freq "), tr("Symbol"), tr("Polar")});
}

void CPage1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_->Apply(event->size());
}

QAction* CPage1::Command(int id) const
{
    return velmor2::gui::CommandAction(this, id);
}

QAction* CPage1::Mirror(QAction* key, int id) const
{
    // A list's key action stands in the menu for the main window's command it runs: same text,
    // enabled as that command is.
    if (QAction* command = Command(id))
    {
        key->setText(command->text());
        key->setEnabled(command->isEnabled());
    }
    return key;
}

void CPage1::ShowMenu(QMenu* menu, const QList<QAction*>& actions, QTableWidget* list, const QPoint& pos)
{
    // Add commands are the main window's own and go through its routing; the others run the
    // list's keys, which trigger the main window's commands in turn.
    menu->clear();
    for (QAction* action : actions)
        if (action != nullptr)
            menu->addAction(action);
    if (!menu->isEmpty())
        menu->popup(list->viewport()->mapToGlobal(pos));
}

void CPage1::OnInitDialog()
{
    // The last column of each list fills what the others leave (the satellites' one column too:
    // (w / 10) x 9 would leave an empty header beside the names). Given only its least width, the
    // header stretches it as far as the list reaches and narrows it again for a scroll bar.
    satellites_->setColumnCount(1);
    satellites_->setColumnWidth(0, satellites_->horizontalHeader()->minimumSectionSize());

    const int wt = transponders_->width() - 2 * transponders_->frameWidth();
    transponders_->setColumnCount(3);
    SetHeaders();
    transponders_->setColumnWidth(0, (wt / 5) * 2);
    transponders_->setColumnWidth(1, (wt / 5) * 2);
    transponders_->setColumnWidth(2, transponders_->horizontalHeader()->minimumSectionSize());

    currentSatellite_ = 0;
    currentTransponderRow_ = 0;
    satelliteRows_ = 0;
    transponderRows_ = 0;
}

void CPage1::RefreshSatellites()
{
    if (doc_.hasDatabase)
        FillSatelliteList();
}

void CPage1::FillSatelliteList()
{
    const QScopedValueRollback<bool> following(following_, true);
    const int n = std::min<int>(doc_.db.settings.satelliteCount, velmor2::kSatelliteSlots);
    satellites_->setRowCount(0);
    satelliteRows_ = 0;
    if (n == 0)
    {
        // The satellite shown is gone, and with it every transponder listed.
        transponders_->setRowCount(0);
        transponderRows_ = 0;
        ClearSatellite();
        return;
    }
    satelliteRowMap_.fill(0);
    satellites_->setRowCount(n);
    for (int i = 0; i < n; ++i)
    {
        const auto& sat = doc_.db.satellites[static_cast<std::size_t>(i)];
        satellites_->setItem(i, 0, TextItem(Bracketed(velmor2::gui::NameFieldToText(sat.name))));
        satelliteRowMap_[static_cast<std::size_t>(i)] = i;
    }
    satelliteRows_ = n;

    currentSatellite_ = std::min(currentSatellite_, n - 1);
    if (currentSatellite_ != 0)
        SelectAndShow(satellites_, currentSatellite_);
    transponders_->setRowCount(0);
    transponderRows_ = 0;
    FillTransponderList(currentSatellite_);
    ShowSatellite(currentSatellite_);
}

void CPage1::RestorePlace(int satellite, int transponderRow)
{
    currentSatellite_ = std::max(satellite, 0);
    currentTransponderRow_ = std::max(transponderRow, 0);
    RefreshSatellites();
    if (satelliteRows_ == 0)
        return;
    const QScopedValueRollback<bool> following(following_, true);
    SelectAndShow(satellites_, currentSatellite_);
    if (transponderRows_ > 0)
        SelectAndShow(transponders_, currentTransponderRow_);
}

int CPage1::FillTransponderList(int s)
{
    transponderRows_ = 0;
    transponderRowMap_.fill(0);
    transponders_->setRowCount(0);

    // Every transponder of the satellite is listed, in table order; the map holds a whole table.
    int rows = 0;
    const int count = std::min<int>(doc_.db.settings.transponderCount, velmor2::kTransponderSlots);
    for (int t = 0; t < count; ++t)
    {
        const auto owner = velmor2::GetBits(doc_.db.transponders[static_cast<std::size_t>(t)].flags,
                                            velmor2::TpFlags::satelliteIndex);
        if (static_cast<int>(owner) == s)
            transponderRowMap_[static_cast<std::size_t>(rows++)] = t;
    }
    if (rows == 0)
        return -1;

    transponders_->setRowCount(rows);
    for (int row = 0; row < rows; ++row)
    {
        const auto& tp =
            doc_.db.transponders[static_cast<std::size_t>(transponderRowMap_[static_cast<std::size_t>(row)])];
        transponders_->setItem(row, 0, TextItem(QString::number(tp.frequency)));
        transponders_->setItem(row, 1, TextItem(QString::number(tp.symbolRate)));
        transponders_->setItem(row, 2, TextItem(PolarText(tp)));
    }
    transponderRows_ = rows;

    currentTransponderRow_ = std::min(currentTransponderRow_, rows - 1);
    if (currentTransponderRow_ != 0)
        SelectAndShow(transponders_, currentTransponderRow_);
    return 0;
}

int CPage1::TransponderAt(int row) const
{
    return row >= 0 && row < transponderRows_ ? transponderRowMap_[static_cast<std::size_t>(row)] : -1;
}

void CPage1::ShowSatellite(int s)
{
    if (s < 0 || s >= velmor2::kSatelliteSlots)
        return;
    using namespace velmor2;
    const auto& sat = doc_.db.satellites[static_cast<std::size_t>(s)];
    tone22k_->setChecked(GetBits(sat.lnbFlags, LnbFlags::tone22k) != 0);
    motor_->setChecked(GetBits(sat.lnbFlags, LnbFlags::motor) != 0);
    // "Selected" holds two bits; a value beyond on/off shows as the third state.
    shownSelected_ = GetBits(sat.flags, SatFlags::selected);
    selected_->setTristate(shownSelected_ > 1);
    selected_->setCheckState(shownSelected_ == 0   ? Qt::Unchecked
                             : shownSelected_ == 1 ? Qt::Checked
                                                   : Qt::PartiallyChecked);
    lnb12V_->setCurrentIndex(ComboIndex(GetBits(sat.lnbFlags, LnbFlags::lnb12V), lnb12V_));
    diseqcPort_->setCurrentIndex(ComboIndex(GetBits(sat.lnbFlags, LnbFlags::diseqcPort), diseqcPort_));
    lnbType_->setCurrentIndex(ComboIndex(GetBits(sat.lnbFlags, LnbFlags::lnbType), lnbType_));
    name_->setText(gui::NameFieldToText(sat.name));
    lnbFreqHigh_->setText(QString::number(sat.lnbFreqHigh));
    lnbFreqLow_->setText(QString::number(sat.lnbFreqLow));
    info_->Shown(true);
}

void CPage1::ClearSatellite()
{
    name_->clear();
    for (QComboBox* box : {lnbType_, diseqcPort_, lnb12V_})
        box->setCurrentIndex(-1);
    for (QCheckBox* box : {tone22k_, motor_, selected_})
    {
        box->setTristate(false);
        box->setChecked(false);
    }
    lnbFreqHigh_->setText(QStringLiteral("0"));
    lnbFreqLow_->setText(QStringLiteral("0"));
    info_->Shown(false);
}

void CPage1::OnSatelliteSelectionChanged(const QItemSelection& deselected)
{
    if (following_)
        return;
    const int row = SingleSelectedRow(satellites_);
    if (row < 0 || row >= satelliteRows_)
        return;
    const int s = satelliteRowMap_[static_cast<std::size_t>(row)];
    // Selecting the satellite already shown keeps what was typed for it.
    if (info_->ShowsRecord() && s == currentSatellite_)
        return;
    if (!LeaveRecord())
    {
        const QScopedValueRollback<bool> following(following_, true);
        velmor2::gui::RestoreSelection(satellites_, deselected);
        return;
    }
    currentSatellite_ = s;
    FillTransponderList(currentSatellite_);
    ShowSatellite(currentSatellite_);
}

bool CPage1::HasUnstoredFields() const
{
    return info_->Changed();
}

bool CPage1::StoreFields()
{
    return info_->Store();
}

bool CPage1::LeaveRecord()
{
    return info_->Leave(window());
}

QString CPage1::SatelliteName(int s) const
{
    return velmor2::gui::RecordName(
        tr("satellite"), velmor2::gui::NameFieldToText(doc_.db.satellites[static_cast<std::size_t>(s)].name));
}

void CPage1::OnUpdate()
{
    // With no satellite shown there is nothing to store into.
    if (satelliteRows_ == 0 || !info_->ShowsRecord())
    {
        velmor2::gui::MessageBox::Warning(window(), tr(kNoSatelliteMessage));
        return;
    }
    StoreSatellite();
}

bool CPage1::StoreSatellite()
{
    using namespace velmor2;
    // Everything is read and checked before anything is written.
    std::string nameBytes;
    if (!gui::ReadName(name_, nameBytes))
        return false;
    if (static_cast<int>(nameBytes.size()) > SatelliteNameBytes())
    {
        // Only a degree sign can make the text longer in bytes than it shows.
        gui::FailField(
            name_, tr("%1 The degree sign ° counts as two.").arg(gui::MaxCharsMessage(SatelliteNameBytes())));
        return false;
    }
    std::uint32_t high = 0;
    std::uint32_t low = 0;
    if (!gui::ReadUnsigned(lnbFreqHigh_, high) || !gui::ReadUnsigned(lnbFreqLow_, low))
        return false;

    const auto& sat = doc_.db.satellites[static_cast<std::size_t>(currentSatellite_)];
    const velmor2::SatelliteEntry before = sat;
    // A list without a choice gives -1: all ones of the field.
    auto index = [](const QComboBox* box) { return static_cast<std::uint32_t>(box->currentIndex()); };
    const Qt::CheckState selected = selected_->checkState();
    const bool nameChanged = NameBytes(sat.name) != nameBytes;
    // The fields hold 16 bits; a larger number keeps its low 16 bits.
    doc_.UpdateSatellite(
        currentSatellite_,
        {NumberField("tone22k", tone22k_->isChecked() ? 1u : 0u),
         NumberField("motor", motor_->isChecked() ? 1u : 0u),
         NumberField("selected", selected == Qt::Checked     ? 1u
                                 : selected == Qt::Unchecked ? 0u
                                                             : shownSelected_ & 3u),
         NumberField("lnb12V", index(lnb12V_) & 1u), NumberField("diseqcPort", index(diseqcPort_) & 7u),
         NumberField("lnbType", index(lnbType_) & 3u), BytesField("name", nameBytes),
         NumberField("lnbFreqHigh", high & 0xFFFFu), NumberField("lnbFreqLow", low & 0xFFFFu)});

    if (nameChanged)
    {
        QTableWidgetItem* row = satellites_->item(currentSatellite_, 0);
        row->setText(Bracketed(gui::NameFieldToText(sat.name)));
        row->setToolTip(row->text());
    }
    MarkModifiedIf(sat != before);
    // What the fields hold now is stored.
    info_->Shown(true);
    return true;
}

void CPage1::OnAddSatellite()
{
    // The refill shows the current satellite again.
    if (!LeaveRecord())
        return;
    CNameDlg dialog(SatelliteNameBytes(), window());
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    // A full satellite table ends here without a word.
    if (!doc_.AddSatellite(dialog.nameBytes))
        return;
    RefreshSatellites();
    doc_.SetModifiedFlag(true);
}

void CPage1::OnDeleteSatellite()
{
    // Several satellites selected go together, as one step.
    if (const std::vector<int> rows = SelectedRowsOf(satellites_, satelliteRows_); rows.size() > 1)
    {
        std::vector<int> satellites;
        for (const int row : rows)
            satellites.push_back(satelliteRowMap_[static_cast<std::size_t>(row)]);
        if (!velmor2::gui::ConfirmDelete(window(), DeleteSatellitesQuestion(satellites)) || !LeaveRecord())
            return;
        const int before = doc_.db.settings.satelliteCount;
        doc_.DeleteSatellites(satellites);
        RefreshSatellites();
        emit ServiceListsChanged();
        MarkModifiedIf(doc_.db.settings.satelliteCount != before);
        return;
    }
    // The satellite shown is the one deleted; the user sees what goes with it first.
    if (satelliteRows_ == 0 || !info_->ShowsRecord())
        return;
    if (!velmor2::gui::ConfirmDelete(window(), DeleteSatelliteQuestion(currentSatellite_)))
        return;
    const int before = doc_.db.settings.satelliteCount;
    doc_.DeleteSatellite(currentSatellite_);
    RefreshSatellites();
    emit ServiceListsChanged();
    MarkModifiedIf(doc_.db.settings.satelliteCount != before);
}

void CPage1::OnAddTransponder()
{
    // A transponder belongs to a satellite: with none listed there is nothing to add to.
    if (satelliteRows_ == 0)
        return;
    RunTransponderDialog(-1, 0, 0, 0);
}

void CPage1::OnEditTransponder()
{
    const int row = TakeTransponderRow();
    if (row < 0)
        return;
    const int t = transponderRowMap_[static_cast<std::size_t>(row)];
    const auto& tp = doc_.db.transponders[static_cast<std::size_t>(t)];
    RunTransponderDialog(t, static_cast<int>(velmor2::GetBits(tp.flags, velmor2::TpFlags::polarisation)),
                         tp.frequency, tp.symbolRate);
}

void CPage1::OnDeleteTransponder()
{
    // Several transponders selected go together, as one step.
    if (const std::vector<int> transponders = SelectedTransponders(); transponders.size() > 1)
    {
        if (!velmor2::gui::ConfirmDelete(window(), DeleteTranspondersQuestion(transponders)))
            return;
        DeleteTranspondersAndShow([this, &transponders] { doc_.DeleteTransponders(transponders); });
        return;
    }
    const int row = TakeTransponderRow();
    if (row < 0)
        return;
    const int t = transponderRowMap_[static_cast<std::size_t>(row)];
    if (!velmor2::gui::ConfirmDelete(window(), DeleteTransponderQuestion(t)))
        return;
    DeleteTranspondersAndShow([this, t] { doc_.DeleteTransponder(t); });
}

void CPage1::DeleteTranspondersAndShow(const std::function<void()>& remove)
{
    const int before = doc_.db.settings.transponderCount;
    remove();
    FillTransponderList(currentSatellite_);
    emit ServiceListsChanged();
    MarkModifiedIf(doc_.db.settings.transponderCount != before);
}

namespace
{
// What goes along with the transponders marked in `deleted`: the services on them and those
// services' entries in the favourite groups.
struct Along
{
    int transponders = 0;
    int services = 0;
    int favouriteMembers = 0;
};

Along GoingWith(const velmor2::ChannelDatabase& db, const std::vector<bool>& deleted)
{
    Along along;
    along.transponders = static_cast<int>(std::count(deleted.begin(), deleted.end(), true));
    const int services = db.ServicesInUse();
    std::vector<char> going(static_cast<std::size_t>(services), 0);
    for (int v = 0; v < services; ++v)
    {
        const auto t = velmor2::GetBits(db.services[static_cast<std::size_t>(v)].flags,
                                        velmor2::SvcFlags::transponderIndex);
        if (t < deleted.size() && deleted[t])
        {
            going[static_cast<std::size_t>(v)] = 1;
            ++along.services;
        }
    }
    for (int g = velmor2::FirstFavouriteGroup(db); g < db.GroupsInUse(); ++g)
    {
        const auto& group = db.groups[static_cast<std::size_t>(g)];
        for (int p = 0; p < group.MembersInUse(); ++p)
        {
            const int v = group.members[static_cast<std::size_t>(p)];
            along.favouriteMembers += v < services && going[static_cast<std::size_t>(v)] != 0 ? 1 : 0;
        }
    }
    return along;
}

// " with its 2 transponders, 3 services and 4 favourite-group members" (" with their ..." for
// several), or nothing when nothing goes along.
QString AlongWith(bool theirs, const Along& along, bool transponders)
{
    using velmor2::gui::TranslateCount;
    QStringList parts;
    if (transponders && along.transponders > 0)
        parts.append(TranslateCount("CPage1", "%n transponder", "%n transponders", along.transponders));
    if (along.services > 0)
        parts.append(TranslateCount("CPage1", "%n service", "%n services", along.services));
    if (along.favouriteMembers > 0)
        parts.append(TranslateCount("CPage1", "%n favourite-group member", "%n favourite-group members",
                                    along.favouriteMembers));
    if (parts.isEmpty())
        return {};
    const QString list = parts.size() == 3   ? CPage1::tr("%1, %2 and %3").arg(parts[0], parts[1], parts[2])
                         : parts.size() == 2 ? CPage1::tr("%1 and %2").arg(parts[0], parts[1])
                                             : parts[0];
    return (theirs ? CPage1::tr(" with their %1") : CPage1::tr(" with its %1")).arg(list);
}

// The transponders of the satellites `satellites`, marked by index.
std::vector<bool> TranspondersOfSatellites(const velmor2::ChannelDatabase& db,
                                           const std::vector<int>& satellites)
{
    std::vector<bool> marked(static_cast<std::size_t>(db.TranspondersInUse()), false);
    for (std::size_t t = 0; t < marked.size(); ++t)
    {
        const auto owner =
            static_cast<int>(velmor2::GetBits(db.transponders[t].flags, velmor2::TpFlags::satelliteIndex));
        marked[t] = std::find(satellites.begin(), satellites.end(), owner) != satellites.end();
    }
    return marked;
}
} // namespace

QString CPage1::DeleteSatelliteQuestion(int s) const
{
    const Along along = GoingWith(doc_.db, TranspondersOfSatellites(doc_.db, {s}));
    return tr("Delete %1%2?").arg(SatelliteName(s), AlongWith(false, along, true));
}

QString CPage1::DeleteSatellitesQuestion(const std::vector<int>& satellites) const
{
    const Along along = GoingWith(doc_.db, TranspondersOfSatellites(doc_.db, satellites));
    return tr("Delete %1%2?")
        .arg(velmor2::gui::TranslateCount("CPage1", "%n satellite", "%n satellites", satellites.size()),
             AlongWith(true, along, true));
}

QString CPage1::DeleteTransponderQuestion(int t) const
{
    const auto& db = doc_.db;
    const auto& tp = db.transponders[static_cast<std::size_t>(t)];
    std::vector<bool> deleted(static_cast<std::size_t>(t) + 1, false);
    deleted[static_cast<std::size_t>(t)] = true;
    return tr("Delete transponder %1 %2 %3 of %4%5?")
        .arg(QString::number(tp.frequency), QString::number(tp.symbolRate), PolarText(tp),
             SatelliteName(currentSatellite_), AlongWith(false, GoingWith(db, deleted), false));
}

QString CPage1::DeleteTranspondersQuestion(const std::vector<int>& transponders) const
{
    std::vector<bool> deleted(static_cast<std::size_t>(doc_.db.TranspondersInUse()), false);
    for (const int t : transponders)
        deleted[static_cast<std::size_t>(t)] = true;
    return tr("Delete %1 of %2%3?")
        .arg(velmor2::gui::TranslateCount("CPage1", "%n transponder", "%n transponders", transponders.size()),
             SatelliteName(currentSatellite_), AlongWith(true, GoingWith(doc_.db, deleted), false));
}

std::vector<int> CPage1::SelectedTransponders() const
{
    // With no satellite listed, the rows left showing name transponders that are gone.
    std::vector<int> out;
    if (satelliteRows_ == 0)
        return out;
    for (const int row : SelectedRowsOf(transponders_, transponderRows_))
        out.push_back(transponderRowMap_[static_cast<std::size_t>(row)]);
    return out;
}

void CPage1::OnMoveTransponders()
{
    const std::vector<int> transponders = SelectedTransponders();
    if (transponders.empty() || !LeaveRecord())
        return;
    // Any satellite but the one they are on.
    QStringList names;
    std::vector<int> satellites;
    for (int s = 0; s < satelliteRows_; ++s)
    {
        if (s == currentSatellite_)
            continue;
        names.append(velmor2::gui::NameFieldToText(doc_.db.satellites[static_cast<std::size_t>(s)].name));
        satellites.push_back(s);
    }
    if (satellites.empty())
        return;
    QInputDialog dialog(window());
    dialog.setObjectName(QStringLiteral("moveToSatellite"));
    dialog.setWindowTitle(tr("Move to Satellite"));
    dialog.setLabelText(tr("Satellite for the %1 chosen, with their services:")
                            .arg(velmor2::gui::TranslateCount("CPage1", "%n transponder", "%n transponders",
                                                              transponders.size())));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    if (velmor2::gui::DialogRunner::Run(dialog) != QDialog::Accepted)
        return;
    const auto chosen = names.indexOf(dialog.textValue());
    if (chosen < 0)
        return;
    const velmor2::MoveResult result = velmor2::MoveTranspondersToSatellite(
        doc_, transponders, satellites[static_cast<std::size_t>(chosen)]);
    if (result.Refused() || result.moved == 0)
        return;
    FillTransponderList(currentSatellite_);
    // The services' satellite changed: the "Group/Channel" page's lists show it.
    emit ServiceListsChanged();
    MarkModifiedIf(true);
}

int CPage1::TakeTransponderRow()
{
    // With no satellite listed, the rows left showing name transponders that are gone; their
    // indices now belong to others.
    if (satelliteRows_ == 0)
        return -1;
    const int row = SingleSelectedRow(transponders_);
    if (row < 0 || row >= transponderRows_)
        return -1;
    currentTransponderRow_ = row;
    return row;
}

void CPage1::RunTransponderDialog(int index, int polarisation, std::uint32_t frequency,
                                  std::uint32_t symbolRate)
{
    CTransponderInfoDlg dialog(window());
    dialog.satelliteText =
        velmor2::gui::NameFieldToText(doc_.db.satellites[static_cast<std::size_t>(currentSatellite_)].name);
    dialog.polarisation = polarisation;
    dialog.frequency = frequency;
    dialog.symbolRate = symbolRate;
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const int count = doc_.db.settings.transponderCount;
    const velmor2::TransponderEntry before =
        index >= 0 ? doc_.db.transponders[static_cast<std::size_t>(index)] : velmor2::TransponderEntry{};
    // The dialog allows nothing above 16 bits; the fields hold 16.
    doc_.SetTransponder(dialog.frequency & 0xFFFFu, dialog.symbolRate & 0xFFFFu, dialog.polarisation,
                        currentSatellite_, index);
    FillTransponderList(currentSatellite_);
    MarkModifiedIf(index < 0 ? doc_.db.settings.transponderCount != count
                             : doc_.db.transponders[static_cast<std::size_t>(index)] != before);
}

void CPage1::MarkModifiedIf(bool changed)
{
    // Every change to the database marks the document, so closing the editor offers to save it.
    if (changed)
        doc_.SetModifiedFlag(true);
}

int CPage1::SatelliteNameBytes() const
{
    return velmor2::SatelliteNameBytes(doc_.limits);
}
