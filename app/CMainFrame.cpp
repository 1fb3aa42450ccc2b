/*
 * Builds the application's main window from constant tables and carries its commands to the
 * document session, the pages of the view and the transfer dialogs. A command id ties the tables
 * together: CreateActions makes one QAction per row of kCommands and stores it in actions_, and
 * the menus, the toolbar and the state updates look it up there, so it has to run first.
 * RetranslateUi gives the texts, at the start and again on a language change. Afterwards the
 * session's signals and the idle event loop keep the title, the enabled commands, the recent files
 * and the status panes in step with the document.
 */
#include "app/CMainFrame.h"

#include "app/CAboutDlg.h"
#include "app/CMessagesDlg.h"
#include "app/CReceivedListsDlg.h"
#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "app/CompareCommands.h"
#include "app/DocumentSession.h"
#include "app/FormatCommands.h"
#include "app/PrintCommands.h"
#include "app/TidyCommands.h"
#include "app/UpdateTransponders.h"
#include "app/transfer/CPortSettingDlg.h"
#include "app/transfer/CReceiveDlg.h"
#include "app/transfer/CSendDlg.h"
#include "app/transfer/LinkContext.h"
#include "app/transfer/PortChoice.h"
#include "app/transfer/SerialDevices.h"
#include "framework/AccessibleNames.h"
#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/FileName.h"
#include "framework/Language.h"
#include "framework/LockKeyState.h"
#include "framework/MessageBox.h"
#include "framework/RecentFileList.h"
#include "framework/WindowPlacement.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <tuple>

using namespace velmor2::gui;

namespace
{

// One command: its menu text, its keys, and the status-bar prompt with the tooltip after "\n".
struct CommandText
{
    // The key of actions_. The other tables are resolved with actions_.at(), which throws for an
    // unknown id, so a command named in a route, a menu or the toolbar needs a row here.
    int id;
    const char* text;
    // The first key is the primary one: QAction::shortcut() returns it, and KeyActionOf uses it to
    // find the matching action of a list. For "Ctrl+Z; Alt+Backspace" that is Ctrl+Z.
    const char* keys; // accelerators, separated by "; "
    const char* prompt;
};

// Every command of the menu, the toolbar and the accelerator table.
constexpr CommandText kCommands[] = {
    {Cmd::FileNew, QT_TRANSLATE_NOOP("CMainFrame", "&New"), "Ctrl+N",
     QT_TRANSLATE_NOOP("CMainFrame", "Create a new document\nNew")},
    {Cmd::FileOpen, QT_TRANSLATE_NOOP("CMainFrame", "&Open..."), "Ctrl+O",
     QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document\nOpen")},
    {Cmd::FileSave, QT_TRANSLATE_NOOP("CMainFrame", "&Save"), "Ctrl+S",
     QT_TRANSLATE_NOOP("CMainFrame", "Save the active document\nSave")},
    {Cmd::FileSaveAs, QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."), "Ctrl+Shift+S",
     QT_TRANSLATE_NOOP("CMainFrame", "Save the active document with a new name\nSave As")},
    {Cmd::CompareWith, QT_TRANSLATE_NOOP("CMainFrame", "Compare &With..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "List the differences of the database against a file")},
    {Cmd::TakeOrderFrom, QT_TRANSLATE_NOOP("CMainFrame", "Take Order and Fa&vourites From..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Take the TV and radio order and the favourite groups of a file")},
    {Cmd::ReceivedLists, QT_TRANSLATE_NOOP("CMainFrame", "Received From &Box..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Open one of the lists kept from the receives from a box")},
    {Cmd::FileExportCsv, QT_TRANSLATE_NOOP("CMainFrame", "&Export Services as CSV..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Write the services of a list to a CSV file\nExport")},
    {Cmd::FileImportCsv, QT_TRANSLATE_NOOP("CMainFrame", "&Import Services from CSV..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Take the changes of a CSV file into the services of a list\nImport")},
    {Cmd::UpdateTransponders, QT_TRANSLATE_NOOP("CMainFrame", "Update &Transponders from satellites.xml..."),
     "",
     QT_TRANSLATE_NOOP(
         "CMainFrame",
         "Update the transponders of the satellites from a satellites.xml file or the published list")},
    {Cmd::FileExportPdf, QT_TRANSLATE_NOOP("CMainFrame", "Export List as P&DF..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Write a list as a printed table to a PDF file")},
    {Cmd::FileExportHtml, QT_TRANSLATE_NOOP("CMainFrame", "Export List as &HTML..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Write a list as a table to a web page")},
    {Cmd::FilePrint, QT_TRANSLATE_NOOP("CMainFrame", "&Print..."), "Ctrl+P",
     QT_TRANSLATE_NOOP("CMainFrame", "Print a list of the database\nPrint")},
    {Cmd::FilePrintPreview, QT_TRANSLATE_NOOP("CMainFrame", "Print P&review..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Show the pages a list prints on\nPrint Preview")},
    {Cmd::AppExit, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Quit the application; prompts to save documents\nExit")},
    {Cmd::EditUndo, QT_TRANSLATE_NOOP("CMainFrame", "&Undo"), "Ctrl+Z; Alt+Backspace",
     QT_TRANSLATE_NOOP("CMainFrame", "Undo the last action\nUndo")},
    {Cmd::EditRedo, QT_TRANSLATE_NOOP("CMainFrame", "&Redo"), "Ctrl+Y; Ctrl+Shift+Z",
     QT_TRANSLATE_NOOP("CMainFrame", "Redo the previously undone action\nRedo")},
    {Cmd::EditClear, QT_TRANSLATE_NOOP("CMainFrame", "&Delete"), "Del",
     QT_TRANSLATE_NOOP("CMainFrame", "Delete the selection\nDelete")},
    {Cmd::EditSelectAll, QT_TRANSLATE_NOOP("CMainFrame", "Select &All"), "Ctrl+A",
     QT_TRANSLATE_NOOP("CMainFrame", "Select every row of the list\nSelect All")},
    {Cmd::EditFind, QT_TRANSLATE_NOOP("CMainFrame", "&Find..."), "Ctrl+F",
     QT_TRANSLATE_NOOP("CMainFrame", "Find programs by name in the list\nFind")},
    {Cmd::MoveUp, QT_TRANSLATE_NOOP("CMainFrame", "Mo&ve Up"), "Ctrl+Up",
     QT_TRANSLATE_NOOP("CMainFrame", "Move each selected program one place up")},
    {Cmd::MoveDown, QT_TRANSLATE_NOOP("CMainFrame", "Move Do&wn"), "Ctrl+Down",
     QT_TRANSLATE_NOOP("CMainFrame", "Move each selected program one place down")},
    {Cmd::MoveToTop, QT_TRANSLATE_NOOP("CMainFrame", "Move to &Top"), "Ctrl+Home",
     QT_TRANSLATE_NOOP("CMainFrame", "Move the selected programs to the top of the list")},
    {Cmd::MoveToBottom, QT_TRANSLATE_NOOP("CMainFrame", "Move to &Bottom"), "Ctrl+End",
     QT_TRANSLATE_NOOP("CMainFrame", "Move the selected programs to the end of the list")},
    {Cmd::MoveToPosition, QT_TRANSLATE_NOOP("CMainFrame", "Move to &Position..."), "Ctrl+G",
     QT_TRANSLATE_NOOP("CMainFrame", "Move the selected programs to a channel number")},
    {Cmd::FindDuplicates, QT_TRANSLATE_NOOP("CMainFrame", "Find Dup&licates..."), "",
     QT_TRANSLATE_NOOP(
         "CMainFrame",
         "List the services the database holds more than once, and remove the others of a group")},
    {Cmd::RemoveUnused, QT_TRANSLATE_NOOP("CMainFrame", "Remove U&nused Transponders..."), "",
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Remove the transponders no service uses, and the satellites left with none")},
    {Cmd::RenameMany, QT_TRANSLATE_NOOP("CMainFrame", "Rename &Many..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Find and replace in many names at once, with a preview")},
    {Cmd::EditCut, QT_TRANSLATE_NOOP("CMainFrame", "Cu&t"), "Ctrl+X; Shift+Del",
     QT_TRANSLATE_NOOP("CMainFrame", "Cut the selection and put it on the Clipboard\nCut")},
    {Cmd::EditCopy, QT_TRANSLATE_NOOP("CMainFrame", "&Copy"), "Ctrl+C; Ctrl+Ins",
     QT_TRANSLATE_NOOP("CMainFrame", "Copy the selection and put it on the Clipboard\nCopy")},
    {Cmd::EditPaste, QT_TRANSLATE_NOOP("CMainFrame", "&Paste"), "Ctrl+V; Shift+Ins",
     QT_TRANSLATE_NOOP("CMainFrame", "Insert Clipboard contents\nPaste")},
    {Cmd::NextPane, QT_TRANSLATE_NOOP("CMainFrame", "Next Pane"), "F6",
     QT_TRANSLATE_NOOP("CMainFrame", "Switch to the next window pane\nNext Pane")},
    {Cmd::PrevPane, QT_TRANSLATE_NOOP("CMainFrame", "Previous Pane"), "Shift+F6",
     QT_TRANSLATE_NOOP("CMainFrame", "Switch back to the previous window pane\nPrevious Pane")},
    {Cmd::ViewToolbar, QT_TRANSLATE_NOOP("CMainFrame", "&Toolbar"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the toolbar\nToggle ToolBar")},
    {Cmd::ViewStatusBar, QT_TRANSLATE_NOOP("CMainFrame", "&Status Bar"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the status bar\nToggle StatusBar")},
    {Cmd::ViewMessages, QT_TRANSLATE_NOOP("CMainFrame", "&Messages..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Show the messages of the status bar again\nMessages")},
    {Cmd::ViewDetails, QT_TRANSLATE_NOOP("CMainFrame", "Deta&ils"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Show the lists of Group/Channel as tables with columns\nDetails")},
    {Cmd::SendToStb, QT_TRANSLATE_NOOP("CMainFrame", "Send To STB"), "", ""},
    {Cmd::ReceiveFromStb, QT_TRANSLATE_NOOP("CMainFrame", "Receive From STB"), "", ""},
    {Cmd::PortSetting, QT_TRANSLATE_NOOP("CMainFrame", "Port Setting"), "", ""},
    {Cmd::KeepBackup, QT_TRANSLATE_NOOP("CMainFrame", "Keep a .bak of the File a Save Replaces"), "",
     QT_TRANSLATE_NOOP("CMainFrame",
                       "The first save over a file in a run keeps the file it replaces as NAME.bak")},
    {Cmd::AppAbout, QT_TRANSLATE_NOOP("CMainFrame", "&About Velmor2..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Display program information, version number and copyright\nAbout")},
    {Cmd::AddSatellite, QT_TRANSLATE_NOOP("CMainFrame", "Add Satellite"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Add Satellite")},
    {Cmd::DeleteSatellite, QT_TRANSLATE_NOOP("CMainFrame", "Delete Satellite"), "", ""},
    {Cmd::AddTransponder, QT_TRANSLATE_NOOP("CMainFrame", "Add Transponder"), "", ""},
    {Cmd::DeleteTransponder, QT_TRANSLATE_NOOP("CMainFrame", "Delete Transponder"), "", ""},
    {Cmd::EditTransponder, QT_TRANSLATE_NOOP("CMainFrame", "Edit Transponder"), "", ""},
    {Cmd::AddProgram, QT_TRANSLATE_NOOP("CMainFrame", "Add Program"), "", ""},
    {Cmd::DeleteProgram, QT_TRANSLATE_NOOP("CMainFrame", "Delete Program"), "", ""},
};

// Who carries out each command. A command missing here has no handler: it stays disabled, and
// its keys do nothing.
struct Route
{
    int id;
    void (CMainFrame::*handler)();
};

// CreateActions enables a command listed here and connects it to its handler. The check marks for
// the toolbar, the status bar and the backups, and the commands of kFocusCommands, are connected
// there by hand instead, because they need a toggled signal or the id of the command.
constexpr Route kRoutes[] = {
    {Cmd::FileNew, &CMainFrame::OnFileNew},
    {Cmd::FileOpen, &CMainFrame::OnFileOpen},
    {Cmd::FileSave, &CMainFrame::OnFileSave},
    {Cmd::FileSaveAs, &CMainFrame::OnFileSaveAs},
    {Cmd::CompareWith, &CMainFrame::OnCompareWith},
    {Cmd::TakeOrderFrom, &CMainFrame::OnTakeOrderFrom},
    {Cmd::FileExportCsv, &CMainFrame::OnFileExportCsv},
    {Cmd::FileImportCsv, &CMainFrame::OnFileImportCsv},
    {Cmd::UpdateTransponders, &CMainFrame::OnUpdateTransponders},
    {Cmd::FileExportPdf, &CMainFrame::OnFileExportPdf},
    {Cmd::FileExportHtml, &CMainFrame::OnFileExportHtml},
    {Cmd::FilePrint, &CMainFrame::OnFilePrint},
    {Cmd::FilePrintPreview, &CMainFrame::OnFilePrintPreview},
    {Cmd::EditUndo, &CMainFrame::OnEditUndo},
    {Cmd::EditRedo, &CMainFrame::OnEditRedo},
    {Cmd::EditFind, &CMainFrame::OnEditFind},
    {Cmd::FindDuplicates, &CMainFrame::OnFindDuplicates},
    {Cmd::RemoveUnused, &CMainFrame::OnRemoveUnused},
    {Cmd::RenameMany, &CMainFrame::OnRenameMany},
    {Cmd::ReceivedLists, &CMainFrame::OnReceivedLists},
    {Cmd::ViewMessages, &CMainFrame::OnViewMessages},
    {Cmd::ViewDetails, &CMainFrame::OnViewDetails},
    {Cmd::AppExit, &CMainFrame::OnAppExit},
    {Cmd::AppAbout, &CMainFrame::OnAppAbout},
    {Cmd::PortSetting, &CMainFrame::OnPortSetting},
    {Cmd::ReceiveFromStb, &CMainFrame::OnReceiveFromStb},
    {Cmd::SendToStb, &CMainFrame::OnSendToStb},
    {Cmd::AddSatellite, &CMainFrame::OnAddSatellite},
    {Cmd::DeleteSatellite, &CMainFrame::OnDeleteSatellite},
    {Cmd::AddTransponder, &CMainFrame::OnAddTransponder},
    {Cmd::DeleteTransponder, &CMainFrame::OnDeleteTransponder},
    {Cmd::EditTransponder, &CMainFrame::OnEditTransponder},
    {Cmd::AddProgram, &CMainFrame::OnAddProgram},
    {Cmd::DeleteProgram, &CMainFrame::OnDeleteProgram},
};

// Edit commands whose keys belong to the control with the focus: a list's own commands, a text
// field's editing (Delete deletes a character there). The menu shows the keys; chosen there, a
// command does what its key does in that control.
constexpr int kFocusCommands[] = {Cmd::EditClear, Cmd::EditSelectAll, Cmd::MoveUp,        Cmd::MoveDown,
                                  Cmd::MoveToTop, Cmd::MoveToBottom,  Cmd::MoveToPosition};

// These markers stand in the same int lists as the command ids, so no command may have one of
// these values. CreateMenus tests for them before it looks an id up in actions_.
constexpr int kSeparator = 0;
constexpr int kRecentFiles = -1;  // where the recent files go in the File menu
constexpr int kLanguageMenu = -2; // where Tools has the Language menu

struct MenuSpec
{
    const char* title;
    // The array behind a braced list lives as long as the initializer_list it initialises, here as
    // long as kMenus. A copy of a MenuSpec does not extend that life, so the table has to stay a
    // static object.
    std::initializer_list<int> items;
};

// The order counts twice: it is the order in the menu bar, and RetranslateUi takes the title of
// menus_[i] from kMenus[i].
const MenuSpec kMenus[] = {
    {QT_TRANSLATE_NOOP("CMainFrame", "&File"),
     {Cmd::FileOpen,      Cmd::FileSave,       Cmd::FileSaveAs,
      kSeparator,         Cmd::FileExportCsv,  Cmd::FileImportCsv,
      Cmd::FileExportPdf, Cmd::FileExportHtml, Cmd::UpdateTransponders,
      kSeparator,         Cmd::FilePrint,      Cmd::FilePrintPreview,
      kSeparator,         Cmd::CompareWith,    Cmd::TakeOrderFrom,
      kSeparator,         Cmd::ReceivedLists,  kSeparator,
      kRecentFiles,       kSeparator,          Cmd::AppExit}},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Edit"),
     {Cmd::EditUndo, Cmd::EditRedo, kSeparator, Cmd::EditClear, Cmd::EditSelectAll, kSeparator, Cmd::EditFind,
      kSeparator, Cmd::MoveUp, Cmd::MoveDown, Cmd::MoveToTop, Cmd::MoveToBottom, Cmd::MoveToPosition,
      kSeparator, Cmd::FindDuplicates, Cmd::RemoveUnused, Cmd::RenameMany}},
    {QT_TRANSLATE_NOOP("CMainFrame", "&View"),
     {Cmd::ViewToolbar, Cmd::ViewStatusBar, kSeparator, Cmd::ViewDetails, kSeparator, Cmd::ViewMessages}},
    {QT_TRANSLATE_NOOP("CMainFrame", "Send/Receive"), {Cmd::SendToStb, Cmd::ReceiveFromStb}},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Tools"),
     {Cmd::PortSetting, kSeparator, Cmd::KeepBackup, kSeparator, kLanguageMenu}},
    {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), {Cmd::AppAbout}},
};

// Toolbar 128, buttons of 16 x 15 pixels.
constexpr int kToolbarButtons[] = {Cmd::FileOpen, Cmd::FileSave, kSeparator,          Cmd::EditUndo,
                                   Cmd::EditRedo, kSeparator,    Cmd::ReceiveFromStb, Cmd::SendToStb,
                                   kSeparator,    Cmd::AppAbout};
constexpr QSize kToolbarButtonSize(16, 15);

constexpr int kRecentNameChars = 40; // longer paths are shortened in the middle
constexpr int kMessagesKept = 500;   // View > Messages holds the latest of the run
constexpr int kIndicatorPollMs = 250;

struct IndicatorSpec
{
    int id;
    const char* text;
};
constexpr IndicatorSpec kIndicators[] = {{Ctl::IndicatorCaps, QT_TRANSLATE_NOOP("CMainFrame", "CAP")},
                                         {Ctl::IndicatorNum, QT_TRANSLATE_NOOP("CMainFrame", "NUM")},
                                         {Ctl::IndicatorScroll, QT_TRANSLATE_NOOP("CMainFrame", "SCRL")}};

// A text of the tables above in the window's language.
QString Translated(const char* text)
{
    // The context has to be the one given to QT_TRANSLATE_NOOP in the tables. Under another
    // context the lookup finds no translation and returns the English source text.
    return QCoreApplication::translate("CMainFrame", text);
}

QIcon ToolbarIcon(int id, const QStyle* style)
{
    switch (id)
    {
    case Cmd::FileOpen:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case Cmd::FileSave:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case Cmd::ReceiveFromStb:
        return style->standardIcon(QStyle::SP_ArrowDown);
    case Cmd::SendToStb:
        return style->standardIcon(QStyle::SP_ArrowUp);
    case Cmd::AppAbout:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case Cmd::EditUndo:
        return style->standardIcon(QStyle::SP_ArrowBack);
    case Cmd::EditRedo:
        return style->standardIcon(QStyle::SP_ArrowForward);
    // A command without a case gets a null icon, so a new entry in kToolbarButtons needs its
    // picture here as well.
    default:
        return {};
    }
}

// "&1 name": the file name alone for a file in the working directory, else the path, shortened.
QString RecentDisplayName(int index, const QString& path)
{
    const QFileInfo info(path);
    QString name =
        info.absolutePath() == QDir::currentPath() ? info.fileName() : QDir::toNativeSeparators(path);
    // The three dots take the place of the middle: a path of 60 characters keeps its first 18 and
    // its last 19, which with the dots makes 40 again.
    if (name.size() > kRecentNameChars)
        name = name.left(kRecentNameChars / 2 - 2) + QStringLiteral("...") +
               name.right(kRecentNameChars / 2 - 1);
    // Doubled, an ampersand of the name shows as itself instead of marking a mnemonic. This comes
    // after the shortening, which could otherwise cut a pair in two, and before the "&" of the
    // number is added, which has to stay single.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The number is filled in first and the name last, so a "%1" or "%2" inside a file name is not
    // taken for a place marker. Index 0 gives "&1 name".
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

} // namespace

// Neither the session nor the recent list is owned here: the frame keeps references, so both have
// to outlive it. The size set first is 95 percent of the available screen, for example 1824 x 988
// on 1920 x 1040.
CMainFrame::CMainFrame(DocumentSession& session, RecentFileList& recent, QWidget* parent)
    : QMainWindow(parent), session_(session), recent_(recent)
{
    setObjectName(QStringLiteral("CMainFrame"));
    // A new main window takes most of the screen until it is fitted to its form, so the whole form
    // shows wherever the screen has room for it; the rest is left for the window's own frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 19 / 20);

    // The order is fixed: the menus and the toolbar look their actions up, the File menu takes the
    // recent-file actions as they are at that moment, and RetranslateUi needs the menus, the
    // language menu, the toolbar and the indicators to exist.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // This runs before view_ is created, so nothing RetranslateUi calls, directly or through a
    // message of the status bar, may use the view.
    RetranslateUi();

    view_ = new CVelmor2View(session_.Doc(), this);
    setCentralWidget(view_);

    connect(&session_, &DocumentSession::TitleChanged, this, &CMainFrame::UpdateTitle);
    connect(&session_, &DocumentSession::StateChanged, this, &CMainFrame::UpdateCommandUi);
    connect(&session_, &DocumentSession::RecentFilesChanged, this, &CMainFrame::RebuildRecentFileMenu);
    connect(&session_, &DocumentSession::StateChanged, this, &CMainFrame::UpdateDocumentPanes);
    // Edits reach the database from the pages, the dialogs and the commands alike; the panes
    // catch up whenever the event loop falls idle, as a frame updates its command states.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CMainFrame::UpdateDocumentPanes);
    // RetranslateUi already ran these four, but before the signals were connected. Running them
    // again picks up whatever changed in the session while the view was being built.
    RebuildRecentFileMenu();
    UpdateTitle();
    UpdateCommandUi();
    UpdateDocumentPanes();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::Action(int id) const
{
    // An unknown id gives nullptr here, where actions_.at() would throw. The recent-file actions
    // are kept in recentActions_ and not in this map, so asking for Cmd::FileMru1 gives nullptr
    // too.
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

// Works in passes over the tables: first an action for each row, disabled and without text, then
// the handlers of kRoutes, then the commands of the focused control, the recent-file slots and the
// check marks. The texts are left to RetranslateUi, so this method need not run again when the
// language changes.
void CMainFrame::CreateActions()
{
    for (const CommandText& c : kCommands)
    {
        auto* action = new QAction(this);
        action->setObjectName(CommandName(c.id));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(c.keys)));
        // Disabled is the starting state. A command becomes usable through its route, as one of
        // the check marks below, or through UpdateFocusCommands.
        action->setEnabled(false);
        addAction(action); // the accelerators work whether or not the action is in a menu
        actions_[c.id] = action;
    }
    for (const Route& r : kRoutes)
    {
        QAction* action = actions_.at(r.id);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, r.handler);
    }
    for (const int id : kFocusCommands)
    {
        // These stay disabled until the Edit menu is about to open, when UpdateFocusCommands asks
        // the focused control which of them it can carry out.
        QAction* action = actions_.at(id);
        // Its keys stay the focused control's: bound to the frame alone, they never fire here.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, id] { RunOnFocus(id); });
    }
    // There is one action for each slot the list can hold, and the number never changes
    // afterwards: RebuildRecentFileMenu just renames, shows or hides them. The lambda keeps the
    // slot number and not a path, so it opens whichever file is in that slot when it is chosen.
    for (int i = 0; i < recent_.Size(); ++i)
    {
        auto* action = new QAction(this);
        action->setObjectName(CommandName(Cmd::FileMru1 + i));
        connect(action, &QAction::triggered, this, [this, i] { session_.OnOpenRecentFile(i); });
        recentActions_.append(action);
    }

    QAction* keepBackup = actions_.at(Cmd::KeepBackup);
    keepBackup->setCheckable(true);
    // The check mark is set before toggled is connected, so showing the session's present choice
    // does not send it back to the session as a new one.
    keepBackup->setChecked(session_.KeepsBackups());
    keepBackup->setEnabled(true);
    connect(keepBackup, &QAction::toggled, &session_, &DocumentSession::SetKeepBackups);

    QAction* toolbar = actions_.at(Cmd::ViewToolbar);
    toolbar->setCheckable(true);
    // Checked before the connection below for a stronger reason: the lambda uses toolBar_, which
    // CreateToolBar makes later, so a toggled signal at this point would reach a toolbar that does
    // not exist yet.
    toolbar->setChecked(true);
    toolbar->setEnabled(true);
    connect(toolbar, &QAction::toggled, this, [this](bool on) { toolBar_->setVisible(on); });
    QAction* statusBarAction = actions_.at(Cmd::ViewStatusBar);
    statusBarAction->setCheckable(true);
    statusBarAction->setChecked(true);
    statusBarAction->setEnabled(true);
    connect(statusBarAction, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });
    QAction* details = actions_.at(Cmd::ViewDetails);
    details->setCheckable(true);
    // OnViewDetails is already connected, but to triggered, which setChecked does not emit.
    // Reading the stored choice therefore does not write it again. Without a stored value the
    // details are off.
    details->setChecked(OpenSettings()->value(QString::fromLatin1(kDetailsViewKey), false).toBool());
}

// The menus are created without titles, which RetranslateUi fills in. The entries are the shared
// actions themselves, so a change of text, check mark or enabled state shows in the menu without
// further work.
void CMainFrame::CreateMenus()
{
    for (const MenuSpec& m : kMenus)
    {
        QMenu* menu = menuBar()->addMenu(QString());
        menus_.push_back(menu);
        // The focus commands stand together in one menu, so the presence of EditClear is enough to
        // recognise it. If some of them moved to another menu, that menu would need this
        // connection too, or its entries would show an outdated state.
        if (std::find(m.items.begin(), m.items.end(), Cmd::EditClear) != m.items.end())
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateFocusCommands);
        for (int id : m.items)
        {
            if (id == kSeparator)
                menu->addSeparator();
            else if (id == kRecentFiles)
                menu->addActions(recentActions_);
            else if (id == kLanguageMenu)
                menu->addMenu(CreateLanguageMenu());
            else
                menu->addAction(actions_.at(id));
        }
    }
}

QMenu* CMainFrame::CreateLanguageMenu()
{
    // Each language by its own name, whatever the language shown; a choice takes effect at once
    // and is kept for the next start.
    languageMenu_ = new QMenu(this);
    languageMenu_->setObjectName(QStringLiteral("languageMenu"));
    languageMenu_->menuAction()->setObjectName(languageMenu_->objectName());
    // A QActionGroup is exclusive by default, so choosing one language clears the check mark of
    // the one before.
    auto* group = new QActionGroup(languageMenu_);
    for (const LanguageInfo& language : Languages())
    {
        const QString code = QString::fromLatin1(language.code);
        QAction* action = languageMenu_->addAction(QString::fromUtf8(language.ownName));
        action->setObjectName(QStringLiteral("language_") + code);
        action->setCheckable(true);
        action->setChecked(code == CurrentLanguage());
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [code]
                {
                    // The code is captured by value because the loop variable is gone by the time
                    // the entry is chosen. The frame's own texts follow when the LanguageChange
                    // event reaches changeEvent.
                    ChooseLanguage(code);
                    SetLanguage(code);
                });
    }
    return languageMenu_;
}

void CMainFrame::CreateToolBar()
{
    // The top tool-bar area is the band container; the toolbar is its one band, with a gripper.
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(ControlName(Ctl::Toolbar));
    toolBar_->setMovable(true);
    toolBar_->setFloatable(false);
    toolBar_->setAllowedAreas(Qt::TopToolBarArea);
    toolBar_->setIconSize(kToolbarButtonSize);
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int id : kToolbarButtons)
    {
        if (id == kSeparator)
        {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = actions_.at(id);
        // The icon is set on the shared action and so belongs to the menu entry of the same
        // command as well.
        action->setIcon(ToolbarIcon(id, style()));
        toolBar_->addAction(action);
        // widgetForAction finds the button only after addAction has made it. The filter lets
        // eventFilter hold back the tooltip of a command that has none of its own.
        toolBar_->widgetForAction(action)->installEventFilter(this);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    // Keeps the check mark right when the toolbar is shown or hidden by other means than View >
    // Toolbar. The two connections do not run in a circle, because setChecked emits toggled just
    // when the state really changes.
    connect(toolBar_, &QToolBar::visibilityChanged, actions_.at(Cmd::ViewToolbar), &QAction::setChecked);
}

// Permanent widgets line up in the order they are added: model, counts, then CAP, NUM and SCRL.
// The two document panes start hidden and are shown by UpdateDocumentPanes once a database is open
// and no message is in the way.
void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(ControlName(Ctl::StatusBar));
    // What is open: the model, then the counts (their capacities in the tooltip).
    for (auto [pane, name] : {std::pair{&modelPane_, "statusModel"}, std::pair{&countsPane_, "statusCounts"}})
    {
        *pane = new QLabel(bar);
        (*pane)->setObjectName(QString::fromLatin1(name));
        (*pane)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (*pane)->hide();
        bar->addPermanentWidget(*pane);
    }
    for (const IndicatorSpec& spec : kIndicators)
    {
        auto* label = new QLabel(bar);
        label->setObjectName(ControlName(spec.id));
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setEnabled(false); // dim until the platform reports the key as locked
        bar->addPermanentWidget(label);
        indicators_[spec.id] = label;
    }
    // The message pane shows "Ready" whenever no prompt is showing.
    connect(bar, &QStatusBar::messageChanged, this, &CMainFrame::OnMessageChanged);

    // The lock keys are polled, four times a second. Where ReadLockKeys gives no answer at the
    // start, the timer is not started and the indicators stay dim. The direct call below sets the
    // first state without waiting 250 ms.
    indicatorTimer_ = new QTimer(this);
    connect(indicatorTimer_, &QTimer::timeout, this, &CMainFrame::UpdateIndicators);
    if (ReadLockKeys())
        indicatorTimer_->start(kIndicatorPollMs);
    UpdateIndicators();
}

void CMainFrame::UpdateIndicators()
{
    const auto keys = ReadLockKeys();
    // A failed reading leaves the indicators as they were instead of dimming them.
    if (!keys)
        return;
    indicators_.at(Ctl::IndicatorCaps)->setEnabled(keys->caps);
    indicators_.at(Ctl::IndicatorNum)->setEnabled(keys->num);
    indicators_.at(Ctl::IndicatorScroll)->setEnabled(keys->scroll);
}

// Called on StateChanged, on each change of the status-bar message and whenever the event loop is
// about to wait, so it has to be cheap and must not touch the labels when nothing has changed.
void CMainFrame::UpdateDocumentPanes()
{
    const velmor2::CVelmor2Doc& doc = session_.Doc();
    const DocumentCounts counts = CountsOf(doc);
    // A message takes their room while it shows.
    const bool visible = counts.hasDatabase && !messageShowing_;
    // Pane and wish agree when exactly one of "hidden" and "visible" is true: a hidden pane that
    // should be hidden compares true with false, and the method returns. isHidden is used because
    // isVisible is also false for a pane whose window is not on screen yet, which would repeat the
    // work at every call.
    if (counts == shownCounts_ && modelPane_->isHidden() != visible)
        return;
    shownCounts_ = counts;
    modelPane_->setText(ModelText(doc));
    countsPane_->setText(CountsText(counts));
    countsPane_->setToolTip(CapacityText(doc));
    modelPane_->setVisible(visible);
    countsPane_->setVisible(visible);
}

// Marks the time in which the base class handles a status tip. The tip's text goes to the status
// bar within that call, so OnMessageChanged runs while showingTip_ is set and leaves the text out
// of the log.
bool CMainFrame::event(QEvent* event)
{
    // A command's prompt, shown while the pointer rests on it, is no message of the log.
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    // The rollback restores the earlier value on every way out, so a tip cannot leave the flag set
    // and keep later messages from the log.
    const QScopedValueRollback<bool> tip(showingTip_, true);
    return QMainWindow::event(event);
}

void CMainFrame::OnMessageChanged(const QString& text)
{
    QStatusBar* bar = statusBar();
    if (text.isEmpty())
    {
        // This comes back into the same method with the idle text. That second pass clears
        // messageShowing_ and the tooltip and brings the panes back, so there is nothing left to
        // do here after it.
        bar->showMessage(IdleText());
        return;
    }
    // A message shows over the model and counts panes, whole in the tooltip, and goes into the log.
    messageShowing_ = text != IdleText();
    bar->setToolTip(messageShowing_ ? text : QString());
    // The idle text and the prompts of commands are shown but not logged. An entry looks like
    // "14:05:09  text".
    if (messageShowing_ && !showingTip_)
    {
        messages_.append(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  ") +
                         text);
        // One entry is added at a time, so dropping the oldest one is enough to return from 501 to
        // 500.
        if (messages_.size() > kMessagesKept)
            messages_.removeFirst();
    }
    UpdateDocumentPanes();
}

void CMainFrame::OnViewMessages()
{
    CMessagesDlg dlg(messages_, this);
    DialogRunner::Run(dlg);
}

void CMainFrame::OnViewDetails()
{
    // The choice is kept for the pages of every database opened after it.
    const bool on = actions_.at(Cmd::ViewDetails)->isChecked();
    // A checkable action has already changed its mark when triggered arrives, so this stores the
    // new state. Without a sheet nothing else happens, and the choice waits in the settings.
    OpenSettings()->setValue(QString::fromLatin1(kDetailsViewKey), on);
    if (CSheet* sheet = view_->Sheet())
        sheet->Page2().ShowDetails(on);
}

// Fits the fixed slots to the present list. With two files in four slots, the first two show names
// and the last two are hidden. With no file at all, the first slot stays visible as a greyed
// entry, so the place in the File menu is not empty.
void CMainFrame::RebuildRecentFileMenu()
{
    const QStringList& entries = recent_.Entries();
    for (int i = 0; i < recentActions_.size(); ++i)
    {
        QAction* action = recentActions_[i];
        if (i < entries.size())
        {
            action->setText(RecentDisplayName(i, entries[i]));
            action->setEnabled(true);
            action->setVisible(true);
        }
        else if (i == 0)
        {
            action->setText(tr("Recent File")); // the greyed place-holder
            action->setEnabled(false);
            action->setVisible(true);
        }
        else
        {
            // A screen reader lists the hidden slots of a closed menu too: never as blanks.
            action->setText(tr("Recent File"));
            action->setVisible(false);
        }
    }
}

void CMainFrame::UpdateTitle()
{
    // "[*]" is where the platform shows that the document is modified; a "[*]" of the file's own
    // name is doubled, which Qt shows as it stands.
    QString title = session_.Title();
    // The doubling has to come before the frame adds its own marker, which must stay single to
    // work. A file "a[*]b" gives "a[*][*]b[*] - " and then the program's title.
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title + QStringLiteral("[*] - ") + QString::fromLatin1(kMainTitle));
}

QString CMainFrame::IdleText()
{
    return tr("Ready");
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

// Sets every text that depends on the language, once from the constructor and then from
// changeEvent. The loop over kCommands also overwrites the Undo and Redo texts with the plain ones
// of the table, so UpdateCommandUi has to follow it to put the names of the steps back.
void CMainFrame::RetranslateUi()
{
    for (const CommandText& c : kCommands)
    {
        QAction* action = actions_.at(c.id);
        action->setText(Translated(c.text));
        // The prompt, and the tooltip after its line break.
        const QStringList prompt =
            (*c.prompt != 0 ? Translated(c.prompt) : QString()).split(QLatin1Char('\n'));
        // "Create a new document\nNew" becomes the prompt "Create a new document" and the tooltip
        // "New", so a translation has to keep the line break. value() gives an empty string where
        // there is no second part.
        action->setStatusTip(prompt.value(0));
        action->setToolTip(prompt.value(1));
        // eventFilter reads this mark, because QAction::toolTip() falls back to the action's text
        // when no tooltip is set and so cannot tell whether there is one.
        action->setProperty("velmor2HasTip", prompt.size() > 1);
    }
    for (QAction* action : recentActions_)
        action->setStatusTip(tr("Open this document"));
    menuBar()->setAccessibleName(tr("Menu Bar"));
    for (std::size_t i = 0; i < menus_.size(); ++i)
    {
        menus_[i]->setTitle(Translated(kMenus[i].title));
        // An opened menu is named by its title, as its entry in the menu bar is.
        menus_[i]->setAccessibleName(WithoutMnemonic(menus_[i]->title()));
    }
    languageMenu_->setTitle(tr("&Language"));
    languageMenu_->setAccessibleName(WithoutMnemonic(languageMenu_->title()));
    // The check mark is taken from the language in force and not from the last click, so it is
    // also right when the language was changed from elsewhere.
    for (QAction* action : languageMenu_->actions())
        action->setChecked(action->objectName() == QStringLiteral("language_") + CurrentLanguage());
    toolBar_->setWindowTitle(tr("Standard"));
    // The button that shows the buttons a narrow window has no room for.
    if (auto* more = toolBar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(tr("More Toolbar Buttons"));
    // The three indicators share the width of the widest text, so they look alike in any language.
    // Text widths of 24, 27 and 31 pixels give each label at least 39.
    int indicatorWidth = 0;
    for (const IndicatorSpec& spec : kIndicators)
        indicatorWidth = std::max(indicatorWidth, fontMetrics().horizontalAdvance(Translated(spec.text)));
    for (const IndicatorSpec& spec : kIndicators)
    {
        QLabel* label = indicators_.at(spec.id);
        label->setText(Translated(spec.text));
        label->setMinimumWidth(indicatorWidth + 8);
    }
    // The idle text, unless a message is on show; the panes and the title in the new language.
    if (!messageShowing_)
        statusBar()->showMessage(IdleText());
    // Forgets what the panes show. The counts of an open database do not change with the language,
    // so without this UpdateDocumentPanes would return early and leave the old texts standing.
    shownCounts_ = {};
    RebuildRecentFileMenu();
    UpdateTitle();
    UpdateCommandUi();
    UpdateDocumentPanes();
}

// Sets the modified mark, the commands that need an open database, and the texts of Undo and Redo
// from the session's present state. It runs on StateChanged, and the handlers of commands that
// edit the document call it themselves.
void CMainFrame::UpdateCommandUi()
{
    // The title's mark follows the modified flag, which follows the undo history.
    setWindowModified(session_.Doc().IsModified());
    // One answer from the session serves for the whole group, exports and printing included, so
    // these commands turn on and off together.
    const bool canSave = session_.CanSave();
    actions_.at(Cmd::FileSave)->setEnabled(canSave);
    actions_.at(Cmd::FileSaveAs)->setEnabled(canSave);
    // Both need a database to compare or to order.
    actions_.at(Cmd::CompareWith)->setEnabled(canSave);
    actions_.at(Cmd::TakeOrderFrom)->setEnabled(canSave);
    actions_.at(Cmd::FileExportCsv)->setEnabled(canSave);
    actions_.at(Cmd::FileImportCsv)->setEnabled(canSave);
    actions_.at(Cmd::EditFind)->setEnabled(canSave);
    for (const int id : {Cmd::FindDuplicates, Cmd::RemoveUnused, Cmd::RenameMany})
        actions_.at(id)->setEnabled(canSave);
    actions_.at(Cmd::UpdateTransponders)->setEnabled(canSave);
    for (int id : {Cmd::FileExportPdf, Cmd::FileExportHtml, Cmd::FilePrint, Cmd::FilePrintPreview})
        actions_.at(id)->setEnabled(canSave);

    // "Undo Delete Satellite": the step each would take, greyed when there is none.
    const velmor2::EditHistory& history = session_.Doc().History();
    for (const auto& [id, title] :
         {std::pair{Cmd::EditUndo, history.UndoTitle()}, std::pair{Cmd::EditRedo, history.RedoTitle()}})
    {
        // The step's name comes from the edit operation, in the window's language.
        const QString step = title != nullptr ? QCoreApplication::translate("EditStep", title) : QString();
        const bool undo = id == Cmd::EditUndo;
        QAction* action = actions_.at(id);
        // The pattern is translated as a whole, with a place for the step, because the name need
        // not come last in other languages. The step itself is looked up under "EditStep", not
        // under this class.
        action->setText(title == nullptr ? (undo ? tr("&Undo") : tr("&Redo"))
                                         : (undo ? tr("&Undo %1") : tr("&Redo %1")).arg(step));
        action->setToolTip(title == nullptr ? (undo ? tr("Undo") : tr("Redo"))
                                            : (undo ? tr("Undo %1") : tr("Redo %1")).arg(step));
        action->setEnabled(title != nullptr);
    }
}

QWidget* CMainFrame::FocusTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    // isAncestorOf is false for a widget in another window, so a field in an open dialog does not
    // count as a target for the Edit menu.
    return focus != nullptr && isAncestorOf(focus) ? focus : nullptr;
}

QAction* CMainFrame::KeyActionOf(QWidget* target, int id) const
{
    // The match is by key and not by id, because a list has action objects of its own. Move Up
    // finds the list's action that has Ctrl+Up. If the first key of such a command is changed in
    // kCommands, the lists need the same key, or the menu entry finds nothing to run.
    const QKeySequence key = actions_.at(id)->shortcut();
    for (QAction* action : target->actions())
    {
        if (action->isEnabled() && action->shortcuts().contains(key))
            return action;
    }
    return nullptr;
}

// Carries out an Edit command in the focused control, or with run false just tells whether it
// could. Both uses go through the same branches, so an entry is enabled exactly when choosing it
// would do something. A text field is asked first, then the control's own actions, and last a list
// that can select many rows.
bool CMainFrame::RunOnFocus(int id, bool run)
{
    QWidget* target = FocusTarget();
    if (target == nullptr)
        return false;
    if (auto* edit = qobject_cast<QLineEdit*>(target))
    {
        if (id == Cmd::EditSelectAll)
        {
            if (run)
                edit->selectAll();
            // Selecting works in a read-only field as well. An empty field has nothing to select,
            // so the entry is greyed.
            return !edit->text().isEmpty();
        }
        // Delete is the one other command a text field takes. The move commands end here with
        // false, since they mean nothing in a line of text.
        if (id != Cmd::EditClear || edit->isReadOnly() || edit->text().isEmpty())
            return false;
        // Removes the selected text or, with no selection, the character to the right of the
        // cursor, as the Del key does.
        if (run)
            edit->del();
        return true;
    }
    if (QAction* action = KeyActionOf(target, id))
    {
        if (run)
            action->trigger();
        return true;
    }
    // A list of many rows selects them all, as Ctrl+A does in it.
    auto* view = qobject_cast<QAbstractItemView*>(target);
    // A list that allows just one selected row falls out here, as does any move or delete command
    // for which the control has no enabled action.
    if (id != Cmd::EditSelectAll || view == nullptr ||
        view->selectionMode() != QAbstractItemView::ExtendedSelection)
        return false;
    if (run)
        view->selectAll();
    return true;
}

// The result holds for the moment the menu opens. The enabled state may be out of date later,
// which does no harm to the keys, because they are handled by the control and not by these
// actions.
void CMainFrame::UpdateFocusCommands()
{
    for (const int id : kFocusCommands)
        actions_.at(id)->setEnabled(RunOnFocus(id, false));
}

void CMainFrame::OnEditFind()
{
    // The filters are on "Group/Channel": the list there that has the focus, else the TV or radio
    // list.
    CSheet* sheet = view_->Sheet();
    if (sheet == nullptr)
        return;
    // From the other page, the TV or radio list's: the focus moves into the page as it shows.
    const bool here = sheet->currentIndex() == 1;
    // "here" has to be read before the page is switched, since afterwards the index would be 1 in
    // both cases. The index is tested again below because the sheet may stay on the page it was
    // on, and then no search starts.
    sheet->SetActivePage(1);
    if (sheet->currentIndex() == 1)
        sheet->Page2().OnFind(here);
}

void CMainFrame::OnEditUndo()
{
    // Undo gives back the place of the edit, or nothing when there was no step to take, and then
    // the display is left alone.
    if (const auto place = session_.Doc().Undo())
        ShowEditPlace(*place);
}

void CMainFrame::OnEditRedo()
{
    if (const auto place = session_.Doc().Redo())
        ShowEditPlace(*place);
}

void CMainFrame::ShowEditPlace(const velmor2::EditPlace& place)
{
    // Both pages show the database as it is now, at the place where the edit was made.
    if (CSheet* sheet = view_->Sheet())
        sheet->RestorePlace(place);
    // Needed even without a sheet: the step just taken has moved from one side of the history to
    // the other, so both texts and the modified mark have to be set again.
    UpdateCommandUi();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Toolbar buttons whose command has no tooltip text show none (Qt would show the label).
    if (event->type() == QEvent::ToolTip)
    {
        // Returning true ends the event here, so the button never gets to show the tooltip. Other
        // watched objects and other events go on to the base class.
        if (auto* button = qobject_cast<QToolButton*>(watched);
            button && button->defaultAction() && !button->defaultAction()->property("velmor2HasTip").toBool())
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The question about unsaved changes comes first. A false answer keeps the window open, and
    // nothing of its placement is stored in that case.
    if (!session_.SaveModified())
    {
        event->ignore();
        return;
    }
    // Stays empty when no sheet is open, so SaveWindowPlacement can tell "no page" from page 0.
    std::optional<int> page;
    if (const CSheet* sheet = view_->Sheet())
        page = sheet->currentIndex();
    SaveWindowPlacement(*this, page);
    event->accept();
}

void CMainFrame::OnFileNew()
{
    session_.OnNewDocument();
}

void CMainFrame::OnFileOpen()
{
    session_.OnFileOpen();
}

void CMainFrame::OnFileSave()
{
    session_.OnFileSave();
}

void CMainFrame::OnFileSaveAs()
{
    session_.OnFileSaveAs();
}

void CMainFrame::OnCompareWith()
{
    CompareWith(this, session_, *view_);
}

void CMainFrame::OnTakeOrderFrom()
{
    TakeOrderFrom(this, session_, *view_);
}

void CMainFrame::OnFileExportCsv()
{
    ExportServicesAsCsv(session_, this);
}

void CMainFrame::OnFileImportCsv()
{
    ImportServicesFromCsv(session_, this);
}

void CMainFrame::OnFindDuplicates()
{
    FindDuplicates(this, session_, *view_);
    // The dialog may have edited the database, so the modified mark and the name of the step to
    // undo are brought up to date at once. The two commands below do the same.
    UpdateCommandUi();
}

void CMainFrame::OnRemoveUnused()
{
    RemoveUnusedTransponders(this, session_, *view_);
    UpdateCommandUi();
}

void CMainFrame::OnRenameMany()
{
    RenameMany(this, session_, *view_);
    UpdateCommandUi();
}

void CMainFrame::OnUpdateTransponders()
{
    UpdateTransponders(this, session_, *view_);
}

void CMainFrame::OnFileExportPdf()
{
    ExportListsAsPdf(session_, this);
}

void CMainFrame::OnFileExportHtml()
{
    ExportListsAsHtml(session_, this);
}

void CMainFrame::OnFilePrint()
{
    PrintLists(session_, this);
}

void CMainFrame::OnFilePrintPreview()
{
    PreviewLists(session_, this);
}

void CMainFrame::OnAppExit()
{
    // Goes through closeEvent, so leaving by the menu asks about unsaved changes and stores the
    // placement just as the window's close button does.
    close();
}

void CMainFrame::OnAppAbout()
{
    CAboutDlg dlg(this);
    dlg.exec();
}

void CMainFrame::OnPortSetting()
{
    // Without a link context there are no port settings to work on, and the command does nothing.
    // Receiving and sending begin with the same test.
    if (link_ == nullptr)
        return;
    // The lines as they are now: an adapter plugged in since the last time is on the list.
    CPortSettingDlg dlg(link_->port, ListSerialDevices(link_->deviceFolders), this);
    // After Cancel the choice is not passed on to be remembered.
    if (dlg.DoModal(link_->port) == QDialog::Accepted)
        RememberPortChoice(link_->port);
}

// Gives two separate answers: the return value says how the dialog was closed, and image holds
// what arrived, empty if the transfer failed. A user can cancel after a complete transfer, so a
// caller has to decide which of the two it needs.
int CMainFrame::ReceiveFromBox(std::vector<std::uint8_t>& image)
{
    CReceiveDlg dlg(*link_, this);
    const int result = DialogRunner::Run(dlg);
    const auto received = dlg.Image(); // empty unless the transfer succeeded
    // The bytes are copied out because the dialog ends with this call, and its data with it.
    image.assign(received.begin(), received.end());
    if (image.empty())
        return result;
    // The box's own list is kept even when the user does not take it into the document.
    const velmor2::KeptList kept = velmor2::KeepReceivedList(image);
    // Failing to keep the copy is reported but does not undo the receive: the image stays filled
    // and the caller goes on with it.
    if (kept.path.empty())
        MessageBox::Error(
            this,
            tr("No copy of the received list could be kept: %1").arg(QString::fromStdString(kept.error)));
    else
        statusBar()->showMessage(tr("A copy of the received list is kept in %1")
                                     .arg(DecodeFileName(QByteArray::fromStdString(kept.path))));
    return result;
}

void CMainFrame::OnReceiveFromStb()
{
    if (link_ == nullptr)
        return;
    // The order in the condition below counts, since ReceiveFromBox is what fills image. If the
    // user cancels after a successful transfer, the document stays as it is, although the list has
    // already been handed over to be kept.
    std::vector<std::uint8_t> image;
    // The document is touched only by OK after a successful end, and takes its own copy.
    if (ReceiveFromBox(image) == QDialog::Accepted && !image.empty())
        session_.TakeReceivedImage(image);
}

void CMainFrame::OnReceivedLists()
{
    CReceivedListsDlg dlg(velmor2::ListReceived(), this);
    // OK without a chosen entry counts as Cancel.
    if (DialogRunner::Run(dlg) != QDialog::Accepted || dlg.Chosen().empty())
        return;
    session_.OpenReceivedCopy(DecodeFileName(QByteArray::fromStdString(dlg.Chosen())));
}

// The reminder is due as long as it has not been shown and nothing has been received in this run.
// Either one alone ends it.
bool CMainFrame::SendReminderDue() const
{
    return !sendReminded_ && !session_.ReceivedInThisRun();
}

// True means that sending may go on. That is so when no reminder is due, when the user chooses to
// send now, or when the list of the box has been received first.
bool CMainFrame::RemindBeforeFirstSend()
{
    if (!SendReminderDue())
        return true;
    // Set before the question, so whatever the answer is, Cancel included, it is asked once in a
    // run.
    sendReminded_ = true;
    const auto answer = MessageBox::Choose(
        this,
        tr("Sending replaces the list in the box, and no list has been received from it in this run to "
           "keep.\n\nReceive the box's list first, so that a copy of it is kept?"),
        {{QMessageBox::Yes, tr("Receive First")},
         {QMessageBox::No, tr("&Send Now")},
         {QMessageBox::Cancel, tr("Cancel")}},
        QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    // Only kept: the document to send stays as it is. A receive that fails stops the send.
    std::vector<std::uint8_t> image;
    // The dialog's result is left aside on purpose, and image decides. Closing the dialog with
    // Cancel after a complete transfer still lets the send go on, because the list did arrive.
    ReceiveFromBox(image);
    return !image.empty();
}

void CMainFrame::OnSendToStb()
{
    // The link is tested before the document, and both before StoreFields, so a command that
    // cannot run leaves the fields alone.
    if (link_ == nullptr || !session_.Doc().hasDatabase)
        return;
    // What the pages' fields show is what the box receives.
    if (!session_.StoreFields())
        return;
    // The fields are stored before this question. A receive started from it does not touch the
    // document, so the dialog below sends exactly what was stored.
    if (!RemindBeforeFirstSend())
        return;
    CSendDlg dlg(*link_, session_.Doc(), this);
    DialogRunner::Run(dlg);
}

void CMainFrame::OnAddSatellite()
{
    // UpdateCommandUi does not grey the satellite, transponder and program commands, so this test
    // is what makes them do nothing while no sheet is open. The satellite and transponder commands
    // go to the first page, which does the work itself.
    if (CSheet* sheet = view_->Sheet())
        sheet->Page1().OnAddSatellite();
}

void CMainFrame::OnDeleteSatellite()
{
    if (CSheet* sheet = view_->Sheet())
        sheet->Page1().OnDeleteSatellite();
}

void CMainFrame::OnAddTransponder()
{
    if (CSheet* sheet = view_->Sheet())
        sheet->Page1().OnAddTransponder();
}

void CMainFrame::OnDeleteTransponder()
{
    if (CSheet* sheet = view_->Sheet())
        sheet->Page1().OnDeleteTransponder();
}

void CMainFrame::OnEditTransponder()
{
    if (CSheet* sheet = view_->Sheet())
        sheet->Page1().OnEditTransponder();
}

void CMainFrame::OnAddProgram()
{
    // Programs are handled by the second page. The call goes to it directly and does not bring it
    // to the front.
    if (CSheet* sheet = view_->Sheet())
        sheet->Page2().OnAddProgram();
}

void CMainFrame::OnDeleteProgram()
{
    if (CSheet* sheet = view_->Sheet())
        sheet->Page2().OnDeleteProgram();
}
