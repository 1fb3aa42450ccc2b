#pragma once
// The rows of Rename Many's preview: every name the rename changes, old and new, and why a new
// name cannot be stored. A model rather than items, so that a key typed redraws only the rows in
// view, whatever the number of names.
#include "database/edit/RenameMany.h"

#include <QAbstractTableModel>

class RenamePreviewModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetPlan(const velmor2::RenamePlan* plan);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const velmor2::RenamePlan* plan_ = nullptr;
};
