#pragma once
// Dragging the selected rows of a service view: press on a selected row, move, release. The drag
// follows the pointer itself with the pointer captured by its host, so it is the same sequence of
// mouse events for the user and for a test. While it runs, an image of the pressed row follows
// the pointer and the row under it is marked as the place of the drop; over a place that takes no
// drop the pointer says so. The drop itself is the page's: the drag only asks for it by a signal.
//
// A press on one of several selected rows keeps them selected, so they can be dragged; released
// without a drag it selects that row alone.
#include <QObject>
#include <QPoint>

#include <vector>

class QLabel;
class QMouseEvent;
class QWidget;

namespace velmor2::gui
{
class ServiceView;

class ServiceDrag : public QObject
{
    Q_OBJECT

  public:
    // The drag image's top-left corner lies this far right of and below the pointer.
    static constexpr QPoint kImageOffset{10, 14};

    // `host` captures the pointer while a drag runs and holds the drag image; its window is where
    // the drop is looked for.
    explicit ServiceDrag(QWidget* host);
    // A drag still running ends without a drop.
    ~ServiceDrag() override;

    // Drags can begin in `view`.
    void Watch(ServiceView* view);
    [[nodiscard]] bool Dragging() const { return dragging_; }

  signals:
    // The button came up over `target` (today only ever the view the drag began in) with the
    // pointer on row `row`, -1 below the rows: the selected rows of `source` are to go there.
    void DropRequested(velmor2::gui::ServiceView* source, velmor2::gui::ServiceView* target, int row);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the pointer does on a watched view's rows; true when the event is taken.
    bool OnViewMouse(ServiceView* view, QEvent* event);
    bool OnPress(ServiceView* view, const QMouseEvent& mouse);
    bool OnMove(ServiceView* view, const QMouseEvent& mouse);
    bool OnRelease(ServiceView* view);
    void Start(ServiceView* view, int row, const QPoint& globalPos);
    void Track(const QPoint& globalPos);
    void Drop(const QPoint& globalPos);
    void End();
    void MarkDropRow(int row, bool on);
    // The view that would take a drop at `globalPos`, or none. The view with its viewport and
    // scroll bars is one window to the user.
    [[nodiscard]] ServiceView* ViewUnder(const QPoint& globalPos) const;

    QWidget* host_;
    std::vector<ServiceView*> views_;

    bool dragging_ = false;
    int dropRow_ = -1;
    ServiceView* source_ = nullptr;
    ServiceView* hover_ = nullptr;
    QLabel* image_ = nullptr;

    // The press a drag may begin from.
    ServiceView* pressedView_ = nullptr;
    int pressedRow_ = -1;
    QPoint pressedAt_;
    bool pressedInSelection_ = false;
};

} // namespace velmor2::gui
