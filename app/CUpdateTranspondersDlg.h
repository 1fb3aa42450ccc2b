#pragma once
// "File > Update Transponders from satellites.xml...": a transponder list opened from a file or
// downloaded from an address (a setting, the community's published list by default), checked as
// velmor2-cli import-satxml checks it, and shown before anything changes. Each satellite that
// would change is one row, checked when matched, with the command line's line and, expanded, each
// transponder added, changed and gone; the options add the satellites the database lacks, delete
// the gone transponders (the row says what goes with them) and take DVB-S2. "Apply" closes the
// dialog with the plan of the rows left checked; the caller applies it as one step.
#include "database/compare/TransponderUpdate.h"

#include <QDialog>
#include <QSet>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmor2
{
class CVelmor2Doc;
}

namespace velmor2::gui
{
class ListDownload;
}

class CUpdateTranspondersDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CUpdateTranspondersDlg(const velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);
    ~CUpdateTranspondersDlg() override;

    static constexpr const char* kCaption = QT_TR_NOOP("Update Transponders from satellites.xml");
    // The settings key of the address "Download..." fetches, and its default: the list the
    // community publishes.
    static constexpr const char* kUrlKey = "Options/TransponderListUrl";
    static constexpr const char* kDefaultUrl =
        "https://raw.githubusercontent.com/OpenPLi/tuxbox-xml/master/xml/satellites.xml";
    // Item data of a satellite row: its place in the plan.
    static constexpr int kEntryRole = Qt::UserRole + 1;
    // and what it stands for, whatever the options ("s3": satellite 3; "l5": the list's fifth).
    static constexpr int kKeyRole = Qt::UserRole + 2;

    [[nodiscard]] const velmor2::TransponderList& List() const { return list_; }
    // The update as shown: the options chosen, the rows left unchecked out of it.
    [[nodiscard]] const velmor2::TransponderUpdatePlan& Plan() const { return plan_; }
    [[nodiscard]] bool Downloading() const;

    void done(int result) override;

  private:
    void BuildControls();
    void OnOpenFile();
    void OnDownload();
    void OnDownloaded(const QByteArray& body);
    void OnDownloadFailed(const QString& reason);
    void OnDownloadCancelled();
    void SetDownloading(bool on);
    // A list that passed the checks: shown in place of the one before.
    void Show(velmor2::TransponderList list, const QString& source);
    // What became of the last attempt (empty: nothing to add), beside what the rows show.
    void ShowSource(const QString& news);
    // The options or the list changed: plan again and fill the rows.
    void Replan();
    void Fill();
    void OnItemChanged(QTreeWidgetItem* item, int column);
    // The counts that follow the rows checked: the summary, the delete option, Apply.
    void UpdateCounts();
    void OnApply();

    const velmor2::CVelmor2Doc& doc_;
    velmor2::TransponderList list_;
    bool hasList_ = false;
    QString shown_; // where the list shown came from, with its counts
    velmor2::TransponderUpdatePlan plan_;
    // The rows the user unchecked, by what they stand for, kept while the options change.
    QSet<QString> leftOut_;
    velmor2::gui::ListDownload* download_;
    QPushButton* openFile_ = nullptr;
    QLineEdit* url_ = nullptr;
    QPushButton* downloadButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancelDownload_ = nullptr;
    QLabel* source_ = nullptr;
    QCheckBox* addSatellites_ = nullptr;
    QCheckBox* deleteMissing_ = nullptr;
    QCheckBox* allSystems_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* apply_ = nullptr;
    bool filling_ = false;
};
