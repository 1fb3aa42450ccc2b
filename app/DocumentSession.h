#pragma once
// The editor's single document: the CVelmor2Doc, the file it came from, its title, and the
// single-document conventions around it (open, save, save as, new, the save prompt, the recent
// files). It is the document's host, so the core reaches the view and the message boxes here.
#include "database/io/RegularFile.h"
#include "database/model/CVelmor2Doc.h"

#include <QObject>
#include <QSet>
#include <QString>

class CVelmor2View;
class QWidget;

namespace velmor2::gui
{

class RecentFileList;

class DocumentSession : public QObject, public DocumentHost
{
    Q_OBJECT

  public:
    explicit DocumentSession(RecentFileList& recent, QObject* parent = nullptr);
    ~DocumentSession() override;

    [[nodiscard]] CVelmor2Doc& Doc() { return doc_; }
    [[nodiscard]] const CVelmor2Doc& Doc() const { return doc_; }

    // From here on the refresh after a load reaches `view`; a refresh that came before runs now.
    void AttachView(CVelmor2View* view, QWidget* dialogParent);

    [[nodiscard]] const QString& PathName() const { return pathName_; }
    // The file name of the document, or "Velmor2" for a new one.
    [[nodiscard]] const QString& Title() const { return title_; }
    // Save and Save As need a database to write.
    [[nodiscard]] bool CanSave() const { return doc_.hasDatabase; }
    // The first save over a file in this run keeps the file it replaces as NAME.bak; later saves
    // of the run leave that backup alone. The choice is kept in the settings store.
    [[nodiscard]] bool KeepsBackups() const { return keepBackups_; }
    void SetKeepBackups(bool on);

    // Ctrl+N: after the save prompt the document forgets its file name and modified flag; the
    // database stays.
    bool OnNewDocument();
    // The open dialog, then OpenDocumentFile.
    bool OnFileOpen();
    // Where an open dialog starts: the folder of the document's file, or of the file opened or
    // saved last; empty (the working folder) when there is none.
    [[nodiscard]] QString OpenFolder() const;
    // Where an export proposes to write: the document's name with `suffix`, in that folder.
    [[nodiscard]] QString ExportName(const QString& suffix) const;
    // Asks to save a modified document, then loads `path`. A refused file leaves everything as
    // it was and says why in a message box.
    bool OpenDocumentFile(const QString& path);
    bool OnOpenRecentFile(int index);
    // A database received from the box. A modified document is offered for saving first (Cancel
    // keeps it); the image is decoded as a file is, and a refused image says why and leaves the
    // document as it was. The received database is a new document, untitled ("Received from
    // box") and modified, so Save asks for a file name.
    // Before anything is replaced the image's CRC words and references are checked; faults are
    // told in words, with the choice to open it anyway.
    bool TakeReceivedImage(ConstBytes image);
    // A kept copy of a received list (File > Received From Box), taken as a received list is.
    bool OpenReceivedCopy(const QString& path);
    // A recovery copy left by an editor that did not end cleanly: opened as a modified document
    // under the file name it had (`path`, or untitled as `title`), `read` being the file as that
    // editor had read it, so that a Save notices what changed on disk since. A copy that cannot be
    // opened says why and leaves the document as it was.
    bool RestoreRecovered(const QString& copy, const QString& path, const QString& title,
                          const FileStamp& read);
    // The document's file as it was when this editor last read or wrote it; no file, none.
    [[nodiscard]] const FileStamp& DiskStamp() const { return diskStamp_; }
    // The document came from a receive in this run.
    [[nodiscard]] bool ReceivedInThisRun() const { return receivedInThisRun_; }
    // Both first store fields typed on the pages and not stored yet. A save over the document's
    // own file that has been changed on disk since it was read (its size, time or bytes) first
    // asks: overwrite it, save under another name, or cancel.
    bool OnFileSave();
    bool OnFileSaveAs();
    // "Save changes to ...?" for a modified document, or one whose pages hold fields typed and
    // not stored. False when the user cancels or the save fails: the caller must then stop what
    // it was doing.
    bool SaveModified();
    // Stores the fields typed on the pages and not stored yet; false when a value is refused.
    bool StoreFields();
    [[nodiscard]] bool HasUnstoredFields() const;

    static constexpr const char* kBaseTitle = "Velmor2";
    static constexpr const char* kReceivedTitle =
        QT_TRANSLATE_NOOP("velmor2::gui::DocumentSession", "Received from box");
    static constexpr const char* kFilter =
        QT_TRANSLATE_NOOP("velmor2::gui::DocumentSession", "IRD Files (*.ird);;All Files (*)");
    // kFilter in the window's language.
    [[nodiscard]] static QString FileFilter();
    static constexpr const char* kDefaultExtension = ".ird";

    // DocumentHost
    void RefreshAfterLoad() override;
    void ModifiedChanged(bool modified) override;
    [[nodiscard]] EditPlace CurrentPlace() const override;

  signals:
    void TitleChanged(const QString& title);
    // Something the command states depend on changed (database present, file name, modified).
    void StateChanged();
    void RecentFilesChanged();

  private:
    enum class OpenOutcome
    {
        Opened,
        Refused,   // the file could not be used; the user has been told why
        Cancelled, // the user cancelled the save prompt
    };
    OpenOutcome TryOpen(const QString& path);
    bool DoSave(const QString& path);
    enum class ChangedAnswer
    {
        Overwrite,
        SaveAs,
        Cancel,
    };
    // Asks what to do when the document's file was changed on disk since it was read; Overwrite
    // when it was not.
    ChangedAnswer AskIfChangedOnDisk();
    // With no path the document is untitled: `untitled`, or the base title.
    void SetPathName(const QString& path, const QString& untitled = {});

    CVelmor2Doc doc_;
    RecentFileList& recent_;
    CVelmor2View* view_ = nullptr;
    QWidget* dialogParent_ = nullptr;
    bool refreshPending_ = false;
    bool keepBackups_ = true;
    bool receivedInThisRun_ = false;
    QSet<QString> savedThisRun_; // absolute names of the files saved in this run
    QString pathName_;
    FileStamp diskStamp_;
    QString title_ = QString::fromLatin1(kBaseTitle);
};

} // namespace velmor2::gui
