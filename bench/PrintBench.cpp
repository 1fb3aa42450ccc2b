// The printed lists of a full-capacity database (3900 services), offscreen: the all-services PDF
// in memory (the list document made and every page drawn) and through velmor2-cli export-pdf from
// start to exit (open, module, offscreen platform, drawing, atomic save); the HTML page; and the
// print preview of the same list, from the command to its pages laid out and shown. Prints
// "NAME MEDIAN MIN" lines in milliseconds and the PDF's page count.
#include "database/formats/ListDocument.h"
#include "database/formats/ListHtml.h"
#include "database/io/DocumentFile.h"
#include "print/ListPainter.h"
#include "print/ListPdf.h"
#include "tests/support/FullDatabase.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

// Median and best of `runs` timed calls, after one that warms fonts and caches.
void Report(const char* name, int runs, const std::function<void()>& work)
{
    work();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
    {
        const auto t0 = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s %.2f %.2f\n", name, ms[ms.size() / 2], ms.front());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto doc = velmor2::test::MakeFullDatabase();
    const std::vector<velmor2::ServiceList> all{velmor2::ServiceList{-1}};
    const auto lists = [&] { return velmor2::MakeListDocument(*doc, all, "full.ird", "2026-01-01"); };

    std::string pdf;
    Report("print_pdf_ms", 5,
           [&]
           {
               std::string error;
               pdf = velmor2::print::ListPdf(lists(), velmor2::Paper::A4, error);
               if (pdf.empty())
                   std::abort();
           });
    const velmor2::ListDocument listed = lists();
    QPrinter sized;
    velmor2::print::SetUpPage(sized, velmor2::Paper::A4);
    const int pages = velmor2::print::ListPainter(listed).CountPages(sized);
    std::printf("print_pdf_pages %d %zu\n", pages, pdf.size());

    std::size_t html = 0;
    Report("print_html_ms", 20, [&] { html = velmor2::ListDocumentHtml(lists()).size(); });
    std::printf("print_html_bytes %zu\n", html);

    // From the command (the list document made, the dialog built) to its pages drawn and shown.
    Report("print_preview_ms", 5,
           [&]
           {
               QPrinter printer(QPrinter::HighResolution);
               velmor2::print::SetUpPage(printer, velmor2::Paper::A4);
               const velmor2::ListDocument shown = lists();
               velmor2::print::ListPainter painter(shown);
               QPrintPreviewDialog preview(&printer);
               QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                                [&painter](QPrinter* target) { painter.Paint(*target); });
               preview.show();
               auto* widget = preview.findChild<QPrintPreviewWidget*>();
               while (widget == nullptr || widget->pageCount() != pages)
                   QApplication::processEvents();
               widget->repaint();
           });

    if (argc > 1)
    {
        // velmor2-cli export-pdf on the same database, saved as a file: argv[1] is the program.
        QTemporaryDir dir;
        const std::string in = dir.filePath(QStringLiteral("full.ird")).toStdString();
        const std::string out = dir.filePath(QStringLiteral("full.pdf")).toStdString();
        SaveDocumentFile(*doc, in);
        const std::string command = std::string(argv[1]) + " export-pdf " + in + " " + out;
        Report("print_pdf_cli_ms", 3,
               [&]
               {
                   if (std::system(command.c_str()) != 0)
                       std::abort();
               });
    }
    return 0;
}
