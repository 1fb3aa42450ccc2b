// Decode and encode of every model, checked against the byte layouts of the test's own tables.
#include "database/model/CVelmor2Doc.h"
#include "tests/support/ImageBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace velmor2::test
{
namespace
{

using Buf = std::vector<std::uint8_t>;

// Builds the value a database name must have after decoding: up to width bytes of the record,
// stopped at the first zero, in a field of generic bytes whose rest is zero. A name that fills its
// whole width has no terminator in the record, so the width has to end the loop. Width must not
// exceed generic, since out is indexed without a check. A 16-byte name in a 21-byte field leaves
// bytes 16 to 20 zero.
std::vector<std::uint8_t> NameField(std::span<const std::uint8_t> rec, std::size_t off, std::size_t width,
                                    std::size_t generic)
{
    std::vector<std::uint8_t> out(generic, 0);
    for (std::size_t i = 0; i < width && rec[off + i] != 0; ++i)
        out[i] = rec[off + i];
    return out;
}

// Turns the fixed arrays of the database into a Buf, so that fields of different sizes compare
// with slices of the image and a failure prints their bytes.
template <std::size_t N> std::vector<std::uint8_t> Vec(const std::array<std::uint8_t, N>& a)
{
    return {a.begin(), a.end()};
}

// Zeroes the bytes behind a name's terminating zero: the only bytes a round trip may change.
void ZeroNameTail(std::span<std::uint8_t> field)
{
    // A name that fills the field has no zero: find then returns the end and fill changes nothing.
    auto zero = std::find(field.begin(), field.end(), std::uint8_t{0});
    std::fill(zero, field.end(), std::uint8_t{0});
}

// Compares one decoded satellite with its raw record. The 32-byte layout is checked completely
// inside its case and returns there; the two 40-byte layouts differ only in where the name and
// satAux8 lie, so they leave the switch and share the checks behind it. Names are compared byte
// for byte, which holds only if a 40-byte record has no 0xBA in its name, as that byte is widened
// on decoding.
void ExpectSatellite(const TestModel& m, std::span<const std::uint8_t> rec, const SatelliteEntry& e, int i)
{
    SCOPED_TRACE("satellite " + std::to_string(i));
    // Only bits 0 to 21 are carried in flags. Bit 22 is satAux8 in one layout, and the bits above
    // belong to no decoded field.
    EXPECT_EQ(e.flags, Get32(rec, 0) & 0x003FFFFFu);
    switch (m.sat)
    {
    case SatKind::Rec32:
        EXPECT_EQ(Vec(e.name), NameField(rec, 4, 16, 21));
        // Nine bits here, ten in the 40-byte layouts: bit 9 of this word is not decoded from a
        // 32-byte record.
        EXPECT_EQ(e.lnbFlags, Get32(rec, 20) & 0x1FFu);
        EXPECT_EQ(e.lnbAux8, rec[24]);
        EXPECT_EQ(e.lnbFreqHigh, Get16(rec, 26));
        EXPECT_EQ(e.lnbFreqLow, Get16(rec, 28));
        // The record has no place for these two. Zero is what a newly made document holds, not
        // something the decoder writes; the check would fail on a document that had loaded a
        // 40-byte model before.
        EXPECT_EQ(e.satAux16, 0);
        EXPECT_EQ(e.satAux8, 0);
        return;
    case SatKind::Rec40:
        // A whole byte at offset 6 pushes the name to 7, where its 21 bytes end at 27, directly
        // before the LNB word at 28.
        EXPECT_EQ(e.satAux8, rec[6]);
        EXPECT_EQ(Vec(e.name), NameField(rec, 7, 21, 21));
        break;
    case SatKind::Rec40Bit22:
        // Here satAux8 is a single bit of the flags word, so it can only decode to 0 or 1, and the
        // name starts one byte earlier, at 6.
        EXPECT_EQ(e.satAux8, (Get32(rec, 0) >> 22) & 1u);
        EXPECT_EQ(Vec(e.name), NameField(rec, 6, 21, 21));
        break;
    }
    EXPECT_EQ(e.satAux16, Get16(rec, 4));
    EXPECT_EQ(e.lnbFlags, Get32(rec, 28) & 0x3FFu);
    EXPECT_EQ(e.lnbAux8, rec[32]);
    EXPECT_EQ(e.lnbFreqHigh, Get16(rec, 34));
    EXPECT_EQ(e.lnbFreqLow, Get16(rec, 36));
}

// Compares one decoded service with its raw record. The first 28 bytes are the same in the three
// layouts; behind them the 44-byte record holds one audio entry, while the longer ones hold ten
// and move the later fields back.
void ExpectService(const TestModel& m, std::span<const std::uint8_t> rec, const ServiceEntry& v, int i)
{
    SCOPED_TRACE("service " + std::to_string(i));
    EXPECT_EQ(v.flags, Get32(rec, 0));
    EXPECT_EQ(Vec(v.name), NameField(rec, 4, 16, 16));
    EXPECT_EQ(v.pmtPid, Get16(rec, 20));
    EXPECT_EQ(v.videoPid, Get16(rec, 22));
    EXPECT_EQ(v.pcrPid, Get16(rec, 24));
    EXPECT_EQ(v.teletextPid, Get16(rec, 26));
    if (m.svc == SvcKind::Rec44)
    {
        EXPECT_EQ(v.audioPids[0], Get16(rec, 28));
        EXPECT_EQ(Vec(v.audioLanguages[0]), Buf(rec.begin() + 30, rec.begin() + 33));
        EXPECT_EQ(Vec(v.secondLanguage), Buf(rec.begin() + 33, rec.begin() + 36));
        EXPECT_EQ(v.extraPid, Get16(rec, 36));
        EXPECT_EQ(v.serviceId, Get16(rec, 38));
        EXPECT_EQ(v.auxWord, Get16(rec, 40));
        // The word that would be the second PID in a longer record is language text here, so a
        // non-zero value would mean the wrong layout was used.
        EXPECT_EQ(v.audioPids[1], 0);
        return;
    }
    // PIDs and languages are two separate arrays, not pairs: ten PIDs at 28 to 47, then ten
    // three-byte languages at 48 to 77. For a = 9 that is the PID at 46 and the language at 75 to
    // 77, which puts extraPid at 78.
    for (std::size_t a = 0; a < 10; ++a)
    {
        EXPECT_EQ(v.audioPids[a], Get16(rec, 28 + 2 * a));
        EXPECT_EQ(Vec(v.audioLanguages[a]), Buf(rec.begin() + 48 + 3 * a, rec.begin() + 51 + 3 * a));
    }
    // The database has at least one audio slot more than the record; it must not pick up the
    // language bytes that follow the tenth PID.
    EXPECT_EQ(v.audioPids[10], 0);
    EXPECT_EQ(v.extraPid, Get16(rec, 78));
    EXPECT_EQ(v.serviceId, Get16(rec, 80));
    EXPECT_EQ(v.auxWord, Get16(rec, 82));
    EXPECT_EQ(Vec(v.secondLanguage), Buf(3, 0));
    // Only the 96-byte record goes on past offset 84, with two blocks of six bytes. For the others
    // the zeros are again those of a fresh document.
    if (m.svc == SvcKind::Rec96)
    {
        EXPECT_EQ(Vec(v.blockA), Buf(rec.begin() + 84, rec.begin() + 90));
        EXPECT_EQ(Vec(v.blockB), Buf(rec.begin() + 90, rec.begin() + 96));
    }
    else
    {
        EXPECT_EQ(Vec(v.blockA), Buf(6, 0));
    }
}

// Like NameField, but the result is as wide as the source. Bytes behind the first zero are
// expected as zero, whatever the image holds there.
std::vector<std::uint8_t> TextField(std::span<const std::uint8_t> block, std::size_t off, std::size_t width)
{
    std::vector<std::uint8_t> out(width, 0);
    for (std::size_t i = 0; i < width; ++i)
    {
        out[i] = block[off + i];
        if (out[i] == 0)
            break;
    }
    return out;
}

// Compares the decoded settings with the raw block. The offsets up to 87 are common to the models;
// what lies behind them is found through the model table, where a negative offset means that the
// model has no such field.
void ExpectSettings(const TestModel& m, std::span<const std::uint8_t> b, const SystemSettings& s)
{
    EXPECT_EQ(s.word0, Get32(b, 0));
    EXPECT_EQ(s.word1, Get32(b, 4));
    EXPECT_EQ(s.word2, Get32(b, 8));
    EXPECT_EQ(Vec(s.text12), TextField(b, 12, 12));
    EXPECT_EQ(Vec(s.text8), TextField(b, 24, 8));
    EXPECT_EQ(s.options, Get32(b, 32));
    // The top five bits of this word are not decoded, so they are masked out of the expected
    // value.
    EXPECT_EQ(s.options2, Get32(b, 36) & 0x07FFFFFFu);
    // Listed in image order, offsets 40 to 48, so that one comparison covers them: groupCount is
    // byte 42 and currentGroup byte 43. Reordering the list breaks the check.
    const std::uint8_t bytes[] = {s.byte0, s.byte1, s.groupCount, s.currentGroup, s.byte4,
                                  s.byte5, s.byte6, s.byte7,      s.byte8};
    EXPECT_EQ(Buf(std::begin(bytes), std::end(bytes)), Buf(b.begin() + 40, b.begin() + 49));
    // Also in image order. The ten values start at 50, so byte 49 is in no check, and the last one
    // ends at 69, directly before bytes11.
    const std::uint16_t halves[] = {s.satelliteCount,
                                    s.transponderCount,
                                    s.serviceCount,
                                    s.currentSatellite,
                                    s.currentTransponder,
                                    s.currentService,
                                    s.half0,
                                    s.half1,
                                    s.half2,
                                    s.half3};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(halves[i], Get16(b, 50 + 2 * i)) << "16-bit field " << i;
    EXPECT_EQ(Vec(s.bytes11), Buf(b.begin() + 70, b.begin() + 81));
    EXPECT_EQ(s.word3, Get32(b, 84));
    if (m.pairOff >= 0)
    {
        EXPECT_EQ(s.pair0, Get16(b, static_cast<std::size_t>(m.pairOff)));
        EXPECT_EQ(s.pair1, Get16(b, static_cast<std::size_t>(m.pairOff) + 2));
    }
    else
    {
        EXPECT_EQ(s.pair0, 0);
    }
    if (m.bulk16kOff >= 0)
    {
        EXPECT_TRUE(std::equal(s.bulk16k.begin(), s.bulk16k.end(), b.begin() + m.bulk16kOff));
    }
    else
    {
        // Nothing is decoded into this area for such a model, so it keeps the zeros of the new
        // document.
        EXPECT_TRUE(std::all_of(s.bulk16k.begin(), s.bulk16k.end(), [](auto x) { return x == 0; }));
    }
    if (m.bulk256Off >= 0)
    {
        EXPECT_TRUE(std::equal(s.bulk256.begin(), s.bulk256.end(), b.begin() + m.bulk256Off));
    }
    // The database has room for 30 groups, but a model stores only perGroup of them, as one array
    // of 16-bit and one of 32-bit values. Slots from perGroup on must be zero. The condition also
    // keeps the offsets from being used for slots the image does not have.
    for (std::size_t g = 0; g < 30; ++g)
    {
        const bool carried = static_cast<int>(g) < m.perGroup;
        EXPECT_EQ(s.groupHalf[g], carried ? Get16(b, static_cast<std::size_t>(m.groupHalfOff) + 2 * g) : 0u);
        EXPECT_EQ(s.groupWord[g], carried ? Get32(b, static_cast<std::size_t>(m.groupWordOff) + 4 * g) : 0u);
    }
}

struct Case
{
    // Points at an element of TestModels(), so that table must stay alive and unmoved as long as
    // the test parameters are in use.
    const TestModel* model;
    Counts counts;
    const char* name;
};

// Three fillings for each model: a few records, none, and every slot taken. Counts lists
// satellites, transponders, services and groups in that order.
std::vector<Case> Cases()
{
    std::vector<Case> out;
    for (const auto& m : TestModels())
    {
        out.push_back({&m, Counts{3, 5, 4, 4}, "some"});
        out.push_back({&m, Counts{0, 0, 0, 0}, "empty"});
        // With no free slot left, the checksum behind the used records and the one behind the
        // capacity fall on the same word.
        out.push_back({&m,
                       Counts{static_cast<int>(m.satCap), 4000, static_cast<int>(m.svcCap),
                              static_cast<int>(m.groupCap)},
                       "full"});
    }
    return out;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.model->label << "/" << c.name;
}

// Gives each test its own image and a new document that has decoded it. The zero checks of the
// Expect functions rely on that document having loaded nothing else.
class ModelConversion : public ::testing::TestWithParam<Case>
{
  protected:
    void SetUp() override
    {
        const Case& c = GetParam();
        // The seed depends only on the model's id, so a failing case can be repeated.
        input = ImageBuilder(*c.model, 1234u + c.model->id).Build(c.counts);
        doc = std::make_unique<CVelmor2Doc>();
        // A fatal failure in SetUp keeps the test body from running on a document that was not
        // filled.
        ASSERT_TRUE(doc->DecodeImage(input).ok);
    }

    // Must stay as it was loaded: both tests take their expected values from it after decoding.
    Buf input;
    std::unique_ptr<CVelmor2Doc> doc;
};

TEST_P(ModelConversion, DecodeReadsEveryFieldAtItsOffset)
{
    const TestModel& m = *GetParam().model;
    const Counts& n = GetParam().counts;
    EXPECT_EQ(doc->modelId, m.id);
    EXPECT_TRUE(doc->hasDatabase);
    EXPECT_EQ(doc->NumSatellites(), n.satellites);
    EXPECT_EQ(doc->NumTransponders(), n.transponders);
    EXPECT_EQ(doc->NumServices(), n.services);
    EXPECT_EQ(doc->NumGroups(), n.groups);
    EXPECT_TRUE(std::equal(doc->imageHeader.begin(), doc->imageHeader.end(), input.begin()));
    ExpectSettings(m, ImageBuilder::Settings(m, input), doc->db.settings);
    // Field offsets do not depend on the index, so at most 40 satellites and services are compared
    // in full, which also limits the output of a wrong layout.
    for (int i = 0; i < std::min(n.satellites, 40); ++i)
        ExpectSatellite(m, ImageBuilder::Satellite(m, input, i),
                        doc->db.satellites[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < std::min(n.services, 40); ++i)
        ExpectService(m, ImageBuilder::Service(m, input, i), doc->db.services[static_cast<std::size_t>(i)],
                      i);
    for (int i = 0; i < n.transponders; ++i)
    {
        const auto rec = ImageBuilder::Transponder(m, input, i);
        const TransponderEntry& t = doc->db.transponders[static_cast<std::size_t>(i)];
        // ASSERT ends the test at the first wrong field; with up to 4000 transponders, EXPECT
        // could report thousands of lines.
        ASSERT_EQ(t.flags, Get32(rec, 0));
        ASSERT_EQ(t.frequency, Get16(rec, 4));
        ASSERT_EQ(t.symbolRate, Get16(rec, 6));
        ASSERT_EQ(t.tpAux1, Get16(rec, 8));
        ASSERT_EQ(t.tpAux2, Get16(rec, 10));
        ASSERT_EQ(t.tpAux3, Get16(rec, 12));
        ASSERT_EQ(Vec(t.tag), Buf(rec.begin() + 14, rec.end()));
    }
    for (int i = 0; i < n.groups; ++i)
    {
        const auto rec = ImageBuilder::Group(m, input, i);
        const FavouriteGroup& g = doc->db.groups[static_cast<std::size_t>(i)];
        EXPECT_EQ(Vec(g.name), NameField(rec, 0, 10, 10));
        // Has to be fatal and come first, because g.count bounds the loop that reads g.members and
        // the record.
        ASSERT_EQ(g.count, Get16(rec, 10));
        for (std::size_t k = 0; k < g.count; ++k)
            ASSERT_EQ(g.members[k], Get16(rec, 12 + 2 * k));
    }
    EXPECT_EQ(doc->db.extraWord, Get32(ImageBuilder::Image(input), m.extraOff));
}

// Encodes the document just as it was decoded. The records must come back equal to the input apart
// from the name tails, and the checksums are recomputed from the written image.
TEST_P(ModelConversion, EncodeReproducesRecordsAndWritesEveryCrc)
{
    const TestModel& m = *GetParam().model;
    const Counts& n = GetParam().counts;
    Buf out = doc->EncodeImage();
    // Fatal, because every view taken below indexes into out by the model's offsets.
    ASSERT_EQ(out.size(), 64 + m.imageLength);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 64, input.begin())) << "header written back unchanged";

    // What the round trip must give: the input with the bytes behind each name's zero cleared.
    Buf expected = input;
    const std::size_t satNameWidth = m.sat == SatKind::Rec32 ? 16 : 21;
    for (int i = 0; i < n.satellites; ++i)
        ZeroNameTail(
            ImageBuilder::Satellite(m, expected, i).subspan(ImageBuilder::SatNameOffset(m), satNameWidth));
    for (int i = 0; i < n.services; ++i)
        ZeroNameTail(ImageBuilder::Service(m, expected, i).subspan(4, 16));
    for (int i = 0; i < n.groups; ++i)
        ZeroNameTail(ImageBuilder::Group(m, expected, i).subspan(0, 10));

    // The length is taken from a alone, so b must be at least as long; both are views of the same
    // record in two images of equal size.
    const auto same = [&](auto a, auto b, const char* what, int i)
    { EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << what << " " << i; };
    for (int i = 0; i < n.satellites; ++i)
        same(ImageBuilder::Satellite(m, out, i), ImageBuilder::Satellite(m, expected, i), "satellite", i);
    for (int i = 0; i < n.services; ++i)
        same(ImageBuilder::Service(m, out, i), ImageBuilder::Service(m, expected, i), "service", i);
    for (int i = 0; i < n.transponders; ++i)
        same(ImageBuilder::Transponder(m, out, i), ImageBuilder::Transponder(m, expected, i), "transponder",
             i);
    for (int i = 0; i < n.groups; ++i)
        same(ImageBuilder::Group(m, out, i), ImageBuilder::Group(m, expected, i), "group", i);
    same(ImageBuilder::Settings(m, out), ImageBuilder::Settings(m, expected), "settings block", 0);
    const auto img = ImageBuilder::Image(out);
    EXPECT_EQ(Get32(img, m.extraOff), Get32(ImageBuilder::Image(input), m.extraOff));

    // CRC words: used records directly behind them, capacity CRC at the table's offsets.
    struct Section
    {
        const char* name;
        // Offsets are relative to the view that Image() returns. cap and used count records of rec
        // bytes; crcAt is where the model table puts the capacity checksum.
        std::uint32_t off, rec, cap, used, crcAt;
    };
    std::vector<Section> sections = {
        {"groups", m.groupsOff, m.groupRec, m.groupCap, static_cast<std::uint32_t>(n.groups), m.crcGroups},
        {"services", m.svcOff, m.svcRec, m.svcCap, static_cast<std::uint32_t>(n.services), m.crcServices},
        {"transponders", m.tpOff, 16, 4000, static_cast<std::uint32_t>(n.transponders), m.crcTransponders},
    };
    // The x09 models keep their satellites inside the settings block, so there is no satellite
    // section with checksums of its own.
    if (!m.x09)
        sections.push_back({"satellites", m.satOff, m.satRec, m.satCap,
                            static_cast<std::uint32_t>(n.satellites), m.crcSatellites});
    for (const auto& s : sections)
    {
        SCOPED_TRACE(s.name);
        // Checks the test's own table: the capacity checksum must lie directly behind the last
        // slot.
        EXPECT_EQ(s.off + s.cap * s.rec, s.crcAt);
        // With 5 transponders of 16 bytes this word is at off + 80, inside the first free slot,
        // while the capacity checksum is at off + 64000. The capacity range therefore includes
        // this word, so an encoder has to write it first. With no records it is the checksum of
        // zero bytes, at off itself.
        EXPECT_EQ(Get32(img, s.off + s.used * s.rec), ReferenceCrc(img.data() + s.off, s.used * s.rec));
        EXPECT_EQ(Get32(img, s.crcAt), ReferenceCrc(img.data() + s.off, s.cap * s.rec));
    }
    EXPECT_EQ(Get32(img, m.crcSettings), ReferenceCrc(img.data() + m.settingsOff, m.settingsSize));
    EXPECT_EQ(Get32(img, m.crcExtra), ReferenceCrc(img.data() + m.extraOff, 4));
}

// The names are built from label and filling. GoogleTest requires them to be unique and to hold
// only letters, digits and underscores, which a new label has to respect.
INSTANTIATE_TEST_SUITE_P(AllModels, ModelConversion, ::testing::ValuesIn(Cases()),
                         [](const auto& p)
                         { return std::string(p.param.model->label) + "_" + p.param.name; });

// ---- Satellite names and the degree sign ------------------------------------------------------

struct NameCase
{
    std::uint32_t model;
    Buf receiver; // the receiver's name bytes
    Buf generic;  // what the database holds
    Buf back;     // what encoding writes back
};

// Takes ints so that 0xBA and character literals can stand in one list without a narrowing error.
Buf B(std::initializer_list<int> bytes)
{
    Buf out;
    for (int b : bytes)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

Buf Text(const std::string& s)
{
    return {s.begin(), s.end()};
}

Buf Cat(Buf a, const Buf& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << std::hex << "model 0x" << c.model << ", " << c.receiver.size() << " receiver bytes";
}

// The plain tests further down use the same suite name. They do not clash, because the
// parameterised ones run under the prefix DegreeSign/.
class SatelliteNames : public ::testing::TestWithParam<NameCase>
{
};

// Puts the receiver's bytes into a built image, decodes, compares the database name, encodes and
// compares the field written back. The byte strings of a case carry no padding; the test fills
// them with zeros to 21 bytes for the database and to the model's width for the record.
TEST_P(SatelliteNames, ConvertedBothWays)
{
    const NameCase& c = GetParam();
    const TestModel& m = TestModelFor(c.model);
    Buf input = ImageBuilder(m, 7).Build(Counts{1, 0, 0, 0});
    const std::size_t width = m.sat == SatKind::Rec32 ? 16 : 21;
    auto field = ImageBuilder::Satellite(m, input, 0).subspan(ImageBuilder::SatNameOffset(m), width);
    // Clears the name the builder made first; a shorter test name would otherwise be followed by
    // its remains. No checksum is refreshed after the change, and DecodeImage still has to return
    // ok.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::copy(c.receiver.begin(), c.receiver.end(), field.begin());

    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(input).ok);
    Buf generic = c.generic;
    generic.resize(21, 0);
    EXPECT_EQ(Vec(doc->db.satellites[0].name), generic);

    Buf out = doc->EncodeImage();
    auto written = ImageBuilder::Satellite(m, out, 0).subspan(ImageBuilder::SatNameOffset(m), width);
    Buf back = c.back;
    back.resize(width, 0);
    EXPECT_EQ(Buf(written.begin(), written.end()), back);
}

// Eighteen letters, so three more bytes fill a 21-byte field exactly. Three 0xBA widen to six
// bytes, 24 in all, and the cut at 21 leaves A1 C6 A1. On the way back A1 C6 becomes 0xBA, but the
// single A1 has lost its partner and stays, which gives 20 bytes and a zero.
const Buf k18 = Text("ABCDEFGHIJKLMNOPQR");

INSTANTIATE_TEST_SUITE_P(
    DegreeSign, SatelliteNames,
    ::testing::Values(
        // 19.2, 0xBA, E widens to 19.2 A1 C6 E and narrows back.
        NameCase{0x00300005, Cat(Text("19.2"), B({0xBA, 'E'})), Cat(Text("19.2"), B({0xA1, 0xC6, 'E'})),
                 Cat(Text("19.2"), B({0xBA, 'E'}))},
        NameCase{0x00000209, Cat(Text("19.2"), B({0xBA, 'E'})), Cat(Text("19.2"), B({0xA1, 0xC6, 'E'})),
                 Cat(Text("19.2"), B({0xBA, 'E'}))},
        NameCase{0x00600009, Cat(Text("28.2"), B({0xBA, 'E'})), Cat(Text("28.2"), B({0xA1, 0xC6, 'E'})),
                 Cat(Text("28.2"), B({0xBA, 'E'}))},
        // A 21-byte name ending in three 0xBA: the widened text is cut to 21 bytes.
        NameCase{0x00600005, Cat(k18, B({0xBA, 0xBA, 0xBA})), Cat(k18, B({0xA1, 0xC6, 0xA1})),
                 Cat(k18, B({0xBA, 0xA1}))},
        NameCase{0x00008209, Cat(k18, B({0xBA, 0xBA, 0xBA})), Cat(k18, B({0xA1, 0xC6, 0xA1})),
                 Cat(k18, B({0xBA, 0xA1}))},
        // A 20-byte name with one 0xBA fills all 21 bytes, no terminator.
        NameCase{0x00300005, Cat(Text("Satellite at 19"), B({0xBA, 'E', 'a', 's', 't'})),
                 Cat(Text("Satellite at 19"), B({0xA1, 0xC6, 'E', 'a', 's', 't'})),
                 Cat(Text("Satellite at 19"), B({0xBA, 'E', 'a', 's', 't'}))},
        // The 32-byte models keep 0xBA as it is.
        NameCase{0x00000005, Cat(Text("19.2"), B({0xBA, 'E'})), Cat(Text("19.2"), B({0xBA, 'E'})),
                 Cat(Text("19.2"), B({0xBA, 'E'}))},
        // A full 16-byte name on a 16-byte model carries no terminator either way.
        NameCase{0x00400005, Text("ABCDEFGHIJKLMNOP"), Text("ABCDEFGHIJKLMNOP"), Text("ABCDEFGHIJKLMNOP")}));

TEST(SatelliteNames, LongGenericNameIsCutToSixteenBytesOnSixteenByteModels)
{
    const TestModel& m = TestModelFor(0x00000005);
    Buf input = ImageBuilder(m, 9).Build(Counts{1, 0, 0, 0});
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(input).ok);
    const Buf name = Text("ABCDEFGHIJKLMNOPQRSTU");
    // The 21 letters fill the database field without a terminator, so the encoder can't rely on
    // finding a zero and must stop at the record's 16 bytes, offsets 4 to 19.
    std::copy(name.begin(), name.end(), doc->db.satellites[0].name.begin());
    Buf out = doc->EncodeImage();
    auto field = ImageBuilder::Satellite(m, out, 0).subspan(4, 16);
    EXPECT_EQ(Buf(field.begin(), field.end()), Text("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(Get32(ImageBuilder::Satellite(m, out, 0), 20), Get32(ImageBuilder::Satellite(m, input, 0), 20))
        << "the LNB word behind the name is untouched";
}

TEST(SatelliteNames, SixteenByteImportLeavesNoTailOfAnEarlierName)
{
    const TestModel& m = TestModelFor(0x00000005);
    Buf input = ImageBuilder(m, 10).Build(Counts{1, 0, 0, 0});
    auto field = ImageBuilder::Satellite(m, input, 0).subspan(4, 16);
    const Buf full = Text("ABCDEFGHIJKLMNOP");
    std::copy(full.begin(), full.end(), field.begin());
    auto doc = std::make_unique<CVelmor2Doc>();
    // Stands for an older, longer name. The 16 bytes loaded over it have no terminator, so unless
    // decoding clears bytes 16 to 20 the name would run on into the Z's.
    doc->db.satellites[0].name.fill('Z');
    ASSERT_TRUE(doc->DecodeImage(input).ok);
    Buf expected = full;
    expected.resize(21, 0);
    EXPECT_EQ(Vec(doc->db.satellites[0].name), expected);
}

// ---- Bits and fields some models carry ---------------------------------------------------------

struct Aux8Case
{
    std::uint32_t model;
    std::uint32_t flags;   // the receiver's flags word
    std::uint8_t aux8Byte; // byte 6 of the record (0x600009 only)
    std::uint8_t decoded;  // satAux8 after decoding
    std::uint8_t edited;   // satAux8 set before encoding
    std::uint32_t encoded; // the flags word written back
    std::uint8_t aux8Out;  // byte 6 written back (0x600009)
};

void PrintTo(const Aux8Case& c, std::ostream* os)
{
    *os << std::hex << "model 0x" << c.model << ", flags 0x" << c.flags;
}

class SatAux8 : public ::testing::TestWithParam<Aux8Case>
{
};

// Decodes satAux8 from a prepared record, replaces it and checks what encoding writes. A model
// with the single bit stores only bit 0 of the value: 0x37 sets bit 22, and flags 0x80000000
// become 0x80400000 with bit 31 kept.
TEST_P(SatAux8, TravelsAsTheModelKeepsIt)
{
    const Aux8Case& c = GetParam();
    const TestModel& m = TestModelFor(c.model);
    Buf input = ImageBuilder(m, 11).Build(Counts{1, 0, 0, 0});
    auto rec = ImageBuilder::Satellite(m, input, 0);
    Put32(rec, 0, c.flags);
    // Only this layout has satAux8 in byte 6. In the other 40-byte layout that byte is the first
    // letter of the name.
    if (m.sat == SatKind::Rec40)
        rec[6] = c.aux8Byte;
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(input).ok);
    EXPECT_EQ(doc->db.satellites[0].satAux8, c.decoded);
    doc->db.satellites[0].satAux8 = c.edited;
    Buf out = doc->EncodeImage();
    auto written = ImageBuilder::Satellite(m, out, 0);
    EXPECT_EQ(Get32(written, 0), c.encoded);
    if (m.sat == SatKind::Rec40)
    {
        EXPECT_EQ(written[6], c.aux8Out);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SatAux8,
                         ::testing::Values(
                             // Bit 22 set decodes to 1 and is written back with bits 23-31 as loaded.
                             Aux8Case{0x00000209, 0xABC00000u | (1u << 22) | 0x15u, 0, 1, 1,
                                      0xABC00000u | (1u << 22) | 0x15u, 0},
                             Aux8Case{0x00008209, 0x80000000u, 0, 0, 0x37, 0x80000000u | (1u << 22), 0},
                             // 0x37 in a 0x209 satellite encodes only its bit 0.
                             Aux8Case{0x00000209, 0, 0, 0, 0x37, 1u << 22, 0},
                             // 0x600009 keeps a whole byte; bit 22 is not part of it.
                             Aux8Case{0x00600009, 1u << 22, 0x37, 0x37, 0x37, 1u << 22, 0x37}));

TEST(CarriedFields, TuneFlag9OnlyOnFortyByteRecords)
{
    for (std::uint32_t id : {0x00000005u, 0x00300005u})
    {
        const TestModel& m = TestModelFor(id);
        Buf input = ImageBuilder(m, 12).Build(Counts{1, 0, 0, 0});
        const std::size_t lnb = m.sat == SatKind::Rec32 ? 20 : 28;
        // Overwrites the whole LNB word, so bit 9 is the only one set and the encoded word can be
        // compared exactly.
        Put32(ImageBuilder::Satellite(m, input, 0), lnb, 1u << 9);
        auto doc = std::make_unique<CVelmor2Doc>();
        ASSERT_TRUE(doc->DecodeImage(input).ok);
        EXPECT_EQ(GetBits(doc->db.satellites[0].lnbFlags, LnbFlags::tuneFlag9),
                  m.sat == SatKind::Rec32 ? 0u : 1u);
        // On the 40-byte record this clears a decoded bit, and 0 is written. On the 32-byte record
        // the field was 0 already, and the bit in the image must survive because encoding leaves
        // uncarried bits as loaded.
        SetBits(doc->db.satellites[0].lnbFlags, LnbFlags::tuneFlag9, 0);
        Buf out = doc->EncodeImage();
        EXPECT_EQ(Get32(ImageBuilder::Satellite(m, out, 0), lnb), m.sat == SatKind::Rec32 ? 1u << 9 : 0u)
            << id;
    }
}

// Decoding writes only the fields that the model's record has. A 96-byte service is loaded first
// and a 44-byte one over it in the same document, and the first one's blockA must remain.
TEST(CarriedFields, BlockAStaysWhenAModelWithoutItIsLoaded)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    const TestModel& with = TestModelFor(0x00400005);
    Buf first = ImageBuilder(with, 13).Build(Counts{0, 0, 2, 0});
    ASSERT_TRUE(doc->DecodeImage(first).ok);
    // A copy, not a reference, so the second decode can't change the value it is compared with.
    const auto blockA = doc->db.services[1].blockA;
    EXPECT_EQ(Vec(blockA), Buf(ImageBuilder::Service(with, first, 1).begin() + 84,
                               ImageBuilder::Service(with, first, 1).begin() + 90));
    Buf second = ImageBuilder(TestModelFor(0x00600005), 14).Build(Counts{0, 0, 2, 0});
    ASSERT_TRUE(doc->DecodeImage(second).ok);
    EXPECT_EQ(doc->db.services[1].blockA, blockA);
}

TEST(CarriedFields, LaterAudioEntriesAreDroppedByFortyFourByteRecords)
{
    const TestModel& m = TestModelFor(0x00600005);
    Buf input = ImageBuilder(m, 15).Build(Counts{0, 0, 1, 0});
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(input).ok);
    doc->db.services[0].audioPids[1] = 0x1234;
    doc->db.services[0].audioLanguages[1] = {'x', 'y', 'z'};
    Buf out = doc->EncodeImage();
    auto rec = ImageBuilder::Service(m, out, 0);
    auto orig = ImageBuilder::Service(m, input, 0);
    // Starts at 28 because the bytes behind the name's zero may change in a round trip. From there
    // on the record must equal the input, which shows that the second audio entry went nowhere.
    EXPECT_TRUE(std::equal(rec.begin() + 28, rec.end(), orig.begin() + 28));
}

TEST(CarriedFields, X09SatelliteSlotsBehindTheCountTravelWithTheSettingsBlock)
{
    const TestModel& m = TestModelFor(0x00600009);
    Buf input = ImageBuilder(m, 17).Build(Counts{3, 0, 0, 0});
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(input).ok);
    // Lowers only the count. Slots 1 and 2 are now behind it and must come back exactly as loaded,
    // name tails included, so they are compared without ZeroNameTail.
    doc->db.settings.satelliteCount = 1;
    Buf out = doc->EncodeImage();
    for (int i = 1; i < 3; ++i)
    {
        auto written = ImageBuilder::Satellite(m, out, i);
        auto loaded = ImageBuilder::Satellite(m, input, i);
        EXPECT_TRUE(std::equal(written.begin(), written.end(), loaded.begin())) << "slot " << i;
    }
}

TEST(CarriedFields, DeletedSatelliteSlotKeepsItsUncarriedBytes)
{
    // Record 0 after removing satellite 0: satellite 1's carried fields over record 0's
    // uncarried bytes.
    const TestModel& m = TestModelFor(0x00000005);
    Buf input = ImageBuilder(m, 16).Build(Counts{2, 0, 0, 0});
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(input).ok);
    // Removes satellite 0 the way a list does, by moving the next entry down. Only decoded fields
    // move; the image bytes that no field carries stay with their slot.
    doc->db.satellites[0] = doc->db.satellites[1];
    doc->db.settings.satelliteCount = 1;
    Buf out = doc->EncodeImage();
    auto rec = ImageBuilder::Satellite(m, out, 0);
    auto old0 = ImageBuilder::Satellite(m, input, 0);
    auto old1 = ImageBuilder::Satellite(m, input, 1);
    // The upper ten bits come from the slot's old record and the lower 22 from the satellite that
    // moved in, so encoding has to merge into the loaded word instead of replacing it.
    EXPECT_EQ(Get32(rec, 0), (Get32(old0, 0) & 0xFFC00000u) | (Get32(old1, 0) & 0x003FFFFFu));
    // Byte 25, between lnbAux8 and lnbFreqHigh, and the last two bytes at 30 belong to no decoded
    // field, so they keep slot 0's values; the frequency at 26 is carried and comes from satellite
    // 1.
    EXPECT_EQ(rec[25], old0[25]);
    EXPECT_EQ(Get16(rec, 30), Get16(old0, 30));
    EXPECT_EQ(Get16(rec, 26), Get16(old1, 26));
}

} // namespace
} // namespace velmor2::test
