#pragma once
// A FIFO for tests of code that must not block on one. Should that code block opening it for
// reading all the same, the FIFO is opened for writing after `patience` and closed again, which
// releases the reader with an empty read: the test then fails instead of hanging.
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace velmor2::test
{

class Fifo
{
  public:
    explicit Fifo(std::string path, std::chrono::milliseconds patience = std::chrono::seconds(5))
        : path_(std::move(path)), made_(::mkfifo(path_.c_str(), 0600) == 0)
    {
        if (made_)
            watchdog_ = std::thread([this, patience] { Watch(patience); });
    }
    ~Fifo()
    {
        stop_ = true;
        if (watchdog_.joinable())
            watchdog_.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    [[nodiscard]] bool Made() const { return made_; }
    [[nodiscard]] const std::string& Path() const { return path_; }
    // A reader had to be released: the code under test blocked.
    [[nodiscard]] bool Released() const { return released_; }

  private:
    void Watch(std::chrono::milliseconds patience)
    {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!stop_)
        {
            if (std::chrono::steady_clock::now() >= deadline)
            {
                // Succeeds only while a reader has it open (or waits in open).
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                {
                    released_ = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string path_;
    bool made_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> released_{false};
    std::thread watchdog_;
};

} // namespace velmor2::test
