/*
 * Edits the frequency, symbol rate and polarisation of a transponder and shows its satellite as
 * read-only text. The caller sets the public members and calls DoModal, which copies them into the
 * controls and runs the dialog. OK checks both numbers before it writes anything back, so the
 * members change together or not at all.
 */
#include "pages/CTransponderInfoDlg.h"

#include "framework/AccessibleNames.h"
#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/DialogButtons.h"
#include "framework/DialogRunner.h"
#include "framework/DialogUnits.h"
#include "framework/FormControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using velmor2::gui::ControlName;
using velmor2::gui::DialogUnits;

namespace
{
constexpr int kPointSize = 10;
constexpr int kIdFrequency = 1049;
constexpr int kIdSymbolRate = 1050;
constexpr int kIdPolarisation = 1051;
constexpr int kIdSatellite = 1052;
constexpr int kLabelX = 15;
constexpr int kFieldX = 95;
constexpr int kFieldWidth = 50;
constexpr int kFieldHeight = 14;

// A label left of its control, on the control's line.
void AddLabel(QWidget* dialog, const DialogUnits& units, const QString& text, int y, QWidget* buddy)
{
    auto* label = new QLabel(text, dialog);
    // The label ends 5 units short of the field: 95 - 15 - 5 gives a width of 75. It starts 2
    // units lower than the field, so a field at 35 has its label at 37.
    label->setGeometry(units.Rect(kLabelX, y + 2, kFieldX - kLabelX - 5, 10));
    label->setBuddy(buddy);
}

QLineEdit* AddField(QWidget* dialog, const DialogUnits& units, int id, const QString& label, int y)
{
    auto* field = new QLineEdit(dialog);
    field->setObjectName(ControlName(id));
    field->setGeometry(units.Rect(kFieldX, y, kFieldWidth, kFieldHeight));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddLabel(dialog, units, label, y, field);
    return field;
}

// Both numbers: unsigned decimal, then within 0..65535.
bool ReadNumber(QLineEdit* field, std::uint32_t& value)
{
    // The range is checked only after the text has been read as a number, since CheckRange works
    // on the value just read. A failure in either step makes accept keep the dialog open.
    return velmor2::gui::ReadUnsigned(field, value) &&
           velmor2::gui::CheckRange(field, value, 0, CTransponderInfoDlg::kMaxValue);
}
} // namespace

CTransponderInfoDlg::CTransponderInfoDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlg141"));
    setWindowTitle(tr(kCaption));
    const DialogUnits units = DialogUnits::FixForm(*this, kPointSize, 159, 139);

    satellite_ = AddField(this, units, kIdSatellite, tr("Satellite"), 10);
    satellite_->setReadOnly(true);
    frequency_ = AddField(this, units, kIdFrequency, tr("Frequency(Mhz)"), 35);
    velmor2::gui::MakeDigitsOnly(frequency_);
    // Any characters can be typed here; OK checks them.
    symbolRate_ = AddField(this, units, kIdSymbolRate, tr("Symbol Rate"), 60);

    polarisation_ = new QComboBox(this);
    polarisation_->setObjectName(ControlName(kIdPolarisation));
    // The position of an entry is the value stored in polarisation: 0 for Vertical, 1 for
    // Horizontal, 2 for Auto. Reordering the entries would change the meaning of stored values.
    polarisation_->addItems({tr("Vertical"), tr("Horizontal"), tr("Auto")});
    polarisation_->setGeometry(units.Rect(kFieldX, 85, kFieldWidth, kFieldHeight));
    AddLabel(this, units, tr("Polarization"), 85, polarisation_);

    velmor2::gui::AddOkCancel(this, units.Rect(15, 110, 50, 14), units.Rect(95, 110, 50, 14));
    velmor2::gui::TabLeavesDropDownLists(this);
    velmor2::gui::NameFormControls(this);
}

int CTransponderInfoDlg::DoModal()
{
    // A value with no entry (a stored 3) shows no choice.
    polarisation_->setCurrentIndex(polarisation >= 0 && polarisation < polarisation_->count() ? polarisation
                                                                                              : -1);
    satellite_->setText(satelliteText);
    // The satellite's name shows whole; the dialog grows with its field.
    velmor2::gui::WidenToShow(this, satellite_, satelliteText);
    frequency_->setText(QString::number(frequency));
    symbolRate_->setText(QString::number(symbolRate));
    // Typing starts in the first field that can be edited, as the satellite field above it is
    // read-only.
    frequency_->setFocus(Qt::OtherFocusReason);
    return velmor2::gui::DialogRunner::Run(*this);
}

void CTransponderInfoDlg::accept()
{
    const int chosen = polarisation_->currentIndex();
    const QString text = satellite_->text();
    // The numbers are read into locals first. If the frequency is fine but the symbol rate is
    // refused, the members still hold what the caller set.
    std::uint32_t newFrequency = 0;
    std::uint32_t newSymbolRate = 0;
    if (!ReadNumber(frequency_, newFrequency) || !ReadNumber(symbolRate_, newSymbolRate))
        return;
    // With no entry chosen this stores -1, so a value that DoModal could not show does not come
    // back unchanged after OK.
    polarisation = chosen;
    satelliteText = text;
    frequency = newFrequency;
    symbolRate = newSymbolRate;
    QDialog::accept();
}
