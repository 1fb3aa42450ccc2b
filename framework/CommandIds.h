#pragma once
// Identifiers of the editor's commands and controls. Every command and control carries its
// identifier as its Qt object name ("cmd57601", "ctl1001"), so code and tests find them by number.
#include <QAction>
#include <QString>
#include <QWidget>

namespace velmor2::gui
{

namespace Cmd
{
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileMru1 = 57616;  // the recent files are 57616 to 57619
inline constexpr int EditClear = 57632; // "Delete"
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditFind = 57636;
inline constexpr int EditPaste = 57637;
inline constexpr int EditSelectAll = 57642;
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;

inline constexpr int PortSetting = 32782;
inline constexpr int SendToStb = 32783;
inline constexpr int ReceiveFromStb = 32784;
inline constexpr int AddSatellite = 32778;
inline constexpr int DeleteSatellite = 32777;
inline constexpr int AddTransponder = 32772;
inline constexpr int DeleteTransponder = 32773;
inline constexpr int EditTransponder = 32774;
inline constexpr int AddProgram = 32785;
inline constexpr int DeleteProgram = 32786;
inline constexpr int CompareWith = 32800;
inline constexpr int TakeOrderFrom = 32801;
inline constexpr int FileExportCsv = 32790;
inline constexpr int FileImportCsv = 32791;
inline constexpr int FileExportPdf = 32792;
inline constexpr int FileExportHtml = 32793;
inline constexpr int KeepBackup = 32820;
inline constexpr int ReceivedLists = 32821;
inline constexpr int ViewMessages = 32840;
// The moves of the lists' selected rows, in the Edit menu.
inline constexpr int MoveUp = 32841;
inline constexpr int MoveDown = 32842;
inline constexpr int MoveToTop = 32843;
inline constexpr int MoveToBottom = 32844;
inline constexpr int MoveToPosition = 32845;
inline constexpr int FindDuplicates = 32850;
inline constexpr int RemoveUnused = 32851;
inline constexpr int RenameMany = 32852;
inline constexpr int UpdateTransponders = 32853;
// View > Details: the "Group/Channel" page's lists as tables.
inline constexpr int ViewDetails = 32854;
} // namespace Cmd

namespace Ctl
{
inline constexpr int Toolbar = 59392;
inline constexpr int StatusBar = 59393;
inline constexpr int Rebar = 59396;
inline constexpr int IndicatorCaps = 59137;
inline constexpr int IndicatorNum = 59138;
inline constexpr int IndicatorScroll = 59139;
inline constexpr int SheetFrame = 1001;
inline constexpr int IdOk = 1;
} // namespace Ctl

inline QString CommandName(int id)
{
    return QStringLiteral("cmd%1").arg(id);
}
inline QString ControlName(int id)
{
    return QStringLiteral("ctl%1").arg(id);
}

// The main window's action for command `id`, as seen from any widget inside it; nullptr outside
// one. The pages put these into their context menus, so the commands travel through the frame.
inline QAction* CommandAction(const QWidget* inside, int id)
{
    return inside->window()->findChild<QAction*>(CommandName(id), Qt::FindDirectChildrenOnly);
}

} // namespace velmor2::gui
