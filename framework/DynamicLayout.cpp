#include "framework/DynamicLayout.h"

#include "framework/FormMirror.h"

#include <algorithm>

namespace velmor2::gui
{

namespace
{
int Share(int growth, int percent)
{
    return (growth * percent + 50) / 100;
}
} // namespace

void DynamicLayout::Add(QWidget* control, Anchors anchors)
{
    // Where the control stands as the form reads left to right: a mirrored form mirrors what this
    // places.
    items_.push_back({control, FormMirror::ReadingGeometryOf(control), anchors});
}

void DynamicLayout::AddBelow(const QWidget* form, int top, Anchors anchors)
{
    for (QWidget* child : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        const bool known = std::any_of(items_.begin(), items_.end(),
                                       [child](const Item& item) { return item.control == child; });
        if (!known && !child->isWindow() && FormMirror::ReadingGeometryOf(child).top() >= top)
            Add(child, anchors);
    }
}

void DynamicLayout::Apply(QSize size) const
{
    const int dx = std::max(0, size.width() - formSize_.width());
    const int dy = std::max(0, size.height() - formSize_.height());
    for (const Item& item : items_)
    {
        // The QPointer becomes null when the control is destroyed.
        if (item.control.isNull())
            continue;
        // Edges, not a position and a size, so two controls that share an edge keep sharing it.
        const QRect& r = item.rect;
        const int left = r.left() + Share(dx, item.anchors.left);
        const int top = r.top() + Share(dy, item.anchors.top);
        // Uses left plus width because QRect::right() is one pixel less. With left 10, width 80,
        // growth 20 and only the right edge at 100 percent, the width becomes 110 - 10 = 100.
        const int right = r.left() + r.width() + Share(dx, item.anchors.right);
        const int bottom = r.top() + r.height() + Share(dy, item.anchors.bottom);
        item.control->setGeometry(left, top, right - left, bottom - top);
    }
}

} // namespace velmor2::gui
