#pragma once
// A ListDocument as the bytes of a PDF file, drawn by ListPainter on portrait pages of the paper
// chosen, its text kept as text (a reader can search and copy it). Needs a QGuiApplication for
// its fonts; the offscreen platform serves.
#include "database/formats/ListDocument.h"

#include <string>

class QPagedPaintDevice;

namespace velmor2::print
{

// The margins and the paper every printed list is laid out on, unless a printer says otherwise.
void SetUpPage(QPagedPaintDevice& device, Paper paper);

// The PDF's bytes; empty, with the reason in `error`, when it cannot be made.
[[nodiscard]] std::string ListPdf(const ListDocument& doc, Paper paper, std::string& error);

} // namespace velmor2::print
