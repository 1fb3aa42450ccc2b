// File > Print..., Print Preview..., Export List as PDF... and Export List as HTML... as the user
// meets them: the list dialog, then the printer, the preview or the file. What they make is what
// velmor2-cli export-pdf and export-html make of the same file and list.
#include "tests/formats/ListFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/PdfReader.h"
#include "tests/support/Programs.h"

#include "app/CPrintListDlg.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;
using gui::DialogRunner;
using gui::FileDialog;

// Drives the editor through its dialogs with answers queued beforehand, then compares the result
// with what the command line tool writes from the same saved file. A test saves a database and
// starts the editor on it, queues a driver for each dialog, and only then triggers the command,
// because the dialogs run inside that trigger. The path kept in file_ ties both sides together:
// the editor opens it and Cli() passes it to the tool.
class PrintTest : public EditorTest
{
  protected:
    void SetUp() override
    {
        // Both sides print the same date.
        ::setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
        // The variable is set before the base fixture starts, so nothing set up there can see
        // another date.
        EditorTest::SetUp();
    }
    void TearDown() override
    {
        // Undone in reverse order: the variable stays set until the base fixture is down, then
        // goes so that later tests in this process don't inherit it.
        EditorTest::TearDown();
        ::unsetenv("SOURCE_DATE_EPOCH");
    }

    void StartWith(CVelmor2Doc& doc, const QString& name)
    {
        file_ = PathOf(name);
        ASSERT_TRUE(SaveAs(doc, file_.toStdString()));
        ASSERT_TRUE(Start({file_}));
    }

    // The list dialog's answer: the list (its entry's text) and, for a PDF, the paper.
    static void ChooseList(const QString& list, const QString& paper = {})
    {
        DialogRunner::SetNextDriver(
            [list, paper](QDialog& dialog)
            {
                auto* lists = dialog.findChild<QComboBox*>(QStringLiteral("printList"));
                ASSERT_NE(lists, nullptr);
                // findText() gives -1 for an unknown entry, so a renamed list stops the driver
                // here instead of clearing the selection.
                const int entry = lists->findText(list);
                ASSERT_GE(entry, 0) << list.toStdString();
                lists->setCurrentIndex(entry);
                auto* papers = dialog.findChild<QComboBox*>(QStringLiteral("printPaper"));
                // The paper box must be there exactly when the caller names a paper.
                // ChooseList("Radio list") therefore also checks that printing shows no paper box.
                ASSERT_EQ(papers != nullptr, !paper.isEmpty());
                if (papers != nullptr)
                    papers->setCurrentIndex(papers->findText(paper));
                ClickOk(dialog);
            });
    }

    // velmor2-cli's file of the same list.
    std::string Cli(const char* command, const std::vector<std::string>& options)
    {
        // Each call writes to this same path, so a result has to be read before the next call.
        const std::string out = PathOf(QStringLiteral("cli.out")).toStdString();
        std::vector<std::string> args{command, file_.toStdString(), out};
        // The options follow the two paths, as in: export-pdf lists.ird cli.out --list tv.
        args.insert(args.end(), options.begin(), options.end());
        const ToolResult r = RunTool("velmor2-cli", args);
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return out;
    }

    // Compares what the reader finds in the two files, not their bytes.
    static void ExpectSamePdf(const std::string& a, const std::string& b)
    {
        const PdfFile pa = ReadPdf(a);
        const PdfFile pb = ReadPdf(b);
        ASSERT_TRUE(pa.read) << pa.error;
        ASSERT_TRUE(pb.read) << pb.error;
        // Two documents without pages would otherwise count as equal.
        EXPECT_GT(pa.pageCount, 0);
        EXPECT_EQ(pa.pageCount, pb.pageCount);
        EXPECT_EQ(pa.pageSize, pb.pageSize);
        EXPECT_EQ(pa.pages, pb.pages);
    }

    QString file_;
};

TEST_F(PrintTest, ExportsEqualTheCommandLinesForTheSameList)
{
    auto doc = ListDatabase();
    StartWith(*doc, QStringLiteral("lists.ird"));
    const struct
    {
        const char* entry;
        const char* paper;
        // The list options come first and the paper last; the HTML half below relies on that
        // order. The A4 cases pass no --page, so they also hold the tool's default paper to A4.
        std::vector<std::string> options;
    } cases[] = {
        {"TV list", "A4", {"--list", "tv"}},
        {"Group 2 \"All\"", "Letter", {"--list", "group:2", "--page", "letter"}},
        {"Every list, one after another", "A4", {"--all-lists"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        const QString pdf = PathOf(QStringLiteral("editor.pdf"));
        ChooseList(QString::fromUtf8(c.entry), QString::fromLatin1(c.paper));
        // A name given without its suffix gets it.
        FileDialog::SetNextFileName(PathOf(QStringLiteral("editor")));
        Command(Cmd::FileExportPdf)->trigger();
        ASSERT_TRUE(QFileInfo::exists(pdf));
        ExpectSamePdf(pdf.toStdString(), Cli("export-pdf", c.options));

        std::vector<std::string> htmlOptions = c.options;
        // Four options, as for group:2 with letter, are cut to the first two. The single
        // --all-lists is left alone, because resize(2) would lengthen it with an empty argument.
        if (htmlOptions.size() > 2)
            htmlOptions.resize(2); // no paper for a web page
        ChooseList(QString::fromUtf8(c.entry));
        FileDialog::SetNextFileName(PathOf(QStringLiteral("editor.html")));
        Command(Cmd::FileExportHtml)->trigger();
        // Web pages are compared byte for byte, unlike the PDFs.
        EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("editor.html")).toStdString()),
                  ReadBytes(Cli("export-html", htmlOptions)));
    }
    EXPECT_EQ(gui::MessageBox::Shown(), QStringList());
}

TEST_F(PrintTest, PrintPreviewOpensWithThePagesOfTheList)
{
    auto doc = PlainDatabase(3900, 4);
    StartWith(*doc, QStringLiteral("full.ird"));
    const PdfFile cli = ReadPdf(Cli("export-pdf", {"--list", "all"}));
    ASSERT_TRUE(cli.read) << cli.error;
    ASSERT_GT(cli.pageCount, 50);
    ChooseList(QStringLiteral("All services"));
    // No page count is -1, so the comparison at the end fails if the preview's driver never runs
    // or gives up early.
    int pages = -1;
    // Queued behind the list dialog's driver; the order of the two calls must match the order in
    // which the dialogs open.
    DialogRunner::SetNextDriver(
        [&pages](QDialog& dialog)
        {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(preview, nullptr);
            QElapsedTimer waited;
            waited.start();
            // The count is 0 until the preview has laid out its pages, which needs events to be
            // processed. After ten seconds the loop gives up, and the 0 then fails against the
            // tool's count of more than 50.
            while (preview->pageCount() == 0 && waited.elapsed() < 10000)
                QApplication::processEvents();
            pages = preview->pageCount();
            dialog.reject();
        });
    Command(Cmd::FilePrintPreview)->trigger();
    EXPECT_EQ(DialogRunner::Opened(), (QStringList{CPrintListDlg::kName, QStringLiteral("dlgPrintPreview")}));
    EXPECT_EQ(pages, cli.pageCount);
}

TEST_F(PrintTest, CtrlPPrintsTheListChosenOnThePrinterChosen)
{
    auto doc = ListDatabase();
    StartWith(*doc, QStringLiteral("lists.ird"));
    const std::string printed = PathOf(QStringLiteral("printed.pdf")).toStdString();
    ChooseList(QStringLiteral("Radio list"));
    // The platform's dialog, answered as a user choosing to print to a PDF file.
    DialogRunner::SetNextDriver(
        [&printed](QDialog& dialog)
        {
            // The cast gives null for any other kind of dialog, such as the list dialog if the
            // drivers ran out of step.
            auto* print = qobject_cast<QPrintDialog*>(&dialog);
            ASSERT_NE(print, nullptr);
            // The printer is set up before done() closes the dialog, so the editor finds the PDF
            // output chosen when it goes on to print.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(QString::fromStdString(printed));
            print->done(QDialog::Accepted);
        });
    // Goes through the keyboard rather than Command(), so the shortcut itself is tested.
    Press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(DialogRunner::Opened(), (QStringList{CPrintListDlg::kName, QStringLiteral("dlgPrint")}));
    ExpectSamePdf(printed, Cli("export-pdf", {"--list", "radio"}));
}

TEST_F(PrintTest, NothingIsAskedOrWrittenWhenTheListIsNotChosen)
{
    // Without a database the four commands are greyed.
    ASSERT_TRUE(Start());
    const int commands[] = {Cmd::FilePrint, Cmd::FilePrintPreview, Cmd::FileExportPdf, Cmd::FileExportHtml};
    for (int id : commands)
        EXPECT_FALSE(Command(id)->isEnabled()) << id;
    auto doc = ListDatabase();
    file_ = PathOf(QStringLiteral("lists.ird"));
    ASSERT_TRUE(SaveAs(*doc, file_.toStdString()));
    // Opened in the editor already running, so the same four commands are seen going from greyed
    // to enabled.
    ASSERT_TRUE(Session().OpenDocumentFile(file_));
    for (int id : commands)
    {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Command(id)->isEnabled());
        // The record of opened dialogs must start empty for each command, as exactly one name is
        // expected below.
        DialogRunner::Reset();
        DialogRunner::SetUnattended(true); // the list dialog is cancelled
        Command(id)->trigger();
        EXPECT_EQ(DialogRunner::Opened(), QStringList{CPrintListDlg::kName});
    }
    // Counted over all four commands: a cancelled list dialog must end the two exports before a
    // file name is asked for.
    EXPECT_EQ(FileDialog::ShownCount(), 0);
    EXPECT_EQ(gui::MessageBox::Shown(), QStringList());
}

TEST_F(PrintTest, ListDialogOffersEveryListByNameAndNamesItsControls)
{
    auto doc = ListDatabase();
    CPrintListDlg dlg(*doc, QStringLiteral("Export List as PDF"), true);
    auto* lists = dlg.findChild<QComboBox*>(QStringLiteral("printList"));
    auto* papers = dlg.findChild<QComboBox*>(QStringLiteral("printPaper"));
    ASSERT_NE(lists, nullptr);
    ASSERT_NE(papers, nullptr);
    QStringList entries;
    for (int i = 0; i < lists->count(); ++i)
        entries << lists->itemText(i);
    EXPECT_EQ(entries, (QStringList{"TV list", "Radio list", "All services", "Group 2 \"All\"",
                                    "Group 3 \"Kids\"", "Every list, one after another"}));
    EXPECT_EQ(lists->currentIndex(), 0);
    EXPECT_EQ(lists->accessibleName(), "List");
    EXPECT_EQ(papers->accessibleName(), "Paper");
    EXPECT_EQ(dlg.windowTitle(), "Export List as PDF");
    const struct
    {
        int entry;
        std::vector<int> groups;
    } cases[] = {{0, {kTvGroup}}, {2, {-1}}, {4, {3}}, {5, {0, 1, -1, 2, 3}}};
    for (const auto& c : cases)
    {
        lists->setCurrentIndex(c.entry);
        std::vector<int> groups;
        for (const ServiceList list : dlg.Lists())
            groups.push_back(list.group);
        EXPECT_EQ(groups, c.groups) << c.entry;
    }
    papers->setCurrentIndex(papers->findText(QStringLiteral("Letter")));
    EXPECT_EQ(dlg.Paper(), Paper::Letter);
    // Every label needs a buddy control, so adding a label that names no control makes this fail.
    for (QLabel* label : dlg.findChildren<QLabel*>())
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
}

} // namespace
} // namespace velmor2::test
