#pragma once
// The box's side of the exchange, as sender (Send) or as receiver (Receive), with the faults of
// its plan. Both return one of the exit codes of BoxWire.h, or throw when the box falls silent on
// purpose (Silent) or the editor does (PeerGone).
#include "tools/stbsim/BoxWire.h"
#include "tools/stbsim/CommandLine.h"
#include "tools/stbsim/PacedLine.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace stbsim
{

struct Silent
{
}; // thrown when the box falls silent on purpose
struct PeerGone
{
    std::string waitingFor;
};

class Box
{
  public:
    Box(PacedLine& line, const Options& options) : line_(line), options_(options), faults_(options.faults) {}

    // Sends `file` (a 64-byte header, then the image).
    int Send(std::vector<std::uint8_t> file);
    // Receives an image into the file `out`.
    int Receive(const std::string& out);

  private:
    void BuildHeader(const std::vector<std::uint8_t>& file, std::uint8_t (&header)[64]) const;
    void Connect();
    void SendHeader(const std::uint8_t (&header)[64]);
    void SendData(const std::uint8_t* image, std::uint32_t size);
    void BuildPacket(const std::uint8_t* image, std::uint32_t size, std::uint32_t k,
                     std::uint8_t (&p)[1024]) const;

    void AcceptConnect();
    // The accepted header, or false when the box refused it too often.
    bool ReceiveHeader(std::uint8_t (&header)[64]);
    void ReceiveData(std::vector<std::uint8_t>& image, std::uint32_t size);

    [[nodiscard]] Nanos Timeout() const;
    // How long the box waits for the editor's first byte: its time-out, but never less than ten
    // seconds, since the editor may be started only after the box is put in its download mode.
    [[nodiscard]] Nanos FirstContactWait() const;
    // A unit the box sends, unless a fault replaces it. `name` and `k` (the packet number, or how
    // often the unit went before) address it from the command line.
    void Unit(const char* name, int k, const std::uint8_t* data, std::size_t n);
    void Control(const char* name, int k, std::uint8_t byte);
    // Waits for one of `wanted`, passing over anything else; gives up after the box's timeout.
    std::uint8_t Await(std::initializer_list<std::uint8_t> wanted);
    std::uint8_t Await(std::initializer_list<std::uint8_t> wanted, Clock::time_point deadline, bool mustCome);
    // A header or data packet: the first byte within the timeout, the rest close behind it; a
    // byte that does not come reads as 0.
    void ReadUnit(std::uint8_t* p, std::size_t n);

    PacedLine& line_;
    const Options& options_;
    const FaultPlan& faults_;
    unsigned noiseAt_ = 0;
};

} // namespace stbsim
