#pragma once
// "Compare With...": what a chosen file (B, after) adds, removes and changes against the open
// database (A, before), in the groups velmor2-cli diff prints them (satellites, transponders,
// services, TV order, radio order, favourite groups), as a tree with counts; the details of a row
// wrap in their column and show one change a line in its tooltip. The filter box keeps the rows
// whose text holds what is typed. Double-clicking a row that names a service of the open database
// reports it through ServiceChosen, which the main window turns into selecting it on the
// "Group/Channel" page.
#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmor2
{
struct DatabaseDiff;
}

class CCompareDlg : public QDialog
{
    Q_OBJECT

  public:
    // `diff` is the chosen file's database against the open one's (DiffDatabases(open, file)).
    CCompareDlg(const velmor2::DatabaseDiff& diff, const QString& titleA, const QString& fileB,
                QWidget* parent = nullptr);

    static constexpr const char* kCaption = QT_TR_NOOP("Compare");
    // Item data: the index in the open database of the service a row names, or -1.
    static constexpr int kServiceRole = Qt::UserRole + 1;

    [[nodiscard]] QTreeWidget* Tree() const { return tree_; }

  signals:
    void ServiceChosen(int service);

  private:
    void Fill(const velmor2::DatabaseDiff& diff);
    void ApplyFilter(const QString& text);
    void OnDoubleClick(QTreeWidgetItem* item);

    QLineEdit* filter_;
    QTreeWidget* tree_;
    QLabel* summary_;
};
