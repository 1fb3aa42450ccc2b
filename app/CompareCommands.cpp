#include "app/CompareCommands.h"
#include "database/io/DocumentFile.h"

#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "app/DocumentSession.h"
#include "database/compare/DatabaseDiff.h"
#include "database/compare/OrderCarryOver.h"
#include "framework/DialogRunner.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "framework/WindowPlacement.h"
#include "pages/CCompareDlg.h"
#include "pages/CPage2.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace velmor2::gui
{
namespace
{
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CompareCommands)
};

// A report lists at most this many services that could not be carried; the rest are counted.
constexpr std::size_t kNotCarriedShown = 15;

// The database of the file the user picks to go with the open one; nullptr when no database is
// open, the dialog is cancelled or the file is refused (the user has been told why).
std::unique_ptr<CVelmor2Doc> PickDatabase(QWidget* parent, const DocumentSession& session,
                                          const QString& caption, QString& path)
{
    if (!session.Doc().hasDatabase)
        return nullptr;
    path = FileDialog::GetOpenFileName(parent, caption, DocumentSession::FileFilter(), nullptr,
                                       session.OpenFolder());
    if (path.isEmpty())
        return nullptr;
    auto doc = std::make_unique<CVelmor2Doc>();
    const DocResult loaded = LoadDocumentFile(*doc, QFile::encodeName(path).toStdString());
    if (!loaded)
    {
        MessageBox::FileError(parent, path, QString::fromStdString(loaded.message));
        return nullptr;
    }
    return doc;
}

QString ReportText(const CarryReport& report)
{
    QStringList lines;
    std::size_t notCarried = 0;
    for (const std::string& line : CarryReportLines(report))
    {
        if (line.starts_with("Not carried:") && ++notCarried > kNotCarriedShown)
            continue;
        lines.append(QString::fromStdString(line));
    }
    if (notCarried > kNotCarriedShown)
        lines.insert(static_cast<int>(kNotCarriedShown),
                     Texts::tr("... and %1 more not carried").arg(notCarried - kNotCarriedShown));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void CompareWith(QWidget* parent, DocumentSession& session, CVelmor2View& view)
{
    QString path;
    const auto other = PickDatabase(parent, session, Texts::tr("Compare With"), path);
    if (other == nullptr)
        return;
    // The open database is A, as it was; the file chosen is B, as it is after.
    CCompareDlg dlg(DiffDatabases(session.Doc(), *other), session.Title(), path, parent);
    QObject::connect(&dlg, &CCompareDlg::ServiceChosen, &dlg,
                     [&view, &dlg](int service)
                     {
                         if (CSheet* sheet = view.Sheet())
                         {
                             sheet->SetActivePage(1);
                             // The window steps aside from the service it shows.
                             MoveClearOf(dlg, sheet->Page2().SelectService(service));
                         }
                     });
    DialogRunner::Run(dlg);
}

void TakeOrderFrom(QWidget* parent, DocumentSession& session, CVelmor2View& view)
{
    QString path;
    const auto reference = PickDatabase(parent, session, Texts::tr("Take Order and Favourites From"), path);
    if (reference == nullptr)
        return;
    const OrderCarryOver step = TakeOrderAndFavourites(session.Doc(), *reference);
    if (step.Changes())
    {
        if (CSheet* sheet = view.Sheet())
            sheet->Page2().RefreshGroups();
    }
    MessageBox::Information(parent, ReportText(step.report));
}

} // namespace velmor2::gui
