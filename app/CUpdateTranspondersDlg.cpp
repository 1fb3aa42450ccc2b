/*
 * Lets the user load a transponder list from a file or an address, shows what it would change in
 * the database, and lets satellites be left out. Both sources lead to Show(), which keeps the list
 * and calls Replan(); that computes plan_ from the document, the list and the option boxes, and
 * Fill() turns it into tree rows. Ticks in the tree are written back to plan_ and to leftOut_,
 * which carries them over to the next plan. UpdateCounts() then refreshes the texts and the Apply
 * button. The document is taken as const: accepting the dialog leaves the result in plan_ and
 * changes no data here.
 */
#include "app/CUpdateTranspondersDlg.h"

#include "app/ListDownload.h"
#include "database/formats/SatellitesXml.h"
#include "database/model/CVelmor2Doc.h"
#include "framework/AppSettings.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/FileName.h"
#include "framework/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using velmor2::SatelliteUpdate;
using velmor2::gui::MessageBox;

namespace
{

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// What a row stands for, whatever the options: a satellite of the database, or one of the list.
QString RowKey(const SatelliteUpdate& u)
{
    // Satellite 3 of the database gives "s3" and entry 3 of the list gives "l3"; the letter keeps
    // the two index ranges apart. Positions in the plan would not do, as they can shift with the
    // options.
    return u.satellite >= 0 ? QStringLiteral("s%1").arg(u.satellite) : QStringLiteral("l%1").arg(u.listed);
}

// The singular is for exactly 1: "1 service", but "0 services" and "2 services".
QString Count(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

CUpdateTranspondersDlg::CUpdateTranspondersDlg(const velmor2::CVelmor2Doc& doc, QWidget* parent)
    : QDialog(parent), doc_(doc), download_(new velmor2::gui::ListDownload(this))
{
    setObjectName(QStringLiteral("CUpdateTranspondersDlg"));
    setWindowTitle(QString::fromLatin1(kCaption));
    resize(820, 560);
    BuildControls();
    connect(download_, &velmor2::gui::ListDownload::Finished, this, &CUpdateTranspondersDlg::OnDownloaded);
    connect(download_, &velmor2::gui::ListDownload::Failed, this, &CUpdateTranspondersDlg::OnDownloadFailed);
    connect(download_, &velmor2::gui::ListDownload::Cancelled, this,
            &CUpdateTranspondersDlg::OnDownloadCancelled);
    connect(download_, &velmor2::gui::ListDownload::Progress, this,
            [this](qint64 received, qint64 total)
            {
                // A known size is shown in thousandths, which fits the bar's int range however
                // large the byte count: 512000 of 2048000 bytes gives 250. With an unknown size
                // the range 0 to 0 makes the bar a busy indicator.
                progress_->setRange(0, total > 0 ? 1000 : 0);
                if (total > 0)
                    progress_->setValue(static_cast<int>(received * 1000 / total));
                progress_->setFormat(tr("%1 kB").arg(received / 1024));
            });
    // Run once without a list, so that the delete option gets its text and Apply starts disabled.
    Replan();
}

CUpdateTranspondersDlg::~CUpdateTranspondersDlg() = default;

void CUpdateTranspondersDlg::BuildControls()
{
    openFile_ = new QPushButton(tr("&Open File..."), this);
    openFile_->setObjectName(QStringLiteral("updateOpenFile"));
    url_ = new QLineEdit(velmor2::gui::OpenSettings()
                             ->value(QString::fromLatin1(kUrlKey), QString::fromLatin1(kDefaultUrl))
                             .toString(),
                         this);
    url_->setObjectName(QStringLiteral("updateUrl"));
    url_->setAccessibleName(tr("Address of the list"));
    url_->setToolTip(tr("The address Download fetches the list from"));
    downloadButton_ = new QPushButton(tr("&Download..."), this);
    downloadButton_->setObjectName(QStringLiteral("updateDownload"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("updateProgress"));
    progress_->setTextVisible(true);
    progress_->hide();
    cancelDownload_ = new QPushButton(tr("Cancel Download"), this);
    cancelDownload_->setObjectName(QStringLiteral("updateCancelDownload"));
    cancelDownload_->hide();
    source_ = new QLabel(tr("Open a satellites.xml file, or download the published list."), this);
    source_->setObjectName(QStringLiteral("updateSource"));
    source_->setWordWrap(true);
    source_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addSatellites_ =
        new QCheckBox(tr("&Add the satellites of the list that the database does not have"), this);
    addSatellites_->setObjectName(QStringLiteral("updateAddSatellites"));
    // Has no text yet; UpdateCounts() writes it, since it names what would be deleted.
    deleteMissing_ = new QCheckBox(this);
    deleteMissing_->setObjectName(QStringLiteral("updateDeleteMissing"));
    allSystems_ = new QCheckBox(tr("Take the DVB-S&2 transponders too (these receivers tune DVB-S)"), this);
    allSystems_->setObjectName(QStringLiteral("updateAllSystems"));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("updateTree"));
    tree_->setAccessibleName(tr("Satellites and transponders that change"));
    tree_->setHeaderLabels({tr("Satellite and transponders")});
    tree_->header()->setStretchLastSection(true);
    tree_->setUniformRowHeights(true);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("updateSummary"));
    summary_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    // Not an accept button: the button box would make it the default, which Enter presses.
    apply_ = buttons->addButton(tr("Apply"), QDialogButtonBox::ApplyRole);
    apply_->setObjectName(velmor2::gui::ControlName(velmor2::gui::Ctl::IdOk));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(velmor2::gui::ControlName(2));

    auto* from = new QHBoxLayout;
    from->addWidget(openFile_);
    from->addWidget(new QLabel(tr("or from:"), this));
    from->addWidget(url_, 1);
    from->addWidget(downloadButton_);
    auto* loading = new QHBoxLayout;
    loading->addWidget(progress_, 1);
    loading->addWidget(cancelDownload_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(from);
    layout->addLayout(loading);
    layout->addWidget(source_);
    layout->addWidget(addSatellites_);
    layout->addWidget(deleteMissing_);
    layout->addWidget(allSystems_);
    layout->addWidget(tree_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    connect(openFile_, &QPushButton::clicked, this, &CUpdateTranspondersDlg::OnOpenFile);
    connect(downloadButton_, &QPushButton::clicked, this, &CUpdateTranspondersDlg::OnDownload);
    connect(url_, &QLineEdit::returnPressed, this, &CUpdateTranspondersDlg::OnDownload);
    connect(cancelDownload_, &QPushButton::clicked, download_, &velmor2::gui::ListDownload::Cancel);
    for (QCheckBox* option : {addSatellites_, deleteMissing_, allSystems_})
        connect(option, &QCheckBox::toggled, this, &CUpdateTranspondersDlg::Replan);
    // This signal also fires while Fill() sets up the rows, which is what filling_ is for.
    connect(tree_, &QTreeWidget::itemChanged, this, &CUpdateTranspondersDlg::OnItemChanged);
    connect(apply_, &QPushButton::clicked, this, &CUpdateTranspondersDlg::OnApply);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the address field downloads; no button takes it as well (the Cancel Download
    // that shows as the download starts would end it at once, Apply would apply unseen).
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
}

bool CUpdateTranspondersDlg::Downloading() const
{
    return download_->Running();
}

// Accept and reject both pass through here, so this one place covers Apply, Cancel and the
// window's close button.
void CUpdateTranspondersDlg::done(int result)
{
    // Closing the dialog ends a download that is still running.
    download_->Cancel();
    QDialog::done(result);
}

void CUpdateTranspondersDlg::OnOpenFile()
{
    const QString path = velmor2::gui::FileDialog::GetOpenFileName(
        this, tr("Open satellites.xml"), tr("Transponder lists (*.xml);;All Files (*)"));
    if (path.isEmpty())
        return;
    velmor2::TransponderList list;
    // The list is read into a local variable, so a file that fails leaves the list and plan on
    // show as they were.
    const velmor2::DocResult read =
        velmor2::ReadSatellitesXml(velmor2::gui::EncodeFileName(path).toStdString(), list);
    if (!read)
    {
        MessageBox::Information(this, Utf8(read.message));
        return;
    }
    Show(std::move(list), path);
}

void CUpdateTranspondersDlg::OnDownload()
{
    if (Downloading())
        return;
    // Strict mode makes a malformed address invalid where the default mode would try to repair it.
    const QUrl url(url_->text().trimmed(), QUrl::StrictMode);
    if (const QString refusal = velmor2::gui::ListDownload::Refusal(url); !refusal.isEmpty())
    {
        MessageBox::Information(this, refusal);
        return;
    }
    // Stored once the address has passed the check and before the transfer, so it is offered the
    // next time even if the download fails.
    velmor2::gui::OpenSettings()->setValue(QString::fromLatin1(kUrlKey), url.toString());
    // Comes before Start(), so that a download ending at once still has its handler's
    // SetDownloading(false) run last.
    SetDownloading(true);
    // Busy indicator until the first Progress signal tells whether the size is known.
    progress_->setRange(0, 0);
    progress_->setFormat(tr("0 kB"));
    ShowSource(tr("Downloading %1 ...").arg(url.toDisplayString()));
    download_->Start(url, static_cast<qint64>(velmor2::kSatellitesXmlLimit));
}

void CUpdateTranspondersDlg::OnDownloaded(const QByteArray& body)
{
    // The controls are released before a message box can open, so the window behind it no longer
    // shows a running download. ListDownload must already report that it is not running at this
    // point: Show() ends in UpdateCounts(), which asks again and would otherwise lock the controls
    // once more.
    SetDownloading(false);
    velmor2::TransponderList list;
    // The view refers to the bytes of body without copying them and carries their length, so no
    // terminating zero is needed.
    const velmor2::DocResult parsed = velmor2::ParseSatellitesXml(
        std::string_view(body.constData(), static_cast<std::size_t>(body.size())), list);
    // The address field is disabled during a download, so it still holds the address the list came
    // from.
    const QString url = QUrl(url_->text().trimmed()).toDisplayString();
    if (!parsed)
    {
        ShowSource(tr("The download cannot be used."));
        MessageBox::Information(this, QStringLiteral("%1: %2").arg(url, Utf8(parsed.message)));
        return;
    }
    Show(std::move(list), url);
}

void CUpdateTranspondersDlg::OnDownloadFailed(const QString& reason)
{
    SetDownloading(false);
    ShowSource(tr("The download failed."));
    MessageBox::Information(this, tr("The list could not be downloaded: %1").arg(reason));
}

void CUpdateTranspondersDlg::OnDownloadCancelled()
{
    SetDownloading(false);
    ShowSource(tr("The download was cancelled."));
}

// Sets the controls for a running or idle download and works out the state of Apply.
// UpdateCounts() calls it with the present state just to get Apply right, so it must stay harmless
// to repeat.
void CUpdateTranspondersDlg::SetDownloading(bool on)
{
    progress_->setVisible(on);
    cancelDownload_->setVisible(on);
    openFile_->setEnabled(!on);
    downloadButton_->setEnabled(!on);
    url_->setEnabled(!on);
    // What shows is not applied while another list is on its way; a plan without a change
    // checked has nothing to apply.
    const auto changes = [this](const SatelliteUpdate& u)
    { return u.included && u.Changes(plan_.options.deleteMissing); };
    // One satellite that is ticked and would change is enough. Whether it changes depends on the
    // delete option: a satellite whose sole difference is missing transponders counts when that
    // option is on.
    apply_->setEnabled(!on && std::any_of(plan_.satellites.begin(), plan_.satellites.end(), changes));
}

// Takes over a list that was read without error and makes it the one on show. hasList_ has to be
// set before ShowSource() and Replan(), which both look at it.
void CUpdateTranspondersDlg::Show(velmor2::TransponderList list, const QString& source)
{
    list_ = std::move(list);
    hasList_ = true;
    // Choices made for the previous list are dropped: a key such as "l3" would mean another
    // satellite in the new one.
    leftOut_.clear();
    std::size_t transponders = 0;
    for (const velmor2::ListedSatellite& s : list_.satellites)
        transponders += s.transponders.size();
    shown_ =
        tr("%1: %2 satellites, %3 transponders").arg(source).arg(list_.satellites.size()).arg(transponders);
    ShowSource({});
    Replan();
}

// Without a list the news stands alone. With one, empty news shows the list's own line, and other
// news is put before it, so that after a failed download the user still sees which list the tree
// belongs to.
void CUpdateTranspondersDlg::ShowSource(const QString& news)
{
    if (!hasList_)
        source_->setText(news);
    else if (news.isEmpty())
        source_->setText(shown_);
    else
        source_->setText(news + tr(" Still shown: ") + shown_);
}

// Runs after a new list and after each change of an option. The plan is made afresh, so the
// satellites the user had left out are unticked again by their keys; the rest are included.
void CUpdateTranspondersDlg::Replan()
{
    velmor2::UpdateOptions options;
    options.addSatellites = addSatellites_->isChecked();
    options.deleteMissing = deleteMissing_->isChecked();
    options.allSystems = allSystems_->isChecked();
    plan_ = velmor2::PlanTransponderUpdate(doc_, list_, options);
    for (SatelliteUpdate& u : plan_.satellites)
        u.included = !leftOut_.contains(RowKey(u));
    Fill();
}

void CUpdateTranspondersDlg::Fill()
{
    // Setting data, flags and check states emits itemChanged; while this is true OnItemChanged()
    // ignores it. Both ways out of the method must clear it, or later ticks by the user would have
    // no effect.
    filling_ = true;
    // Open rows are remembered by key before the tree is cleared, so ticking an option does not
    // fold up what the user was reading.
    QSet<QString> expanded;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    {
        if (tree_->topLevelItem(i)->isExpanded())
            expanded.insert(tree_->topLevelItem(i)->data(0, kKeyRole).toString());
    }
    tree_->clear();
    if (!hasList_)
    {
        filling_ = false;
        UpdateCounts();
        return;
    }
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (std::size_t e = 0; e < plan_.satellites.size(); ++e)
    {
        const SatelliteUpdate& u = plan_.satellites[e];
        auto* row = new QTreeWidgetItem(tree_, {Utf8(velmor2::SatelliteLine(u, list_, plan_.options))});
        // The index into plan_.satellites by which OnItemChanged() finds the entry. It holds until
        // the next Replan(), which builds the rows again.
        row->setData(0, kEntryRole, static_cast<int>(e));
        row->setData(0, kKeyRole, RowKey(u));
        row->setToolTip(0, row->text(0));
        if (u.Changes(plan_.options.deleteMissing))
        {
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, u.included ? Qt::Checked : Qt::Unchecked);
        }
        else
        {
            // A row that would change nothing has nothing to leave out.
            row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
            row->setForeground(0, grey);
        }
        for (const std::string& line : velmor2::TransponderLines(doc_, u, list_))
            new QTreeWidgetItem(row, {Utf8(line)});
        row->setExpanded(expanded.contains(RowKey(u)));
    }
    const std::vector<std::string> skipped = velmor2::SkippedLines(plan_, list_);
    if (!skipped.empty())
    {
        auto* part =
            new QTreeWidgetItem(tree_, {tr("Transponders of the list skipped (%1)").arg(skipped.size())});
        // No satellite of the plan stands behind this row; -1 fails the range check in
        // OnItemChanged().
        part->setData(0, kEntryRole, -1);
        part->setData(0, kKeyRole, QStringLiteral("skipped"));
        part->setFlags(part->flags() & ~Qt::ItemIsUserCheckable);
        part->setForeground(0, grey);
        for (const std::string& line : skipped)
            new QTreeWidgetItem(part, {Utf8(line)});
        part->setExpanded(expanded.contains(QStringLiteral("skipped")));
    }
    filling_ = false;
    UpdateCounts();
}

void CUpdateTranspondersDlg::OnItemChanged(QTreeWidgetItem* item, int column)
{
    // Child rows describe transponders and have no choice of their own, so changes there are
    // ignored, as are those of rows that cannot be ticked.
    if (filling_ || column != 0 || item->parent() != nullptr || !(item->flags() & Qt::ItemIsUserCheckable))
        return;
    const int entry = item->data(0, kEntryRole).toInt();
    if (entry < 0 || entry >= static_cast<int>(plan_.satellites.size()))
        return;
    SatelliteUpdate& u = plan_.satellites[static_cast<std::size_t>(entry)];
    // The flag acts on the present plan, while leftOut_ makes the choice last through the next
    // one. Both must be kept in step, or toggling an option would bring an unticked satellite
    // back.
    u.included = item->checkState(0) == Qt::Checked;
    if (u.included)
        leftOut_.remove(RowKey(u));
    else
        leftOut_.insert(RowKey(u));
    UpdateCounts();
}

// Refreshes what depends on the ticks without building the tree again, so a single tick leaves the
// rows and the scroll position alone.
void CUpdateTranspondersDlg::UpdateCounts()
{
    const velmor2::GoneCounts gone = velmor2::CountGone(plan_);
    QString deleteText = tr("D&elete the transponders the list no longer has");
    // The figures follow only when transponders would go, for example " (3 transponders; 1 service
    // and 0 favourite-group members go with them)".
    if (gone.transponders > 0)
        deleteText +=
            tr(" (%1; %2 and %3 go with them)")
                .arg(Count(gone.transponders, "transponder", "transponders"),
                     Count(gone.services, "service", "services"),
                     Count(gone.favouriteMembers, "favourite-group member", "favourite-group members"));
    deleteMissing_->setText(deleteText);
    summary_->setText(hasList_ ? Utf8(velmor2::SummaryLine(plan_, list_)) : QString());
    // Passes the present state through, so Apply follows the ticks yet stays disabled during a
    // download, when the options and the tree can still be used.
    SetDownloading(Downloading());
}

void CUpdateTranspondersDlg::OnApply()
{
    // A refusal keeps the dialog open with the plan as it is, so the user can change the options
    // or ticks and try again.
    if (const std::string refusal = velmor2::UpdateRefusal(doc_, plan_); !refusal.empty())
    {
        MessageBox::Information(this, tr("The update cannot be applied: %1.").arg(Utf8(refusal)));
        return;
    }
    accept();
}
