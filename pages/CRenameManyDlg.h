#pragma once
// "Rename Many...": find and replace in the names of the services of a list, or of the
// satellites, with the options (a regular expression, case ignored), and a preview of every name
// that changes, updated with each key, with the count and the names that cannot be stored.
// "Rename" is offered only when every new name can be stored.
#include "database/edit/RenameMany.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class RenamePreviewModel;

class CRenameManyDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CRenameManyDlg(const velmor2::CVelmor2Doc& doc, QWidget* parent = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Rename Many");

    // The plan for what the fields say now.
    [[nodiscard]] const velmor2::RenamePlan& Plan() const { return plan_; }
    [[nodiscard]] QTableView* Preview() const { return preview_; }

  private:
    void UpdatePreview();
    [[nodiscard]] velmor2::RenameOptions Options() const;

    const velmor2::CVelmor2Doc& doc_;
    velmor2::RenamePlan plan_;
    QLineEdit* find_;
    QLineEdit* replace_;
    QComboBox* names_;
    QCheckBox* regex_;
    QCheckBox* ignoreCase_;
    QTableView* preview_;
    RenamePreviewModel* model_;
    QLabel* summary_;
    QPushButton* rename_ = nullptr;
};
