#pragma once
// The main window: menu, toolbar in its band, status bar with the lock-key indicators, the
// accelerators, and the routing of every command to the document, a dialog or a page.
#include "app/DocumentStatus.h"

#include <QMainWindow>

#include <cstdint>
#include <map>
#include <vector>

class CVelmor2View;
class QLabel;
class QTimer;

namespace velmor2
{
struct EditPlace;
}

namespace velmor2::gui
{
struct LinkContext;
class DocumentSession;
class RecentFileList;
} // namespace velmor2::gui

class CMainFrame : public QMainWindow
{
    Q_OBJECT

  public:
    CMainFrame(velmor2::gui::DocumentSession& session, velmor2::gui::RecentFileList& recent,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    [[nodiscard]] CVelmor2View* View() const { return view_; }
    // The port choice and link values the transfer commands use; without them they do nothing.
    void AttachLink(velmor2::gui::LinkContext& link) { link_ = &link; }
    // The action of command `id`, or nullptr. Pages put these into their context menus.
    [[nodiscard]] QAction* Action(int id) const;
    // Enables, disables and checks the commands for the present state.
    void UpdateCommandUi();
    void UpdateIndicators();
    // The model and count panes, after any change to the database.
    void UpdateDocumentPanes();
    // The next Send first reminds that the box's list will be replaced: the first Send of the run,
    // over a document not received in it.
    [[nodiscard]] bool SendReminderDue() const;
    // As if the reminder had been shown in this run (the transfer tests send without it).
    void SetSendReminded(bool reminded) { sendReminded_ = reminded; }

    static constexpr const char* kMainTitle = "Velmor2Orvane";
    // "Ready", in the window's language: the status bar when no message shows.
    [[nodiscard]] static QString IdleText();

  public slots:
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // "Compare With..." and "Take Order and Favourites From...".
    void OnCompareWith();
    void OnTakeOrderFrom();
    void OnFileExportCsv();
    void OnFileImportCsv();
    // "Update Transponders from satellites.xml...".
    void OnUpdateTransponders();
    // "Export List as PDF...", "Export List as HTML...", "Print..." and "Print Preview...".
    void OnFileExportPdf();
    void OnFileExportHtml();
    void OnFilePrint();
    void OnFilePrintPreview();
    // Edit > Undo and Redo: a step of the document's history, shown where it was made.
    void OnEditUndo();
    void OnEditRedo();
    // Edit > Find: the filter of a list on "Group/Channel".
    void OnEditFind();
    // Edit > "Find Duplicates...", "Remove Unused Transponders...", "Rename Many...": one step each.
    void OnFindDuplicates();
    void OnRemoveUnused();
    void OnRenameMany();
    // "Received From Box...": the kept copies of received lists; one opens as a received list.
    void OnReceivedLists();
    // View > Messages: the messages of this run again.
    void OnViewMessages();
    // View > Details: the lists of "Group/Channel" as tables, or as lists.
    void OnViewDetails();
    void OnAppExit();
    void OnAppAbout();
    // The link commands: "COM port Setting", "Receive From STB", "Send To STB".
    void OnPortSetting();
    void OnReceiveFromStb();
    void OnSendToStb();
    // The pages' context-menu commands, handed to the page through the view's sheet.
    void OnAddSatellite();
    void OnDeleteSatellite();
    void OnAddTransponder();
    void OnDeleteTransponder();
    void OnEditTransponder();
    void OnAddProgram();
    void OnDeleteProgram();

  protected:
    bool event(QEvent* event) override;
    // A change of language gives every text of the window again.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowEditPlace(const velmor2::EditPlace& place);
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    QMenu* CreateLanguageMenu();
    // The texts of the commands, menus, toolbar and status bar in the window's language.
    void RetranslateUi();
    void RebuildRecentFileMenu();
    // Runs the Receive dialog; a list received is kept in the received folder whatever the
    // dialog ends with. The dialog's result, and the image when the transfer succeeded.
    int ReceiveFromBox(std::vector<std::uint8_t>& image);
    // Before the first Send of a run over a document not received in it: the box's list is about
    // to be replaced, and may be received first. False when the send must not go ahead.
    bool RemindBeforeFirstSend();
    void UpdateTitle();
    // The control with the focus in this window, or nullptr.
    [[nodiscard]] QWidget* FocusTarget() const;
    // The enabled action of `target` bound to the keys of command `id`, or nullptr.
    [[nodiscard]] QAction* KeyActionOf(QWidget* target, int id) const;
    // An Edit command that acts on the focused control (kFocusCommands): whether it can, and with
    // `run` does it.
    bool RunOnFocus(int id, bool run = true);
    // Before the Edit menu shows: its focus commands enabled where they would act.
    void UpdateFocusCommands();
    // The status bar's message changed: "Ready" for none, the log and the tooltip for a message.
    void OnMessageChanged(const QString& text);

    velmor2::gui::DocumentSession& session_;
    velmor2::gui::RecentFileList& recent_;
    velmor2::gui::LinkContext* link_ = nullptr;
    CVelmor2View* view_ = nullptr;
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> menus_; // as kMenus lists them
    QMenu* languageMenu_ = nullptr;
    QList<QAction*> recentActions_;
    QToolBar* toolBar_ = nullptr;
    std::map<int, QLabel*> indicators_;
    QLabel* modelPane_ = nullptr;
    QLabel* countsPane_ = nullptr;
    velmor2::gui::DocumentCounts shownCounts_;
    QTimer* indicatorTimer_ = nullptr;
    bool sendReminded_ = false;
    QStringList messages_;        // "HH:mm:ss  text", oldest first
    bool messageShowing_ = false; // a message other than "Ready" is on show
    bool showingTip_ = false;     // the message on its way is a command's prompt
};
