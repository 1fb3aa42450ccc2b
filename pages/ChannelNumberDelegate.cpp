/*
 * Builds the text of a row from its position and the size of its list each time the row is drawn.
 */
#include "pages/ChannelNumberDelegate.h"

namespace velmor2::gui
{

QString ChannelNumberDelegate::RowText(const QModelIndex& index)
{
    const int rows = index.model() != nullptr ? index.model()->rowCount(index.parent()) : 0;
    const QString number = QString::number(index.row() + 1);
    // With 120 rows the width is 3, so the seventh row's "7" gets two figure spaces in front.
    const auto width = QString::number(std::max(rows, 1)).size();
    const QChar figureSpace(0x2007);
    return QString(std::max<qsizetype>(width - number.size(), 0), figureSpace) + number +
           QStringLiteral("  ") + index.data(Qt::DisplayRole).toString();
}

void ChannelNumberDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = RowText(index);
}

} // namespace velmor2::gui
