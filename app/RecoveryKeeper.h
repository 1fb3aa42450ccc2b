#pragma once
// Recovery copies, so that a crash loses at most a minute: while the document is modified the
// editor writes it every minute, and when SIGTERM or SIGHUP tells it to end, to the recovery
// folder ($XDG_STATE_HOME/velmor2/recovery, by default ~/.local/state/velmor2/recovery). A save,
// a close that discards and every clean end remove it. Each running editor holds a lock on a file
// of its own there, so two editors keep separate copies, and a copy whose lock is free was left by
// an editor that did not end cleanly: the next start offers to restore it, holding that lock while
// it asks, so that two editors started together do not both offer it. The offer says when the file
// was changed on disk since, and how much it differs. The folder and the copies are the user's
// alone (0700, 0600); a folder that cannot be made or written is said once.
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <vector>

class QSocketNotifier;
class QTimer;
class QWidget;

namespace velmor2::gui
{

class DocumentSession;

class RecoveryKeeper : public QObject
{
    Q_OBJECT

  public:
    static constexpr std::chrono::milliseconds kInterval{60000};

    RecoveryKeeper(DocumentSession& session, QWidget* dialogParent, QObject* parent = nullptr);
    // A clean end: this editor's copy and lock go.
    ~RecoveryKeeper() override;
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    [[nodiscard]] static QString Folder();

    // Offers the copies left by editors that did not end cleanly, newest first, then keeps this
    // editor's own: the timer, the lock, SIGTERM and SIGHUP.
    void Start();
    void SetInterval(std::chrono::milliseconds interval);

    // Writes the copy of a modified document: the window's thread only encodes it, a worker writes
    // the file. A copy still being written makes this one wait for the next time.
    void WriteCopy();
    // Waits until a copy being written is on disk.
    void Flush();
    [[nodiscard]] QString CopyPath() const;

    // How long the last copy took: encoding on the window's thread, writing on the worker.
    struct Timing
    {
        double encodeMs = 0;
        double writeMs = 0;
    };
    [[nodiscard]] Timing LastTiming() const;

  private:
    struct Leftover;
    void OfferLeftovers();
    // Offers one copy; true when it was restored.
    bool Offer(const Leftover& l);
    void RemoveLeftover(const QString& id) const;
    // Says once a run that no copy can be kept, and why.
    void SayUnusable(const QString& why);
    void Remove();
    void OnStateChanged();
    void OnSignal();
    [[nodiscard]] QString FileOf(const QString& id, const char* extension) const;

    DocumentSession& session_;
    QWidget* dialogParent_;
    QString folder_;
    QString id_;
    int lockFd_ = -1;
    QTimer* timer_ = nullptr;
    QSocketNotifier* signalNotifier_ = nullptr;
    std::future<void> writing_;
    bool copyWritten_ = false;
    bool warned_ = false;
    double encodeMs_ = 0;
    std::atomic<double> writeMs_{0};
};

} // namespace velmor2::gui
