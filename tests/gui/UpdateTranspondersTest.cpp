// File > Update Transponders from satellites.xml..., worked as the user works it: a file opened,
// the preview with its rows and options, Apply as one step of the history and its undo, a file
// that is refused, and downloads from a server of the test's own on the loopback address.
#include "app/CSheet.h"
#include "app/CUpdateTranspondersDlg.h"
#include "database/compare/TransponderUpdate.h"
#include "database/formats/SatellitesXml.h"
#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "pages/CPage1.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Programs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTreeWidget>

#include <memory>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;
using gui::DialogRunner;
using gui::FileDialog;
using gui::MessageBox;

QByteArray DemoList()
{
    const std::vector<std::uint8_t> bytes = ReadBytes(SourcePath("samples/demo-satellites.xml"));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// An HTTP server on 127.0.0.1 that answers every request in one way.
class LoopbackServer : public QObject
{
  public:
    enum class Answer
    {
        List,     // 200 with the bundled list
        NotFound, // 404
        Cut,      // 200 announcing the whole list, half of it sent, then the connection closed
        Slow,     // 200, the headers and a few bytes, then nothing
        NotXml,   // 200 with a body that is not XML
    };

    explicit LoopbackServer(Answer answer) : answer_(answer)
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, &LoopbackServer::OnConnection);
    }

    [[nodiscard]] QString Url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/satellites.xml").arg(server_.serverPort());
    }
    [[nodiscard]] int Requests() const { return requests_; }

  private:
    void OnConnection()
    {
        QTcpSocket* socket = server_.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this,
                [this, socket]
                {
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n"))
                        return;
                    ++requests_;
                    Reply(*socket);
                });
    }

    void Reply(QTcpSocket& socket)
    {
        const QByteArray list = DemoList();
        const auto ok = [&](const QByteArray& body, qsizetype announced)
        {
            return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                   QByteArray::number(announced) + "\r\n\r\n" + body;
        };
        switch (answer_)
        {
        case Answer::List:
            socket.write(ok(list, list.size()));
            break;
        case Answer::NotFound:
            socket.write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
            break;
        case Answer::Cut:
            socket.write(ok(list.left(list.size() / 2), list.size()));
            socket.flush();
            socket.disconnectFromHost();
            return;
        case Answer::Slow:
            socket.write(ok(list.left(40), list.size()));
            return;
        case Answer::NotXml:
            socket.write(ok("<html><body>moved</body>", 24));
            break;
        }
        socket.flush();
    }

    Answer answer_;
    QTcpServer server_;
    QByteArray request_;
    int requests_ = 0;
};

class UpdateTranspondersTest : public EditorTest
{
  protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        const QString path = PathOf(QStringLiteral("demo.ird"));
        WriteBytes(path.toStdString(), ReadBytes(SourcePath("samples/demo.ird")));
        ASSERT_TRUE(Start({path}));
        before_ = MakeDoc();
        CopyDoc(Doc(), *before_);
    }

    void TearDown() override
    {
        EXPECT_EQ(DialogRunner::PendingDrivers(), 0) << "a dialog the test expected never opened";
        EditorTest::TearDown();
    }

    template <typename T> static T* In(const QDialog& d, const char* name)
    {
        auto* widget = d.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static QStringList Rows(const QDialog& d)
    {
        QStringList rows;
        const auto* tree = In<QTreeWidget>(d, "updateTree");
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            rows.append(tree->topLevelItem(i)->text(0));
        return rows;
    }

    static void Click(const QDialog& d, const char* name)
    {
        auto* button = In<QPushButton>(d, name);
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Types an address and presses Enter, then waits for the download to end.
    static void Download(const QDialog& d, const QString& url)
    {
        auto* edit = In<QLineEdit>(d, "updateUrl");
        edit->selectAll();
        QTest::keyClicks(edit, url);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    static bool WaitForDownload(const QDialog& d)
    {
        const auto& dialog = static_cast<const CUpdateTranspondersDlg&>(d);
        return QTest::qWaitFor([&dialog] { return !dialog.Downloading(); }, 10000);
    }

    // The transponder rows of the "Satellite/Transponder" page for the satellite shown.
    [[nodiscard]] QStringList TransponderRows() const
    {
        QStringList rows;
        const auto* list = Sheets().front()->Page1().findChild<QTableWidget*>(gui::ControlName(1004));
        if (list == nullptr)
            return rows;
        for (int r = 0; r < list->rowCount(); ++r)
            rows.append(list->item(r, 0)->text() + " " + list->item(r, 2)->text());
        return rows;
    }

    std::unique_ptr<CVelmor2Doc> before_;
};

TEST_F(UpdateTranspondersTest, TheCommandIsInTheFileMenu)
{
    QAction* action = Command(Cmd::UpdateTransponders);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Update &Transponders from satellites.xml...");
    EXPECT_TRUE(Frame().menuBar()->actions().front()->menu()->actions().contains(action));
    EXPECT_TRUE(action->isEnabled());
}

class NoDatabaseTest : public EditorTest
{
};

TEST_F(NoDatabaseTest, WithoutADatabaseTheCommandIsOffAndOpensNothing)
{
    ASSERT_TRUE(Start());
    ASSERT_FALSE(Doc().hasDatabase);
    EXPECT_FALSE(Command(Cmd::UpdateTransponders)->isEnabled());
    Frame().OnUpdateTransponders();
    EXPECT_TRUE(DialogRunner::Opened().isEmpty());
}

TEST_F(UpdateTranspondersTest, TheLeftCheckedRowsApplyAsOneStepThatUndoes)
{
    FileDialog::SetNextFileName(QString::fromStdString(SourcePath("samples/demo-satellites.xml")));
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            EXPECT_FALSE(In<QPushButton>(d, "ctl1")->isEnabled()); // nothing shown, nothing to apply
            Click(d, "updateOpenFile");
            // The lines velmor2-cli prints, one row each.
            TransponderList list;
            ASSERT_TRUE(ReadSatellitesXml(SourcePath("samples/demo-satellites.xml"), list).ok);
            QStringList expected;
            for (const SatelliteUpdate& u : PlanTransponderUpdate(*before_, list, {}).satellites)
                expected.append(QString::fromStdString(SatelliteLine(u, list, {})));
            expected.append(QStringLiteral("Transponders of the list skipped (1)"));
            EXPECT_EQ(Rows(d), expected);
            auto* tree = In<QTreeWidget>(d, "updateTree");
            QTreeWidgetItem* astra = tree->topLevelItem(0);
            QTreeWidgetItem* hotbird = tree->topLevelItem(1);
            EXPECT_EQ(astra->checkState(0), Qt::Checked);
            EXPECT_EQ(hotbird->checkState(0), Qt::Checked);
            EXPECT_FALSE(tree->topLevelItem(2)->flags() & Qt::ItemIsUserCheckable); // not updated
            EXPECT_FALSE(tree->topLevelItem(3)->flags() & Qt::ItemIsUserCheckable); // no change
            tree->expandItem(astra);
            QStringList details;
            for (int i = 0; i < astra->childCount(); ++i)
                details.append(astra->child(i)->text(0));
            EXPECT_EQ(details, (QStringList{"changed 11836 H 27500 -> 11837 H 27500", "added 10744 V 22000",
                                            "gone 12188 H 27500 (1 service)"}));

            // Hotbird left out; the gone transponder deleted: the option says what goes with it.
            hotbird->setCheckState(0, Qt::Unchecked);
            auto* remove = In<QCheckBox>(d, "updateDeleteMissing");
            EXPECT_EQ(remove->text().toStdString(),
                      "D&elete the transponders the list no longer has (2 transponders; 2 services "
                      "and 1 favourite-group member go with them)");
            QTest::mouseClick(remove, Qt::LeftButton, {}, QPoint(5, remove->height() / 2));
            ASSERT_TRUE(remove->isChecked());
            EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Unchecked); // still left out
            EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
            EXPECT_EQ(
                In<QLabel>(d, "updateSummary")->text().toStdString(),
                "Summary: satellites 2 updated, 0 added, 1 not updated; transponders 4 same (1 changed), 1 "
                "added, 2 gone (deleted), 1 DVB-S2 left out, 1 skipped");
            EXPECT_EQ(Doc().History().Size(), 0U); // nothing before Apply
            Click(d, "ctl1");
        });
    Frame().OnUpdateTransponders();
    EXPECT_TRUE(MessageBox::Shown().isEmpty()) << MessageBox::Shown().join("\n").toStdString();

    ASSERT_EQ(Doc().History().Size(), 1U);
    EXPECT_STREQ(Doc().History().UndoTitle(), "Update Transponders");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().NumTransponders(), 9);
    EXPECT_EQ(Doc().NumServices(), 12);
    EXPECT_EQ(Command(Cmd::EditUndo)->text(), "&Undo Update Transponders");
    // The page shows the update: Astra's transponders, the gone one deleted, the new one behind.
    EXPECT_EQ(TransponderRows(), (QStringList{"11494 Hor", "11837 Hor", "10744 Ver"}));
    // Hotbird, left out, keeps its symbol rate.
    EXPECT_EQ(Doc().db.transponders[2].frequency, 10992);
    EXPECT_EQ(Doc().db.transponders[3].symbolRate, 27500);

    Frame().OnEditUndo();
    EXPECT_EQ(Difference(Doc(), *before_), "");
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(TransponderRows(), (QStringList{"11494 Hor", "11836 Hor", "12188 Hor"}));
    Frame().OnEditRedo();
    EXPECT_EQ(Doc().NumTransponders(), 9);
    EXPECT_EQ(TransponderRows(), (QStringList{"11494 Hor", "11837 Hor", "10744 Ver"}));
}

TEST_F(UpdateTranspondersTest, AFileThatCannotBeUsedIsRefusedWithItsLine)
{
    const std::string path = PathOf(QStringLiteral("laughs.xml")).toStdString();
    const std::string text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE satellites [<!ENTITY a \"aaaaaaaaaa\">\n"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<satellites><sat name=\"&b;\" "
        "position=\"192\"/></satellites>\n";
    WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    FileDialog::SetNextFileName(QString::fromStdString(path));
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            Click(d, "updateOpenFile");
            EXPECT_EQ(
                MessageBox::Shown(),
                QStringList{QString::fromStdString(path) +
                            ": line 2, column 1: the file has a DOCTYPE, which is not read (a satellites.xml "
                            "file has none)"});
            EXPECT_EQ(MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
            EXPECT_TRUE(Rows(d).isEmpty());
            EXPECT_FALSE(In<QPushButton>(d, "ctl1")->isEnabled());
            Click(d, "ctl2");
        });
    Frame().OnUpdateTransponders();
    EXPECT_EQ(Difference(Doc(), *before_), "");
    EXPECT_EQ(Doc().History().Size(), 0U);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(UpdateTranspondersTest, AnUpdatePastTheModelIsRefusedAndTheDialogStays)
{
    // The demo holds 10 transponders; the list adds 2 where the model has room for 11.
    Doc().limits.transponderCapacity = 11;
    FileDialog::SetNextFileName(QString::fromStdString(SourcePath("samples/demo-satellites.xml")));
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            Click(d, "updateOpenFile");
            Click(d, "ctl1");
            EXPECT_EQ(
                MessageBox::Shown().join("\n").toStdString(),
                std::string{"The update cannot be applied: the update would make 12 transponders, more than "
                            "the 11 the model has room for."});
            EXPECT_EQ(MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
            EXPECT_TRUE(d.isVisible());
            // Without Hotbird it fits.
            In<QTreeWidget>(d, "updateTree")->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
            Click(d, "ctl1");
        });
    Frame().OnUpdateTransponders();
    EXPECT_EQ(Doc().NumTransponders(), 11);
    EXPECT_EQ(Doc().History().Size(), 1U);
}

struct DownloadCase
{
    const char* what;
    LoopbackServer::Answer answer;
    bool cancel;
    QString message; // the message box's text starts with it; empty: no box
    QString source;  // the line above the options
};

class DownloadTest : public UpdateTranspondersTest, public ::testing::WithParamInterface<DownloadCase>
{
};

TEST_P(DownloadTest, NothingIsAppliedUnseenAndAFailureSaysWhy)
{
    const DownloadCase& c = GetParam();
    LoopbackServer server(c.answer);
    const bool good = c.message.isEmpty() && !c.cancel;
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            Download(d, server.Url());
            if (c.cancel)
            {
                ASSERT_TRUE(QTest::qWaitFor([&] { return server.Requests() == 1; }, 10000));
                QTest::qWait(100);
                EXPECT_TRUE(static_cast<CUpdateTranspondersDlg&>(d).Downloading());
                EXPECT_TRUE(In<QWidget>(d, "updateProgress")->isVisible());
                Click(d, "updateCancelDownload");
            }
            ASSERT_TRUE(WaitForDownload(d));
            EXPECT_FALSE(In<QWidget>(d, "updateProgress")->isVisible());
            const QStringList shown = MessageBox::Shown();
            const QString message =
                c.message.contains(QLatin1String("%1")) ? c.message.arg(server.Url()) : c.message;
            if (message.isEmpty())
                EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
            else
            {
                EXPECT_TRUE(shown.size() == 1 && shown.front().startsWith(message))
                    << shown.join("\n").toStdString();
                EXPECT_EQ(MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
            }
            EXPECT_EQ(In<QLabel>(d, "updateSource")->text(),
                      c.source.contains(QLatin1String("%1")) ? c.source.arg(server.Url()) : c.source);
            EXPECT_EQ(In<QPushButton>(d, "ctl1")->isEnabled(), good);
            // Enter (in the address field, say) presses no button: the Cancel Download that shows
            // as a download starts would end it at once, Apply would apply what was not looked at.
            for (const QPushButton* button : d.findChildren<QPushButton*>())
            {
                EXPECT_FALSE(button->autoDefault()) << button->text().toStdString();
                EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
            }
            EXPECT_EQ(Doc().History().Size(), 0U);
            if (good)
                Click(d, "ctl1");
            else
                Click(d, "ctl2");
        });
    Frame().OnUpdateTransponders();
    EXPECT_EQ(Doc().History().Size(), good ? 1U : 0U);
    if (!good)
    {
        EXPECT_EQ(Difference(Doc(), *before_), "");
    }
    // The address is kept for the next time.
    EXPECT_EQ(gui::OpenSettings()->value(QString::fromLatin1(CUpdateTranspondersDlg::kUrlKey)).toString(),
              server.Url());
}

INSTANTIATE_TEST_SUITE_P(
    Servers, DownloadTest,
    ::testing::Values(
        DownloadCase{
            "a good list", LoopbackServer::Answer::List, false, {}, "%1: 4 satellites, 12 transponders"},
        DownloadCase{"not found", LoopbackServer::Answer::NotFound, false,
                     "The list could not be downloaded: the server answered 404 Not Found.",
                     "The download failed."},
        DownloadCase{"a cut connection", LoopbackServer::Answer::Cut, false,
                     "The list could not be downloaded: the server closed the connection after ",
                     "The download failed."},
        DownloadCase{"not a list", LoopbackServer::Answer::NotXml, false,
                     "%1: line 1, column 24: not well-formed XML (Start-end tags mismatch)",
                     "The download cannot be used."},
        DownloadCase{"a slow server cancelled",
                     LoopbackServer::Answer::Slow,
                     true,
                     {},
                     "The download was cancelled."}),
    CaseNamer());

TEST_F(UpdateTranspondersTest, OnlyHttpAddressesAreFetched)
{
    DialogRunner::SetNextDriver(
        [&](QDialog& d)
        {
            EXPECT_EQ(In<QLineEdit>(d, "updateUrl")->text(), CUpdateTranspondersDlg::kDefaultUrl);
            Download(d, QStringLiteral("file:///etc/passwd"));
            EXPECT_FALSE(static_cast<CUpdateTranspondersDlg&>(d).Downloading());
            EXPECT_EQ(MessageBox::Shown(),
                      QStringList{"\"file:///etc/passwd\" is not an http:// or https:// address."});
            EXPECT_EQ(MessageBox::ShownIcons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
            Click(d, "ctl2");
        });
    Frame().OnUpdateTransponders();
    EXPECT_FALSE(gui::OpenSettings()->contains(QString::fromLatin1(CUpdateTranspondersDlg::kUrlKey)));
}

} // namespace
} // namespace velmor2::test
