#pragma once
// Every modal dialog the pages open runs through here, so a test can work the real dialog while it
// shows and no test ever waits on a modal window.
//
// In a test:
//     DialogRunner::SetNextDriver([](QDialog& dialog) {
//         auto* name = dialog.findChild<QLineEdit*>("ctl1005");
//         QTest::keyClicks(name, "Astra");
//         QTest::mouseClick(dialog.findChild<QPushButton*>("ctl1"), Qt::LeftButton);
//     });
//     page.OnAddSatellite();   // the dialog opens, the driver works it, the page goes on
//
// The driver runs inside the dialog's own modal loop, once the dialog is showing. A dialog the
// driver leaves open (a validation message kept it open, say) is cancelled when the driver returns.
#include <QDialog>
#include <QStringList>

#include <functional>

namespace velmor2::gui
{

class DialogRunner
{
  public:
    using Driver = std::function<void(QDialog&)>;

    // Runs `dialog` modally; QDialog::Accepted or QDialog::Rejected.
    static int Run(QDialog& dialog);

    // --- For tests ---------------------------------------------------------------------------
    // The next dialog to run is worked by `driver` (drivers queue up in order).
    static void SetNextDriver(Driver driver);
    // While on, a dialog with no driver waiting is not shown: it is cancelled at once.
    static void SetUnattended(bool on);
    // The object names of the dialogs run since the last Reset(), driven or not.
    [[nodiscard]] static QStringList Opened();
    // Forgets the drivers and the dialogs run; unattended off.
    static void Reset();
    [[nodiscard]] static int PendingDrivers();
};

} // namespace velmor2::gui
