/*
 * Selects the model first, then fills its satellites, transponders, services and groups up to the
 * limits read from the document, and sets the counts last. Records differ by their index and refer
 * to one another through a remainder, so each reference lands on a record that is filled too.
 */
#pragma once
// A database of the largest model with every table at capacity, for the benchmarks, the tests and
// the fuzzers.
#include "database/model/CVelmor2Doc.h"
#include "database/model/ImageHeader.h"
#include "database/model/NameCodec.h"

#include <memory>
#include <string>

namespace velmor2::test
{

inline std::unique_ptr<CVelmor2Doc> MakeFullDatabase(std::uint32_t model = 0x00300005)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    doc->SelectModel(model);
    doc->modelId = model;
    // The model id must be a known one, as the result of FindModel is used without a test for
    // null.
    const ImageHeader header = MakeImageHeader(model, FindModel(model)->imageLength);
    std::copy(header.begin(), header.end(), doc->imageHeader.begin());
    ChannelDatabase& db = doc->db;
    const ModelLimits& lim = doc->limits;
    for (int i = 0; i < lim.satelliteCapacity; ++i)
    {
        auto& s = db.satellites[static_cast<std::size_t>(i)];
        StoreName(s.name, "Satellite " + std::to_string(i));
        // The index goes in from bit 5 upwards beside the fixed bit 2: satellite 3 gets 0x4 | 0x60
        // = 0x64.
        s.flags = 0x4u | static_cast<std::uint32_t>(i) << 5;
        s.lnbFreqHigh = 10600;
        s.lnbFreqLow = 9750;
    }
    for (int i = 0; i < lim.transponderCapacity; ++i)
    {
        auto& t = db.transponders[static_cast<std::size_t>(i)];
        SetBits(t.flags, TpFlags::satelliteIndex, static_cast<std::uint32_t>(i % lim.satelliteCapacity));
        // Frequencies run from 10700 to 12699 and then repeat: transponder 2000 has 10700 again.
        t.frequency = static_cast<std::uint16_t>(10700 + i % 2000);
        t.symbolRate = 27500;
    }
    for (int i = 0; i < lim.serviceCapacity; ++i)
    {
        auto& v = db.services[static_cast<std::size_t>(i)];
        SetBits(v.flags, SvcFlags::transponderIndex, static_cast<std::uint32_t>(i % lim.transponderCapacity));
        SetBits(v.flags, SvcFlags::serviceType, 1);
        StoreName(v.name, "Service " + std::to_string(i));
        // The two PID ranges overlap across services: service 100 has video PID 200, which is also
        // the audio PID of service 0.
        v.videoPid = static_cast<std::uint16_t>(100 + i);
        v.audioPids[0] = static_cast<std::uint16_t>(200 + i);
    }
    for (int g = 0; g < lim.groupCapacity; ++g)
    {
        auto& group = db.groups[static_cast<std::size_t>(g)];
        StoreName(group.name, "Group " + std::to_string(g));
        group.count = static_cast<std::uint16_t>(lim.serviceCapacity);
        // Each group lists every service once, rotated by the group's number: group 2 begins 2, 3,
        // 4 and ends with 0, 1.
        for (int m = 0; m < lim.serviceCapacity; ++m)
            group.members[static_cast<std::size_t>(m)] =
                static_cast<std::uint16_t>((m + g) % lim.serviceCapacity);
    }
    db.settings.satelliteCount = static_cast<std::uint16_t>(lim.satelliteCapacity);
    db.settings.transponderCount = static_cast<std::uint16_t>(lim.transponderCapacity);
    db.settings.serviceCount = static_cast<std::uint16_t>(lim.serviceCapacity);
    db.settings.groupCount = static_cast<std::uint8_t>(lim.groupCapacity);
    doc->hasDatabase = true;
    return doc;
}

} // namespace velmor2::test
