#pragma once
// The values of the two transfer machines that outlive a single transfer: one object for the
// whole run of the program, owned by the application and handed to every machine it creates.
#include <atomic>
#include <cstdint>

namespace velmor2::link
{

// States of the receive machine, in their order.
enum class RxState : std::int32_t
{
    STATUS_WAIT_CONNECT_REQ,
    STATUS_SEND_CONNECT_ACK,
    STATUS_WAIT_CONNECT_RE_ACK,
    STATUS_SEND_HEADER_REQ,
    STATUS_WAIT_HEADER,
    STATUS_SEND_HEADER_ACK,
    STATUS_SEND_HEADER_NACK,
    STATUS_WAIT_HEADER_RCV_ACK,
    STATUS_WAIT_HEADER_RCV_NACK,
    STATUS_SEND_DATA_REQ,
    STATUS_WAIT_DATA,
    STATUS_SEND_DATA_ACK,
    STATUS_SEND_DATA_NACK,
    STATUS_WAIT_DATA_RCV_ACK,
    STATUS_WAIT_DATA_RCV_NACK,
    STATUS_SEND_TERMINATE_REQ,
    STATUS_WAIT_TERMINATE_ACK,
    STATUS_RCV_END,
    STATUS_RCV_ERREND,
    STATUS_RCV_NULL,
};

// States of the send machine, in their order.
enum class TxState : std::int32_t
{
    STATUS_SEND_CONNECT_REQ,
    STATUS_WAIT_CONNECT_ACK,
    STATUS_SEND_CONNECT_RE_ACK,
    STATUS_WAIT_HEADER_REQ,
    STATUS_SEND_HEADER,
    STATUS_WAIT_HEADER_ACK,
    STATUS_SEND_HEADER_RCV_ACK,
    STATUS_SEND_HEADER_RCV_NACK,
    STATUS_WAIT_DATA_REQ,
    STATUS_SEND_DATA,
    STATUS_WAIT_DATA_ACK,
    STATUS_SEND_DATA_RCV_ACK,
    STATUS_SEND_DATA_RCV_NACK,
    STATUS_WAIT_TERMINATE_REQ,
    STATUS_SEND_SUCCESS_TERMINATE_ACK,
    STATUS_SEND_FAIL_TERMINATE_ACK,
    STATUS_END,
    STATUS_ERREND,
    STATUS_NULL,
};

struct LinkSession
{
    // A wrong magic rejects the header this many times in a row (counted across transfers)
    // before the receive machine gives up.
    static constexpr std::uint32_t kHeaderRejectLimit = 20;

    // Receive machine: the outcome of the running transfer, whether the packet just accepted was
    // the last, and the headers rejected for a wrong magic.
    std::atomic<RxState> rxOutcome{RxState::STATUS_RCV_NULL};
    std::atomic<bool> rxLastPacket{false};
    std::atomic<std::uint32_t> headerRejects{0};

    // Send machine: its outcome and whether the packet just written was the last.
    std::atomic<TxState> txOutcome{TxState::STATUS_NULL};
    std::atomic<bool> txLastPacket{false};
};

} // namespace velmor2::link
