#pragma once
// What the Receive and the Send dialog share: the caption, the bridge from the worker, the
// Status, Retry and progress controls, and a close that parks the worker first, whatever it is
// doing (a message box of the worker may be up).
#include "app/transfer/LinkContext.h"
#include "app/transfer/TransferBridge.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace velmor2::gui
{

class FormControls;

class TransferDialog : public QDialog
{
    Q_OBJECT

  public:
    static constexpr const char* kWebAddress = "https://velmor2.example.org";

    [[nodiscard]] TransferBridge& Bridge() { return *bridge_; }
    // Opens the port and starts the transfer; runs once, when the dialog first shows.
    virtual void OnInitDialog() = 0;

    void done(int result) override;

  protected:
    TransferDialog(LinkContext& link, const char* captionStart, QWidget* parent);
    // Parks the worker for good; the dialog closes right after.
    virtual void ParkWorker() = 0;
    void showEvent(QShowEvent* event) override;

    // Status (1039), Retry (1040) and the progress bar (1038), placed by the dialog.
    void AddTransferControls(const FormControls& form, const QRect& status, const QRect& retry,
                             const QRect& progress);

    LinkContext& link_;
    TransferBridge* bridge_;
    QLabel* status_ = nullptr;
    QLabel* retry_ = nullptr;
    QProgressBar* progress_ = nullptr;

  private:
    bool initialised_ = false;
    bool closing_ = false;
};

} // namespace velmor2::gui
