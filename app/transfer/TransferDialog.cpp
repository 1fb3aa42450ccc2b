#include "app/transfer/TransferDialog.h"

#include "framework/CommandIds.h"
#include "framework/FormControls.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace velmor2::gui
{

TransferDialog::TransferDialog(LinkContext& link, const char* captionStart, QWidget* parent)
    : QDialog(parent), link_(link), bridge_(new TransferBridge(this))
{
    setWindowTitle(QString::fromLatin1(captionStart) + QString::fromLatin1(kWebAddress));
}

void TransferDialog::AddTransferControls(const FormControls& form, const QRect& status, const QRect& retry,
                                         const QRect& progress)
{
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
    progress_->setTextVisible(false);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    connect(bridge_, &TransferBridge::StatusShown, status_,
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
