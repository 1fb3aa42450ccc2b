// Saves in awkward places: through symbolic links, over hard-linked and special files, under the
// longest names, and stopped by signals half-way.
#include "database/AtomicFile.h"
#include "tests/database/RunTool.h"
#include "tests/database/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable, and it has to stand outside the
// namespace to name the C library's own.
extern char** environ;

namespace velmor2::test
{
namespace
{

namespace fs = std::filesystem;
using Buf = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// The two differ in length as well as content, so a file overwritten in place or only partly
// written equals neither.
const Buf kOld = {1, 2, 3};
const Buf kNew = {4, 5, 6, 7};

// Directory order is unspecified, so the names are sorted for comparison. Names starting with a
// dot are included, which is what lets the exact listings below reveal a leftover temporary file.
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
        // The dot after the target's name keeps out the temporaries of longer names: ".out.ird."
        // does not match ".out.irdx.Ab3dE9".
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
    // The save has to resolve two links, and the relative one must be read from folder b, where it
    // lies, not from the folder of the first link or the working directory.
    fs::create_symlink(dir.Path() / "b" / "relative.ird", dir.Path() / "absolute.ird");

    ASSERT_EQ(WriteFileAtomically(dir.File("absolute.ird"), kNew), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "absolute.ird"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "b" / "relative.ird"));
    EXPECT_EQ(ReadBytes(dir.File("a/target.ird")), kNew);
    // Both folders are listed in full: no temporary file may stay beside the real file or beside
    // the link.
    EXPECT_EQ(Names(dir.Path() / "a"), std::vector<std::string>{"target.ird"});
    EXPECT_EQ(Names(dir.Path() / "b"), std::vector<std::string>{"relative.ird"});

    // A link to a file not there yet makes that file.
    fs::create_symlink("made.ird", dir.Path() / "dangling.ird");
    ASSERT_EQ(WriteFileAtomically(dir.File("dangling.ird"), kNew), "");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "dangling.ird"));
    EXPECT_EQ(ReadBytes(dir.File("made.ird")), kNew);

    // Links that lead round in a circle end the save with a reason.
    fs::create_symlink("loop2", dir.Path() / "loop1");
    // Neither name ever leads to a file, so following links needs a limit. Without one this save
    // would not return.
    fs::create_symlink("loop1", dir.Path() / "loop2");
    const std::string loop = WriteFileAtomically(dir.File("loop1"), kNew);
    EXPECT_NE(loop.find("symbolic links"), std::string::npos) << loop;
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "loop1"));
}

// Putting a new file in place of one name would leave the other name on the old bytes, silently
// parting the two. The save is refused instead, whichever name is used.
TEST(AtomicSave, AFileWithMoreThanOneHardLinkIsRefusedAndKept)
{
    TempDir dir;
    WriteBytes(dir.File("one.ird"), kOld);
    fs::create_hard_link(dir.File("one.ird"), dir.File("two.ird"));
    for (const char* name : {"one.ird", "two.ird"})
    {
        const std::string error = WriteFileAtomically(dir.File(name), kNew);
        EXPECT_NE(error.find("has 2 hard links"), std::string::npos) << error;
        // The check made in advance must give the very text of the failed save, so that a caller
        // can rely on it before doing any work.
        EXPECT_EQ(CheckSaveTarget(dir.File(name)), error);
    }
    EXPECT_EQ(fs::hard_link_count(dir.File("one.ird")), 2u);
    EXPECT_EQ(ReadBytes(dir.File("two.ird")), kOld);
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"one.ird", "two.ird"}));
}

// Replacing a FIFO, socket or device with a regular file would destroy it for whoever uses it. The
// last case is skipped when the device could not be made.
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
    // sun_path is a small fixed array, so a long temporary folder would overflow it in the copy
    // below. The strict comparison also leaves room for the closing zero, which the zeroed struct
    // already holds.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    // Binding is what creates the socket's entry in the folder.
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
        // symlink_status does not follow links, so for link-to-fifo this checks that the link
        // itself is still a link, while the error names the FIFO it leads to.
        const auto before = fs::symlink_status(dir.Path() / c.name).type();
        for (const std::string& error :
             {WriteFileAtomically(dir.File(c.name), kNew), CheckSaveTarget(dir.File(c.name))})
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
        ASSERT_EQ(WriteFileAtomically(dir.File("old.ird"), kNew), "");
        EXPECT_EQ(fs::status(dir.File("old.ird")).permissions(), mode);
    }
    // The umask belongs to the whole process, so it is put back before the assertion, which could
    // otherwise leave the function with 027 in force. A new file gets 0666 without the bits of
    // 027, which is 0640.
    const mode_t previous = ::umask(027);
    const std::string error = WriteFileAtomically(dir.File("new.ird"), kNew);
    ::umask(previous);
    ASSERT_EQ(error, "");
    EXPECT_EQ(fs::status(dir.File("new.ird")).permissions(), fs::perms(0640));
}

// The temporary name adds 8 bytes to the target's: two dots and six characters. With a limit of
// 255, names of 246 and 247 bytes fit whole, and from 248 on the temporary name has to be
// shortened.
TEST(AtomicSave, NamesUpToTheLongestTheFolderTakes)
{
    TempDir dir;
    const long limit = ::pathconf(dir.Path().c_str(), _PC_NAME_MAX);
    // The shortest name below has limit - 13 letters before its ending, so a limit of 12 or less
    // would make that count negative.
    ASSERT_GT(limit, 12);
    std::vector<std::string> names;
    for (long length = limit - 9; length <= limit; ++length)
        names.push_back(std::string(static_cast<std::size_t>(length) - 4, 'n') + ".ird");
    // A name of two-byte characters, whose temporary name must not end in half of one.
    std::string accents;
    // With a limit of 255 this stops at 250 bytes, or 125 characters, and the name has 254 bytes
    // with its ending.
    while (static_cast<long>(accents.size()) + 2 <= limit - 4)
        accents += "\xC3\xA9";
    names.push_back(accents + ".ird");
    for (const std::string& name : names)
    {
        // The first save creates the file and the second replaces it, so both ways are tried at
        // every length.
        ASSERT_EQ(WriteFileAtomically(dir.File(name), kOld), "") << name.size();
        ASSERT_EQ(WriteFileAtomically(dir.File(name), kNew), "") << name.size();
        EXPECT_EQ(ReadBytes(dir.File(name)), kNew);
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{name});
        fs::remove(dir.File(name));
    }
}

TEST(AtomicSave, TemporariesOfTheTargetLeftByAKilledSaveGoOnceAMinuteOld)
{
    TempDir dir;
    // The bytes are written first and the time set back afterwards, since writing would make the
    // file new again.
    const auto make = [&](const std::string& name, std::chrono::seconds age)
    {
        WriteBytes(dir.File(name), kOld);
        fs::last_write_time(dir.File(name), fs::file_time_type::clock::now() - age);
    };
    make(".out.ird.Ab3dE9", 120s);   // stale: goes
    make(".out.ird.Zz9yX8", 5s);     // another save may still be writing it
    make(".out.ird.Ab3dE9x", 120s);  // not of our naming
    make(".out.ird.Ab-dE9", 120s);   // not of our naming
    make(".other.ird.Ab3dE9", 120s); // another target's
    // The target does not exist yet, so the clean-up must not depend on there being an old file to
    // replace.
    ASSERT_EQ(WriteFileAtomically(dir.File("out.ird"), kNew), "");
    EXPECT_EQ(Names(dir.Path()),
              (std::vector<std::string>{".other.ird.Ab3dE9", ".out.ird.Ab-dE9", ".out.ird.Ab3dE9x",
                                        ".out.ird.Zz9yX8", "out.ird"}));
}

TEST(AtomicSave, CheckSaveTargetWritesNothing)
{
    TempDir dir;
    EXPECT_EQ(CheckSaveTarget(dir.File("new.ird")), "");
    WriteBytes(dir.File("old.ird"), kOld);
    EXPECT_EQ(CheckSaveTarget(dir.File("old.ird")), "");
    EXPECT_EQ(ReadBytes(dir.File("old.ird")), kOld);
    // The earlier check of new.ird must not have created it, not even as an empty file.
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"old.ird"});
    // The system's own reason must reach the message, so the user learns that the folder is
    // missing.
    const std::string missing = CheckSaveTarget(dir.File("missing/new.ird"));
    EXPECT_NE(missing.find("No such file or directory"), std::string::npos) << missing;
}

// velmor2-cli held at its fsync for `delayMs`, the stop signals at their defaults whatever the
// test runner ignores.
class HeldSave
{
  public:
    // The child gets a copy of this process's environment plus a preloaded library that delays its
    // fsync. That leaves the finished temporary file waiting in the folder long enough for a
    // signal to arrive. A failed start does not throw; Started() tells.
    HeldSave(const std::vector<std::string>& args, int delayMs)
    {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
        {
            // The variable is left out here because it is added again below with one more option.
            // Two entries of the same name would leave it open which one counts.
            if (!std::string_view(*e).starts_with("ASAN_OPTIONS="))
                env.emplace_back(*e);
        }
        env.push_back(std::string("LD_PRELOAD=") + VELMOR2_SLOW_FSYNC);
        env.push_back("VELMOR2_TEST_FSYNC_DELAY_MS=" + std::to_string(delayMs));
        // An ASan build wants its runtime first; the preloaded library comes before it.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") +
                      "verify_asan_link_order=0");
        std::vector<std::string> argv{BinPath("velmor2-cli")};
        argv.insert(argv.end(), args.begin(), args.end());
        // The pointers lead into the strings themselves, so neither vector may change between this
        // call and the spawn. The closing null is what ends both lists for posix_spawn.
        const auto pointers = [](std::vector<std::string>& strings)
        {
            std::vector<char*> out;
            for (auto& s : strings)
                out.push_back(s.data());
            out.push_back(nullptr);
            return out;
        };
        auto argp = pointers(argv);
        auto envp = pointers(env);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t defaults;
        sigemptyset(&defaults);
        // An ignored signal stays ignored across exec, as when the tests run under nohup. Without
        // this reset the child might then never be stopped by the signal it is sent.
        for (int sig : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&defaults, sig);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns an error number and leaves the pid unspecified on failure, so the
        // pid is set to -1 again here. Otherwise the destructor might signal an unrelated process.
        if (::posix_spawn(&pid_, argv[0].c_str(), &files, &attr, argp.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attr);
    }
    // This covers a test that ends early on a failed assertion: the held child is killed and
    // reaped rather than left to finish its save into a folder being removed.
    ~HeldSave()
    {
        if (pid_ > 0 && !ended_)
        {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // With a copy, two destructors would signal and wait for the same pid.
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

    [[nodiscard]] bool Started() const { return pid_ > 0; }
    void Signal(int sig) const { ::kill(pid_, sig); }
    // The wait status once ended.
    int Wait()
    {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // Once reaped, the pid may be given to another process, so the destructor must not signal
        // it any more.
        ended_ = true;
        return status;
    }

  private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// Waits until the save's temporary file holds all `size` bytes.
bool TemporaryComplete(const fs::path& folder, const std::string& target, std::uintmax_t size)
{
    // The deadline uses the steady clock, so a change of the system time cannot shorten or stretch
    // the 10 seconds.
    for (auto deadline = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < deadline;)
    {
        for (const auto& name : Temporaries(folder, target))
        {
            std::error_code ec;
            // The file may vanish between listing and measuring. This overload then returns the
            // largest value instead of throwing, which never equals the expected size, and the
            // loop goes on.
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
    // An empty list of operations, so the edit writes a file of the same size as the sample, which
    // is the size waited for.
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
            // 20 seconds is twice the longest wait in TemporaryComplete, so the child is still
            // held at its fsync when the signal is sent.
            HeldSave save(command, 20000);
            ASSERT_TRUE(save.Started());
            ASSERT_TRUE(TemporaryComplete(dir.Path(), "out.ird", demoSize)) << command[0];
            save.Signal(sig);
            const int status = save.Wait();
            // The process must end by the signal itself and not by an ordinary exit after cleaning
            // up, so that a calling shell sees it was interrupted.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << command[0] << " " << sig;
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
        HeldSave save({"resave", demo, dir.File("out.ird")}, 20000);
        ASSERT_TRUE(TemporaryComplete(dir.Path(), "out.ird", fs::file_size(demo)));
        // The process gets no chance to clean up after this signal, so unlike in the test above
        // its temporary file must remain.
        save.Signal(SIGKILL);
        save.Wait();
    }
    const auto left = Temporaries(dir.Path(), "out.ird");
    ASSERT_EQ(left.size(), 1u) << "SIGKILL cannot be caught";
    // Fresh, it may be another save's: it stays. A minute later it is stale.
    ASSERT_EQ(RunTool("velmor2-cli", {"resave", demo, dir.File("out.ird")}).exitCode, 0);
    // The second save succeeds beside the leftover without touching it or leaving a temporary of
    // its own.
    EXPECT_EQ(Temporaries(dir.Path(), "out.ird"), left);
    // 90 seconds passes the one-minute limit, without the test having to wait for it.
    fs::last_write_time(dir.Path() / left[0], fs::file_time_type::clock::now() - 90s);
    ASSERT_EQ(RunTool("velmor2-cli", {"resave", demo, dir.File("out.ird")}).exitCode, 0);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"out.ird"});
    // Saving the sample unchanged gives back the same bytes, which also confirms that its size was
    // the right one to wait for above.
    EXPECT_EQ(ReadBytes(dir.File("out.ird")), ReadBytes(demo));
}

} // namespace
} // namespace velmor2::test
