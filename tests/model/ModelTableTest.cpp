/*
 * Checks the table of receiver models against values written out by hand and against the test
 * images' own plan, then checks that a document takes its layout and limits from that table. An id
 * leads to a table entry, the entry to a layout, and selecting a model puts that layout and a copy
 * of its limits into the document. Ids outside the table must yield no layout at all.
 */
#include "database/model/ModelTable.h"
#include "database/model/CVelmor2Doc.h"
#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmor2::test
{

TEST(ModelTable, SevenModelsWithTheirImagePlansAndLimits)
{
    struct Limits
    {
        std::uint32_t id;
        ModelLimits limits;
    };
    const Limits expected[] = {
        {0x00000005, {400, 3900, 4000, 30, 10, 16}}, {0x00300005, {360, 3900, 4000, 30, 10, 21}},
        {0x00400005, {400, 3400, 4000, 30, 10, 16}}, {0x00600005, {360, 3900, 4000, 30, 20, 21}},
        {0x00000209, {360, 3900, 4000, 30, 20, 21}}, {0x00600009, {360, 3900, 4000, 30, 20, 21}},
        {0x00008209, {360, 3900, 4000, 25, 20, 21}},
    };
    ASSERT_EQ(AllModels().size(), 7u);
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.id);
        const ModelInfo* info = FindModel(e.id);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->limits, e.limits);
        const TestModel& t = TestModelFor(e.id);
        EXPECT_EQ(info->imageLength, t.imageLength);
        // A section's CRC word sits directly behind its full capacity, not behind the entries in
        // use, so offset plus capacity bytes must equal the CRC position.
        EXPECT_EQ(info->groups.offset + info->groups.Bytes(), t.crcGroups);
        EXPECT_EQ(info->services.offset + info->services.Bytes(), t.crcServices);
        EXPECT_EQ(info->transponders.offset + info->transponders.Bytes(), t.crcTransponders);
        EXPECT_EQ(info->settingsOffset + info->settings.size, t.crcSettings);
        // The extra word takes four bytes and its CRC follows, which is why the span test below
        // counts 8 bytes for it.
        EXPECT_EQ(info->extraWordOffset + 4, t.crcExtra);
        auto layout = CreateModelLayout(e.id);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->limits, e.limits);
        EXPECT_EQ(layout->Info().modelId, e.id);
    }
}

TEST(ModelTable, SectionsEndBeforeTheNextBegins)
{
    for (const auto& m : AllModels())
    {
        SCOPED_TRACE(m.modelId);
        // Each section with its capacity CRC word ends before the next 64-KiB boundary's section.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> spans = {
            {m.groups.offset, m.groups.Bytes() + 4},
            {m.services.offset, m.services.Bytes() + 4},
            {m.transponders.offset, m.transponders.Bytes() + 4},
            {m.settingsOffset, m.settings.size + 4},
            {m.extraWordOffset, 8}};
        // Models without this section must not add a span, since its offset would then describe
        // nothing in the image.
        if (m.HasSatelliteSection())
            spans.push_back({m.satellites.offset, m.satellites.Bytes() + 4});
        // Pairs sort by offset first, so comparing neighbours is enough to find an overlap,
        // whatever order a model places its sections in.
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 0; i + 1 < spans.size(); ++i)
            EXPECT_LE(spans[i].first + spans[i].second, spans[i + 1].first);
        EXPECT_LE(spans.back().first + spans.back().second, m.imageLength);
    }
}

TEST(ModelTable, OnlyTheSevenValuesNameAModel)
{
    // The last value is 0x00000105, a known id with one more bit set: ids match as a whole, not by
    // their low bits.
    for (std::uint32_t id : {0x00000009u, 0x00200005u, 0x05000000u, 0u, 0x00000005u | 0x100u})
    {
        EXPECT_FALSE(IsKnownModelId(id)) << std::hex << id;
        EXPECT_EQ(CreateModelLayout(id), nullptr);
    }
}

TEST(ModelTable, SelectModelReplacesTheLayoutAndCopiesLimits)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->SelectModel(0x00008209));
    EXPECT_EQ(doc->limits.groupCapacity, 25);
    // Slot 6 belongs to 0x00008209; selecting another model must empty it, so that an old layout
    // never stays beside the new one.
    EXPECT_NE(doc->layouts[6], nullptr);
    ASSERT_TRUE(doc->SelectModel(0x00400005));
    EXPECT_EQ(doc->layouts[6], nullptr);
    EXPECT_EQ(doc->limits.serviceCapacity, 3400);
    // A refused id also drops the layout selected before, so after a failure the document has no
    // layout to fall back on.
    EXPECT_FALSE(doc->SelectModel(0x00200005));
    for (const auto& slot : doc->layouts)
        EXPECT_EQ(slot, nullptr);
}

} // namespace velmor2::test
