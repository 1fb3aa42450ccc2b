#pragma once
// What a transfer machine tells the window that shows it. The machines call these from their
// worker thread (Open, Start and the send machine's Cancel call them from the caller's thread), so
// a window implements them by queueing to its own thread, never by waiting for it: the caller's
// thread may itself be waiting for the worker to park.
#include <cstdint>
#include <stop_token>
#include <string>

namespace velmor2::link
{

class TransferObserver
{
  public:
    virtual ~TransferObserver() = default;

    // A message box with an OK button ("Download Fail.", "IRD No response: Retry download.", ...).
    // It may block until the user dismisses it, but must return once `cancelled` is requested:
    // Cancel and the machine's destruction wait for the worker and rely on that.
    virtual void ShowMessage(const std::string& text, std::stop_token cancelled) = 0;

    // Status (1039) and Retry (1040). The status is the machine's own text for its state, which
    // the command line prints.
    virtual void ShowStatus(const std::string& /*text*/) {}
    // The state in words a user reads ("Receiving packet 412 of 899", "Waiting for the box to
    // answer, 57 s left"), and at an end its text ("Download end successfully."): what the
    // editor's dialogs show as their status.
    virtual void ShowState(const std::string& /*words*/) {}
    // The transfer has ended (or its preparation stopped): nothing more comes but what the end
    // shows.
    virtual void Ended(bool /*success*/) {}
    virtual void ShowRetry(std::uint32_t /*count*/) {}
    // The progress bar (1038): range 0..upper, then positions.
    virtual void SetProgressRange(int /*upper*/) {}
    virtual void SetProgressPos(int /*pos*/) {}
    // Receive: the transfer ended well and its image may be taken.
    virtual void EnableOk() {}

    // Send: the byte last received (Ack 1043), bytes and packets sent (1044, 1047), the image
    // size (Total 1046; a receive tells it too, once the header is in), the estimate (Expected
    // 1042) and the elapsed clock (1041).
    virtual void ShowAck(std::uint8_t /*byte*/) {}
    virtual void ShowSent(int /*bytes*/, int /*packets*/) {}
    virtual void ShowTotal(int /*bytes*/) {}
    virtual void ShowExpected(const std::string& /*text*/) {}
    virtual void StartClock() {}
    virtual void StopClock() {}
};

} // namespace velmor2::link
