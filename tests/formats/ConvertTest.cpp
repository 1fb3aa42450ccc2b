// convert: a database moved to another receiver model and back.
#include "database/io/DocumentFile.h"
#include "database/model/ModelConversion.h"
#include "database/model/NameCodec.h"
#include "tests/formats/RandomDatabase.h"
#include "tests/support/Files.h"
#include "tests/support/FullDatabase.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace velmor2::test
{
namespace
{

// What a model's records carry of the generic fields, from the record layouts (not from the
// conversion code).
struct Carries
{
    // Bytes the record gives the name. Two models can differ here, so a name that went through
    // both is held to the smaller width.
    int satelliteName;   // bytes
    bool satAux16;       // and tuneFlag9: the 40-byte satellite records
    int satAux8Bits;     // 0, 1 (flags bit 22) or 8 (a byte of its own)
    int audioPairs;      // 10, or 1 in the 44-byte service record
    bool secondLanguage; // the 44-byte record
    bool blocks;         // blockA and blockB: the 96-byte record
    bool pair, bulk16k, bulk256;
    // How many entries of groupHalf and groupWord the model's settings hold, counted from index 0.
    int perGroup;
};

// Turns the record kinds and offsets of the test table into the list of what a comparison may ask
// for. Two Carries are then combined field by field: a value counts as carried when both models
// have it, and a width is the smaller of the two.
Carries CarriesOf(const TestModel& m)
{
    // Value-initialised, so a field that is added to the struct and forgotten here reads as not
    // carried instead of as garbage.
    Carries c{};
    c.satelliteName = m.satNameLen;
    c.satAux16 = m.sat != SatKind::Rec32;
    // Rec40Bit22 has satAux16 like Rec40 but keeps just one bit of satAux8, so it gives satAux16
    // true and satAux8Bits 1, while Rec32 gives false and 0.
    c.satAux8Bits = m.sat == SatKind::Rec40 ? 8 : m.sat == SatKind::Rec40Bit22 ? 1 : 0;
    c.audioPairs = m.svc == SvcKind::Rec44 ? 1 : 10;
    c.secondLanguage = m.svc == SvcKind::Rec44;
    c.blocks = m.svc == SvcKind::Rec96;
    // A negative offset in the test table means that the model's layout has no such block; the
    // next two lines read their offsets the same way.
    c.pair = m.pairOff >= 0;
    c.bulk16k = m.bulk16kOff >= 0;
    c.bulk256 = m.bulk256Off >= 0;
    c.perGroup = m.perGroup;
    return c;
}

// Every field that both models carry is equal.
void ExpectCarriedFieldsEqual(const CVelmor2Doc& a, const CVelmor2Doc& b, const Carries& x, const Carries& y)
{
    // The loops below index both documents by a's counts, so unequal counts must end the
    // comparison here. An ASSERT in a helper returns from the helper alone; the calling test goes
    // on with its next statement.
    ASSERT_EQ(a.NumSatellites(), b.NumSatellites());
    ASSERT_EQ(a.NumTransponders(), b.NumTransponders());
    ASSERT_EQ(a.NumServices(), b.NumServices());
    ASSERT_EQ(a.NumGroups(), b.NumGroups());
    // The database has been through both models, so the narrower name field has cut the names
    // whichever of the two came first.
    const std::size_t nameWidth = static_cast<std::size_t>(std::min(x.satelliteName, y.satelliteName));
    for (int i = 0; i < a.NumSatellites(); ++i)
    {
        SCOPED_TRACE("satellite " + std::to_string(i));
        const SatelliteEntry& s = a.db.satellites[static_cast<std::size_t>(i)];
        const SatelliteEntry& t = b.db.satellites[static_cast<std::size_t>(i)];
        // Compares bits 0 to 21. Bit 22 is left out because one of the record layouts keeps its
        // single bit of satAux8 there; satAux8 is compared further down by its own width.
        EXPECT_EQ(s.flags & 0x003FFFFFu, t.flags & 0x003FFFFFu);
        // The two masks differ in bit 9 (0x200), which travels with satAux16 and is absent from
        // the 32-byte record.
        const std::uint32_t lnb = x.satAux16 && y.satAux16 ? 0x3FFu : 0x1FFu;
        EXPECT_EQ(s.lnbFlags & lnb, t.lnbFlags & lnb);
        EXPECT_EQ(s.lnbAux8, t.lnbAux8);
        EXPECT_EQ(s.lnbFreqHigh, t.lnbFreqHigh);
        EXPECT_EQ(s.lnbFreqLow, t.lnbFreqLow);
        if (x.satAux16 && y.satAux16)
        {
            EXPECT_EQ(s.satAux16, t.satAux16);
        }
        // The smaller width decides how many low bits can have survived. With 8 and 1 the mask is
        // (1 << 1) - 1 = 1; with 8 on both sides it is 0xFF; with 0 on either side nothing is
        // compared.
        const int aux8 = std::min(x.satAux8Bits, y.satAux8Bits);
        if (aux8 > 0)
        {
            EXPECT_EQ(s.satAux8 & ((1 << aux8) - 1), t.satAux8 & ((1 << aux8) - 1));
        }
        // Just a's name is cut, because b must already hold the cut form. Swapping the arguments
        // would make this fail for names longer than the narrower field.
        EXPECT_EQ(CutName(NameBytes(s.name), nameWidth), NameBytes(t.name));
    }
    for (int i = 0; i < a.NumTransponders(); ++i)
        EXPECT_EQ(a.db.transponders[static_cast<std::size_t>(i)],
                  b.db.transponders[static_cast<std::size_t>(i)])
            << i;
    for (int i = 0; i < a.NumServices(); ++i)
    {
        SCOPED_TRACE("service " + std::to_string(i));
        const ServiceEntry& s = a.db.services[static_cast<std::size_t>(i)];
        const ServiceEntry& t = b.db.services[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.flags, t.flags);
        EXPECT_EQ(NameBytes(s.name), NameBytes(t.name));
        EXPECT_EQ(
            std::tie(s.pmtPid, s.videoPid, s.pcrPid, s.teletextPid, s.extraPid, s.serviceId, s.auxWord),
            std::tie(t.pmtPid, t.videoPid, t.pcrPid, t.teletextPid, t.extraPid, t.serviceId, t.auxWord));
        // One 44-byte service record in the pair reduces this to the first audio PID and language;
        // two other records compare all ten.
        for (int k = 0; k < std::min(x.audioPairs, y.audioPairs); ++k)
        {
            EXPECT_EQ(s.audioPids[static_cast<std::size_t>(k)], t.audioPids[static_cast<std::size_t>(k)]);
            EXPECT_EQ(s.audioLanguages[static_cast<std::size_t>(k)],
                      t.audioLanguages[static_cast<std::size_t>(k)]);
        }
        if (x.secondLanguage && y.secondLanguage)
        {
            EXPECT_EQ(s.secondLanguage, t.secondLanguage);
        }
        if (x.blocks && y.blocks)
        {
            EXPECT_EQ(std::tie(s.blockA, s.blockB), std::tie(t.blockA, t.blockB));
        }
    }
    for (int g = 0; g < a.NumGroups(); ++g)
    {
        const FavouriteGroup& s = a.db.groups[static_cast<std::size_t>(g)];
        const FavouriteGroup& t = b.db.groups[static_cast<std::size_t>(g)];
        EXPECT_EQ(NameBytes(s.name), NameBytes(t.name));
        // An ASSERT, because the std::equal below reads s.count members from both lists. Members
        // past the count are not compared, as they are no part of the list.
        ASSERT_EQ(s.count, t.count);
        EXPECT_TRUE(std::equal(s.members.begin(), s.members.begin() + s.count, t.members.begin())) << g;
    }
    const SystemSettings& s = a.db.settings;
    const SystemSettings& t = b.db.settings;
    EXPECT_EQ(std::tie(s.word0, s.word1, s.word2, s.options, s.word3),
              std::tie(t.word0, t.word1, t.word2, t.options, t.word3));
    // Compares bits 0 to 26 and leaves the top five bits of options2 out.
    EXPECT_EQ(s.options2 & 0x07FFFFFFu, t.options2 & 0x07FFFFFFu);
    EXPECT_EQ(NameBytes(s.text12), NameBytes(t.text12));
    EXPECT_EQ(NameBytes(s.text8), NameBytes(t.text8));
    EXPECT_EQ(
        std::tie(s.byte0, s.byte1, s.groupCount, s.currentGroup, s.byte4, s.byte5, s.byte6, s.byte7, s.byte8),
        std::tie(t.byte0, t.byte1, t.groupCount, t.currentGroup, t.byte4, t.byte5, t.byte6, t.byte7,
                 t.byte8));
    EXPECT_EQ(std::tie(s.satelliteCount, s.transponderCount, s.serviceCount, s.currentSatellite,
                       s.currentTransponder, s.currentService, s.half0, s.half1, s.half2, s.half3, s.bytes11),
              std::tie(t.satelliteCount, t.transponderCount, t.serviceCount, t.currentSatellite,
                       t.currentTransponder, t.currentService, t.half0, t.half1, t.half2, t.half3,
                       t.bytes11));
    if (x.pair && y.pair)
    {
        EXPECT_EQ(std::tie(s.pair0, s.pair1), std::tie(t.pair0, t.pair1));
    }
    if (x.bulk16k && y.bulk16k)
    {
        EXPECT_EQ(s.bulk16k, t.bulk16k);
    }
    if (x.bulk256 && y.bulk256)
    {
        EXPECT_EQ(s.bulk256, t.bulk256);
    }
    // The per-group arrays are compared as far as the model with fewer entries reaches; what lies
    // beyond could not have come back.
    for (int g = 0; g < std::min(x.perGroup, y.perGroup); ++g)
    {
        EXPECT_EQ(s.groupHalf[static_cast<std::size_t>(g)], t.groupHalf[static_cast<std::size_t>(g)]);
        EXPECT_EQ(s.groupWord[static_cast<std::size_t>(g)], t.groupWord[static_cast<std::size_t>(g)]);
    }
    EXPECT_EQ(a.db.extraWord, b.db.extraWord);
}

// The document as a file of its model holds it: saved and opened again.
std::unique_ptr<CVelmor2Doc> Reopened(CVelmor2Doc& doc)
{
    // Goes through SavedBytes and DecodeImage, so values the model's records have no room for are
    // gone from the result. A decoding failure is recorded with EXPECT and the document is still
    // returned, which keeps the pointer non-null for the callers.
    auto out = std::make_unique<CVelmor2Doc>();
    EXPECT_TRUE(out->DecodeImage(SavedBytes(doc)).ok);
    return out;
}

// Walks each ordered pair of different models with three random databases. Between the two
// conversions the document is saved and reopened, so that a field the target cannot store is
// really lost and cannot pass just because it was still in memory.
TEST(ModelConversion, ThereAndBackKeepsEveryFieldBothModelsCarry)
{
    const RandomShape shape{12, 20, 40, 25};
    for (const TestModel& from : TestModels())
    {
        for (const TestModel& to : TestModels())
        {
            if (from.id == to.id)
                continue;
            SCOPED_TRACE(std::string(from.label) + " -> " + to.label);
            for (std::uint32_t seed = 1; seed <= 3; ++seed)
            {
                // Mixing the target's id into the seed gives each pair its own data: seeds 1, 2
                // and 3 become to.id + 101, + 202 and + 303.
                auto original = RandomDatabase(from, seed * 101 + to.id, shape);
                ASSERT_NE(original, nullptr);
                auto doc = Reopened(*original);
                // The plan is checked first because ConvertDocument changes the document in place
                // and is meant for a conversion that has no refusals.
                ASSERT_TRUE(PlanConversion(*doc, to.id).Possible());
                ConvertDocument(*doc, to.id);
                auto there = Reopened(*doc);
                EXPECT_EQ(there->modelId, to.id);
                ASSERT_TRUE(PlanConversion(*there, from.id).Possible());
                ConvertDocument(*there, from.id);
                auto back = Reopened(*there);
                // The original is reopened as well, so both sides are compared as their files hold
                // them and not as the random generator left them in memory.
                ExpectCarriedFieldsEqual(*Reopened(*original), *back, CarriesOf(from), CarriesOf(to));
                // The document holds what the target's file holds.
                EXPECT_EQ(SavedBytes(*Reopened(*there)), SavedBytes(*there));
            }
        }
    }
}

// Planning only reads: the plan lists in words what would be lost, and the saved bytes before and
// after it are the same.
TEST(ModelConversion, WhatDoesNotFitIsListedBeforeAnythingChanges)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(LoadDocumentFile(*doc, SourcePath("samples/demo.ird")).ok);
    // The literal is split because 'E' is a hex digit: written in one piece, \xC6E would be read
    // as a single escape. The 20 bytes are 12 for "Hotbird 13.0", 2 for the degree sign, 1 for "E"
    // and 5 for " Wide".
    StoreName(doc->db.satellites[1].name, "Hotbird 13.0\xA1\xC6"
                                          "E Wide"); // 20 bytes
    doc->db.satellites[2].satAux16 = 7;
    const auto before = SavedBytes(*doc);
    const ConversionPlan plan = PlanConversion(*doc, 0x00000005);
    EXPECT_TRUE(plan.Possible());
    // A cut name is told per satellite, a dropped field once with the number of satellites that
    // had a value. The 16 bytes that stay are 12 + 2 + 1 and the space after "E", so the cut name
    // ends in a space.
    EXPECT_EQ(plan.changes,
              (std::vector<std::string>{
                  "satellite \"Hotbird 13.0°E Wide\": the name is cut to \"Hotbird 13.0°E \" (16 bytes in "
                  "model 0x00000005)",
                  "satellites.satAux16: model 0x00000005 does not carry it as it is; dropped from 1 of 4 "
                  "satellites (\"Astra 28.2°E\")",
              }));
    EXPECT_EQ(SavedBytes(*doc), before);
    EXPECT_EQ(PlanConversion(*doc, 0x00300005).changes.size(), 0u) << "its own model keeps everything";
    // A 44-byte service record carries a second language; the 84-byte record does not.
    doc->SelectModel(0x00600005);
    doc->modelId = 0x00600005;
    // Two services get a value, yet the plan holds one line: a field the target lacks is reported
    // once, with the count and the services' names.
    doc->db.services[3].secondLanguage = {'e', 'n', 'g'};
    doc->db.services[4].secondLanguage = {'d', 'e', 'u'};
    const ConversionPlan toWide = PlanConversion(*doc, 0x00300005);
    ASSERT_EQ(toWide.changes.size(), 1u);
    EXPECT_EQ(toWide.changes[0],
              "services.secondLanguage: model 0x00300005 does not carry it as it is; dropped "
              "from 2 of 14 services (\"Sport Live\", \"Kids Zone\")");
}

// Counts that exceed the target are refusals, kept apart from the changes a conversion can make.
// No record is dropped to make a database fit.
TEST(ModelConversion, CountsAboveTheTargetsCapacityRefuseIt)
{
    auto big = test::MakeFullDatabase(0x00000005); // 400 satellites, 3900 services, 30 groups
    // The whole list is compared, so this also shows that 3900 services and 30 groups fit model
    // 0x00300005 and that the satellites alone stop the conversion.
    EXPECT_EQ(
        PlanConversion(*big, 0x00300005).refusals,
        std::vector<std::string>{
            "The database holds 400 satellites, more than the 360 that model 0x00300005 has room for."});
    const ConversionPlan small = PlanConversion(*big, 0x00400005);
    // The table of services and the length of a group have separate limits, so one surplus gives
    // two refusals. The count is asserted because both entries are indexed next.
    ASSERT_EQ(small.refusals.size(), 2u);
    EXPECT_EQ(small.refusals[0],
              "The database holds 3900 services, more than the 3400 that model 0x00400005 has room for.");
    // At most five group names are written out and the rest counted: 30 groups less 5 named leaves
    // "25 more".
    EXPECT_EQ(small.refusals[1],
              "30 of 30 groups (\"Group 0\", \"Group 1\", \"Group 2\", \"Group 3\", \"Group 4\" and 25 more) "
              "list more than the 3400 members a group "
              "of model 0x00400005 has room for.");
    auto groups = test::MakeFullDatabase(0x00300005);
    EXPECT_EQ(
        PlanConversion(*groups, 0x00008209).refusals,
        std::vector<std::string>{
            "The database holds 30 favourite groups, more than the 25 that model 0x00008209 has room for."});
}

// Runs the command itself: exit code 2 goes with each refusal, the reason is on the error stream,
// and the output path must not exist afterwards.
TEST(CliConvert, ListsWhatChangesAndWritesNothingItRefuses)
{
    TempDir dir;
    auto big = test::MakeFullDatabase(0x00000005);
    ASSERT_TRUE(SaveDocumentFile(*big, dir.File("big.ird")).ok);
    ToolResult r = RunTool("velmor2-cli",
                           {"convert", dir.File("big.ird"), dir.File("out.ird"), "--model", "0x00300005"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(
                  "The database holds 400 satellites, more than the 360 that model 0x00300005 has room for."),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.ird")));

    const std::string demo = SourcePath("samples/demo.ird");
    r = RunTool("velmor2-cli", {"convert", demo, dir.File("x09.ird"), "--model", "0x00600009"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    CVelmor2Doc x09;
    ASSERT_TRUE(LoadDocumentFile(x09, dir.File("x09.ird")).ok);
    EXPECT_EQ(x09.modelId, 0x00600009u);
    EXPECT_EQ(ReadBytes(dir.File("x09.ird")).size(), 0xD0040u);
    // The model may be given in decimal too: 3145733 is 0x300000 (3145728) plus 5, thus
    // 0x00300005, the model of the demo.
    r = RunTool("velmor2-cli", {"convert", dir.File("x09.ird"), dir.File("back.ird"), "--model", "3145733"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Byte equality holds because the demo has nothing that model 0x00600009 would drop or cut.
    EXPECT_EQ(ReadBytes(dir.File("back.ird")), ReadBytes(demo));

    r = RunTool("velmor2-cli", {"convert", demo, dir.File("no.ird"), "--model", "0x00000009"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--model 0x00000009: give one of 0x00000005, 0x00300005"), std::string::npos)
        << r.err;
    // Leaving out --model is refused like an unknown one. Both runs name the same output file, so
    // the one check below covers them both.
    EXPECT_EQ(RunTool("velmor2-cli", {"convert", demo, dir.File("no.ird")}).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("no.ird")));
}

} // namespace
} // namespace velmor2::test
