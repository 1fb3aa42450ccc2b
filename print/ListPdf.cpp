/*
 * Renders a ListDocument to PDF bytes in memory. The page layout is set on the writer before
 * ListPainter measures and draws, because the painter fits its columns to the device's page.
 */
#include "print/ListPdf.h"

#include "print/ListPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

namespace velmor2::print
{
namespace
{
constexpr double kMarginMm = 12;
} // namespace

void SetUpPage(QPagedPaintDevice& device, Paper paper)
{
    device.setPageLayout(QPageLayout(
        QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

std::string ListPdf(const ListDocument& doc, Paper paper, std::string& error)
{
    QByteArray bytes;
    {
        // The inner scope destroys writer, then buffer, before bytes is read, so nothing still
        // writes to it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        SetUpPage(writer, paper);
        writer.setTitle(QString::fromStdString(doc.Title() + " \u2014 " + doc.fileName));
        writer.setCreator(QStringLiteral("Velmor2"));
        if (ListPainter(doc).Paint(writer) == 0)
        {
            error = "the PDF could not be drawn";
            return {};
        }
    }
    return bytes.toStdString();
}

} // namespace velmor2::print
