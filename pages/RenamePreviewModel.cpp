/*
 * Presents a rename plan as a flat, read-only table with one row for each change. It holds only a
 * pointer to the plan and reads names from it whenever a view asks. The plan must therefore stay
 * alive while it is set, and SetPlan is to be called again when its contents change.
 */
#include "pages/RenamePreviewModel.h"

#include <QBrush>
#include <QPalette>

void RenamePreviewModel::SetPlan(const velmor2::RenamePlan* plan)
{
    // The reset makes views drop their indexes and count the rows anew, even when the same pointer
    // is set again.
    beginResetModel();
    plan_ = plan;
    endResetModel();
}

int RenamePreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || plan_ == nullptr ? 0 : static_cast<int>(plan_->changes.size());
}

int RenamePreviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant RenamePreviewModel::data(const QModelIndex& index, int role) const
{
    if (plan_ == nullptr || !index.isValid() || index.row() >= rowCount())
        return {};
    const velmor2::RenameChange& c = plan_->changes[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    {
        switch (index.column())
        {
        case 0:
            return QString::fromStdString(c.oldName);
        case 1:
            return QString::fromStdString(c.newName);
        default:
            return QString::fromStdString(c.refusal);
        }
    }
    // The column is not looked at, so a refused change is red across its row.
    if (role == Qt::ForegroundRole && !c.refusal.empty())
        return QBrush(Qt::red);
    return {};
}

QVariant RenamePreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section)
    {
    case 0:
        return tr("Name");
    case 1:
        return tr("New name");
    default:
        return tr("Cannot be stored");
    }
}
