/*
 * Turns the members of a group into table cells read live from the document. Two numberings run
 * side by side: pane rows are positions in services_, view rows are places on screen, and order_
 * and inverse_ map one to the other. SetRows and SortBy both rebuild the maps through
 * ComputeOrder, and data() goes from view row to pane row to service before it reads a cell.
 * Display makes the shown text and EditValue the raw value, which also feeds most sorts. Favourite
 * groups come from a bit mask per service, counted on first need and kept until SetRows or Refresh
 * drops it.
 */
#include "pages/ServiceTableModel.h"

#include "database/model/CVelmor2Doc.h"
#include "database/model/NameCodec.h"
#include "framework/FormControls.h"
#include "framework/NameText.h"
#include "pages/ServiceFilter.h"
#include "pages/ServiceView.h"
#include "pages/TransponderText.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>
#include <string>

namespace velmor2::gui
{
namespace
{

// The headers, in the order of the columns.
constexpr const char* kColumnNames[] = {
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "No."),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Name"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Satellite"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Frequency"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Symbol Rate"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Service ID"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Video PID"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Audio PID"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Type"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Scrambled"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Locked"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Age Limit"),
    QT_TRANSLATE_NOOP("velmor2::gui::ServiceTableModel", "Favourite Groups"),
};
static_assert(std::size(kColumnNames) == ServiceTableModel::kColumns);

// Picks the columns that data() aligns to the right. The type is left out although its raw value
// is a number, because its cell shows a word from a list.
bool Numeric(int column)
{
    switch (column)
    {
    case ServiceTableModel::kNumber:
    case ServiceTableModel::kFrequency:
    case ServiceTableModel::kSymbolRate:
    case ServiceTableModel::kServiceId:
    case ServiceTableModel::kVideoPid:
    case ServiceTableModel::kAudioPid:
    case ServiceTableModel::kAgeLimit:
        return true;
    default:
        return false;
    }
}

// What a row sorts by in one column: its text, then its number; equal rows keep the group's order.
struct SortKey
{
    std::string text;
    std::uint64_t number = 0;

    bool operator<(const SortKey& other) const
    {
        // The number decides only when the texts are equal. A column fills one of the two fields,
        // so the other ties: with both texts empty, 9 comes before 10, where text order would put
        // "10" first.
        return text != other.text ? text < other.text : number < other.number;
    }
};

} // namespace

// The document is held by reference and must outlive the model. firstFavourite is called at each
// count, so a changed answer takes effect when the favourites are next counted.
ServiceTableModel::ServiceTableModel(const CVelmor2Doc& doc, std::function<int()> firstFavourite,
                                     QObject* parent)
    : QAbstractTableModel(parent), doc_(doc), firstFavourite_(std::move(firstFavourite))
{
}

QString ServiceTableModel::ColumnName(int column)
{
    // A column out of range gives an empty string, which covers the -1 that stands for no sort.
    return column >= 0 && column < kColumns
               ? QCoreApplication::translate("velmor2::gui::ServiceTableModel", kColumnNames[column])
               : QString();
}

// Lists columns kept in the service's own entry that take a typed or chosen value. Satellite,
// frequency and symbol rate are looked up in other tables, and the number is the row's position.
bool ServiceTableModel::Editable(int column)
{
    switch (column)
    {
    case kName:
    case kServiceId:
    case kVideoPid:
    case kAudioPid:
    case kType:
    case kAgeLimit:
        return true;
    default:
        return false;
    }
}

bool ServiceTableModel::Switch(int column)
{
    // These two skip the in-place editor: they carry a check state, and ServiceTableView::Edit
    // turns the value over by calling setData itself.
    return column == kScrambled || column == kLocked;
}

// --- Rows ----------------------------------------------------------------------------------------

void ServiceTableModel::SetRows(std::span<const int> services)
{
    // A reset makes views drop their selection and current row, unlike Reorder, which carries them
    // along. The order is computed last because it reads services_ and may need the favourites
    // counted afresh.
    beginResetModel();
    services_.assign(services.begin(), services.end());
    favouritesKnown_ = false;
    dropRow_ = -2;
    ComputeOrder();
    endResetModel();
}

int ServiceTableModel::PaneRow(int viewRow) const
{
    // An invalid index has row -1 and so gives -1 here too.
    return viewRow >= 0 && viewRow < Rows() ? order_[static_cast<std::size_t>(viewRow)] : -1;
}

int ServiceTableModel::ViewRow(int paneRow) const
{
    return paneRow >= 0 && paneRow < Rows() ? inverse_[static_cast<std::size_t>(paneRow)] : -1;
}

int ServiceTableModel::ServiceOfView(int viewRow) const
{
    const int row = PaneRow(viewRow);
    return row < 0 ? -1 : services_[static_cast<std::size_t>(row)];
}

void ServiceTableModel::RowChanged(int paneRow)
{
    // Only a redraw is asked for: a row whose sort value changed keeps its place until the next
    // SetRows or SortBy.
    const int row = ViewRow(paneRow);
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, kColumns - 1));
}

void ServiceTableModel::Refresh()
{
    favouritesKnown_ = false;
    if (Rows() > 0)
        emit dataChanged(index(0, 0), index(Rows() - 1, kColumns - 1));
}

bool ServiceTableModel::InUse(int service) const
{
    // A group can hold a member number that names no service, so this check comes before each use
    // of db.services.
    return service >= 0 && service < doc_.db.ServicesInUse();
}

// --- Sorting -------------------------------------------------------------------------------------

void ServiceTableModel::SortBy(int column, Qt::SortOrder order)
{
    sortColumn_ = column >= 0 && column < kColumns ? column : -1;
    sortOrder_ = order;
    Reorder();
}

bool ServiceTableModel::Sorted() const
{
    return sortColumn_ >= 0 && !(sortColumn_ == kNumber && sortOrder_ == Qt::AscendingOrder);
}

void ServiceTableModel::Reorder()
{
    // The selection, the current row and the rows hidden hold persistent indexes: they go with
    // their rows to the places the new order gives them.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Pane rows do not change with a sort, so the indexes are turned into pane rows while order_
    // still holds the old order. With order_ {2, 0, 1}, the index at view row 0 stands for pane
    // row 2; after a return to the group's order it moves to view row 2.
    const QModelIndexList from = persistentIndexList();
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(from.size()));
    for (const QModelIndex& index : from)
        rows.push_back(PaneRow(index.row()));
    ComputeOrder();
    QModelIndexList to;
    to.reserve(from.size());
    for (qsizetype i = 0; i < from.size(); ++i)
        to.append(index(ViewRow(rows[static_cast<std::size_t>(i)]), from[i].column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ServiceTableModel::ComputeOrder()
{
    const auto rows = static_cast<std::size_t>(Rows());
    order_.resize(rows);
    std::iota(order_.begin(), order_.end(), 0);
    if (Sorted())
    {
        const auto& db = doc_.db;
        // Keys are worked out once per row and indexed by pane row, since the sort compares a row
        // many times.
        std::vector<SortKey> keys(rows);
        for (std::size_t r = 0; r < rows; ++r)
        {
            const int service = services_[r];
            SortKey& key = keys[r];
            if (!InUse(service))
            {
                // A member naming no service sorts after the others, whichever way.
                key.text = std::string(1, '\x7f');
                continue;
            }
            const ServiceEntry& svc = db.services[static_cast<std::size_t>(service)];
            switch (sortColumn_)
            {
            case kName:
                key.text = FoldedName(NameBytes(svc.name));
                break;
            case kSatellite:
            {
                const int satellite = ServiceFilter::SatelliteOf(db, service);
                key.text =
                    satellite < 0
                        ? std::string(1, '\x7f')
                        : FoldedName(NameBytes(db.satellites[static_cast<std::size_t>(satellite)].name));
                break;
            }
            case kFavourites:
                key.text = Favourites(service).toCaseFolded().toStdString();
                break;
            case kNumber:
                // The position itself is the key, as EditValue is not told the pane row.
                key.number = r;
                break;
            default:
                // Raw values compare as numbers: the type sorts by its code, not its shown word,
                // and a switch as 0 or 1.
                key.number = EditValue(service, sortColumn_).toULongLong();
                break;
            }
        }
        const bool up = sortOrder_ == Qt::AscendingOrder;
        std::stable_sort(order_.begin(), order_.end(),
                         [&keys, up](int a, int b)
                         {
                             const SortKey& ka = keys[static_cast<std::size_t>(a)];
                             const SortKey& kb = keys[static_cast<std::size_t>(b)];
                             // Going down swaps the operands instead of reversing the result, so
                             // equal keys keep the group's order. Names A, B, B at pane rows 0, 1,
                             // 2 come out as 1, 2, 0; a reversal would give 2, 1, 0.
                             return up ? ka < kb : kb < ka;
                         });
    }
    inverse_.resize(rows);
    // For example, order_ {2, 0, 1} gives inverse_ {1, 2, 0}.
    for (std::size_t v = 0; v < rows; ++v)
        inverse_[static_cast<std::size_t>(order_[v])] = static_cast<int>(v);
}

// --- The drop mark -------------------------------------------------------------------------------

void ServiceTableModel::MarkDrop(int paneRow, bool on, const QBrush& background, const QBrush& text)
{
    const int before = dropRow_;
    // With the mark on, any negative row becomes -1, every row. The mark is kept as a pane row, so
    // it follows its row through a sort.
    dropRow_ = on ? std::max(paneRow, -1) : -2;
    dropBackground_ = background;
    dropText_ = text;
    if (Rows() == 0)
        return;
    const QList<int> roles{Qt::BackgroundRole, Qt::ForegroundRole, ServiceView::kDropHighlightRole};
    // The old mark must be redrawn as well as the new: going from row 4 to row 7 redraws both. -2
    // has no view row and is passed over.
    for (const int row : {before, dropRow_})
    {
        if (row == -1)
            emit dataChanged(index(0, 0), index(Rows() - 1, kColumns - 1), roles);
        else if (const int view = ViewRow(row); view >= 0)
            emit dataChanged(index(view, 0), index(view, kColumns - 1), roles);
    }
}

// --- Cells ---------------------------------------------------------------------------------------

int ServiceTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Rows();
}

int ServiceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ServiceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return ColumnName(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ServiceTableModel::flags(const QModelIndex& index) const
{
    // Switch columns get no editable flag; setData accepts them without it.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (Editable(index.column()) && InUse(ServiceOfView(index.row())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant ServiceTableModel::data(const QModelIndex& index, int role) const
{
    const int paneRow = PaneRow(index.row());
    if (paneRow < 0)
        return {};
    const int column = index.column();
    const int service = services_[static_cast<std::size_t>(paneRow)];
    const bool marked = dropRow_ == -1 || dropRow_ == paneRow;
    switch (role)
    {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return Display(service, paneRow, column);
    case Qt::EditRole:
        return EditValue(service, column);
    case Qt::CheckStateRole:
        // An empty value, unlike Unchecked, means the cell has no check box at all.
        if (!Switch(column) || !InUse(service))
            return {};
        return EditValue(service, column).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::AccessibleTextRole:
        // A switch is read by its state; the other cells as they show.
        if (Switch(column) && InUse(service))
            return EditValue(service, column).toBool() ? tr("Yes") : tr("No");
        return Display(service, paneRow, column);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Numeric(column) ? Qt::AlignRight | Qt::AlignVCenter
                                                   : Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return marked ? QVariant(dropBackground_) : QVariant();
    case Qt::ForegroundRole:
        return marked ? QVariant(dropText_) : QVariant();
    case ServiceView::kDropHighlightRole:
        return marked ? QVariant(true) : QVariant();
    default:
        return {};
    }
}

QVariant ServiceTableModel::Display(int service, int paneRow, int column) const
{
    // The number is the group position, so it stays with its row in any sort, and it shows even
    // for a member naming no service.
    if (column == kNumber)
        return QString::number(paneRow + 1);
    if (!InUse(service))
        return {};
    const auto& db = doc_.db;
    const ServiceEntry& svc = db.services[static_cast<std::size_t>(service)];
    switch (column)
    {
    case kName:
        return NameFieldToText(svc.name);
    case kSatellite:
    {
        const int satellite = ServiceFilter::SatelliteOf(db, service);
        return satellite < 0 ? QString()
                             : NameFieldToText(db.satellites[static_cast<std::size_t>(satellite)].name);
    }
    case kFrequency:
    case kSymbolRate:
    {
        const auto transponder = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
        if (transponder >= db.TranspondersInUse())
            return {};
        const TransponderEntry& tp = db.transponders[static_cast<std::size_t>(transponder)];
        return column == kSymbolRate ? QString::number(tp.symbolRate) : FrequencyText(tp);
    }
    case kType:
    {
        const int type = EditValue(service, column).toInt();
        const QStringList types = ServiceTypeItems();
        return type < types.size() ? types[type] : QString::number(type);
    }
    case kScrambled:
    case kLocked:
        // The state is given through CheckStateRole, so the cell has no text.
        return {};
    case kFavourites:
        return Favourites(service);
    default:
        // The columns left over have their own case in EditValue. Its default calls back to
        // Display, so a new column needs a case in at least one of the two, or the calls would not
        // end.
        return EditValue(service, column).toString();
    }
}

QVariant ServiceTableModel::EditValue(int service, int column) const
{
    if (!InUse(service))
        return {};
    const ServiceEntry& svc = doc_.db.services[static_cast<std::size_t>(service)];
    switch (column)
    {
    case kName:
        return NameFieldToText(svc.name);
    case kFrequency:
    {
        // Sorted by frequency, then polarisation.
        const auto transponder = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
        if (transponder >= doc_.db.TranspondersInUse())
            return 0u;
        const TransponderEntry& tp = doc_.db.transponders[static_cast<std::size_t>(transponder)];
        // The shift leaves two low bits for the polarisation. Frequency 11778 with polarisation 1
        // gives 47112 + 1 = 47113, still below 11779 with polarisation 0, which gives 47116.
        return (static_cast<std::uint32_t>(tp.frequency) << 2) | GetBits(tp.flags, TpFlags::polarisation);
    }
    case kSymbolRate:
    {
        const auto transponder = static_cast<int>(GetBits(svc.flags, SvcFlags::transponderIndex));
        return transponder < doc_.db.TranspondersInUse()
                   ? static_cast<std::uint32_t>(
                         doc_.db.transponders[static_cast<std::size_t>(transponder)].symbolRate)
                   : 0u;
    }
    case kServiceId:
        return static_cast<std::uint32_t>(svc.serviceId);
    case kVideoPid:
        return static_cast<std::uint32_t>(svc.videoPid);
    case kAudioPid:
        return static_cast<std::uint32_t>(svc.audioPids[0]);
    case kType:
        return static_cast<int>(GetBits(svc.flags, SvcFlags::serviceType));
    case kScrambled:
        // The namespace is needed: inside this class plain kScrambled is the column, number 9.
        return GetBits(svc.flags, SvcFlags::scramble) == velmor2::kScrambled;
    case kLocked:
        return GetBits(svc.flags, SvcFlags::locked) != 0;
    case kAgeLimit:
        return static_cast<int>(GetBits(svc.flags, SvcFlags::ageLimit));
    default:
        return Display(service, -1, column);
    }
}

bool ServiceTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int service = ServiceOfView(index.row());
    if (role != Qt::EditRole || !InUse(service) || !(Editable(index.column()) || Switch(index.column())))
        return false;
    // The model stores nothing itself, hence false even for a request handed on. A new value shows
    // once RowChanged or Refresh announces it.
    emit EditRequested(service, index.column(), value);
    return false;
}

// --- The favourites column -----------------------------------------------------------------------

void ServiceTableModel::CountFavourites() const
{
    const auto& db = doc_.db;
    favourites_.assign(static_cast<std::size_t>(db.ServicesInUse()), 0);
    for (int g = std::max(firstFavourite_(), 0); g < db.GroupsInUse(); ++g)
    {
        const FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        for (int p = 0; p < group.MembersInUse(); ++p)
        {
            const std::uint16_t member = group.members[static_cast<std::size_t>(p)];
            // Members naming no service are skipped, and a service listed twice in a group just
            // sets the same bit again. A service in groups 3 and 5 gets 8 + 32 = 40.
            if (member < favourites_.size())
                favourites_[member] |= 1u << g;
        }
    }
    favouritesKnown_ = true;
}

QString ServiceTableModel::Favourites(int service) const
{
    // Counting walks the members of every group from the first favourite on, so the result is kept
    // for the cells and sort keys that follow.
    if (!favouritesKnown_)
        CountFavourites();
    if (service < 0 || static_cast<std::size_t>(service) >= favourites_.size())
        return {};
    QStringList names;
    const std::uint32_t groups = favourites_[static_cast<std::size_t>(service)];
    // Stops once no higher bit is left: a mask of 40 names groups 3 and 5 and ends at g = 6.
    for (int g = 0; g < kGroupSlots && (groups >> g) != 0; ++g)
    {
        if ((groups >> g) & 1u)
            names.append(NameFieldToText(doc_.db.groups[static_cast<std::size_t>(g)].name));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace velmor2::gui
