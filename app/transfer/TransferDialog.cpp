#include "app/transfer/TransferDialog.h"

#include "framework/CommandIds.h"
#include "framework/FormControls.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace velmor2::gui
{

TransferDialog::TransferDialog(LinkContext& link, const char* command, QWidget* parent)
    : QDialog(parent), link_(link), bridge_(new TransferBridge(this)), command_(command)
{
    setWindowTitle(tr(command));
}

QString TransferDialog::Caption(const char* command, const link::PortConfig& port)
{
    return tr("%1 (%2, %3 bps)")
        .arg(tr(command), QString::fromStdString(port.PortName()))
        .arg(port.BaudRate());
}

void TransferDialog::NameTheLine()
{
    setWindowTitle(Caption(command_, link_.port));
}

QString TransferDialog::ProgressText(qint64 done, qint64 total, qint64 sinceFirst, qint64 doneAtFirst)
{
    QString text = tr("%1 KB of %2 KB").arg(done / 1024).arg(total / 1024);
    // The rate only once it means something: a second of the image on the line.
    if (sinceFirst < 1000 || done <= doneAtFirst || done >= total)
        return text;
    const double msPerByte = static_cast<double>(sinceFirst) / static_cast<double>(done - doneAtFirst);
    const auto left = static_cast<qint64>(msPerByte * static_cast<double>(total - done) / 1000.0 + 0.999);
    if (left < 60)
        return text + tr(", %1 s left").arg(left);
    return text + tr(", %1 min %2 s left").arg(left / 60).arg(left % 60);
}

void TransferDialog::AddTransferControls(const FormControls& form, const QRect& status, const QRect& retry,
                                         const QRect& progress, const QRect& progressLine, QPushButton* close)
{
    close_ = close;
    status_ = form.Label(QString(), status.x(), status.y(), status.width(), status.height());
    status_->setObjectName(ControlName(1039));
    // An end may say why on further lines: the field keeps its first line where a single line
    // stands and grows down towards the progress bar.
    const QRect one = status_->geometry();
    const int top = one.y() + (one.height() - status_->fontMetrics().height()) / 2;
    const int bottom =
        form.Units().Rect(progress.x(), progress.y(), 1, 1).y() - form.Units().Rect(0, 0, 1, 2).height();
    status_->setGeometry(one.x(), top, one.width(), std::max(one.height(), bottom - top));
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setWordWrap(true);
    retry_ = form.Label(QString(), retry.x(), retry.y(), retry.width(), retry.height());
    retry_->setObjectName(ControlName(1040));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(ControlName(1038));
    progress_->setGeometry(
        form.Units().Rect(progress.x(), progress.y(), progress.width(), progress.height()));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("%p%"));
    progress_->setTextVisible(true);
    progressLine_ = form.Label(QString(), progressLine.x(), progressLine.y(), progressLine.width(),
                               progressLine.height());
    progressLine_->setObjectName(QStringLiteral("progressLine"));
    // The state in words; the machine's own status texts are for the command line.
    connect(bridge_, &TransferBridge::StateShown, status_,
            [this](const QString& text)
            {
                status_->setText(text);
                status_->setToolTip(text.contains(QLatin1Char('\n')) ? text : QString());
            });
    connect(bridge_, &TransferBridge::RetryShown, retry_,
            [this](quint32 count) { retry_->setText(QString::number(count)); });
    connect(bridge_, &TransferBridge::ProgressRangeSet, progress_,
            [this](int upper) { progress_->setRange(0, upper); });
    connect(bridge_, &TransferBridge::ProgressPosSet, progress_, &QProgressBar::setValue);
    connect(bridge_, &TransferBridge::TotalShown, this,
            [this](int bytes)
            {
                total_ = bytes;
                ShowBytes(0);
            });
    connect(bridge_, &TransferBridge::TransferEnded, this, &TransferDialog::OnEnded);
}

void TransferDialog::ShowBytes(qint64 done)
{
    if (total_ <= 0)
        return;
    done = std::min(done, total_);
    done_ = done;
    if (done > 0 && !sinceFirst_.isValid())
    {
        sinceFirst_.start();
        doneAtFirst_ = done;
    }
    progressLine_->setText(
        ProgressText(done, total_, sinceFirst_.isValid() ? sinceFirst_.elapsed() : -1, doneAtFirst_));
}

void TransferDialog::OnEnded(bool /*success*/)
{
    ended_ = true;
    // Nothing is left to wait for.
    if (total_ > 0)
        progressLine_->setText(ProgressText(done_, total_, -1, 0));
    if (close_ != nullptr)
        close_->setText(tr("Close"));
}

void TransferDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!initialised_)
    {
        initialised_ = true;
        OnInitDialog();
    }
}

void TransferDialog::done(int result)
{
    // OK, Cancel, Escape and the window's close button all come here. The worker parks first:
    // after that nothing of this dialog is touched from its thread.
    if (!closing_)
    {
        closing_ = true;
        ParkWorker();
        // What the end step queued on its way out (the send end runs here) is not shown.
        bridge_->Close();
    }
    QDialog::done(result);
}

} // namespace velmor2::gui
