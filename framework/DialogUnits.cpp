#include "framework/DialogUnits.h"

#include "framework/FormMirror.h"

#include <QFontMetrics>
#include <QWidget>

namespace velmor2::gui
{

namespace
{
// value * numerator / denominator, rounded half away from zero.
int ScaleRounded(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Integer division truncates toward zero, so a negative product is negated, rounded and
    // negated back: -6 / 4 gives -(8 / 4) = -2.
    const long long q = product >= 0 ? (product + half) / denominator : -((-product + half) / denominator);
    return static_cast<int>(q);
}
} // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded to whole pixels.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 gives twice the average width, and adding 1 before halving rounds it: 340
    // pixels give 13, then 14 / 2 = 7.
    baseX_ = (letters / 26 + 1) / 2;
    baseY_ = metrics.height();
}

DialogUnits DialogUnits::FixForm(QWidget& form, int pointSize, int width, int height)
{
    const QFont font = DialogFont(pointSize);
    form.setFont(font);
    const DialogUnits units(font);
    form.setFixedSize(units.Size(width, height));
    // Its controls are placed as it reads left to right, and stand mirrored when it reads right to left.
    FormMirror::Of(&form);
    return units;
}

QFont DialogUnits::DialogFont(int pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int DialogUnits::X(int du) const
{
    return ScaleRounded(du, baseX_, 4);
}

int DialogUnits::Y(int du) const
{
    return ScaleRounded(du, baseY_, 8);
}

} // namespace velmor2::gui
