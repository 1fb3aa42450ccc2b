/*
 * Plays the box's half of a lock-step transfer over a serial line, in either direction: connect,
 * header, data packets, termination. Each step waits in Await for the editor's control byte before
 * the next unit goes out, and a refused header or packet is sent or asked for again. What the box
 * sends goes through Unit, directly or by way of Control, which is where silence and replaced
 * units are injected; damage to contents is applied where the header or packet is built or
 * checked. PeerGone and Silent leave the whole exchange as exceptions, so the steps carry no error
 * codes for them.
 */
#include "tools/stbsim/Box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace stbsim
{

// The file must hold at least 64 bytes, since the image size is an unsigned size() - 64. The
// editor decides how the transfer ended: both terminate requests are acknowledged, and only the
// exit code differs.
int Box::Send(std::vector<std::uint8_t> file)
{
    std::uint8_t header[64];
    BuildHeader(file, header);
    Connect();
    SendHeader(header);
    // The packets carry the whole file, whatever size the header claims.
    SendData(file.data() + 64, static_cast<std::uint32_t>(file.size() - 64));
    const std::uint8_t end = Await({kSuccessTerminateReq, kFailTerminateReq});
    Control("terminate-ack", 0, kTerminateAck);
    return end == kSuccessTerminateReq ? kExitSuccess : kExitFailedEnd;
}

// The order matters: the sum covers bytes 0 to 59, so it is taken after the size at 28 and the
// model at 20 are final. A false size or model therefore arrives under a matching checksum and is
// the only thing wrong with the header. The checksum fault comes last and is off by one.
void Box::BuildHeader(const std::vector<std::uint8_t>& file, std::uint8_t (&header)[64]) const
{
    std::memcpy(header, file.data(), 64);
    const std::uint32_t size = static_cast<std::uint32_t>(file.size() - 64);
    Put32(header + 28, faults_.claimSize >= 0 ? static_cast<std::uint32_t>(faults_.claimSize) : size);
    if (faults_.unknownModel)
        Put32(header + 20, 0x12345678);
    Put32(header + 60, SumOf60(header));
    if (faults_.badChecksum)
        Put32(header + 60, SumOf60(header) + 1);
}

// Asks until the editor answers, then confirms.
void Box::Connect()
{
    const auto connectDeadline = Clock::now() + FirstContactWait();
    for (int attempt = 0;; ++attempt)
    {
        Control("connect-req", attempt, kConnectReq);
        // A short wait that may come back empty, so the request is repeated about every 50 ms
        // until the overall deadline. The 0 returned for no answer cannot be mistaken for an
        // acknowledgement.
        if (Await({kConnectAck}, Clock::now() + std::chrono::milliseconds(50), false) == kConnectAck)
            break;
        if (Clock::now() > connectDeadline)
            throw PeerGone{"CONNECT_ACK"};
    }
    // Restarted just before CONNECT_RE_ACK, so that byte faults count from there, however many
    // connect requests it took.
    line_.RestartCount();
    Control("connect-re-ack", 0, kConnectReAck);
}

void Box::SendHeader(const std::uint8_t (&header)[64])
{
    for (int attempt = 0;; ++attempt)
    {
        Await({kHeaderReq});
        std::uint8_t h[64];
        // The fault works on a copy, so once the first badMagic attempts are over the intact
        // header goes out. Reversing the bytes leaves their sum unchanged, so the checksum does
        // not give the fault away.
        std::memcpy(h, header, 64);
        if (attempt < faults_.badMagic)
            Put32(h, 0x00252104); // the magic's bytes the wrong way round
        Unit("header", attempt, h, 64);
        const std::uint8_t verdict = Await({kHeaderAck, kHeaderNack});
        Control("header-rcv-ack", attempt, kHeaderRcvAck);
        if (verdict == kHeaderAck)
            return;
        Log("header refused, sending it again");
    }
}

// Packet layout: 0x47, 1021 payload bytes, then their 16-bit sum with the high byte first, unlike
// the little-endian header. For an image of 3000 bytes, last is 2 and packet 2 carries 3000 - 2042
// = 958 bytes; the rest stays zero and is summed too. An image of exactly 2042 bytes still ends
// with a packet 2, which holds no image bytes.
void Box::BuildPacket(const std::uint8_t* image, std::uint32_t size, std::uint32_t k,
                      std::uint8_t (&p)[1024]) const
{
    std::memset(p, 0, sizeof p);
    p[0] = 0x47;
    const std::uint32_t last = size / kPayload;
    const std::size_t from = std::size_t{k} * kPayload;
    const std::size_t n = k < last ? kPayload : size - from;
    std::memcpy(p + 1, image + from, n);
    const std::uint16_t sum = Sum16(p + 1, kPayload);
    p[1022] = static_cast<std::uint8_t>(sum >> 8);
    p[1023] = static_cast<std::uint8_t>(sum & 0xFF);
}

void Box::SendData(const std::uint8_t* image, std::uint32_t size)
{
    const std::uint32_t last = size / kPayload;
    bool droppedOnce = false;
    bool corruptedOnce = false;
    for (std::uint32_t k = 0; k <= last;)
    {
        Await({kDataReq});
        std::uint8_t p[1024];
        BuildPacket(image, size, k, p);
        // An unset fault is -1, which becomes 0xFFFFFFFF here and matches no packet number. The
        // bit is flipped after the sum was made, so the receiver's check fails.
        if ((k == static_cast<std::uint32_t>(faults_.corruptPacket) && !corruptedOnce) ||
            k == static_cast<std::uint32_t>(faults_.corruptAlways))
        {
            corruptedOnce = true;
            p[1 + kPayload / 2] ^= 0x01;
        }
        if (k == static_cast<std::uint32_t>(faults_.dropPacket) && !droppedOnce)
        {
            droppedOnce = true;
            Log("dropping data packet %u", k);
        }
        else
        {
            Unit("data", static_cast<int>(k), p, sizeof p);
        }
        // A dropped packet is waited on like one that was sent; k moves on only with DATA_ACK, so
        // a DATA_NACK brings the same packet again.
        const std::uint8_t verdict = Await({kDataAck, kDataNack});
        Control("data-rcv-ack", static_cast<int>(k), kDataRcvAck);
        if (verdict == kDataAck)
            ++k;
    }
}

int Box::Receive(const std::string& out)
{
    AcceptConnect();
    std::uint8_t header[64];
    if (!ReceiveHeader(header))
        return kExitFailedEnd;
    const std::uint32_t size = Get32(header + 28);
    std::vector<std::uint8_t> image(64 + std::size_t{size}, 0);
    std::memcpy(image.data(), header, 64);
    ReceiveData(image, size);
    Control("terminate-req", 0, faults_.failTerminate ? kFailTerminateReq : kSuccessTerminateReq);
    Await({kTerminateAck});
    // With a forced failure the output file is neither created nor overwritten.
    if (faults_.failTerminate)
        return kExitFailedEnd;
    std::ofstream f(out, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    return f ? kExitSuccess : kExitUsage;
}

void Box::AcceptConnect()
{
    // Bytes that arrived before the box was ready are dropped, so an old request is not taken for
    // a new one.
    line_.Purge();
    Await({kConnectReq}, Clock::now() + FirstContactWait(), true);
    Control("connect-ack", 0, kConnectAck);
    // A lost CONNECT_ACK makes the editor ask again.
    for (int attempt = 1; Await({kConnectReAck, kConnectReq}) == kConnectReq; ++attempt)
        Control("connect-ack", attempt, kConnectAck);
}

bool Box::ReceiveHeader(std::uint8_t (&header)[64])
{
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        Control("header-req", attempt, kHeaderReq);
        ReadUnit(header, 64);
        // The size limit matters beyond the protocol: Receive allocates its buffer from this field
        // once the header is accepted.
        bool good = Get32(header) == kMagic && Get32(header + 60) == SumOf60(header) &&
                    std::find(std::begin(kBoxModels), std::end(kBoxModels), Get32(header + 20)) !=
                        std::end(kBoxModels) &&
                    Get32(header + 28) <= kMaxImage;
        if (attempt < faults_.headerNack)
            good = false;
        Control("header-ack", attempt, good ? kHeaderAck : kHeaderNack);
        Await({kHeaderRcvAck});
        if (good)
            return true;
    }
    return false;
}

void Box::ReceiveData(std::vector<std::uint8_t>& image, std::uint32_t size)
{
    const std::uint32_t last = size / kPayload;
    bool nacked = false;
    for (std::uint32_t k = 0; k <= last;)
    {
        Control("data-req", static_cast<int>(k), kDataReq);
        std::uint8_t p[1024];
        ReadUnit(p, sizeof p);
        if (k == static_cast<std::uint32_t>(faults_.corruptAlways))
            p[1 + kPayload / 2] ^= 0x01; // the line damages it on the way in, every time
        // The marker and the sum are both checked, so a packet cut short, whose lost bytes read as
        // 0, is normally refused.
        bool good = p[0] == 0x47 && ((p[1022] << 8) | p[1023]) == Sum16(p + 1, kPayload);
        if (k == static_cast<std::uint32_t>(faults_.nackPacket) && !nacked)
        {
            nacked = true;
            good = false;
        }
        Control("data-ack", static_cast<int>(k), good ? kDataAck : kDataNack);
        Await({kDataRcvAck});
        // Nothing is copied from a refused packet, and k stays, so the next DATA_REQ asks for it
        // again.
        if (!good)
            continue;
        const std::size_t from = std::size_t{k} * kPayload;
        std::memcpy(image.data() + 64 + from, p + 1, k < last ? kPayload : size - from);
        ++k;
    }
}

Nanos Box::Timeout() const
{
    return Nanos(static_cast<long long>(options_.timeout * 1e9));
}

Nanos Box::FirstContactWait() const
{
    return std::max(Timeout(), Nanos(std::chrono::seconds(10)));
}

// Silence is tested before the TERMINATE_ACK fault, so it wins when both name the same unit. The
// replacement is a single byte, even where a 1024-byte packet was due.
void Box::Unit(const char* name, int k, const std::uint8_t* data, std::size_t n)
{
    if (FaultPlan::Matches(faults_.silentAt, name, k))
    {
        Log("falling silent instead of %s %d", name, k);
        throw Silent{};
    }
    if (FaultPlan::Matches(faults_.terminateAckAt, name, k))
    {
        Log("TERMINATE_ACK in place of %s %d", name, k);
        line_.WriteByte(kTerminateAck);
        return;
    }
    line_.Write(data, n);
}

void Box::Control(const char* name, int k, std::uint8_t byte)
{
    static const std::uint8_t kNoise[] = {0x00, 0x55, 0xAA, 0x11, 0x13, 0x7F};
    // noiseAt_ runs on between calls: with four noise bytes each time, the first call sends the
    // first four values and the second goes on with 0x13, 0x7F, 0x00, 0x55. None of them is a
    // control byte, and they go out even when the unit itself is then silenced.
    for (int i = 0; i < faults_.noise; ++i)
        line_.WriteByte(kNoise[(noiseAt_++) % sizeof kNoise]);
    Unit(name, k, &byte, 1);
}

std::uint8_t Box::Await(std::initializer_list<std::uint8_t> wanted)
{
    return Await(wanted, Clock::now() + Timeout(), true);
}

std::uint8_t Box::Await(std::initializer_list<std::uint8_t> wanted, Clock::time_point deadline, bool mustCome)
{
    std::uint8_t b = 0;
    // The deadline is fixed on entry, so unwanted bytes do not extend the wait.
    while (line_.ReadByte(b, deadline))
    {
        if (std::find(wanted.begin(), wanted.end(), b) != wanted.end())
            return b;
        Log("passing over 0x%02x", b);
    }
    if (mustCome)
    {
        char what[8];
        std::snprintf(what, sizeof what, "0x%02x", *wanted.begin());
        throw PeerGone{what};
    }
    return 0;
}

void Box::ReadUnit(std::uint8_t* p, std::size_t n)
{
    line_.ReadBlock(p, n, Clock::now() + Timeout(), std::chrono::milliseconds(20));
    // Drops what has already arrived beyond the unit, so surplus bytes are not read as the answer
    // to the next control byte.
    line_.Purge();
}

} // namespace stbsim
