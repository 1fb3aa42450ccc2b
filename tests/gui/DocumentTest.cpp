// Open, save, save as, new, the save prompt and refused files, as the user meets them.
#include "database/io/DocumentFile.h"
#include "tests/support/EditorFixture.h"

#include "app/CSheet.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/FileName.h"
#include "framework/MessageBox.h"
#include "framework/RecentFileList.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"
#include "tests/edit/EditFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;
using gui::FileDialog;
using gui::MessageBox;

// What a refused load must leave exactly as it was.
struct Snapshot
{
    QString title;
    CSheet* sheet;
    int sheetIndex;
    bool hasDatabase;
    std::uint32_t modelId;
    std::array<std::int32_t, 4> counts;
    bool modified;
    QStringList recent;

    bool operator==(const Snapshot&) const = default;
};

class DocumentTest : public EditorTest
{
  protected:
    Snapshot Take() const
    {
        const auto sheets = Sheets();
        return {Title(),
                sheets.isEmpty() ? nullptr : sheets.front(),
                sheets.isEmpty() ? -1 : sheets.front()->currentIndex(),
                Doc().hasDatabase,
                Doc().modelId,
                {Doc().NumSatellites(), Doc().NumTransponders(), Doc().NumServices(), Doc().NumGroups()},
                Doc().IsModified(),
                app_->RecentFiles().Entries()};
    }

    void Open(const QString& path)
    {
        FileDialog::SetNextFileName(path);
        Command(Cmd::FileOpen)->trigger();
    }
};

TEST_F(DocumentTest, TitleFollowsOpenNewAndSave)
{
    const QString a = MakeIrd("alpha.ird", {.satellites = 3});
    ASSERT_TRUE(Start());
    EXPECT_EQ(Title(), "Velmor2 - Velmor2Orvane");

    Open(a);
    EXPECT_EQ(Title(), "alpha.ird - Velmor2Orvane");
    ASSERT_EQ(Sheets().size(), 1);
    CSheet* sheet = Sheets().front();

    // Ctrl+N forgets the file name but keeps the database, the model and the sheet.
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Title(), "Velmor2 - Velmor2Orvane");
    EXPECT_EQ(Session().PathName(), QString());
    EXPECT_TRUE(Doc().hasDatabase);
    EXPECT_EQ(Doc().modelId, 0x00300005u);
    EXPECT_EQ(Doc().NumSatellites(), 3);
    ASSERT_EQ(Sheets().size(), 1);
    EXPECT_EQ(Sheets().front(), sheet);
    EXPECT_TRUE(Command(Cmd::FileSave)->isEnabled());

    // Save of an untitled document asks for a name, proposes the title, adds ".ird".
    const QString b = PathOf("beta");
    FileDialog::SetNextFileName(b);
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FileDialog::ShownCount(), 2);
    EXPECT_EQ(Title(), "beta.ird - Velmor2Orvane");
    const auto written = ReadBytes((b + ".ird").toStdString());
    EXPECT_EQ(written.size(), ReadBytes(a.toStdString()).size());
    EXPECT_EQ(app_->RecentFiles().Entries().front(), QFileInfo(b + ".ird").absoluteFilePath());

    // Save As under another name.
    FileDialog::SetNextFileName(PathOf("gamma.ird"));
    Command(Cmd::FileSaveAs)->trigger();
    EXPECT_EQ(Title(), "gamma.ird - Velmor2Orvane");
    EXPECT_TRUE(QFileInfo::exists(PathOf("gamma.ird")));

    // Save of a titled document writes without asking.
    const int dialogs = FileDialog::ShownCount();
    Command(Cmd::FileSave)->trigger();
    EXPECT_EQ(FileDialog::ShownCount(), dialogs);
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

TEST_F(DocumentTest, EachLoadLeavesExactlyOneSheetShowingItsFirstPage)
{
    const QString a = MakeIrd("a.ird", {.modelId = 0x00300005, .satellites = 1});
    const QString b = MakeIrd("b.ird", {.modelId = 0x00000209, .satellites = 4, .transponders = 2});
    ASSERT_TRUE(Start());
    Open(a);
    ASSERT_EQ(Sheets().size(), 1);
    QPointer<CSheet> first = Sheets().front();
    first->setCurrentIndex(1);

    Open(b);
    EXPECT_TRUE(first.isNull()) << "the former sheet is destroyed";
    ASSERT_EQ(Sheets().size(), 1);
    CSheet* second = Sheets().front();
    EXPECT_EQ(second->count(), 2);
    EXPECT_EQ(second->tabText(0), "Satellite/Transponder");
    EXPECT_EQ(second->tabText(1), "Group/Channel");
    EXPECT_EQ(second->currentIndex(), 0);
    EXPECT_EQ(second->geometry(), QRect(QPoint(0, 0), SheetFrame()->size()));
    EXPECT_EQ(Doc().modelId, 0x00000209u);
    EXPECT_EQ(Doc().NumSatellites(), 4);
    // The pages reach the frame's commands for their context menus.
    for (int id : {Cmd::AddSatellite, Cmd::DeleteSatellite, Cmd::AddTransponder, Cmd::DeleteTransponder,
                   Cmd::EditTransponder, Cmd::AddProgram, Cmd::DeleteProgram})
    {
        EXPECT_EQ(gui::CommandAction(&second->Page1(), id), Command(id)) << id;
        EXPECT_EQ(gui::CommandAction(&second->Page2(), id), Command(id)) << id;
    }

    // The same file again still gives a fresh sheet.
    Open(b);
    ASSERT_EQ(Sheets().size(), 1);
    EXPECT_NE(Sheets().front(), nullptr);
    EXPECT_EQ(Sheets().front()->currentIndex(), 0);
}

struct Refused
{
    const char* label;
    IrdSpec spec;
    bool create;
    const char* message; // the exact text, or nullptr when any clear reason will do
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Refused& c, std::ostream* out)
{
    *out << c.label;
}

class RefusedFileTest : public DocumentTest, public ::testing::WithParamInterface<Refused>
{
};

TEST_P(RefusedFileTest, LeavesWindowSheetAndDocumentAsTheyWere)
{
    const Refused& c = GetParam();
    const QString good = MakeIrd("good.ird", {.modelId = 0x00300005, .satellites = 2, .transponders = 5});
    const QString bad = c.create ? MakeIrd("bad.ird", c.spec) : PathOf("absent.ird");
    ASSERT_TRUE(Start({good}));
    Sheets().front()->setCurrentIndex(1);
    const Snapshot before = Take();
    ASSERT_NE(before.sheet, nullptr);

    Open(bad);
    ASSERT_EQ(MessageBox::Shown().size(), 1) << MessageBox::Shown().join("|").toStdString();
    // An error box that names the file, with the reason.
    EXPECT_EQ(MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
    EXPECT_TRUE(MessageBox::Shown().front().contains(bad)) << MessageBox::Shown().front().toStdString();
    if (c.message != nullptr)
        EXPECT_EQ(MessageBox::Shown().front(), bad + ":\n" + c.message);
    else
        EXPECT_GT(MessageBox::Shown().front().size(), bad.size() + 10);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(Session().PathName(), QFileInfo(good).absoluteFilePath());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(Refused{"UnknownModel",
                              {.modelId = 0x00200005},
                              true,
                              "Invalid Magic Number (ModelId 0x00200005 is not a known model)"},
                      Refused{"ZeroModel",
                              {.modelId = 0},
                              true,
                              "Invalid Magic Number (ModelId 0x00000000 is not a known model)"},
                      Refused{"Truncated", {.truncate = 1}, true, nullptr},
                      Refused{"HeaderOnly", {.length = 64}, true, nullptr},
                      Refused{"ShortHeader", {.length = 63}, true, nullptr},
                      Refused{"Empty", {.truncate = SIZE_MAX}, true, nullptr},
                      Refused{"TooManySatellites", {.satellites = 5000}, true, nullptr},
                      Refused{"Missing", {}, false, nullptr}),
    [](const auto& param) { return std::string(param.param.label); });

// The open dialogs start in the folder of the document's file; an untitled document's in the folder
// of the file opened last; with none, in the working folder.
TEST_F(DocumentTest, OpenDialogsStartInTheDocumentsFolder)
{
    ASSERT_TRUE(QDir().mkpath(PathOf("lists/old")));
    const QString first = MakeIrd("lists/old/first.ird", {});
    const QString second = MakeIrd("lists/second.ird", {});
    ASSERT_TRUE(Start());
    Command(Cmd::FileOpen)->trigger();
    EXPECT_EQ(FileDialog::LastFolder(), QString()) << "nothing opened yet";

    Open(first);
    ASSERT_EQ(Session().PathName(), first);
    for (const int command : {Cmd::FileOpen, Cmd::CompareWith, Cmd::TakeOrderFrom})
    {
        Command(command)->trigger();
        EXPECT_EQ(FileDialog::LastFolder(), PathOf("lists/old")) << command;
    }
    Open(second);
    Command(Cmd::FileOpen)->trigger();
    EXPECT_EQ(FileDialog::LastFolder(), PathOf("lists"));
    // Untitled (Ctrl+N): where the file opened last lies.
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Session().PathName(), QString());
    Command(Cmd::FileOpen)->trigger();
    EXPECT_EQ(FileDialog::LastFolder(), PathOf("lists"));
}

TEST_F(DocumentTest, SaveIsGreyedUntilADatabaseIsLoaded)
{
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Command(Cmd::FileSave)->isEnabled());
    EXPECT_FALSE(Command(Cmd::FileSaveAs)->isEnabled());
    // A refused file does not make saving possible.
    Open(MakeIrd("bad.ird", {.modelId = 0x00200005}));
    EXPECT_FALSE(Command(Cmd::FileSave)->isEnabled());
    Open(MakeIrd("good.ird", {}));
    EXPECT_TRUE(Command(Cmd::FileSave)->isEnabled());
    EXPECT_TRUE(Command(Cmd::FileSaveAs)->isEnabled());
}

TEST_F(DocumentTest, SavePromptOnAModifiedDocument)
{
    const QString a = MakeIrd("edited.ird", {.satellites = 1});
    const QString other = MakeIrd("other.ird", {.satellites = 2});
    ASSERT_TRUE(Start({a}));
    Doc().SetModifiedFlag(true);
    const QString prompt = "Save changes to edited.ird?";

    // Cancel: nothing happens.
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(MessageBox::Shown(), QStringList{prompt});
    EXPECT_EQ(Title(), "edited.ird* - Velmor2Orvane");
    EXPECT_TRUE(Doc().IsModified());

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    Open(other);
    EXPECT_EQ(Doc().NumSatellites(), 1);
    EXPECT_EQ(Title(), "edited.ird* - Velmor2Orvane");

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(Frame().close());
    EXPECT_TRUE(Frame().isVisible());

    // Yes: the document is saved first, then the new document goes on.
    QFile::remove(a);
    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(MessageBox::Shown(), QStringList{prompt});
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Title(), "Velmor2 - Velmor2Orvane");

    // No: the change is dropped; the other file opens.
    Doc().SetModifiedFlag(true);
    MessageBox::ClearShown();
    MessageBox::SetNextAnswer(QMessageBox::No);
    Open(other);
    EXPECT_EQ(MessageBox::Shown(), QStringList{"Save changes to Velmor2?"});
    EXPECT_EQ(Doc().NumSatellites(), 2);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Title(), "other.ird - Velmor2Orvane");

    // An unmodified document closes without a question.
    MessageBox::ClearShown();
    EXPECT_TRUE(Frame().close());
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

TEST_F(DocumentTest, AFailedSaveSaysWhyAndKeepsTheDocumentAsItWas)
{
    ASSERT_TRUE(Start({MakeIrd("kept.ird", {.satellites = 1})}));
    Doc().SetModifiedFlag(true);
    const Snapshot before = Take();

    FileDialog::SetNextFileName(PathOf("no-such-dir/copy.ird"));
    Command(Cmd::FileSaveAs)->trigger();
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_FALSE(MessageBox::Shown().front().trimmed().isEmpty());
    EXPECT_EQ(Take(), before);
    EXPECT_FALSE(QFileInfo::exists(PathOf("no-such-dir/copy.ird")));

    // The save prompt's Yes that fails stops the new document too.
    MessageBox::ClearShown();
    QFile::remove(PathOf("kept.ird"));
    ASSERT_TRUE(QDir().mkdir(PathOf("kept.ird"))); // a directory in the file's place
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(MessageBox::Shown().size(), 2) << "the prompt, then the reason";
    EXPECT_EQ(Take(), before);
}

TEST_F(DocumentTest, ExitAsksToSaveThenCloses)
{
    ASSERT_TRUE(Start({MakeIrd("x.ird", {})}));
    Doc().SetModifiedFlag(true);
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    Command(Cmd::AppExit)->trigger();
    EXPECT_TRUE(Frame().isVisible());
    MessageBox::SetNextAnswer(QMessageBox::No);
    Command(Cmd::AppExit)->trigger();
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(MessageBox::Shown().size(), 2);
}

TEST_F(DocumentTest, AFileNameThatIsNotUtf8OpensAndSavesUnderItsOwnBytes)
{
    // Latin-1 "é" and a byte that is never UTF-8, given relative to the current folder.
    const QByteArray name("caf\xE9 \xFF.ird");
    const QByteArray folder = gui::EncodeFileName(QFileInfo(PathOf("x")).absolutePath());
    WriteBytes((folder + "/" + name).toStdString(), BuildIrd({.satellites = 2}));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(PathOf("x")).absolutePath()));
    const bool started = Start({gui::DecodeFileName(name)});
    QDir::setCurrent(previous);
    ASSERT_TRUE(started) << MessageBox::Shown().join("|").toStdString();
    EXPECT_EQ(Doc().NumSatellites(), 2);
    EXPECT_EQ(gui::EncodeFileName(Session().PathName()), folder + "/" + name);
    EXPECT_EQ(gui::EncodeFileName(app_->RecentFiles().Entries().value(0)), folder + "/" + name);

    ASSERT_TRUE(Doc().AddSatellite("Added"));
    Doc().SetModifiedFlag(true);
    Command(Cmd::FileSave)->trigger();
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << MessageBox::Shown().join("|").toStdString();
    EXPECT_FALSE(Doc().IsModified());
    CVelmor2Doc saved;
    ASSERT_TRUE(LoadDocumentFile(saved, (folder + "/" + name).toStdString()).ok);
    EXPECT_EQ(saved.NumSatellites(), 3);
    std::vector<std::string> irdFiles;
    for (const auto& e : std::filesystem::directory_iterator(folder.toStdString()))
    {
        if (e.is_regular_file())
            irdFiles.push_back(e.path().filename().string());
    }
    // The first save of the run keeps the file it replaced beside it, under the same bytes.
    std::sort(irdFiles.begin(), irdFiles.end());
    EXPECT_EQ(irdFiles, (std::vector<std::string>{name.toStdString(), name.toStdString() + ".bak"}))
        << "saved under the same bytes, and only there";
}

TEST_F(DocumentTest, SaveThroughASymbolicLinkKeepsTheLink)
{
    const QString target = MakeIrd("target.ird", {.satellites = 1});
    ASSERT_TRUE(QFile::link(target, PathOf("link.ird")));
    ASSERT_TRUE(Start({PathOf("link.ird")}));
    ASSERT_TRUE(Doc().AddSatellite("Added"));
    Doc().SetModifiedFlag(true);
    Command(Cmd::FileSave)->trigger();
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << MessageBox::Shown().join("|").toStdString();
    EXPECT_TRUE(QFileInfo(PathOf("link.ird")).isSymLink());
    CVelmor2Doc saved;
    ASSERT_TRUE(LoadDocumentFile(saved, target.toStdString()).ok);
    EXPECT_EQ(saved.NumSatellites(), 2);
}

// A database received from the box replaces a modified document only after the save prompt
// (Cancel keeps everything), and comes in untitled: Save asks for a name and leaves the file that
// was open as it was.
TEST_F(DocumentTest, ReceivingOverAModifiedDocumentAsksAndComesInUntitled)
{
    const QString mine = MakeIrd("mine.ird", {.satellites = 1});
    ASSERT_TRUE(Start({mine}));
    const auto fileBytes = ReadBytes(mine.toStdString());
    // An edit on the page, stored with Enter.
    auto* name = Sheets().value(0)->Page1().findChild<QLineEdit*>(gui::ControlName(1005));
    ASSERT_NE(name, nullptr);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Mine"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_TRUE(Doc().IsModified());
    // A received list with its CRC words right (the builder leaves them zero).
    CVelmor2Doc box;
    ASSERT_TRUE(box.DecodeImage(BuildIrd({.satellites = 3})).ok);
    const std::vector<std::uint8_t> received = box.EncodeImage();

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(Session().TakeReceivedImage(received));
    EXPECT_EQ(MessageBox::Shown(), QStringList{"Save changes to mine.ird?"});
    EXPECT_EQ(Doc().NumSatellites(), 1);
    EXPECT_EQ(SatelliteName(Doc(), 0), "Mine");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "mine.ird* - Velmor2Orvane");

    MessageBox::SetNextAnswer(QMessageBox::No);
    EXPECT_TRUE(Session().TakeReceivedImage(received));
    EXPECT_EQ(Doc().NumSatellites(), 3);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Title(), "Received from box* - Velmor2Orvane");
    EXPECT_EQ(Session().PathName(), QString());

    // Ctrl+S asks for a file name; the file that was open stays as it was.
    FileDialog::SetNextFileName(PathOf("box.ird"));
    const int dialogs = FileDialog::ShownCount();
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FileDialog::ShownCount(), dialogs + 1);
    EXPECT_EQ(Title(), "box.ird - Velmor2Orvane");
    EXPECT_EQ(ReadBytes(mine.toStdString()), fileBytes);
    CVelmor2Doc saved(nullptr);
    ASSERT_TRUE(LoadDocumentFile(saved, PathOf("box.ird").toStdString()));
    EXPECT_EQ(saved.NumSatellites(), 3);
}

// Fields typed on a page and not stored count as a change: closing asks to save, and saving
// stores them first, so the file holds what the page shows.
TEST_F(DocumentTest, TypedFieldsCountAsAChangeAndAreSaved)
{
    const QString path = MakeIrd("typed.ird", {.satellites = 2});
    ASSERT_TRUE(Start({path}));
    auto* name = Sheets().value(0)->Page1().findChild<QLineEdit*>(gui::ControlName(1005));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Typed"));
    ASSERT_FALSE(Doc().IsModified());

    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(Frame().close());
    EXPECT_EQ(MessageBox::Shown(), QStringList{"Save changes to typed.ird?"});
    EXPECT_EQ(name->text(), QStringLiteral("Typed"));

    Press(Qt::Key_S, Qt::ControlModifier);
    CVelmor2Doc saved(nullptr);
    ASSERT_TRUE(LoadDocumentFile(saved, path.toStdString()));
    EXPECT_EQ(SatelliteName(saved, 0), "Typed");
    EXPECT_FALSE(Doc().IsModified());
    MessageBox::ClearShown();
    EXPECT_TRUE(Frame().close());
    EXPECT_TRUE(MessageBox::Shown().isEmpty());
}

} // namespace
} // namespace velmor2::test
