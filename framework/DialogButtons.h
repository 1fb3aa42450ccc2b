#pragma once
// The OK and Cancel buttons of the pages' dialogs: OK (1) the default, checking the fields
// through the dialog's accept(); Cancel (2) taking nothing.
#include "framework/CommandIds.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRect>

namespace velmor2::gui
{

inline void AddOkCancel(QDialog* dialog, const QRect& ok, const QRect& cancel)
{
    auto* okButton = new QPushButton(QCoreApplication::translate("DialogButtons", "OK"), dialog);
    okButton->setObjectName(ControlName(Ctl::IdOk));
    okButton->setGeometry(ok);
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);

    auto* cancelButton = new QPushButton(QCoreApplication::translate("DialogButtons", "Cancel"), dialog);
    cancelButton->setObjectName(ControlName(2));
    cancelButton->setGeometry(cancel);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

// The buttons of a dialog that does one thing: its action (1, the default, accepting) and Cancel
// (2, rejecting), in the platform's order; `action` receives the action's button.
inline QDialogButtonBox* AddActionButtons(QDialog* dialog, const QString& text, QPushButton*& action)
{
    auto* buttons = new QDialogButtonBox(dialog);
    action = buttons->addButton(text, QDialogButtonBox::AcceptRole);
    action->setObjectName(ControlName(Ctl::IdOk));
    action->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(ControlName(2));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace velmor2::gui
