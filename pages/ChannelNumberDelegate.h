#pragma once
// Draws each row of a channel list with its channel number in front: its place in the list,
// counted from 1, which is the number the receiver shows. The number comes from the row, so it
// is right after every move without being stored; the item's own text stays the name.
#include <QStringList>
#include <QStyledItemDelegate>

class QListWidget;

namespace velmor2::gui
{

class ChannelNumberDelegate : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // "  7  [Sky One]": the number padded with figure spaces to the width of the list's largest,
    // so the names line up.
    [[nodiscard]] static QString RowText(const QModelIndex& index);

    // Appends rows with these texts to `list`; a screen reader reads each as it is drawn, with
    // the number of the place it has now.
    static void AddRows(QListWidget* list, const QStringList& texts);

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace velmor2::gui
