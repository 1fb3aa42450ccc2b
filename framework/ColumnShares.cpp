/*
 * Rescales a table's columns in proportion when the list changes width. Each column resize that
 * Fit did not cause, the stretched last column aside, snapshots all the widths together with the
 * client width. Every resize of the list then scales from that snapshot and not from the current
 * widths, so rounding errors do not add up.
 */
#include "framework/ColumnShares.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace velmor2::gui
{

ColumnShares::ColumnShares(QTableView* list) : QObject(list), list_(list)
{
    list->installEventFilter(this);
    connect(list->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical)
            {
                const QHeaderView* header = list_->horizontalHeader();
                const bool stretched = header->stretchLastSection() && logical == header->count() - 1;
                if (!fitting_ && !stretched)
                    Record();
            });
}

int ColumnShares::ClientWidth() const
{
    return list_->width() - 2 * list_->frameWidth();
}

void ColumnShares::Record()
{
    const QHeaderView* header = list_->horizontalHeader();
    widths_.clear();
    for (int c = 0; c < header->count(); ++c)
        widths_.push_back(header->sectionSize(c));
    recordedWidth_ = ClientWidth();
}

void ColumnShares::Fit()
{
    QHeaderView* header = list_->horizontalHeader();
    const int now = ClientWidth();
    // Without a snapshot, or after the column count has changed, the shares do not match the
    // header.
    if (recordedWidth_ <= 0 || now <= 0 || static_cast<int>(widths_.size()) != header->count())
        return;
    // resizeSection emits sectionResized at once; without the flag the handler would record
    // half-scaled widths as new shares.
    fitting_ = true;
    const int columns = header->stretchLastSection() ? header->count() - 1 : header->count();
    // Rounds to nearest: 101 recorded at 400 becomes (101 * 600 + 200) / 400 = 152 at 600.
    for (int c = 0; c < columns; ++c)
        header->resizeSection(c, (widths_[static_cast<std::size_t>(c)] * now + recordedWidth_ / 2) /
                                     recordedWidth_);
    fitting_ = false;
}

bool ColumnShares::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_ && event->type() == QEvent::Resize)
        Fit();
    return QObject::eventFilter(watched, event);
}

} // namespace velmor2::gui
