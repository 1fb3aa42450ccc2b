#include "app/TidyCommands.h"

#include "app/CSheet.h"
#include "app/CVelmor2View.h"
#include "app/DocumentSession.h"
#include "database/compare/Duplicates.h"
#include "database/edit/EditHistory.h"
#include "database/edit/MergeServices.h"
#include "framework/DialogRunner.h"
#include "pages/CDuplicatesDlg.h"
#include "pages/CRemoveUnusedDlg.h"
#include "pages/CRenameManyDlg.h"

#include <functional>

namespace velmor2::gui
{
namespace
{

// Runs `dialog` over the open database; when it is accepted, `change` edits the database and both
// pages are filled again where the user stood. What the pages' fields hold is stored first, so a
// refill loses nothing typed.
bool RunTidy(DocumentSession& session, CVelmor2View& view, QDialog& dialog,
             const std::function<void()>& change)
{
    CVelmor2Doc& doc = session.Doc();
    const std::size_t steps = doc.History().Position();
    if (DialogRunner::Run(dialog) != QDialog::Accepted)
        return false;
    CSheet* sheet = view.Sheet();
    const EditPlace place = sheet != nullptr ? sheet->CurrentPlace() : EditPlace{};
    change();
    if (doc.History().Position() == steps)
        return false;
    if (sheet != nullptr)
        sheet->RestorePlace(place);
    return true;
}

bool Ready(DocumentSession& session)
{
    return session.Doc().hasDatabase && session.StoreFields();
}

} // namespace

bool FindDuplicates(QWidget* parent, DocumentSession& session, CVelmor2View& view)
{
    if (!Ready(session))
        return false;
    CDuplicatesDlg dialog(velmor2::FindDuplicates(session.Doc().db), parent);
    return RunTidy(session, view, dialog, [&] { MergeServices(session.Doc(), dialog.Merges()); });
}

bool RemoveUnusedTransponders(QWidget* parent, DocumentSession& session, CVelmor2View& view)
{
    if (!Ready(session))
        return false;
    CRemoveUnusedDlg dialog(session.Doc().db, parent);
    return RunTidy(session, view, dialog, [&] { RemoveUnusedRecords(session.Doc(), dialog.Chosen()); });
}

bool RenameMany(QWidget* parent, DocumentSession& session, CVelmor2View& view)
{
    if (!Ready(session))
        return false;
    CRenameManyDlg dialog(session.Doc(), parent);
    return RunTidy(session, view, dialog, [&] { ApplyRename(session.Doc(), dialog.Plan()); });
}

} // namespace velmor2::gui
