#pragma once
// Places the controls of a dialog template on a widget: each at its position in dialog units,
// each carrying its control identifier as object name. Labels and group boxes have no identifier.
#include "framework/DialogUnits.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace velmor2::gui
{

class FormControls
{
  public:
    FormControls(QWidget* host, const DialogUnits& units) : host_(host), units_(units) {}

    [[nodiscard]] const DialogUnits& Units() const { return units_; }

    QGroupBox* GroupBox(const QString& text, int x, int y, int width, int height) const;
    QLabel* Label(const QString& text, int x, int y, int width, int height) const;
    QLineEdit* Edit(int id, int x, int y, int width, int height) const;
    // An edit box that takes digits only, right-aligned.
    QLineEdit* NumberEdit(int id, int x, int y, int width, int height) const;
    // A drop-down list; `height` is the template's, which includes the opened list.
    QComboBox* DropDownList(int id, int x, int y, int width, int height, const QStringList& items = {}) const;
    QCheckBox* CheckBox(int id, const QString& text, int x, int y, int width, int height) const;
    QPushButton* Button(int id, const QString& text, int x, int y, int width, int height) const;

    // The height of a closed drop-down list, in dialog units.
    static constexpr int kClosedComboHeight = 13;

  private:
    QWidget* host_;
    DialogUnits units_;
};

// Widens `control` (never narrows it) so `text` shows whole in it, or for a drop-down list its
// longest entry when `text` is empty; a fixed-size dialog grows by as much as the control then
// reaches past it, keeping the control's margin to the right edge.
void WidenToShow(QWidget* dialog, QWidget* control, const QString& text = {});

// Tab and Shift+Tab in the opened list of any drop-down list under `form` take the entry
// highlighted, as a click would, close the list and go on to the next or previous control.
void TabLeavesDropDownLists(QWidget* form);

// Tab visits `widgets` in the order given, whatever the order they were made in: a form's controls
// column by column, each column top to bottom, the button that stores them last.
void SetTabOrder(std::initializer_list<QWidget*> widgets);
void SetTabOrder(const QList<QWidget*>& widgets);

// "0" to "20": the receiver's age limits.
[[nodiscard]] QStringList AgeLimitItems();
// The service types in the order of their values.
[[nodiscard]] QStringList ServiceTypeItems();

} // namespace velmor2::gui
