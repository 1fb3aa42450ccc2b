/*
 * Lets the user pick a satellite and then one of its transponders, and hands back the table index
 * of the one picked. The satellite box drives the list: ShowSatellite refills listed_ and the list
 * widget together, so row n of the list is always listed_[n], and Transponder() translates the
 * current row back through it. The OK button follows whether a row is current.
 */
#include "pages/CMoveToTransponderDlg.h"

#include "database/model/CVelmor2Doc.h"
#include "framework/DialogButtons.h"
#include "framework/Language.h"
#include "framework/NameText.h"
#include "pages/InfoFields.h"
#include "pages/TransponderText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

// The document is held by reference and read again at each change of satellite, so it must outlive
// the dialog.
CMoveToTransponderDlg::CMoveToTransponderDlg(const velmor2::CVelmor2Doc& doc, int programs, int transponder,
                                             QWidget* parent)
    : QDialog(parent), doc_(doc), satellites_(new QComboBox(this)), transponders_(new QListWidget(this))
{
    setObjectName(QStringLiteral("moveToTransponder"));
    setWindowTitle(tr("Move to Transponder"));
    resize(420, 360);
    satellites_->setObjectName(QStringLiteral("moveSatellite"));
    transponders_->setObjectName(QStringLiteral("moveTransponder"));
    auto* intro = new QLabel(tr("Move %1 onto the transponder chosen:")
                                 .arg(velmor2::gui::TranslateCount("CMoveToTransponderDlg", "%n program",
                                                                   "%n programs", programs)),
                             this);
    auto* satelliteLabel = new QLabel(tr("&Satellite"), this);
    satelliteLabel->setBuddy(satellites_);
    auto* transponderLabel = new QLabel(tr("&Transponder"), this);
    transponderLabel->setBuddy(transponders_);
    satellites_->setAccessibleName(tr("Satellite"));
    transponders_->setAccessibleName(tr("Transponder"));
    QDialogButtonBox* buttons = velmor2::gui::AddActionButtons(this, tr("&Move"), ok_);

    const auto& db = doc_.db;
    for (int s = 0; s < db.SatellitesInUse(); ++s)
        satellites_->addItem(velmor2::gui::NameFieldToText(db.satellites[static_cast<std::size_t>(s)].name),
                             s);
    // An index of -1 or one past the transponders in use has no satellite to look up and gives -1.
    const int satellite =
        transponder >= 0 && transponder < db.TranspondersInUse()
            ? static_cast<int>(velmor2::GetBits(db.transponders[static_cast<std::size_t>(transponder)].flags,
                                                velmor2::TpFlags::satelliteIndex))
            : -1;
    // The satellite index comes from the record's flags and may lie beyond the list: with 3
    // satellites, 5 becomes -1, and the next step falls back to the first. With no satellites the
    // box stays without a choice.
    satellites_->setCurrentIndex(satellite < satellites_->count() ? satellite : -1);
    if (satellites_->currentIndex() < 0 && satellites_->count() > 0)
        satellites_->setCurrentIndex(0);

    auto* form = new QFormLayout;
    form->addRow(satelliteLabel, satellites_);
    form->addRow(transponderLabel, transponders_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form, 1);
    layout->addWidget(buttons);

    // `activated` fires for the user's choice and not for setCurrentIndex. No transponder is asked
    // for, so the first one of the satellite becomes current.
    connect(satellites_, &QComboBox::activated, this, [this] { ShowSatellite(-1); });
    connect(transponders_, &QListWidget::currentRowChanged, this,
            [this](int row) { ok_->setEnabled(row >= 0); });
    connect(transponders_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Comes last because it uses ok_ and the satellite selected above.
    ShowSatellite(transponder);
}

void CMoveToTransponderDlg::ShowSatellite(int chosen)
{
    // An empty satellite box has no valid data, which would otherwise read as satellite 0.
    const int satellite = satellites_->currentData().isValid() ? satellites_->currentData().toInt() : -1;
    listed_ = velmor2::gui::TranspondersOf(doc_.db, satellite);
    transponders_->clear();
    for (const int t : listed_)
        transponders_->addItem(
            velmor2::gui::TransponderText(doc_.db.transponders[static_cast<std::size_t>(t)]));
    const auto at = std::find(listed_.begin(), listed_.end(), chosen);
    // With listed_ {4, 7, 9}, a chosen 7 gives row 1, while -1 or any index not listed gives row
    // 0. An empty list gives -1.
    transponders_->setCurrentRow(at != listed_.end() ? static_cast<int>(at - listed_.begin())
                                 : listed_.empty()   ? -1
                                                     : 0);
    // Set directly as well, because currentRowChanged is not emitted when the row stays at -1, as
    // with an empty list at the start.
    ok_->setEnabled(transponders_->currentRow() >= 0);
}

int CMoveToTransponderDlg::Transponder() const
{
    const int row = transponders_->currentRow();
    return row >= 0 && row < static_cast<int>(listed_.size()) ? listed_[static_cast<std::size_t>(row)] : -1;
}
