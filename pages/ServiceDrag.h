#pragma once
// Dragging the selected rows of a service view: press on a selected row, move, release. The drag
// follows the pointer itself with the pointer captured by its host, so it is the same sequence of
// mouse events for the user and for a test. While it runs, an image of the pressed row (with the
// number of rows dragged, when there are several) follows the pointer, and over a watched view
// that takes the drop the row under it is marked as the place of the drop (or every row, where the
// drop takes no place); over a place that takes no drop the pointer says so, and a view that
// refuses says why. Which view takes a drop from which is the host's rule; the drop itself is the
// page's: the drag only asks for it by a signal.
//
// A press on one of several selected rows keeps them selected, so they can be dragged; released
// without a drag it selects that row alone.
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QPixmap;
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
    // The widest the image of a row is.
    static constexpr int kImageWidth = 360;

    // `host` captures the pointer while a drag runs and holds the drag image; its window is where
    // the drop is looked for.
    explicit ServiceDrag(QWidget* host);
    // A drag still running ends without a drop.
    ~ServiceDrag() override;

    // What a view does with a drop from another (or the same) view.
    struct Drop
    {
        enum Kind
        {
            kRefused,  // nothing: `refusal` says why, where there is a reason to give
            kOnRow,    // the rows go in front of the row dropped on
            kAnywhere, // the rows go, wherever on the view they are dropped
        };
        Kind kind = kOnRow;
        QString refusal{};
    };
    using DropRule = std::function<Drop(ServiceView* source, ServiceView* target)>;

    // Drags can begin in `view`, and end in it; a view hidden takes no part.
    void Watch(ServiceView* view);
    // Without a rule a drop is taken only by the view the drag began in, on a row.
    void SetDropRule(DropRule rule) { rule_ = std::move(rule); }
    [[nodiscard]] bool Dragging() const { return dragging_; }

  signals:
    // The button came up over `target` with the pointer on row `row`, -1 below the rows (or on a
    // view that takes a drop anywhere): the selected rows of `source` are to go there.
    void DropRequested(velmor2::gui::ServiceView* source, velmor2::gui::ServiceView* target, int row);
    // The pointer came over a view that refuses the drop, for this reason.
    void DropRefused(const QString& why);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the pointer does on a watched view's rows; true when the event is taken.
    bool OnViewMouse(ServiceView* view, QEvent* event);
    bool OnPress(ServiceView* view, const QMouseEvent& mouse);
    bool OnMove(ServiceView* view, const QMouseEvent& mouse);
    bool OnRelease(ServiceView* view);
    void Start(ServiceView* view, int row, const QPoint& globalPos);
    // The image: the pressed row, and under it how many rows go when there are several.
    [[nodiscard]] QPixmap Image(ServiceView* view, int row) const;
    void Track(const QPoint& globalPos);
    void Release(const QPoint& globalPos);
    void End();
    // Moves the drop mark to row `row` of `view` (-1: every row; no view: nowhere).
    void Mark(ServiceView* view, int row);
    // The watched view showing at `globalPos`, or none. The view with its viewport and scroll
    // bars is one window to the user.
    [[nodiscard]] ServiceView* ViewUnder(const QPoint& globalPos) const;
    [[nodiscard]] Drop RuleFor(ServiceView* target) const;

    QWidget* host_;
    std::vector<ServiceView*> views_;

    DropRule rule_;
    bool dragging_ = false;
    ServiceView* source_ = nullptr;
    // Where the drop would land: the view under the pointer that takes it, and its row.
    ServiceView* hover_ = nullptr;
    int dropRow_ = -1;
    // The mark as shown, and the refusal last said.
    ServiceView* markedView_ = nullptr;
    int markedRow_ = -1;
    QString refusalSaid_;
    QLabel* image_ = nullptr;

    // The press a drag may begin from.
    ServiceView* pressedView_ = nullptr;
    int pressedRow_ = -1;
    QPoint pressedAt_;
    bool pressedInSelection_ = false;
};

} // namespace velmor2::gui
