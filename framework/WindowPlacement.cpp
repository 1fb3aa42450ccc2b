/*
 * Saves and restores a window's geometry and page number through one settings group, and
 * separately moves a window off a given screen rectangle. The save and read functions each open
 * the settings afresh and let them go when done, so no state is held between calls.
 */
#include "framework/WindowPlacement.h"

#include "framework/AppSettings.h"

#include <QByteArray>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace velmor2::gui
{

namespace
{
constexpr const char* kPlacementKey = "Placement";
constexpr const char* kPageKey = "Page";

std::unique_ptr<QSettings> OpenWindowSection()
{
    auto settings = OpenSettings();
    settings->beginGroup(QString::fromLatin1(kWindowSection));
    return settings;
}
} // namespace

void SaveWindowPlacement(const QWidget& window, std::optional<int> page)
{
    auto settings = OpenWindowSection();
    settings->setValue(QString::fromLatin1(kPlacementKey), window.saveGeometry());
    // Without a page, the number stored earlier stays.
    if (page)
        settings->setValue(QString::fromLatin1(kPageKey), *page);
}

bool RestoreWindowPlacement(QWidget& window)
{
    const QByteArray placement = OpenWindowSection()->value(QString::fromLatin1(kPlacementKey)).toByteArray();
    return !placement.isEmpty() && window.restoreGeometry(placement);
}

int StoredPage()
{
    bool ok = false;
    const int page = OpenWindowSection()->value(QString::fromLatin1(kPageKey)).toInt(&ok);
    // A missing, non-numeric or negative value gives page 0.
    return ok && page >= 0 ? page : 0;
}

void MoveClearOf(QWidget& window, const QRect& keep)
{
    const QRect frame = window.frameGeometry();
    const QScreen* screen = window.screen();
    if (!frame.intersects(keep) || screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    constexpr int kGap = 8;
    auto within = [&room, &frame](QPoint at)
    {
        // QRect::right() is left + width - 1, hence the + 1: in a room 1920 wide from 0, a frame
        // 400 wide may start at 1520 at most. The max keeps the upper limit from falling below the
        // lower, which std::clamp requires, when the frame is wider than the room.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
        return at;
    };
    // Right of it, left of it, below it, above it; the one nearest to where the window is.
    const QPoint places[] = {
        within({keep.right() + 1 + kGap, frame.y()}),
        within({keep.left() - kGap - frame.width(), frame.y()}),
        within({frame.x(), keep.bottom() + 1 + kGap}),
        within({frame.x(), keep.top() - kGap - frame.height()}),
    };
    std::optional<QPoint> best;
    int bestDistance = INT_MAX;
    for (const QPoint& at : places)
    {
        const QRect moved(at, frame.size());
        // Clamping can push a place back over `keep`, and a frame larger than the room never fits,
        // so both are tested again here.
        if (moved.intersects(keep) || !room.contains(moved))
            continue;
        const int distance = (at - frame.topLeft()).manhattanLength();
        // On equal distances the earlier place in the list wins.
        if (distance < bestDistance)
        {
            best = at;
            bestDistance = distance;
        }
    }
    if (best)
        window.move(window.pos() + (*best - frame.topLeft()));
}

} // namespace velmor2::gui
