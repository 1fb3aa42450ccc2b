// The main window's menu, toolbar, accelerators, status bar and About box.
#include "tests/support/EditorFixture.h"

#include "app/CAboutDlg.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace velmor2::test
{
namespace
{

namespace Cmd = gui::Cmd;

// One row of a menu: the command's object name ("-" for a separator), text and keys.
struct MenuRow
{
    // The pointers are borrowed. Rows in the expected tables point at string literals, while rows
    // from RowsOf point into buffers that its static list keeps alive.
    const char* name;
    const char* text;
    const char* keys;
};

// The rows have to match in number, order and content, separators included, so a command added to
// a menu needs its row here too.
struct MenuCase
{
    const char* title;
    std::vector<MenuRow> rows;
};

// Reads a live menu into the same form as the expected table. It walks the actions in display
// order and turns object name, text and shortcuts into UTF-8 strings.
std::vector<MenuRow> RowsOf(const QMenu* menu)
{
    std::vector<MenuRow> rows;
    // Static, so the pointers outlive the call. When the vector grows, its byte arrays are moved
    // and not copied, and their character buffers stay where they are, so pointers taken earlier
    // in the loop remain valid.
    static std::vector<QByteArray> keep; // the rows point into these
    for (QAction* a : menu->actions())
    {
        // Hidden actions give no row, so the expected table lists only the entries a user would
        // see.
        if (!a->isVisible())
            continue;
        if (a->isSeparator())
        {
            // A separator has no text worth comparing. The literals need no place in the static
            // list.
            rows.push_back({"-", "", ""});
            continue;
        }
        keep.push_back(a->objectName().toUtf8());
        const char* name = keep.back().constData();
        keep.push_back(a->text().toUtf8());
        const char* text = keep.back().constData();
        // Several shortcuts are joined with "; ", so Undo reads "Ctrl+Z; Alt+Backspace". A command
        // without shortcuts gives an empty string, which matches "" in the table.
        keep.push_back(QKeySequence::listToString(a->shortcuts()).toUtf8());
        rows.push_back({name, text, keep.back().constData()});
    }
    return rows;
}

TEST_F(EditorTest, MenuHoldsTheCommandsInOrder)
{
    ASSERT_TRUE(Start());
    // Names are compared as object names, "cmd" followed by the command's number. The language
    // entry is the exception, with a name of its own.
    const std::vector<MenuCase> expected = {
        {"&File",
         {{"cmd57601", "&Open...", "Ctrl+O"},
          {"cmd57603", "&Save", "Ctrl+S"},
          {"cmd57604", "Save &As...", "Ctrl+Shift+S"},
          {"-", "", ""},
          {"cmd32790", "&Export Services as CSV...", ""},
          {"cmd32791", "&Import Services from CSV...", ""},
          {"cmd32792", "Export List as P&DF...", ""},
          {"cmd32793", "Export List as &HTML...", ""},
          {"cmd32853", "Update &Transponders from satellites.xml...", ""},
          {"-", "", ""},
          {"cmd57607", "&Print...", "Ctrl+P"},
          {"cmd57609", "Print P&review...", ""},
          {"-", "", ""},
          {"cmd32800", "Compare &With...", ""},
          {"cmd32801", "Take Order and Fa&vourites From...", ""},
          {"-", "", ""},
          {"cmd32821", "Received From &Box...", ""},
          {"-", "", ""},
          {"cmd57616", "Recent File", ""},
          {"-", "", ""},
          {"cmd57665", "E&xit", ""}}},
        {"&Edit",
         {{"cmd57643", "&Undo", "Ctrl+Z; Alt+Backspace"},
          {"cmd57644", "&Redo", "Ctrl+Y; Ctrl+Shift+Z"},
          {"-", "", ""},
          {"cmd57632", "&Delete", "Del"},
          {"cmd57642", "Select &All", "Ctrl+A"},
          {"-", "", ""},
          {"cmd57636", "&Find...", "Ctrl+F"},
          {"-", "", ""},
          {"cmd32841", "Mo&ve Up", "Ctrl+Up"},
          {"cmd32842", "Move Do&wn", "Ctrl+Down"},
          {"cmd32843", "Move to &Top", "Ctrl+Home"},
          {"cmd32844", "Move to &Bottom", "Ctrl+End"},
          {"cmd32845", "Move to &Position...", "Ctrl+G"},
          {"-", "", ""},
          {"cmd32850", "Find Dup&licates...", ""},
          {"cmd32851", "Remove U&nused Transponders...", ""},
          {"cmd32852", "Rename &Many...", ""}}},
        {"&View",
         {{"cmd59392", "&Toolbar", ""},
          {"cmd59393", "&Status Bar", ""},
          {"-", "", ""},
          {"cmd32854", "Deta&ils", ""},
          {"-", "", ""},
          {"cmd32840", "&Messages...", ""}}},
        {"Send/Receive", {{"cmd32783", "Send To STB", ""}, {"cmd32784", "Receive From STB", ""}}},
        {"&Tools",
         {{"cmd32782", "Port Setting", ""},
          {"-", "", ""},
          {"cmd32820", "Keep a .bak of the File a Save Replaces", ""},
          {"-", "", ""},
          {"languageMenu", "&Language", ""}}},
        {"&Help", {{"cmd57664", "&About Velmor2...", ""}}},
    };
    const QList<QAction*> menus = Frame().menuBar()->actions();
    // Fatal on purpose, because the loop below uses one index for both lists and would run past
    // the shorter one.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t m = 0; m < expected.size(); ++m)
    {
        SCOPED_TRACE(expected[m].title);
        QAction* menuAction = menus[static_cast<qsizetype>(m)];
        EXPECT_EQ(menuAction->text(), expected[m].title);
        // Also fatal, since the next step reads the actions of this menu.
        ASSERT_NE(menuAction->menu(), nullptr);
        const auto rows = RowsOf(menuAction->menu());
        // The row loop indexes both vectors with r, so a difference in length has to stop the test
        // first.
        ASSERT_EQ(rows.size(), expected[m].rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
        {
            // The fields are plain character pointers. EXPECT_STREQ compares the characters, where
            // EXPECT_EQ would compare addresses.
            EXPECT_STREQ(rows[r].name, expected[m].rows[r].name) << "row " << r;
            EXPECT_STREQ(rows[r].text, expected[m].rows[r].text) << "row " << r;
            EXPECT_STREQ(rows[r].keys, expected[m].rows[r].keys) << "row " << r;
        }
    }
    // The recent-file place-holder is greyed while the list is empty; View's items carry checks.
    EXPECT_FALSE(Command(Cmd::FileMru1)->isEnabled());
    EXPECT_TRUE(Command(Cmd::ViewToolbar)->isChecked());
    EXPECT_TRUE(Command(Cmd::ViewStatusBar)->isChecked());
}

// Checks each command's full shortcut list and whether it is enabled, without pressing a key. The
// test after this one sends the keys themselves.
TEST_F(EditorTest, AcceleratorTable)
{
    // With a database, so that Save is available.
    ASSERT_TRUE(Start({MakeIrd("keys.ird", {})}));
    struct Accel
    {
        int id;
        const char* keys;
        // Compared with the action's enabled state, so false stands both for a command without a
        // handler and for one that is merely greyed at the moment, such as Undo before any edit.
        bool handled;
    };
    const Accel table[] = {
        {Cmd::FileNew, "Ctrl+N", true},
        {Cmd::FileOpen, "Ctrl+O", true},
        {Cmd::FileSave, "Ctrl+S", true},
        {Cmd::FileSaveAs, "Ctrl+Shift+S", true},
        {Cmd::FilePrint, "Ctrl+P", true},
        // Undo and Redo are greyed while there is nothing to take back or again.
        {Cmd::EditUndo, "Ctrl+Z, Alt+Backspace", false},
        {Cmd::EditRedo, "Ctrl+Y, Ctrl+Shift+Z", false},
        {Cmd::EditCut, "Ctrl+X, Shift+Del", false},
        {Cmd::EditCopy, "Ctrl+C, Ctrl+Ins", false},
        {Cmd::EditPaste, "Ctrl+V, Shift+Ins", false},
        {Cmd::NextPane, "F6", false},
        {Cmd::PrevPane, "Shift+F6", false},
    };
    for (const Accel& a : table)
    {
        SCOPED_TRACE(a.id);
        QAction* action = Command(a.id);
        ASSERT_NE(action, nullptr);
        // The table separates keys with ", " but listToString uses "; ", so "Ctrl+Z;
        // Alt+Backspace" is rewritten to "Ctrl+Z, Alt+Backspace" before comparing.
        EXPECT_EQ(QKeySequence::listToString(action->shortcuts()).replace("; ", ", "), a.keys);
        // A command without a handler is disabled, so its keys reach no one.
        EXPECT_EQ(action->isEnabled(), a.handled);
    }
}

TEST_F(EditorTest, AcceleratorsReachTheirCommands)
{
    ASSERT_TRUE(Start());
    // Ctrl+O asks for a file; the unattended dialog is cancelled and nothing changes.
    Press(Qt::Key_O, Qt::ControlModifier);
    // ShownCount is a running total. It reaches 1 here and has to stay at 1 for the rest of the
    // test, which shows that no later key opened a file dialog.
    EXPECT_EQ(gui::FileDialog::ShownCount(), 1);
    // Ctrl+S without a database does nothing at all.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(gui::FileDialog::ShownCount(), 1);
    // The keys without a handler do nothing either.
    for (int key : {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_P})
        Press(key, Qt::ControlModifier);
    Press(Qt::Key_F6);
    EXPECT_EQ(gui::FileDialog::ShownCount(), 1);
    EXPECT_TRUE(gui::MessageBox::Shown().isEmpty());
    // No document was opened by any of the keys, so the title is still the one without a file
    // name.
    EXPECT_EQ(Title(), "Velmor2 - Velmor2Orvane");
}

TEST_F(EditorTest, ToolbarIsOneBandWithAGripper)
{
    ASSERT_TRUE(Start());
    // Controls are looked up by object name, which ControlName builds from the numeric id.
    auto* bar = Frame().findChild<QToolBar*>(gui::ControlName(gui::Ctl::Toolbar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Frame().toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_TRUE(bar->isMovable()); // the gripper
    EXPECT_FALSE(bar->isFloatable());
    EXPECT_EQ(bar->iconSize(), QSize(16, 15));
    QStringList order;
    for (QAction* a : bar->actions())
        order << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // Receive (32784) stands before Send (32783) here, the reverse of their order in the
    // Send/Receive menu, so the toolbar needs its own expected list.
    EXPECT_EQ(order, QStringList({"cmd57601", "cmd57603", "-", "cmd57643", "cmd57644", "-", "cmd32784",
                                  "cmd32783", "-", "cmd57664"}));
    for (QAction* a : bar->actions())
    {
        if (a->isSeparator())
            continue;
        // The cast gives null for any widget that is not a tool button. Separators are skipped
        // above for that reason, as they would fail the assertion.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->autoRaise()) << "flat button";
        EXPECT_FALSE(a->icon().isNull());
    }
    // View > Toolbar hides and shows the band.
    Command(Cmd::ViewToolbar)->trigger();
    EXPECT_FALSE(bar->isVisible());
    // The action is a toggle, so the second trigger restores both the band and the check mark,
    // which is tested last.
    Command(Cmd::ViewToolbar)->trigger();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(Command(Cmd::ViewToolbar)->isChecked());
}

// Removes the tooltip window at once (hiding it takes a timer), so QToolTip::text() is empty.
void HideToolTip()
{
    // topLevelWidgets returns its own list, so deleting a widget inside the loop does not disturb
    // the iteration. The tooltip class is private to Qt and can only be recognised by its class
    // name.
    for (QWidget* w : QApplication::topLevelWidgets())
    {
        if (w->inherits("QTipLabel"))
            delete w;
    }
}

TEST_F(EditorTest, StatusTextsAndTooltips)
{
    ASSERT_TRUE(Start());
    // An empty status means the bar is expected to show "Ready". An empty tip means that a toolbar
    // button, if the command has one, shows no tooltip.
    struct Prompt
    {
        int id;
        const char* status;
        const char* tip;
    };
    const Prompt table[] = {
        {Cmd::FileOpen, "Open an existing document", "Open"},
        {Cmd::FileSave, "Save the active document", "Save"},
        {Cmd::AppAbout, "Display program information, version number and copyright", "About"},
        {Cmd::AddSatellite, "Add Satellite", ""},
        {Cmd::SendToStb, "", ""},
        {Cmd::ReceiveFromStb, "", ""},
        {Cmd::DeleteSatellite, "", ""},
        {Cmd::AddProgram, "", ""},
    };
    auto* bar = Frame().findChild<QToolBar*>(gui::ControlName(gui::Ctl::Toolbar));
    for (const Prompt& p : table)
    {
        SCOPED_TRACE(p.id);
        QAction* a = Command(p.id);
        EXPECT_EQ(a->statusTip(), p.status);
        // Sends the status tip to the frame as hovering over the command would, so no mouse
        // movement is needed.
        a->showStatusText(&Frame());
        EXPECT_EQ(Frame().statusBar()->currentMessage(), *p.status ? QString(p.status) : QString("Ready"));
        // Clearing has to bring "Ready" back, which also gives the next row the same starting
        // state.
        Frame().statusBar()->clearMessage();
        EXPECT_EQ(Frame().statusBar()->currentMessage(), "Ready");
        // A toolbar button shows the tooltip line, and none where the command has none.
        if (QWidget* button = bar->widgetForAction(a))
        {
            // A tooltip left from an earlier button would otherwise be read as this one's text and
            // hide a missing or unwanted tooltip.
            HideToolTip();
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
            // sendEvent delivers the event before it returns, so the tooltip text can be read on
            // the next line without waiting.
            QCoreApplication::sendEvent(button, &help);
            EXPECT_EQ(QToolTip::text(), p.tip);
            HideToolTip();
        }
    }
}

TEST_F(EditorTest, StatusBarHasTheLockIndicators)
{
    ASSERT_TRUE(Start());
    auto* bar = Frame().findChild<QStatusBar*>(gui::ControlName(gui::Ctl::StatusBar));
    ASSERT_NE(bar, nullptr);
    const std::pair<int, const char*> indicators[] = {{gui::Ctl::IndicatorCaps, "CAP"},
                                                      {gui::Ctl::IndicatorNum, "NUM"},
                                                      {gui::Ctl::IndicatorScroll, "SCRL"}};
    // Starts below zero so that a first label at x = 0 still passes the strict comparison. After
    // that each label has to lie to the right of the one before.
    int previousX = -1;
    for (const auto& [id, text] : indicators)
    {
        auto* label = bar->findChild<QLabel*>(gui::ControlName(id));
        ASSERT_NE(label, nullptr) << text;
        EXPECT_EQ(label->text(), text);
        EXPECT_TRUE(label->isVisible());
        EXPECT_GT(label->x(), previousX) << "indicators in order";
        previousX = label->x();
    }
    Command(Cmd::ViewStatusBar)->trigger();
    EXPECT_FALSE(bar->isVisible());
    Command(Cmd::ViewStatusBar)->trigger();
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(EditorTest, AboutIsShownModally)
{
    ASSERT_TRUE(Start());
    QString caption;
    // Both results start at values that fail the final checks, so the test also fails if the timer
    // finds no About box.
    bool modal = false;
    // Queued before the command is triggered, because a modal dialog holds up the caller until it
    // closes. The timer fires inside the dialog's event loop, and capturing by reference works
    // because the locals outlive that loop.
    QTimer::singleShot(0,
                       [&]
                       {
                           QWidget* box = QApplication::activeModalWidget();
                           if (auto* about = qobject_cast<CAboutDlg*>(box))
                           {
                               // Read while the dialog is still open, since the expectations run
                               // only after it has closed.
                               caption = about->windowTitle();
                               modal = about->isModal();
                               about->findChild<QWidget*>(gui::ControlName(gui::Ctl::IdOk))->setFocus();
                               // Closes the dialog, which lets the trigger call below return.
                               about->accept();
                           }
                       });
    Command(Cmd::AppAbout)->trigger();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(caption.startsWith("About Velmor2")) << caption.toStdString();
}

TEST_F(EditorTest, PageCommandsWithoutASheetDoNothing)
{
    ASSERT_TRUE(Start());
    for (int id : {Cmd::AddSatellite, Cmd::DeleteSatellite, Cmd::AddTransponder, Cmd::DeleteTransponder,
                   Cmd::EditTransponder, Cmd::AddProgram, Cmd::DeleteProgram, Cmd::PortSetting,
                   Cmd::SendToStb, Cmd::ReceiveFromStb})
    {
        QAction* a = Command(id);
        ASSERT_NE(a, nullptr) << id;
        // QAction::trigger has no effect on a disabled action. Without this check the test could
        // pass without any command having run.
        EXPECT_TRUE(a->isEnabled()) << id;
        a->trigger();
    }
    // Checked once after all the commands have run, so a sheet left open by any of them fails the
    // test, as does a message box from any of them.
    EXPECT_TRUE(Sheets().isEmpty());
    EXPECT_TRUE(gui::MessageBox::Shown().isEmpty());
}

} // namespace
} // namespace velmor2::test
