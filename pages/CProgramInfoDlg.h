#pragma once
// "Program Info" (dialog 144): the values of a new service. The transponder is chosen by
// satellite, then among that satellite's transponders. The dialog only reads the database.
//
// DoModal runs through DialogRunner, so tests work the dialog with DialogRunner::SetNextDriver.
// Controls carry their identifiers ("ctl1066"...); the dialog itself is "dlg144".
#include "database/model/CVelmor2Doc.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CProgramInfoDlg : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int kId = 144;
    // A satellite offers every one of its transponders: the list holds a whole table.
    static constexpr int kListedTransponders = velmor2::kTransponderSlots;

    explicit CProgramInfoDlg(const velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);

    // How Add Program opens the dialog: the first satellite and transponder, the first type, age
    // limit and audio language, no CAS.
    void PrepareForAdd();
    // Fills the controls from the members and runs the dialog modally.
    int DoModal();
    // Members into controls, the satellite list, the preselected satellite and its transponders.
    void OnInitDialog();

    // The values for AddService, once the dialog has closed with OK.
    [[nodiscard]] velmor2::NewService Values() const;

    // Kept by the dialog itself; the data exchange does not touch them.
    int satelliteChoice = 0;
    int transponder = 0;
    std::array<int, kListedTransponders> transponderList{};
    int transponderListCount = 0;

    // Exchanged with the controls.
    int cas = 0;
    int lock = 0;
    int ageLimit = -1;
    int audioLanguage = -1;
    int type = -1;
    std::uint32_t audioPid = 0;
    QString name;
    std::uint32_t pcrPid = 0;
    std::uint32_t pmtPid = 0;
    std::uint32_t serviceId = 0;
    std::uint32_t teletextPid = 0;
    std::uint32_t videoPid = 0;

    // OK while the chosen satellite lists no transponder.
    static constexpr const char* kNoTransponderMessage = QT_TRANSLATE_NOOP(
        "CProgramInfoDlg", "The chosen satellite has no transponder. Choose a satellite with a "
                           "transponder for the program.");

  public slots:
    // OK: the transponder, then every field in exchange order; the first failure keeps the
    // dialog open with the focus on its field.
    void accept() override;

  private:
    void BuildControls();
    // Controls into members (save) or members into controls; false when a field is refused.
    bool UpdateData(bool save);
    void OnSatelliteChange();
    void OnTransponderChange(int entry);
    [[nodiscard]] QString TransponderText(int index) const;

    const velmor2::CVelmor2Doc& doc_;
    QComboBox* satellites_ = nullptr;    // 1066
    QComboBox* transponders_ = nullptr;  // 1067
    QLineEdit* nameEdit_ = nullptr;      // 1054
    QComboBox* typeBox_ = nullptr;       // 1055
    QComboBox* ageBox_ = nullptr;        // 1056
    QComboBox* languageBox_ = nullptr;   // 1057
    QCheckBox* casBox_ = nullptr;        // 1058
    QCheckBox* lockBox_ = nullptr;       // 1059
    QLineEdit* videoEdit_ = nullptr;     // 1060
    QLineEdit* audioEdit_ = nullptr;     // 1061
    QLineEdit* pcrEdit_ = nullptr;       // 1062
    QLineEdit* serviceIdEdit_ = nullptr; // 1063
    QLineEdit* teletextEdit_ = nullptr;  // 1064
    QLineEdit* pmtEdit_ = nullptr;       // 1065
};
