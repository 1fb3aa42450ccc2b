/*
 * Keeps one database document in step with its file name, title, disk stamp and modified flag.
 * Opening, receiving and restoring share one path: SaveModified may stop them, the bytes are
 * loaded into doc_, then SetPathName names the result. A stamp is set after that call, because
 * SetPathName empties it. Both saves store the pages' fields first and end in DoSave, which
 * compares the stamp with the disk before writing over the document's own file. Loads reach the
 * pages through RefreshAfterLoad, which waits while no view is attached.
 */
#include "app/DocumentSession.h"

#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "app/FormatCommands.h"
#include "database/io/DocumentFile.h"
#include "database/model/ImageCheck.h"
#include "framework/AppSettings.h"
#include "framework/FileDialog.h"
#include "framework/FileName.h"
#include "framework/MessageBox.h"
#include "framework/RecentFileList.h"
#include "pages/CPage1.h"
#include "pages/CPage2.h"

#include <QDateTime>
#include <QFileInfo>

namespace velmor2::gui
{

// Backups are on when the settings hold no choice yet.
DocumentSession::DocumentSession(RecentFileList& recent, QObject* parent)
    : QObject(parent), doc_(this), recent_(recent),
      keepBackups_(OpenSettings()->value(QString::fromLatin1(kKeepBackupKey), true).toBool())
{
}

void DocumentSession::SetKeepBackups(bool on)
{
    keepBackups_ = on;
    OpenSettings()->setValue(QString::fromLatin1(kKeepBackupKey), on);
}

DocumentSession::~DocumentSession()
{
    // doc_ is declared first and so destroyed last; cut off here, it cannot call back into a
    // session whose other members are already gone.
    doc_.SetHost(nullptr);
}

void DocumentSession::AttachView(CVelmor2View* view, QWidget* dialogParent)
{
    view_ = view;
    dialogParent_ = dialogParent;
    if (view_ != nullptr && refreshPending_)
    {
        // Cleared before the call, as RefreshAfterLoad sets it again when it finds no view.
        refreshPending_ = false;
        RefreshAfterLoad();
    }
}

bool DocumentSession::OnNewDocument()
{
    if (!SaveModified())
        return false;
    // Without a path the next Save goes to Save As, so the file open before is not written over.
    SetPathName(QString());
    // The database stays, as a new document with nothing to undo.
    doc_.ClearHistory();
    doc_.SetModifiedFlag(false);
    return true;
}

QString DocumentSession::OpenFolder() const
{
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    const QString file = !pathName_.isEmpty() ? pathName_ : recent_.Entries().value(0);
    if (file.isEmpty())
        return {};
    // From the string alone, as every byte of the name counts (FileName.h).
    const QString absolute = AbsoluteFileName(file);
    // The part before the last slash: "/tv/list.ird" has it at 3 and gives "/tv". For "/list.ird"
    // it is at 0, and the minimum of 1 keeps the root "/" instead of an empty name.
    return absolute.left(std::max<qsizetype>(absolute.lastIndexOf(QLatin1Char('/')), 1));
}

QString DocumentSession::FileFilter()
{
    return tr(kFilter);
}

QString DocumentSession::ExportName(const QString& suffix) const
{
    // completeBaseName drops the last suffix alone: "/tv/my.list.ird" with ".csv" proposes
    // "/tv/my.list.csv". An untitled document proposes its title.
    const QString base = pathName_.isEmpty() ? Title() : QFileInfo(pathName_).completeBaseName();
    const QString folder = OpenFolder();
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + base + suffix;
}

bool DocumentSession::OnFileOpen()
{
    const QString path =
        FileDialog::GetOpenFileName(dialogParent_, tr("Open"), FileFilter(), nullptr, OpenFolder());
    if (path.isEmpty())
        return false;
    return OpenDocumentFile(path);
}

bool DocumentSession::OpenDocumentFile(const QString& path)
{
    return TryOpen(path) == OpenOutcome::Opened;
}

// Three outcomes rather than a bool, because OnOpenRecentFile drops a refused file from its list
// but must keep one whose opening the user merely cancelled.
DocumentSession::OpenOutcome DocumentSession::TryOpen(const QString& path)
{
    if (!SaveModified())
        return OpenOutcome::Cancelled;
    // Taken before the file is read: a change made while it is read shows at the next save.
    const FileStamp read = StampOf(EncodeFileName(path).toStdString());
    const DocResult result = LoadDocumentFile(doc_, EncodeFileName(path).toStdString());
    if (!result)
    {
        // The document is as it was; the user hears why once, here.
        MessageBox::FileError(dialogParent_, path,
                              result.message.empty() ? tr("Cannot open %1.").arg(path)
                                                     : QString::fromStdString(result.message));
        emit StateChanged();
        return OpenOutcome::Refused;
    }
    SetPathName(path);
    // After SetPathName, which empties the stamp. Left empty, it would make the next save ask
    // about a file that "was not there when read".
    diskStamp_ = read;
    doc_.SetModifiedFlag(false);
    receivedInThisRun_ = false;
    recent_.Add(path);
    emit RecentFilesChanged();
    return OpenOutcome::Opened;
}

bool DocumentSession::OnOpenRecentFile(int index)
{
    if (index < 0 || index >= recent_.Entries().size())
        return false;
    // A copy, not a reference: the save prompt inside TryOpen can lead to a Save As, which adds to
    // this same list.
    const QString path = recent_.Entries()[index];
    const OpenOutcome outcome = TryOpen(path);
    // A recent file that cannot be opened leaves the list.
    if (outcome == OpenOutcome::Refused)
    {
        // Looked up again by name, as `index` may point to another file once the save prompt has
        // changed the list.
        recent_.Remove(recent_.Entries().indexOf(path));
        emit RecentFilesChanged();
    }
    return outcome == OpenOutcome::Opened;
}

bool DocumentSession::TakeReceivedImage(ConstBytes image)
{
    // A list the editor can open may still be damaged: what is wrong is said before it replaces
    // anything.
    if (CVelmor2Doc::CheckImage(image))
    {
        // Faults are asked about just for an image that passes CheckImage; one that does not goes
        // on to DecodeImage, whose refusal gives the reason.
        if (const std::string faults = ImageFaultsText(image); !faults.empty())
        {
            const QString text = tr("The list received from the box has faults: %1.\n\nOpen it anyway?")
                                     .arg(QString::fromStdString(faults));
            if (MessageBox::Choose(
                    dialogParent_, text,
                    {{QMessageBox::Yes, tr("Open Anyway")}, {QMessageBox::No, tr("Do Not Open")}},
                    QMessageBox::No, QMessageBox::Warning) != QMessageBox::Yes)
                return false;
        }
    }
    // The received database replaces the document as an opened file does: a modified document
    // is offered for saving first, and Cancel keeps it.
    if (!SaveModified())
        return false;
    const DocResult result = doc_.DecodeImage(image);
    if (!result)
    {
        MessageBox::Error(dialogParent_, QString::fromStdString(result.message));
        return false;
    }
    // It came from no file: Save asks for a name rather than writing over the file open before.
    SetPathName(QString(), tr(kReceivedTitle));
    doc_.SetModifiedFlag(true);
    receivedInThisRun_ = true;
    emit StateChanged();
    return true;
}

// The bytes come from `copy`, but the document takes the name `path`, so a later Save goes to the
// original file and not to the recovery copy.
bool DocumentSession::RestoreRecovered(const QString& copy, const QString& path, const QString& title,
                                       const FileStamp& read)
{
    if (!SaveModified())
        return false;
    const DocResult result = LoadDocumentFile(doc_, EncodeFileName(copy).toStdString());
    if (!result)
    {
        MessageBox::FileError(dialogParent_, copy, QString::fromStdString(result.message));
        return false;
    }
    SetPathName(path, title);
    // The earlier editor's stamp, not a new one: a stamp taken now would hide a change made to the
    // file since that editor read it.
    diskStamp_ = read;
    doc_.SetModifiedFlag(true);
    receivedInThisRun_ = false;
    emit StateChanged();
    return true;
}

bool DocumentSession::OpenReceivedCopy(const QString& path)
{
    std::vector<std::uint8_t> bytes;
    if (DocResult read = ReadImageFile(EncodeFileName(path).toStdString(), bytes); !read)
    {
        MessageBox::FileError(dialogParent_, path, QString::fromStdString(read.message));
        return false;
    }
    // It is not the box's list of this run.
    const bool taken = TakeReceivedImage(bytes);
    // TakeReceivedImage has set the flag; it is cleared again on success alone, since after a
    // refusal the old document stays and its flag must too.
    if (taken)
        receivedInThisRun_ = false;
    return taken;
}

// With no view or no sheet there are no fields to store, which counts as success so that a save
// can go on.
bool DocumentSession::StoreFields()
{
    CSheet* sheet = view_ != nullptr ? view_->Sheet() : nullptr;
    return sheet == nullptr || sheet->StoreFields();
}

bool DocumentSession::HasUnstoredFields() const
{
    const CSheet* sheet = view_ != nullptr ? view_->Sheet() : nullptr;
    return sheet != nullptr && sheet->HasUnstoredFields();
}

bool DocumentSession::OnFileSave()
{
    // What the pages' fields show is what gets saved.
    if (!StoreFields())
        return false;
    if (pathName_.isEmpty())
        return OnFileSaveAs();
    return DoSave(pathName_);
}

bool DocumentSession::OnFileSaveAs()
{
    if (!StoreFields())
        return false;
    // An untitled document proposes its title as a file name, such as "Velmor2.ird".
    const QString proposed =
        pathName_.isEmpty() ? title_ + QString::fromLatin1(kDefaultExtension) : pathName_;
    // The file types are the receiver models: another one than the document's converts it.
    QString model = ModelFilter(doc_.modelId);
    QString path =
        FileDialog::GetSaveFileName(dialogParent_, tr("Save As"), proposed, ModelFilters(), &model);
    if (path.isEmpty())
        return false;
    // "list" becomes "list.ird"; a name with a suffix of its own is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QString::fromLatin1(kDefaultExtension);
    // 0 when the chosen file type names no model ("All Files"); the document then keeps its model.
    const std::uint32_t target = ModelOfFilter(model);
    // The conversion changes the document itself and so comes before DoSave, which writes it as it
    // stands. Without a database it is passed over, and DoSave returns false.
    if (CanSave() && target != 0 && target != doc_.modelId && !ConvertForSave(*this, dialogParent_, target))
        return false;
    return DoSave(path);
}

DocumentSession::ChangedAnswer DocumentSession::AskIfChangedOnDisk()
{
    const FileStamp now = StampOf(EncodeFileName(pathName_).toStdString());
    // A file gone since holds nothing a save would lose.
    if (!now.exists || now == diskStamp_)
        return ChangedAnswer::Overwrite;
    // The first difference that holds is told, from the plainest on: no file before, another size
    // (5,000 bytes against 4,096), the same size with another CRC, and last a file whose size and
    // CRC agree while the stamps still differ.
    QString how;
    if (!diskStamp_.exists)
        how = tr("it was not there when read");
    else if (now.size != diskStamp_.size)
        how = tr("it now holds %L1 bytes, %L2 when read").arg(now.size).arg(diskStamp_.size);
    else if (now.crc != diskStamp_.crc || !now.regular)
        how = tr("it holds as many bytes as when read, but other ones");
    else
        how = tr("its bytes are those read, but it has been written again");
    // Nanoseconds to milliseconds: 1,500,000,000 becomes 1,500.
    const QString when = QDateTime::fromMSecsSinceEpoch(now.modifiedNs / 1000000)
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString text =
        QStringLiteral("%1 has been changed on disk (at %2) since Velmor2 read it: %3.\n\nSaving replaces "
                       "that version with this document.")
            .arg(pathName_, when, how);
    switch (MessageBox::Choose(dialogParent_, text,
                               {{QMessageBox::Yes, tr("Overwrite")},
                                {QMessageBox::Save, tr("Save As...")},
                                {QMessageBox::Cancel, tr("Cancel")}},
                               QMessageBox::Cancel, QMessageBox::Warning))
    {
    case QMessageBox::Yes:
        return ChangedAnswer::Overwrite;
    case QMessageBox::Save:
        return ChangedAnswer::SaveAs;
    // Closing the box without a choice counts as Cancel, so nothing is written.
    default:
        return ChangedAnswer::Cancel;
    }
}

bool DocumentSession::DoSave(const QString& path)
{
    if (!CanSave())
        return false;
    // SetPathName stores absolute names, so the path is made absolute too before the two are
    // compared; a relative spelling of the own file is then still recognised.
    const QString absolute = AbsoluteFileName(path);
    if (!pathName_.isEmpty() && absolute == pathName_)
    {
        switch (AskIfChangedOnDisk())
        {
        case ChangedAnswer::Overwrite:
            break;
        case ChangedAnswer::SaveAs:
            // Starts over with a new name and comes back to DoSave; choosing the same file again
            // brings the question again.
            return OnFileSaveAs();
        case ChangedAnswer::Cancel:
            return false;
        }
    }
    // A name enters savedThisRun_ after a successful save, so a failed first save leaves the
    // backup still due at the next try.
    const bool keepBackup = keepBackups_ && !savedThisRun_.contains(absolute);
    FileStamp written;
    const DocResult result = SaveDocumentFile(doc_, EncodeFileName(path).toStdString(), keepBackup, &written);
    if (!result)
    {
        MessageBox::FileError(dialogParent_, path, QString::fromStdString(result.message));
        return false;
    }
    savedThisRun_.insert(absolute);
    // Compared before SetPathName overwrites pathName_.
    const bool renamed = path != pathName_;
    SetPathName(path);
    // The stamp of what was just written, so that the next save does not take the editor's own
    // write for a change by others.
    diskStamp_ = written;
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
    // Fields typed on a page and not stored count as a change of the document.
    if (!doc_.IsModified() && !HasUnstoredFields())
        return true;
    const QString name = pathName_.isEmpty() ? title_ : QFileInfo(pathName_).fileName();
    switch (MessageBox::AskYesNoCancel(dialogParent_, tr("Save changes to %1?").arg(name)))
    {
    case QMessageBox::Yes:
        // False as well when Save As is cancelled or a field is refused, which stops the caller
        // before it replaces the document.
        return OnFileSave();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

// Empties the disk stamp with each new name, as the old stamp describes another file; callers that
// have one set it afterwards.
void DocumentSession::SetPathName(const QString& path, const QString& untitled)
{
    pathName_ = path.isEmpty() ? QString() : AbsoluteFileName(path);
    diskStamp_ = {};
    title_ = path.isEmpty() ? (untitled.isEmpty() ? QString::fromLatin1(kBaseTitle) : untitled)
                            : QFileInfo(path).fileName();
    emit TitleChanged(title_);
    emit StateChanged();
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
    // Fetched after RebuildSheet, so the pages filled are those of the rebuilt sheet.
    if (CSheet* sheet = view_->Sheet())
    {
        sheet->Page1().RefreshSatellites();
        sheet->Page2().RefreshGroups();
    }
    emit StateChanged();
}

// The value is not passed on: StateChanged has no argument, and its listeners look up the state
// themselves.
void DocumentSession::ModifiedChanged(bool)
{
    emit StateChanged();
}

EditPlace DocumentSession::CurrentPlace() const
{
    const CSheet* sheet = view_ != nullptr ? view_->Sheet() : nullptr;
    return sheet != nullptr ? sheet->CurrentPlace() : EditPlace{};
}

} // namespace velmor2::gui
