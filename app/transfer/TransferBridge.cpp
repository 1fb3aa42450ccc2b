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

void TransferBridge::Post(std::function<void()> hand, std::shared_ptr<Wait> wait)
{
    {
        std::lock_guard lock(mutex_);
        if (closed_)
        {
            if (wait)
                wait->Done();
            return;
        }
        if (wait)
            waits_.push_back(wait);
        reports_.push_back(Report{std::move(hand), std::move(wait)});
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
        report.hand();
    }
}

void TransferBridge::Open(const QString& text, const std::shared_ptr<Wait>& wait)
{
    emit MessageShown(text);
    // The box does not hold the window: Cancel stays usable while it is up.
    QMessageBox* box = MessageBox::ShowModeless(window_, text,
                                                [wait]
                                                {
                                                    if (wait)
                                                        wait->Done();
                                                });
    if (box != nullptr)
    {
        // Over the transfer dialog and in front, where the user sees it: a window manager stacks a
        // new window that asked for no focus under the active modal dialog.
        box->raise();
        box->activateWindow();
        boxes_.emplace_back(box);
    }
}

void TransferBridge::ShowMessage(const std::string& text, std::stop_token cancelled)
{
    const QString message = QString::fromStdString(text);
    // Boxes asked for on the window's own thread (opening the port, starting) do not wait: that
    // thread shows them once it is back in its loop.
    if (!cancelled.stop_possible())
    {
        Post([this, message] { Open(message, nullptr); });
        return;
    }
    auto wait = std::make_shared<Wait>();
    Post([this, message, wait] { Open(message, wait); }, wait);
    std::unique_lock lock(wait->mutex);
    wait->dismissed.wait(lock, cancelled, [&] { return wait->done; });
}

void TransferBridge::ShowStatus(const std::string& text)
{
    Post([this, text = QString::fromStdString(text)] { emit StatusShown(text); });
}
void TransferBridge::ShowState(const std::string& words)
{
    Post([this, words = QString::fromStdString(words)] { emit StateShown(words); });
}
void TransferBridge::Ended(bool success)
{
    Post([this, success] { emit TransferEnded(success); });
}
void TransferBridge::ShowRetry(std::uint32_t count)
{
    Post([this, count] { emit RetryShown(count); });
}
void TransferBridge::SetProgressRange(int upper)
{
    Post([this, upper] { emit ProgressRangeSet(upper); });
}
void TransferBridge::SetProgressPos(int pos)
{
    Post([this, pos] { emit ProgressPosSet(pos); });
}
void TransferBridge::EnableOk()
{
    Post([this] { emit OkEnabled(); });
}
void TransferBridge::ShowAck(std::uint8_t byte)
{
    Post([this, byte] { emit AckShown(byte); });
}
void TransferBridge::ShowSent(int bytes, int packets)
{
    Post([this, bytes, packets] { emit SentShown(bytes, packets); });
}
void TransferBridge::ShowTotal(int bytes)
{
    Post([this, bytes] { emit TotalShown(bytes); });
}
void TransferBridge::ShowExpected(const std::string& text)
{
    Post([this, text = QString::fromStdString(text)] { emit ExpectedShown(text); });
}
void TransferBridge::StartClock()
{
    Post([this] { emit ClockStarted(); });
}
void TransferBridge::StopClock()
{
    Post([this] { emit ClockStopped(); });
}

} // namespace velmor2::gui
