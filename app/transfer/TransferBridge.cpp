#include "app/transfer/TransferBridge.h"

#include "framework/MessageBox.h"

#include <QMessageBox>
#include <QWidget>

namespace velmor2::gui
{

void TransferBridge::Wait::Done()
{
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    dismissed.notify_all();
}

TransferBridge::TransferBridge(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("transferBridge"));
}

TransferBridge::~TransferBridge()
{
    Close();
}

void TransferBridge::Close()
{
    std::vector<std::shared_ptr<Wait>> waits;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        reports_.clear();
        waits.swap(waits_);
    }
    for (const auto& wait : waits)
        wait->Done();
    for (const auto& box : boxes_)
    {
        if (box)
            box->close();
    }
    boxes_.clear();
}

void TransferBridge::Post(Report report)
{
    {
        std::lock_guard lock(mutex_);
        if (closed_)
        {
            if (report.wait)
                report.wait->Done();
            return;
        }
        if (report.wait)
            waits_.push_back(report.wait);
        reports_.push_back(std::move(report));
    }
    // One wake-up at a time: the window's thread takes everything queued when it comes.
    if (!wakePosted_.exchange(true))
        QMetaObject::invokeMethod(this, &TransferBridge::Deliver, Qt::QueuedConnection);
}

void TransferBridge::Deliver()
{
    wakePosted_ = false;
    std::deque<Report> reports;
    {
        std::lock_guard lock(mutex_);
        reports.swap(reports_);
    }
    for (const Report& report : reports)
    {
        {
            std::lock_guard lock(mutex_);
            if (closed_)
                return;
        }
        Hand(report);
    }
}

void TransferBridge::Hand(const Report& r)
{
    switch (r.kind)
    {
    case Kind::Message:
    {
        const QString text = QString::fromStdString(r.text);
        emit MessageShown(text);
        // The box does not hold the window: Cancel stays usable while it is up.
        auto wait = r.wait;
        QMessageBox* box = MessageBox::ShowModeless(window_, text,
                                                    [wait]
                                                    {
                                                        if (wait)
                                                            wait->Done();
                                                    });
        if (box != nullptr)
        {
            // Over the transfer dialog and in front, where the user sees it: a window manager
            // stacks a new window that asked for no focus under the active modal dialog.
            box->raise();
            box->activateWindow();
            boxes_.emplace_back(box);
        }
        break;
    }
    case Kind::Status:
        emit StatusShown(QString::fromStdString(r.text));
        break;
    case Kind::Retry:
        emit RetryShown(static_cast<quint32>(r.a));
        break;
    case Kind::Range:
        emit ProgressRangeSet(static_cast<int>(r.a));
        break;
    case Kind::Pos:
        emit ProgressPosSet(static_cast<int>(r.a));
        break;
    case Kind::Ok:
        emit OkEnabled();
        break;
    case Kind::Ack:
        emit AckShown(static_cast<int>(r.a));
        break;
    case Kind::Sent:
        emit SentShown(static_cast<int>(r.a), static_cast<int>(r.b));
        break;
    case Kind::Total:
        emit TotalShown(static_cast<int>(r.a));
        break;
    case Kind::Expected:
        emit ExpectedShown(QString::fromStdString(r.text));
        break;
    case Kind::ClockStart:
        emit ClockStarted();
        break;
    case Kind::ClockStop:
        emit ClockStopped();
        break;
    }
}

void TransferBridge::ShowMessage(const std::string& text, std::stop_token cancelled)
{
    // Boxes asked for on the window's own thread (opening the port, starting) do not wait: that
    // thread shows them once it is back in its loop.
    if (!cancelled.stop_possible())
    {
        Post(Report{Kind::Message, text});
        return;
    }
    auto wait = std::make_shared<Wait>();
    Post(Report{Kind::Message, text, 0, 0, wait});
    std::unique_lock lock(wait->mutex);
    wait->dismissed.wait(lock, cancelled, [&] { return wait->done; });
}

void TransferBridge::ShowStatus(const std::string& text)
{
    Post(Report{Kind::Status, text});
}
void TransferBridge::ShowRetry(std::uint32_t count)
{
    Post(Report{Kind::Retry, {}, count});
}
void TransferBridge::SetProgressRange(int upper)
{
    Post(Report{Kind::Range, {}, upper});
}
void TransferBridge::SetProgressPos(int pos)
{
    Post(Report{Kind::Pos, {}, pos});
}
void TransferBridge::EnableOk()
{
    Post(Report{Kind::Ok});
}
void TransferBridge::ShowAck(std::uint8_t byte)
{
    Post(Report{Kind::Ack, {}, byte});
}
void TransferBridge::ShowSent(int bytes, int packets)
{
    Post(Report{Kind::Sent, {}, bytes, packets});
}
void TransferBridge::ShowTotal(int bytes)
{
    Post(Report{Kind::Total, {}, bytes});
}
void TransferBridge::ShowExpected(const std::string& text)
{
    Post(Report{Kind::Expected, text});
}
void TransferBridge::StartClock()
{
    Post(Report{Kind::ClockStart});
}
void TransferBridge::StopClock()
{
    Post(Report{Kind::ClockStop});
}

} // namespace velmor2::gui
