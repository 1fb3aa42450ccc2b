#include "tools/stbsim/PacedLine.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace stbsim
{

PacedLine::PacedLine(int fd, int baud, const FaultPlan& faults) : fd_(fd), faults_(faults)
{
    if (baud > 0)
        byteTime_ = Nanos(10'000'000'000LL / baud);
    txFree_ = rxFree_ = heard_ = Clock::now();
}

void PacedLine::Write(const std::uint8_t* data, std::size_t n)
{
    std::vector<std::uint8_t> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i, ++written_)
    {
        if (static_cast<long>(written_) == faults_.dropByte)
            continue;
        std::uint8_t b = data[i];
        if (static_cast<long>(written_) == faults_.corruptByte)
            b ^= 0x5A;
        out.push_back(b);
    }
    if (!Paced())
    {
        Deliver(out.data(), out.size());
        return;
    }
    // Byte k is on the far side when its 10 bits have gone out. The box answers the moment it has
    // heard what it answers: the time the simulation takes to get round to it is not the line's.
    const auto start = std::max(heard_, txFree_);
    std::size_t sent = 0;
    const std::size_t chunk =
        std::max<std::size_t>(1, static_cast<std::size_t>(Nanos(4'000'000) / byteTime_));
    while (sent < out.size())
    {
        const std::size_t upto = std::min(out.size(), sent + chunk);
        WaitUntil(start + byteTime_ * static_cast<long>(upto));
        Deliver(out.data() + sent, upto - sent);
        sent = upto;
    }
    txFree_ = start + byteTime_ * static_cast<long>(out.size());
    Account(start, out.size(), false);
}

bool PacedLine::ReadByte(std::uint8_t& b, Clock::time_point deadline)
{
    for (;;)
    {
        const auto now = Clock::now();
        if (!rx_.empty() && rx_.front().second <= now)
        {
            b = rx_.front().first;
            heard_ = rx_.front().second;
            rx_.pop_front();
            return true;
        }
        if (now >= deadline)
        {
            heard_ = std::max(heard_, deadline);
            return false;
        }
        // A byte already taken off the pty is due at a known time: wait for that time on the
        // clock (a timer would wake the box late and hold its answer back). With nothing taken
        // yet, wake as soon as something comes.
        if (!rx_.empty() && rx_.front().second <= deadline)
            WaitUntil(rx_.front().second);
        else
            WaitUntil(deadline, true);
    }
}

void PacedLine::ReadBlock(std::uint8_t* p, std::size_t n, Clock::time_point deadline, Nanos gap)
{
    std::memset(p, 0, n);
    std::size_t i = 0;
    while (i < n)
    {
        Pump(Clock::now());
        if (rx_.empty())
        {
            WaitUntil(deadline, true);
            if (rx_.empty())
            {
                heard_ = std::max(heard_, deadline);
                return;
            }
            continue;
        }
        const std::size_t take = std::min(rx_.size(), n - i);
        const auto lastArrival = rx_[take - 1].second;
        if (lastArrival > deadline + gap * static_cast<long>(take))
        {
            heard_ = std::max(heard_, deadline);
            return; // the far end paused too long: the rest reads as 0
        }
        WaitUntil(lastArrival);
        for (std::size_t k = 0; k < take; ++k)
        {
            p[i++] = rx_.front().first;
            heard_ = rx_.front().second;
            rx_.pop_front();
        }
        deadline = Clock::now() + gap;
    }
}

void PacedLine::Purge()
{
    Pump(Clock::now());
    const auto now = Clock::now();
    while (!rx_.empty() && rx_.front().second <= now)
        rx_.pop_front();
}

void PacedLine::Account(Clock::time_point start, std::size_t n, bool fromEditor)
{
    const auto end = start + byteTime_ * static_cast<long>(n);
    if (!fromEditor)
    {
        // Writes that follow one another without a pause are one unit.
        if (!awaiting_ || start > unitEnd_)
        {
            unitStart_ = start;
            unitBytes_ = 0;
        }
        unitBytes_ += n;
        unitEnd_ = end;
        awaiting_ = true;
    }
    else
    {
        if (!heardEditor_)
        {
            // The transfer starts with the unit the editor answers (the box's connect request) or
            // with the editor's own first byte: connect requests nobody answered are not part of it.
            heardEditor_ = true;
            useStart_ = awaiting_ ? unitStart_ : start;
            useBytes_ = awaiting_ ? unitBytes_ : 0;
            useEnd_ = start;
        }
        if (awaiting_)
        {
            // The answer started on the line this long after the box's last byte was through.
            turnarounds_.push_back(std::max(Nanos{0}, std::chrono::duration_cast<Nanos>(start - unitEnd_)));
            awaiting_ = false;
        }
    }
    if (heardEditor_)
    {
        useBytes_ += n;
        useEnd_ = std::max(useEnd_, end);
    }
}

LineUse PacedLine::Use() const
{
    LineUse use;
    if (!Paced() || !heardEditor_)
        return use;
    use.span = std::chrono::duration_cast<Nanos>(useEnd_ - useStart_);
    use.bytes = useBytes_;
    use.busy = byteTime_ * static_cast<long>(useBytes_);
    use.turnarounds = turnarounds_;
    return use;
}

void PacedLine::Deliver(const std::uint8_t* p, std::size_t n)
{
    while (n > 0)
    {
        const ssize_t w = ::write(fd_, p, n);
        if (w > 0)
        {
            p += w;
            n -= static_cast<std::size_t>(w);
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && errno == EAGAIN)
        {
            pollfd pf{fd_, POLLOUT, 0};
            ::poll(&pf, 1, 100);
            Pump(Clock::now());
            continue;
        }
        return; // the line is gone
    }
}

// Takes bytes off the pty while the box's receive FIFO has room, stamping each with the time the
// line would have delivered it.
void PacedLine::Pump(Clock::time_point now)
{
    while (rx_.size() < FifoSize())
    {
        std::uint8_t buf[256];
        const std::size_t room = std::min(sizeof buf, FifoSize() - rx_.size());
        const ssize_t n = ::read(fd_, buf, room);
        if (n <= 0)
            return;
        for (ssize_t i = 0; i < n; ++i)
        {
            const auto start = std::max(rxFree_, now);
            if (Paced())
                Account(start, 1, true);
            rxFree_ = start + byteTime_;
            rx_.emplace_back(buf[i], rxFree_);
        }
    }
}

// Sleeps until `until`, taking bytes off the pty as they come; with `onInput`, returns as soon as
// a byte has been taken.
void PacedLine::WaitUntil(Clock::time_point until, bool onInput)
{
    for (;;)
    {
        const auto now = Clock::now();
        const std::size_t before = rx_.size();
        Pump(now);
        if (now >= until || (onInput && rx_.size() > before))
            return;
        auto left = std::chrono::duration_cast<Nanos>(until - now);
        if (Paced() && !onInput && left <= kSpin)
        {
            while (Clock::now() < until)
            {
            }
            Pump(Clock::now());
            return;
        }
        if (Paced() && !onInput)
            left -= kSpin;
        const bool room = rx_.size() < FifoSize();
        timespec ts{static_cast<time_t>(left.count() / 1'000'000'000),
                    static_cast<long>(left.count() % 1'000'000'000)};
        pollfd pf{room ? fd_ : -1, POLLIN, 0};
        const int r = ::ppoll(&pf, 1, &ts, nullptr);
        if (r > 0 && (pf.revents & (POLLHUP | POLLERR)) != 0 && (pf.revents & POLLIN) == 0)
        {
            // The far end has closed: nothing more will come, so just let the time pass.
            ::ppoll(nullptr, 0, &ts, nullptr);
            Pump(Clock::now());
            return;
        }
    }
}

} // namespace stbsim
