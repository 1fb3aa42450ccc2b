// Loading a full-capacity image into the editor window until both pages are filled, offscreen:
// the open command's path (read, check, decode, refresh of both pages) and the events it posts.
// Prints "gui_load_ms MEDIAN MIN" over a few runs after one warm-up.
#include "app/CMainFrame.h"
#include "app/CVelmor2App.h"
#include "app/DocumentSession.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "bench/FullDatabase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QTableView>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    velmor2::gui::MessageBox::SetUnattended(true);
    velmor2::gui::FileDialog::SetUnattended(true);

    const auto image = velmor2::bench::MakeFullDatabase()->EncodeImage();
    const QString path = dir.filePath(QStringLiteral("full.ird"));
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));

    CVelmor2App app;
    if (!app.InitInstance({}))
        return 1;
    QApplication::processEvents();
    std::vector<double> ms;
    for (int run = 0; run < 6; ++run)
    {
        const auto t0 = std::chrono::steady_clock::now();
        if (!app.Session().OpenDocumentFile(path))
            return 1;
        QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        if (run > 0) // the first run pays for fonts and caches
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    // Both pages must hold the loaded lists, or the time measured too little. The lists are the
    // pages' table and list views (a combo box's popup is a list view too, but not the page's own).
    for (const char* page : {"page130", "page131"})
    {
        const auto* widget = app.MainFrame()->findChild<QWidget*>(QString::fromLatin1(page));
        int rows = 0;
        QString counts;
        for (const auto* view : widget != nullptr ? widget->findChildren<QAbstractItemView*>() : QList<QAbstractItemView*>())
        {
            const bool pageList = view->parentWidget() == widget &&
                                  (qobject_cast<const QTableView*>(view) != nullptr || qobject_cast<const QListView*>(view) != nullptr);
            if (!pageList)
                continue;
            rows += view->model()->rowCount();
            counts += QStringLiteral(" %1:%2").arg(view->objectName()).arg(view->model()->rowCount());
        }
        if (rows == 0)
        {
            std::fprintf(stderr, "%s lists nothing after the load\n", page);
            return 1;
        }
        std::fprintf(stderr, "%s rows listed:%s\n", page, qPrintable(counts));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("gui_load_ms %.2f %.2f\n", ms[ms.size() / 2], ms.front());
    return 0;
}
