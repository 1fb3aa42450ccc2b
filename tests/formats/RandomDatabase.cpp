/*
 * Makes repeatable databases for tests that send a document through a format and compare what
 * comes back. A seed drives one random generator: it picks the counts, an image is built and
 * decoded from them, and then names, references and group members are overwritten in the decoded
 * tables. The draws share that generator, so adding, removing or reordering one changes the rest
 * of the database a seed gives. Two helpers beside it load the bundled sample and collect the
 * bytes to compare.
 */
#include "tests/formats/RandomDatabase.h"
#include "database/io/DocumentFile.h"

#include "database/model/NameCodec.h"
#include "tests/support/Programs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velmor2::test
{
namespace
{

// Stored name bytes.
const char* const kServiceNames[] = {"A,B",
                                     "say \"hi\"",
                                     "two\nlines",
                                     "cr\rret",
                                     "semi;colon",
                                     " lead",
                                     "trail ",
                                     "007",
                                     "=1+2",
                                     "-5",
                                     "19.2\xA1\xC6"
                                     "E",
                                     "caf\xE9",
                                     "\xB0"
                                     "bare",
                                     "\xA1"
                                     "lone",
                                     "\x01"
                                     "ctl\t",
                                     "",
                                     "ABCDEFGHIJKLMNOP",
                                     "\"\"",
                                     "1e5"};
// Entries with and without a separator or quote are mixed, and the empty one leaves a group with
// no name, or only its number when one is appended.
const char* const kGroupNames[] = {"Sport", "A;B", "News", "x,y",   "\"q\"", "Film\xA1\xC6",
                                   "007",   "",    "Data", "Kids;", " Music"};
// The literal is split before the E because a hex escape takes every hex digit that follows, so
// the E would otherwise join \xC6.
const char* const kSatelliteNames[] = {"Astra 19.2\xA1\xC6"
                                       "E",
                                       "Hot,bird", "\"Thor\"", "Sat\nNew", "ABCDEFGHIJKLMNOPQRSTU"};

// Both ends are included and lo must not exceed hi. The draw is made as int because the standard
// distribution does not accept 8-bit types such as std::uint8_t.
template <class T> T Pick(std::mt19937& rng, int lo, int hi)
{
    return static_cast<T>(std::uniform_int_distribution<int>(lo, hi)(rng));
}

} // namespace

// Returns null when the built image does not decode, so a caller has to check before using the
// result.
std::unique_ptr<CVelmor2Doc> RandomDatabase(const TestModel& model, std::uint32_t seed,
                                            const RandomShape& shape)
{
    std::mt19937 rng(seed);
    Counts counts;
    counts.satellites = Pick<int>(rng, 0, std::min<int>(shape.maxSatellites, static_cast<int>(model.satCap)));
    counts.transponders = Pick<int>(rng, 0, shape.maxTransponders);
    counts.services = Pick<int>(rng, 0, std::min<int>(shape.maxServices, static_cast<int>(model.svcCap)));
    counts.groups = Pick<int>(rng, 0, std::min<int>(shape.maxGroups, static_cast<int>(model.groupCap)));
    std::vector<std::uint8_t> image = ImageBuilder(model, seed).Build(counts);
    // Bytes past the image, where the header has room to announce them.
    if (seed % 3 == 0 && model.imageLength < 0xE0000)
    {
        // The header is rewritten with the longer length after the bytes are added, so that
        // decoding finds image and announced size in agreement.
        const auto extra = Pick<std::uint32_t>(rng, 1, 300);
        image.resize(image.size() + extra);
        for (std::size_t i = image.size() - extra; i < image.size(); ++i)
            image[i] = Pick<std::uint8_t>(rng, 0, 255);
        WriteHeader(image, model.id, model.imageLength + extra);
    }
    auto doc = std::make_unique<CVelmor2Doc>();
    if (!doc->DecodeImage(image))
        return nullptr;

    ChannelDatabase& db = doc->db;
    for (int s = 0; s < counts.satellites; ++s)
    {
        // One satellite in three is renamed; the others keep the random bytes of the image as
        // their name.
        if (Pick<int>(rng, 0, 2) == 0)
            StoreName(db.satellites[static_cast<std::size_t>(s)].name,
                      kSatelliteNames[Pick<std::size_t>(rng, 0, std::size(kSatelliteNames) - 1)]);
    }
    // Most references lead somewhere, so that rows show their satellite and transponder.
    for (int t = 0; t < counts.transponders; ++t)
    {
        // Five in six are redirected. The count test comes first because with no satellites the
        // range would be 0 to -1, which the distribution does not allow.
        if (counts.satellites > 0 && Pick<int>(rng, 0, 5) > 0)
            SetBits(db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex,
                    Pick<std::uint32_t>(rng, 0, counts.satellites - 1));
    }
    for (int v = 0; v < counts.services; ++v)
    {
        ServiceEntry& svc = db.services[static_cast<std::size_t>(v)];
        if (counts.transponders > 0 && Pick<int>(rng, 0, 5) > 0)
            SetBits(svc.flags, SvcFlags::transponderIndex,
                    Pick<std::uint32_t>(rng, 0, counts.transponders - 1));
        // Half the services are renamed, and about half of those get their index appended: "007"
        // on service 12 becomes "00712", while an unnumbered name can occur several times.
        if (Pick<int>(rng, 0, 1) == 0)
            StoreName(svc.name, kServiceNames[Pick<std::size_t>(rng, 0, std::size(kServiceNames) - 1)] +
                                    std::string(Pick<int>(rng, 0, 1) == 0 ? "" : std::to_string(v)));
    }
    for (int g = 0; g < counts.groups; ++g)
    {
        FavouriteGroup& group = db.groups[static_cast<std::size_t>(g)];
        StoreName(group.name, kGroupNames[Pick<std::size_t>(rng, 0, std::size(kGroupNames) - 1)] +
                                  std::string(Pick<int>(rng, 0, 2) == 0 ? "" : std::to_string(g)));
        // Up to one member more than there are services, so 40 services can give a group of 41.
        // Without services the group stays empty, as there is no valid index to draw.
        const int members = counts.services == 0 ? 0 : Pick<int>(rng, 0, counts.services + 1);
        group.count = static_cast<std::uint16_t>(members);
        for (int p = 0; p < members; ++p)
        {
            // About one member in 31 is drawn from the first unused index up to 0xFFFF; the rest
            // are valid indices drawn independently, which is how repeats arise.
            const int kind = Pick<int>(rng, 0, 30);
            group.members[static_cast<std::size_t>(p)] =
                kind == 0 ? Pick<std::uint16_t>(rng, counts.services, 0xFFFF) // names no service
                          : Pick<std::uint16_t>(rng, 0, counts.services - 1); // now and then twice
        }
    }
    return doc;
}

std::unique_ptr<CVelmor2Doc> Demo()
{
    auto doc = std::make_unique<CVelmor2Doc>();
    // A failed load is recorded as a test failure, but the document is still returned, so the
    // result is not null.
    EXPECT_TRUE(LoadDocumentFile(*doc, SourcePath("samples/demo.ird")).ok);
    return doc;
}

std::vector<std::uint8_t> SavedBytes(CVelmor2Doc& doc)
{
    std::vector<std::uint8_t> bytes = doc.EncodeImage();
    bytes.insert(bytes.end(), doc.imageTail.begin(), doc.imageTail.end());
    return bytes;
}

} // namespace velmor2::test
