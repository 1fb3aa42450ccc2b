#pragma once
// What the Receive and the Send dialog share: the caption, the bridge from the worker, the
// Status, Retry and progress controls, the progress in bytes and time left, the Cancel button
// that reads "Close" once the transfer has ended, and a close that parks the worker first,
// whatever it is doing (a message box of the worker may be up).
#include "app/transfer/LinkContext.h"
#include "app/transfer/TransferBridge.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace velmor2::gui
{

class FormControls;

class TransferDialog : public QDialog
{
    Q_OBJECT

  public:
    [[nodiscard]] TransferBridge& Bridge() { return *bridge_; }
    // Opens the port and starts the transfer; runs once, when the dialog first shows.
    virtual void OnInitDialog() = 0;

    void done(int result) override;

    // "412 KB of 896 KB, 40 s left": `done` of `total` bytes, and the time the rest takes at the
    // rate since the first byte of the image went (`sinceFirst`, in ms; negative when unknown).
    [[nodiscard]] static QString ProgressText(qint64 done, qint64 total, qint64 sinceFirst,
                                              qint64 doneAtFirst);
    // "Receive From STB (COM1, 115200 bps)".
    [[nodiscard]] static QString Caption(const char* command, const link::PortConfig& port);

  protected:
    TransferDialog(LinkContext& link, const char* command, QWidget* parent);
    // Parks the worker for good; the dialog closes right after.
    virtual void ParkWorker() = 0;
    void showEvent(QShowEvent* event) override;

    // Status (1039), Retry (1040), the progress bar (1038) and the line under it, placed by the
    // dialog; `close` is its Cancel button.
    void AddTransferControls(const FormControls& form, const QRect& status, const QRect& retry,
                             const QRect& progress, const QRect& progressLine, QPushButton* close);
    // The caption names the line the transfer uses.
    void NameTheLine();
    // Bytes of the image moved so far, of `total_`.
    void ShowBytes(qint64 done);
    // The transfer has ended or will not start: Cancel reads "Close".
    virtual void OnEnded(bool success);

    LinkContext& link_;
    TransferBridge* bridge_;
    QLabel* status_ = nullptr;
    QLabel* retry_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressLine_ = nullptr;
    QPushButton* close_ = nullptr;
    qint64 total_ = 0;
    qint64 done_ = 0;
    bool ended_ = false;

  private:
    const char* command_;
    bool initialised_ = false;
    bool closing_ = false;
    QElapsedTimer sinceFirst_;
    qint64 doneAtFirst_ = 0;
};

} // namespace velmor2::gui
