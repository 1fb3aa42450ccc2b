#pragma once
// Mirrors a form whose controls sit at fixed positions when the layout direction is right to left
// (Arabic): the code places every control as the form reads left to right, and a control shown at
// x, w units from the left edge stands at x, w from the right. Qt mirrors what its layouts place,
// not geometry set by hand, so the fixed forms of the pages and dialogs mirror through this,
// without their own code knowing. DialogUnits::FixForm puts one on every form.
//
// The positions the code gives are kept as each control's reading-order place: a control's
// geometry set again (a growing form's DynamicLayout, WidenToShow) is taken as its new place, and
// the form mirrors all of them again when it is resized or its direction changes.
//
// A label, check box or button whose text is wider than the place it was given (a translation
// runs longer than English) grows towards its reading end, into the room up to the next control
// beside it, the edge of the group box around it or the form's edge; it never covers another
// control, and never shrinks below its place. It is placed again when its form is shown, resized
// or its language changes.
#include <QObject>
#include <QPointer>
#include <QRect>

#include <map>

class QWidget;

namespace velmor2::gui
{

class FormMirror final : public QObject
{
    // Its own meta-object, so that findChild<FormMirror*> finds the mirror and not any child.
    Q_OBJECT

  public:
    // The mirror of `form`, made once (a second call gives the first).
    static FormMirror* Of(QWidget* form);

    // Where `control`, a control of the form, stands in reading order (its geometry when the form
    // reads left to right).
    [[nodiscard]] QRect ReadingGeometry(const QWidget* control) const;
    // The same for any control: its geometry when its form has no mirror.
    [[nodiscard]] static QRect ReadingGeometryOf(const QWidget* control);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FormMirror(QWidget* form);
    void Watch(QWidget* control);
    // The control was moved or resized: placed again, from its new place when that came from outside.
    void Follow(QWidget* control);
    void Place(QWidget* control);
    void PlaceAll();
    [[nodiscard]] QRect Shown(const QRect& reading) const;
    // `reading` widened for the control's text, as far as the room beside it allows.
    [[nodiscard]] QRect Grown(const QWidget* control, const QRect& reading) const;

    struct Placement
    {
        QPointer<QWidget> control;
        QRect reading; // as the code gave it
        QRect shown;   // as it was put on the form
    };
    QWidget* form_;
    std::map<const QWidget*, Placement> placements_;
    bool placing_ = false;
};

} // namespace velmor2::gui
