#pragma once
// "Move to Transponder": the transponder the chosen programs go onto. The satellite the first of
// them is on comes first, with its transponders listed as "Program Info" lists them and its own
// transponder chosen; another satellite shows its transponders. The dialog only reads the
// database; OK hands on the transponder chosen.
#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace velmor2
{
class CVelmor2Doc;
}

class CMoveToTransponderDlg : public QDialog
{
    Q_OBJECT

  public:
    // For `programs` programs, the first of them on transponder `transponder` (-1: none in use).
    CMoveToTransponderDlg(const velmor2::CVelmor2Doc& doc, int programs, int transponder,
                          QWidget* parent = nullptr);

    // The transponder chosen (a table index), or -1.
    [[nodiscard]] int Transponder() const;
    [[nodiscard]] QComboBox* Satellites() const { return satellites_; }
    [[nodiscard]] QListWidget* Transponders() const { return transponders_; }

  private:
    // Lists the transponders of the satellite chosen, with `chosen` (a table index) current.
    void ShowSatellite(int chosen);

    const velmor2::CVelmor2Doc& doc_;
    QComboBox* satellites_;
    QListWidget* transponders_;
    QPushButton* ok_ = nullptr;
    std::vector<int> listed_;
};
