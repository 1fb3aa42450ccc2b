#pragma once
// The "Satellite/Transponder" page: satellites, their transponders and their LNB settings.
// It keeps no copy of the database: the lists map rows to table indices, and every operation
// reads and changes the document itself.
#include "database/model/ChannelDatabase.h"
#include "framework/Retranslatable.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QItemSelection;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace velmor2
{
class CVelmor2Doc;
namespace gui
{
class DynamicLayout;
class FormControls;
class InfoFields;
} // namespace gui
} // namespace velmor2

class CPage1 : public QWidget, public velmor2::gui::Retranslatable
{
    Q_OBJECT

  public:
    explicit CPage1(velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);
    ~CPage1() override;

    static constexpr const char* kCaption = QT_TR_NOOP("Satellite/Transponder");
    // Update while "Sat. Info" shows no satellite.
    static constexpr const char* kNoSatelliteMessage = QT_TR_NOOP("There is no satellite to update.");

    // Every text of the page again, in the language now chosen.
    void Retranslate() override;

    // Runs once, when the sheet first shows the page: columns from the lists' widths, positions
    // and row counts back to 0.
    void OnInitDialog();
    // Refills the satellite list when the document holds a database.
    void RefreshSatellites();
    void FillSatelliteList();
    // Lists the transponders of satellite `s`; -1 when it has none, else 0.
    int FillTransponderList(int s);
    // Shows satellite `s` in the "Sat. Info" controls.
    void ShowSatellite(int s);
    // Refills the lists with satellite `satellite` and transponder row `transponderRow` current
    // and selected (row 0 too), each limited to its list: the place of an edit undone or redone.
    void RestorePlace(int satellite, int transponderRow);

    // "Sat. Info" changed by the user and not stored yet.
    [[nodiscard]] bool HasUnstoredFields() const;
    // Stores such fields as Update does; false when a value is refused.
    bool StoreFields();
    // Before the page stops showing its satellite: asks what becomes of unstored fields. False
    // when the user stays.
    bool LeaveRecord();

    [[nodiscard]] int CurrentSatellite() const { return currentSatellite_; }
    [[nodiscard]] int CurrentTransponderRow() const { return currentTransponderRow_; }
    [[nodiscard]] int SatelliteRows() const { return satelliteRows_; }
    [[nodiscard]] int TransponderRows() const { return transponderRows_; }
    // The transponder table index that row `row` of the transponder list shows, or -1.
    [[nodiscard]] int TransponderAt(int row) const;

  public slots:
    // Commands of the page's context menus; they arrive through the main window.
    void OnAddSatellite();
    void OnDeleteSatellite();
    void OnAddTransponder();
    void OnDeleteTransponder();
    void OnEditTransponder();
    // "Move to Satellite...": the selected transponders, with their services, to another satellite.
    void OnMoveTransponders();
    // Button "Update": the "Sat. Info" controls into the current satellite.
    void OnUpdate();

  signals:
    // A satellite or transponder was deleted and its services with it: the lists of services
    // (the "Group/Channel" page's) no longer show the database.
    void ServiceListsChanged();

  protected:
    // A larger page gives the room to the two lists; "Sat. Info" keeps its size below them.
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The controls box by box; each builder places its box's controls, registers how they grow
    // with the page and connects them, a list with its keys and context menu.
    void CreateControls();
    void BuildSatelliteBox(const velmor2::gui::FormControls& form);
    void BuildTransponderBox(const velmor2::gui::FormControls& form);
    // Gives back the Update button, the last in the tab order.
    QPushButton* BuildInfoBox(const velmor2::gui::FormControls& form);
    // A list's context menu; closed, it gives the lists' keys back.
    QMenu* MakeMenu(const QString& name);
    void OnSatelliteSelectionChanged(const QItemSelection& deselected);
    // The lists' column headers, once the lists have their columns.
    void SetHeaders();
    // "Sat. Info" shows no satellite: the initial values, no input taken.
    void ClearSatellite();
    // Update's work: false when a value is refused (its message has been shown).
    bool StoreSatellite();
    [[nodiscard]] QString SatelliteName(int s) const;
    [[nodiscard]] QString DeleteSatelliteQuestion(int s) const;
    [[nodiscard]] QString DeleteTransponderQuestion(int t) const;
    [[nodiscard]] QString DeleteSatellitesQuestion(const std::vector<int>& satellites) const;
    [[nodiscard]] QString DeleteTranspondersQuestion(const std::vector<int>& transponders) const;
    // The transponders (table indices) of the selected rows, in list order.
    [[nodiscard]] std::vector<int> SelectedTransponders() const;
    // Runs `remove` (one delete of the document), then lists the transponders left and tells the
    // other page.
    void DeleteTranspondersAndShow(const std::function<void()>& remove);
    void ShowMenu(QMenu* menu, const QList<QAction*>& actions, QTableWidget* list, const QPoint& pos);
    [[nodiscard]] QAction* Command(int id) const;
    QAction* Mirror(QAction* key, int id) const;
    void MarkModifiedIf(bool changed);
    // Bytes of a satellite name the loaded model keeps: what the Name boxes accept.
    [[nodiscard]] int SatelliteNameBytes() const;
    // The one selected transponder row, which becomes the current row; -1 when there is none to
    // act on.
    int TakeTransponderRow();
    // The Transponder Info dialog for transponder `index` (-1: a new one) of the current
    // satellite; OK stores the values and refills the list.
    void RunTransponderDialog(int index, int polarisation, std::uint32_t frequency, std::uint32_t symbolRate);

    velmor2::CVelmor2Doc& doc_;

    int currentSatellite_ = 0;
    int currentTransponderRow_ = 0;
    int satelliteRows_ = 0;
    int transponderRows_ = 0;
    std::array<int, velmor2::kSatelliteSlots> satelliteRowMap_{};
    std::array<int, velmor2::kTransponderSlots> transponderRowMap_{};
    // Set while the page itself changes a list's selection.
    bool following_ = false;
    // The "Selected" value last shown: a box left alone keeps the stored 2-bit value.
    std::uint32_t shownSelected_ = 0;

    QTableWidget* satellites_ = nullptr;
    QTableWidget* transponders_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* lnbType_ = nullptr;
    QComboBox* diseqcPort_ = nullptr;
    QCheckBox* tone22k_ = nullptr;
    QComboBox* lnb12V_ = nullptr;
    QLineEdit* lnbFreqHigh_ = nullptr;
    QLineEdit* lnbFreqLow_ = nullptr;
    QCheckBox* motor_ = nullptr;
    QCheckBox* selected_ = nullptr;
    QMenu* satMenu_ = nullptr;
    QMenu* tpMenu_ = nullptr;
    // The lists' keys, which the context menus show.
    QAction* satDelete_ = nullptr;
    QAction* satRename_ = nullptr;
    QAction* tpDelete_ = nullptr;
    QAction* tpEdit_ = nullptr;
    QAction* tpMove_ = nullptr;
    velmor2::gui::InfoFields* info_ = nullptr;
    std::unique_ptr<velmor2::gui::DynamicLayout> layout_;
};
