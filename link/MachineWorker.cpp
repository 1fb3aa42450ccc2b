/*
 * Runs passes on one long-lived thread that sleeps between runs. Run and Main hand over through
 * runRequested_ and parked_, which mutex_ guards and changed_ signals, and the worker counts as
 * parked only when no request is pending either. Create has to succeed before Run can, and
 * Shutdown ends the thread for good.
 */
#include "link/MachineWorker.h"

#include <system_error>

namespace velmor2::link
{

MachineWorker::MachineWorker(std::function<bool(std::stop_token)> pass, std::function<void()> wake)
    : pass_(std::move(pass)), wake_(std::move(wake))
{
}

MachineWorker::~MachineWorker()
{
    Shutdown();
}

void MachineWorker::Shutdown()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        stop_.request_stop();
    }
    if (wake_)
        wake_();
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

bool MachineWorker::Create()
{
    if (thread_.joinable())
        return true;
    try
    {
        thread_ = std::thread(&MachineWorker::Main, this);
    }
    catch (const std::system_error&)
    {
        return false;
    }
    return true;
}

bool MachineWorker::Run()
{
    std::lock_guard lock(mutex_);
    if (!thread_.joinable() || !parked_ || runRequested_ || quit_)
        return false;
    // A stop source stays stopped once asked, so without a fresh one a run after a Cancel would
    // park again before its first pass.
    stop_ = std::stop_source{};
    runRequested_ = true;
    changed_.notify_all();
    return true;
}

void MachineWorker::Cancel()
{
    std::unique_lock lock(mutex_);
    if (parked_ && !runRequested_)
        return;
    // The stop comes before the wake, so a pass whose wait returns early already finds it set.
    stop_.request_stop();
    if (wake_)
        wake_();
    if (std::this_thread::get_id() == thread_.get_id())
        return; // the worker cancelling itself parks when its pass returns
    changed_.wait(lock, [this] { return parked_ && !runRequested_; });
}

bool MachineWorker::IsParked() const
{
    std::lock_guard lock(mutex_);
    return parked_ && !runRequested_;
}

bool MachineWorker::WaitParked(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return parked_ && !runRequested_; });
}

bool MachineWorker::StopRequested() const
{
    std::lock_guard lock(mutex_);
    return stop_.stop_requested();
}

void MachineWorker::Main()
{
    std::unique_lock lock(mutex_);
    for (;;)
    {
        changed_.wait(lock, [this] { return runRequested_ || quit_; });
        if (quit_)
            return;
        parked_ = false;
        const std::stop_token token = stop_.get_token();
        lock.unlock();
        // The lock is free during passes so that Cancel can get in. A Cancel that came between Run
        // and this point has already stopped the token, and no pass runs.
        while (!token.stop_requested() && pass_(token))
        {
        }
        lock.lock();
        runRequested_ = false;
        parked_ = true;
        changed_.notify_all();
    }
}

} // namespace velmor2::link
