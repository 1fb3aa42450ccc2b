#pragma once
// "File > Received From Box...": the copies of the lists received from a box, newest first, with
// when they came and what they hold. Open (or a double-click) chooses one.
#include "database/io/ReceivedLists.h"

#include <QDialog>

#include <vector>

class QTreeWidget;

class CReceivedListsDlg : public QDialog
{
    Q_OBJECT

  public:
    explicit CReceivedListsDlg(std::vector<velmor2::ReceivedList> lists, QWidget* parent = nullptr);

    // The copy chosen, once the dialog ends with Open.
    [[nodiscard]] std::string Chosen() const;
    [[nodiscard]] QTreeWidget* List() const { return list_; }

  private:
    std::vector<velmor2::ReceivedList> lists_;
    QTreeWidget* list_ = nullptr;
};
