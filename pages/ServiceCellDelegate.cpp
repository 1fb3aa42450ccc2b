/*
 * Gives each cell an editor chosen by its column, fills it from the model's edit value and hands a
 * changed value back. The view calls createEditor, then setEditorData, and setModelData on commit.
 * The last two go by the class of the widget, so a further column with a combo box or line edit
 * needs a change in createEditor alone.
 */
#include "pages/ServiceCellDelegate.h"

#include "database/model/ChannelDatabase.h"
#include "framework/DataExchange.h"
#include "framework/FormControls.h"
#include "framework/NameText.h"
#include "pages/ServiceTableModel.h"

#include <QComboBox>
#include <QLineEdit>

namespace velmor2::gui
{

QWidget* ServiceCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                           const QModelIndex& index) const
{
    const int column = index.column();
    QWidget* editor = nullptr;
    if (column == ServiceTableModel::kType || column == ServiceTableModel::kAgeLimit)
    {
        auto* box = new QComboBox(parent);
        // The entry's place in the list is the value exchanged with the model, so the order of the
        // items matters.
        box->addItems(column == ServiceTableModel::kType ? ServiceTypeItems() : AgeLimitItems());
        editor = box;
    }
    else
    {
        auto* field = new QLineEdit(parent);
        if (column == ServiceTableModel::kName)
            field->setValidator(new NameValidator(kServiceNameSize, field));
        else
            MakeDigitsOnly(field);
        editor = field;
    }
    // A screen reader names the field by its column, as the header reads.
    editor->setAccessibleName(ServiceTableModel::ColumnName(column));
    editor->setObjectName(QStringLiteral("cellEditor"));
    return editor;
}

void ServiceCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    // A value beyond the list chooses no entry: 7 in a list of 5 gives -1. setModelData skips -1,
    // so the stored value survives unless the user picks an entry.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(value.toInt() < box->count() ? value.toInt() : -1);
    else if (auto* field = qobject_cast<QLineEdit*>(editor))
        field->setText(value.toString());
}

void ServiceCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    // Left as it was, nothing is asked for: an edit that changes nothing is no step of Undo.
    const QVariant before = index.data(Qt::EditRole);
    if (auto* box = qobject_cast<QComboBox*>(editor))
    {
        if (box->currentIndex() >= 0 && box->currentIndex() != before.toInt())
            model->setData(index, box->currentIndex(), Qt::EditRole);
    }
    else if (auto* field = qobject_cast<QLineEdit*>(editor))
    {
        // Compared as text: "0100" typed over "100" still goes to the model.
        if (field->text() != before.toString())
            model->setData(index, field->text(), Qt::EditRole);
    }
}

} // namespace velmor2::gui
