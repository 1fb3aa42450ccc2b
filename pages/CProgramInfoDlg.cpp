/*
 * Runs a modal form that gathers the values of one new service. DoModal copies the public members
 * into the controls, fills the two lists and hands over to DialogRunner; OK carries the controls
 * back into the members, from which Values() builds the record. The satellite and transponder
 * choice takes another path: the handlers of the two lists store it as the user picks, and
 * UpdateData leaves it alone. The satellite has to be settled before the transponder list can be
 * filled, since the second list follows from the first.
 */
#include "pages/CProgramInfoDlg.h"

#include "framework/AccessibleNames.h"
#include "framework/CommandIds.h"
#include "framework/DataExchange.h"
#include "framework/DialogRunner.h"
#include "framework/FormControls.h"
#include "framework/MessageBox.h"
#include "framework/NameText.h"
#include "pages/TransponderText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using velmor2::gui::DialogUnits;
using velmor2::gui::FormControls;

namespace
{
constexpr int kFontPointSize = 10;

// Reads one number field into `value`; on failure the message has been shown.
bool ExchangeNumber(QLineEdit* field, std::uint32_t& value, bool save)
{
    // Writing to the control cannot fail, so this direction reports true; that lets UpdateData
    // chain the number fields with && whether it loads or saves.
    if (!save)
    {
        field->setText(QString::number(value));
        return true;
    }
    return velmor2::gui::ReadUnsigned(field, value);
}
} // namespace

// The document is held by reference and has to outlive the dialog. The satellite and transponder
// lists stay empty until DoModal fills them.
CProgramInfoDlg::CProgramInfoDlg(const velmor2::CVelmor2Doc& doc, QWidget* parent)
    : QDialog(parent), doc_(doc)
{
    setObjectName(QStringLiteral("dlg%1").arg(kId));
    setWindowTitle(tr("Program Info"));
    BuildControls();
}

void CProgramInfoDlg::BuildControls()
{
    const FormControls form(this, DialogUnits::FixForm(*this, kFontPointSize, 234, 229));

    // Labels stand left of their controls, on the same line.
    form.Label(tr("Satellite"), 15, 12, 48, 10);
    satellites_ = form.DropDownList(1066, 65, 10, 70, 130);
    form.Label(tr("Transponder"), 15, 32, 48, 10);
    transponders_ = form.DropDownList(1067, 65, 30, 155, 140);

    form.Label(tr("Name"), 15, 66, 48, 10);
    nameEdit_ = form.Edit(1054, 65, 65, 45, 12);
    // A service name holds 16 bytes: typing past them is refused rather than cut on storing.
    nameEdit_->setValidator(new velmor2::gui::NameValidator(velmor2::kServiceNameSize, nameEdit_));
    form.Label(tr("Type"), 15, 92, 48, 10);
    typeBox_ = form.DropDownList(1055, 65, 90, 48, 50, velmor2::gui::ServiceTypeItems());
    form.Label(tr("Age Limit"), 15, 118, 48, 10);
    ageBox_ = form.DropDownList(1056, 65, 116, 48, 50, velmor2::gui::AgeLimitItems());
    QLabel* languageLabel = form.Label(tr("Audio Lang"), 15, 142, 48, 10);
    languageBox_ = form.DropDownList(1057, 65, 140, 48, 45);
    // The hidden list still takes part in UpdateData. It is given no entries here, so it has no
    // current entry and audioLanguage becomes -1 on OK; Values() does not pass that member on.
    languageLabel->hide();
    languageBox_->hide();

    casBox_ = form.CheckBox(1058, tr("CAS"), 15, 170, 29, 8);
    lockBox_ = form.CheckBox(1059, tr("LOCK"), 65, 170, 34, 8);

    struct NumberField
    {
        int id;
        const char* label;
        int y;
        QLineEdit** edit;
    };
    // QT_TR_NOOP only marks the texts for translation, and tr() in the loop looks them up. Each
    // row holds the address of a member pointer, which the loop fills. A label sits one unit below
    // the top of its field: the Audio PID field is at 86, its label at 87.
    const NumberField numbers[] = {
        {1060, QT_TR_NOOP("Video PID"), 65, &videoEdit_},
        {1061, QT_TR_NOOP("Audio PID"), 86, &audioEdit_},
        {1062, QT_TR_NOOP("PCR PID"), 105, &pcrEdit_},
        {1063, QT_TR_NOOP("Service ID"), 126, &serviceIdEdit_},
        {1064, QT_TR_NOOP("TText PID"), 148, &teletextEdit_},
        {1065, QT_TR_NOOP("PMT"), 170, &pmtEdit_},
    };
    for (const NumberField& n : numbers)
    {
        form.Label(tr(n.label), 135, n.y + 1, 43, 10);
        *n.edit = form.NumberEdit(n.id, 180, n.y, 40, 12);
    }

    QPushButton* ok = form.Button(velmor2::gui::Ctl::IdOk, tr("OK"), 45, 201, 50, 14);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QPushButton* cancel = form.Button(2, tr("Cancel"), 125, 201, 50, 14);
    connect(ok, &QPushButton::clicked, this, &CProgramInfoDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CProgramInfoDlg::reject);
    // The activated signal comes from a pick by the user, not from setCurrentIndex, so code that
    // changes the choice itself has to call the handler too.
    connect(satellites_, &QComboBox::activated, this, &CProgramInfoDlg::OnSatelliteChange);
    connect(transponders_, &QComboBox::activated, this, &CProgramInfoDlg::OnTransponderChange);
    velmor2::gui::TabLeavesDropDownLists(this);
    velmor2::gui::NameFormControls(this);
}

// Sets members only, so it has to run before DoModal, which copies them into the controls.
void CProgramInfoDlg::PrepareForAdd()
{
    satelliteChoice = 0;
    transponder = 0;
    type = 0;
    ageLimit = 0;
    audioLanguage = 0;
    cas = 0;
}

int CProgramInfoDlg::DoModal()
{
    OnInitDialog();
    return velmor2::gui::DialogRunner::Run(*this);
}

void CProgramInfoDlg::OnInitDialog()
{
    // Loading the controls has no failing path, so the result is not looked at.
    UpdateData(false);

    satellites_->clear();
    const int satelliteCount = doc_.db.SatellitesInUse();
    for (int s = 0; s < satelliteCount; ++s)
        satellites_->addItem(
            velmor2::gui::NameFieldToText(doc_.db.satellites[static_cast<std::size_t>(s)].name));

    // The satellite of the table's first transponder. With no transponder there is none to
    // follow and the first satellite is offered; a transponder naming no satellite leaves the
    // list without choice.
    int preselected = 0;
    if (doc_.db.settings.transponderCount > 0)
    {
        // The index comes from a bit field and may lie past the satellites in use. With 4 in use,
        // an index of 2 selects the third entry, while 4 gives -1.
        preselected = static_cast<int>(
            velmor2::GetBits(doc_.db.transponders[0].flags, velmor2::TpFlags::satelliteIndex));
        if (preselected >= satelliteCount)
            preselected = -1;
    }
    // The list is as wide as its longest satellite name, the dialog too if need be.
    velmor2::gui::WidenToShow(this, satellites_);
    satellites_->setCurrentIndex(preselected);
    // Called by hand because setCurrentIndex does not emit activated; without it the transponder
    // list would not match the preselected satellite.
    OnSatelliteChange();
}

void CProgramInfoDlg::OnSatelliteChange()
{
    // transponderList maps a row of the combo box to an index in the transponder table. If the
    // satellite owns transponders 4, 9 and 12, the rows 0, 1 and 2 stand for them, and picking the
    // second row sets transponder to 9. Both lists have to be filled in the same order.
    transponderList.fill(0);
    transponderListCount = 0;
    satelliteChoice = satellites_->currentIndex();

    for (const int t : velmor2::gui::TranspondersOf(doc_.db, satelliteChoice))
        transponderList[static_cast<std::size_t>(transponderListCount++)] = t;

    QStringList texts;
    texts.reserve(transponderListCount);
    for (int i = 0; i < transponderListCount; ++i)
        texts.append(TransponderText(transponderList[static_cast<std::size_t>(i)]));
    transponders_->clear();
    transponders_->addItems(texts);
    transponders_->setCurrentIndex(transponderListCount > 0 ? 0 : -1);
    // The first row is taken over at once, as no activated signal follows. With an empty list
    // transponder keeps its earlier value, and accept refuses OK in that state.
    if (transponderListCount > 0)
        transponder = transponderList[0];
}

void CProgramInfoDlg::OnTransponderChange(int entry)
{
    if (entry >= 0 && entry < transponderListCount)
        transponder = transponderList[static_cast<std::size_t>(entry)];
}

QString CProgramInfoDlg::TransponderText(int index) const
{
    return velmor2::gui::TransponderText(doc_.db.transponders[static_cast<std::size_t>(index)]);
}

bool CProgramInfoDlg::UpdateData(bool save)
{
    // Any nonzero member ticks the box, but saving yields just 0 or 1: a member of 5 comes back as
    // 1.
    auto check = [save](QCheckBox* box, int& value)
    {
        if (save)
            value = box->isChecked() ? 1 : 0;
        else
            box->setChecked(value != 0);
    };
    auto choice = [save](QComboBox* box, int& value)
    {
        // A value without an entry shows no choice: 7 in a list of 3 entries gives -1, and saving
        // with nothing picked stores -1.
        if (save)
            value = box->currentIndex();
        else
            box->setCurrentIndex(value >= 0 && value < box->count() ? value : -1);
    };
    check(casBox_, cas);
    check(lockBox_, lock);
    choice(ageBox_, ageLimit);
    choice(languageBox_, audioLanguage);
    choice(typeBox_, type);
    // Fields are read in a fixed order and the first refusal ends the exchange. Members read
    // before it then hold new values and the later ones their old values, so Values() is
    // meaningful only after OK has gone through; the next OK reads every field again.
    if (!ExchangeNumber(audioEdit_, audioPid, save))
        return false;
    if (save)
    {
        // The validator keeps typed names storable and within the field; a name set by other
        // means is checked here as well.
        std::string bytes;
        if (!velmor2::gui::ReadName(nameEdit_, bytes))
            return false;
        if (static_cast<int>(bytes.size()) > velmor2::kServiceNameSize)
        {
            velmor2::gui::FailField(nameEdit_, velmor2::gui::MaxCharsMessage(velmor2::kServiceNameSize));
            return false;
        }
        name = nameEdit_->text();
    }
    else
    {
        nameEdit_->setText(name);
    }
    return ExchangeNumber(pcrEdit_, pcrPid, save) && ExchangeNumber(pmtEdit_, pmtPid, save) &&
           ExchangeNumber(serviceIdEdit_, serviceId, save) &&
           ExchangeNumber(teletextEdit_, teletextPid, save) && ExchangeNumber(videoEdit_, videoPid, save);
}

void CProgramInfoDlg::accept()
{
    // A service on a transponder of another satellite, or on none, is never added.
    if (transponderListCount == 0)
    {
        velmor2::gui::MessageBox::Show(this, tr(kNoTransponderMessage), QMessageBox::Ok, QMessageBox::Ok,
                                       QMessageBox::Warning);
        satellites_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The base accept closes the dialog, so it is reached only once every field has been read; a
    // refused field returns with the dialog still open.
    if (!UpdateData(true))
        return;
    QDialog::accept();
}

velmor2::NewService CProgramInfoDlg::Values() const
{
    velmor2::NewService values;
    values.transponder = transponder;
    // Text that cannot be turned into bytes would give an empty name here rather than an error,
    // which is why UpdateData checks the name before the dialog closes.
    values.name = velmor2::gui::TextToNameBytes(name).value_or(std::string());
    values.type = type;
    values.ageLimit = ageLimit;
    values.cas = cas != 0;
    values.lock = lock != 0;
    values.videoPid = videoPid;
    values.audioPid = audioPid;
    values.pcrPid = pcrPid;
    values.teletextPid = teletextPid;
    values.pmtPid = pmtPid;
    values.serviceId = serviceId;
    return values;
}
