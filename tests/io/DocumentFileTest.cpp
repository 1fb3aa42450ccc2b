// Opening and saving .ird files: what is refused, and that a refusal or a failed save loses nothing.
#include "database/io/DocumentFile.h"
#include "database/model/CVelmor2Doc.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace velmor2::test
{
namespace
{

using Buf = std::vector<std::uint8_t>;

class RecordingHost : public DocumentHost
{
  public:
    void RefreshAfterLoad() override { ++refreshes; }
    int refreshes = 0;
};

Buf ValidImage(std::uint32_t model, std::uint32_t seed = 5)
{
    return ImageBuilder(TestModelFor(model), seed).Build(Counts{3, 5, 4, 4});
}

struct Refusal
{
    const char* name;
    std::function<Buf()> make;
    const char* messagePart;
};

Buf Modified(std::uint32_t model, const std::function<void(Buf&)>& change)
{
    Buf b = ValidImage(model);
    change(b);
    return b;
}

const Refusal kRefusals[] = {
    {"empty", [] { return Buf{}; }, "fewer than the 64 bytes"},
    {"short_header", [] { return Buf(63, 0); }, "63 bytes"},
    {"unknown_model", [] { return Modified(0x00300005, [](Buf& b) { Put32(b, 20, 0x00200005); }); },
     "Invalid Magic Number (ModelId 0x00200005 is not a known model)"},
    {"reversed_model", [] { return Modified(0x00000005, [](Buf& b) { Put32(b, 20, 0x05000000); }); },
     "Invalid Magic Number (ModelId 0x05000000"},
    {"image_size_above_largest", [] { return Modified(0x00300005, [](Buf& b) { Put32(b, 28, 0xE0001); }); },
     "917505"},
    {"image_size_below_model", [] { return Modified(0x00600009, [](Buf& b) { Put32(b, 28, 0xCFFFF); }); },
     "851967"},
    {"truncated", [] { return Modified(0x00000209, [](Buf& b) { b.resize(b.size() - 1); }); }, "cut short"},
    {"satellites_above_capacity",
     []
     {
         return Modified(0x00300005, [](Buf& b)
                         { Put16(ImageBuilder::Settings(TestModelFor(0x00300005), b), 0x32, 361); });
     },
     "361 satellites"},
    {"transponders_above_capacity",
     []
     {
         return Modified(0x00000005, [](Buf& b)
                         { Put16(ImageBuilder::Settings(TestModelFor(0x00000005), b), 0x34, 4001); });
     },
     "4001 transponders"},
    {"services_above_capacity",
     []
     {
         return Modified(0x00400005, [](Buf& b)
                         { Put16(ImageBuilder::Settings(TestModelFor(0x00400005), b), 0x36, 3401); });
     },
     "3400"},
    {"groups_above_capacity",
     []
     {
         return Modified(0x00008209,
                         [](Buf& b) { ImageBuilder::Settings(TestModelFor(0x00008209), b)[0x2A] = 26; });
     },
     "26 favourite groups"},
    {"members_above_slots",
     []
     {
         return Modified(0x00400005, [](Buf& b)
                         { Put16(ImageBuilder::Group(TestModelFor(0x00400005), b, 2), 10, 3401); });
     },
     "3400 member slots"},
};

void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

class RefusedFile : public ::testing::TestWithParam<Refusal>
{
};

TEST_P(RefusedFile, IsRefusedWithItsReasonAndTheDocumentKeepsEverything)
{
    TempDir dir;
    RecordingHost host;
    auto doc = std::make_unique<CVelmor2Doc>(&host);
    WriteBytes(dir.File("good.ird"), ValidImage(0x00600005));
    ASSERT_TRUE(LoadDocumentFile(*doc, dir.File("good.ird")).ok);
    const Buf before = doc->EncodeImage();
    const ModelLayout* layoutBefore = doc->Layout();
    host.refreshes = 0;

    WriteBytes(dir.File("bad.ird"), GetParam().make());
    const DocResult result = LoadDocumentFile(*doc, dir.File("bad.ird"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(GetParam().messagePart), std::string::npos) << result.message;
    EXPECT_EQ(host.refreshes, 0);
    EXPECT_EQ(doc->modelId, 0x00600005u);
    EXPECT_EQ(doc->Layout(), layoutBefore);
    EXPECT_EQ(doc->EncodeImage(), before);
    EXPECT_TRUE(SaveDocumentFile(*doc, dir.File("again.ird")).ok) << "saving still works";
}

INSTANTIATE_TEST_SUITE_P(Inputs, RefusedFile, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

// A header may announce more bytes than its model's image; the file has them. A save keeps them
// behind the image, so that the unchanged header still describes the file.
struct Announced
{
    std::uint32_t model;
    std::uint32_t imageSize;
};

void PrintTo(const Announced& a, std::ostream* os)
{
    *os << std::hex << a.model << "/" << a.imageSize;
}

class AnnouncedImageSize : public ::testing::TestWithParam<Announced>
{
};

TEST_P(AnnouncedImageSize, SavedFileKeepsThatLengthAndReopensToTheSameDatabase)
{
    const Announced& a = GetParam();
    TempDir dir;
    Buf image = ValidImage(a.model);
    const std::size_t modelEnd = image.size();
    // A wrong magic and checksum do not matter to a file either.
    Put32(image, 0, 0xDEADBEEF);
    Put32(image, 60, 1);
    Put32(image, 28, a.imageSize);
    image.resize(64 + std::size_t{a.imageSize});
    std::mt19937 rng(a.imageSize);
    for (std::size_t i = modelEnd; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(rng());
    WriteBytes(dir.File("in.ird"), image);

    RecordingHost host;
    auto doc = std::make_unique<CVelmor2Doc>(&host);
    ASSERT_TRUE(LoadDocumentFile(*doc, dir.File("in.ird")).ok);
    EXPECT_EQ(host.refreshes, 1);
    ASSERT_TRUE(SaveDocumentFile(*doc, dir.File("out.ird")).ok);
    const Buf out = ReadBytes(dir.File("out.ird"));
    ASSERT_EQ(out.size(), image.size());
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 64, image.begin()))
        << "the header is written back as loaded";
    EXPECT_TRUE(std::equal(out.begin() + static_cast<std::ptrdiff_t>(modelEnd), out.end(),
                           image.begin() + static_cast<std::ptrdiff_t>(modelEnd)));

    auto again = std::make_unique<CVelmor2Doc>(&host);
    const DocResult reopened = LoadDocumentFile(*again, dir.File("out.ird"));
    ASSERT_TRUE(reopened.ok) << reopened.message;
    EXPECT_EQ(again->EncodeImage(), doc->EncodeImage());
    ASSERT_TRUE(SaveDocumentFile(*again, dir.File("again.ird")).ok);
    EXPECT_EQ(ReadBytes(dir.File("again.ird")), out);
}

INSTANTIATE_TEST_SUITE_P(Headers, AnnouncedImageSize,
                         ::testing::Values(Announced{0x00000209, 0xB0000}, Announced{0x00600009, 0xE0000},
                                           Announced{0x00008209, 0x90001}));

TEST(DocumentFile, LongerFileIsReadOnlyAsFarAsTheImageGoes)
{
    TempDir dir;
    auto doc = std::make_unique<CVelmor2Doc>();
    Buf image = ValidImage(0x00300005);
    image.resize(image.size() + 100000, 0xAB);
    WriteBytes(dir.File("long.ird"), image);
    EXPECT_TRUE(LoadDocumentFile(*doc, dir.File("long.ird")).ok);
}

TEST(DocumentFile, SavingWithoutADatabaseWritesNothing)
{
    TempDir dir;
    RecordingHost host;
    auto doc = std::make_unique<CVelmor2Doc>(&host);
    const Buf existing = {1, 2, 3};
    WriteBytes(dir.File("user.ird"), existing);
    const DocResult result = SaveDocumentFile(*doc, dir.File("user.ird"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("No database"), std::string::npos);
    EXPECT_EQ(ReadBytes(dir.File("user.ird")), existing);
    Buf buffer(kWorkBufferSize, 0xCC);
    std::int32_t length = 99;
    doc->EncodeImage(buffer.data(), length);
    EXPECT_EQ(length, 0);
}

TEST(DocumentFile, FailedSaveLeavesTheTargetAndNoTemporaryFile)
{
    TempDir dir;
    auto doc = std::make_unique<CVelmor2Doc>();
    WriteBytes(dir.File("in.ird"), ValidImage(0x00600005));
    ASSERT_TRUE(LoadDocumentFile(*doc, dir.File("in.ird")).ok);

    // The target is a folder: the rename fails after the bytes were written.
    std::filesystem::create_directory(dir.File("folder.ird"));
    std::filesystem::create_directory(dir.File("folder.ird/inside"));
    DocResult result = SaveDocumentFile(*doc, dir.File("folder.ird"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("folder.ird"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("folder.ird/inside")));

    // A folder that does not exist.
    result = SaveDocumentFile(*doc, dir.File("missing/out.ird"));
    EXPECT_FALSE(result.ok);

    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    EXPECT_EQ(entries, 2u) << "only in.ird and the folder remain";
}

TEST(DocumentFile, MissingFileIsReported)
{
    RecordingHost host;
    auto doc = std::make_unique<CVelmor2Doc>(&host);
    const DocResult result = LoadDocumentFile(*doc, "/nonexistent/velmor2.ird");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("Cannot open /nonexistent/velmor2.ird"), std::string::npos);
    EXPECT_FALSE(doc->hasDatabase);
}

TEST(DocumentFile, DanglingReferencesRoundTripUnchanged)
{
    const TestModel& m = TestModelFor(0x00300005);
    Buf image = ImageBuilder(m, 21).Build(Counts{2, 3, 3, 3});
    Put32(ImageBuilder::Transponder(m, image, 0), 0, 300u << 1); // satellite 300 of 2
    Put32(ImageBuilder::Service(m, image, 0), 0, 0xFFFu);        // transponder 4095 of 3
    auto g = ImageBuilder::Group(m, image, 0);
    Put16(g, 10, 3);
    Put16(g, 12, 7);
    Put16(g, 14, 7);
    Put16(g, 16, 65535);
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(image).ok);
    const Buf out = doc->EncodeImage();
    auto og = ImageBuilder::Group(m, const_cast<Buf&>(out), 0);
    EXPECT_TRUE(std::equal(og.begin() + 10, og.begin() + 18, g.begin() + 10));
    EXPECT_EQ(Get32(ImageBuilder::Transponder(m, const_cast<Buf&>(out), 0), 0), 300u << 1);
}

} // namespace
} // namespace velmor2::test
