#pragma once
// The File commands that put the lists on paper, in a PDF or on a web page: Print..., Print
// Preview..., Export List as PDF... and Export List as HTML.... Each first asks which list (or
// every list); print, preview and PDF share one drawing (print/ListPainter.h).
class QWidget;

namespace velmor2::gui
{

class DocumentSession;

// The platform's print dialog, then the pages on the printer chosen.
bool PrintLists(DocumentSession& session, QWidget* parent);
// Qt's print preview of the pages, from which they can be printed too.
bool PreviewLists(DocumentSession& session, QWidget* parent);
// Asks for the paper and a file, and writes the PDF (atomically, read back and compared).
bool ExportListsAsPdf(DocumentSession& session, QWidget* parent);
// Asks for a file and writes the web page, as a PDF is written.
bool ExportListsAsHtml(DocumentSession& session, QWidget* parent);

} // namespace velmor2::gui
