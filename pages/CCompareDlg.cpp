/*
 * Shows how the open database (A) differs from another (B), as a tree that can be filtered. The
 * constructor builds the widgets, fills the tree once from the diff and then connects the signals.
 * The diff is not kept, so the tree items carry what the handlers need later: their texts for the
 * filter, and under kServiceRole a service index of A, or -1 for none. Filtering only hides and
 * shows items; a double click reads the index back and emits it.
 */
#include "pages/CCompareDlg.h"

#include "database/compare/DatabaseDiff.h"
#include "framework/AccessibleNames.h"
#include "framework/CommandIds.h"
#include "pages/WrappedTextDelegate.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

using velmor2::DatabaseDiff;
using velmor2::DiffEntry;
using velmor2::MovedEntry;
using velmor2::TableDiff;

namespace
{

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Only marked for translation here: the text stays English until tr() looks it up where it is
// used. The first three name kinds within a part; kMoved is a whole pattern for AddPart.
constexpr const char* kAdded = QT_TRANSLATE_NOOP("CCompareDlg", "Added");
constexpr const char* kRemoved = QT_TRANSLATE_NOOP("CCompareDlg", "Removed");
constexpr const char* kChanged = QT_TRANSLATE_NOOP("CCompareDlg", "Changed");
constexpr const char* kMoved = QT_TRANSLATE_NOOP("CCompareDlg", "%1 (%2 moved)");

QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const QString& text, const QString& details = {},
                        int service = -1)
{
    auto* item = new QTreeWidgetItem(parent, {text, details});
    item->setData(0, CCompareDlg::kServiceRole, service);
    item->setToolTip(0, text);
    // Every field of a change, one a line: a long change reads whole there too.
    QString lines = details;
    // replace() changes the string in place, hence the copy: column 1 keeps "x; y" while its
    // tooltip shows x and y on two lines.
    item->setToolTip(1, lines.replace(QStringLiteral("; "), QStringLiteral("\n")));
    return item;
}

// "Satellites (3)", or with `pattern` "TV order (3 moved)".
QTreeWidgetItem* AddPart(QTreeWidget* tree, const QString& title, std::size_t count,
                         const char* pattern = QT_TRANSLATE_NOOP("CCompareDlg", "%1 (%2)"))
{
    auto* item = new QTreeWidgetItem(tree, {CCompareDlg::tr(pattern).arg(title).arg(count)});
    // Must be set: a role without data reads back through toInt() as 0, which the double click
    // would take for a service.
    item->setData(0, CCompareDlg::kServiceRole, -1);
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    return item;
}

// "Added (3)" and its rows; nothing when there are none.
QTreeWidgetItem* AddKind(QTreeWidgetItem* part, const char* kind, std::size_t count)
{
    // Callers test for the null before adding rows, so a kind without entries leaves no heading.
    return count == 0 ? nullptr
                      : AddRow(part, CCompareDlg::tr("%1 (%2)").arg(CCompareDlg::tr(kind)).arg(count));
}

// `services` says whether e.a may be stored as a service index. Satellites and transponders pass
// false, or a double click on one would emit its index as a service's.
void AddTable(QTreeWidget* tree, const QString& title, const TableDiff& t, bool services)
{
    QTreeWidgetItem* part = AddPart(tree, title, t.added.size() + t.removed.size() + t.changed.size());
    const auto rows = [services](QTreeWidgetItem* kind, const std::vector<DiffEntry>& entries)
    {
        // A is the open database: what B adds is not in it.
        for (const DiffEntry& e : entries)
            AddRow(kind, Utf8(velmor2::EntryLabel(e)), Utf8(velmor2::FieldsText(e.fields)),
                   services ? e.a : -1);
    };
    if (QTreeWidgetItem* kind = AddKind(part, kAdded, t.added.size()))
        rows(kind, t.added);
    if (QTreeWidgetItem* kind = AddKind(part, kRemoved, t.removed.size()))
        rows(kind, t.removed);
    if (QTreeWidgetItem* kind = AddKind(part, kChanged, t.changed.size()))
        rows(kind, t.changed);
}

// Each move, its label put in `pattern` ("moved member %1").
void AddMoves(QTreeWidgetItem* parent, const std::vector<MovedEntry>& moved,
              const QString& pattern = QStringLiteral("%1"))
{
    // m.a is stored without a flag as in AddTable, so only moves of services belong here.
    for (const MovedEntry& m : moved)
        AddRow(parent, pattern.arg(Utf8(velmor2::EntryLabel(m))), Utf8(velmor2::MoveText(m)), m.a);
}

} // namespace

CCompareDlg::CCompareDlg(const DatabaseDiff& diff, const QString& titleA, const QString& fileB,
                         QWidget* parent)
    : QDialog(parent), filter_(new QLineEdit(this)), tree_(new QTreeWidget(this)), summary_(new QLabel(this))
{
    setObjectName(QStringLiteral("CCompareDlg"));
    setWindowTitle(tr(kCaption));
    resize(760, 520);

    auto* sides = new QLabel(tr("A: %1 (open)\nB: %2").arg(titleA, fileB), this);
    sides->setObjectName(QStringLiteral("compareSides"));
    sides->setTextInteractionFlags(Qt::TextSelectableByMouse);
    filter_->setObjectName(QStringLiteral("compareFilter"));
    filter_->setPlaceholderText(tr("Filter"));
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName(tr("Filter"));
    tree_->setObjectName(QStringLiteral("compareTree"));
    tree_->setAccessibleName(tr("Differences"));
    tree_->setHeaderLabels({tr("Difference"), tr("Details")});
    tree_->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    tree_->setColumnWidth(0, 380);
    // The details wrap in their column, so a change of many fields shows whole.
    tree_->setItemDelegate(new velmor2::gui::WrappedTextDelegate(tree_, 1));
    summary_->setObjectName(QStringLiteral("compareSummary"));
    summary_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(velmor2::gui::ControlName(2));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sides);
    layout->addWidget(filter_);
    layout->addWidget(tree_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    // Filled before the filter is connected; the rows start out visible and the filter empty, so
    // no first pass is needed.
    Fill(diff);
    connect(filter_, &QLineEdit::textChanged, this, &CCompareDlg::ApplyFilter);
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, &CCompareDlg::OnDoubleClick);
    // Close has the reject role, so the box emits rejected() for it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    velmor2::gui::NameFormControls(this);
}

// Appends without clearing, so it expects an empty tree. Each part gets its row even at a count of
// 0; the kinds below it appear only when they have entries.
void CCompareDlg::Fill(const DatabaseDiff& diff)
{
    AddTable(tree_, tr("Satellites"), diff.satellites, false);
    AddTable(tree_, tr("Transponders"), diff.transponders, false);
    AddTable(tree_, tr("Services"), diff.services, true);
    AddMoves(AddPart(tree_, tr("TV order"), diff.movedTv.size(), kMoved), diff.movedTv);
    AddMoves(AddPart(tree_, tr("Radio order"), diff.movedRadio.size(), kMoved), diff.movedRadio);

    QTreeWidgetItem* groups =
        AddPart(tree_, tr("Favourite groups"),
                diff.groupsAdded.size() + diff.groupsRemoved.size() + diff.groupsChanged.size());
    // Pairs hold pointers so that the vectors are not copied. These rows keep -1, since a group is
    // not a service.
    for (auto [kind, entries] :
         {std::pair{kAdded, &diff.groupsAdded}, std::pair{kRemoved, &diff.groupsRemoved}})
    {
        if (QTreeWidgetItem* item = AddKind(groups, kind, entries->size()))
            for (const DiffEntry& e : *entries)
                AddRow(item, Utf8(velmor2::EntryLabel(e)));
    }
    if (QTreeWidgetItem* changed = AddKind(groups, kChanged, diff.groupsChanged.size()))
    {
        for (const velmor2::GroupDiff& g : diff.groupsChanged)
        {
            QTreeWidgetItem* group =
                AddRow(changed, Utf8(velmor2::EntryLabel(g)), Utf8(velmor2::FieldsText(g.fields)));
            // A member that B adds gets no index, while a removed one passes e.a and so reacts to
            // a double click.
            for (const DiffEntry& e : g.addedMembers)
                AddRow(group, tr("added member %1").arg(Utf8(velmor2::EntryLabel(e))));
            for (const DiffEntry& e : g.removedMembers)
                AddRow(group, tr("removed member %1").arg(Utf8(velmor2::EntryLabel(e))), {}, e.a);
            AddMoves(group, g.movedMembers, tr("moved member %1"));
        }
    }
    // Expands the items present at the call, so it follows the last row.
    tree_->expandAll();
    summary_->setText(diff.Empty() ? tr("No differences") : Utf8(velmor2::SummaryLine(diff)));
}

// A match passes down through `above` and up through the result. If only one satellite under
// "Added (3)" holds the text, its heading stays and its two siblings hide; if the heading itself
// holds it, all three stay.
void CCompareDlg::ApplyFilter(const QString& text)
{
    // A row shows when it, a row above it or a row below it holds the text; the parts always
    // show, with their counts.
    const std::function<bool(QTreeWidgetItem*, bool)> show = [&](QTreeWidgetItem* item, bool above)
    {
        const bool holds = above || text.isEmpty() || item->text(0).contains(text, Qt::CaseInsensitive) ||
                           item->text(1).contains(text, Qt::CaseInsensitive);
        bool any = holds;
        // The recursive call stands left of || so that it runs for every child. The other way
        // round, the first match would skip the later siblings and leave them hidden or shown as
        // the previous filter had them.
        for (int i = 0; i < item->childCount(); ++i)
            any = show(item->child(i), holds) || any;
        item->setHidden(!any && item->parent() != nullptr);
        return any;
    };
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        show(tree_->topLevelItem(i), false);
}

void CCompareDlg::OnDoubleClick(QTreeWidgetItem* item)
{
    const int service = item->data(0, kServiceRole).toInt();
    // Headings and rows without a service in A carry -1 and do nothing; 0 is a valid index. The
    // dialog stays open after the signal.
    if (service >= 0)
        emit ServiceChosen(service);
}
