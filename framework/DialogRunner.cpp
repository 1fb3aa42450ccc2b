#include "framework/DialogRunner.h"

#include <QPointer>
#include <QQueue>
#include <QTimer>

namespace velmor2::gui
{

namespace
{
struct State
{
    QQueue<DialogRunner::Driver> drivers;
    bool unattended = false;
    QStringList opened;
};

State& TheState()
{
    static State state;
    return state;
}
} // namespace

int DialogRunner::Run(QDialog& dialog)
{
    State& s = TheState();
    s.opened.append(dialog.objectName());
    if (s.drivers.isEmpty())
        return s.unattended ? QDialog::Rejected : dialog.exec();

    // The driver starts from inside the modal loop, when the dialog is up.
    Driver driver = s.drivers.dequeue();
    QPointer<QDialog> guard(&dialog);
    QTimer::singleShot(0, &dialog,
                       [guard, driver = std::move(driver)]
                       {
                           driver(*guard);
                           if (guard && guard->isVisible())
                               guard->reject();
                       });
    return dialog.exec();
}

void DialogRunner::SetNextDriver(Driver driver)
{
    TheState().drivers.enqueue(std::move(driver));
}

void DialogRunner::SetUnattended(bool on)
{
    TheState().unattended = on;
}

QStringList DialogRunner::Opened()
{
    return TheState().opened;
}

void DialogRunner::Reset()
{
    State& s = TheState();
    s.drivers.clear();
    s.opened.clear();
    s.unattended = false;
}

int DialogRunner::PendingDrivers()
{
    return static_cast<int>(TheState().drivers.size());
}

} // namespace velmor2::gui
