/*
 * Shows which records a removal would take and lets the user decide whether satellites go with the
 * transponders. The constructor searches the database once for either answer and prepares the
 * display lines, so the tick only switches between two finished results. Fill rebuilds the list,
 * the summary and the state of the button after each toggle, and Chosen() gives the caller the
 * result that matches the tick. The dialog itself removes nothing.
 */
#include "pages/CRemoveUnusedDlg.h"

#include "database/compare/DatabaseDiff.h"
#include "database/compare/Duplicates.h"
#include "database/model/NameCodec.h"
#include "framework/DialogButtons.h"
#include "framework/Language.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The database is not kept: the results belong to the moment of construction and do not follow
// later changes to it.
CRemoveUnusedDlg::CRemoveUnusedDlg(const velmor2::ChannelDatabase& db, QWidget* parent)
    : QDialog(parent), transpondersOnly_(velmor2::FindUnusedRecords(db, false)),
      withSatellites_(velmor2::FindUnusedRecords(db, true)), list_(new QListWidget(this)),
      satellites_(new QCheckBox(this)), summary_(new QLabel(this))
{
    setObjectName(QStringLiteral("CRemoveUnusedDlg"));
    setWindowTitle(tr(kCaption));
    resize(480, 400);
    const velmor2::DatabaseView view(db);
    // These lines come from the search that includes satellites, yet Fill shows them in both
    // states. List and summary agree only as long as both searches find the same transponders.
    for (const int t : withSatellites_.transponders)
        transponderLines_
            << tr("Transponder %1").arg(QString::fromStdString(velmor2::TransponderKey(view, t)));
    for (const int s : withSatellites_.satellites)
        satelliteLines_ << tr("Satellite %1")
                               .arg(QString::fromStdString(
                                   velmor2::NameToUtf8(velmor2::NameBytes(view.Satellite(s).name))));

    auto* intro = new QLabel(tr("&These go:"), this);
    intro->setBuddy(list_);
    list_->setObjectName(QStringLiteral("unusedList"));
    list_->setAccessibleName(tr("Records to remove"));
    satellites_->setObjectName(QStringLiteral("unusedSatellites"));
    satellites_->setText(
        tr("Also the &satellites left with no transponder (%1)").arg(satelliteLines_.size()));
    summary_->setObjectName(QStringLiteral("unusedSummary"));
    summary_->setAccessibleName(tr("What goes"));

    // This supplies remove_, which Fill uses, so it has to come before the first call of Fill.
    QDialogButtonBox* buttons = velmor2::gui::AddActionButtons(this, tr("&Remove"), remove_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(list_, 1);
    layout->addWidget(satellites_);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    connect(satellites_, &QCheckBox::toggled, this, &CRemoveUnusedDlg::Fill);
    Fill();
}

// Returns a reference to a member: it is valid only while the dialog lives, and a later toggle
// makes the next call return the other result.
const velmor2::UnusedRecords& CRemoveUnusedDlg::Chosen() const
{
    return satellites_->isChecked() ? withSatellites_ : transpondersOnly_;
}

void CRemoveUnusedDlg::Fill()
{
    list_->clear();
    list_->addItems(transponderLines_);
    // With 3 transponder lines and 1 satellite line, the list has 3 rows without the tick and 4
    // with it.
    if (satellites_->isChecked())
        list_->addItems(satelliteLines_);
    const velmor2::UnusedRecords& chosen = Chosen();
    if (chosen.Empty())
        summary_->setText(tr("Every transponder carries a service: nothing to remove."));
    else
        summary_->setText(
            tr("%1 and %2 will be removed.")
                .arg(velmor2::gui::TranslateCount("CRemoveUnusedDlg", "%n transponder", "%n transponders",
                                                  chosen.transponders.size()),
                     velmor2::gui::TranslateCount("CRemoveUnusedDlg", "%n satellite", "%n satellites",
                                                  chosen.satellites.size())));
    remove_->setEnabled(!chosen.Empty());
}
