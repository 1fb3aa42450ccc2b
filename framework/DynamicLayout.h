#pragma once
// Lets a form whose controls sit at fixed positions grow: each control is registered with how
// far each of its edges follows the form's growth, in percent of the extra width or height. At
// the form's own size (and below it) every control is where the form puts it.
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace velmor2::gui
{

class DynamicLayout
{
  public:
    // Percent of the growth by which each edge moves: {0, 0, 100, 100} grows with the form,
    // {0, 100, 0, 100} keeps its size and moves down with the form's bottom.
    struct Anchors
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    static constexpr Anchors kMoveDown{0, 100, 0, 100};

    // `formSize` is the size at which the controls have the positions they have now.
    explicit DynamicLayout(QSize formSize) : formSize_(formSize) {}

    // Registers `control` at its present geometry.
    void Add(QWidget* control, Anchors anchors);
    // Registers every child of `form` not registered yet whose top lies at `top` or below.
    void AddBelow(const QWidget* form, int top, Anchors anchors);
    // Places the controls for a form of `size`.
    void Apply(QSize size) const;

  private:
    struct Item
    {
        QPointer<QWidget> control;
        QRect rect;
        Anchors anchors;
    };
    QSize formSize_;
    std::vector<Item> items_;
};

} // namespace velmor2::gui
