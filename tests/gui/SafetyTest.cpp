// What the editor does so that nothing is lost: saves that prove themselves and keep the file they
// replace.
#include "tests/support/EditorFixture.h"

#include "app/RecoveryKeeper.h"
#include "database/io/DocumentFile.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/Language.h"
#include "framework/MessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;
using namespace std::chrono_literals;
using gui::MessageBox;

std::vector<std::uint8_t> Read(const QString& path)
{
    return ReadBytes(path.toStdString());
}

class SafetyTest : public EditorTest
{
  protected:
    void Save() { Press(Qt::Key_S, Qt::ControlModifier); }
    // A change as Add Satellite makes it, so that the next save writes other bytes.
    void Change(const char* satellite)
    {
        ASSERT_TRUE(Doc().AddSatellite(satellite));
        Doc().SetModifiedFlag(true);
    }
};

TEST_F(SafetyTest, ASaveThatDoesNotReadBackKeepsTheFileAndTheChanges)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2, .transponders = 3});
    const auto before = Read(file);
    ASSERT_TRUE(Start({file}));
    Change("Extra");
    ASSERT_TRUE(Doc().IsModified());
    // The disk of FaultyFsync.cpp gives back the byte at offset 100 changed.
    ::setenv("VELMOR2_TEST_FSYNC_CORRUPT", "100", 1);
    Save();
    ::unsetenv("VELMOR2_TEST_FSYNC_CORRUPT");
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    const QString said = MessageBox::Shown().front();
    EXPECT_TRUE(said.contains("differs at byte 100")) << said.toStdString();
    EXPECT_TRUE(said.contains(file + " is left as it was.")) << said.toStdString();
    EXPECT_EQ(Read(file), before);
    EXPECT_TRUE(Doc().IsModified()) << "the changes are still to be saved";
    EXPECT_FALSE(QFileInfo::exists(file + ".bak")) << "a failed save keeps no backup";

    // The same save on a disk that behaves.
    MessageBox::ClearShown();
    Save();
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << MessageBox::Shown().join("|").toStdString();
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Read(file + ".bak"), before);
}

TEST_F(SafetyTest, TheFirstSaveOverAFileInARunKeepsItAsBak)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    const QString other = MakeIrd("other.ird", {.satellites = 5});
    WriteBytes((file + ".bak").toStdString(), {1, 2, 3}); // from an older run: replaced
    const auto original = Read(file);
    ASSERT_TRUE(Start({file}));
    EXPECT_TRUE(Command(Cmd::KeepBackup)->isChecked()) << "on unless turned off";

    Change("First");
    Save();
    const auto firstSave = Read(file);
    EXPECT_NE(firstSave, original);
    EXPECT_EQ(Read(file + ".bak"), original);
    // Later saves of the run leave the backup as the file was before the run.
    Change("Second");
    Save();
    EXPECT_NE(Read(file), firstSave);
    EXPECT_EQ(Read(file + ".bak"), original);

    // Save As over another existing file keeps that one too; a new file has nothing to keep.
    const auto otherBefore = Read(other);
    gui::FileDialog::SetNextFileName(other);
    Command(Cmd::FileSaveAs)->trigger();
    EXPECT_EQ(Read(other + ".bak"), otherBefore);
    gui::FileDialog::SetNextFileName(PathOf("new.ird"));
    Command(Cmd::FileSaveAs)->trigger();
    EXPECT_TRUE(QFileInfo::exists(PathOf("new.ird")));
    EXPECT_FALSE(QFileInfo::exists(PathOf("new.ird.bak")));
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << MessageBox::Shown().join("|").toStdString();
}

TEST_F(SafetyTest, TheSettingTurnsBackupsOffForThisRunAndTheNext)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    ASSERT_TRUE(Start({file}));
    QAction* keep = Command(Cmd::KeepBackup);
    ASSERT_TRUE(keep->isCheckable());
    keep->trigger();
    EXPECT_FALSE(keep->isChecked());
    Change("First");
    Save();
    EXPECT_FALSE(QFileInfo::exists(file + ".bak"));

    // The next run starts with it off.
    app_.reset();
    app_ = std::make_unique<CVelmor2App>();
    ASSERT_TRUE(Start({file}));
    EXPECT_FALSE(Command(Cmd::KeepBackup)->isChecked());
    Change("Second");
    Save();
    EXPECT_FALSE(QFileInfo::exists(file + ".bak"));
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications",
                    "Velmor2");
    EXPECT_EQ(store.value("Options/KeepBackup").toString(), "false");
}

// --- Recovery copies ---------------------------------------------------------------------------

QString StateDir(const QString& base)
{
    return QDir(base).filePath(QStringLiteral("velmor2/recovery"));
}

QStringList Files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

mode_t ModeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// A recovery folder that cannot be made, or that stops taking copies, is said once a run.
TEST_F(SafetyTest, ARecoveryFolderThatCannotBeUsedIsSaidOnce)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    const QString said = "No recovery copy can be kept in " + StateDir(PathOf("state")) + ": ";
    // A file where the folder would be made.
    WriteBytes(PathOf("state").toStdString(), {1});
    ASSERT_TRUE(Start({file}));
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_TRUE(MessageBox::Shown().front().startsWith(said + "cannot make "))
        << MessageBox::Shown().front().toStdString();
    Change("Extra");
    for (int i = 0; i < 2; ++i)
    {
        app_->Recovery().WriteCopy();
        app_->Recovery().Flush();
        QTest::qWait(20);
    }
    EXPECT_EQ(MessageBox::Shown().size(), 1) << MessageBox::Shown().join("|").toStdString();

    // A folder that goes once the editor runs.
    app_.reset();
    QFile::remove(PathOf("state"));
    app_ = std::make_unique<CVelmor2App>();
    MessageBox::ClearShown();
    ASSERT_TRUE(Start({file}));
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << MessageBox::Shown().join("|").toStdString();
    ASSERT_TRUE(QDir(StateDir(PathOf("state"))).removeRecursively());
    WriteBytes(StateDir(PathOf("state")).toStdString(), {1});
    Change("Extra");
    for (int i = 0; i < 2; ++i)
    {
        app_->Recovery().WriteCopy();
        app_->Recovery().Flush();
        QTest::qWait(20);
    }
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_TRUE(MessageBox::Shown().front().startsWith(said + "Cannot save "))
        << MessageBox::Shown().front().toStdString();
    QFile::remove(StateDir(PathOf("state")));
}

// Another program (or another editor) writes the file after the editor read it: before any save
// over it the editor asks, whatever changed: its size, its bytes alone, or its time alone.
TEST_F(SafetyTest, ASaveOverAFileChangedOnDiskSinceItWasReadAsksFirst)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    const auto original = Read(file);
    const std::filesystem::path path = file.toStdString();
    const struct
    {
        const char* what;
        std::function<void()> change;
        QString says;
    } cases[] = {
        {"longer",
         [&]
         {
             auto bytes = original;
             bytes.push_back(0);
             WriteBytes(path, bytes);
         },
         QStringLiteral("it now holds %L1 bytes, %L2 when read")
             .arg(original.size() + 1)
             .arg(original.size())},
        {"other bytes at the same time",
         [&]
         {
             const auto time = std::filesystem::last_write_time(path);
             auto bytes = original;
             bytes[100] ^= 1;
             WriteBytes(path, bytes);
             std::filesystem::last_write_time(path, time);
         },
         "it holds as many bytes as when read, but other ones"},
        {"the same bytes written again",
         [&]
         {
             WriteBytes(path, original);
             std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() + 2s);
         },
         "its bytes are those read, but it has been written again"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteBytes(path, original);
        app_ = std::make_unique<CVelmor2App>();
        ASSERT_TRUE(Start({file}));
        Change("Mine");
        c.change();
        const auto theirs = Read(file);
        MessageBox::ClearShown();
        MessageBox::SetNextAnswer(QMessageBox::Cancel);
        Save();
        ASSERT_EQ(MessageBox::Shown().size(), 1);
        const QString asked = MessageBox::Shown().front();
        EXPECT_TRUE(asked.startsWith(file + " has been changed on disk (at ")) << asked.toStdString();
        EXPECT_TRUE(asked.contains(c.says)) << asked.toStdString();
        EXPECT_EQ(Read(file), theirs) << "Cancel writes nothing";
        EXPECT_TRUE(Doc().IsModified());
        // Overwrite saves; the next save finds the file as this editor wrote it and asks nothing.
        MessageBox::SetNextAnswer(QMessageBox::Yes);
        Save();
        EXPECT_EQ(Read(file), EncodeFile(Doc()));
        EXPECT_FALSE(Doc().IsModified());
        Change("Again");
        Save();
        EXPECT_EQ(MessageBox::Shown().size(), 2) << MessageBox::Shown().join("|").toStdString();
        EXPECT_EQ(Read(file), EncodeFile(Doc()));
    }
    // Save As keeps the other version and saves this one under the name chosen.
    WriteBytes(path, original);
    app_ = std::make_unique<CVelmor2App>();
    ASSERT_TRUE(Start({file}));
    Change("Mine");
    cases[0].change();
    const auto theirs = Read(file);
    MessageBox::SetNextAnswer(QMessageBox::Save);
    gui::FileDialog::SetNextFileName(PathOf("mine.ird"));
    Save();
    EXPECT_EQ(Read(file), theirs);
    EXPECT_EQ(Read(PathOf("mine.ird")), EncodeFile(Doc()));
    EXPECT_EQ(Session().PathName(), PathOf("mine.ird"));
}

TEST_F(SafetyTest, ACopyIsKeptWhileModifiedAndGoesWithASaveOrADiscard)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    ASSERT_TRUE(Start({file}));
    gui::RecoveryKeeper& keeper = app_->Recovery();
    EXPECT_EQ(QFileInfo(keeper.CopyPath()).absolutePath(), StateDir(PathOf("state")));
    keeper.WriteCopy();
    keeper.Flush();
    EXPECT_FALSE(QFileInfo::exists(keeper.CopyPath())) << "nothing to keep while unmodified";

    Change("Extra");
    keeper.WriteCopy();
    keeper.Flush();
    EXPECT_EQ(Read(keeper.CopyPath()), EncodeFile(Doc()));
    // The user's alone, whatever the umask.
    for (const QString& path : {keeper.CopyPath(), QString(keeper.CopyPath()).replace(".ird", ".info")})
        EXPECT_EQ(ModeOf(path), 0600u) << path.toStdString();
    EXPECT_EQ(ModeOf(StateDir(PathOf("state"))), 0700u);
    Save();
    EXPECT_FALSE(QFileInfo::exists(keeper.CopyPath())) << "a save removes it";

    // The timer writes it while the document is modified.
    keeper.SetInterval(std::chrono::milliseconds(50));
    Change("Again");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(keeper.CopyPath()); }, 5000));
    keeper.Flush();
    EXPECT_EQ(Read(keeper.CopyPath()), EncodeFile(Doc()));
    // New with "No" discards the changes, and the copy with them.
    MessageBox::SetNextAnswer(QMessageBox::No);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(QFileInfo::exists(keeper.CopyPath()));
    EXPECT_EQ(Files(StateDir(PathOf("state"))).size(), 1)
        << Files(StateDir(PathOf("state"))).join("|").toStdString() << " only this editor's lock";
}

// A copy left as an editor that was killed leaves it: its lock file no longer held.
class LeftoverTest : public SafetyTest
{
  protected:
    // Leaves the copy of `file` with one satellite more, written at 18:05 on 2026-12-15.
    void LeaveCopy(const QString& file)
    {
        ASSERT_TRUE(Start({file}));
        Change("Restored");
        expected_ = EncodeFile(Doc());
        gui::RecoveryKeeper& keeper = app_->Recovery();
        keeper.WriteCopy();
        keeper.Flush();
        const QString folder = QFileInfo(keeper.CopyPath()).absolutePath();
        const QString ownCopy = keeper.CopyPath();
        ASSERT_TRUE(QFile::copy(keeper.CopyPath(), folder + "/4242-1-1.ird"));
        // The editor's own description of its copy, as written at 18:05 on 2026-12-15.
        QFile own(QString(keeper.CopyPath()).replace(".ird", ".info"));
        ASSERT_TRUE(own.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = own.readAll().split('\n');
        ASSERT_TRUE(lines.front().startsWith("time="));
        lines.front() =
            "time=" + QByteArray::number(QDateTime(QDate(2026, 12, 15), QTime(18, 5)).toSecsSinceEpoch());
        QFile info(folder + "/4242-1-1.info");
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write(lines.join('\n'));
        info.close();
        WriteBytes((folder + "/4242-1-1.lock").toStdString(), {});
        // This editor ends cleanly: its own copy goes, the other stays.
        app_.reset();
        app_ = std::make_unique<CVelmor2App>();
        for (const char* name : {"4242-1-1.info", "4242-1-1.ird", "4242-1-1.lock"})
            ASSERT_TRUE(Files(folder).contains(name)) << name;
        EXPECT_FALSE(QFileInfo::exists(ownCopy)) << "a clean end removes the editor's own copy";
    }
    std::vector<std::uint8_t> expected_;
};

TEST_F(LeftoverTest, RestoreOpensTheChangesAsAModifiedDocumentUnderTheFileName)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    LeaveCopy(file);
    const auto onDisk = Read(file);
    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    ASSERT_TRUE(Start());
    EXPECT_EQ(MessageBox::Shown(),
              QStringList{
                  "Velmor2 did not close properly. Restore the changes to list.ird from 2026-12-15 18:05?"});
    EXPECT_EQ(EncodeFile(Doc()), expected_);
    EXPECT_EQ(Doc().NumSatellites(), 3);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "list.ird* - Velmor2Orvane");
    EXPECT_EQ(Session().PathName(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(Read(file), onDisk) << "nothing is written before the user saves";
    // The copy is this editor's now; the leftover is gone.
    app_->Recovery().Flush();
    const QString folder = StateDir(PathOf("state"));
    EXPECT_FALSE(Files(folder).contains("4242-1-1.ird"));
    EXPECT_EQ(Read(app_->Recovery().CopyPath()), expected_);
    // Saving ends it.
    Save();
    EXPECT_EQ(Read(file), expected_);
    EXPECT_EQ(Files(folder).size(), 1);
}

// The file was changed on disk after the copy's editor read it: the offer says so, and how much the
// file differs from the changes; a restore then keeps the file as that editor read it, so that the
// next save asks before it replaces the newer file.
TEST_F(LeftoverTest, TheOfferSaysWhenTheFileWasChangedOnDiskSince)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    LeaveCopy(file);
    MakeIrd("list.ird", {.satellites = 2, .services = 4});
    const auto newer = Read(file);
    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    ASSERT_TRUE(Start());
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    const QString offer = MessageBox::Shown().front();
    EXPECT_TRUE(
        offer.startsWith("Velmor2 did not close properly. Restore the changes to list.ird from 2026-12-15 "
                         "18:05?\n\nlist.ird has been changed on disk since (at "))
        << offer.toStdString();
    EXPECT_TRUE(offer.endsWith("): it differs from these changes in 1 satellite and 4 services."))
        << offer.toStdString();
    EXPECT_EQ(Doc().NumSatellites(), 3);

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    Save();
    ASSERT_EQ(MessageBox::Shown().size(), 2);
    EXPECT_TRUE(MessageBox::Shown().back().startsWith(file + " has been changed on disk"))
        << MessageBox::Shown().back().toStdString();
    EXPECT_EQ(Read(file), newer);
}

// The offer's counts are joined as the language joins a list: German puts no comma before "und",
// where English has one before "and" in a list of three.
TEST_F(LeftoverTest, TheOfferJoinsItsCountsAsTheLanguageDoes)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    LeaveCopy(file);
    MakeIrd("list.ird", {.satellites = 2, .transponders = 3, .services = 4});
    gui::ChooseLanguage(QStringLiteral("de"));
    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::No);
    ASSERT_TRUE(Start());
    gui::ChooseLanguage(QString());
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    const QString offer = MessageBox::Shown().front();
    EXPECT_TRUE(offer.endsWith(" 1 Satellit, 3 Transponder und 4 Programmen.")) << offer.toStdString();
}

// Two editors started together: while the first offers a copy, the second passes it by.
TEST_F(LeftoverTest, TwoEditorsStartedTogetherOfferACopyOnce)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    LeaveCopy(file);
    MessageBox::ClearShown();
    // The first editor's offer is a real box, and the second starts while it waits.
    MessageBox::SetUnattended(false);
    int secondOffers = -1;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout,
                     [&]
                     {
                         auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                         if (box == nullptr)
                             return;
                         poll.stop();
                         MessageBox::SetUnattended(true);
                         const auto before = MessageBox::Shown().size();
                         {
                             CVelmor2App second;
                             EXPECT_TRUE(second.InitInstance({}));
                             secondOffers = static_cast<int>(MessageBox::Shown().size() - before);
                         }
                         box->button(QMessageBox::Discard)->click();
                     });
    poll.start();
    ASSERT_TRUE(Start());
    EXPECT_EQ(secondOffers, 0) << MessageBox::Shown().join("|").toStdString();
    EXPECT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_FALSE(Files(StateDir(PathOf("state"))).contains("4242-1-1.ird"));
}

TEST_F(LeftoverTest, DiscardRemovesItAndARunningEditorsCopyIsNotOffered)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    // Another editor is running: its copy is held by its lock.
    CVelmor2App other;
    ASSERT_TRUE(other.InitInstance({}));
    LeaveCopy(file);
    const QString folder = StateDir(PathOf("state"));
    ASSERT_TRUE(QFile::copy(folder + "/4242-1-1.ird", other.Recovery().CopyPath()));

    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::Discard);
    ASSERT_TRUE(Start());
    EXPECT_EQ(MessageBox::Shown().size(), 1) << MessageBox::Shown().join("|").toStdString();
    EXPECT_FALSE(Doc().hasDatabase);
    EXPECT_FALSE(Files(folder).contains("4242-1-1.ird"));
    EXPECT_TRUE(QFileInfo::exists(other.Recovery().CopyPath())) << "the running editor's copy stays";
}

// The editor of a child process: started on the file VELMOR2_TEST_CHILD_FILE with its recovery
// folder under VELMOR2_TEST_CHILD_STATE, it adds a satellite and waits to be killed. With
// VELMOR2_TEST_CHILD_TIMER set it writes its copy every 100 ms, else only when told to end.
TEST_F(SafetyTest, ChildEditorForTheCrashTests)
{
    if (qEnvironmentVariableIsEmpty("VELMOR2_TEST_CHILD_FILE"))
        GTEST_SKIP() << "run by the crash tests in a process of its own";
    qputenv("XDG_STATE_HOME", qgetenv("VELMOR2_TEST_CHILD_STATE"));
    ASSERT_TRUE(Start({qEnvironmentVariable("VELMOR2_TEST_CHILD_FILE")}));
    Change("Unsaved");
    if (!qEnvironmentVariableIsEmpty("VELMOR2_TEST_CHILD_TIMER"))
        app_->Recovery().SetInterval(std::chrono::milliseconds(100));
    std::printf("ready\n");
    std::fflush(stdout);
    QTest::qWait(60000);
}

class CrashTest : public SafetyTest
{
  protected:
    // Runs ChildEditorForTheCrashTests, waits until it is ready (and with the timer until its copy
    // is written), then sends it `sig`. The child's wait status.
    int RunChild(const QString& file, bool timer, int sig)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMOR2_TEST_CHILD_FILE", file);
        env.insert("VELMOR2_TEST_CHILD_STATE", PathOf("state"));
        if (timer)
            env.insert("VELMOR2_TEST_CHILD_TIMER", "1");
        child.setProcessEnvironment(env);
        child.start(QFileInfo("/proc/self/exe").symLinkTarget(),
                    {"--gtest_filter=SafetyTest.ChildEditorForTheCrashTests"});
        EXPECT_TRUE(child.waitForStarted(10000));
        QByteArray out;
        EXPECT_TRUE(QTest::qWaitFor(
            [&]
            {
                out += child.readAllStandardOutput();
                return out.contains("ready");
            },
            20000))
            << out.toStdString();
        const QString folder = StateDir(PathOf("state"));
        const auto copies = [&] { return QDir(folder).entryList({"*.info"}, QDir::Files); };
        if (timer)
        {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !copies().isEmpty(); }, 20000));
        }
        else
        {
            QTest::qWait(500);
        }
        ::kill(static_cast<pid_t>(child.processId()), sig);
        child.waitForFinished(10000);
        // Qt gives the signal that ended a process as its exit code.
        return child.exitStatus() == QProcess::CrashExit ? child.exitCode() : -1;
    }
};

TEST_F(CrashTest, AKilledEditorsChangesAreOfferedAtTheNextStart)
{
    const QString file = MakeIrd("list.ird", {.satellites = 2});
    const auto onDisk = Read(file);
    for (const int sig : {SIGKILL, SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(sig);
        // SIGKILL cannot be caught: the copy the timer wrote is what there is. SIGTERM and SIGHUP
        // write it on the way out.
        EXPECT_EQ(RunChild(file, sig == SIGKILL, sig), sig);
        EXPECT_EQ(Read(file), onDisk);
        MessageBox::ClearShown();
        MessageBox::SetNextAnswer(QMessageBox::Yes);
        app_ = std::make_unique<CVelmor2App>();
        ASSERT_TRUE(Start());
        ASSERT_EQ(MessageBox::Shown().size(), 1);
        EXPECT_TRUE(MessageBox::Shown().front().startsWith(
            "Velmor2 did not close properly. Restore the changes to list.ird from "))
            << MessageBox::Shown().front().toStdString();
        EXPECT_EQ(Doc().NumSatellites(), 3) << "the unsaved satellite is back";
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Title(), "list.ird* - Velmor2Orvane");
        // This run ends cleanly without saving: nothing is left for the next.
        app_.reset();
        EXPECT_TRUE(QDir(StateDir(PathOf("state"))).entryList({"*.ird"}, QDir::Files).isEmpty());
    }
}

} // namespace
} // namespace velmor2::test
