/*
 * Carries out the four commands that print, preview or export the lists. Each starts with
 * ChooseLists, which turns the user's choice into one ListDocument, and returns false if that
 * yields nothing. Printing and preview then paint the document through ListPainter on a printer
 * prepared by SetUpPrinter. The PDF and HTML exports instead ask for a path with AskFile and hand
 * the finished bytes to WriteExportFile.
 */
#include "app/PrintCommands.h"

#include "app/CPrintListDlg.h"
#include "app/DocumentSession.h"
#include "app/ExportFile.h"
#include "database/formats/ListHtml.h"
#include "framework/DialogRunner.h"
#include "framework/FileDialog.h"
#include "framework/MessageBox.h"
#include "print/ListPainter.h"
#include "print/ListPdf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

#include <optional>

namespace velmor2::gui
{
namespace
{
// Gives the free functions here a tr() with the translation context "PrintCommands".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)
};

// The lists the user chooses in the list dialog, as the printed table; nullopt when there is no
// database, a typed field is refused or the dialog is cancelled.
std::optional<ListDocument> ChooseLists(DocumentSession& session, QWidget* parent, const QString& caption,
                                        Paper* paper = nullptr)
{
    const CVelmor2Doc& doc = session.Doc();
    // StoreFields runs before the dialog and the table are made, so a value still being typed is
    // in the document they read. It is not called without a database.
    if (!doc.hasDatabase || !session.StoreFields())
        return std::nullopt;
    CPrintListDlg dlg(doc, caption, paper != nullptr, parent);
    if (DialogRunner::Run(dlg) != QDialog::Accepted)
        return std::nullopt;
    // Written only after the dialog is accepted; on a cancel the caller's value stays as it was.
    if (paper != nullptr)
        *paper = dlg.Paper();
    // A document with no path yet goes by its title; otherwise the file name is used without its
    // folder.
    const QString name =
        session.PathName().isEmpty() ? session.Title() : QFileInfo(session.PathName()).fileName();
    return MakeListDocument(doc, dlg.Lists(), name.toStdString(), PrintDate());
}

// A printer set up as a PDF is: the paper of the user's locale, the same margins.
void SetUpPrinter(QPrinter& printer)
{
    // Every measurement system other than the metric one gets Letter.
    print::SetUpPage(printer,
                     QLocale().measurementSystem() == QLocale::MetricSystem ? Paper::A4 : Paper::Letter);
}

// The proposed file: the document's name with `suffix`; the suffix is added to a name given without one.
QString AskFile(DocumentSession& session, QWidget* parent, const QString& caption, const QString& suffix,
                const QString& filter)
{
    QString path = FileDialog::GetSaveFileName(parent, caption, session.ExportName(suffix),
                                               filter + Texts::tr(";;All Files (*)"));
    // "lists" becomes "lists.pdf", while "lists.txt" stays. Anything after the last dot counts as
    // a suffix, so "list.v2" stays too. An empty path means the dialog was cancelled and must
    // remain empty for the callers' test.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

} // namespace

bool PrintLists(DocumentSession& session, QWidget* parent)
{
    const auto lists = ChooseLists(session, parent, Texts::tr("Print"));
    if (!lists)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    // The dialog works on this same printer object, so the user's choices replace the defaults set
    // above before anything is painted.
    if (DialogRunner::Run(dialog) != QDialog::Accepted)
        return false;
    // A result of 0 from Paint is taken as failure and is the one case reported to the user here.
    if (print::ListPainter(*lists).Paint(printer) == 0)
    {
        MessageBox::Information(parent, Texts::tr("The list could not be printed."));
        return false;
    }
    return true;
}

bool PreviewLists(DocumentSession& session, QWidget* parent)
{
    const auto lists = ChooseLists(session, parent, Texts::tr("Print Preview"));
    if (!lists)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    // Large enough to read a page; Qt's own size shows it as a stamp.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
    {
        const QRect room = screen->availableGeometry();
        // The width is also bound to the height, which keeps the window upright like a page on a
        // wide screen. With 1920 x 1040 available, the width is the smaller of 1536 and 780, so
        // the window is 780 x 936.
        preview.resize(std::min(room.width() * 4 / 5, room.height() * 3 / 4), room.height() * 9 / 10);
    }
    print::ListPainter painter(*lists);
    // The preview asks for the pages through this signal, possibly several times, for instance
    // after a change of paper. The painter is captured by reference, so it and the lists must
    // outlive the Run below.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&painter](QPrinter* target) { painter.Paint(*target); });
    return DialogRunner::Run(preview) == QDialog::Accepted;
}

bool ExportListsAsPdf(DocumentSession& session, QWidget* parent)
{
    // A starting value only; ChooseLists replaces it with the paper picked in the dialog.
    Paper paper = Paper::A4;
    const auto lists = ChooseLists(session, parent, Texts::tr("Export List as PDF"), &paper);
    if (!lists)
        return false;
    const QString path = AskFile(session, parent, Texts::tr("Export List as PDF"), QStringLiteral(".pdf"),
                                 Texts::tr("PDF Files (*.pdf)"));
    if (path.isEmpty())
        return false;
    std::string error;
    // The whole PDF is made in memory first. An empty result means failure, with the reason in
    // error, and the command then ends before WriteExportFile is called.
    const std::string pdf = print::ListPdf(*lists, paper, error);
    if (pdf.empty())
    {
        MessageBox::Information(parent, QString::fromStdString(error));
        return false;
    }
    return WriteExportFile(parent, session, path, pdf);
}

bool ExportListsAsHtml(DocumentSession& session, QWidget* parent)
{
    // No paper is passed, as a web page has none; the list dialog is told so.
    const auto lists = ChooseLists(session, parent, Texts::tr("Export List as HTML"));
    if (!lists)
        return false;
    const QString path = AskFile(session, parent, Texts::tr("Export List as HTML"), QStringLiteral(".html"),
                                 Texts::tr("Web Pages (*.html *.htm)"));
    if (path.isEmpty())
        return false;
    return WriteExportFile(parent, session, path, ListDocumentHtml(*lists));
}

} // namespace velmor2::gui
