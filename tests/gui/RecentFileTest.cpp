// The recent-file list: four entries, newest first, in the settings store and in the File menu.
#include "tests/support/EditorFixture.h"

#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/RecentFileList.h"
#include "tests/support/Fifo.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;

// Runs the whole editor and checks the recent-file list as files are opened, reopened, refused or
// found missing. Open answers the file dialog in advance and triggers the File Open command, while
// the tests trigger the menu items themselves to open from the list. The result is compared in the
// application's list, in the menu and, in one test, in the settings file. Start must succeed
// before any command is triggered.
class RecentFileTest : public EditorTest
{
  protected:
    // The name must be set before the trigger, because the command asks the file dialog for it
    // while it runs.
    void Open(const QString& path)
    {
        gui::FileDialog::SetNextFileName(path);
        Command(Cmd::FileOpen)->trigger();
    }

    // The list stores absolute paths, so expected names are expanded the same way before
    // comparing.
    QStringList Absolute(const QStringList& names) const
    {
        QStringList out;
        for (const QString& n : names)
            out << QFileInfo(PathOf(n)).absoluteFilePath();
        return out;
    }

    // The visible recent-file items of the File menu.
    QStringList MenuTexts() const
    {
        QStringList texts;
        for (int i = 0; i < 4; ++i)
        {
            // The four items have consecutive command ids starting at FileMru1, so item i stands
            // for list entry i.
            QAction* a = Command(Cmd::FileMru1 + i);
            if (a != nullptr && a->isVisible())
                texts << a->text();
        }
        return texts;
    }
};

TEST_F(RecentFileTest, HoldsAtMostFourNewestFirstInTheSettingsStore)
{
    ASSERT_TRUE(Start());
    // Five files for four places: one.ird, the oldest, has to fall out.
    for (const char* name : {"one.ird", "two.ird", "three.ird", "four.ird", "five.ird"})
        Open(MakeIrd(name, {}));
    const QStringList expected = Absolute({"five.ird", "four.ird", "three.ird", "two.ird"});
    EXPECT_EQ(app_->RecentFiles().Entries(), expected);

    const QStringList menu = MenuTexts();
    ASSERT_EQ(menu.size(), 4);
    for (int i = 0; i < 4; ++i)
    {
        // Items are numbered from 1 with the digit as the menu mnemonic, so the first text starts
        // with "&1 ".
        EXPECT_TRUE(menu[i].startsWith(QStringLiteral("&%1 ").arg(i + 1))) << menu[i].toStdString();
        EXPECT_TRUE(Command(Cmd::FileMru1 + i)->isEnabled());
    }
    EXPECT_TRUE(menu[0].endsWith("five.ird"));
    EXPECT_TRUE(menu[3].endsWith("two.ird"));

    // The store is the test's own, under the company key and the application title, and it
    // holds the list and nothing else.
    const QString file = QDir(SettingsDir()).filePath("Local AppWizard-Generated Applications/Velmor2.ini");
    // Checked first because QSettings accepts a missing file and would merely appear empty.
    ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    QSettings store(file, QSettings::IniFormat);
    EXPECT_EQ(store.childGroups(), QStringList{"Recent File List"});
    EXPECT_TRUE(store.childKeys().isEmpty());
    store.beginGroup("Recent File List");
    EXPECT_EQ(store.childKeys(), QStringList({"File1", "File2", "File3", "File4"}));
    EXPECT_EQ(store.value("File1").toString(), expected[0]);
    EXPECT_EQ(store.value("File4").toString(), expected[3]);

    // A second run reads the same list.
    gui::RecentFileList again(4);
    // A separate list object has nothing in memory, so its entries can only come from the store.
    again.Load();
    EXPECT_EQ(again.Entries(), expected);
}

TEST_F(RecentFileTest, ReopeningMovesTheFileUpAndChoosingOneOpensIt)
{
    ASSERT_TRUE(Start());
    // The satellite counts differ from file to file, so the count tells later which file was
    // really loaded.
    Open(MakeIrd("a.ird", {.satellites = 1}));
    Open(MakeIrd("b.ird", {.satellites = 2}));
    Open(MakeIrd("c.ird", {.satellites = 3}));
    Open(PathOf("a.ird"));
    // Before the reopening the order was c, b, a; a.ird moves to the front instead of being listed
    // twice.
    EXPECT_EQ(app_->RecentFiles().Entries(), Absolute({"a.ird", "c.ird", "b.ird"}));

    // Item 3 is b.ird.
    Command(Cmd::FileMru1 + 2)->trigger();
    EXPECT_EQ(Title(), "b.ird - Velmor2Orvane");
    EXPECT_EQ(Doc().NumSatellites(), 2);
    // Opening from the menu reorders the list just as opening through the dialog does.
    EXPECT_EQ(app_->RecentFiles().Entries(), Absolute({"b.ird", "a.ird", "c.ird"}));
    EXPECT_TRUE(gui::MessageBox::Shown().isEmpty());
}

TEST_F(RecentFileTest, AnEntryThatCannotBeOpenedIsDropped)
{
    ASSERT_TRUE(Start());
    Open(MakeIrd("kept.ird", {.satellites = 1}));
    Open(MakeIrd("gone.ird", {.satellites = 2}));
    // Reopening kept.ird makes it the current document and puts gone.ird second, where the menu
    // command below picks it.
    Open(PathOf("kept.ird"));
    ASSERT_TRUE(QFile::remove(PathOf("gone.ird")));

    Command(Cmd::FileMru1 + 1)->trigger();
    EXPECT_EQ(gui::MessageBox::Shown().size(), 1);
    EXPECT_EQ(app_->RecentFiles().Entries(), Absolute({"kept.ird"}));
    EXPECT_EQ(MenuTexts().size(), 1);
    // A failed open must leave the document that was already loaded in place, title and content
    // included.
    EXPECT_EQ(Title(), "kept.ird - Velmor2Orvane");
    EXPECT_EQ(Doc().NumSatellites(), 1);
}

TEST_F(RecentFileTest, AnEntryThatIsNowAFifoIsDroppedWithoutBlocking)
{
    ASSERT_TRUE(Start());
    Open(MakeIrd("kept.ird", {.satellites = 1}));
    Open(MakeIrd("fifo.ird", {.satellites = 2}));
    Open(PathOf("kept.ird"));
    ASSERT_TRUE(QFile::remove(PathOf("fifo.ird")));
    // The FIFO takes the path of the removed file. A plain open for reading would wait there until
    // a writer appears, so the file type has to be noticed without such a wait.
    Fifo fifo(PathOf("fifo.ird").toStdString());
    ASSERT_TRUE(fifo.Made());

    Command(Cmd::FileMru1 + 1)->trigger();
    EXPECT_FALSE(fifo.Released()) << "the window froze on the FIFO";
    ASSERT_EQ(gui::MessageBox::Shown().size(), 1);
    EXPECT_TRUE(gui::MessageBox::Shown().front().contains("is not a regular file (it is a FIFO)"));
    EXPECT_EQ(app_->RecentFiles().Entries(), Absolute({"kept.ird"}));
    EXPECT_EQ(Doc().NumSatellites(), 1);
}

TEST_F(RecentFileTest, CancellingTheSavePromptKeepsTheEntry)
{
    ASSERT_TRUE(Start());
    Open(MakeIrd("kept.ird", {}));
    Open(MakeIrd("gone.ird", {}));
    Open(PathOf("kept.ird"));
    ASSERT_TRUE(QFile::remove(PathOf("gone.ird")));
    // Marks the document as changed, so that opening another file first asks whether to save.
    Doc().SetModifiedFlag(true);

    gui::MessageBox::SetNextAnswer(QMessageBox::Cancel);
    Command(Cmd::FileMru1 + 1)->trigger();
    // Cancel stops before the file is tried, so its absence goes unnoticed and the list keeps its
    // order.
    EXPECT_EQ(app_->RecentFiles().Entries(), Absolute({"kept.ird", "gone.ird"}));

    // Declining to save, then failing to open: the entry goes, the change stays unsaved.
    gui::MessageBox::ClearShown();
    gui::MessageBox::SetNextAnswer(QMessageBox::No);
    Command(Cmd::FileMru1 + 1)->trigger();
    EXPECT_EQ(gui::MessageBox::Shown().size(), 2) << "the prompt, then the reason";
    EXPECT_EQ(app_->RecentFiles().Entries(), Absolute({"kept.ird"}));
    // Answering No gives up the change only if the new file loads; here it does not, so the old
    // document must stay marked as modified.
    EXPECT_TRUE(Doc().IsModified());
}

TEST_F(RecentFileTest, ARefusedFileIsNotAdded)
{
    ASSERT_TRUE(Start());
    Open(MakeIrd("bad.ird", {.modelId = 0x00200005}));
    EXPECT_TRUE(app_->RecentFiles().Entries().isEmpty());
    // An empty list still shows one item, a disabled placeholder in the place of the first entry.
    EXPECT_EQ(MenuTexts(), QStringList{"Recent File"});
    EXPECT_FALSE(Command(Cmd::FileMru1)->isEnabled());
}

} // namespace
} // namespace velmor2::test
