/*
 * Makes the text "number, two spaces, name" from a row's index and serves it twice: the delegate
 * paints it, and the items from AddRows return it as accessible text.
 */
#include "pages/ChannelNumberDelegate.h"

#include <QListWidget>

namespace velmor2::gui
{
namespace
{
// A row whose accessible text is worked out when asked for, so it follows every move.
class ChannelRow final : public QListWidgetItem
{
  public:
    using QListWidgetItem::QListWidgetItem;

    QVariant data(int role) const override
    {
        // An item outside a list has no row to count from, so it answers as a plain item.
        if (role != Qt::AccessibleTextRole || listWidget() == nullptr)
            return QListWidgetItem::data(role);
        return ChannelNumberDelegate::RowText(listWidget()->model()->index(listWidget()->row(this), 0));
    }
};
} // namespace

QString ChannelNumberDelegate::RowText(const QModelIndex& index)
{
    // The digits of the row count set the width: with 120 rows it is 3, so row 6 reads "7" behind
    // two figure spaces.
    const int rows = index.model() != nullptr ? index.model()->rowCount(index.parent()) : 0;
    const QString number = QString::number(index.row() + 1);
    const auto width = QString::number(std::max(rows, 1)).size();
    const QChar figureSpace(0x2007);
    return QString(std::max<qsizetype>(width - number.size(), 0), figureSpace) + number +
           QStringLiteral("  ") + index.data(Qt::DisplayRole).toString();
}

void ChannelNumberDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // After the base call, which fills in the plain name.
    option->text = RowText(index);
}

void ChannelNumberDelegate::AddRows(QListWidget* list, const QStringList& texts)
{
    for (const QString& text : texts)
        list->addItem(new ChannelRow(text));
}

} // namespace velmor2::gui
