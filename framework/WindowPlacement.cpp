/*
 * Saves and restores the window's geometry and page through one settings group that the three
 * functions share. Geometry is Qt's own opaque byte array, so only restoreGeometry can judge it.
 */
#include "framework/WindowPlacement.h"

#include "framework/AppSettings.h"

#include <QByteArray>
#include <QWidget>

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
    // Without a page the one stored earlier stays.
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
    // Missing, non-numeric and negative values give 0; there is no upper limit here, so the caller
    // must check the page against those it has.
    return ok && page >= 0 ? page : 0;
}

} // namespace velmor2::gui
