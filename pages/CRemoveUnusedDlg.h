#pragma once
// "Remove Unused Transponders...": the transponders no service uses, with their count, and (when
// ticked) the satellites left with no transponder, listed before anything goes. "Remove" takes
// them as one change.
#include "database/edit/UnusedRecords.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class CRemoveUnusedDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CRemoveUnusedDlg(const velmor2::ChannelDatabase& db, QWidget* parent = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Remove Unused Transponders");

    // What goes, as the tick asks for it.
    [[nodiscard]] const velmor2::UnusedRecords& Chosen() const;
    [[nodiscard]] QListWidget* List() const { return list_; }
    [[nodiscard]] QCheckBox* Satellites() const { return satellites_; }

  private:
    void Fill();

    velmor2::UnusedRecords transpondersOnly_;
    velmor2::UnusedRecords withSatellites_;
    QStringList transponderLines_;
    QStringList satelliteLines_;
    QListWidget* list_;
    QCheckBox* satellites_;
    QLabel* summary_;
    QPushButton* remove_ = nullptr;
};
