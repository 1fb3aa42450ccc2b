#pragma once
// velmor2-cli draws its PDFs through a module it loads only for export-pdf (velmor2-pdf.so, with
// Qt GUI behind it), so that no other command loads Qt at start-up. The module's one entry point,
// without Qt in its signature:
#include "database/formats/ListDocument.h"

#include <string>

namespace velmor2::print
{

inline constexpr const char* kPdfModuleFile = "velmor2-pdf.so";
inline constexpr const char* kPdfModuleEntry = "velmor2_list_pdf";

// Fills `pdf` with the document's PDF and returns true, or returns false with the reason in
// `error`. Draws without a display: a process with no Qt application gets one on the offscreen
// platform for the call.
using PdfModuleEntry = bool (*)(const ListDocument& doc, Paper paper, std::string& pdf, std::string& error);

} // namespace velmor2::print
