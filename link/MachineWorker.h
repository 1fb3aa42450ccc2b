#pragma once
// The worker thread of a transfer machine: parked until Run, runs passes until a pass parks it
// (the end step) or Cancel does, and is joined by its owner's destructor. Cancel never freezes
// the worker inside a pass: it requests a stop, which the pass notices between steps and inside
// its waits, and waits for the worker to park.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace velmor2::link
{

class MachineWorker
{
  public:
    // `pass` runs one pass; it returns false to park. `wake` makes the pass's waits return early
    // (the port's Interrupt).
    MachineWorker(std::function<bool(std::stop_token)> pass, std::function<void()> wake);
    ~MachineWorker();
    MachineWorker(const MachineWorker&) = delete;
    MachineWorker& operator=(const MachineWorker&) = delete;

    // Stops the passes for good and joins the thread. The owner calls it before anything the
    // passes use goes away; the destructor calls it too.
    void Shutdown();
    // Creates the thread, parked. False when it cannot be created.
    bool Create();
    [[nodiscard]] bool Created() const { return thread_.joinable(); }
    // Lets a parked worker run passes. False when there is no worker or it is not parked.
    bool Run();
    // Stops the passes and waits until the worker is parked (from the worker itself, only asks).
    void Cancel();
    [[nodiscard]] bool IsParked() const;
    // Waits until the worker is parked, at most `timeout`; true when it is.
    bool WaitParked(std::chrono::milliseconds timeout) const;
    // Stopped by Cancel since the last Run.
    [[nodiscard]] bool StopRequested() const;

  private:
    void Main();

    std::function<bool(std::stop_token)> pass_;
    std::function<void()> wake_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool runRequested_ = false;
    bool parked_ = true;
    bool quit_ = false;
    std::stop_source stop_;
    std::thread thread_;
};

} // namespace velmor2::link
