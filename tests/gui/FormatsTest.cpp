// The File menu's CSV export and import, and Save As to another receiver model, as the user
// meets them.
#include "database/io/DocumentFile.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Programs.h"

#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "database/formats/ServiceCsv.h"
#include "database/model/NameCodec.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "pages/CPage2.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <optional>

namespace velmor2::test
{
namespace
{

using gui::FileDialog;
using gui::MessageBox;

class FormatsTest : public EditorTest
{
  protected:
    // The demo database, opened from a file of the test's own.
    void StartWithDemo()
    {
        const QString path = PathOf(QStringLiteral("demo.ird"));
        // Working on a copy keeps the sample file unchanged whatever a test saves.
        WriteBytes(path.toStdString(), ReadBytes(SourcePath("samples/demo.ird")));
        ASSERT_TRUE(Start({path}));
    }

    // A click on "File" in the menu bar, then the entry's key.
    void ChooseFromFileMenu(Qt::Key key)
    {
        QMenuBar* bar = Frame().menuBar();
        QAction* file = bar->actions().front();
        // The click opens the menu as a popup, which is how activePopupWidget() finds it
        // afterwards.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu, file->menu());
        QTest::keyClick(menu, key);
    }

    // A snapshot of the whole database as bytes, the encoded image followed by the document's
    // tail. Comparing two of them shows whether a refused import changed anything at all.
    std::vector<std::uint8_t> Saved()
    {
        std::vector<std::uint8_t> bytes = Doc().EncodeImage();
        bytes.insert(bytes.end(), Doc().imageTail.begin(), Doc().imageTail.end());
        return bytes;
    }

    QStringList ChannelRows()
    {
        // This leaves the sheet on tab 1, so a test that calls ChannelRows also changes the
        // current page.
        Frame().View()->Sheet()->setCurrentIndex(1);
        auto* list = Frame().findChild<QListWidget*>(gui::ControlName(1016));
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }

    // File > Import Services from CSV... of `csv` as the file type `filter`, the first question
    // answered `answer` where one is given.
    void Import(const QString& csv, const QString& filter,
                std::optional<QMessageBox::StandardButton> answer = {})
    {
        FileDialog::SetNextFileName(csv, filter);
        if (answer)
            MessageBox::SetNextAnswer(*answer);
        ChooseFromFileMenu(Qt::Key_I);
    }

    // Text and Write pass the bytes through unchanged, which keeps the "\r\n" line ends that the
    // searches below depend on.
    static std::string Text(const QString& path)
    {
        const auto bytes = ReadBytes(path.toStdString());
        return {bytes.begin(), bytes.end()};
    }

    static void Write(const QString& path, const std::string& text)
    {
        WriteBytes(path.toStdString(), {text.begin(), text.end()});
    }
};

const QString kTvList = QStringLiteral("TV list \"TV\" (*.csv)");

TEST_F(FormatsTest, ExportAndImportThroughTheFileMenu)
{
    StartWithDemo();
    ASSERT_TRUE(Command(gui::Cmd::FileExportCsv)->isEnabled());
    const QString csv = PathOf(QStringLiteral("tv.csv"));
    FileDialog::SetNextFileName(csv, kTvList);
    ChooseFromFileMenu(Qt::Key_E);
    ASSERT_EQ(Text(csv), ExportServicesCsv(Doc(), ServiceList{kTvGroup}));

    // Rename the first service, move the second to the end and leave the last out.
    std::string text = Text(csv);
    text.replace(text.find("News 24"), 7, "Breaking");
    const auto second = text.find("\r\n2,") + 2;
    const auto third = text.find("\r\n3,") + 2;
    const std::string moved = text.substr(second, third - second);
    text.erase(second, third - second);
    text.erase(text.rfind("\r\n", text.size() - 3) + 2); // the last row
    text += moved;
    Write(csv, text);
    const auto before = ChannelRows();
    const auto& tv = Doc().db.groups[kTvGroup];
    const QString left = QString::fromStdString(ServiceLabel(Doc(), tv.members[tv.count - 1]));
    Import(csv, kTvList, QMessageBox::No); // keep the service the file leaves out
    ASSERT_EQ(MessageBox::Shown().size(), 2);
    EXPECT_EQ(MessageBox::Shown().front(),
              "1 service of the list is not in tv.csv:\n" + left + "\n\nDelete it from the database?");
    // The import ends with what it changed.
    EXPECT_EQ(
        MessageBox::Shown().back().toStdString(),
        "tv.csv imported into the TV list: 9 rows read, 9 applied, 0 skipped; 1 service of the list not in "
        "the CSV, kept; 1 service changed, 1 moved, 0 added, 0 favourite groups created.\n\nline 2: name "
        "\"News 24\" -> \"Breaking\"");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().NumServices(), 14);
    const QStringList after = ChannelRows();
    EXPECT_EQ(after, (QStringList{"[Breaking]", before[2], before[3], before[4], before[5], before[6],
                                  before[7], before[8], before[1], before[9]}));

    // A file with a problem row changes nothing unless the user takes the other rows.
    MessageBox::ClearShown();
    text = ExportServicesCsv(Doc(), ServiceList{kTvGroup});
    text.replace(text.find("Breaking"), 8, "Renamed");
    text.replace(text.find(",TV,0,0,0,"), 10, ",TV,0,0,77,");
    Write(csv, text);
    const auto saved = Saved();
    Import(csv, kTvList, QMessageBox::No);
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_EQ(MessageBox::Shown().front(),
              "1 of the 10 rows of tv.csv cannot be imported:\nLine 2: age_limit \"77\" is "
              "not a number from 0 to 20\n\nImport the other rows?");
    EXPECT_EQ(Saved(), saved);
    text.replace(text.find(",TV,0,0,77,"), 11, ",TV,0,0,7,");
    Write(csv, text);
    Import(csv, kTvList);
    EXPECT_EQ(ChannelRows().front(), "[Renamed]");
}

// The Open dialog's first file type takes the list the file holds; another list is taken only when
// the user says so.
TEST_F(FormatsTest, ImportTakesTheListTheFileHolds)
{
    StartWithDemo();
    const QString csv = PathOf(QStringLiteral("radio.csv"));
    std::string text = ExportServicesCsv(Doc(), ServiceList{kRadioGroup});
    text.replace(text.find("Jazz FM"), 7, "Jazz");
    Write(csv, text);
    const auto saved = Saved();
    Import(csv, kTvList, QMessageBox::No);
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_EQ(MessageBox::Shown().front(),
              "radio.csv holds the radio list. Import it into the TV list all the same?");
    EXPECT_EQ(Saved(), saved);

    MessageBox::ClearShown();
    Import(csv, QStringLiteral("The list the file holds (*.csv)"));
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_TRUE(
        MessageBox::Shown().front().startsWith("radio.csv imported into the radio list: 4 rows read, 4 "
                                               "applied"))
        << MessageBox::Shown().front().toStdString();
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_NE(Saved(), saved);
}

TEST_F(FormatsTest, SaveAsOffersTheSevenModels)
{
    StartWithDemo();
    StoreName(Doc().db.satellites[1].name, "Hotbird 13.0\xA1\xC6"
                                           "E Wide");
    const QString path = PathOf(QStringLiteral("small.ird"));
    FileDialog::SetNextFileName(path, QStringLiteral("0x00000005 (x05 family) database (*.ird)"));
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    ChooseFromFileMenu(Qt::Key_A);
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_EQ(
        MessageBox::Shown().front(),
        "Model 0x00000005 does not keep all of this database:\nsatellite \"Hotbird 13.0°E Wide\": the name "
        "is cut to \"Hotbird 13.0°E \" (16 bytes in model 0x00000005)\n\nSave it as model 0x00000005?");
    EXPECT_EQ(Doc().modelId, 0x00000005u);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Title(), "small.ird - Velmor2Orvane");
    CVelmor2Doc saved;
    ASSERT_TRUE(LoadDocumentFile(saved, path.toStdString()).ok);
    EXPECT_EQ(saved.modelId, 0x00000005u);
    EXPECT_EQ(NameBytes(saved.db.satellites[1].name), "Hotbird 13.0\xA1\xC6"
                                                      "E ");
}

// Too many satellites is a refusal, not a loss the user may accept: 400 exceeds 360, so no file
// appears and the open document keeps its model and all 400.
TEST_F(FormatsTest, SaveAsAModelTooSmallSaysWhyAndWritesNothing)
{
    ASSERT_TRUE(Start({MakeIrd(QStringLiteral("wide.ird"), {.modelId = 0x00000005, .satellites = 400})}));
    const QString path = PathOf(QStringLiteral("narrow.ird"));
    FileDialog::SetNextFileName(path, QStringLiteral("0x00300005 (x05 family) database (*.ird)"));
    Command(gui::Cmd::FileSaveAs)->trigger();
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_EQ(MessageBox::Shown().front(),
              "The database cannot be saved as model 0x00300005:\nThe database holds 400 "
              "satellites, more than the 360 that model 0x00300005 has room for.");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(Doc().modelId, 0x00000005u);
    EXPECT_EQ(Doc().NumSatellites(), 400);
}

// The export and import dialogs start in the document's folder; an export named as the open
// database's own file is refused (it would put the list in place of the database), with the
// error icon, and leaves the file as it was.
TEST_F(FormatsTest, ExportsStartBesideTheDocumentAndNeverReplaceIt)
{
    StartWithDemo();
    const QString folder = PathOf(QString());
    const QString ird = PathOf(QStringLiteral("demo.ird"));
    const std::vector<std::uint8_t> before = ReadBytes(ird.toStdString());

    FileDialog::SetNextFileName(QString());
    ChooseFromFileMenu(Qt::Key_E);
    EXPECT_EQ(FileDialog::LastFolder() + QLatin1Char('/'), folder);
    FileDialog::SetNextFileName(QString());
    ChooseFromFileMenu(Qt::Key_I);
    EXPECT_EQ(FileDialog::LastFolder() + QLatin1Char('/'), folder);

    MessageBox::ClearShown();
    FileDialog::SetNextFileName(ird, kTvList);
    ChooseFromFileMenu(Qt::Key_E);
    ASSERT_EQ(MessageBox::Shown().size(), 1);
    EXPECT_TRUE(MessageBox::Shown().front().contains(QStringLiteral("the export would replace it")))
        << MessageBox::Shown().front().toStdString();
    EXPECT_EQ(MessageBox::ShownIcons().front(), QMessageBox::Critical);
    EXPECT_EQ(ReadBytes(ird.toStdString()), before);
}

// A file that changes nothing leaves the document as it was: not modified, nothing to undo.
TEST_F(FormatsTest, AnImportThatChangesNothingLeavesTheDocumentUnmodified)
{
    StartWithDemo();
    const QString csv = PathOf(QStringLiteral("same.csv"));
    FileDialog::SetNextFileName(csv, kTvList);
    ChooseFromFileMenu(Qt::Key_E);
    ASSERT_TRUE(QFileInfo::exists(csv));
    Import(csv, QStringLiteral("The list the file holds (*.csv)"));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().History().Size(), 0U);
    EXPECT_FALSE(Frame().isWindowModified());
}

} // namespace
} // namespace velmor2::test
