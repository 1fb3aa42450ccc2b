#pragma once
// Dialog units: layouts are given in units of the dialog font, a quarter of its average character
// width horizontally and an eighth of its height vertically, so forms scale with the font.
#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmor2::gui
{

class DialogUnits
{
  public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}

    // The dialogs' face at `pointSize`; where the face is missing the font system picks its
    // substitute, and the units follow whatever face is used.
    [[nodiscard]] static QFont DialogFont(int pointSize);
    // Sets `form` in the dialog font at `pointSize` and fixes its size at width x height units;
    // returns the units its controls are laid out in. The form mirrors right to left (FormMirror).
    static DialogUnits FixForm(QWidget& form, int pointSize, int width, int height);

    [[nodiscard]] int X(int du) const;
    [[nodiscard]] int Y(int du) const;
    [[nodiscard]] QSize Size(int width, int height) const { return {X(width), Y(height)}; }
    [[nodiscard]] QRect Rect(int x, int y, int width, int height) const
    {
        return {X(x), Y(y), X(width), Y(height)};
    }

    [[nodiscard]] int BaseX() const { return baseX_; }
    [[nodiscard]] int BaseY() const { return baseY_; }

  private:
    int baseX_;
    int baseY_;
};

} // namespace velmor2::gui
