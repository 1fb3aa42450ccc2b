// Saves in awkward places: through symbolic links, over hard-linked and special files, under the
// longest names, and stopped by signals half-way.
#include "database/io/AtomicFile.h"
#include "database/io/DocumentFile.h"
#include "database/model/CVelmor2Doc.h"
#include "tests/support/Files.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/Programs.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace velmor2::test
{
namespace
{

namespace fs = std::filesystem;
using Buf = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

const Buf kOld = {1, 2, 3};
const Buf kNew = {4, 5, 6, 7};

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The temporary files of saves to `target` in its folder.
std::vector<std::string> Temporaries(const fs::path& folder, const std::string& target)
{
    std::vector<std::string> found;
    for (const auto& name : Names(folder))
    {
        if (name.starts_with("." + target + "."))
            found.push_back(name);
    }
    return found;
}

TEST(AtomicSave, SymbolicLinksAreFollowedAndKept)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "a");
    fs::create_directories(dir.Path() / "b");
    WriteBytes(dir.File("a/target.ird"), kOld);
    // A relative link in another folder, and an absolute link to that link.
    fs::create_symlink("../a/target.ird", dir.Path() / "b" / "relative.ird");
    fs::create_symlink(dir.Path() / "b" / "relative.ird", dir.Path() / "absolute.ird");

    ASSERT_EQ(WriteFileAtomically(dir.File("absolute.ird"), kNew).message, "");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "absolute.ird"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "b" / "relative.ird"));
    EXPECT_EQ(ReadBytes(dir.File("a/target.ird")), kNew);
    EXPECT_EQ(Names(dir.Path() / "a"), std::vector<std::string>{"target.ird"});
    EXPECT_EQ(Names(dir.Path() / "b"), std::vector<std::string>{"relative.ird"});

    // A link to a file not there yet makes that file.
    fs::create_symlink("made.ird", dir.Path() / "dangling.ird");
    ASSERT_EQ(WriteFileAtomically(dir.File("dangling.ird"), kNew).message, "");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling.ird"));
    EXPECT_EQ(ReadBytes(dir.File("made.ird")), kNew);

    // Links that lead round in a circle end the save with a reason.
    fs::create_symlink("loop2", dir.Path() / "loop1");
    fs::create_symlink("loop1", dir.Path() / "loop2");
    const std::string loop = WriteFileAtomically(dir.File("loop1"), kNew).message;
    EXPECT_NE(loop.find("symbolic links"), std::string::npos) << loop;
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "loop1"));
}

// A temporary file of `target`'s that a save killed `age` ago left in `folder`.
std::string LeaveTemporary(const fs::path& folder, const std::string& target, std::chrono::seconds age)
{
    const fs::path temp = folder / ("." + target + ".velmor2-Ab3dE9.tmp");
    WriteBytes(temp, kOld);
    fs::last_write_time(temp, fs::file_time_type::clock::now() - age);
    return temp.filename().string();
}

TEST(AtomicSave, AFileWithMoreThanOneHardLinkIsRefusedNamingTheOthers)
{
    TempDir dir;
    WriteBytes(dir.File("one.ird"), kOld);
    fs::create_hard_link(dir.File("one.ird"), dir.File("two.ird"));
    // What a killed save left goes even though this save is refused.
    LeaveTemporary(dir.Path(), "one.ird", 120s);
    const struct
    {
        const char* name;
        std::string other;
    } pair[] = {{"one.ird", dir.File("two.ird")}, {"two.ird", dir.File("one.ird")}};
    for (const auto& c : pair)
    {
        const std::string error = WriteFileAtomically(dir.File(c.name), kNew).message;
        EXPECT_NE(error.find("has 2 hard links (the other: " + c.other + ")"), std::string::npos) << error;
        EXPECT_EQ(CheckSaveTarget(dir.File(c.name)).message, error);
    }
    EXPECT_EQ(fs::hard_link_count(dir.File("one.ird")), 2u);
    EXPECT_EQ(ReadBytes(dir.File("two.ird")), kOld);
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"one.ird", "two.ird"}));

    // A third link in another folder is counted, not searched for.
    fs::create_directory(dir.Path() / "sub");
    fs::create_hard_link(dir.File("one.ird"), dir.File("sub/three.ird"));
    const std::string three = WriteFileAtomically(dir.File("one.ird"), kNew).message;
    EXPECT_NE(three.find("has 3 hard links (the others: " + dir.File("two.ird") +
                         ", and 1 more outside its folder)"),
              std::string::npos)
        << three;
    EXPECT_EQ(ReadBytes(dir.File("one.ird")), kOld);
}

TEST(AtomicSave, AnythingButARegularFileIsRefusedAndStaysAsItWas)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        const char* kind;
        bool made;
    };
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_directory(dir.Path() / "folder");
    fs::create_symlink("fifo", dir.Path() / "link-to-fifo");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir.File("socket");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A copy of /dev/null; only root may make one.
    const bool device = ::mknod(dir.File("null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    const Case cases[] = {
        {"fifo", "a FIFO", true},
        {"folder", "a folder", true},
        {"link-to-fifo", "a FIFO", true},
        {"socket", "a socket", true},
        {"null", "a character device", device},
    };
    for (const Case& c : cases)
    {
        if (!c.made)
            continue;
        const auto before = fs::symlink_status(dir.Path() / c.name).type();
        for (const std::string& error :
             {WriteFileAtomically(dir.File(c.name), kNew).message, CheckSaveTarget(dir.File(c.name)).message})
        {
            EXPECT_NE(error.find(std::string("is not a regular file (it is ") + c.kind + ")"),
                      std::string::npos)
                << c.name << ": " << error;
        }
        EXPECT_EQ(fs::symlink_status(dir.Path() / c.name).type(), before) << c.name;
    }
    ::close(sock);
    EXPECT_TRUE(fs::is_empty(dir.Path() / "folder"));
    EXPECT_EQ(Temporaries(dir.Path(), "fifo"), std::vector<std::string>{});
}

TEST(AtomicSave, KeepsTheOldPermissionsAndGivesANewFileTheUmasks)
{
    TempDir dir;
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)})
    {
        WriteBytes(dir.File("old.ird"), kOld);
        fs::permissions(dir.File("old.ird"), mode);
        ASSERT_EQ(WriteFileAtomically(dir.File("old.ird"), kNew).message, "");
        EXPECT_EQ(fs::status(dir.File("old.ird")).permissions(), mode);
    }
    const mode_t previous = ::umask(027);
    const std::string error = WriteFileAtomically(dir.File("new.ird"), kNew).message;
    ::umask(previous);
    ASSERT_EQ(error, "");
    EXPECT_EQ(fs::status(dir.File("new.ird")).permissions(), fs::perms(0640));
}

TEST(AtomicSave, NamesUpToTheLongestTheFolderTakes)
{
    TempDir dir;
    const long limit = ::pathconf(dir.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 12);
    std::vector<std::string> names;
    for (long length = limit - 9; length <= limit; ++length)
        names.push_back(std::string(static_cast<std::size_t>(length) - 4, 'n') + ".ird");
    // A name of two-byte characters, whose temporary name must not end in half of one.
    std::string accents;
    while (static_cast<long>(accents.size()) + 2 <= limit - 4)
        accents += "\xC3\xA9";
    names.push_back(accents + ".ird");
    for (const std::string& name : names)
    {
        ASSERT_EQ(WriteFileAtomically(dir.File(name), kOld).message, "") << name.size();
        ASSERT_EQ(WriteFileAtomically(dir.File(name), kNew).message, "") << name.size();
        EXPECT_EQ(ReadBytes(dir.File(name)), kNew);
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{name});
        fs::remove(dir.File(name));
    }
}

// Only a file of the temporary form (".NAME.velmor2-" + six letters or digits + ".tmp") is ever
// taken for what a killed save left; a user's own ".NAME.something" is never touched.
TEST(AtomicSave, TemporariesOfTheTargetLeftByAKilledSaveGoOnceAMinuteOld)
{
    TempDir dir;
    const auto make = [&](const std::string& name, std::chrono::seconds age)
    {
        WriteBytes(dir.File(name), kOld);
        fs::last_write_time(dir.File(name), fs::file_time_type::clock::now() - age);
    };
    make(".out.ird.velmor2-Ab3dE9.tmp", 120s);   // stale: goes
    make(".out.ird.velmor2-Zz9yX8.tmp", 5s);     // another save may still be writing it
    make(".out.ird.velmor2-Ab3dE9x.tmp", 120s);  // not of our naming
    make(".out.ird.velmor2-Ab-dE9.tmp", 120s);   // not of our naming
    make(".out.ird.velmor2-Ab3dE9", 120s);       // not of our naming
    make(".other.ird.velmor2-Ab3dE9.tmp", 120s); // another target's
    // The user's own files of the form of six letters or digits after the name.
    make(".out.ird.backup", 120s);
    make(".out.ird.2024v1", 120s);
    make(".out.ird.Ab3dE9", 120s);
    ASSERT_EQ(WriteFileAtomically(dir.File("out.ird"), kNew).message, "");
    EXPECT_EQ(
        Names(dir.Path()),
        (std::vector<std::string>{".other.ird.velmor2-Ab3dE9.tmp", ".out.ird.2024v1", ".out.ird.Ab3dE9",
                                  ".out.ird.backup", ".out.ird.velmor2-Ab-dE9.tmp", ".out.ird.velmor2-Ab3dE9",
                                  ".out.ird.velmor2-Ab3dE9x.tmp", ".out.ird.velmor2-Zz9yX8.tmp", "out.ird"}));
}

TEST(AtomicSave, CheckSaveTargetWritesNothing)
{
    TempDir dir;
    EXPECT_EQ(CheckSaveTarget(dir.File("new.ird")).message, "");
    WriteBytes(dir.File("old.ird"), kOld);
    EXPECT_EQ(CheckSaveTarget(dir.File("old.ird")).message, "");
    EXPECT_EQ(ReadBytes(dir.File("old.ird")), kOld);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"old.ird"});
    const std::string missing = CheckSaveTarget(dir.File("missing/new.ird")).message;
    EXPECT_NE(missing.find("No such file or directory"), std::string::npos) << missing;
}

// velmor2-cli held for `delayMs` at its fsync, or with `at` "WRITE" at its first write to the
// temporary file, the stop signals at their defaults whatever the test runner ignores.
Child HeldSave(const std::vector<std::string>& args, int delayMs, const std::string& at = "FSYNC")
{
    // An ASan build wants its runtime first; the preloaded library comes before it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return Child(
        BinPath("velmor2-cli"), args,
        {.environment = {std::string("LD_PRELOAD=") + VELMOR2_FAULTY_FSYNC,
                         "VELMOR2_TEST_" + at + "_DELAY_MS=" + std::to_string(delayMs),
                         std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                             "verify_asan_link_order=0"},
         .defaultStopSignals = true});
}

// Waits until the save's temporary file holds all `size` bytes.
bool TemporaryComplete(const fs::path& folder, const std::string& target, std::uintmax_t size)
{
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;)
    {
        for (const auto& name : Temporaries(folder, target))
        {
            std::error_code ec;
            if (fs::file_size(folder / name, ec) == size)
                return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

TEST(SaveSignals, StopSignalsRemoveTheTemporaryFileAndLeaveOutAsItWas)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    const auto demoSize = fs::file_size(demo);
    WriteBytes(dir.File("ops.json"), {'[', ']'});
    const std::vector<std::vector<std::string>> commands = {
        {"resave", demo, dir.File("out.ird")},
        {"edit", demo, dir.File("out.ird"), dir.File("ops.json")},
    };
    for (const auto& command : commands)
    {
        for (const int sig : {SIGINT, SIGTERM, SIGHUP})
        {
            WriteBytes(dir.File("out.ird"), kOld);
            Child save = HeldSave(command, 20000);
            ASSERT_TRUE(save.Started());
            ASSERT_TRUE(TemporaryComplete(dir.Path(), "out.ird", demoSize)) << command[0];
            save.Signal(sig);
            save.Wait();
            EXPECT_EQ(save.TermSignal(), sig) << command[0];
            EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"ops.json", "out.ird"}))
                << command[0] << " " << sig;
            EXPECT_EQ(ReadBytes(dir.File("out.ird")), kOld);
        }
    }
}

TEST(SaveSignals, TheNextSaveRemovesWhatAKilledOneLeft)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    {
        Child save = HeldSave({"resave", demo, dir.File("out.ird")}, 20000);
        ASSERT_TRUE(TemporaryComplete(dir.Path(), "out.ird", fs::file_size(demo)));
        save.Signal(SIGKILL);
        save.Wait();
    }
    const auto left = Temporaries(dir.Path(), "out.ird");
    ASSERT_EQ(left.size(), 1u) << "SIGKILL cannot be caught";
    // Fresh, it may be another save's: it stays. A minute later it is stale.
    ASSERT_EQ(RunTool("velmor2-cli", {"resave", demo, dir.File("out.ird")}).exitCode, 0);
    EXPECT_EQ(Temporaries(dir.Path(), "out.ird"), left);
    fs::last_write_time(dir.Path() / left[0], fs::file_time_type::clock::now() - 90s);
    ASSERT_EQ(RunTool("velmor2-cli", {"resave", demo, dir.File("out.ird")}).exitCode, 0);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"out.ird"});
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));
}

// The disk of FaultyFsync.cpp (linked into this program, preloaded into velmor2-cli) misbehaves
// while this lives: `variable` (CORRUPT or CUT) holds `value`.
class DiskFault
{
  public:
    DiskFault(const char* variable, std::size_t value) : name_(std::string("VELMOR2_TEST_FSYNC_") + variable)
    {
        ::setenv(name_.c_str(), std::to_string(value).c_str(), 1);
    }
    ~DiskFault() { ::unsetenv(name_.c_str()); }
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;

    // velmor2-cli with this disk under it.
    [[nodiscard]] ToolResult Run(const std::vector<std::string>& args) const
    {
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string oldAsan = asan != nullptr ? asan : "";
        ::setenv("LD_PRELOAD", VELMOR2_FAULTY_FSYNC, 1);
        // An ASan build wants its runtime first; the preloaded library comes before it.
        const std::string withPreload = (oldAsan.empty() ? "" : oldAsan + ":") + "verify_asan_link_order=0";
        ::setenv("ASAN_OPTIONS", withPreload.c_str(), 1);
        ToolResult r = RunTool("velmor2-cli", args);
        ::unsetenv("LD_PRELOAD");
        if (asan != nullptr)
            ::setenv("ASAN_OPTIONS", oldAsan.c_str(), 1);
        else
            ::unsetenv("ASAN_OPTIONS");
        return r;
    }

  private:
    std::string name_;
};

struct DiskCase
{
    const char* fault;
    std::size_t value;
    std::string says;
};

TEST(VerifiedSave, WhatTheDiskGivesBackIsComparedBeforeTheOldFileIsReplaced)
{
    TempDir dir;
    const Buf meant(5000, 0x5A);
    const DiskCase cases[] = {
        {"CORRUPT", 0, "differs at byte 0 (0xA5 instead of 0x5A)"},
        {"CORRUPT", 4999, "differs at byte 4999 (0xA5 instead of 0x5A)"},
        {"CUT", 4096, "holds 4096 bytes, not the 5000 written"},
        {"CUT", 0, "holds 0 bytes, not the 5000 written"},
    };
    for (const DiskCase& c : cases)
    {
        WriteBytes(dir.File("old.ird"), kOld);
        std::string error;
        {
            const DiskFault fault(c.fault, c.value);
            error = WriteFileAtomically(dir.File("old.ird"), meant).message;
            const std::string made = WriteFileAtomically(dir.File("new.ird"), meant).message;
            EXPECT_NE(made.find(dir.File("new.ird") + " was not made."), std::string::npos) << made;
        }
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(dir.File("old.ird") + " is left as it was."), std::string::npos) << error;
        EXPECT_EQ(ReadBytes(dir.File("old.ird")), kOld) << c.says;
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"old.ird"}) << "no temporary left: " << c.says;
    }
    // The same disk behaving: the save goes through.
    ASSERT_EQ(WriteFileAtomically(dir.File("old.ird"), meant).message, "");
    EXPECT_EQ(ReadBytes(dir.File("old.ird")), meant);
}

TEST(VerifiedSave, BytesThatReadBackRightButDoNotOpenKeepTheOldFile)
{
    TempDir dir;
    WriteBytes(dir.File("old.ird"), kOld);
    Buf judged;
    const SaveOptions options{.keepBackup = false,
                              .judge = [&](std::span<const std::uint8_t> written)
                              {
                                  judged.assign(written.begin(), written.end());
                                  return DocResult::Fail("no model is 0x04050607");
                              }};
    const std::string error = WriteFileAtomically(dir.File("old.ird"), kNew, options).message;
    EXPECT_EQ(judged, kNew);
    EXPECT_NE(error.find("the file written does not open: no model is 0x04050607"), std::string::npos)
        << error;
    EXPECT_EQ(ReadBytes(dir.File("old.ird")), kOld);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"old.ird"});
}

// A document's save, and the CLI's, over a disk that changes a CRC word or a record byte of the
// image, or cuts the file: the old file stays as it was and the reason is given.
TEST(VerifiedSave, ADocumentSaveAndTheCliOutputsProveThemselves)
{
    TempDir dir;
    const TestModel& model = TestModelFor(0x00300005);
    WriteBytes(dir.File("in.ird"), ImageBuilder(model, 11).Build(Counts{}));
    const std::size_t serviceCrc = 64 + model.crcServices; // the capacity CRC word of the services
    const DiskCase cases[] = {
        {"CORRUPT", serviceCrc, "differs at byte "},
        {"CORRUPT", 64 + model.svcOff + 3, "differs at byte "},
        {"CUT", 64 + model.imageLength / 2, " bytes, not the "},
    };
    for (const DiskCase& c : cases)
    {
        WriteBytes(dir.File("out.ird"), kOld);
        auto doc = std::make_unique<CVelmor2Doc>();
        ASSERT_TRUE(LoadDocumentFile(*doc, dir.File("in.ird")).ok);
        const DiskFault fault(c.fault, c.value);
        const std::string where = c.fault == std::string("CUT") ? "" : std::to_string(c.value);
        const DocResult saved = SaveDocumentFile(*doc, dir.File("out.ird"));
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.message.find(c.says + where), std::string::npos) << saved.message;
        const ToolResult resave = fault.Run({"resave", dir.File("in.ird"), dir.File("out.ird")});
        EXPECT_EQ(resave.exitCode, 2) << resave.err;
        EXPECT_NE(resave.err.find(c.says + where), std::string::npos) << resave.err;
        EXPECT_NE(resave.err.find(dir.File("out.ird") + " is left as it was."), std::string::npos)
            << resave.err;
        EXPECT_EQ(ReadBytes(dir.File("out.ird")), kOld);
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"in.ird", "out.ird"})) << c.value;
    }
    // A text output of the CLI is read back as well.
    for (const DiskCase& c :
         {DiskCase{"CORRUPT", 0, "differs at byte 0"}, DiskCase{"CUT", 10, "holds 10 bytes"}})
    {
        WriteBytes(dir.File("out.csv"), kOld);
        const ToolResult csv =
            DiskFault(c.fault, c.value).Run({"export-csv", dir.File("in.ird"), dir.File("out.csv")});
        EXPECT_EQ(csv.exitCode, 2) << csv.err;
        EXPECT_NE(csv.err.find(c.says), std::string::npos) << csv.err;
        EXPECT_EQ(ReadBytes(dir.File("out.csv")), kOld);
    }
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"in.ird", "out.csv", "out.ird"}));
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(LoadDocumentFile(*doc, dir.File("in.ird")).ok);
    ASSERT_TRUE(SaveDocumentFile(*doc, dir.File("out.ird")).ok);
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), EncodeFile(*doc)) << "the disk behaving, the save goes through";
}

TEST(VerifiedSave, AFullFilesystemKeepsTheOldFileAndLeavesNoTemporary)
{
    TempDir dir;
    const auto small = dir.Path() / "small";
    fs::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(errno);
    struct Unmount
    {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{small};
    const Buf original = ImageBuilder(TestModelFor(0x00000209), 3).Build(Counts{});
    WriteBytes(dir.File("in.ird"), original);
    WriteBytes((small / "out.ird").string(), kOld);
    auto doc = std::make_unique<CVelmor2Doc>();
    ASSERT_TRUE(LoadDocumentFile(*doc, dir.File("in.ird")).ok);
    const DocResult saved = SaveDocumentFile(*doc, (small / "out.ird").string());
    EXPECT_FALSE(saved.ok);
    EXPECT_NE(saved.message.find("No space left on device"), std::string::npos) << saved.message;
    const ToolResult resave =
        RunTool("velmor2-cli", {"resave", dir.File("in.ird"), (small / "out.ird").string()});
    EXPECT_EQ(resave.exitCode, 2);
    EXPECT_NE(resave.err.find("No space left on device"), std::string::npos) << resave.err;
    EXPECT_EQ(ReadBytes((small / "out.ird").string()), kOld);
    EXPECT_EQ(Names(small), std::vector<std::string>{"out.ird"});
}

TEST(Backup, TheFileReplacedIsKeptAsBakWithItsPermissions)
{
    TempDir dir;
    fs::create_directories(dir.Path() / "real");
    WriteBytes(dir.File("real/list.ird"), kOld);
    fs::permissions(dir.File("real/list.ird"), fs::perms(0640));
    WriteBytes(dir.File("real/list.ird.bak"), {9}); // an older backup: replaced
    fs::create_symlink("real/list.ird", dir.Path() / "link.ird");

    // Through the link: the backup goes beside the file replaced.
    ASSERT_EQ(WriteFileAtomically(dir.File("link.ird"), kNew, {.keepBackup = true}).message, "");
    EXPECT_EQ(ReadBytes(dir.File("real/list.ird")), kNew);
    EXPECT_EQ(ReadBytes(dir.File("real/list.ird.bak")), kOld);
    EXPECT_EQ(fs::status(dir.File("real/list.ird.bak")).permissions(), fs::perms(0640));
    // Each keeps one name, so the next save is not refused for hard links.
    EXPECT_EQ(fs::hard_link_count(dir.File("real/list.ird")), 1u);
    EXPECT_EQ(fs::hard_link_count(dir.File("real/list.ird.bak")), 1u);
    EXPECT_EQ(Names(dir.Path() / "real"), (std::vector<std::string>{"list.ird", "list.ird.bak"}));

    // Without the option the backup is left alone; a new file has nothing to keep.
    ASSERT_EQ(WriteFileAtomically(dir.File("real/list.ird"), Buf{7, 7}).message, "");
    EXPECT_EQ(ReadBytes(dir.File("real/list.ird.bak")), kOld);
    ASSERT_EQ(WriteFileAtomically(dir.File("fresh.ird"), kNew, {.keepBackup = true}).message, "");
    EXPECT_FALSE(fs::exists(dir.File("fresh.ird.bak")));
}

TEST(Backup, ABackupThatCannotBeMadeStopsTheSave)
{
    TempDir dir;
    WriteBytes(dir.File("list.ird"), kOld);
    fs::create_directories(dir.Path() / "list.ird.bak" / "inside");
    const std::string error = WriteFileAtomically(dir.File("list.ird"), kNew, {.keepBackup = true}).message;
    EXPECT_NE(error.find("the older backup " + dir.File("list.ird.bak") + " cannot be removed"),
              std::string::npos)
        << error;
    EXPECT_EQ(ReadBytes(dir.File("list.ird")), kOld);
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"list.ird", "list.ird.bak"}));
    // A read-back that fails stops the save before any backup is made.
    fs::remove_all(dir.Path() / "list.ird.bak");
    const DiskFault fault("CUT", 1);
    EXPECT_NE(WriteFileAtomically(dir.File("list.ird"), kNew, {.keepBackup = true}).message, "");
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"list.ird"});
}

// A save killed between making the .bak and the rename leaves NAME and NAME.bak as the two links
// of one file, and its temporary file: the next saves, with or without a backup, go ahead.
TEST(Backup, ASaveKilledAfterMakingTheBackupDoesNotStopTheNext)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    for (const bool backup : {true, false})
    {
        WriteBytes(dir.File("list.ird"), kOld);
        fs::remove(dir.File("list.ird.bak"));
        fs::create_hard_link(dir.File("list.ird"), dir.File("list.ird.bak"));
        LeaveTemporary(dir.Path(), "list.ird", 120s);
        std::vector<std::string> args = {"resave", demo, dir.File("list.ird")};
        if (backup)
            args.push_back("--backup");
        const ToolResult r = RunTool("velmor2-cli", args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(ReadBytes(dir.File("list.ird")), ReadBytes(demo));
        EXPECT_EQ(ReadBytes(dir.File("list.ird.bak")), kOld) << backup;
        EXPECT_EQ(fs::hard_link_count(dir.File("list.ird")), 1u);
        EXPECT_EQ(fs::hard_link_count(dir.File("list.ird.bak")), 1u);
        EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"list.ird", "list.ird.bak"}));
    }
}

TEST(Backup, TheCliKeepsABackupWithTheOption)
{
    TempDir dir;
    const std::string demo = SourcePath("samples/demo.ird");
    WriteBytes(dir.File("out.ird"), kOld);
    WriteBytes(dir.File("out.csv"), kOld);
    ASSERT_EQ(RunTool("velmor2-cli", {"resave", demo, dir.File("out.ird")}).exitCode, 0);
    EXPECT_FALSE(fs::exists(dir.File("out.ird.bak")));
    WriteBytes(dir.File("out.ird"), kOld);
    const ToolResult r = RunTool("velmor2-cli", {"resave", "--backup", demo, dir.File("out.ird")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadBytes(dir.File("out.ird.bak")), kOld);
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));
    ASSERT_EQ(RunTool("velmor2-cli", {"export-csv", demo, dir.File("out.csv"), "--backup"}).exitCode, 0);
    EXPECT_EQ(ReadBytes(dir.File("out.csv.bak")), kOld);
    EXPECT_EQ(Names(dir.Path()),
              (std::vector<std::string>{"out.csv", "out.csv.bak", "out.ird", "out.ird.bak"}));
}

// --- Another user -------------------------------------------------------------------------------

bool CanBecomeNobody()
{
    return ::getuid() == 0 && fs::exists("/usr/bin/setpriv");
}

// `program` run as user nobody (65534) with no groups; its exit code.
int RunAsNobody(const std::string& program, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
    Child child("/usr/bin/setpriv", args);
    return child.Wait();
}

mode_t ModeOf(const fs::path& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// The temporary file of a save to `target` once there is one, else empty.
fs::path WaitForTemporary(const fs::path& folder, const std::string& target)
{
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;)
    {
        if (const auto found = Temporaries(folder, target); !found.empty())
            return folder / found.front();
        std::this_thread::sleep_for(5ms);
    }
    return {};
}

// The save held as its temporary file is made, before a byte is in it: another user can open it
// neither then nor later, whatever the old file's or a new file's permissions will be.
TEST(SaveAsAnotherUserSees, TheTemporaryFileIsTheUsersAloneFromTheStart)
{
    if (!CanBecomeNobody())
        GTEST_SKIP() << "needs root and setpriv to look as another user";
    TempDir dir;
    fs::permissions(dir.Path(), fs::perms(0755));
    const std::string demo = SourcePath("samples/demo.ird");
    const mode_t previous = ::umask(022);
    const struct
    {
        const char* name;
        int oldMode; // -1: a new file
        mode_t whileWritten;
        mode_t after;
    } cases[] = {
        {"private.ird", 0600, 0600, 0600},
        {"read-only.ird", 0400, 0400, 0400},
        {"shared.ird", 0644, 0600, 0644},
        {"new.ird", -1, 0600, 0644},
    };
    for (const auto& c : cases)
    {
        const fs::path file = dir.Path() / c.name;
        if (c.oldMode >= 0)
        {
            WriteBytes(file, kOld);
            fs::permissions(file, fs::perms(c.oldMode));
        }
        Child save = HeldSave({"resave", demo, file.string()}, 20000, "WRITE");
        ASSERT_TRUE(save.Started());
        const fs::path temp = WaitForTemporary(dir.Path(), c.name);
        ASSERT_FALSE(temp.empty()) << c.name;
        EXPECT_EQ(ModeOf(temp), c.whileWritten) << c.name;
        EXPECT_NE(RunAsNobody("/usr/bin/head", {"-c", "16", temp.string()}), 0) << "nobody opened " << temp;
        save.Signal(SIGTERM);
        save.Wait();
        ASSERT_EQ(RunTool("velmor2-cli", {"resave", demo, file.string()}).exitCode, 0);
        EXPECT_EQ(ModeOf(file), c.after) << c.name;
    }
    ::umask(previous);
}

// Links in a folder everyone may write to that has the sticky bit (as /tmp) are followed only where
// the kernel's protected-symlinks rule follows them, whatever the system's setting: a link that
// another user planted there is refused, one of the user's own or of the folder's owner is not.
TEST(SaveAsAnotherUserSees, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed)
{
    if (!CanBecomeNobody())
        GTEST_SKIP() << "needs root and setpriv to plant links as another user";
    TempDir dir;
    fs::permissions(dir.Path(), fs::perms(0755));
    const fs::path mine = dir.Path() / "private";
    fs::create_directory(mine);
    fs::permissions(mine, fs::perms(0700));
    const fs::path secret = mine / "secret.ird";
    WriteBytes(secret, kOld);
    fs::permissions(secret, fs::perms(0600));
    const auto folder = [&](const char* name, mode_t mode, uid_t owner)
    {
        const fs::path made = dir.Path() / name;
        fs::create_directory(made);
        EXPECT_EQ(::chown(made.c_str(), owner, owner), 0);
        EXPECT_EQ(::chmod(made.c_str(), mode), 0);
        return made;
    };
    const fs::path shared = folder("shared", 01777, 0); // root's, as /tmp
    const fs::path theirs = folder("theirs", 01777, 65534);
    const fs::path open = folder("open", 0777, 0); // no sticky bit
    const struct
    {
        const char* what;
        fs::path link;
        fs::path to;
        bool byNobody;
        fs::path saved; // the name saved under
        bool followed;
        fs::path lands; // where the bytes go when followed, else must stay as it was
    } cases[] = {
        {"nobody's link to a root-only file", shared / "a.ird", secret, true, shared / "a.ird", false,
         secret},
        {"nobody's link that names nothing yet", shared / "b.ird", mine / "b.ird", true, shared / "b.ird",
         false, mine / "b.ird"},
        {"nobody's link to a folder on the way", shared / "dir", mine, true, shared / "dir" / "c.ird", false,
         mine / "c.ird"},
        {"the user's own link", shared / "d.ird", mine / "d.ird", false, shared / "d.ird", true,
         mine / "d.ird"},
        {"a link of the folder's owner", theirs / "e.ird", mine / "e.ird", true, theirs / "e.ird", true,
         mine / "e.ird"},
        {"a link in a folder without the sticky bit", open / "f.ird", mine / "f.ird", true, open / "f.ird",
         true, mine / "f.ird"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.byNobody)
            ASSERT_EQ(RunAsNobody("/bin/ln", {"-s", c.to.string(), c.link.string()}), 0);
        else
            fs::create_symlink(c.to, c.link);
        const bool existed = fs::exists(c.lands);
        const std::string error = WriteFileAtomically(c.saved.string(), kNew).message;
        EXPECT_TRUE(fs::is_symlink(c.link));
        if (c.followed)
        {
            EXPECT_EQ(error, "");
            EXPECT_EQ(ReadBytes(c.lands), kNew);
            continue;
        }
        EXPECT_NE(error.find(c.link.string() + " is a symbolic link of nobody (uid 65534) in " +
                             c.link.parent_path().string() + ", a folder everyone may write to"),
                  std::string::npos)
            << error;
        EXPECT_EQ(CheckSaveTarget(c.saved.string()).message, error);
        EXPECT_EQ(existed ? ReadBytes(c.lands) : Buf{}, existed ? kOld : Buf{});
        EXPECT_EQ(fs::exists(c.lands), existed);
    }
    // Every file velmor2-cli writes: export-csv through a planted link that names nothing yet.
    ASSERT_EQ(RunAsNobody("/bin/ln", {"-s", (mine / "made.csv").string(), (shared / "out.csv").string()}), 0);
    const ToolResult csv =
        RunTool("velmor2-cli", {"export-csv", SourcePath("samples/demo.ird"), (shared / "out.csv").string()});
    EXPECT_EQ(csv.exitCode, 2);
    EXPECT_NE(csv.err.find("is a symbolic link of nobody (uid 65534)"), std::string::npos) << csv.err;
    EXPECT_FALSE(fs::exists(mine / "made.csv"));
}

} // namespace
} // namespace velmor2::test
