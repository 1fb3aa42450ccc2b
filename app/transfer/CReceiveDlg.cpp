/*
 * Runs one receive from the box in a worker and shows its progress. The constructor builds the
 * controls and wires the bridge's signals to them; OnInitDialog then hands the link settings to
 * the worker, opens the line and starts it. From there the worker reports through the bridge, and
 * OnEnded puts a successful result in words. The received bytes stay with the worker, where
 * Image() reads them.
 */
#include "app/transfer/CReceiveDlg.h"

#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"
#include "framework/FormControls.h"
#include "link/Packets.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using namespace velmor2::gui;

namespace
{
constexpr int kPointSize = 10;
}

CReceiveDlg::CReceiveDlg(LinkContext& link, QWidget* parent)
    : TransferDialog(link, QT_TRANSLATE_NOOP("velmor2::gui::TransferDialog", "Receive From STB"), parent),
      rx_(std::make_unique<velmor2::link::JRxThread>(link.session))
{
    setObjectName(QStringLiteral("dlg139"));
    const DialogUnits units = DialogUnits::FixForm(*this, kPointSize, 239, 98);
    const FormControls form(this, units);

    ok_ = form.Button(Ctl::IdOk, tr("OK"), 30, 78, 50, 14);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = form.Button(2, tr("Cancel"), 155, 78, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The status has the width of the dialog, and room for an end and its reason above the bar.
    form.Label(tr("Status"), 5, 10, 22, 8);
    form.Label(tr("Retry"), 95, 81, 19, 8);
    AddTransferControls(form, QRect(35, 10, 195, 8), QRect(120, 81, 30, 8), QRect(15, 45, 210, 13),
                        QRect(15, 61, 210, 8), cancel);
    connect(bridge_, &TransferBridge::OkEnabled, ok_, [this] { ok_->setEnabled(true); });
    // The bridge counts packets but the display wants bytes; widening to 64 bits before the
    // multiplication keeps the product from overflowing an int.
    connect(bridge_, &TransferBridge::ProgressPosSet, this,
            [this](int packets)
            { ShowBytes(qint64{packets} * static_cast<qint64>(velmor2::link::kPayloadSize)); });
}

CReceiveDlg::~CReceiveDlg()
{
    // The worker is joined before the bridge it reports to goes.
    rx_.reset();
}

void CReceiveDlg::OnInitDialog()
{
    NameTheLine();
    rx_->SetRetryLimit(link_.retryLimit);
    rx_->SetPollBudget(link_.pollBudget);
    rx_->SetConnectTimeout(std::chrono::seconds(link_.port.connectTimeout));
    rx_->Open(bridge_, link_.port.PortName(), link_.port.BaudRate());
    rx_->Start();
    ok_->setEnabled(false);
}

void CReceiveDlg::OnEnded(bool success)
{
    TransferDialog::OnEnded(success);
    // Integer division drops the remainder, so 2047 bytes read as 1 KB.
    if (success)
        progressLine_->setText(tr("%1 KB received. OK opens the list in the editor.").arg(total_ / 1024));
}

// The span owns nothing: a caller that needs the bytes longer than the dialog must copy them.
std::span<const std::uint8_t> CReceiveDlg::Image() const
{
    return rx_->Image();
}

void CReceiveDlg::ParkWorker()
{
    rx_->Cancel();
}
