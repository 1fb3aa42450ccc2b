#pragma once
// The application object: starts the editor in a fixed order and holds what lives for the whole
// run (the start-up directory, the port configuration, the document and the main window).
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

class CMainFrame;

namespace velmor2::gui
{
struct LinkContext;
class DocumentSession;
class RecentFileList;
class RecoveryKeeper;
} // namespace velmor2::gui

class CVelmor2App
{
  public:
    CVelmor2App();
    ~CVelmor2App();
    CVelmor2App(const CVelmor2App&) = delete;
    CVelmor2App& operator=(const CVelmor2App&) = delete;

    // Start-up with the command line (program name left out): nothing, or one .ird file, with
    // "--port DEVICE" anywhere choosing the line of the transfers for this run. False
    // when start-up fails and the program must end; the user has been told why.
    bool InitInstance(const QStringList& arguments);

    [[nodiscard]] CMainFrame* MainFrame() const { return frame_.get(); }
    [[nodiscard]] velmor2::gui::DocumentSession& Session() const { return *session_; }
    [[nodiscard]] velmor2::gui::RecentFileList& RecentFiles() const { return *recent_; }
    [[nodiscard]] const std::string& StartupDirectory() const { return startupDirectory_; }

    // The port configuration ("ird.cfg", the port dialog, --port) and the values the transfer
    // machines keep for the whole run.
    [[nodiscard]] velmor2::gui::LinkContext& Link() const { return *link_; }
    // The recovery copies of this run; offered leftovers of earlier runs at start-up.
    [[nodiscard]] velmor2::gui::RecoveryKeeper& Recovery() const { return *recovery_; }

    static constexpr int kRecentFileCount = 4;

  private:
    std::unique_ptr<velmor2::gui::LinkContext> link_;
    std::unique_ptr<velmor2::gui::RecentFileList> recent_;
    std::unique_ptr<velmor2::gui::DocumentSession> session_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<velmor2::gui::RecoveryKeeper> recovery_;
    std::string startupDirectory_;
};
