#include "app/CVelmor2App.h"

#include "app/CMainFrame.h"
#include "app/CVelmor2View.h"
#include "app/DocumentSession.h"
#include "app/RecoveryKeeper.h"
#include "app/transfer/LinkContext.h"
#include "app/transfer/PortChoice.h"
#include "framework/AccessibleInterfaces.h"
#include "framework/AppSettings.h"
#include "framework/FileName.h"
#include "framework/Language.h"
#include "framework/RecentFileList.h"
#include "framework/WindowPlacement.h"

#include <QCoreApplication>
#include <QDir>

using namespace velmor2::gui;

CVelmor2App::CVelmor2App() : link_(std::make_unique<LinkContext>()) {}

CVelmor2App::~CVelmor2App()
{
    // The window goes before the document it shows; a clean end removes the recovery copy.
    recovery_.reset();
    frame_.reset();
    session_.reset();
}

bool CVelmor2App::InitInstance(const QStringList& arguments)
{
    // The settings store lives under the company key and the application title; it holds the
    // recent-file list and the port chosen last.
    QCoreApplication::setOrganizationName(QString::fromLatin1(kSettingsCompany));
    QCoreApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    // The language chosen in Tools > Language, else the system's; before any text is made.
    ApplyStartLanguage();
    recent_ = std::make_unique<RecentFileList>(kRecentFileCount);
    recent_->Load();
    InstallAccessibleInterfaces();

    // The single document with its frame and view.
    session_ = std::make_unique<DocumentSession>(*recent_);
    frame_ = std::make_unique<CMainFrame>(*session_, *recent_);
    frame_->AttachLink(*link_);

    // The command line: a new document, or the file named; --port names the line to use.
    QStringList rest = arguments;
    QString device;
    if (const int at = rest.indexOf(QStringLiteral("--port")); at >= 0 && at + 1 < rest.size())
    {
        device = rest.at(at + 1);
        rest.remove(at, 2);
    }
    // The window comes back where it was left; the first time it is fitted to its form.
    const bool placed = RestoreWindowPlacement(*frame_);
    frame_->View()->SetFirstPage(StoredPage());
    frame_->show();
    if (!placed)
        frame_->View()->OnInitialUpdate();
    session_->AttachView(frame_->View(), frame_.get());
    frame_->repaint();

    // The file named is opened once the window is up, so its sheet has a view to go into; a
    // file that cannot be opened says why over the window, which stays open with a new document.
    const QString file = rest.value(0);
    if (!file.isEmpty())
        session_->OpenDocumentFile(file);

    // Changes an editor that did not end cleanly left are offered; from here on this one keeps its own.
    recovery_ = std::make_unique<RecoveryKeeper>(*session_, frame_.get());
    recovery_->Start();

    startupDirectory_ = QDir::currentPath().toStdString();

    // The port defaults, then "ird.cfg" from the start-up directory; without the file, the choice
    // remembered from the port dialog. --port names the line for this run.
    link_->startupDirectory = startupDirectory_;
    link_->port = {};
    if (!velmor2::link::LoadPortConfig(
            link_->port, (QDir(QDir::currentPath()).filePath(QStringLiteral("ird.cfg"))).toStdString()))
        RecallPortChoice(link_->port);
    if (!device.isEmpty())
        link_->port.device = EncodeFileName(device).toStdString();
    RecallConnectTimeout(link_->port);
    return true;
}
