#pragma once
// What a screen reader says for the controls of a form. The forms place each label beside its
// control by position rather than in a layout, so the label that names a control is found where
// it stands. Qt then reads the label's text as the control's name and hands the label on as the
// one the control is labelled by.
#include <QString>

class QFileDialog;
class QWidget;

namespace velmor2::gui
{

// "&Name" as a screen reader says it: "Name" ("&&" is one "&").
[[nodiscard]] QString WithoutMnemonic(QString text);

// Names the controls of `form` (its direct children). Each label with text, no buddy and no
// identifier (a label with one is a display, such as the satellite of a service) becomes the
// buddy of the field it stands before: the nearest edit box, drop-down list, spin box or check
// box right of it on its line, when nothing else stands between them; or, with nothing but
// labels right of it on its line, the one that starts just under it (less than a line lower).
// A check box, which Qt names by its own text ("On"), takes the label's text as its name. Then
// the opened list and edit field of every drop-down list take the list's label or accessible
// name. Every clear button of an edit box is named "Clear". Call it once the form's controls and
// their names are in place.
void NameFormControls(QWidget* form);
// The check boxes that NameFormControls named by their labels take their labels' texts again
// (the labels' language changed).
void NameCheckBoxesAgain(QWidget* form);

// Names the drop-down lists of Qt's own file dialog ("Look in:", "Files of type:"), whose labels
// stand beside them without being their buddies, and their opened lists. A native dialog, which
// has none of these controls, is left as it is.
void NameFileDialogControls(QFileDialog* dialog);

} // namespace velmor2::gui
