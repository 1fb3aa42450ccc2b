// Start-up without a file, with a file, and with a file that cannot be opened.
#include "tests/support/EditorFixture.h"

#include "app/CSheet.h"
#include "app/transfer/LinkContext.h"
#include "framework/CommandIds.h"
#include "framework/MessageBox.h"
#include "tests/support/Fifo.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QStatusBar>

namespace velmor2::test
{
namespace
{

using gui::Cmd::FileSave;
using gui::Cmd::FileSaveAs;

// With no argument the window still comes up whole: the frame that holds sheets is there, but no
// sheet is in it. Both save commands stay off because the document has no database yet.
TEST_F(EditorTest, StartsWithANewDocumentAndAnEmptyFrame)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Title(), "Velmor2 - Velmor2Orvane");
    ASSERT_NE(SheetFrame(), nullptr);
    EXPECT_TRUE(SheetFrame()->isVisible());
    // ASSERT_NE above guards this call and the one before it, since a null frame would crash the
    // run instead of failing the test.
    EXPECT_EQ(SheetFrame()->frameShape(), QFrame::Box);
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_FALSE(Doc().hasDatabase);
    EXPECT_FALSE(Command(FileSave)->isEnabled());
    EXPECT_FALSE(Command(FileSaveAs)->isEnabled());
    EXPECT_EQ(Frame().statusBar()->currentMessage(), "Ready");
    EXPECT_TRUE(gui::MessageBox::Shown().isEmpty());
    // Port and baud are held as indexes, not as a device name or a speed. The pair 0 and 4 is
    // expected again further down, when ird.cfg is a FIFO, so a change of the defaults has to be
    // made in both tests.
    EXPECT_EQ(app_->Link().port.portIndex, 0);
    EXPECT_EQ(app_->Link().port.baudIndex, 4);
    // The whole directory, however long: the send transfer returns to it.
    EXPECT_EQ(app_->StartupDirectory(), QDir::currentPath().toStdString());
}

TEST_F(EditorTest, FileOnTheCommandLineGetsItsSheetOnceTheWindowIsUp)
{
    // The unusual model number is written into the file and read back below, so the check on
    // modelId shows that the document came from this file.
    const QString path = MakeIrd("start.ird", {.modelId = 0x00300005, .satellites = 2});
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Title(), "start.ird - Velmor2Orvane");
    EXPECT_TRUE(Doc().hasDatabase);
    EXPECT_EQ(Doc().modelId, 0x00300005u);
    EXPECT_FALSE(Doc().IsModified());
    ASSERT_EQ(Sheets().size(), 1);
    // Reading front() is only valid because the size was asserted first; on an empty list it is
    // undefined behaviour.
    CSheet* sheet = Sheets().front();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->currentIndex(), 0);
    // Geometry is relative to the parent, so origin (0, 0) with the size of the sheet frame means
    // that the sheet fills the frame exactly.
    EXPECT_EQ(sheet->geometry(), QRect(QPoint(0, 0), SheetFrame()->size()));
    EXPECT_TRUE(Command(FileSave)->isEnabled());
    EXPECT_TRUE(Command(FileSaveAs)->isEnabled());
    EXPECT_TRUE(gui::MessageBox::Shown().isEmpty());
}

TEST_F(EditorTest, RecordsAStartUpDirectoryLongerThan260Characters)
{
    QString deep = PathOf("d");
    // Each pass adds 30 characters, so a short starting path ends between 301 and 330. The length
    // comes from nesting, because a single directory name that long would exceed the usual limit
    // of 255 bytes per name.
    while (deep.size() <= 300)
        deep += QStringLiteral("/directory-name-of-some-length");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(deep));
    // The result is kept and asserted only after the old directory is restored. An ASSERT here
    // would leave the test at once, and later tests in the process would run in the deep
    // directory.
    const bool started = Start();
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    // The canonical path is compared because the system reports the working directory with
    // symbolic links resolved, while PathOf may run through one.
    EXPECT_EQ(app_->StartupDirectory(), QFileInfo(deep).canonicalFilePath().toStdString());
}

TEST_F(EditorTest, AFifoOnTheCommandLineIsRefusedWithoutBlocking)
{
    Fifo fifo(PathOf("list.ird").toStdString());
    ASSERT_TRUE(fifo.Made());
    // Refusing the file does not fail the start: Start() still returns true, and the refusal shows
    // only as a message.
    EXPECT_TRUE(Start({PathOf("list.ird")}));
    EXPECT_FALSE(fifo.Released()) << "start-up blocked on the FIFO";
    EXPECT_TRUE(Frame().isVisible());
    ASSERT_EQ(gui::MessageBox::Shown().size(), 1);
    EXPECT_TRUE(gui::MessageBox::Shown().front().endsWith("list.ird is not a regular file (it is a FIFO)."))
        << gui::MessageBox::Shown().front().toStdString();
    EXPECT_FALSE(Doc().hasDatabase);
}

TEST_F(EditorTest, AFifoNamedIrdCfgInTheStartUpFolderLeavesThePortDefaults)
{
    Fifo fifo(PathOf("ird.cfg").toStdString());
    ASSERT_TRUE(fifo.Made());
    const QString previous = QDir::currentPath();
    // The FIFO's own folder becomes the working directory before Start(), which makes it the
    // start-up folder in which ird.cfg is found.
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(PathOf("ird.cfg")).absolutePath()));
    const bool started = Start();
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    EXPECT_FALSE(fifo.Released()) << "start-up blocked on the FIFO";
    EXPECT_EQ(app_->Link().port.portIndex, 0);
    EXPECT_EQ(app_->Link().port.baudIndex, 4);
}

// One row of the table at the end of the file. With create false no file is written, and spec is
// ignored.
struct BadStart
{
    const char* label;
    const char* name;
    IrdSpec spec;
    bool create;
    const char* message; // the exact text, or nullptr when any clear reason will do
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BadStart& c, std::ostream* out)
{
    *out << c.label;
}

// Joins the editor fixture with a parameter, so the one test body runs once for each BadStart row,
// with a fresh fixture each time.
class BadStartTest : public EditorTest, public ::testing::WithParamInterface<BadStart>
{
};

// A file named on the command line that cannot be opened: the reason shows over the window,
// which stays open with a new, empty document.
TEST_P(BadStartTest, SaysWhyAndKeepsTheWindowOpen)
{
    const BadStart& c = GetParam();
    const QString path = c.create ? MakeIrd(c.name, c.spec) : PathOf(c.name);
    ASSERT_TRUE(Start({path}));
    ASSERT_EQ(gui::MessageBox::Shown().size(), 1);
    // Comparing the whole list checks the number of boxes as well as the icon.
    EXPECT_EQ(gui::MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
    EXPECT_TRUE(gui::MessageBox::Shown().front().contains(path));
    // Without an exact text, the message must be at least 11 characters longer than the path. A
    // box that shows just the path, or the path and a colon, therefore fails.
    if (c.message != nullptr)
        EXPECT_EQ(gui::MessageBox::Shown().front(), path + ":\n" + c.message);
    else
        EXPECT_GT(gui::MessageBox::Shown().front().size(), path.size() + 10);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Title(), "Velmor2 - Velmor2Orvane");
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_FALSE(Doc().hasDatabase);
    EXPECT_FALSE(Command(FileSave)->isEnabled());
}

// The lambda turns the label into the last part of the test's name, as in
// Files/BadStartTest.SaysWhyAndKeepsTheWindowOpen/Truncated. Labels must therefore be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BadStartTest,
    ::testing::Values(BadStart{"UnknownModel",
                               "magic.ird",
                               {.modelId = 0x00200005},
                               true,
                               "Invalid Magic Number (ModelId 0x00200005 is not a known model)"},
                      BadStart{"Missing", "missing.ird", {}, false, nullptr},
                      BadStart{"Truncated", "short.ird", {.truncate = 100}, true, nullptr}),
    [](const auto& param) { return std::string(param.param.label); });

} // namespace
} // namespace velmor2::test
