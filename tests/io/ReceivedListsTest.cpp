// The copies of received lists, and a received list's faults told in words.
#include "database/io/ReceivedLists.h"
#include "database/model/CVelmor2Doc.h"
#include "database/model/ImageCheck.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace velmor2::test
{
namespace
{

namespace fs = std::filesystem;
using Buf = std::vector<std::uint8_t>;

// XDG_DATA_HOME in a folder of the test's own while this lives.
class DataHome
{
  public:
    DataHome() { ::setenv("XDG_DATA_HOME", dir_.Path().c_str(), 1); }
    ~DataHome() { ::unsetenv("XDG_DATA_HOME"); }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;
    [[nodiscard]] fs::path Received() const { return dir_.Path() / "velmor2" / "received"; }

  private:
    TempDir dir_;
};

// 2026-12-15 18:00:00 local time, plus `seconds`.
std::time_t At(int seconds)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 15;
    t.tm_hour = 18;
    t.tm_isdst = -1;
    return std::mktime(&t) + seconds;
}

TEST(ReceivedLists, EachIsKeptAsReceivedAndTheLastTwentyStay)
{
    const DataHome home;
    const TestModel& model = TestModelFor(0x00300005);
    std::vector<Buf> images;
    for (int i = 0; i < 23; ++i)
        images.push_back(
            ImageBuilder(model, static_cast<std::uint32_t>(i)).Build(Counts{i % 5 + 1, 6, 7, 2}));
    // One a minute, and the last two in the same second.
    std::vector<std::string> paths;
    for (int i = 0; i < 23; ++i)
    {
        const KeptList kept =
            KeepReceivedList(images[static_cast<std::size_t>(i)], At(i == 22 ? 21 * 60 : i * 60));
        ASSERT_EQ(kept.error, "");
        EXPECT_EQ(ReadBytes(kept.path), images[static_cast<std::size_t>(i)]);
        paths.push_back(kept.path);
    }
    EXPECT_EQ(fs::path(paths[0]).filename(), "2026-12-15-180000-0x00300005.ird");
    EXPECT_EQ(fs::path(paths[21]).filename(), "2026-12-15-182100-0x00300005.ird");
    EXPECT_EQ(fs::path(paths[22]).filename(), "2026-12-15-182100-0x00300005-2.ird");
    EXPECT_EQ(fs::path(paths[0]).parent_path(), home.Received());

    // A file of another kind in the folder is neither listed nor removed.
    WriteBytes((home.Received() / "notes.txt").string(), {1});
    const std::vector<ReceivedList> lists = ListReceived();
    ASSERT_EQ(lists.size(), kReceivedKept);
    EXPECT_EQ(lists[0].path, paths[22]) << "the newest first";
    EXPECT_EQ(lists[1].path, paths[21]);
    EXPECT_EQ(lists.back().path, paths[3]) << "the three oldest went";
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(fs::exists(paths[static_cast<std::size_t>(i)])) << i;
    EXPECT_TRUE(fs::exists(home.Received() / "notes.txt"));
    EXPECT_EQ(lists[1].stamp, "2026-12-15 18:21:00");
    EXPECT_EQ(lists[1].modelId, 0x00300005u);
    EXPECT_TRUE(lists[1].readable);
    EXPECT_EQ(lists[1].satellites, 21 % 5 + 1);
    EXPECT_EQ(lists[1].transponders, 6);
    EXPECT_EQ(lists[1].services, 7);
    EXPECT_EQ(lists[1].groups, 2);
}

TEST(ReceivedLists, AListTheEditorCannotOpenIsKeptAndListedAsSuch)
{
    const DataHome home;
    Buf shortImage = ImageBuilder(TestModelFor(0x00000209), 1).Build(Counts{});
    shortImage.resize(2042);
    const KeptList kept = KeepReceivedList(shortImage, At(0));
    ASSERT_EQ(kept.error, "");
    EXPECT_EQ(ReadBytes(kept.path), shortImage);
    const auto lists = ListReceived();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_FALSE(lists[0].readable);
    EXPECT_EQ(lists[0].modelId, 0x00000209u);
}

TEST(ReceivedLists, WithoutAFolderNothingIsKeptAndTheReasonIsGiven)
{
    const char* home = std::getenv("HOME");
    const std::string oldHome = home != nullptr ? home : "";
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "relative/home", 1);
    const KeptList kept = KeepReceivedList(Buf(100, 1));
    if (home != nullptr)
        ::setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(kept.path, "");
    EXPECT_NE(kept.error.find("XDG_DATA_HOME"), std::string::npos) << kept.error;
}

mode_t ModeOf(const fs::path& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// The copies are the user's alone, whatever the umask; a folder an older version made readable to
// others is taken back.
TEST(ReceivedLists, TheFolderAndTheCopiesAreTheUsersAlone)
{
    const DataHome home;
    const mode_t previous = ::umask(022);
    const KeptList first = KeepReceivedList(Buf(100, 1), At(0));
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(ModeOf(first.path), 0600u);
    EXPECT_EQ(ModeOf(home.Received()), 0700u);
    fs::permissions(home.Received(), fs::perms(0755));
    const KeptList second = KeepReceivedList(Buf(100, 2), At(1));
    ::umask(previous);
    ASSERT_EQ(second.error, "");
    EXPECT_EQ(ModeOf(second.path), 0600u);
    EXPECT_EQ(ModeOf(home.Received()), 0700u);
}

// Receives that end in the same second, at the same time (each held at its flush, so that all of
// them look for a free name before any has taken one): each keeps a copy of its own.
TEST(ReceivedLists, ListsKeptAtTheSameTimeNeverShareAName)
{
    const DataHome home;
    constexpr int kLists = 6;
    std::vector<KeptList> kept(kLists);
    // One model, so one name; the last byte tells them apart.
    const auto image = [](int i)
    {
        Buf bytes(100, 0);
        bytes.back() = static_cast<std::uint8_t>(i);
        return bytes;
    };
    {
        ::setenv("VELMOR2_TEST_FSYNC_DELAY_MS", "100", 1);
        std::vector<std::thread> receives;
        for (int i = 0; i < kLists; ++i)
            receives.emplace_back([&, i]
                                  { kept[static_cast<std::size_t>(i)] = KeepReceivedList(image(i), At(0)); });
        for (std::thread& t : receives)
            t.join();
        ::unsetenv("VELMOR2_TEST_FSYNC_DELAY_MS");
    }
    std::set<std::string> names;
    for (int i = 0; i < kLists; ++i)
    {
        const KeptList& k = kept[static_cast<std::size_t>(i)];
        ASSERT_EQ(k.error, "");
        EXPECT_EQ(ReadBytes(k.path), image(i)) << k.path;
        names.insert(fs::path(k.path).filename().string());
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kLists));
    EXPECT_TRUE(names.contains("2026-12-15-180000-0x00000000.ird"));
    EXPECT_TRUE(names.contains("2026-12-15-180000-0x00000000-6.ird"));
}

// Copies whose names sort after the new one (written while the clock was wrong): the rotation
// removes the oldest others, never the copy just kept.
TEST(ReceivedLists, TheRotationNeverRemovesTheCopyJustKept)
{
    const DataHome home;
    fs::create_directories(home.Received());
    for (std::size_t i = 0; i < kReceivedKept; ++i)
        WriteBytes(home.Received() / ("2031-01-01-0000" + std::to_string(10 + i) + "-0x00300005.ird"), {1});
    const KeptList kept = KeepReceivedList(Buf(100, 7), At(0));
    ASSERT_EQ(kept.error, "");
    EXPECT_EQ(ReadBytes(kept.path), Buf(100, 7));
    const auto lists = ListReceived();
    EXPECT_EQ(lists.size(), kReceivedKept);
    EXPECT_EQ(lists.back().path, kept.path) << "sorted by its name, it is the oldest";
    EXPECT_FALSE(fs::exists(home.Received() / "2031-01-01-000010-0x00300005.ird")) << "the oldest other went";
}

// A received folder the user may not search: the reason given is the permission, not a lack of
// free names.
TEST(ReceivedLists, AFolderThatCannotBeUsedIsNamedWithItsCause)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const DataHome home;
    fs::permissions(home.Received().parent_path().parent_path(), fs::perms(0755));
    fs::create_directories(home.Received());
    fs::permissions(home.Received().parent_path(), fs::perms(0755));
    ASSERT_EQ(::chown(home.Received().c_str(), 65534, 65534), 0);
    fs::permissions(home.Received(), fs::perms(0600)); // read and write, but not search
    const std::optional<std::string> said =
        AsNobody([] { return KeepReceivedList(Buf(100, 1), At(0)).error; });
    ASSERT_TRUE(said.has_value());
    const std::string& error = *said;
    EXPECT_EQ(error.find("no free name"), std::string::npos) << error;
    EXPECT_NE(error.find(home.Received().string() + ": Permission denied"), std::string::npos) << error;
}

// The findings of a received list in words: counted by kind, one sentence per damaged part.
TEST(ReceivedLists, FaultsAreToldInWords)
{
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(doc->DecodeImage(ImageBuilder(TestModelFor(0x00300005), 4).Build(Counts{3, 5, 6, 0})));
    // The builder's records name anything: every transponder on satellite 0, every service on
    // transponder 0.
    for (int t = 0; t < doc->NumTransponders(); ++t)
        SetBits(doc->db.transponders[static_cast<std::size_t>(t)].flags, TpFlags::satelliteIndex, 0);
    for (int v = 0; v < doc->NumServices(); ++v)
        SetBits(doc->db.services[static_cast<std::size_t>(v)].flags, SvcFlags::transponderIndex, 0);
    const Buf clean = doc->EncodeImage();
    EXPECT_EQ(DescribeImageFaults(clean), std::vector<std::string>{});

    // Three services name transponder 9 of 5, one transponder satellite 7 of 3.
    for (int v : {0, 2, 5})
        SetBits(doc->db.services[static_cast<std::size_t>(v)].flags, SvcFlags::transponderIndex, 9);
    SetBits(doc->db.transponders[1].flags, TpFlags::satelliteIndex, 7);
    Buf image = doc->EncodeImage();
    // The capacity CRC word of the services, and the extra word's, no longer match.
    const TestModel& model = TestModelFor(0x00300005);
    image[64 + model.crcServices] ^= 0x01;
    image[64 + model.crcExtra + 3] ^= 0x80;
    EXPECT_EQ(DescribeImageFaults(image),
              (std::vector<std::string>{"1 transponder names a satellite that does not exist",
                                        "3 services name a transponder that does not exist",
                                        "the CRC word of the service table does not match",
                                        "the CRC word of the extra word section does not match"}));
}

} // namespace
} // namespace velmor2::test
