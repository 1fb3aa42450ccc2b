#include "database/model/KeptBytes.h"

#include "database/model/LayoutConversion.h"

#include <algorithm>
#include <cstring>

namespace velmor2
{
namespace
{

// Zero bytes shorter than this between two kept bytes stay inside one run: a new run costs more
// text than the zeros it leaves out.
constexpr std::size_t kJoinGap = 32;

// One stretch of the layout as it stands in the image.
struct Region
{
    std::uint32_t offset; // image offset
    std::span<std::uint8_t> bytes;
    std::size_t saved; // bytes a save takes from the layout here
};

std::vector<Region> Regions(ModelLayout& layout, const CVelmor2Doc* doc)
{
    const ModelInfo& info = layout.Info();
    const auto used = [doc](const TableSection& t, std::int32_t count)
    {
        if (doc == nullptr)
            return static_cast<std::size_t>(t.Bytes());
        return static_cast<std::size_t>(
                   std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(t.capacity))) *
               t.recordSize;
    };
    std::vector<Region> regions = {
        {info.groups.offset, layout.groups, used(info.groups, doc ? doc->NumGroups() : 0)},
        {info.services.offset, layout.services, used(info.services, doc ? doc->NumServices() : 0)},
        {info.transponders.offset, layout.transponders,
         used(info.transponders, doc ? doc->NumTransponders() : 0)},
        {info.settingsOffset, layout.settings, layout.settings.size()},
        {info.extraWordOffset, layout.extraWord, layout.extraWord.size()},
    };
    if (info.HasSatelliteSection())
        regions.push_back({info.satellites.offset, layout.satellites,
                           used(info.satellites, doc ? doc->NumSatellites() : 0)});
    std::sort(regions.begin(), regions.end(),
              [](const Region& a, const Region& b) { return a.offset < b.offset; });
    return regions;
}

// Appends the non-zero stretches of `bytes` (at image offset `base`) as runs.
void AppendRuns(std::vector<ByteRun>& runs, std::uint32_t base, std::span<const std::uint8_t> bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        if (bytes[i] == 0)
        {
            ++i;
            continue;
        }
        std::size_t end = i + 1; // one past the last non-zero byte of the run
        for (std::size_t j = end; j < bytes.size() && j < end + kJoinGap; ++j)
        {
            if (bytes[j] != 0)
                end = j + 1;
        }
        runs.push_back({base + static_cast<std::uint32_t>(i),
                        {bytes.begin() + static_cast<std::ptrdiff_t>(i),
                         bytes.begin() + static_cast<std::ptrdiff_t>(end)}});
        i = end;
    }
}

} // namespace

std::vector<ByteRun> KeptBytes(const CVelmor2Doc& doc)
{
    ModelLayout* layout = doc.Layout();
    if (layout == nullptr)
        return {};
    // Saving the database over a layout of zero bits and over one of one bits: where the two
    // differ, saving left the layout's bits as they were.
    auto zeros = CreateModelLayout(doc.modelId);
    auto ones = CreateModelLayout(doc.modelId);
    for (auto* bytes :
         {&ones->satellites, &ones->transponders, &ones->services, &ones->groups, &ones->settings})
        std::fill(bytes->begin(), bytes->end(), std::uint8_t{0xFF});
    ones->extraWord.fill(0xFF);
    ExportToLayout(doc.db, *zeros);
    ExportToLayout(doc.db, *ones);

    const auto kept = Regions(*layout, &doc);
    const auto lows = Regions(*zeros, nullptr);
    const auto highs = Regions(*ones, nullptr);
    std::vector<ByteRun> runs;
    std::vector<std::uint8_t> masked;
    for (std::size_t r = 0; r < kept.size(); ++r)
    {
        masked.resize(kept[r].saved);
        for (std::size_t i = 0; i < masked.size(); ++i)
            masked[i] = static_cast<std::uint8_t>(kept[r].bytes[i] & (lows[r].bytes[i] ^ highs[r].bytes[i]));
        AppendRuns(runs, kept[r].offset, masked);
    }
    AppendRuns(runs, layout->Info().imageLength, doc.imageTail);
    return runs;
}

std::string PlaceKeptBytes(const ByteRun& run, ModelLayout& layout, std::span<std::uint8_t> tail)
{
    const std::uint32_t imageLength = layout.Info().imageLength;
    const std::uint64_t end = std::uint64_t{run.offset} + run.bytes.size();
    std::span<std::uint8_t> target;
    if (run.offset >= imageLength)
    {
        if (end > std::uint64_t{imageLength} + tail.size())
            return "reaches past the " + std::to_string(tail.size()) +
                   " bytes that the header announces behind the model's image";
        target = tail.subspan(run.offset - imageLength, run.bytes.size());
    }
    else
    {
        const auto regions = Regions(layout, nullptr);
        const auto region =
            std::find_if(regions.begin(), regions.end(),
                         [&](const Region& r) {
                             return run.offset >= r.offset && end <= std::uint64_t{r.offset} + r.bytes.size();
                         });
        if (region == regions.end())
            return "lies outside the records, the settings block and the extra word of the image";
        target = region->bytes.subspan(run.offset - region->offset, run.bytes.size());
    }
    std::memcpy(target.data(), run.bytes.data(), run.bytes.size());
    return {};
}

} // namespace velmor2
