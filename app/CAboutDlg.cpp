/*
 * Builds the whole About box in its constructor: it fixes the form in dialog units, places the
 * icon, two labels and the OK button on it, and lets OK close the dialog through accept.
 */
#include "app/CAboutDlg.h"

#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

using velmor2::gui::DialogUnits;

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg100"));
    setWindowTitle(tr("About Velmor2 :: %1").arg(QString::fromLatin1(kWebAddress)));
    const DialogUnits units = DialogUnits::FixForm(*this, 8, 235, 55);

    auto* icon = new QLabel(this);
    // The pixmap is asked for at the field's size in pixels but at most 32 x 32, so a field of 40
    // x 38 pixels gets 32 x 32.
    icon->setPixmap(QApplication::windowIcon().pixmap(units.Size(20, 20).boundedTo(QSize(32, 32))));
    icon->setGeometry(units.Rect(11, 17, 20, 20));

    auto* version = new QLabel(tr("Velmor2 Version %1").arg(QApplication::applicationVersion()), this);
    version->setGeometry(units.Rect(40, 10, 119, 8));
    auto* company = new QLabel(tr("Copyright (C) 2026 The Velmor2 developers"), this);
    company->setGeometry(units.Rect(40, 25, 140, 8));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(velmor2::gui::ControlName(velmor2::gui::Ctl::IdOk));
    ok->setDefault(true);
    ok->setGeometry(units.Rect(178, 7, 50, 16));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
