#include "framework/AccessibleNames.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <optional>
#include <set>
#include <utility>

namespace velmor2::gui
{
namespace
{

// Set on a check box that takes its name from its label, so that it can take it again.
constexpr const char* kNamedByLabel = "velmor2NamedByLabel";

// The fields a label can name; push buttons name themselves.
bool IsField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<const QCheckBox*>(w) != nullptr;
}

// The nearest widget right of `label` on its line: a field or not, whatever stands there first.
QWidget* RightOnLine(const QLabel* label, const QList<QWidget*>& widgets)
{
    const QRect l = label->geometry();
    QWidget* nearest = nullptr;
    for (QWidget* w : widgets)
    {
        const QRect r = w->geometry();
        if (w == label || r.x() <= l.center().x() || l.center().y() < r.top() || l.center().y() > r.bottom())
            continue;
        if (nearest == nullptr || r.x() < nearest->x())
            nearest = w;
    }
    return nearest;
}

// The field that starts just under `label`, less than a line lower, across from it.
QWidget* JustUnder(const QLabel* label, const QList<QWidget*>& widgets, const std::set<QWidget*>& named)
{
    const QRect l = label->geometry();
    QWidget* nearest = nullptr;
    for (QWidget* w : widgets)
    {
        const QRect r = w->geometry();
        const int gap = r.top() - (l.bottom() + 1);
        if (!IsField(w) || named.count(w) != 0 || gap < 0 || gap >= l.height() || r.left() > l.right() ||
            r.right() < l.left())
            continue;
        if (nearest == nullptr || r.top() < nearest->y())
            nearest = w;
    }
    return nearest;
}

void Pair(QLabel* label, QWidget* field, std::set<QWidget*>& named)
{
    label->setBuddy(field);
    named.insert(field);
    // A check box says its own text ("On"); the label says what it switches.
    if (qobject_cast<QCheckBox*>(field) != nullptr && field->accessibleName().isEmpty())
    {
        field->setAccessibleName(WithoutMnemonic(label->text()));
        field->setProperty(kNamedByLabel, true);
    }
}

QString LabelOf(const QWidget* field)
{
    for (const QLabel* label : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == field)
            return WithoutMnemonic(label->text());
    return {};
}

// The opened list and the edit field of each drop-down list of `form` take the list's name.
void NameListParts(QWidget* form)
{
    for (QComboBox* combo : form->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
    {
        const QString label = LabelOf(combo);
        const QString name = label.isEmpty() ? combo->accessibleName() : label;
        if (name.isEmpty())
            continue;
        combo->view()->setAccessibleName(name);
        if (QLineEdit* edit = combo->lineEdit())
            edit->setAccessibleName(name);
    }
}

} // namespace

QString WithoutMnemonic(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

void NameFormControls(QWidget* form)
{
    QList<QWidget*> widgets;
    QList<QLabel*> labels;
    std::set<QWidget*> named;
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        // A group box stands around its controls, not beside them.
        if (w->isWindow() || qobject_cast<QGroupBox*>(w) != nullptr)
            continue;
        widgets.append(w);
        if (auto* label = qobject_cast<QLabel*>(w))
        {
            // A label with an identifier is a display of its own ("Satellite" shows the name).
            if (label->buddy() != nullptr)
                named.insert(label->buddy());
            else if (label->objectName().isEmpty() && !WithoutMnemonic(label->text()).isEmpty())
                labels.append(label);
        }
    }
    // Labels beside their fields first, so a field on a label's line is never taken from under it.
    QList<QLabel*> unpaired;
    for (QLabel* label : labels)
    {
        // Beside a field, a label names it; beside a display or a button, it names nothing
        // else; alone on its line or beside another label, it stands over its field.
        QWidget* right = RightOnLine(label, widgets);
        if (right != nullptr && IsField(right) && named.count(right) == 0)
            Pair(label, right, named);
        else if (right == nullptr || labels.contains(right))
            unpaired.append(label);
    }
    for (QLabel* label : unpaired)
        if (QWidget* under = JustUnder(label, widgets, named))
            Pair(label, under, named);

    NameListParts(form);
    for (QLineEdit* edit : form->findChildren<QLineEdit*>())
    {
        if (!edit->isClearButtonEnabled())
            continue;
        for (QToolButton* button : edit->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            button->setAccessibleName(QCoreApplication::translate("AccessibleNames", "Clear"));
    }
}

void NameCheckBoxesAgain(QWidget* form)
{
    for (const QLabel* label : form->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    {
        if (QWidget* box = label->buddy(); box != nullptr && box->property(kNamedByLabel).toBool())
            box->setAccessibleName(WithoutMnemonic(label->text()));
    }
}

void NameFileDialogControls(QFileDialog* dialog)
{
    // The labels stand beside the lists they name, in Qt's own names for them.
    const std::pair<const char*, const char*> pairs[] = {{"lookInLabel", "lookInCombo"},
                                                         {"fileTypeLabel", "fileTypeCombo"}};
    for (const auto& [labelName, comboName] : pairs)
    {
        auto* label = dialog->findChild<QLabel*>(QLatin1String(labelName), Qt::FindDirectChildrenOnly);
        auto* combo = dialog->findChild<QComboBox*>(QLatin1String(comboName), Qt::FindDirectChildrenOnly);
        if (label != nullptr && combo != nullptr && label->buddy() == nullptr)
            label->setBuddy(combo);
    }
    NameListParts(dialog);
}

} // namespace velmor2::gui
