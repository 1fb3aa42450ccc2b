/*
 * Shows a duplicate report as a tree of two titled parts, groups and members, and turns its ticks
 * into a list of merges. The constructor fills the tree once from report_; from then on the check
 * states hold the user's choice, and Merges() reads them afresh at each call. A changed tick
 * reaches OnItemChanged, which keeps one member ticked per group, then UpdateSummary, which
 * recounts and enables or disables the button. The child rows stay in the order of the report's
 * vectors, because Merges() finds its way back into report_ by position.
 */
#include "pages/CDuplicatesDlg.h"

#include "framework/DialogButtons.h"
#include "framework/Language.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using velmor2::DuplicateGroup;
using velmor2::DuplicateMember;

namespace
{

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Places count from 1; zero or a negative number means the service is not in that list and shows
// as a dash.
QString Place(int place)
{
    return place > 0 ? QString::number(place) : QStringLiteral("-");
}

} // namespace

CDuplicatesDlg::CDuplicatesDlg(velmor2::DuplicateReport report, QWidget* parent)
    : QDialog(parent), report_(std::move(report)), tree_(new QTreeWidget(this)), summary_(new QLabel(this)),
      remove_(nullptr)
{
    setObjectName(QStringLiteral("CDuplicatesDlg"));
    setWindowTitle(tr(kCaption));
    resize(820, 480);

    auto* intro = new QLabel(tr("&Services listed more than once (the ticked member of a group is kept; "
                                "the others of a ticked group are removed):"),
                             this);
    intro->setWordWrap(true);
    intro->setBuddy(tree_);
    tree_->setObjectName(QStringLiteral("duplicatesTree"));
    tree_->setAccessibleName(tr("Duplicate groups"));
    tree_->setHeaderLabels(
        {tr("Service"), tr("Transponder"), tr("SID"), tr("TV"), tr("Radio"), tr("Favourites")});
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->setUniformRowHeights(true);
    summary_->setObjectName(QStringLiteral("duplicatesSummary"));
    summary_->setAccessibleName(tr("What goes"));

    // This sets remove_, which UpdateSummary dereferences, so it has to come before the first
    // summary below.
    QDialogButtonBox* buttons = velmor2::gui::AddActionButtons(this, tr("&Remove Duplicates"), remove_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(tree_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    // Filling comes before the connect, so the check states set while building the rows do not
    // reach OnItemChanged. The summary is then brought up to date once by hand.
    Fill();
    connect(tree_, &QTreeWidget::itemChanged, this, &CDuplicatesDlg::OnItemChanged);
    UpdateSummary();
}

void CDuplicatesDlg::Fill()
{
    filling_ = true;
    // Builds one part of the tree and appends its group rows to `items` in report order, so
    // items[i] belongs to groups[i]. `ticked` is the starting state of the group rows alone; the
    // members' ticks come from the group's `keep`.
    const auto part = [this](const QString& title, const std::vector<DuplicateGroup>& groups, bool ticked,
                             std::vector<QTreeWidgetItem*>& items)
    {
        auto* top = new QTreeWidgetItem(tree_, {tr("%1 (%2)").arg(title).arg(groups.size())});
        QFont bold = top->font(0);
        bold.setBold(true);
        top->setFont(0, bold);
        // Spanning takes effect only on an item that is already in a tree, which the parent given
        // to the constructor sees to.
        top->setFirstColumnSpanned(true);
        for (std::size_t i = 0; i < groups.size(); ++i)
        {
            const DuplicateGroup& g = groups[i];
            // A group is named after its first member, so it must have at least one.
            auto* group = new QTreeWidgetItem(
                top,
                {tr("Group %1: %2 (%3)").arg(i + 1).arg(Utf8(g.members.front().name)).arg(g.members.size())});
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable);
            group->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
            group->setFirstColumnSpanned(true);
            for (const DuplicateMember& m : g.members)
            {
                QString name = QStringLiteral("%1 %2").arg(m.service).arg(Utf8(m.name));
                // sameGroup counts from 0 while the group rows are numbered from 1: a value of 0
                // reads "with same group 1", the first row of the upper part. A negative value
                // means the member stands for no such group.
                if (m.sameGroup >= 0)
                    name = tr("%1 (with same group %2)").arg(name).arg(m.sameGroup + 1);
                const QString transponder = m.satellite.empty() ? QString()
                                                                : QStringLiteral("%1 %2 %3")
                                                                      .arg(Utf8(m.satellite))
                                                                      .arg(m.frequency)
                                                                      .arg(Utf8(m.polarisation));
                QStringList favourites;
                for (const std::string& f : m.favourites)
                    favourites << Utf8(f);
                auto* member = new QTreeWidgetItem(group, {name, transponder, QString::number(m.serviceId),
                                                           Place(m.tvPlace), Place(m.radioPlace),
                                                           favourites.join(QStringLiteral(", "))});
                // KeptOf and Merges read the service index back from here, not from the text of
                // the row.
                member->setData(0, kServiceRole, m.service);
                member->setFlags(member->flags() | Qt::ItemIsUserCheckable);
                member->setCheckState(0, m.service == g.keep ? Qt::Checked : Qt::Unchecked);
                member->setToolTip(0, Utf8(m.label));
            }
            items.push_back(group);
        }
    };
    part(tr("The same service"), report_.same, true, sameItems_);
    part(tr("Likely the same service"), report_.likely, false, likelyItems_);
    tree_->expandAll();
    filling_ = false;
}

// Returns the service index of the first ticked member. OnItemChanged keeps one member ticked, so
// -1 comes back only for a group that has no tick at all.
int CDuplicatesDlg::KeptOf(const QTreeWidgetItem* group) const
{
    for (int i = 0; i < group->childCount(); ++i)
    {
        if (group->child(i)->checkState(0) == Qt::Checked)
            return group->child(i)->data(0, kServiceRole).toInt();
    }
    return -1;
}

void CDuplicatesDlg::OnItemChanged(QTreeWidgetItem* item, int column)
{
    // Part titles have no parent and group rows no grandparent. A group's tick changes what is
    // removed but not which member is kept, so a new count is enough.
    if (filling_ || column != 0 || item->parent() == nullptr || item->parent()->parent() == nullptr)
    {
        UpdateSummary();
        return;
    }
    // A member: one of a group is kept. Ticking one keeps it; the tick of the kept one stays.
    const QSignalBlocker blocker(tree_);
    QTreeWidgetItem* group = item->parent();
    if (item->checkState(0) == Qt::Unchecked)
    {
        // Unticking the kept member is undone, as the group would otherwise have nothing to keep.
        // The signals are blocked here because each setCheckState would call this slot again, and
        // a sibling unticked below would be ticked straight back.
        item->setCheckState(0, Qt::Checked);
    }
    else
    {
        for (int i = 0; i < group->childCount(); ++i)
        {
            if (group->child(i) != item)
                group->child(i)->setCheckState(0, Qt::Unchecked);
        }
    }
    tree_->viewport()->update();
    UpdateSummary();
}

// Ticked groups alone give a merge. The same groups must be worked through first, since the likely
// ones look up in sameKept which service is left of each.
std::vector<velmor2::ServiceMerge> CDuplicatesDlg::Merges() const
{
    std::vector<velmor2::ServiceMerge> out;
    // One entry per same group: the service kept there, or -1 while the group is unticked and all
    // its members stay.
    std::vector<int> sameKept(sameItems_.size(), -1);
    for (std::size_t i = 0; i < sameItems_.size(); ++i)
    {
        const QTreeWidgetItem* group = sameItems_[i];
        if (group->checkState(0) != Qt::Checked)
            continue;
        velmor2::ServiceMerge merge{KeptOf(group), {}};
        for (int k = 0; k < group->childCount(); ++k)
        {
            const int v = group->child(k)->data(0, kServiceRole).toInt();
            if (v != merge.keep)
                merge.remove.push_back(v);
        }
        sameKept[i] = merge.keep;
        out.push_back(std::move(merge));
    }
    for (std::size_t i = 0; i < likelyItems_.size(); ++i)
    {
        const QTreeWidgetItem* group = likelyItems_[i];
        if (group->checkState(0) != Qt::Checked)
            continue;
        // A member standing for a same group that goes stands for the member kept there.
        const auto standing = [&](int k)
        {
            // Row k is member k of the report's group. Example: same group 0 holds services 5 and
            // 9 with 9 kept, and a likely group holds 5 (sameGroup 0) and 12. With both groups
            // ticked, 5 goes in the first merge, so here it is replaced by 9: keeping 5 gives keep
            // 9, remove 12. With the same group unticked, sameKept[0] is -1 and 5 stands for
            // itself.
            const int same = report_.likely[i].members[static_cast<std::size_t>(k)].sameGroup;
            const int v = group->child(k)->data(0, kServiceRole).toInt();
            return same >= 0 && sameKept[static_cast<std::size_t>(same)] >= 0
                       ? sameKept[static_cast<std::size_t>(same)]
                       : v;
        };
        velmor2::ServiceMerge merge;
        for (int k = 0; k < group->childCount(); ++k)
        {
            if (group->child(k)->checkState(0) == Qt::Checked)
                merge.keep = standing(k);
        }
        // What goes is chosen by the tick and not by comparing indices as above, because
        // standing() may give another service than the one in the row.
        for (int k = 0; k < group->childCount(); ++k)
        {
            if (group->child(k)->checkState(0) != Qt::Checked)
                merge.remove.push_back(standing(k));
        }
        out.push_back(std::move(merge));
    }
    return out;
}

// Counts by building the real merges, so the numbers shown match what Merges() hands out for the
// same ticks.
void CDuplicatesDlg::UpdateSummary()
{
    std::size_t removed = 0;
    std::size_t groups = 0;
    for (const velmor2::ServiceMerge& m : Merges())
    {
        removed += m.remove.size();
        ++groups;
    }
    if (report_.Empty())
        summary_->setText(tr("No service is listed more than once."));
    else
        summary_->setText(
            tr("%1 of %2 ticked: %3 will be removed, their places in the lists and "
               "favourite groups taken by the kept ones.")
                .arg(groups)
                .arg(velmor2::gui::TranslateCount("CDuplicatesDlg", "%n group", "%n groups",
                                                  report_.same.size() + report_.likely.size()),
                     velmor2::gui::TranslateCount("CDuplicatesDlg", "%n service", "%n services", removed)));
    // With no group ticked there is nothing to remove, and the button stays disabled.
    remove_->setEnabled(removed > 0);
}
