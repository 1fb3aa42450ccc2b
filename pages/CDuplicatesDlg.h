#pragma once
// "Find Duplicates...": the groups of services the database lists more than once, as a tree: the
// same service, then likely the same, a group per row with its members below it. The member kept
// is ticked, and ticking another member of the group keeps that one instead; a group's own tick
// says whether its other members go (the same service's groups are ticked, the likely ones not).
// "Remove Duplicates" takes the ticked groups as one change.
#include "database/compare/Duplicates.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CDuplicatesDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CDuplicatesDlg(velmor2::DuplicateReport report, QWidget* parent = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Find Duplicates");
    // Item data of a member row: its service index.
    static constexpr int kServiceRole = Qt::UserRole + 1;

    [[nodiscard]] QTreeWidget* Tree() const { return tree_; }
    // The merges the ticks ask for: the same groups first, then the likely ones, each with the
    // member ticked as kept. A likely member that stands for a same group stands for its kept one.
    [[nodiscard]] std::vector<velmor2::ServiceMerge> Merges() const;

  private:
    void Fill();
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void UpdateSummary();
    [[nodiscard]] int KeptOf(const QTreeWidgetItem* group) const;

    velmor2::DuplicateReport report_;
    QTreeWidget* tree_;
    QLabel* summary_;
    QPushButton* remove_;
    std::vector<QTreeWidgetItem*> sameItems_;
    std::vector<QTreeWidgetItem*> likelyItems_;
    bool filling_ = false;
};
