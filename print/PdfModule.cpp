// The module velmor2-cli loads for export-pdf: ListPdf behind the entry point of PdfModuleEntry.h.
#include "print/ListPdf.h"
#include "print/PdfModuleEntry.h"

#include <QGuiApplication>

#include <memory>

namespace
{

// Qt's own messages (a missing font, the platform's notes) are kept: a failure names the first,
// a success prints none of them.
QString firstMessage;

void KeepMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && firstMessage.isEmpty())
        firstMessage = text;
}

} // namespace

extern "C" __attribute__((visibility("default"))) bool
velmor2_list_pdf(const velmor2::ListDocument& doc, velmor2::Paper paper, std::string& pdf, std::string& error)
{
    static_assert(std::is_same_v<decltype(&velmor2_list_pdf), velmor2::print::PdfModuleEntry>);
    firstMessage.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
    // The offscreen platform draws without a display, whatever QT_QPA_PLATFORM says.
    static int argc = 3;
    static char name[] = "velmor2-cli";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QGuiApplication>(argc, argv);
    pdf = velmor2::print::ListPdf(doc, paper, error);
    if (pdf.empty() && !firstMessage.isEmpty())
        error += " (" + firstMessage.toStdString() + ")";
    app.reset();
    qInstallMessageHandler(previous);
    return !pdf.empty();
}
