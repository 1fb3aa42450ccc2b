/*
 * Keeps each control's translation context and English sources in dynamic properties on the
 * control itself, so the marks live and die with it. The Keep functions write the properties and
 * then call Retranslate, the same step RetranslateKept later runs over a whole widget tree. A
 * control has one context for its text, tooltip and entries, so the latest Keep call on it decides
 * the context for all of them.
 */
#include "framework/KeptText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>

namespace velmor2::gui
{

namespace
{

// The properties a marked control holds: its context, and the sources of its text, tooltip and
// entries.
constexpr const char* kContext = "velmor2KeptContext";
constexpr const char* kText = "velmor2KeptText";
constexpr const char* kToolTip = "velmor2KeptToolTip";
constexpr const char* kItems = "velmor2KeptItems";

QString Translated(const QWidget* control, const QByteArray& source)
{
    return QCoreApplication::translate(control->property(kContext).toByteArray().constData(),
                                       source.constData());
}

void ShowText(QWidget* control, const QString& text)
{
    // The window title is the fallback, which is how a plain page or dialog gets its own title
    // marked.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
    else
        control->setWindowTitle(text);
}

void Retranslate(QWidget* control)
{
    // An unset property reads as an invalid QVariant, so an unmarked control keeps the text it
    // has.
    if (const QVariant text = control->property(kText); text.isValid())
        ShowText(control, Translated(control, text.toByteArray()));
    if (const QVariant tip = control->property(kToolTip); tip.isValid())
        control->setToolTip(Translated(control, tip.toByteArray()));
    if (auto* list = qobject_cast<QComboBox*>(control))
    {
        const QList<QByteArray> items = list->property(kItems).value<QList<QByteArray>>();
        // Entries are renamed in place rather than cleared and refilled, which leaves the current
        // index alone.
        for (int i = 0; i < items.size() && i < list->count(); ++i)
            list->setItemText(i, Translated(control, items[i]));
    }
}

} // namespace

void KeepText(QWidget* control, const char* context, const char* source)
{
    control->setProperty(kContext, QByteArray(context));
    control->setProperty(kText, QByteArray(source));
    Retranslate(control);
}

void KeepToolTip(QWidget* control, const char* context, const char* source)
{
    control->setProperty(kContext, QByteArray(context));
    control->setProperty(kToolTip, QByteArray(source));
    Retranslate(control);
}

void KeepItems(QComboBox* list, const char* context, std::initializer_list<const char*> sources)
{
    QList<QByteArray> items;
    for (const char* source : sources)
        items.append(QByteArray(source));
    list->setProperty(kContext, QByteArray(context));
    list->setProperty(kItems, QVariant::fromValue(items));
    // Only tops the list up: three sources on an empty list add three blank entries for
    // Retranslate to fill, and a second call adds none.
    while (list->count() < items.size())
        list->addItem(QString());
    Retranslate(list);
}

void RetranslateKept(QWidget* root)
{
    // findChildren leaves out the root itself.
    Retranslate(root);
    for (QWidget* control : root->findChildren<QWidget*>())
        Retranslate(control);
}

} // namespace velmor2::gui
