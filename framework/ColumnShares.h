#pragma once
// Keeps the columns of a report list at their shares of the list's width when the list is made
// wider or narrower: the widths last set (by the program or by the user dragging a divider) are
// the shares. A last column that stretches is left to the header.
#include <QObject>

#include <vector>

class QTableView;

namespace velmor2::gui
{

class ColumnShares final : public QObject
{
  public:
    explicit ColumnShares(QTableView* list);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] int ClientWidth() const;
    void Record();
    void Fit();

    QTableView* list_;
    std::vector<int> widths_;
    int recordedWidth_ = 0;
    bool fitting_ = false;
};

} // namespace velmor2::gui
