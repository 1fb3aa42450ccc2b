#pragma once
// "Send To STB" (dialog 138): sends the document's database with the send machine and shows its
// progress in words and bytes, what the box said last, the time since the start (timer 2313) and
// the estimate. Cancel is the only way out; it reads "Close" once the transfer has ended.
#include "app/transfer/TransferDialog.h"
#include "link/JTxThread.h"

#include <memory>

class QLabel;
class QTimer;

namespace velmor2
{
class CVelmor2Doc;
}

class CSendDlg final : public velmor2::gui::TransferDialog
{
    Q_OBJECT

  public:
    static constexpr int kClockTimerId = 2313;
    static constexpr int kClockPeriodMs = 1000;

    CSendDlg(velmor2::gui::LinkContext& link, velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);
    ~CSendDlg() override;

    void OnInitDialog() override;
    // One tick of timer 2313: a second more on the elapsed clock.
    void OnTimer();
    [[nodiscard]] velmor2::link::JTxThread& Machine() { return *tx_; }

  protected:
    void ParkWorker() override;
    void OnEnded(bool success) override;

  private:
    void StartClock();

    velmor2::CVelmor2Doc& doc_;
    QTimer* clock_;
    QLabel* elapsed_ = nullptr;
    int seconds_ = 0;
    int minutes_ = 0;
    std::unique_ptr<velmor2::link::JTxThread> tx_;
};
