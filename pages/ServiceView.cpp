/*
 * Turns an item view's selection into plain row numbers by expanding its ranges.
 */
#include "pages/ServiceView.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace velmor2::gui
{

std::vector<int> SelectedViewRows(const QItemSelectionModel& selection)
{
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selection.selection())
    {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r);
    }
    // std::unique drops only neighbouring repeats, hence the sort: 5, 4, 5 becomes 4, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace velmor2::gui
