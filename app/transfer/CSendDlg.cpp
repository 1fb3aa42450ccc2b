#include "app/transfer/CSendDlg.h"

#include "framework/CommandIds.h"
#include "framework/DialogUnits.h"
#include "framework/FormControls.h"
#include "link/Packets.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace velmor2::gui;

namespace
{
constexpr int kPointSize = 10;

// Two digits are a minimum width, not a limit: 1 and 15 give "01:15", 100 and 0 give "100:00".
QString Clock(int minutes, long seconds)
{
    return QString::asprintf("%02d:%02ld", minutes, seconds);
}
} // namespace

CSendDlg::CSendDlg(LinkContext& link, velmor2::CVelmor2Doc& doc, QWidget* parent)
    : TransferDialog(link, QT_TRANSLATE_NOOP("velmor2::gui::TransferDialog", "Send To STB"), parent),
      doc_(doc), clock_(new QTimer(this)), tx_(std::make_unique<velmor2::link::JTxThread>(link.session))
{
    setObjectName(QStringLiteral("dlg138"));
    // The status has room for an end and its reason (four lines) above the bar; what the box
    // said and the figures of the image under it.
    const DialogUnits units = DialogUnits::FixForm(*this, kPointSize, 254, 142);
    const FormControls form(this, units);

    auto* cancel = form.Button(2, tr("Cancel"), 10, 120, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const auto field = [&](int id, int x, int y, int w, int h)
    {
        QLabel* label = form.Label(QString(), x, y, w, h);
        label->setObjectName(ControlName(id));
        return label;
    };
    form.Label(tr("Elapsed"), 5, 10, 30, 10);
    elapsed_ = field(1041, 45, 10, 30, 10);
    form.Label(tr("Expected"), 90, 10, 35, 10);
    QLabel* expected = field(1042, 130, 10, 35, 10);
    form.Label(tr("Retry"), 190, 10, 20, 10);
    form.Label(tr("Status"), 5, 26, 25, 10);
    AddTransferControls(form, QRect(35, 26, 210, 10), QRect(220, 10, 25, 10), QRect(15, 64, 225, 13),
                        QRect(15, 80, 225, 10), cancel);
    // What the box said last, in words (the byte itself in the tooltip).
    form.Label(tr("Box"), 5, 92, 25, 10);
    QLabel* ack = field(1043, 35, 92, 210, 10);
    form.Label(tr("Sending"), 6, 106, 28, 8);
    QLabel* sending = field(1044, 45, 104, 35, 10);
    form.Label(tr("Total"), 86, 106, 17, 8);
    QLabel* total = field(1046, 110, 104, 35, 10);
    form.Label(tr("Byte"), 150, 104, 15, 10);
    form.Label(tr("Packets"), 180, 106, 27, 8);
    QLabel* packets = field(1047, 210, 104, 30, 10);

    clock_->setObjectName(QStringLiteral("timer%1").arg(kClockTimerId));
    clock_->setInterval(kClockPeriodMs);
    connect(clock_, &QTimer::timeout, this, &CSendDlg::OnTimer);

    connect(bridge_, &TransferBridge::AckShown, ack,
            [ack](int byte)
            {
                const auto b = static_cast<std::uint8_t>(byte);
                ack->setText(QString::fromStdString(velmor2::link::ControlByteWords(b)));
                ack->setToolTip(QString::asprintf("0x%02x ", static_cast<unsigned>(b)) +
                                QString::fromStdString(velmor2::link::ControlByteText(b, false)));
            });
    connect(bridge_, &TransferBridge::SentShown, this,
            [this, sending, packets](int bytes, int count)
            {
                sending->setText(QString::number(bytes));
                packets->setText(QString::number(count));
                ShowBytes(bytes);
            });
    connect(bridge_, &TransferBridge::TotalShown, total,
            [total](int bytes) { total->setText(QString::number(bytes)); });
    connect(bridge_, &TransferBridge::ExpectedShown, expected, &QLabel::setText);
    connect(bridge_, &TransferBridge::ClockStopped, clock_, &QTimer::stop);
}

CSendDlg::~CSendDlg()
{
    // The worker is joined before the bridge it reports to goes.
    tx_.reset();
}

void CSendDlg::OnInitDialog()
{
    NameTheLine();
    tx_->SetRetryLimit(link_.retryLimit);
    tx_->SetPollBudget(link_.pollBudget);
    tx_->SetConnectTimeout(std::chrono::seconds(link_.port.connectTimeout));
    tx_->Open(bridge_, link_.port.PortName(), link_.port.BaudRate());
    // The image is assembled from the start-up directory, as a file would be.
    if (!link_.startupDirectory.empty())
        QDir::setCurrent(QString::fromStdString(link_.startupDirectory));
    if (tx_->Start(doc_) == velmor2::link::StartResult::Started)
        StartClock(); // the elapsed time counts from the start, the wait for the box included
    else
        OnEnded(false); // stopped with its message: nothing runs, Cancel only closes
}

void CSendDlg::StartClock()
{
    seconds_ = 0;
    minutes_ = 0;
    elapsed_->setText(Clock(minutes_, seconds_));
    clock_->start();
}

void CSendDlg::OnEnded(bool success)
{
    TransferDialog::OnEnded(success);
    clock_->stop();
}

void CSendDlg::OnTimer()
{
    // At 59 seconds the next tick makes 60, which becomes 0 and one minute more.
    if (++seconds_ >= 60)
    {
        seconds_ -= 60;
        ++minutes_;
    }
    // Minutes are not wrapped: after 100 minutes the clock reads 100:00.
    elapsed_->setText(Clock(minutes_, seconds_));
}

// A ClockStarted report still queued cannot restart the timer later, because done closes the
// bridge right after this and drops what is waiting.
void CSendDlg::ParkWorker()
{
    clock_->stop();
    tx_->Cancel();
    clock_->stop();
}
