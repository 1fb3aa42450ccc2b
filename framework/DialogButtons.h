#pragma once
// The OK and Cancel buttons of the pages' dialogs: OK (1) the default, checking the fields
// through the dialog's accept(); Cancel (2) taking nothing.
#include "framework/CommandIds.h"

#include <QDialog>
#include <QPushButton>
#include <QRect>

namespace velmor2::gui
{

inline void AddOkCancel(QDialog* dialog, const QRect& ok, const QRect& cancel)
{
    auto* okButton = new QPushButton(QStringLiteral("OK"), dialog);
    okButton->setObjectName(ControlName(Ctl::IdOk));
    okButton->setGeometry(ok);
    okButton->setDefault(true);
    QObject::connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);

    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancelButton->setObjectName(ControlName(2));
    cancelButton->setGeometry(cancel);
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
}

} // namespace velmor2::gui
