// Loading a full-capacity image into the editor window until both pages are filled, offscreen:
// the open command's path (read, check, decode, refresh of both pages) and the events it posts.
// Prints "gui_load_ms MEDIAN MIN" over a few runs after one warm-up; then, on the loaded lists,
// "gui_filter_key_ms MEDIAN MAX" for one key in the filter field and "gui_move500_ms MEDIAN MAX"
// for moving 500 selected services to the top of the TV list; then "gui_rename_key_ms MEDIAN MAX"
// for one key typed into Rename Many's find field, the preview of 3900 names planned and painted.
// Before all that, "gui_start_ms MEDIAN MIN LANG" twice: the editor started (InitInstance to the
// window shown) in English and in German, and after "gui_load_ms" the same load just after the
// window was shown in English and in German, "gui_load_turns_ms ENGLISH GERMAN" (medians; each
// pair by turns, so that the load of a shared machine falls on both alike); the rest runs in the
// language of the environment. After it, "gui_language_ms
// MEDIAN MAX" for a change of language with the full database open, every text given again.
// The details view of the same lists: "gui_details_fill_ms" for switching to it (both tables
// filled and painted), "gui_header_sort_ms" for a click on the name header, "gui_details_filter_ms"
// for a filter key and "gui_drop500_ms" for 500 rows dropped from the TV table onto the favourite
// table (each MEDIAN MAX).
// The mouse events go through the window, as the user's do: the drag follows the pointer there.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/CMainFrame.h"
#include "app/CSheet.h"
#include "app/CVelmor2App.h"
#include "app/DocumentSession.h"
#include "database/edit/GroupEdits.h"
#include "framework/CommandIds.h"
#include "framework/FileDialog.h"
#include "framework/Language.h"
#include "framework/MessageBox.h"
#include "pages/CPage2.h"
#include "pages/CRenameManyDlg.h"
#include "pages/ServiceTableModel.h"
#include "tests/support/FullDatabase.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace
{

// The median and the worst of `ms`, as the table prints them.
void Report(const char* name, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s %.2f %.2f\n", name, ms[ms.size() / 2], ms.back());
}

double Timed(const std::function<void()>& work, QWidget* painted)
{
    const auto t0 = std::chrono::steady_clock::now();
    work();
    QApplication::processEvents();
    painted->repaint();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The details view of the loaded full-capacity lists. Returns false when the tables do not hold
// what the timings need.
bool BenchDetails(CVelmor2App& app, CPage2& page2, QLineEdit* filter)
{
    using Column = velmor2::gui::ServiceTableModel::Column;
    auto* tv = page2.findChild<QTableView*>(QStringLiteral("table1016"));
    auto* favourites = page2.findChild<QTableView*>(QStringLiteral("table1017"));
    if (tv == nullptr || favourites == nullptr)
        return false;
    // The "Group/Channel" page showing, as the user works on it.
    if (auto* sheet = app.MainFrame()->findChild<CSheet*>())
        sheet->SetActivePage(1);
    QApplication::processEvents();
    std::vector<double> fills;
    for (int round = 0; round < 6; ++round)
    {
        page2.ChooseDetails(false);
        QApplication::processEvents();
        const double ms = Timed([&] { page2.ChooseDetails(true); }, page2.window());
        if (round > 0) // the first pays for the tables' first show
            fills.push_back(ms);
    }
    if (tv->model()->rowCount() != 3900 || !tv->isVisible())
    {
        std::fprintf(stderr, "the TV table with its 3900 rows is not showing\n");
        return false;
    }
    // Three clicks on the name header: up, down, and back to the group's order.
    QHeaderView* header = tv->horizontalHeader();
    const QPoint nameHeader(header->sectionViewportPosition(Column::kName) + 5, header->height() / 2);
    std::vector<double> sorts;
    for (int click = 0; click < 9; ++click)
        sorts.push_back(Timed([&] { QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader); },
                              tv->viewport()));
    if (header->sortIndicatorSection() != -1)
    {
        std::fprintf(stderr, "the third click did not bring the group's order back\n");
        return false;
    }
    std::vector<double> keys;
    for (int round = 0; round < 3; ++round)
    {
        for (const QChar c : QStringLiteral("service 12"))
        {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            keys.push_back(Timed([&] { QApplication::sendEvent(filter, &press); }, tv->viewport()));
        }
        keys.push_back(Timed([&] { filter->clear(); }, tv->viewport()));
    }

    // 500 services out of the first favourite group (every group lists all services), then
    // dragged from the TV table onto its first row; Undo between the rounds.
    velmor2::CVelmor2Doc& doc = app.Session().Doc();
    const int favourite = velmor2::FirstFavouriteGroup(doc.db);
    std::vector<int> last500(500);
    std::iota(last500.begin(), last500.end(), 3400);
    velmor2::RemoveManyFromGroup(doc, favourite, last500);
    page2.RefreshGroups();
    QApplication::processEvents();
    QAction* undo =
        app.MainFrame()->findChild<QAction*>(velmor2::gui::CommandName(velmor2::gui::Cmd::EditUndo));
    if (undo == nullptr)
        return false;
    const auto& group = doc.db.groups[static_cast<std::size_t>(favourite)];
    const std::set<int> listed(group.members.begin(), group.members.begin() + group.count);
    std::vector<int> rows;
    const auto& tvGroup = doc.db.groups[velmor2::kTvGroup];
    for (int r = 0; r < tvGroup.count; ++r)
    {
        if (listed.count(tvGroup.members[static_cast<std::size_t>(r)]) == 0)
            rows.push_back(r);
    }
    if (rows.size() != 500)
        return false;
    const int first = rows.front();
    std::vector<double> drops;
    for (int round = 0; round < 5; ++round)
    {
        // Undo fills the lists again: the rows are chosen anew each round.
        QItemSelection chosen;
        for (const int r : rows)
            chosen.select(tv->model()->index(r, 0), tv->model()->index(r, Column::kColumns - 1));
        tv->scrollTo(tv->model()->index(first, Column::kName));
        tv->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
        QApplication::processEvents();
        const QPoint start = tv->visualRect(tv->model()->index(first, Column::kName)).center();
        const QPoint onto = favourites->visualRect(favourites->model()->index(0, Column::kName)).center();
        QTest::mousePress(tv->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(tv->viewport(), start + QPoint(QApplication::startDragDistance() + 2, 0));
        QTest::mouseMove(favourites->viewport(), onto);
        drops.push_back(Timed([&] { QTest::mouseRelease(favourites->viewport(), Qt::LeftButton, {}, onto); },
                              favourites->viewport()));
        if (group.count != 3900)
        {
            std::fprintf(stderr, "the drop added %d services, not 500 (%s)\n", group.count - 3400,
                         qPrintable(app.MainFrame()->statusBar()->currentMessage()));
            return false;
        }
        undo->trigger();
        QApplication::processEvents();
    }
    Report("gui_details_fill_ms", fills);
    Report("gui_header_sort_ms", sorts);
    Report("gui_details_filter_ms", keys);
    Report("gui_drop500_ms", drops);
    page2.ChooseDetails(false);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
    velmor2::gui::MessageBox::SetUnattended(true);
    velmor2::gui::FileDialog::SetUnattended(true);

    const auto image = velmor2::test::MakeFullDatabase()->EncodeImage();
    const QString path = dir.filePath(QStringLiteral("full.ird"));
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));

    // Start-ups, each a new application object as a new run of the editor makes, in English and
    // in German by turns (as chosen in Tools > Language), so that the load of a shared machine
    // falls on both alike.
    const char* const startLanguages[] = {"en", "de"};
    std::vector<double> starts[2];
    for (int run = 0; run < 82; ++run)
    {
        const int which = run % 2;
        velmor2::gui::ChooseLanguage(QString::fromLatin1(startLanguages[which]));
        const auto t0 = std::chrono::steady_clock::now();
        auto started = std::make_unique<CVelmor2App>();
        if (!started->InitInstance({}))
            return 1;
        QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        // A catalogue that did not load would time English under another name.
        if (which == 1 && QCoreApplication::translate("CMainFrame", "&New") == QLatin1String("&New"))
        {
            std::fprintf(stderr, "the German translation is not loaded from %s\n",
                         qPrintable(velmor2::gui::TranslationsFolder()));
            return 1;
        }
        if (run >= 2)
            starts[which].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        started.reset();
        QApplication::processEvents();
    }
    for (int which = 0; which < 2; ++which)
    {
        std::sort(starts[which].begin(), starts[which].end());
        std::printf("gui_start_ms %.2f %.2f %s\n", starts[which][starts[which].size() / 2],
                    starts[which].front(), startLanguages[which]);
    }
    // The rest in the language of the environment.
    velmor2::gui::ChooseLanguage(QString());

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
        for (const auto* view :
             widget != nullptr ? widget->findChildren<QAbstractItemView*>() : QList<QAbstractItemView*>())
        {
            const bool pageList =
                view->parentWidget() == widget && (qobject_cast<const QTableView*>(view) != nullptr ||
                                                   qobject_cast<const QListView*>(view) != nullptr);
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

    // The same load just after the window was shown in English, and in German, by turns (a change
    // of language leaves the next load more to lay out than a reload in the same language).
    std::vector<double> turns[2];
    for (int run = 0; run < 22; ++run)
    {
        const int which = run % 2;
        velmor2::gui::SetLanguage(QString::fromLatin1(startLanguages[which]));
        QApplication::processEvents();
        const auto t0 = std::chrono::steady_clock::now();
        if (!app.Session().OpenDocumentFile(path))
            return 1;
        QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        if (run >= 2)
            turns[which].push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    velmor2::gui::ApplyStartLanguage();
    QApplication::processEvents();
    for (auto& times : turns)
        std::sort(times.begin(), times.end());
    std::printf("gui_load_turns_ms %.2f %.2f\n", turns[0][turns[0].size() / 2],
                turns[1][turns[1].size() / 2]);

    // On the "Group/Channel" page, with the 3900-service TV list showing: one key typed into the
    // filter field (the rows filtered and the list painted), and 500 selected rows moved to the
    // top with Ctrl+Home (the group reordered, the list shown again and painted).
    auto* page2 = app.MainFrame()->findChild<CPage2*>();
    auto* tv = page2 != nullptr ? page2->findChild<QListWidget*>(QStringLiteral("ctl1016")) : nullptr;
    auto* filter = page2 != nullptr ? page2->findChild<QLineEdit*>(QStringLiteral("filter1016")) : nullptr;
    if (tv == nullptr || filter == nullptr || tv->count() != 3900)
    {
        std::fprintf(stderr, "the TV list with its 3900 rows is not there\n");
        return 1;
    }
    app.MainFrame()->show();
    auto timed = [&](auto&& work)
    {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        QApplication::processEvents();
        tv->viewport()->repaint();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    std::vector<double> keys;
    const QString typed = QStringLiteral("service 12");
    for (int round = 0; round < 3; ++round)
    {
        for (const QChar c : typed)
        {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            keys.push_back(timed([&] { QApplication::sendEvent(filter, &press); }));
        }
        keys.push_back(timed([&] { filter->clear(); }));
    }
    std::vector<double> moves;
    for (int round = 0; round < 5; ++round)
    {
        QItemSelection chosen;
        for (int r = 3, n = 0; n < 500; r += 7, ++n)
            chosen.select(tv->model()->index(r, 0), tv->model()->index(r, 0));
        tv->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
        tv->setFocus();
        moves.push_back(timed([&] { page2->ListAction(0, CPage2::kMoveToTop)->trigger(); }));
        if (page2->SelectedRows(0).size() != 500 || page2->SelectedRows(0).front() != 0)
        {
            std::fprintf(stderr, "the 500 rows did not reach the top\n");
            return 1;
        }
    }
    if (!BenchDetails(app, *page2, filter))
        return 1;
    // Rename Many over every service: each key plans the rename of all 3900 names (most of them
    // match "Service") and the preview shows the rows in view.
    CRenameManyDlg rename(app.Session().Doc(), app.MainFrame());
    rename.show();
    QApplication::processEvents();
    auto* find = rename.findChild<QLineEdit*>(QStringLiteral("renameFind"));
    auto* preview = rename.Preview();
    std::vector<double> renameKeys;
    for (int round = 0; round < 3; ++round)
    {
        for (const QChar c : QStringLiteral("Service 1"))
        {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            const auto t0 = std::chrono::steady_clock::now();
            QApplication::sendEvent(find, &press);
            QApplication::processEvents();
            preview->viewport()->repaint();
            renameKeys.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        if (rename.Plan().changes.size() < 1000)
        {
            std::fprintf(stderr, "the preview did not list the names (%zu)\n", rename.Plan().changes.size());
            return 1;
        }
        find->clear();
        QApplication::processEvents();
    }
    // A change of language with the full database open: the menus, the status bar and the sheet
    // retranslated, the window repainted.
    rename.close();
    std::vector<double> switches;
    const QString started = velmor2::gui::CurrentLanguage();
    const QString other = started == QLatin1String("de") ? QStringLiteral("en") : QStringLiteral("de");
    for (int round = 0; round < 8; ++round)
    {
        const auto t0 = std::chrono::steady_clock::now();
        velmor2::gui::SetLanguage(round % 2 == 0 ? other : started);
        // The windows' LanguageChange is posted, and the texts it gives again post their layouts'
        // requests: the events run their course before the paint.
        for (int pass = 0; pass < 4; ++pass)
            QApplication::processEvents();
        app.MainFrame()->repaint();
        switches.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(switches.begin(), switches.end());

    std::sort(keys.begin(), keys.end());
    std::sort(moves.begin(), moves.end());
    std::sort(renameKeys.begin(), renameKeys.end());
    std::printf("gui_filter_key_ms %.2f %.2f\n", keys[keys.size() / 2], keys.back());
    std::printf("gui_move500_ms %.2f %.2f\n", moves[moves.size() / 2], moves.back());
    std::printf("gui_rename_key_ms %.2f %.2f\n", renameKeys[renameKeys.size() / 2], renameKeys.back());
    std::printf("gui_language_ms %.2f %.2f\n", switches[switches.size() / 2], switches.back());
    return 0;
}
