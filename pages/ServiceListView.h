#pragma once
// A service list as a list widget: one column of bracketed names that scrolls up and down, each
// row drawn with its channel number in front, many rows selected at once.
#include "pages/ServiceView.h"

class QListWidget;
class QRect;
class QWidget;

namespace velmor2::gui
{

class ServiceListView final : public ServiceView
{
  public:
    // The list is made on `parent` at `rect`, with control identifier `id` as its object name.
    ServiceListView(QWidget* parent, int id, const QRect& rect);

    [[nodiscard]] QAbstractItemView* Widget() const override;
    [[nodiscard]] QModelIndex IndexOf(int row) const override;
    [[nodiscard]] int RowOf(const QModelIndex& index) const override;
    void SetRows(std::span<const int> services, const std::function<QString(int)>& text) override;
    void SetRowText(int row, const QString& text) override;
    void SetRowHidden(int row, bool hidden) override;
    [[nodiscard]] bool RowHidden(int row) const override;
    void SetCurrentRow(int row) override;
    void MarkDropRow(int row, bool on, const QBrush& background, const QBrush& text) override;

  private:
    QListWidget* list_;
};

} // namespace velmor2::gui
