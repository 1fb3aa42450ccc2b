#include "app/UpdateTransponders.h"

#include "app/CSheet.h"
#include "app/CUpdateTranspondersDlg.h"
#include "app/CVelmor2View.h"
#include "app/DocumentSession.h"
#include "framework/DialogRunner.h"
#include "framework/MessageBox.h"

#include <QCoreApplication>

namespace velmor2::gui
{
namespace
{
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(UpdateTransponders)
};
} // namespace

void UpdateTransponders(QWidget* parent, DocumentSession& session, CVelmor2View& view)
{
    CVelmor2Doc& doc = session.Doc();
    // What the pages' fields show is what the update starts from.
    if (!doc.hasDatabase || !session.StoreFields())
        return;
    CUpdateTranspondersDlg dlg(doc, parent);
    if (DialogRunner::Run(dlg) != QDialog::Accepted)
        return;
    CSheet* sheet = view.Sheet();
    const EditPlace place = sheet != nullptr ? sheet->CurrentPlace() : EditPlace{};
    if (const std::string refusal = ApplyTransponderUpdate(doc, dlg.List(), dlg.Plan()); !refusal.empty())
    {
        MessageBox::Information(
            parent, Texts::tr("The update cannot be applied: %1.").arg(QString::fromStdString(refusal)));
        return;
    }
    // Both pages show the database as it is now, where the user stood.
    if (sheet != nullptr)
        sheet->RestorePlace(place);
}

} // namespace velmor2::gui
