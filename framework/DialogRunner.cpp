/*
 * Runs modal dialogs, or lets a queued driver work them in a test. Run asks the shared script for
 * a driver first; only when there is none does it cancel an unattended dialog or show it to the
 * user.
 */
#include "framework/DialogRunner.h"

#include "framework/ScriptedAnswers.h"

#include <QPointer>
#include <QTimer>

namespace velmor2::gui
{

namespace
{
ScriptedAnswers<DialogRunner::Driver>& Script()
{
    static ScriptedAnswers<DialogRunner::Driver> script;
    return script;
}
} // namespace

int DialogRunner::Run(QDialog& dialog)
{
    std::optional<Driver> driver = Script().Take(dialog.objectName());
    if (!driver)
        return Script().Unattended() ? QDialog::Rejected : dialog.exec();

    // The driver starts from inside the modal loop, when the dialog is up.
    QPointer<QDialog> guard(&dialog);
    // The timer must be set before exec() blocks; with the dialog as context, it is dropped if the
    // dialog dies first.
    QTimer::singleShot(0, &dialog,
                       [guard, driver = std::move(*driver)]
                       {
                           driver(*guard);
                           // The guard is null if the driver destroyed the dialog; one it already
                           // closed is no longer visible and keeps its result.
                           if (guard && guard->isVisible())
                               guard->reject();
                       });
    return dialog.exec();
}

void DialogRunner::SetNextDriver(Driver driver)
{
    Script().Queue(std::move(driver));
}

void DialogRunner::SetUnattended(bool on)
{
    Script().SetUnattended(on);
}

QStringList DialogRunner::Opened()
{
    return Script().Asked();
}

void DialogRunner::Reset()
{
    Script().Forget();
    Script().SetUnattended(false);
}

int DialogRunner::PendingDrivers()
{
    return Script().Pending();
}

} // namespace velmor2::gui
