#pragma once
// "Receive From STB" (dialog 139): receives the box's database with the receive machine and
// shows its progress in words and bytes. OK is enabled by a successful end; the image then waits
// in Image().
#include "app/transfer/TransferDialog.h"
#include "link/JRxThread.h"

#include <memory>
#include <span>

class QPushButton;

class CReceiveDlg final : public velmor2::gui::TransferDialog
{
    Q_OBJECT

  public:
    explicit CReceiveDlg(velmor2::gui::LinkContext& link, QWidget* parent = nullptr);
    ~CReceiveDlg() override;

    void OnInitDialog() override;
    // Header and image of a successful transfer, empty otherwise; valid until the dialog goes.
    [[nodiscard]] std::span<const std::uint8_t> Image() const;
    [[nodiscard]] velmor2::link::JRxThread& Machine() { return *rx_; }

  protected:
    void ParkWorker() override;
    void OnEnded(bool success) override;

  private:
    QPushButton* ok_ = nullptr;
    std::unique_ptr<velmor2::link::JRxThread> rx_;
};
