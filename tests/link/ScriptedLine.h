#pragma once
// A line for the transfer machines' tests that plays a script: what the box sends, in order, with
// reads that find nothing where the script says so. Its silence costs no time.
#include "link/Packets.h"
#include "link/SerialLine.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace velmor2::link
{

// What the box sends, in the order the machine reads it: bytes, and reads that find nothing (at
// once, or after a pause of real time). Purges drop nothing: the script is what arrives later.
// Writes are recorded.
class ScriptedLine final : public SerialLine
{
  public:
    void Add(std::initializer_list<std::uint8_t> bytes)
    {
        for (const std::uint8_t b : bytes)
            script_.push_back({b});
    }
    void Add(std::span<const std::uint8_t> bytes)
    {
        for (const std::uint8_t b : bytes)
            script_.push_back({b});
    }
    void AddSilence(std::size_t reads) { script_.insert(script_.end(), reads, Item{}); }
    // One read that finds nothing after `pause`.
    void AddPause(std::chrono::milliseconds pause) { script_.push_back({std::nullopt, pause}); }

    int Open(const std::string&, const std::string&, const PortMessage&) override { return open_ = true; }
    void Close() override { open_ = false; }
    [[nodiscard]] bool IsOpen() const override { return open_; }
    int PurgeRx() override { return 1; }
    int Write(const std::uint8_t* buffer, std::uint32_t length) override
    {
        std::lock_guard lock(mutex_);
        written_.insert(written_.end(), buffer, buffer + length);
        units_.emplace_back(buffer, buffer + length);
        return 1;
    }
    int ReadByte(std::uint8_t& byte) override
    {
        std::lock_guard lock(mutex_);
        if (script_.empty())
        {
            scriptDone_ = true;
            ++readsAfterTheScript_;
            return 0;
        }
        const Item next = script_.front();
        script_.pop_front();
        if (!next.byte)
        {
            std::this_thread::sleep_for(next.pause);
            return 0;
        }
        byte = *next.byte;
        return 1;
    }
    void Interrupt() override {}
    void ClearInterrupt() override {}
    void SetPollBudget(std::chrono::milliseconds) override {}

    // The reads that found nothing once the script had run out: 50 ms of silence each on a line.
    [[nodiscard]] std::size_t ReadsAfterTheScript()
    {
        std::lock_guard lock(mutex_);
        return readsAfterTheScript_;
    }
    // Once the script has run out, the line is gone with this reason.
    void LoseAtTheEnd(std::string reason) { lost_ = std::move(reason); }
    [[nodiscard]] std::string LostReason() const override
    {
        std::lock_guard lock(mutex_);
        return scriptDone_ ? lost_ : std::string();
    }

    [[nodiscard]] std::size_t Written(std::uint8_t byte)
    {
        std::lock_guard lock(mutex_);
        return static_cast<std::size_t>(std::count(written_.begin(), written_.end(), byte));
    }
    // The data packets written, in their order.
    [[nodiscard]] std::vector<DataPacket> PacketsWritten()
    {
        std::lock_guard lock(mutex_);
        std::vector<DataPacket> packets;
        for (const auto& unit : units_)
        {
            if (unit.size() == kDataPacketSize)
                std::copy(unit.begin(), unit.end(), packets.emplace_back().begin());
        }
        return packets;
    }

  private:
    mutable std::mutex mutex_;
    struct Item
    {
        std::optional<std::uint8_t> byte;
        std::chrono::milliseconds pause{0};
    };
    std::deque<Item> script_;
    std::vector<std::uint8_t> written_;
    std::vector<std::vector<std::uint8_t>> units_;
    bool open_ = false;
    bool scriptDone_ = false;
    std::size_t readsAfterTheScript_ = 0;
    std::string lost_;
};

} // namespace velmor2::link
