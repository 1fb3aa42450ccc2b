#include "app/DocumentSession.h"

#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "app/FileDialog.h"
#include "app/FileName.h"
#include "app/FormatCommands.h"
#include "app/MessageBox.h"
#include "app/RecentFileList.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"

#include <QFileInfo>

namespace velmor2::gui
{

DocumentSession::DocumentSession(RecentFileList& recent, QObject* parent)
    : QObject(parent), doc_(this), recent_(recent)
{
}

DocumentSession::~DocumentSession()
{
    doc_.SetHost(nullptr);
}

void DocumentSession::AttachView(CVelmor2View* view, QWidget* dialogParent)
{
    view_ = view;
    dialogParent_ = dialogParent;
    if (view_ != nullptr && refreshPending_)
    {
        refreshPending_ = false;
        RefreshAfterLoad();
    }
}

bool DocumentSession::OnNewDocument()
{
    if (!SaveModified())
        return false;
    SetPathName(QString());
    doc_.SetModifiedFlag(false);
    return true;
}

bool DocumentSession::OnFileOpen()
{
    const QString path =
        FileDialog::GetOpenFileName(dialogParent_, QStringLiteral("Open"), QString::fromLatin1(kFilter));
    if (path.isEmpty())
        return false;
    return OpenDocumentFile(path);
}

bool DocumentSession::OpenDocumentFile(const QString& path)
{
    return TryOpen(path) == OpenOutcome::Opened;
}

DocumentSession::OpenOutcome DocumentSession::TryOpen(const QString& path)
{
    if (!SaveModified())
        return OpenOutcome::Cancelled;
    messageShown_ = false;
    const DocResult result = doc_.LoadFile(EncodeFileName(path).toStdString());
    if (!result)
    {
        // The document is as it was; the user hears why once, from the core or from here.
        if (!messageShown_)
            MessageBox::Information(dialogParent_, result.message.empty()
                                                       ? QStringLiteral("Cannot open %1.").arg(path)
                                                       : QString::fromStdString(result.message));
        emit StateChanged();
        return OpenOutcome::Refused;
    }
    SetPathName(path);
    doc_.SetModifiedFlag(false);
    recent_.Add(path);
    emit RecentFilesChanged();
    return OpenOutcome::Opened;
}

bool DocumentSession::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= recent_.Entries().size())
        return false;
    const QString path = recent_.Entries()[index];
    const OpenOutcome outcome = TryOpen(path);
    // A recent file that cannot be opened leaves the list.
    if (outcome == OpenOutcome::Refused)
    {
        recent_.Remove(recent_.Entries().indexOf(path));
        emit RecentFilesChanged();
    }
    return outcome == OpenOutcome::Opened;
}

bool DocumentSession::TakeReceivedImage(ConstBytes image)
{
    messageShown_ = false;
    const DocResult result = doc_.DecodeImage(image);
    if (!result)
    {
        if (!messageShown_)
            MessageBox::Information(dialogParent_, QString::fromStdString(result.message));
        return false;
    }
    doc_.SetModifiedFlag(true);
    emit StateChanged();
    return true;
}

bool DocumentSession::OnFileSave()
{
    if (pathName_.isEmpty())
        return OnFileSaveAs();
    return DoSave(pathName_);
}

bool DocumentSession::OnFileSaveAs()
{
    const QString proposed =
        pathName_.isEmpty() ? title_ + QString::fromLatin1(kDefaultExtension) : pathName_;
    // The file types are the receiver models: another one than the document's converts it.
    QString model = ModelFilter(doc_.modelId);
    QString path =
        FileDialog::GetSaveFileName(dialogParent_, QStringLiteral("Save As"), proposed, ModelFilters(), &model);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QString::fromLatin1(kDefaultExtension);
    const std::uint32_t target = ModelOfFilter(model);
    if (CanSave() && target != 0 && target != doc_.modelId && !ConvertForSave(*this, dialogParent_, target))
        return false;
    return DoSave(path);
}

bool DocumentSession::DoSave(const QString& path)
{
    if (!CanSave())
        return false;
    messageShown_ = false;
    const DocResult result = doc_.SaveFile(EncodeFileName(path).toStdString());
    if (!result)
    {
        if (!messageShown_)
            MessageBox::Information(dialogParent_, QString::fromStdString(result.message));
        return false;
    }
    const bool renamed = path != pathName_;
    SetPathName(path);
    doc_.SetModifiedFlag(false);
    if (renamed)
    {
        recent_.Add(path);
        emit RecentFilesChanged();
    }
    return true;
}

bool DocumentSession::SaveModified()
{
    if (!doc_.IsModified())
        return true;
    const QString name = pathName_.isEmpty() ? title_ : QFileInfo(pathName_).fileName();
    switch (MessageBox::AskYesNoCancel(dialogParent_, QStringLiteral("Save changes to %1?").arg(name)))
    {
    case QMessageBox::Yes:
        return OnFileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void DocumentSession::SetPathName(const QString& path)
{
    pathName_ = path.isEmpty() ? QString() : AbsoluteFileName(path);
    title_ = path.isEmpty() ? QString::fromLatin1(kBaseTitle) : QFileInfo(path).fileName();
    emit TitleChanged(title_);
    emit StateChanged();
}

void DocumentSession::ShowMessage(const std::string& text)
{
    messageShown_ = true;
    MessageBox::Information(dialogParent_, QString::fromStdString(text));
}

void DocumentSession::RefreshAfterLoad()
{
    // A file named on the command line is loaded before the window is up; its sheet is built
    // once the view is attached.
    if (view_ == nullptr)
    {
        refreshPending_ = true;
        return;
    }
    view_->RebuildSheet();
    if (CSheet* sheet = view_->Sheet())
    {
        sheet->Page1().RefreshSatellites();
        sheet->Page2().RefreshGroups();
    }
    emit StateChanged();
}

void DocumentSession::ModifiedChanged(bool)
{
    emit StateChanged();
}

} // namespace velmor2::gui
