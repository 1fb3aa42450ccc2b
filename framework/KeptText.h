#pragma once
// The texts a page gives its controls, kept in English so that the page can give them again when
// the user changes the language. A control marked here holds its English source; the page's
// Retranslate (framework/Retranslatable.h) then sets every marked text under it through the
// page's translations, and the page sets by hand only what it shows that is not marked (a table's
// headers, texts made from the database).
//
// The sources are literals marked for lupdate where they are written: QT_TR_NOOP inside the
// page's own member functions, QT_TRANSLATE_NOOP with the page's class name elsewhere.
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QWidget;

namespace velmor2::gui
{

// Marks the text of `control` (a label's or a button's text, a check box's, a group box's title)
// as `source`, and shows it translated in `context` now.
void KeepText(QWidget* control, const char* context, const char* source);
template <typename Control> Control* Kept(Control* control, const char* context, const char* source)
{
    KeepText(control, context, source);
    return control;
}
// The same for the tooltip of `control`.
void KeepToolTip(QWidget* control, const char* context, const char* source);
// The same for the entries of a fixed drop-down list, which it fills: the list keeps the entry
// chosen.
void KeepItems(QComboBox* list, const char* context, std::initializer_list<const char*> sources);

// Every marked text of `root` and the controls under it, in the current language.
void RetranslateKept(QWidget* root);

} // namespace velmor2::gui
