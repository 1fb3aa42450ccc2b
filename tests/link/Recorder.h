#pragma once
// An observer for the link and transfer tests that records everything a transfer machine shows.
#include "link/TransferObserver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace velmor2::test
{

// Records everything a machine shows. Its message box can be made to stay up until the machine
// is cancelled, as a modal box left open by the user would.
class Recorder final : public link::TransferObserver
{
  public:
    void ShowMessage(const std::string& text, std::stop_token cancelled) override
    {
        {
            std::lock_guard lock(mutex_);
            messages_.push_back(text);
        }
        messageArrived_.notify_all();
        // Boxes shown on the caller's thread (Open, Start) are ordinary modal boxes, dismissed
        // at once here; the worker's wait until the machine is cancelled.
        if (holdMessages_ && cancelled.stop_possible())
        {
            std::mutex m;
            std::condition_variable_any cv;
            std::unique_lock lock(m);
            cv.wait(lock, cancelled, [] { return false; });
        }
    }
    void ShowStatus(const std::string& text) override
    {
        std::lock_guard lock(mutex_);
        if (statuses_.empty() || statuses_.back() != text)
            statuses_.push_back(text);
    }
    void ShowRetry(std::uint32_t count) override { maxRetry_ = std::max(maxRetry_.load(), count); }
    void SetProgressRange(int upper) override { range_ = upper; }
    void SetProgressPos(int pos) override
    {
        pos_ = pos;
        maxPos_ = std::max(maxPos_.load(), pos);
    }
    void EnableOk() override { okEnabled_ = true; }
    void ShowAck(std::uint8_t byte) override
    {
        std::lock_guard lock(mutex_);
        acks_.push_back(byte);
    }
    void ShowSent(int bytes, int packets) override
    {
        std::lock_guard lock(mutex_);
        sent_.emplace_back(bytes, packets);
    }
    void ShowTotal(int bytes) override { total_ = bytes; }
    void ShowExpected(const std::string& text) override
    {
        std::lock_guard lock(mutex_);
        expected_ = text;
    }
    void StartClock() override { ++clockStarts_; }
    void StopClock() override { ++clockStops_; }

    void HoldMessages() { holdMessages_ = true; }
    // Forgets everything shown so far, for the next case of a table.
    void Reset()
    {
        std::lock_guard lock(mutex_);
        messages_.clear();
        statuses_.clear();
        acks_.clear();
        sent_.clear();
        expected_.clear();
        range_ = pos_ = maxPos_ = total_ = -1;
        okEnabled_ = false;
        maxRetry_ = 0;
        clockStarts_ = clockStops_ = 0;
    }
    bool WaitForMessage(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        return messageArrived_.wait_for(lock, timeout, [this] { return !messages_.empty(); });
    }

    std::vector<std::string> Messages()
    {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    std::vector<std::string> Statuses()
    {
        std::lock_guard lock(mutex_);
        return statuses_;
    }
    bool SawStatus(const std::string& s)
    {
        const auto all = Statuses();
        return std::find(all.begin(), all.end(), s) != all.end();
    }
    std::string LastStatus()
    {
        std::lock_guard lock(mutex_);
        return statuses_.empty() ? std::string() : statuses_.back();
    }
    std::vector<std::uint8_t> Acks()
    {
        std::lock_guard lock(mutex_);
        return acks_;
    }
    std::vector<std::pair<int, int>> Sent()
    {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    std::string Expected()
    {
        std::lock_guard lock(mutex_);
        return expected_;
    }

    std::atomic<int> range_{-1};
    std::atomic<int> pos_{-1};
    std::atomic<int> maxPos_{-1};
    std::atomic<bool> okEnabled_{false};
    std::atomic<std::uint32_t> maxRetry_{0};
    std::atomic<int> total_{-1};
    std::atomic<int> clockStarts_{0};
    std::atomic<int> clockStops_{0};

  private:
    std::mutex mutex_;
    std::condition_variable messageArrived_;
    std::vector<std::string> messages_;
    std::vector<std::string> statuses_;
    std::vector<std::uint8_t> acks_;
    std::vector<std::pair<int, int>> sent_;
    std::string expected_;
    std::atomic<bool> holdMessages_{false};
};

} // namespace velmor2::test
