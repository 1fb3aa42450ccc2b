#pragma once
// The "Transponder Info." dialog (141): frequency, symbol rate and polarisation of a transponder
// of the current satellite, whose name it shows for information.
//
// Set the members, DoModal (through DialogRunner, so tests can work it), read them after OK.
// Controls: "ctl1052" satellite, "ctl1049" frequency, "ctl1050" symbol rate, "ctl1051"
// polarisation, "ctl1" OK, "ctl2" Cancel; the dialog is "dlg141".
#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QLineEdit;

class CTransponderInfoDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CTransponderInfoDlg(QWidget* parent = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Transponder Info.");
    static constexpr std::uint32_t kMaxValue = 65535; // both numbers end up in 16-bit fields

    // The entry of list 1051: 0 Vertical, 1 Horizontal, 2 Auto; -1 when none is chosen (a
    // stored 3 opens with none chosen).
    int polarisation = -1;
    QString satelliteText;
    std::uint32_t frequency = 0;
    std::uint32_t symbolRate = 0;

    // Shows the members, runs the dialog; QDialog::Accepted after a valid OK, the members then
    // hold what was entered. Cancel leaves them as they were.
    int DoModal();

    // OK: the fields are checked in order; the first failure shows its message, puts the focus on
    // its field and keeps the dialog open.
    void accept() override;

  private:
    QLineEdit* satellite_;
    QLineEdit* frequency_;
    QLineEdit* symbolRate_;
    QComboBox* polarisation_;
};
