#pragma once
// How the box breaks the exchange on purpose: which byte, packet or unit goes wrong, and how.
// -1 (or an empty unit) is no fault.
#include <string>

namespace stbsim
{

struct FaultPlan
{
    // The N-th byte the box writes (from 0; as sender counted from its CONNECT_RE_ACK).
    long dropByte = -1;
    long corruptByte = -1;
    // Data packet K, the first time it is sent; or every time it goes, either way.
    long dropPacket = -1;
    long corruptPacket = -1;
    long corruptAlways = -1;
    // Header faults.
    int badMagic = 0;
    bool badChecksum = false;
    bool unknownModel = false;
    long claimSize = -1;
    // The box as receiver: refuse the first N headers, answer DATA_NACK to packet K once, end
    // with FAIL_TERMINATE_REQ.
    int headerNack = 0;
    long nackPacket = -1;
    bool failTerminate = false;
    // UNIT[:K]: TERMINATE_ACK in place of that unit, or silence instead of it.
    std::string terminateAckAt;
    std::string silentAt;
    // Noise bytes before every control byte the box sends.
    int noise = 0;

    // Whether `unit` ("NAME" or "NAME:K") names unit `name` the `k`-th time: for a data unit its
    // packet number, for the others how often the unit went before.
    [[nodiscard]] static bool Matches(const std::string& unit, const char* name, int k);
};

} // namespace stbsim
