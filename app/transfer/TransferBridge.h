#pragma once
// The transfer machines report from their worker thread; this bridge queues every report in
// order under its own lock and wakes the window's thread, which hands them on as signals. The
// worker never waits for the window: only a message box waits, and only until it is dismissed
// or the transfer is stopped.
#include "link/TransferObserver.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QMessageBox;
class QWidget;

namespace velmor2::gui
{

class TransferBridge final : public QObject, public link::TransferObserver
{
    Q_OBJECT

  public:
    // Message boxes open over `window`.
    explicit TransferBridge(QWidget* window);
    ~TransferBridge() override;

    // From here on nothing more is shown, open boxes close and every waiting worker goes on.
    void Close();

    // TransferObserver, from any thread.
    void ShowMessage(const std::string& text, std::stop_token cancelled) override;
    void ShowStatus(const std::string& text) override;
    void ShowState(const std::string& words) override;
    void Ended(bool success) override;
    void ShowRetry(std::uint32_t count) override;
    void SetProgressRange(int upper) override;
    void SetProgressPos(int pos) override;
    void EnableOk() override;
    void ShowAck(std::uint8_t byte) override;
    void ShowSent(int bytes, int packets) override;
    void ShowTotal(int bytes) override;
    void ShowExpected(const std::string& text) override;
    void StartClock() override;
    void StopClock() override;

  signals:
    void StatusShown(const QString& text);
    void StateShown(const QString& words);
    void TransferEnded(bool success);
    void RetryShown(quint32 count);
    void ProgressRangeSet(int upper);
    void ProgressPosSet(int pos);
    void OkEnabled();
    void AckShown(int byte);
    void SentShown(int bytes, int packets);
    void TotalShown(int bytes);
    void ExpectedShown(const QString& text);
    void ClockStarted();
    void ClockStopped();
    void MessageShown(const QString& text);

  private:
    // A worker waiting for its message box to go.
    struct Wait
    {
        std::mutex mutex;
        bool done = false;
        std::condition_variable_any dismissed;
        void Done();
    };
    // One report: what the window's thread does with it, and the worker waiting on it, if any.
    struct Report
    {
        std::function<void()> hand;
        std::shared_ptr<Wait> wait;
    };

    void Post(std::function<void()> hand, std::shared_ptr<Wait> wait = {});
    void Deliver();
    // The message box, on the window's thread.
    void Open(const QString& text, const std::shared_ptr<Wait>& wait);

    QWidget* window_;
    std::mutex mutex_;
    std::deque<Report> reports_;
    std::vector<std::shared_ptr<Wait>> waits_;
    bool closed_ = false;
    std::atomic<bool> wakePosted_{false};
    std::vector<QPointer<QMessageBox>> boxes_;
};

} // namespace velmor2::gui
