#pragma once
// The editors of a service table's cells: the name in a field that takes no more than a service
// name holds (and only what the receiver can store), a PID or the service ID in a field of digits,
// the type and the age limit from their lists, as the "Program Info" dialog offers them. What is
// typed goes to the model as text (a choice as its entry); the page checks it as UPDATE does.
#include <QStyledItemDelegate>

namespace velmor2::gui
{

class ServiceCellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace velmor2::gui
